// Operations of the step base.
#include "db/db_upgrade_step.h"

#include "db/sql_text.h"

namespace qarn::db {

TBaseQARNDBUpgrade::TBaseQARNDBUpgrade(TDBAccess& aDBAccess, bool aDBEncrypted) : FDBEncrypted(aDBEncrypted), FDBAccess(aDBAccess) {}

TBaseQARNDBUpgrade::~TBaseQARNDBUpgrade() = default;

void TBaseQARNDBUpgrade::ExecSQL(const QString& aSQL, bool aAutoCommit) { FDBAccess.ExecuteSQL(aSQL, aAutoCommit); }

void TBaseQARNDBUpgrade::ExecSQL(const QString& aSQL, std::initializer_list<core::FormatArg> aArgs, bool aAutoCommit)
{
    ExecSQL(core::Format(aSQL, aArgs), aAutoCommit);
}

std::unique_ptr<TDBCursor> TBaseQARNDBUpgrade::CreateCursor(const QString& aSQL) { return FDBAccess.CreateCursor(nullptr, aSQL); }

std::unique_ptr<TDBCursor> TBaseQARNDBUpgrade::CreateCursor(const QString& aSQL, std::initializer_list<core::FormatArg> aArgs)
{
    return CreateCursor(core::Format(aSQL, aArgs));
}

std::unique_ptr<TDBDSQL> TBaseQARNDBUpgrade::CreateDSQL(const QString& aSQL) { return FDBAccess.CreateDSQL(nullptr, aSQL); }

core::Variant TBaseQARNDBUpgrade::QueryValue(const QString& aSQL)
{
    auto q = CreateCursor(aSQL);
    q->First();
    if (q->Eof() || q->Field(0).IsNull())
        return core::Variant(core::Variant::Null);
    return q->Field(0).AsVariant();
}

bool TBaseQARNDBUpgrade::TableExists(const QString& n) { return FDBAccess.TableExists(n); }
bool TBaseQARNDBUpgrade::FieldExists(const QString& t, const QString& f) { return FDBAccess.FieldExists(t, f); }
bool TBaseQARNDBUpgrade::GeneratorExists(const QString& n) { return FDBAccess.GeneratorExists(n); }
bool TBaseQARNDBUpgrade::GetDomainExists(const QString& n, QString& s) { return FDBAccess.DomainExists(n, s); }
bool TBaseQARNDBUpgrade::DomainExists(const QString& n)
{
    QString s;
    return FDBAccess.DomainExists(n, s);
}
bool TBaseQARNDBUpgrade::FieldDomain(const QString& t, const QString& f, QString& d) { return FDBAccess.FieldDomain(t, f, d); }
bool TBaseQARNDBUpgrade::GetFieldSource(const QString& t, const QString& f, QString& s) { return FDBAccess.GetFieldSource(t, f, s); }
bool TBaseQARNDBUpgrade::GetConstraintExists(const QString& t, const QString& c, QString& type)
{
    return FDBAccess.GetConstraintExists(t, c, type);
}
bool TBaseQARNDBUpgrade::ConstraintExists(const QString& t, const QString& c)
{
    QString type;
    return FDBAccess.GetConstraintExists(t, c, type);
}
bool TBaseQARNDBUpgrade::FKExists(const QString& t, const QString& k) { return FDBAccess.FKExists(t, k); }
bool TBaseQARNDBUpgrade::TriggerExists(const QString& n) { return FDBAccess.TriggerExists(n); }
bool TBaseQARNDBUpgrade::TriggerExists(const QString& n, QString& t, QString& s) { return FDBAccess.TriggerExists(n, t, s); }
void TBaseQARNDBUpgrade::GetPrimaryKeys(const QString& t, bool u, QStringList& names) { FDBAccess.GetPrimaryKeys(t, u, names); }

void TBaseQARNDBUpgrade::ReConnect()
{
    FReConnected = true;
    FDBAccess.Disconnect();
    FDBAccess.Connect();
    if (!FDBAccess.Connected())
        throw EDBError(QStringLiteral("Reconnect failed: ") + FDBAccess.Error());
}

void TBaseQARNDBUpgrade::AddGeneratorTrigger(const QString& aTableName, const QString& aKeyField, const QString& aTriggerExtra,
                                             bool aAutoCommit)
{
    CheckSQLIdentifier(aTableName);
    CheckSQLIdentifier(aKeyField);
    const QString gen = QStringLiteral("GEN_") + aKeyField;
    ExecSQL(core::Format(QStringLiteral("Create Generator %S"), {gen}), aAutoCommit);
    ExecSQL(core::Format(QStringLiteral("CREATE TRIGGER TRIG_%s_BI FOR %s BEFORE INSERT\rAS BEGIN\r"
                                        "  IF(NEW.%s IS NULL) THEN NEW.%s = GEN_ID(%s, 1);%sEND;"),
                         {aTableName, aTableName, aKeyField, aKeyField, gen, aTriggerExtra}),
            aAutoCommit);
}

void TBaseQARNDBUpgrade::PointColumnAtDomain(const QString& aTableName, const QString& aFieldName, const QString& aDomain, bool aAutoCommit)
{
    // The engine refuses writes to RDB$RELATION_FIELDS; retyping the column to the domain
    // gives the same result. Blob columns cannot be retyped, so their values move through a
    // new column of the domain that then takes the old name.
    CheckSQLIdentifier(aTableName);
    CheckSQLIdentifier(aFieldName);
    CheckSQLIdentifier(aDomain);
    auto type = CreateCursor(QStringLiteral("select f.rdb$field_type from rdb$relation_fields r join rdb$fields f on "
                                            "f.rdb$field_name = r.rdb$field_source where r.rdb$relation_name = :t and "
                                            "r.rdb$field_name = :f"));
    type->ParamByName(QStringLiteral("t")).SetAsString(aTableName.toUpper());
    type->ParamByName(QStringLiteral("f")).SetAsString(aFieldName.toUpper());
    type->First();
    const bool isBlob = !type->Eof() && type->Field(0).AsInteger() == 261;
    type.reset();
    if (!isBlob) {
        ExecSQL(QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(aTableName, aFieldName, aDomain), aAutoCommit);
        return;
    }
    const QString temp = QStringLiteral("TMP$") + aFieldName.left(26);
    ExecSQL(QStringLiteral("ALTER TABLE %1 ADD %2 %3").arg(aTableName, temp, aDomain));
    ExecSQL(QStringLiteral("UPDATE %1 SET %2 = %3").arg(aTableName, temp, aFieldName));
    ExecSQL(QStringLiteral("ALTER TABLE %1 DROP %2").arg(aTableName, aFieldName));
    ExecSQL(QStringLiteral("ALTER TABLE %1 ALTER %2 TO %3").arg(aTableName, temp, aFieldName), aAutoCommit);
}

void TBaseQARNDBUpgrade::FixNotNullFlags()
{
    auto flag = QueryValue(QStringLiteral("select rdb$null_flag from RDB$FIELDS where rdb$field_name='DM_KEY'"));
    if (!flag.isNull() && flag.toInt() == 1)
        return;
    // System tables are read-only to us: the not-null flags are set with DDL.
    ExecSQL(QStringLiteral("ALTER DOMAIN DM_KEY SET NOT NULL"));
    ReConnect();
    ExecSQL(QStringLiteral("ALTER TABLE CUSTOMPLANINFO DROP CONSTRAINT CUSTOMPLANINFO_FK1"));
    ReConnect();
    ExecSQL(QStringLiteral("ALTER TABLE CUSTOMPLANINFO ALTER AGENT_ID TYPE DM_INTEGER;"));
    ReConnect();
    ExecSQL(QStringLiteral("ALTER TABLE CUSTOMPLANINFO ADD CONSTRAINT CUSTOMPLANINFO_FK1\r"
                           "FOREIGN KEY (AGENT_ID) REFERENCES AGENTINFO (AGENT_ID) ON DELETE CASCADE;"));
    ReConnect();
    const struct {
        const char* domain;
        const char* check;
    } domains[] = {
        {"DM_ERLOCALTAXMETHOD", "alter domain DM_ERLOCALTAXMETHOD add check(value in (0,1,2,3,4,5,6,7,8))"},
        {"DM_PAYCHECKSCENARIO", "alter domain DM_PAYCHECKSCENARIO add check(value in (1,2,3,4))"},
        {"DM_PAYCHECKSEQUENCE", "alter domain DM_PAYCHECKSEQUENCE add check(value in (1,2))"},
        {"DM_PERSONTYPE", "alter domain DM_PERSONTYPE add check(value in (0,1))"},
        {"DM_RETIRECALCMETHOD", "alter domain DM_RETIRECALCMETHOD add check(value in (0,1,2,3,4))"},
    };
    for (const auto& d : domains) {
        ExecSQL(QStringLiteral("ALTER DOMAIN %1 SET NOT NULL").arg(QLatin1String(d.domain)));
        ExecSQL(QLatin1String(d.check));
    }
    const struct {
        const char* table;
        const char* field;
    } columns[] = {{"AGENTINFO", "LOGINPASSWORD"},
                   {"AGENTINFO", "LOGINNAME"},
                   {"CUSTOMPLANINFO", "CUSTOMPLANNAME"},
                   {"TAXDEFERRALINFO", "DEPOSITTYPE_ID"},
                   {"STRETCHIRABENEINFO", "STRETCHIRABENE_ID"},
                   {"STRETCHIRAESTATEINFO", "STRETCHIRA_ESTATEITEM_ID"}};
    for (const auto& c : columns)
        ExecSQL(QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(QLatin1String(c.table), QLatin1String(c.field)));
    ReConnect();
}

} // namespace qarn::db
