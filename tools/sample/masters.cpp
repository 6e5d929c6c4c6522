/*
 * Fills a new shop with its settings, staff, suppliers, banks and further shops. addMasters runs
 * the steps, which save through the store and leave the codes of employees, suppliers and shops in
 * the Sample. Later steps draw on those lists instead of reading the tables again. Their order
 * counts, because articles are given to suppliers by position.
 */
#include "data/lookups.h"
#include "masters/bank.h"
#include "masters/name_file.h"
#include "masters/supplier.h"
#include "sample/sample.h"
#include "staff/employee.h"
#include "staff/employee_type.h"

namespace tarvelo {
namespace {

// The updates name no row, which suits tables that hold a single row of settings.
void addSettings(Store& store)
{
    store.update("EMPRESA", {{"NOMTIEN", "CALZADOS LA PLAZA"},
                             {"CIF", "B00123456"},
                             {"DIRECION", "PLAZA DEL MERCADO 12"},
                             {"C_POSTAL", "09400"},
                             {"POBLACION", "ARANDA DE DUERO"},
                             {"PROVINCIA", "BURGOS"},
                             {"TELEFONO1", "947000112"},
                             {"EMAIL", "hola@laplaza.example"},
                             {"WEB", "www.laplaza.example"},
                             {"LOGO", store.installation().defaultLogo()},
                             {"IVA", "21"}});
    store.update("CONTENEDOR", {{"IMPRESORAS", true}});
    store.update("TPV",
                 {{"TICKET", 3},
                  {"LOGO", 1},
                  {"REGALO", 3},
                  {"TECLADO", 2},
                  {"ETIQZAP", 6},
                  {"ETIQTEX", 6},
                  {"ETIQCOM", 6},
                  {"PIET", "GRACIAS POR SU VISITA. CAMBIOS Y DEVOLUCIONES EN 15 DIAS CON ESTE TICKET."},
                  {"PIER", "PUEDE CAMBIAR SU REGALO EN 30 DIAS CON ESTE TICKET."},
                  {"PIEV", "VALIDO DURANTE SEIS MESES. NO SE CANJEA POR DINERO."}});
}

void addStaff(Sample& sample)
{
    EmployeeType clerk{.tipo = "DEPENDIENTE"};
    // withRight returns the new set of rights, so each turn builds on the one before and the clerk
    // ends up with all five.
    for (const Right right :
         {Right::Calzado, Right::Textil, Right::Complementos, Right::Ventas, Right::Ganancias})
        clerk.rights = withRight(clerk.rights, right, true);
    const EmployeeTypeCode type = saveEmployeeType(sample.store, clerk);

    // Code 1 goes in front without being saved here, so that employee must already exist. The
    // three saved below follow it, which makes four to draw from.
    sample.employees = {EmployeeCode(1)};
    for (const auto& [name, phone] :
         {std::pair{"MARTA", "600000101"}, {"IÑIGO", "600000102"}, {"LUCIA", "600000103"}}) {
        const Employee employee{
            .nombre = name, .telefono = phone, .type = type, .fecAlt = sample.today.addYears(-2)};
        sample.employees.push_back(saveEmployee(sample.store, employee, sample.password));
    }
}

BankCode addBank(Store& store, Bank bank)
{
    // Works the province out from the postal code, so callers leave that field empty.
    bank.provincia = provinceOf(store, bank.postal);
    return saveBank(store, bank);
}

void addSuppliers(Sample& sample)
{
    Store& store = sample.store;
    const SupplierTypeCode maker(saveName(store, SupplierTypeFile, {.name = "FABRICANTE"}));
    const BankCode arlanza = addBank(store, {.nombre = "CAJA DEL ARLANZA",
                                             .direccion = "CALLE REAL 4",
                                             .poblacion = "LERMA",
                                             .postal = "09340",
                                             .telefono1 = "947000200",
                                             .gerente = "ELENA SANZ"});
    const BankCode palmeral = addBank(store, {.nombre = "BANCO DEL PALMERAL",
                                              .direccion = "AVENIDA DEL HUERTO 21",
                                              .poblacion = "ELCHE",
                                              .postal = "03202",
                                              .telefono1 = "965000300",
                                              .telefono2 = "965000301",
                                              .gerente = "VICENTE SOLER"});
    // The fields follow the order of the names in the loop below. The order of the rows counts
    // too: the large shop takes its Calzado from the first two and the other kinds from those
    // after them, so a new supplier belongs at the end.
    const std::array<QString, 7> suppliers[] = {
        {"HORMAS DEL VINALOPO S.L.", "B00300011", "POLIGONO DEL RIO, NAVE 7", "ELCHE", "03203", "965000011",
         "hormas.example"},
        {"ARTESANOS DEL CIDACOS S.A.", "A00260022", "CAMINO DE LAS ERAS 15", "ARNEDO", "26580", "941000022",
         "cidacos.example"},
        {"TEJIDOS MARESME S.L.", "B00080033", "CALLE DE LOS TELARES 40", "MATARO", "08301", "937000033",
         "tejidos.example"},
        {"MARROQUINERIA LA SIERRA", "B00110044", "CALLE CURTIDORES 3", "UBRIQUE", "11600", "956000044",
         "lasierra.example"},
    };
    for (const auto& [name, nif, street, town, postalCode, phone, domain] : suppliers) {
        Supplier supplier = newSupplier(store, sample.today.addYears(-2));
        supplier.nomb = name;
        supplier.nif = nif;
        supplier.type = maker;
        supplier.direcc = street;
        supplier.pobl = town;
        supplier.cpost = postalCode;
        supplier.prov = provinceOf(store, postalCode);
        supplier.tel1 = phone;
        supplier.email = "pedidos@" + domain;
        supplier.web = "www." + domain;
        // The list grows by one each turn, so its size is the position of this supplier. Positions
        // 0 and 2 get bank details, the first with palmeral and the third with arlanza, while 1
        // and 3 keep what newSupplier gave them.
        if (sample.suppliers.size() % 2 == 0) {
            supplier.cuenta = "ES0000000000000" + phone;
            supplier.bic = "XXXXESMM";
            supplier.bank = sample.suppliers.empty() ? palmeral : arlanza;
            supplier.paymentForm = PaymentFormCode(2);
            supplier.obs = "SIRVE LOS MARTES. PORTES PAGADOS A PARTIR DE 600 €.";
        }
        sample.suppliers.push_back(saveSupplier(store, supplier));
    }
}

} // namespace

void addMasters(Sample& sample)
{
    addSettings(sample.store);
    addStaff(sample);
    addSuppliers(sample);
    // The codes are kept in the Sample because the transfers of the large shop draw their
    // destination from this list.
    for (const QString name : {"LA PLAZA BURGOS", "LA PLAZA SORIA"})
        sample.shops.emplace_back(saveName(sample.store, ShopFile, {.name = name}));
}

} // namespace tarvelo
