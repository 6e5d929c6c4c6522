#include "articles/article_form.h"

#include "articles/kind_traits.h"
#include "masters/supplier.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace tarvelo {
namespace {

/// Rows as close as in any form, in the middle of the spare height: a card with few rows is not spread thin.
QLayout* spread(const std::vector<Cell>& rows)
{
    QVBoxLayout* box = vbox({spacer()}, 0);
    for (const Cell& row : rows) {
        if (box->count() > 1)
            box->addSpacing(theme::Gap);
        row.widget ? box->addWidget(row.widget, row.stretch) : box->addLayout(row.layout, row.stretch);
    }
    box->addStretch(1);
    return box;
}

} // namespace

ArticleForm::ArticleForm(Store& store, Kind kind, Button* supplierButton)
    : m_store(store), m_kind(kind), m_supplierButton(supplierButton),
      m_sizes(hasSizes(kind) ? new SizePanel(kind) : nullptr),
      m_esist(hasSizes(kind) ? nullptr : new NumberBox(3))
{
    QStringList genders;
    for (const Gender gender : gendersOf(kind))
        genders << genderWord(gender);
    m_gender->setEntries(genders);
    connect(m_gender, &QComboBox::activated, this,
            [this](int index) { Q_EMIT genderChosen(gendersOf(m_kind)[size_t(index)]); });
    m_fechAlt->setPlaceholderText({});
    for (QWidget* box : QWidgetList{m_fechAlt, m_nif, m_phone, m_supplierName})
        box->setEnabled(false);

    m_photo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QLayout* top = hbox({grow(vbox({grow(detailsCard(), 2), supplierCard()}), 3), grow(m_photo)});
    setLayout(vbox({grow(top, 4), grow(figuresCard(), m_sizes ? 4 : 0)}));
}

void ArticleForm::layOut(Gender gender)
{
    if (m_sizes) {
        m_sizes->layOut(m_store, gender);
        m_prices->setCostShown(true);
    }
    m_prices->layOut(m_store, gender);
}

void ArticleForm::showArticle(const Article& article)
{
    fillLists();
    m_codFisic->setValue(article.codFisic);
    m_descrip->setValue(article.descrip);
    m_fechAlt->setValue(article.fechAlt);
    m_brand->selectKey(article.brand.value());
    m_family->selectKey(article.family.value());
    m_gender->selectName(genderWord(article.genero));
    m_season->selectKey(article.season.value());
    m_colour->selectKey(article.colour.value());
    showSupplier(article.supplier);
    m_photo->setPath(article.foto);
    showFigures(article);
}

void ArticleForm::showFigures(const Article& article)
{
    m_prices->setPrices(article.prices, article.pventa);
    m_sizes ? m_sizes->setStock(article.stock) : m_esist->setValue(article.esist);
}

void ArticleForm::clear()
{
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setText({});
    for (ChoiceBox* list : {m_brand, m_family, m_gender, m_season, m_colour})
        list->setCurrentIndex(-1);
    m_photo->setPath({});
    m_prices->clear();
}

void ArticleForm::readInto(Article& article) const
{
    article.codFisic = m_codFisic->value();
    article.descrip = m_descrip->value();
    article.brand = BrandCode(m_brand->key());
    article.family = FamilyCode(m_family->key());
    article.season = SeasonCode(m_season->key());
    article.colour = ColourCode(m_colour->key());
    article.foto = m_photo->path();
    article.pventa = m_prices->mode();
    article.prices = m_prices->prices();
    if (m_sizes)
        article.stock = m_sizes->stock();
    else
        article.esist = m_esist->value();
}

std::vector<ArticleForm::Requirement> ArticleForm::requirements() const
{
    const auto chosen = [](ChoiceBox* list, const QString& message) {
        return Requirement{list->currentIndex() >= 0, list, message};
    };
    return {{!m_descrip->isBlank(), m_descrip, "Introduzca la descripción del producto"},
            chosen(m_brand, "Introduzca la marca del producto"),
            chosen(m_family, "Introduzca la familia del producto"),
            chosen(m_gender, "Introduzca el genero del producto"),
            chosen(m_season, "Introduzca la temporada del producto"),
            chosen(m_colour, "Introduzca el color del producto")};
}

void ArticleForm::setEditable(bool editable)
{
    for (QWidget* control : details())
        control->setEnabled(editable);
    m_photo->setEnabled(editable);
    m_prices->setEditable(editable);
    m_sizes ? m_sizes->setEditable(editable) : m_esist->setEnabled(editable);
}

void ArticleForm::showSupplier(SupplierCode code)
{
    const Supplier supplier = readSupplier(m_store, code).value_or(Supplier());
    m_nif->setValue(supplier.nif);
    m_phone->setValue(supplier.tel1);
    m_supplierName->setValue(supplier.nomb);
}

QWidgetList ArticleForm::tabOrder() const
{
    return details() + QWidgetList{m_supplierButton} + (m_sizes ? m_sizes->tabOrder() : QWidgetList{m_esist})
           + m_prices->tabOrder();
}

QWidget* ArticleForm::detailsCard()
{
    QBoxLayout* names =
        hbox({grow(field("C. Físico :", m_codFisic)), grow(field("Descripción :", m_descrip), 3)});
    QWidget* date = field("Fecha Alta :", m_fechAlt);
    const std::vector lists{field("Marca :", m_brand), field("Familia :", m_family),
                            field("Género :", m_gender), field("Temporada :", m_season),
                            field("Color :", m_colour)};
    // Without sizes there is room for a third row.
    if (!m_sizes)
        return card(
            spread({names, evenRow({lists[0], lists[1], lists[2]}), evenRow({lists[3], lists[4], date})}));
    names->addWidget(date, 1);
    return card(spread({names, evenRow(lists)}));
}

QWidget* ArticleForm::supplierCard()
{
    QBoxLayout* name = hbox({grow(field("Nombre :", m_supplierName))});
    name->addWidget(m_supplierButton, 0, Qt::AlignBottom);
    return card(hbox({grow(field("N.I.F :", m_nif)), grow(field("1º Teléfono :", m_phone)), grow(name, 3)}),
                "PROVEEDOR");
}

QWidget* ArticleForm::figuresCard()
{
    return card(m_sizes ? spread({m_sizes, m_prices})
                        : hbox({grow(field("Actual :", m_esist)), grow(m_prices, 4)}),
                "EXISTENCIAS Y PRECIOS");
}

QWidgetList ArticleForm::details() const
{
    return {m_codFisic, m_descrip, m_brand, m_family, m_gender, m_season, m_colour};
}

void ArticleForm::fillLists()
{
    m_brand->setEntries(brands(m_store, m_kind));
    m_family->setEntries(families(m_store, m_kind));
    m_season->setEntries(seasons(m_store));
    m_colour->setEntries(colours(m_store));
}

} // namespace tarvelo
