#include "gallery/gallery.h"

namespace tarvelo {
namespace {

struct Visit {
    Destination listing;
    const char* variant;
    /// Those of one article of the sample shop.
    const char* brand;
    const char* family;
    const char* gender;
    const char* season;
};

const Visit Visits[] = {
    {Destination::ListadoCalzado, "", "VEREDA", "VESTIR", "SEÑORA", "INVIERNO"},
    {Destination::ListadoTextil, "textil", "URDIMBRE", "CAMISAS", "CABALLERO", "VERANO"},
    {Destination::ListadoComplementos, "complementos", "MERINA", "BUFANDAS", "UNISEX", "INVIERNO"},
};

} // namespace

void tourInventory(Gallery& gallery)
{
    Driver& user = gallery.user;
    const auto print = [&] {
        user.press("Imprimir");
        gallery.keepPrints();
    };
    for (const Visit& visit : Visits) {
        gallery.go(visit.listing);
        gallery.shoot(visit.variant);
        print();
        user.choose("MARCA", visit.brand);
        user.choose("FAMILIA", visit.family);
        user.choose("GENERO", visit.gender);
        print();
        user.choose("TEMPORADA", visit.season);
        print();
        if (visit.listing == Destination::ListadoCalzado) {
            user.choose("ESTADO", "OFERTA");
            gallery.shoot("empty");
        }
        user.press("Volver");
    }
}

} // namespace tarvelo
