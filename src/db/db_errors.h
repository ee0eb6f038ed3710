// Exceptions of the database layer: server errors carry the Firebird status codes so that
// callers can classify them; the upgrade refusals carry their fixed wording.
#pragma once

#include "core/errors.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qarn::db {

// Program exception base of this layer (the upgrade refusals derive from it).
QARN_DECLARE_ERROR(EQARNException, core::EQARNError);

// A failure reported by the Firebird engine; gdsCodes() lists every status code of the
// status vector, errorCode() is the first (the one that names the failure).
class EDBServerError : public core::EQARNError {
public:
    EDBServerError(const QString& message, std::vector<std::intptr_t> gdsCodes, int sqlCode = 0)
        : EQARNError(message), codes_(std::move(gdsCodes)), sqlCode_(sqlCode) {}
    std::intptr_t errorCode() const { return codes_.empty() ? 0 : codes_.front(); }
    const std::vector<std::intptr_t>& gdsCodes() const { return codes_; }
    bool hasCode(std::intptr_t code) const;
    int sqlCode() const { return sqlCode_; }

private:
    std::vector<std::intptr_t> codes_;
    int sqlCode_ = 0;
};

// Misuse of the layer (unknown field or parameter, statement not prepared, bad identifier).
QARN_DECLARE_ERROR(EDBError, core::EQARNError);
// A statement of a script failed; the text starts with "Script Error:".
QARN_DECLARE_ERROR(EDBScriptError, core::EQARNError);

// A schema-upgrade step failed; the text starts with the step's class name.
QARN_DECLARE_ERROR(EDBUpgradeStepError, core::EQARNError);

QARN_DECLARE_ERROR(EEncryptedDatabase, EQARNException);
QARN_DECLARE_ERROR(ENotSingleConnection, EQARNException);
// The database records a schema step above the highest this program knows: a newer program
// brought it up to date, and this one must not write to it.
QARN_DECLARE_ERROR(ENewerDatabase, EQARNException);

// Firebird status codes the layer classifies.
namespace fbcode {
inline constexpr std::intptr_t WrongODS = 335544379;
inline constexpr std::intptr_t ConnectRejected = 335544421;
inline constexpr std::intptr_t IOError = 335544344;
inline constexpr std::intptr_t Unavailable = 335544375;
inline constexpr std::intptr_t NetworkError = 335544721;
inline constexpr std::intptr_t Login = 335544472;
inline constexpr std::intptr_t UpdateConflict = 335544451; // another transaction changed the row first
inline constexpr std::intptr_t LockConflict = 335544345;
inline constexpr std::intptr_t AccessDenied = 335544831; // the server's DatabaseAccess refuses the path
inline constexpr std::intptr_t AlreadyOpened = 335545107; // another engine instance holds the file
} // namespace fbcode

// What a failed attempt to reach a database on a server means for the adviser, in one sentence
// naming the server (empty for an error it has no words for, and for the embedded engine).
QString DescribeServerConnectFailure(const QString& server, const QString& database, std::intptr_t code);

} // namespace qarn::db
