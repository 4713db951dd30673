#pragma once

#include <QString>

#include <stdexcept>

namespace duzo {

/// What is thrown when something cannot be done. The description is written for the user.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description, int number = 0)
        : std::runtime_error(description.toStdString()), mNumber(number)
    {}

    int Number() const { return mNumber; }
    QString Description() const { return QString::fromUtf8(what()); }

private:
    int mNumber;
};

/// A command that cannot be done for a reason that the user can mend. It stops the command like any
/// failure, but is shown as a plain message and not as an error report.
class Refusal : public Failure {
public:
    using Failure::Failure;
};

/// "Error: <number> - <description>", the form in which every failure is shown.
inline QString ErrorText(const std::exception& error)
{
    const auto* failure = dynamic_cast<const Failure*>(&error);
    return QString("Error: %1 - %2")
        .arg(failure ? failure->Number() : 0)
        .arg(QString::fromUtf8(error.what()));
}

} // namespace duzo
