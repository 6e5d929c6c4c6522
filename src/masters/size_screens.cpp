#include "masters/size_screens.h"

#include "core/size_model.h"
#include "masters/size_tables.h"
#include "ui/boxes.h"

namespace tarvelo {
namespace {

/// Children's footwear has more sizes than fit across: these go on its first page.
constexpr int SlotsOnFirstPage = 12;
constexpr int TextileSlotsPerRow = 11;

class UsSizeBox : public MaskedBox {
public:
    UsSizeBox() : MaskedBox("[0-9]{0,2}(\\.[0-9]?)?") {}

protected:
    QString tidy(const QString& typed) const override
    {
        static const QRegularExpression threeDigits("^([0-9]{2})([0-9])$");
        return QString(typed).replace(u',', u'.').replace(threeDigits, "\\1.\\2");
    }
};

using Boxes = std::vector<MaskedBox*>;

/// The boxes of one gender's size table, on a card.
class SizeBlock : public QObject {
public:
    SizeBlock(QObject* owner, Kind kind, Gender gender) : QObject(owner), m_kind(kind), m_gender(gender)
    {
        const SizeModel& sizes = SizeModel::of(kind, gender);
        for (int slot = 0; slot < sizes.slotCount(); ++slot) {
            if (kind == Kind::Calzado) {
                m_labels.push_back(new TextBox(2, TextBox::Digits));
                m_usLabels.push_back(new UsSizeBox);
            } else {
                m_labels.push_back(new TextBox(slot == 6 && !sizes.isBanded() ? 4 : 3));
            }
        }
        QLabel* title = label(genderWord(gender), Look::Section);
        title->setFixedWidth(88);
        m_card = card(hbox({title, grow(kind == Kind::Textil ? textileRows()
                                        : sizes.isBanded()   ? footwearPages()
                                                             : footwearRows(0, sizes.slotCount()))}));
    }

    QWidget* widget() const { return m_card; }
    QWidget* firstBox() const { return m_labels.front(); }

    void load(Store& store)
    {
        m_read = readSizeTable(store, m_kind, m_gender);
        show(m_labels, m_read.labels);
        show(m_usLabels, m_read.usLabels);
    }

    SizeTableEdit edit() const { return {m_gender, m_read, {textsOf(m_labels), textsOf(m_usLabels)}}; }

    void setEditable(bool editable)
    {
        for (const Boxes* boxes : {&m_labels, &m_usLabels}) {
            for (MaskedBox* box : *boxes)
                box->setReadOnly(!editable);
        }
    }

private:
    static void show(const Boxes& boxes, const QStringList& texts)
    {
        for (size_t slot = 0; slot < boxes.size(); ++slot)
            boxes[slot]->setText(texts[qsizetype(slot)]);
    }

    static QStringList textsOf(const Boxes& boxes)
    {
        QStringList texts;
        for (const MaskedBox* box : boxes)
            texts << box->text();
        return texts;
    }

    QLayout* rowOf(const QString& caption, const Boxes& boxes, int first, int end) const
    {
        QLabel* text = label(caption, Look::Caption);
        text->setFixedWidth(48);
        QHBoxLayout* row = hbox({text}, 4);
        for (int slot = first; slot < end; ++slot) {
            MaskedBox* box = boxes[size_t(slot)];
            box->setNarrow();
            box->setFixedWidth(m_kind == Kind::Calzado ? theme::TouchSize : 64);
            box->setAccessibleName(QString("%1 %2 %3").arg(genderWord(m_gender), caption).arg(slot + 1));
            row->addWidget(box);
        }
        row->addStretch();
        return row;
    }

    QLayout* textileRows() const
    {
        QVBoxLayout* rows = vbox({}, 4);
        const int count = int(m_labels.size());
        for (int first = 0; first < count; first += TextileSlotsPerRow)
            rows->addLayout(rowOf("Talla :", m_labels, first, qMin(count, first + TextileSlotsPerRow)));
        return rows;
    }

    QLayout* footwearRows(int first, int end) const
    {
        return vbox({rowOf("EUR. :", m_labels, first, end), rowOf("U.S.A :", m_usLabels, first, end)}, 4);
    }

    QLayout* footwearPages()
    {
        QWidget* firstPage = group(footwearRows(0, SlotsOnFirstPage));
        QWidget* secondPage = group(footwearRows(SlotsOnFirstPage, int(m_labels.size())));
        auto* back = new Button({{}, "chevron-left", "ATRAS"});
        auto* forward = new Button({{}, "chevron-right", "ADELANTE"});
        const auto turn = [=, this](bool toSecond) {
            (toSecond ? firstPage : secondPage)->hide();
            (toSecond ? secondPage : firstPage)->show();
            back->setEnabled(toSecond);
            forward->setEnabled(!toSecond);
            if (MaskedBox* box = m_usLabels[toSecond ? SlotsOnFirstPage : 0]; !box->isReadOnly())
                box->setFocus();
        };
        connect(back, &Button::clicked, this, [turn] { turn(false); });
        connect(forward, &Button::clicked, this, [turn] { turn(true); });
        secondPage->hide();
        back->setEnabled(false);
        return hbox({grow(firstPage), grow(secondPage), back, forward});
    }

    const Kind m_kind;
    const Gender m_gender;
    SizeTable m_read;
    Boxes m_labels;
    Boxes m_usLabels;
    QWidget* m_card;
};

/// Takes no lock: a table that another workstation saved meanwhile is refused at GUARDAR.
class SizeScreen : public SettingsScreen {
public:
    SizeScreen(Context& context, QWidget* parent, SetupMode mode, Kind kind, const Setup& setup,
               QString warning)
        : SettingsScreen(context, parent, mode, setup), m_kind(kind), m_warning(std::move(warning))
    {
        QVBoxLayout* form = vbox({});
        for (const Gender gender : {Gender::Caballero, Gender::Senora, Gender::Nino, Gender::Nina}) {
            m_blocks.push_back(new SizeBlock(this, kind, gender));
            form->addWidget(m_blocks.back()->widget());
        }
        setForm(form);
    }

private:
    void load() override
    {
        for (SizeBlock* block : m_blocks)
            block->load(store());
    }

    void setEditable(bool editable) override
    {
        for (SizeBlock* block : m_blocks)
            block->setEditable(editable);
    }

    void editingStarted() override
    {
        warn(this, m_warning);
        m_blocks.front()->firstBox()->setFocus();
    }

    /// A table that another workstation has saved meanwhile does not stop the others; it then shows what
    /// that one stored.
    void save() override
    {
        std::vector<SizeTableEdit> edits;
        for (const SizeBlock* block : m_blocks)
            edits.push_back(block->edit());
        if (!saveSizeTables(store(), m_kind, edits))
            inform(this, "Otro puesto ha modificado estos datos, sus cambios no se han guardado");
    }

    const Kind m_kind;
    const QString m_warning;
    std::vector<SizeBlock*> m_blocks;
};

} // namespace

void editFootwearSizes(Context& context, QWidget* parent, SetupMode mode)
{
    SizeScreen(context, parent, mode, Kind::Calzado, {"frmnum", "CONFIGURAR NUMERACION DEL CALZADO"},
               "SI MODIFICA LA NUMERACION DEL CALZADO AFECTARA A DICHA NUMERACION EN EL INVENTARIO")
        .exec();
}

void editTextileSizes(Context& context, QWidget* parent, SetupMode mode)
{
    SizeScreen(context, parent, mode, Kind::Textil, {"frmtal", "CONFIGURAR TALLAJE DEL TEXTIL"},
               "SI MODIFICA EL TALLAJE DEL TEXTIL AFECTARA A DICHO TALLAJE EN EL INVENTARIO")
        .exec();
}

} // namespace tarvelo
