// Paths that are not ordinary files, for the tests of every reader: a pipe nobody writes to (an
// open() that waits would hang the test), a link to a device that never ends, a folder, and a
// regular file one byte over a reader's limit.
#pragma once

#include <QString>

#include <vector>

namespace qarn::testsupport {

struct HostileFile {
    QString path;
    QString kind; // what the reader's message calls it: "a pipe", "a device", "a folder"
};

// Makes the three that are not files, each named aName, in the sub-folders "pipe", "device" and
// "folder" of aFolder (the same name in each, for readers whose file name is fixed).
std::vector<HostileFile> MakeHostileFiles(const QString& aFolder, const QString& aName);
// A regular file of aBytes bytes (sparse, so a gigabyte costs nothing).
QString MakeFileOfSize(const QString& aPath, qint64 aBytes);

} // namespace qarn::testsupport
