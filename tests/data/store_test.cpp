/*
 * Exercises a shop's storage end to end: installing it, opening it, writing to its two SQLite
 * files, locking and logging in. Tests of refusals prepare a fault, such as altered bytes, a
 * dropped column, withdrawn permissions or a failed deletion, compare the text of the StoreError,
 * and then check that the files are unchanged or whole. Several loops run their cases on the same
 * installation, so each turn has to undo what it changed before the next begins. Tests that take
 * permissions away are skipped on Windows.
 */
#include "core/text.h"
#include "data/accounts.h"
#include "data/lookups.h"
#include "data/new_data.h"
#include "data/settings.h"
#include "data/sqlite_errors.h"
#include "installer/installer.h"
#include "support/fixtures.h"

#include <QDirIterator>
#include <QScopeGuard>
#include <QUuid>

namespace tarvelo {

TEST_F(StoreTest, NewShopIsUsable)
{
    EXPECT_EQ(logIn(store, "ADMIN", " admin ").value().rights, Rights::all());
    EXPECT_EQ(paymentForms(store).front().name, "CONTADO");
    EXPECT_EQ(provinceOf(store, "52001"), "MELILLA");
    EXPECT_THAT(countries(store), AllOf(Contains("ESPAÑA"), Contains("ALEMANIA"), SizeIs(testing::Gt(240))));
    for (const Kind kind : {Kind::Calzado, Kind::Textil}) {
        for (const Gender gender : gendersOf(kind)) {
            // The empty label added at the end makes one check do two jobs: removeDuplicates
            // answers 0 just when the labels differ from each other and none of them is empty.
            QStringList labels = sizeLabels(store, kind, gender) << "";
            EXPECT_EQ(labels.removeDuplicates(), 0);
        }
    }
    for (const Gender gender : gendersOf(Kind::Calzado))
        EXPECT_EQ(usSizeLabels(store, gender).size(), sizeLabels(store, Kind::Calzado, gender).size());
}

TEST_F(StoreTest, NewShopHasItsDataProtectionNotice)
{
    NEEDS_LINUX_TOOLS("pdftotext");
    EXPECT_THAT(Printed{.pdfFile = installation.privacyNotice()}.text(), HasText("datos personales"));
}

TEST_F(StoreTest, InstallingRefusesAFolderWithData)
{
    const QByteArray before = contentOf(installation.dataFile());
    EXPECT_THROW(install(installation, "OTRA", desktop.today()), Failure);
    EXPECT_EQ(contentOf(installation.dataFile()), before);
}

TEST_F(StoreTest, EveryNewShopHasAnIdentityOfItsOwn)
{
    const Installation other(folder.filePath("otra"));
    // The list starts with the fixture's own shop, so the two made below give three identities to
    // compare, and one repeated after the folder was emptied would show as a duplicate.
    QStringList identities{installation.identity()};
    for (int made = 0; made < 2; ++made) {
        // The second time in the same folder, once the first shop is gone from it.
        QDir(other.folder()).removeRecursively();
        install(other, "ADMIN", desktop.today());
        identities << other.identity();
    }
    for (const QString& identity : identities)
        EXPECT_FALSE(QUuid(identity).isNull()) << identity.toStdString();
    EXPECT_EQ(identities.removeDuplicates(), 0);

    QFile::remove(other.identityFile());
    EXPECT_EQ(other.identity(), "");
}

TEST_F(StoreTest, AShopThatCannotBeMadeLeavesItsFolderAsItWas)
{
    const auto entriesOf = [](const QString& root) {
        QStringList entries;
        // Hidden entries are listed too, so that a leftover dot file counts. QDirIterator promises
        // no order, hence the sort, and the paths are relative to the root.
        for (QDirIterator each(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDirIterator::Subdirectories);
             each.hasNext();)
            entries << QDir(root).relativeFilePath(each.next());
        entries.sort();
        return entries;
    };
    // Each in the way of another step: a layout, a folder after the layouts, the last file.
    for (const QString in_the_way : {"informes/base-compra.json/", "Logo", "REGENERAR.krt/"}) {
        const Installation attempt(folder.filePath("intento"));
        QDir(attempt.folder()).removeRecursively();
        const QString blocker = attempt.folder() + "/" + in_the_way;
        ASSERT_TRUE(QDir().mkpath(attempt.folder() + "/ayuda"));
        // A name ending in a slash becomes a folder where the installer wants a file, and Logo
        // becomes a file where it wants a folder. Either way that step cannot succeed, and what
        // came before it has to be undone.
        ASSERT_TRUE(blocker.endsWith('/') ? QDir().mkpath(blocker)
                                          : QFile(blocker).open(QIODevice::WriteOnly));
        overwrite(attempt.folder() + "/notas.txt", "de antes");
        // Taken after the blocker and the note are in place, so the installer must remove what it
        // made and keep both of these, as well as the empty folder ayuda.
        const QStringList before = entriesOf(attempt.folder());

        EXPECT_THROW(install(attempt, "ADMIN", desktop.today()), Failure) << in_the_way.toStdString();
        EXPECT_EQ(entriesOf(attempt.folder()), before) << in_the_way.toStdString();
        EXPECT_EQ(contentOf(attempt.folder() + "/notas.txt"), "de antes");
    }
}

TEST_F(StoreTest, FirstPasswordComesFromTheEnvironmentAndIsKeptOnlyHashed)
{
    // The environment belongs to the whole process, so the variable is removed on every way out,
    // even when an exception ends the test early, and later tests see the default.
    const auto restore = qScopeGuard([] { qunsetenv("TARVELO_CLAVE_INICIAL"); });
    qunsetenv("TARVELO_CLAVE_INICIAL");
    EXPECT_EQ(initialPassword(), "ADMIN");
    QList<const char*> unusables = {"   ", "ONCELETRASX"};
    // Windows removes a variable that is set to nothing, which leaves the first password "ADMIN".
    if (QSysInfo::productType() != "windows")
        unusables << "";
    for (const char* unusable : unusables) {
        qputenv("TARVELO_CLAVE_INICIAL", unusable);
        EXPECT_THROW(initialPassword(), Failure) << unusable;
    }
    // Spaces and small letters are given here and SECRETA logs in below, so the password is
    // trimmed and compared without regard to case. ADMIN must then fail: the variable replaces the
    // first password and does not add a second.
    qputenv("TARVELO_CLAVE_INICIAL", " secreta ");
    const Installation other(folder.filePath("otra"));
    install(other, initialPassword(), desktop.today());
    Store shop(other);
    EXPECT_TRUE(logIn(shop, "ADMIN", "SECRETA"));
    EXPECT_FALSE(logIn(shop, "ADMIN", "ADMIN"));
    EXPECT_THAT(shop.text("SELECT CLAVE FROM DEPENDIENTES"), Not(HasText("SECRETA")));
}

TEST_F(StoreTest, BadDataIsRefusedAndLeftAlone)
{
    const Installation empty(folder.filePath("vacia"));
    EXPECT_THROW(Store{empty}, StoreError);
    EXPECT_FALSE(QFileInfo::exists(empty.folder()));

    const QByteArray sound = contentOf(installation.dataFile());
    QByteArray newer = sound;
    // SQLite keeps user_version in bytes 60 to 63 of the file header, highest byte first, so this
    // sets its lowest byte to 99 and leaves the rest of the file sound.
    newer[63] = 99;
    // Half a file disagrees with the page count in its header; the third case pads it back to full
    // size, so that the length alone gives nothing away. An empty file needs a message of its own
    // because SQLite takes one as a new database without tables.
    const std::pair<QByteArray, QString> cases[] = {
        {newer, "versión desconocida"},
        {sound.first(sound.size() / 2), "dañada"},
        {sound.first(sound.size() / 2).leftJustified(sound.size(), 'x'), "dañada"},
        {QByteArray(8192, 'x'), "dañada"},
        {{}, "El archivo de datos está vacío"},
    };
    for (const auto& [content, reason] : cases) {
        overwrite(installation.dataFile(), content);
        try {
            const Store refused(installation);
            ADD_FAILURE() << "opened, though " << reason.toStdString();
        } catch (const StoreError& error) {
            EXPECT_THAT(error.text(), HasText(reason));
            EXPECT_THAT(error.text(),
                        HasText("Archivo: " + QDir::toNativeSeparators(installation.dataFile())));
        }
        EXPECT_TRUE(contentOf(installation.dataFile()) == content);
    }
}

TEST_F(StoreTest, TransactionIsAllOrNothingAcrossBothFiles)
{
    breakTable("TIENDAS", "INSERT");
    // The colour is committed by the inner transaction before the insert into TIENDAS fails, yet
    // it has to vanish with the rest: an inner commit stores nothing until the outer one does. The
    // same steps run again once the table is mended, which shows that the failed attempt left no
    // transaction open.
    const auto act = [this] {
        Transaction outer(store, Writes::Both);
        store.update("CONTENEDOR", {{"EXISTEN", 7}});
        Transaction inner(store);
        store.insert("COLORES", {{"NOMBRE", "ROJO"}});
        inner.commit();
        store.insert("TIENDAS", {{"NOMBRE", "CENTRO"}});
        outer.commit();
    };
    EXPECT_THROW(act(), StoreError);
    EXPECT_EQ(readContenedor(store).minimumStock, 1);
    EXPECT_THAT(colours(store), SizeIs(1));

    mendTables();
    act();
    Store other(installation);
    EXPECT_EQ(readContenedor(other).minimumStock, 7);
    EXPECT_THAT(colours(other), SizeIs(2));
}

TEST_F(StoreTest, BusyStoreIsWaitedFor)
{
    Store other(installation);
    Transaction holding(other, Writes::Settings);
    other.update("CONTENEDOR", {{"EXISTEN", 5}});
    int waits = 0;
    // Both connections live in one thread, so the holder can let go only from inside the handler,
    // which the store calls while it is kept waiting; answering true asks it to try again. The
    // third call commits 5, and the waiting update then makes 6 of it, not 2 of the old 1.
    store.setWaitHandler([&] {
        if (++waits == 3)
            holding.commit();
        return true;
    });
    store.execute("UPDATE CONTENEDOR SET EXISTEN = EXISTEN + 1");
    EXPECT_EQ(readContenedor(store).minimumStock, 6);
}

TEST_F(StoreTest, LocksExcludeEachOtherButNoWriter)
{
    AdvisoryLock first(installation, "EMPRESA");
    AdvisoryLock second(installation, "EMPRESA");
    ASSERT_TRUE(first.tryLock(AdvisoryLock::Exclusive));
    EXPECT_FALSE(second.tryLock(AdvisoryLock::Exclusive));
    EXPECT_EQ(store.update("EMPRESA", {{"CIF", "B1"}}), 1);
    first.unlock();
    EXPECT_TRUE(second.tryLock(AdvisoryLock::Exclusive));

    auto other = std::make_unique<Store>(installation);
    // With a second Store open neither may run the function, and FAIL would report it if one did.
    // Destroying that Store ends its connection, and then whileAlone answers true.
    EXPECT_FALSE(store.whileAlone([] { FAIL(); }));
    EXPECT_FALSE(other->whileAlone([] { FAIL(); }));
    other.reset();
    EXPECT_TRUE(store.whileAlone([] {}));
}

TEST_F(StoreTest, LockThatMayNotBeWrittenIsRefusedAndNeverHeld)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString locks = installation.locksFolder();
    const QString refusal = "No hay permiso para escribir en la carpeta de los bloqueos ("
                            + QDir::toNativeSeparators(locks) + "). Pida a quien administra";
    // A lock file that another user made, and one yet to be made in a folder of theirs.
    const std::array<QString, 2> cases[] = {{"puestos", locks + "/puestos.lock"}, {"TPV", locks}};
    for (const auto& [name, unwritable] : cases) {
        SCOPED_TRACE(name.toStdString());
        const AnotherUser another(folder.path(), {unwritable});
        AdvisoryLock first(installation, name);
        AdvisoryLock second(installation, name);
        for (AdvisoryLock* lock : {&first, &second}) {
            for (const AdvisoryLock::Mode mode : {AdvisoryLock::Exclusive, AdvisoryLock::Shared}) {
                // The answer false means that someone else holds the lock, so it would mislead
                // here: the attempt has to throw, and a plain return of either value is reported
                // as a failure. The second lock is tried as well because a refused first one must
                // not count as a holder.
                try {
                    EXPECT_FALSE(lock->tryLock(mode)) << "held with " << mode;
                    ADD_FAILURE() << "not refused with " << mode;
                } catch (const StoreError& error) {
                    EXPECT_THAT(error.text(), HasText(refusal));
                }
            }
        }
        // Nor does it start, and so it never packs beside the workstations that are connected.
        if (name == "puestos") {
            EXPECT_THROW(Store{installation}, StoreError);
        }
    }
    // The refusals left nothing behind.
    AdvisoryLock taken(installation, "TPV");
    EXPECT_TRUE(taken.tryLock(AdvisoryLock::Exclusive));
    EXPECT_TRUE(store.whileAlone([] {}));
#endif
}

#ifndef Q_OS_WIN
namespace {

QString dataFolderRefusal(const QString& folder)
{
    return "No hay permiso para escribir en la carpeta de los datos (" + QDir::toNativeSeparators(folder)
           + "). Pida a quien administra los equipos de la tienda que dé a este usuario permiso para escribir "
             "en ella y en sus archivos.";
}

} // namespace
#endif

TEST_F(StoreTest, DataThatMayNotBeWrittenOrReadIsRefusedNamingTheFileOrItsFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const auto fileRefusal = [](const QString& file) {
        return "No hay permiso para escribir en el archivo de los datos (" + QDir::toNativeSeparators(file)
               + "). Pida a quien administra los equipos de la tienda que dé a este usuario permiso para "
                 "escribir en él y en su carpeta.";
    };
    // SQLite would open either file for reading alone, and fail only at the first write; and it must make
    // the journal of each beside it.
    const std::pair<QString, QString> cases[] = {
        {installation.dataFile(), fileRefusal(installation.dataFile())},
        {installation.settingsFile(), fileRefusal(installation.settingsFile())},
        {installation.dataFolder(), dataFolderRefusal(installation.dataFolder())},
        {installation.settingsFolder(), dataFolderRefusal(installation.settingsFolder())},
    };
    for (const auto& [unwritable, refusal] : cases) {
        SCOPED_TRACE(unwritable.toStdString());
        const AnotherUser another(folder.path(), {unwritable}, AnotherUser::Writable);
        try {
            const Store refused(installation);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.text(), refusal);
        }
    }
    // Nor may it read them, where SQLite named neither.
    for (const QString& file : {installation.dataFile(), installation.settingsFile()}) {
        SCOPED_TRACE(file.toStdString());
        const AnotherUser another(folder.path(), {}, AnotherUser::Writable);
        // Kept before all rights are removed, because setPermissions replaces the whole set. They
        // go back within the same turn, so that the next turn has just the other file unreadable.
        const QFile::Permissions permissions = QFile::permissions(file);
        ASSERT_TRUE(QFile::setPermissions(file, {}));
        try {
            const Store refused(installation);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.text(), "No se pueden abrir los datos de la tienda\nArchivo: "
                                        + QDir::toNativeSeparators(file));
        }
        QFile::setPermissions(file, permissions);
    }
    // The refusals left nothing behind, and whoever may write it all works on the shop.
    EXPECT_THAT(QDir(installation.dataFolder()).entryList(QDir::Files), ElementsAre("BRISONDO.DBC"));
    EXPECT_THAT(QDir(installation.settingsFolder()).entryList(QDir::Files),
                ElementsAre("LIBRES.DB", "TIENDA.ID"));
    const AnotherUser another(folder.path(), {}, AnotherUser::Writable);
    Store writer(installation);
    Transaction both(writer, Writes::Both);
    writer.insert("COLORES", {{"NOMBRE", "ROJO"}});
    writer.execute("UPDATE CONTENEDOR SET BACKUPV = 1");
    both.commit();
    EXPECT_EQ(store.number("SELECT count(*) FROM COLORES WHERE NOMBRE = 'ROJO'"), 1);
#endif
}

TEST_F(StoreTest, StartKnowsEveryTableAndColumnOfANewShop)
{
    for (const QString database : {"main", "LIBRES"}) {
        std::map<QString, QStringList> made;
        for (const MadeTable& table : madeTables(database))
            made[table.name] = table.columns;
        std::map<QString, QStringList> stored;
        store.forEach(
            QString("SELECT t.name, c.name FROM %1.sqlite_schema AS t, pragma_table_info(t.name, ?) AS c "
                    "WHERE t.type = 'table' AND t.name <> 'sqlite_sequence' ORDER BY c.cid")
                .arg(database),
            {database}, [&](const Row& row) { stored[row.text(0)] << row.text(1); });
        EXPECT_EQ(made, stored) << database.toStdString();
    }
}

TEST_F(StoreTest, FileWithItsTablesButOtherColumnsIsRefusedNamingIt)
{
    const QString data = installation.dataFile();
    const QString settings = installation.settingsFile();
    // Columns of the schema, of the rights table and of the size model.
    const std::tuple<QString, QString, QString> cases[] = {
        {data, "ALTER TABLE DEPENDIENTES RENAME COLUMN COD_DEP TO CODIGO",
         "DEPENDIENTES no tiene la columna COD_DEP"},
        {data, "ALTER TABLE USUARIOS DROP COLUMN PER54", "USUARIOS no tiene la columna PER54"},
        {data, "ALTER TABLE ZAPATOS DROP COLUMN ZS11", "ZAPATOS no tiene la columna ZS11"},
        {settings, "ALTER TABLE CONTENEDOR DROP COLUMN BACKUPV", "CONTENEDOR no tiene la columna BACKUPV"},
        {settings, "ALTER TABLE CSEÑORA DROP COLUMN A1", "CSEÑORA no tiene la columna A1"},
    };
    for (const auto& [file, change, missing] : cases) {
        SCOPED_TRACE(change.toStdString());
        // Two snapshots serve two ends: sound puts the file back for the next case, and changed,
        // taken once the temporary connection has closed, shows that the refusal did not touch the
        // altered file either.
        const QByteArray sound = contentOf(file);
        SQLite::Database(file.toStdString(), SQLite::OPEN_READWRITE).exec(change.toStdString());
        const QByteArray changed = contentOf(file);
        try {
            const Store refused(installation);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.text(), "La base de datos está dañada. Restaure una copia de seguridad (la tabla "
                                        + missing + ")\nArchivo: " + QDir::toNativeSeparators(file));
        }
        EXPECT_TRUE(contentOf(file) == changed);
        overwrite(file, sound);
    }
    // A column beside its own does no harm.
    store.execute("ALTER TABLE FACTURA ADD COLUMN NOTAS TEXT");
    EXPECT_EQ(Store(installation).number("SELECT count(*) FROM DEPENDIENTES"), 1);
}

TEST_F(StoreTest, WriteRefusedLaterNamesTheFolderThatRefusedIt)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString tables = installation.dataFolder();
    const QString settings = installation.settingsFolder();
    // Rights taken away while the program runs: SQLite may no longer make the journal beside a file.
    const std::tuple<QStringList, Writes, QString> cases[] = {
        {{tables}, Writes::Tables, tables},
        {{settings}, Writes::Settings, settings},
        {{tables, settings}, Writes::Tables, tables},
        {{tables, settings}, Writes::Settings, settings},
    };
    // The last two cases withdraw both folders, so the folder named has to come from what the
    // transaction writes and not from the first folder found unwritable.
    for (const auto& [unwritable, writes, named] : cases) {
        SCOPED_TRACE(QString("%1 of %2").arg(int(writes)).arg(unwritable.join(", ")).toStdString());
        const AnotherUser another(folder.path(), unwritable, AnotherUser::Writable);
        try {
            Transaction act(store, writes);
            if (writes == Writes::Tables)
                store.insert("COLORES", {{"NOMBRE", "ROJO"}});
            else
                store.execute("UPDATE CONTENEDOR SET BACKUPV = 1");
            act.commit();
            ADD_FAILURE() << "written";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.text(), dataFolderRefusal(named));
        }
    }
    EXPECT_EQ(store.number("SELECT count(*) FROM COLORES WHERE NOMBRE = 'ROJO'"), 0);
#endif
}

namespace {

/// Stores two colours, two settings or all four in one act.
void actOn(Store& store, Writes writes)
{
    // Either half makes two changes: two rows in the tables, or BACKUPV from 0 to 1 and EXISTEN
    // from 1 to 9 in the settings. storedOf counts them one by one, so an act stored in part shows
    // as a number in between.
    Transaction act(store, writes);
    if (writes != Writes::Settings) {
        store.insert("COLORES", {{"NOMBRE", "ROJO"}});
        store.insert("COLORES", {{"NOMBRE", "VERDE"}});
    }
    if (writes != Writes::Tables)
        store.execute("UPDATE CONTENEDOR SET BACKUPV = 1, EXISTEN = 9");
    act.commit();
}

/// How much of what actOn stores is in the shop, read by a new connection, which finishes or undoes
/// whatever commit was left unfinished; and whether both files are whole after that, with no journal left.
std::pair<int, bool> storedOf(const Installation& installation)
{
    Store reader(installation);
    // SQLite gives a comparison as 1 or 0, so the sum is 2 for the colours plus 1 for BACKUPV and
    // 1 for EXISTEN: 4 after an act on both files, 2 after one on either, and 2 instead of 4 if
    // just one file had been committed.
    const qint64 stored =
        reader.number("SELECT (SELECT count(*) FROM COLORES WHERE NOMBRE IN ('ROJO', 'VERDE'))"
                      " + (SELECT BACKUPV + (EXISTEN = 9) FROM CONTENEDOR)");
    // This has to follow the count: a journal left by an unfinished commit is rolled back when its
    // file is next read, so looking for the journals sooner would find them still there.
    const bool whole = reader.text("PRAGMA main.integrity_check") == "ok"
                       && reader.text("PRAGMA LIBRES.integrity_check") == "ok"
                       && !QFileInfo::exists(installation.dataFile() + "-journal")
                       && !QFileInfo::exists(installation.settingsFile() + "-journal");
    return {int(stored), whole};
}

} // namespace

TEST_F(StoreTest, WriteRefusedInTheMiddleOfACommitNamesTheFolderAndLeavesTheDataWhole)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString tables = installation.dataFolder();
    const QString settings = installation.settingsFolder();
    // The write right of a folder goes when the commit has written the file and comes to delete a journal
    // beside it, which SQLite then reports as a fault of the disk: the journal of one file, or with both
    // the super-journal, whose deletion is the moment of the commit. The settings' journal after that
    // moment leaves the commit done, and the journal to whatever reads the settings next. Wine answers
    // that it has deleted the journal, and leaves it.
    struct Case {
        Writes writes;
        QString deleted;
        QString folder;
        bool done;
        bool asWine = false;
    };
    const Case cases[] = {
        {Writes::Tables, "BRISONDO.DBC-journal", tables, false},
        {Writes::Settings, "LIBRES.DB-journal", settings, false},
        {Writes::Both, "BRISONDO.DBC-mj", tables, false},
        {Writes::Both, "LIBRES.DB-journal", settings, true},
        {Writes::Tables, "BRISONDO.DBC-journal", tables, false, true},
        {Writes::Both, "BRISONDO.DBC-mj", tables, false, true},
    };
    for (const auto& [writes, deleted, taken, done, asWine] : cases) {
        SCOPED_TRACE(deleted.toStdString() + (asWine ? " as Wine" : ""));
        const AnotherUser another(folder.path(), {}, AnotherUser::Writable);
        const QFile::Permissions rights = QFile::permissions(taken);
        bool armed = false;
        // Called as SQLite comes to delete a file. The first match disarms it and takes the write
        // right from the folder; SQLITE_OK then lets the deletion go on and fail by itself, while
        // SQLITE_DONE passes for a deletion that never happened. The start of the name is compared
        // because SQLite adds its own characters after -mj.
        const BeforeDeleting refusing([&](const QString& file) {
            if (!armed || !QFileInfo(file).fileName().startsWith(deleted))
                return SQLITE_OK;
            armed = false;
            EXPECT_TRUE(QFile::setPermissions(
                taken,
                rights & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther)));
            return asWine ? SQLITE_DONE : SQLITE_OK;
        });
        const int all = writes == Writes::Both ? 4 : 2;
        {
            Store writer(installation);
            armed = true;
            try {
                actOn(writer, writes);
                EXPECT_TRUE(done) << "written";
            } catch (const StoreError& error) {
                EXPECT_FALSE(done) << "refused";
                EXPECT_EQ(error.text(), dataFolderRefusal(taken));
            }
            EXPECT_FALSE(armed) << "the commit deleted no such file";
            // Until the right comes back, whatever reads the file finds the journal that it cannot delete.
            const QString bothFiles =
                "SELECT (SELECT count(*) FROM COLORES) + (SELECT count(*) FROM CONTENEDOR)";
            try {
                writer.number(bothFiles);
                ADD_FAILURE() << "read";
            } catch (const StoreError& error) {
                EXPECT_EQ(error.text(), dataFolderRefusal(taken));
            }
            // The right returns while the writer is still open, because the point is that the
            // connection recovers and not just a new one. One colour and one settings row exist
            // from the start, hence at least 2.
            QFile::setPermissions(taken, rights);
            // Then the same connection works again.
            EXPECT_GE(writer.number(bothFiles), 2);
        }
        // The writer is closed by now, so this reads what the disk holds. With both files the
        // result must be 4 or 0; a 2 would mean that the commit split.
        const auto [stored, whole] = storedOf(installation);
        EXPECT_TRUE(whole);
        EXPECT_EQ(stored, done ? all : 0);
        // Once the right is back, the act is stored.
        if (stored == 0)
            actOn(store, writes);
        // Acting again is right only when nothing was stored: after the finished case a repeat
        // would add two more colours and make the count 6.
        EXPECT_EQ(storedOf(installation).first, all);
        store.execute("DELETE FROM COLORES WHERE NOMBRE IN ('ROJO', 'VERDE')");
        store.execute("UPDATE CONTENEDOR SET BACKUPV = 0, EXISTEN = 1");
    }
#endif
}

TEST_F(StoreTest, FaultOfTheDiskInTheMiddleOfACommitNamesTheFileInSpanish)
{
    // A disk that fails as the commit comes to delete the journal of the tables, once; or that answers
    // that it has deleted it, and keeps it.
    for (const int answer : {SQLITE_IOERR_DELETE, SQLITE_DONE}) {
        SCOPED_TRACE(answer);
        bool failing = false;
        // No permission changes here, the answer itself is the fault, so the message must blame
        // the disk and name the file instead of a folder. It disarms itself at the first match,
        // which lets SQLite delete the journal later when a new connection undoes the commit.
        const BeforeDeleting faulty([&](const QString& file) {
            if (!failing || !file.endsWith("BRISONDO.DBC-journal"))
                return SQLITE_OK;
            failing = false;
            return answer;
        });
        {
            Store writer(installation);
            failing = true;
            try {
                actOn(writer, Writes::Tables);
                ADD_FAILURE() << "written";
            } catch (const StoreError& error) {
                EXPECT_EQ(error.text(),
                          "No se puede leer o escribir en el disco de los datos ("
                              + QDir::toNativeSeparators(installation.dataFile())
                              + "). Puede que el disco falle, o que se haya perdido la conexión "
                                "con el equipo que comparte su carpeta.");
            }
            EXPECT_FALSE(failing);
        }
        // The journal left behind undoes the commit.
        const auto [stored, whole] = storedOf(installation);
        EXPECT_TRUE(whole);
        EXPECT_EQ(stored, 0);
    }
}

TEST_F(StoreTest, NewLocksTakeTheOwnerAndPermissionsOfTheData)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows gives a new file the permissions of its folder by itself";
#else
    const Installation shop(folder.filePath("otra"));
    install(shop, "ADMIN", desktop.today());
    // Written by the shop's group alone, and when the test may, owned by another user, with the folders.
    constexpr QFile::Permissions Data =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(shop.dataFile(), Data));
    ASSERT_TRUE(QFile::setPermissions(shop.settingsFile(), Data));
    if (AnotherUser::isRoot()) {
        outputOf("chown",
                 {"-R", QString("%1:%1").arg(AnotherUser::Nobody), shop.dataFolder(), shop.settingsFolder()});
    }
    // Opening the shop is what makes the locks folder and puestos.lock, so it has to come after
    // the rights and the owner of the data are set. EMPRESA.lock comes later, into a folder that
    // exists by then.
    Store(shop).number("SELECT 1");
    AdvisoryLock later(shop, "EMPRESA");
    ASSERT_TRUE(later.tryLock(AdvisoryLock::Exclusive));
    later.unlock();

    const QFileInfo data(shop.dataFile());
    // QFileInfo adds flags for the current user to those of owner, group and others, so they are
    // masked out before comparing. The expected folder has the same rights as the data plus the
    // execute right for owner and group, without which neither could enter it.
    constexpr QFile::Permissions Kept = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                        | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const std::pair<QString, QFile::Permissions> made[] = {
        {shop.locksFolder(), Data | QFile::ExeOwner | QFile::ExeGroup},
        {shop.locksFolder() + "/puestos.lock", Data},
        {shop.locksFolder() + "/EMPRESA.lock", Data},
    };
    for (const auto& [path, permissions] : made) {
        const QFileInfo file(path);
        EXPECT_EQ(file.permissions() & Kept, permissions) << path.toStdString();
        EXPECT_EQ(file.ownerId(), data.ownerId()) << path.toStdString();
        EXPECT_EQ(file.groupId(), data.groupId()) << path.toStdString();
    }
    EXPECT_THAT(QDir(shop.locksFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("EMPRESA.lock", "puestos.lock"));

    // Whoever may write the data may take the locks.
    const AnotherUser another(folder.path(), {});
    AdvisoryLock theirs(shop, "EMPRESA");
    EXPECT_TRUE(theirs.tryLock(AdvisoryLock::Exclusive));
    Store other(shop);
    EXPECT_EQ(other.number("SELECT count(*) FROM DEPENDIENTES"), 1);
#endif
}

TEST_F(StoreTest, LoginVerifiesEveryNamesake)
{
    const EmployeeCode first = addEmployee("ANA", "CAJERA", {Right::Venta});
    addEmployee("ANA");
    const EmployeeCode third = addEmployee("ANA");
    // The third ANA is reached just if the search goes on after her namesakes' passwords fail. Her
    // type 99 leaves her without rights, yet she may log in. The hash is made of otra and OTRA is
    // typed, so case is levelled before hashing.
    store.update("DEPENDIENTES", {{"CLAVE", hashPassword("otra")}, {"COD_TIP", 99}}, "COD_DEP = ?", {third});

    const Login login = logIn(store, "ANA", "CLAVE").value();
    EXPECT_EQ(login.employee, first);
    EXPECT_EQ(login.rights, Rights{Right::Venta});
    const Login typeless = logIn(store, "ANA", "OTRA").value();
    EXPECT_EQ(typeless.employee, third);
    EXPECT_EQ(typeless.rights, Rights());
    EXPECT_FALSE(logIn(store, "AN", "CLAVE"));
    EXPECT_FALSE(logIn(store, "ANA", "CLAV"));
    // The standard Argon2 form records version 19, 19456 KiB of memory and two passes with the
    // hash, so a change of these costs shows here. Hashing the same word twice differs because of
    // the random salt, so a password has to be verified against the stored hash and cannot be
    // looked up by equality.
    EXPECT_TRUE(store.text("SELECT CLAVE FROM DEPENDIENTES").startsWith("$argon2id$v=19$m=19456,t=2"));
    EXPECT_NE(hashPassword("CLAVE"), hashPassword("CLAVE"));
}

} // namespace tarvelo
