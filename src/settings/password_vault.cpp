#include "settings/password_vault.h"

#include "core/ini_text_escape.h"
#include "core/reporter.h"
#include "core/scrambler.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <qt6keychain/keychain.h>
#include <unistd.h>

#include <atomic>

namespace qarn::settings {

namespace {

const QString kService = QStringLiteral("Kestrel Forge QARN");

// A session bus is what the secret service answers on; without one the keyring is not tried.
bool sessionBusAvailable()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    return QFileInfo::exists(QStringLiteral("/run/user/%1/bus").arg(getuid()));
}

// Runs a keychain job to its end; false when it failed or took too long.
bool runJob(QKeychain::Job& job)
{
    if (!QCoreApplication::instance() || !sessionBusAvailable())
        return false;
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

class KeyringVault : public PasswordVault {
public:
    bool Store(const QString& key, const QString& password) override
    {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(password);
        return runJob(job);
    }
    std::optional<QString> Read(const QString& key) override
    {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        if (!runJob(job))
            return std::nullopt;
        return job.textData();
    }
    void Remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        runJob(job);
    }
    bool Available() override
    {
        if (!QCoreApplication::instance() || !sessionBusAvailable())
            return false;
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(QStringLiteral("availability probe"));
        runJob(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }
};

PasswordVault* g_vault = nullptr;
std::atomic<bool> g_toldUnavailable{false};

} // namespace

PasswordVault& passwordVault()
{
    static KeyringVault keyring;
    return g_vault ? *g_vault : keyring;
}

void setPasswordVault(PasswordVault* vault)
{
    g_vault = vault;
    g_toldUnavailable = false;
}

bool KeyringWarningGiven() { return g_toldUnavailable; }

void SetKeyringWarningGiven(bool aGiven) { g_toldUnavailable = aGiven; }

void RememberPassword(const QString& key, const QString& password, const QString& aDefault)
{
    if (password.isEmpty() || password == aDefault) {
        passwordVault().Remove(key);
        return;
    }
    if (passwordVault().Store(key, password))
        return;
    if (!g_toldUnavailable.exchange(true))
        core::reportWarning(QStringLiteral("Passwords"), QStringLiteral("No desktop keyring is available, so passwords are not remembered. "
                                                                        "You will be asked for them when they are needed."));
}

QString ProtectPassword(const QString& password) { return core::URLEncodeText(core::ScrambleText(password)); }

QString UnprotectPassword(const QString& stored) { return core::ScrambleText(core::URLDecodeText(stored)); }

} // namespace qarn::settings
