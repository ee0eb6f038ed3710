// The interest calculator's stored row and report data.
#include "calculators/interest/interest_data.h"

#include "calculators/interest/interest_captions.h"
#include "core/number_text.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"

namespace qarn::calculators::interest {

using core::Variant;
using F = TIntCalcCalculateInterestField;
using M = TIntCalcDepIncMethod;
using T = TIntCalcTypeOfFund;
using report::JitPipeline;

namespace {

const char* const kNumericColumns[] = {
    "TypeOfFund_ID",         "Calculation_ID",   "PresentValue",      "InterestRate",         "NumberOfYears",      "DepositsAYear",
    "DepositType_ID",        "AmountOfDeposit",  "PercentOfIncome",   "IncreaseInDeposit",    "DepositsOccur_ID",   "TaxRate",
    "FutureValue",           "InterestRateDist", "NumberOfYearsDist", "DepositsAYearDist",    "DepositTypeDist_ID", "AmountOfDepositDist",
    "IncreaseInDepositDist", "TaxRateDist",      "FutureValueDist",   "DepositsOccurDist_ID", "DistCalcField_ID"};

const QString kIntroAccum = QStringLiteral(
    "This illustration shows how a contribution can grow over a specified period of time at a selected hypothetical annual "
    "rate of return with continuing contributions.  This illustration does not consider income taxes, product fees, product "
    "expenses and product withdrawal charges which all have the effect of reducing performance. ");
const QString kIntroDist = QStringLiteral(
    "This illustration shows a stream of hypothetical distributions over a specified period of time at a selected "
    "hypothetical rate of return and initial account value. This illustration does not consider income taxes, product fees, "
    "product expenses and product withdrawal charges, which all have the effect of reducing performance.");
const QString kIntroTail = QStringLiteral(" Larkspur assumes no liability for ") +
                           QStringLiteral("calculation errors in projections. Investments offering the potential ") +
                           QStringLiteral("for higher rates of return also involve a higher degree of risk.");
const QString kDisclaimer = QStringLiteral(
    "Illustrated rate(s) of return are compounded annually. Past performance is not a guarantee of future results. It is "
    "possible to lose money when funding an investment product. Under current federal income tax law, taxable distributions "
    "under annuities, life insurance contracts and qualified plans (including IRAs) are taxed at ordinary income tax rates and "
    "do not qualify for the reduced tax rates that apply to long-term capital gains and dividends. Withdrawals from retirement "
    "account are subject to ordinary income tax, and withdrawals made before 59\u00bd  are generally subject to a 10% tax "
    "penalty. This analysis is hypothetical and is used for illustrative purposes only. It is not intended to reflect the "
    "performance of any specific product. Your actual results will differ from this illustration. The sale of certain "
    "securities must be accompanied or preceded by a prospectus. Mutual Fund and Variable Annuity account performance will "
    "fluctuate with market conditions.\r\nProducts may have annual fees and expenses, not illustrated here, which have the "
    "effect of reducing performance. You should consult your Tax, Legal, or Financial Advisor before making any investment. "
    "Rate(s) of return compounded annually.");

QString dollar(Money v) { return core::TrimmedDollar(v.toDouble()); }

} // namespace

TdmInterestCalc::TdmInterestCalc(db::TDBAccess& aAccess, TIntCalcClass& aCalc1, TIntCalcClass& aCalc2, TIntCalcClass& aDistCalc)
    : access_(aAccess), FCalc1(aCalc1), FCalc2(aCalc2), FDistCalc(aDistCalc)
{
    dsq_ = access_.CreateDataset(nullptr, QStringLiteral("InterestCalcInfo"), QStringLiteral("Client_Id=:Client_Id"));
    dsq_->Name = QStringLiteral("dsqInterest");
    dsq_->AutoCommit = true;
    dsq_->OnNewRecord = [this](db::TDBDataset& ds) {
        ds.FieldByName(QStringLiteral("InterestCalc_Id")).SetAsInteger(access_.GeneratorValue(QStringLiteral("GEN_INTERESTCALC_ID"), 1));
        ds.FieldByName(QStringLiteral("Client_Id")).SetAsInteger(FClient_ID);
        ds.FieldByName(QStringLiteral("TypeOfFund_ID")).SetAsInteger(0);
        ds.FieldByName(QStringLiteral("Calculation_ID")).SetAsInteger(3);
        for (const char* id : {"DepositType_ID", "DepositsOccur_ID", "DepositTypeDist_ID", "DepositsOccurDist_ID", "DistCalcField_ID"})
            ds.FieldByName(QString::fromLatin1(id)).SetAsInteger(0);
    };

    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plIntCalcConfig"), [this](const QString& field) -> Variant {
        const QString f = field.toLower();
        const bool all = GridDisplayType == TIntCalcGridDisplayType::gdtAllValues;
        const bool annual = GridDisplayType == TIntCalcGridDisplayType::gdtAnnual;
        if (f == QLatin1String("title"))
            return ReportTitle(CalcType);
        if (f == QLatin1String("usedates"))
            return false;
        if (f == QLatin1String("displayannual"))
            return !all;
        if (f == QLatin1String("idcolumn"))
            return all ? QStringLiteral("#") : QStringLiteral("Year");
        if (f == QLatin1String("annualdepcolumn"))
            return annual ? AnnualColumnCaption(CalcType) : AmountColumnCaption(CalcType);
        if (f == QLatin1String("distannualdepcolumn"))
            return annual ? QStringLiteral("Annual Distributions") : QStringLiteral("Distribution Amount");
        if (f == QLatin1String("totaldepcolumn"))
            return AccumulatedColumnCaption(CalcType);
        if (f == QLatin1String("disttotaldepcolumn"))
            return QStringLiteral("Accumulated Distributions");
        if (f == QLatin1String("showgridchangedflag"))
            return rowsOf(FCalc1).Changed() || (Show2ndAct && rowsOf(FCalc2).Changed());
        if (f == QLatin1String("show2acts"))
            return Show2ndAct;
        if (f == QLatin1String("intropar"))
            return (CalcType == T::tofFutureValue ? kIntroAccum : kIntroDist) + kIntroTail;
        if (f == QLatin1String("disclaimer"))
            return kDisclaimer;
        return Variant(Variant::Null);
    }));
    auto data = std::make_unique<JitPipeline>(QStringLiteral("plCalcData"));
    data->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        if (i < 0 || i >= FInputData.Count())
            return Variant(Variant::Null);
        const reports::TPromptItem* r = FInputData.Items(i);
        const QString f = field.toLower();
        if (f == QLatin1String("rectype"))
            return static_cast<int>(r->RecType);
        if (f == QLatin1String("caption"))
            return r->Prompt;
        if (f == QLatin1String("value"))
            return r->Value;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(data));
    auto years = std::make_unique<JitPipeline>(QStringLiteral("plYears"));
    years->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        const TIntCalcDeposits& rows = rowsOf(FCalc1);
        if (i < 0 || i >= rows.Count())
            return Variant(Variant::Null);
        const TIntCalcDeposit& r = rows[i];
        const TIntCalcDeposits& rows2 = rowsOf(FCalc2);
        const bool has2 = Show2ndAct && i < rows2.Count();
        const QString f = field.toLower();
        if (f == QLatin1String("accountvalue"))
            return r.EndBalance();
        if (f == QLatin1String("accountvalue2"))
            return has2 ? Variant(rows2[i].EndBalance()) : Variant(Variant::Null);
        if (f == QLatin1String("act1gain"))
            return has2 ? Variant(r.EndBalance() - rows2[i].EndBalance()) : Variant(Variant::Null);
        if (i == 0) // the opening row shows its balance only
            return Variant(Variant::Null);
        const bool annual = GridDisplayType == TIntCalcGridDisplayType::gdtAnnual;
        if (f == QLatin1String("year"))
            return GridDisplayType == TIntCalcGridDisplayType::gdtAllValues ? r.Number() : r.Year();
        if (f == QLatin1String("depositid"))
            return i;
        if (f == QLatin1String("payment"))
            return annual ? r.AnnualDep() : r.Deposit();
        if (f == QLatin1String("intrate"))
            return r.ROR();
        if (f == QLatin1String("accumpayment"))
            return r.AccumDep();
        if (f == QLatin1String("interestedited"))
            return r.InterestChanged();
        if (f == QLatin1String("depositedited"))
            return r.DepositChanged();
        if (!has2)
            return Variant(Variant::Null);
        const TIntCalcDeposit& r2 = rows2[i];
        if (f == QLatin1String("intrate2"))
            return r2.ROR();
        if (f == QLatin1String("accumpayment2"))
            return r2.AccumDep();
        if (f == QLatin1String("payment2"))
            return annual ? r2.AnnualDep() : r2.Deposit();
        if (f == QLatin1String("interest2edited"))
            return r2.InterestChanged();
        if (f == QLatin1String("deposit2edited"))
            return r2.DepositChanged();
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(years));
    auto dist = std::make_unique<JitPipeline>(QStringLiteral("plYearsDist"));
    dist->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        const TIntCalcDeposits& rows = rowsOf(FDistCalc);
        if (i < 0 || i >= rows.Count())
            return Variant(Variant::Null);
        const TIntCalcDeposit& r = rows[i];
        const QString f = field.toLower();
        if (f == QLatin1String("accountvalue"))
            return r.EndBalance();
        if (i == 0)
            return Variant(Variant::Null);
        if (f == QLatin1String("year"))
            return r.Year();
        if (f == QLatin1String("depositid"))
            return i;
        if (f == QLatin1String("payment"))
            return GridDisplayType == TIntCalcGridDisplayType::gdtAnnual ? r.AnnualDep() : r.Deposit();
        if (f == QLatin1String("intrate"))
            return r.Interest(); // the interest amount, as the distribution table prints it
        if (f == QLatin1String("accumpayment"))
            return r.AccumDep();
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(dist));
}

TdmInterestCalc::~TdmInterestCalc() = default;

const TIntCalcDeposits& TdmInterestCalc::rowsOf(const TIntCalcClass& aCalc) const
{
    return GridDisplayType == TIntCalcGridDisplayType::gdtAllValues ? aCalc.Deposits() : aCalc.Years();
}

void TdmInterestCalc::LoadClient(int aClientID)
{
    if (aClientID != FClient_ID || !dsq_->Active()) {
        dsq_->Close();
        dsq_->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(aClientID);
        dsq_->Open();
        FClient_ID = aClientID;
    }
    if (dsq_->IsEmpty()) {
        dsq_->Append();
        dsq_->Post();
    }
    bool editing = false;
    for (const char* name : kNumericColumns) {
        db::TDBField f = dsq_->FieldByName(QString::fromLatin1(name));
        if (!f.IsNull())
            continue;
        if (!editing) {
            dsq_->Edit();
            editing = true;
        }
        f.SetAsFloat(0);
    }
    if (editing)
        dsq_->Post();
}

void TdmInterestCalc::buildInputRows()
{
    FInputData.Clear();
    db::TDBDataset& ds = *dsq_;
    auto num = [&ds](const char* n) { return ds.FieldByName(QString::fromLatin1(n)).AsFloat(); };
    const TIntCalcCaptions cap = InputCaptions(CalcType);
    const M method = FCalc1.DepIncMethod;
    const bool ad = CalcType == T::tofAccumAndDist;
    auto increaseRow = [this](const QString& noun, M m, double value, bool calculated) {
        if (m != M::dtIncPercent && m != M::dtIncDollar)
            return;
        QString caption =
            QStringLiteral("Annual Increase %1 %2").arg(m == M::dtIncDollar ? QStringLiteral("per") : QStringLiteral("in"), noun);
        if (calculated)
            caption.prepend(QStringLiteral("Calculated "));
        FInputData.Add(caption, m == M::dtIncPercent ? core::TrimmedPercent(value, 4) : core::TrimmedDollar(value));
    };
    if (ad)
        FInputData.AddHeader(QStringLiteral("Accumulation"));
    if (CalcField != F::cifPresentValue)
        FInputData.Add(cap.PresentValue, dollar(FCalc1.CurrentValue));
    if (CalcField != F::cifInterestRate)
        FInputData.Add(QStringLiteral("Rate of Return"), core::TrimmedPercent(FCalc1.IntRate, 4));
    if (CalcField != F::cifNumOfYears)
        FInputData.Add(QStringLiteral("Number of Years"), core::TrimmedValue(FCalc1.NumYears, 4));
    if (method == M::dtPercentPaycheck) {
        FInputData.Add(QStringLiteral("Gross Paycheck Value"), core::TrimmedDollar(PaycheckValue));
        FInputData.Add(QStringLiteral("Paychecks per Year"), QString::number(FCalc1.DepPerYear));
        FInputData.Add(QStringLiteral("Percent of Income to Deposit"), core::TrimmedPercent(PercentOfPaycheck, 2));
        FInputData.Add(QStringLiteral("Annual Raise"), core::TrimmedPercent(FCalc1.DepIncValue, 2));
    } else {
        if (CalcField != F::cifNumDepPerYear)
            FInputData.Add(cap.PerYear, QString::number(FCalc1.DepPerYear));
        if (CalcField != F::cifDepositInc && FCalc1.DepIncValue > 0)
            increaseRow(cap.Noun, method, FCalc1.DepIncValue, false);
        if (CalcField != F::cifAmountOfDeposit)
            FInputData.Add(cap.Amount, dollar(FCalc1.DepValue));
    }
    if (UseTaxRate)
        FInputData.Add(QStringLiteral("Tax Rate"), core::TrimmedPercent(FCalc1.TaxRate, 4));
    if (CalcField != F::cifFutureValue)
        FInputData.Add(cap.FutureValue, dollar(FCalc1.FutureValue));
    const QString calc = QStringLiteral("Calculated ");
    switch (CalcField) {
    case F::cifPresentValue: FInputData.AddSubHeader(calc + cap.PresentValue, dollar(FCalc1.CurrentValue)); break;
    case F::cifInterestRate:
        FInputData.AddSubHeader(calc + QStringLiteral("Rate of Return"), core::TrimmedPercent(FCalc1.IntRate, 4));
        break;
    case F::cifNumOfYears: FInputData.AddSubHeader(calc + QStringLiteral("Number of Years"), core::TrimmedValue(FCalc1.NumYears, 4)); break;
    case F::cifFutureValue: FInputData.AddSubHeader(calc + cap.FutureValue, dollar(FCalc1.FutureValue)); break;
    case F::cifNumDepPerYear: FInputData.AddSubHeader(calc + cap.PerYear, QString::number(FCalc1.DepPerYear)); break;
    case F::cifAmountOfDeposit: FInputData.AddSubHeader(calc + cap.Amount, dollar(FCalc1.DepValue)); break;
    case F::cifDepositInc: increaseRow(cap.Noun, method, FCalc1.DepIncValue, true); break;
    }
    if (!ad)
        return;
    const bool payment = DistCalcField == TIntCalcDistCalcOption::icdcoPayment;
    FInputData.AddHeader(QStringLiteral("Distribution"));
    FInputData.Add(QStringLiteral("Estimated Balance at Start of Distribution"), dollar(FDistCalc.CurrentValue));
    if (!payment)
        FInputData.Add(QStringLiteral("Distribution Amount"), dollar(FDistCalc.DepValue));
    FInputData.Add(QStringLiteral("Distributions per Year"), QString::number(FDistCalc.DepPerYear));
    increaseRow(QStringLiteral("Distribution"), FDistCalc.DepIncMethod, FDistCalc.DepIncValue, false);
    FInputData.Add(QStringLiteral("Rate of Return"), core::TrimmedPercent(FDistCalc.IntRate, 4));
    FInputData.Add(QStringLiteral("Number of Years"), core::TrimmedValue(FDistCalc.NumYears, 4));
    if (UseTaxRate)
        FInputData.Add(QStringLiteral("Tax Rate"), core::TrimmedPercent(FDistCalc.TaxRate, 4));
    if (payment)
        FInputData.Add(QStringLiteral("Account Value"), dollar(FDistCalc.FutureValue));
    FInputData.AddSubHeader(calc + (payment ? QStringLiteral("Distribution Amount") : QStringLiteral("Account Value")),
                            dollar(payment ? FDistCalc.DepValue : FDistCalc.FutureValue));
    (void)num;
}

void TdmInterestCalc::PreparePrint()
{
    buildInputRows();
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plCalcData")))->setRecordCount(FInputData.Count());
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plYears")))->setRecordCount(rowsOf(FCalc1).Count());
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plYearsDist")))
        ->setRecordCount(CalcType == T::tofAccumAndDist ? rowsOf(FDistCalc).Count() : 0);
}

std::vector<report::DataPipeline*> TdmInterestCalc::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TdmInterestCalc::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::calculators::interest
