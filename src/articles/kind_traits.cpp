#include "articles/kind_traits.h"

namespace tarvelo {

const KindTraits& traitsOf(Kind kind)
{
    using namespace std::chrono_literals;
    static const KindTraits traits[] = {
        {.screenName = "frmzapatos",
         .heading = "INVENTARIO DE CALZADO",
         .searchHeading = "BUSQUEDA DE CALZADO",
         .notFound = "El Producto seleccionado no se encuentra dado de alta en el Inventario de Calzado",
         .priceMissing = {"Introduzca el Precio NORMAL del Producto",
                          "Introduzca el Precio de OFERTA del Producto"},
         .warningTime = 4000ms,
         .bandPriceMissing = {"Introduzca el Precio NORMAL, del Número: %1 - %2, del Producto",
                              "Introduzca el Precio de OFERTA, del Número: %1 - %2, del Producto"},
         .sizePrefix = ", Número: ",
         .sizeCaption = "EUR. :",
         .bandCaption = "Precio Nº :"},
        {.screenName = "frmtextil",
         .heading = "INVENTARIO DE TEXTIL",
         .searchHeading = "BUSQUEDA DE TEXTIL",
         .notFound = "El Producto seleccionado no se encuentra dado de alta en el Inventario de Textil",
         .priceMissing = {"Introduzca el Precio Normal del Producto",
                          "Introduzca el Precio de Oferta del Producto"},
         .warningTime = 4000ms,
         .bandPriceMissing = {"Introduzca el Precio Normal, del Número: %1 - %2, del Producto",
                              "Introduzca el Precio de Oferta, del Número: %1 - %2, del Producto"},
         .sizePrefix = ", Talla: ",
         .sizeCaption = "Talla :",
         .bandCaption = "Precio Tallas :"},
        {.screenName = "frmcomplementos",
         .heading = "INVENTARIO DE COMPLEMENTOS",
         .searchHeading = "BUSQUEDA DE COMPLEMENTOS",
         .notFound = "El Producto seleccionado no se encuentra dado de alta en el Inventario de Complementos",
         .priceMissing = {"Introduzca el precio normal del producto",
                          "Introduzca el precio oferta del producto"},
         .priceMissingTime = 3000ms,
         .warningTime = 2000ms},
    };
    return traits[size_t(kind)];
}

} // namespace tarvelo
