// The hidden setup page "Config Database" of debug mode: a console that runs one typed SQL
// command on the open client-database connection, for support work.
#pragma once

#include "settings/ui/setup_base.h"

#include <functional>

class QCheckBox;
class QPlainTextEdit;

namespace qarn::db {

class TDBAccess;

// The open connection the console works on; null while there is none.
using TDBAccessProvider = std::function<TDBAccess*()>;

class TfrmSetupDatabaseConfig : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupDatabaseConfig)
    static constexpr int kHelpContext = 44900;
    static QString ClassCalculatorName() { return QStringLiteral("Config Database"); }
    // Only in debug mode (/debug): running typed SQL is for support work.
    static bool ClassSetupVisible();

    explicit TfrmSetupDatabaseConfig(QWidget* owner = nullptr);

    void LoadSettings() override {}
    void SaveSettings() override {}

    // Runs the memo's whole text as one command (committed when "Auto Commit" is ticked); a
    // failure is reported and the text stays for correction. False when nothing ran.
    bool ExecSQL();

    QPlainTextEdit* Memo() const { return FMemo; }
    QCheckBox* AutoCommit() const { return FAutoCommit; }

    static void SetDBAccessProvider(TDBAccessProvider provider);

private:
    QPlainTextEdit* FMemo;
    QCheckBox* FAutoCommit;
};

// Registers the database library's setup pages with the configuration editor; the console works
// on the connection the provider gives.
void registerDbSetupPages(TDBAccessProvider aDBAccess);

} // namespace qarn::db
