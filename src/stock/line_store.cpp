/*
 * Reads and writes the lines of a sale or a transfer through one set of functions, with tableOf
 * choosing the table and columns. A save gathers in a Posting the effect of each line as it is now
 * and the reverse of what its stored row had posted, writes the rows, then applies the net to
 * stock, all inside one transaction. The stored rows therefore have to be read before any of them
 * is rewritten or marked deleted.
 */
#include "stock/line_store.h"

namespace tarvelo {
namespace {

/// Where the lines of one document are kept.
struct LineTable {
    QString name;
    QString keyColumn;
    QString documentColumn;
    int number;
    bool ofSale;

    QString ofDocument() const { return documentColumn + " = ? AND NOT DELETED"; }
};

LineTable tableOf(DocumentNumber document)
{
    if (const auto* sale = std::get_if<SaleNumber>(&document))
        return {"CONCEPTOS", "COD_CON", "COD_VEN", sale->value(), true};
    return {"INVENTARIO", "COD_INV", "COD_TRA", std::get<TransferNumber>(document).value(), false};
}

struct StoredLine {
    Line line;
    /// The units that it has posted.
    int cantid;
};

StoredLine storedLineFrom(const Row& row, const LineTable& table)
{
    // BORRAR is stored the opposite way round from removed: true on a live row, false on one to be
    // purged. The negation here and the true written by postedFieldsOf have to change together.
    Line line{.key = LineKey(row.integer(table.keyColumn)),
              .fecha = row.date("FECHA"),
              .article = lineArticle(row.text("TINV"), row.integer("COD_PRO")),
              .codFisic = row.text("COD_FISIC"),
              .descrip = row.text("DESCRIP"),
              .numtalla = row.text("NUMTALLA"),
              .cant = row.integer("CANT"),
              .coste = row.money("COSTE"),
              .precio = row.money("PRECIO"),
              .devuelta = row.flag("DEVUELTA"),
              .removed = !row.flag("BORRAR")};
    if (table.ofSale) {
        line.prefin = row.money("PREFIN");
        line.dto = row.percent("DTO");
        line.tipPago = row.text("TIP_PAGO");
        line.pago = row.flag("PAGO");
    } else {
        line.tienda = row.text("TIENDA");
    }
    // CANTID is what ciclo reverses, so an undo follows the units posted at the last save and not
    // the count now on the line.
    return {line, row.integer("CANTID")};
}

// CANT and CANTID both take the present count, which makes the row agree with what conceptos posts
// in the same transaction. A line without an article is written with the word NUEVO and the code
// of an empty key.
Fields postedFieldsOf(const Line& line, const LineTable& table)
{
    Fields fields{{table.documentColumn, table.number},
                  {"FECHA", line.fecha},
                  {"TINV", lineKindWord(line.article)},
                  {"COD_PRO", line.article.value_or(ArticleKey{}).code},
                  {"COD_FISIC", line.codFisic},
                  {"DESCRIP", line.descrip},
                  {"NUMTALLA", line.numtalla},
                  {"CANT", line.cant},
                  {"CANTID", line.cant},
                  {"COSTE", line.coste},
                  {"PRECIO", line.precio},
                  {"DEVUELTA", line.devuelta},
                  {"BORRAR", true},
                  {"NUEVO", true}};
    if (table.ofSale) {
        fields.insert(
            fields.end(),
            {{"PREFIN", line.prefin}, {"DTO", line.dto}, {"TIP_PAGO", line.tipPago}, {"PAGO", line.pago}});
    } else {
        fields.push_back({"TIENDA", line.tienda});
    }
    return fields;
}

std::vector<StoredLine> readStored(Store& store, const LineTable& table)
{
    return store.rows(
        QString("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(table.name, table.ofDocument(), table.keyColumn),
        {table.number}, [&table](const Row& row) { return storedLineFrom(row, table); });
}

/// Posts a line.
void cicloo(Posting& posting, const Line& line)
{
    // An ordinary line of 3 units adds -3, since they leave the shop; a returned line of 3 adds 3.
    posting.add(line.article, line.numtalla, line.devuelta ? line.cant : -line.cant);
}

/// Undoes what a stored line has posted.
void ciclo(Posting& posting, const StoredLine& stored)
{
    const Line& line = stored.line;
    posting.add(line.article, line.numtalla, line.devuelta ? -stored.cantid : stored.cantid);
}

/// Purges a line that was marked for removal.
void eleminarc(Store& store, const LineTable& table, LineKey key)
{
    // The row stays in the table, but the NOT DELETED condition of ofDocument keeps it out of
    // later reads.
    store.update(table.name, {{"BORRAR", false}, {"DELETED", true}}, table.keyColumn + " = ?", {key});
}

} // namespace

Lines readLines(Store& store, DocumentNumber document)
{
    Lines lines;
    for (StoredLine& stored : readStored(store, tableOf(document)))
        lines.push_back(std::move(stored.line));
    return lines;
}

bool conceptos(Store& store, DocumentNumber document, const Lines& lines)
{
    const LineTable table = tableOf(document);
    Transaction transaction(store);
    // Read before the loop, because the updates below overwrite the CANTID and DEVUELTA that ciclo
    // needs.
    const std::vector<StoredLine> storedLines = readStored(store, table);
    Posting posting;
    // The net is what reaches the stock. A stored line of 2 units now raised to 3 adds -3 and then
    // 2, so one more unit leaves; an unchanged line adds up to 0. If the size or article changed,
    // the old place gets its units back and the new one gives them.
    for (const Line& line : lines) {
        const auto stored =
            std::ranges::find(storedLines, line.key, [](const StoredLine& each) { return each.line.key; });
        if (!line.removed)
            cicloo(posting, line);
        // A line without a stored row has nothing to undo. If it was also marked for removal, it
        // is neither inserted nor posted.
        if (stored == storedLines.end()) {
            if (!line.removed)
                store.insert(table.name, postedFieldsOf(line, table));
            continue;
        }
        ciclo(posting, *stored);
        if (line.removed)
            eleminarc(store, table, line.key);
        else
            store.update(table.name, postedFieldsOf(line, table), table.keyColumn + " = ?", {line.key});
    }
    const bool moved = posting.apply(store);
    transaction.commit();
    return moved;
}

bool deleteLines(Store& store, DocumentNumber document, Restock restock)
{
    const LineTable table = tableOf(document);
    Transaction transaction(store);
    Posting posting;
    // The rows have to be read before the update below marks them deleted, or readStored would
    // find none and nothing would return to stock.
    if (restock == Restock::Yes) {
        for (const StoredLine& stored : readStored(store, table))
            ciclo(posting, stored);
    }
    store.update(table.name, {{"DELETED", true}}, table.ofDocument(), {table.number});
    const bool moved = posting.apply(store);
    transaction.commit();
    return moved;
}

} // namespace tarvelo
