#pragma once

#include "data/lookups.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace tarvelo {

class Desktop;

/// A drop-down list. Filling it chooses nothing. React to activated, which only the user sets off.
class ChoiceBox : public QComboBox {
public:
    ChoiceBox();

    void setEntries(const NamedList& entries);
    void setEntries(const QStringList& names);

    /// 0 while nothing is chosen.
    int key() const { return currentData().toInt(); }
    /// These choose nothing when there is no such entry.
    void selectKey(int key) { setCurrentIndex(findData(key)); }
    void selectName(const QString& name) { setCurrentIndex(findText(name)); }

    /// Opens the list at least as wide as its longest entry, within the screen.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

/// A check box that is a whole touch target.
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(const QString& caption);

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

/// Check boxes of which at most one is ticked; unlike radio buttons, all can be cleared.
class OptionGroup : public QObject {
public:
    /// The caller lays out boxes(), and `owner` deletes the group.
    OptionGroup(QObject* owner, const QStringList& captions);

    const std::vector<QWidget*>& boxes() const { return m_boxes; }
    /// The position of the ticked box from 1; 0 for none.
    int value() const;
    void setValue(int value);
    void setEnabled(bool enabled);

private:
    std::vector<QWidget*> m_boxes;
};

/// Free text of several lines.
class NotesBox : public QPlainTextEdit {
    Q_OBJECT

public:
    enum Letters { Capitals, AsTyped };

    /// A length of 0 sets no limit.
    explicit NotesBox(int maxLength = 0, Letters letters = AsTyped);

    QString value() const { return toPlainText(); }
    void setValue(const QString& value);
    /// Like setReadOnly, and it shows.
    void setEditable(bool editable);

    QSize sizeHint() const override { return {240, 72}; }
    QSize minimumSizeHint() const override { return {120, 56}; }

Q_SIGNALS:
    /// The user changed the text.
    void edited();

private:
    void tidy();

    int m_maxLength;
    Letters m_letters;
    QString m_accepted;
};

/// Shows a picture file in proportion, and can be clicked. A missing or broken file leaves it empty.
class PictureBox : public QAbstractButton {
public:
    /// `hint` shows while no path is set.
    explicit PictureBox(const QString& tooltip, const QString& hint = {});

    const QString& path() const { return m_path; }
    void setPath(const QString& path);
    /// The folder of the picture's file when that folder is there; empty otherwise.
    QString folder() const;
    /// Lets the user choose another picture through the desktop's chooser, which opens at `start`. A file
    /// that is no picture that it can show is refused with a message, and the chooser opens again beside
    /// it. False, with the picture kept, when the user gives up.
    bool choose(Desktop& desktop, const QString& start);

    QSize sizeHint() const override { return {176, 176}; }
    QSize minimumSizeHint() const override { return {96, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Of the picture as it is kept to be shown.
    static constexpr QSize PictureBounds{800, 800};

    void display(const QString& path, QImage picture);

    QString m_hint;
    QString m_path;
    QImage m_picture;
};

/// Reads a picture no larger than `bounds`, whatever its file name says; null when it cannot be read.
QImage readPicture(const QString& path, QSize bounds);

} // namespace tarvelo
