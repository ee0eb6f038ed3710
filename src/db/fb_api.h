// Thin access to the Firebird OO API: the master interface, a status wrapper that throws our
// own server-error exception, and value conversions shared by statements and datasets.
#pragma once

#include "db/db_errors.h"

#include <QByteArray>
#include <QString>

#include <firebird/Interface.h>

namespace qarn::db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Throws EDBServerError when the status holds an error.
void check(Firebird::IStatus* status);

// Status object for one call sequence; disposes itself.
class Status {
public:
    Status() : status_(master()->getStatus()), wrapper_(status_) {}
    ~Status() { status_->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::CheckStatusWrapper* operator->() { return &wrapper_; }
    Firebird::CheckStatusWrapper* get() { return &wrapper_; }
    // Checks and clears for the next call.
    void check()
    {
        fb::check(&wrapper_);
        wrapper_.init();
    }

private:
    Firebird::IStatus* status_;
    Firebird::CheckStatusWrapper wrapper_;
};

// Builds the message text of a status vector.
QString statusText(const Firebird::IStatus* status);

// Database parameter block for attaching or creating.
struct AttachOptions {
    QString user;
    QString password;
    QString role;
    QString charset;
    int sqlDialect = 1;
    int pageSize = 0;        // create only
    QString defaultCharset;  // create only: the database's default character set, empty for NONE
    QString config;          // per-attachment configuration lines (isc_dpb_config)
    int forcedWrites = -1;   // 0 or 1 sets the database's forced-writes flag; -1 leaves it
    int connectTimeout = 10; // seconds a server may take to answer before the attempt gives up
};
Firebird::IXpbBuilder* buildDpb(const AttachOptions& options, bool forCreate);

// Strings go to and from the engine as UTF-8 in the character set NONE.
inline QByteArray toDb(const QString& s) { return s.toUtf8(); }
QString fromDb(const char* data, unsigned length);

} // namespace qarn::db::fb
