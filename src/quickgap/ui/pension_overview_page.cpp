#include "quickgap/ui/pension_overview_page.h"

#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/format.h"
#include "core/number_text.h"
#include "db/field_setters.h"
#include "engine/accounts/social_security_act.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/pension/db_cash_account.h"
#include "engine/pension/db_iss_crediting.h"
#include "engine/pension/db_retire_eligibility.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/retire_act_mgr.h"
#include "plans/db_crediting.h"
#include "plans/pension_plan.h"
#include "quickgap/db_option_data.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_page_captions.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/ui/fas_method_dialog.h"
#include "quickgap/ui/overview_value_grid.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

using core::Money;

QString overviewMoney(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
QString overviewDate(core::DateTime d) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, d); }
QString overviewYears(double aYears) { return core::GetYearsDescription(aYears, true, false, true); }

// The funding search runs between a need adjusted by -90% and +200%; outside that range it only
// reports which end was passed. Without a need there is nothing to fund (a need of nothing is
// "funded" at any adjustment), so no percent is shown.
QString overviewFundedText(double aFunded, bool aHasNeed)
{
    if (!aHasNeed)
        return QStringLiteral("N/A");
    if (aFunded == -1.0)
        return QStringLiteral("Under 10%");
    if (aFunded < 0)
        return QStringLiteral("Over 300%");
    return core::Format(QStringLiteral("%.1f%%"), {aFunded});
}

QGroupBox* overviewGroup(QWidget* aParent, QVBoxLayout* aLayout, const QString& aName, const QString& aCaption)
{
    auto* g = new QGroupBox(aCaption, aParent);
    g->setObjectName(aName);
    new QVBoxLayout(g);
    aLayout->addWidget(g);
    return g;
}

QString termOf(engine::TDBAccount& aAct, plans::TDBPlanTerminology aTerm, const char* aDefault)
{
    const QString t = aAct.DBPlan() ? aAct.DBPlan()->Terms().Term(aTerm) : QString();
    return t.isEmpty() ? QString::fromLatin1(aDefault) : t;
}

// "Estimated %s Balance at Retirement", " Account" added to a name that does not end in it.
QString overviewCashCaption(const QString& aName)
{
    const QString name = aName.trimmed();
    return QStringLiteral("Estimated %1 Balance at Retirement").arg(name.endsWith(QStringLiteral("Account")) ? name : name + QStringLiteral(" Account"));
}

enum TOverviewOptionColumn {
    ocSelected, ocName, ocSavingsToday, ocSavingsInMonths, ocBothIncome, ocBothPercent, ocInitialCost, ocLifetimeCost,
    ocClientIncome, ocClientPercent, ocSpouseIncome, ocSpousePercent, ocOptionColumnCount
};

} // namespace

TfrmPensionOverview::TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                                         TdmDBCalcs* aDBCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aRetireCalcs, aPenData, aAdvanced, aDBCalcs)
{
    setObjectName(QStringLiteral("TfrmPensionOverview"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dpnlMain"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("lctrlData"));
    scroll->setWidget(content);
    auto* lay = new QVBoxLayout(content);

    lgActMsgs_ = overviewGroup(content, lay, QStringLiteral("lgActMsgs"), QStringLiteral("Warnings and Errors for Accounts"));
    grdActMsgs_ = new QTableWidget(0, 3, lgActMsgs_);
    grdActMsgs_->setHorizontalHeaderLabels({QString(), QStringLiteral("Account"), QStringLiteral("Message")});
    grdActMsgs_->verticalHeader()->hide();
    grdActMsgs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdActMsgs_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdActMsgs_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grdActMsgs_->setColumnWidth(0, 70);
    lgActMsgs_->layout()->addWidget(grdActMsgs_);

    lgRetireValues_ = overviewGroup(content, lay, QStringLiteral("lgRetireValues"), QStringLiteral("Values for %s"));
    grdHeader_ = new TOverviewValueGrid(lgRetireValues_, QStringLiteral("grdHeader"),
                                        {QString(), QStringLiteral("Today"), QStringLiteral("At Retirement")}, 2);
    lgRetireValues_->layout()->addWidget(grdHeader_);

    lgSocialSecurityAct_ = overviewGroup(content, lay, QStringLiteral("lgSocialSecurityAct"), QStringLiteral("Social Security"));
    grdSocialSecurity_ = new TOverviewValueGrid(lgSocialSecurityAct_, QStringLiteral("grdSocialSecurity"), {}, 1);
    lgSocialSecurityAct_->layout()->addWidget(grdSocialSecurity_);
    lblSSDetails_ = new QLabel(lgSocialSecurityAct_);
    lblSSDetails_->setWordWrap(true);
    lblSSDetails_->setTextFormat(Qt::RichText);
    lgSocialSecurityAct_->layout()->addWidget(lblSSDetails_);

    lgDCAct_ = overviewGroup(content, lay, QStringLiteral("lgDCAct"), QStringLiteral("Retirement Account"));
    grdDCAct_ = new TOverviewValueGrid(lgDCAct_, QStringLiteral("grdDCAct"), {QString(), QStringLiteral("Pre-Tax"), QStringLiteral("Roth")}, 2);
    lgDCAct_->layout()->addWidget(grdDCAct_);
    lgAddSavings_ = overviewGroup(content, lay, QStringLiteral("lgAddSavings"), QStringLiteral("Additional Savings"));
    grdAddSavings_ = new TOverviewValueGrid(lgAddSavings_, QStringLiteral("grdAddSavings"), {}, 1);
    lgAddSavings_->layout()->addWidget(grdAddSavings_);
    lblAddSavingsMsg_ = new QLabel(lgAddSavings_);
    lblAddSavingsMsg_->setWordWrap(true);
    lgAddSavings_->layout()->addWidget(lblAddSavingsMsg_);

    lgDBAct_ = overviewGroup(content, lay, QStringLiteral("lgDBAct"), QStringLiteral("Annual Calculation"));
    grdDBCalc_ = new TOverviewValueGrid(lgDBAct_, QStringLiteral("grdDBCalc"), {}, 1);
    lgDBAct_->layout()->addWidget(grdDBCalc_);
    auto* fasRow = new QHBoxLayout;
    btnFASMethod_ = new QPushButton(QStringLiteral("FAS Calculation Method..."), lgDBAct_);
    btnFASMethod_->setObjectName(QStringLiteral("btnFASMethod"));
    connect(btnFASMethod_, &QPushButton::clicked, this, [this] { OpenFASMethod(btnFASMethod_); });
    fasRow->addWidget(btnFASMethod_);
    fasRow->addStretch();
    static_cast<QVBoxLayout*>(lgDBAct_->layout())->addLayout(fasRow);
    auto* options = new QLabel(QStringLiteral("Survivor Benefit Options"), lgDBAct_);
    QFont bold = options->font();
    bold.setBold(true);
    options->setFont(bold);
    lgDBAct_->layout()->addWidget(options);
    grdOptions_ = new QTableWidget(0, ocOptionColumnCount, lgDBAct_);
    grdOptions_->setObjectName(QStringLiteral("grdOptions"));
    grdOptions_->verticalHeader()->hide();
    grdOptions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdOptions_->setSelectionMode(QAbstractItemView::NoSelection);
    grdOptions_->setWordWrap(false);
    grdOptions_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdOptions_->horizontalHeader()->setSectionResizeMode(ocName, QHeaderView::Interactive);
    grdOptions_->setColumnWidth(ocName, 240);
    connect(grdOptions_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == ocSelected)
            SelectOptionRow(row);
    });
    lgDBAct_->layout()->addWidget(grdOptions_);

    lgPlanNotes_ = overviewGroup(content, lay, QStringLiteral("lgPlanNotes"), QStringLiteral("Calculation Notes"));
    lblPlanNotes_ = new QLabel(lgPlanNotes_);
    lblPlanNotes_->setWordWrap(true);
    lgPlanNotes_->layout()->addWidget(lblPlanNotes_);
    lay->addStretch();
    lgActMsgs_->hide();
}

TfrmPensionOverview::~TfrmPensionOverview() = default;

TfrmDBCalcBaseFrameClass TfrmPensionOverview::ClassInfo()
{
    static const TDBCalcPageClassInfo info = [] {
        TDBCalcPageClassInfo c;
        c.ClassName = QStringLiteral("TfrmPensionOverview");
        c.PageOrder = 5;
        c.Descrip = QStringLiteral("Provides an overview of the various values at retirement.");
        c.PageName = QStringLiteral("Overview");
        c.Required = true;
        c.ImageBase = QStringLiteral("OVERVIEW");
        c.PageType = TGapPageType::gptOverview;
        c.CalcReportPageName = QStringLiteral("Gap_Overview");
        c.Create = [](QWidget* owner, TdmDBCalcs* dbCalcs, engine::TRetireCalcs& calcs, TdmFedPenData& data,
                      bool advanced) -> TfrmDBCalcBaseFrame* { return new TfrmPensionOverview(owner, calcs, data, advanced, dbCalcs); };
        return c;
    }();
    return &info;
}

bool TfrmPensionOverview::IsDBPlan() const { return FRetireCalcs.Person(WorkingWith()).PensionActType() == 1; }

engine::TDBAccount* TfrmPensionOverview::GetPersonDBAct() const { return IsDBPlan() ? FRetireCalcs.Person(WorkingWith()).DBAct() : nullptr; }

QString TfrmPensionOverview::HeaderValue(const QString& aCaption, int aColumn) const { return grdHeader_->Value(aCaption, aColumn); }

void TfrmPensionOverview::UpdateDisplay(bool aState)
{
    if (aState)
        return;
    ++updates_;
    ++FLoading;
    // Every value below comes from a fresh calculation.
    FRetireCalcs.Invalidate();
    engine::TRetirePerson& person = FRetireCalcs.Person(WorkingWith());
    const unsigned char planType = person.PensionActType();
    lgRetireValues_->setTitle(QStringLiteral("Values for %1").arg(GetPersonFirstName(WorkingWith())));
    UpdateHeader(person);
    UpdateSocialSecurity(person);
    engine::TDCAccount* dc = planType == 2 ? person.DCAct() : nullptr;
    engine::TDBAccount* db = planType == 1 ? person.DBAct() : nullptr;
    const bool showDC = planType == 0 || planType == 2;
    lgDCAct_->setVisible(showDC && dc);
    lgAddSavings_->setVisible(showDC && dc);
    lgDBAct_->setVisible(db != nullptr);
    if (showDC)
        UpdateDCAct(WorkingWith(), dc);
    else if (db)
        UpdateDBAct(person, *db);
    UpdateActMsgs();
    UpdatePlanNotes(person);
    --FLoading;
    SetDirty(false);
    fundingShown_ = false;
    const int update = updates_;
    QTimer::singleShot(0, this, [this, update] { showFunding(update); });
}

void TfrmPensionOverview::UpdateHeader(engine::TRetirePerson& aPerson)
{
    grdHeader_->Clear();
    grdHeader_->AddRow(QStringLiteral("Date"), {overviewDate(core::Clock::today()), overviewDate(aPerson.RetireDate())});
    grdHeader_->AddRow(QStringLiteral("Age"), {overviewYears(aPerson.CurrentAge()), overviewYears(aPerson.RetireAgeDbl())});
    UpdateLifeExpectancy(aPerson);
    engine::TPensionAccount* plan = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    if (plan && plan->ShowYOS())
        grdHeader_->AddRow(QStringLiteral("Years of Service (YOS)"), {overviewYears(aPerson.CurrentYOS()), overviewYears(aPerson.RetireYOS())});
    const TClientSpouse other = WorkingWith() == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    if (FRetireCalcs.HasSpouse() || aPerson.SpousesDOBValid())
        grdHeader_->AddRow(GetPersonFirstName(other), {overviewYears(aPerson.SpousesAge()), overviewYears(aPerson.RetireSpouseAge())});
    grdHeader_->AddRow(QStringLiteral("Years Until Retirement"), {QString(), overviewYears(aPerson.YearsUntilRetire())});
    grdHeader_->AddRow(QStringLiteral("Percent of Income Funded"), {QString(), QStringLiteral("Calculating...")});
    grdHeader_->FitHeight();
    const int months = FdmPenData.MonthsToWait();
    if (FdmDBCalcs)
        FdmDBCalcs->SetMonthsToWait(months);
}

void TfrmPensionOverview::UpdateLifeExpectancy(engine::TRetirePerson& aPerson)
{
    const bool inYears = settings::Config()->Get<settings::TPensionConfig>().LifeExpectDisplayOption ==
                         plans::TLifeExpectDisplayOption::ledoNumYears;
    const QString caption = inYears ? QStringLiteral("Life Expectancy (Years)") : QStringLiteral("Life Expectancy (Age)");
    if (inYears)
        grdHeader_->AddRow(caption, {overviewYears(aPerson.CurrentLifeExpect()), overviewYears(aPerson.RetireLifeExpectYears())});
    else
        grdHeader_->AddRow(caption, {overviewYears(aPerson.CurrentAge() + aPerson.CurrentLifeExpect()), overviewYears(aPerson.RetireLifeExpectAgeCalc())});
    if (!(FRetireCalcs.HasSpouse() || aPerson.SpousesDOBValid()))
        return;
    const TClientSpouse other = WorkingWith() == TClientSpouse::csClient ? TClientSpouse::csSpouse : TClientSpouse::csClient;
    const QString spouseCaption = GetPersonFirstName(other) + QStringLiteral(" ") + caption;
    if (inYears)
        grdHeader_->AddRow(spouseCaption, {overviewYears(aPerson.SpousesLifeExpect()), overviewYears(aPerson.RetireSpouseLifeExpectYears())});
    else
        grdHeader_->AddRow(spouseCaption, {overviewYears(aPerson.SpousesAge() + aPerson.SpousesLifeExpect()),
                                           overviewYears(aPerson.RetireSpouseLifeExpectAgeCalc())});
}

void TfrmPensionOverview::UpdateSocialSecurity(engine::TRetirePerson& aPerson)
{
    engine::TSocialSecurityAct& ss = aPerson.SocialSecurity();
    grdSocialSecurity_->Clear();
    lblSSDetails_->hide();
    lgSocialSecurityAct_->setVisible(ss.Active());
    if (!ss.Active())
        return;
    if (ss.StartDate().serial() <= 0) {
        for (const char* caption : {"Start Age", "Start Date", "Initial Monthly Value"})
            grdSocialSecurity_->AddRow(QString::fromLatin1(caption), {QStringLiteral("N/A")});
    } else {
        grdSocialSecurity_->AddRow(QStringLiteral("Start Age"), {overviewYears(ss.SSStartAge())});
        grdSocialSecurity_->AddRow(QStringLiteral("Start Date"), {overviewDate(ss.StartDate())});
        grdSocialSecurity_->AddRow(QStringLiteral("Initial Monthly Value"), {overviewMoney(ss.InitialValue())});
    }
    grdSocialSecurity_->FitHeight();
}

void TfrmPensionOverview::UpdateDCAct(TClientSpouse aCS, engine::TDCAccount* aDCAct)
{
    grdDCAct_->Clear();
    grdAddSavings_->Clear();
    if (!aDCAct)
        return;
    engine::TRetireSavingValues& v = FRetireCalcs.RetireValues();
    const bool roth = aDCAct->RothAct().Active();
    grdDCAct_->setColumnHidden(2, !roth);
    const engine::TRetireAverageValuesTimePeriod& avg = v.Averages();
    auto payout = [&](engine::TRetireAccountType aType) {
        return overviewMoney(avg.IncomeByAccountType(aCS, aType, {}, {engine::TRetireAccountRequestType::rartTransfer},
                                                     plans::TRetireIncomeTaxType::rittPreTax, false));
    };
    auto lastBalance = [](engine::TActRetireMonths& aMonths) {
        return aMonths.Last() ? overviewMoney(aMonths.Last()->Balance()) : QStringLiteral("N/A");
    };
    QStringList balance{overviewMoney(aDCAct->RetireActBalance())}, monthly{payout(engine::TRetireAccountType::ratPension)},
        atLife{lastBalance(aDCAct->MonthlyValues())};
    if (roth) {
        balance << overviewMoney(aDCAct->RothAct().RetireBalance());
        monthly << payout(engine::TRetireAccountType::ratRolloverTSP);
        atLife << lastBalance(aDCAct->RothAct().MonthlyValues());
    }
    grdDCAct_->AddRow(QStringLiteral("Retirement Account Balance"), balance);
    grdDCAct_->AddRow(QStringLiteral("Average Retirement Monthly Payout"), monthly);
    grdDCAct_->AddRow(QStringLiteral("Balance at Life Expectancy"), atLife);
    grdDCAct_->FitHeight();

    const int months = FdmPenData.MonthsToWait();
    grdAddSavings_->AddRow(GetAddSavingsCaption(aCS), {overviewMoney(v.GetMonthlySavingsNeededNoTax(aCS, 0))});
    grdAddSavings_->AddRow(GetAddSavingsStartCaption(aCS, true, months), {overviewMoney(v.GetMonthlySavingsNeededNoTax(aCS, months / 12.0))});
    grdAddSavings_->AddRow(QStringLiteral("Lump Sum Now:"),
                           {overviewMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, false, 0))});
    grdAddSavings_->AddRow(QStringLiteral("Lump Sum at Retirement:"),
                           {overviewMoney(v.GetLumpSumSavingsNeeded(engine::TRetireTaxSavingsMethod::rtsmNoTaxes, true, 0))});
    grdAddSavings_->FitHeight();
    const bool differ = RetireDatesDiffer(FRetireCalcs);
    lblAddSavingsMsg_->setVisible(differ);
    if (differ)
        lblAddSavingsMsg_->setText(engine::TRetireAddSavingsMsg::AddSavingsMsg(FRetireCalcs.HasSpouse(), differ, aCS,
                                                                               FRetireCalcs.Person(aCS).PayPerYear(),
                                                                               settings::Config()->Get<settings::TPensionConfig>().AddSavingsFreq));
}

void TfrmPensionOverview::UpdateDBAct(engine::TRetirePerson& aPerson, engine::TDBAccount& aAct)
{
    aAct.ensure();
    grdDBCalc_->Clear();
    const QString fasTerm = termOf(aAct, plans::TDBPlanTerminology::dbptFAS, "Final Average Salary");
    const QString creditTerm = termOf(aAct, plans::TDBPlanTerminology::dbptPercentCrediting, "Percent Crediting");
    lgDBAct_->setTitle(QStringLiteral("%1 Annual Calculation").arg(termOf(aAct, plans::TDBPlanTerminology::dbptPrimaryOption, "Primary Option")));
    plans::TDBCrediting* crediting = aAct.ActiveCreditingMethod();
    const plans::TDBPlanCreditingMethod kind = crediting ? crediting->CreditingMethod : plans::TDBPlanCreditingMethod::dbcmNone;
    const bool manual = aAct.FASMethod() == plans::TDBFASMethod::fasmManual;
    const QString fasValue = overviewMoney(manual ? aAct.FASManual() : aAct.FAS()) + (manual ? QStringLiteral(" (Manual)") : QString());
    if (kind == plans::TDBPlanCreditingMethod::dbcmISS) {
        engine::TDBActISSCrediting& ssil = aAct.SSIL();
        grdDBCalc_->AddRow(QStringLiteral("Socal Security Integration Level"), {overviewMoney(ssil.SSIL())});
        grdDBCalc_->AddRow(QStringLiteral("%1 (%2 Years)").arg(fasTerm).arg(crediting ? crediting->FASYears() : 0), {fasValue});
        grdDBCalc_->AddRow(QStringLiteral("Below SSIL"), {overviewMoney(ssil.BelowValue())});
        grdDBCalc_->AddRow(QStringLiteral("Above SSIL"), {overviewMoney(ssil.AboveValue())});
        grdDBCalc_->AddRow(QStringLiteral("Total Annual Value"), {overviewMoney(aAct.PrePenaltyValue())});
    } else if (kind != plans::TDBPlanCreditingMethod::dbcmNone) {
        grdDBCalc_->AddRow(fasTerm, {fasValue});
        if (aAct.UseAnnualCrediting() && !aAct.MaxPercentCreditingUsed()) {
            grdDBCalc_->AddRow(creditTerm, {core::TrimmedPercent(aAct.AnnualCrediting(), 4)});
            grdDBCalc_->AddRow(QStringLiteral("Years of Service"), {core::TrimmedValue(aPerson.RetireYOS(), 4)});
        } else {
            grdDBCalc_->AddRow(creditTerm, {core::TrimmedPercent(aAct.CreditingValue(), 4)});
        }
        grdDBCalc_->AddRow(QStringLiteral("Annual Value"), {overviewMoney(aAct.PrePenaltyValue())});
    } else if (crediting && crediting->ShowFAS) {
        grdDBCalc_->AddRow(fasTerm, {fasValue});
    }
    bool adjusted = false;
    engine::TDBEarlyRetire& early = aAct.EarlyRetire();
    if (early.IsEarly() && early.PenaltyValue() > Money()) {
        grdDBCalc_->AddRow(QStringLiteral("Penalty of %1 for Retiring %2 Months Early").arg(core::TrimmedPercent(early.PenaltyPercent(), 4)).arg(early.MonthsEarly()),
                           {overviewMoney(early.PenaltyValue())});
        adjusted = true;
    }
    engine::TDBActBaseOption* primary = aAct.PrimaryOption();
    if (primary && primary->HasDivorceReduction()) {
        grdDBCalc_->AddRow(QStringLiteral("Divorce Reduction"), {overviewMoney(core::MoneyRoundCurrency(primary->MonthlyDivorceReduct() * 12.0L))});
        adjusted = true;
    }
    if (primary && (adjusted || core::CurrencyDiffers(primary->AnnualValue(), aAct.PrePenaltyValue())))
        grdDBCalc_->AddRow(QStringLiteral("Calculated Annual Value for ") + primary->Name(), {overviewMoney(primary->AnnualValue())});
    for (int i = 0; i < aAct.CashActs().Count(); ++i) {
        engine::TDBCashAccount& cash = aAct.CashActs().Items(i);
        if (cash.Active() && cash.HasRetireBalance())
            grdDBCalc_->AddRow(overviewCashCaption(cash.Name()), {overviewMoney(cash.RetireBalance())});
    }
    grdDBCalc_->FitHeight();
    btnFASMethod_->setText(fasTerm + QStringLiteral(" Calculation Method..."));

    if (!FDBOptionsData) {
        FDBOptionsData = std::make_unique<TDBOptionData>(FRetireCalcs);
        FDBOptionsData->OnEditedData = [this](TDBOptionData&) {
            // The rows are rebuilt after the edit's own events are done.
            QTimer::singleShot(0, this, [this] { RefreshOptionGrid(); });
            MarkDataChanged();
        };
    }
    FDBOptionsData->SetDBAct(&aAct);
    FDBOptionsData->SetMonthsToWait(FdmPenData.MonthsToWait());
    RefreshOptionGrid();
}

void TfrmPensionOverview::RefreshOptionGrid()
{
    if (!FDBOptionsData || !FDBOptionsData->DBAct())
        return;
    FDBOptionsData->UpdateData();
    const TClientSpouse cs = WorkingWith();
    const QString inMonths = GetAddSavingsStartCaption(cs, false, FDBOptionsData->MonthsToWait()).trimmed();
    grdOptions_->setHorizontalHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Savings Needed\nStarting Today"),
                                            QStringLiteral("Savings Needed\n") + inMonths, QStringLiteral("Both Alive\nMonthly Income"),
                                            QStringLiteral("Both Alive\nPercent of Primary"), QStringLiteral("Both Alive\nInitial Monthly Cost"),
                                            QStringLiteral("Both Alive\nEst. Lifetime Cost"), QStringLiteral("Member as Survivor\nMonthly Income"),
                                            QStringLiteral("Member as Survivor\nPercent of Option"),
                                            QStringLiteral("Spouse as Survivor\nMonthly Income"),
                                            QStringLiteral("Spouse as Survivor\nPercent of Option")});
    const int rows = FDBOptionsData->RecordCount();
    grdOptions_->setRowCount(rows);
    auto dollars = [](double v) { return core::FormatFloat(QStringLiteral("$,0;($,0)"), v); };
    for (int r = 0; r < rows; ++r) {
        const TDBAccountGridOption& o = FDBOptionsData->Row(r);
        const QStringList cells{o.Selected ? QStringLiteral("\u2714") : QString(), o.Name, dollars(o.SavingsToday), dollars(o.SavingsInMonths),
                                dollars(o.BothIncome.toDouble()), o.IsPrimary ? QStringLiteral("N/A") : core::TrimmedPercent(o.BothPercent, 2),
                                o.IsPrimary ? QStringLiteral("N/A") : dollars(o.InitialCost),
                                o.IsPrimary ? QStringLiteral("N/A") : dollars(o.LifetimeCost), dollars(o.ClientIncome.toDouble()),
                                o.ClientPercentStr(), dollars(o.SpouseIncome.toDouble()), o.SpousePercentStr()};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment((c == ocName ? Qt::AlignLeft : c == ocSelected ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
            if (c == ocName && !o.Description.isEmpty())
                item->setToolTip(o.Description);
            grdOptions_->setItem(r, c, item);
        }
    }
    grdOptions_->resizeRowsToContents();
    int height = grdOptions_->horizontalHeader()->sizeHint().height() + grdOptions_->horizontalScrollBar()->sizeHint().height() + 6;
    for (int r = 0; r < std::min(rows, 10); ++r)
        height += grdOptions_->rowHeight(r);
    grdOptions_->setFixedHeight(height + grdOptions_->verticalHeader()->defaultSectionSize() * std::max(0, 3 - rows));
}

void TfrmPensionOverview::SelectOptionRow(int aRow)
{
    if (!FDBOptionsData || aRow < 0 || aRow >= FDBOptionsData->RecordCount() || FDBOptionsData->Row(aRow).Selected)
        return;
    FDBOptionsData->SetValue(aRow, TDBOptionData::diSelected, core::Variant(true));
}

void TfrmPensionOverview::MarkDataChanged()
{
    FDataChanged = true;
    DoCalcValueChanged(TPensionCalcValuesAction::pcvaAssignFromEditors, {}, QString());
}

TfrmDBFASMethod* TfrmPensionOverview::OpenFASMethod(QWidget* aBelow)
{
    engine::TDBAccount* act = GetPersonDBAct();
    if (!act)
        return nullptr;
    auto* dialog = new TfrmDBFASMethod(this, *act);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::finished, this, [this, dialog] { FASDialogClosed(*dialog); });
    if (aBelow) {
        QPoint at = aBelow->mapToGlobal(QPoint(0, aBelow->height()));
        if (QScreen* screen = aBelow->screen()) {
            const QRect desk = screen->availableGeometry();
            const QSize size = dialog->sizeHint();
            at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - size.width())));
            at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - size.height())));
        }
        dialog->move(at);
    }
    dialog->show();
    return dialog;
}

void TfrmPensionOverview::FASDialogClosed(TfrmDBFASMethod& aDialog)
{
    if (!aDialog.DataChanged())
        return;
    const TClientSpouse cs = WorkingWith();
    if (FdmPenData.Master().PersonID(cs) > 0) {
        db::TDBDataset& row = FdmPenData.Master().GetCSDataset(cs);
        db::SetFieldInteger(row, QStringLiteral("DBFASMethod"), static_cast<int>(aDialog.DBAct().FASMethod()));
        if (aDialog.DBAct().FASMethod() == plans::TDBFASMethod::fasmManual)
            db::SetFieldFloat(row, QStringLiteral("DBFASValue"), aDialog.DBAct().FASManual().toDouble());
    }
    MarkDataChanged();
}

void TfrmPensionOverview::UpdateActMsgs()
{
    engine::TRetireActMsgs msgs;
    FRetireCalcs.GetMessages(msgs);
    lgActMsgs_->setVisible(msgs.Count() > 0);
    grdActMsgs_->setRowCount(msgs.Count());
    static const char* const kinds[] = {"Info", "Warning", "Error"};
    for (int i = 0; i < msgs.Count(); ++i) {
        const engine::TRetireActMsg& m = msgs.Items(i);
        grdActMsgs_->setItem(i, 0, new QTableWidgetItem(QString::fromLatin1(kinds[static_cast<int>(m.MsgType)])));
        grdActMsgs_->setItem(i, 1, new QTableWidgetItem(m.ActName));
        grdActMsgs_->setItem(i, 2, new QTableWidgetItem(m.Msg));
    }
    const int rowHeight = grdActMsgs_->verticalHeader()->defaultSectionSize();
    grdActMsgs_->setFixedHeight(grdActMsgs_->horizontalHeader()->sizeHint().height() + rowHeight * std::clamp(msgs.Count(), 3, 8) + 4);
}

void TfrmPensionOverview::UpdatePlanNotes(engine::TRetirePerson& aPerson)
{
    engine::TPensionAccount* plan = aPerson.PensionActType() != 0 ? aPerson.Pension() : nullptr;
    QStringList lines;
    if (plan) {
        engine::TRetireActNotations& notes = plan->Notations();
        QStringList shown;
        for (int i = 0; i < notes.Count(); ++i)
            if (notes.ID(i) >= 0) // negative ids are the plan's debug notes
                shown << notes.Text(i);
        if (shown.size() == 1)
            lines = shown;
        else
            for (int i = 0; i < shown.size(); ++i)
                lines << QStringLiteral("(%1) %2").arg(i + 1).arg(shown[i]);
    }
    lgPlanNotes_->setVisible(!lines.isEmpty());
    lblPlanNotes_->setText(lines.join(QLatin1Char('\n')));
}

void TfrmPensionOverview::PreparePrint()
{
    // The options grid's savings columns as the report prints them.
    settings::TPensionConfig& config = settings::Config()->Get<settings::TPensionConfig>();
    config.DBGridShowAddSavings = true;
    config.DBGridShowAddSavingsInMonths = true;
}

void TfrmPensionOverview::showFunding(int aUpdate)
{
    // A later edit has refilled the page and queued its own search.
    if (aUpdate != updates_ || fundingShown_)
        return;
    engine::TRetireSavingValues& values = FRetireCalcs.RetireValues();
    const bool hasNeed = values.Averages().TotalNeed() > Money();
    const QString text = overviewFundedText(hasNeed ? values.GetPercentOfIncomeFunded(1) : 0.0, hasNeed);
    for (int r = 0; r < grdHeader_->rowCount(); ++r)
        if (grdHeader_->item(r, 0) && grdHeader_->item(r, 0)->text() == QStringLiteral("Percent of Income Funded"))
            grdHeader_->item(r, 2)->setText(text);
    fundingShown_ = true;
}

} // namespace qarn::quickgap
