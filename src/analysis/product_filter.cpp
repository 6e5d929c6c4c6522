#include "analysis/product_filter.h"

#include "ui/article_filters.h"
#include "ui/article_list.h"
#include "ui/boxes.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

constexpr int PanelWidth = 376;

QString wordOf(SearchScope scope)
{
    return scope.kind ? kindWord(*scope.kind) : "NUEVO";
}

} // namespace

std::optional<SearchScope> frminvga(QWidget* parent)
{
    return choose<SearchScope>(parent, {"frminvga", "PRODUCTOS"},
                               {{faces::Calzado, {Kind::Calzado}},
                                {faces::Textil, {Kind::Textil}},
                                {faces::Complementos, {Kind::Complementos}},
                                {{"&NUEVO", "plus-lg"}, {}}});
}

ProductFilter::ProductFilter(Store& store)
    : m_store(store), m_title(label({}, Look::Section)), m_search(new TextBox(40)),
      m_lists(new ArticleFilters(store, {.columns = 2, .colons = false})),
      m_codigoFisico(new Button({"CODIGO FISICO", faces::Fisico.icon}, Button::Wide)),
      m_descripcion(new Button({"DESCRIPCION", faces::Descripcion.icon}, Button::Wide))
{
    auto* volver = new Button({{}, "x-lg", "VOLVER"});
    volver->setAccessibleName("Cerrar el filtro");
    m_search->setAccessibleName("Buscar");
    m_codigoFisico->setCheckable(true);
    m_descripcion->setCheckable(true);
    setLayout(vbox({card(vbox({hbox({grow(m_codigoFisico), grow(m_descripcion), volver}),
                               vbox({m_title, m_search}, 2), m_lists, spacer()}))}));
    setFixedWidth(PanelWidth);

    connect(m_codigoFisico, &Button::clicked, this, [this] { setMode(SearchMode::CodigoFisico); });
    connect(m_descripcion, &Button::clicked, this, [this] { setMode(SearchMode::Descripcion); });
    connect(m_search, &QLineEdit::textEdited, this, &ProductFilter::edited);
    connect(m_lists, &ArticleFilters::chosen, this, &ProductFilter::edited);
    connect(volver, &Button::clicked, this, &ProductFilter::dismissed);
}

void ProductFilter::mostrar(SearchScope scope)
{
    m_scope = scope;
    m_title->setText(wordOf(scope));
    m_search->clear();
    m_lists->setKind(scope.kind.value_or(Kind::Complementos));
    show();
    setMode(SearchMode::None);
}

ProductRows ProductFilter::buscarp(const ProductRows& rows) const
{
    return m_scope.kind ? rowsMeeting(m_store, rows, m_lists->filter(m_search->value()))
                        : bnue(rows, m_search->value());
}

QStringList ProductFilter::description() const
{
    QStringList texts{"Inventario : " + wordOf(m_scope)};
    if (!m_search->isBlank()) {
        const bool byCode = m_lists->mode() == SearchMode::CodigoFisico;
        texts << (byCode ? "Código físico : " : "Descripción : ") + m_search->value();
    }
    return texts + m_lists->description();
}

void ProductFilter::setMode(SearchMode mode)
{
    // Lines without an article have only a description: there is no mode to choose.
    const bool hasModes = m_scope.kind.has_value();
    const bool searching = !hasModes || mode != SearchMode::None;
    m_lists->setMode(mode);
    m_search->setEnabled(searching);
    m_search->setPlaceholderText(searching ? "Escriba las primeras letras" : "Elija cómo buscar");
    m_codigoFisico->setVisible(hasModes);
    m_codigoFisico->setChecked(mode == SearchMode::CodigoFisico);
    m_descripcion->setChecked(!hasModes || mode == SearchMode::Descripcion);
    for (Button* button : {m_codigoFisico, m_descripcion})
        button->setEnabled(!button->isChecked());
    if (searching)
        m_search->setFocus();
    else
        m_codigoFisico->setFocus();
}

} // namespace tarvelo
