#include "masters/frmbusprov.h"

#include "masters/search_list.h"
#include "masters/supplier.h"
#include "ui/screen.h"

namespace tarvelo {
namespace {

class FrmBusProv : public Screen {
public:
    FrmBusProv(Store& store, QWidget* parent)
        : Screen(parent, "frmbusprov", "BUSQUEDA DE PROVEEDORES", Dialog)
    {
        m_list->showRows({}, "Elija por qué dato quiere buscar");
        on(m_list->box(), &QLineEdit::textEdited,
           [this, &store] { m_list->showRows(findSuppliers(store, m_criterion, m_list->box()->value())); });
        on(m_list->table(), &Grid::chosen, [this](int index) {
            m_chosen = m_list->table()->at(index).code;
            accept();
        });
        m_list->setMinimumHeight(440);
        setBody(vbox({evenRow({m_criteria[0], m_criteria[1], m_criteria[2], escapeButton()}), grow(m_list)},
                     theme::Margin));
        // No button starts with the focus, so a stray Enter chooses nothing.
        setFocus();
    }

    std::optional<SupplierCode> chosen() const { return m_chosen; }

private:
    void searchBy(SupplierCriterion criterion)
    {
        m_criterion = criterion;
        m_list->startSearch();
        for (Button* button : m_criteria)
            button->setChosen(button == m_criteria.at(size_t(criterion)));
    }

    SupplierCriterion m_criterion = SupplierCriterion::Nombre;
    std::optional<SupplierCode> m_chosen;
    const std::array<Button*, 3> m_criteria{
        button({"&NOMBRE", "building"}, [this] { searchBy(SupplierCriterion::Nombre); }),
        button({"N.I.&F", "card-text"}, [this] { searchBy(SupplierCriterion::Nif); }),
        button({"&TELEFONO", "telephone"}, [this] { searchBy(SupplierCriterion::Telefono); })};
    SearchList<Supplier>* m_list = new SearchList<Supplier>({{"Nombre", &Supplier::nomb},
                                                             {"N.I.F", &Supplier::nif, 150},
                                                             {"Télefono de Contacto", &Supplier::tel1, 180}});
};

} // namespace

std::optional<SupplierCode> searchSupplier(Context& context, QWidget* parent)
{
    FrmBusProv search(context.store, parent);
    search.exec();
    return search.chosen();
}

} // namespace tarvelo
