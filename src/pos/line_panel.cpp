#include "pos/line_panel.h"

#include "pos/frmdesctpv.h"
#include "pos/frmmodprod.h"
#include "ui/scroll_buttons.h"

namespace tarvelo {
namespace {

const Face Eliminar{"ELIMIN&AR", "trash"};
const Face Recuperar{"&RECUPERAR", "arrow-counterclockwise"};
constexpr int ScrollerHeight = 3 * theme::TouchSize + theme::Gap;

} // namespace

LinePanel::LinePanel(Screen& screen, Context& context, Till& till)
    : m_screen(screen), m_context(context), m_till(till),
      m_grid(new Table<Line>("Líneas", {{"U", &Line::cant, 44},
                                        {"Descripción", &Line::descrip},
                                        {"N/T", &Line::numtalla, 64, Qt::AlignHCenter},
                                        {"Precio", &Line::precio, 104},
                                        {"% Dto", &Line::dto, 72}})),
      m_devolver(button({"DEVO&LVER", "arrow-return-left"}, [this] { m_till.returnLine(); })),
      m_eliminar(button(Eliminar, [this] { m_till.toggleRemoval(); })),
      m_descuento(button({"DESC&UENTO", "percent"}, [this] { descuento(); })),
      m_modificar(button({"&MODIFICAR", "pencil", "MODIFICAR PRODUCTO"}, [this] { modificar(); }))
{
    m_grid->setRed(&Line::removed);
    m_grid->keepRowsShown(theme::LinesShown);
    m_grid->setPlaceholder("Pase un producto por el lector\no búsquelo con los botones de arriba");
    m_grid->setFocusPolicy(Qt::NoFocus);
    connect(m_grid, &Grid::chosen, this, &LinePanel::select);

    auto* scroller = new ScrollButtons(m_grid);
    connect(scroller, &ScrollButtons::pressed, this, [this] {
        m_till.deselect();
        Q_EMIT scrolled();
    });
    // At the foot of the list, which keeps its place while the search above the list comes and goes.
    scroller->setFixedHeight(ScrollerHeight);
    setLayout(hbox({grow(m_grid), vbox({spacer(), scroller})}));
    m_buttons->setObjectName("lineButtons");
}

Button* LinePanel::button(const Face& face, std::function<void()> action)
{
    auto* button = new Button(face);
    connect(button, &Button::clicked, this, [this, action = std::move(action)] {
        m_screen.attempt(action);
        Q_EMIT acted();
    });
    return button;
}

std::vector<Command> LinePanel::commands() const
{
    return {whenEnabled('U', m_descuento), whenEnabled('M', m_modificar), whenEnabled('A', m_eliminar),
            whenEnabled('L', m_devolver)};
}

void LinePanel::refresh()
{
    if (m_grid->rows() != m_till.sale().lines)
        m_grid->setRows(m_till.sale().lines);
    if (m_grid->selectedIndex() != m_till.selectedIndex())
        m_grid->select(m_till.selectedIndex());

    const Till::LineOffer& offer = m_till.lineOffer();
    m_devolver->setEnabled(offer.devolver);
    m_eliminar->setEnabled(offer.eliminar);
    m_eliminar->setFace(m_till.selected() && m_till.selected()->removed ? Recuperar : Eliminar);
    m_descuento->setEnabled(offer.descuento);
    m_modificar->setEnabled(offer.modificar);
}

void LinePanel::scrollTo(int index)
{
    m_grid->keepInView(index);
    m_grid->select(m_till.selectedIndex());
}

void LinePanel::moveSelection(int step)
{
    const int last = int(m_till.sale().lines.size()) - 1;
    if (m_till.selected())
        select(qBound(0, m_till.selectedIndex() + step, last));
    else if (last >= 0)
        select(step < 0 ? last : 0);
}

void LinePanel::select(int index)
{
    m_till.select(index);
    Q_EMIT acted();
}

void LinePanel::descuento()
{
    const Line& line = *m_till.selected();
    if (const std::optional<Discount> discount = askLineDiscount(this, line.prefin, line.dto))
        m_till.discountLine(*discount);
}

void LinePanel::modificar()
{
    if (const std::optional<LineEdit> edit = askLineEdit(m_context, this, *m_till.selected()))
        m_till.editLine(*edit);
}

} // namespace tarvelo
