#include "masters/supplier.h"

namespace tarvelo {
namespace {

constexpr QLatin1StringView Select("SELECT p.*, f.PAGNOMBRE, t.NOMBRE AS TIPO FROM PROVEEDOR p"
                                   " LEFT JOIN DBFPAG f ON f.IDS = p.COD_PAG AND NOT f.DELETED"
                                   " LEFT JOIN TIPPROVEEDOR t ON t.COD_TIP = p.COD_TIP_A AND NOT t.DELETED"
                                   " WHERE NOT p.DELETED AND ");

Supplier supplierOf(const Row& row)
{
    return {.code = SupplierCode(row.integer("COD_PROV")),
            .nomb = row.text("NOMB"),
            .nif = row.text("NIF"),
            .type = SupplierTypeCode(row.integer("COD_TIP_A")),
            .direcc = row.text("DIRECC"),
            .pobl = row.text("POBL"),
            .cpost = row.text("CPOST"),
            .prov = row.text("PROV"),
            .pais = row.text("PAIS"),
            .tel1 = row.text("TEL1"),
            .tel2 = row.text("TEL2"),
            .fax = row.text("FAX"),
            .email = row.text("EMAIL"),
            .web = row.text("WEB"),
            .obs = row.text("OBS"),
            .fechAlt = row.date("FECH_ALT"),
            .cuenta = row.text("CUENTA"),
            .bic = row.text("BIC"),
            .bank = BankCode(row.integer("COD_BAN")),
            .paymentForm = PaymentFormCode(row.integer("COD_PAG")),
            .pagnombre = row.text("PAGNOMBRE"),
            .typeName = row.text("TIPO")};
}

} // namespace

Supplier newSupplier(Store& store, QDate today)
{
    const QString cash = "CONTADO";
    const PaymentFormCode form(
        int(store.number("SELECT min(IDS) FROM DBFPAG WHERE PAGNOMBRE = ? AND NOT DELETED", {cash})));
    return {.type = SupplierTypeCode(1),
            .pais = "ESPAÑA",
            .fechAlt = today,
            .paymentForm = form,
            .pagnombre = form ? cash : QString()};
}

std::optional<Supplier> readSupplier(Store& store, SupplierCode code)
{
    return store.row(Select + "p.COD_PROV = ?", {code}, supplierOf);
}

std::vector<Supplier> findSuppliers(Store& store, SupplierCriterion criterion, const QString& prefix)
{
    constexpr std::array Columns{"NOMB", "NIF", "TEL1"};
    return store.rows(Select
                          + QString("starts_with(p.%1, ?) ORDER BY p.NOMB COLLATE SPANISH, p.COD_PROV")
                                .arg(Columns.at(size_t(criterion))),
                      {prefix}, supplierOf);
}

SupplierCode saveSupplier(Store& store, const Supplier& supplier)
{
    return SupplierCode(saveRow(store, SupplierTable, supplier.code.value(),
                                {{"NOMB", supplier.nomb},
                                 {"NIF", supplier.nif},
                                 {"COD_TIP_A", supplier.type},
                                 {"DIRECC", supplier.direcc},
                                 {"POBL", supplier.pobl},
                                 {"CPOST", supplier.cpost},
                                 {"PROV", supplier.prov},
                                 {"PAIS", supplier.pais},
                                 {"TEL1", supplier.tel1},
                                 {"TEL2", supplier.tel2},
                                 {"FAX", supplier.fax},
                                 {"EMAIL", supplier.email},
                                 {"WEB", supplier.web},
                                 {"OBS", supplier.obs},
                                 {"FECH_ALT", supplier.fechAlt},
                                 {"CUENTA", supplier.cuenta},
                                 {"BIC", supplier.bic},
                                 {"COD_BAN", supplier.bank},
                                 {"COD_PAG", supplier.paymentForm}}));
}

QUrl mailLink(const QString& address)
{
    // As a path, a "?" in the address is escaped and cannot add recipients or attachments.
    QUrl link;
    link.setScheme("mailto");
    link.setPath(address);
    return link;
}

QUrl webLink(const QString& address)
{
    const bool complete = address.startsWith("http://", Qt::CaseInsensitive)
                          || address.startsWith("https://", Qt::CaseInsensitive);
    return {complete ? address : "http://" + address};
}

} // namespace tarvelo
