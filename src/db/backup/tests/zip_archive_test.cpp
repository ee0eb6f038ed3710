// The backup archive as it is written: a copy of client data, so the user's alone from its first
// byte, also in the working parts a killed run leaves behind.
#include "db/backup/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qarn::db {
namespace {

// The owner's, group's and others' rights (the "user" ones repeat the owner's for the owner).
int modeOf(const QFileInfo& file)
{
    constexpr auto kOthersToo = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                QFileDevice::ExeOther;
    return static_cast<int>(file.permissions() & kOthersToo);
}

constexpr int kPrivate = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

TEST(ZipArchive, TheArchiveIsPrivateWhileItIsWritten)
{
    const mode_t kept = ::umask(022); // as a desktop session has it
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("data.fbk"));
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < 8; ++i) {
            for (char& c : block)
                c = static_cast<char>(QRandomGenerator::global()->bounded(256));
            f.write(block);
        }
    }
    const QString name = dir.filePath(QStringLiteral("Backup1.zip"));
    QStringList seen;
    {
        ZipArchive archive(name, ZipArchive::Mode::Create);
        archive.addFile(source, QStringLiteral("Backup1.fbk"), QByteArray());
        EXPECT_TRUE(archive.close([&](double, bool&) {
            for (const QFileInfo& f : QDir(dir.path()).entryInfoList({QStringLiteral("Backup1.zip*")}, QDir::Files | QDir::Hidden)) {
                const QString state = modeOf(f) == kPrivate ? f.fileName()
                                                            : QStringLiteral("%1: %2").arg(f.fileName()).arg(modeOf(f), 0, 16);
                if (!seen.contains(state))
                    seen << state;
            }
        }));
    }
    ::umask(kept);
    EXPECT_TRUE(seen.filter(QStringLiteral(": ")).isEmpty()) << "readable by others while written: " << qPrintable(seen.join(", "));
    EXPECT_GT(seen.size(), 0) << "the working file was looked at";
    EXPECT_EQ(modeOf(QFileInfo(name)), kPrivate);
}

} // namespace
} // namespace qarn::db
