#pragma once

#include "stock/line.h"
#include "support/fixtures.h"

namespace tarvelo {

/// A shop small enough to be worked out by hand. Today is 5 March 2026, and VAT is 21 %.
///
///     sale  date        paid       by     lines                                      sales    cost
///     1     20/12/2025  CONTADO    ADMIN  1 BOTIN 38                                 80,00   40,00
///     2     15/01/2026  TARJETA    ANA    2 BOTIN 38                                160,00   80,00
///     3     02/03/2026  CONTADO    ADMIN  1 BOTIN 38 less 10 %, 2 CAMISA            132,00   64,00
///     4     02/03/2026  TARJETA    ANA    1 BOTIN 40, 1 BOLSO, 1 ARREGLO            130,49   60,00
///     5     05/03/2026  TARJETA    ADMIN  1 BOTIN 38, 1 CAMISA returned              50,00   28,00
///     6     05/03/2026  PENDIENTE  ANA    1 BOLSO                                    45,50   20,00
///
///     purchase  date        paid           lines                                      base     VAT
///     1         10/02/2026  CONTADO        10 BOTIN 38 at 33,06                     330,60   69,43
///     2         03/03/2026  TRANSFERENCIA  PORTES, 6 CAMISA at 9,92 less 5 %         66,54   13,97
///     3         03/03/2026  CONTADO        4 BOLSO at 16,53, 2 CAMISA returned       46,28    9,72
///
///     transfer  date        shop    lines                                            sales    cost
///     1         20/02/2026  CENTRO  3 BOTIN 38                                      240,00  120,00
///     2         05/03/2026  C%      2 CAMISA, 1 PERCHAS at a cost of 3               60,00   27,00
///     3         05/03/2026  CENTRO  1 BOTIN 38 returned                             -80,00  -40,00
class SmallShop : public ScreenTest {
protected:
    using Analysis = void (*)(Context&, QWidget*);

    SmallShop();

    static Line line(const Article& article, const QString& size, int units = 1);
    static Line freeLine(const QString& descrip, Money price, int units = 1);
    static Line returned(Line line);

    SaleNumber sell(QDate date, const QString& fpago, EmployeeCode employee, const Lines& lines);
    /// The lines' `precio` is their unit cost before VAT.
    void buy(QDate date, const QString& forpag, const Lines& lines);
    void send(QDate date, const QString& shop, Lines lines);

    /// Opens an analysis and presses a period button, if one is given.
    void open(Analysis analysis, const QString& period = {});
    void choosePayment(const QString& entry);
    /// The totals on show, from left to right, as "10,00 € | 4,00 € | 6,00 €".
    QString totals() const;
    /// Presses IMPRIMIR and an entry of the chooser, and returns the text of the preview.
    QString print(const QString& choice = {});

    const EmployeeCode admin = context.login.employee;
    const EmployeeCode ana = addEmployee("ANA");
    const SupplierCode supplier = addSupplier("PIELES DEL NORTE");
    const Article botin = addArticle(Kind::Calzado, Gender::Senora, "BOTIN", 80_eur, 20, 40_eur);
    const Article camisa = addArticle(Kind::Textil, Gender::Caballero, "CAMISA", 30_eur, 20, 12_eur);
    const Article bolso = addArticle(Kind::Complementos, Gender::Unisex, "BOLSO", 45.50_eur, 20, 20_eur);
};

} // namespace tarvelo
