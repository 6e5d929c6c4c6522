#pragma once

#include "core/barcode.h"
#include "ui/boxes.h"

#include <functional>
#include <vector>

class QAbstractButton;

namespace tarvelo {

class Button;

/// One row of a screen's letter table.
struct Command {
    char letter;
    std::function<bool()> isPossible;
    std::function<void()> run;
    /// Whether the box is emptied after it has run.
    bool clears = true;

    Command leavingLetter() const { return {letter, isPossible, run, false}; }
};

/// These run the button's action, the first even while it is hidden and the second while it is disabled.
Command whenEnabled(char letter, Button* button);
Command whenShown(char letter, Button* button);
Command whenAvailable(char letter, Button* button);

/// The box that a scanner types into, and in which a single letter presses a button.
/// Any other text, and a letter that can do nothing now, stays in it until a scan empties it.
class CommandBox : public TextBox {
    Q_OBJECT

public:
    /// Given a kind, it reads only the labels of that kind.
    explicit CommandBox(std::optional<Kind> kind = {});

    /// All the commands of a letter are tried in order, each on the state that the one before left.
    void setCommands(std::vector<Command> commands) { m_commands = std::move(commands); }
    /// While off, a label is text like any other.
    void setReadsLabels(bool reads) { m_readsLabels = reads; }

    /// From now on a scan that begins on a button, a list or a drop-down list of the screen goes into the
    /// box, or nowhere while the box is off, so that neither its digits nor its closing Enter choose
    /// anything. The ScanHolder brings here every scan of the screen or of a dialog opened over it, out of
    /// whatever box it went into; this box is emptied of what was typed in it before, and the others get
    /// back what they held (see cancelOnScan() and takeScan()). Call it once the screen is laid out.
    void catchScans();

    /// Empties the box and gives it the focus.
    void reset();

    /// The command box that catches scans in `window`: its own, or else that of the screen beneath from
    /// which it was opened, if no screen between has one.
    static CommandBox* catcherFor(QWidget* window);
    /// Reads a scan whose keys reached `receiver`, of its screen or of a dialog over it. What stands over
    /// the screen must first give way, topmost first: a message with one button closes as read, and a line
    /// editor as its CANCELAR does. The code is then read once their event loops have ended, so that
    /// whoever opened them sees them closed first, as it would after a click. Over a screen that keeps
    /// scans until it closes (Screen::keepScansUntilClosed()) the code is read once that one has closed. A
    /// question keeps the scan out and shows it (Screen::keepScanOut()); so does any other dialog, or the
    /// screen beneath a dialog of the system's, and the scan changes nothing at all.
    void takeScan(QWidget* receiver, const QString& code);

Q_SIGNALS:
    /// The last digit of a label has arrived. Afterwards the box resets itself.
    void scanned(tarvelo::Scan scan);
    /// A person typed a whole code into the box, which reads it now: the Enter that follows belongs to it.
    void codeTyped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// `typed` when a person's edit brought the text.
    void interpret(const QString& text, bool typed);
    void runCommands(QChar letter);
    /// As if the code had been typed into the emptied box.
    void read(const QString& code);
    /// Reads the code once the event loop has come back to `level`.
    void readAfterLoop(const QString& code, int level);
    /// Shows on `window`, or the screen beneath it, that a scan was not taken.
    static void refuse(QWidget* window);

    const std::optional<Kind> m_kind;
    std::vector<Command> m_commands;
    bool m_readsLabels = true;
    bool m_busy = false;
    bool m_catches = false;
};

/// A scan that arrives while the focus is inside `editor`, a line editor's panel or dialog, first presses
/// `cancel`, so that the editor closes without writing, and is then read by the screen's command box.
void cancelOnScan(QWidget* editor, QAbstractButton* cancel);

} // namespace tarvelo
