/*
 * Runs the whole program through `runProgram` with a fake desktop, while a `Driver` types, presses
 * and reads what is on show. `start` empties `exitCode`, which is filled when `runProgram`
 * returns, so a check on it also shows that the program has ended. `Holder` plays another
 * workstation on a thread of its own. What the program did is read afterwards from the disk: a row
 * marked as deleted tells by its absence that packing ran, and a dated folder that a copy was
 * made.
 */
#include "data/settings.h"
#include "data/sqlite_errors.h"
#include "installer/installer.h"
#include "programas/program.h"
#include "support/fixtures.h"
#include "ui/press_guard.h"
#include "ui/store_wait.h"

#include <QDirIterator>

#include <future>
#include <thread>

namespace tarvelo {
namespace {

/// Another workstation that holds the data as packing does, on a thread of its own, until it lets go.
/// Should the program wait without a word, it lets go by itself after a while: the test then fails
/// rather than hangs.
class Holder {
public:
    /// `Writer` is connected, as a workstation that is in the middle of writing the tables.
    enum Hold { Data, Settings, Workstations, Writer };

    // Returns only once the thread has reported its hold, so a program started on the next line
    // surely meets it.
    Holder(const Installation& installation, Hold hold)
        : m_thread([this, installation, hold, released = m_release.get_future()] {
              SQLite::Database data(
                  (hold == Settings ? installation.settingsFile() : installation.dataFile()).toStdString(),
                  SQLite::OPEN_READWRITE);
              AdvisoryLock workstations(installation, "puestos");
              if (hold != Workstations)
                  data.exec("BEGIN EXCLUSIVE");
              // For `Workstations` this is the exclusive lock. `Data` and `Settings` take no lock
              // and report true, as `hold != Writer` settles it; `Writer` goes on to the shared
              // lock, which marks it as connected.
              m_taken.set_value(hold == Workstations
                                    ? workstations.tryLock(AdvisoryLock::Exclusive)
                                    : hold != Writer || workstations.tryLock(AdvisoryLock::Shared));
              // Returning from here destroys the lock and the database, which ends the
              // transaction.
              released.wait_for(std::chrono::seconds(15));
          })
    {
        EXPECT_TRUE(m_taken.get_future().get());
    }
    ~Holder() { letGo(); }
    Q_DISABLE_COPY_MOVE(Holder)

    void letGo()
    {
        // After a join the thread is no longer joinable, so the destructor can call this again: a
        // second `set_value` would throw, and destroying a thread not joined would end the
        // process.
        if (m_thread.joinable()) {
            m_release.set_value();
            m_thread.join();
        }
    }

private:
    // The thread uses both promises as soon as it starts, and members are built in the order of
    // declaration, so `m_thread` has to stay last.
    std::promise<bool> m_taken;
    std::promise<void> m_release;
    std::thread m_thread;
};

const QString WaitingText = "Otro puesto está usando los datos de la tienda. Tarvelo espera a que queden "
                            "libres y seguirá por sí solo. Pulse SALIR para cerrar el programa sin esperar.";

/// The whole program. The test keeps no connection of its own, which would count as another workstation.
class Program : public testing::Test {
protected:
    Program()
    {
        install(installation, "ADMIN", desktop.today());
        // Already marked as deleted, this row stays until packing removes it; `isPacked` looks for
        // it.
        sql("INSERT INTO TIENDAS (NOMBRE, DELETED) VALUES ('CERRADA', 1)");
    }

    // The `Store` is gone when the statement ends, so the program does not meet it as another
    // workstation. It needs the data itself, so tests let a `Holder` go before they call this.
    QString sql(const QString& statement) { return Store(installation).text(statement); }
    bool isPacked() { return sql("SELECT count(*) FROM TIENDAS") == "0"; }
    bool isBackedUp() { return QFileInfo::exists(Installation(folder.filePath("05-03-2026")).dataFile()); }
    /// Whether a copy was begun at all, in the dated folder or beside the shop's files.
    bool isCopyBegun()
    {
        // Looks at files alone and opens no database, so a test can ask while the data is held.
        QStringList files;
        for (QDirIterator each(folder.path(), {"*.tmp"}, QDir::Files, QDirIterator::Subdirectories);
             each.hasNext();)
            files << each.next();
        return QFileInfo::exists(folder.filePath("05-03-2026")) || !files.isEmpty();
    }
    void switchBackupOn() { sql("UPDATE CONTENEDOR SET BACKUPV = 1, BACKUP = '" + folder.path() + "/'"); }

    void start()
    {
        // Without this, the code of an earlier run in the same test could pass for that of the new
        // one.
        exitCode.reset();
        user.open([this] { exitCode = runProgram(desktop, installation.folder()); });
    }

    // The installed user is ADMIN: the small letters and the blank at the end make each login by
    // default also check that neither matters.
    void logIn(const QString& name = "admin ", const QString& password = "admin")
    {
        user.fill("Nombre :", name);
        user.fill("Clave :", password);
        user.press("ACCESO");
    }

    void leave()
    {
        user.press("SALIR");
        user.press("SI");
    }

    // Declared before `installation`, whose path is built from it, and so destroyed after it and
    // after `user`.
    QTemporaryDir folder;
    FakeDesktop desktop;
    Installation installation{folder.filePath("tienda")};
    std::optional<int> exitCode;
    Driver user;
};

} // namespace

TEST_F(Program, MissingDataIsToldAndNothingIsCreated)
{
    // Still true at the end: a start that fails must not use up the first run.
    desktop.firstRun = true;
    QFile::remove(installation.settingsFile());
    start();
    const QString text = user.acknowledge().text;
    EXPECT_THAT(text, HasText("No se encuentran los datos de la tienda"));
    EXPECT_THAT(text, HasText("desde la carpeta de la tienda"));
    EXPECT_EQ(exitCode, EXIT_FAILURE);
    EXPECT_FALSE(QFileInfo::exists(installation.settingsFile()));
    EXPECT_TRUE(desktop.firstRun);
}

TEST_F(Program, StartOnBusyDataSaysThatItWaitsAndGoesOnOnceTheDataIsFree)
{
    for (const Holder::Hold hold : {Holder::Data, Holder::Workstations}) {
        // Taken before the start, so that the program finds the data busy at once. Each pass needs
        // a new `Holder`, as one lets go for good.
        Holder other(installation, hold);
        start();
        EXPECT_EQ(user.message(), information(WaitingText)) << hold;
        other.letGo();
        // The wait ends by itself, and what is typed in the moment after it was meant for it.
        user.wait(100ms + PressGuard::Moment);
        logIn();
        EXPECT_EQ(user.reads("Empleado :"), "ADMIN");
        leave();
        EXPECT_EQ(exitCode, EXIT_SUCCESS);
    }
    EXPECT_TRUE(isPacked());
}

TEST_F(Program, ClosingTheWaitEndsTheProgramAndChangesNothing)
{
    desktop.firstRun = true;
    const QStringList before = QDir(installation.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Holder::Hold hold : {Holder::Data, Holder::Workstations}) {
        const Holder other(installation, hold);
        start();
        ASSERT_EQ(user.message(), information(WaitingText)) << hold;
        // Still held a moment later; no Enter presses its SALIR, a scanner's or any other.
        user.wait(1s);
        user.key(Qt::Key_Return);
        ASSERT_EQ(user.message(), information(WaitingText)) << hold;
        // Escape does what Enter must not: it takes the way out, and the program ends as a
        // success.
        user.key(Qt::Key_Escape);
        EXPECT_EQ(exitCode, EXIT_SUCCESS);
        EXPECT_EQ(user.window(), nullptr);
    }
    EXPECT_TRUE(desktop.firstRun);
    EXPECT_FALSE(isPacked());
    EXPECT_EQ(QDir(installation.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

TEST_F(Program, ThirdFailedLoginEndsWithoutPacking)
{
    start();
    // Each row holds name, password, the message and the field that has the focus afterwards. Both
    // count as failed attempts, so the wrong password that follows them is the third.
    const std::array<QString, 4> attempts[] = {
        {"", " ", "Introduzca los Datos, Acceso no Autorizado", "Nombre :"},
        {"ADMIN", "", "Introduzca la Clave, Acceso no Autorizado", "Clave :"},
    };
    for (const auto& [name, password, message, focus] : attempts) {
        logIn(name, password);
        EXPECT_EQ(user.acknowledge(), information(message));
        EXPECT_EQ(user.focus(), focus);
    }
    logIn("ADMIN", "MAL");
    EXPECT_EQ(user.acknowledge(), information("Datos Incorrectos, Acceso no Autorizado"));
    EXPECT_EQ(user.acknowledge(), stop("ACCESO DENEGADO, LOS DATOS INTRODUCIDOS SON INCORRECTOS"));
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_FALSE(isPacked());
}

TEST_F(Program, LoginAnswersToItsHotKeysFromABox)
{
    start();
    user.key(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(user.acknowledge(), information("Introduzca los Datos, Acceso no Autorizado"));
    user.key(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
}

TEST_F(Program, ChangeOfUserPacksClosesPanelsAndLoadsTheNewRights)
{
    sql("UPDATE TPV SET TECLADO = 1");
    // Another workstation is the main one here, yet the change of user packs all the same; the
    // exit, in contrast, leaves packing to the main one.
    sql("UPDATE CONTENEDOR SET USUARIO = 'OTRO'");
    start();
    logIn("", "X");
    EXPECT_EQ(user.acknowledge(), information("Introduzca el Nombre, Acceso no Autorizado"));
    logIn();
    EXPECT_EQ(user.reads("Empleado :"), "ADMIN");
    // Changed while ADMIN is logged in; the disabled FICHAS at the end shows that the next login
    // reads the rights anew.
    sql("UPDATE USUARIOS SET PER1 = 0");
    user.menu({"Información", "Gastos"});
    user.turnTo("frmprincipal");
    user.press("CAMBIO DE USUARIO");

    EXPECT_TRUE(isPacked());
    EXPECT_THROW(user.turnTo("frmgastos"), Failure);
    // One start of the keyboard for each login shown, at the start and after the change of user.
    EXPECT_THAT(desktop.started, ElementsAre("keyboard", "keyboard"));
    user.scan("ADMIN");
    user.scan("ADMIN");
    EXPECT_FALSE(user.isEnabled("FICHAS"));
}

TEST_F(Program, EveryLoginStandsOnTheTealGround)
{
    // What shows around the login: the window behind it, which covers the whole screen.
    const auto ground = [this] {
        // Gives an invalid colour when no visible window surrounds the login, so that the
        // comparison with teal fails instead of the grab.
        QWidget* login = user.window();
        QWidget* behind = login->parentWidget();
        if (!behind || !behind->isVisible() || !behind->geometry().contains(login->geometry()))
            return QColor();
        return behind->grab().toImage().pixelColor(1, 1);
    };
    start();
    const QColor atStart = ground();
    EXPECT_NEAR(atStart.hslHue(), theme::Teal.hslHue(), 2);
    EXPECT_NEAR(atStart.hslSaturation(), theme::Teal.hslSaturation(), 8);
    logIn();
    user.press("CAMBIO DE USUARIO");
    EXPECT_EQ(user.screen(), "frmcontraseña");
    EXPECT_EQ(ground(), atStart);
    logIn();
    EXPECT_EQ(user.reads("Empleado :"), "ADMIN");
    leave();
}

TEST_F(Program, CalculatorStartsOrIsSaidToBeMissing)
{
    start();
    logIn();
    user.press("CALCULADORA");
    desktop.hasCalculator = false;
    user.press("CALCULADORA");
    EXPECT_EQ(user.acknowledge(), information("No se encuentra la calculadora"));
    EXPECT_THAT(desktop.started, ElementsAre("calculator"));
    leave();
}

TEST_F(Program, OnlyTheMainWorkstationPacksAndCopies)
{
    sql("UPDATE CONTENEDOR SET USUARIO = 'OTRO'");
    switchBackupOn();
    start();
    logIn();
    user.press("SALIR");
    user.press("NO");
    EXPECT_TRUE(user.isEnabled("FICHAS"));
    leave();
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_FALSE(isPacked() || isBackedUp());

    // The backup is still switched on from above but now points to a folder that does not exist:
    // the copy fails, and packing must have been done nevertheless.
    sql("UPDATE CONTENEDOR SET USUARIO = '', BACKUP = '/no/existe/'");
    start();
    logIn();
    leave();
    EXPECT_EQ(
        user.acknowledge(),
        information("No se ha podido realizar la copia de seguridad.\nLa carpeta \""
                    + QDir::toNativeSeparators("/no/existe/")
                    + "\" no existe en este puesto: conecte su disco o elija otra en Utilidades > Base de "
                      "Datos > Backup."));
    EXPECT_TRUE(isPacked());
    EXPECT_EQ(sql("SELECT USUARIO FROM CONTENEDOR"), "");
}

TEST_F(Program, GivingUpTheWaitAtTheExitEndsWithoutPackingOrCopying)
{
    switchBackupOn();
    start();
    logIn();
    Holder other(installation, Holder::Settings);
    leave();
    // Leaving is the act: its way out is SALIR, as at the start.
    ASSERT_EQ(user.message(), information(StoreWait::Starting.text));
    user.key(Qt::Key_Escape);
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_EQ(user.window(), nullptr);
    // `isPacked` opens a store, which needs the settings that are held until here.
    other.letGo();
    EXPECT_FALSE(isPacked() || isBackedUp());
}

TEST_F(Program, GivingUpTheWaitOfPackingOrOfTheCopyLeavesAtOnceWithNothingCopied)
{
    switchBackupOn();
    struct Case {
        const char* waits;
        Holder::Hold hold;
        QString tool;
    };
    // Another workstation in the middle of writing is connected, so that this one does not pack, and only
    // the copy waits for it.
    const Case cases[] = {{"packing at the exit", Holder::Data, "SALIR"},
                          {"the copy at the exit", Holder::Writer, "SALIR"},
                          {"packing before the next login", Holder::Data, "CAMBIO DE USUARIO"}};
    for (const auto& [waits, hold, tool] : cases) {
        SCOPED_TRACE(waits);
        start();
        logIn();
        Holder other(installation, hold);
        user.press(tool);
        // Of the two tools, only leaving asks for a confirmation; the change of user goes straight
        // on.
        if (tool == "SALIR")
            user.press("SI");
        // Leaving is the act: its way out is SALIR, as at the start.
        ASSERT_EQ(user.message(), information(StoreWait::Starting.text));
        const QList<Button*> buttons = user.window()->findChildren<Button*>();
        ASSERT_EQ(buttons.size(), 1);
        ASSERT_EQ(buttons.first()->accessibleName(), "SALIR");
        user.click(buttons.first(), buttons.first()->rect().center());
        // Giving up ends the program in all three cases, also where a new login was to follow.
        EXPECT_EQ(exitCode, EXIT_SUCCESS);
        EXPECT_EQ(user.window(), nullptr);
        EXPECT_FALSE(isCopyBegun());
        other.letGo();
        EXPECT_FALSE(isPacked());
    }

    // Leaving from the login waits for nothing.
    start();
    {
        // Taken while the login is already on show. Nobody has logged in, so the exit neither
        // packs nor copies, and no message comes.
        const Holder other(installation, Holder::Data);
        user.press("SALIR");
        EXPECT_EQ(exitCode, EXIT_SUCCESS);
    }
    EXPECT_FALSE(isPacked() || isCopyBegun());
}

TEST_F(Program, CopyAtTheExitGoesOnOnceTheOtherWorkstationLetsGo)
{
    switchBackupOn();
    start();
    logIn();
    Holder other(installation, Holder::Writer);
    leave();
    ASSERT_EQ(user.message(), information(StoreWait::Starting.text));
    EXPECT_FALSE(isCopyBegun());
    other.letGo();
    // Gives the waiting program time to find the data free and to finish by itself; no key is
    // pressed.
    user.wait(StoreWait::Moment);
    EXPECT_FALSE(user.message());
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    ASSERT_TRUE(isBackedUp());
    EXPECT_EQ(Store(Installation(folder.filePath("05-03-2026"))).text("PRAGMA integrity_check"), "ok");
}

TEST_F(Program, FirstRunWalksANewShopThroughItsNineSteps)
{
    desktop.firstRun = true;
    start();
    logIn();
    EXPECT_EQ(desktop.firstRunShop, installation.identity());
    const std::array<QString, 2> steps[] = {
        {"CONFIGURE LOS DATOS DE LA EMPRESA", "frmempresa"},
        {"CONFIGURE LOS DATOS DEL EMPLEADO", "frmempleados"},
        {"CONFIGURE LAS VENTAS", "frmconftpv"},
        {"CONFIGURE LAS IMPRESORAS", "frmimpresoras"},
        {"CONFIGURE LA NUMERACION DEL CALZADO", "frmnum"},
        {"CONFIGURE EL TALLAJE DEL TEXTIL", "frmtal"},
        {"CONFIGURE LAS EXISTENCIAS MINIMAS DEL INVENTARIO", "frmexistencias"},
        {"CONFIGURE LAS ETIQUETAS DEL INVENTARIO", "frmetiquetasc"},
        {"CONFIGURE EL DIRECTORIO DEL BACKUP", "frmbackup"},
    };
    for (const auto& [message, screen] : steps) {
        EXPECT_EQ(user.message(), information(message, 4000ms));
        // The message closes by itself after four seconds; the extra moment lets the guard against
        // presses run out, or the next press could be lost.
        user.wait(4000ms + PressGuard::Moment);
        // These two screens open with a box of their own, which has to go before the screen can be
        // read.
        if (screen == "frmnum" || screen == "frmtal")
            user.acknowledge();
        ASSERT_EQ(user.screen(), screen);
        if (screen == "frmetiquetasc") {
            user.press("TEXTIL");
            user.press("CANCELAR");
        }
        // A screen that offers no VOLVER at this point is left by CANCELAR.
        user.press(user.isEnabled("VOLVER") ? "VOLVER" : "CANCELAR");
    }
    // The trigger is stored in the database file and so outlives the connection that made it. It
    // makes the next update of CONTENEDOR fail: after the closing message, a store failure has to
    // be told.
    sql("CREATE TRIGGER LIBRES.broken BEFORE UPDATE ON CONTENEDOR BEGIN SELECT RAISE(ABORT, 'disco averiado'); END");
    user.acknowledge();
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());

    // The failure does not stop the program, and the next login leads straight to the main screen,
    // not through the nine steps again.
    user.press("CAMBIO DE USUARIO");
    logIn();
    EXPECT_EQ(user.screen(), "frmprincipal");
}

TEST_F(Program, FirstRunSkipsWhatTheUserHasNoRightToAndTakesOverAsMainWorkstation)
{
    // Eight rights taken away leave one of the nine steps, the folder of the backup.
    sql("UPDATE USUARIOS SET PER26 = 0, PER2 = 0, PER53 = 0, PER49 = 0, PER51 = 0, PER52 = 0, PER46 = 0, PER54 = 0");
    sql("UPDATE CONTENEDOR SET USUARIO = 'OTRO'");
    desktop.firstRun = true;
    desktop.chosenPath = folder.path();
    start();
    logIn();
    EXPECT_EQ(user.acknowledge(), information("CONFIGURE EL DIRECTORIO DEL BACKUP", 4000ms));
    user.doubleClick("Directorio");
    user.press("ACTIVAR");
    user.press("VOLVER");
    EXPECT_EQ(user.acknowledge(), information("RECUERDE QUE DEBE CONFIGURAR LAS UTILIDADES", 4000ms));
    // The first run put this workstation in the place of OTRO, which is why leaving packs and
    // copies below.
    EXPECT_EQ(sql("SELECT USUARIO FROM CONTENEDOR"), desktop.identity);
    leave();
    EXPECT_TRUE(isPacked() && isBackedUp());
}

TEST_F(Program, ForeignSettingsOrDataAreRefusedNamingTheFile)
{
    const QString data = installation.dataFile();
    const QString settings = installation.settingsFile();
    // Another program's database, of the same version as the shop's.
    const QString foreign = folder.filePath("otra.db");
    // A check of the version alone would let this file through, so the refusal has to come from
    // the missing table.
    SQLite::Database(foreign.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE NOTAS (TEXTO TEXT); PRAGMA user_version = 1");
    // And, of the same version too, one with every table of each file but none of its columns.
    const auto lookalike = [&](const QString& of) {
        const QString file = folder.filePath("parecida-" + QFileInfo(of).fileName());
        SQLite::Database made(file.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        const SQLite::Database original(of.toStdString());
        // Names that begin with `sqlite_` are reserved by SQLite, which refuses to create such
        // tables by hand.
        SQLite::Statement tables(original, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                           "LIKE 'sqlite%'");
        while (tables.executeStep())
            made.exec("CREATE TABLE \"" + tables.getColumn(0).getString() + "\" (OTRA TEXT)");
        made.exec("PRAGMA user_version = 1");
        return file;
    };
    const std::array<QString, 3> cases[] = {
        {data, settings, "no tiene la tabla"},
        {settings, data, "no tiene la tabla"},
        {foreign, settings, "no tiene la tabla"},
        {foreign, data, "no tiene la tabla"},
        {lookalike(data), data, "no tiene la columna"},
        {lookalike(settings), settings, "no tiene la columna"},
    };
    for (const auto& [copied, over, reason] : cases) {
        SCOPED_TRACE(QString("%1 over %2").arg(copied, over).toStdString());
        // Read before the overwriting and put back at the end of each pass, so that one wrong file
        // is tried at a time.
        const QByteArray sound = contentOf(over);
        const QByteArray content = contentOf(copied);
        overwrite(over, content);
        start();
        const QString text = user.acknowledge().text;
        EXPECT_THAT(text, HasText("dañada. Restaure una copia de seguridad ("));
        EXPECT_THAT(text, HasText(reason));
        EXPECT_THAT(text, HasText("Archivo: " + QDir::toNativeSeparators(over)));
        EXPECT_EQ(exitCode, EXIT_FAILURE);
        EXPECT_TRUE(contentOf(over) == content);
        overwrite(over, sound);
    }
    start();
    logIn();
    leave();
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
}

TEST_F(Program, EmptyOrZeroedDataIsCalledSoInSpanishNamingTheFile)
{
    const QString empty = "El archivo de datos está vacío. Restaure una copia de seguridad\nArchivo: ";
    const QString damaged = "La base de datos está dañada. Restaure una copia de seguridad\nArchivo: ";
    const auto zeroed = [](QByteArray content) {
        // For 8192 bytes a quarter is 2048: bytes 2048 to 6143 become zero, while the header at
        // the beginning stays, so the file still looks like a database.
        const qsizetype quarter = content.size() / 4;
        return content.replace(quarter, 2 * quarter, QByteArray(2 * quarter, '\0'));
    };
    for (const QString& file : {installation.dataFile(), installation.settingsFile()}) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray sound = contentOf(file);
        // SQLite takes an empty file for a new, empty database and reports no damage, hence a
        // message of its own.
        const std::pair<QByteArray, QString> cases[] = {{{}, empty}, {zeroed(sound), damaged}};
        for (const auto& [content, refusal] : cases) {
            overwrite(file, content);
            start();
            EXPECT_EQ(user.acknowledge(), information(refusal + QDir::toNativeSeparators(file)));
            EXPECT_EQ(exitCode, EXIT_FAILURE);
            EXPECT_TRUE(contentOf(file) == content);
        }
        overwrite(file, sound);
    }
}

TEST_F(Program, DataThatMayNotBeWrittenIsToldAtTheStart)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    // SQLite opens such a file for reading alone: the workstation would reach the login and fail at COBRAR.
    for (const QString& file : {installation.dataFile(), installation.settingsFile()}) {
        SCOPED_TRACE(file.toStdString());
        // The rights go from one of the two files in each pass, and the message has to name that
        // one.
        const AnotherUser another(folder.path(), {file}, AnotherUser::Writable);
        start();
        EXPECT_EQ(user.acknowledge(),
                  information("No hay permiso para escribir en el archivo de los datos ("
                              + QDir::toNativeSeparators(file)
                              + "). Pida a quien administra los equipos de la tienda que dé a este usuario "
                                "permiso para escribir en él y en su carpeta."));
        EXPECT_EQ(exitCode, EXIT_FAILURE);
    }
#endif
}

TEST_F(Program, LockFolderThatMayNotBeWrittenIsToldAtTheStart)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    // Not being able to write this lock is enough to end the program before the login appears.
    const AnotherUser another(folder.path(), {installation.locksFolder() + "/puestos.lock"});
    start();
    EXPECT_EQ(
        user.acknowledge(),
        information("No hay permiso para escribir en la carpeta de los bloqueos ("
                    + QDir::toNativeSeparators(installation.locksFolder())
                    + "). Pida a quien administra los equipos de la tienda que dé a este usuario permiso "
                      "para escribir en ella y en sus archivos."));
    EXPECT_EQ(exitCode, EXIT_FAILURE);
#endif
}

} // namespace tarvelo
