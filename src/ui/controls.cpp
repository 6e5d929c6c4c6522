/*
 * Builds touch-sized form controls: a drop-down, tick boxes with at most one ticked, a text box
 * and a picture button. What the program sets is kept apart from what the user does: OptionGroup
 * listens to clicked, which setChecked does not send, and NotesBox blocks its signals while
 * setValue fills it. PictureBox takes a file through setPath or choose; both load it with
 * readPicture and end in display, and paintEvent scales the result to the box.
 */
#include "ui/controls.h"

#include "desktop/desktop.h"
#include "ui/messages.h"
#include "ui/theme.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace tarvelo {

ChoiceBox::ChoiceBox()
{
    setMinimumHeight(theme::TouchSize);
    // The width asked for does not follow the entries, so one long name cannot stretch the form;
    // paintEvent and showPopup deal with what does not fit.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    setFocusPolicy(Qt::StrongFocus);
    // The default delegate ignores the style sheet's row height.
    setItemDelegate(new QStyledItemDelegate(this));
}

void ChoiceBox::setEntries(const NamedList& entries)
{
    clear();
    for (const Named& entry : entries)
        addItem(entry.name, entry.key);
    // Adding to an empty combo box makes its first entry current; this undoes that, and key()
    // gives 0.
    setCurrentIndex(-1);
}

void ChoiceBox::setEntries(const QStringList& names)
{
    clear();
    addItems(names);
    setCurrentIndex(-1);
}

void ChoiceBox::paintEvent(QPaintEvent*)
{
    // Qt cuts an entry that is too long for the box off at the arrow, which can read as another word. A
    // little smaller it may fit, as in the lists; beyond that an ellipsis shows that it goes on.
    constexpr int SmallestText = 12;
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QFont text = theme::fitted(font(), option.currentText, field.width());
    // A font fitted down to 9 pixels is raised to 12, and the ellipsis does the rest. If the box's
    // own font is below 12, that size is the floor, so nothing is enlarged.
    if (text.pixelSize() < qMin(SmallestText, font().pixelSize()))
        text.setPixelSize(qMin(SmallestText, font().pixelSize()));
    painter.setFont(text);
    option.currentText = QFontMetrics(text).elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ChoiceBox::showPopup()
{
    QComboBox::showPopup();
    // Qt measures the entries with the box's margins, which are narrower than those of the list's rows.
    QWidget* popup = view()->window();
    QScrollBar* bar = view()->verticalScrollBar();
    const int wanted = view()->sizeHintForColumn(0) + 2 * view()->frameWidth()
                       + 2 * popup->contentsMargins().left() + (bar->isVisible() ? bar->width() : 0);
    if (popup->width() >= wanted)
        return;
    QRect place = popup->geometry();
    place.setWidth(wanted);
    // Moves the list left without narrowing it: 300 pixels wide at x 1100, on a screen whose last
    // pixel is 1279, it goes to x 980.
    if (const QScreen* screen = popup->screen(); place.right() > screen->availableGeometry().right())
        place.moveRight(screen->availableGeometry().right());
    popup->setGeometry(place);
}

void ChoiceBox::wheelEvent(QWheelEvent* event)
{
    // An ignored event passes to the parent, which can scroll, and the choice stays as it is.
    event->ignore();
}

CheckBox::CheckBox(const QString& caption) : QCheckBox(caption)
{
    setAccessibleName(caption);
    setMinimumHeight(theme::TouchSize);
}

OptionGroup::OptionGroup(QObject* owner, const QStringList& captions) : QObject(owner)
{
    for (const QString& caption : captions) {
        auto* box = new CheckBox(caption);
        m_boxes.push_back(box);
        // Ticking the third box passes 3, which clears the others; clearing it passes 0. The
        // setChecked calls in setValue send no clicked, so this does not run again.
        connect(box, &CheckBox::clicked, this,
                [this, position = int(m_boxes.size())](bool ticked) { setValue(ticked ? position : 0); });
    }
}

int OptionGroup::value() const
{
    const auto ticked =
        std::ranges::find_if(m_boxes, [](QWidget* box) { return static_cast<CheckBox*>(box)->isChecked(); });
    return ticked == m_boxes.end() ? 0 : int(ticked - m_boxes.begin()) + 1;
}

void OptionGroup::setValue(int value)
{
    int position = 0;
    // Positions count from 1, so 0 or a number past the last box clears them all.
    for (QWidget* box : m_boxes)
        static_cast<CheckBox*>(box)->setChecked(++position == value);
}

void OptionGroup::setEnabled(bool enabled)
{
    for (QWidget* box : m_boxes)
        box->setEnabled(enabled);
}

NotesBox::NotesBox(int maxLength, Letters letters) : m_maxLength(maxLength), m_letters(letters)
{
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QPlainTextEdit::textChanged, this, &NotesBox::tidy);
}

void NotesBox::setValue(const QString& value)
{
    m_accepted = value;
    // Otherwise tidy would run on the program's own text and, with Capitals, could change it and
    // emit edited.
    const QSignalBlocker quiet(this);
    setPlainText(value);
}

void NotesBox::setEditable(bool editable)
{
    setReadOnly(!editable);
    // Style sheet rules that depend on a property such as readOnly are matched again only when the
    // widget is polished anew.
    style()->unpolish(this);
    style()->polish(this);
}

void NotesBox::tidy()
{
    const QString before = m_accepted;
    const QString typed = toPlainText();
    // A text set longer than the limit can be edited but not lengthened: with a limit of 100 and
    // 120 letters present, 119 are accepted and 121 refused. A refused paste is dropped whole, not
    // cut to fit.
    const bool tooLong = m_maxLength > 0 && typed.size() > qMax<qsizetype>(m_maxLength, before.size());
    m_accepted = tooLong ? before : m_letters == Capitals ? typed.toUpper() : typed;
    if (m_accepted != typed) {
        // Worked out before setValue, which sends the cursor to the start. Five letters pasted at
        // 45 into a full text of 100 leave it at 50, and 50 + 100 - 105 returns it to 45.
        const qsizetype position = textCursor().position() + m_accepted.size() - typed.size();
        setValue(m_accepted);
        QTextCursor cursor = textCursor();
        cursor.setPosition(int(qBound(0, position, m_accepted.size())));
        setTextCursor(cursor);
    }
    if (m_accepted != before)
        Q_EMIT edited();
}

PictureBox::PictureBox(const QString& tooltip, const QString& hint) : m_hint(hint)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFocusPolicy(Qt::TabFocus);
    setText(hint);
}

void PictureBox::setPath(const QString& path)
{
    // The path is kept even when no picture could be read; paintEvent then draws the frame alone,
    // without the hint.
    display(path, readPicture(path, PictureBounds));
}

void PictureBox::display(const QString& path, QImage picture)
{
    m_path = path;
    m_picture = std::move(picture);
    setText(path.isEmpty() ? m_hint : QString());
    update();
}

QString PictureBox::folder() const
{
    const QFileInfo file(QDir::fromNativeSeparators(m_path.trimmed()));
    // An empty path is ruled out first, as its directory would count as the current one. The file
    // itself need not exist.
    return !file.filePath().isEmpty() && file.dir().exists() ? file.absolutePath() : QString();
}

bool PictureBox::choose(Desktop& desktop, const QString& start)
{
    QString folder = start;
    for (;;) {
        const QString path = desktop.choosePicture(window(), folder).trimmed();
        if (path.isEmpty())
            return false;
        // Nothing is changed until a picture has been read, so a refused file leaves the old one
        // on show.
        if (QImage picture = readPicture(path, PictureBounds); !picture.isNull()) {
            display(path, std::move(picture));
            return true;
        }
        warn(window(), QString("El archivo \"%1\" no es una imagen que se pueda mostrar. Elija otro archivo.")
                           .arg(QDir::toNativeSeparators(path)));
        folder = QFileInfo(QDir::fromNativeSeparators(path)).absolutePath();
    }
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hasFocus()    ? theme::Teal
                        : isEnabled() ? theme::Edge
                                      : theme::Line,
                        hasFocus() ? 2 : 1));
    painter.setBrush(isEnabled() || !m_picture.isNull() ? theme::Card : theme::Resting);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme::Radius, theme::Radius);

    const qreal ratio = devicePixelRatio();
    if (!m_picture.isNull()) {
        // Scaled in device pixels to stay sharp, then placed in logical ones: with 160 by 160 free
        // and a ratio of 1.5, an 800 by 400 picture becomes 240 by 120 and covers 160 by 80.
        const QSize inside = size().shrunkBy({theme::Gap, theme::Gap, theme::Gap, theme::Gap});
        const QImage scaled = m_picture.scaled(inside * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QRect area(QPoint(), scaled.size() / ratio);
        area.moveCenter(rect().center());
        painter.drawImage(area, scaled);
    } else if (m_path.isEmpty()) {
        constexpr int Side = 32;
        const int top = (height() - Side) / 2 - (m_hint.isEmpty() ? 0 : 12);
        painter.drawPixmap((width() - Side) / 2, top, theme::glyph("image", Side, theme::Faint, ratio));
        painter.setPen(theme::Muted);
        painter.setFont(theme::font(12));
        painter.drawText(rect().adjusted(0, top + Side + theme::Gap, 0, 0), Qt::AlignHCenter, m_hint);
    }
}

QImage readPicture(const QString& path, QSize bounds)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // Scales as part of reading: 4000 by 3000 within 800 by 800 comes out as 800 by 600. Smaller
    // pictures are not enlarged.
    if (const QSize size = reader.size(); size.width() > bounds.width() || size.height() > bounds.height())
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace tarvelo
