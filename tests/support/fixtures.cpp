#include "support/fixtures.h"

#include "core/ean.h"
#include "core/text.h"
#include "data/accounts.h"
#include "data/lookups.h"
#include "data/settings.h"
#include "installer/installer.h"

#include <QImage>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace tarvelo {
namespace {

Installation installedIn(const QTemporaryDir& folder, QDate today)
{
    // Accents and blanks in the path, as in many a shop's folder, reach every test.
    Installation installation(folder.filePath("Tiendas/Zapatería Ñ"));
    install(installation, "ADMIN", today);
    return installation;
}

} // namespace

StoreTest::StoreTest() : installation(installedIn(folder, desktop.today())), store(installation) {}

void StoreTest::breakTable(const QString& table, const QString& operation, const QString& when)
{
    store.execute(
        QString(
            "CREATE TEMP TRIGGER broken_%1_%2 BEFORE %2 ON %1 WHEN %3 BEGIN SELECT RAISE(ABORT, 'disco averiado'); END")
            .arg(table, operation, when));
}

void StoreTest::mendTables()
{
    for (const QString& trigger : store.texts("SELECT name FROM temp.sqlite_schema WHERE type = 'trigger'"))
        store.execute("DROP TRIGGER " + trigger);
}

Article StoreTest::addArticle(Kind kind, Gender gender, const QString& descrip, Money price, int units,
                              Money cost)
{
    Article article{.key = {kind},
                    .descrip = descrip,
                    .genero = gender,
                    .brand = anyBrand(kind),
                    .family = anyFamily(kind),
                    .season = AnySeason,
                    .colour = AnyColour,
                    .fechAlt = desktop.today()};
    const SizeModel& sizes = article.sizes();
    article.esist = units * qMax(1, sizes.slotCount());
    article.stock.assign(size_t(sizes.slotCount()), units);
    article.prices.assign(size_t(sizes.bandCount()), {.coste = cost, .normal = price, .precio = price});
    return readArticle(store, insertArticle(store, article)).value();
}

EmployeeCode StoreTest::addEmployee(const QString& name, const QString& typeName, const Rights& rights)
{
    static const QString hash = hashPassword("CLAVE");
    Fields type = rightFields(rights);
    type.push_back({"TIPO", typeName});
    return EmployeeCode(store.insert("DEPENDIENTES", {{"NOMBRE", encript1(name)},
                                                      {"CLAVE", hash},
                                                      {"COD_TIP", store.insert("USUARIOS", type)},
                                                      {"FEC_ALT", desktop.today()}}));
}

SupplierCode StoreTest::addSupplier(const QString& name)
{
    return SupplierCode(store.insert(
        "PROVEEDOR",
        {{"NOMB", name}, {"NIF", "B00000000"}, {"TEL1", "900000000"}, {"COD_TIP_A", 1}, {"COD_PAG", 1}}));
}

int StoreTest::stock(const Article& article, const QString& size)
{
    const Article stored = readArticle(store, article.key).value();
    if (size.isEmpty())
        return stored.esist;
    return stored.stock.at(
        size_t(slotOfLabel(sizeLabels(store, article.key.kind, stored.genero), size).value()));
}

QString StoreTest::barcode(const Article& article, const QString& size)
{
    QString digits = article.codBarras;
    if (!size.isEmpty()) {
        const int slot = slotOfLabel(sizeLabels(store, article.key.kind, article.genero), size).value();
        digits = digits.first(10) + QString::asprintf("%02d", article.sizes().sizeCode(slot));
    }
    return eanDigits(strToEan13(digits).text);
}

#ifndef Q_OS_WIN
AnotherUser::AnotherUser(const QString& folder, const QStringList& unwritable, Rest rest)
{
    outputOf("chmod", {"-R", rest == Writable ? "a+rX,u+w" : "a+rX", folder});
    if (rest == Writable && isRoot())
        outputOf("chown", {"-R", QString("%1:%1").arg(Nobody), folder});
    constexpr QFile::Permissions Writes =
        QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
    for (const QString& file : unwritable) {
        const QFile::Permissions permissions = QFile::permissions(file);
        m_taken.emplace_back(file, permissions);
        EXPECT_TRUE(QFile::setPermissions(file, permissions & ~Writes)) << file.toStdString();
    }
    if (isRoot()) {
        EXPECT_EQ(seteuid(Nobody), 0);
    }
}

AnotherUser::~AnotherUser()
{
    if (isRoot()) {
        EXPECT_EQ(seteuid(0), 0);
    }
    for (const auto& [file, permissions] : m_taken)
        QFile::setPermissions(file, permissions);
}

bool AnotherUser::isRoot()
{
    return getuid() == 0;
}
#endif

namespace {

const BeforeDeleting* deleting = nullptr;

} // namespace

BeforeDeleting::BeforeDeleting(Hook before)
    : m_before(std::move(before)),
#ifdef Q_OS_WIN
      m_system(sqlite3_vfs_find("win32")),
#else
      m_system(sqlite3_vfs_find("unix")),
#endif
      m_delete(m_system->xDelete)
{
    Q_ASSERT(!deleting);
    deleting = this;
    // Changed in place, so that the connections that are open, and the file systems that wrap it, call it.
    m_system->xDelete = [](sqlite3_vfs* vfs, const char* name, int syncFolder) {
        if (const int answer = deleting->m_before(QString::fromUtf8(name)); answer != SQLITE_OK)
            return answer == SQLITE_DONE ? SQLITE_OK : answer;
        return deleting->m_delete(vfs, name, syncFolder);
    };
}

BeforeDeleting::~BeforeDeleting()
{
    m_system->xDelete = m_delete;
    deleting = nullptr;
}

MessageInTheWay::MessageInTheWay(QWidget* control, QString button)
    : m_control(control), m_button(std::move(button))
{
    qApp->installEventFilter(this);
}

bool MessageInTheWay::eventFilter(QObject* watched, QEvent* event)
{
    auto* message = dynamic_cast<MessageBox*>(watched);
    if (event->type() != QEvent::Show || !message || !m_control)
        return false;
    const QList<QWidget*> named = message->findChildren<QWidget*>();
    const auto button = std::ranges::find_if(
        named, [this](const QWidget* widget) { return widget->accessibleName() == m_button; });
    if (button == named.end()) {
        ADD_FAILURE() << "The message \"" << message->message().text.toStdString() << "\" has no "
                      << m_button.toStdString();
        return false;
    }
    const QPoint finger = m_control->mapToGlobal(m_control->rect().center());
    message->move(finger - (*button)->mapTo(message, (*button)->rect().center()));
    return false;
}

void PlaceKeeper::check(const QString& step)
{
    QWidget* screen = m_user.window();
    ASSERT_TRUE(screen) << step.toStdString();
    for (Button* button : screen->findChildren<Button*>()) {
        if (!button->isVisible() || button->window() != screen)
            continue;
        const QRect place(button->mapTo(screen, QPoint()), button->size());
        const auto known =
            std::ranges::find(m_places, button, [](const auto& entry) { return entry.first.data(); });
        if (known == m_places.end())
            m_places.emplace_back(button, place);
        else
            EXPECT_EQ(known->second, place)
                << button->accessibleName().toStdString() << " moved at " << step.toStdString();
    }
}

void PlaceKeeper::walk(std::span<const Step> steps, const QString& lines,
                       const std::function<bool()>& crowded)
{
    constexpr int LeastRows = 8;
    for (const auto& [step, act] : steps) {
        act();
        check(step);
        if (!crowded || !crowded()) {
            EXPECT_GE(m_user.rowsShown(lines), LeastRows) << step.toStdString();
        }
    }
}

ScreenTest::ScreenTest()
{
    context.login = logIn(store, "ADMIN", "ADMIN").value();
}

void ScreenTest::TearDown()
{
    if (const std::optional<Message> left = user.message(); left && !HasFailure())
        ADD_FAILURE() << "Nobody expected the message " << testing::PrintToString(*left);
    user.closeAll();
}

QString ScreenTest::writePicture(const QString& name)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = folder.filePath(name);
    if (!picture.save(path, "PNG"))
        throw Failure("Cannot write " + path);
    return QDir::toNativeSeparators(path);
}

void ScreenTest::setUpPrinting()
{
    store.update("CONTENEDOR",
                 {{"TICKETS", "TICKETS"}, {"ETIQUETAS", "ETIQUETAS"}, {"LISTADOS", "LISTADOS"}});
    store.update("EMPRESA", {{"NOMTIEN", "CALZADOS LA PLAZA"},
                             {"CIF", "B12345678"},
                             {"DIRECION", "CALLE MAYOR 12"},
                             {"C_POSTAL", "09001"},
                             {"POBLACION", "BURGOS"},
                             {"PROVINCIA", "BURGOS"},
                             {"TELEFONO1", "947000000"},
                             {"LOGO", installation.defaultLogo()}});
}

void ScreenTest::searchBeside(const QString& lines, int results)
{
    user.press("DESCRIPCION");
    user.type("BOT");
    EXPECT_THAT(user.rows("Productos"), ElementsAre(HasText("BOTA"), HasText("BOTIN")));
    EXPECT_GE(user.rowsShown("Productos"), results);
    EXPECT_GE(user.rowsShown(lines), theme::LinesShown);
}

QString ScreenTest::readPreview()
{
    if (user.screen() != "preview")
        throw Failure("Expected the preview, not " + user.message().value_or(Message{user.screen()}).text);
    user.press("IMPRIMIR");
    user.press("VOLVER");
    return desktop.lastPrint().text();
}

void ScreenTest::pressTwiceEachWay(const QString& button, const std::function<void()>& before,
                                   const std::function<void()>& after)
{
    for (const bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "a double tap" : "a double click");
        before();
        if (tapped)
            user.doubleTap(button);
        else
            user.doubleClick(button);
        after();
    }
}

} // namespace tarvelo
