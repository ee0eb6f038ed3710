#include "quickgap/qg_person_inputs.h"

#include "core/date_helpers.h"
#include "core/date_time.h"
#include "core/numbers.h"
#include "db/db_dataset.h"
#include "db/field_setters.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qarn::quickgap {

namespace {

// A column the schema lacks reads as null and is not written.
bool has(db::TDBDataset& r, const QString& c) { return r.HasField(c); }
double readFloat(db::TDBDataset& r, const QString& c) { return has(r, c) ? r.FieldByName(c).AsFloat() : 0.0; }
int readInt(db::TDBDataset& r, const QString& c) { return has(r, c) ? r.FieldByName(c).AsInteger() : 0; }
bool readBool(db::TDBDataset& r, const QString& c) { return has(r, c) && r.FieldByName(c).AsBoolean(); }
QString readText(db::TDBDataset& r, const QString& c) { return has(r, c) ? r.FieldByName(c).AsString() : QString(); }
DateTime readDate(db::TDBDataset& r, const QString& c)
{
    return has(r, c) && !r.FieldByName(c).IsNull() ? r.FieldByName(c).AsDateTime().datePart() : DateTime();
}
void writeFloat(db::TDBDataset& r, const QString& c, double v)
{
    if (has(r, c))
        db::SetFieldFloat(r, c, v);
}
void writeInt(db::TDBDataset& r, const QString& c, int v)
{
    if (has(r, c))
        db::SetFieldInteger(r, c, v);
}
void writeBool(db::TDBDataset& r, const QString& c, bool v)
{
    if (has(r, c))
        db::SetFieldBoolean(r, c, v);
}
void writeText(db::TDBDataset& r, const QString& c, const QString& v)
{
    if (has(r, c))
        db::SetFieldString(r, c, v);
}
void writeDateOrNull(db::TDBDataset& r, const QString& c, DateTime v)
{
    if (!has(r, c))
        return;
    if (v.isZero())
        db::ClearFieldValue(r, c);
    else
        db::SetFieldDate(r, c, v);
}

// Codes outside 0..aMax read as 0.
template <typename E> E readCode(db::TDBDataset& r, const QString& c, int aMax)
{
    const int v = readInt(r, c);
    return static_cast<E>(v < 0 || v > aMax ? 0 : v);
}

double round2(double v) { return std::round(v * 100.0) / 100.0; }

// The float columns read and written as they are.
std::vector<std::pair<const char*, double TQGPersonInputs::*>> plainFloats()
{
    return {
        {"Raises", &TQGPersonInputs::AvgRaise},
        {"SSAge", &TQGPersonInputs::SSStartAge},
        {"SSFRAValuePresent", &TQGPersonInputs::SSFRAValuePresent},
        {"SSFRAValueFRA", &TQGPersonInputs::SSFRAValueFRA},
        {"SSSpecificValue", &TQGPersonInputs::SSSpecificValue},
        {"PlanYOSThroughDate", &TQGPersonInputs::YOSThroughDate},
        {"DBAddYOS", &TQGPersonInputs::DBAddYOSCrediting},
        {"DBAddYOSQualifying", &TQGPersonInputs::DBAddYOSQualifying},
        {"DBAddFunds", &TQGPersonInputs::DBAddFunds},
        {"DCMaxContribPercentPerTax", &TQGPersonInputs::DCMaxContribPercentPerTax},
        {"DCRate", &TQGPersonInputs::DCRate},
        {"DCPayoutRate", &TQGPersonInputs::PayoutROR},
        {"DCPreTaxAnnuityReduceValue", &TQGPersonInputs::AnnuityReduceValue},
        {"DCPayoutPercent", &TQGPersonInputs::PayoutPercent},
        {"DCPreTaxPayoutDollar", &TQGPersonInputs::PreTaxPayoutDollar},
        {"DCRothPayoutDollar", &TQGPersonInputs::RothPayoutDollar},
    };
}

std::vector<std::pair<const char*, bool TQGPersonInputs::*>> plainBools()
{
    return {
        {"DBShowAddFunds", &TQGPersonInputs::DBShowAddFunds},
        {"DBShowAddYOS", &TQGPersonInputs::DBShowAddYOS},
        {"DBShowAddYOSQualifying", &TQGPersonInputs::DBShowAddYOSQualifying},
        {"DCShowPayouStartMethod", &TQGPersonInputs::DCShowPayoutStartMethod},
        {"DBCashActAsIncome", &TQGPersonInputs::DBCashActAsIncome},
    };
}

// The columns of one deferral account: the pre-tax ones and their Roth twins.
struct TDeferralColumns {
    const char *Balance, *ElectivePercent, *ElectiveDollar, *ContribMethod, *ChangeContrib, *ChangeYears, *NewMethod, *NewDollar,
        *NewPercent, *IncMethod, *IncDollar, *IncPercent, *IncPercentage, *IncTermMethod, *IncTerm, *IncMaxIncDollar, *IncMaxIncPercent,
        *IncHasMaxContrib, *IncMaxPercent, *IncMaxDollar;
};

const TDeferralColumns kPreTaxColumns{"DCBalance",
                                      "DCEEElective",
                                      "DCEEElectiveDollar",
                                      "DCEEContribMethod_ID",
                                      "DCPreTaxChangeContrib",
                                      "DCPreTaxChangeContribYears",
                                      "DCPreTaxNewContribMethod",
                                      "DCPreTaxNewContribDollar",
                                      "DCPreTaxNewContribPercent",
                                      "DCEEContribIncMethod_ID",
                                      "DCEEContribIncDollar",
                                      "DCEEContribIncPercent",
                                      "DCEEContribIncPercentage",
                                      "DCEEContribIncTermMethod_ID",
                                      "DCEEContribIncTerm",
                                      "DCEEContribIncMaxIncDollar",
                                      "DCEEContribIncMaxIncPercent",
                                      "DCEEContribIncHasMaxContrib",
                                      "DCEEContribIncMaxPercent",
                                      "DCEEContribIncMaxDollar"};
const TDeferralColumns kRothColumns{"DCRothBalance",
                                    "DCRothEEElectivePercent",
                                    "DCEERothElectiveDollar",
                                    "DCEERothContribMethod_ID",
                                    "DCRothChangeContrib",
                                    "DCRothChangeContribYears",
                                    "DCRothNewContribMethod",
                                    "DCRothNewContribDollar",
                                    "DCRothNewContribPercent",
                                    "DCEERothContribIncMethod_ID",
                                    "DCEERothContribIncDollar",
                                    "DCEERothContribIncPercent",
                                    "DCEERothContribIncPercentage",
                                    "DCEERothContribIncTermMethod_ID",
                                    "DCEERothContribIncTerm",
                                    "DCEERothContribIncMaxIncDollar",
                                    "DCEERothContribIncMaxIncPercent",
                                    "DCEERothContribIncHasMaxContrib",
                                    "DCEERothContribIncMaxPercent",
                                    "DCEERothContribIncMaxDollar"};

QString col(const char* c) { return QString::fromLatin1(c); }

void loadDeferral(db::TDBDataset& r, const TDeferralColumns& c, TQGDeferral& d)
{
    d.Balance = readFloat(r, col(c.Balance));
    d.ElectivePercent = readFloat(r, col(c.ElectivePercent));
    d.ElectiveDollar = readFloat(r, col(c.ElectiveDollar));
    d.ContribMethod = readCode<TRetireActDepMethod>(r, col(c.ContribMethod), 2);
    d.ChangeFutureContrib = readBool(r, col(c.ChangeContrib));
    d.YearsBeforeChange = readFloat(r, col(c.ChangeYears));
    d.NewContribMethod = readCode<TRetireActDepMethod>(r, col(c.NewMethod), 2);
    d.NewElectiveDollar = readFloat(r, col(c.NewDollar));
    d.NewElectivePercent = readFloat(r, col(c.NewPercent));
    // The customised increase is not offered here: it reads as no increase.
    d.IncMethod = readCode<TSavingsActDepIncMethod>(r, col(c.IncMethod), 2);
    d.IncDollar = readFloat(r, col(c.IncDollar));
    d.IncPercent = readFloat(r, col(c.IncPercent));
    d.IncPercentage = readFloat(r, col(c.IncPercentage));
    d.IncLimitMethod = readCode<TSavingsActIncLimiitMethod>(r, col(c.IncTermMethod), 1);
    d.IncYears = readInt(r, col(c.IncTerm));
    d.IncMaxIncDollar = readFloat(r, col(c.IncMaxIncDollar));
    d.IncMaxIncPercent = readFloat(r, col(c.IncMaxIncPercent));
    d.IncHasMaxContrib = readBool(r, col(c.IncHasMaxContrib));
    d.IncMaxPercent = readFloat(r, col(c.IncMaxPercent));
    d.IncMaxDollar = readFloat(r, col(c.IncMaxDollar));
}

void saveDeferral(db::TDBDataset& r, const TDeferralColumns& c, const TQGDeferral& d)
{
    writeFloat(r, col(c.Balance), d.Balance);
    writeFloat(r, col(c.ElectivePercent), d.ElectivePercent);
    writeFloat(r, col(c.ElectiveDollar), d.ElectiveDollar);
    writeInt(r, col(c.ContribMethod), static_cast<int>(d.ContribMethod));
    writeBool(r, col(c.ChangeContrib), d.ChangeFutureContrib);
    writeFloat(r, col(c.ChangeYears), d.YearsBeforeChange);
    writeInt(r, col(c.NewMethod), static_cast<int>(d.NewContribMethod));
    writeFloat(r, col(c.NewDollar), d.NewElectiveDollar);
    writeFloat(r, col(c.NewPercent), d.NewElectivePercent);
    writeInt(r, col(c.IncMethod), static_cast<int>(d.IncMethod));
    writeFloat(r, col(c.IncDollar), d.IncDollar);
    writeFloat(r, col(c.IncPercent), d.IncPercent);
    writeFloat(r, col(c.IncPercentage), d.IncPercentage);
    writeInt(r, col(c.IncTermMethod), static_cast<int>(d.IncLimitMethod));
    writeInt(r, col(c.IncTerm), d.IncYears);
    writeFloat(r, col(c.IncMaxIncDollar), d.IncMaxIncDollar);
    writeFloat(r, col(c.IncMaxIncPercent), d.IncMaxIncPercent);
    writeBool(r, col(c.IncHasMaxContrib), d.IncHasMaxContrib);
    writeFloat(r, col(c.IncMaxPercent), d.IncMaxPercent);
    writeFloat(r, col(c.IncMaxDollar), d.IncMaxDollar);
}

QString blobText(db::TDBDataset& r, const QString& c)
{
    if (!has(r, c) || r.FieldByName(c).IsNull())
        return {};
    return QString::fromUtf8(r.FieldByName(c).AsBytes());
}

} // namespace

QStringList PersonInputColumns()
{
    QStringList c = {"PayPerYear",
                     "PaycheckValue",
                     "RaiseCheckNo",
                     "DOB",
                     "RetireAge",
                     "RetireMonth",
                     "LifeExpectMethod",
                     "LifeExpectOffset",
                     "LifeExpectAge",
                     "LifeExpectPercentile",
                     "SSStartMethod",
                     "SSModelID",
                     "SSVALUEMETHOD",
                     "SSIncludeSurvivor",
                     "SSIncomeYears",
                     "SSPERCENT",
                     "SSHasMaxRetireCOLA",
                     "SSMaxRetireCOLA",
                     "SSUseMinimumRaise",
                     "SSMinimumAnnualRaise",
                     "SSKnownValue",
                     "PensionPlan_ID",
                     "PlanYOSMethod_ID",
                     "PlanYOSDate",
                     "EnteredPlanDate",
                     "SpouseDOB",
                     "ProfitSharingClassTSA",
                     "DCERMatchPercent",
                     "DCERPercentMatchMax",
                     "DCERPercent",
                     "DCPayoutMethod_ID",
                     "DCPreTaxAnnuityReduceMethod",
                     "DCPreTaxAssetAlloc_ID",
                     "DCPreTaxTimeHorizon_ID",
                     "DCDISTSTARTMETHOD_ID",
                     "DCDISTSTARTVALUE",
                     "PensionCustomData"};
    for (const auto& f : plainFloats())
        c << col(f.first);
    for (const auto& b : plainBools())
        c << col(b.first);
    for (const TDeferralColumns* d : {&kPreTaxColumns, &kRothColumns})
        for (const char* n : {d->Balance,         d->ElectivePercent,  d->ElectiveDollar,   d->ContribMethod, d->ChangeContrib,
                              d->ChangeYears,     d->NewMethod,        d->NewDollar,        d->NewPercent,    d->IncMethod,
                              d->IncDollar,       d->IncPercent,       d->IncPercentage,    d->IncTermMethod, d->IncTerm,
                              d->IncMaxIncDollar, d->IncMaxIncPercent, d->IncHasMaxContrib, d->IncMaxPercent, d->IncMaxDollar})
            c << col(n);
    return c;
}

DateTime MinBirthDate() { return core::EncodeDate(1920, 1, 1); }
DateTime MaxBirthDate() { return core::EncodeDate(2009, 1, 1); }

DateTime ClampBirthDate(DateTime aDate)
{
    if (aDate < MinBirthDate())
        return MinBirthDate();
    if (aDate > MaxBirthDate())
        return MaxBirthDate();
    return aDate.datePart();
}

void LoadPersonInputs(db::TDBDataset& r, TQGPersonInputs& p, bool aAcceptsDateYOS, bool aReadSpouseDOB)
{
    p.PaychecksPerYear = readInt(r, QStringLiteral("PayPerYear"));
    p.PaycheckIncome = readFloat(r, QStringLiteral("PaycheckValue"));
    p.RaiseCheckNo = std::max(1, readInt(r, QStringLiteral("RaiseCheckNo")));
    p.DOB = readDate(r, QStringLiteral("DOB"));
    p.RetireAge = readInt(r, QStringLiteral("RetireAge"));
    p.RetireMonth = readInt(r, QStringLiteral("RetireMonth"));
    p.LifeExpectMethod = readCode<TLifeExpectMethod>(r, QStringLiteral("LifeExpectMethod"), 3);
    p.LifeExpectAddYears = round2(readFloat(r, QStringLiteral("LifeExpectOffset")));
    p.LifeExpectAge = round2(readFloat(r, QStringLiteral("LifeExpectAge")));
    p.LifeExpectProb = round2(readFloat(r, QStringLiteral("LifeExpectPercentile")));
    p.SSStartMethod = readCode<TSocialSecurityStartMethod>(r, QStringLiteral("SSStartMethod"), 4);
    p.SSModelID = has(r, QStringLiteral("SSModelID")) && !r.FieldByName(QStringLiteral("SSModelID")).IsNull()
                      ? readInt(r, QStringLiteral("SSModelID"))
                      : -1;
    p.SSOptions.ValueMethod = readCode<TSocialSecurityValueMethod>(r, QStringLiteral("SSVALUEMETHOD"), 3);
    p.SSOptions.IncludeSurvivor = readBool(r, QStringLiteral("SSIncludeSurvivor"));
    const int years = readInt(r, QStringLiteral("SSIncomeYears"));
    p.SSOptions.IncomeYears = years < 10 || years > 35 ? 35 : years;
    p.SSOptions.CalculatedPercent = static_cast<int>(std::lround(readFloat(r, QStringLiteral("SSPERCENT"))));
    p.SSOptions.HasMaxRetireCOLA = readBool(r, QStringLiteral("SSHasMaxRetireCOLA"));
    p.SSOptions.MaxRetireCOLA = readFloat(r, QStringLiteral("SSMaxRetireCOLA"));
    p.SSOptions.UseMinimumRaise = readBool(r, QStringLiteral("SSUseMinimumRaise"));
    p.SSOptions.MinimumAnnualRaise = readFloat(r, QStringLiteral("SSMinimumAnnualRaise"));
    p.OldSSMonthlyValue = Money::fromDouble(readFloat(r, QStringLiteral("SSKnownValue")));
    for (const auto& [c, m] : plainFloats())
        p.*m = readFloat(r, col(c));
    p.LifeExpectAddYears = round2(p.LifeExpectAddYears);
    p.PlanID = readInt(r, QStringLiteral("PensionPlan_ID"));
    p.YOSMethod = aAcceptsDateYOS ? readCode<TRetireYOSMethod>(r, QStringLiteral("PlanYOSMethod_ID"), 1) : TRetireYOSMethod::rymDOE;
    p.YOSDate = readDate(r, QStringLiteral("PlanYOSDate"));
    p.DOE = readDate(r, QStringLiteral("EnteredPlanDate"));
    p.SpouseDOB = DateTime();
    if (aReadSpouseDOB) {
        const DateTime d = readDate(r, QStringLiteral("SpouseDOB"));
        if (!d.isZero() && core::IsDateInValidRange(d))
            p.SpouseDOB = d;
    }
    for (const auto& [c, m] : plainBools())
        p.*m = readBool(r, col(c));
    loadDeferral(r, kPreTaxColumns, p.PreTax);
    loadDeferral(r, kRothColumns, p.Roth);
    p.ProfitSharingClass = readText(r, QStringLiteral("ProfitSharingClassTSA"));
    p.ERMatchPercent = readFloat(r, QStringLiteral("DCERMatchPercent"));
    p.ERPercentMatchMax = readFloat(r, QStringLiteral("DCERPercentMatchMax"));
    p.ERPercent = readFloat(r, QStringLiteral("DCERPercent"));
    p.PayoutMethod = readCode<TRetirePayoutMethod>(r, QStringLiteral("DCPayoutMethod_ID"), 10);
    p.AnnuityReduceMethod = readCode<TAnnuitySurvivorReduceMethod>(r, QStringLiteral("DCPreTaxAnnuityReduceMethod"), 2);
    p.PayoutAssetAlloc = readInt(r, QStringLiteral("DCPreTaxAssetAlloc_ID"));
    p.PayoutTimeHorz = readInt(r, QStringLiteral("DCPreTaxTimeHorizon_ID"));
    p.DistStartMethod = readCode<TSavingsDistStartMethods>(r, QStringLiteral("DCDISTSTARTMETHOD_ID"), 4);
    // One column holds either a date or a number, by the start method.
    p.DistStartValue = readFloat(r, QStringLiteral("DCDISTSTARTVALUE"));
    p.DistStartDate = DateTime(std::floor(p.DistStartValue));
    p.CustomData = NormaliseCustomData(blobText(r, QStringLiteral("PensionCustomData")));
}

Money StoredKnownSSValue(const TQGPersonInputs& p)
{
    using M = TSocialSecurityValueMethod;
    const M m = p.SSOptions.ValueMethod;
    if (m == M::ssvmCalculate || (m == M::ssvmFRAValueFuture && p.SSFRAValueFRA > 0) || (m == M::ssvmFRAToday && p.SSFRAValuePresent > 0))
        return Money();
    return p.OldSSMonthlyValue;
}

void SavePersonInputs(db::TDBDataset& r, const TQGPersonInputs& p, const TQGSaveContext& ctx)
{
    writeInt(r, QStringLiteral("PayPerYear"), p.PaychecksPerYear < 1 ? 1 : p.PaychecksPerYear);
    // The window takes whole dollars; cents the Paycheck window stored stay while the dollars shown
    // are the stored ones.
    if (std::round(readFloat(r, QStringLiteral("PaycheckValue"))) != std::round(p.PaycheckIncome))
        writeInt(r, QStringLiteral("PaycheckValue"), static_cast<int>(std::nearbyint(p.PaycheckIncome))); // halves to even
    writeInt(r, QStringLiteral("RaiseCheckNo"), std::max(1, p.RaiseCheckNo));
    if (!p.DOB.isZero() && has(r, QStringLiteral("DOB")))
        db::SetFieldDate(r, QStringLiteral("DOB"), p.DOB);
    writeInt(r, QStringLiteral("RetireAge"), p.RetireAge > 0 ? p.RetireAge : 65);
    writeInt(r, QStringLiteral("RetireMonth"), p.RetireMonth >= 1 && p.RetireMonth <= 12 ? p.RetireMonth : 1);
    writeInt(r, QStringLiteral("LifeExpectMethod"), static_cast<int>(p.LifeExpectMethod));
    writeFloat(r, QStringLiteral("LifeExpectOffset"), p.LifeExpectAddYears);
    writeFloat(r, QStringLiteral("LifeExpectAge"), round2(p.LifeExpectAge));
    writeFloat(r, QStringLiteral("LifeExpectPercentile"), p.LifeExpectProb);
    writeInt(r, QStringLiteral("SSStartMethod"), static_cast<int>(p.SSStartMethod));
    writeInt(r, QStringLiteral("SSModelID"), p.SSModelID < 0 ? 0 : p.SSModelID);
    writeInt(r, QStringLiteral("SSVALUEMETHOD"), static_cast<int>(p.SSOptions.ValueMethod));
    writeBool(r, QStringLiteral("SSIncludeSurvivor"), p.SSOptions.IncludeSurvivor);
    writeInt(r, QStringLiteral("SSIncomeYears"), p.SSOptions.IncomeYears);
    writeFloat(r, QStringLiteral("SSPERCENT"), p.SSOptions.CalculatedPercent);
    writeBool(r, QStringLiteral("SSHasMaxRetireCOLA"), p.SSOptions.HasMaxRetireCOLA);
    writeFloat(r, QStringLiteral("SSMaxRetireCOLA"), p.SSOptions.MaxRetireCOLA);
    writeBool(r, QStringLiteral("SSUseMinimumRaise"), p.SSOptions.UseMinimumRaise);
    writeFloat(r, QStringLiteral("SSMinimumAnnualRaise"), p.SSOptions.MinimumAnnualRaise);
    writeFloat(r, QStringLiteral("SSKnownValue"), StoredKnownSSValue(p).toDouble());
    for (const auto& [c, m] : plainFloats())
        writeFloat(r, col(c), p.*m);
    writeInt(r, QStringLiteral("PensionPlan_ID"), p.PlanID < 0 ? 0 : p.PlanID);
    writeInt(r, QStringLiteral("PlanYOSMethod_ID"), ctx.AcceptsDateYOS && p.YOSMethod == TRetireYOSMethod::rymDateYOS ? 1 : 0);
    if (!p.YOSDate.isZero() && has(r, QStringLiteral("PlanYOSDate")))
        db::SetFieldDate(r, QStringLiteral("PlanYOSDate"), p.YOSDate);
    writeDateOrNull(r, QStringLiteral("EnteredPlanDate"), p.DOE);
    if (!ctx.HasSpouse)
        writeDateOrNull(r, QStringLiteral("SpouseDOB"),
                        !p.SpouseDOB.isZero() && core::IsDateInValidRange(p.SpouseDOB) ? p.SpouseDOB : DateTime());
    for (const auto& [c, m] : plainBools())
        writeBool(r, col(c), p.*m);
    saveDeferral(r, kPreTaxColumns, p.PreTax);
    if (ctx.RothShown)
        saveDeferral(r, kRothColumns, p.Roth);
    writeText(r, QStringLiteral("ProfitSharingClassTSA"), p.ProfitSharingClass);
    writeFloat(r, QStringLiteral("DCERMatchPercent"), p.ERMatchPercent);
    writeFloat(r, QStringLiteral("DCERPercentMatchMax"), p.ERPercentMatchMax);
    writeFloat(r, QStringLiteral("DCERPercent"), p.ERPercent);
    writeInt(r, QStringLiteral("DCPayoutMethod_ID"), static_cast<int>(p.PayoutMethod));
    writeInt(r, QStringLiteral("DCPreTaxAnnuityReduceMethod"), static_cast<int>(p.AnnuityReduceMethod));
    writeInt(r, QStringLiteral("DCPreTaxAssetAlloc_ID"), p.PayoutAssetAlloc);
    writeInt(r, QStringLiteral("DCPreTaxTimeHorizon_ID"), p.PayoutTimeHorz);
    using S = TSavingsDistStartMethods;
    writeInt(r, QStringLiteral("DCDISTSTARTMETHOD_ID"), ctx.PayoutStartApplies ? static_cast<int>(p.DistStartMethod) : 0);
    if (p.DistStartMethod == S::sdsmDate)
        writeFloat(r, QStringLiteral("DCDISTSTARTVALUE"), p.DistStartDate.datePart().serial());
    else if (p.DistStartMethod == S::sdsmOwnersAge || p.DistStartMethod == S::sdsmYearsAfterRetirement)
        writeFloat(r, QStringLiteral("DCDISTSTARTVALUE"), p.DistStartValue);
    const QString column = QStringLiteral("PensionCustomData");
    if (has(r, column)) {
        const QString merged = MergeCustomData(blobText(r, column), p.CustomData);
        if (r.FieldByName(column).IsNull() ? !merged.isEmpty() : blobText(r, column) != merged) {
            if (r.State() != db::TDataSetState::dsEdit && r.State() != db::TDataSetState::dsInsert)
                r.Edit();
            r.FieldByName(column).SetAsBytes(merged.toUtf8());
        }
    }
}

namespace {

struct TIniSection {
    QString Name;
    QStringList Lines;
};

// Sections in order by the reading rules; lines before the first section are dropped.
std::vector<TIniSection> readSections(const QString& aText)
{
    std::vector<TIniSection> sections;
    QStringList seen;
    bool skipping = true;
    for (const QString& raw : aText.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            skipping = seen.contains(name, Qt::CaseInsensitive);
            if (!skipping) {
                seen << name;
                sections.push_back({name, {}});
            }
            continue;
        }
        if (skipping)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        sections.back().Lines << (eq < 0 ? line : line.left(eq).trimmed() + QLatin1Char('=') + line.mid(eq + 1).trimmed());
    }
    return sections;
}

QStringList sectionLines(const std::vector<TIniSection>& aSections)
{
    QStringList out;
    for (const TIniSection& s : aSections) {
        out << QLatin1Char('[') + s.Name + QLatin1Char(']');
        out << s.Lines;
    }
    return out;
}

} // namespace

QString NormaliseCustomData(const QString& aText) { return sectionLines(readSections(aText)).join(QStringLiteral("\r\n")); }

QString MergeCustomData(const QString& aStored, const QString& aCustomData)
{
    std::vector<TIniSection> stored = readSections(aStored);
    const std::vector<TIniSection> mine = readSections(aCustomData);
    // Every section the person holds replaces its stored copy (a stored copy kept ahead would
    // win on the next read and lose the change).
    std::erase_if(stored, [&](const TIniSection& s) {
        for (const TIniSection& m : mine)
            if (m.Name.compare(s.Name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
    QStringList lines = sectionLines(stored);
    const QStringList own = sectionLines(mine);
    if (!lines.isEmpty() && !own.isEmpty())
        lines << QString();
    lines << own;
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace qarn::quickgap
