#include "quickgap/fed_pen_data.h"

#include "clients/client_data_store.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"
#include "db/stored/pension_info_init.h"
#include "engine/pension/db_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/employment_history_store.h"
#include "engine/storage/other_acts_store.h"

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

namespace {

QString F(const char* name) { return QString::fromLatin1(name); }

bool editing(const db::TDBDataset& ds) { return ds.State() == db::TDataSetState::dsEdit || ds.State() == db::TDataSetState::dsInsert; }

QString memoText(db::TDBDataset& ds, const QString& aColumn)
{
    const db::TDBField f = ds.FieldByName(aColumn);
    return f.IsNull() ? QString() : QString::fromUtf8(f.AsBytes());
}

// Writes a memo only when its text differs, so that an unchanged row stays unedited.
void setMemoText(db::TDBDataset& ds, const QString& aColumn, const QString& aText)
{
    if (memoText(ds, aColumn) == aText && (!aText.isEmpty() || ds.FieldByName(aColumn).IsNull()))
        return;
    if (!editing(ds))
        ds.Edit();
    ds.FieldByName(aColumn).SetAsBytes(aText.toUtf8());
}

// An open end is stored as no date and reads back as 0; both stand for the same period.
bool samePlanPeriods(const engine::TEmploymentHistory& aStored, const engine::TEmploymentHistory& aHistory)
{
    if (aStored.Count() != aHistory.Count())
        return false;
    const auto end = [](const engine::TEmploymentHistoryItem& t) { return std::max(0, t.EndDateInt()); };
    for (int i = 0; i < aStored.Count(); ++i) {
        const engine::TEmploymentHistoryItem& a = aStored.GetTier(i);
        const engine::TEmploymentHistoryItem& b = aHistory.GetTier(i);
        if (a.StartDateInt() != b.StartDateInt() || end(a) != end(b) || std::abs(a.Percent() - b.Percent()) > 0.00005)
            return false;
    }
    return true;
}

} // namespace

TdmFedPenData::TdmFedPenData(clients::TdmMaster& aMaster, bool aAdvanced, engine::TRetireCalcs& aRetireCalcs)
    : master_(aMaster), FAdvanced(aAdvanced), FRetireCalcs(aRetireCalcs)
{
    dsqPension_ = master_.DBAccess().CreateDataset(nullptr, F("PensionInfo"), F("Client_ID = :ClientID"));
    dsqPension_->Name = F("dsqPension");
    dsqPension_->AutoCommit = true;
    FOtherActs = std::make_unique<engine::TdmOtherActs>(master_, nullptr, aAdvanced);
    FdmEmplHist = std::make_unique<engine::TdmEmploymentHistory>(master_.DBAccess());
}

TdmFedPenData::~TdmFedPenData() = default;

void TdmFedPenData::LoadClient()
{
    db::TDBDataset& ds = *dsqPension_;
    ds.Close();
    ds.ParamByName(F("ClientID")).SetAsInteger(master_.ClientID());
    ds.Open();
    if (ds.IsEmpty()) {
        ds.Append();
        db::stored::TPensionInfoInit::Initialize(db::stored::TParamTarget(&ds));
        ds.FieldByName(F("Pension_Id")).SetAsInteger(master_.DBAccess().GeneratorValue(F("GEN_PENSION_ID"), 1));
        ds.FieldByName(F("Client_ID")).SetAsInteger(master_.ClientID());
        ds.Post();
    }
    core::MemIni custom;
    custom.SetText(memoText(ds, F("CustomValues")));
    FRetireCalcs.LoadWithdrawalOrder(custom);
    FSettings.SetText(memoText(ds, F("Settings")));
}

void TdmFedPenData::SaveClient()
{
    FOtherActsEdits.Write(*FOtherActs);
    db::TDBDataset& ds = *dsqPension_;
    if (!ds.Active())
        return;
    core::MemIni custom;
    custom.SetText(memoText(ds, F("CustomValues")));
    FRetireCalcs.SaveWithdrawalOrder(custom);
    setMemoText(ds, F("CustomValues"), custom.GetText());
    setMemoText(ds, F("Settings"), FSettings.GetText());
    db::PostIfEditing(ds);

    // Every person row is posted before the client's time stamp is renewed: renewing it moves the
    // client row, which reopens the person rows and would drop edits not yet posted.
    bool posted = false;
    for (int i = 0; i < FRetireCalcs.PersonCount(); ++i) {
        engine::TRetirePerson& person = FRetireCalcs.Persons(i);
        engine::TPensionAccount* pension = person.Pension();
        if (!pension)
            continue;
        const core::TClientSpouse cs = i == 0 ? core::TClientSpouse::csClient : core::TClientSpouse::csSpouse;
        if (master_.PersonID(cs) <= 0)
            continue;
        db::TDBDataset& row = master_.GetCSDataset(cs);
        if (engine::TDBAccount* dbAct = person.DBAct())
            db::SetFieldInteger(row, F("DB_Selected_Option"), dbAct->ActiveOptionIdx());
        QByteArray stream;
        pension->SaveCustomValuesToStream(stream);
        const db::TDBField stored = row.FieldByName(F("PM_CustomPlanValues"));
        if (stored.IsNull() ? !stream.isEmpty() : stored.AsBytes() != stream) {
            if (!editing(row))
                row.Edit();
            row.FieldByName(F("PM_CustomPlanValues")).SetAsBytes(stream);
        }
        if (editing(row)) {
            row.Post();
            posted = true;
        }
    }
    if (posted)
        master_.UpdateClientUpdateDateTime();
}

bool TdmFedPenData::GetDataChanged() const { return (dsqPension_->Active() && editing(*dsqPension_)) || FOtherActsEdits.Any(); }

int TdmFedPenData::MonthsToWait() const { return dsqPension_->Active() ? dsqPension_->FieldByName(F("MonthsToWait")).AsInteger() : 0; }

void TdmFedPenData::SetMonthsToWait(int aValue) { db::SetFieldInteger(*dsqPension_, F("MonthsToWait"), aValue); }

} // namespace qarn::quickgap

namespace qarn::quickgap {

void TdmFedPenData::GetPlanHistory(int aPersonID, engine::TEmploymentHistory& aHistory)
{
    engine::TEmploymentHistory stored;
    FdmEmplHist->GetPlanHistory(aPersonID, stored);
    // An open last period is stored without an end and reads back as 0; the service counts
    // (between two dates, up to a number of years) take only -1 as open.
    aHistory.Clear();
    for (int i = 0; i < stored.Count(); ++i) {
        const engine::TEmploymentHistoryItem& t = stored.GetTier(i);
        aHistory.AddTier(t.StartDate(), t.EndDate().serial() == 0 ? core::DateTime(-1) : t.EndDate(), t.Percent());
    }
}

void TdmFedPenData::SetPlanHistory(int aPersonID, const engine::TEmploymentHistory& aHistory)
{
    if (aPersonID <= 0)
        return;
    engine::TEmploymentHistory stored;
    FdmEmplHist->GetPlanHistory(aPersonID, stored);
    if (!samePlanPeriods(stored, aHistory))
        FdmEmplHist->SetPlanHistory(aPersonID, aHistory);
}

} // namespace qarn::quickgap
