#pragma once

class QUrl;
class QWidget;

namespace tarvelo {

class Desktop;

/// Opens a page, a mail link or a document with its own program. When nothing opens it, says so with the
/// page's address, the mail's or the document's place, in a text that the user can select and copy.
void openLink(Desktop& desktop, QWidget* parent, const QUrl& link);

} // namespace tarvelo
