#include "data/settings.h"
#include "labels/print_article.h"
#include "other_workstation.h"
#include "pos/frmtickets.h"
#include "pos/frmventa.h"
#include "pos/sale_store.h"
#include "ui/press_guard.h"

#include <QWindow>

namespace tarvelo {
namespace {

/// The waits of the real screens, and what is pressed meanwhile.
class Waits : public BesideAnotherWorkstation {
protected:
    void letGo() override
    {
        companyLock.unlock();
        BesideAnotherWorkstation::letGo();
    }

    /// The other workstation keeps the company's record in MODIFICAR.
    void holdCompany() { ASSERT_TRUE(companyLock.tryLock(AdvisoryLock::Exclusive)); }

    /// What the user of an impatient workstation does meanwhile: each of these would leave the screen,
    /// or the step of the first start, if it acted.
    void pressAround()
    {
        user.key(Qt::Key_Escape);
        user.key(Qt::Key_C, Qt::AltModifier);
        user.key(Qt::Key_V, Qt::AltModifier);
        user.press("VOLVER");
        user.type("x");
        // The window manager's close.
        user.open([window = user.window()->windowHandle()] {
            QCloseEvent close;
            QCoreApplication::sendEvent(window, &close);
        });
    }

    AdvisoryLock companyLock{installation, "EMPRESA"};
};

} // namespace

TEST_F(Waits, ShortWaitShowsNothingAndGoesOnByItself)
{
    go(Destination::Empresa);
    holdCompany();
    user.press("MODIFICAR");
    user.wait(StoreWait::Moment - 10ms);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("MODIFICAR", "VOLVER"));
    letGo();
    user.wait(0ms);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
    EXPECT_FALSE(companyLock.tryLock(AdvisoryLock::Exclusive));
}

TEST_F(Waits, FirstStartsCompanyStepSaysThatItWaitsAndDropsWhatIsPressedMeanwhile)
{
    holdCompany();
    go(Destination::Empresa, SetupMode::FirstRun);
    ASSERT_EQ(user.screen(), "frmempresa");
    pressAround();
    user.wait(StoreWait::Moment);
    EXPECT_EQ(user.message(), waitMessage);

    // Still held a moment later; the Enter of a scanner gives nothing up.
    user.wait(1s);
    user.key(Qt::Key_Return);
    ASSERT_EQ(user.message(), waitMessage);
    letGo();
    user.wait(0ms);
    EXPECT_FALSE(user.message());
    // An Esc in the moment after the message went was meant for it.
    user.key(Qt::Key_Escape);
    user.wait(PressGuard::Moment);
    EXPECT_EQ(user.screen(), "frmempresa");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
    EXPECT_EQ(user.reads("Nombre de la Tienda :"), "");
    EXPECT_FALSE(companyLock.tryLock(AdvisoryLock::Exclusive));
}

TEST_F(Waits, GivingUpModificarLeavesTheScreenAsItWas)
{
    go(Destination::Empresa);
    holdCompany();
    user.press("MODIFICAR");
    pressAround();
    user.wait(StoreWait::Moment);
    giveUp();
    EXPECT_FALSE(user.message());
    EXPECT_EQ(user.screen(), "frmempresa");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("MODIFICAR", "VOLVER"));

    // Esc gives it up too; the lock, once free, is taken at the next MODIFICAR.
    user.press("MODIFICAR");
    user.wait(StoreWait::Moment);
    user.key(Qt::Key_Escape);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.enabledButtons(), ElementsAre("MODIFICAR", "VOLVER"));
    letGo();
    user.press("MODIFICAR");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "GUARDAR"));
}

TEST_F(Waits, GivingUpASaveKeepsTheRecordInEditMode)
{
    go(Destination::Precios);
    user.press("MODIFICAR");
    user.press("OFERTA");
    holdData();
    user.press("GUARDAR");
    user.wait(StoreWait::Moment);
    giveUp();
    EXPECT_THAT(user.enabledButtons(), ElementsAre("CANCELAR", "ESTANDAR", "GUARDAR", "NORMAL", "OFERTA"));
    EXPECT_EQ(user.reads("Precio de las ventas y los traspasos :"), "OFERTA");
    letGo();
    EXPECT_EQ(readContenedor(store).priceTier, PriceTier::Estandar);

    user.press("GUARDAR");
    EXPECT_THAT(user.enabledButtons(), ElementsAre("MODIFICAR", "VOLVER"));
    EXPECT_EQ(readContenedor(store).priceTier, PriceTier::Oferta);
}

TEST_F(Waits, GivingUpACollectionKeepsTheSaleOnScreenUncollected)
{
    setUpPrinting();
    store.update("TPV", {{"TICKET", 1}});
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur, 5);
    user.open([this] { openTill(context, nullptr); });
    user.scan(barcode(belt));
    holdData();
    user.press("COBRAR");
    user.press("ACEPTAR");
    pressAround();
    // A scan too: it would read the store, which is waiting.
    user.scan(barcode(belt));
    user.wait(StoreWait::Moment);
    giveUp();
    EXPECT_FALSE(user.message());
    EXPECT_EQ(user.screen(), "frmventa");
    ASSERT_THAT(user.rows(), SizeIs(1));
    EXPECT_TRUE(user.rows().first().startsWith("1 | CINTURON")) << user.rows().first().toStdString();
    EXPECT_EQ(store.number("SELECT count(*) FROM FACTURA"), 0);
    EXPECT_THAT(desktop.printed, IsEmpty());

    // Once the other workstation has done, the same sale is collected and its ticket printed.
    user.type("ra");
    user.wait(StoreWait::Moment);
    ASSERT_EQ(user.message(), waitMessage);
    letGo();
    user.wait(0ms);
    EXPECT_FALSE(user.message());
    EXPECT_THAT(user.rows(), IsEmpty());
    EXPECT_EQ(store.number("SELECT count(*) FROM FACTURA"), 1);
    EXPECT_EQ(stock(belt), 4);
    EXPECT_THAT(desktop.printed, SizeIs(1));
}

TEST_F(Waits, GivingUpALabelSheetPrintsNothingAndMovesNoCounter)
{
    setUpPrinting();
    store.update("TPV", {{"ETIQCOM", int(LabelLayout::SheetOf55)}, {"CONTETIQ1", 9}});
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur, 5);
    // The other workstation has the till's settings in MODIFICAR.
    AdvisoryLock tillSettings{installation, "TPV"};
    ASSERT_TRUE(tillSettings.tryLock(AdvisoryLock::Exclusive));
    const auto askForFive = [&] {
        user.open([&] { printArticle(context, nullptr, belt); });
        user.press("ETIQUETAS");
        user.type("5");
        user.press("ACEPTAR");
    };
    askForFive();
    user.wait(StoreWait::Moment);
    giveUp();
    // The act is over, and nothing of it was done.
    EXPECT_THAT(desktop.printed, IsEmpty());
    EXPECT_EQ(readTpv(store).contetiq1, 9);

    // Printed once the other workstation lets go, from the counter as it stands then.
    askForFive();
    user.wait(StoreWait::Moment);
    ASSERT_EQ(user.message(), waitMessage);
    // Meanwhile the other workstation has used the sheet too.
    other.update("TPV", {{"CONTETIQ1", 50}});
    tillSettings.unlock();
    user.wait(0ms);
    ASSERT_THAT(desktop.printed, SizeIs(1));
    EXPECT_EQ(readTpv(store).contetiq1, 0);
}

TEST_F(Waits, GivingUpABulkChangeOfTheTicketsGivesUpEveryTicketAndKeepsTheChoice)
{
    const Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur, 5);
    for (int sale = 0; sale < 3; ++sale) {
        Sale collected{.fecha = desktop.today(), .hora = "12:00:00"};
        collected.lines.push_back(
            {.article = belt.key, .descrip = belt.descrip, .precio = 20_eur, .prefin = 20_eur});
        collected.calculos();
        collected.collect(Payment::inCash(20_eur, collected.total()));
        saveSale(store, collected);
    }
    user.open([this] { showTicketListing(context, nullptr); });
    user.type(desktop.today().toString("ddMMyyyy"));
    user.fill("Hasta Fecha", desktop.today().toString("ddMMyyyy"));
    const auto rows = user.rows();
    const auto giveUpEvery = [&] {
        holdData();
        user.answer(Answer::Yes);
        user.wait(StoreWait::Moment);
        giveUp();
        // One given up is enough: the next ticket does not wait again.
        user.wait(StoreWait::Moment);
        EXPECT_FALSE(user.message());
        letGo();
        EXPECT_EQ(store.number("SELECT count(*) FROM RECTIFICACIONES"), 0);
    };

    user.fill("% Redu.", "10");
    const auto reduced = user.rows();
    user.press("Opciones");
    user.press("MODIFICAR");
    giveUpEvery();
    EXPECT_EQ(user.reads("% Redu."), "10,00");
    EXPECT_EQ(user.rows(), reduced);

    user.fill("% Redu.", "0");
    user.press("Opciones");
    user.press("ELIMINAR");
    user.clickRow(0);
    user.press("Selección");
    user.answer(Answer::Yes);
    giveUpEvery();
    // Still choosing what to delete, with the same one marked.
    EXPECT_EQ(user.rows(), rows);
    user.press("Selección");
    user.answer(Answer::Yes);
    user.answer(Answer::No);
    EXPECT_THAT(user.rows(), SizeIs(2));
}

TEST_F(Waits, GivingUpTheBackupSwitchShowsItAsItWasWithoutASecondWait)
{
    ASSERT_FALSE(readContenedor(store).backupAtExit);
    go(Destination::Backup);
    // The other workstation is writing its commit: not even reading is possible meanwhile.
    other.execute("BEGIN EXCLUSIVE");
    user.press("ACTIVAR");
    user.wait(StoreWait::Moment);
    giveUp();
    user.wait(StoreWait::Moment);
    EXPECT_FALSE(user.message());
    EXPECT_FALSE(user.isTicked("ACTIVAR"));
    other.execute("COMMIT");
    user.wait(0ms);
    EXPECT_FALSE(readContenedor(store).backupAtExit);

    user.press("ACTIVAR");
    EXPECT_TRUE(user.isTicked("ACTIVAR"));
    EXPECT_TRUE(readContenedor(store).backupAtExit);
}

} // namespace tarvelo
