#pragma once

#include "core/article_kind.h"
#include "data/store.h"

#include <array>

// The settings records are shared by every workstation: read them at the moment of use and keep no copy.
// Each screen writes its own columns, with Store::update, from its own folder.

namespace tarvelo {

/// A name is empty while that printer is not set.
struct Printers {
    QString tickets;
    QString etiquetas;
    QString listados;
    /// IMPRESORAS: the user chooses the printer at each print.
    bool chooseAtPrint = false;
};

/// The program's working settings.
struct Contenedor {
    Printers printers;
    QString backupFolder;
    bool backupAtExit = false;
    /// USUARIO: the workstation that packs and backs up.
    QString mainWorkstation;
    /// EXISTEN: stock above 0 and at most this is at its minimum.
    int minimumStock = 0;
    /// Nothing when the stored word is none of the three.
    std::optional<PriceTier> priceTier;
    /// The key word of the cost code.
    QString palabra;
};
Contenedor readContenedor(Store& store);

struct Empresa {
    QString nomtien;
    QString cif;
    QString direcion;
    QString poblacion;
    QString cPostal;
    QString provincia;
    QString telefono1;
    QString telefono2;
    QString fax;
    QString email;
    QString web;
    QString logo;
    /// The name of the VAT rate that new purchases take.
    QString iva;
    /// The VAT rate of sales.
    Percent ivav;
};
Empresa readEmpresa(Store& store);

/// The company's texts by the column that keeps them, which is also their name on printed pages.
inline const std::array<std::pair<const char*, QString Empresa::*>, 12> EmpresaTexts{{
    {"NOMTIEN", &Empresa::nomtien},
    {"CIF", &Empresa::cif},
    {"DIRECION", &Empresa::direcion},
    {"POBLACION", &Empresa::poblacion},
    {"C_POSTAL", &Empresa::cPostal},
    {"PROVINCIA", &Empresa::provincia},
    {"TELEFONO1", &Empresa::telefono1},
    {"TELEFONO2", &Empresa::telefono2},
    {"FAX", &Empresa::fax},
    {"EMAIL", &Empresa::email},
    {"WEB", &Empresa::web},
    {"LOGO", &Empresa::logo},
}};

// The numbers of these choices are the stored ones.
enum class TicketChoice { Unset, Normal, Regalo, Preguntar, No };
enum class GiftChoice { Unset, SinDetalle, ConDetalle, Preguntar };
enum class Switch { Unset, On, Off };
enum class LabelLayout { Unset, Label57x32, Label24x12, Label11x19, SheetOf55, SheetOf91, Elegir };

/// The settings of the till and of the labels.
struct Tpv {
    TicketChoice ticket = {};
    Switch logo = {};
    GiftChoice regalo = {};
    Switch teclado = {};
    QString piet;
    QString pier;
    QString piev;
    LabelLayout etiqzap = {};
    LabelLayout etiqtex = {};
    LabelLayout etiqcom = {};
    /// Positions already used on the sheets of 55 and of 91 labels.
    int contetiq1 = 0;
    int contetiq2 = 0;
};
Tpv readTpv(Store& store);

/// A1 to An of the size table, one per slot; empty for accessories.
QStringList sizeLabels(Store& store, Kind kind, Gender gender);
/// B1 to Bn of a footwear size table.
QStringList usSizeLabels(Store& store, Gender gender);

} // namespace tarvelo
