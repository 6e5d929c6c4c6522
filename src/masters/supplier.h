#pragma once

#include "masters/master_table.h"

#include <QUrl>

namespace tarvelo {

inline constexpr MasterTable SupplierTable{"PROVEEDOR", "COD_PROV"};

struct Supplier {
    SupplierCode code;
    QString nomb;
    QString nif;
    SupplierTypeCode type;
    QString direcc;
    QString pobl;
    QString cpost;
    QString prov;
    QString pais;
    QString tel1;
    QString tel2;
    QString fax;
    QString email;
    QString web;
    QString obs;
    QDate fechAlt;
    /// The IBAN.
    QString cuenta;
    QString bic;
    BankCode bank;
    PaymentFormCode paymentForm;

    /// The names of the payment form and of the type; empty when they are gone.
    QString pagnombre;
    QString typeName;
};

enum class SupplierCriterion { Nombre, Nif, Telefono };

/// What a supplier starts as: of the first type, in Spain, paid "CONTADO" while a form has that name.
Supplier newSupplier(Store& store, QDate today);
std::optional<Supplier> readSupplier(Store& store, SupplierCode code);
/// The suppliers whose name, NIF or first phone begins with `prefix`, by name.
std::vector<Supplier> findSuppliers(Store& store, SupplierCriterion criterion, const QString& prefix);
SupplierCode saveSupplier(Store& store, const Supplier& supplier);

/// Whatever was typed as the address, these open only a mail to it, or a web page.
QUrl mailLink(const QString& address);
QUrl webLink(const QString& address);

} // namespace tarvelo
