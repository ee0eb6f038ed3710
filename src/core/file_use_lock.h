// Copies of the program that share a file (the client database of the embedded engine) say so
// through a lock beside the file: each copy that has the file open holds it shared, and a copy that
// replaces the file (a restore) holds it alone, so that no copy opens the file while it is being
// replaced, nor goes on working in the one set aside. The lock goes with the process.
#pragma once

#include "core/errors.h"

#include <QString>

#include <memory>

namespace qarn::core {

QARN_DECLARE_ERROR(EFileBeingReplaced, EQARNError);

// The lock file of the file at aPath: the hidden ".<name>.in-use" beside it (in the user's own
// settings folder when its folder takes none).
QString FileUseLockFile(const QString& aPath);

// This process's use of a file: one lock for the process, however many hold it.
class FileUse {
public:
    // Throws EFileBeingReplaced while another copy replaces the file.
    static std::shared_ptr<FileUse> Acquire(const QString& aPath);
    ~FileUse();
    FileUse(const FileUse&) = delete;
    FileUse& operator=(const FileUse&) = delete;

private:
    friend class FileReplacementLock;
    FileUse(QString key, int fd) : key_(std::move(key)), fd_(fd) {}
    QString key_;
    int fd_;
};

// Held while the file at aPath is replaced; Held() is false while another copy has it open.
class FileReplacementLock {
public:
    explicit FileReplacementLock(const QString& aPath);
    ~FileReplacementLock();
    FileReplacementLock(const FileReplacementLock&) = delete;
    FileReplacementLock& operator=(const FileReplacementLock&) = delete;
    bool Held() const { return held_; }

private:
    std::shared_ptr<FileUse> use_; // this process's own use, turned exclusive for the while
    int fd_ = -1;                  // without one: a lock of its own
    bool held_ = false;
};

} // namespace qarn::core
