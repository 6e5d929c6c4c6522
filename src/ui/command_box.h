#pragma once

#include "core/barcode.h"
#include "ui/boxes.h"

#include <functional>
#include <vector>

class QAbstractButton;

namespace tarvelo {

class Button;
class ScanCatcher;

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
/// Any other text, and a letter that can do nothing now, stays in it.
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
    /// anything. A scan into another box of the screen, or into any box of a dialog opened over it, is
    /// taken back out of that box and read here too (see cancelOnScan()). A message with one button over
    /// the screen or a line editor gives way to a scan: it closes as read, and the scan is read here once.
    /// A question keeps the scan out and shows that it did; one into a dialog that does not give way to
    /// scans changes nothing at all. Call it once the screen is laid out.
    void catchScans();

    /// Empties the box and gives it the focus.
    void reset();

Q_SIGNALS:
    /// The last digit of a label has arrived. Afterwards the box resets itself.
    void scanned(tarvelo::Scan scan);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ScanCatcher;

    void interpret(const QString& text);
    void runCommands(QChar letter);
    /// As if the code had been typed into the emptied box.
    void read(const QString& code);

    const std::optional<Kind> m_kind;
    std::vector<Command> m_commands;
    bool m_readsLabels = true;
    bool m_busy = false;
    ScanCatcher* m_catcher = nullptr;
};

/// A scan that arrives while the focus is inside `editor`, a line editor's panel or dialog, first presses
/// `cancel`, so that the editor closes without writing, and is then read by the screen's command box.
void cancelOnScan(QWidget* editor, QAbstractButton* cancel);

} // namespace tarvelo
