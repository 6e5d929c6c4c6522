#pragma once

#include "core/article_kind.h"
#include "ui/context.h"

// The screens of the master files that hold only a name. A pick answers with the row that the user clicks
// or creates.

namespace tarvelo {

void maintainColours(Context& context, QWidget* parent);
void maintainSeasons(Context& context, QWidget* parent);
void maintainSupplierTypes(Context& context, QWidget* parent);
void maintainFamilies(Context& context, QWidget* parent, Kind kind);
void maintainBrands(Context& context, QWidget* parent, Kind kind);

void maintainShops(Context& context, QWidget* parent);
std::optional<ShopCode> pickShop(Context& context, QWidget* parent);

void maintainPaymentForms(Context& context, QWidget* parent);
std::optional<PaymentFormCode> pickPaymentForm(Context& context, QWidget* parent);
void viewPaymentForm(Context& context, QWidget* parent, PaymentFormCode code);

} // namespace tarvelo
