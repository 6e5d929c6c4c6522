#include "masters/frmivas.h"

#include "masters/listed_record_screen.h"
#include "masters/vat_record.h"

namespace tarvelo {
namespace {

/// Purchases copy their rate, and a change here would not reach them: so a rate in use is left alone.
class FrmIvas : public ListedRecordScreen<VatRecord> {
public:
    FrmIvas(Context& context, QWidget* parent)
        : ListedRecordScreen(context, parent,
                             {.name = "frmivas",
                              .heading = "CONFIGURAR I.V.A.",
                              .table = VatTable,
                              .deleteQuestion = "¿Está seguro que desea eliminar el I.V.A. seleccionado?",
                              .nothingSelected = "Seleccione el I.V.A. que desee eliminar",
                              .frame = Dialog},
                             {{"I.V.A.", &VatRecord::nombre}, {"Valor", &VatRecord::valor, 160}})
    {
        for (QLineEdit* box : std::initializer_list<QLineEdit*>{m_nombre, m_valor}) {
            on(box, &QLineEdit::textEdited, [this, box] {
                m_typedIn.insert(box);
                lockRate();
            });
        }
        setForm(vbox(
            {card(hbox({grow(field("I.V.A.", m_nombre), 4), grow(field("Valor", m_valor))})), grow(list())}));
    }

private:
    std::optional<VatRecord> read(VatCode code) override { return readVatRecord(store(), code); }
    std::vector<VatRecord> find(const QString& text) override { return findVatRecords(store(), text); }
    QWidget* firstBox() const override { return m_nombre; }
    bool validate() override { return require(!m_nombre->isBlank(), m_nombre, "Introduzca el I.V.A."); }

    void display(const VatRecord& rate) override
    {
        m_nombre->setValue(rate.nombre);
        if (rate.code)
            m_valor->setValue(rate.valor);
        else
            m_valor->clear();
    }

    void refreshFields() override
    {
        setEditable({m_nombre, m_valor}, isEditing());
        if (!isEditing()) {
            m_lock.reset();
            m_typedIn.clear();
        }
    }

    int save() override
    {
        lockRate();
        return saveVatRecord(store(), {record().code, m_nombre->value(), m_valor->value()}).value();
    }

    void remove() override
    {
        lockRate();
        RecordScreen::remove();
    }

    bool mayModify() override
    {
        return isUnused("El I.V.A. seleccionado no se puede modificar porque está vinculado");
    }
    bool mayDelete() override
    {
        return isUnused("El I.V.A. seleccionado no se puede eliminar porque está vinculado");
    }

    bool isUnused(const QString& refusal)
    {
        const bool inUse = isVatInUse(store(), record());
        if (inUse)
            warn(this, refusal);
        return !inUse;
    }

    /// Waits for any other workstation that is changing this rate, and keeps them out in turn.
    void lockRate()
    {
        if (m_lock || !record().code)
            return;
        auto lock = std::make_unique<AdvisoryLock>(store().installation(), vatLockName(record().code));
        store().waitFor(*lock, AdvisoryLock::Exclusive);
        m_lock = std::move(lock);
        // Whoever held the rate may have changed it: the boxes that the user has not typed in show it as it
        // is now, so that saving does not put back what was there before.
        if (const std::optional<VatRecord> stored = read(record().code)) {
            if (!m_typedIn.contains(m_nombre))
                m_nombre->setValue(stored->nombre);
            if (!m_typedIn.contains(m_valor))
                m_valor->setValue(stored->valor);
        }
    }

    TextBox* m_nombre = new TextBox(10);
    PercentBox* m_valor = new PercentBox(2);
    std::unique_ptr<AdvisoryLock> m_lock;
    QSet<const QLineEdit*> m_typedIn;
};

} // namespace

void maintainVatRates(Context& context, QWidget* parent)
{
    FrmIvas(context, parent).maintain();
}

} // namespace tarvelo
