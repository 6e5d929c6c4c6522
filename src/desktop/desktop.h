#pragma once

#include "core/failure.h"
#include "desktop/print_job.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace tarvelo {

class PrintError : public Failure {
public:
    using Failure::Failure;

    static PrintError unknownPrinter(const QString& printer)
    {
        return PrintError(QString("No se encuentra la impresora \"%1\"").arg(printer));
    }
    static PrintError failedJob(const QString& printer)
    {
        return PrintError(QString("No se ha podido imprimir en la impresora \"%1\"").arg(printer));
    }
};

enum class PrintVia { Printer, Dialog };

/// Everything that the program asks of the machine it runs on. The tests replace this and nothing else.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    /// The machine and user names.
    virtual QString workstation() const = 0;
    /// True the first time that it is asked on this workstation for the shop of that identity
    /// (`Installation::identity`), which `folder` holds; the record is the user's own. Every shop that has
    /// no identity shares one record.
    virtual bool takeFirstRun(const QString& shop, const QString& folder) = 0;
    virtual QString defaultBackupFolder() const = 0;

    /// Opens a page, a mail link or a document with its own program. False when the system has none for
    /// it, or the one that it has says that it failed. It may wait a moment for that answer, painting
    /// meanwhile and keeping back what is pressed.
    [[nodiscard]] virtual bool open(const QUrl& url) = 0;
    /// False when the system has no calculator to start.
    [[nodiscard]] virtual bool startCalculator() = 0;
    /// Starts the on-screen keyboard, or brings back the one that is running.
    virtual void showKeyboard() = 0;

    /// Empty when the user cancels.
    /// Offers only the pictures that the program can show, from the folder `start`, or from the user's
    /// pictures when it is empty or missing.
    virtual QString choosePicture(QWidget* parent, const QString& start) = 0;
    /// Opens at `start`, or in the user's documents when it is empty or missing.
    virtual QString chooseFolder(QWidget* parent, const QString& start) = 0;

    virtual QStringList printerNames() const = 0;
    /// Through the dialog `printer` is only the one proposed. Returns false when the user cancels, and
    /// throws PrintError when the job does not reach the printer.
    virtual bool print(QWidget* parent, const PrintJob& job, const QString& printer, PrintVia via) = 0;
    /// Sends bytes past the printer's driver. Returns false where the system has no way to; throws
    /// PrintError.
    virtual bool sendRaw(const QString& printer, const QString& jobName, const QByteArray& bytes) = 0;
};

} // namespace tarvelo
