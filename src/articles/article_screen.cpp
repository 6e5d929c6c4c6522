#include "articles/article_screen.h"

#include "articles/article_draft.h"
#include "articles/article_form.h"
#include "articles/article_rules.h"
#include "articles/frmbusinv.h"
#include "articles/kind_traits.h"
#include "data/settings.h"
#include "labels/print_article.h"
#include "masters/frmproveedor.h"
#include "ui/command_box.h"
#include "ui/focus.h"
#include "ui/screen.h"

namespace tarvelo {
namespace {

/// The screen is editing while it has a draft; otherwise it shows a stored article, or none.
class ArticleScreen : public Screen {
public:
    /// Given an article, the screen only shows that one.
    ArticleScreen(Context& context, QWidget* parent, Kind kind, std::optional<Article> viewed = {});

protected:
    void opened() override;

private:
    void arrange();
    void connectCommandBox();
    void connectForm();
    void guideFocus();

    void buscar();
    void cbarras(ArticleKey key);
    void nuevo();
    void guardar();
    bool validar();
    void eliminar();
    void imprimir();
    void proveedor();
    void choosePhoto();
    void changeGender(Gender gender);

    void edit(ArticleDraft draft);
    void showFound(const Article& article);
    void showStored(const Article& article);
    void reread();
    void fillForm();
    void limpiar();
    void showNothing();
    void showTotal(int units);
    void hideCostFromStaff();
    void refresh();

    Store& store() const { return m_context.store; }
    QStringList labelsOf(const Article& article) const { return sizeLabels(store(), m_kind, article.genero); }

    Context& m_context;
    const Kind m_kind;
    const KindTraits& m_traits = traitsOf(m_kind);
    const bool m_viewOnly;
    std::optional<Article> m_shown;
    std::optional<ArticleDraft> m_draft;

    Button* m_buscar = button(faces::Buscar, [this] { buscar(); });
    Button* m_nuevo = button(faces::Nuevo, [this] { nuevo(); });
    Button* m_modificar = button(faces::Modificar, [this] { edit(ArticleDraft::modificar(*m_shown)); });
    Button* m_duplicar = button({"&DUPLICAR", "files", "DUPLICAR REGISTRO"}, [this] {
        edit(ArticleDraft::duplicar(*m_shown, m_context.desktop.today()));
    });
    Button* m_eliminar = button(faces::Eliminar, [this] { eliminar(); });
    Button* m_guardar = button(faces::Guardar, [this] { guardar(); })->setMain();
    Button* m_cancelar = button(faces::Cancelar, [this] { showNothing(); });
    Button* m_imprimir = button(faces::Imprimir, [this] { imprimir(); });
    Button* m_volver = escapeButton();
    Button* m_proveedor = button({{}, "truck", "PROVEEDOR"}, [this] { proveedor(); });
    CommandBox* m_commandBox = new CommandBox(m_kind);
    ArticleForm* m_form = new ArticleForm(store(), m_kind, m_proveedor);
};

ArticleScreen::ArticleScreen(Context& context, QWidget* parent, Kind kind, std::optional<Article> viewed)
    : Screen(parent, traitsOf(kind).screenName, traitsOf(kind).heading, Full), m_context(context),
      m_kind(kind), m_viewOnly(viewed.has_value()), m_shown(std::move(viewed))
{
    arrange();
    connectCommandBox();
    connectForm();
    guideFocus();
    m_form->layOut(m_shown ? m_shown->genero : Gender::Caballero);
    refresh();
}

void ArticleScreen::opened()
{
    if (m_shown)
        fillForm();
    m_commandBox->reset();
}

void ArticleScreen::arrange()
{
    m_commandBox->setPlaceholderText("Código o letra");
    // The command box takes the room of the two buttons that hide, so that no other button ever moves.
    QWidget* finders = group(hbox({m_buscar, grow(m_commandBox), m_duplicar}));
    for (Button* button : {m_buscar, m_duplicar})
        button->setFixedWidth(button->minimumSizeHint().width() + theme::Gap);
    QHBoxLayout* buttons =
        evenRow({m_nuevo, m_modificar, m_eliminar, m_guardar, m_cancelar, m_imprimir, m_volver});
    setBody(vbox({grow(m_form), hbox({grow(finders, 5), grow(buttons, 9)})}));
    m_commandBox->catchScans();
}

void ArticleScreen::connectCommandBox()
{
    m_commandBox->setReadsLabels(!m_viewOnly);
    m_commandBox->setCommands({whenEnabled('I', m_imprimir), whenAvailable('B', m_buscar),
                               whenEnabled('N', m_nuevo).leavingLetter(), whenEnabled('M', m_modificar),
                               whenShown('D', m_duplicar), whenEnabled('E', m_eliminar),
                               whenEnabled('G', m_guardar), whenEnabled('C', m_cancelar),
                               whenEnabled('V', m_volver).leavingLetter()});
    on(m_commandBox, &CommandBox::scanned, [this](const Scan& scan) {
        if (!m_draft)
            cbarras(*scan.article);
    });
}

void ArticleScreen::connectForm()
{
    on(m_form, &ArticleForm::genderChosen, [this](Gender gender) { changeGender(gender); });
    on(m_form->photo(), &PictureBox::clicked, [this] { choosePhoto(); });
}

void ArticleScreen::guideFocus()
{
    setTabChain(m_form->tabOrder()
                + QWidgetList{m_guardar, m_cancelar, m_form->photo(), m_commandBox, m_buscar, m_duplicar,
                              m_modificar, m_eliminar, m_imprimir, m_volver, m_nuevo});
    const auto handBack = [this](QWidget* control, std::function<bool()> applies) {
        whenEntered(control, [this, applies = std::move(applies)] {
            if (applies())
                m_commandBox->reset();
        });
    };
    handBack(m_nuevo, [] { return true; });
    handBack(m_proveedor, [this] { return !m_draft; });
    if (!hasSizes(m_kind))
        return;

    SizePanel* sizes = m_form->sizes();
    PricePanel* prices = m_form->prices();
    handBack(m_kind == Kind::Calzado ? sizes->adelante() : prices->bandChooser(),
             [this] { return m_context.scannerHoldsFocus; });
    on(sizes, &SizePanel::turned, [=, this] { (m_draft ? sizes->firstBox() : m_commandBox)->setFocus(); });
    on(prices, &PricePanel::bandChosen, [=, this] {
        if (m_draft)
            prices->firstBox()->setFocus();
    });
}

void ArticleScreen::buscar()
{
    limpiar();
    const std::optional<ArticleKey> key = searchArticle(m_context, this, m_kind);
    if (const std::optional<Article> article = key ? readArticle(store(), *key) : std::nullopt)
        showFound(*article);
    else
        hideCostFromStaff();
}

void ArticleScreen::cbarras(ArticleKey key)
{
    if (hasSizes(m_kind))
        m_context.scannerHoldsFocus = true;
    if (const std::optional<Article> article = readArticle(store(), key)) {
        showFound(*article);
        return;
    }
    limpiar();
    hideCostFromStaff();
    inform(this, m_traits.notFound, 3000ms);
    m_form->layOut(Gender::Caballero);
}

void ArticleScreen::nuevo()
{
    const ArticleDraft draft = ArticleDraft::nuevo(m_kind, m_context.desktop.today());
    m_form->layOut(draft.article().genero);
    edit(draft);
}

void ArticleScreen::guardar()
{
    m_form->readInto(m_draft->article());
    if (!validar())
        return;
    const ArticleDraft& draft = *m_draft;
    Article saved;
    if (!attemptSave([&] { saved = draft.save(store()); }))
        return;
    // Another workstation may have changed it meanwhile.
    if (saved.genero != draft.article().genero)
        m_form->layOut(saved.genero);
    showStored(saved);
}

bool ArticleScreen::validar()
{
    for (const auto& [met, control, message] : m_form->requirements()) {
        if (!require(met, control, message))
            return false;
    }
    const Article& article = m_draft->article();
    const std::vector<MissingPrice> missing = missingPrices(article, labelsOf(article));
    for (const auto& [band, message] : missing) {
        inform(this, message, m_traits.priceMissingTime);
        m_form->prices()->askFor(band, priceFieldOf(article.pventa));
    }
    return missing.empty();
}

void ArticleScreen::eliminar()
{
    const ArticleKey key = m_shown->key;
    if (!readArticle(store(), key)) {
        inform(this, "Seleccione el Producto que desee eliminar");
        showNothing();
    } else if (confirm(this, "¿Está seguro que desea eliminar el Producto seleccionado?")) {
        attempt([&] { deleteArticle(store(), key); });
        showNothing();
    }
    m_commandBox->reset();
}

void ArticleScreen::imprimir()
{
    const bool card = printArticle(m_context, this, *m_shown) == ArticlePrint::Cartel;
    m_commandBox->reset();
    if (card)
        reread();
}

void ArticleScreen::proveedor()
{
    if (!m_draft) {
        viewSupplier(m_context, this, m_shown->supplier);
        m_commandBox->reset();
        return;
    }
    const std::optional<SupplierCode> supplier = pickSupplier(m_context, this);
    if (supplier) {
        m_draft->article().supplier = *supplier;
        m_form->showSupplier(*supplier);
    }
    if (supplier || hasSizes(m_kind))
        m_form->firstStockBox()->setFocus();
}

void ArticleScreen::choosePhoto()
{
    m_form->photo()->choose(m_context.desktop, m_form->photo()->folder());
    if (hasSizes(m_kind))
        m_form->firstStockBox()->setFocus();
}

void ArticleScreen::changeGender(Gender gender)
{
    if (gender == m_draft->article().genero)
        return;
    m_form->readInto(m_draft->article());
    m_draft->setGender(gender);
    m_form->layOut(gender);
    m_form->showFigures(m_draft->article());
}

void ArticleScreen::edit(ArticleDraft draft)
{
    m_form->showArticle(draft.article());
    if (!hasSizes(m_kind))
        m_form->prices()->setCostShown(true);
    m_draft = std::move(draft);
    m_shown.reset();
    m_context.scannerHoldsFocus = false;
    refresh();
    m_form->firstBox()->setFocus();
}

void ArticleScreen::showFound(const Article& article)
{
    m_form->layOut(article.genero);
    hideCostFromStaff();
    showStored(article);
}

void ArticleScreen::showStored(const Article& article)
{
    limpiar();
    m_shown = article;
    fillForm();
    refresh();

    const StockWarnings warnings =
        existencias(article, labelsOf(article), readContenedor(store()).minimumStock);
    if (!warnings.soldOut.isEmpty())
        warn(this, warnings.soldOut, m_traits.warningTime);
    if (!warnings.atMinimum.isEmpty())
        inform(this, warnings.atMinimum, m_traits.warningTime);
}

/// Takes up what other workstations have changed in the article on show, without the stock warnings.
void ArticleScreen::reread()
{
    const std::optional<Article> stored = readArticle(store(), m_shown->key);
    if (!stored || stored == m_shown)
        return;
    m_shown = stored;
    m_form->layOut(stored->genero);
    if (!m_viewOnly)
        hideCostFromStaff();
    fillForm();
    refresh();
}

/// A screen that only views its article shows neither the photo nor the total.
void ArticleScreen::fillForm()
{
    Article article = *m_shown;
    if (m_viewOnly)
        article.foto.clear();
    m_form->showArticle(article);
    if (!m_viewOnly)
        showTotal(totexist(article));
}

/// Empties the screen, and drops the draft if there is one.
void ArticleScreen::limpiar()
{
    m_draft.reset();
    m_shown.reset();
    m_commandBox->reset();
    m_form->clear();
    refresh();
}

/// The same, and the panels return to how they opened.
void ArticleScreen::showNothing()
{
    limpiar();
    m_form->layOut(Gender::Caballero);
    showTotal(0);
}

void ArticleScreen::showTotal(int units)
{
    if (hasSizes(m_kind))
        m_form->sizes()->setTotal(units);
}

void ArticleScreen::hideCostFromStaff()
{
    if (m_context.login.hidesCosts())
        m_form->prices()->setCostShown(false);
}

void ArticleScreen::refresh()
{
    const bool editing = m_draft.has_value();
    const bool changeable = m_shown && !m_viewOnly;
    m_form->setEditable(editing);
    m_buscar->setVisible(!editing);
    m_buscar->setEnabled(!m_viewOnly);
    m_nuevo->setEnabled(!editing && !m_viewOnly);
    m_modificar->setEnabled(changeable);
    m_duplicar->setVisible(changeable);
    m_eliminar->setEnabled(changeable);
    m_guardar->setEnabled(editing);
    m_cancelar->setEnabled(editing);
    m_imprimir->setEnabled(m_shown.has_value());
    m_volver->setEnabled(!editing);
    m_proveedor->setEnabled(editing || (changeable && m_form->showsSupplierNif()));
}

} // namespace

void maintainArticles(Context& context, QWidget* parent, Kind kind)
{
    ArticleScreen(context, parent, kind).exec();
}

void viewArticle(Context& context, QWidget* parent, ArticleKey key)
{
    if (const std::optional<Article> article = readArticle(context.store, key))
        ArticleScreen(context, parent, key.kind, article).exec();
}

} // namespace tarvelo
