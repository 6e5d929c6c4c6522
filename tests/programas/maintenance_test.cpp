/*
 * Drives packing (`regenerar`) and `backup` against an installation on disk, and looks at the
 * rows, files and error texts they leave. The fixture's `store` stays connected, so what packing
 * may remove depends on which other `Store` objects live at that moment; the inner braces in the
 * tests set those lifetimes. Backups go into a folder named after the day, opened as `copy`,
 * itself an installation that can be opened or backed up again.
 */
#include "data/accounts.h"
#include "data/sqlite_errors.h"
#include "installer/installer.h"
#include "pos/ticket_reduction.h"
#include "pos/tickets.h"
#include "programas/maintenance.h"
#include "support/fixtures.h"

#include <QDirIterator>
#include <QScopeGuard>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tarvelo {
namespace {

class Maintenance : public StoreTest {
protected:
    static QStringList filesIn(const QString& root)
    {
        QStringList files;
        for (QDirIterator each(root, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            files << QDir(root).relativeFilePath(each.next());
        // QDirIterator promises no order, and `ElementsAre` and the list comparisons go by
        // position.
        files.sort();
        return files;
    }

    /// What the backup into `backups` says when it fails; empty when it is made.
    QString failureOf(const QString& backups)
    {
        try {
            backup(installation, backups, desktop.today());
            return {};
        } catch (const Failure& failure) {
            return failure.text();
        }
    }

    // The name is fixed, while the tests pass `desktop.today()`: both must mean the same day, or
    // the tests look in a folder that nothing writes.
    const Installation copy{folder.filePath("05-03-2026")};
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

const QString Failed = "No se ha podido realizar la copia de seguridad.\n";

} // namespace

TEST_F(Maintenance, PackingRemovesMarkedRowsOnlyWhileAloneAndFreesNoCode)
{
    addArticle(Kind::Textil, Gender::Nino, "VIEJA", 1_eur);
    store.execute("UPDATE TEXTIL SET DELETED = 1");
    {
        // While `other` lives, packing returns without an error but leaves the marked row; the
        // closing brace ends that connection.
        const Store other(installation);
        regenerar(store);
        EXPECT_EQ(store.number("SELECT count(*) FROM TEXTIL"), 1);
    }
    // Without the marker file packing prints a warning and still does its work, as the count of 0
    // below shows.
    QFile::remove(installation.markerFile());
    testing::internal::CaptureStdout();
    regenerar(store);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning! No Procedure File Found!\n");
    EXPECT_EQ(Store(installation).number("SELECT count(*) FROM TEXTIL"), 0);
    // The table is empty by now, yet the new article gets code 2: the next code does not depend on
    // the rows left.
    EXPECT_EQ(addArticle(Kind::Textil, Gender::Nino, "NUEVA", 1_eur).key.code, ArticleCode(2));
}

TEST_F(Maintenance, WorkstationThatMayNotWriteTheLocksNeitherConnectsNorPacks)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    addArticle(Kind::Textil, Gender::Nino, "VIEJA", 1_eur);
    store.execute("UPDATE TEXTIL SET DELETED = 1");
    {
        // Its user may write the data, but not the lock that says that this workstation is connected.
        if (AnotherUser::isRoot()) {
            // Only root can give files away. Data and settings then belong to the user the test
            // turns into, so the lock is what stands in its way.
            for (const QString& data : {installation.dataFolder(), installation.settingsFolder()})
                outputOf("chown", {"-R", QString::number(AnotherUser::Nobody), data});
        }
        const AnotherUser another(folder.path(), {installation.locksFolder() + "/puestos.lock"});
        try {
            Store refused(installation);
            regenerar(refused);
            ADD_FAILURE() << "connected";
        } catch (const StoreError& error) {
            EXPECT_THAT(error.text(), HasText("No hay permiso para escribir en la carpeta de los bloqueos"));
        }
    }
    EXPECT_EQ(store.number("SELECT count(*) FROM TEXTIL"), 1);
#endif
}

TEST_F(Maintenance, RecordOfADeletedSaleOutlivesPackingAndGoesIntoTheBackup)
{
    const QDate today = desktop.today();
    const Sale sale{.fecha = today, .base = 50_eur, .cobrado = true};
    const Author author{.when = desktop.now()};
    const SaleNumber number = saveSale(store, sale).number;
    reduceSale(store, number, author, 10_pct);
    deleteSale(store, number, author);
    regenerar(store);
    // The deleted sale was the last one; numbering from the highest sale left would give its
    // number a second time.
    ASSERT_EQ(saveSale(store, sale).number, SaleNumber(number.value() + 1));

    backup(installation, folder.path(), today);
    Store copied(copy);
    // The line must carry the 50,00 € first saved, not the 45,00 € that a reduction of 10 %
    // leaves.
    EXPECT_THAT(rectificationLines(copied, {{today, today}}),
                ElementsAre("Tickets eliminados: 1, importe original: 50,00 €"));
}

TEST_F(Maintenance, PackingAloneRemovesWhatAKilledWorkstationLeftBesideTheData)
{
    // A super-journal of a commit to both files, and the probes of a start.
    const QStringList left{installation.dataFile() + "-mj1F2E3D4C",
                           installation.dataFile() + "-prueba-Ab12Cd",
                           installation.settingsFile() + "-prueba-xY34zW"};
    // The second name shares `-prueba-` with the probes above, so a match on that beginning alone
    // would delete a file that is no probe.
    const QStringList kept{installation.dataFile() + ".anterior",
                           installation.dataFile() + "-prueba-vieja.txt"};
    for (const QString& file : left + kept) {
        QFile created(file);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    {
        const Store other(installation);
        regenerar(store);
        for (const QString& file : left)
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
    regenerar(store);
    for (const QString& file : left)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST_F(Maintenance, FailedPackingChangesNothingAndLetsOthersIn)
{
    store.execute("UPDATE COLORES SET DELETED = 1");
    store.execute("UPDATE MARCAS SET DELETED = 1");
    breakTable("MARCAS", "DELETE");
    EXPECT_THROW(regenerar(store), StoreError);
    // If the row of COLORES went before MARCAS failed, it has to be back. Opening this store also
    // shows that the failed packing holds nothing.
    EXPECT_EQ(Store(installation).number("SELECT count(*) FROM COLORES"), 1);
}

TEST_F(Maintenance, BackupRestoresIntoANewInstallationWithoutAnUnfinishedWrite)
{
    backup(installation, folder.path(), desktop.today());
    addEmployee("ANA");
    Store other(installation);
    // Declared after `other`, so it ends before its connection closes. Without a commit the
    // deletion below stays invisible to the backup, which must still hold ANA.
    const Transaction unfinished(other);
    other.execute("DELETE FROM DEPENDIENTES");
    backup(installation, folder.path(), desktop.today());
    EXPECT_THAT(filesIn(copy.folder()), ElementsAre("Base de Datos/BRISONDO.DBC", "LOGOTIPO.BMP",
                                                    "Tablas Libres/LIBRES.DB", "Tablas Libres/TIENDA.ID"));

    // The new installation starts with its own identity; copying both folders over it replaces
    // that with the backed-up shop's.
    const Installation restored(folder.filePath("nueva"));
    install(restored, "OTRA", desktop.today());
    copyFolder(copy.dataFolder(), restored.dataFolder());
    copyFolder(copy.settingsFolder(), restored.settingsFolder());
    Store restoredStore(restored);
    EXPECT_TRUE(logIn(restoredStore, "ANA", "CLAVE"));
    // The same shop, which needs no first start again.
    EXPECT_EQ(restored.identity(), installation.identity());
}

TEST_F(Maintenance, FailedBackupKeepsTheEarlierCopy)
{
    backup(installation, folder.path(), desktop.today());
    addEmployee("ANA");
    store.update("CONTENEDOR", {{"EXISTEN", 9}});
    // A folder that is not empty stands in the way of the temporary file, and a plain delete
    // cannot remove it.
    ASSERT_TRUE(QDir().mkpath(copy.dataFile() + ".tmp/estorbo"));
    EXPECT_THROW(backup(installation, folder.path(), desktop.today()), Failure);
    // Two more ways to fail: a target that does not exist, and a copy told to back up onto itself.
    EXPECT_THROW(backup(installation, folder.filePath("desenchufado"), desktop.today()), Failure);
    EXPECT_THROW(backup(copy, folder.path(), desktop.today()), Failure);

    Store earlier(copy);
    // The shop now has two employees and EXISTEN at 9, so 1 and 1 can only come from the first
    // backup.
    EXPECT_EQ(earlier.number("SELECT count(*) FROM DEPENDIENTES"), 1);
    EXPECT_EQ(earlier.number("SELECT EXISTEN FROM CONTENEDOR"), 1);
}

TEST_F(Maintenance, BackupWaitsForAHeldDatabaseBeforeItMakesAnythingAndGivenUpMakesNothing)
{
    const QDate today = desktop.today();
    for (const QString& held : {installation.settingsFile(), installation.dataFile()}) {
        SCOPED_TRACE(held.toStdString());
        SQLite::Database other(held.toStdString(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        int turns = 0;
        int over = 0;
        // Called for each turn of the wait; true means go on. It answers true, true, false, hence
        // the 3 turns and the single call of `over` expected below.
        const auto giveUpSoon = [&] {
            EXPECT_FALSE(QFileInfo::exists(copy.folder()));
            return ++turns < 3;
        };
        EXPECT_THROW(backup(installation, folder.path(), today, giveUpSoon, [&] { ++over; }), WaitAbandoned);
        EXPECT_EQ(turns, 3);
        EXPECT_EQ(over, 1);
        EXPECT_FALSE(QFileInfo::exists(copy.folder()));

        // An earlier copy of the day stays as it was.
        other.exec("ROLLBACK");
        backup(installation, folder.path(), today);
        const QStringList earlier = filesIn(copy.folder());
        const QByteArray earlierData = contentOf(copy.dataFile());
        // Makes the shop differ from its copy, so a replaced copy would show. It comes before the
        // lock, which would stop `store` too.
        addEmployee("ANA");
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_THROW(backup(installation, folder.path(), today, [] { return false; }), WaitAbandoned);
        EXPECT_EQ(filesIn(copy.folder()), earlier);
        EXPECT_TRUE(contentOf(copy.dataFile()) == earlierData);

        // Once the other workstation lets go, the copy goes on by itself.
        backup(installation, folder.path(), today, [&] { return other.tryExec("ROLLBACK") >= 0; });
        EXPECT_EQ(filesIn(copy.folder()), earlier);
        // Compared with the shop and not with a fixed number, as the second pass adds another
        // employee.
        EXPECT_EQ(Store(copy).number("SELECT count(*) FROM DEPENDIENTES WHERE NOT DELETED"),
                  store.number("SELECT count(*) FROM DEPENDIENTES WHERE NOT DELETED"));
        // The next pass begins by expecting that no copy exists.
        ASSERT_TRUE(QDir(copy.folder()).removeRecursively());
    }
}

TEST_F(Maintenance, FailedBackupNamesTheFolderAndWhy)
{
    const QString unplugged = folder.filePath("desenchufado") + "/";
    EXPECT_EQ(failureOf(unplugged), Failed + "La carpeta \"" + native(unplugged)
                                        + "\" no existe en este puesto: conecte su disco o elija otra en "
                                          "Utilidades > Base de Datos > Backup.");
    const QString underAFile = installation.defaultLogo() + "/copias";
    EXPECT_THAT(failureOf(underAFile),
                HasText(Failed + "La carpeta \"" + native(underAFile) + "\" no existe"));

    // Another error, in the system's words, names the place where it stopped.
    const QString elsewhere = folder.filePath("otro disco");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    // A file takes the name of the day's folder. The system's own wording follows the colon, hence
    // the match on part of the text.
    QFile occupying(QDir(elsewhere).filePath("05-03-2026"));
    ASSERT_TRUE(occupying.open(QIODevice::WriteOnly));
    EXPECT_THAT(failureOf(elsewhere),
                HasText(Failed + "No se puede escribir \"" + native(occupying.fileName()) + "\": "));
}

TEST_F(Maintenance, FailedBackupSaysThatTheFolderIsNotWritable)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString locked = folder.filePath("copias");
    ASSERT_TRUE(QDir().mkpath(locked));
    // No permission stops root, so root becomes nobody for the while; the shop stays readable.
    const uid_t self = geteuid();
    outputOf("chmod", {"-R", "a+rX", folder.path()});
    outputOf("chmod", {"a-w", locked});
    QString said;
    {
        // Set before the user changes: a failed `ASSERT_EQ` returns at once, and later tests would
        // go on as nobody.
        const auto restore = qScopeGuard([&] { EXPECT_EQ(seteuid(self), 0); });
        ASSERT_EQ(seteuid(self == 0 ? 65534 : self), 0);
        said = failureOf(locked);
    }
    EXPECT_EQ(said, Failed + "No hay permiso para escribir en la carpeta \"" + locked + "\".");
    EXPECT_FALSE(QFileInfo::exists(QDir(locked).filePath("05-03-2026")));
#endif
}

TEST_F(Maintenance, BackupAfterACommitCutShortByARefusedWriteNamesTheDataFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Takes the rights away with chmod and seteuid, which Windows has not";
#else
    const QString data = installation.dataFolder();
    const QFile::Permissions rights = QFile::permissions(data);
    QString said;
    {
        const AnotherUser another(folder.path(), {}, AnotherUser::Writable);
        {
            // The right goes as the commit comes to delete the journal, which stays.
            const BeforeDeleting taking([&](const QString& file) {
                // With a rollback journal, deleting the journal completes the commit. If it stays,
                // the next connection has to undo the write from it, and needs to write in this
                // folder for that.
                if (file.endsWith("BRISONDO.DBC-journal")) {
                    EXPECT_TRUE(
                        QFile::setPermissions(data, rights
                                                        & ~(QFile::WriteOwner | QFile::WriteUser
                                                            | QFile::WriteGroup | QFile::WriteOther)));
                }
                // Lets the deletion be tried, so that it fails on the missing right and not on the
                // hook's answer.
                return SQLITE_OK;
            });
            EXPECT_THROW(store.insert("COLORES", {{"NOMBRE", "ROJO"}}), StoreError);
        }
        said = failureOf(folder.path());
        QFile::setPermissions(data, rights);
        EXPECT_FALSE(QFileInfo::exists(copy.folder()));
        // Once the right is back, the copy is made, without what the commit cut short wrote.
        EXPECT_EQ(failureOf(folder.path()), "");
    }
    EXPECT_EQ(said, Failed + "No hay permiso para escribir en la carpeta de los datos (" + native(data)
                        + "). Pida a quien administra los equipos de la tienda que dé a este usuario permiso "
                          "para escribir en ella y en sus archivos.");
    EXPECT_EQ(Store(copy).number("SELECT count(*) FROM COLORES WHERE NOMBRE = 'ROJO'"), 0);
#endif
}

TEST_F(Maintenance, FailedBackupSaysThatTheDiskIsFull)
{
#ifndef Q_OS_LINUX
    GTEST_SKIP() << "Fills a small disk of its own in a mount namespace, which only Linux has";
#else
    // The child process mounts a disk of 16 KiB, too small for the shop, where only it sees it.
    const QString small = folder.filePath("disco pequeno");
    ASSERT_TRUE(QDir().mkpath(small));
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe[0]);
        QByteArray said = "SKIP";
        // The private remount keeps the small disk out of the parent's sight; `&&` stops at the
        // first step this user may not take, leaving SKIP as the answer.
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
            && mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=16k") == 0) {
            said = failureOf(small).toUtf8();
            // What a copy that stopped had made goes with it.
            said += QDir(small).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toUtf8();
        }
        [[maybe_unused]] const ssize_t written = ::write(pipe[1], said.constData(), size_t(said.size()));
        // Ends the child without running destructors, which would remove folders that the parent
        // still uses.
        _exit(0);
    }
    ::close(pipe[1]);
    // The parent's write end is closed by now; otherwise `readAll` would never see the end of the
    // pipe.
    QFile answer;
    ASSERT_TRUE(answer.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QString said = QString::fromUtf8(answer.readAll());
    int status = 0;
    // Waited for after reading, since a child whose pipe is full cannot end until somebody reads.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (said == "SKIP")
        GTEST_SKIP() << "This user may not mount a disk of its own";
    EXPECT_EQ(said, Failed + "El disco de la carpeta \"" + small + "\" está lleno.");
#endif
}

TEST_F(Maintenance, DamagedDataIsNotTakenForACopy)
{
    backup(installation, folder.path(), desktop.today());
    const QString elsewhere = folder.filePath("otro disco");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    backup(copy, elsewhere, desktop.today());

    // Everything after the first page of the copied data is garbled.
    QFile damaged(copy.dataFile());
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    const qint64 size = damaged.size();
    // The first page, with the header, stays whole, so the file still looks like a database and
    // the damage lies deeper.
    ASSERT_TRUE(damaged.seek(4096));
    damaged.write(QByteArray(size - 4096, 'x'));
    damaged.close();
    EXPECT_THROW(backup(copy, elsewhere, desktop.today()), Failure);

    Store earlier{Installation(QDir(elsewhere).filePath("05-03-2026"))};
    EXPECT_EQ(earlier.text("PRAGMA integrity_check"), "ok");
}

TEST_F(Maintenance, BackupInsideACopiedFolderDoesNotCopyItself)
{
    backup(installation, installation.logoFolder(), desktop.today().addDays(-1));
    backup(installation, installation.logoFolder(), desktop.today());
    // Yesterday's copy already lies in the logo folder when today's is made. Today's must hold its
    // own four files; taking yesterday's along would make eight.
    EXPECT_THAT(filesIn(installation.logoFolder() + "/05-03-2026"), SizeIs(4));
}

} // namespace tarvelo
