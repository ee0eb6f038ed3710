#include "socialsecurity/ss_report_data.h"

#include "core/date_time.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/ss_yearly_constants.h"
#include "core/text_literal.h"
#include "platform/report/data_pipeline.h"
#include "settings/social_security_setup.h"
#include "socialsecurity/ss_descriptions.h"
#include "socialsecurity/ss_report_texts.h"

namespace qarn::socialsecurity {

using core::Money;
using core::Variant;
using report::FieldKind;
using report::JitPipeline;

namespace {
using qarn::core::S;
QString money0(Money m) { return core::Format(S("%.0m"), {m}); }
QString money0(double d) { return money0(Money::fromDouble(d)); }
QString shortDate(DateTime d) { return core::DateToStr(d); }
const QString kNotEstimated = S("Earned income values in italics are estimated values.");

QString compareMethodText(int aOrdinal) { return S(SSCompareIncomeMethodNames[static_cast<std::size_t>(std::clamp(aOrdinal, 0, 2))]); }
QString analysisName(TSSCompareIncomeMethod aMethod)
{
    static const std::array<const char*, 3> names = {"Total Cash Flow", "Present Value", "Lump Sum Investment"};
    return S(names[static_cast<std::size_t>(Ord(aMethod))]);
}
bool sameField(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
} // namespace

QString HistoricalIncomeNoteMark(TSSHistoricalIncomeNote aNote)
{
    switch (aNote) {
    case TSSHistoricalIncomeNote::sshinNone: return {};
    case TSSHistoricalIncomeNote::sshinLowEarnings: return S("*");
    case TSSHistoricalIncomeNote::sshinHighEarnings: return S("\u2020");
    case TSSHistoricalIncomeNote::sshinHisoricalIncome: return S("\u2021");
    }
    return {};
}

const TSSHistoricalIncomeRow::Slot& TSSHistoricalIncomeRow::slot(int aSlot) const
{
    static const Slot empty;
    return aSlot >= 1 && aSlot <= 5 ? slots_[static_cast<std::size_t>(aSlot - 1)] : empty;
}

void TSSHistoricalIncomeRow::AssignRowValue(int aParentRecID, int aSlot, int aYear, bool aProjected, double aEarnings,
                                            TSSHistoricalIncomeNote aFootnote)
{
    ParentRecID = aParentRecID;
    if (aSlot < 1 || aSlot > 5)
        return;
    slots_[static_cast<std::size_t>(aSlot - 1)] = {aYear, aEarnings, aFootnote, aProjected};
}

const QByteArray* TdmSSReporting::PictureCache::byIndex(int i) const
{
    for (const auto& [index, bytes] : items)
        if (index == i)
            return &bytes;
    return nullptr;
}

TdmSSReporting::TdmSSReporting(TSocialSecurityData& aData, TSocialSecurityCalcs& aCalcs, const settings::TSetupSocialSecurity& aConfig,
                               settings::TColor aHeaderFontColor)
    : FData(aData), FCalcs(aCalcs), FConfig(aConfig), FHeaderFontColor(aHeaderFontColor)
{
    createPipelines();
}

TdmSSReporting::~TdmSSReporting() { RestoreHighestIncome(); }

// --- scenarios ---------------------------------------------------------------------------------

void TdmSSReporting::getPersonDescripValues(TSSPersonScenario& aPerson, QString& aAge, QString& aStart, Money& aTotal,
                                            QString& aSuffix) const
{
    const TSSActions& actions = aPerson.Actions();
    aAge = actions.Empty() ? QString() : TSSDescriptionCSSeparate::GetAgeDescription(actions[0]->Years, actions[0]->Months);
    aStart = core::FormatDateTime(S("mmmm, yyyy"), aPerson.IncomeStartDate());
    aTotal = Money::fromDouble(aPerson.Incomes().TotalIncome());
    aSuffix.clear();
    if (FData.CalcAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney)
        aSuffix = core::Format(S(" (cash equivalent of %.0m)"), {Money::fromDouble(aPerson.TimeValueOfMoney)});
    else if (FData.CalcAnalysis == TSSCompareIncomeMethod::sscaLumpSumInvestment)
        aSuffix = core::Format(S(" (cash investment of %.0m)"), {Money::fromDouble(aPerson.TimeValueOfMoney)});
}

void TdmSSReporting::addActionDescrips(const TSSPersonScenario& aPerson, int aScenarioID)
{
    const std::size_t first = FActionDescrips.size();
    int number = 0;
    for (int i = 0; i < aPerson.Actions().Count(); ++i) {
        const QString text = TSSDescriptionCSSeparate::GetActionDescription(*aPerson.Actions()[i]).trimmed();
        if (text.isEmpty())
            continue;
        FActionDescrips.push_back({aScenarioID, aPerson.CS(), ++number, text, false});
    }
    for (std::size_t i = first; i < FActionDescrips.size(); ++i)
        FActionDescrips[i].OnlyOneInGroup = number < 2;
}

void TdmSSReporting::RestoreHighestIncome()
{
    // The highest-income scenario takes a save identifier only for the print; afterwards it is
    // unpicked again so that no save stores it as one of the adviser's picks.
    if (FHighest.scenario && FCalcs.GeneratedScenarios().HighestIncome() == FHighest.scenario)
        FHighest.scenario->ID = FHighest.id;
    FHighest = {};
}

void TdmSSReporting::PreparePrint()
{
    RestoreHighestIncome();
    FReportData.clear();
    FScenarios.clear();
    TSSScenarios& saved = FCalcs.SavedScenarios1();
    for (int i = 0; i < saved.Count(); ++i)
        FScenarios.push_back(saved[i]);
    TSSGenScenarios& generated = FCalcs.GeneratedScenarios();
    if (FConfig.AlwaysReportHighIncome)
        if (TSSScenario* h = generated.HighestIncome(); h && !saved.FindMatching(*h)) {
            h->TagName = compareMethodText(Ord(generated.CompareIncomeMethod()));
            FHighest = {h, h->ID};
            h->ID = 1;
            FScenarios.insert(FScenarios.begin(), h);
        }
    FActionDescrips.clear();
    FScenarioDescrip.clear();
    for (int i = 0; i < static_cast<int>(FScenarios.size()); ++i) {
        TSSScenario& s = *FScenarios[static_cast<std::size_t>(i)];
        QString age, start, suffix;
        Money total;
        getPersonDescripValues(s.Client(), age, start, total, suffix);
        if (s.HasSpouse()) {
            QString sAge, sStart, sSuffix;
            Money sTotal;
            getPersonDescripValues(s.Spouse(), sAge, sStart, sTotal, sSuffix);
            FScenarioDescrip << core::Format(
                S("The client's Social Security income starts at age %s (%s) for a total distribution of %.0m%s.  "
                  "The spouse's income starts at age %s (%s) with a total distribution of %.0m%s."),
                {age, start, total, suffix, sAge, sStart, sTotal, sSuffix});
        } else {
            FScenarioDescrip << core::Format(S("Social Security income starts at age %s (%s) for a total distribution of %.0m%s."),
                                             {age, start, total, suffix});
        }
        addActionDescrips(s.Client(), i);
        if (s.HasSpouse())
            addActionDescrips(s.Spouse(), i);
    }
    static_cast<JitPipeline*>(Pipeline(S("plSSScenarios")))->setRecordCount(static_cast<int>(FScenarios.size()));
    static_cast<JitPipeline*>(Pipeline(S("plSSScenarioSteps")))->setRecordCount(static_cast<int>(FActionDescrips.size()));
}

// --- data and calculations -------------------------------------------------------------------------

TSSReportRow& TdmSSReporting::addRow(TSSReportRowType aType, const QString& aPrompt, const QString& a1, const QString& a2)
{
    FReportData.push_back({aType, aPrompt, a1, a2});
    return FReportData.back();
}

QString TdmSSReporting::fraText(const TSSPerson& aPerson) const { return core::GetYearsDescription(aPerson.FRA() + 0.005, true); }

void TdmSSReporting::addHistoricalIncomeRows(const TSSPerson& aPerson, int aParent)
{
    FNoteEstimated = true;
    const TSSAnnualEarnings& e = aPerson.Earnings();
    const int s = e.StartYear, end = e.EndYear;
    const int n = (end - s + 5) / 5;
    for (int r = 0; r < n; ++r) {
        TSSHistoricalIncomeRow row;
        row.ParentRecID = aParent;
        for (int k = 1; k <= 5; ++k) {
            const int y = s + r + n * (k - 1);
            if (y > end)
                break;
            Money earnings = e.IncomeByYear(y);
            bool projected = false;
            if (earnings < Money()) {
                earnings = e.CalcIncomeByYear(y);
                projected = true;
            }
            TSSHistoricalIncomeNote note = TSSHistoricalIncomeNote::sshinNone;
            if (earnings > core::GetSSILForYear(static_cast<std::uint16_t>(y))) {
                note = TSSHistoricalIncomeNote::sshinHighEarnings;
                FNoteHigh = true;
            }
            row.AssignRowValue(aParent, k, y, projected, earnings.toDouble(), note);
        }
        FHistoricalIncomeRows.push_back(row);
    }
}

void TdmSSReporting::addBenefitMethodData(Mode aMode)
{
    const bool spouse = FData.IncludeSpouse;
    const TSSPerson& person = aMode == Mode::Spouse ? static_cast<const TSSPerson&>(FData.Spouse()) : FData.Client();
    if (aMode != Mode::Together)
        addRow(TSSReportRowType::prtSubHeader, person.GetFirstName() + S("'s Social Security Benefit Projection Method"));
    auto methodText = [](const TSSPerson& p) { return S(SSBenefitMethodNames[static_cast<std::size_t>(Ord(p.BenefitMethod))]); };
    auto both = [&](const std::function<QString(const TSSPerson&)>& value, QString& a1, QString& a2) {
        a1 = value(person);
        if (aMode == Mode::Together && spouse)
            a2 = value(FData.Spouse());
    };
    QString a1, a2;
    both(methodText, a1, a2);
    addRow(TSSReportRowType::prtPrompt, S("Social Security Benefit Method"), a1, a2);
    const int parent = static_cast<int>(FReportData.size()) - 1;
    switch (person.BenefitMethod) {
    case TSSBenefitMethod::ssbmProjectedValue:
        both([](const TSSPerson& p) { return money0(p.PIA()); }, a1, a2);
        addRow(TSSReportRowType::prtPrompt, S("Estimated Benefit at FRA"), a1, a2);
        break;
    case TSSBenefitMethod::ssbmHistoricalIncome: addHistoricalIncomeRows(person, parent); break;
    case TSSBenefitMethod::ssbmMonthlyIncome:
        both([](const TSSPerson& p) { return money0(p.CurrentBenefit); }, a1, a2);
        addRow(TSSReportRowType::prtPrompt, S("Current Benefit"), a1, a2);
        break;
    case TSSBenefitMethod::ssbmNone: break;
    }
}

void TdmSSReporting::buildRows()
{
    FReportData.clear();
    FHistoricalIncomeRows.clear();
    FNoteEstimated = FNoteHigh = false;
    const bool spouse = FData.IncludeSpouse;
    const TSSClient& c = FData.Client();
    const TSSPerson& sp = FData.Spouse();
    auto pair = [&](const std::function<QString(const TSSPerson&)>& value, const QString& prompt) {
        addRow(TSSReportRowType::prtPrompt, prompt, value(c), spouse ? value(sp) : QString());
    };
    auto names = [&] { addRow(TSSReportRowType::prtSubHeader, QString(), c.GetFirstName(), spouse ? sp.GetFirstName() : QString()); };

    addRow(TSSReportRowType::prtHeader, S("Data"));
    addRow(
        TSSReportRowType::prtNote,
        S("This following analysis is based on the following information and projections into the future that may or may not be accurate."));
    addRow(TSSReportRowType::prtSubHeader, S("Configuration"));
    addRow(TSSReportRowType::prtPrompt, S("COLA Method"), S(SSCOLAMethodNames[static_cast<std::size_t>(Ord(FData.COLAMethod))]));
    addRow(TSSReportRowType::prtPrompt, S("COLA Value"), core::TrimmedPercent(FData.COLA(), 4));
    addRow(TSSReportRowType::prtPrompt, S("Include Spouse in Illustration"), spouse ? S("Yes") : S("No"));
    if (FData.CalcAnalysis != TSSCompareIncomeMethod::sscaNone)
        addRow(TSSReportRowType::prtPrompt, S("Rate of Return"), core::TrimmedPercent(FData.RetireROR, 4));
    names();
    pair([](const TSSPerson& p) { return shortDate(p.DOB()); }, S("Date of Birth"));
    pair([](const TSSPerson& p) { return core::GetYearsDescription(p.LifeExpectAge, false); }, S("Life Expectancy Age"));
    if (c.BenefitMethod == TSSBenefitMethod::ssbmHistoricalIncome || (spouse && c.BenefitMethod != sp.BenefitMethod)) {
        addBenefitMethodData(Mode::Client);
        if (spouse)
            addBenefitMethodData(Mode::Spouse);
    } else {
        addBenefitMethodData(Mode::Together);
    }
    if (c.HasWidowBenes && c.PredeceasedPIA > Money())
        addRow(TSSReportRowType::prtNote,
               core::Format(S("The client is eligible for a survivor benefit. The deceased spouse had a FRA Income of %.0m."),
                            {c.PredeceasedPIA}));
    addRow(TSSReportRowType::prtHeader, S("Calculations"));
    addRow(TSSReportRowType::prtNote, S("These calculated values are based on the data provided above."));
    names();
    pair([](const TSSPerson& p) { return p.FRADescrip(); }, S("Full Retirement Age (FRA)"));
    pair([](const TSSPerson& p) { return shortDate(p.FRADate()); }, S("FRA Date"));
    pair([](const TSSPerson& p) { return shortDate(p.LifeExpectDate()); }, S("Life Expectancy Date"));
    if (c.HasCalculatedBenefit() || (spouse && sp.HasCalculatedBenefit())) {
        addRow(TSSReportRowType::prtSubHeader, S("Calculated Social Security Earnings"));
        auto amount = [](Money (TSSPerson::*get)() const) {
            return [get](const TSSPerson& p) { return p.HasCalculatedBenefit() ? money0((p.*get)()) : S("N/A"); };
        };
        pair(amount(&TSSPerson::SSIncomeAge62), S("At Age 62"));
        pair(amount(&TSSPerson::BenefitAtFRA), S("At FRA"));
        pair(amount(&TSSPerson::SSIncomeAge70), S("At Age 70"));
    }
}

QString TdmSSReporting::ReplaceReportPlaceholders(QString aText) const
{
    const std::uint32_t color = static_cast<std::uint32_t>(FHeaderFontColor);
    ReplacePlaceholder(aText, S("%HEADING_R%"), QString::number(color & 0xFF));
    ReplacePlaceholder(aText, S("%HEADING_G%"), QString::number((color >> 8) & 0xFF));
    ReplacePlaceholder(aText, S("%HEADING_B%"), QString::number((color >> 16) & 0xFF));
    ReplacePlaceholder(aText, S("%HightestIncomeMethod%"), compareMethodText(Ord(FConfig.CalcAnalysis)));
    const QString fra = FData.IncludeSpouse
                            ? core::Format(S("%s's FRA is %s; %s's FRA is %s"), {FData.Client().GetFirstName(), fraText(FData.Client()),
                                                                                 FData.Spouse().GetFirstName(), fraText(FData.Spouse())})
                            : fraText(FData.Client());
    ReplacePlaceholder(aText, S("%FullRetireAge%"), fra);
    ReplacePlaceholder(aText, S("%PresentValueCOLA%"), core::TrimmedPercent(FConfig.RetireCOLA, 4));
    ReplacePlaceholder(aText, S("%PresentValueROR%"), core::TrimmedPercent(FConfig.RetireROR, 4));
    ReplacePlaceholder(aText, S("%SSAnnualLimit%"), money0(SSReduceLimitBeforeFRA()));
    ReplacePlaceholder(aText, S("%SSFRAYearAnnualLimit%"), money0(SSReduceLimitFRA()));
    return aText;
}

void TdmSSReporting::BeforePrint(const TReportInfo& aGetReportInfo)
{
    buildRows();
    static_cast<JitPipeline*>(Pipeline(S("plSSSData")))->setRecordCount(static_cast<int>(FReportData.size()));
    FScenarioIncomeCharts.items.clear();
    FScenarioCompareIncomeCharts.items.clear();
    FScenarioCompareCashFlowCharts.items.clear();
    FUnderstandingSS = ReplaceReportPlaceholders(SSStrategyText());
    FSSTaxation = ReplaceReportPlaceholders(FillSSReduceLimits());
    FSSTaxationFooter = ReplaceReportPlaceholders(SSTaxationFooterText());
    FHistoricalIncomeNotes.clear();
    if (FNoteEstimated)
        FHistoricalIncomeNotes << kNotEstimated;
    // No rule marks low earnings yet, so its note never shows.
    if (FNoteHigh)
        FHistoricalIncomeNotes
            << HistoricalIncomeNoteMark(TSSHistoricalIncomeNote::sshinHighEarnings) +
                   S(" Income is above the Maximum Earnings. Social Security does not consider income above the Maximum Earnings value.");
    static_cast<JitPipeline*>(Pipeline(S("plSSHistoricalIncome")))->setRecordCount(static_cast<int>(FHistoricalIncomeRows.size()));

    // The grids, only when one of their reports is printed.
    FIncomeGridData.Clear();
    FAccumGridData.Clear();
    bool selected = false;
    double width = 0;
    if (aGetReportInfo) {
        aGetReportInfo(1400, selected, width);
        if (!selected)
            aGetReportInfo(1401, selected, width);
    }
    if (selected) {
        TSSGridOptions options;
        options.Monthly = FConfig.Compare.GridMode == settings::TSocialSecurityGridMode::gmMonthly;
        options.Ages = FConfig.Compare.ClientSpouseAges;
        options.PrintableWidth = width;
        PrepareGridData(FCalcs.SavedScenarios1(), FData, options, FIncomeGridData, FAccumGridData);
    }
    auto count = [this](const char* name, std::size_t n) {
        static_cast<JitPipeline*>(Pipeline(S(name)))->setRecordCount(static_cast<int>(n));
    };
    count("plSSIncomeGridHeaders", static_cast<std::size_t>(FIncomeGridData.Headers.size()));
    count("plSSIncomeGridSubHeaders", FIncomeGridData.SubHeaders.size());
    count("plSSIncomeGridRows", FIncomeGridData.Rows.size());
    count("plSSIncomeGridColumns", FIncomeGridData.Columns.size());
    count("plSSIncomeGridFooters", FIncomeGridData.Footers.size());
    count("plSSAccumGridHeaders", static_cast<std::size_t>(FAccumGridData.Headers.size()));
    count("plSSAccumGridRows", FAccumGridData.Rows.size());
    count("plSSAccumGridColumns", FAccumGridData.Columns.size());
    count("plSSPersonData", FData.IncludeSpouse ? 2 : 1);
}

QByteArray TdmSSReporting::picture(const QString& aImageName, int aIndex, PictureCache& aCache)
{
    if (const QByteArray* cached = aCache.byIndex(aIndex))
        return *cached;
    if (!DrawPicture)
        return {};
    QByteArray drawn = DrawPicture(aImageName, aIndex, FScenarios);
    if (drawn.isEmpty())
        return {};
    aCache.items.emplace_back(aIndex, drawn);
    return drawn;
}

// --- pipelines ---------------------------------------------------------------------------------

std::vector<report::DataPipeline*> TdmSSReporting::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : pipelines_)
        out.push_back(p.get());
    return out;
}

report::DataPipeline* TdmSSReporting::Pipeline(const QString& aName) const
{
    for (const auto& p : pipelines_)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

void TdmSSReporting::createPipelines()
{
    auto add = [this](const char* name, int count, std::function<Variant(const QString&, int)> answer) {
        auto p = std::make_unique<JitPipeline>(S(name), count);
        p->onGetFieldValue = std::move(answer);
        JitPipeline* raw = p.get();
        pipelines_.push_back(std::move(p));
        return raw;
    };
    auto inRange = [](int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; };

    add("plSSConfig", 1, [this](const QString& f, int i) -> Variant {
        if (i != 0)
            return {};
        const auto analysis = FConfig.CalcAnalysis;
        if (sameField(f, "ReportTitle"))
            return S("Corvane Social Security");
        if (sameField(f, "SSDisclosure"))
            return SSDisclaimerText();
        if (sameField(f, "IncludeROR"))
            return analysis == settings::TSSCompareIncomeMethod::sscaTimeValueMoney ||
                   analysis == settings::TSSCompareIncomeMethod::sscaLumpSumInvestment;
        if (sameField(f, "ROR")) {
            if (analysis == settings::TSSCompareIncomeMethod::sscaTimeValueMoney)
                return FConfig.RetireCOLA;
            if (analysis == settings::TSSCompareIncomeMethod::sscaLumpSumInvestment)
                return FConfig.RetireROR;
            return 0;
        }
        if (sameField(f, "SSIncomeLimitYear"))
            return SSReduceLimitYear();
        if (sameField(f, "SSIncomeLimit"))
            return SSReduceLimitBeforeFRA();
        if (sameField(f, "SSPreFRAIncomeLimit"))
            return SSReduceLimitFRA();
        if (sameField(f, "UnderstandingSS"))
            return FUnderstandingSS;
        if (sameField(f, "SSTaxation"))
            return FSSTaxation;
        if (sameField(f, "SSTaxationFooter"))
            return FSSTaxationFooter;
        return {};
    });

    add("plSSData", 1, [this](const QString& f, int i) -> Variant {
        if (i != 0)
            return {};
        if (sameField(f, "IncludeSpouse"))
            return FData.IncludeSpouse;
        if (sameField(f, "COLAMethod"))
            return S(SSCOLAMethodNames[static_cast<std::size_t>(Ord(FData.COLAMethod))]);
        if (sameField(f, "COLA"))
            return FData.COLAMethod == TSSCOLAMethod::ssimCustom ? FData.COLACustomValue : FData.COLA();
        QString field = f;
        const TSSPerson* p = nullptr;
        if (field.startsWith(QLatin1String("Client"), Qt::CaseInsensitive)) {
            p = &FData.Client();
            field = field.mid(6);
        } else if (field.startsWith(QLatin1String("Spouse"), Qt::CaseInsensitive)) {
            p = &FData.Spouse();
            field = field.mid(6);
        }
        if (!p)
            return {};
        if (sameField(field, "Name"))
            return p->GetFirstName();
        if (sameField(field, "DOB"))
            return p->DOB();
        if (sameField(field, "FRA"))
            return fraText(*p);
        if (sameField(field, "FRADate"))
            return p->FRADate();
        if (sameField(field, "LifeExpectAge"))
            return p->LifeExpectAge;
        if (sameField(field, "LifeExpectDate"))
            return p->LifeExpectDate();
        if (sameField(field, "HasSSEarnings"))
            return p->BenefitMethod != TSSBenefitMethod::ssbmNone;
        if (sameField(field, "SSAge62Income"))
            return p->SSIncomeAge62();
        if (sameField(field, "SSFRAIncome"))
            return p->SSIncomeFRA;
        if (sameField(field, "SSAge70Income"))
            return p->SSIncomeAge70();
        return {};
    });

    JitPipeline* calcs = add("plSSCalcs", 1, [](const QString&, int) -> Variant { return {}; });
    calcs->addPictureField(S("CompareIncomesChart"), [this](int i) {
        return i == 0 ? picture(S("dbimgSSCompareIncomes"), 0, FScenarioCompareIncomeCharts) : QByteArray();
    });
    calcs->addPictureField(S("CompareCashFlowChart"), [this](int i) {
        return i == 0 ? picture(S("dbimgSSCompareCashFlow"), 0, FScenarioCompareCashFlowCharts) : QByteArray();
    });

    add("plSSDefs", SSDefinitionCount + 1, [](const QString& f, int i) -> Variant {
        if (i < 0 || i > SSDefinitionCount)
            return {};
        if (i == SSDefinitionCount) {
            if (sameField(f, "Word") || sameField(f, "Abbr") || sameField(f, "WordAbbr"))
                return QString();
            if (sameField(f, "IsFooter"))
                return true;
            if (sameField(f, "Def"))
                return SSDefinitionsSourceNote();
            return {};
        }
        const TSocialSecurityDef& d = SocialSecurityDefs()[static_cast<std::size_t>(i)];
        const QString word = S(d.SSWord), abbr = S(d.SSAbbr);
        if (sameField(f, "Word"))
            return word;
        if (sameField(f, "Abbr"))
            return abbr;
        if (sameField(f, "Def"))
            return S(d.SSDef);
        if (sameField(f, "WordAbbr"))
            return abbr.isEmpty() ? word : S("%1 (%2)").arg(word, abbr);
        if (sameField(f, "IsFooter"))
            return false;
        return {};
    });

    JitPipeline* scenarios = add("plSSScenarios", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FScenarios.size()))
            return {};
        const TSSScenario* s = FScenarios[static_cast<std::size_t>(i)];
        if (sameField(f, "ScenarioID"))
            return QString::number(i);
        if (sameField(f, "Name"))
            return s == FCalcs.GeneratedScenarios().HighestIncome() && FHighest.scenario == s
                       ? S("Highest %1 Scenario").arg(analysisName(FData.CalcAnalysis))
                       : s->TagName;
        if (sameField(f, "Descrip"))
            return FScenarioDescrip.value(i);
        return {};
    });
    scenarios->addPictureField(S("IncomeChart"), [this](int i) { return picture(S("dbimgSSScenario"), i, FScenarioIncomeCharts); });

    JitPipeline* steps = add("plSSScenarioSteps", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FActionDescrips.size()))
            return {};
        const TScenaroActionDescrip& a = FActionDescrips[static_cast<std::size_t>(i)];
        if (sameField(f, "ScenarioID"))
            return QString::number(a.ScenarioID);
        if (sameField(f, "Number"))
            return a.Number;
        if (sameField(f, "Descrip"))
            return a.Action;
        if (sameField(f, "OnlyOneIngroup"))
            return a.OnlyOneInGroup;
        if (sameField(f, "Person"))
            return a.CS == TClientSpouse::csClient ? FData.Client().GetFirstName() : FData.Spouse().GetFirstName();
        return {};
    });
    steps->setMasterLink(Pipeline(S("plSSScenarios")), S("ScenarioID"), S("ScenarioID"));

    JitPipeline* sdata = add("plSSSData", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FReportData.size()))
            return {};
        const TSSReportRow& r = FReportData[static_cast<std::size_t>(i)];
        if (sameField(f, "RecID"))
            return i;
        if (sameField(f, "RecType"))
            return Ord(r.RecType);
        if (sameField(f, "Prompt"))
            return r.Prompt;
        if (sameField(f, "Data1"))
            return r.Data1;
        if (sameField(f, "Data2"))
            return r.Data2;
        return {};
    });

    JitPipeline* history = add("plSSHistoricalIncome", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FHistoricalIncomeRows.size()))
            return {};
        const TSSHistoricalIncomeRow& r = FHistoricalIncomeRows[static_cast<std::size_t>(i)];
        if (sameField(f, "ParentRecID"))
            return r.ParentRecID;
        if (f.isEmpty())
            return {};
        const int slot = f.right(1).toInt();
        if (slot < 1 || slot > 5 || r.GetYear(slot) <= 0)
            return {};
        if (f.left(17).compare(QLatin1String("ProjectedEarnings"), Qt::CaseInsensitive) == 0)
            return r.GetProjectedEarnings(slot);
        if (f.left(4).compare(QLatin1String("Year"), Qt::CaseInsensitive) == 0)
            return r.GetYear(slot);
        if (f.left(8).compare(QLatin1String("Earnings"), Qt::CaseInsensitive) == 0)
            return r.GetEarnings(slot);
        if (f.left(8).compare(QLatin1String("Footnote"), Qt::CaseInsensitive) == 0)
            return HistoricalIncomeNoteMark(r.GetFootnote(slot));
        return {};
    });
    history->setMasterLink(sdata, S("RecID"), S("ParentRecID"));

    add("plSSPersonData", 0, [this](const QString& f, int i) -> Variant {
        if (i < 0 || i > 1 || (i == 1 && !FData.IncludeSpouse))
            return {};
        const TSSPerson& p = i == 0 ? static_cast<const TSSPerson&>(FData.Client()) : FData.Spouse();
        if (sameField(f, "Person_ID"))
            return Ord(p.CS());
        if (sameField(f, "Name"))
            return p.GetFirstName();
        if (sameField(f, "EarningsMethod_ID"))
            return Ord(p.BenefitMethod);
        if (sameField(f, "EarningsMethodDescrip"))
            return S(SSBenefitMethodNames[static_cast<std::size_t>(Ord(p.BenefitMethod))]);
        if (sameField(f, "CurrentBenefit"))
            return p.CurrentBenefit;
        if (sameField(f, "FRABenefit"))
            return p.SSIncomeFRA;
        if (sameField(f, "IncomeFootnotes"))
            return FHistoricalIncomeNotes.join(QLatin1Char('\n'));
        return {};
    });

    // The grids.
    auto cellWidth = [](const std::vector<double>& widths, int i) {
        return widths.empty() ? 0.0 : widths[static_cast<std::size_t>(i) % widths.size()];
    };
    JitPipeline* incRows = add("plSSIncomeGridRows", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FIncomeGridData.Rows.size()))
            return {};
        if (sameField(f, "RowIdx"))
            return i;
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "ShowHeader"))
            return FData.IncludeSpouse;
        if (sameField(f, "HeaderColumnWidthsCommaText"))
            return FIncomeGridData.HeaderColumnWidthsCommaText;
        if (sameField(f, "ColumnCount"))
            return static_cast<int>(FIncomeGridData.SubHeaders.size());
        if (sameField(f, "ColumnWidthsCommaText"))
            return FIncomeGridData.ColumnWidthsCommaText;
        if (sameField(f, "FooterColumnWidthsCommaText"))
            return FIncomeGridData.FooterColumnWidthsCommaText;
        if (sameField(f, "FooterColumnCount"))
            return static_cast<int>(FIncomeGridData.Footers.size());
        return {};
    });
    JitPipeline* incCols = add("plSSIncomeGridColumns", 0, [this, inRange, cellWidth](const QString& f, int i) -> Variant {
        if (!inRange(i, FIncomeGridData.Columns.size()))
            return {};
        const TSSGridColumnPointer& c = FIncomeGridData.Columns[static_cast<std::size_t>(i)];
        const int k = static_cast<int>(FIncomeGridData.ColumnWidths.size());
        if (sameField(f, "RowIdx"))
            return c.RowID;
        if (sameField(f, "Caption"))
            return c.Caption;
        if (sameField(f, "RightLineStyle"))
            return Ord(c.RightLineStyle);
        if (sameField(f, "Width"))
            return cellWidth(FIncomeGridData.ColumnWidths, i);
        if (sameField(f, "ShowLeftLine"))
            return k > 0 && i % k == 0;
        return {};
    });
    incCols->setMasterLink(incRows, S("RowIdx"), S("RowIdx"));
    add("plSSIncomeGridHeaders", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, static_cast<std::size_t>(FIncomeGridData.Headers.size())))
            return {};
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "Caption"))
            return FIncomeGridData.Headers[i];
        if (sameField(f, "Width"))
            return FIncomeGridData.HeaderWidths[static_cast<std::size_t>(i)];
        if (sameField(f, "ShowLeftLine"))
            return i == 0;
        return {};
    });
    add("plSSIncomeGridSubHeaders", 0, [this, inRange, cellWidth](const QString& f, int i) -> Variant {
        if (!inRange(i, FIncomeGridData.SubHeaders.size()))
            return {};
        const TSSGridReportColumn& c = FIncomeGridData.SubHeaders[static_cast<std::size_t>(i)];
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "Caption"))
            return c.Caption;
        if (sameField(f, "RightLineStyle"))
            return Ord(c.RightLineStyle);
        if (sameField(f, "Width"))
            return cellWidth(FIncomeGridData.ColumnWidths, i);
        if (sameField(f, "ShowLeftLine"))
            return i == 0;
        return {};
    });
    add("plSSIncomeGridFooters", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FIncomeGridData.Footers.size()))
            return {};
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "Caption"))
            return FIncomeGridData.Footers[static_cast<std::size_t>(i)].Caption;
        if (sameField(f, "Width"))
            return FIncomeGridData.FooterWidths[static_cast<std::size_t>(i)];
        if (sameField(f, "ShowLeftLine"))
            return i == 0;
        if (sameField(f, "ShowRightLine"))
            return i > 0;
        return {};
    });
    JitPipeline* accRows = add("plSSAccumGridRows", 0, [this, inRange](const QString& f, int i) -> Variant {
        if (!inRange(i, FAccumGridData.Rows.size()))
            return {};
        if (sameField(f, "RowIdx"))
            return i;
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "ColumnCount"))
            return FAccumGridData.Rows.empty() ? 0 : static_cast<int>(FAccumGridData.Rows.front().Values.size());
        if (sameField(f, "ColumnWidthsCommaText"))
            return FAccumGridData.ColumnWidthsCommaText;
        return {};
    });
    add("plSSAccumGridHeaders", 0, [this, inRange, cellWidth](const QString& f, int i) -> Variant {
        if (!inRange(i, static_cast<std::size_t>(FAccumGridData.Headers.size())))
            return {};
        if (sameField(f, "GroupIdx"))
            return 0;
        if (sameField(f, "Caption"))
            return FAccumGridData.Headers[i];
        if (sameField(f, "Width"))
            return cellWidth(FAccumGridData.ColumnWidths, i);
        if (sameField(f, "ShowLeftLine"))
            return i == 0;
        return {};
    });
    JitPipeline* accCols = add("plSSAccumGridColumns", 0, [this, inRange, cellWidth](const QString& f, int i) -> Variant {
        if (!inRange(i, FAccumGridData.Columns.size()))
            return {};
        const TSSGridColumnPointer& c = FAccumGridData.Columns[static_cast<std::size_t>(i)];
        const int k = static_cast<int>(FAccumGridData.ColumnWidths.size());
        if (sameField(f, "RowIdx"))
            return c.RowID;
        if (sameField(f, "Caption"))
            return c.Caption;
        if (sameField(f, "RightLineStyle"))
            return Ord(c.RightLineStyle);
        if (sameField(f, "Width"))
            return cellWidth(FAccumGridData.ColumnWidths, i);
        if (sameField(f, "ShowLeftLine"))
            return k > 0 && i % k == 0;
        if (sameField(f, "ShowBottomLine"))
            return k > 0 && i / k + 1 == static_cast<int>(FAccumGridData.Rows.size());
        return {};
    });
    accCols->setMasterLink(accRows, S("RowIdx"), S("RowIdx"));
}

} // namespace qarn::socialsecurity
