#include "shell/first_run.h"

#include "shell/settings_store.h"

namespace tarvelo {

bool configureFirstRun(Context& context, const Navigator& navigator, Screen& parent)
{
    using enum Destination;
    constexpr std::pair<const char*, Destination> Steps[] = {
        {"CONFIGURE LOS DATOS DE LA EMPRESA", Empresa},
        {"CONFIGURE LOS DATOS DEL EMPLEADO", Empleados},
        {"CONFIGURE LAS VENTAS", ConfigurarVentas},
        {"CONFIGURE LAS IMPRESORAS", Impresoras},
        {"CONFIGURE LA NUMERACION DEL CALZADO", Numeracion},
        {"CONFIGURE EL TALLAJE DEL TEXTIL", Tallaje},
        {"CONFIGURE LAS EXISTENCIAS MINIMAS DEL INVENTARIO", Existencias},
        {ConfigureLabels, PanelEtiquetas},
        {"CONFIGURE EL DIRECTORIO DEL BACKUP", Backup},
    };
    for (const auto& [message, destination] : Steps) {
        if (navigator.offers(destination)) {
            askToConfigure(&parent, message);
            parent.attempt([&, destination = destination] {
                navigator.open(destination, &parent, SetupMode::FirstRun);
            });
        }
    }
    askToConfigure(&parent, "RECUERDE QUE DEBE CONFIGURAR LAS UTILIDADES");
    return parent.attempt([&] { saveMainWorkstation(context.store, context.desktop.workstation()); });
}

} // namespace tarvelo
