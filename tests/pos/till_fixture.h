#pragma once

#include "pos/frmventa.h"
#include "pos/sale_store.h"
#include "support/fixtures.h"
#include "ui/grid.h"

namespace tarvelo {

/// The sale screen as the till, in a shop that prints a plain ticket after each sale.
class TillTest : public ScreenTest {
protected:
    static constexpr const char* CommandBox = "Código de barras";

    TillTest()
    {
        setUpPrinting();
        store.update("CONTENEDOR", {{"EXISTEN", 0}});
        store.update("TPV",
                     {{"TICKET", 1}, {"PIET", "GRACIAS"}, {"PIER", "CAMBIOS"}, {"PIEV", "SEIS MESES"}});
        user.open([this] { openTill(context, nullptr); });
    }

    void scanBoots() { user.scan(barcode(boots, "38")); }
    void scanBelt() { user.scan(barcode(belt)); }
    void pay() { user.type("ra"); }
    void park()
    {
        user.press("NUEVA VENTA");
        user.press("SI");
    }
    Sale stored(int number) { return readSale(store, SaleNumber(number)).value(); }
    qint64 storedCount() { return store.number("SELECT count(*) FROM FACTURA WHERE NOT DELETED"); }

    /// Finds a sale of today with BUSCAR.
    void find(int number)
    {
        user.press("BUSCAR");
        user.clickRow(QString::number(number));
    }

    /// Leaves the till and opens a sale as a list does.
    void openFromList(int number)
    {
        user.closeAll();
        user.open([this, number] { openSale(context, nullptr, SaleNumber(number)); });
    }

    /// Selects a line and gives it a discount.
    void discount(int row, const QString& percent)
    {
        user.clickRow(row);
        user.type("u" + percent + "a");
    }

    /// The letters of the line buttons that are on.
    QString lineButtons() const
    {
        QString letters;
        for (const Button* button :
             user.window()->findChild<QWidget*>("lineButtons")->findChildren<Button*>()) {
            if (button->isEnabled() && !button->hotKey().isNull())
                letters += button->hotKey();
        }
        return letters;
    }

    Article boots = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 79.95_eur);
    Article belt = addArticle(Kind::Complementos, Gender::Unisex, "CINTURON", 20_eur, 5);
};

} // namespace tarvelo
