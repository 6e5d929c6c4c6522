#include "ui/article_filters.h"

#include "ui/controls.h"
#include "ui/layout.h"

#include <QGridLayout>
#include <QStyle>

namespace tarvelo {
namespace {

/// The captions of each list, with and without the colon that some screens put after them.
struct Caption {
    const char* withColon;
    const char* plain;
};

constexpr std::array<Caption, 6> Captions{{
    {"COLOR :", "COLOR"},
    {"MARCA :", "MARCA"},
    {"FAMILIA :", "FAMILIA"},
    {"GENERO :", "GENERO"},
    {"TEMPORADA :", "TEMPORADA"},
    {"ESTADO :", "ESTADO"},
}};

/// The key of "TODOS" in the lists of words, whose other keys are enumerators.
constexpr int Todos = -1;

NamedList withAny(NamedList entries, const Named& any)
{
    if (std::ranges::find(entries, any.key, &Named::key) == entries.end())
        entries.insert(entries.begin(), any);
    return entries;
}

NamedList genders(Kind kind, bool unisexBeforeTodos)
{
    NamedList entries;
    for (const Gender gender : gendersOf(kind))
        entries.push_back({int(gender), genderWord(gender)});
    const bool beforeLast = kind == Kind::Complementos && !unisexBeforeTodos;
    entries.insert(entries.end() - (beforeLast ? 1 : 0), {Todos, "TODOS"});
    return entries;
}

NamedList priceModes()
{
    return {{int(PriceMode::Normal), priceModeWord(PriceMode::Normal)},
            {int(PriceMode::Oferta), priceModeWord(PriceMode::Oferta)},
            {Todos, "TODOS"}};
}

} // namespace

ArticleFilters::ArticleFilters(Store& store, const Setup& setup)
    : m_store(store), m_unisexBeforeTodos(setup.unisexBeforeTodos)
{
    for (const List list : setup.lists) {
        auto* box = new ChoiceBox;
        const Caption& caption = Captions[list];
        m_fields.push_back(field(setup.colons ? caption.withColon : caption.plain, box));
        m_entries.push_back({list, m_fields.back()->findChild<QLabel*>(), box});
        connect(box, &QComboBox::activated, this, [this, box] {
            box->setToolTip(box->currentText().trimmed());
            Q_EMIT chosen();
        });
    }
    setColumns(setup.columns);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ArticleFilters::setColumns(int columns, int rowSpacing)
{
    // The fields stay children of this widget while their old grid goes.
    delete layout();
    QGridLayout* grid = evenGrid(m_fields, columns > 0 ? columns : int(m_fields.size()));
    grid->setVerticalSpacing(rowSpacing);
    setLayout(grid);
}

void ArticleFilters::setKind(Kind kind)
{
    m_kind = kind;
    for (const Entry& entry : m_entries)
        fill(entry);
    reset();
}

void ArticleFilters::reset()
{
    for (const Entry& entry : m_entries) {
        entry.box->selectKey(anyKey(entry.list));
        entry.box->setToolTip({});
    }
}

void ArticleFilters::setMode(SearchMode mode)
{
    m_mode = mode;
    for (const auto& [list, caption, box] : m_entries) {
        box->setEnabled(applies(list));
        caption->setProperty("applies", applies(list));
        caption->style()->unpolish(caption);
        caption->style()->polish(caption);
    }
}

ArticleFilter ArticleFilters::filter(const QString& text) const
{
    ArticleFilter filter{.kind = m_kind};
    (m_mode == SearchMode::Descripcion ? filter.descrip : filter.codFisic) = text;
    for (const auto& [list, caption, box] : m_entries) {
        const int key = box->key();
        if (!applies(list) || box->currentIndex() < 0 || key == anyKey(list))
            continue;
        switch (list) {
        case Color: filter.colour = ColourCode(key); break;
        case Marca: filter.brand = BrandCode(key); break;
        case Familia: filter.family = FamilyCode(key); break;
        case Genero: filter.gender = Gender(key); break;
        case Temporada: filter.season = SeasonCode(key); break;
        case Estado: filter.priceMode = PriceMode(key); break;
        }
    }
    return filter;
}

QStringList ArticleFilters::description() const
{
    QStringList texts;
    for (const auto& [list, caption, box] : m_entries) {
        if (applies(list) && box->currentIndex() >= 0 && box->key() != anyKey(list))
            texts << QString("%1 %2").arg(Captions[list].withColon, box->currentText());
    }
    return texts;
}

void ArticleFilters::fill(const Entry& entry)
{
    const int any = anyKey(entry.list);
    switch (entry.list) {
    case Color: return entry.box->setEntries(withAny(colours(m_store), {any, "TODOS"}));
    case Marca: return entry.box->setEntries(withAny(brands(m_store, m_kind), {any, "TODAS"}));
    case Familia: return entry.box->setEntries(withAny(families(m_store, m_kind), {any, "TODAS"}));
    case Genero: return entry.box->setEntries(genders(m_kind, m_unisexBeforeTodos));
    case Temporada: return entry.box->setEntries(withAny(seasons(m_store), {any, "TODAS"}));
    case Estado: return entry.box->setEntries(priceModes());
    }
}

int ArticleFilters::anyKey(List list) const
{
    switch (list) {
    case Color: return AnyColour.value();
    case Marca: return anyBrand(m_kind).value();
    case Familia: return anyFamily(m_kind).value();
    case Temporada: return AnySeason.value();
    case Genero:
    case Estado: return Todos;
    }
    Q_UNREACHABLE();
}

bool ArticleFilters::applies(List list) const
{
    return m_mode == SearchMode::Descripcion || (m_mode == SearchMode::CodigoFisico && list == Color);
}

} // namespace tarvelo
