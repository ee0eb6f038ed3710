#include "quickgap/gap_report_data.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"
#include "engine/accounts/social_security_act.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/needs/retire_need_base.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/retire_time_periods.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/savings_solutions.h"
#include "reports/rtf_text_preparer.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "socialsecurity/ss_earnings.h"
#include "socialsecurity/ss_estimator.h"

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using core::Variant;
using engine::TRetireAccountType;

namespace {

bool isGapField(const QString& aField, const char* aName) { return aField.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; }
QString gapMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }
QString gapShortYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }
TClientSpouse gapPersonOf(int aIndex) { return aIndex == 1 ? TClientSpouse::csSpouse : TClientSpouse::csClient; }

const char* const kGapDisclaimer =
    "*- Rates of return are hypothetical and are not for predicting performance or imply that past performance will reoccur. These "
    "figures are estimates only and are based on information provided by you and do not represent guaranteed returns by your "
    "retirement system, Social Security, or any other source. Actual values may be significantly different. Required minimum "
    "distribution (RMD) rules applicable to qualified plans may apply. Taxation is not taken into consideration.You should consult "
    "with your tax advisor to determine the impact taxes and RMD rules may have on your particular situation. You should contact your "
    "retirement system benefits office for an official estimate of your pension income and all available income options.";

// Income of one kind of account in a period, transfers between accounts left out.
Money gapIncome(const engine::TRetireValuesTimePeriod& aPeriod, std::optional<TClientSpouse> aOwner, engine::TRetireAccountTypes aTypes)
{
    Money total;
    for (int t = 0; t < plans::EnumTraits<TRetireAccountType>::count; ++t) {
        const auto type = static_cast<TRetireAccountType>(t);
        if (!aTypes.Contains(type))
            continue;
        total += aOwner ? aPeriod.IncomeByAccountType(*aOwner, type, {}, {engine::TRetireAccountRequestType::rartTransfer},
                                                      plans::TRetireIncomeTaxType::rittPreTax, false)
                        : aPeriod.IncomeByAccountType(type, {}, {engine::TRetireAccountRequestType::rartTransfer},
                                                      plans::TRetireIncomeTaxType::rittPreTax, false);
    }
    return total;
}

struct TGapVertLayout {
    double spacing, top, bottom;
};
const TGapVertLayout kGapVertLayouts[] = {{1.0, 0.0313, 0.0313}, {0.5, 0.015, 0.015}, {0.2, 0.005, 0.005}};

} // namespace

TdmDBCalcs::TdmDBCalcs(engine::TRetireCalcs& aRetireCalcs, clients::TdmMaster* aMaster)
    : FRetireCalcs(aRetireCalcs), FMaster(aMaster), FPensionConfig(settings::Config()->Get<settings::TPensionConfig>())
{
    createPipelines();
}

TdmDBCalcs::~TdmDBCalcs() = default;

QString TdmDBCalcs::PayFrequencyText(int aPerYear)
{
    switch (aPerYear) {
    case 12: return QStringLiteral("Monthly");
    case 13: return QStringLiteral("Quad-Weekly");
    case 24: return QStringLiteral("Semi-Monthly");
    case 26: return QStringLiteral("Bi-Weekly");
    case 52: return QStringLiteral("Weekly");
    default: return QString();
    }
}

QString TdmDBCalcs::FirstName(TClientSpouse aCS) const
{
    const QString fallback = aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
    if (!FMaster)
        return fallback;
    const QString name = FMaster->PersonsFirstName(aCS, fallback).trimmed();
    return name.isEmpty() ? fallback : name;
}

QString RetireYearsPeriodsTitle(plans::TRetireGridDisplayValues aValues)
{
    switch (aValues) {
    case plans::TRetireGridDisplayValues::rgdvAnnual: return QStringLiteral("Annual values of each year of retirement");
    case plans::TRetireGridDisplayValues::rgdvMonthly: return QStringLiteral("Monthly values of each month of retirement");
    case plans::TRetireGridDisplayValues::rgdvMonthlyAvgs: break;
    }
    return QStringLiteral("Average monthly values of each year of retirement");
}

void TdmDBCalcs::SetGridDisplayValues(plans::TRetireGridDisplayValues aValue)
{
    FGridDisplayValues = aValue;
    selectPeriods();
}

void TdmDBCalcs::selectPeriods()
{
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    switch (FGridDisplayValues) {
    case plans::TRetireGridDisplayValues::rgdvAnnual: FGridMonthlyValues = &v.AnnualValues(); break;
    case plans::TRetireGridDisplayValues::rgdvMonthly: FGridMonthlyValues = &v.MonthlyValues(); break;
    case plans::TRetireGridDisplayValues::rgdvMonthlyAvgs: FGridMonthlyValues = &v.MonthlyAvgs(); break;
    }
}

report::JitPipeline* TdmDBCalcs::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

std::vector<report::DataPipeline*> TdmDBCalcs::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

void TdmDBCalcs::createPipelines()
{
    auto make = [this](const char* aName, int aCount) {
        FPipelines.push_back(std::make_unique<report::JitPipeline>(QString::fromLatin1(aName), aCount));
        return FPipelines.back().get();
    };
    report::JitPipeline* cs = make("plGapClientSpouse", 0);
    cs->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FRetireCalcs.PersonCount())
            return Variant::Null;
        const TClientSpouse who = gapPersonOf(rec);
        const TClientSpouse other = gapPersonOf(1 - rec);
        engine::TRetirePerson& p = FRetireCalcs.Person(who);
        engine::TRetireAverageValuesTimePeriod& avg = FRetireCalcs.RetireValues().Averages();
        const bool hasSpouseOnRecord = FRetireCalcs.HasSpouse() || p.SpousesDOBValid();
        if (isGapField(f, "CS_ID"))
            return rec;
        if (isGapField(f, "ClientSpouseName") || isGapField(f, "Name"))
            return FirstName(who);
        if (isGapField(f, "SpousesName"))
            return FirstName(other);
        if (isGapField(f, "MonthsToWait"))
            return QString::number(FMonthsToWait);
        if (isGapField(f, "RetirePlanType"))
            return static_cast<int>(p.PensionActType());
        if (isGapField(f, "ReportTitle"))
            return QString::fromLatin1(settings::TPensionReportCaptionTexts[static_cast<int>(FPensionConfig.ReportCaption)]);
        if (isGapField(f, "AvgShortfallPercent"))
            return avg.TotalNeed() > Money() ? Variant(avg.ShortfallPercent()) : Variant(Variant::Null);
        if (isGapField(f, "AvgShortfall"))
            return avg.Shortfall();
        if (isGapField(f, "PlanName"))
            return p.Pension() && p.PensionActType() != 0 ? p.Pension()->Name() : QStringLiteral("(None)");
        if (isGapField(f, "CurrAge"))
            return gapShortYears(p.CurrentAge());
        if (isGapField(f, "RetireAge"))
            return gapShortYears(p.RetireAgeDbl());
        if (isGapField(f, "CurrSpouseAge"))
            return hasSpouseOnRecord ? gapShortYears(p.SpousesAge()) : QStringLiteral("N/A");
        if (isGapField(f, "RetireSpouseAge"))
            return hasSpouseOnRecord ? gapShortYears(p.RetireSpouseAge()) : QStringLiteral("N/A");
        if (isGapField(f, "CurrYOS"))
            return gapShortYears(p.CurrentYOS());
        if (isGapField(f, "RetireYOS"))
            return gapShortYears(p.RetireYOS());
        if (isGapField(f, "RetireDate"))
            return p.RetireDate();
        if (isGapField(f, "CurrAnnualSalary"))
            return p.AnnualIncome();
        if (isGapField(f, "RetireAnnualSalary"))
            return p.RetireAnnualIncome();
        if (isGapField(f, "AddIncomeFrequenceMethod_ID"))
            return FPensionConfig.AddSavingsFreq == plans::TAddSavingsFreq::asfPrePaycheck && p.PayPerYear() != 12 ? 1 : 0;
        if (isGapField(f, "PayPerYear"))
            return p.PayPerYear();
        const bool ssDetails = p.SocialSecurity().StartMethod() != socialsecurity::TSocialSecurityStartMethod::sssmNone &&
                               p.SocialSecurity().ValueMethod() == socialsecurity::TSocialSecurityValueMethod::ssvmCalculate &&
                               FPensionConfig.SSCalcDetailsIncludeInReport;
        if (isGapField(f, "ShowSSDetailCalcs"))
            return ssDetails;
        if (isGapField(f, "ShowCalcSection"))
            return p.PensionActType() != 0 || ssDetails;
        return Variant::Null;
    };

    report::JitPipeline* config = make("plGapConfig", 1);
    config->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        if (rec != 0)
            return Variant::Null;
        engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
        engine::TRetirePerson& client = FRetireCalcs.Client();
        const TGapVertLayout& layout = kGapVertLayouts[std::clamp(static_cast<int>(FPensionConfig.ReportVerticalLayout), 0, 2)];
        auto monthlyNeeded = [&v](double aStart) { return v.GetMonthlySavingsNeededNoTax(TClientSpouse::csClient, aStart); };
        if (isGapField(f, "Disclaimer"))
            return FReportDisclaimer;
        // The template shows the notes band only when there are notes.
        if (isGapField(f, "HasNotations"))
            return !FNotations.isEmpty();
        if (isGapField(f, "ReportOrder"))
            return static_cast<int>(FPensionConfig.MainReportOrder);
        if (isGapField(f, "PrintDataAndCalcsOnSeparatePages"))
            return FPensionConfig.PrintDataAndCalcsOnSeparatePages;
        if (isGapField(f, "RetireIncomeMethod_ID") || isGapField(f, "TaxMethodID"))
            return 0;
        if (isGapField(f, "BrackwaterPlanAdvisory"))
            return false;
        if (isGapField(f, "TaxNeutralMethod_ID"))
            return static_cast<int>(v.IncomeModels().IncomeMethod());
        if (isGapField(f, "HasSpouse"))
            return FRetireCalcs.HasSpouse();
        // The Retirement Years table prints no column that holds nothing.
        for (const auto& [name, column] : {std::pair{"HasClientSSIncome", "ClientSS"}, std::pair{"HasClientPensionIncome", "ClientPension"},
                                           std::pair{"HasSpouseSSIncome", "SpouseSS"}, std::pair{"HasSpousePensionIncome", "SpousePension"},
                                           std::pair{"HasOtherSourcesIncome", "OtherSourcesIncome"}})
            if (isGapField(f, name))
                return retireYearsColumnHasData(QString::fromLatin1(column));
        if (isGapField(f, "SpouseName"))
            return FMaster ? FMaster->MasterDataset().FieldByName(QStringLiteral("SpouseName")).AsString().trimmed() : QString();
        if (isGapField(f, "VertcalSpacingFrac"))
            return layout.spacing;
        if (isGapField(f, "OffsetTop"))
            return layout.top;
        if (isGapField(f, "OffsetBottom"))
            return layout.bottom;
        if (isGapField(f, "HasShortfall"))
            return v.HasShortfall();
        if (isGapField(f, "YearsUntilRetire"))
            return core::GetYearsDescription(client.YearsUntilRetire(), false, false, false).toLower();
        if (isGapField(f, "AddRetireSavings"))
            return monthlyNeeded(0).toDouble();
        if (isGapField(f, "AddMonthlySavings")) {
            if (!v.HasSavingDatesLeft(TClientSpouse::csClient, 0))
                return QStringLiteral("N/A");
            return monthlyNeeded(0);
        }
        if (isGapField(f, "AddRetireSavingsOneYear") || isGapField(f, "AddMonthlySavingsOneYear"))
            return client.YearsUntilRetire() < 1 ? QStringLiteral("N/A") : MonthlySavingsText(v, TClientSpouse::csClient, 1);
        if (isGapField(f, "CurrRetireSavings"))
            return v.CurrRetireSavings().toDouble();
        if (isGapField(f, "CurrMonthlySavings"))
            return v.CurrRetireSavings();
        if (isGapField(f, "TotalRetireSavings"))
            return (monthlyNeeded(0) + v.CurrRetireSavings()).toDouble();
        if (isGapField(f, "CurrSavingsBalance"))
            return v.CurrBalance().toDouble();
        if (isGapField(f, "RetireSavingsBalance"))
            return v.RetireBalance().toDouble();
        const Money lumpSum = [&] {
            return isGapField(f, "RetireAddSavingsNeeded") || isGapField(f, "RetireSavingsNeeded")
                       ? v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0)
                       : Money();
        }();
        if (isGapField(f, "RetireAddSavingsNeeded"))
            return lumpSum.toDouble();
        if (isGapField(f, "RetireSavingsNeeded"))
            return (lumpSum + v.RetireBalance()).toDouble();
        if (isGapField(f, "RetireNeedText"))
            return retireNeedText();
        if (isGapField(f, "RetireInflation"))
            return core::TrimmedPercent(FRetireCalcs.Settings().RetireCOLA(), 2);
        if (isGapField(f, "HasSpouseDOB"))
            return FRetireCalcs.HasSpouse() || client.SpousesDOBValid();
        if (isGapField(f, "RetireChartIncomeAboveNeedMsg"))
            return RetireYearsChartShowIncomeAboveNeed ? QStringLiteral("Income in Excess of the Need is not Displayed in the Chart")
                                                       : QString();
        if (isGapField(f, "HasExcessRetireIncome"))
            return v.HasExcessIncome();
        if (isGapField(f, "ShowAddSavingsNote"))
            return FRetireCalcs.HasSpouse() && FRetireCalcs.Client().RetireDate() != FRetireCalcs.Spouse().RetireDate();
        if (isGapField(f, "ClientAddIncomeFrequenceMethod_ID"))
            return FPensionConfig.AddSavingsFreq == plans::TAddSavingsFreq::asfPrePaycheck && client.PayPerYear() != 12 ? 1 : 0;
        if (isGapField(f, "ClientPayPerYear"))
            return client.PayPerYear();
        if (isGapField(f, "Descrip"))
            return QString();
        if (isGapField(f, "DBGridShowAddSavings"))
            return FPensionConfig.DBGridShowAddSavings;
        if (isGapField(f, "DBGridShowAddSavingsInMonths"))
            return FPensionConfig.DBGridShowAddSavingsInMonths;
        if (isGapField(f, "DBGridAddSavingsPosition"))
            return static_cast<int>(FPensionConfig.DBGridAddSavingsPosition);
        return Variant::Null;
    };

    report::JitPipeline* years = make("plRetireYears", 0);
    years->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        // Pages that print after this one compare through the projection, which renews its period
        // lists; the list is looked up again so that no read meets a dropped one.
        selectPeriods();
        // The heading over the table says which values it lists.
        if (isGapField(f, "PeriodsTitle"))
            return RetireYearsPeriodsTitle(FGridDisplayValues);
        if (!FGridMonthlyValues || rec < 0 || rec >= FGridMonthlyValues->Count())
            return Variant::Null;
        const engine::TRetireValuesTimePeriod& y = (*FGridMonthlyValues)[rec];
        const bool monthly = FGridDisplayValues == plans::TRetireGridDisplayValues::rgdvMonthly;
        using T = TRetireAccountType;
        auto ssOf = [&](TClientSpouse aCS) -> Variant {
            if (aCS == TClientSpouse::csSpouse && !FRetireCalcs.HasSpouse())
                return Variant::Null;
            if (!FRetireCalcs.Person(aCS).SocialSecurity().Active())
                return Variant::Null;
            return gapIncome(y, aCS, {T::ratSS});
        };
        auto pensionOf = [&](TClientSpouse aCS) -> Variant {
            if (aCS == TClientSpouse::csSpouse && !FRetireCalcs.HasSpouse())
                return Variant::Null;
            if (FRetireCalcs.Person(aCS).PensionActType() == 0)
                return Variant::Null;
            return gapIncome(y, aCS, {T::ratPension, T::ratRolloverTSP, T::ratFedSupp});
        };
        if (isGapField(f, "Year"))
            return monthly ? core::FormatDateTime(QStringLiteral("m/yyyy"), y.Date()) : QString::number(y.Year());
        if (isGapField(f, "IncomeNeed"))
            return y.TotalNeed();
        if (isGapField(f, "ClientSS"))
            return ssOf(TClientSpouse::csClient);
        if (isGapField(f, "ClientPension"))
            return pensionOf(TClientSpouse::csClient);
        if (isGapField(f, "SpouseSS"))
            return ssOf(TClientSpouse::csSpouse);
        if (isGapField(f, "SpousePension"))
            return pensionOf(TClientSpouse::csSpouse);
        if (isGapField(f, "OtherSourcesIncome"))
            return gapIncome(y, std::nullopt, {T::ratKnownIncome, T::ratSavings, T::ratCashInfusion, T::ratSideFund});
        if (isGapField(f, "IncomeShortfall"))
            return y.Shortfall();
        if (isGapField(f, "IncomeNeedTitle") || isGapField(f, "IncomeSourceTitle"))
            return QStringLiteral("<unassigned>");
        if (isGapField(f, "DateTitle"))
            return monthly ? QStringLiteral("Date") : QStringLiteral("Year");
        if (isGapField(f, "SavingsIncome"))
            return gapIncome(y, std::nullopt, {T::ratSavings});
        if (isGapField(f, "KnownIncome"))
            return gapIncome(y, std::nullopt, {T::ratKnownIncome});
        if (isGapField(f, "LumpSumIncome"))
            return gapIncome(y, std::nullopt, {T::ratCashInfusion});
        if (isGapField(f, "SideFundIncome"))
            return gapIncome(y, std::nullopt, {T::ratSideFund});
        return Variant::Null;
    };

    report::JitPipeline* info = make("plGapPersonInfo", 0);
    info->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TGAClientReportRecords& rows = FPrintData.PersonInfo();
        if (rec < 0 || rec >= rows.Count())
            return Variant::Null;
        const TGAClientReportRecord& r = rows.Items(rec);
        using RT = TGARecordType;
        const struct {
            const char* name;
            RT type;
        } kinds[] = {{"IsHeader", RT::gartHeader},
                     {"IsSubPrompt", RT::gartSubHeader},
                     {"IsTertiary", RT::gartTertiaryHeader},
                     {"IsData", RT::gartData},
                     {"IsDoubleData", RT::gartPrompt2DataClms},
                     {"IsNotation", RT::gartNotation},
                     {"Is3Columns", RT::gart3Column},
                     {"Is4Columns", RT::gart4Column},
                     {"Is5Columns", RT::gart5Column},
                     {"IsBudgetPriorityItem", RT::gartBudgetPriority},
                     {"IsBudgetCategoryItem", RT::gartBudgetCategory},
                     {"IsBudgetItem", RT::gartBudgetItem},
                     {"IsTSPContrib", RT::gartTSPContribData}};
        for (const auto& k : kinds)
            if (isGapField(f, k.name))
                return r.RecordType == k.type;
        if (isGapField(f, "CS_ID"))
            return static_cast<int>(r.GDG);
        if (isGapField(f, "RecType"))
            return static_cast<int>(r.RecordType);
        if (isGapField(f, "Header"))
            return r.Header;
        if (isGapField(f, "SubHeader"))
            return r.SubHeader;
        if (isGapField(f, "Prompt"))
            return r.Prompt;
        if (isGapField(f, "Data2"))
            return r.Data2;
        if (isGapField(f, "Column1"))
            return r.Column1;
        if (isGapField(f, "Column2"))
            return r.Column2;
        if (isGapField(f, "Column3"))
            return r.Column3;
        if (isGapField(f, "TertiaryHeader"))
            return r.TertiaryHeader;
        if (isGapField(f, "Data"))
            return r.RecordType == RT::gartData ? Variant(r.Data) : Variant(Variant::Null);
        if (isGapField(f, "Data1")) {
            const bool two = r.RecordType == RT::gartPrompt2DataClms || r.RecordType == RT::gart4Column ||
                             r.RecordType == RT::gart5Column || r.RecordType == RT::gartBudgetItem;
            return two ? Variant(r.Data) : Variant(Variant::Null);
        }
        if (isGapField(f, "Notation"))
            return r.Notation;
        if (isGapField(f, "NotationBold"))
            return r.NotationBold;
        if (isGapField(f, "IsHeaderRow"))
            return r.IsHeaderRow;
        if (isGapField(f, "DrawBottomLine"))
            return r.DrawBottomLine;
        if (isGapField(f, "InnerLines"))
            return r.InnerLines;
        if (isGapField(f, "UnderlineValue"))
            return r.UnderlineValue;
        if (isGapField(f, "DrawLeftLine"))
            return r.DrawLeftLine;
        if (isGapField(f, "DrawRightLine"))
            return r.DrawRightLine;
        if (isGapField(f, "ValueAlignment"))
            return static_cast<int>(r.ValueAlignment);
        if (isGapField(f, "PromptWidth"))
            return r.PromptWidth;
        return Variant::Null;
    };

    report::JitPipeline* notes = make("plNotations", 0);
    notes->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FNotations.size())
            return Variant::Null;
        const int person = FNotationPersons[static_cast<std::size_t>(rec)];
        if (isGapField(f, "CS_ID"))
            return person;
        if (isGapField(f, "Note"))
            return FNotations.at(rec);
        if (isGapField(f, "Number")) {
            int n = 0;
            for (int i = 0; i <= rec; ++i)
                n += FNotationPersons[static_cast<std::size_t>(i)] == person ? 1 : 0;
            return QString::number(n) + QLatin1Char(')');
        }
        return 1;
    };

    report::JitPipeline* dc = make("plDCValues", 0);
    dc->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TDCDataList& list = FPrintData.DCData();
        if (rec < 0 || rec >= list.Count())
            return Variant::Null;
        const TDCData& d = list.Items(rec);
        if (isGapField(f, "CS_ID"))
            return static_cast<int>(d.CS());
        if (isGapField(f, "IsHeader"))
            return d.IsHeader;
        if (isGapField(f, "Header"))
            return d.Header();
        if (isGapField(f, "Prompt"))
            return d.Prompt();
        if (isGapField(f, "Value1"))
            return d.Values(0);
        if (isGapField(f, "Value2"))
            return d.Values(1);
        if (isGapField(f, "Value3"))
            return d.Values(2);
        if (isGapField(f, "ValueCount"))
            return d.ValueCount();
        return Variant::Null;
    };

    report::JitPipeline* options = make("plDBOptions", 0);
    options->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TDBOptionToPrintList& list = FPrintData.DBOptions();
        if (rec < 0 || rec >= list.Count())
            return Variant::Null;
        const TDBOptionToPrint& o = list.Items(rec);
        if (isGapField(f, "CS_ID"))
            return static_cast<int>(o.CS);
        if (isGapField(f, "OptionName"))
            return o.Name;
        if (isGapField(f, "ShortName"))
            return o.ShortName;
        if (isGapField(f, "BothPercent"))
            return o.BothPercent;
        if (isGapField(f, "ClientPercent"))
            return o.ClientPercent;
        if (isGapField(f, "SpousePercent"))
            return o.SpousePercent;
        if (isGapField(f, "Description"))
            return o.Description;
        if ((isGapField(f, "MonthlySavings") && o.MonthlySavingsNA) ||
            (isGapField(f, "MonthlySavingsInMonths") && o.MonthlySavingsInMonthsNA))
            return QStringLiteral("N/A");
        const struct {
            const char* name;
            Money value;
        } amounts[] = {{"BothValue", o.BothValue},
                       {"ClientValue", o.ClientValue},
                       {"SpouseValue", o.SpouseValue},
                       {"MonthlySavings", o.MonthlySavings},
                       {"MonthlySavingsInMonths", o.MonthlySavingsInMonths},
                       {"MonthlySavingsAfterTax", o.MonthlySavingsAfterTax},
                       {"MonthlySavingsInMonthsAfterTax", o.MonthlySavingsInMonthsAfterTax},
                       {"MonthlySavingsPreTax", o.MonthlySavingsPreTax},
                       {"MonthlySavingsInMonthsPreTax", o.MonthlySavingsInMonthsPreTax}};
        for (const auto& a : amounts)
            if (isGapField(f, a.name))
                return a.value;
        if (isGapField(f, "InitialCost"))
            return o.IsPrimary ? QStringLiteral("N/A") : gapMoney(o.InitialCost);
        if (isGapField(f, "LifetimeCost"))
            return o.IsPrimary ? QStringLiteral("N/A") : gapMoney(o.LifetimeCost);
        return Variant::Null;
    };

    report::JitPipeline* grid = make("plDBOptionsGrid", 0);
    grid->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TDBOptionGridRecords& list = FPrintData.DBOptionGrid();
        if (rec < 0 || rec >= list.Count())
            return Variant::Null;
        const TDBOptionGridRecord& g = list.Items(rec);
        if (isGapField(f, "CS_ID"))
            return static_cast<int>(g.CS);
        if (isGapField(f, "ClientAge"))
            return g.ClientAge;
        if (isGapField(f, "SpouseAge"))
            return g.SpouseAge;
        if (isGapField(f, "Date"))
            return core::FormatDateTime(QStringLiteral("m/yyyy"), g.Date);
        if (isGapField(f, "Option"))
            return g.Option;
        if (isGapField(f, "OptionValue"))
            return g.OptionValue;
        return Variant::Null;
    };

    report::JitPipeline* post = make("plDBPostCalcDetails", 0);
    post->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        TDBPostCalcDetails& list = FPrintData.DBPostCalcDetails();
        if (rec < 0 || rec >= list.Count())
            return Variant::Null;
        const TDBPostCalcDetail& d = list.Items(rec);
        if (isGapField(f, "CS_ID"))
            return static_cast<int>(d.CS());
        if (isGapField(f, "Caption"))
            return d.Caption();
        if (isGapField(f, "Value"))
            return d.Value();
        if (isGapField(f, "OffsetBottom"))
            return d.OffsetBottom;
        return Variant::Null;
    };

    // The Social Security details of the person of the current household record.
    report::JitPipeline* ssDetails = make("plSSDetails", 1);
    ssDetails->onGetFieldValue = [this, cs](const QString& f, int rec) -> Variant {
        if (rec != 0)
            return Variant::Null;
        const int person = std::clamp(cs->recordNo(), 0, FRetireCalcs.PersonCount() - 1);
        engine::TSSCalcDetails& d = FRetireCalcs.Person(gapPersonOf(person)).SocialSecurity().CalcDetails();
        if (isGapField(f, "EstimatedBenefitNotes"))
            return d.CurrentBenefitNote;
        if (isGapField(f, "Age62Value"))
            return d.Age62ValueFormatted;
        if (isGapField(f, "FRAValue"))
            return d.FRAValueFormatted;
        if (isGapField(f, "Age70Value"))
            return d.Age70ValueFormatted;
        if (isGapField(f, "FRACaption"))
            return d.FRAShortDescrip;
        if (isGapField(f, "COLANote"))
            return reports::TRTFTextPreparrer::ProcessRTFText(
                core::Format(QStringLiteral("COLA used prior to retirement: <bold>%0.2f%%</bold>"), {d.COLA}));
        if (isGapField(f, "AIMEPIADescrip"))
            return reports::TRTFTextPreparrer::ProcessRTFText(
                core::Format(QStringLiteral("<bold>AIME: %.0m</bold>\r\n%s\r\n\r\n<bold>PIA: %.0m</bold>\r\n%s"),
                             {d.AIMEValue, d.AIMENote, d.PIAValue, d.PIANote}));
        return Variant::Null;
    };
    report::JitPipeline* ssEarnings = make("plSSEarnings", 0);
    ssEarnings->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        if (rec < 0)
            return Variant::Null;
        int person = 0;
        int index = rec;
        const int clientCount = ssEarningsOf(TClientSpouse::csClient).Count();
        if (index >= clientCount) {
            if (FRetireCalcs.PersonCount() < 2)
                return Variant::Null;
            person = 1;
            index -= clientCount;
        }
        const socialsecurity::TSSAnnualEarnings& list = ssEarningsOf(gapPersonOf(person));
        if (index >= list.Count())
            return Variant::Null;
        if (isGapField(f, "CS_ID"))
            return person;
        if (isGapField(f, "Year"))
            return list[index].Year;
        if (isGapField(f, "Earnings"))
            return std::max(list[index].SSEarnings, Money());
        return Variant::Null;
    };

    // The after-tax tiers are never filled: the tax pipelines are declared for the templates only.
    make("plTaxBracketsThisYear", 0)->onGetFieldValue = [](const QString&, int) -> Variant { return Variant::Null; };
    make("plTaxValuesThisYear", 0)->onGetFieldValue = [](const QString&, int) -> Variant { return Variant::Null; };

    for (report::JitPipeline* detail : {notes, dc, options, grid, post, ssEarnings})
        detail->setMasterLink(cs, QStringLiteral("CS_ID"), QStringLiteral("CS_ID"));
    createDBPipelines(cs);
}

bool TdmDBCalcs::retireYearsColumnHasData(const QString& aField) const
{
    report::JitPipeline* years = Pipeline(QStringLiteral("plRetireYears"));
    for (int rec = 0; years && rec < years->recordCount(); ++rec) {
        const Variant v = years->onGetFieldValue(aField, rec);
        // Printed as whole dollars: less than half a dollar shows as $0.
        if (!v.isNull() && std::abs(v.toMoney().toDouble()) >= 0.5)
            return true;
    }
    return false;
}

QString TdmDBCalcs::retireNeedText() const
{
    engine::TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
    const bool dollars = models.UseDollarModel();
    if (FRetireCalcs.HasSpouse()) {
        if (dollars) {
            engine::TRetireIncomeDollarModel& m = models.DollarModel();
            return core::Format(
                QStringLiteral("%.0m per month for the first retiree, %.0m while both are retired and %.0m for the survivor  "
                               "(all expressed in today's dollars)"),
                {m.FirstRetireIncome(), m.BothRetiredIncome(), m.SurvivorIncome()});
        }
        engine::TRetireIncomePercentModel& m = models.PercentModel();
        return QStringLiteral("%1 of the first retiree's income, %2 of your combined incomes and %3 for the survivor")
            .arg(core::TrimmedPercent(m.FirstRetired(), 2), core::TrimmedPercent(m.BothRetired(), 2),
                 core::TrimmedPercent(m.Survivor(), 2));
    }
    if (dollars)
        return core::Format(QStringLiteral("%.0m per month in today's dollars"), {models.DollarModel().ClientIncome()});
    return QStringLiteral("%1 of your pre-retirement income").arg(core::TrimmedPercent(models.PercentModel().FirstRetired(), 2));
}

void TdmDBCalcs::PreparePrint()
{
    Pipeline(QStringLiteral("plGapClientSpouse"))->setRecordCount(FRetireCalcs.PersonCount());
    // Reading the periods runs the projection when its inputs changed, which makes them anew.
    FRetireCalcs.RetireValues().Calculate();
    selectPeriods();
    Pipeline(QStringLiteral("plRetireYears"))->setRecordCount(FGridMonthlyValues->Count());
    FPrintData.Clear();
    FDBCostYears = FDBCostOptions = 0;

    addPersonInfo(TClientSpouse::csClient);
    if (FRetireCalcs.HasSpouse())
        addPersonInfo(TClientSpouse::csSpouse);
    addRetireIncome();
    addRetireInvestments();
    addRetireBalances();

    FReportDisclaimer = QString::fromLatin1(kGapDisclaimer);
    bool anyDB = false;
    for (int i = 0; i < FRetireCalcs.PersonCount(); ++i)
        anyDB = anyDB || FRetireCalcs.Persons(i).PensionActType() == 1;
    if (anyDB)
        FReportDisclaimer += QStringLiteral(
            " Calculated values from defined benefit plans are estimates only. Actual values may differ substantially.");

    FPrintData.DCData().UpdateValueCounts();
    Pipeline(QStringLiteral("plGapPersonInfo"))->setRecordCount(FPrintData.PersonInfo().Count());
    Pipeline(QStringLiteral("plDBOptionsGrid"))->setRecordCount(FPrintData.DBOptionGrid().Count());
    Pipeline(QStringLiteral("plDBOptions"))->setRecordCount(FPrintData.DBOptions().Count());
    Pipeline(QStringLiteral("plDCValues"))->setRecordCount(FPrintData.DCData().Count());
    Pipeline(QStringLiteral("plDBPostCalcDetails"))->setRecordCount(FPrintData.DBPostCalcDetails().Count());
    Pipeline(QStringLiteral("plDBNormalData"))->setRecordCount(FPrintData.DBPrimaryOption().Count());
    Pipeline(QStringLiteral("plDBCostYears"))->setRecordCount(FDBCostYears);
    Pipeline(QStringLiteral("plDBCostOptions"))->setRecordCount(FDBCostOptions);
    addNotations();
    Pipeline(QStringLiteral("plNotations"))->setRecordCount(FNotations.size());
    // The earnings of each person's Social Security estimate, when the report shows them.
    int earnings = 0;
    if (FPensionConfig.SSCalcDetailsIncludeInReport)
        for (int i = 0; i < FRetireCalcs.PersonCount(); ++i) {
            engine::TSocialSecurityAct& ss = FRetireCalcs.Persons(i).SocialSecurity();
            // Only a calculated estimate has details.
            if (ss.StartMethod() == socialsecurity::TSocialSecurityStartMethod::sssmNone ||
                ss.ValueMethod() != socialsecurity::TSocialSecurityValueMethod::ssvmCalculate)
                continue;
            ss.Calculate();
            ss.CalcDetails().Update();
            earnings += ssEarningsOf(gapPersonOf(i)).Count();
        }
    Pipeline(QStringLiteral("plSSEarnings"))->setRecordCount(earnings);
    Pipeline(QStringLiteral("plGapPersonInfo"))->first();
}

const socialsecurity::TSSAnnualEarnings& TdmDBCalcs::ssEarningsOf(TClientSpouse aCS) const
{
    static const socialsecurity::TSSAnnualEarnings none(nullptr);
    engine::TSocialSecurityAct& ss = FRetireCalcs.Person(aCS).SocialSecurity();
    // Only a calculated estimate has an earnings history.
    if (ss.StartMethod() == socialsecurity::TSocialSecurityStartMethod::sssmNone ||
        ss.ValueMethod() != socialsecurity::TSocialSecurityValueMethod::ssvmCalculate)
        return none;
    return ss.Estimator().AIMECalc().Earnings();
}

void TdmDBCalcs::addNotations()
{
    FNotations.clear();
    FNotationPersons.clear();
    FClientNotationCount = 0;
    for (int i = 0; i < FRetireCalcs.PersonCount(); ++i) {
        engine::TRetirePerson& p = FRetireCalcs.Persons(i);
        if (engine::TPensionAccount* act = p.PensionActType() != 0 ? p.Pension() : nullptr) {
            engine::TRetireActNotations& n = act->Notations();
            for (int k = 0; k < n.Count(); ++k) {
                FNotations << n.Text(k);
                FNotationPersons.push_back(i);
            }
            if (engine::TDBAccount* db = p.DBAct()) {
                const QString note = dbPercentOfPrimaryNote(*db);
                if (!note.isEmpty()) {
                    FNotations << note;
                    FNotationPersons.push_back(i);
                }
            }
        }
        if (i == 0)
            FClientNotationCount = FNotations.size();
    }
}

} // namespace qarn::quickgap
