#pragma once

#include "core/barcode.h"
#include "picking/pick.h"

class QWidget;

namespace tarvelo {

/// The way from a chosen or scanned article to a unit that may go on the document. Whenever a step gives
/// nothing, the user has been told why or has declined.
class LineRoutine {
public:
    LineRoutine(Store& store, QWidget* parent, Host host) : m_store(store), m_parent(parent), m_host(host) {}

    std::optional<Article> lookUp(ArticleKey key) const;
    /// `size` is a label of the size list, which an accessory ignores.
    std::optional<Pick> fromList(const Article& article, const QString& size) const;
    /// A code of no kind is dropped without a word.
    std::optional<Pick> fromScan(const Scan& scan) const;

private:
    enum class Source { List, Scan };

    std::optional<Pick> take(const Article& article, std::optional<int> slot, Source source) const;
    bool acceptsSoldOut(const Pick& pick, Source source) const;

    Store& m_store;
    QWidget* m_parent;
    Host m_host;
};

} // namespace tarvelo
