// Base of every schema-upgrade step: its class-level facts, the probe and the change, and the
// operations steps build their work from (statements, probes, reconnect, key generators).
#pragma once

#include "core/format.h"
#include "core/string_list.h"
#include "db/db_access.h"

#include <QString>

#include <functional>
#include <memory>

namespace qarn::db {

class TBaseQARNDBUpgrade {
public:
    TBaseQARNDBUpgrade(TDBAccess& aDBAccess, bool aDBEncrypted);
    virtual ~TBaseQARNDBUpgrade();

    // Class-level facts; each step hides these with its own.
    static bool RequiresEncryptionPassword() { return false; }

    virtual bool RequiresUpdate() = 0;
    virtual void UpdateDB(const TDBUpdateStatusMsg& aStatus) = 0;

    bool ReConnected() const { return FReConnected; }
    bool DBEncrypted() const { return FDBEncrypted; }
    const QString& DBPassword() const { return FDBpassword; }
    void SetDBPassword(const QString& value) { FDBpassword = value; }

protected:
    void ExecSQL(const QString& aSQL, bool aAutoCommit = true);
    void ExecSQL(const QString& aSQL, std::initializer_list<core::FormatArg> aArgs, bool aAutoCommit = true);
    std::unique_ptr<TDBCursor> CreateCursor(const QString& aSQL);
    std::unique_ptr<TDBCursor> CreateCursor(const QString& aSQL, std::initializer_list<core::FormatArg> aArgs);
    std::unique_ptr<TDBDSQL> CreateDSQL(const QString& aSQL);
    // First column of the first row of a query (Null when no row).
    core::Variant QueryValue(const QString& aSQL);

    bool TableExists(const QString& aTableName);
    bool FieldExists(const QString& aTableName, const QString& aFieldName);
    bool GeneratorExists(const QString& aName);
    bool GetDomainExists(const QString& aName, QString& aSource);
    bool DomainExists(const QString& aName);
    bool FieldDomain(const QString& aTableName, const QString& aFieldName, QString& aDomain);
    bool GetFieldSource(const QString& aTablename, const QString& aField, QString& aSource);
    bool GetConstraintExists(const QString& aTableName, const QString& aConstraint, QString& aConstraintType);
    bool ConstraintExists(const QString& aTableName, const QString& aConstraint);
    bool FKExists(const QString& aTablename, const QString& aForeignKey);
    bool TriggerExists(const QString& aTriggerName);
    bool TriggerExists(const QString& aTriggerName, QString& aTableName, QString& aSource);
    void GetPrimaryKeys(const QString& aTableName, bool aOnlyUnique, QStringList& aNames);

    void ReConnect();
    void AddGeneratorTrigger(const QString& aTableName, const QString& aKeyField, const QString& aTriggerExtra = {},
                             bool aAutoCommit = true);
    // Sets a column's domain (the supported form of pointing the column at it).
    void PointColumnAtDomain(const QString& aTableName, const QString& aFieldName, const QString& aDomain, bool aAutoCommit = true);
    void FixNotNullFlags();

    core::StringList FTriggers;
    bool FReConnected = false;
    core::StringList FGenerators;
    core::StringList FTables;
    bool FDBEncrypted = false;
    QString FDBpassword;
    TDBAccess& FDBAccess;
};

// A step class as the driver sees it: its name (recorded in VersionInfo), number,
// description and a factory.
struct TDBUpgradeClass {
    QString ClassName;
    int UpdateNumber = 0;
    QString Description;
    bool RequiresEncryptionPassword = false;
    std::function<std::unique_ptr<TBaseQARNDBUpgrade>(TDBAccess&, bool)> Create;
};

template <class T> TDBUpgradeClass MakeDBUpgradeClass(const char* className)
{
    return TDBUpgradeClass{QString::fromLatin1(className), T::UpdateNumber(), T::Description(), T::RequiresEncryptionPassword(),
                           [](TDBAccess& a, bool enc) { return std::unique_ptr<TBaseQARNDBUpgrade>(new T(a, enc)); }};
}
#define QARN_DB_UPGRADE_CLASS(T) ::qarn::db::MakeDBUpgradeClass<T>(#T)

// Declares a step class with its number and description; the file defines RequiresUpdate
// and UpdateDB.
#define QARN_DB_STEP(ClassName, Number, DescriptionText)                                                                                   \
    class ClassName : public ::qarn::db::TBaseQARNDBUpgrade {                                                                              \
    public:                                                                                                                                \
        using TBaseQARNDBUpgrade::TBaseQARNDBUpgrade;                                                                                      \
        static QString Description() { return QStringLiteral(DescriptionText); }                                                           \
        static int UpdateNumber() { return Number; }                                                                                       \
        bool RequiresUpdate() override;                                                                                                    \
        void UpdateDB(const ::qarn::db::TDBUpdateStatusMsg& aStatus) override;                                                             \
    }

} // namespace qarn::db
