#include "db/phrasebooks/languages_database.h"

#include "core/errors.h"
#include "core/program_folders.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/phrasebooks/book_text.h"
#include "db/support_connection.h"
#include "db/support_database_file.h"
#include "settings/ini_file_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace qarn::db {

TdmLanguages::TdmLanguages()
{
    params_.databasePath = QDir(core::GetProgramDataDir()).filePath(QString::fromLatin1(LanguagesDatabaseFileName));
    params_.sqlDialect = 3;
}

TdmLanguages::~TdmLanguages() = default;

void TdmLanguages::SetConnection(const settings::ConnectionParams& params)
{
    params_ = params;
    FDescription = QStringLiteral("phrase-book database");
    params_.sqlDialect = 3;
    FConnection.Disconnect();
}

void TdmLanguages::OpenConnection(bool aReOpen)
{
    if (FConnection.Connected() && !aReOpen)
        return;
    FConnection.Disconnect();
    ConnectSupportDatabase(FConnection, params_, FDescription);
}

bool TdmLanguages::UseConnectionSettings(settings::TINIFileConfig& aConfig)
{
    settings::ConnectionParams params = aConfig.ConfigSupportConn(settings::TQARNDBConnType::tdbctLanguages,
                                                                  QString::fromLatin1(LanguagesDatabaseFileName));
    params.sqlDialect = 3;
    const bool changed = !(params == params_);
    if (changed)
        SetConnection(params);
    FDescription = aConfig.CustomSupportDB(settings::TQARNDBConnType::tdbctLanguages)
                       ? QStringLiteral("custom languages database connection")
                       : QStringLiteral("phrase-book database");
    return changed;
}

// Each query runs in a read-only transaction of its own; leaving by an exception rolls it back.
void TdmLanguages::GetLanguages(TLanguageList& aList)
{
    OpenConnection();
    aList.Clear();
    TDBTransaction tx(FConnection, true);
    TDBCursor q(FConnection, &tx, QStringLiteral("select ID, Name\nfrom Languages"));
    for (q.First(); !q.Eof(); q.Next())
        aList.Add(q.FieldByName(QStringLiteral("ID")).AsInteger(), q.FieldByName(QStringLiteral("Name")).AsString());
    q.Close();
    tx.Commit();
}

void TdmLanguages::GetBooks(TBooks& aBooks, bool aLoadInvisible)
{
    OpenConnection();
    aBooks.Clear();
    TDBTransaction tx(FConnection, true);
    TDBCursor q(FConnection, &tx, QStringLiteral("select ID, BookType, Language, Visible\nfrom Books"));
    for (q.First(); !q.Eof(); q.Next()) {
        const bool visible = q.FieldByName(QStringLiteral("Visible")).AsBoolean();
        if (aLoadInvisible || visible)
            aBooks.Add(q.FieldByName(QStringLiteral("ID")).AsInteger(), q.FieldByName(QStringLiteral("BookType")).AsString(), visible,
                       q.FieldByName(QStringLiteral("Language")).AsInteger());
    }
    q.Close();
    tx.Commit();
}

bool TdmLanguages::LoadBookData(TBook& aBook)
{
    OpenConnection();
    TDBTransaction tx(FConnection, true);
    TDBCursor q(FConnection, &tx, QStringLiteral("Select BookData from Books where ID = :BookID"));
    q.ParamByName(QStringLiteral("BookID")).SetAsInteger(aBook.ID());
    q.First();
    const bool found = !q.Eof();
    // The blob's own bytes: the book text names its encoding by its byte-order mark.
    const QByteArray bytes = found ? q.FieldByName(QStringLiteral("BookData")).bytes : QByteArray();
    q.Close();
    tx.Commit();
    if (!found)
        return false;
    aBook.SetLoaded(ParseBookText(bytes));
    return true;
}

TdmLanguages& dmLanguages()
{
    static TdmLanguages instance;
    static const bool configured = [] {
        instance.UseConnectionSettings(settings::INIFileConfig());
        return true;
    }();
    (void)configured;
    return instance;
}

} // namespace qarn::db

namespace qarn::db {

QString InstallLanguagesDatabase(const QString& programDataDir)
{
#ifdef QARN_BUILT_LANGUAGES_DATABASE
    const QString built = QStringLiteral(QARN_BUILT_LANGUAGES_DATABASE);
#else
    const QString built;
#endif
    return InstallSupportDatabaseFile(programDataDir, QString::fromLatin1(LanguagesDatabaseFileName), built,
                                      QStringLiteral("phrase-book database"));
}

} // namespace qarn::db
