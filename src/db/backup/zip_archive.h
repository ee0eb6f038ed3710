// The backup archive container: a zip file with entries stored without folders, an archive
// comment, AES-256 protection on write, and AES or traditional zip decryption on read.
#pragma once

#include "core/errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct zip;

namespace qarn::db {

QARN_DECLARE_ERROR(EZipArchiveError, core::EQARNError);

// Percentage 0..100; setting cancel stops the archiver.
using ZipProgress = std::function<void(double percent, bool& cancel)>;

class ZipArchive {
public:
    enum class Mode { Create, Read };

    ZipArchive(const QString& fileName, Mode mode);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Writing.
    void addFile(const QString& sourcePath, const QString& entryName, const QByteArray& password);
    void setComment(const QByteArray& comment);
    // Writes the archive; false when cancelled through the progress callback.
    bool close(const ZipProgress& progress);

    // Reading.
    QByteArray comment() const;
    QStringList entryNames() const;
    bool hasEntry(const QString& name) const;
    bool isEncrypted(const QString& name) const;
    // The size the entry says it unpacks to (-1 when it says none); reading never gives more.
    qint64 declaredSize(const QString& name) const;
    enum class EntryState { Readable, WrongPassword, Damaged };
    // Reads the whole entry with the password (empty: none). A read error of an encrypted entry
    // counts as a wrong password (traditional encryption checks only one byte up front, so a
    // wrong key shows as a checksum error); of a plain one as damage, described in detail.
    EntryState checkEntry(const QString& name, const QByteArray& password, QString* detail = nullptr) const;
    // Writes the entry to targetPath, which must not exist yet (never through a symbolic link),
    // readable by the user alone; false when cancelled. Throws on a wrong password or damage;
    // on every failure and on cancel the target is removed again.
    bool extract(const QString& name, const QByteArray& password, const QString& targetPath, const ZipProgress& progress) const;

private:
    qint64 indexOf(const QString& name) const;
    [[noreturn]] void fail(const QString& what) const;

    QString fileName_;
    zip* archive_ = nullptr;
};

} // namespace qarn::db
