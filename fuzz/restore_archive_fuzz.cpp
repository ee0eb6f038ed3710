// Backup archives to restore: reading the comment and entries, checking and extracting each one
// (with and without a password) never crashes or writes outside the target; damage is an error.
#include "core/errors.h"
#include "db/backup/zip_archive.h"
#include "fuzz_support.h"

#include <QFile>
#include <QTemporaryDir>

using namespace qarn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.zip"));
    const QString target = dir.filePath(QStringLiteral("entry.out"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzz::Bytes(data, size));
    }
    try {
        db::ZipArchive zip(path, db::ZipArchive::Mode::Read);
        zip.comment();
        const QStringList names = zip.entryNames();
        for (int i = 0; i < names.size() && i < 8; ++i) {
            const QByteArray password = zip.isEncrypted(names[i]) ? QByteArray("secret") : QByteArray();
            zip.checkEntry(names[i], password);
            QFile::remove(target);
            try {
                zip.extract(names[i], password, target, {});
            } catch (const core::EQARNError&) {}
        }
    } catch (const core::EQARNError&) {}
    QFile::remove(target);
    return 0;
}
