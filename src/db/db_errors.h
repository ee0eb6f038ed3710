// Exceptions of the database layer: server errors carry the Firebird status codes so that
// callers can classify them; the upgrade refusals carry their fixed wording.
#pragma once

#include "core/errors.h"

#include <QString>
#include <QStringList>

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
        : EQARNError(message), codes_(std::move(gdsCodes)), sqlCode_(sqlCode)
    {}
    std::intptr_t errorCode() const { return codes_.empty() ? 0 : codes_.front(); }
    const std::vector<std::intptr_t>& gdsCodes() const { return codes_; }
    bool hasCode(std::intptr_t code) const;
    int sqlCode() const { return sqlCode_; }

private:
    std::vector<std::intptr_t> codes_;
    int sqlCode_ = 0;
};

// A server that was not reached: it refused, stayed silent past the time limit, cannot be
// reached from here, or the adviser cancelled the wait. Its first code is the engine's network
// error, so it is classified as every other network failure is.
class EDBServerNotReached : public EDBServerError {
public:
    enum class TWhy { Refused, NoAnswer, Unreachable, Cancelled };
    EDBServerNotReached(const QString& message, std::vector<std::intptr_t> gdsCodes, TWhy why, int seconds)
        : EDBServerError(message, std::move(gdsCodes)), why_(why), seconds_(seconds)
    {}
    TWhy why() const { return why_; }
    // The time limit it was given.
    int seconds() const { return seconds_; }

private:
    TWhy why_;
    int seconds_;
};

// The engine could not use this machine's files or folders (its lock or temporary folder, a
// folder it may not make a database in, a full disk): its message is the program's words.
class EDBFileProblem : public EDBServerError {
public:
    using EDBServerError::EDBServerError;
};

// A text longer than the column (or parameter) it is written to: named with the column's width
// in bytes and the text's own length, instead of the engine's words and its message slot's size.
class EDBTextTooLong : public EDBServerError {
public:
    EDBTextTooLong(const QString& field, int maxBytes, int bytes, int paramIndex, std::vector<std::intptr_t> gdsCodes);
    const QString& field() const { return field_; }
    int maxBytes() const { return maxBytes_; }
    int bytes() const { return bytes_; }
    // The statement's parameter that held it (0-based).
    int paramIndex() const { return paramIndex_; }

private:
    QString field_;
    int maxBytes_;
    int bytes_;
    int paramIndex_;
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
// The database needs the upgrade and the database user may not change its structure (only
// SYSDBA, the database's owner and an RDB$ADMIN may): nothing was tried.
QARN_DECLARE_ERROR(EUpgradeNeedsOwner, EQARNException);
// The client database cannot be written (a read-only file or mount): nothing was tried.
QARN_DECLARE_ERROR(EReadOnlyDatabase, EQARNException);
// Which client database the adviser works with is not known (the settings that named it could
// not be read): none is made in its place.
QARN_DECLARE_ERROR(EClientDatabaseUnknown, EQARNException);
// The database needs the upgrade while other workstations work on it: they must close first.
// Each line names one of them as the server knows it.
class EWorkstationsConnected : public ENotSingleConnection {
public:
    EWorkstationsConnected(const QString& message, QStringList workstations)
        : ENotSingleConnection(message), workstations_(std::move(workstations))
    {}
    const QStringList& workstations() const { return workstations_; }

private:
    QStringList workstations_;
};

// Firebird status codes the layer classifies.
namespace fbcode {
inline constexpr std::intptr_t WrongODS = 335544379;
inline constexpr std::intptr_t ConnectRejected = 335544421;
inline constexpr std::intptr_t IOError = 335544344;
inline constexpr std::intptr_t Unavailable = 335544375;
inline constexpr std::intptr_t NetworkError = 335544721;
inline constexpr std::intptr_t NetConnectError = 335544722; // failed to establish a connection
inline constexpr std::intptr_t NetLookupError = 335544706;  // the host name is not known
inline constexpr std::intptr_t NetReadError = 335544726;
inline constexpr std::intptr_t NetWriteError = 335544727;
inline constexpr std::intptr_t LostConnection = 335544741;
inline constexpr std::intptr_t Shutdown = 335544528;           // the database is shut down
inline constexpr std::intptr_t AttachmentShutdown = 335544856; // the server ended the connection
inline constexpr std::intptr_t BadDbHandle = 335544324;        // a connection found broken (by a ping) answers so
inline constexpr std::intptr_t Login = 335544472;
inline constexpr std::intptr_t ReadOnlyDatabase = 335544765; // the file or its mount cannot be written
inline constexpr std::intptr_t NoPermission = 335544352;     // "no permission for ... access to ..."
inline constexpr std::intptr_t UpdateConflict = 335544451;   // another transaction changed the row first
inline constexpr std::intptr_t LockConflict = 335544345;
inline constexpr std::intptr_t AccessDenied = 335544831;     // the server's DatabaseAccess refuses the path
inline constexpr std::intptr_t AlreadyOpened = 335545107;    // another engine instance holds the file
inline constexpr std::intptr_t StringTruncation = 335544914; // a text longer than where it goes
} // namespace fbcode

// What a failed attempt to reach a database on a server means for the adviser, in one sentence
// naming the server (empty for an error it has no words for, and for the embedded engine).
QString DescribeServerConnectFailure(const QString& server, const QString& database, const EDBServerError& error);
// That sentence followed by the engine's words, which say nothing more about a server that was
// not reached (and are left out then); the engine's words alone where there is no sentence.
QString ServerConnectFailureText(const QString& server, const QString& database, const EDBServerError& error);

// The connection to the server is gone (the server stopped, the network failed, the database
// was shut down): not a fault of the program, and the next connect may well succeed.
bool IsConnectionLost(const EDBServerError& error);
// The engine could not write because the disk holding the database (or a quota) is full.
bool IsDiskFull(const EDBServerError& error);
// What the adviser is told then, about what was not saved ("the note").
QString DiskFullText(const QString& what);
// What the adviser is told then: the server cannot be reached and nothing typed is lost.
QString ConnectionLostText(const QString& server);
// What the adviser is told after the connection was made again, when the server had said why it
// let the old one go: the database was restored, or shut down (empty after a plain outage).
QString ReconnectedText(bool aRestored, bool aShutDown);
// What the adviser is told when the session's settings could not be written on the way out.
QString ConnectionLostSettingsText(const QString& server);
// What the adviser is told when the database is shut down on the server (for a restore or
// maintenance) and aWhat ("no backup can be made now") cannot be done for that reason.
QString DatabaseShutDownText(const QString& server, const QString& aWhat);
// What the adviser is told when the server's connection went during a piece of work, and aWhat
// ("the backup stopped before it was finished") is what came of it.
QString ConnectionLostDuringText(const QString& server, const QString& aWhat);
// Whether the error, or the codes of the last connect, say the database is shut down.
bool IsDatabaseShutDown(const std::vector<std::intptr_t>& aCodes);

} // namespace qarn::db
