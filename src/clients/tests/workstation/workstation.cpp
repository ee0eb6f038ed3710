// One adviser's workstation for the tests that run two at once on the server's database: it
// connects through the "Remote DB" settings and upgrades the database, saves one client, or keeps
// saving one for a while. It prints what happened in one line and exits 0 when it all worked.
//   workstation upgrade SERVER DATABASE
//   workstation save SERVER DATABASE CLIENT_ID FIRST_NAME [GO_FILE]
//   workstation work SERVER DATABASE CLIENT_ID SECONDS
//   workstation first SERVER DATABASE [GO_FILE]   (the first start's load of the client file)
#include "clients/client_data_store.h"
#include "clients/sample_client.h"
#include "core/errors.h"
#include "db/db_access.h"
#include "settings/connection_settings.h"
#include "settings/register_settings_classes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <memory>

using namespace qarn;

namespace {

std::unique_ptr<db::TDBAccess> connect(const QString& server, const QString& database)
{
    settings::TDBRemoteSettings remote({});
    remote.SetServer(server);
    remote.SetClientDB(database);
    remote.SetClientDBUserName(QStringLiteral("SYSDBA"));
    remote.SetClientDBPassword(settings::DefaultAdminPassword());
    auto access = std::make_unique<db::TDBAccess>();
    access->ApplyConnectionParams(settings::RemoteClientDBConn(remote));
    return access;
}

int say(bool ok, const QString& text)
{
    std::printf("%s %s\n", ok ? "ok" : "error:", text.toUtf8().constData());
    std::fflush(stdout);
    return ok ? 0 : 1;
}

void saveFirstName(clients::TdmMaster& store, int clientID, const QString& name)
{
    if (store.ClientID() != clientID)
        store.LoadFile(clientID);
    auto& master = store.MasterDataset();
    master.Edit();
    master.FieldByName(QStringLiteral("FirstName")).SetAsString(name);
    store.SaveData();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3)
        return say(false, QStringLiteral("usage: workstation upgrade|save|work SERVER DATABASE ..."));
    const QString& command = args[0];
    try {
        auto access = connect(args[1], args[2]);
        if (command == QLatin1String("upgrade")) {
            try {
                access->UpdateDB(false, {});
            } catch (const core::EQARNError&) {
                // the error code and text below say it
            }
            if (access->ErrorCode() != 0)
                return say(false, access->Error());
            access->Connect();
            return say(access->Connected(), access->Connected() ? QStringLiteral("upgraded") : access->Error());
        }
        access->Connect();
        if (!access->Connected())
            return say(false, access->Error());
        settings::registerSettingsClasses();
        clients::TdmMaster store(*access);
        if (!store.LoginAgent(false, false, {}, {}))
            return say(false, QStringLiteral("no agent"));
        const int clientID = args.value(3).toInt();
        if (command == QLatin1String("save") && args.size() >= 5) {
            store.LoadFile(clientID);
            if (args.size() >= 6) // loaded; now wait for the word to save
                while (!QFileInfo::exists(args[5]))
                    QThread::msleep(10);
            saveFirstName(store, clientID, args[4]);
            return say(true, QStringLiteral("saved"));
        }
        if (command == QLatin1String("first")) {
            if (args.size() >= 4)
                while (!QFileInfo::exists(args[3]))
                    QThread::msleep(1);
            store.LoadFile(0);
            const bool made = store.CreatedInitialClient();
            if (made)
                clients::CompleteSampleClient(store);
            return say(true,
                       QStringLiteral("client %1 %2").arg(store.ClientID()).arg(made ? QStringLiteral("made") : QStringLiteral("found")));
        }
        if (command == QLatin1String("work") && args.size() >= 5) {
            QElapsedTimer timer;
            timer.start();
            int saves = 0;
            while (timer.elapsed() < args[4].toInt() * 1000)
                saveFirstName(store, clientID, QStringLiteral("Work %1").arg(++saves));
            return say(true, QStringLiteral("%1 saves").arg(saves));
        }
        return say(false, QStringLiteral("unknown command ") + command);
    } catch (const core::EQARNError& e) {
        return say(false, e.message());
    } catch (const std::exception& e) {
        return say(false, QString::fromLocal8Bit(e.what()));
    }
}
