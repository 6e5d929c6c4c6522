#pragma once

#include <QApplication>

namespace tarvelo {

/// The themed application. An error that no screen caught becomes a message, not a silent end.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Paints what needs painting and holds input and timers back: the store's wait handler.
    static void keepPainting();
};

} // namespace tarvelo
