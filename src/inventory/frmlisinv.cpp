/*
 * Runs a screen that values the stock of one kind. A choice in the filters starts a search, whose
 * rows and total fill the grid and the four readouts; a choice in the grid opens that article, and
 * the print button turns the listed rows into a report. The grid's rows and m_total belong
 * together, so display() is the one place that replaces them.
 */
#include "inventory/frmlisinv.h"

#include "articles/article_screen.h"
#include "informes/printing.h"
#include "inventory/inventory_report.h"
#include "ui/article_filters.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace tarvelo {
namespace {

// Indexed by Kind, so the order must stay that of its enumerators.
constexpr std::array Headings{"LISTADO DE CALZADO", "LISTADO DE TEXTIL", "LISTADO DE COMPLEMENTOS"};

ArticleFilters::Setup filterSetup()
{
    using enum ArticleFilters::List;
    return {.lists = {Marca, Familia, Genero, Temporada, Color, Estado}, .colons = false};
}

class FrmLisInv : public Screen {
public:
    FrmLisInv(Context& context, QWidget* parent, Kind kind)
        : Screen(parent, "frmlisinv", Headings[size_t(kind)], Full), m_context(context), m_kind(kind)
    {
        Button* volver = escapeButton({"", "box-arrow-left", "Volver"}, {}, Button::Key);
        for (Button* action : {m_imprimir, volver})
            action->setMinimumWidth(96);
        m_list->setPlaceholder("No hay ningún artículo que cumpla estos filtros");
        setBody(vbox(
            {card(vbox({m_filters})), grow(m_list),
             hbox({grow(card(evenRow({m_unidades, m_coste, m_venta, m_ganancias}))), m_imprimir, volver})}));

        // After a search without rows the print button is disabled and cannot take the focus, so
        // it is left where it was.
        on(m_filters, &ArticleFilters::chosen, [this] {
            buscar();
            if (m_imprimir->isEnabled())
                m_imprimir->setFocus();
        });
        on(m_list, &Grid::chosen, [this](int index) {
            viewArticle(m_context, this, m_list->at(index).key);
            m_imprimir->setFocus();
        });
        // Nothing has been searched yet: this disables the print button and shows the figures of
        // an empty total.
        refresh();
    }

protected:
    void opened() override
    {
        // The kind goes first, because the search reads it back from the filters.
        m_filters->setKind(m_kind);
        buscar();
        m_list->setFocus();
    }

private:
    void buscar()
    {
        // Should the search fail, no old rows may stay under the new filters.
        display({});
        display(takeInventory(m_context.store, m_filters->filter()));
    }

    void display(Inventory inventory)
    {
        // The rows must be in the grid before refresh(), which enables printing by looking at them
        // there.
        m_list->setRows(std::move(inventory.rows));
        m_total = inventory.total;
        refresh();
    }

    void refresh()
    {
        m_imprimir->setEnabled(!m_list->rows().empty());
        m_unidades->setText(QString::number(m_total.unidtot));
        m_coste->setText(m_total.costinv.toString());
        m_venta->setText(m_total.precinv.toString());
        m_ganancias->setText(m_total.ganancias().toString());
    }

    void imprimir()
    {
        // The rows and total are those of the last search, not a new one, while the layout and the
        // filter text are read from the filters at this moment. They agree because each choice in
        // the filters searches again.
        printListing(m_context, this, inventoryLayout(m_filters->filter()),
                     inventoryReport({m_list->rows(), m_total}, m_filters->description()));
    }

    // Must stay above m_filters, whose initialiser reads the store through it: members are
    // initialised in order of declaration.
    Context& m_context;
    const Kind m_kind;
    Valuation m_total;
    ArticleFilters* m_filters = new ArticleFilters(m_context.store, filterSetup());
    Table<InventoryRow>* m_list =
        new Table<InventoryRow>("Inventario", {{"C.Físico", &ArticleRow::codFisic, 104},
                                               {"Descripción", &ArticleRow::descrip, -5},
                                               {"Color", &ArticleRow::colour, -2},
                                               {"Temporada", &ArticleRow::season, -2},
                                               {"Genero", &ArticleRow::genero, 108},
                                               {"Marca", &ArticleRow::brand, -2},
                                               {"Familia", &ArticleRow::family, -2}});
    Readout* m_unidades = new Readout("UNIDADES", Readout::Figure);
    Readout* m_coste = new Readout("COSTE TOTAL", Readout::Figure);
    Readout* m_venta = new Readout("VENTA TOTAL", Readout::Figure);
    Readout* m_ganancias = new Readout("GANANCIAS", Readout::Figure);
    Button* m_imprimir = button(
                             {"", "printer", "Imprimir"}, [this] { imprimir(); }, Button::Key)
                             ->setMain();
};

} // namespace

void listInventory(Context& context, QWidget* parent, Kind kind)
{
    FrmLisInv(context, parent, kind).exec();
}

} // namespace tarvelo
