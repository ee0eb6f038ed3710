// The MAC calculator's stored inputs.
#include "calculators/mac/mea_info_row.h"

#include "db/db_access.h"
#include "db/db_dataset.h"

#include <cmath>

namespace qarn::calculators::mac {

using db::TDataSetState;

namespace {
QString F(const char* name) { return QString::fromLatin1(name); }

const char* const kZeroColumns[] = {
    "YOSatEndOfThisYear",
    "ExcessBenefitValue",
    "The402gLimit",
    "EEThisYear401kDollar",
    "EEThisYear401kPercent",
    "EEThisYear457Dollar",
    "EEThisYear457Percent",
    "EEThisYearOp403bDollar",
    "EEThisYearOp403bPercent",
    "EEThisYearOtherDollar",
    "EEThisYearOtherPercent",
    "EROp403bMatch",
    "EROp403bMaxMatch",
    "ER457Match",
    "ER457MaxMatch",
    "EETotal401k",
    "EETotal457",
    "EETotalOp403b",
    "EETotalOther",
    "BenefitIncome",
    "PreTaxDollarsForYOS",
    "OwnerDCContrib",
    "Unused457Contrib",
};
} // namespace

TMEAInfoRow::TMEAInfoRow(db::TDBAccess& aAccess) : access_(aAccess)
{
    dsq_ = access_.CreateDataset(nullptr, F("MEAInfo"), F("Client_Id=:Client_Id"));
    dsq_->Name = F("dsqMEA");
    dsq_->AutoCommit = true;
    dsq_->OnNewRecord = [this](db::TDBDataset&) { newRecord(); };
}

TMEAInfoRow::~TMEAInfoRow() = default;

void TMEAInfoRow::LoadClient(int aClientID, int aRetireAge)
{
    newRetireAge_ = aRetireAge > 0 ? aRetireAge : 65;
    dsq_->Close();
    dsq_->ParamByName(F("Client_Id")).SetAsInteger(aClientID);
    clientID_ = aClientID;
    dsq_->Open();
    if (dsq_->IsEmpty()) {
        dsq_->Append();
        dsq_->Post();
    }
}

void TMEAInfoRow::newRecord()
{
    db::TDBDataset& ds = *dsq_;
    ds.FieldByName(F("MEA_ID")).SetAsInteger(access_.GeneratorValue(F("GEN_MEA_ID"), 1));
    ds.FieldByName(F("Client_ID")).SetAsInteger(clientID_);
    for (const char* flag : {"EmployerNonProfit", "EE457DoubleUp", "CalcSepOfSvc", "Allow15YearCatchUp", "CalcYOS", "KnownBenefit"})
        ds.FieldByName(F(flag)).SetAsString(F("F"));
    ds.FieldByName(F("Four57HasCatchUp")).SetAsString(F("T"));
    for (const char* no : {"ExcessFringeBenefits", "ERIsOp403bMatched", "ERIs457Matched"})
        ds.FieldByName(F(no)).SetAsString(F("No"));
    ds.FieldByName(F("START457Year")).SetAsInteger(1997);
    ds.FieldByName(F("CalcType_Id")).SetAsInteger(0);
    ds.FieldByName(F("WorkStatus_ID")).SetAsInteger(0);
    ds.FieldByName(F("NormalRetireAge")).SetAsInteger(newRetireAge_);
    ds.FieldByName(F("PartTimeRate")).SetAsFloat(100);
    for (const char* zero : kZeroColumns)
        ds.FieldByName(F(zero)).SetAsFloat(0);
}

void TMEAInfoRow::SaveClient()
{
    if (dsq_->Active() && (dsq_->State() == TDataSetState::dsEdit || dsq_->State() == TDataSetState::dsInsert))
        dsq_->Post();
    MarkUnchanged();
}

std::vector<core::Variant> TMEAInfoRow::values() const
{
    std::vector<core::Variant> v;
    for (int i = 0; dsq_->Active() && i < dsq_->FieldCount(); ++i)
        v.push_back(dsq_->Fields(i).AsVariant());
    return v;
}

void TMEAInfoRow::MarkUnchanged() { unchanged_ = values(); }

bool TMEAInfoRow::DataChanged() const
{
    return dsq_->Active() && (dsq_->State() == TDataSetState::dsEdit || dsq_->State() == TDataSetState::dsInsert) && values() != unchanged_;
}

bool TMEAInfoRow::IsNull(const char* aField) const { return dsq_->FieldByName(F(aField)).IsNull(); }
double TMEAInfoRow::Float(const char* aField) const { return dsq_->FieldByName(F(aField)).AsFloat(); }
int TMEAInfoRow::Integer(const char* aField) const { return dsq_->FieldByName(F(aField)).AsInteger(); }
QString TMEAInfoRow::Text(const char* aField) const { return dsq_->FieldByName(F(aField)).AsString(); }
bool TMEAInfoRow::Flag(const char* aField) const { return Text(aField).trimmed().compare(F("T"), Qt::CaseInsensitive) == 0; }
bool TMEAInfoRow::Yes(const char* aField) const { return Text(aField).trimmed().compare(F("Yes"), Qt::CaseInsensitive) == 0; }
QByteArray TMEAInfoRow::Blob(const char* aField) const { return dsq_->FieldByName(F(aField)).AsString().toLatin1(); }

void TMEAInfoRow::edit()
{
    if (dsq_->State() == TDataSetState::dsBrowse)
        dsq_->Edit();
}

void TMEAInfoRow::SetFloat(const char* aField, double aValue)
{
    if (!IsNull(aField) && std::abs(Float(aField) - aValue) < 0.000001)
        return;
    edit();
    dsq_->FieldByName(F(aField)).SetAsFloat(aValue);
}

void TMEAInfoRow::SetInteger(const char* aField, int aValue)
{
    if (!IsNull(aField) && Integer(aField) == aValue)
        return;
    edit();
    dsq_->FieldByName(F(aField)).SetAsInteger(aValue);
}

void TMEAInfoRow::SetText(const char* aField, const QString& aValue)
{
    if (!IsNull(aField) && Text(aField) == aValue)
        return;
    edit();
    dsq_->FieldByName(F(aField)).SetAsString(aValue);
}

void TMEAInfoRow::SetFlag(const char* aField, bool aValue) { SetText(aField, aValue ? F("T") : F("F")); }
void TMEAInfoRow::SetYes(const char* aField, bool aValue) { SetText(aField, aValue ? F("Yes") : F("No")); }

void TMEAInfoRow::SetBlob(const char* aField, const QByteArray& aValue)
{
    if (!IsNull(aField) && Blob(aField) == aValue)
        return;
    edit();
    dsq_->FieldByName(F(aField)).SetAsString(QString::fromLatin1(aValue));
}

} // namespace qarn::calculators::mac
