// A running backup or restore holds a lock beside its working files for its whole run, so that
// another copy of the program that starts meanwhile and clears what stopped runs left behind
// leaves them alone. The lock goes with the process: a killed run's files are free to go.
#pragma once

#include <QString>

namespace qarn::db {

class WorkFileLock {
public:
    // The lock file for the working file or folder at aWorkPath.
    static QString LockFileFor(const QString& aWorkPath);

    // Creates the lock file (the user's alone) and takes it; Held() says whether that worked.
    explicit WorkFileLock(const QString& aWorkPath);
    ~WorkFileLock();
    WorkFileLock(const WorkFileLock&) = delete;
    WorkFileLock& operator=(const WorkFileLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    QString lockFile_;
    int fd_ = -1;
};

// True while a running copy holds the lock of the working file or folder at aWorkPath.
bool WorkFileInUse(const QString& aWorkPath);

} // namespace qarn::db
