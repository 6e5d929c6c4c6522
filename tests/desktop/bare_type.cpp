// A line box with Qt alone, nothing of Tarvelo: what Qt and the system make of typed keys by themselves,
// accents typed with a dead key among them. The box's text goes to the standard output, a line for each
// change; every key and input-method event that reaches the box goes to the standard error, as it came.
//
//   bare-type [--supply-key-up]
//
// Under Wine a letter composed by X's input method comes as a key-down of VK_NONAME that is never released.
// --supply-key-up posts the missing release after each such key-down, on Windows: whether the letters are
// then right tells whether that release is all that Qt misses.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>

#include <windows.h>
#endif

namespace {

QString codes(const QString& text)
{
    QStringList each;
    for (const QChar letter : text)
        each << QString("U+%1").arg(letter.unicode(), 4, 16, QChar('0')).toUpper();
    return '[' + each.join(' ') + ']';
}

class EventLog : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QTextStream err(stderr);
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            err << (event->type() == QEvent::KeyPress ? "press" : "release") << " key=0x" << Qt::hex
                << key->key() << Qt::dec << " text=" << codes(key->text()) << " vk=0x" << Qt::hex
                << key->nativeVirtualKey() << " scan=0x" << key->nativeScanCode() << Qt::dec
                << " repeat=" << key->isAutoRepeat() << '\n';
            break;
        }
        case QEvent::InputMethod: {
            const auto* method = static_cast<QInputMethodEvent*>(event);
            err << "input-method preedit=" << codes(method->preeditString())
                << " commit=" << codes(method->commitString()) << '\n';
            break;
        }
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

#ifdef Q_OS_WIN
class KeyUpSupply : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const auto* msg = static_cast<const MSG*>(message);
        // It lands behind the WM_CHAR that the key-down brought, which Qt reads with the key-down.
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_NONAME) {
            constexpr LPARAM Released = 0xC0000000;
            PostMessageW(msg->hwnd, WM_KEYUP, VK_NONAME, (msg->lParam & 0x00FFFFFF) | Released);
        }
        return false;
    }
};
#endif

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
#ifdef Q_OS_WIN
    KeyUpSupply supply;
    if (QCoreApplication::arguments().contains("--supply-key-up"))
        application.installNativeEventFilter(&supply);
#endif
    QLineEdit box;
    box.setWindowTitle("bare-type");
    box.setMinimumWidth(400);
    EventLog log;
    box.installEventFilter(&log);
    QObject::connect(&box, &QLineEdit::textChanged, [](const QString& text) {
        QTextStream out(stdout);
        out << text << ' ' << codes(text) << Qt::endl;
    });
    box.show();
    box.activateWindow();
    box.setFocus();
    return QApplication::exec();
}
