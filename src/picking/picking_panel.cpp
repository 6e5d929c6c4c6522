#include "picking/picking_panel.h"

#include "data/settings.h"
#include "picking/size_list.h"

#include <QKeyEvent>

namespace tarvelo {
namespace {

const Face FreeLine{"&NUEVO", "plus-lg"};
constexpr int BoxSpacing = 12;

Face descripcionFace(Host host)
{
    Face face = faces::Descripcion;
    if (host == Host::Transfer)
        face.tooltip = "MARCA/DESCRIPCION";
    return face;
}

void setDown(Button* button, bool down, bool enabled = true)
{
    button->setChecked(down);
    button->setEnabled(enabled && !down);
}

} // namespace

PickingPanel::PickingPanel(Screen& screen, Store& store, Host host, CommandBox* commandBox)
    : m_screen(screen), m_store(store), m_host(host), m_routine(store, &screen, host),
      m_commandBox(commandBox), m_kindButtons{button(faces::Calzado, [this] { chooseKind(Kind::Calzado); }),
                                              button(faces::Textil, [this] { chooseKind(Kind::Textil); }),
                                              button(faces::Complementos,
                                                     [this] { chooseKind(Kind::Complementos); })},
      m_nuevo(button(FreeLine, [this] { addFreeLine(); })),
      m_fisico(button(faces::Fisico, [this] { chooseMode(SearchMode::CodigoFisico); })),
      m_descripcion(button(descripcionFace(host), [this] { chooseMode(SearchMode::Descripcion); })),
      m_sizes(new SizeList), m_sizeField(inlineField("NUMERO :", m_sizes)),
      m_filters(new ArticleFilters(store, {.unisexBeforeTodos = true})),
      // Only the purchase screen gives the search the whole width of the window.
      m_results(new ArticleList(host == Host::Purchase ? ArticleList::Wide : ArticleList::Narrow))
{
    for (Button* latching : {m_kindButtons[0], m_kindButtons[1], m_kindButtons[2], m_fisico, m_descripcion})
        latching->setCheckable(true);
    layOut();
    connectSearch();
    refresh();
}

Button* PickingPanel::button(const Face& face, std::function<void()> action)
{
    auto* button = new Button(face);
    connect(button, &Button::clicked, this, [this, action = std::move(action)] {
        m_screen.attempt(action);
        refresh();
    });
    return button;
}

void PickingPanel::layOut()
{
    const std::vector<QWidget*> row{m_kindButtons[0], m_kindButtons[1], m_kindButtons[2],
                                    m_nuevo,          m_fisico,         m_descripcion};
    // Each keeps its place while another comes or goes.
    std::ranges::for_each(row, keepPlace);
    m_buttons = evenRow(row);
    m_boxes = hbox({}, BoxSpacing);
    if (m_host == Host::Sale)
        m_boxes->addWidget(m_commandBox, 3);
    placeSearchBoxes(m_boxes);
    m_filterPlace = m_filters;
    // The results keep the heading and two rows on show, however little room the lines leave them.
    m_results->setLeastRows(2);
    m_column = vbox({m_buttons, m_boxes, m_filters, grow(m_results)});
    setLayout(m_column);
}

QWidget* PickingPanel::placeFilters(int columns)
{
    m_column->removeWidget(m_filters);
    // Each caption stands over its box and keeps the rows apart.
    m_filters->setColumns(columns, theme::Gap / 2);
    m_filters->show();
    m_filterPlace = group(vbox({m_filters, spacer()}));
    refresh();
    return m_filterPlace;
}

void PickingPanel::placeSearchBoxes(QBoxLayout* row)
{
    if (m_boxes != row) {
        m_boxes->removeWidget(m_searchField);
        m_boxes->removeWidget(m_sizeField);
    }
    row->setSpacing(BoxSpacing);
    row->addWidget(m_searchField, 5);
    row->addWidget(m_sizeField);
}

void PickingPanel::shareRoomWith(QBoxLayout* column, QWidget* lines)
{
    m_sharedColumn = column;
    m_lines = lines;
    refresh();
}

void PickingPanel::connectSearch()
{
    const auto attempting = [this](auto action) { return [this, action] { m_screen.attempt(action); }; };
    connect(m_searchBox, &QLineEdit::textEdited, this, attempting([this] { buscar(); }));
    connect(m_filters, &ArticleFilters::chosen, this, attempting([this] {
                buscar();
                m_searchBox->setFocus();
            }));
    connect(m_sizes, &QComboBox::activated, this, attempting([this] { chooseSize(); }));
    connect(m_results, &Grid::chosen, this,
            [this](int index) { m_screen.attempt([&] { chooseRow(index); }); });
    m_searchBox->installEventFilter(this);
}

void PickingPanel::addButton(QWidget* button)
{
    m_buttons->addWidget(button, 1);
}

void PickingPanel::refresh()
{
    for (const Kind kind : AllKinds) {
        setDown(kindButton(kind), m_buttonsEnabled && m_kindDown && m_kind == kind, m_buttonsEnabled);
        kindButton(kind)->setVisible(m_buttonsShown);
    }
    m_nuevo->setEnabled(m_buttonsEnabled);
    m_nuevo->setVisible(m_buttonsShown);
    setDown(m_fisico, m_modeDown && m_filters->mode() == SearchMode::CodigoFisico);
    setDown(m_descripcion, m_modeDown && m_filters->mode() == SearchMode::Descripcion);
    m_fisico->setVisible(m_modesShown);
    m_descripcion->setVisible(m_modesShown);

    // The size list goes first: it would drop open if the search box passed the focus on to it.
    m_sizeField->setVisible(m_searching && m_kind && m_kind != Kind::Complementos);
    m_searchField->setVisible(m_searching);
    m_filterPlace->setVisible(m_searching);
    m_results->setVisible(m_searching);
    if (m_sharedColumn) {
        m_sharedColumn->setStretchFactor(this, m_searching ? 1 : 0);
        m_sharedColumn->setStretchFactor(m_lines, m_searching ? 0 : 1);
    }
}

void PickingPanel::setButtonsEnabled(bool enabled)
{
    m_buttonsEnabled = enabled;
    m_kindDown = false;
    refresh();
}

void PickingPanel::setButtonsShown(bool shown)
{
    m_buttonsShown = shown;
    refresh();
}

void PickingPanel::hideModes()
{
    m_modesShown = false;
    refresh();
}

void PickingPanel::setSearching(bool searching)
{
    const bool changed = std::exchange(m_searching, searching) != searching;
    refresh();
    if (changed)
        Q_EMIT searchingChanged(searching);
}

void PickingPanel::ocultar()
{
    if (m_host == Host::Sale)
        m_modeDown = false;
    setSearching(false);
}

void PickingPanel::clearLists()
{
    m_results->awaitSearch();
    m_sizes->clear();
}

void PickingPanel::limpiarc()
{
    clearLists();
    Q_EMIT searchReset();
}

void PickingPanel::mostrar()
{
    setSearching(false);
    limpiarc();
}

void PickingPanel::chooseKind(Kind kind)
{
    m_filters->setKind(kind);
    m_kind = kind;
    m_kindDown = true;
    m_modeDown = false;
    m_modesShown = true;
    const QString sizeCaption = kind == Kind::Textil ? "TALLA :" : "NUMERO :";
    m_sizeField->findChild<QLabel*>()->setText(sizeCaption);
    m_sizes->setAccessibleName(sizeCaption);
    mostrar();
    m_commandBox->reset();
}

void PickingPanel::chooseMode(SearchMode mode)
{
    m_modeDown = true;
    m_filters->setMode(mode);
    m_filters->reset();
    limpiarc();
    setSearching(true);
    m_searchBox->setValue({});
    m_searchBox->setFocus();
}

void PickingPanel::addFreeLine()
{
    m_modesShown = false;
    ocultar();
    m_commandBox->reset();
    Q_EMIT freeLineRequested();
}

void PickingPanel::buscar()
{
    limpiarc();
    m_size.clear();
    if (m_kind)
        m_results->search(m_store, m_filters->filter(m_searchBox->value()));
    else
        m_results->setPlaceholder("Elija primero CALZADO, TEXTIL o COMPLEMENT.");
    if (m_results->rows().size() != 1)
        return;
    if (const std::optional<Article> article = readArticle(m_store, m_results->at(0).key))
        listSizes(*article);
}

void PickingPanel::listSizes(const Article& article)
{
    m_sizes->setEntries(sizeLabels(m_store, article.key.kind, article.genero));
    if (!m_size.isEmpty())
        m_sizes->selectName(m_size);
}

void PickingPanel::chooseRow(int index)
{
    const ArticleRow row = m_results->at(index);
    limpiarc();
    m_results->setRows({row});
    m_results->select(0);
    m_busq = true;
    datos(row.key);
}

void PickingPanel::chooseSize()
{
    m_size = m_sizes->currentText();
    if (std::exchange(m_busq, true))
        datos(m_results->at(0).key);
    else
        m_sizes->open();
}

void PickingPanel::datos(ArticleKey key)
{
    const std::optional<Article> article = m_routine.lookUp(key);
    if (article)
        listSizes(*article);

    if (article && key.kind != Kind::Complementos && m_size.trimmed().isEmpty())
        m_sizes->open();
    else if (const std::optional<Pick> pick = article ? m_routine.fromList(*article, m_size) : std::nullopt)
        accept(*pick);
    else
        refuse(key.kind);
    Q_EMIT finished();
}

void PickingPanel::accept(const Pick& pick)
{
    m_commandBox->reset();
    ocultar();
    Q_EMIT picked(pick);
}

void PickingPanel::refuse(Kind kind)
{
    clearLists();
    m_size.clear();
    if (m_host == Host::Sale || kind == Kind::Complementos)
        m_searchBox->setFocus();
    else
        m_commandBox->reset();
}

void PickingPanel::barras(const Scan& scan)
{
    if (const std::optional<Pick> pick = m_routine.fromScan(scan))
        Q_EMIT picked(*pick);
    Q_EMIT finished();
}

bool PickingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_searchBox && event->type() == QEvent::KeyPress)
        return leaveSearchBox(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

/// Tab and Enter lead on to the sizes of the one article found; with none to choose, Enter leads to the list.
/// Down always leads to the list, as in every search.
bool PickingPanel::leaveSearchBox(int key)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    m_busq = enter || key == Qt::Key_Tab;
    if (m_busq && m_sizes->count() > 0) {
        m_sizes->open();
        return true;
    }
    if ((enter || key == Qt::Key_Down) && !m_results->rows().empty()) {
        m_results->setFocus();
        m_results->select(0);
        return true;
    }
    return false;
}

} // namespace tarvelo
