#pragma once

#include "data/store.h"

#include <QWidget>

namespace tarvelo {

/// Narrows an analysis to one payment form or shop. It starts on "TODAS".
class NameFilter : public QWidget {
    Q_OBJECT

public:
    /// Cash or card, chosen in a small panel.
    static NameFilter* ofSales();
    /// The payment forms on file, in a drop-down list.
    static NameFilter* ofPurchases(Store& store);
    /// The shops on file, likewise.
    static NameFilter* ofTransfers(Store& store);

    /// Nothing for "TODAS".
    virtual std::optional<QString> value() const = 0;
    virtual void reset() = 0;

    /// Such as "Tienda : TODAS".
    QString description() const;

Q_SIGNALS:
    /// The user chose an entry, or left the panel.
    void chosen();

protected:
    explicit NameFilter(QString caption) : m_caption(std::move(caption)) {}

private:
    QString m_caption;
};

} // namespace tarvelo
