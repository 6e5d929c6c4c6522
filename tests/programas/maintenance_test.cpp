#include "data/accounts.h"
#include "installer/installer.h"
#include "pos/ticket_reduction.h"
#include "pos/tickets.h"
#include "programas/maintenance.h"
#include "support/fixtures.h"

#include <QDirIterator>

namespace tarvelo {
namespace {

class Maintenance : public StoreTest {
protected:
    static QStringList filesIn(const QString& root)
    {
        QStringList files;
        for (QDirIterator each(root, QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            files << QDir(root).relativeFilePath(each.next());
        files.sort();
        return files;
    }

    const Installation copy{folder.filePath("05-03-2026")};
};

} // namespace

TEST_F(Maintenance, PackingRemovesMarkedRowsOnlyWhileAloneAndFreesNoCode)
{
    addArticle(Kind::Textil, Gender::Nino, "VIEJA", 1_eur);
    store.execute("UPDATE TEXTIL SET DELETED = 1");
    {
        const Store other(installation);
        regenerar(store);
        EXPECT_EQ(store.number("SELECT count(*) FROM TEXTIL"), 1);
    }
    QFile::remove(installation.markerFile());
    testing::internal::CaptureStdout();
    regenerar(store);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning! No Procedure File Found!\n");
    EXPECT_EQ(Store(installation).number("SELECT count(*) FROM TEXTIL"), 0);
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
    ASSERT_EQ(saveSale(store, sale).number, SaleNumber(number.value() + 1));

    backup(installation, folder.path(), today);
    Store copied(copy);
    EXPECT_THAT(rectificationLines(copied, {{today, today}}),
                ElementsAre("Tickets eliminados: 1, importe original: 50,00 €"));
}

TEST_F(Maintenance, PackingAloneRemovesSuperJournalsLeftByAKilledWorkstation)
{
    const QString left = installation.dataFile() + "-mj1F2E3D4C";
    const QString kept = installation.dataFile() + ".anterior";
    for (const QString& file : {left, kept}) {
        QFile created(file);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    {
        const Store other(installation);
        regenerar(store);
        EXPECT_TRUE(QFileInfo::exists(left));
    }
    regenerar(store);
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(QFileInfo::exists(kept));
}

TEST_F(Maintenance, FailedPackingChangesNothingAndLetsOthersIn)
{
    store.execute("UPDATE COLORES SET DELETED = 1");
    store.execute("UPDATE MARCAS SET DELETED = 1");
    breakTable("MARCAS", "DELETE");
    EXPECT_THROW(regenerar(store), StoreError);
    EXPECT_EQ(Store(installation).number("SELECT count(*) FROM COLORES"), 1);
}

TEST_F(Maintenance, BackupRestoresIntoANewInstallationWithoutAnUnfinishedWrite)
{
    backup(installation, folder.path(), desktop.today());
    addEmployee("ANA");
    Store other(installation);
    const Transaction unfinished(other);
    other.execute("DELETE FROM DEPENDIENTES");
    backup(installation, folder.path(), desktop.today());
    EXPECT_THAT(filesIn(copy.folder()),
                ElementsAre("Base de Datos/BRISONDO.DBC", "LOGOTIPO.BMP", "Tablas Libres/LIBRES.DB"));

    const Installation restored(folder.filePath("nueva"));
    install(restored, "OTRA", desktop.today());
    copyFolder(copy.dataFolder(), restored.dataFolder());
    copyFolder(copy.settingsFolder(), restored.settingsFolder());
    Store restoredStore(restored);
    EXPECT_TRUE(logIn(restoredStore, "ANA", "CLAVE"));
}

TEST_F(Maintenance, FailedBackupKeepsTheEarlierCopy)
{
    backup(installation, folder.path(), desktop.today());
    addEmployee("ANA");
    store.update("CONTENEDOR", {{"EXISTEN", 9}});
    ASSERT_TRUE(QDir().mkpath(copy.dataFile() + ".tmp/estorbo"));
    EXPECT_THROW(backup(installation, folder.path(), desktop.today()), Failure);
    EXPECT_THROW(backup(installation, folder.filePath("desenchufado"), desktop.today()), Failure);
    EXPECT_THROW(backup(copy, folder.path(), desktop.today()), Failure);

    Store earlier(copy);
    EXPECT_EQ(earlier.number("SELECT count(*) FROM DEPENDIENTES"), 1);
    EXPECT_EQ(earlier.number("SELECT EXISTEN FROM CONTENEDOR"), 1);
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
    EXPECT_THAT(filesIn(installation.logoFolder() + "/05-03-2026"), SizeIs(3));
}

} // namespace tarvelo
