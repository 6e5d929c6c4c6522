#pragma once

#include <QString>

#include <stdexcept>

namespace tarvelo {

/// Something went wrong that the user must be told about; text() says what, in Spanish.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& text) : std::runtime_error(text.toStdString()) {}

    QString text() const { return QString::fromUtf8(what()); }
    /// What the user should do about it, shown in a message of its own. Usually empty.
    virtual QString advice() const { return {}; }
};

} // namespace tarvelo
