#include "small_shop.h"

#include "pos/sale_store.h"
#include "purchases/purchase_store.h"
#include "stock/line_store.h"

namespace tarvelo {

SmallShop::SmallShop()
{
    setUpPrinting();
    store.update("ZAPATOS",
                 {{"COD_COL", store.insert("COLORES", {{"NOMBRE", "NEGRO"}})}, {"COD_FISIC", "B-77"}});
    for (const char* shop : {"CENTRO", "C%"})
        store.insert("TIENDAS", {{"NOMBRE", shop}});

    Line discounted = line(botin, "38");
    discounted.dto = 10_pct;
    discounted.precio = 72_eur;
    sell({2025, 12, 20}, "CONTADO", admin, {line(botin, "38")});
    sell({2026, 1, 15}, "TARJETA", ana, {line(botin, "38", 2)});
    sell({2026, 3, 2}, "CONTADO", admin, {discounted, line(camisa, "M", 2)});
    sell({2026, 3, 2}, "TARJETA", ana,
         {line(botin, "40"), line(bolso, "----"), freeLine("ARREGLO", 4.99_eur)});
    sell({2026, 3, 5}, "TARJETA", admin, {line(botin, "38"), returned(line(camisa, "M"))});
    sell({2026, 3, 5}, "PENDIENTE", ana, {line(bolso, "----")});

    const auto at = [](Line bought, Money cost, Percent dto = {}) {
        bought.precio = cost;
        bought.dto = dto;
        return bought;
    };
    buy({2026, 2, 10}, "CONTADO", {at(line(botin, "38", 10), 33.06_eur)});
    buy({2026, 3, 3}, "TRANSFERENCIA",
        {freeLine("PORTES", 10_eur), at(line(camisa, "M", 6), 9.92_eur, 5_pct)});
    buy({2026, 3, 3}, "CONTADO",
        {at(line(bolso, "-----", 4), 16.53_eur), at(line(camisa, "M", 2), -9.92_eur)});

    send({2026, 2, 20}, "CENTRO", {line(botin, "38", 3)});
    send({2026, 3, 5}, "C%", {line(camisa, "M", 2), {.descrip = "PERCHAS", .coste = 3_eur}});
    send({2026, 3, 5}, "CENTRO", {returned(line(botin, "38"))});
}

Line SmallShop::line(const Article& article, const QString& size, int units)
{
    const PriceSet& prices = article.prices.front();
    return {.article = article.key,
            .descrip = article.descrip,
            .numtalla = size,
            .cant = units,
            .coste = prices.coste,
            .precio = prices.precio,
            .prefin = prices.precio};
}

Line SmallShop::freeLine(const QString& descrip, Money price, int units)
{
    return {.descrip = descrip, .cant = units, .precio = price, .prefin = price};
}

Line SmallShop::returned(Line line)
{
    line.devolver();
    return line;
}

SaleNumber SmallShop::sell(QDate date, const QString& fpago, EmployeeCode employee, const Lines& lines)
{
    Sale sale{.fecha = date, .employee = employee, .iva = 21_pct, .lines = lines};
    sale.calculos();
    if (fpago != "PENDIENTE")
        sale.collect({fpago == "TARJETA" ? PaymentWay::Tarjeta : PaymentWay::Contado, sale.total()});
    return saveSale(store, sale).number;
}

void SmallShop::buy(QDate date, const QString& forpag, const Lines& lines)
{
    Purchase purchase{.fechCom = date, .supplier = supplier, .forpag = forpag, .iva = 21_pct};
    for (const Line& bought : lines) {
        purchase.lines.push_back({.article = bought.article,
                                  .descrip = bought.descrip,
                                  .numtall = bought.numtalla,
                                  .unid = bought.cant,
                                  .precio = bought.precio,
                                  .dto = bought.dto,
                                  .iva = purchase.iva});
    }
    savePurchase(store, purchase);
}

void SmallShop::send(QDate date, const QString& shop, Lines lines)
{
    for (Line& sent : lines) {
        sent.fecha = date;
        sent.tienda = shop;
    }
    conceptos(store, TransferNumber(store.insert("TRANSPASOS", {{"FECHA", date}})), lines);
}

void SmallShop::open(Analysis analysis, const QString& period)
{
    user.closeAll();
    user.open([this, analysis] { analysis(context, nullptr); });
    if (!period.isEmpty())
        user.press(period);
}

void SmallShop::choosePayment(const QString& entry)
{
    if (!user.isShown("FORMA DE PAGO"))
        return user.choose("Forma de Pago :", entry);
    user.press("FORMA DE PAGO");
    user.press(entry);
}

QString SmallShop::totals() const
{
    QStringList shown;
    for (const char* caption : {"VENTAS :", "COSTES :", "BASE :", "I.V.A. :", "TOTAL :"}) {
        if (user.isShown(caption))
            shown << user.reads(caption);
    }
    return shown.join(" | ");
}

QString SmallShop::print(const QString& choice)
{
    user.press("IMPRIMIR");
    if (!choice.isEmpty())
        user.press(choice);
    return readPreview();
}

} // namespace tarvelo
