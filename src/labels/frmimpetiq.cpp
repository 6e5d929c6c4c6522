#include "labels/format_controls.h"
#include "labels/label_prompts.h"
#include "labels/label_store.h"
#include "ui/screen.h"

namespace tarvelo {
namespace {

class FrmImpEtiq : public Screen {
public:
    FrmImpEtiq(Store& store, QWidget* parent)
        : Screen(parent, "frmimpetiq", "ETIQUETAS", Dialog), m_store(store)
    {
        auto* grid = evenGrid({}, int(LabelFormats.size()));
        Button* salir = escapeButton(
            {"&SALIR", "box-arrow-left"},
            [this] {
                // Leaving is no save: what could not be stored has been told, and the chooser goes.
                attempt([this] { storeCorrections(); });
                done(Rejected);
            },
            Button::Wide);
        salir->setMinimumWidth(144);
        setBody(vbox({grid, hbox({label(CounterHint, Look::Caption), spacer(), salir})}, theme::Margin));

        int column = 0;
        for (const LabelFormat& format : LabelFormats) {
            Button* choice = formatButton(format);
            grid->addWidget(choice, 0, column);
            if (format.isSheet()) {
                CounterBox* counter = counterBox(format);
                grid->addWidget(counter, 1, column);
                setTabOrder(counter, choice);
                on(counter, &QLineEdit::returnPressed, [choice] { choice->setFocus(); });
            }
            ++column;
        }
        // No button starts with the focus, so a stray Enter chooses nothing.
        setFocus();
    }

    const LabelFormat* chosen() const { return m_chosen; }

private:
    /// A counter left alone is not written, because another workstation may have moved it meanwhile.
    void storeCorrections()
    {
        for (Counter& counter : m_counters) {
            if (counter.box->value() != counter.stored) {
                storeSheetCounter(m_store, counter.sheet, counter.box->value());
                counter.stored = counter.box->value();
            }
        }
    }

    struct Counter {
        const LabelFormat& sheet;
        CounterBox* box;
        int stored;
    };

    Button* formatButton(const LabelFormat& format)
    {
        // The corrections go first; when they cannot be stored nothing is chosen, and the chooser stays as
        // it was, for another try or SALIR.
        const auto take = [this, &format] {
            if (!attemptSave([this] { storeCorrections(); }))
                return;
            m_chosen = &format;
            accept();
        };
        Button* choice = button({}, take, Button::Large);
        depict(choice, format);
        choice->setMinimumSize(choice->iconSize() + QSize(24, 24));
        return choice;
    }

    CounterBox* counterBox(const LabelFormat& sheet)
    {
        const int stored = readSheetCounter(m_store, sheet);
        auto* box = new CounterBox(sheet);
        box->setValue(stored);
        takeHotKeysIn(box);
        m_counters.push_back({sheet, box, stored});
        return box;
    }

    Store& m_store;
    std::vector<Counter> m_counters;
    const LabelFormat* m_chosen = nullptr;
};

} // namespace

const LabelFormat* askFormat(Context& context, QWidget* parent)
{
    FrmImpEtiq chooser(context.store, parent);
    chooser.exec();
    return chooser.chosen();
}

} // namespace tarvelo
