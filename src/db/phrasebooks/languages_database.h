// The phrase-book database (LKPLanguages.FDB, dialect 3) on a connection of its own.
#pragma once

#include "db/db_connection.h"
#include "db/phrasebooks/multilingual.h"
#include "settings/connection_params.h"

namespace qarn::settings {
class TINIFileConfig;
}

namespace qarn::db {

class TdmLanguages : public TPhraseBookSource {
public:
    TdmLanguages();
    ~TdmLanguages() override;

    // Where the database is; the default is LKPLanguages.FDB in the program-data folder.
    void SetConnection(const settings::ConnectionParams& params);
    // The connection the program's settings name: the support folder's file, or the custom
    // languages database connection where that one applies.
    // True when that is another database than before (the connection was closed).
    bool UseConnectionSettings(settings::TINIFileConfig& aConfig);
    const settings::ConnectionParams& Connection() const { return params_; }
    // Opens the connection (again, with aReOpen); throws the engine's error (EDBServerError).
    void OpenConnection(bool aReOpen = false);

    void GetLanguages(TLanguageList& aList) override;
    void GetBooks(TBooks& aBooks, bool aLoadInvisible) override;
    bool LoadBookData(TBook& aBook) override;

private:
    // Separate from the client database's connection: the phrase books have a file of their own.
    TDBConnection FConnection;
    settings::ConnectionParams params_;
    QString FDescription = QStringLiteral("phrase-book database"); // names it in a failure
};

// The program's phrase-book connection, set up from the program's settings when first used.
TdmLanguages& dmLanguages();

// The file name the database ships under.
inline constexpr const char* LanguagesDatabaseFileName = "LKPLanguages.FDB";

} // namespace qarn::db

namespace qarn::db {

// Puts the shipped phrase-book database into the program-data folder, or a newer build of it
// over an older copy (InstallSupportDatabaseFile). Returns the path of the installed file.
QString InstallLanguagesDatabase(const QString& programDataDir);

} // namespace qarn::db
