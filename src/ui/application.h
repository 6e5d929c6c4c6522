#pragma once

#include <QApplication>

namespace tarvelo {

class PressGuard;

/// The themed application. An error that no screen caught becomes a message, not a silent end.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Paints what needs painting and holds input and timers back: the store's wait handler.
    static void keepPainting();

    /// Null when the application is not an Application.
    static PressGuard* pressGuard();

private:
    PressGuard* m_pressGuard;
};

} // namespace tarvelo
