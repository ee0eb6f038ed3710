// What the paycheck comparison reports read.
#include "paycheck/paycheck_print.h"

#include "core/clock.h"
#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/number_text.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "platform/report/data_pipeline.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"
#include "tax/savers_credit_limits.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"
#include "tax/taxed_paycheck.h"

#include <algorithm>
#include <stdexcept>

namespace qarn::paycheck {

using core::Variant;
using report::JitPipeline;
using settings::TPaySetup;
using IT = TPaycheckIllustrationType;
using PT = TPaycheckPromptType;

settings::TPaySetup& PaySetup()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<TPaySetup>(QStringLiteral("Paycheck")))
            return *setup;
    static TPaySetup fallback(nullptr);
    return fallback;
}

namespace {

QString money2(Money v) { return core::Format(QStringLiteral("%.2m"), {v}); }

// A tax worked from an earlier year's table says so beside it: "State Taxes (2025 table)"; so
// does one from the set's own year once the calendar has passed it.
QString withOlderTableNote(const QString& aText, tax::TTaxedPaycheck& aState)
{
    aState.TableName(); // the year is known once calculated
    const QString older = tax::OlderTableNote(aState.TaxYear());
    return older.isEmpty() ? aText : QStringLiteral("%1 (%2)").arg(aText, older);
}
QString pct(double v) { return core::TrimmedPercent(v, 4); }
IT it(int i) { return static_cast<IT>(i); }

// Which of the two bold flags a value follows.
enum class TBoldRule {
    data,
    calc,
    tsaDollar,
    tsaPercent,
    f457Dollar,
    f457Percent,
    rothTSADollar,
    rothTSAPercent,
    roth457Dollar,
    roth457Percent,
    pension,
    netPay,
    changeInPay
};

bool ruleAnswersData(TBoldRule r, TPaycheck& P)
{
    using VM = TQualifiedPlanValueMethod;
    const bool dollar = P.TSAContribMethod() == TEEContribMethod::ecmDollar;
    auto anyMethod = [&P](VM m) {
        const TEmployer* er = P.Employer();
        if (P.TSAValueMethod == m)
            return true;
        if (er && er->ShowTSARoth() && P.RothTSAValueMethod == m)
            return true;
        if (er && er->Show457() && P.Four57ValueMethod == m)
            return true;
        return er && er->Show457Roth() && P.Roth457ValueMethod == m;
    };
    switch (r) {
    case TBoldRule::data: return true;
    case TBoldRule::calc: return false;
    case TBoldRule::tsaDollar: return !P.AlwaysMaxTSA && P.TSAValueMethod == VM::qpvmContrib && dollar;
    case TBoldRule::tsaPercent: return !P.AlwaysMaxTSA && P.TSAValueMethod == VM::qpvmContrib && !dollar;
    case TBoldRule::f457Dollar: return P.Four57ValueMethod == VM::qpvmContrib && P.Four57ContribMethod() == TEEContribMethod::ecmDollar;
    case TBoldRule::f457Percent: return P.Four57ValueMethod == VM::qpvmContrib && P.Four57ContribMethod() == TEEContribMethod::ecmPercent;
    case TBoldRule::rothTSADollar:
        return P.RothTSAValueMethod == VM::qpvmContrib && P.RothTSAContribMethod() == TEEContribMethod::ecmDollar;
    case TBoldRule::rothTSAPercent:
        return P.RothTSAValueMethod == VM::qpvmContrib && P.RothTSAContribMethod() == TEEContribMethod::ecmPercent;
    case TBoldRule::roth457Dollar:
        return P.Roth457ValueMethod == VM::qpvmContrib && P.Roth457ContribMethod() == TEEContribMethod::ecmDollar;
    case TBoldRule::roth457Percent:
        return P.Roth457ValueMethod == VM::qpvmContrib && P.Roth457ContribMethod() == TEEContribMethod::ecmPercent;
    case TBoldRule::pension: return P.Employer() && P.Employer()->PensionContribMethod() == core::TContribMethod::cmDollar;
    case TBoldRule::netPay: return anyMethod(VM::qpvmTHP);
    case TBoldRule::changeInPay: return anyMethod(VM::qpvmChangeInPay);
    }
    return false;
}

bool classBasedPlan(const clients::TERRetSysContrib& aPlan)
{
    return aPlan.IsCustomPlan() && aPlan.DCPlan() &&
           aPlan.DCPlan()->ERContrib().ProfitSharing.Method == plans::TEmployerProfitSharingMethod::epsmEmployeeClass;
}

} // namespace

TdmPayPrint::TdmPayPrint(TdmPayCalc& aPayCalc) : payCalc_(aPayCalc)
{
    pipelines_.push_back(report::MakeFieldPipeline(QStringLiteral("plPaycheckConfig"), [this](const QString& f) -> Variant {
        auto is = [&f](const char* n) { return f.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
        if (is("PersonName"))
            return personName_;
        if (is("Header2ClmRowCount"))
            return prompts_.GetTwoClmRowCount();
        if (is("Disclaimer"))
            return disclaimer_;
        if (is("1040Disclaimer"))
            return disclaimer1040_;
        if (is("HeaderDisclaimer") || is("FooterDisclaimer"))
            return QString();
        if (is("Fed1040Overview"))
            return false;
        if (is("UseBarCharts"))
            return PaySetup().GraphType != settings::TPaycheckChartType::pctPie;
        if (is("TopMargin") || is("BtmMargin"))
            return 0.0;
        throw std::runtime_error(("plPaycheckConfig field undefined: " + f).toStdString());
    }));
    auto prompts = std::make_unique<JitPipeline>(QStringLiteral("plPaycheckPrompts"));
    prompts->onGetFieldValue = [this](const QString& field, int i) -> Variant {
        const QString f = field.toLower();
        const bool known = f == "header" || f == "prompt" || f == "indentedprompt" || f == "data" || f == "isheader" ||
                           f == "issubprompt" || f == "isdata" || f == "isnotation" || f == "showbottomline" || f == "italic";
        if (!known)
            throw std::runtime_error(("plPaycheckPrompts field undefined: " + field).toStdString());
        if (i < 0 || i >= prompts_.Count())
            return Variant(Variant::Null);
        const reports::TQARNReportPrompt& p = *prompts_.Items(i);
        if (f == "header")
            return p.Header;
        if (f == "prompt")
            return p.Prompt;
        if (f == "indentedprompt")
            return p.IndentedPrompt;
        if (f == "data")
            return p.Value;
        if (f == "isheader")
            return p.IsHeader;
        if (f == "issubprompt")
            return p.IsSubPrompt;
        if (f == "isdata")
            return p.IsData;
        if (f == "isnotation")
            return p.IsNotation;
        if (f == "showbottomline")
            return p.ShowBottomLine;
        return p.Italic;
    };
    pipelines_.push_back(std::move(prompts));
    auto calcs = std::make_unique<JitPipeline>(QStringLiteral("plPaycheckCalcs"));
    calcs->onGetFieldValue = [this](const QString& f, int i) { return calcsField(f, i); };
    pipelines_.push_back(std::move(calcs));
    auto legend = std::make_unique<JitPipeline>(QStringLiteral("plPaycheckChartLegend"));
    legend->onGetFieldValue = [this](const QString& f, int i) -> Variant {
        if (i < 0 || i >= static_cast<int>(PaycheckChartLegend.size()))
            return Variant(Variant::Null);
        const TPaycheckLegendLine& l = PaycheckChartLegend[static_cast<size_t>(i)];
        if (f.compare(QLatin1String("ItemColor"), Qt::CaseInsensitive) == 0) {
            // Stored as the report definition keeps colours: red in the low byte.
            const int rgb = static_cast<int>(l.Colour);
            return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
        }
        if (f.compare(QLatin1String("Description"), Qt::CaseInsensitive) == 0)
            return l.Text;
        return Variant(Variant::Null);
    };
    pipelines_.push_back(std::move(legend));
    // The report pictures, with the captions printed beside them (a header band reads them before
    // the comparison rows have a current record).
    auto pictures = std::make_unique<JitPipeline>(QStringLiteral("plPaycheckPictures"), 1);
    pictures->onGetFieldValue = [this](const QString& field, int) -> Variant {
        const QString f = field.toLower();
        if (f.startsWith(QLatin1String("title")) && f.size() == 6 && f[5] >= '1' && f[5] <= '6')
            return columnHidden(f[5].digitValue()) ? QString() : IllustrationName(ColumnScenario(f[5].digitValue()));
        // A proposal the window does not show has no caption, and its chart is left out with it.
        if (f == QLatin1String("secondaryname"))
            return scenarioHidden(second_) ? QString() : IllustrationName(second_);
        if (f == QLatin1String("tertiaryname"))
            return scenarioHidden(third_) ? QString() : IllustrationName(third_);
        if (f == QLatin1String("footnote"))
            return footnote_;
        return Variant(Variant::Null);
    };
    for (const char* name :
         {"PaycheckCurrentPie", "PaycheckProposed1Pie", "PaycheckProposed2Pie", "PaycheckActivePie", "PaycheckCurrentActiveBar"}) {
        const QString n = QString::fromLatin1(name);
        pictures->addPictureField(n, [this, n](int) { return DrawPicture ? DrawPicture(n) : QByteArray(); });
    }
    pipelines_.push_back(std::move(pictures));
    fed1040_ = std::make_unique<TFed1040PrintData>(
        payCalc_, [this](int aColumn) { return ColumnScenario(aColumn); }, [this](int aColumn) { return columnHidden(aColumn); },
        [this] { return active_; });
    for (auto& p : fed1040_->TakePipelines())
        pipelines_.push_back(std::move(p));
}

TdmPayPrint::~TdmPayPrint() = default;

bool TdmPayPrint::scenarioHidden(TPaycheckIllustrationType aScenario) const
{
    return std::find(hidden_.begin(), hidden_.end(), aScenario) != hidden_.end();
}

bool TdmPayPrint::columnHidden(int aColumn) const { return aColumn >= 2 && aColumn <= 6 && scenarioHidden(ColumnScenario(aColumn)); }

TPaycheckIllustrationType TdmPayPrint::ColumnScenario(int aColumn) const
{
    if (aColumn <= 1)
        return IT::pitCurrent;
    return clm_[std::min(aColumn, 6) - 2];
}

void TdmPayPrint::PreparePrint(TClientSpouse aActivePerson, TPaycheckIllustrationType aActive, TPaycheckIllustrationType aSecond,
                               TPaycheckIllustrationType aThird, bool aFederalActive, settings::TPaycheckTaxDisplayMethod aTaxDisplay)
{
    struct Trace {
        Trace()
        {
            if (core::CodeSiteLoggingOn())
                core::DebugMessage(QStringLiteral("PreparePrint"), 0, QString());
        }
        ~Trace()
        {
            if (core::CodeSiteLoggingOn())
                core::DebugMessage(QStringLiteral("PreparePrint"), 1, QString());
        }
    } trace;
    TPaySetup& setup = PaySetup();
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plPaycheckChartLegend")))
        ->setRecordCount(static_cast<int>(PaycheckChartLegend.size()));
    person_ = aActivePerson;
    active_ = aActive;
    second_ = aSecond;
    third_ = aThird;
    if (setup.ShowQuickGapOnRightInreport && aSecond == IT::pitMaximum) {
        second_ = aThird;
        third_ = IT::pitMaximum;
    }
    if (setup.ShowQuickGapOnRightInreport) {
        clm_[0] = IT::pitProposed1;
        clm_[1] = IT::pitProposed2;
        clm_[2] = IT::pitMaximum;
    } else {
        clm_[0] = IT::pitMaximum;
        clm_[1] = IT::pitProposed1;
        clm_[2] = IT::pitProposed2;
    }
    clm_[3] = IT::pitWholeYear;
    clm_[4] = IT::pitPartialYear;
    lastColumn_ = aFederalActive ? 5 : 3;
    // The shown illustrations take the first of the printed columns in that order, so that no
    // empty column stands between them.
    std::stable_partition(std::begin(clm_), std::begin(clm_) + lastColumn_, [this](IT t) { return !scenarioHidden(t); });
    TPaycheck& P = paycheck(IT::pitCurrent);
    const TEmployer* er = P.Employer();
    personName_ = payCalc_.Master().PersonName(person_);
    buildDisclaimers(er);
    buildPrompts(P, er);
    buildValues(P, er, aFederalActive, aTaxDisplay);
    buildFootnote(P);
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plPaycheckPrompts")))->setRecordCount(prompts_.Count());
    static_cast<JitPipeline*>(Pipeline(QStringLiteral("plPaycheckCalcs")))->setRecordCount(values_.Count());
    fed1040_->Prepare(aFederalActive);
}

void TdmPayPrint::buildDisclaimers(const TEmployer* aER)
{
    QString base = QStringLiteral("Values in parentheses represent negative values.  \"Quick Max\" is an estimate of the maximum "
                                  "allowable contribution per-paycheck to a retirement plan on an annual basis and does not "
                                  "take in to consideration year-to-date contributories");
    const bool has403b = aER && aER->Has403b();
    const bool has457 = aER && aER->Has457();
    if (has403b || has457) {
        base += QStringLiteral(", nor catch-up provisions that may be available in certain retirement plan products (specifically ");
        if (has403b)
            base += QStringLiteral("the 402(g)(7) catch-up available in 403(b) plans");
        if (has403b && has457)
            base += QStringLiteral(" or ");
        if (has457)
            base += QStringLiteral("the double-up option available in 457 plans");
        base += QLatin1Char(')');
    }
    const QString illustrative = QStringLiteral(
        " For illustrative purposes only. No representation or warranty as to the accuracy of the figures provided in this "
        "report has been made.  None of the information in this document should be considered tax or legal advice. Consult "
        "your tax or legal advisor for information concerning your individual situation before investing.");
    disclaimer_ = base + illustrative;
    // The year of the limits the 1040 estimate takes for the current year.
    const int year = core::YearOf(core::Clock::today());
    const int limitsYear = tax::SaversCreditLimits(year, QStringLiteral("M")).Year;
    disclaimer1040_ =
        base +
        (tax::SaversCreditAllowed(year)
             ? QStringLiteral(" Credit for Qualified Retirement Savings Contributions is calculated using the limits from %1.")
                   .arg(limitsYear)
             : QStringLiteral(
                   " The Credit for Qualified Retirement Savings Contributions ended with 2026; the Saver's Match that replaces it "
                   "is paid into the retirement account and is not part of this estimate.")) +
        illustrative;
}

void TdmPayPrint::buildPrompts(TPaycheck& P, const TEmployer* aER)
{
    prompts_.Clear();
    TPaySetup& setup = PaySetup();
    static const TEmployer kNoEmployer;
    const clients::TERHiddenFields& h = (aER ? *aER : kNoEmployer).HiddenFields();
    prompts_.Add(false, QStringLiteral("Employer"), aER ? aER->EmployerName : QString());
    if (P.OverrideERPayPerYear())
        prompts_.Add(false, QStringLiteral("Pay per Year"), QString::number(P.ActualPayPerYear()));
    const bool incomes = !h.HideAddIncome();
    if (incomes)
        prompts_.Add(QStringLiteral("Incomes"));
    prompts_.Add(incomes, QStringLiteral("Gross Income per Paycheck"), money2(P.Income()));
    if (incomes)
        prompts_.Add(true, QStringLiteral("Additional Income"), money2(P.AddIncome()));
    if (!h.HideSummerPay()) {
        static const char* kMethods[] = {"None", "Use Employer Values", "Use Custom Values"};
        prompts_.Add(false, QStringLiteral("Summer Pay"), QString::fromLatin1(kMethods[static_cast<int>(P.SummerPayMethod())]));
    }
    auto itemize = [this, &setup](const TPaycheckDeductItems& aItems, const QString& aTitle) {
        TPaycheckDeductItems withValues;
        aItems.AddItemsWithValues(withValues);
        if (withValues.Count() == 0)
            return false;
        prompts_.Add(aTitle);
        reports::TQARNReportPrompt* last = nullptr;
        for (int i = 0; i < withValues.Count(); ++i) {
            const TPaycheckDeductItem& it = withValues.Items(i);
            last = prompts_.Add(true, it.Name, it.Value > Money() ? money2(it.Value) : QStringLiteral("-"));
            last->ShowBottomLine = false;
        }
        if (setup.PrintShowItemizationTotal)
            prompts_.Add(true, QStringLiteral("Total:"), money2(aItems.GetTotalValue()))->Italic = true;
        else
            last->ShowBottomLine = true;
        return true;
    };
    bool line7 = false;
    if (!h.HideSec125() && setup.PrintItemizeSec125 && P.Sec125() > Money() && P.Sec125Itemized())
        line7 = itemize(P.Sec125Items(), QStringLiteral("Pre-Tax 125"));
    const bool preTaxHeader = line7 ? (!h.Hide457() || !h.HidePension()) : !(h.HideSec125() && h.Hide457() && h.HidePension());
    if (preTaxHeader)
        prompts_.Add(QStringLiteral("Pre-Tax Withdrawals"));
    if (!line7 && !h.HideSec125())
        prompts_.Add(true, QStringLiteral("Pre-Tax 125"), money2(P.Sec125()));
    auto planLines = [this, &setup, aER](const clients::TERRetSysContrib* aPlan, bool aPercent, double aPercentValue, Money aDollars,
                                         const QString& aClass) {
        const QString name = aPlan ? aPlan->FundName() : QStringLiteral("401(k)");
        reports::TQARNReportPrompt* line = prompts_.Add(true, name, aPercent ? pct(aPercentValue) : money2(aDollars));
        if (setup.ERContribInReports != settings::TPaycheckERContribReportDisplay::pecrdNever && aER) {
            QString text = aPlan->HasERContrib() ? aPlan->Description(aClass, true) : QString();
            if (text.isEmpty() && setup.ERContribInReports == settings::TPaycheckERContribReportDisplay::pecrdAlways)
                text = QStringLiteral("The employer does not contribute to the retirement plan.");
            if (!text.isEmpty()) {
                line->ShowBottomLine = false;
                line = prompts_.AddNotation(true, text);
            }
        }
        if (aPlan && classBasedPlan(*aPlan) && !aClass.isEmpty()) {
            line->ShowBottomLine = false;
            prompts_.Add(true, QStringLiteral("Employee Class"), aClass);
        }
    };
    planLines(aER ? &aER->TSA() : nullptr, P.TSAContribMethod() == TEEContribMethod::ecmPercent, P.TSAPercent(), P.TSADollar(),
              P.ProfitSharingClassTSA());
    if (!h.Hide457())
        planLines(aER ? &aER->Four57() : nullptr, P.Four57ContribMethod() == TEEContribMethod::ecmPercent, P.Four57Percent(),
                  P.Four57Dollar(), P.ProfitSharingClass457());
    if (!h.HidePension() && aER) {
        QString value;
        switch (aER->PensionContribMethod()) {
        case core::TContribMethod::cmDollar: value = money2(P.PensionDollar()); break;
        case core::TContribMethod::cmDollarAndPercent:
            value = core::Format(QStringLiteral("%.2m/%s"), {Money::fromDouble(aER->PensionPlanDollar()), pct(aER->PensionPlanPercent())});
            break;
        case core::TContribMethod::cmPercent:
        case core::TContribMethod::cmPensionPlan: value = pct(P.PensionPercent()); break;
        default: break;
        }
        if (!value.isEmpty())
            prompts_.Add(true, aER->PensionPlanPrompt().isEmpty() ? QStringLiteral("Pension") : aER->PensionPlanPrompt(), value);
    }
    prompts_.Add(QStringLiteral("Federal Withholdings"));
    prompts_.Add(true, QStringLiteral("Federal Status"), P.FedStatusName());
    if (P.FedUsePre2020W4()) {
        prompts_.Add(true, QStringLiteral("W-4 Allowances"), QString::number(P.FedAllow()));
    } else {
        prompts_.Add(true, QStringLiteral("Multiple Jobs/Spouse Works"),
                     P.FedMultipleJobs() ? QStringLiteral("Yes") : QStringLiteral("No"));
        prompts_.Add(true, QStringLiteral("Additional Deduction"), money2(P.FedAddDeduct()));
    }
    prompts_.Add(true, QStringLiteral("Additional Federal Tax"), money2(P.FedAddTx()));
    P.NetPay(); // the state withholding knows its year once calculated
    if (!h.HideStateTaxes() && P.StateWithholding().HasCalcs()) {
        tax::TTaxedPaycheck& s = P.StateWithholding();
        prompts_.Add(withOlderTableNote(QStringLiteral("State Withholdings"), s));
        if (s.ShowStatus())
            prompts_.Add(true, P.StateStatusPrompt(), P.StateStatusName());
        if (s.ShowAllow()) {
            prompts_.Add(true, P.StateAllowPrompt(), QString::number(P.StateAllow()));
            if (s.HasAddAllow())
                prompts_.Add(true, P.StateAddAllowPrompt(), QString::number(P.StateAddAllow()));
        }
        prompts_.Add(true, QStringLiteral("Additional State Tax"), money2(P.StateAddTx()));
    }
    if (!h.HideLocalTaxes() && aER)
        for (int i = 0; i < aER->LocalTaxes().Count(); ++i) {
            const clients::TEmployerLocalTax* lt = aER->LocalTaxes().Items(i);
            const TPaycheckLocalTax* mine = lt->PromptUser() ? P.LocalTaxes().GetByName(lt->TaxName()) : nullptr;
            if (!mine)
                continue;
            QString value;
            switch (lt->TaxMethod()) {
            case core::TLocalTaxMethod::ltmDollar: value = money2(Money::fromDouble(mine->Value())); break;
            case core::TLocalTaxMethod::ltmPercentOfGross:
            case core::TLocalTaxMethod::ltmPercentOfState:
            case core::TLocalTaxMethod::ltmPercentOfFed: value = pct(mine->Value()); break;
            default: break;
            }
            prompts_.Add(true, lt->TaxPrompt(), value);
        }
    const bool tsaRoth = aER && aER->ShowTSARoth();
    const bool roth457 = aER && aER->Show457Roth();
    auto rothValue = [](TEEContribMethod m, double aPercent, Money aDollars) {
        return m == TEEContribMethod::ecmPercent ? pct(aPercent) : money2(aDollars);
    };
    if (tsaRoth && roth457) {
        prompts_.Add(QStringLiteral("Roth"));
        prompts_.Add(true, aER->TSA().FundName(), rothValue(P.RothTSAContribMethod(), P.RothTSAPercent(), P.RothTSADollar()));
        prompts_.Add(true, aER->Four57().FundName(), rothValue(P.Roth457ContribMethod(), P.Roth457Percent(), P.Roth457Dollar()));
    } else if (tsaRoth) {
        prompts_.Add(false, QStringLiteral("Roth ") + aER->TSA().FundName(),
                     rothValue(P.RothTSAContribMethod(), P.RothTSAPercent(), P.RothTSADollar()));
    } else if (roth457) {
        prompts_.Add(false, QStringLiteral("Roth ") + aER->Four57().FundName(),
                     rothValue(P.Roth457ContribMethod(), P.Roth457Percent(), P.Roth457Dollar()));
    }
    bool line23 = false;
    if (!h.HideAfterTax() && setup.PrintItemizeAfterTax && P.AfterTaxValue() > Money() && P.AfterTaxItemized())
        line23 = itemize(P.AfterTaxItems(), QStringLiteral("After-Tax Deductions"));
    if (!h.HideAfterTax() && !line23)
        prompts_.Add(false, QStringLiteral("After-Tax Deductions"), money2(P.AfterTaxValue()));
}

void TdmPayPrint::buildValues(TPaycheck& P, const TEmployer* aER, bool aFederalActive, settings::TPaycheckTaxDisplayMethod aTaxDisplay)
{
    values_.Clear();
    TPaySetup& setup = PaySetup();
    static const TEmployer kNoEmployer;
    const clients::TERHiddenFields& h = (aER ? *aER : kNoEmployer).HiddenFields();
    const bool dataBold = setup.ReportBoldValues == settings::TPayReportBoldValues::pbvData;
    const bool calcBold = setup.ReportBoldValues == settings::TPayReportBoldValues::pbvCalcs;
    auto bold = [&](TBoldRule r, TPaycheck& Q) { return ruleAnswersData(r, Q) ? dataBold : calcBold; };
    // One row with a value per shown column.
    auto row = [&](PT aType, const QString& aPrompt, TBoldRule aRule, const std::function<QString(TPaycheck&)>& aValue,
                   bool aBoldPrompt = false) {
        TPaycheckValuePrompt* r = values_.Add(aType, aPrompt, QString(), aBoldPrompt, false);
        for (int i = 0; i <= lastColumn_; ++i) {
            TPaycheck& Q = paycheck(it(i));
            r->SetValues(it(i), aValue ? aValue(Q) : QString());
            r->SetValueBold(it(i), aValue ? bold(aRule, Q) : false);
        }
        return r;
    };
    auto anyShown = [&](const std::function<bool(TPaycheck&)>& f) {
        for (int i = 0; i <= lastColumn_; ++i)
            if (f(paycheck(it(i))))
                return true;
        return false;
    };
    const bool stateSection = !h.HideStateTaxes() && P.StateWithholding().HasCalcs();
    if (stateSection)
        values_.Add(PT::pptHeader, QStringLiteral("Tax Filing Information"), QString(), false, false);
    values_.Add(PT::pptSubHeader, QStringLiteral("Federal Withholdings"), QString(), false, false);
    if (!P.FedUsePre2020W4()) {
        row(PT::pptIndent, QStringLiteral("Multiple Jobs/Spouse Works"), TBoldRule::data,
            [](TPaycheck& Q) { return Q.FedMultipleJobs() ? QStringLiteral("Yes") : QStringLiteral("No"); });
        row(PT::pptIndent, QStringLiteral("Additional Deduction"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.FedAddDeduct()); });
    }
    row(PT::pptIndent, P.FedUsePre2020W4() ? QStringLiteral("Federal Status/Allow") : QStringLiteral("W-4 Status"), TBoldRule::data,
        [](TPaycheck& Q) { return Q.FedStatusAllowText(); });
    if (aFederalActive && anyShown([](TPaycheck& Q) { return Q.FedAddTx() > Money(); }))
        row(PT::pptIndent, QStringLiteral("Additional Federal Tax"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.FedAddTx()); });
    if (stateSection) {
        values_.Add(PT::pptSubHeader,
                    withOlderTableNote(P.StateWithholding().TableName() + QStringLiteral(" Withholding"), P.StateWithholding()), QString(),
                    false, false);
        row(PT::pptIndent, P.StateStatusAllowPrompt(), TBoldRule::data, [](TPaycheck& Q) { return Q.StateStatusAllowText(); });
        if (P.StateWithholding().HasAddAllow())
            row(PT::pptIndent, P.StateAddAllowPrompt(), TBoldRule::data, [](TPaycheck& Q) { return QString::number(Q.StateAddAllow()); });
        if (aFederalActive && anyShown([](TPaycheck& Q) { return Q.StateAddTx() > Money(); }))
            row(PT::pptIndent, QStringLiteral("Additional State Tax"), TBoldRule::data,
                [](TPaycheck& Q) { return money2(Q.StateAddTx()); });
    }
    const bool incomes = !h.HideAddIncome();
    if (incomes)
        values_.Add(PT::pptHeader, QStringLiteral("Incomes"), QString(), false, false);
    row(incomes ? PT::pptIndent : PT::pptNormal,
        incomes ? QStringLiteral("Gross Income/Paycheck") : QStringLiteral("Gross Income per Paycheck"), TBoldRule::data,
        [](TPaycheck& Q) { return money2(Q.Income()); });
    if (incomes)
        row(PT::pptIndent, QStringLiteral("Additional Income"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.AddIncome()); });
    if (!h.HideSummerPay())
        row(PT::pptNormal, QStringLiteral("Summer Pay"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.SummerPayCalc()); });

    // Itemized rows: the union of the shown paychecks' items with values.
    auto itemize = [&](bool aSec125, const QString& aTitle) {
        for (int i = 0; i <= lastColumn_; ++i) {
            TPaycheck& Q = paycheck(it(i));
            if (!(aSec125 ? Q.Sec125Itemized() : Q.AfterTaxItemized()))
                return false;
        }
        QStringList names;
        for (int i = 0; i <= lastColumn_; ++i) {
            TPaycheck& Q = paycheck(it(i));
            TPaycheckDeductItems withValues;
            (aSec125 ? Q.Sec125Items() : Q.AfterTaxItems()).AddItemsWithValues(withValues);
            for (int k = 0; k < withValues.Count(); ++k)
                if (!names.contains(withValues.Items(k).Name, Qt::CaseInsensitive))
                    names << withValues.Items(k).Name;
        }
        if (names.isEmpty())
            return false;
        values_.Add(PT::pptHeader, aTitle, QString(), false, false);
        for (const QString& name : names)
            row(PT::pptIndent, name, TBoldRule::data, [aSec125, name](TPaycheck& Q) {
                const TPaycheckDeductItem* item = (aSec125 ? Q.Sec125Items() : Q.AfterTaxItems()).ItemByName(name);
                return item && item->Value > Money() ? money2(item->Value) : QStringLiteral("-");
            });
        row(PT::pptIndent, QStringLiteral("Total:"), TBoldRule::calc, [aSec125](TPaycheck& Q) {
            return money2((aSec125 ? Q.Sec125Items() : Q.AfterTaxItems()).GetTotalValue());
        })->Italic = true;
        return true;
    };
    bool row12 = false;
    if (!h.HideSec125() && setup.PrintItemizeSec125)
        row12 = itemize(true, QStringLiteral("Pre-Tax 125"));
    const bool W = row12 ? (!h.Hide457() || !h.HidePension()) : !(h.HideSec125() && h.Hide457() && h.HidePension());
    const bool row13 = W && aER && aER->RetirePlansArePreTax();
    if (row13)
        values_.Add(PT::pptHeader, QStringLiteral("Pre-Tax Withdrawals"), QString(), false, false);
    const PT R = row13 ? PT::pptIndent : (W ? PT::pptNormal : (incomes ? PT::pptIndent : PT::pptNormal));
    if (W && !row12 && !h.HideSec125())
        row(R, QStringLiteral("Pre-Tax 125"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.Sec125()); });
    auto colourRows = [&](TPaycheckValuePrompt* a, TPaycheckValuePrompt* b, bool a457) {
        for (int i = 0; i <= lastColumn_; ++i) {
            TPaycheck& Q = paycheck(it(i));
            const bool over = a457 ? Q.Four57ExceedsMACWithCatchups() : Q.TSAExceedsMACWithCatchups();
            const bool basic = a457 ? Q.Four57ExceedsBasicMAC() : Q.TSAExceedsBasicMAC();
            const TColour c = over ? kOverMACWithCatchupsColour : (basic ? kOverBasicMACColour : kNoColour);
            a->SetCustomColors(it(i), c);
            b->SetCustomColors(it(i), c);
        }
    };
    {
        TPaycheckValuePrompt* d = row(
            R, aER ? aER->TSA().FundName() : QStringLiteral("401(k)"), TBoldRule::tsaDollar,
            [](TPaycheck& Q) { return money2(Q.TSADollarCalc()); }, true);
        d->ShowBottomLine = false;
        TPaycheckValuePrompt* p = row(R, QString(), TBoldRule::tsaPercent, [](TPaycheck& Q) { return pct(Q.TSAPercentCalc()); });
        colourRows(d, p, false);
        if (aER && aER->TSA().HasERContrib())
            row(R, QStringLiteral("Employer Contrib."), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.EmployerTSACalc()); });
    }
    if (!h.Hide457()) {
        TPaycheckValuePrompt* d = row(
            R, aER ? aER->Four57().FundName() : QStringLiteral("457"), TBoldRule::f457Dollar,
            [](TPaycheck& Q) { return money2(Q.Four57DollarCalc()); }, true);
        d->ShowBottomLine = false;
        TPaycheckValuePrompt* p = row(R, QString(), TBoldRule::f457Percent, [](TPaycheck& Q) { return pct(Q.Four57PercentCalc()); });
        colourRows(d, p, true);
        if (aER && aER->Four57().HasERContrib())
            row(R, QStringLiteral("Employer Contrib."), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.Employer457Calc()); });
    }
    if (!h.HidePension() && aER)
        row(PT::pptIndent, aER->UsedPensionPrompt(), TBoldRule::pension, [](TPaycheck& Q) { return money2(Q.PensionDollarCalc()); });
    row(PT::pptNormal, QStringLiteral("Total Taxable"), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.NetTaxableCalc()); });
    const bool total = setup.PaycheckReportWithholding == settings::TPaycheckReportWithholding::prwTotal ||
                       (setup.PaycheckReportWithholding == settings::TPaycheckReportWithholding::prwCopyUI &&
                        aTaxDisplay == settings::TPaycheckTaxDisplayMethod::ptdmTotal);
    if (total) {
        row(
            PT::pptNormal, QStringLiteral("Total Withholding Taxes"), TBoldRule::calc,
            [](TPaycheck& Q) { return money2(Q.TotalTaxCalc()); }, true);
    } else {
        values_.Add(PT::pptHeader, QStringLiteral("Taxation"), QString(), false, false);
        row(PT::pptIndent, withOlderTableNote(QStringLiteral("Federal Taxes"), P.FederalWithholding()), TBoldRule::calc,
            [](TPaycheck& Q) { return money2(Q.FedTaxCalc()); });
        if (!h.HideStateTaxes())
            row(PT::pptIndent, withOlderTableNote(QStringLiteral("State Taxes"), P.StateWithholding()), TBoldRule::calc,
                [](TPaycheck& Q) { return money2(Q.StateTaxCalc()); });
        for (int i = 0; i < P.LocalTaxes().Count(); ++i) {
            if (aER && i < aER->LocalTaxes().Count() && aER->LocalTaxes().Items(i)->IncludeInStateTax())
                continue;
            TPaycheckValuePrompt* r = values_.Add(PT::pptIndent, P.LocalTaxes().Items(i)->TaxName, QString(), false, false);
            for (int c = 0; c <= lastColumn_; ++c) {
                TPaycheck& Q = paycheck(it(c));
                r->SetValues(it(c), i < Q.LocalTaxes().Count() ? money2(Q.LocalTaxes().Items(i)->Tax())
                                                               : QStringLiteral("Error [index: %1]").arg(i));
                const TEmployer* qer = Q.Employer();
                const bool data = qer && i < qer->LocalTaxes().Count() &&
                                  (qer->LocalTaxes().Items(i)->TaxMethod() == core::TLocalTaxMethod::ltmNone ||
                                   qer->LocalTaxes().Items(i)->TaxMethod() == core::TLocalTaxMethod::ltmDollar);
                r->SetValueBold(it(c), data ? dataBold : calcBold);
            }
        }
        if (h.HideFICA()) {
            row(PT::pptIndent, QStringLiteral("Medicare"), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.MedicareCalc()); });
        } else if (setup.FICAMedicareMethod == settings::TFICAMedicareMethod::fmvShowSeparately) {
            row(PT::pptIndent, QStringLiteral("FICA"), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.FICACalc()); });
            row(PT::pptIndent, QStringLiteral("Medicare"), TBoldRule::calc, [](TPaycheck& Q) { return money2(Q.MedicareCalc()); });
        } else {
            row(PT::pptIndent, QStringLiteral("FICA & Medicare"), TBoldRule::calc,
                [](TPaycheck& Q) { return money2(Q.FICACalc() + Q.MedicareCalc()); });
        }
        row(
            PT::pptIndent, QStringLiteral("Marginal Tax Bracket"), TBoldRule::calc, [](TPaycheck& Q) { return pct(Q.TaxBracketCalc()); },
            true);
        const Money currentTaxes = P.TotalTaxCalc();
        TPaycheck* current = &P;
        row(
            PT::pptIndent, QStringLiteral("Tax Savings"), TBoldRule::calc,
            [currentTaxes, current](TPaycheck& Q) { return &Q == current ? QString() : money2(currentTaxes - Q.TotalTaxCalc()); }, true);
    }
    const bool tsaRoth = aER && aER->ShowTSARoth();
    const bool roth457 = aER && aER->Show457Roth();
    const bool both = tsaRoth && roth457;
    if (both)
        values_.Add(PT::pptHeader, QStringLiteral("Roth Contributions"), QString(), false, false);
    const PT rothType = both ? PT::pptIndent : PT::pptNormal;
    if (tsaRoth) {
        row(rothType, aER->TSA().FundName() + QStringLiteral(" Roth"), TBoldRule::rothTSADollar, [](TPaycheck& Q) {
            return money2(Q.RothTSADollarCalc());
        })->ShowBottomLine = false;
        row(rothType, QString(), TBoldRule::rothTSAPercent, [](TPaycheck& Q) { return pct(Q.RothTSAPercentCalc()); });
    }
    if (roth457) {
        row(rothType, aER->Four57().FundName() + QStringLiteral(" Roth"), TBoldRule::roth457Dollar, [](TPaycheck& Q) {
            return money2(Q.Roth457DollarCalc());
        })->ShowBottomLine = false;
        row(rothType, QString(), TBoldRule::roth457Percent, [](TPaycheck& Q) { return pct(Q.Roth457PercentCalc()); });
    }
    bool row24 = false;
    if (!h.HideAfterTax() && setup.PrintItemizeAfterTax)
        row24 = itemize(false, QStringLiteral("After Tax"));
    if (!h.HideAfterTax() && !row24)
        row(PT::pptNormal, QStringLiteral("After-Tax Deductions"), TBoldRule::data, [](TPaycheck& Q) { return money2(Q.AfterTaxValue()); });
    row(PT::pptNormal, QStringLiteral("Net Pay"), TBoldRule::netPay, [](TPaycheck& Q) { return money2(Q.NetPay()); });
    const Money currentPay = P.NetPay();
    TPaycheck* current = &P;
    row(PT::pptNormal, QStringLiteral("Change in Take Home Pay"), TBoldRule::changeInPay,
        [currentPay, current](TPaycheck& Q) { return &Q == current ? QString() : money2(Q.NetPay() - currentPay); });
}

void TdmPayPrint::buildFootnote(TPaycheck& P)
{
    QString boldText;
    switch (PaySetup().ReportBoldValues) {
    case settings::TPayReportBoldValues::pbvCalcs: boldText = QStringLiteral("Calculated values are bolded."); break;
    case settings::TPayReportBoldValues::pbvData: boldText = QStringLiteral("Data fields are bolded."); break;
    case settings::TPayReportBoldValues::pbvNone: break;
    }
    const QString w4 =
        P.FedUsePre2020W4()
            ? QStringLiteral("The federal withholding taxes are calculated using the tables for the Form W-4 filed prior to 2020.")
            : QStringLiteral("The federal withholding taxes are calculated using the tables for the Form W-4 filed after 2019.");
    footnote_ = (boldText + QLatin1Char(' ') + w4).trimmed();
}

Variant TdmPayPrint::columnField(const TPaycheckValuePrompt& r, TPaycheckIllustrationType t, const QString& aWhat)
{
    if (aWhat.isEmpty())
        return r.GetValues(t);
    if (aWhat == QLatin1String("bold"))
        return r.GetValueBold(t);
    if (aWhat == QLatin1String("color")) {
        const TColour c = r.GetCustomColors(t);
        if (c == kNoColour)
            return static_cast<int>(c);
        return static_cast<int>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    }
    return IllustrationName(t);
}

Variant TdmPayPrint::calcsField(const QString& aField, int aRow)
{
    const QString f = aField.toLower();
    if (f == QLatin1String("footnote"))
        return footnote_;
    auto thpChange = [this](TPaycheckIllustrationType t) { return (paycheck(t).NetPay() - paycheck(IT::pitCurrent).NetPay()).toDouble(); };
    if (f.startsWith(QLatin1String("cithp"))) {
        const QString rest = f.mid(5);
        if (rest == QLatin1String("focused"))
            return thpChange(active_);
        if (rest == QLatin1String("secondary"))
            return thpChange(second_);
        if (rest == QLatin1String("tertiary"))
            return thpChange(third_);
        bool ok = false;
        const int c = rest.toInt(&ok);
        if (ok && c >= 2 && c <= 6)
            return columnHidden(c) ? Variant(Variant::Null) : Variant(thpChange(ColumnScenario(c)));
        return Variant(Variant::Null);
    }
    // Column captions are the same on every row, so a header band can print them.
    if (f.startsWith(QLatin1String("title")) && f.size() == 6 && f[5] >= '1' && f[5] <= '6')
        return columnHidden(f[5].digitValue()) ? QString() : IllustrationName(ColumnScenario(f[5].digitValue()));
    for (auto [name, t] : {std::pair{QStringLiteral("focusedvaluename"), active_}, std::pair{QStringLiteral("secondaryvaluename"), second_},
                           std::pair{QStringLiteral("tertiaryvaluename"), third_}})
        if (f == name)
            return IllustrationName(t);
    if (aRow < 0 || aRow >= values_.Count())
        return Variant(Variant::Null);
    const TPaycheckValuePrompt& r = *values_.Items(aRow);
    if (f == QLatin1String("prompt"))
        return r.Prompt;
    if (f == QLatin1String("indentprompt"))
        return r.Indent;
    if (f == QLatin1String("subprompt"))
        return r.SubPrompt;
    if (f == QLatin1String("italic"))
        return r.Italic;
    if (f == QLatin1String("showbottomline"))
        return r.ShowBottomLine;
    if (f == QLatin1String("boldprompt"))
        return r.BoldPrompt || r.IsHeader();
    if (f == QLatin1String("boldvalue"))
        return false;
    if (f == QLatin1String("isheader"))
        return r.IsHeader();
    if (f == QLatin1String("issubheader"))
        return r.IsSubHeader();
    if (f == QLatin1String("isnormalprompt"))
        return r.IsNormalPrompt();
    if (f == QLatin1String("isindentprompt"))
        return r.IsIndentPrompt();
    if (f.startsWith(QLatin1String("value")) || f.startsWith(QLatin1String("color"))) {
        const bool colour = f.startsWith(QLatin1String("color"));
        if (f.size() < 6 || f[5] < '1' || f[5] > '6')
            return Variant(Variant::Null);
        const QString rest = f.mid(6);
        if (columnHidden(f[5].digitValue()))
            return colour || !rest.isEmpty() ? Variant(Variant::Null) : Variant(QString());
        const TPaycheckIllustrationType t = ColumnScenario(f[5].digitValue());
        if (colour && rest.isEmpty())
            return columnField(r, t, QStringLiteral("color"));
        if (!colour && rest.isEmpty())
            return columnField(r, t, QString());
        if (!colour && rest == QLatin1String("bold"))
            return columnField(r, t, QStringLiteral("bold"));
        return Variant(Variant::Null);
    }
    for (auto [prefix, t] : {std::pair{QStringLiteral("focused"), active_}, std::pair{QStringLiteral("secondary"), second_},
                             std::pair{QStringLiteral("tertiary"), third_}})
        if (f.startsWith(prefix)) {
            const QString rest = f.mid(prefix.size());
            if (rest == QLatin1String("value"))
                return columnField(r, t, QString());
            if (rest == QLatin1String("valuebold"))
                return columnField(r, t, QStringLiteral("bold"));
            if (rest == QLatin1String("valuecolor"))
                return columnField(r, t, QStringLiteral("color"));
            return Variant(Variant::Null);
        }
    return Variant(Variant::Null);
}

std::vector<report::DataPipeline*> TdmPayPrint::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TdmPayPrint::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

} // namespace qarn::paycheck
