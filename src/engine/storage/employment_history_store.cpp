#include "engine/storage/employment_history_store.h"

#include "core/text_literal.h"
#include "db/db_access.h"
#include "db/db_transaction.h"
#include "engine/storage/other_acts_store.h"

#include <cmath>

namespace qarn::engine {

using db::TDBStatement;
using db::TDBTransaction;

namespace {

using qarn::core::S;

const char* const kWhere = " from EmploymentHistoryInfo where Person_Id=:Person_Id and HistoryKind_Id=:HistoryKind_Id";

void bindPerson(TDBStatement& q, int aPersonID, THistoryType aType)
{
    q.ParamByName(S("Person_Id")).SetAsInteger(aPersonID);
    q.ParamByName(S("HistoryKind_Id")).SetAsInteger(static_cast<int>(aType));
}

DateTime wholeDay(const db::TDBValue& v) { return v.IsNull() ? DateTime() : DateTime(std::trunc(v.AsDateTime().serial())); }

// Runs one operation in its own transaction, committed only when all of it succeeded.
template <class F> void inTransaction(db::TDBAccess& aDB, bool aReadOnly, const QString& aWhat, F&& aWork)
{
    auto tx = aDB.CreateTransaction(aReadOnly);
    try {
        aWork(*tx);
        tx->Commit();
    } catch (const std::exception& e) {
        tx.reset();
        const QString why = QString::fromUtf8(e.what());
        throw EOtherActsStorageError(aReadOnly ? QStringLiteral("%1 failed: %2").arg(aWhat, why)
                                               : QStringLiteral("%1 failed and nothing was saved: %2").arg(aWhat, why));
    }
}

void clear(TDBTransaction& tx, int aPersonID, THistoryType aType)
{
    TDBStatement q(tx.Connection(), &tx, S("delete") + S(kWhere));
    bindPerson(q, aPersonID, aType);
    q.Execute();
}

bool exists(TDBTransaction& tx, int aPersonID, THistoryType aType)
{
    TDBStatement q(tx.Connection(), &tx, S("select Person_Id, HistoryKind_Id") + S(kWhere));
    bindPerson(q, aPersonID, aType);
    q.First();
    return !q.Eof();
}

} // namespace

void TdmEmploymentHistory::ClearHistory(int aPersonID, THistoryType aType)
{
    inTransaction(db_, false, S("Clearing the employment history"), [&](TDBTransaction& tx) { clear(tx, aPersonID, aType); });
}

bool TdmEmploymentHistory::GetHistoryExists(int aPersonID, THistoryType aType)
{
    bool found = false;
    inTransaction(db_, true, S("Reading the employment history"), [&](TDBTransaction& tx) { found = exists(tx, aPersonID, aType); });
    return found;
}

void TdmEmploymentHistory::GetHistory(int aPersonID, THistoryType aType, TEmploymentHistory& aHistory)
{
    aHistory.Clear();
    inTransaction(db_, true, S("Reading the employment history"), [&](TDBTransaction& tx) {
        if (!exists(tx, aPersonID, aType))
            return;
        TDBStatement q(tx.Connection(), &tx, S("select Person_Id, HistoryKind_Id,StartingDate,EndingDate,PercentEmployed") + S(kWhere));
        bindPerson(q, aPersonID, aType);
        for (q.First(); !q.Eof(); q.Next())
            aHistory.AddTier(wholeDay(q.FieldByName(S("StartingDate"))), wholeDay(q.FieldByName(S("EndingDate"))),
                             q.FieldByName(S("PercentEmployed")).AsDouble());
    });
}

void TdmEmploymentHistory::SetHistory(int aPersonID, THistoryType aType, const TEmploymentHistory& aHistory)
{
    // The old periods go and the new ones come in one transaction, so a failed insert keeps the
    // history as it was.
    inTransaction(db_, false, S("Saving the employment history"), [&](TDBTransaction& tx) {
        clear(tx, aPersonID, aType);
        TDBStatement q(tx.Connection(), &tx,
                       db::TDBAccess::BuildInsert(S("EmploymentHistoryInfo"),
                                                  S("Person_Id,HistoryKind_Id,StartingDate,EndingDate,PercentEmployed,TemporarySvc,"
                                                    "EmploymentHistory_Id")));
        for (int i = 0; i < aHistory.Count(); ++i) {
            const TEmploymentHistoryItem& t = aHistory.GetTier(i);
            bindPerson(q, aPersonID, aType);
            q.ParamByName(S("StartingDate")).SetAsDateTime(t.StartDate());
            if (t.EndDate().serial() > 0)
                q.ParamByName(S("EndingDate")).SetAsDateTime(t.EndDate());
            else
                q.ParamByName(S("EndingDate")).SetNull();
            q.ParamByName(S("PercentEmployed")).SetAsDouble(t.Percent());
            q.ParamByName(S("TemporarySvc")).SetAsString(S("F"));
            q.ParamByName(S("EmploymentHistory_Id")).SetAsInteger(db_.GeneratorValue(S("GEN_EMPLOYMENTHISTORY_ID"), 1));
            q.Execute();
        }
    });
}

} // namespace qarn::engine
