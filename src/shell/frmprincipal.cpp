#include "shell/frmprincipal.h"

#include "core/dates.h"
#include "data/settings.h"
#include "shell/contacts.h"
#include "shell/first_run.h"
#include "shell/menu_bar.h"
#include "shell/picture_area.h"
#include "ui/choice_panel.h"
#include "ui/links.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tarvelo {

using enum Destination;

FrmPrincipal::FrmPrincipal(Context& context, Destinations screens, SetupMode mode)
    : Screen(nullptr, "frmprincipal", "Tarvelo", Window), m_context(context),
      m_navigator(context, std::move(screens)), m_mode(mode)
{
    layout()->setMenuBar(makeMenuBar(
        m_navigator, [this](Destination destination) { attempt([&] { openHere(destination); }); }));
    QLayout* buttons = makeMainButtons();
    QVBoxLayout* body = vbox({grow(makePictures()), buttons}, theme::Margin);
    body->setContentsMargins(theme::Margin, theme::Margin, theme::Margin, theme::Margin);
    setBody(vbox({makeHeader(), grow(body)}, 0));

    const QSize display = screen()->availableSize();
    setMinimumSize(theme::SmallestWindow);
    resize((display * 0.9).expandedTo({1024, 768}).boundedTo(display));
    setFocus();
    on(this, &Screen::resumed, [this] { activated(); });
    activated();
}

void FrmPrincipal::opened()
{
    // Only now is the size of the title bar known.
    resize(size().boundedTo(screen()->availableSize().shrunkBy(windowHandle()->frameMargins())));
    m_mainWorkstation = readContenedor(m_context.store).mainWorkstation;
    if (m_mode == SetupMode::FirstRun && configureFirstRun(m_context, m_navigator, *this))
        m_mainWorkstation = m_context.desktop.workstation();
}

void FrmPrincipal::changeEvent(QEvent* event)
{
    Screen::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        m_ledOn = false;
        return;
    }
    // Looked at once the window system has settled: closing a panel that is about to be shown again
    // passes the activation through this window for an instant. The click that brings the window forward
    // may lead on at once, before or after the window system says so, and then what it opens holds the
    // buttons.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (!std::exchange(m_ledOn, false) && isActiveWindow() && (!modal || modal == this))
                attempt([this] { activated(); });
        },
        Qt::QueuedConnection);
}

QWidget* FrmPrincipal::makeHeader()
{
    auto* name = new Readout("Empleado :", Readout::Header);
    name->setText(m_context.login.name);
    auto* date = new Readout("Fecha :", Readout::Header);
    const auto showDate = [this, date] { date->setText(formatDate(m_context.desktop.today())); };
    showDate();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, date, showDate);
    clock->start(1min);

    const auto tool = [this](const char* icon, const char* tooltip, Destination destination) {
        return button({{}, icon, tooltip}, [=, this] { openHere(destination); });
    };
    QHBoxLayout* tools = hbox({});
    for (Button* each :
         {button({{}, "person-circle", "CAMBIO DE USUARIO"}, [this] { done(ChangeOfUser); }),
          tool("calculator", "CALCULADORA", Calculadora), tool("calendar3", "CALENDARIO", Calendario),
          tool("globe2", "NAVEGADOR", Navegador)}) {
        tools->addWidget(each);
        m_ungated.push_back(each);
    }
    // The mark leads to the maker's site, or to the shop's guide where the build names none.
    const QUrl site = Contacts::ofThisBuild().site;
    Button* maker = button({{}, {}, site.isEmpty() ? "GUIA DE LA TIENDA" : site.toString()},
                           [this, site] { openLink(m_context.desktop, this, pageOrGuide(site)); });
    maker->setAccessibleName(contacts::Maker);
    maker->setIcon(theme::productMark(40, devicePixelRatio()));
    maker->setCursor(Qt::PointingHandCursor);
    tools->addWidget(maker);

    QHBoxLayout* row = hbox({wordmark(44), spacer(), name, date, tools}, 24);
    row->setContentsMargins(theme::Margin, 12, theme::Margin, 12);
    QWidget* header = group(row);
    header->setObjectName("header");
    return header;
}

QLayout* FrmPrincipal::makePictures()
{
    struct Picture {
        PictureArea::Art art;
        Destination destination;
        Destination group;
    };
    const Picture pictures[] = {
        {{"VENTAS", "Abrir la caja y vender", "bag-check", theme::Orange}, Venta, PanelVentas},
        {{"COBROS", "Tickets cobrados y pendientes", "cash-stack", theme::Teal}, Cobros, PanelVentas},
        {{"INVENTARIO", "Artículos, tallas y traspasos", "shoe", theme::Teal}, PanelInventario, PanelFichas},
        {{"GANANCIAS", "Beneficio de cada periodo", "graph-up-arrow", theme::Teal},
         PanelGanancias,
         PanelVentas},
        {{"COMPRAS", "Pedidos y recepción", "cart3", theme::Leather}, Compra, PanelCompras},
        {{"PAGOS", "Compras pagadas y pendientes", "wallet2", theme::Leather}, Pagos, PanelCompras},
        {{"PROVEEDORES", "Fichas y contactos", "truck", theme::Leather}, Proveedores, PanelCompras},
        {{"GASTOS", "Lo comprado en cada periodo", "graph-down-arrow", theme::Leather},
         PanelGastos,
         PanelCompras},
    };
    std::vector<QWidget*> areas;
    for (const Picture& picture : pictures) {
        const bool straightToSales =
            picture.destination == PanelGanancias && m_context.login.isLimitedToToday();
        const Destination destination = straightToSales ? GananciasPorVentas : picture.destination;
        auto* area = new PictureArea(picture.art);
        area->setEnabled(m_navigator.offers(picture.destination) && m_navigator.offers(destination));
        on(area, &QAbstractButton::clicked,
           [this, destination, group = m_groups.at(picture.group)] { go(destination, group); });
        areas.push_back(area);
    }
    QGridLayout* grid = evenGrid(areas, 4);
    grid->setSpacing(12);
    return grid;
}

QLayout* FrmPrincipal::makeMainButtons()
{
    const std::pair<Face, Destination> groups[] = {
        {{"&FICHAS", "person-vcard"}, PanelFichas},  {{"&COMPRAS", "cart3"}, PanelCompras},
        {{"&VENTAS", "bag-check"}, PanelVentas},     {{"&INFORMACION", "bar-chart-line"}, PanelInformacion},
        {{"&LISTADOS", "card-list"}, PanelListados}, {{"&UTILIDADES", "tools"}, PanelUtilidades},
        {{"&AYUDA", "life-preserver"}, PanelAyuda},
    };
    std::vector<QWidget*> row;
    for (const auto& [face, panel] : groups) {
        m_groups[panel] = button(face, [this, panel = panel] { go(panel, m_groups.at(panel)); });
        row.push_back(m_groups[panel]);
    }
    m_ungated.push_back(m_salir);
    row.push_back(m_salir);
    return evenRow(row);
}

void FrmPrincipal::go(Destination destination, const Button* group)
{
    hold(group);
    openHere(destination);
}

void FrmPrincipal::openHere(Destination destination)
{
    const auto panels = [this] { return findChildren<Screen*>(Qt::FindDirectChildrenOnly); };
    const QList<Screen*> earlier = panels();
    m_navigator.open(destination, this);
    // Only a panel that this led to keeps the buttons held, not one that was left open before.
    if (isVisible() && panels() == earlier)
        activated();
}

void FrmPrincipal::salir()
{
    hold(m_salir);
    const PanelText text{
        .name = "frmsalir", .heading = "SALIR", .prompt = "¿Desea salir del programa?", .back = {}};
    if (choose<bool>(this, text, {{faces::Si, true}, {faces::No, false}}).value_or(false))
        done(Exit);
}

void FrmPrincipal::hold(const Button* group)
{
    m_ledOn = true;
    // Not what the buttons stand at now: a panel left open behind may still hold them.
    for (const auto& [panel, each] : m_groups)
        each->setEnabled(each == group && m_navigator.offers(panel));
    for (Button* each : m_ungated)
        each->setEnabled(each == group);
    setFocus();
}

void FrmPrincipal::activated()
{
    for (const auto& [panel, each] : m_groups)
        each->setEnabled(m_navigator.offers(panel));
    for (Button* each : m_ungated)
        each->setEnabled(true);
    m_navigator.remindOfRegeneration(this);
}

} // namespace tarvelo
