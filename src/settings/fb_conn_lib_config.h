// Which Firebird client-library generation opens the client and the support databases, stored
// per user. Linux ships one client library, so the choice only keeps the stored values and the
// accepted on-disk-structure versions. It lives here, below the database layer, so that the
// database-access object, the support-database connections and the connection editor share it.
#pragma once

#include <QString>

namespace qarn::settings {

enum class TFBLibFileType { flft10, flft12 };

class TFBConnLibConfig {
public:
    TFBConnLibConfig();

    static QString LatestODSVersion() { return QStringLiteral("12.0"); }
    // The generation's library file relative to the program folder.
    static QString LibFileName(TFBLibFileType aLibFileType);
    static QString ODSVersion(TFBLibFileType aLibFileType);
    static bool ValidODSVersion(const QString& aODSVersion);

    QString ClientDBLibFileName() const;
    QString SupportDLibBFileName() const;
    TFBLibFileType ClientDBLibFileType() const { return FClientDBLibFileType; }
    // Stores a change (while AllowSave).
    void SetClientDBLibFileType(TFBLibFileType value);
    TFBLibFileType SupportDBLibFileType() const { return FSupportDBLibFileType; }
    bool AllowSave() const { return FAllowSave; }
    void SetAllowSave(bool value) { FAllowSave = value; }
    void SwitchClientDBLibFileType();
    void Load();

private:
    void Save();

    TFBLibFileType FClientDBLibFileType = TFBLibFileType::flft12;
    TFBLibFileType FSupportDBLibFileType = TFBLibFileType::flft12;
    bool FAllowSave = true;
};

TFBConnLibConfig& FBConnLibConfig();

} // namespace qarn::settings
