#pragma once

#include "data/lookups.h"
#include "purchases/purchase.h"
#include "ui/button.h"
#include "ui/context.h"
#include "ui/grid.h"

namespace tarvelo {

class CommandBox;

enum class PurchaseMode { Browsing, Entering, Modifying };

/// The payments of the purchase screen. They can be typed into only while a new purchase is entered.
class PaymentsPanel : public QWidget {
    Q_OBJECT

public:
    PaymentsPanel(Context& context, Purchase& purchase, CommandBox* commandBox);

    /// The screen acts on the last two.
    Button* nuevo() const { return m_nuevo; }
    Button* resumen() const { return m_resumen; }
    Button* volver() const { return m_volver; }

    /// Call it each time before the panel is shown.
    void load(PurchaseMode mode);
    void refresh();

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPayments();
    void addBoxes(int index);
    void addPayment();
    void gridv(int index);

    Context& m_context;
    Purchase& m_purchase;
    CommandBox* m_commandBox;
    PurchaseMode m_mode = PurchaseMode::Browsing;
    NamedList m_paymentForms;

    Table<PurchasePayment>* m_grid;
    Button* m_nuevo = new Button({"&NUEVO", "plus-lg", "Nuevo Pago"}, Button::Wide);
    Button* m_resumen = new Button({"R&esumen", "printer"}, Button::Wide);
    Button* m_volver = new Button(faces::Volver, Button::Wide);
};

} // namespace tarvelo
