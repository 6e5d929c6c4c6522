#include "masters/bank.h"

namespace tarvelo {
namespace {

Bank bankOf(const Row& row)
{
    return {.code = BankCode(row.integer("COD_BAN")),
            .nombre = row.text("NOMBRE"),
            .direccion = row.text("DIRECCION"),
            .poblacion = row.text("POBLACION"),
            .postal = row.text("POSTAL"),
            .provincia = row.text("PROVINCIA"),
            .telefono1 = row.text("TELEFONO1"),
            .telefono2 = row.text("TELEFONO2"),
            .gerente = row.text("GERENTE"),
            .entidad = row.text("ENTIDAD"),
            .oficina = row.text("OFICINA")};
}

} // namespace

std::optional<Bank> readBank(Store& store, BankCode code)
{
    return store.row("SELECT * FROM BANCOS WHERE COD_BAN = ? AND NOT DELETED", {code}, bankOf);
}

std::vector<Bank> findBanks(Store& store, BankCriterion criterion, const QString& prefix)
{
    return store.rows(QString("SELECT * FROM BANCOS WHERE starts_with(%1, ?) AND NOT DELETED"
                              " ORDER BY NOMBRE COLLATE SPANISH, COD_BAN")
                          .arg(criterion == BankCriterion::Nombre ? "NOMBRE" : "TELEFONO1"),
                      {prefix}, bankOf);
}

BankCode saveBank(Store& store, const Bank& bank)
{
    return BankCode(saveRow(store, BankTable, bank.code.value(),
                            {{"NOMBRE", bank.nombre},
                             {"DIRECCION", bank.direccion},
                             {"POBLACION", bank.poblacion},
                             {"POSTAL", bank.postal},
                             {"PROVINCIA", bank.provincia},
                             {"TELEFONO1", bank.telefono1},
                             {"TELEFONO2", bank.telefono2},
                             {"GERENTE", bank.gerente}}));
}

} // namespace tarvelo
