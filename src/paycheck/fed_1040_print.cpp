// What the Federal 1040 reports read.
#include "paycheck/fed_1040_print.h"

#include "core/format.h"
#include "core/number_text.h"
#include "paycheck/paycheck_print.h"
#include "platform/report/data_pipeline.h"
#include "settings/pay_setup.h"
#include "tax/taxed_paycheck.h"

#include <stdexcept>

namespace qarn::paycheck {

using core::Variant;
using report::JitPipeline;
using IT = TPaycheckIllustrationType;
using PT = TPaycheckPromptType;

namespace {

QString fed1040Money2(Money v) { return core::Format(QStringLiteral("%.2m"), {v}); }
QString fed1040Money0(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
bool fed1040Is(const QString& f, const char* n) { return f.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; }
IT fed1040It(int i) { return static_cast<IT>(i); }

} // namespace

void T1040Records::Add(const QString& aPrompt, Money aValue) { Add(aPrompt, fed1040Money0(aValue)); }

QString& T1040AnalysisRecord::Values(int aIndex)
{
    if (aIndex < 0 || aIndex >= tax::kIllustrationCount)
        throw std::out_of_range(QStringLiteral("Unable to access T1040AnalysisRecord value. Value (%1) out of range (%2 - %3).")
                                    .arg(aIndex)
                                    .arg(0)
                                    .arg(tax::kIllustrationCount - 1)
                                    .toStdString());
    return values_[static_cast<std::size_t>(aIndex)];
}

TFed1040PrintData::TFed1040PrintData(TdmPayCalc& aPayCalc, std::function<TPaycheckIllustrationType(int)> aColumnScenario,
                                     std::function<bool(int)> aColumnHidden, std::function<TPaycheckIllustrationType()> aFocused)
    : payCalc_(aPayCalc), columnScenario_(std::move(aColumnScenario)), columnHidden_(std::move(aColumnHidden)),
      focused_(std::move(aFocused))
{
    makePipelines();
}

TFed1040PrintData::~TFed1040PrintData() = default;

std::vector<std::unique_ptr<report::JitPipeline>> TFed1040PrintData::TakePipelines() { return std::move(pipelines_); }

JitPipeline* TFed1040PrintData::pipeline(const char* aName) const
{
    for (JitPipeline* p : published_)
        if (fed1040Is(p->name(), aName))
            return p;
    return nullptr;
}

void TFed1040PrintData::Prepare(bool aBuild)
{
    values_.Clear();
    addIncome_.Clear();
    adjIncome_.Clear();
    schedA_.Clear();
    clientYTD_.Clear();
    spouseYTD_.Clear();
    analysis_.Clear();
    if (aBuild) {
        buildValues();
        buildInputLists();
        buildPersonList(TClientSpouse::csClient, clientYTD_);
        buildPersonList(TClientSpouse::csSpouse, spouseYTD_);
    }
    pipeline("pl1040Calcs")->setRecordCount(values_.Count());
    pipeline("pl1040ScheA")->setRecordCount(schedA_.Count());
    pipeline("pl1040AddIncome")->setRecordCount(addIncome_.Count());
    pipeline("pl1040AdjIncome")->setRecordCount(adjIncome_.Count());
    pipeline("pl1040ClientYTD")->setRecordCount(clientYTD_.Count());
    pipeline("pl1040SpouseYTD")->setRecordCount(spouseYTD_.Count());
    pipeline("pl1040BracketAnalysis")->setRecordCount(analysis_.Count());
    pipeline("plFed1040Overview")->setRecordCount(0);
    pipeline("plFed1040Brackets")->setRecordCount(0);
}

void TFed1040PrintData::buildValues()
{
    TFed1040Calcs& F = payCalc_.Federal();
    F.Invalidate();
    auto perReturn = [this, &F](PT aType, const QString& aPrompt, const std::function<QString(TFed1040Return&)>& aValue) {
        TPaycheckValuePrompt* r = values_.Add(aType, aPrompt, QString(), false, false);
        for (int i = 0; i < tax::kIllustrationCount; ++i)
            r->SetValues(fed1040It(i), aValue(F.GetReturn(fed1040It(i))));
    };
    auto same = [this](const QString& aPrompt, const QString& aValue) {
        TPaycheckValuePrompt* r = values_.Add(PT::pptNormal, aPrompt, QString(), false, false);
        for (int i = 0; i < tax::kIllustrationCount; ++i)
            r->SetValues(fed1040It(i), aValue);
    };
    if (F.ClientYTDValues.HasYTDData() || (F.IncludeSpousePaycheck() && F.SpouseYTDValues.HasYTDData()))
        perReturn(PT::pptNormal, QStringLiteral("Uses Year-To-Date Values"),
                  [](TFed1040Return& R) { return R.UseYTD() ? QStringLiteral("Yes") : QStringLiteral("No"); });
    same(QStringLiteral("Federal Status"), F.FedStatusAbbr());
    perReturn(PT::pptNormal, QStringLiteral("Client Annual Income"), [](TFed1040Return& R) { return fed1040Money2(R.ClientIncome()); });
    perReturn(PT::pptNormal, QStringLiteral("Spouse Annual Income"), [](TFed1040Return& R) { return fed1040Money2(R.SpouseIncome()); });
    perReturn(PT::pptNormal, QStringLiteral("Total Wages"), [](TFed1040Return& R) { return fed1040Money2(R.TotalWages()); });
    same(QStringLiteral("Additional Income"), fed1040Money2(F.AddIncome.Total()));
    same(QStringLiteral("Adjustment to Income"), fed1040Money2(F.AdjIncome.Total()));
    perReturn(PT::pptNormal, QStringLiteral("Schedule A"), [](TFed1040Return& R) { return fed1040Money2(R.SchedATotal()); });
    perReturn(PT::pptIndent, QStringLiteral("Calculated state and local taxes included in Schedule-A value"),
              [](TFed1040Return& R) { return fed1040Money2(R.SchedAStateTaxes()); });
    perReturn(PT::pptNormal, QStringLiteral("Net Taxable"), [](TFed1040Return& R) { return fed1040Money2(R.NetTaxable()); });
    perReturn(PT::pptNormal, QStringLiteral("Tax Withheld"), [](TFed1040Return& R) { return fed1040Money2(R.TaxWithheld()); });
    perReturn(PT::pptNormal, QStringLiteral("Tax Credit"), [](TFed1040Return& R) { return fed1040Money2(R.TaxCreditCalc()); });
    bool credit = false;
    for (int i = 0; i < tax::kIllustrationCount; ++i)
        credit = credit || F.GetReturn(fed1040It(i)).QualifiedPlanSavingsCredit() > Money();
    if (credit)
        perReturn(PT::pptIndent, QStringLiteral("Credit for Qualified Retirement Savings Contributions"),
                  [](TFed1040Return& R) { return fed1040Money2(R.QualifiedPlanSavingsCredit()); });
    perReturn(PT::pptNormal, QStringLiteral("Tax Due"), [](TFed1040Return& R) { return fed1040Money2(R.TaxDue()); });
    perReturn(PT::pptNormal, QStringLiteral("Refund/(Payment)"), [](TFed1040Return& R) { return fed1040Money2(R.Refund()); });
}

void TFed1040PrintData::buildInputLists()
{
    TFed1040Calcs& F = payCalc_.Federal();
    const TFedAddIncome& a = F.AddIncome;
    addIncome_.Add(T1040RecordType::trtTitle, QStringLiteral("Additional Income"));
    addIncome_.Add(QStringLiteral("Taxable Interest Income:"), a.Interest());
    addIncome_.Add(QStringLiteral("Dividend Income:"), a.Dividend());
    addIncome_.Add(QStringLiteral("Taxable Refunds of State/Local Taxes:"), a.Refunds());
    addIncome_.Add(QStringLiteral("Alimony Received:"), a.Alimony());
    addIncome_.Add(QStringLiteral("Business Income or Loss:"), a.Business());
    addIncome_.Add(QStringLiteral("Capital Gain or Loss:"), a.CapitalGains());
    addIncome_.Add(QStringLiteral("Capital Gain or Distribution not Reported:"), a.Unreported());
    addIncome_.Add(QStringLiteral("Total IRA Distribution:"), a.IRADist());
    addIncome_.Add(QStringLiteral("Total Pension and Annuities:"), a.PensionDist());
    addIncome_.Add(QStringLiteral("Rents, Royalties, Partnerships:"), a.Rents());
    addIncome_.Add(QStringLiteral("Other Income:"), a.Other());

    const TAdjToIncome& j = F.AdjIncome;
    adjIncome_.Add(T1040RecordType::trtTitle, QStringLiteral("Adjustments to Income"));
    adjIncome_.Add(QStringLiteral("IRA:"), j.IRA());
    adjIncome_.Add(QStringLiteral("Student Loan Interest:"), j.StudentLoan());
    adjIncome_.Add(QStringLiteral("Medical Savings Account:"), j.MSA());
    adjIncome_.Add(QStringLiteral("Moving Expenses:"), j.MovingExpense());
    adjIncome_.Add(QStringLiteral("50% of Self-Employment Tax:"), j.SelfEmployTax());
    adjIncome_.Add(QStringLiteral("Self-Employment Insurance Deduction:"), j.SelfEmployIns());
    adjIncome_.Add(QStringLiteral("Self-Employment SEP, Simple and Qualified Plan Contributions:"), j.QualfiedPlans());
    adjIncome_.Add(QStringLiteral("Penalty(s) on Early Withdraw of Savings:"), j.EarlyWIthdrawlPenalty());
    adjIncome_.Add(QStringLiteral("Alimony Paid:"), j.Alimony());
    adjIncome_.Add(QStringLiteral("Teacher Related Job Expenses (Max $250 per Teacher):"), j.TeacherJobExpenses());

    const TFedSchedA& s = F.ScheduleA;
    schedA_.Add(T1040RecordType::trtTitle, QStringLiteral("Schedule A"));
    schedA_.Add(QStringLiteral("Medical and Dental:"), s.MedicalDental());
    schedA_.Add(T1040RecordType::trtNotation, QStringLiteral("\"State and Local Income Taxes\" values will be calculated."));
    schedA_.Add(QStringLiteral("Real Estate Taxes:"), s.RealEstateTaxes());
    schedA_.Add(QStringLiteral("Other Taxes Paid:"), s.OtherTaxes());
    schedA_.Add(QStringLiteral("Home Mortgage Interest:"), s.Mortgage());
    schedA_.Add(QStringLiteral("Other Home Mortgage Interest:"), s.OtherMortgage());
    schedA_.Add(QStringLiteral("Deductible Points:"), s.Points());
    schedA_.Add(QStringLiteral("Deductible Investment Interest:"), s.Interest());
    schedA_.Add(QStringLiteral("Other Deductible Interest:"), s.OtherInterest());
    schedA_.Add(QStringLiteral("Total Gifts to Charity:"), s.Charity());
    schedA_.Add(QStringLiteral("Casualty/Theft Loss(es):"), s.Theft());
    schedA_.Add(QStringLiteral("Job Expenses/Other Misc.:"), s.JobExpenses());
    schedA_.Add(QStringLiteral("Other Misc. Deductions:"), s.OtherDeductions());
}

void TFed1040PrintData::buildPersonList(TClientSpouse aCS, T1040Records& aList)
{
    TFed1040Calcs& F = payCalc_.Federal();
    const bool spouse = aCS == TClientSpouse::csSpouse;
    const QString whose = spouse ? QStringLiteral("Spouse's") : QStringLiteral("Client's");
    const TPaycheckYTDValues& Y = F.GetYTDValues(aCS);
    const TEmployer* er = payCalc_.Paycheck(aCS, IT::pitCurrent).Employer();
    static const TEmployer kNoEmployer;
    const clients::TERHiddenFields& h = (er ? *er : kNoEmployer).HiddenFields();
    if ((!spouse || F.IncludeSpousePaycheck()) && Y.HasYTDData()) {
        aList.Add(T1040RecordType::trtTitle, QStringLiteral("%1 Year-To-Date Values").arg(whose));
        aList.Add(QStringLiteral("Through Check Number:"), QString::number(Y.CheckNo()));
        aList.Add(QStringLiteral("Gross Income:"), Y.Income());
        if (!h.HideAddIncome())
            aList.Add(QStringLiteral("Additional Income:"), Y.AddIncome());
        if (!h.HideSec125())
            aList.Add(QStringLiteral("Section 125"), Y.Sec125());
        aList.Add(er ? er->TSA().FundName() : QStringLiteral("403(b)"), Y.TSA());
        if (!h.Hide457())
            aList.Add(er ? er->Four57().FundName() : QStringLiteral("457"), Y.Four57());
        if (!h.HidePension())
            aList.Add((er ? er->UsedPensionPrompt() : QStringLiteral("Pension")) + QLatin1Char(':'), Y.Pension());
        aList.Add(QStringLiteral("Federal Taxes:"), Y.FederalTaxes());
        if (!h.HideStateTaxes())
            aList.Add(QStringLiteral("State Taxes:"), Y.StateTaxes());
    }
    const TFederalAnnualValues& A = spouse ? F.SpouseAnnual : F.ClientAnnual;
    if (A.Include()) {
        aList.Add(T1040RecordType::trtTitle, QStringLiteral("%1 Annual Values").arg(whose));
        aList.Add(QStringLiteral("Net Taxable Income"), A.Income());
        aList.Add(QStringLiteral("Federal Taxes"), A.FederalTaxes());
        aList.Add(QStringLiteral("State Taxes"), A.StateTaxes());
    }
}

void TFed1040PrintData::makePipelines()
{
    auto add = [this](std::unique_ptr<JitPipeline> p) {
        published_.push_back(p.get());
        pipelines_.push_back(std::move(p));
    };
    auto calcs = std::make_unique<JitPipeline>(QStringLiteral("pl1040Calcs"));
    calcs->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= values_.Count())
            return Variant();
        const TPaycheckValuePrompt& r = *values_.Items(i);
        if (fed1040Is(f, "Prompt"))
            return r.Prompt;
        if (fed1040Is(f, "IndentPrompt"))
            return r.Indent;
        if (fed1040Is(f, "BoldValue"))
            return false;
        if (fed1040Is(f, "IsHeader"))
            return r.IsHeader();
        if (fed1040Is(f, "IsNormalPrompt"))
            return r.IsNormalPrompt();
        if (fed1040Is(f, "IsIndentPrompt"))
            return r.IsIndentPrompt();
        if (fed1040Is(f, "FocusedValue"))
            return r.GetValues(focused_());
        if (fed1040Is(f, "FocusedName"))
            return IllustrationName(focused_());
        if (f.size() == 6 && f.startsWith(QLatin1String("value"), Qt::CaseInsensitive) && f[5] >= '1' && f[5] <= '6')
            return columnHidden_(f[5].digitValue()) ? QString() : r.GetValues(columnScenario_(f[5].digitValue()));
        return Variant(Variant::Null);
    };
    add(std::move(calcs));
    auto list = [&add](const char* aName, const T1040Records& aList) {
        auto p = std::make_unique<JitPipeline>(QString::fromLatin1(aName));
        p->onGetFieldValue = [&aList](const QString& f, int i) -> Variant {
            if (i < 0 || i >= aList.Count())
                return Variant(Variant::Null);
            const T1040Record& r = aList.Items(i);
            if (fed1040Is(f, "RecType"))
                return static_cast<int>(r.RecType);
            if (fed1040Is(f, "Prompt"))
                return r.Prompt;
            if (fed1040Is(f, "Value"))
                return r.Value;
            return Variant(Variant::Null);
        };
        add(std::move(p));
    };
    list("pl1040AddIncome", addIncome_);
    list("pl1040AdjIncome", adjIncome_);
    list("pl1040ScheA", schedA_);
    list("pl1040ClientYTD", clientYTD_);
    list("pl1040SpouseYTD", spouseYTD_);

    add(report::MakeFieldPipeline(QStringLiteral("pl1040Data"), [this](const QString& f) -> Variant {
        TFed1040Calcs& F = payCalc_.Federal();
        settings::TPaySetup& setup = PaySetup();
        if (fed1040Is(f, "FedStatus"))
            return F.FedStatusName();
        if (fed1040Is(f, "CreditLimited"))
            return F.TaxCreditLimited();
        if (fed1040Is(f, "CreditUnlimited"))
            return F.TaxCreditUnLimited();
        if (fed1040Is(f, "QrtlyTaxPayments"))
            return F.QuarterlyPayments();
        // The first spelling is the one the stored templates use.
        if (fed1040Is(f, "Shwow1040Data") || fed1040Is(f, "Show1040Data"))
            return setup.Fed1040PrintData;
        if (fed1040Is(f, "Show1040Overview"))
            return setup.Fed1040PrintOverview;
        if (fed1040Is(f, "Show1040Brackets"))
            return setup.Fed1040PrintBrackets;
        return Variant(Variant::Null);
    }));

    // Declared for the templates; the print leaves it without rows.
    auto overview = std::make_unique<JitPipeline>(QStringLiteral("plFed1040Overview"));
    overview->onGetFieldValue = [this](const QString& f, int k) -> Variant {
        if (k < 0 || k > 3)
            return Variant(Variant::Null);
        static const char* kCaptions[] = {"Net Taxable", "Tax Due", "Tax Bracket", "Top Bracket Taxes"};
        if (fed1040Is(f, "Caption"))
            return QString::fromLatin1(kCaptions[k]);
        TFed1040Calcs& F = payCalc_.Federal();
        auto info = [k, &F](IT t) -> Variant {
            const Money v = F.GetReturn(t).GetFedBracketInfo(k);
            if (k == static_cast<int>(TFed1040BracketInfo::fbiTaxBracket))
                return core::Format(QStringLiteral("%.2f%%"), {v.toDouble()});
            return fed1040Money0(v);
        };
        if (fed1040Is(f, "Focused"))
            return info(focused_());
        static const std::pair<const char*, IT> kColumns[] = {{"Current", IT::pitCurrent},     {"QuickMax", IT::pitMaximum},
                                                              {"Proposed1", IT::pitProposed1}, {"Proposed2", IT::pitProposed2},
                                                              {"WholeYear", IT::pitWholeYear}, {"PartialYear", IT::pitPartialYear}};
        for (const auto& [name, t] : kColumns)
            if (fed1040Is(f, name))
                return info(t);
        return Variant(Variant::Null);
    };
    add(std::move(overview));

    auto brackets = std::make_unique<JitPipeline>(QStringLiteral("plFed1040Brackets"));
    brackets->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        TFed1040Calcs& F = payCalc_.Federal();
        const tax::TTaxedPaycheckTiers& cur = F.Current().TaxTiers();
        const tax::TTaxedPaycheckTiers& foc = F.GetReturn(focused_()).TaxTiers();
        const tax::TTaxedPaycheckTiers& ref = foc.Count() > cur.Count() ? foc : cur;
        if (i < 0 || i >= ref.Count())
            return Variant(Variant::Null);
        const tax::TTaxedPaycheckTier& t = *ref.Items(i);
        if (fed1040Is(f, "High"))
            return t.High();
        if (fed1040Is(f, "Bracket"))
            return core::TrimmedPercent(t.Rate(), 2);
        if (fed1040Is(f, "Taxable"))
            return t.TotalTierTaxable();
        auto tier = [i](const tax::TTaxedPaycheckTiers& l, bool aTaxes) -> Variant {
            if (i >= l.Count())
                return Variant(Variant::Null);
            return aTaxes ? l.Items(i)->Taxes() : l.Items(i)->Taxed();
        };
        if (fed1040Is(f, "CurrentTaxable"))
            return tier(cur, false);
        if (fed1040Is(f, "CurrentTaxes"))
            return tier(cur, true);
        if (fed1040Is(f, "ProposedTaxable"))
            return tier(foc, false);
        if (fed1040Is(f, "ProposedTaxes"))
            return tier(foc, true);
        return Variant(Variant::Null);
    };
    add(std::move(brackets));

    auto analysis = std::make_unique<JitPipeline>(QStringLiteral("pl1040BracketAnalysis"));
    analysis->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= analysis_.Count())
            return Variant(Variant::Null);
        T1040AnalysisRecord& r = *analysis_.Items(i);
        if (fed1040Is(f, "Caption"))
            return r.Caption;
        if (fed1040Is(f, "Focused"))
            return r.Values(static_cast<int>(focused_()));
        static const char* kColumns[] = {"Current", "QuickMax", "Proposed1", "Proposed2", "WholeYear", "PartialYear"};
        for (int k = 0; k < tax::kIllustrationCount; ++k)
            if (fed1040Is(f, kColumns[k]))
                return r.Values(k);
        return Variant(Variant::Null);
    };
    add(std::move(analysis));
}

} // namespace qarn::paycheck
