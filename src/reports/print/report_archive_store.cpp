#include "reports/print/report_archive_store.h"

#include "core/clock.h"
#include "core/text_literal.h"
#include "core/zlib_streams.h"
#include "db/db_access.h"

#include <QBuffer>

namespace qarn::reports {

namespace {

using qarn::core::S;

QByteArray compress(const QByteArray& data)
{
    QByteArray in = data, out;
    QBuffer src(&in), dst(&out);
    src.open(QIODevice::ReadOnly);
    dst.open(QIODevice::WriteOnly);
    core::CompressStream(src, dst);
    return out;
}

QByteArray decompress(const QByteArray& data)
{
    QByteArray in = data, out;
    QBuffer src(&in), dst(&out);
    src.open(QIODevice::ReadOnly);
    dst.open(QIODevice::WriteOnly);
    core::DecompressStream(src, dst);
    return out;
}

} // namespace

void TClientReportArchive::LoadReport(const QByteArray* aStream)
{
    ArchivedReport = aStream ? *aStream : QByteArray();
    ArchiveLoaded = !ArchivedReport.isEmpty();
}

TClientReportArchive* TClientReportArchives::Add(int aClientID, int aArchiveID, const QByteArray* aReport, int aArchiveType,
                                                 const QString& aPrintedReports, const QString& aCalculator, core::DateTime aDateTime)
{
    auto a = std::make_unique<TClientReportArchive>();
    a->ClientID = aClientID;
    a->ArchiveID = aArchiveID;
    a->ArchiveType = aArchiveType;
    a->PrintedReports = aPrintedReports;
    a->Calculator = aCalculator;
    a->DateTime = aDateTime;
    a->LoadReport(aReport);
    items_.push_back(std::move(a));
    return items_.back().get();
}

TClientReportArchive* TClientReportArchives::ReportByID(int aID) const
{
    for (const auto& a : items_)
        if (a->ArchiveID == aID)
            return a.get();
    return nullptr;
}

std::vector<TArchiveListRow> ListArchives(db::TDBAccess& access, bool onlyClient, int clientID)
{
    QString sql = S("select ra.ReportArchive_id, ra.Client_id, ra.calculator, ra.print_dateTime, ci.Firstname, "
                    "ci.Lastname, ra.ArchiveType_ID\rfrom ReportArchive ra left outer join ClientInfo ci\r"
                    "on ci.Client_Id=ra.Client_Id\rwhere ArchiveErased=:erased");
    if (onlyClient)
        sql += S(" and ra.Client_id=:clientid");
    std::vector<TArchiveListRow> rows;
    auto tx = access.CreateTransaction(true);
    auto q = access.CreateCursor(tx.get(), sql);
    q->ParamByName(S("erased")).SetAsString(S("F"));
    if (onlyClient)
        q->ParamByName(S("clientid")).SetAsInteger(clientID);
    for (q->First(); !q->Eof(); q->Next()) {
        TArchiveListRow r;
        r.ArchiveID = q->FieldByName(S("REPORTARCHIVE_ID")).AsInteger();
        r.ClientID = q->FieldByName(S("CLIENT_ID")).AsInteger();
        r.Calculator = q->FieldByName(S("CALCULATOR")).AsString();
        r.PrintDateTime = q->FieldByName(S("PRINT_DATETIME")).AsDateTime();
        r.FirstName = q->FieldByName(S("FIRSTNAME")).AsString();
        r.LastName = q->FieldByName(S("LASTNAME")).AsString();
        r.ArchiveType = q->FieldByName(S("ARCHIVETYPE_ID")).AsInteger();
        rows.push_back(r);
    }
    q->Close();
    tx->Commit();
    return rows;
}

int TotalArchiveCount(db::TDBAccess& access)
{
    auto tx = access.CreateTransaction(true);
    auto q = access.CreateCursor(tx.get(), S("Select Count(*) from ReportArchive"));
    q->First();
    const int n = q->Eof() ? 0 : q->Field(0).AsInteger();
    q->Close();
    tx->Commit();
    return n;
}

QString ArchiveCountsText(int listed, int total) { return S("Listed Reports: %1; Total Reports: %2").arg(listed).arg(total); }

int InsertArchivedPdf(db::TDBAccess& access, int clientID, const QByteArray& pdf, const QString& calculators,
                      const QStringList& reportNames)
{
    auto tx = access.CreateTransaction(false);
    auto ins = access.CreateDSQL(
        tx.get(), db::TDBAccess::BuildInsert(S("ReportArchive"), S("Client_Id,Print_Datetime,Print_Archive,Calculator,Printed_Reports,"
                                                                   "Encrypted,Compressed,ArchiveErased,ArchiveType_ID,ReportArchive_Id")));
    const int id = static_cast<int>(access.GeneratorValue(S("GEN_REPORTARCHIVE_ID"), 1));
    ins->ParamByName(S("ReportArchive_Id")).SetAsInteger(id);
    ins->ParamByName(S("Client_Id")).SetAsInteger(clientID);
    ins->ParamByName(S("Print_Datetime")).SetAsDateTime(core::Clock::now());
    ins->ParamByName(S("Print_Archive")).SetAsBytes(compress(pdf));
    ins->ParamByName(S("Calculator")).SetAsString(calculators);
    ins->ParamByName(S("Printed_Reports")).SetAsString(reportNames.join(S("\r\n")));
    ins->ParamByName(S("Encrypted")).SetAsString(S("F"));
    ins->ParamByName(S("Compressed")).SetAsString(S("T"));
    ins->ParamByName(S("ArchiveErased")).SetAsString(S("F"));
    ins->ParamByName(S("ArchiveType_ID")).SetAsInteger(1);
    ins->Execute();
    tx->Commit();
    return id;
}

QByteArray LoadArchivedDocument(db::TDBAccess& access, int archiveID, int* archiveType)
{
    auto tx = access.CreateTransaction(true);
    auto q = access.CreateCursor(tx.get(), S("select ReportArchive_ID, Print_DateTime, ArchiveType_ID, Print_Archive, "
                                             "Compressed from ReportArchive where ReportArchive_Id=:id"));
    q->ParamByName(S("id")).SetAsInteger(archiveID);
    q->First();
    QByteArray doc;
    if (!q->Eof()) {
        doc = q->FieldByName(S("PRINT_ARCHIVE")).AsBytes();
        if (archiveType)
            *archiveType = q->FieldByName(S("ARCHIVETYPE_ID")).AsInteger();
        if (q->FieldByName(S("COMPRESSED")).AsBoolean() && !doc.isEmpty())
            doc = decompress(doc);
    }
    q->Close();
    tx->Commit();
    return doc;
}

void UpdateArchiveToPDF(db::TDBAccess& access, int archiveID, const QByteArray& pdf)
{
    const QByteArray packed = compress(pdf);
    auto tx = access.CreateTransaction(false);
    // The rewrite of the document is no change of the client: its before-update trigger is
    // switched off around it.
    access.ExecuteSQL(S("alter trigger TRIG_REPORTARCHIVE_BU inactive"), true);
    int rows = 0;
    try {
        auto upd = access.CreateDSQL(tx.get(), S("update ReportArchive\rset Print_Archive = :PDF, Compressed = :Comp, "
                                                 "ArchiveType_ID = :ArchiveType\rwhere ReportArchive_Id=:id"));
        upd->ParamByName(S("PDF")).SetAsBytes(packed);
        upd->ParamByName(S("Comp")).SetAsString(S("T"));
        upd->ParamByName(S("ArchiveType")).SetAsInteger(1);
        upd->ParamByName(S("id")).SetAsInteger(archiveID);
        upd->Execute();
        rows = upd->RowsAffected();
    } catch (...) {
        tx->Rollback();
        access.ExecuteSQL(S("alter trigger TRIG_REPORTARCHIVE_BU active"), true);
        throw;
    }
    access.ExecuteSQL(S("alter trigger TRIG_REPORTARCHIVE_BU active"), true);
    if (rows != 1) {
        tx->Rollback();
        throw EReportArchiveUpdateError(S("Unable to update report archive to PDF format [%1]").arg(rows));
    }
    tx->Commit();
}

void DeleteArchive(db::TDBAccess& access, int archiveID)
{
    auto tx = access.CreateTransaction(false);
    access.DeleteRecord(tx.get(), S("ReportArchive"), S("ReportArchive_Id"), archiveID);
    tx->Commit();
}

void ClearArchive(db::TDBAccess& access, int archiveID)
{
    auto tx = access.CreateTransaction(false);
    auto upd = access.CreateDSQL(tx.get(), db::TDBAccess::BuildUpdate(S("ReportArchive"), S("Print_Archive,ArchiveErased"),
                                                                      S("ReportArchive_Id=:ReportArchive_Id")));
    upd->ParamByName(S("Print_Archive")).SetNull();
    upd->ParamByName(S("ArchiveErased")).SetAsString(S("T"));
    upd->ParamByName(S("ReportArchive_Id")).SetAsInteger(archiveID);
    upd->Execute();
    tx->Commit();
}

void DeleteArchives(db::TDBAccess& access, const std::vector<int>& archiveIDs)
{
    auto tx = access.CreateTransaction(false);
    access.DeleteRecords(tx.get(), S("ReportArchive"), S("ReportArchive_Id"), archiveIDs);
    tx->Commit();
}

void DeleteAllArchives(db::TDBAccess& access)
{
    auto tx = access.CreateTransaction(false);
    access.CreateDSQL(tx.get(), S("delete from ReportArchive"))->Execute();
    tx->Commit();
}

void SaveReportLog(db::TDBAccess& access, int clientID, const QStringList& reportTypes)
{
    QStringList types;
    for (const QString& t : reportTypes)
        if (!t.isEmpty() && !types.contains(t, Qt::CaseInsensitive))
            types << t;
    if (clientID == 0 || types.isEmpty())
        return;
    auto tx = access.CreateTransaction(false);
    auto ins = access.CreateDSQL(tx.get(),
                                 db::TDBAccess::BuildInsert(S("ReportLogInfo"), S("ReportLog_Id,Client_ID,Report_Timestamp,ReportType")));
    for (const QString& t : types) {
        ins->ParamByName(S("ReportLog_Id")).SetAsInteger(access.GeneratorValue(S("GEN_REPORTLOG_ID"), 1));
        ins->ParamByName(S("Client_ID")).SetAsInteger(clientID);
        ins->ParamByName(S("Report_Timestamp")).SetAsDateTime(core::Clock::now());
        ins->ParamByName(S("ReportType")).SetAsString(t);
        ins->Execute();
    }
    tx->Commit();
}

} // namespace qarn::reports
