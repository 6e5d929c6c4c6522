#include "masters/name_screens.h"

#include "masters/listed_record_screen.h"
#include "masters/name_file.h"

namespace tarvelo {
namespace {

struct Description {
    const char* name;
    const char* heading;
    NameFile file;
    const char* label;
    const char* column;
    const char* modifyWarning;
    const char* emptyName;
    const char* deleteQuestion;
    const char* nothingSelected;
    Right createsWhilePicking = Right::None;
    bool tooltips = true;
};

constexpr Description Colours{
    .name = "frmcolores",
    .heading = "CONFIGURAR COLORES",
    .file = ColourFile,
    .label = "Color :",
    .column = "Color",
    .modifyWarning = "SI MODIFICA EL COLOR AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHO COLOR",
    .emptyName = "Introduzca el color",
    .deleteQuestion = "¿Está seguro que desea eliminar el Color seleccionado?",
    .nothingSelected = "Seleccione el Color que desee eliminar",
};

constexpr Description Seasons{
    .name = "frmtempo",
    .heading = "CONFIGURAR TEMPORADAS",
    .file = SeasonFile,
    .label = "Temporada :",
    .column = "Temporada",
    .modifyWarning = "SI MODIFICA LA TEMPORADA AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA TEMPORADA",
    .emptyName = "Introduzca la temporada",
    .deleteQuestion = "¿Está seguro que desea eliminar la Temporada seleccionada?",
    .nothingSelected = "Seleccione la Temporada que desee eliminar",
};

constexpr Description SupplierTypes{
    .name = "frmtipprov",
    .heading = "CONFIGURAR TIPO DE PROVEEDORES",
    .file = SupplierTypeFile,
    .label = "Tipo de Proveedor :",
    .column = "Tipo de Proveedor",
    .modifyWarning = "SI MODIFICA EL TIPO DE PROVEEDOR AFECTARA A LOS PROVEEDORES CON DICHO TIPO",
    .emptyName = "Introduzca el tipo de proveedor",
    .deleteQuestion = "¿Está seguro que desea eliminar el Tipo de Proveedor seleccionado?",
    .nothingSelected = "Seleccione el Tipo do Proveedor que desee eleminar",
};

constexpr Description Shops{
    .name = "frmtiendas",
    .heading = "TIENDAS",
    .file = ShopFile,
    .label = "Tienda :",
    .column = "Tienda",
    .modifyWarning = "SI MODIFICA LA TIENDA AFECTARA A LOS TRANSPASOS CON DICHA TIENDA",
    .emptyName = "Introduzca la Tienda",
    .deleteQuestion = "¿Está seguro que desea eliminar la Tienda seleccionada?",
    .nothingSelected = "Seleccione la Tienda que desee eliminar",
    .tooltips = false,
};

constexpr Description PaymentForms{
    .name = "frmpago",
    .heading = "FORMAS DE PAGO",
    .file = PaymentFormFile,
    .label = "Forma de Pago :",
    .column = "Formas de Pago",
    .modifyWarning = "SI MODIFICA LA FORMA DE PAGO AFECTARA A LOS PROVEEDORES CON DICHA FORMA DE PAGO",
    .emptyName = "Introduzca la forma de pago",
    .deleteQuestion = "¿Está seguro que desea eliminar la Forma de Pago seleccionada?",
    .nothingSelected = "Seleccione la Forma de Pago que desee eliminar",
    .createsWhilePicking = Right::FormasDePago,
};

/// In the order of Kind.
constexpr Description Families[] = {
    {
        .name = "frmfamiliasz",
        .heading = "CONFIGURAR FAMILIAS CALZADO",
        .file = familyFile(Kind::Calzado),
        .label = "Familia :",
        .column = "Familia",
        .modifyWarning =
            "SI MODIFICA LA FAMILIA DEL CALZADO AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA FAMILIA",
        .emptyName = "Introduzca la Familia del Calzado",
        .deleteQuestion = "¿Está seguro que desea eliminar la Familia del Calzado seleccionado?",
        .nothingSelected = "Seleccione la Familia del Calzado que desee eliminar",
    },
    {
        .name = "frmfamiliast",
        .heading = "CONFIGURAR FAMILIAS TEXTIL",
        .file = familyFile(Kind::Textil),
        .label = "Familia :",
        .column = "Familia",
        .modifyWarning =
            "SI MODIFICA LA FAMILIA DEL TEXTIL AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA FAMILIA",
        .emptyName = "Introduzca la Familia del Textil",
        .deleteQuestion = "¿Está seguro que desea eliminar la Familia del Textil seleccionado?",
        .nothingSelected = "Seleccione la Familia del Textil que desee eliminar",
    },
    {
        .name = "frmfamiliasc",
        .heading = "CONFIGURAR FAMILIAS COMPLEMENTOS",
        .file = familyFile(Kind::Complementos),
        .label = "Familia :",
        .column = "Familia",
        .modifyWarning =
            "SI MODIFICA LA FAMILIA DEL COMPLEMENTO AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA FAMILIA",
        .emptyName = "Introduzca la Familia del Complemento",
        .deleteQuestion = "¿Está seguro que desea eliminar la Familia del Complemento seleccionado?",
        .nothingSelected = "Seleccione la Familia del Complemento que desee eliminar",
    },
};

/// In the order of Kind.
constexpr Description Brands[] = {
    {
        .name = "frmmarcasz",
        .heading = "CONFIGURAR MARCAS CALZADO",
        .file = brandFile(Kind::Calzado),
        .label = "Marca :",
        .column = "Marca",
        .modifyWarning =
            "SI MODIFICA LA MARCA DEL CALZADO AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA MARCA",
        .emptyName = "Introduzca la Marca del Calzado",
        .deleteQuestion = "¿Está seguro que desea eliminar la Marca del Calzado seleccionado?",
        .nothingSelected = "Seleccione la Marca del Calzado que desee eliminar",
    },
    {
        .name = "frmmarcast",
        .heading = "CONFIGURAR MARCAS TEXTIL",
        .file = brandFile(Kind::Textil),
        .label = "Marca :",
        .column = "Marca",
        .modifyWarning =
            "SI MODIFICA LA MARCA DEL TEXTIL AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA MARCA",
        .emptyName = "Introduzca la Marca del Textil",
        .deleteQuestion = "¿Está seguro que desea eliminar la Marca del Textil seleccionado?",
        .nothingSelected = "Seleccione la Marca del Textil que desee eliminar",
    },
    {
        .name = "frmmarcasc",
        .heading = "CONFIGURAR MARCAS COMPLEMENTOS",
        .file = brandFile(Kind::Complementos),
        .label = "Marca :",
        .column = "Marca",
        .modifyWarning =
            "SI MODIFICA LA MARCA DEL COMPLEMENTO AFECTARA A LOS PRODUCTOS DE INVENTARIO CON DICHA MARCA",
        .emptyName = "Introduzca la Marca del Complemento",
        .deleteQuestion = "¿Está seguro que desea eliminar la Marca del Complemento seleccionado?",
        .nothingSelected = "Seleccione la Marca del Complemento que desee eliminar",
    },
};

class NameScreen : public ListedRecordScreen<NameRecord> {
public:
    NameScreen(Context& context, QWidget* parent, const Description& about)
        : ListedRecordScreen(context, parent,
                             {about.name, about.heading, about.file.table, about.modifyWarning,
                              about.deleteQuestion, about.nothingSelected, Dialog},
                             {{about.column, &NameRecord::name}}),
          m_about(about), m_name(new TextBox(about.file.nameLength))
    {
        setForm(vbox({card(hbox({field(about.label, m_name)})), grow(list())}));
        if (!about.tooltips) {
            for (Button* button : findChildren<Button*>())
                button->setToolTip({});
        }
    }

private:
    std::optional<NameRecord> read(NameCode code) override { return readName(store(), m_about.file, code); }
    std::vector<NameRecord> find(const QString& text) override
    {
        return findNames(store(), m_about.file, text);
    }
    void display(const NameRecord& record) override { m_name->setValue(record.name); }
    void refreshFields() override { setEditable({m_name}, isEditing()); }
    QWidget* firstBox() const override { return m_name; }
    bool validate() override { return require(!m_name->isBlank(), m_name, m_about.emptyName); }
    int save() override { return saveName(store(), m_about.file, {record().code, m_name->value()}); }
    bool mayCreate() const override
    {
        return mode() != Mode::Pick || context().login.may(m_about.createsWhilePicking);
    }

    const Description& m_about;
    TextBox* m_name;
};

} // namespace

void maintainColours(Context& context, QWidget* parent)
{
    NameScreen(context, parent, Colours).maintain();
}

void maintainSeasons(Context& context, QWidget* parent)
{
    NameScreen(context, parent, Seasons).maintain();
}

void maintainSupplierTypes(Context& context, QWidget* parent)
{
    NameScreen(context, parent, SupplierTypes).maintain();
}

void maintainFamilies(Context& context, QWidget* parent, Kind kind)
{
    NameScreen(context, parent, Families[size_t(kind)]).maintain();
}

void maintainBrands(Context& context, QWidget* parent, Kind kind)
{
    NameScreen(context, parent, Brands[size_t(kind)]).maintain();
}

void maintainShops(Context& context, QWidget* parent)
{
    NameScreen(context, parent, Shops).maintain();
}

std::optional<ShopCode> pickShop(Context& context, QWidget* parent)
{
    return NameScreen(context, parent, Shops).pick<ShopCode>();
}

void maintainPaymentForms(Context& context, QWidget* parent)
{
    NameScreen(context, parent, PaymentForms).maintain();
}

std::optional<PaymentFormCode> pickPaymentForm(Context& context, QWidget* parent)
{
    return NameScreen(context, parent, PaymentForms).pick<PaymentFormCode>();
}

void viewPaymentForm(Context& context, QWidget* parent, PaymentFormCode code)
{
    NameScreen(context, parent, PaymentForms).view(code);
}

} // namespace tarvelo
