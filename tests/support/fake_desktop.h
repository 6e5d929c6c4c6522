#pragma once

#include "desktop/desktop.h"

#include <QTemporaryDir>

namespace tarvelo {

/// A job as it reached a printer.
struct Printed {
    QString printer;
    /// The layout's name.
    QString name;
    PrintVia via = PrintVia::Printer;
    QSizeF pageSize;
    int pageCount = 0;
    QString pdfFile;
    /// Set instead of the pages for bytes sent past the driver.
    QByteArray raw;

    /// What pdftotext reads, line by line with runs of blanks folded; a form feed ends each page.
    QString text() const;
    /// The first page's length and how far down its lowest text reaches, in millimetres.
    std::pair<double, double> lengthAndTextBottom() const;
};

/// A desktop with a clock that stands still, choosers with set answers and printers that keep PDF files.
class FakeDesktop final : public Desktop {
public:
    QDateTime clock{QDate(2026, 3, 5), QTime(17, 42, 10)};
    QString identity = "CAJA1 # tienda";
    bool firstRun = false;
    /// The identity of the shop that the last takeFirstRun was for.
    QString firstRunShop;
    /// What the file and folder choosers answer; empty cancels.
    QString chosenPath;
    /// Answers that the choosers give first, one at each opening, before they answer `chosenPath`.
    QStringList choices;
    /// The chooser last opened, "file", "picture" or "folder", and where the last two opened.
    QString lastChooser;
    QString pictureStart;
    QString folderStart;
    QStringList printers{"TICKETS", "ETIQUETAS", "LISTADOS"};
    bool printersFail = false;
    bool cancelsPrintDialog = false;
    bool canSendRaw = true;
    bool hasCalculator = true;
    /// False for a system with no program for pages, mail and documents.
    bool opensLinks = true;
    int dotsPerInch = 300;

    /// URLs opened, "calculator" and "keyboard", in the order in which they were started.
    QStringList started;
    std::vector<Printed> printed;
    /// When set, each job that `printed` keeps goes on to that desktop's printers too, such as the system's.
    Desktop* alsoPrintsOn = nullptr;
    /// The names of the jobs in `printed`.
    QStringList printedNames() const;
    const Printed& lastPrint() const;

    QDateTime now() const override { return clock; }
    QString workstation() const override { return identity; }
    bool takeFirstRun(const QString& shop, const QString&) override
    {
        firstRunShop = shop;
        return std::exchange(firstRun, false);
    }
    QString defaultBackupFolder() const override { return m_folder.path(); }
    bool open(const QUrl& url) override
    {
        if (opensLinks)
            started << url.toString();
        return opensLinks;
    }
    bool startCalculator() override
    {
        if (hasCalculator)
            started << "calculator";
        return hasCalculator;
    }
    void showKeyboard() override { started << "keyboard"; }
    QString choosePicture(QWidget*, const QString& start) override
    {
        pictureStart = start;
        return choose("picture");
    }
    QString chooseFolder(QWidget*, const QString& start) override
    {
        folderStart = start;
        return choose("folder");
    }
    QStringList printerNames() const override { return printers; }
    bool print(QWidget* parent, const PrintJob& job, const QString& printer, PrintVia via) override;
    bool sendRaw(const QString& printer, const QString& jobName, const QByteArray& bytes) override;

private:
    void check(const QString& printer, PrintVia via) const;
    QString choose(const QString& chooser)
    {
        lastChooser = chooser;
        return choices.isEmpty() ? chosenPath : choices.takeFirst();
    }

    QTemporaryDir m_folder;
};

/// What a program writes to its standard output. Throws when it fails.
QByteArray outputOf(const QString& program, const QStringList& arguments);

} // namespace tarvelo
