#include "masters/vat_record.h"

namespace tarvelo {
namespace {

constexpr QLatin1StringView Select("SELECT CODIVA, NOMBRE, VALOR FROM IVAS WHERE NOT DELETED AND ");

VatRecord vatRecordOf(const Row& row)
{
    return {VatCode(row.integer(0)), row.text(1), row.percent(2)};
}

} // namespace

std::optional<VatRecord> readVatRecord(Store& store, VatCode code)
{
    return store.row(Select + "CODIVA = ?", {code}, vatRecordOf);
}

std::vector<VatRecord> findVatRecords(Store& store, const QString& prefix)
{
    return store.rows(Select + "starts_with(NOMBRE, ?) ORDER BY NOMBRE COLLATE SPANISH, CODIVA", {prefix},
                      vatRecordOf);
}

VatCode saveVatRecord(Store& store, const VatRecord& rate)
{
    return VatCode(
        saveRow(store, VatTable, rate.code.value(), {{"NOMBRE", rate.nombre}, {"VALOR", rate.valor}}));
}

bool isVatInUse(Store& store, const VatRecord& rate)
{
    return store.number("SELECT EXISTS (SELECT 1 FROM COMPRA WHERE NOMIVA = ? AND IVA = ? AND NOT DELETED)",
                        {rate.nombre, rate.valor});
}

QString vatLockName(VatCode code)
{
    return QString("IVAS-%1").arg(code.value());
}

} // namespace tarvelo
