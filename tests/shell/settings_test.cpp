#include "data/settings.h"
#include "programas/wiring.h"
#include "support/fixtures.h"

namespace tarvelo {
namespace {

class Settings : public ScreenTest {
protected:
    void go(Destination destination, SetupMode mode = SetupMode::Normal)
    {
        user.open([=, this] { wireScreens(context).open(destination, nullptr, mode); });
    }

    void expectRefusal(const QString& message)
    {
        user.press("GUARDAR");
        EXPECT_EQ(user.acknowledge(), information(message, 3000ms));
    }
};

} // namespace

TEST_F(Settings, PrintersAreRequiredUnlessChosenAtEachPrint)
{
    go(Destination::Impresoras);
    EXPECT_THAT(user.enabledButtons(), ElementsAre("MODIFICAR", "VOLVER"));
    user.press("MODIFICAR");
    expectRefusal("Escoga la impresora de tickets ");
    for (const QString button : {"TICKETS", "ETIQUETAS"}) {
        user.press(button);
        user.clickRow("TICKETS");
    }
    expectRefusal("Escoga la impresora de listados ");
    user.press("ETIQUETAS");
    user.press("CANCELAR");
    expectRefusal("Escoga la impresora de etiquetas ");
    user.press("SELECCIONAR IMPRESORA AL IMPRIMIR.");
    user.press("GUARDAR");

    const Printers stored = readContenedor(store).printers;
    EXPECT_EQ(stored.tickets, "TICKETS");
    EXPECT_TRUE(stored.chooseAtPrint);
}

TEST_F(Settings, FailedSaveStaysInEditModeAndOtherColumnsAreLeftAlone)
{
    go(Destination::Existencias, SetupMode::FirstRun);
    user.type("12");
    store.update("CONTENEDOR", {{"BACKUP", "/copias/"}});
    breakTable("CONTENEDOR", "UPDATE");
    user.press("GUARDAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
    mendTables();
    user.press("GUARDAR");
    EXPECT_EQ(user.screen(), "");
    EXPECT_EQ(readContenedor(store).minimumStock, 12);
    EXPECT_EQ(readContenedor(store).backupFolder, "/copias/");
}

TEST_F(Settings, EditingWaitsForTheOtherWorkstationAndThenShowsItsChange)
{
    Store other(installation);
    AdvisoryLock lock(installation, "CONTENEDOR");
    ASSERT_TRUE(lock.tryLock(AdvisoryLock::Exclusive));
    store.setWaitHandler([&] {
        other.update("CONTENEDOR", {{"PRECIO", "OFERTA"}});
        lock.unlock();
        return true;
    });
    go(Destination::Precios);
    user.press("MODIFICAR");
    EXPECT_EQ(user.reads("Precio de las ventas y los traspasos :"), "OFERTA");
    EXPECT_FALSE(lock.tryLock(AdvisoryLock::Exclusive));
    user.press("NORMAL");
    user.press("GUARDAR");
    EXPECT_TRUE(lock.tryLock(AdvisoryLock::Exclusive));
    EXPECT_EQ(readContenedor(store).priceTier, PriceTier::Normal);
}

TEST_F(Settings, BackupScreenStoresAtOnceAndShowsWhatIsStored)
{
    go(Destination::Backup);
    user.doubleClick("Directorio");
    user.press("VOLVER");
    // Stored as the system writes paths: with backslashes on Windows.
    EXPECT_EQ(readContenedor(store).backupFolder,
              QDir::toNativeSeparators(desktop.defaultBackupFolder() + "/"));

    go(Destination::Backup);
    desktop.chosenPath = "/copias";
    user.doubleClick("Directorio");
    EXPECT_EQ(readContenedor(store).backupFolder, QDir::toNativeSeparators("/copias/"));
    EXPECT_EQ(user.focus(), "VOLVER");
    breakTable("CONTENEDOR", "UPDATE");
    user.press("ACTIVAR");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_FALSE(user.isTicked("ACTIVAR"));
}

TEST_F(Settings, ABackupFolderIsNeitherProposedNorTakenInsideTheShop)
{
    const QString shop = installation.folder();
    const QString outside = QDir::toNativeSeparators(folder.filePath("copias") + "/");
    ASSERT_TRUE(QDir().mkpath(outside));
    // Where the chooser opens for the folder stored; empty is the user's documents.
    for (const auto& [stored, start] : {std::pair{QString(), QString()},
                                        {QDir::toNativeSeparators(shop + "/"), QString()},
                                        {QDir::toNativeSeparators(shop + "/Base de Datos/"), QString()},
                                        {outside, outside}}) {
        SCOPED_TRACE(stored.toStdString());
        store.update("CONTENEDOR", {{"BACKUP", stored}});
        go(Destination::Backup);
        user.doubleClick("Directorio");
        EXPECT_EQ(desktop.lastChooser, "folder");
        EXPECT_EQ(desktop.folderStart, start);
        user.press("VOLVER");
    }

    store.update("CONTENEDOR", {{"BACKUP", outside}});
    go(Destination::Backup);
    for (const QString& inside : {shop, shop + "/Base de Datos", shop + "/Logo/copias"}) {
        SCOPED_TRACE(inside.toStdString());
        desktop.chosenPath = QDir::toNativeSeparators(inside);
        user.doubleClick("Directorio");
        EXPECT_EQ(user.acknowledge(),
                  information("Escoja un directorio fuera de la carpeta de la tienda: una copia de seguridad "
                              "dentro de ella se perdería con lo que copia"));
        EXPECT_EQ(readContenedor(store).backupFolder, outside);
    }
    // A folder beside the shop's whose name begins as the shop's does is outside it.
    desktop.chosenPath = QDir::toNativeSeparators(shop + "-copias");
    user.doubleClick("Directorio");
    EXPECT_EQ(readContenedor(store).backupFolder, QDir::toNativeSeparators(shop + "-copias/"));
}

TEST_F(Settings, CompanyIsValidatedAndTakesItsPresetsOnlyWhileEmpty)
{
    go(Destination::Empresa, SetupMode::FirstRun);
    for (const auto& [message, text] : {std::pair{"Introduzca el nombre de la empresa", "la plaza"},
                                        {"Introduzca el C.I.F. de la empresa", "b1"},
                                        {"Introduzca el 1º teléfono de la empresa", "947"}}) {
        expectRefusal(message);
        user.type(text);
    }
    user.fill("C.Postal :", "28");
    user.fill("Email :", "a@b.example");
    user.press("GUARDAR");
    const Empresa stored = readEmpresa(store);
    EXPECT_THAT((QStringList{stored.nomtien, stored.provincia, stored.email, stored.iva, stored.logo}),
                ElementsAre("LA PLAZA", "MADRID", "a@b.example", "0",
                            QDir::toNativeSeparators(installation.defaultLogo())));
    EXPECT_EQ(stored.ivav, 21_pct);

    store.update("EMPRESA", {{"IVA", "RETIRADO"}, {"LOGO", "/mio.png"}});
    go(Destination::Empresa, SetupMode::FirstRun);
    user.press("LOGO");
    EXPECT_THAT(user.acknowledge().text, HasText("GUARDE EL LOGOTIPO"));
    // The chooser of pictures, in the folder of the logo.
    EXPECT_EQ(desktop.lastChooser, "picture");
    EXPECT_EQ(QDir(desktop.pictureStart), QDir("/"));
    user.press("GUARDAR");
    EXPECT_EQ(readEmpresa(store).iva + readEmpresa(store).logo, "RETIRADO/mio.png");
}

TEST_F(Settings, ALogoThatIsNoPictureIsRefusedAndTheChooserOpensAgainBesideIt)
{
    setUpPrinting();
    const QString logo = writePicture("logo.png");
    store.update("EMPRESA", {{"LOGO", logo}});
    const QString layout =
        QDir::toNativeSeparators(QDir(installation.layoutsFolder()).filePath("ticket.json"));
    ASSERT_TRUE(QFileInfo::exists(layout));
    // A name is not enough.
    QFile named(folder.filePath("falso.png"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly) && named.write("no es una imagen") > 0);
    named.close();
    const auto refused = [](const QString& file) {
        return exclamation(
            QString("El archivo \"%1\" no es una imagen que se pueda mostrar. Elija otro archivo.")
                .arg(QDir::toNativeSeparators(file)));
    };

    go(Destination::Empresa);
    user.press("MODIFICAR");
    desktop.choices = {layout, named.fileName()};
    user.press("LOGO");
    EXPECT_THAT(user.acknowledge().text, HasText("GUARDE EL LOGOTIPO"));
    EXPECT_EQ(user.acknowledge(), refused(layout));
    EXPECT_EQ(QDir(desktop.pictureStart), QDir(installation.layoutsFolder()));
    EXPECT_EQ(user.acknowledge(), refused(named.fileName()));
    EXPECT_EQ(QDir(desktop.pictureStart), QDir(folder.path()));
    // Given up in the third chooser.
    user.press("GUARDAR");
    EXPECT_EQ(readEmpresa(store).logo, logo);

    const QString other = writePicture("otro.png");
    user.press("MODIFICAR");
    desktop.choices = {layout, other};
    user.press("LOGO");
    user.acknowledge();
    EXPECT_EQ(user.acknowledge(), refused(layout));
    user.press("GUARDAR");
    EXPECT_EQ(readEmpresa(store).logo, other);
}

TEST_F(Settings, TillChoicesAreAskedInOrderAndAnUntickedGroupKeepsItsValue)
{
    go(Destination::ConfigurarVentas);
    user.press("MODIFICAR");
    user.press("SI.");
    user.press("CANCELAR");
    EXPECT_FALSE(user.isTicked("SI."));

    user.press("MODIFICAR");
    for (const auto& [group, box] : {std::pair{"Imprimir Ticket", "TICKET REGALO."},
                                     {"Logo en Ticket", "NO.#2"},
                                     {"Teclado Tactil", "ACTIVAR."},
                                     {"Ticket Regalo", "CON DETALLE."}}) {
        expectRefusal(QString("Escoga una opción en ") + group);
        user.press(box);
    }
    user.fill("TICKET", "gracias");
    store.update("TPV", {{"CONTETIQ1", 9}});
    user.press("GUARDAR");
    user.press("MODIFICAR");
    user.press("TICKET REGALO.");
    user.press("GUARDAR");
    user.press("MODIFICAR");
    EXPECT_FALSE(user.isTicked("TICKET REGALO."));
    user.press("CANCELAR");
    EXPECT_TRUE(user.isTicked("TICKET REGALO."));

    const Tpv stored = readTpv(store);
    EXPECT_EQ(stored.ticket, TicketChoice::Regalo);
    EXPECT_EQ(stored.regalo, GiftChoice::ConDetalle);
    EXPECT_EQ(stored.piet, "GRACIAS");
    EXPECT_EQ(stored.contetiq1, 9);
}

TEST_F(Settings, CleanUpRemovesWhatHasNoStockAtThatMomentAndGoesOnAfterAFailure)
{
    const Article shoe = addArticle(Kind::Calzado, Gender::Nino, "AGOTADO", 1_eur, 0);
    const Article shirt = addArticle(Kind::Textil, Gender::Nino, "AGOTADA", 1_eur, 0);
    const Article owed = addArticle(Kind::Textil, Gender::Nino, "NEGATIVA", 1_eur, -1);
    const Article belt = addArticle(Kind::Complementos, Gender::Nino, "REPUESTO", 1_eur, 0);
    go(Destination::Limpiar);
    user.press("TEXTIL");
    user.press("NO");
    EXPECT_TRUE(readArticle(store, shirt.key));

    user.press("TODOS");
    store.execute("UPDATE COMPLEMENTOS SET ESIST = 4");
    breakTable("ZAPATOS", "UPDATE");
    user.press("SI");
    EXPECT_THAT(user.acknowledge(), IsStoreFailure());
    EXPECT_FALSE(readArticle(store, shirt.key));
    for (const Article& kept : {shoe, owed, belt})
        EXPECT_TRUE(readArticle(store, kept.key)) << kept.descrip.toStdString();
}

TEST_F(Settings, AboutBoxOpensTheNoticeByItsKey)
{
    go(Destination::AcercaDe);
    EXPECT_EQ(user.focus(), "VOLVER");
    EXPECT_EQ(user.reads("Versión"), "2014");
    user.type("c");
    EXPECT_THAT(desktop.started, ElementsAre(QUrl::fromLocalFile(installation.privacyNotice()).toString()));
}

} // namespace tarvelo
