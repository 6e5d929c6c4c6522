#pragma once

#include "stock/line.h"

#include <QTime>

namespace tarvelo {

/// Goods sent to another shop. A return is a transfer of its own, whose lines are returned ones.
struct Transfer {
    /// 0 until the first save.
    TransferNumber number;
    QDate fecha;
    QTime hora;
    QString obsreco;
    EmployeeCode employee;
    ShopCode shop;
    Lines lines;

    /// A transfer is valued at cost.
    Money total() const { return sumOf(lines, &Line::coste); }
};

/// Whether a single line can be turned into a returned one.
bool isReturnable(const Line& line);
/// Sets the amount of a line's cost. That of a returned line stays negative.
void setCost(Line& line, Money amount);

} // namespace tarvelo
