// Build step: makes the asset-allocation database from data/: schema.sql, then every other
// *.sql file in name order, then each config/questionnaire_<ID>.ini as that questionnaire's
// configuration text, so the program ships it ready to open.
#include "core/errors.h"
#include "db/db_connection.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/sql_text.h"
#include "db/support_database_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

using namespace qarn::db;

namespace {

bool readText(const QString& aPath, QString& aText)
{
    QFile in(aPath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(aPath));
        return false;
    }
    aText = QString::fromUtf8(in.readAll());
    return true;
}

// Each script commits on its own, so that tables exist before the rows of the next one.
bool runScript(TDBConnection& aConn, const QString& aPath)
{
    QString script;
    if (!readText(aPath, script))
        return false;
    TDBTransaction tx(aConn, false);
    for (const QString& sql : SplitSQLScript(script)) {
        try {
            TDBStatement(aConn, &tx, sql).Execute();
        } catch (const qarn::core::EQARNError& e) {
            std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(aPath), qPrintable(e.message()), qPrintable(sql.left(200)));
            return false;
        }
    }
    tx.Commit();
    return true;
}

bool fill(TDBConnection& aConn, const QDir& aData)
{
    if (!runScript(aConn, aData.filePath(QStringLiteral("schema.sql"))))
        return false;
    for (const QFileInfo& file : aData.entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        if (file.fileName() != QLatin1String("schema.sql") && !runScript(aConn, file.filePath()))
            return false;

    TDBTransaction tx(aConn, false);
    TDBStatement config(aConn, &tx, QStringLiteral("update QuestionnaireInfo set CONFIG = :CONFIG where Questionnaire_ID = :ID"));
    const QDir configs(aData.filePath(QStringLiteral("config")));
    for (const QFileInfo& file : configs.entryInfoList({QStringLiteral("questionnaire_*.ini")}, QDir::Files, QDir::Name)) {
        bool ok = false;
        const int id = file.completeBaseName().mid(QStringLiteral("questionnaire_").size()).toInt(&ok);
        QString text;
        if (!ok) {
            std::fprintf(stderr, "skipping %s: name must be questionnaire_<ID>.ini\n", qPrintable(file.fileName()));
            continue;
        }
        if (!readText(file.filePath(), text))
            return false;
        config.ParamByName(QStringLiteral("CONFIG")).SetAsString(text);
        config.ParamByName(QStringLiteral("ID")).SetAsInteger(id);
        config.Execute();
        if (config.RowsAffected() != 1) {
            std::fprintf(stderr, "%s: no questionnaire %d\n", qPrintable(file.fileName()), id);
            return false;
        }
    }
    tx.Commit();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output.fdb> <data folder>\n", argv[0]);
        return 2;
    }
    const QDir data(QString::fromLocal8Bit(argv[2]));
    return BuildSupportDatabaseFile(QString::fromLocal8Bit(argv[1]), [&](TDBConnection& conn) { return fill(conn, data); });
}
