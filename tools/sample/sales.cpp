#include "data/settings.h"
#include "pos/sale_store.h"
#include "pos/till.h"
#include "sample/sample.h"

namespace tarvelo {
namespace {

constexpr int DaysOfHistory = 425;
constexpr int BusyDays = 21;
/// So that no size sells out.
constexpr int UnitsKept = 2;

class Counter {
public:
    explicit Counter(Sample& sample) : m_sample(sample), m_iva(readEmpresa(sample.store).ivav) {}

    void serve(const QDateTime& when)
    {
        if (!m_last.lines.empty() && oneIn(18)) {
            m_till.nuevo(when, {m_last.lines.front().mirrored(1, when.date())});
            m_last = {};
            save(Payment{oneIn(2) ? PaymentWay::Vale : PaymentWay::Contado});
        } else if (ringUp(when)) {
            m_last = save(payment());
        }
    }

    void park(const QDateTime& when)
    {
        if (!ringUp(when))
            return;
        m_till.setObservations("Lo recoge el sábado");
        save(std::nullopt);
    }

private:
    bool oneIn(int cases) { return m_sample.random.bounded(cases) == 0; }

    bool ringUp(const QDateTime& when)
    {
        m_till.nuevo(when);
        for (int left = m_sample.random.bounded(1, 4); left > 0; --left) {
            const Article article = readArticle(m_sample.store, m_sample.any(m_sample.articles).key).value();
            const int slot = m_sample.random.bounded(qMax(1, article.sizes().slotCount()));
            if (const Pick pick = pickOf(m_sample.store, article, slot); pick.stock > UnitsKept)
                m_till.addUnit(pick, when);
        }
        if (oneIn(6))
            m_till.discountSale(oneIn(2) ? 10_pct : 20_pct);
        return !m_till.sale().lines.empty();
    }

    Payment payment()
    {
        const Money due = m_till.sale().pendiente;
        if (oneIn(2))
            return {PaymentWay::Tarjeta, due};
        return Payment::inCash(10_eur * (due.cents() / 1000 + 1), due);
    }

    Sale save(const std::optional<Payment>& payment)
    {
        Sale sale = m_till.sale();
        sale.employee = m_sample.any(m_sample.employees);
        sale.iva = m_iva;
        if (payment)
            sale.collect(*payment);
        return saveSale(m_sample.store, sale);
    }

    Sample& m_sample;
    const Percent m_iva;
    Till m_till{Till::Counter};
    Sale m_last;
};

} // namespace

void addSales(Sample& sample)
{
    Counter counter(sample);
    for (int daysAgo = DaysOfHistory; daysAgo >= 0; --daysAgo) {
        QDateTime when(sample.today.addDays(-daysAgo), QTime(10, 0));
        int customers = daysAgo < BusyDays ? sample.random.bounded(1, 4) : int(sample.random.bounded(3) == 0);
        if (daysAgo == 0)
            customers = 6;
        else if (when.date().dayOfWeek() == Qt::Sunday)
            continue;
        for (; customers > 0; --customers) {
            when = when.addSecs(sample.random.bounded(600, 4200));
            counter.serve(when);
        }
        if (daysAgo < BusyDays && daysAgo % 5 == 0)
            counter.park(when.addSecs(300));
    }
}

} // namespace tarvelo
