#include "plans/ui/custom_pension_plans_window.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "core/mem_ini.h"
#include "core/string_list.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_manager.h"
#include "plans/vocabulary/retire_fund_types.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <set>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qarn::plans {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kDC = QStringLiteral("DC");
const QString kRoth = QStringLiteral("ERRothContrib");

QDoubleSpinBox* number(double max, int decimals = 2)
{
    auto* s = new QDoubleSpinBox;
    s->setRange(0, max);
    s->setDecimals(decimals);
    return s;
}

QComboBox* choices(const QStringList& items)
{
    auto* c = new QComboBox;
    c->addItems(items);
    return c;
}

int ranged(const core::MemIni& ini, const QString& s, const QString& k, int last)
{
    const int v = ini.ReadInteger(s, k, 0);
    return v >= 0 && v <= last ? v : 0;
}
} // namespace

TfrmCustomPensionPlans::TfrmCustomPensionPlans(TdmCustomPensionPlans& aStore, QWidget* aOwner)
    : core::TQARNBaseForm(aOwner, Qt::Window), FStore(aStore)
{
    setWindowTitle(QStringLiteral("Custom Retirement Plan Editor"));
    buildControls();
    ++FLoading;
    fillPlanCombo(-1);
    --FLoading;
    loadPlan();
}

void TfrmCustomPensionPlans::buildControls()
{
    auto* root = new QVBoxLayout(this);
    auto* actions = new QHBoxLayout;
    btnNew = new QPushButton(QStringLiteral("&New"));
    btnRename = new QPushButton(QStringLiteral("&Rename"));
    btnDelete = new QPushButton(QStringLiteral("&Delete"));
    btnSave = new QPushButton(QStringLiteral("&Save"));
    btnNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    btnRename->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    btnDelete->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    btnSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    for (QPushButton* b : {btnNew, btnRename, btnDelete, btnSave})
        actions->addWidget(b);
    actions->addStretch();
    root->addLayout(actions);

    auto* header = new QFormLayout;
    cboPlan = new QComboBox;
    cboFundType = new QComboBox;
    for (int i = 0; i < RetireFunds().Count(); ++i) {
        TBaseRetireFundTypeClass f = RetireFunds().Items(i);
        if (!f->Custom() && f->FundType() != TDCFundType::dcftCashBalanceER)
            cboFundType->addItem(f->FundName(), f->ID());
    }
    chkVisible = new QCheckBox(QStringLiteral("Plan is Visible"));
    header->addRow(QStringLiteral("Pl&an Name"), cboPlan);
    header->addRow(QStringLiteral("DC Plan Type"), cboFundType);
    header->addRow(QString(), chkVisible);
    root->addLayout(header);
    lblNote = new QLabel;
    lblNote->setWordWrap(true);
    lblNote->hide();
    root->addWidget(lblNote);

    tabs = new QTabWidget;
    // Contribution limits.
    auto* limits = new QWidget;
    auto* lf = new QFormLayout(limits);
    chkStandardLimits = new QCheckBox(QStringLiteral("Use Standard Plan Limits"));
    chkIndexLimits = new QCheckBox(QStringLiteral("Contribution Limits are Indexed to Inflation"));
    spnLimitYear = new QSpinBox;
    spnLimitYear->setRange(2008, 2026);
    chkEEAllowed = new QCheckBox(QStringLiteral("Allows Employee Contributions"));
    spnEELimit = number(999999);
    spnCatchup = number(999999);
    chkERAllowed = new QCheckBox(QStringLiteral("Allows Employer Contributions"));
    chkERHasLimit = new QCheckBox(QStringLiteral("Employer Contribution has Annual Limit"));
    spnERLimit = number(99999999);
    spnTotalLimit = number(99999999);
    lf->addRow(chkStandardLimits);
    lf->addRow(chkIndexLimits);
    lf->addRow(QStringLiteral("Calendar Year for Limits"), spnLimitYear);
    lf->addRow(chkEEAllowed);
    lf->addRow(QStringLiteral("Employee Contribution Limits"), spnEELimit);
    lf->addRow(QStringLiteral("Catch-up Provision for Age 50 && Above"), spnCatchup);
    lf->addRow(chkERAllowed);
    lf->addRow(chkERHasLimit);
    lf->addRow(QStringLiteral("Employer Contribution Limits"), spnERLimit);
    lf->addRow(QStringLiteral("Combined Employee && Employer Contribution Limit"), spnTotalLimit);
    tabs->addTab(limits, QStringLiteral("Contribution Limits"));

    // Employer contributions.
    auto* employer = new QWidget;
    auto* ef = new QFormLayout(employer);
    cboDepositTiming = choices({QStringLiteral("With Employee's Contrib."), QStringLiteral("Last Contrib. Quarter"),
                                QStringLiteral("Last Contrib. of Year")});
    chkEREditable = new QCheckBox(QStringLiteral("Contribution Rate is Editable with the Client Data"));
    cboEditableMethods = choices({QStringLiteral("Percent and Matching"), QStringLiteral("Percent Only"), QStringLiteral("Matching Only")});
    spnMatchPercent = number(400);
    spnMatchMax = number(100);
    spnMatchDollar = number(9999999, 0);
    spnPercent = number(100);
    cboDollarFreq = choices({QStringLiteral("None"), QStringLiteral("All Paychecks"), QStringLiteral("Last Check of Month"),
                             QStringLiteral("Last Check of Quarter"), QStringLiteral("Last Check for Year")});
    spnDollar = number(9999999, 0);
    spnCondMin = number(100);
    spnCondER = number(100);
    cboTierMethod = choices({QStringLiteral("None"), QStringLiteral("Salary (annual)"), QStringLiteral("Age"),
                             QStringLiteral("Years of Service"), QStringLiteral("Tiered Matching"),
                             QStringLiteral("Years of Service Percent Matching")});
    grdTiers = new QTableWidget(0, 3);
    grdTiers->setHorizontalHeaderLabels({QStringLiteral("Ending"), QStringLiteral("Percent"), QStringLiteral("Maximum Percent of Salary")});
    grdTiers->horizontalHeader()->setStretchLastSection(true);
    chkTrueUp = new QCheckBox(QStringLiteral("Plan Provides an Employer End-of-Year True Up Contributon"));
    ef->addRow(QStringLiteral("Timing of Employer's Deposit"), cboDepositTiming);
    ef->addRow(chkEREditable);
    ef->addRow(QStringLiteral("Editable Methods"), cboEditableMethods);
    ef->addRow(QStringLiteral("Percent of Employee's Contribution"), spnMatchPercent);
    ef->addRow(QStringLiteral("Maximum Percent of Salary"), spnMatchMax);
    ef->addRow(QStringLiteral("Maximum Dollar per Paycheck"), spnMatchDollar);
    ef->addRow(QStringLiteral("Percent of Salary"), spnPercent);
    ef->addRow(QStringLiteral("Frequency of Contribution"), cboDollarFreq);
    ef->addRow(QStringLiteral("Amount"), spnDollar);
    ef->addRow(QStringLiteral("Minimum Employee Contribution"), spnCondMin);
    ef->addRow(QStringLiteral("Employer Contribution (Percent of Pay)"), spnCondER);
    cboProfitSharing = choices({QStringLiteral("None"), QStringLiteral("Flat Rate"), QStringLiteral("Employee Class")});
    grdClasses = new QTableWidget(0, 2);
    grdClasses->setHorizontalHeaderLabels({QStringLiteral("Employee Class"), QStringLiteral("Profit Sharing")});
    grdClasses->horizontalHeader()->setStretchLastSection(true);
    grdClasses->setMaximumHeight(110);
    spnProfitSharing = number(100);
    spnProfitSharingMax = number(9999999, 0);
    cboSSIMethod = choices({QStringLiteral("None"), QStringLiteral("Double (up to 5.7%)"), QStringLiteral("Custom")});
    spnSSICustom = number(5.7);
    cboSimpleElection = choices({QStringLiteral("100% Matching up to 3%"), QStringLiteral("2% of Salary")});
    ef->addRow(QStringLiteral("Employer Contribution Election"), cboSimpleElection);
    ef->addRow(QStringLiteral("Profit Sharing Method"), cboProfitSharing);
    ef->addRow(grdClasses);
    ef->addRow(QStringLiteral("End of Year Profit Sharing (percent of Salary)"), spnProfitSharing);
    ef->addRow(QStringLiteral("Maximum Profit Sharing"), spnProfitSharingMax);
    ef->addRow(QStringLiteral("Social Security Integration Option"), cboSSIMethod);
    ef->addRow(QStringLiteral("Additional Match Above the Social Security Wage Base"), spnSSICustom);
    auto* safeHarbor = new QPushButton(QStringLiteral("&Instant Safe-Harbor Config"));
    auto* presets = new QMenu(safeHarbor);
    const QStringList presetNames = {QStringLiteral("3% of Salary"), QStringLiteral("100% of first 3% plus 50% between 3% and 5%"),
                                     QStringLiteral("100% of first 1% plus 50% between 1% and 6%")};
    for (const QString& group : {QStringLiteral("Options without Automatic Enrollment"), QStringLiteral("Options with Automatic Enrollment")}) {
        presets->addSection(group);
        for (int i = 0; i < presetNames.size(); ++i)
            if (group.contains(QLatin1String("with Automatic")) ? i != 1 : i != 2)
                presets->addAction(presetNames[i], this, [this, i] { ApplySafeHarbor(i); });
    }
    safeHarbor->setMenu(presets);
    ef->addRow(safeHarbor);
    ef->addRow(QStringLiteral("Tiered Contributions Method"), cboTierMethod);
    auto* addTier = new QPushButton(QStringLiteral("Add Tier"));
    auto* removeTier = new QPushButton(QStringLiteral("Remove Tier"));
    auto* tierButtons = new QHBoxLayout;
    tierButtons->addWidget(addTier);
    tierButtons->addWidget(removeTier);
    ef->addRow(grdTiers);
    ef->addRow(tierButtons);
    ef->addRow(chkTrueUp);
    tabs->addTab(employer, QStringLiteral("Employer Contributions"));

    // Roth.
    auto* roth = new QWidget;
    auto* rf = new QFormLayout(roth);
    chkHasRoth = new QCheckBox(QStringLiteral("Retirement Plan Includes a Roth Account"));
    chkRothIntegrated = new QCheckBox(QStringLiteral("Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account"));
    spnRothMatch = number(400);
    spnRothMax = number(100);
    spnRothDollar = number(9999999, 0);
    rf->addRow(chkHasRoth);
    rf->addRow(chkRothIntegrated);
    rf->addRow(QStringLiteral("Percent of Employee's Contribution"), spnRothMatch);
    rf->addRow(QStringLiteral("Maximum Percent of Salary"), spnRothMax);
    rf->addRow(QStringLiteral("Maximum Dollar per Paycheck"), spnRothDollar);
    tabs->addTab(roth, QStringLiteral("Roth Account && Employer Matching"));

    // Account configuration.
    auto* account = new QWidget;
    auto* af = new QFormLayout(account);
    spnQualifyingYears = number(9.99);
    radElective = new QRadioButton(QStringLiteral("Contributions are Elective"));
    radMandatory = new QRadioButton(QStringLiteral("Contributions are Mandatory"));
    chkPreTax = new QCheckBox(QStringLiteral("Contributions are Pre-Tax"));
    spnMandatoryPercent = number(90);
    chkPreTaxLoans = new QCheckBox(QStringLiteral("Allows Pre-Tax Loans"));
    chkRothLoans = new QCheckBox(QStringLiteral("Allows Roth Loans"));
    chkPreRetireTx = new QCheckBox(QStringLiteral("Allows Distributions Before Retirement"));
    af->addRow(QStringLiteral("Years of Service Required for Plan Participation"), spnQualifyingYears);
    af->addRow(radElective);
    af->addRow(radMandatory);
    af->addRow(chkPreTax);
    af->addRow(QStringLiteral("Mandatory Employee Contributions as a Percent of Pay"), spnMandatoryPercent);
    af->addRow(chkPreTaxLoans);
    af->addRow(chkRothLoans);
    af->addRow(chkPreRetireTx);
    tabs->addTab(account, QStringLiteral("Account Configuration"));
    root->addWidget(tabs);
    auto* close = new QPushButton(QStringLiteral("&Close"));
    root->addWidget(close, 0, Qt::AlignRight);

    connect(btnNew, &QPushButton::clicked, this, [this] { NewPlan(); });
    connect(btnRename, &QPushButton::clicked, this, [this] { RenamePlan(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { DeletePlan(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(cboPlan, &QComboBox::currentIndexChanged, this, [this] { planSelected(); });
    connect(addTier, &QPushButton::clicked, this, [this] {
        grdTiers->insertRow(grdTiers->rowCount());
        changed();
    });
    connect(removeTier, &QPushButton::clicked, this, [this] {
        if (grdTiers->currentRow() >= 0)
            grdTiers->removeRow(grdTiers->currentRow());
        changed();
    });
    connect(grdTiers, &QTableWidget::cellChanged, this, [this] { changed(); });
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connect(c, &QCheckBox::toggled, this, [this] { changed(); });
    for (QRadioButton* r : findChildren<QRadioButton*>())
        connect(r, &QRadioButton::toggled, this, [this] { changed(); });
    for (QDoubleSpinBox* s : findChildren<QDoubleSpinBox*>())
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { changed(); });
    connect(spnLimitYear, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(grdClasses, &QTableWidget::cellChanged, this, [this] { changed(); });
    for (QComboBox* c : {cboFundType, cboDepositTiming, cboEditableMethods, cboDollarFreq, cboTierMethod, cboProfitSharing,
                         cboSSIMethod, cboSimpleElection})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { changed(); });
}

int TfrmCustomPensionPlans::ask(const QString& caption, const QString& text, int buttons)
{
    if (OnAsk)
        return OnAsk(caption, text, buttons);
    return QMessageBox::question(this, caption, text, QMessageBox::StandardButtons(buttons));
}

void TfrmCustomPensionPlans::fillPlanCombo(int aSelectID)
{
    ++FLoading;
    cboPlan->clear();
    core::StringList plans;
    FStore.GetPlanList(plans, false);
    plans.SetSorted(true);
    for (int i = 0; i < plans.Count(); ++i)
        cboPlan->addItem(plans[i], PlanIdFromObject(plans.Objects(i)));
    const int at = cboPlan->findData(aSelectID);
    cboPlan->setCurrentIndex(at >= 0 ? at : (cboPlan->count() ? 0 : -1));
    --FLoading;
}

void TfrmCustomPensionPlans::LoadPensionPlan(int aPlanID)
{
    const int at = cboPlan->findData(aPlanID);
    if (at >= 0) {
        ++FLoading;
        cboPlan->setCurrentIndex(at);
        --FLoading;
    }
    loadPlan();
}

void TfrmCustomPensionPlans::loadPlan()
{
    FPlanID = cboPlan->currentIndex() >= 0 ? cboPlan->currentData().toInt() : -1;
    QString name, data;
    bool visible = false;
    if (FPlanID > 0)
        FStore.LoadPlan(FPlanID, name, data, visible);
    FDataChanged = LoadSettingsFromText(visible, data);
    if (FDataChanged)
        FModifiedPlan = true;
    updateControls();
}

void TfrmCustomPensionPlans::planSelected()
{
    if (FLoading)
        return;
    if (FDataChanged) {
        const int answer = ask(QStringLiteral("Data Not Saved"),
                               QStringLiteral("Data has changed but has not been saved. Do you wish to save the changes?.\n\nSave Changes?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            ++FLoading;
            cboPlan->setCurrentIndex(cboPlan->findData(FPlanID));
            --FLoading;
            return;
        }
        if (answer == QMessageBox::Yes)
            FStore.UpdatePlan(FPlanID, chkVisible->isChecked(), SaveSettingsToText());
    }
    loadPlan();
}

void TfrmCustomPensionPlans::changed()
{
    if (FLoading)
        return;
    FDataChanged = true;
    FModifiedPlan = true;
    updateControls();
}

void TfrmCustomPensionPlans::updateControls()
{
    const bool hasPlan = FPlanID > 0;
    btnSave->setEnabled(FDataChanged && hasPlan);
    btnDelete->setEnabled(hasPlan);
    btnRename->setEnabled(hasPlan);
    chkVisible->setEnabled(hasPlan);
    cboFundType->setEnabled(hasPlan);
    tabs->setVisible(hasPlan);
    const bool custom = !chkStandardLimits->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{chkIndexLimits, spnLimitYear, chkEEAllowed, spnEELimit, spnCatchup,
                                                      chkERAllowed, chkERHasLimit, spnERLimit, spnTotalLimit})
        w->setEnabled(custom);
    TBaseRetireFundTypeClass fund = RetireFunds().GetByID(cboFundType->currentData().toInt());
    tabs->setTabEnabled(2, fund && fund->SupportsRoth());
    cboEditableMethods->setEnabled(chkEREditable->isChecked());
    spnDollar->setEnabled(cboDollarFreq->currentIndex() > 0);
    grdTiers->setVisible(cboTierMethod->currentIndex() > 0);
    grdTiers->setColumnHidden(2, cboTierMethod->currentIndex() != static_cast<int>(TEmployerTierMethod::etmYOSPercentMatching));
    const bool simple = fund && fund->FundType() == TDCFundType::dcftSimpleIRA;
    cboSimpleElection->setEnabled(simple);
    for (QWidget* w : std::initializer_list<QWidget*>{spnMatchPercent, spnMatchMax, spnMatchDollar, spnPercent, cboDollarFreq,
                                                      spnCondMin, spnCondER, cboTierMethod, cboProfitSharing})
        w->setEnabled(!simple && !chkEREditable->isChecked());
    const int ps = cboProfitSharing->currentIndex();
    grdClasses->setVisible(ps == 2);
    spnProfitSharing->setEnabled(!simple && ps == 1);
    spnProfitSharingMax->setEnabled(!simple && ps > 0);
    cboSSIMethod->setEnabled(!simple && ps > 0);
    spnSSICustom->setEnabled(!simple && ps > 0 && cboSSIMethod->currentIndex() == 2);
    spnMandatoryPercent->setEnabled(radMandatory->isChecked());
    chkRothIntegrated->setEnabled(chkHasRoth->isChecked());
    chkRothLoans->setEnabled(chkHasRoth->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{spnRothMatch, spnRothMax, spnRothDollar})
        w->setEnabled(chkHasRoth->isChecked() && !chkRothIntegrated->isChecked());
}

bool TfrmCustomPensionPlans::LoadSettingsFromText(bool aVisible, const QString& aText)
{
    ++FLoading;
    core::MemIni ini;
    ini.SetText(aText);
    chkVisible->setChecked(aVisible);
    int fund = cboFundType->findData(ini.ReadInteger(kMain, QStringLiteral("DCPlanType"), -1));
    if (fund < 0)
        fund = cboFundType->findData(2);
    cboFundType->setCurrentIndex(fund >= 0 ? fund : 0);
    chkStandardLimits->setChecked(ini.ReadBool(kDC, QStringLiteral("UseStandardLimits"), true));
    chkIndexLimits->setChecked(ini.ReadBool(kDC, QStringLiteral("IndexContribLimits"), true));
    spnLimitYear->setValue(std::clamp(ini.ReadInteger(kDC, QStringLiteral("ContribLimitBaseYear"), core::YearOf(core::Clock::today())), 2008, 2026));
    chkEEAllowed->setChecked(ini.ReadBool(kDC, QStringLiteral("EEContribAllowed"), true));
    spnEELimit->setValue(ini.ReadFloat(kDC, QStringLiteral("EEAnnualLimit"), 0));
    spnCatchup->setValue(ini.ReadFloat(kDC, QStringLiteral("EECatchup"), 0));
    chkERAllowed->setChecked(ini.ReadBool(kDC, QStringLiteral("ERContribAllowed"), true));
    chkERHasLimit->setChecked(ini.ReadBool(kDC, QStringLiteral("ERHasDollarLimit"), true));
    spnERLimit->setValue(ini.ReadFloat(kDC, QStringLiteral("ERDollarLimit"), 0));
    spnTotalLimit->setValue(ini.ReadFloat(kDC, QStringLiteral("TotalContribAllowed"), 0));
    cboDepositTiming->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERDepositTiming"), 2));
    chkEREditable->setChecked(ini.ReadBool(kDC, QStringLiteral("ERContribEditable"), false));
    cboEditableMethods->setCurrentIndex(ranged(ini, kDC, QStringLiteral("EREditableMethods"), 2));
    spnMatchPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMatchPercent"), 0));
    spnMatchMax->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMaxPercent"), 0));
    spnMatchDollar->setValue(ini.ReadFloat(kDC, QStringLiteral("ERMaxDollar"), 0));
    spnPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("ERPercent"), 0));
    cboDollarFreq->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERDollarContribFreq"), 4));
    spnDollar->setValue(ini.ReadFloat(kDC, QStringLiteral("ERDollarContribValue"), 0));
    spnCondMin->setValue(ini.ReadFloat(kDC, QStringLiteral("ERCondEEMin"), 0));
    spnCondER->setValue(ini.ReadFloat(kDC, QStringLiteral("ERCondERContrib"), 0));
    cboProfitSharing->setCurrentIndex(ini.ValueExists(kDC, QStringLiteral("ERProfitSharingMethod"))
                                          ? ranged(ini, kDC, QStringLiteral("ERProfitSharingMethod"), 2)
                                          : (ini.ReadFloat(kDC, QStringLiteral("ERProfitSharing"), 0) > 0 ? 1 : 0));
    const int classes = std::clamp(ini.ReadInteger(QStringLiteral("DC_ProfitSharing"), QStringLiteral("Count"), 0), 0, 1000);
    grdClasses->setRowCount(std::max(classes, 1));
    for (int r = 0; r < grdClasses->rowCount(); ++r) {
        const QStringList items =
            ini.ReadString(QStringLiteral("DC_ProfitSharing"), QStringLiteral("Item%1").arg(r), QString()).split(QLatin1Char(','));
        grdClasses->setItem(r, 0, new QTableWidgetItem(r < classes && !items.isEmpty() ? items[0] : QString()));
        grdClasses->setItem(r, 1, new QTableWidgetItem(r < classes && items.size() > 1 ? items[1] : QStringLiteral("0")));
    }
    spnProfitSharing->setValue(ini.ReadFloat(kDC, QStringLiteral("ERProfitSharing"), 0));
    spnProfitSharingMax->setValue(ini.ReadFloat(kDC, QStringLiteral("ERProfitSharingMaxDollar"), 0));
    cboSSIMethod->setCurrentIndex(ranged(ini, kDC, QStringLiteral("ERProfitSharingSSIMethod"), 2));
    spnSSICustom->setValue(ini.ReadFloat(kDC, QStringLiteral("ERPRofitSharingSSICustomValue"), 0));
    cboSimpleElection->setCurrentIndex(ini.ReadInteger(kDC, QStringLiteral("ERSimpleContributionMethod"), 0) == 1 ? 1 : 0);
    cboTierMethod->setCurrentIndex(ranged(ini, kDC, QStringLiteral("DCTierMethod"), 5));
    const int tiers = std::clamp(ini.ReadInteger(QStringLiteral("DCERTiers"), QStringLiteral("Count"), 0), 0, 1000);
    grdTiers->setRowCount(tiers);
    for (int r = 0; r < tiers; ++r) {
        const QStringList items = ini.ReadString(QStringLiteral("DCERTiers"), QStringLiteral("Item%1").arg(r), QString()).split(QLatin1Char(','));
        for (int c = 0; c < 3; ++c)
            grdTiers->setItem(r, c, new QTableWidgetItem(c < items.size() ? items[c].trimmed() : QString()));
    }
    chkTrueUp->setChecked(ini.ReadBool(kDC, QStringLiteral("ERMatchHasTrueUpContrib"), false));
    chkHasRoth->setChecked(ini.ReadBool(kDC, QStringLiteral("HasRothAccount"), false));
    chkRothIntegrated->setChecked(ini.ReadBool(kRoth, QStringLiteral("UseERMatchingContrib"), false));
    spnRothMatch->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMatchPercent"), 0));
    spnRothMax->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMaxPercent"), 0));
    spnRothDollar->setValue(ini.ReadFloat(kRoth, QStringLiteral("ERMaxDollar"), 0));
    spnQualifyingYears->setValue(ini.ReadFloat(kDC, QStringLiteral("EEQualifyingYears"), 0));
    const bool mandatory = ini.ReadBool(kDC, QStringLiteral("EEMandatoryContribs"), false)
                           || !ini.ReadBool(kDC, QStringLiteral("EEAllowElective"), true);
    (mandatory ? radMandatory : radElective)->setChecked(true);
    chkPreTax->setChecked(ini.ReadBool(kDC, QStringLiteral("EEContribPreTax"), true));
    spnMandatoryPercent->setValue(ini.ReadFloat(kDC, QStringLiteral("EEContribPercent"), 0));
    chkPreTaxLoans->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowsPreTaxLoans"), true));
    chkRothLoans->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowsRothLoans"), true));
    chkPreRetireTx->setChecked(ini.ReadBool(kDC, QStringLiteral("AllowPreRetireTx"), false));

    EnumSet<TERContribType> active;
    if (spnMatchPercent->value() > 0 || spnMatchMax->value() > 0)
        active.Include(TERContribType::ectERMatching);
    if (spnPercent->value() > 0 || chkEREditable->isChecked())
        active.Include(TERContribType::ectPercentOfSalary);
    if (cboDollarFreq->currentIndex() > 0 && spnDollar->value() > 0)
        active.Include(TERContribType::ectDollar);
    if ((cboProfitSharing->currentIndex() == 1 && spnProfitSharing->value() > 0) || cboProfitSharing->currentIndex() == 2)
        active.Include(TERContribType::ectProfitSharing);
    QString msg;
    const bool old = TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(ini, active, msg);
    lblNote->setText(old ? QStringLiteral("Note: ") + msg + QStringLiteral(" (When changes are saved to this plan this message will go away).")
                         : QString());
    lblNote->setVisible(old);
    --FLoading;
    return old;
}

QString TfrmCustomPensionPlans::SaveSettingsToText() const
{
    core::MemIni ini;
    ini.WriteInteger(kMain, QStringLiteral("Version"), 1);
    ini.WriteInteger(kMain, QStringLiteral("PlanType"), FPlanID > 0 ? 2 : 0);
    ini.WriteInteger(kMain, QStringLiteral("DCPlanType"),
                     cboFundType->currentIndex() >= 0 ? cboFundType->currentData().toInt()
                                                      : (RetireFunds().DefaultFundClass() ? RetireFunds().DefaultFundClass()->ID() : 2));
    ini.WriteBool(kDC, QStringLiteral("UseStandardLimits"), chkStandardLimits->isChecked());
    if (!chkStandardLimits->isChecked()) {
        ini.WriteBool(kDC, QStringLiteral("IndexContribLimits"), chkIndexLimits->isChecked());
        ini.WriteBool(kDC, QStringLiteral("IndexERContribLimits"), chkIndexLimits->isChecked());
        ini.WriteInteger(kDC, QStringLiteral("ContribLimitBaseYear"), spnLimitYear->value());
        ini.WriteBool(kDC, QStringLiteral("EEContribAllowed"), chkEEAllowed->isChecked());
        ini.WriteFloat(kDC, QStringLiteral("EEAnnualLimit"), spnEELimit->value());
        ini.WriteFloat(kDC, QStringLiteral("EECatchup"), spnCatchup->value());
        ini.WriteBool(kDC, QStringLiteral("ERContribAllowed"), chkERAllowed->isChecked());
        ini.WriteBool(kDC, QStringLiteral("ERHasDollarLimit"), chkERHasLimit->isChecked());
        ini.WriteFloat(kDC, QStringLiteral("ERDollarLimit"), spnERLimit->value());
        ini.WriteFloat(kDC, QStringLiteral("TotalContribAllowed"), spnTotalLimit->value());
    }
    ini.WriteInteger(kDC, QStringLiteral("ERDepositTiming"), cboDepositTiming->currentIndex());
    ini.WriteBool(kDC, QStringLiteral("ERContribEditable"), chkEREditable->isChecked());
    ini.WriteInteger(kDC, QStringLiteral("EREditableMethods"), cboEditableMethods->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERMatchPercent"), spnMatchPercent->value());
    ini.WriteFloat(kDC, QStringLiteral("ERMaxPercent"), spnMatchMax->value());
    ini.WriteFloat(kDC, QStringLiteral("ERMaxDollar"), spnMatchDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("ERPercent"), spnPercent->value());
    ini.WriteInteger(kDC, QStringLiteral("ERDollarContribFreq"), cboDollarFreq->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERDollarContribValue"), spnDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("ERCondEEMin"), spnCondMin->value());
    ini.WriteFloat(kDC, QStringLiteral("ERCondERContrib"), spnCondER->value());
    ini.WriteInteger(kDC, QStringLiteral("ERProfitSharingMethod"), cboProfitSharing->currentIndex());
    ini.WriteInteger(QStringLiteral("DC_ProfitSharing"), QStringLiteral("Count"), grdClasses->rowCount());
    for (int r = 0; r < grdClasses->rowCount(); ++r)
        ini.WriteString(QStringLiteral("DC_ProfitSharing"), QStringLiteral("Item%1").arg(r),
                        QStringLiteral("%1,%2").arg(grdClasses->item(r, 0) ? grdClasses->item(r, 0)->text().trimmed() : QString(),
                                                    grdClasses->item(r, 1) ? grdClasses->item(r, 1)->text().trimmed() : QString()));
    ini.WriteFloat(kDC, QStringLiteral("ERProfitSharing"), spnProfitSharing->value());
    ini.WriteFloat(kDC, QStringLiteral("ERProfitSharingMaxDollar"), spnProfitSharingMax->value());
    ini.WriteInteger(kDC, QStringLiteral("ERProfitSharingSSIMethod"), cboSSIMethod->currentIndex());
    ini.WriteFloat(kDC, QStringLiteral("ERPRofitSharingSSICustomValue"), spnSSICustom->value());
    ini.WriteInteger(kDC, QStringLiteral("ERSimpleContributionMethod"), cboSimpleElection->currentIndex());
    ini.WriteInteger(kDC, QStringLiteral("DCTierMethod"), cboTierMethod->currentIndex());
    ini.WriteInteger(QStringLiteral("DCERTiers"), QStringLiteral("Count"), grdTiers->rowCount());
    for (int r = 0; r < grdTiers->rowCount(); ++r) {
        QStringList items;
        for (int c = 0; c < (grdTiers->isColumnHidden(2) ? 2 : 3); ++c)
            items << (grdTiers->item(r, c) ? grdTiers->item(r, c)->text().trimmed() : QString());
        ini.WriteString(QStringLiteral("DCERTiers"), QStringLiteral("Item%1").arg(r), items.join(QLatin1Char(',')));
    }
    ini.WriteBool(kDC, QStringLiteral("ERMatchHasTrueUpContrib"), chkTrueUp->isChecked());
    ini.WriteBool(kDC, QStringLiteral("HasRothAccount"), chkHasRoth->isChecked());
    ini.WriteBool(kRoth, QStringLiteral("UseERMatchingContrib"), chkRothIntegrated->isChecked());
    ini.WriteFloat(kRoth, QStringLiteral("ERMatchPercent"), spnRothMatch->value());
    ini.WriteFloat(kRoth, QStringLiteral("ERMaxPercent"), spnRothMax->value());
    ini.WriteFloat(kRoth, QStringLiteral("ERMaxDollar"), spnRothDollar->value());
    ini.WriteFloat(kDC, QStringLiteral("EEQualifyingYears"), spnQualifyingYears->value());
    ini.WriteBool(kDC, QStringLiteral("EEAllowElective"), radElective->isChecked());
    ini.WriteBool(kDC, QStringLiteral("EEMandatoryContribs"), radMandatory->isChecked());
    ini.WriteBool(kDC, QStringLiteral("EEContribPreTax"), chkPreTax->isChecked());
    ini.WriteFloat(kDC, QStringLiteral("EEContribPercent"), spnMandatoryPercent->value());
    ini.WriteBool(kDC, QStringLiteral("AllowsPreTaxLoans"), chkPreTaxLoans->isChecked());
    ini.WriteBool(kDC, QStringLiteral("AllowsRothLoans"), chkRothLoans->isChecked());
    ini.WriteBool(kDC, QStringLiteral("AllowPreRetireTx"), chkPreRetireTx->isChecked());
    return ini.GetText();
}

std::optional<QString> TfrmCustomPensionPlans::askFreeName(const QString& current)
{
    QString value = current;
    for (;;) {
        std::optional<QString> name;
        if (OnAskName) {
            name = OnAskName(QStringLiteral("New Custom Plan Name"), QStringLiteral("Name:"), value);
        } else {
            bool ok = false;
            const QString text = QInputDialog::getText(this, QStringLiteral("New Custom Plan Name"), QStringLiteral("Name:"),
                                                       QLineEdit::Normal, value, &ok);
            if (ok)
                name = text;
        }
        if (!name)
            return std::nullopt;
        const QString n = name->trimmed().left(50);
        if (n.isEmpty())
            return std::nullopt;
        QString caption, text;
        if (FStore.PlanNameExists(n)) {
            caption = QStringLiteral("Custom Plan Already Exists");
            text = QStringLiteral("Name already exists as a custom pension plan name. Please enter a different name.");
        } else if (PensionManager().PlanNameExists(n)) {
            caption = QStringLiteral("Pension Plan Already Exists");
            text = QStringLiteral("Name already exists as a pension plan name. Please enter a different name.");
        } else {
            return n;
        }
        if (ask(caption, text, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
            return std::nullopt;
        value = n;
    }
}

bool TfrmCustomPensionPlans::NewPlan()
{
    const std::optional<QString> name = askFreeName(QString());
    if (!name)
        return false;
    const int id = FStore.CreatePlan(*name, true, QString());
    FModifiedPlan = true;
    FDataChanged = false;
    fillPlanCombo(id);
    loadPlan();
    return true;
}

bool TfrmCustomPensionPlans::RenamePlan()
{
    if (FPlanID <= 0)
        return false;
    const std::optional<QString> name = askFreeName(cboPlan->currentText());
    if (!name)
        return false;
    FStore.RenamePlan(FPlanID, *name);
    ++FLoading;
    cboPlan->setItemText(cboPlan->currentIndex(), *name);
    --FLoading;
    FModifiedPlan = true;
    return true;
}

bool TfrmCustomPensionPlans::DeletePlan()
{
    if (FPlanID <= 0)
        return false;
    if (ask(QStringLiteral("Delete Custom Pension Plan"), QStringLiteral("Do you wish to delete the current custom pension plan?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    try {
        FStore.DeletePlan(FPlanID);
    } catch (const ECustomPlanInUse& e) {
        ask(QStringLiteral("Delete Custom Pension Plan"), e.message(), QMessageBox::Ok);
        return false;
    }
    FModifiedPlan = true;
    FDataChanged = false;
    fillPlanCombo(-1);
    loadPlan();
    return true;
}

bool TfrmCustomPensionPlans::Save()
{
    if (FPlanID <= 0)
        return false;
    if (cboProfitSharing->currentIndex() == 2) {
        std::set<QString> seen;
        std::vector<int> drop;
        for (int r = 0; r < grdClasses->rowCount(); ++r) {
            const QString name = grdClasses->item(r, 0) ? grdClasses->item(r, 0)->text().trimmed() : QString();
            if (name.isEmpty() || !seen.insert(name.toUpper()).second)
                drop.push_back(r);
        }
        if (!drop.empty()) {
            if (ask(QStringLiteral("Save"),
                    QStringLiteral("For employer profit sharing classes, duplicate and/or empty employee classes will be deleted.  Save data?"),
                    QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
                return false;
            ++FLoading;
            for (auto it = drop.rbegin(); it != drop.rend(); ++it)
                grdClasses->removeRow(*it);
            --FLoading;
        }
    }
    FStore.UpdatePlan(FPlanID, chkVisible->isChecked(), SaveSettingsToText());
    FDataChanged = false;
    FModifiedPlan = true;
    lblNote->hide();
    updateControls();
    return true;
}

void TfrmCustomPensionPlans::ApplySafeHarbor(int aPreset)
{
    ++FLoading;
    grdTiers->setRowCount(0);
    spnMatchPercent->setValue(0), spnMatchMax->setValue(0), spnMatchDollar->setValue(0);
    cboProfitSharing->setCurrentIndex(0);
    grdClasses->setRowCount(1);
    grdClasses->setItem(0, 0, new QTableWidgetItem(QString()));
    grdClasses->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0")));
    spnProfitSharing->setValue(0);
    cboDollarFreq->setCurrentIndex(0), spnDollar->setValue(0);
    spnCondMin->setValue(0), spnCondER->setValue(0);
    spnPercent->setValue(aPreset == 0 ? 3 : 0);
    cboTierMethod->setCurrentIndex(aPreset == 0 ? 0 : static_cast<int>(TEmployerTierMethod::etmPercentMatching));
    if (aPreset > 0) {
        const double first = aPreset == 1 ? 3 : 1, second = aPreset == 1 ? 5 : 6;
        grdTiers->setRowCount(2);
        grdTiers->setItem(0, 0, new QTableWidgetItem(QString::number(first)));
        grdTiers->setItem(0, 1, new QTableWidgetItem(QStringLiteral("100")));
        grdTiers->setItem(1, 0, new QTableWidgetItem(QString::number(second)));
        grdTiers->setItem(1, 1, new QTableWidgetItem(QStringLiteral("50")));
    }
    --FLoading;
    changed();
}

void TfrmCustomPensionPlans::closeEvent(QCloseEvent* event)
{
    if (FDataChanged && FPlanID > 0) {
        const int answer = ask(QStringLiteral("Data Not Saved"),
                               QStringLiteral("Data has changed but has not been saved. Do you wish to save the changes?.\n\nSave Changes?"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes)
            Save();
    }
    core::TQARNBaseForm::closeEvent(event);
}

} // namespace qarn::plans
