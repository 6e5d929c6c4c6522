#pragma once

#include "masters/master_table.h"

namespace tarvelo {

inline constexpr MasterTable BankTable{"BANCOS", "COD_BAN"};

/// A branch at which suppliers hold their accounts.
struct Bank {
    BankCode code;
    QString nombre;
    QString direccion;
    QString poblacion;
    QString postal;
    QString provincia;
    QString telefono1;
    QString telefono2;
    QString gerente;
    /// These two are only read: no screen edits them.
    QString entidad;
    QString oficina;
};

enum class BankCriterion { Nombre, Telefono };

std::optional<Bank> readBank(Store& store, BankCode code);
/// The banks whose name, or first phone, begins with `prefix`, by name.
std::vector<Bank> findBanks(Store& store, BankCriterion criterion, const QString& prefix);
BankCode saveBank(Store& store, const Bank& bank);

} // namespace tarvelo
