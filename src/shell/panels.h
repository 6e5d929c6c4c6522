#pragma once

#include "shell/destinations.h"

namespace tarvelo {

/// Opens the navigation panels, which lead on to each other and to the screens of `screens`.
class Navigator {
public:
    Navigator(Context& context, Destinations screens);
    Q_DISABLE_COPY_MOVE(Navigator)

    /// Whether the logged-in user can go there.
    bool offers(Destination destination) const { return m_destinations.offers(destination, m_context.login); }
    void open(Destination destination, QWidget* parent, SetupMode mode = SetupMode::Normal) const;

    /// Shows the message about regenerating if the panel's REGENERAR was pressed since the last call.
    void remindOfRegeneration(QWidget* parent);

private:
    struct Panel;
    static std::vector<Panel> panels();
    void show(const Panel& panel, QWidget* parent, SetupMode mode);

    Context& m_context;
    Destinations m_destinations;
    bool m_reminderDue = false;
};

} // namespace tarvelo
