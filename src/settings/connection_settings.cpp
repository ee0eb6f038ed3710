#include "settings/connection_settings.h"

#include "core/format.h"
#include "core/program_folders.h"
#include "platform/registry/registry_ini_file.h"
#include "settings/password_vault.h"
#include "settings/server_name.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace qarn::settings {

using platform::ReadStringsFromRegSection;
using platform::TRegistryIniFile;
using platform::WriteStringsToRegSection;

QString DBConnTypeName(TDBConnType type) { return type == TDBConnType::dbctLocal ? QStringLiteral("Local") : QStringLiteral("Remote"); }

QString DBConnSectionName(TDBConnType type)
{
    return type == TDBConnType::dbctLocal ? QStringLiteral("Local DB") : QStringLiteral("Remote DB");
}

QString DefaultAdminPassword() { return QStringLiteral(QARN_DEFAULT_DB_PASSWORD); }

void MoveToFrontOfHistory(QStringList& history, const QString& value, Qt::CaseSensitivity cs)
{
    for (qsizetype i = history.size() - 1; i >= 0; --i)
        if (history.at(i).compare(value, cs) == 0)
            history.removeAt(i);
    history.prepend(value);
}

// --- TBaseConnSettings ---

TBaseConnSettings::TBaseConnSettings(TNotifyEvent aOnChangeEvent) : FOnChangeEvent(std::move(aOnChangeEvent)) {}

void TBaseConnSettings::Changed()
{
    if (FOnChangeEvent)
        FOnChangeEvent(this);
}

bool TBaseConnSettings::SetText(QString& field, const QString& value, bool caseSensitive)
{
    if (field.compare(value, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0)
        return false;
    field = value;
    return true;
}

bool TBaseConnSettings::SetFlag(bool& field, bool value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void TBaseConnSettings::SetSupportPath(const QString& value)
{
    const QString path = value.isEmpty() ? value : core::IncludeTrailingPathDelimiter(value);
    if (!SetText(FSupportPath, path, true))
        return;
    MoveToFrontOfHistory(FSupportPathHistory, path);
    Changed();
}

bool TBaseConnSettings::KeyExists(const TRegistryIniFile& aReg) const { return aReg.SectionExists(GetSectionName()); }

QString TBaseConnSettings::ReadPassword(TRegistryIniFile& aReg, const QString& aName, const QString& aDefault) const
{
    if (const auto kept = passwordVault().Read(GetSectionName() + QLatin1Char('/') + aName))
        return *kept;
    if (aReg.ValueExists(GetSectionName(), aName)) {
        try {
            return UnprotectPassword(aReg.ReadString(GetSectionName(), aName, QString()));
        } catch (const std::exception&) {
            return aDefault; // an unreadable older value counts as missing
        }
    }
    return aDefault;
}

void TBaseConnSettings::WritePassword(TRegistryIniFile& aReg, const QString& aName, const QString& aPassword, const QString& aDefault) const
{
    // The default comes back by itself on reading when nothing is kept.
    RememberPassword(GetSectionName() + QLatin1Char('/') + aName, aPassword, aDefault);
    if (!aReg.ReadOnly())
        aReg.DeleteKey(GetSectionName(), aName);
}

void TBaseConnSettings::LoadSettings(TRegistryIniFile& aReg)
{
    FSupportPath = aReg.ReadString(GetSectionName(), QStringLiteral("SupportPath"), FSupportPath);
    FSupportPathHistory = ReadStringsFromRegSection(aReg, SubSection(QStringLiteral("SupportPathHistory")));
}

void TBaseConnSettings::SaveSettings(TRegistryIniFile& aReg)
{
    aReg.WriteString(GetSectionName(), QStringLiteral("SupportPath"), FSupportPath);
    WriteStringsToRegSection(aReg, SubSection(QStringLiteral("SupportPathHistory")), FSupportPathHistory);
}

// --- TBaseDBConnSettings ---

QString TBaseDBConnSettings::DefaultClientDBName() { return core::GetProgramDataDir() + QStringLiteral("QARNClientData.FDB"); }

void TBaseDBConnSettings::SetClientDB(const QString& value)
{
    if (!SetText(FClientDB, value, true))
        return;
    MoveToFrontOfHistory(FClientDBHistory, value);
    Changed();
}

void TBaseDBConnSettings::RenameClientDB(const QString& aClientDB)
{
    if (SetText(FClientDB, aClientDB, true))
        MoveToFrontOfHistory(FClientDBHistory, aClientDB);
}

void TBaseDBConnSettings::LoadSettings(TRegistryIniFile& aReg)
{
    TBaseConnSettings::LoadSettings(aReg);
    FClientDB = aReg.ReadString(GetSectionName(), QStringLiteral("ClientDB"), MissingClientDB());
    FClientDBHistory = ReadStringsFromRegSection(aReg, SubSection(QStringLiteral("ClientDBHistory")));
}

void TBaseDBConnSettings::SaveSettings(TRegistryIniFile& aReg)
{
    TBaseConnSettings::SaveSettings(aReg);
    aReg.WriteString(GetSectionName(), QStringLiteral("ClientDB"), FClientDB);
    WriteStringsToRegSection(aReg, SubSection(QStringLiteral("ClientDBHistory")), FClientDBHistory);
}

// --- TDBLocalSettings ---

TDBLocalSettings::TDBLocalSettings(TNotifyEvent aOnChangeEvent) : TBaseDBConnSettings(std::move(aOnChangeEvent)) { SetDefaults(); }

QString TDBLocalSettings::DefaultLocalSupportPath() { return core::GetProgramDataDir(); }

void TDBLocalSettings::SetDefaults()
{
    FClientDB = DefaultClientDBName();
    FLocalDBUserName = kDefaultDBUserName;
    FLocalDBPassword = DefaultAdminPassword();
}

QString TDBLocalSettings::SupportPath() const { return FUseDefaultSupportDir ? DefaultLocalSupportPath() : FSupportPath; }

bool TDBLocalSettings::setCustom(TCustomSupportDB& field, const TCustomSupportDB& value)
{
    bool changed = SetFlag(field.Use, value.Use);
    changed = SetText(field.Server, value.Server) || changed;
    // File names are case-sensitive here.
    changed = SetText(field.PathDBName, value.PathDBName, true) || changed;
    changed = SetText(field.UserName, value.UserName) || changed;
    changed = SetText(field.Password, value.Password, true) || changed;
    return changed;
}

void TDBLocalSettings::loadCustom(TRegistryIniFile& aReg, const QString& kind, TCustomSupportDB& db)
{
    const QString s = GetSectionName();
    db.Use = aReg.ReadBool(s, QStringLiteral("UseCustom%1DB").arg(kind), false);
    db.Server = aReg.ReadString(s, QStringLiteral("Custom%1Server").arg(kind), QString());
    db.PathDBName = aReg.ReadString(s, QStringLiteral("Custom%1PathDBName").arg(kind), QString());
    db.UserName = aReg.ReadString(s, QStringLiteral("Custom%1UserName").arg(kind), QString());
    db.Password = ReadPassword(aReg, QStringLiteral("Custom%1Password").arg(kind), QString());
}

void TDBLocalSettings::saveCustom(TRegistryIniFile& aReg, const QString& kind, const TCustomSupportDB& db)
{
    const QString s = GetSectionName();
    aReg.WriteBool(s, QStringLiteral("UseCustom%1DB").arg(kind), db.Use);
    aReg.WriteString(s, QStringLiteral("Custom%1Server").arg(kind), db.Server);
    aReg.WriteString(s, QStringLiteral("Custom%1PathDBName").arg(kind), db.PathDBName);
    aReg.WriteString(s, QStringLiteral("Custom%1UserName").arg(kind), db.UserName);
    WritePassword(aReg, QStringLiteral("Custom%1Password").arg(kind), db.Password, QString());
}

void TDBLocalSettings::LoadSettings(TRegistryIniFile& aReg)
{
    TBaseDBConnSettings::LoadSettings(aReg);
    const QString s = GetSectionName();
    FUseDefaultSupportDir = aReg.ReadBool(s, QStringLiteral("UseDefaultSupportDir"), true);
    FLocalDBPassword = ReadPassword(aReg, QStringLiteral("LocalDBPassword"), DefaultAdminPassword());
    FLocalDBUserName = aReg.ReadString(s, QStringLiteral("LocalDBUserName"), kDefaultDBUserName);
    loadCustom(aReg, QStringLiteral("Pension"), FPension);
    loadCustom(aReg, QStringLiteral("Reports"), FReports);
    loadCustom(aReg, QStringLiteral("Languages"), FLanguages);
}

void TDBLocalSettings::SaveSettings(TRegistryIniFile& aReg)
{
    TBaseDBConnSettings::SaveSettings(aReg);
    const QString s = GetSectionName();
    aReg.WriteBool(s, QStringLiteral("UseDefaultSupportDir"), FUseDefaultSupportDir);
    WritePassword(aReg, QStringLiteral("LocalDBPassword"), FLocalDBPassword, DefaultAdminPassword());
    aReg.WriteString(s, QStringLiteral("LocalDBUserName"), FLocalDBUserName);
    saveCustom(aReg, QStringLiteral("Pension"), FPension);
    saveCustom(aReg, QStringLiteral("Reports"), FReports);
    saveCustom(aReg, QStringLiteral("Languages"), FLanguages);
}

QString TDBLocalSettings::Descrip() const
{
    QString text = core::Format(QStringLiteral("[1] Client DB: %s; [2] Default Support Path: %s"), {FClientDB, SupportPath()});
    int n = 3;
    const struct {
        const TCustomSupportDB& db;
        const char* format;
    } customs[] = {{FPension, "%s; [%d] Custom Pension DB: Server: %s; Path: %s"},
                   {FReports, "%s; [%d] Custom Reports DB: Server: %s; Path: %s"},
                   {FLanguages, "%s; [%d] Custom Languages DB: Server: %s; Path: %s"}};
    for (const auto& c : customs)
        if (c.db.Use)
            text = core::Format(QString::fromLatin1(c.format), {text, n++, c.db.Server, c.db.PathDBName});
    return text;
}

// --- TDBRemoteSettings ---

TDBRemoteSettings::TDBRemoteSettings(TNotifyEvent aOnChangeEvent) : TBaseDBConnSettings(std::move(aOnChangeEvent)) { SetDefaults(); }

void TDBRemoteSettings::SetDefaults()
{
    FClientDB = DefaultRemoteClientDB();
    FSupportPath = core::GetProgramDataDir();
    FServer = QStringLiteral("ServerName");
    FSupportDBPassword = DefaultAdminPassword();
    FSupportDBUserName = kDefaultDBUserName;
    FClientDBPassword = DefaultAdminPassword();
    FClientDBUserName = kDefaultDBUserName;
    FSupportDBsAreLocal = false;
    FSupportDBServer.clear();
}

namespace {

int validConnectTimeout(int seconds) { return seconds >= 1 && seconds <= 300 ? seconds : TDBRemoteSettings::kDefaultConnectTimeout; }

} // namespace

void TDBRemoteSettings::SetConnectTimeout(int v)
{
    v = validConnectTimeout(v);
    if (v == FConnectTimeout)
        return;
    FConnectTimeout = v;
    Changed();
}

void TDBRemoteSettings::SetServer(const QString& v)
{
    if (!SetText(FServer, v))
        return;
    MoveToFrontOfHistory(FServerHistory, v, Qt::CaseInsensitive);
    Changed();
}

void TDBRemoteSettings::LoadSettings(TRegistryIniFile& aReg)
{
    TBaseDBConnSettings::LoadSettings(aReg);
    const QString s = GetSectionName();
    FServer = aReg.ReadString(s, QStringLiteral("Server"), QString());
    FServerHistory = ReadStringsFromRegSection(aReg, SubSection(QStringLiteral("ServerHistory")));
    FSupportDBPassword = ReadPassword(aReg, QStringLiteral("SupportDBPassword"), FSupportDBPassword);
    FSupportDBUserName = aReg.ReadString(s, QStringLiteral("SupportDBUserName"), FSupportDBUserName);
    FClientDBPassword = ReadPassword(aReg, QStringLiteral("ClientDBPassword"), FClientDBPassword);
    FClientDBUserName = aReg.ReadString(s, QStringLiteral("ClientDBUserName"), FClientDBUserName);
    FSupportDBsAreLocal = aReg.ReadBool(s, QStringLiteral("SupportDBSLocal"), FSupportDBsAreLocal);
    FSupportDBServer = aReg.ReadString(s, QStringLiteral("SupportDBServer"), FSupportDBServer);
    FConnectTimeout = validConnectTimeout(aReg.ReadInteger(s, QStringLiteral("ConnectTimeout"), kDefaultConnectTimeout));
}

void TDBRemoteSettings::SaveSettings(TRegistryIniFile& aReg)
{
    TBaseDBConnSettings::SaveSettings(aReg);
    const QString s = GetSectionName();
    aReg.WriteString(s, QStringLiteral("Server"), FServer);
    WriteStringsToRegSection(aReg, SubSection(QStringLiteral("ServerHistory")), FServerHistory);
    WritePassword(aReg, QStringLiteral("SupportDBPassword"), FSupportDBPassword, DefaultAdminPassword());
    aReg.WriteString(s, QStringLiteral("SupportDBUserName"), FSupportDBUserName);
    WritePassword(aReg, QStringLiteral("ClientDBPassword"), FClientDBPassword, DefaultAdminPassword());
    aReg.WriteString(s, QStringLiteral("ClientDBUserName"), FClientDBUserName);
    aReg.WriteBool(s, QStringLiteral("SupportDBSLocal"), FSupportDBsAreLocal);
    aReg.WriteString(s, QStringLiteral("SupportDBServer"), FSupportDBServer);
    aReg.WriteInteger(s, QStringLiteral("ConnectTimeout"), FConnectTimeout);
}

ConnectionParams RemoteClientDBConn(const TDBRemoteSettings& remote)
{
    ConnectionParams p;
    p.sqlDialect = 1;
    p.server = remote.Server();
    p.databasePath = remote.ClientDB();
    p.user = remote.ClientDBUserName();
    p.password = remote.ClientDBPassword();
    p.connectTimeout = remote.ConnectTimeout();
    return p;
}

bool TDBRemoteSettings::DBServerIsLocal() const
{
    // "127.0.0.1/3051" is this machine too: the port says nothing about where the server runs.
    const QString server = ServerHost(FServer);
    if (server.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        server.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0 || server == QLatin1String("127.0.0.1"))
        return true;
    const QHostAddress address(server);
    if (address.isNull())
        return false;
    for (const QHostAddress& own : QNetworkInterface::allAddresses())
        if (own.isEqual(address))
            return true;
    return false;
}

QString TDBRemoteSettings::Descrip() const
{
    const QString text = core::Format(QStringLiteral("[1] Client DB Server: %s; Client DB: %s; [2] Support databases "),
                                      {FServer, FClientDB});
    if (FSupportDBsAreLocal)
        return core::Format(QStringLiteral("%s are local: Path: %s"), {text, SupportPath()});
    return core::Format(QStringLiteral("%s: Server: %s; Path: %s"), {text, FSupportDBServer, SupportPath()});
}

// --- TDataConnSettings ---

TDataConnSettings::TDataConnSettings(TNotifyEvent aOnChangeEvent)
    : FOnChangeEvent(std::move(aOnChangeEvent)), FDBLocalSettings([this](void*) {
          if (FOnChangeEvent)
              FOnChangeEvent(this);
      }),
      FDBRemoteSettings([this](void*) {
          if (FOnChangeEvent)
              FOnChangeEvent(this);
      })
{}

void TDataConnSettings::LoadSettings(TRegistryIniFile& aReg)
{
    FDBRemoteSettings.LoadSettings(aReg);
    FDBLocalSettings.LoadSettings(aReg);
}

void TDataConnSettings::SaveSettings(TRegistryIniFile& aReg)
{
    FDBRemoteSettings.SaveSettings(aReg);
    FDBLocalSettings.SaveSettings(aReg);
}

bool TDataConnSettings::KeysExists(const TRegistryIniFile& aReg) const
{
    return FDBRemoteSettings.KeyExists(aReg) && FDBLocalSettings.KeyExists(aReg);
}

QString TDataConnSettings::GetDescrip(TDBConnType aConnType) const
{
    const TBaseDBConnSettings& s = aConnType == TDBConnType::dbctLocal ? static_cast<const TBaseDBConnSettings&>(FDBLocalSettings)
                                                                       : FDBRemoteSettings;
    return QStringLiteral(", ") + DBConnSectionName(aConnType) + QStringLiteral(": ") + s.Descrip();
}

} // namespace qarn::settings
