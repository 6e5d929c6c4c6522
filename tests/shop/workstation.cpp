// Another workstation for the tests, as a process that can be killed. It says "ready", and then one line
// for each thing that it has stored.
//
//   test-workstation DIR documents SEED ROUNDS   saves a sale, a purchase and a transfer per round
//   test-workstation DIR maintenance BACKUPS     deletes a sale, packs and backs up, for ever
//   test-workstation DIR settings                edits the minimum stock until its input ends
//   test-workstation DIR receive NUMBER          closes the lines of a purchase, and saves it at a line of
//   input

#include "data/settings.h"
#include "pos/sale_store.h"
#include "programas/maintenance.h"
#include "purchases/purchase_store.h"
#include "shell/settings_store.h"
#include "transfers/transfer_store.h"

#include <QRandomGenerator>

#include <iostream>

using namespace tarvelo;

namespace {

const QDateTime Now({2026, 3, 5}, {12, 0});

void say(const QString& line)
{
    std::cout << line.toStdString() + '\n' << std::flush;
}

/// Three lines, one for the first article of each kind, at one euro a unit.
Lines randomLines(QRandomGenerator& random)
{
    Lines lines;
    for (const Kind kind : AllKinds) {
        lines.push_back({.fecha = Now.date(),
                         .article = ArticleKey{kind, ArticleCode(1)},
                         .numtalla = kind == Kind::Complementos ? "----"
                                     : random.bounded(2)        ? "38"
                                                                : "40",
                         .cant = random.bounded(1, 5),
                         .coste = 1_eur,
                         .precio = 1_eur,
                         .prefin = 1_eur});
    }
    return lines;
}

/// The table, the number, and the units that came into the shop of each kind.
void reportSaved(const QString& table, int number, const Lines& lines, int direction)
{
    QString text = QString("%1 %2").arg(table).arg(number);
    for (const Line& line : lines)
        text += " " + QString::number(direction * line.cant);
    say(text);
}

SaleNumber sell(Store& store, const Lines& lines)
{
    Sale sale{.fecha = Now.date(), .employee = EmployeeCode(1), .lines = lines};
    sale.calculos();
    sale.collect({PaymentWay::Tarjeta});
    return saveSale(store, sale).number;
}

PurchaseNumber receive(Store& store, const Lines& lines)
{
    Purchase purchase = newPurchase(store, EmployeeCode(1), Now.date());
    purchase.supplier = SupplierCode(1);
    for (const Line& line : lines)
        purchase.lines.push_back({.article = line.article,
                                  .numtall = line.numtalla,
                                  .unid = line.cant,
                                  .precio = line.coste,
                                  .cerrado = true});
    return savePurchase(store, purchase).purchase.number;
}

void saveDocuments(Store& store, quint32 seed, int rounds)
{
    QRandomGenerator random(seed);
    for (int round = 0; round < rounds; ++round) {
        Lines lines = randomLines(random);
        reportSaved("FACTURA", sell(store, lines).value(), lines, -1);
        lines = randomLines(random);
        reportSaved("COMPRA", receive(store, lines).value(), lines, 1);
        lines = randomLines(random);
        reportSaved("TRANSPASOS",
                    saveTransfer(store, {.fecha = Now.date(), .shop = ShopCode(1), .lines = lines}).value(),
                    lines, -1);
    }
}

[[noreturn]] void maintain(Store& store, const QString& backups)
{
    for (QRandomGenerator random;;) {
        deleteSale(store, sell(store, randomLines(random)), {EmployeeCode(1), Now});
        regenerar(store);
        backup(store.installation(), backups, Now.date());
    }
}

void editSettings(Store& store)
{
    AdvisoryLock lock(store.installation(), "CONTENEDOR");
    store.waitFor(lock, AdvisoryLock::Exclusive);
    say("editing");
    std::cin.get();
    saveMinimumStock(store, 42);
}

/// Says "read" with the purchase on screen and all its lines closed, and then whether its save moved stock.
void receiveAll(Store& store, PurchaseNumber number)
{
    Purchase purchase = readPurchase(store, number).value();
    purchase.closeAllLines();
    say("read");
    std::cin.get();
    say(savePurchase(store, purchase).movedStock ? "moved" : "unmoved");
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the arguments as they were given, which argv on Windows cannot hold for every folder name.
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        Store store{Installation(arguments.value(1))};
        say("ready");
        if (arguments.value(2) == "documents")
            saveDocuments(store, arguments.value(3).toUInt(), arguments.value(4).toInt());
        else if (arguments.value(2) == "maintenance")
            maintain(store, arguments.value(3));
        else if (arguments.value(2) == "receive")
            receiveAll(store, PurchaseNumber(arguments.value(3).toInt()));
        else
            editSettings(store);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
