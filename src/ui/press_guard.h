#pragma once

#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

namespace tarvelo {

/// Keeps a press that was meant for a message from landing on the screen beneath it.
///
/// A message that closes by itself may go just as the user reaches for its button. For a moment after
/// that, a press of a key, a mouse button or a finger is dropped, and the rest of it (the release, a
/// drag) with it. After any message closes, what is left of a press under way, such as the release of
/// the Enter that answered it, is dropped as well. The guard watches the input as it reaches a window,
/// before any widget or shortcut sees it.
class PressGuard : public QObject {
public:
    static constexpr std::chrono::milliseconds Moment{500};
    /// A key that follows a dropped one this closely belongs to the same burst, as the characters of a
    /// scanned code do, and is dropped too: half a code must not reach the screen.
    static constexpr std::chrono::milliseconds BurstGap{60};
    /// A steady time, in milliseconds from any start.
    using Clock = std::function<std::chrono::milliseconds()>;

    explicit PressGuard(QObject* parent);

    /// The system's steady clock, which the guard starts with.
    static Clock steadyClock();

    /// Replaces the clock that measures the moment, and forgets what was measured by the one before.
    void setClock(Clock clock);
    /// A message has closed; `byItself` when its time ran out rather than the user answering it.
    void messageClosed(bool byItself);
    /// While held, as while the program waits for another workstation, every press is dropped, and so are
    /// the wheel and the window manager's close.
    void setHeld(bool held) { m_held = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isQuiet() const;
    bool filterKey(QEvent* event);
    bool filterMouse(QEvent* event);
    bool filterTouch(QEvent* event);

    Clock m_clock;
    bool m_held = false;
    std::chrono::milliseconds m_quietUntil = std::chrono::milliseconds::min();
    /// What is down now, as the windows saw it go down.
    QSet<int> m_heldKeys;
    Qt::MouseButtons m_heldButtons;
    bool m_touching = false;
    /// What went down unseen, or was down when a message closed: the rest of it is dropped too.
    QSet<int> m_droppedKeys;
    /// The key whose shortcut was held back, and whose press follows.
    std::optional<int> m_overridden;
    Qt::MouseButtons m_droppedButtons;
    bool m_touchDropped = false;
};

} // namespace tarvelo
