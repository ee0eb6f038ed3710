#include "testsupport/hostile_files.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qarn::testsupport {

std::vector<HostileFile> MakeHostileFiles(const QString& aFolder, const QString& aName)
{
    const QDir dir(aFolder);
    for (const char* sub : {"pipe", "device", "folder"})
        EXPECT_TRUE(dir.mkpath(QLatin1String(sub)));
    const QString pipe = dir.filePath(QStringLiteral("pipe/") + aName);
    const QString device = dir.filePath(QStringLiteral("device/") + aName);
    const QString folder = dir.filePath(QStringLiteral("folder/") + aName);
    EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
    EXPECT_TRUE(QDir().mkpath(folder));
    return {{pipe, QStringLiteral("a pipe")}, {device, QStringLiteral("a device")}, {folder, QStringLiteral("a folder")}};
}

QString MakeFileOfSize(const QString& aPath, qint64 aBytes)
{
    QFile f(aPath);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_TRUE(f.resize(aBytes));
    return aPath;
}

} // namespace qarn::testsupport
