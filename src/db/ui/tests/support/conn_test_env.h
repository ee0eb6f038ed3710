// The connection editor's tests: a private registry, keyring, command line and program-data
// folder per test, a fresh program settings object, and real embedded databases on demand.
#pragma once

#include "core/command_line.h"
#include "core/program_folders.h"
#include "db/db_access.h"
#include "settings/ini_file_config.h"
#include "settings/tests/support/settings_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <memory>
#include <ostream>

// Readable failure output for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << "{" << l.join(", ").toStdString() << "}"; }

namespace qarn::db::test {

inline QApplication& app()
{
    return *qApp; // the test program's own (testsupport)
}

class ConnEnv : public settings::test_support::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        app();
        config = std::make_unique<settings::TINIFileConfig>();
    }
    void TearDown() override
    {
        config.reset();
        SettingsFixture::TearDown();
    }

    // The program-data folder, created.
    QString dataDir() const
    {
        const QString dir = core::GetProgramDataDir();
        QDir().mkpath(dir);
        return dir;
    }
    // A folder of its own inside the test's temporary folder, with a trailing "/".
    QString folder(const QString& name) const
    {
        const QString dir = tmp.filePath(name) + QLatin1Char('/');
        QDir().mkpath(dir);
        return dir;
    }
    // An empty embedded database of the dialect at the path.
    static void makeDatabase(const QString& path, int dialect = 1)
    {
        QFile::remove(path);
        TDBAccess access;
        settings::ConnectionParams p;
        p.databasePath = path;
        p.sqlDialect = dialect;
        access.ApplyConnectionParams(p);
        access.CreateDatabase(8192, false);
        access.Disconnect();
    }
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    std::unique_ptr<settings::TINIFileConfig> config;
};

} // namespace qarn::db::test
