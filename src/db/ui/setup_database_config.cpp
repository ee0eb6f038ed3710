#include "db/ui/setup_database_config.h"

#include "core/command_line.h"
#include "core/errors.h"
#include "core/reporter.h"
#include "core/ui/wait_cursor.h"
#include "db/db_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::db {

namespace {

TDBAccessProvider& provider()
{
    static TDBAccessProvider p;
    return p;
}

} // namespace

void TfrmSetupDatabaseConfig::SetDBAccessProvider(TDBAccessProvider aProvider) { provider() = std::move(aProvider); }

bool TfrmSetupDatabaseConfig::ClassSetupVisible() { return core::IsDebugMode(); }

TfrmSetupDatabaseConfig::TfrmSetupDatabaseConfig(QWidget* owner)
    : TfrmSetupBase(owner), FMemo(new QPlainTextEdit(this)), FAutoCommit(new QCheckBox(QStringLiteral("Auto Commit"), this))
{
    setObjectName(QStringLiteral("frmSetupDatabaseConfig"));
    SetHelpContext(kHelpContext);
    FMemo->setObjectName(QStringLiteral("memSQL"));
    FMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    FAutoCommit->setObjectName(QStringLiteral("chkAutoCommit"));
    FAutoCommit->setChecked(true);
    auto* exec = new QPushButton(QStringLiteral("Exec &SQL"), this);
    exec->setObjectName(QStringLiteral("btnExecSQL"));
    connect(exec, &QPushButton::clicked, this, [this] { ExecSQL(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FMemo, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(FAutoCommit);
    row->addStretch(1);
    row->addWidget(exec);
    layout->addLayout(row);
}

bool TfrmSetupDatabaseConfig::ExecSQL()
{
    const QString sql = FMemo->toPlainText();
    if (sql.trimmed().isEmpty())
        return false;
    TDBAccess* access = provider() ? provider()() : nullptr;
    if (!access || !access->Connected()) {
        core::reportError(QStringLiteral("Exec SQL"), QStringLiteral("No database connection is open."));
        return false;
    }
    // A typing mistake is the usual failure here: show the engine's message instead of letting it
    // reach the program's bug-report handler.
    core::TWaitCursor wait;
    return core::RunReportingErrors(QStringLiteral("Exec SQL"), [&] { access->ExecuteSQL(sql, FAutoCommit->isChecked()); });
}

void registerDbSetupPages(TDBAccessProvider aDBAccess)
{
    TfrmSetupDatabaseConfig::SetDBAccessProvider(std::move(aDBAccess));
    settings::RegisterSetupForm(TfrmSetupDatabaseConfig::ClassInfo());
}

} // namespace qarn::db
