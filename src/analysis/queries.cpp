#include "analysis/queries.h"

#include "data/article_search.h"
#include "stock/line.h"

#include <deque>
#include <string_view>
#include <unordered_map>

namespace tarvelo {
namespace {

/// The columns that a Selection tests.
struct Tested {
    const char* date;
    const char* name;
    const char* employee = nullptr;
};

Condition conditionOf(const Selection& selection, const Tested& columns)
{
    if (!selection.dates.isValid())
        return {"FALSE"};
    Condition condition{QString("NOT h.DELETED AND %1 BETWEEN ? AND ?").arg(columns.date),
                        {selection.dates.from, selection.dates.to}};
    const auto add = [&condition](const char* column, const Value& value) {
        condition.sql += QString(" AND %1 = ?").arg(column);
        condition.values.push_back(value);
    };
    if (selection.name)
        add(columns.name, *selection.name);
    if (selection.employee && columns.employee)
        add(columns.employee, selection.employee);
    return condition;
}

/// The lines `l` of one kind of document under their headers `h`.
struct LineSource {
    const char* tables;
    Tested tested;
    const char* order;
    /// Units, amount, cost and VAT rate.
    const char* figures;
    /// Kind word, article code, description, size label and physical code.
    const char* texts;
};

constexpr LineSource SoldLines{
    .tables = "FACTURA h JOIN CONCEPTOS l ON l.COD_VEN = h.COD_PRI",
    .tested = {"h.FECHA", "h.FPAGO", "h.COD_EMP"},
    .order = "h.FECHA, h.COD_PRI, l.COD_CON",
    .figures = "iif(l.DEVUELTA, -l.CANT, l.CANT), l.PRECIO * l.CANT, l.COSTE * l.CANT, 0",
    .texts = "l.TINV, l.COD_PRO, l.DESCRIP, l.NUMTALLA, l.COD_FISIC",
};

constexpr LineSource BoughtLines{
    .tables = "COMPRA h JOIN PEDIDO l ON l.COD_COMPR = h.COD_COM",
    .tested = {"h.FECH_COM", "h.FORPAG"},
    .order = "h.FECH_COM, h.COD_COM, l.COD_PED",
    .figures = "iif(l.PRECIO < 0, -l.UNID, l.UNID), l.TOTAL, 0, l.IVA",
    .texts = "l.TIPINV, l.CODINV, l.DESCRIP, l.NUMTALL, l.CO_FISIC",
};

enum LineColumn { Contado, Tarjeta, Unid, Importe, Coste, Iva, Tinv, Codpro, Descrip, Numtal, Codfisic };
enum class Columns { Figures, All };

void queryLines(Store& store, Trade trade, const Selection& selection, Columns columns,
                const std::function<void(const Row&)>& visit)
{
    const LineSource& source = trade == Trade::Sold ? SoldLines : BoughtLines;
    const Condition condition = conditionOf(selection, source.tested);
    store.forEach(QString("SELECT %1 = 'CONTADO', %1 = 'TARJETA', %2, %3 FROM %4"
                          " WHERE %5 AND NOT l.DELETED AND l.BORRAR ORDER BY %6")
                      .arg(source.tested.name, source.figures,
                           columns == Columns::All ? source.texts : "NULL", source.tables, condition.sql,
                           source.order),
                  condition.values, visit);
}

/// Decodes each distinct text of a column once, and numbers the distinct texts.
class Texts {
public:
    explicit Texts(bool trimmed) : m_trimmed(trimmed) {}

    struct Numbered {
        const QString& text;
        int number;
    };

    Numbered of(QByteArrayView utf8)
    {
        const std::string_view stored(utf8.data(), size_t(utf8.size()));
        auto found = m_byStored.find(stored);
        if (found == m_byStored.end()) {
            QString text = QString::fromUtf8(utf8);
            if (m_trimmed)
                text = std::move(text).trimmed();
            // Texts stored apart, such as with and without blanks, can read alike.
            auto same = m_byText.constFind(text);
            if (same == m_byText.cend()) {
                same = m_byText.insert(text, int(m_texts.size()));
                m_texts.push_back(std::move(text));
            }
            found = m_byStored.emplace(stored, *same).first;
        }
        return {m_texts[size_t(found->second)], found->second};
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    const bool m_trimmed;
    /// Its elements stay where they are while it grows.
    std::deque<QString> m_texts;
    QHash<QString, int> m_byText;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_byStored;
};

Sums readSums(const Row& row)
{
    const Money importe = row.money(Importe);
    const Percent rate = row.percent(Iva);
    return {.unid = row.number(Unid),
            .importe = importe,
            .contado = row.flag(Contado) ? importe : Money(),
            .tarjeta = row.flag(Tarjeta) ? importe : Money(),
            .coste = row.money(Coste),
            .iva = importe.share(rate),
            .unroundedIva = importe.cents() * rate.hundredths()};
}

} // namespace

LineRead::LineRead(const Row& row, const QString& kindWord, const QString& numtal, int numtalNumber)
    : m_row(row), m_article(lineArticle(kindWord, row.integer(Codpro))), m_sums(readSums(row)),
      m_numtal(numtal), m_numtalNumber(numtalNumber)
{}

QString LineRead::descrip() const
{
    return m_row.text(Descrip).trimmed();
}

ProductRow LineRead::row() const
{
    // A row's size label has a field of four: a bought line without a size reads five dashes.
    constexpr qsizetype NumtalWidth = 4;
    return {.article = m_article,
            .descrip = descrip(),
            .numtal = m_numtal.left(NumtalWidth),
            .codfisic = m_row.text(Codfisic),
            .sums = m_sums};
}

void forEachLine(Store& store, Trade trade, const Selection& selection,
                 const std::function<void(const LineRead&)>& visit)
{
    // Both columns repeat a few words: each line shares them rather than having copies of its own.
    Texts kindWords(false);
    Texts sizes(true);
    queryLines(store, trade, selection, Columns::All, [&](const Row& row) {
        const Texts::Numbered size = sizes.of(row.utf8(Numtal));
        visit(LineRead(row, kindWords.of(row.utf8(Tinv)).text, size.text, size.number));
    });
}

Sums sumOfLines(Store& store, Trade trade, const Selection& selection)
{
    Sums sums;
    queryLines(store, trade, selection, Columns::Figures, [&sums](const Row& row) { sums += readSums(row); });
    return sums;
}

QHash<int, QString> articleColours(Store& store, Kind kind)
{
    // Each name is read once and shared by all the articles of its colour.
    QHash<int, QString> colours;
    store.forEach("SELECT COD_CO, NOMBRE FROM COLORES WHERE NOT DELETED", {},
                  [&colours](const Row& row) { colours.insert(row.integer(0), row.text(1)); });
    QHash<int, QString> names;
    store.forEach(QString("SELECT %1, COD_COL FROM %2 WHERE NOT DELETED")
                      .arg(articleCodeColumn(kind), articleTable(kind)),
                  {}, [&](const Row& row) {
                      const auto colour = colours.constFind(row.integer(1));
                      if (colour != colours.cend())
                          names.insert(row.integer(0), *colour);
                  });
    return names;
}

std::vector<PurchaseEntry> purchasesOf(Store& store, const Selection& selection)
{
    const Condition condition = conditionOf(selection, BoughtLines.tested);
    return store.rows("SELECT h.BASE, h.IVAT, h.TOTAL, h.COD_COM, h.FECH_COM, p.NOMB, h.FORPAG FROM COMPRA h"
                      " LEFT JOIN PROVEEDOR p ON p.COD_PROV = h.COD_PRO AND NOT p.DELETED WHERE "
                          + condition.sql + " ORDER BY h.FECH_COM, h.COD_COM",
                      condition.values, [](const Row& row) {
                          return PurchaseEntry{{row.money(0), row.money(1), row.money(2)},
                                               PurchaseNumber(row.integer(3)),
                                               row.date(4),
                                               row.text(5),
                                               row.text(6)};
                      });
}

std::optional<ArticleKey> firstArticleOf(Store& store, PurchaseNumber purchase)
{
    return store
        .row("SELECT TIPINV, CODINV FROM PEDIDO WHERE COD_COMPR = ? AND CODINV <> 0 AND BORRAR"
             " AND NOT DELETED ORDER BY COD_PED LIMIT 1",
             {purchase}, [](const Row& row) { return lineArticle(row.text(0), row.integer(1)); })
        .value_or(std::nullopt);
}

ExpenseTotals calculos(const std::vector<PurchaseEntry>& purchases)
{
    ExpenseTotals totals;
    for (const PurchaseEntry& purchase : purchases) {
        totals += {purchase.base, purchase.total - purchase.base, purchase.total};
        if (purchase.forpag == "CONTADO")
            totals.contado += purchase.total;
        else if (purchase.forpag == "TARJETA")
            totals.tarjeta += purchase.total;
    }
    return totals;
}

std::vector<SentLine> sentLinesOf(Store& store, const Selection& selection)
{
    const Condition condition = conditionOf(selection, {"l.FECHA", "l.TIENDA"});
    return store.rows("SELECT l.FECHA, l.TINV, l.COD_PRO, l.DESCRIP, l.NUMTALLA, l.CANT, l.TIENDA,"
                      " l.COSTE * l.CANT, l.PRECIO * l.CANT"
                      " FROM INVENTARIO l JOIN TRANSPASOS h ON h.COD_PRI = l.COD_TRA WHERE "
                          + condition.sql
                          + " AND NOT l.DELETED AND l.BORRAR ORDER BY l.FECHA, l.COD_TRA, l.COD_INV",
                      condition.values, [](const Row& row) {
                          return SentLine{.fecha = row.date(0),
                                          .article = lineArticle(row.text(1), row.integer(2)),
                                          .descrip = row.text(3),
                                          .numtalla = row.text(4),
                                          .cant = row.integer(5),
                                          .tienda = row.text(6),
                                          .coste = row.money(7),
                                          .importe = row.money(8)};
                      });
}

SentTotals calculos(const std::vector<SentLine>& lines)
{
    SentTotals totals;
    for (const SentLine& line : lines) {
        totals.coste += line.coste;
        totals.importe += line.importe;
    }
    return totals;
}

} // namespace tarvelo
