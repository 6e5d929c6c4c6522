#include "core/text.h"
#include "data/accounts.h"
#include "data/lookups.h"
#include "sample/sample.h"

namespace tarvelo {
namespace {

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
    using enum Right;
    Fields type = rightFields(
        {Fichas, Inventario, Calzado, Textil, Complementos, Ventas, Venta, Cobros, Informacion, Ganancias});
    type.push_back({"TIPO", "DEPENDIENTE"});
    const int clerk = sample.store.insert("USUARIOS", type);
    sample.employees = {EmployeeCode(1)};
    for (const auto& [name, phone] :
         {std::pair{"MARTA", "600000101"}, {"IÑIGO", "600000102"}, {"LUCIA", "600000103"}}) {
        sample.employees.emplace_back(
            sample.store.insert("DEPENDIENTES", {{"NOMBRE", encript1(name)},
                                                 {"CLAVE", hashPassword(sample.password)},
                                                 {"TELEFONO", phone},
                                                 {"COD_TIP", clerk},
                                                 {"FEC_ALT", sample.today.addYears(-1)}}));
    }
}

void addSuppliers(Sample& sample)
{
    Store& store = sample.store;
    const int bank = store.insert("BANCOS", {{"NOMBRE", "CAJA DEL ARLANZA"},
                                             {"DIRECCION", "CALLE REAL 4"},
                                             {"POBLACION", "LERMA"},
                                             {"POSTAL", "09340"},
                                             {"PROVINCIA", "BURGOS"},
                                             {"TELEFONO1", "947000200"},
                                             {"GERENTE", "ELENA SANZ"}});
    const std::array<QString, 5> suppliers[] = {
        {"HORMAS DEL VINALOPO S.L.", "B00300011", "ELCHE", "03203", "965000011"},
        {"ARTESANOS DEL CIDACOS S.A.", "A00260022", "ARNEDO", "26580", "941000022"},
        {"TEJIDOS MARESME S.L.", "B00080033", "MATARO", "08301", "937000033"},
        {"MARROQUINERIA LA SIERRA", "B00110044", "UBRIQUE", "11600", "956000044"},
    };
    for (const auto& [name, nif, town, postalCode, phone] : suppliers) {
        const bool byTransfer = sample.suppliers.size() % 2 == 0;
        sample.suppliers.emplace_back(
            store.insert("PROVEEDOR", {{"NOMB", name},
                                       {"NIF", nif},
                                       {"COD_TIP_A", 1},
                                       {"DIRECC", "POLIGONO INDUSTRIAL, NAVE 7"},
                                       {"POBL", town},
                                       {"CPOST", postalCode},
                                       {"PROV", provinceOf(store, postalCode)},
                                       {"PAIS", "ESPAÑA"},
                                       {"TEL1", phone},
                                       {"EMAIL", "pedidos@" + town.toLower() + ".example"},
                                       {"FECH_ALT", sample.today.addYears(-1)},
                                       {"CUENTA", byTransfer ? "ES0000000000000123456789" : ""},
                                       {"COD_BAN", byTransfer ? bank : 0},
                                       {"COD_PAG", byTransfer ? 2 : 1}}));
    }
}

} // namespace

void addMasters(Sample& sample)
{
    addSettings(sample.store);
    addStaff(sample);
    addSuppliers(sample);
    for (const QString name : {"LA PLAZA BURGOS", "LA PLAZA SORIA"})
        sample.shops.emplace_back(sample.store.insert("TIENDAS", {{"NOMBRE", name}}));
}

} // namespace tarvelo
