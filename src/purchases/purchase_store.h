#pragma once

#include "purchases/purchase.h"

namespace tarvelo {

/// An unsaved purchase of today, with the first payment form and the company's VAT rate.
Purchase newPurchase(Store& store, EmployeeCode employee, QDate today);

/// Nothing when there is no such purchase. Lines and payments come in the order of their entry.
std::optional<Purchase> readPurchase(Store& store, PurchaseNumber number);

struct SavedPurchase {
    /// As it is now stored.
    Purchase purchase;
    /// The key of each line that was handed in; 0 for a line that is gone.
    std::vector<PurchaseLineKey> lineKeys;
    bool movedStock = false;
};

/// One transaction: numbers a new purchase, stores it, purges what is marked for removal, puts the lines
/// closed since the last save into stock and takes removed ones out again.
///
/// What another workstation has added, received or purged meanwhile stays so, and counts in the totals.
SavedPurchase savePurchase(Store& store, const Purchase& purchase);

/// One transaction: deletes the purchase and undoes its receipts. Returns whether stock moved.
bool deletePurchase(Store& store, PurchaseNumber number);

} // namespace tarvelo
