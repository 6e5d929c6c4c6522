#pragma once

#include "desktop/desktop.h"

namespace tarvelo {

/// The real machine.
class SystemDesktop final : public Desktop {
public:
    QDateTime now() const override;

    QString workstation() const override;
    bool takeFirstRun(const QString& shop, const QString& folder) override;
    QString defaultBackupFolder() const override;

    bool open(const QUrl& url) override;
    bool startCalculator() override;
    void showKeyboard() override;

    QString choosePicture(QWidget* parent, const QString& start) override;
    QString chooseFolder(QWidget* parent, const QString& start) override;

    QStringList printerNames() const override;
    bool print(QWidget* parent, const PrintJob& job, const QString& printer, PrintVia via) override;
    bool sendRaw(const QString& printer, const QString& jobName, const QByteArray& bytes) override;
};

} // namespace tarvelo
