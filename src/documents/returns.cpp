/*
 * Asks what comes back of a document and builds the lines that record it. askReturn first asks
 * whether everything or only some units return; for the whole it mirrors the lines at once,
 * otherwise it runs UnitPicker and mirrors the picked units. In the picker the rows of the list
 * hold the state: step and cancelar copy them, change the counts and put them back through
 * showPicks, and refresh then derives from them which buttons can be used.
 */
#include "documents/returns.h"

#include "ui/choice_panel.h"
#include "ui/grid.h"
#include "ui/scroll_buttons.h"

#include <QKeyEvent>

namespace tarvelo {
namespace {

/// A line of the document, with the units of it that come back.
struct Pick : Line {
    // Starts at 0 and stays within cant, because refresh enables the plus button only below cant
    // and the minus button only above 0.
    int cantd = 0;

    bool isPicked() const { return cantd > 0; }
};

class UnitPicker : public Screen {
public:
    UnitPicker(QWidget* parent, const UnitPickerSetup& setup, const Lines& lines)
        : Screen(parent, setup.name, "DEVOLVER PRODUCTOS", Dialog)
    {
        std::vector<Pick> picks;
        for (const Line& line : lines)
            picks.push_back({line});
        m_list->setRows(std::move(picks));
        m_list->setYellow(&Pick::isPicked);
        m_list->setToolTip(Hint);
        m_list->setMinimumSize(720, 8 * theme::TouchSize);
        if (!setup.hasScrollBar)
            m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        takeHotKeysIn(m_list);
        on(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { refresh(); });
        on(m_list, &Grid::chosen, [this](int index) {
            if (m_list->at(index).devuelta)
                inform(this, "El Producto Seleccionado ya ha sido devuelto");
        });

        for (Button* action : {m_aceptar, m_cancelar, m_volver})
            action->setMinimumWidth(144);
        for (Button* stepper : {m_mas, m_menos})
            stepper->setFixedSize(96, 64);
        for (Button* each : {m_mas, m_menos, m_aceptar, m_cancelar, m_volver})
            each->installEventFilter(this);
        setBody(vbox({label(Hint, Look::Caption), hbox({grow(m_list), new ScrollButtons(m_list)}),
                      hbox({m_menos, m_mas, spacer(), m_aceptar, m_cancelar, m_volver})},
                     theme::Margin));
        // With no picks yet, this hides ACEPTAR and CANCELAR and leaves VOLVER visible, ready to
        // take the focus.
        refresh();
        m_volver->setFocus();
    }

    // Refers to the list's own rows, so a caller that wants to change them copies them first.
    const std::vector<Pick>& picks() const { return m_list->rows(); }

protected:
    /// The arrow keys choose a row also from the buttons, so that picks need no pointer.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the key before the button does. Returning true keeps Qt from using the
        // arrow to move the focus between the buttons.
        if (event->type() == QEvent::KeyPress && qobject_cast<Button*>(watched)) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                moveSelection(key == Qt::Key_Up ? -1 : 1);
                return true;
            }
        }
        return Screen::eventFilter(watched, event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // click does nothing on a disabled button, so the keys obey the same limits as the
        // pointer.
        if (event->key() == Qt::Key_Plus)
            m_mas->click();
        else if (event->key() == Qt::Key_Minus)
            m_menos->click();
        else
            Screen::keyPressEvent(event);
    }

private:
    static constexpr const char* Hint = "SELECCIONE LOS PRODUCTOS A DEVOLVER";

    // Needs a selected row: without one the index is -1 and at would throw. refresh rules that out
    // by disabling both steppers while nothing is selected.
    void step(int units)
    {
        const int index = m_list->selectedIndex();
        std::vector<Pick> changed = picks();
        changed.at(size_t(index)).cantd += units;
        showPicks(std::move(changed), index);
    }

    void moveSelection(int step)
    {
        // Without a selection the index is -1, so both arrows lead to row 0: down gives 0, and up
        // gives -2, which is clamped. An empty list is skipped because clamp needs a lower bound
        // that is not above the upper one, here -1.
        if (const int last = int(picks().size()) - 1; last >= 0)
            m_list->select(std::clamp(m_list->selectedIndex() + step, 0, last));
    }

    void cancelar()
    {
        std::vector<Pick> cleared = picks();
        for (Pick& pick : cleared)
            pick.cantd = 0;
        showPicks(std::move(cleared), -1);
    }

    void showPicks(std::vector<Pick> picks, int selected)
    {
        // The list takes the focus first, since refresh may disable or hide the button that has
        // it, and Qt would then pass the focus on to another widget.
        m_list->setFocus();
        m_list->setRows(std::move(picks));
        m_list->select(selected);
        refresh();
    }

    void refresh()
    {
        const int index = m_list->selectedIndex();
        const Pick* current = index < 0 ? nullptr : &picks()[size_t(index)];
        // For a line of 3 units that is not a return, plus works at 0, 1 and 2 picked units and
        // stops at 3.
        m_mas->setEnabled(current && !current->devuelta && current->cantd < current->cant);
        m_menos->setEnabled(current && current->isPicked());
        // While any row holds a pick, VOLVER, which drops them all, gives way to ACEPTAR and CANCELAR.
        const bool picked = std::ranges::any_of(picks(), &Pick::isPicked);
        m_aceptar->setVisible(picked);
        m_cancelar->setVisible(picked);
        m_volver->setVisible(!picked);
    }

    Table<Pick>* m_list = new Table<Pick>("Productos", {{"Descripción", &Pick::descrip},
                                                        {"N/T", &Pick::numtalla, 72, Qt::AlignHCenter},
                                                        {"Unidad", &Pick::cant, 80},
                                                        {"Precio", &Pick::precio, 112},
                                                        {"Ud. Dv.", &Pick::cantd, 88}});
    Button* m_mas = button({"", "plus-lg", "Mas"}, [this] { step(1); });
    Button* m_menos = button({"", "dash-lg", "Menos"}, [this] { step(-1); });
    Button* m_aceptar = button(faces::Aceptar, [this] { accept(); })->setMain();
    Button* m_cancelar = button(faces::Cancelar, [this] { cancelar(); });
    Button* m_volver = escapeButton();
};

} // namespace

bool compdevolver(const Lines& lines)
{
    // all_of holds for an empty list, so no lines give false. That is why askReturn also tests
    // none_of, which keeps VENTA available for an empty document.
    return !std::ranges::all_of(lines, &Line::devuelta);
}

std::optional<Returned> askReturn(QWidget* parent, const Lines& lines, QDate date,
                                  const UnitPickerSetup& picker)
{
    // Only a document of nothing but returned lines has nothing to give back whole.
    const bool wholeReturnable = compdevolver(lines) || std::ranges::none_of(lines, &Line::devuelta);
    // An empty optional means that the panel was closed, while a contained false means PRODUCTOS.
    // The test of whole and the test of *whole must therefore stay apart.
    const std::optional<bool> whole =
        choose<bool>(parent, {"frmtipdev", "DEVOLVER"},
                     {{{"&PRODUCTOS", "list-check"}, false}, {{"&VENTA", "receipt"}, true, wholeReturnable}});
    if (!whole)
        return std::nullopt;

    Returned returned{*whole};
    if (*whole) {
        for (const Line& line : lines)
            returned.lines.push_back(line.mirrored(line.cant, date));
        return returned;
    }
    UnitPicker unitPicker(parent, picker, lines);
    if (unitPicker.exec() != QDialog::Accepted)
        return std::nullopt;
    // The picker lives on the stack, so its rows can still be read after exec has closed it.
    for (const Pick& pick : unitPicker.picks()) {
        if (pick.isPicked())
            returned.lines.push_back(pick.mirrored(pick.cantd, date));
    }
    return returned;
}

} // namespace tarvelo
