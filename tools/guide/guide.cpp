// Writes the shop's guide, Markdown, as one HTML page that any browser opens: its pictures inside it,
// and links to the project's other documents, which are not shipped, left as their text.
//   tarvelo-guide GUIDE.md PAGE.html
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <cstdio>

namespace {

// Written into the page's head, so the page needs no style sheet beside it.
constexpr auto Style = R"(
body { font-family: Inter, "Segoe UI", Ubuntu, Arial, sans-serif; font-size: 16px; line-height: 1.5;
       color: #1f2933; background: #fff; max-width: 54em; margin: 0 auto; padding: 1.5em 2em 4em; }
h1 { font-size: 2em; margin: 0.4em 0; }
h2 { font-size: 1.45em; margin: 1.6em 0 0.4em; padding-bottom: 0.2em; border-bottom: 2px solid #e4e7eb; }
h3 { font-size: 1.15em; margin: 1.3em 0 0.3em; }
code, pre { font-family: Consolas, "DejaVu Sans Mono", monospace; font-size: 0.9em; background: #f1f3f5;
            border-radius: 4px; }
code { padding: 0.05em 0.3em; }
pre { padding: 0.6em 0.9em; overflow-x: auto; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #cbd2d9; padding: 0.25em 0.6em; text-align: left; vertical-align: top; }
th { background: #f1f3f5; }
img { max-width: 100%; border: 1px solid #cbd2d9; }
li { margin: 0.2em 0; }
)";

QString escaped(const QString& text)
{
    QString html = text.toHtmlEscaped();
    // Qt keeps a soft line break of a paragraph as the line separator.
    html.replace(QChar::LineSeparator, ' ');
    return html;
}

// Turns a QTextDocument into HTML by walking its frames and blocks and appending to one string. Qt
// hands over list items and code lines as separate blocks, so the open lists and the open code
// block are remembered from one block to the next.
class Page {
public:
    explicit Page(const QDir& folder) : m_folder(folder) {}

    // Call it once for each Page, since m_html is not emptied first. The title is the text of the
    // document's first block.
    QString write(const QTextDocument& document)
    {
        m_html += "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"
                  + escaped(document.firstBlock().text()) + "</title>\n<style>" + Style
                  + "</style>\n</head>\n<body>\n";
        writeFrame(document.rootFrame());
        // A list at the very end has no later block to close it.
        closeList();
        m_html += "</body>\n</html>\n";
        return m_html;
    }

private:
    // A position in a frame holds either a child frame or a block. For a block currentFrame is
    // null, the cast gives null too, and the last branch is reached.
    void writeFrame(QTextFrame* frame)
    {
        for (auto each = frame->begin(); !each.atEnd(); ++each) {
            // Tables are frames as well, so they are tested first; as plain frames their cells
            // would come out as loose paragraphs.
            if (auto* table = qobject_cast<QTextTable*>(each.currentFrame())) {
                closeList();
                writeTable(table);
            } else if (QTextFrame* child = each.currentFrame()) {
                writeFrame(child);
            } else {
                writeBlock(each.currentBlock());
            }
        }
    }

    void writeTable(QTextTable* table)
    {
        const int headerRows = table->format().headerRowCount();
        m_html += "<table>\n";
        for (int row = 0; row < table->rows(); ++row) {
            // A table of Markdown always has its heading row.
            const bool heading = row < std::max(headerRows, 1);
            const char* cellTag = heading ? "th" : "td";
            m_html += "<tr>";
            for (int column = 0; column < table->columns(); ++column) {
                // Qt's reader joins an empty cell to the one on its left, where Markdown meant it empty.
                const QTextTableCell cell = table->cellAt(row, column);
                m_html += QString("<%1>").arg(cellTag);
                // For a joined position cellAt returns the cell that covers it. If the cell at
                // column 1 also covers column 2, column 2 gets back a cell whose column is 1, and
                // an empty cell is written instead of the same text twice.
                if (cell.column() == column && cell.row() == row) {
                    for (auto each = cell.begin(); !each.atEnd(); ++each)
                        writeFragments(each.currentBlock(), heading);
                }
                m_html += QString("</%1>").arg(cellTag);
            }
            m_html += "</tr>\n";
        }
        m_html += "</table>\n";
    }

    // The order of the tests matters: an ended code block is closed first, then list items leave,
    // then empty paragraphs, and only then are open lists closed.
    void writeBlock(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        const bool code = format.hasProperty(QTextFormat::BlockCodeFence) || format.nonBreakableLines();
        if (!code && m_inCode) {
            m_html += "</pre>\n";
            m_inCode = false;
        }
        if (QTextList* list = block.textList()) {
            writeItem(list, block);
            return;
        }
        // Blank lines within code are kept. An empty paragraph is dropped before closeList, so it
        // does not end a list.
        if (block.text().isEmpty() && !code)
            return;
        closeList();
        if (code) {
            // Each line of code is a block of its own. The first opens the element and later ones
            // only add a line break, so three lines give one element with two breaks.
            m_html += m_inCode ? "\n" : "<pre>";
            m_inCode = true;
            m_html += escaped(block.text());
            return;
        }
        // Level 0 means an ordinary paragraph.
        if (const int level = format.headingLevel()) {
            m_html += QString("<h%1>").arg(level);
            writeFragments(block, true);
            m_html += QString("</h%1>\n").arg(level);
            return;
        }
        m_html += "<p>";
        writeFragments(block);
        m_html += "</p>\n";
    }

    /// A heading's own weight is bold already.
    void writeFragments(const QTextBlock& block, bool heading = false)
    {
        // Tags are wrapped from the inside out: code, emphasis, strong, then the link. A bold
        // italic word becomes strong around em around the word, so the tags nest properly.
        for (auto each = block.begin(); !each.atEnd(); ++each) {
            const QTextFragment fragment = each.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                m_html += image(format.toImageFormat());
                continue;
            }
            QString text = escaped(fragment.text());
            if (format.fontFixedPitch() || format.fontFamilies().toStringList().contains("monospace"))
                text = "<code>" + text + "</code>";
            if (format.fontItalic())
                text = "<em>" + text + "</em>";
            if (format.fontWeight() >= QFont::Bold && !heading)
                text = "<strong>" + text + "</strong>";
            // A link that is not shipped loses only its anchor; its text and styling stay.
            if (format.isAnchor() && isShipped(format.anchorHref()))
                text = "<a href=\"" + format.anchorHref().toHtmlEscaped() + "\">" + text + "</a>";
            m_html += text;
        }
    }

    /// Pages on the web; the other documents of the project are not beside the guide.
    static bool isShipped(const QString& href)
    {
        const QUrl url(href);
        // A web address is absolute and passes. A bare file name such as OTHER.md is relative and
        // does not; a fragment such as #ventas is relative too, hence the second test.
        return !url.isRelative() || href.startsWith('#');
    }

    QString image(const QTextImageFormat& format)
    {
        // A relative name is resolved against the guide's folder, not the working directory.
        QFile file(m_folder.filePath(format.name()));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the picture " + file.fileName().toStdString());
        const QString type = QMimeDatabase().mimeTypeForFile(file.fileName()).name();
        // The three values go in with one call of arg, so a percent sign and digit in the
        // alternative text is not taken for a placeholder.
        return QString("<img src=\"data:%1;base64,%2\" alt=\"%3\">")
            .arg(type, QString::fromLatin1(file.readAll().toBase64()),
                 format.property(QTextFormat::ImageAltText).toString().toHtmlEscaped());
    }

    /// An item, in a list within the item before it when it is indented further.
    void writeItem(QTextList* list, const QTextBlock& block)
    {
        const int indent = list->format().indent();
        // Closes the lists that this item does not belong to or sit within. With lists at indents
        // 1 and 2 open, a further item of the outer one closes the inner and stops at its own. A
        // new list at indent 2 under one at indent 1 closes nothing and is nested.
        while (!m_lists.empty() && m_lists.back().list != list && m_lists.back().indent >= indent)
            closeInnermostList();
        if (!m_lists.empty() && m_lists.back().list == list) {
            // The previous item is closed only now, so that a deeper list could still be written
            // inside it.
            m_html += "</li>\n";
        } else {
            const bool numbered = list->format().style() == QTextListFormat::ListDecimal;
            m_lists.push_back({list, indent, numbered ? "ol" : "ul"});
            m_html += "\n<" + m_lists.back().tag;
            // Numbering goes on after a list within an item.
            if (const int number = list->itemNumber(block); numbered && number > 0)
                m_html += QString(" start=\"%1\"").arg(number + 1);
            m_html += ">\n";
        }
        // Left open on purpose; the next item of the list or closeInnermostList ends it.
        m_html += "<li>";
        writeFragments(block);
    }

    void closeInnermostList()
    {
        m_html += "</li>\n</" + m_lists.back().tag + ">\n";
        m_lists.pop_back();
    }

    // Needed before anything that is not an item, which would otherwise land inside the last item.
    // It does nothing when no list is open.
    void closeList()
    {
        while (!m_lists.empty())
            closeInnermostList();
    }

    const QDir m_folder;
    QString m_html;
    struct OpenList {
        // Owned by the document, and used here only to tell whether two items share a list.
        QTextList* list;
        int indent;
        QString tag;
    };
    // Outermost first, so the back is the list being written.
    std::vector<OpenList> m_lists;
    bool m_inCode = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Qt's reader of Markdown sets the sizes of fonts, which takes a screen, if one without pixels.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first of the three.
    if (arguments.size() != 3) {
        std::fputs("usage: tarvelo-guide GUIDE.md PAGE.html\n", stderr);
        return 2;
    }
    try {
        QFile guide(arguments[1]);
        if (!guide.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + guide.fileName().toStdString());
        QTextDocument document;
        document.setMarkdown(QString::fromUtf8(guide.readAll()));
        // The whole page is built before the output is opened, which would empty it. A picture
        // that cannot be read therefore leaves an earlier page as it was.
        const QString html = Page(QFileInfo(guide).dir()).write(document);
        QFile page(arguments[2]);
        // The flush is checked because a write may only reach the buffer, and a full disk would
        // show up later.
        if (!page.open(QIODevice::WriteOnly) || page.write(html.toUtf8()) < 0 || !page.flush())
            throw std::runtime_error("cannot write " + page.fileName().toStdString());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvelo-guide: %s\n", error.what());
        return 1;
    }
    return 0;
}
