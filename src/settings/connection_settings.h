// Where the client database and the support databases are and with which user they are opened,
// for a local database file ("Local DB") and a database server ("Remote DB").
#pragma once

#include "settings/connection_params.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qarn::platform {
class TRegistryIniFile;
}

namespace qarn::settings {

enum class TDBConnType { dbctLocal, dbctRemote };

QString DBConnTypeName(TDBConnType type);    // "Local", "Remote"
QString DBConnSectionName(TDBConnType type); // "Local DB", "Remote DB"

// The preset password of the database administrator user (a build setting).
QString DefaultAdminPassword();
inline const QString kDefaultDBUserName = QStringLiteral("SYSDBA");

using TNotifyEvent = std::function<void(void* sender)>;

class TBaseConnSettings {
public:
    explicit TBaseConnSettings(TNotifyEvent aOnChangeEvent);
    virtual ~TBaseConnSettings() = default;

    virtual QString GetSectionName() const = 0;
    virtual QString SupportPath() const { return FSupportPath; }
    // Kept as given (file names are case-sensitive here) with a trailing "/", moved to the front
    // of the history.
    void SetSupportPath(const QString& value);
    QStringList& SupportPathHistory() { return FSupportPathHistory; }
    const QStringList& SupportPathHistory() const { return FSupportPathHistory; }

    virtual void SetDefaults() {}
    // The registry object is positioned at the Database key.
    virtual void LoadSettings(platform::TRegistryIniFile& aReg);
    virtual void SaveSettings(platform::TRegistryIniFile& aReg);
    bool KeyExists(const platform::TRegistryIniFile& aReg) const;

protected:
    void Changed();
    // Text setters change a value only when it differs without regard to case.
    bool SetText(QString& field, const QString& value, bool caseSensitive = false);
    bool SetFlag(bool& field, bool value);
    // Passwords: the keyring first, then the older scrambled registry value, else the default.
    QString ReadPassword(platform::TRegistryIniFile& aReg, const QString& aName, const QString& aDefault) const;
    // Goes to the keyring; the registry value of the older layout is removed.
    void WritePassword(platform::TRegistryIniFile& aReg, const QString& aName, const QString& aPassword, const QString& aDefault) const;
    QString SubSection(const QString& name) const { return GetSectionName() + QLatin1Char('\\') + name; }

    QString FSupportPath;
    QStringList FSupportPathHistory;
    TNotifyEvent FOnChangeEvent;
};

class TBaseDBConnSettings : public TBaseConnSettings {
public:
    using TBaseConnSettings::TBaseConnSettings;
    static QString DefaultClientDBName();
    const QString& ClientDB() const { return FClientDB; }
    void SetClientDB(const QString& value);
    // Same as SetClientDB without the change event.
    void RenameClientDB(const QString& aClientDB);
    QStringList& ClientDBHistory() { return FClientDBHistory; }
    virtual QString Descrip() const = 0;
    void LoadSettings(platform::TRegistryIniFile& aReg) override;
    void SaveSettings(platform::TRegistryIniFile& aReg) override;

protected:
    // The client database when the registry names none.
    virtual QString MissingClientDB() const { return DefaultClientDBName(); }
    QString FClientDB;
    QStringList FClientDBHistory;
};

// A custom connection of one support database (plan data, reports, phrase books).
struct TCustomSupportDB {
    bool Use = false;
    QString Server;
    QString PathDBName;
    QString UserName;
    QString Password;
};

class TDBLocalSettings : public TBaseDBConnSettings {
public:
    explicit TDBLocalSettings(TNotifyEvent aOnChangeEvent);
    QString GetSectionName() const override { return DBConnSectionName(TDBConnType::dbctLocal); }
    static QString DefaultLocalSupportPath();
    QString SupportPath() const override;
    QString Descrip() const override;
    void SetDefaults() override;
    void LoadSettings(platform::TRegistryIniFile& aReg) override;
    void SaveSettings(platform::TRegistryIniFile& aReg) override;

    bool UseDefaultSupportDir() const { return FUseDefaultSupportDir; }
    void SetUseDefaultSupportDir(bool v)
    {
        if (SetFlag(FUseDefaultSupportDir, v))
            Changed();
    }
    const QString& LocalDBUserName() const { return FLocalDBUserName; }
    void SetLocalDBUserName(const QString& v)
    {
        if (SetText(FLocalDBUserName, v))
            Changed();
    }
    const QString& LocalDBPassword() const { return FLocalDBPassword; }
    void SetLocalDBPassword(const QString& v)
    {
        if (SetText(FLocalDBPassword, v, true))
            Changed();
    }

    // Plan data, reports, phrase books. The setters fire the change event once when any field
    // differs (texts without regard to case, the path and the password with it).
    void SetPension(const TCustomSupportDB& v)
    {
        if (setCustom(FPension, v))
            Changed();
    }
    void SetReports(const TCustomSupportDB& v)
    {
        if (setCustom(FReports, v))
            Changed();
    }
    void SetLanguages(const TCustomSupportDB& v)
    {
        if (setCustom(FLanguages, v))
            Changed();
    }
    TCustomSupportDB& Pension() { return FPension; }
    TCustomSupportDB& Reports() { return FReports; }
    TCustomSupportDB& Languages() { return FLanguages; }
    const TCustomSupportDB& Pension() const { return FPension; }
    const TCustomSupportDB& Reports() const { return FReports; }
    const TCustomSupportDB& Languages() const { return FLanguages; }

private:
    bool setCustom(TCustomSupportDB& field, const TCustomSupportDB& value);
    void loadCustom(platform::TRegistryIniFile& aReg, const QString& kind, TCustomSupportDB& db);
    void saveCustom(platform::TRegistryIniFile& aReg, const QString& kind, const TCustomSupportDB& db);

    bool FUseDefaultSupportDir = true;
    QString FLocalDBPassword;
    QString FLocalDBUserName;
    TCustomSupportDB FPension, FReports, FLanguages;
};

class TDBRemoteSettings : public TBaseDBConnSettings {
public:
    explicit TDBRemoteSettings(TNotifyEvent aOnChangeEvent);
    // The alias a server's databases.conf gives the office's client database (see the README).
    static QString DefaultRemoteClientDB() { return QStringLiteral("QARNClientData"); }
    QString GetSectionName() const override { return DBConnSectionName(TDBConnType::dbctRemote); }
    QString Descrip() const override;
    void SetDefaults() override;
    void LoadSettings(platform::TRegistryIniFile& aReg) override;
    void SaveSettings(platform::TRegistryIniFile& aReg) override;

    bool DBServerIsLocal() const;
    const QString& Server() const { return FServer; }
    void SetServer(const QString& v);
    QStringList& ServerHistory() { return FServerHistory; }
    bool SupportDBsAreLocal() const { return FSupportDBsAreLocal; }
    void SetSupportDBsAreLocal(bool v)
    {
        if (SetFlag(FSupportDBsAreLocal, v))
            Changed();
    }
    const QString& SupportDBServer() const { return FSupportDBServer; }
    void SetSupportDBServer(const QString& v)
    {
        if (SetText(FSupportDBServer, v, true))
            Changed();
    }
    const QString& SupportDBUserName() const { return FSupportDBUserName; }
    void SetSupportDBUserName(const QString& v)
    {
        if (SetText(FSupportDBUserName, v))
            Changed();
    }
    const QString& SupportDBPassword() const { return FSupportDBPassword; }
    void SetSupportDBPassword(const QString& v)
    {
        if (SetText(FSupportDBPassword, v, true))
            Changed();
    }
    const QString& ClientDBUserName() const { return FClientDBUserName; }
    void SetClientDBUserName(const QString& v)
    {
        if (SetText(FClientDBUserName, v))
            Changed();
    }
    const QString& ClientDBPassword() const { return FClientDBPassword; }
    void SetClientDBPassword(const QString& v)
    {
        if (SetText(FClientDBPassword, v, true))
            Changed();
    }
    // Seconds a server may take to answer before a connection to it gives up (registry value
    // "ConnectTimeout"; values outside 1..300 read as the default).
    static constexpr int kDefaultConnectTimeout = 10;
    int ConnectTimeout() const { return FConnectTimeout; }
    void SetConnectTimeout(int v);

protected:
    // A path of this machine means nothing on the server.
    QString MissingClientDB() const override { return DefaultRemoteClientDB(); }

private:
    QString FServer;
    QStringList FServerHistory;
    QString FSupportDBPassword;
    QString FSupportDBUserName;
    QString FClientDBPassword;
    QString FClientDBUserName;
    bool FSupportDBsAreLocal = false;
    QString FSupportDBServer;
    int FConnectTimeout = kDefaultConnectTimeout;
};

// The client database's connection as the remote settings name it (the server, the database's
// path or alias on it, the database user).
ConnectionParams RemoteClientDBConn(const TDBRemoteSettings& remote);

class TDataConnSettings {
public:
    explicit TDataConnSettings(TNotifyEvent aOnChangeEvent = {});
    TDBLocalSettings& DBLocal() { return FDBLocalSettings; }
    TDBRemoteSettings& DBRemote() { return FDBRemoteSettings; }
    const TDBLocalSettings& DBLocal() const { return FDBLocalSettings; }
    const TDBRemoteSettings& DBRemote() const { return FDBRemoteSettings; }
    void LoadSettings(platform::TRegistryIniFile& aReg);
    void SaveSettings(platform::TRegistryIniFile& aReg);
    bool KeysExists(const platform::TRegistryIniFile& aReg) const;
    QString GetDescrip(TDBConnType aConnType) const;

private:
    TNotifyEvent FOnChangeEvent;
    TDBLocalSettings FDBLocalSettings;
    TDBRemoteSettings FDBRemoteSettings;
};

// Moves a text to the front of a history list, inserting it when absent. Paths are told apart by
// letter case, as the file system does; server names are not.
void MoveToFrontOfHistory(QStringList& history, const QString& value, Qt::CaseSensitivity cs = Qt::CaseSensitive);

} // namespace qarn::settings
