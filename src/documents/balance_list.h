#pragma once

#include "documents/document_list.h"

namespace tarvelo {

/// A list by state, of what is settled and what is still pending: the collections and the payables.
class BalanceList : public DocumentList {
protected:
    struct Texts {
        QString name;
        QString heading;
        QString layout;
        /// The state chooser's button for settled documents, whose caption is their stored state.
        Face settled;
        QString settledSum;
    };

    BalanceList(Context& context, QWidget* parent, const Texts& texts);
    void arrange(Grid* list);

    virtual ReportRows printedRows() const = 0;

    /// The state to list; empty for all.
    const QString& estado() const { return m_estado; }

    /// Sums the `total` and the `pendiente` of the rows.
    template <class Row>
    static Summary summaryOf(const std::vector<Row>& rows, const QStringList& remarks = {})
    {
        Money total;
        Money pending;
        for (const Row& row : rows) {
            total += row.total;
            pending += row.pendiente;
        }
        return {.sums = {total, pending, total - pending}, .printable = !total.isZero(), .remarks = remarks};
    }

private:
    void print() final;
    void chooseState();

    const Texts m_texts;
    QString m_estado;
    TextBox* m_estadoBox = new TextBox(12);
};

} // namespace tarvelo
