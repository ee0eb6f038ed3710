// SQL builders, the key and field lookups and the existence probes over the system tables.
#include "core/string_list.h"
#include "db/db_access.h"
#include "db/db_metadata.h"
#include "db/generator_links.h"
#include "db/sql_text.h"

namespace qarn::db {

namespace {

QStringList splitFields(const QString& fields, bool blanksSeparate)
{
    core::StringList list;
    list.SetDelimiter(QLatin1Char(','));
    list.SetStrictDelimiter(!blanksSeparate);
    list.SetDelimitedText(fields);
    QStringList out;
    for (int i = 0; i < list.Count(); ++i)
        out << list[i];
    return out;
}

} // namespace

QString TDBAccess::BuildInsert(const QString& tableName, const QString& fields)
{
    QStringList params;
    for (const QString& f : splitFields(fields, true))
        params << QLatin1Char(':') + f;
    return QStringLiteral("insert into ") + tableName + QStringLiteral(" (") + fields + QStringLiteral(") values (") +
           params.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString TDBAccess::BuildUpdate(const QString& tableName, const QString& fields, const QString& where)
{
    QStringList sets;
    for (const QString& f : splitFields(fields, true)) {
        const QString name = f.trimmed();
        sets << name + QStringLiteral("=:") + name;
    }
    return QStringLiteral("update ") + tableName + QStringLiteral(" set ") + sets.join(QLatin1Char(',')) + QStringLiteral(" where ") +
           where;
}

QString TDBAccess::TableGenerator(const QString& tableName)
{
    const GeneratorLink* link = FindGeneratorLink(tableName);
    return link ? QString::fromLatin1(link->generator) : QString();
}

bool TDBAccess::probe(const QString& sql, const QList<QPair<QString, QString>>& params, QStringList* firstRow)
{
    TDBStatement q(*conn_, nullptr, sql);
    for (const auto& p : params)
        q.ParamByName(p.first).SetAsString(p.second);
    q.First();
    if (q.Eof())
        return false;
    if (firstRow) {
        firstRow->clear();
        for (int i = 0; i < q.FieldCount(); ++i)
            *firstRow << (q.Field(i).IsNull() ? QString() : q.Field(i).AsString().trimmed());
    }
    return true;
}

QString TDBAccess::TablePK(const QString& tableName)
{
    QStringList row;
    if (!probe(QStringLiteral("select r2.rdb$Field_Name from rdb$Relation_Constraints r1 join rdb$index_segments r2 "
                              "on r2.rdb$index_name=r1.rdb$index_name where r1.rdb$relation_name=:TableName and "
                              "rdb$constraint_type='PRIMARY KEY'"),
               {{QStringLiteral("TableName"), tableName.toUpper()}}, &row))
        return {};
    return row.value(0);
}

bool TDBAccess::TableFields(const QString& tableName, QStringList& fields)
{
    fields.clear();
    TDBStatement q(*conn_, nullptr,
                   QStringLiteral("select rdb$Field_Name from rdb$relation_Fields where rdb$Relation_Name=:TableName "
                                  "order by rdb$Field_Position"));
    q.ParamByName(QStringLiteral("TableName")).SetAsString(tableName.toUpper());
    for (q.First(); !q.Eof(); q.Next())
        fields << q.Field(0).AsString().trimmed();
    return !fields.isEmpty();
}

QString TDBAccess::GetTableFields(const QString& tableName, const QString& exclude)
{
    QStringList fields;
    TableFields(tableName, fields);
    const QStringList skip = exclude.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& f : fields) {
        bool excluded = false;
        for (const QString& s : skip)
            if (s.trimmed().compare(f, Qt::CaseInsensitive) == 0)
                excluded = true;
        if (!excluded)
            out << f;
    }
    return out.join(QLatin1Char(','));
}

void TDBAccess::GetPrimaryKeys(const QString& tableName, bool /*onlyUnique*/, QStringList& names)
{
    names.clear();
    TDBStatement q(*conn_, nullptr,
                   QStringLiteral("select RDB$CONSTRAINT_NAME from rdb$relation_constraints where "
                                  "rdb$constraint_type='PRIMARY KEY' and rdb$relation_name=:Relation_Name"));
    q.ParamByName(QStringLiteral("Relation_Name")).SetAsString(tableName.toUpper());
    for (q.First(); !q.Eof(); q.Next())
        names << q.Field(0).AsString().trimmed();
}

bool TDBAccess::TableExists(const QString& tableName)
{
    return probe(QStringLiteral("select RDB$Relation_name from RDB$relations where Upper(rdb$Relation_Name)=:name"),
                 {{QStringLiteral("name"), tableName.toUpper()}});
}

bool TDBAccess::FieldExists(const QString& tableName, const QString& fieldName)
{
    // The names are passed as parameters rather than formatted into the text.
    return probe(QStringLiteral("select first 1 Rl.RDB$FIELD_NAME\r"
                                "from RDB$relation_fields Rl\r"
                                "join RDB$Fields Fl on Rl.RDB$Field_Source = Fl.RDB$Field_Name\r"
                                "where (Rl.RDB$Base_Field is null) and (Rl.RDB$System_Flag = 0)\r"
                                "and Upper(Rl.RDB$Relation_Name) = :RelName\r"
                                "and Upper(Rl.RDB$Field_Name) = :FieldName"),
                 {{QStringLiteral("RelName"), tableName.toUpper()}, {QStringLiteral("FieldName"), fieldName.toUpper()}});
}

bool TDBAccess::FieldDomain(const QString& tableName, const QString& fieldName, QString& domain)
{
    domain.clear();
    QStringList row;
    if (!probe(QStringLiteral("select RDB$FIELD_SOURCE\r"
                              "from RDB$RELATION_FIELDS\r"
                              "where (RDB$RELATION_NAME = :RelName) and\r"
                              "(RDB$FIELD_NAME = :FieldName)"),
               {{QStringLiteral("RelName"), tableName.toUpper()}, {QStringLiteral("FieldName"), fieldName.toUpper()}}, &row))
        return false;
    domain = row.value(0);
    return true;
}

bool TDBAccess::GetFieldSource(const QString& tableName, const QString& field, QString& source)
{
    source.clear();
    QStringList row;
    if (!probe(QStringLiteral("select first 1 RDB$FIELD_SOURCE from RDB$relation_fields Rl join RDB$Fields Fl on "
                              "Rl.RDB$Field_Source=Fl.RDB$Field_Name where (Rl.RDB$Base_Field is null) and "
                              "(Rl.RDB$System_Flag = 0) and Upper(Rl.RDB$Relation_Name)=:Relation_Name and "
                              "Upper(Rl.RDB$Field_Name)=:Field_Name"),
               {{QStringLiteral("Relation_Name"), tableName}, {QStringLiteral("Field_Name"), field}}, &row))
        return false;
    source = row.value(0);
    return true;
}

bool TDBAccess::DomainExists(const QString& name, QString& source)
{
    source.clear();
    QStringList row;
    if (!probe(QStringLiteral("select First 1 RDB$VALIDATION_SOURCE FROM RDB$FIELDS WHERE RDB$FIELD_NAME=:Name"),
               {{QStringLiteral("Name"), name.toUpper()}}, &row))
        return false;
    source = row.value(0);
    return true;
}

bool TDBAccess::GeneratorExists(const QString& name)
{
    return probe(QStringLiteral("select RDB$Generator_Name from RDB$Generators where Upper(RDB$Generator_Name) = :name"),
                 {{QStringLiteral("name"), name.toUpper()}});
}

bool TDBAccess::TriggerExists(const QString& triggerName)
{
    QString table, source;
    return TriggerExists(triggerName, table, source);
}

bool TDBAccess::TriggerExists(const QString& triggerName, QString& tableName, QString& source)
{
    tableName.clear();
    source.clear();
    QStringList row;
    if (!probe(QStringLiteral("select RDB$TRIGGER_NAME,RDB$RELATION_NAME,RDB$TRIGGER_SOURCE from RDB$TRIGGERS where "
                              "Upper(RDB$TRIGGER_NAME)=:Trigger_Name"),
               {{QStringLiteral("Trigger_Name"), triggerName.toUpper()}}, &row))
        return false;
    tableName = row.value(1);
    source = row.value(2);
    return true;
}

bool TDBAccess::FKExists(const QString& tableName, const QString& foreignKey)
{
    return probe(QStringLiteral("select first 1 rdb$constraint_name from rdb$relation_constraints rc join rdb$indices i "
                                "on i.rdb$index_name=rc.rdb$index_name join rdb$index_segments i_s on "
                                "i_s.rdb$index_name=i.rdb$index_name where rdb$relation_name=:Relation_Name and "
                                "rdb$constraint_name=:Constraint_Name and rdb$constraint_type='FOREIGN KEY'"),
                 {{QStringLiteral("Relation_Name"), tableName.toUpper()}, {QStringLiteral("Constraint_Name"), foreignKey.toUpper()}});
}

bool TDBAccess::GetConstraintExists(const QString& tableName, const QString& constraint, QString& constraintType)
{
    constraintType.clear();
    QStringList row;
    if (!probe(QStringLiteral("select RDB$CONSTRAINT_TYPE from RDB$RELATION_CONSTRAINTS where "
                              "RDB$RELATION_NAME=:Relation_Name and RDB$CONSTRAINT_NAME=:Constraint_Name"),
               {{QStringLiteral("Relation_Name"), tableName.toUpper()}, {QStringLiteral("Constraint_Name"), constraint.toUpper()}}, &row))
        return false;
    constraintType = row.value(0);
    return true;
}

// ---- facts about the open database ----------------------------------------------------

core::StringList TDBAccess::Info()
{
    core::StringList lines;
    if (!Connected())
        return lines;
    const QString server = conn_->ServerVersion();
    const QString prefix = server.section(QLatin1Char('-'), 0, 0);
    lines.Add(QStringLiteral("DB File: ") + conn_->DatabaseName);
    lines.Add(QStringLiteral("DB Site: ") + (params_.server.isEmpty() ? QStringLiteral("(local)") : params_.server));
    lines.Add(QStringLiteral("DB Version: ") + server);
    lines.Add(QStringLiteral("FB DB Version: ") + prefix + QLatin1Char('.') + server);
    lines.Add(QStringLiteral("ODS Version: ") + DatabaseODSVersion());
    lines.Add(QStringLiteral("Page Size: ") + QString::number(conn_->InfoInteger(isc_info_page_size)));
    lines.Add(QStringLiteral("SQL Dialect: ") + QString::number(conn_->SqlDialect()));
    lines.Add(QStringLiteral("Read Only: ") +
              (conn_->InfoInteger(isc_info_db_read_only) ? QStringLiteral("True") : QStringLiteral("False")));
    lines.Add(QStringLiteral("Size in Pages: ") + QString::number(conn_->InfoInteger(isc_info_allocation)));
    lines.Add(QStringLiteral("Forced Writes: ") + QString::number(conn_->InfoInteger(isc_info_forced_writes) ? 1 : 0));
    return lines;
}

std::int64_t TDBAccess::DBSize()
{
    if (!Connected())
        return 0;
    return conn_->InfoInteger(isc_info_page_size) * conn_->InfoInteger(isc_info_allocation);
}

QString TDBAccess::DatabaseODSVersion()
{
    if (!Connected())
        return QStringLiteral("N/A");
    return QStringLiteral("%1.%2").arg(conn_->InfoInteger(isc_info_ods_version)).arg(conn_->InfoInteger(isc_info_ods_minor_version));
}

TFBLibFileType TDBAccess::DatabaseODSFileType()
{
    const QString ods = DatabaseODSVersion();
    if (ods == QLatin1String("10.1"))
        return TFBLibFileType::flft10;
    if (ods == QLatin1String("12.0"))
        return TFBLibFileType::flft12;
    throw core::EQARNError(QStringLiteral("Unable to access DB ODS Version. (Database Connected: %1.)")
                               .arg(Connected() ? QStringLiteral("Yes") : QStringLiteral("No")));
}

int TDBAccess::UserCount() { return Connected() ? conn_->AttachmentCount() : 0; }

} // namespace qarn::db
