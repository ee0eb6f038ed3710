// The General Overview: the percent-of-income bar's scale and geometry, the printed lines, and
// the page's figures against the projection on screen and in the printed report.
#include "quickgap/ui/general_overview_page.h"

#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_time_periods.h"
#include "platform/report/data_pipeline.h"
#include "quickgap/general_overview_data.h"
#include "quickgap/ui/average_values_page.h"
#include "quickgap/ui/chart_percent_of_income.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/savings_analysis_page.h"
#include "result_pages_fixture.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "socialsecurity/ss_calc_types.h"
#include "testsupport/label_heights.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace qarn::quickgap {
namespace {

TEST(PercentOfIncomeBar, TheScaleTopsAtTheNextStepOfItsRange)
{
    const std::pair<int, int> cases[] = {{130, 150}, {510, 550}, {1001, 1100}, {40, 100},   {0, 100},    {100, 100},
                                         {101, 125}, {499, 500}, {500, 500},   {999, 1000}, {1000, 1000}};
    for (auto [percent, top] : cases)
        EXPECT_EQ(TChartPercentOfIncome::ScaleMaximum(percent), top) << percent;
}

TEST(PercentOfIncomeBar, TheLevelFollowsThePercentAndAShortBarShowsOnlyItsEnds)
{
    TChartPercentOfIncome bar;
    bar.SetAllowScaling(false);
    bar.resize(360, 420);
    QImage scratch(360, 420, QImage::Format_ARGB32);
    struct Case {
        int percent;
        int height;
        double fromTop; // share of the bar above the level
        QStringList labels;
    };
    const Case cases[] = {
        {100, 420, 0.0, {}},
        {0, 420, 1.0, {}},
        {130, 420, 1.0 - 130.0 / 150.0, {}},
        {60, 90, 0.4, {QStringLiteral("0%"), QStringLiteral("100%")}},
    };
    for (const Case& c : cases) {
        bar.SetPercent(c.percent);
        QPainter p(&scratch);
        bar.PaintChart(p, QRect(0, 0, 360, c.height));
        const QRect r = bar.BarRect();
        EXPECT_NEAR(bar.LevelY(), r.top() + r.height() * c.fromTop, 1.0) << c.percent;
        if (!c.labels.isEmpty())
            EXPECT_EQ(bar.ScaleLabels(), c.labels);
    }
    bar.SetPercent(130);
    QPainter p(&scratch);
    bar.PaintChart(p, QRect(0, 0, 360, 420));
    EXPECT_EQ(bar.ScaleLabels().last(), QStringLiteral("150%"));
}

TEST(PercentOfIncomeBar, CaptionsKeepTheirTextAndALowerRightFooterMakesRoomForThem)
{
    TChartPercentOfIncome bar;
    bar.SetAllowScaling(false);
    bar.SetHeader(QStringLiteral("  Goal\t"));
    EXPECT_EQ(bar.Header(), QStringLiteral("Goal"));
    bar.SetHeader(QStringLiteral("GOAL"));
    EXPECT_EQ(bar.Header(), QStringLiteral("Goal")) << "a change of letter case alone is no change";
    bar.SetFooterPosition(TChartFooterPostion::cfpBottomRight);
    bar.SetPercent(3);
    bar.SetTargetCaption(QStringLiteral("The estimated average monthly income in retirement is $210."));
    bar.SetFooter(QStringLiteral("The estimated income is 97% less the Retirement Income Needed."));
    QImage scratch(300, 260, QImage::Format_ARGB32);
    QPainter p(&scratch);
    bar.PaintChart(p, QRect(0, 0, 300, 260));
    EXPECT_EQ(bar.UsedFooterPosition(), TChartFooterPostion::cfpBottom) << "the captions at the foot of the bar would meet the footer";
}

TEST(GeneralOverviewLines, PlusSignsNeedTwoLinesAndUnknownFieldsAreNull)
{
    TdmRetireGeneralOverview rpt;
    rpt.AddLine(TGeneralValueType::gvtIncomeNeeded, false, QStringLiteral("Client"), QStringLiteral("$1"), QStringLiteral("$2"));
    rpt.AddPlusToLastLine(TGeneralValueType::gvtIncomeNeeded);
    EXPECT_FALSE(rpt.Lines(TGeneralValueType::gvtIncomeNeeded).back().ShowPlusSign);
    rpt.AddLine(TGeneralValueType::gvtIncomeNeeded, true, QStringLiteral("Spouse"), QStringLiteral("$3"), QStringLiteral("$4"));
    rpt.AddPlusToLastLine(TGeneralValueType::gvtIncomeNeeded);
    EXPECT_TRUE(rpt.Lines(TGeneralValueType::gvtIncomeNeeded).back().ShowPlusSign);
    rpt.AddLine(TGeneralValueType::gvtSavingsSolution, false, QStringLiteral("Lump Sum"), QStringLiteral("$9"));
    rpt.BeforePrint();
    report::JitPipeline* needs = rpt.Pipeline(QStringLiteral("plGONeeds"));
    needs->moveTo(1);
    EXPECT_EQ(needs->fieldValue(QStringLiteral("indent")).toString(), QStringLiteral("Spouse"));
    EXPECT_EQ(needs->fieldValue(QStringLiteral("Caption")).toString(), QString());
    EXPECT_TRUE(needs->fieldValue(QStringLiteral("Notation")).isNull()) << "the needs have no notation";
    needs->moveTo(2);
    EXPECT_TRUE(needs->fieldValue(QStringLiteral("Value1")).isNull()) << "outside the list";
    report::JitPipeline* solutions = rpt.Pipeline(QStringLiteral("plGOSolutions"));
    EXPECT_EQ(solutions->fieldValue(QStringLiteral("Value")).toString(), QStringLiteral("$9"));
    rpt.Clear();
    EXPECT_EQ(rpt.IncomeNeedAllYears, QStringLiteral("N/A"));
}

class GeneralOverviewPageTest : public ResultPagesFixture {};

TEST_F(GeneralOverviewPageTest, ShowsAndPrintsTheProjectionsNeedsIncomesAndSolutions)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireSavingValues& v = w->RetireCalcs().RetireValues();
    const engine::TRetireValuesTimePeriod& avg = v.Averages();
    const engine::TRetireValuesTimePeriod& first = v.MonthlyAvgs()[0];
    auto money = [](core::Money m) { return core::Format(QStringLiteral("%.0m"), {m}); };
    EXPECT_EQ(page->RowTexts(QStringLiteral("Client")),
              QStringList(
                  {QStringLiteral("Client"), money(first.GetNeed(TClientSpouse::csClient)), money(avg.GetNeed(TClientSpouse::csClient))}));
    EXPECT_EQ(page->RowTexts(QStringLiteral("Total Need")).value(2), money(avg.TotalNeed()));
    using RT = plans::TRetireAccountRequestType;
    const QString totalIncome = money(avg.GetTotalIncome({}, {RT::rartTransfer}, plans::TRetireIncomeTaxType::rittAfterTax));
    EXPECT_EQ(page->RowTexts(QStringLiteral("Total Income")).value(2), totalIncome);
    EXPECT_EQ(page->RowTexts(QStringLiteral("Estimated Average Monthly Shortfall")).value(2),
              money(std::max(avg.Shortfall(), core::Money())));
    EXPECT_FALSE(page->RowTexts(QStringLiteral("Additional Monthly Savings")).isEmpty());
    EXPECT_EQ(page->RowTexts(QStringLiteral("Lump Sum Today")).value(1),
              money(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, false, 0)));
    EXPECT_FALSE(page->RowTexts(QStringLiteral("Spouse")).isEmpty()) << "the spouse's need row and fully-funded date";

    // The bar states the funded share of the average need.
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    cfg.ShortfallCalcMethod = settings::TGapShortfallCalcMethod::gscmPercentFunded;
    page->UpdateIncomeChart();
    EXPECT_EQ(page->Chart()->Percent(), avg.Shortfall() > core::Money() ? static_cast<int>(avg.PercentFunded()) : 100);
    EXPECT_TRUE(page->Chart()->Header().endsWith(money(avg.TotalNeed())));
    look(*page, QStringLiteral("general_overview.png"));

    // Printing runs the projection again, which makes its periods anew.
    const QString totalNeed = money(avg.TotalNeed());
    const QString clientNeed = money(avg.GetNeed(TClientSpouse::csClient));
    ASSERT_TRUE(w->PreparePrint());
    const QByteArray pdf = testsupport::WindowReportPdf(master, *w, QStringLiteral("1690"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = testsupport::PdfTextOf(pdf);
    for (const QString& figure : {QStringLiteral("General Overview"), QStringLiteral("Total Income Needed"), totalNeed, totalIncome,
                                  QStringLiteral("Additional Lump Sum at Retirement")})
        EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
    EXPECT_EQ(page->ReportData().Lines(TGeneralValueType::gvtIncomeSource).front().Notation,
              page->GetPersonFirstName(TClientSpouse::csClient));
    keep(pdf, QStringLiteral("gap_general_values.pdf"));

    // The print leaves the page on screen as it was: its sources, their total and the shortfall.
    settle();
    EXPECT_EQ(page->RowTexts(QStringLiteral("Total Income")).value(2), totalIncome);
    EXPECT_FALSE(page->RowTexts(QStringLiteral("Estimated Average Monthly Shortfall")).isEmpty());
    EXPECT_FALSE(page->RowTexts(page->GetPersonFirstName(TClientSpouse::csClient)).isEmpty()) << "the client's heading";
    EXPECT_EQ(page->RowTexts(QStringLiteral("Client")).value(2), clientNeed);
}

// A couple whose retirements the calendar has passed (they retire this month, at today's age): the
// page's earliest fully funded retirement and the print leave the retirement ages typed in, so the
// screen and the printed Data and Assumptions tell the same ages and Social Security start.
TEST_F(GeneralOverviewPageTest, RetirementsThatHavePassedStayAsTypedThroughThePrint)
{
    auto w = openHousehold(true);
    setBirthDate(*w, TClientSpouse::csClient, core::EncodeDate(1955, 4, 12)); // 64 in 2019
    setBirthDate(*w, TClientSpouse::csSpouse, core::EncodeDate(1959, 9, 3));  // 66 in 2025
    engine::TRetirePerson& client = w->RetireCalcs().Client();
    ASSERT_EQ(client.RetireDate(), core::EncodeDate(2026, 6, 30)) << "retiring this month";
    const int age = client.RetireAgeInt();
    const double ssStart = client.SocialSecurity().SSStartAge();
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    // No month is left to save in: the monthly figures do not apply (the lump sum still does).
    EXPECT_EQ(page->RowTexts(QStringLiteral("Additional Monthly Savings")).value(1), QStringLiteral("N/A"));
    EXPECT_NE(page->RowTexts(QStringLiteral("Lump Sum at Retirement")).value(1), QStringLiteral("N/A"));
    look(*page, QStringLiteral("general_overview_no_month_left.png"));
    if (auto* solutions = pageOf<TfrmDBCalcSavingsAnalysis>(*w)) {
        ASSERT_EQ(solutions->Scenario().Bars.size(), 1u) << "cost of waiting: starting today only";
        EXPECT_TRUE(solutions->Scenario().Bars[0].NotApplicable);
        look(*solutions, QStringLiteral("cost_of_waiting_no_month_left.png"));
    }
    ASSERT_TRUE(w->PreparePrint());
    EXPECT_EQ(client.RetireAgeInt(), age);
    EXPECT_DOUBLE_EQ(client.SocialSecurity().SSStartAge(), ssStart);
    const QString data = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1175")));
    const QStringList lines = data.split(QLatin1Char('\n'));
    const auto retireAge = std::find_if(lines.begin(), lines.end(),
                                        [](const QString& l) { return l.trimmed().startsWith(QStringLiteral("Retirement Age")); });
    ASSERT_NE(retireAge, lines.end());
    EXPECT_EQ(retireAge->simplified(), QStringLiteral("Retirement Age %1").arg(age));
    EXPECT_TRUE(data.contains(core::GetYearsDescription(ssStart, false, false, true))) << data.toStdString();
    const QString overview = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1690"))).simplified();
    EXPECT_TRUE(overview.contains(QStringLiteral("Additional Monthly Savings N/A"))) << overview.toStdString();
}

TEST_F(GeneralOverviewPageTest, ChangingTheShortfallMethodRedrawsTheBarAndKeepsTheSetting)
{
    auto w = openHousehold(false);
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RowTexts(QStringLiteral("Spouse")).isEmpty()) << "no spouse rows without a spouse";
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    page->ShortfallMethod()->setCurrentIndex(1);
    EXPECT_EQ(cfg.ShortfallCalcMethod, settings::TGapShortfallCalcMethod::gscmFundingAvailable);
    const bool error = !page->ChartError()->isHidden();
    EXPECT_NE(error, !page->Chart()->isHidden());
    if (!error)
        EXPECT_TRUE(page->Chart()->TargetCaption().contains(QStringLiteral("current funding")) ||
                    page->Chart()->TargetCaption().startsWith(QStringLiteral("Estimated calculation meets")));
    page->ShortfallMethod()->setCurrentIndex(0);
    EXPECT_EQ(cfg.ShortfallCalcMethod, settings::TGapShortfallCalcMethod::gscmPercentFunded);
    EXPECT_FALSE(page->Chart()->isHidden());
}

// The option panels beside the pages slide back once the adviser works elsewhere in the window:
// the panels of the side column (the General Overview's "Shortfall Config") and the "Chart
// Options" of the chart pages (Average Values).
TEST_F(GeneralOverviewPageTest, OptionPanelsHideWhenTheFocusLeavesThem)
{
    auto w = openHousehold(false);
    QApplication::setActiveWindow(w.get());
    settle();
    auto* overview = pageOf<TfrmDBCalcGeneralOverview>(*w);
    auto* average = pageOf<TfrmDBCalcAverageValues>(*w);
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(average, nullptr);
    struct Case {
        QWidget* Page;
        QAbstractButton* Button;
        QWidget* Panel;
    };
    const Case cases[] = {
        {overview, overview->Panels().Button(QStringLiteral("dpnlDisplayOptions")),
         overview->Panels().Panel(QStringLiteral("dpnlDisplayOptions"))},
        {average, average->findChild<QToolButton*>(QStringLiteral("btnChartOptions")),
         average->findChild<QScrollArea*>(QStringLiteral("dpnlChartOptions"))},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.Button, nullptr);
        ASSERT_NE(c.Panel, nullptr);
        c.Page->raise();
        c.Button->click();
        settle();
        ASSERT_TRUE(c.Panel->isVisible()) << c.Page->objectName().toStdString();
        EXPECT_TRUE(c.Panel->isAncestorOf(QApplication::focusWidget())) << "the panel takes the focus";
        // Working elsewhere in the window: an editor of the data entry.
        QWidget* elsewhere = w->DataEntry().Person(TClientSpouse::csClient).Editor(QStringLiteral("curPaycheckIncome"));
        ASSERT_NE(elsewhere, nullptr);
        elsewhere->setFocus();
        settle();
        EXPECT_FALSE(c.Panel->isVisible()) << c.Page->objectName().toStdString();
        EXPECT_FALSE(c.Button->isChecked());
    }
}

// Each known income is listed under its owner: the client's rental income under the client, one
// that both own under its own heading, never under the spouse.
TEST_F(GeneralOverviewPageTest, AKnownIncomeIsListedUnderItsOwner)
{
    auto w = openHousehold(true);
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    using engine::TKnownIncomeEnding;
    using engine::TKnownIncomeStarting;
    auto& known = w->RetireCalcs().KnownIncomeActs();
    known.AddAccount(1, QStringLiteral("Rental"), engine::TRetireActOwner::raoClient, core::Money::fromDouble(1200), 12, 2, 2, true,
                     TKnownIncomeStarting::kisOwnerRetire, 0, TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
    w->RetireCalcs().Invalidate();
    page->UpdateDisplay(true);
    QStringList order; // headings as "#name", income rows by caption
    for (const TGeneralReportLine& l : page->ReportData().Lines(TGeneralValueType::gvtIncomeSource))
        order << (l.Notation.isEmpty() ? l.Caption + l.Indent : QStringLiteral("#") + l.Notation);
    const int client = order.indexOf(QStringLiteral("#") + page->GetPersonFirstName(TClientSpouse::csClient));
    const int spouse = order.indexOf(QStringLiteral("#") + page->GetPersonFirstName(TClientSpouse::csSpouse));
    const int rental = order.indexOf(QStringLiteral("Known incomes"));
    ASSERT_GE(rental, 0) << order.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(client < rental && rental < spouse) << order.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(order.contains(QStringLiteral("#Joint")));

    known.AddAccount(2, QStringLiteral("Annuity"), engine::TRetireActOwner::raoBoth, core::Money::fromDouble(800), 12, 2, 2, true,
                     TKnownIncomeStarting::kisFirstRetire, 0, TKnownIncomeEnding::kieBothDeceased, 0, 0, 100);
    w->RetireCalcs().Invalidate();
    page->UpdateDisplay(true);
    order.clear();
    for (const TGeneralReportLine& l : page->ReportData().Lines(TGeneralValueType::gvtIncomeSource))
        order << (l.Notation.isEmpty() ? l.Caption + l.Indent : QStringLiteral("#") + l.Notation);
    EXPECT_EQ(order.count(QStringLiteral("Known incomes")), 2) << order.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(order.lastIndexOf(QStringLiteral("Known incomes")), order.indexOf(QStringLiteral("#Joint")));
    EXPECT_GT(order.indexOf(QStringLiteral("#Joint")),
              order.indexOf(QStringLiteral("#") + page->GetPersonFirstName(TClientSpouse::csSpouse)));
}

// Every total of the General Overview is the sum of the rows above it, on screen and in print: a
// lump sum is listed once, among the household's other accounts ("Lump sum(s)"), never also
// under its own name as if it were the client's plan.
TEST_F(GeneralOverviewPageTest, EveryTotalIsTheSumOfItsRows)
{
    auto w = openHousehold(false);
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireCalcs& calcs = w->RetireCalcs();
    engine::TLumpSumAct& sale = calcs.LumpSumActs().AddAct(9104);
    sale.SetName(QStringLiteral("Cabin Sale"));
    sale.SetTrigger(0);
    sale.SetTriggerValue(66);
    sale.SetDistValue(core::Money::fromUnits(120000));
    engine::TKnownIncomeAct& rent = calcs.KnownIncomeActs().AddAct(9103);
    rent.SetName(QStringLiteral("Rental House"));
    rent.SetOwner(plans::TRetireActOwner::raoClient);
    rent.SetPayValue(core::Money::fromUnits(1200));
    rent.SetPayPerYear(12);
    calcs.Invalidate();

    // "$1,234", "+ $1,234" or "($12)" in dollars.
    auto dollars = [](QString t) {
        t.remove(QLatin1Char('+')).remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        const bool negative = t.startsWith(QLatin1Char('('));
        t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return (negative ? -1 : 1) * t.toDouble();
    };
    struct Section {
        TGeneralValueType type;
        const char* total;
    };
    for (const Section& section : {Section{TGeneralValueType::gvtIncomeNeeded, "Total Income Needed"},
                                   Section{TGeneralValueType::gvtIncomeSource, "Total Income"}}) {
        page->UpdateDisplay(true);
        std::vector<TGeneralReportLine> rows;
        const TGeneralReportLine* total = nullptr;
        for (const TGeneralReportLine& l : page->ReportData().Lines(section.type)) {
            if (l.Caption == QLatin1String(section.total))
                total = &l;
            else if (l.Notation.isEmpty())
                rows.push_back(l);
        }
        if (section.type == TGeneralValueType::gvtIncomeNeeded && !total)
            continue; // a single need has no total line
        ASSERT_NE(total, nullptr) << section.total;
        QStringList captions;
        for (const TGeneralReportLine& l : rows)
            captions << l.Caption + l.Indent;
        // Rows are written in whole dollars: each may be half a dollar off.
        const double slack = 0.5 * rows.size() + 0.5;
        for (int column = 1; column <= 2; ++column) {
            double sum = 0;
            for (const TGeneralReportLine& l : rows)
                sum += dollars(column == 1 ? l.Value1 : l.Value2);
            EXPECT_NEAR(sum, dollars(column == 1 ? total->Value1 : total->Value2), slack)
                << section.total << " column " << column << ": " << captions.join(QStringLiteral(" | ")).toStdString();
        }
        if (section.type == TGeneralValueType::gvtIncomeSource) {
            EXPECT_EQ(captions.count(QStringLiteral("Lump sum(s)")), 1) << captions.join(QStringLiteral(" | ")).toStdString();
            EXPECT_FALSE(captions.contains(QStringLiteral("Cabin Sale"))) << captions.join(QStringLiteral(" | ")).toStdString();
        }
        // The screen shows the same rows and total.
        const std::vector<TGeneralReportLine> printed = rows;
        const QString printedTotal = total->Value2;
        page->UpdateDisplay(false);
        settle();
        for (const TGeneralReportLine& l : printed)
            EXPECT_EQ(dollars(page->RowTexts(l.Caption).value(2)), dollars(l.Value2)) << l.Caption.toStdString();
        EXPECT_EQ(dollars(page->RowTexts(QLatin1String(section.total)).value(2)), dollars(printedTotal)) << section.total;
    }
    look(*page, QStringLiteral("general_overview_lump_sum.png"));
}

// A client without a plan: the Overview report and Data and Assumptions name the plan alike.
TEST_F(GeneralOverviewPageTest, APersonWithoutAPlanPrintsNoneInEveryReport)
{
    auto w = openHousehold(false, false);
    ASSERT_TRUE(w->PreparePrint());
    for (const char* report : {"1734", "1175"}) {
        const QString text = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QString::fromLatin1(report)));
        ASSERT_FALSE(text.isEmpty()) << report;
        EXPECT_TRUE(text.contains(QStringLiteral("(None)"))) << report << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Unassigned"))) << report << "\n" << text.toStdString();
    }
}

// At 1600 pixels with the inputs beside it the page shows both figure columns whole beside the chart.
// On a 1600 by 1000 and on a 1280 by 800 screen, with the inputs open beside the page, both figure
// columns and their headings show whole beside the bar.
TEST_F(GeneralOverviewPageTest, BothFigureColumnsAreWholeAt1600And1280PixelsWithTheInputsOpen)
{
    for (const QSize screen : {QSize(1600, 900), QSize(1280, 720)}) {
        SCOPED_TRACE(screen.width());
        auto w = openHousehold(true);
        w->resize(screen);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QStringLiteral("General Overview"))
                    tabs->setCurrentIndex(i);
        settle();
        auto* page = w->findChild<TfrmDBCalcGeneralOverview*>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        QScrollArea* figures = nullptr;
        for (QScrollArea* s : page->findChildren<QScrollArea*>())
            if (s->widget() && s->widget()->objectName() == QStringLiteral("lcRetireIncomes"))
                figures = s;
        ASSERT_NE(figures, nullptr);
        EXPECT_GE(figures->viewport()->width(), figures->widget()->minimumSizeHint().width());
        EXPECT_FALSE(figures->horizontalScrollBar()->isVisible());
        EXPECT_GE(page->Chart()->width(), page->Chart()->minimumWidth());
        EXPECT_EQ(testsupport::SqueezedLabels(*figures->widget()).join(QStringLiteral("; ")), QString());
        look(*w, QStringLiteral("general_overview_%1.png").arg(screen.width()));
    }
}

// A client in a defined-benefit plan without the spouse in the illustration: the Overview keeps
// the partner's rows while the client has the partner's birth date (the survivor options are
// worked out for that partner), and has none without it.
TEST_F(GeneralOverviewPageTest, TheOverviewShowsThePartnersRowsWithTheSpouseOrThePartnersBirthDate)
{
    auto w = openTeacherHousehold();
    auto* page = dynamic_cast<TfrmPensionOverview*>(w->LastCalcPage());
    ASSERT_NE(page, nullptr);
    const QString spouse = page->GetPersonFirstName(TClientSpouse::csSpouse);
    page->UpdateDisplay(false);
    const QString age = page->HeaderValue(spouse, 2);
    EXPECT_FALSE(age.isEmpty());
    EXPECT_FALSE(page->HeaderValue(spouse + QStringLiteral(" Life Expectancy (Age)"), 1).isEmpty());
    w->DataEntry().SetIncludeSpouse(false);
    settle();
    ASSERT_FALSE(w->RetireCalcs().HasSpouse());
    ASSERT_NE(w->RetireCalcs().Client().DBAct(), nullptr);
    ASSERT_TRUE(w->RetireCalcs().Client().SpousesDOBValid());
    page->UpdateDisplay(false);
    EXPECT_EQ(page->HeaderValue(spouse, 2), age) << "the partner's age on the client's retirement";
    EXPECT_FALSE(page->HeaderValue(spouse, 1).isEmpty());
    EXPECT_TRUE(page->HeaderValue(spouse + QStringLiteral(" Life Expectancy (Age)"), 1).isEmpty())
        << "no life expectancy is worked out for a partner outside the illustration";
    EXPECT_FALSE(page->HeaderValue(QStringLiteral("Life Expectancy (Age)"), 1).isEmpty()) << "the client's own row stays";
    ASSERT_TRUE(w->PreparePrint());
    const QString printed = testsupport::PdfTextOf(testsupport::WindowReportPdf(master, *w, QStringLiteral("1734")));
    EXPECT_TRUE(printed.contains(spouse + QStringLiteral("'s Age"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(spouse + QStringLiteral("'s Life Expectancy"))) << printed.toStdString();

    auto* partnersBirth = static_cast<TQGDateEdit*>(
        w->DataEntry().Person(TClientSpouse::csClient).Editor(QStringLiteral("dteDBSpousesDOB")));
    partnersBirth->SetValue(core::DateTime());
    emit partnersBirth->editingFinished();
    settle();
    ASSERT_FALSE(w->RetireCalcs().Client().SpousesDOBValid());
    page->UpdateDisplay(false);
    for (const QString& caption : {QStringLiteral("Spouse"), spouse})
        EXPECT_TRUE(page->HeaderValue(caption, 1).isEmpty() && page->HeaderValue(caption, 2).isEmpty()) << caption.toStdString();
}

// Delia, retired without pay on her Social Security, waits a year for Dan's retirement: the
// first year's column is the household's first year with a need, on screen and in print,
// instead of that waiting year's $0 need and $0 income.
TEST_F(GeneralOverviewPageTest, TheFirstYearColumnIsTheFirstYearTheHouseholdNeedsAnIncome)
{
    const auto late = testsupport::ClockAt(2026, 12, 30);
    auto person = [&](TClientSpouse aCS, core::DateTime aDOB, int aAge, int aMonth, int aPay) {
        db::TDBDataset& row = master.GetCSDataset(aCS);
        row.Edit();
        row.FieldByName(QStringLiteral("DOB")).SetAsDateTime(aDOB);
        row.FieldByName(QStringLiteral("RetireAge")).SetAsInteger(aAge);
        row.FieldByName(QStringLiteral("RetireMonth")).SetAsInteger(aMonth);
        row.FieldByName(QStringLiteral("PayPerYear")).SetAsInteger(12);
        row.FieldByName(QStringLiteral("PaycheckValue")).SetAsInteger(aPay);
        if (aPay == 0) {
            row.FieldByName(QStringLiteral("SSValueMethod"))
                .SetAsInteger(static_cast<int>(socialsecurity::TSocialSecurityValueMethod::ssvmSpecificValue));
            row.FieldByName(QStringLiteral("SSSpecificValue")).SetAsFloat(2100);
        }
        row.Post();
    };
    master.SetHasSpouse(true);
    master.GetCSDataset(TClientSpouse::csSpouse).Refresh();
    person(TClientSpouse::csClient, core::EncodeDate(1958, 6, 15), 65, 6, 0);
    person(TClientSpouse::csSpouse, core::EncodeDate(1960, 1, 1), 67, 12, 8000);
    auto w = openLoaded();
    w->DataEntry().SetIncludeSpouse(true);
    settle();
    auto* page = pageOf<TfrmDBCalcGeneralOverview>(*w);
    ASSERT_NE(page, nullptr);
    engine::TRetireValuesTimePeriods& years = w->RetireCalcs().RetireValues().MonthlyAvgs();
    ASSERT_EQ(years[0].Year(), 2027);
    ASSERT_EQ(years[0].TotalNeed(), core::Money()) << "Dan works through 2027";
    const engine::TRetireValuesTimePeriod* dans = years.ByYear(2028);
    ASSERT_NE(dans, nullptr);
    auto money = [](core::Money m) { return core::Format(QStringLiteral("%.0m"), {m}); };
    EXPECT_EQ(page->RowTexts(QStringLiteral("Total Need")).value(1), money(dans->TotalNeed()));
    EXPECT_EQ(page->RowTexts(QStringLiteral("Spouse")).value(1), money(dans->GetNeed(TClientSpouse::csSpouse)));
    using RT = plans::TRetireAccountRequestType;
    const QString income = money(dans->GetTotalIncome({}, {RT::rartTransfer}, plans::TRetireIncomeTaxType::rittAfterTax));
    EXPECT_NE(income, QStringLiteral("$0"));
    EXPECT_EQ(page->RowTexts(QStringLiteral("Total Income")).value(1), income);
    page->UpdateDisplay(true);
    QStringList socialSecurity;
    for (const TGeneralReportLine& l : page->ReportData().Lines(TGeneralValueType::gvtIncomeSource))
        if ((l.Caption + l.Indent) == QStringLiteral("Social Security"))
            socialSecurity << l.Value1;
    ASSERT_EQ(socialSecurity.size(), 2);
    EXPECT_FALSE(socialSecurity.contains(QStringLiteral("$0"))) << socialSecurity.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace qarn::quickgap
