#include "articles/frmbusinv.h"

#include "articles/kind_traits.h"
#include "ui/article_filters.h"
#include "ui/article_list.h"
#include "ui/command_box.h"
#include "ui/focus.h"
#include "ui/screen.h"

namespace tarvelo {
namespace {

class FrmBusInv : public Screen {
public:
    FrmBusInv(Store& store, QWidget* parent, Kind kind);

    std::optional<ArticleKey> answer() const { return m_answer; }

protected:
    void opened() override;

private:
    void setMode(SearchMode mode);
    void buscar();
    void choose(ArticleKey key);

    Store& m_store;
    const Kind m_kind;
    std::optional<ArticleKey> m_answer;

    Button* m_fisico = button(faces::Fisico, [this] { setMode(SearchMode::CodigoFisico); });
    Button* m_descripcion = button(faces::Descripcion, [this] { setMode(SearchMode::Descripcion); });
    CommandBox* m_commandBox = new CommandBox(m_kind);
    TextBox* m_text = new TextBox(40);
    ArticleFilters* m_filters = new ArticleFilters(m_store, {});
    QWidget* m_criteria = card(vbox({field("DATO A BUSCAR :", m_text), m_filters}));
    ArticleList* m_list = new ArticleList(ArticleList::Wide);
};

FrmBusInv::FrmBusInv(Store& store, QWidget* parent, Kind kind)
    : Screen(parent, "frmbusinv", traitsOf(kind).searchHeading, Full), m_store(store), m_kind(kind)
{
    Button* volver = escapeButton();
    setBody(vbox({m_criteria, grow(m_list),
                  hbox({grow(m_fisico), grow(m_descripcion), grow(m_commandBox, 2), grow(volver)})}));
    m_commandBox->catchScans();
    m_list->listFindsOf(m_text);
    setTabChain({m_text, m_list, m_fisico, m_commandBox, m_descripcion, volver});
    m_criteria->hide();
    m_commandBox->setPlaceholderText("Código de barras");
    m_list->setPlaceholder("Pulse C. FISICO o DESCRIPCION para buscar, o lea la etiqueta del producto");

    whenEntered(m_fisico, [this] { m_commandBox->reset(); });
    on(m_text, &QLineEdit::textEdited, [this] { buscar(); });
    on(m_filters, &ArticleFilters::chosen, [this] { buscar(); });
    on(m_list, &Grid::chosen, [this](int index) { choose(m_list->at(index).key); });
    on(m_commandBox, &CommandBox::scanned, [this](const Scan& scan) {
        if (scan.article->code)
            choose(*scan.article);
    });
}

void FrmBusInv::opened()
{
    m_commandBox->reset();
    m_filters->setKind(m_kind);
}

void FrmBusInv::setMode(SearchMode mode)
{
    m_criteria->show();
    m_text->setFocus();
    m_fisico->setChosen(mode == SearchMode::CodigoFisico);
    m_descripcion->setChosen(mode == SearchMode::Descripcion);
    m_filters->setMode(mode);
    m_filters->reset();
    m_list->awaitSearch();
}

void FrmBusInv::buscar()
{
    m_list->search(m_store, m_filters->filter(m_text->value()));
}

void FrmBusInv::choose(ArticleKey key)
{
    m_answer = key;
    accept();
}

} // namespace

std::optional<ArticleKey> searchArticle(Context& context, QWidget* parent, Kind kind)
{
    FrmBusInv dialog(context.store, parent, kind);
    dialog.exec();
    return dialog.answer();
}

} // namespace tarvelo
