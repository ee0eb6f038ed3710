// Schema-upgrade steps of this system after the inherited chain (1001 to 1233).
#include "db/steps/late_schema_steps.h"

namespace qarn::db {

namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

// ---- 1234 -------------------------------------------------------------------------------
// The report archive names the windows a document came from and the reports it holds. The
// installed database file has both columns; client databases made before it had them do not,
// and no archive row could be written to them.
QARN_DB_STEP(TReportArchiveReportNames, 1234, "Report Archive Calculator and Printed Reports");

bool TReportArchiveReportNames::RequiresUpdate()
{
    return !FieldExists(S("ReportArchive"), S("Calculator")) || !FieldExists(S("ReportArchive"), S("Printed_Reports"));
}

void TReportArchiveReportNames::UpdateDB(const TDBUpdateStatusMsg&)
{
    if (!FieldExists(S("ReportArchive"), S("Calculator")))
        ExecSQL(S("ALTER TABLE ReportArchive ADD Calculator VARCHAR(250)"));
    if (!FieldExists(S("ReportArchive"), S("Printed_Reports")))
        ExecSQL(S("ALTER TABLE ReportArchive ADD Printed_Reports BLOB SUB_TYPE 1 SEGMENT SIZE 80"));
    ReConnect();
}

} // namespace

void AddSchemaStepsAfter1233(std::vector<TDBUpgradeClass>& list)
{
    list.push_back(QARN_DB_UPGRADE_CLASS(TReportArchiveReportNames));
}

} // namespace qarn::db
