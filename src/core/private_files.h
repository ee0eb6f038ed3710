// Files and folders that may hold a client's data (reports, exports, settings, bug reports): the
// file only the user can read (0600), the folders the program makes only the user can enter (0700).
#pragma once

#include <QFile>
#include <QSaveFile>
#include <QString>

namespace qarn::core {

// A QSaveFile whose file is 0600 whatever mode an earlier file of that name had.
class PrivateSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open(OpenMode mode) override;
};

// Opens the file made 0600 (an existing file is made so too).
bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode);
// Writes the bytes to the file whole (through a temporary name), 0600; empty when done, else why not.
QString WritePrivateFile(const QString& fileName, const QByteArray& bytes);
// Makes the folder and its missing parents; each folder it makes is 0700, folders already there
// (a folder the user chose) keep their mode.
bool MakePrivatePath(const QString& folder);
// Makes the one folder (not its parents) 0700 when missing; true when it is then a real folder
// (no link) of this user's own that nobody else may enter.
bool MakeOwnPrivateFolder(const QString& folder);
// The folder for this user's run-time files (locks, sockets), shared by every copy of the
// program the user runs: XDG_RUNTIME_DIR, else a private folder in the temporary folder, else
// one in the user's cache.
QString UserRuntimeFolder();

} // namespace qarn::core
