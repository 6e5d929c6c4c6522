#include "shell/screens.h"
#include "shell/stock_cleanup.h"
#include "ui/choice_panel.h"

namespace tarvelo {
namespace {

constexpr auto Heading = "LIMPIAR INVENTARIO";

Choice removal(Store& store, const Face& face, std::vector<Kind> kinds, const QStringList& question)
{
    return {face, [&store, kinds = std::move(kinds), question](ChoicePanel& panel) {
                const PanelText text{
                    .name = "frmlimpiarp", .heading = Heading, .prompt = question.join(u'\n'), .back = {}};
                if (!choose<bool>(&panel, text, {{faces::Si, true}, {faces::No, false}}).value_or(false))
                    return;
                for (const Kind kind : kinds)
                    panel.attempt([&] { removeArticlesWithoutStock(store, kind); });
            }};
}

} // namespace

void cleanUpStock(Context& context, QWidget* parent)
{
    Store& store = context.store;
    const std::vector<Choice> choices{
        removal(store, faces::Calzado, {Kind::Calzado},
                {"¿DESEA ELEMINAR EL CALZADO DE INVENTARIO", "CON EXISTENCIAS TOTALES IGUAL A 0?"}),
        removal(store, faces::Textil, {Kind::Textil},
                {"¿DESEA ELEMINAR EL TEXTIL DE INVENTARIO", "CON EXISTENCIAS TOTALES IGUAL A 0?"}),
        removal(store, faces::Complementos, {Kind::Complementos},
                {"¿DESEA ELEMINAR LOS COMPLEMENTOS DE", "INVENTARIO CON EXISTENCIAS TOTALES IGUAL A 0?"}),
        removal(store, {"TO&DOS", "boxes"}, {AllKinds.begin(), AllKinds.end()},
                {"¿DESEA ELEMINAR TODO EL INVENTARIO", "CON EXISTENCIAS TOTALES IGUAL A 0?"}),
    };
    ChoicePanel(parent, {"frmlimpiar", Heading}, choices).exec();
}

} // namespace tarvelo
