#include "reports/print/print_counts.h"

#include "core/clock.h"
#include "db/db_access.h"

namespace qarn::reports {

namespace {
bool sameCountName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

TQARNPrintReportCount* TQARNReportTypeReportCounts::FindByReportID(const QString& aReportID) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (sameCountName(Items(i)->ReportID, aReportID))
            return Items(i);
    return nullptr;
}

TQARNPrintReportCount* TQARNReportTypeReportCounts::Add(const QString& aReportID)
{
    if (TQARNPrintReportCount* c = FindByReportID(aReportID)) {
        c->IncCount();
        return c;
    }
    items_.push_back(std::make_unique<TQARNPrintReportCount>(aReportID));
    return items_.back().get();
}

TQARNReportTypeReportCounts* TQARNCalculatorREportCountLog::FindByReportType(const QString& aReportType, const QString& aCoverID) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (sameCountName(Items(i)->ReportType, aReportType) && sameCountName(Items(i)->CoverID, aCoverID))
            return Items(i);
    return nullptr;
}

TQARNReportTypeReportCounts& TQARNCalculatorREportCountLog::findOrAdd(const QString& aReportType, const QString& aCoverID)
{
    if (TQARNReportTypeReportCounts* c = FindByReportType(aReportType, aCoverID))
        return *c;
    items_.push_back(std::make_unique<TQARNReportTypeReportCounts>(aReportType, aCoverID));
    return *items_.back();
}

void TQARNCalculatorREportCountLog::Add(const QString& aReportType, const QString& aCoverID, const QString& aReportID)
{
    findOrAdd(aReportType, aCoverID).Add(aReportID);
}

void TQARNCalculatorREportCountLog::Add(const TQARNCalculatorREportCountLog& aLog)
{
    for (int i = 0; i < aLog.Count(); ++i) {
        const TQARNReportTypeReportCounts* from = aLog.Items(i);
        if (from->Count() == 0)
            continue;
        TQARNReportTypeReportCounts& to = findOrAdd(from->ReportType, from->CoverID);
        for (int r = 0; r < from->Count(); ++r)
            to.Add(from->Items(r)->ReportID);
    }
}

void WritePrintEventLog(db::TDBAccess& access, TQARNCalculatorREportCountLog& aLog)
{
    if (aLog.IsEmpty())
        return;
    auto tx = access.CreateTransaction(false);
    auto events = access.CreateDSQL(
        tx.get(), db::TDBAccess::BuildInsert(QStringLiteral("PrintEventLog"),
                                             QStringLiteral("Event_Datetime,ReportType,CoverId,PrintEvent_Id,Version_ID")));
    auto reports = access.CreateDSQL(
        tx.get(), db::TDBAccess::BuildInsert(QStringLiteral("PrintEventLogReports"), QStringLiteral("Report_Id,PrintCount,PrintEvent_Id")));
    for (int i = 0; i < aLog.Count(); ++i) {
        const TQARNReportTypeReportCounts* entry = aLog.Items(i);
        const std::int64_t id = access.GeneratorValue(QStringLiteral("GEN_PRINTEVENT_ID"), 1);
        events->ParamByName(QStringLiteral("PrintEvent_Id")).SetAsInteger(id);
        events->ParamByName(QStringLiteral("Event_Datetime")).SetAsDateTime(core::Clock::now());
        events->ParamByName(QStringLiteral("ReportType")).SetAsString(entry->ReportType);
        events->ParamByName(QStringLiteral("CoverId")).SetAsString(entry->CoverID);
        events->ParamByName(QStringLiteral("Version_ID")).SetAsInteger(1);
        events->Execute();
        for (int r = 0; r < entry->Count(); ++r) {
            reports->ParamByName(QStringLiteral("PrintEvent_Id")).SetAsInteger(id);
            reports->ParamByName(QStringLiteral("Report_Id")).SetAsString(entry->Items(r)->ReportID);
            reports->ParamByName(QStringLiteral("PrintCount")).SetAsInteger(entry->Items(r)->PrintCount);
            reports->Execute();
        }
    }
    tx->Commit();
    aLog.Clear();
}

} // namespace qarn::reports
