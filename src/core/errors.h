// Root of the program's exception classes; every error the model raises derives from it and
// carries the fixed wording the user is shown.
#pragma once

#include <QString>

#include <stdexcept>

namespace qarn::core {

class EQARNError : public std::runtime_error {
public:
    explicit EQARNError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

// Declares a named error class with the message-only constructor.
#define QARN_DECLARE_ERROR(Name, Base)                                                                                                     \
    class Name : public Base {                                                                                                             \
    public:                                                                                                                                \
        explicit Name(const QString& message) : Base(message) {}                                                                           \
    }

QARN_DECLARE_ERROR(EConvertError, EQARNError);
QARN_DECLARE_ERROR(EDataRecordError, EQARNError);

} // namespace qarn::core
