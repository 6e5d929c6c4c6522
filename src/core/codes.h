/*
 * Wraps an integer key in a type of its own per table, so that a brand's code cannot be passed
 * where a colour's is expected. The tags are declared inside the aliases and need no definition,
 * as they merely tell the instantiations apart.
 */
#pragma once

#include <compare>

namespace tarvelo {

/// The key of a row of one particular table. 0 means none.
template <class Tag>
class Code {
public:
    constexpr Code() = default;
    // Explicit, so that a bare number does not silently become a key.
    constexpr explicit Code(int value) : m_value(value) {}

    constexpr int value() const { return m_value; }
    constexpr explicit operator bool() const { return m_value != 0; }
    // The defaulted comparison also supplies ==, and works between codes of the same tag.
    friend constexpr auto operator<=>(Code, Code) = default;

private:
    int m_value = 0;
};

using ArticleCode = Code<struct ArticleTag>;
using BankCode = Code<struct BankTag>;
using BrandCode = Code<struct BrandTag>;
using ColourCode = Code<struct ColourTag>;
using EmployeeCode = Code<struct EmployeeTag>;
using EmployeeTypeCode = Code<struct EmployeeTypeTag>;
using FamilyCode = Code<struct FamilyTag>;
using PaymentFormCode = Code<struct PaymentFormTag>;
using SeasonCode = Code<struct SeasonTag>;
using ShopCode = Code<struct ShopTag>;
using SupplierCode = Code<struct SupplierTag>;
using SupplierTypeCode = Code<struct SupplierTypeTag>;

using PurchaseNumber = Code<struct PurchaseTag>;
using SaleNumber = Code<struct SaleTag>;
using TransferNumber = Code<struct TransferTag>;

} // namespace tarvelo
