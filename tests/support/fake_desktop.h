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
    /// What the file and folder choosers answer; empty cancels.
    QString chosenPath;
    /// The chooser last opened, "file", "picture" or "folder", and where the last two opened.
    QString lastChooser;
    QString pictureStart;
    QString folderStart;
    QStringList printers{"TICKETS", "ETIQUETAS", "LISTADOS"};
    bool printersFail = false;
    bool cancelsPrintDialog = false;
    bool canSendRaw = true;
    bool hasCalculator = true;
    int dotsPerInch = 300;

    /// URLs, "calculator" and "keyboard", in the order in which they were started.
    QStringList started;
    std::vector<Printed> printed;
    /// When set, each job that `printed` keeps goes on to that desktop's printers too, such as the system's.
    Desktop* alsoPrintsOn = nullptr;
    /// The names of the jobs in `printed`.
    QStringList printedNames() const;
    const Printed& lastPrint() const;

    QDateTime now() const override { return clock; }
    QString workstation() const override { return identity; }
    bool takeFirstRun() override { return std::exchange(firstRun, false); }
    QString defaultBackupFolder() const override { return m_folder.path(); }
    void open(const QUrl& url) override { started << url.toString(); }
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
        return chosenPath;
    }

    QTemporaryDir m_folder;
};

/// What a program writes to its standard output. Throws when it fails.
QByteArray outputOf(const QString& program, const QStringList& arguments);

} // namespace tarvelo
