#pragma once

#include "shell/panels.h"

namespace tarvelo {

/// The main window of one login. exec() answers with a Leaving.
class FrmPrincipal : public Screen {
public:
    enum Leaving { Exit = Rejected, ChangeOfUser = Accepted };

    /// With SetupMode::FirstRun it begins with the first-run configuration.
    FrmPrincipal(Context& context, Destinations screens, SetupMode mode);

    Navigator& navigator() { return m_navigator; }
    /// The main workstation as it was stored when the window opened, or as the first run has stored it.
    const QString& mainWorkstation() const { return m_mainWorkstation; }

protected:
    void opened() override;
    /// The user bringing the window forward past an open modeless panel activates it too.
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeHeader();
    QLayout* makePictures();
    QLayout* makeMainButtons();

    /// Opens a destination with every main button and tool but `group` disabled meanwhile.
    void go(Destination destination, const Button* group);
    /// Opens a destination; once a screen that it led to has closed, the window counts as activated.
    void openHere(Destination destination);
    void salir();
    void hold(const Button* group);
    void activated();

    Context& m_context;
    Navigator m_navigator;
    const SetupMode m_mode;
    QString m_mainWorkstation;
    /// The main buttons by the panel that each opens.
    std::map<Destination, Button*> m_groups;
    std::vector<Button*> m_ungated;
    /// A click here has led somewhere since the window last became active or stopped being so.
    bool m_ledOn = false;
    Button* m_salir = button({"&SALIR", "power"}, [this] { salir(); });
};

} // namespace tarvelo
