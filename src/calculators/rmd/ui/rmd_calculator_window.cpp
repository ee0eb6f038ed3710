// The "RMD Calculator" working window.
#include "calculators/rmd/ui/rmd_calculator_window.h"

#include "calculators/rmd/rmd_data.h"
#include "calculators/rmd/rmd_setup.h"
#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/ui/auto_hide_panel.h"
#include "core/ui/banded_header.h"
#include "core/ui/help_context.h"
#include "core/ui/nullable_date_edit.h"
#include "db/db_dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qarn::calculators::rmd {

using core::Money;
using core::TClientSpouse;
using engine::TIncreaseMethod;

namespace {

const QString kDisclaimer = QStringLiteral(
    "Starting in 2006 changes in the IRS code requiring the \"Actuarial Value of death and living benefits\" associated "
    "with annuity contracts to be included in calculating the RMD payment require that the calculations  involving such "
    "annuities must be provided by the company providing the annuity product as the actuarial values of the benefits vary "
    "by company and by benefits included in the annuity contract. Therefore, the %1 calculations should only be used for "
    "illustration purposes.");

enum GridColumn { gcYear, gcClientAge, gcBeneAge, gcDeposit, gcOwner, gcFactor, gcBOY, gcInterest, gcRMD, gcEOY, gcCount };

QDate toQDate(core::DateTime d)
{
    const core::YearMonthDay ymd = core::DecodeDate(d);
    return QDate(ymd.year, ymd.month, ymd.day);
}

core::DateTime fromQDate(const QDate& d) { return core::EncodeDate(d.year(), d.month(), d.day()); }

QDateEdit* dateEditor()
{
    auto* e = new core::ui::TNullableDateEdit(nullptr, false);
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    e->setDateRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
    return e;
}

QToolButton* refreshButton()
{
    auto* b = new QToolButton;
    b->setText(QStringLiteral("\u21bb"));
    b->setToolTip(QStringLiteral("Calculate the life expectancy"));
    return b;
}

QWidget* withButton(QWidget* editor, QToolButton* button)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(editor, 1);
    l->addWidget(button);
    return w;
}

QString money(Money v) { return core::FormatCurr(QStringLiteral("$#,0;($#,0)"), v); }

TIncreaseMethod methodOf(int id)
{
    return id == 1 ? TIncreaseMethod::imPercent : id == 2 ? TIncreaseMethod::imDollar : TIncreaseMethod::imNone;
}

// The largest deposit increase of the method: a percent a year, dollars a year, or none.
double increaseMax(TIncreaseMethod aMethod)
{
    return aMethod == TIncreaseMethod::imPercent ? 19.9999 : aMethod == TIncreaseMethod::imDollar ? 9999.99 : 0.0;
}

} // namespace

TfrmRMDCalculator::TfrmRMDCalculator(clients::TdmMaster& aMaster, QWidget* owner)
    : TCalculatorWindow(RMDCalculatorClass(), owner), master_(aMaster)
{
    ++FLoading;
    setWindowTitle(QStringLiteral("RMD Calculator"));
    core::SetHelpContext(this, 1141); // F1 opens the window's own help topic
    FdmRMD = std::make_unique<TdmRMD>(master_.DBAccess(), master_, &FRMDAccount);
    FReportData = std::make_unique<TRMDReportData>(*FdmRMD);
    FReportData->DrawPicture = [this](const QString& name) { return drawPicture(name); };
    buildLayout();
    const TRMDSetup& setup = FdmRMD->RMDConfig();
    yearCalendar_->setChecked(setup.YearType == TRMDYearType::rytCalendar);
    yearSequential_->setChecked(setup.YearType == TRMDYearType::rytSequential);
    fractionalAges_->setChecked(setup.ShowFactionalAges);
    --FLoading;
}

TfrmRMDCalculator::~TfrmRMDCalculator() = default;

void TfrmRMDCalculator::buildLayout()
{
    auto* root = new QHBoxLayout(ClientArea());
    root->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal);
    root->addWidget(splitter, 1);

    // --- Data Entry ---
    auto* entry = new QWidget;
    auto* entryLayout = new QVBoxLayout(entry);
    auto* dataEntry = new QGroupBox(QStringLiteral("Data Entry"));
    auto* dataLayout = new QVBoxLayout(dataEntry);
    entryLayout->addWidget(dataEntry);

    auto* clientGroup = clientGroup_ = new QGroupBox(QStringLiteral("Client"));
    auto* clientForm = new QFormLayout(clientGroup);
    dtedbDOB_ = dateEditor();
    dbcurLifeExpectancy_ = NumberEditor(100, 2);
    lifeExpRefresh_ = refreshButton();
    retireAge_ = new QSpinBox;
    retireAge_->setRange(50, 75);
    retireAge_->setKeyboardTracking(false);
    hasBene_ = new QCheckBox(QStringLiteral("Has Beneficiary"));
    clientForm->addRow(QStringLiteral("Client's DOB"), dtedbDOB_);
    clientForm->addRow(QStringLiteral("Life Expectancy (years)"), withButton(dbcurLifeExpectancy_, lifeExpRefresh_));
    clientForm->addRow(QStringLiteral("Retirement Age"), retireAge_);
    clientForm->addRow(hasBene_);
    dataLayout->addWidget(clientGroup);

    beneGroup_ = new QGroupBox(QStringLiteral("Beneficiary"));
    auto* beneForm = new QFormLayout(beneGroup_);
    benesDOB_ = dateEditor();
    beneIsSpouse_ = new QCheckBox(QStringLiteral("Beneficiary is Spouse"));
    showBeneDist_ = new QCheckBox(QStringLiteral("Show Beneficiary\u2019s RMD Values"));
    beneLifeExp_ = NumberEditor(100, 2);
    beneLifeExpRefresh_ = refreshButton();
    beneForm->addRow(QStringLiteral("Beneficiary's DOB"), benesDOB_);
    beneForm->addRow(beneIsSpouse_);
    beneForm->addRow(showBeneDist_);
    beneForm->addRow(QStringLiteral("Beneficiary's Life Expectancy (years)"), withButton(beneLifeExp_, beneLifeExpRefresh_));
    dataLayout->addWidget(beneGroup_);

    auto* actGroup = actGroup_ = new QGroupBox(QStringLiteral("Account Information"));
    auto* actForm = new QFormLayout(actGroup);
    is403b_ = new QCheckBox(QStringLiteral("Account is a 403(b) Qualified Plan"));
    dec1986_ = NumberEditor(999999999, 0, QStringLiteral("$"));
    actValue_ = NumberEditor(999999999, 0, QStringLiteral("$"));
    ytd_ = NumberEditor(999999999, 0, QStringLiteral("$"));
    depPerYear_ = new QSpinBox;
    depPerYear_->setRange(1, 99);
    depPerYear_->setKeyboardTracking(false);
    depValue_ = NumberEditor(999999.99, 0, QStringLiteral("$"));
    preRate_ = NumberEditor(12, 4, {}, QStringLiteral("%"));
    postRate_ = NumberEditor(12, 4, {}, QStringLiteral("%"));
    incMethod_ = new QComboBox;
    for (const auto& m : FdmRMD->mdIncreaseMethod())
        incMethod_->addItem(m.INCREASEMETHOD, m.INCREASEMETHOD_ID);
    incValue_ = NumberEditor(0, 0);
    actValueLabel_ = new QLabel(QStringLiteral("Balances as of 12/31/%1").arg(core::YearOf(core::Clock::today()) - 1));
    incValueLabel_ = new QLabel(QStringLiteral("Deposit Increase"));
    actForm->addRow(is403b_);
    actForm->addRow(QStringLiteral("Account Balance as of 12/31/1986"), dec1986_);
    actForm->addRow(actValueLabel_, actValue_);
    actForm->addRow(QStringLiteral("Total Year to Date Distributions"), ytd_);
    actForm->addRow(QStringLiteral("Deposits per Year (until reaching RMD age)"), depPerYear_);
    actForm->addRow(QStringLiteral("Deposit Value"), depValue_);
    actForm->addRow(QStringLiteral("Pre-Retirement Interest Rate"), preRate_);
    actForm->addRow(QStringLiteral("Retirement Rate of Return"), postRate_);
    actForm->addRow(QStringLiteral("Deposit Increase Method"), incMethod_);
    actForm->addRow(incValueLabel_, incValue_);
    dataLayout->addWidget(actGroup);

    auto* yearGroup = new QGroupBox(QStringLiteral("Year Number"));
    auto* yearLayout = new QVBoxLayout(yearGroup);
    yearCalendar_ = new QRadioButton(QStringLiteral("Calendar Year"));
    yearSequential_ = new QRadioButton(QStringLiteral("Sequential, Staring with 1"));
    fractionalAges_ = new QCheckBox(QStringLiteral("Show Fractional Years for Ages"));
    yearLayout->addWidget(yearCalendar_);
    yearLayout->addWidget(yearSequential_);
    yearLayout->addWidget(fractionalAges_);
    entryLayout->addStretch(1);

    // The configuration panel hides at the right edge; a button there brings it out.
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("dpnlConfig"));
    panel->setFrameShape(QFrame::StyledPanel);
    configPanel_ = panel;
    auto* cl = new QVBoxLayout(configPanel_);
    auto* head = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("<b>Config</b>"));
    auto* hide = new QToolButton;
    hide->setAutoRaise(true);
    hide->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    hide->setToolTip(QStringLiteral("Hide"));
    head->addWidget(caption, 1);
    head->addWidget(hide);
    cl->addLayout(head);
    cl->addWidget(yearGroup);
    cl->addStretch(1);
    configPanel_->setFixedWidth(configPanel_->sizeHint().width());
    configPanel_->hide();
    auto* configButton = new QToolButton;
    configButton->setText(QStringLiteral("Config"));
    configButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    configButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    configButton->setAutoRaise(true);
    connect(configButton, &QToolButton::clicked, this, [this] {
        if (configPanel_->isVisible())
            configPanel_->hide();
        else
            core::ui::ShowWithFocus(configPanel_, yearSequential_->isChecked() ? yearSequential_ : yearCalendar_);
    });
    connect(hide, &QToolButton::clicked, configPanel_, &QWidget::hide);
    core::ui::HideWhenFocusLeaves(configPanel_, this);

    auto* scroll = new QScrollArea;
    scroll->setWidget(entry);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(entry->sizeHint().width() + 24);
    splitter->addWidget(scroll);

    // --- Calculations ---
    auto* pages = new QTabWidget;
    auto* calc = new QWidget;
    auto* calcLayout = new QVBoxLayout(calc);
    auto* disclaimer = new QLabel(kDisclaimer.arg(QStringLiteral("LIN")));
    disclaimer->setWordWrap(true);
    calcLayout->addWidget(disclaimer);

    auto* top = new QHBoxLayout;
    auto* personal = new QGroupBox(QStringLiteral("Personal Information"));
    auto* pg = new QGridLayout(personal);
    pg->addWidget(new QLabel(QStringLiteral("<b>End of Year Age</b>")), 0, 1);
    pg->addWidget(new QLabel(QStringLiteral("<b>Life Expectancy Age</b>")), 0, 2);
    pg->addWidget(new QLabel(QStringLiteral("Client")), 1, 0);
    clientAge_ = new QLabel;
    clientLifeAge_ = new QLabel;
    pg->addWidget(clientAge_, 1, 1);
    pg->addWidget(clientLifeAge_, 1, 2);
    beneRowCaption_ = new QLabel(QStringLiteral("Beneficiary"));
    beneAge_ = new QLabel;
    beneLifeAge_ = new QLabel;
    pg->addWidget(beneRowCaption_, 2, 0);
    pg->addWidget(beneAge_, 2, 1);
    pg->addWidget(beneLifeAge_, 2, 2);
    top->addWidget(personal, 1);
    auto* rmdGroup = new QGroupBox(QStringLiteral("Required Minimum Distribution"));
    auto* rg = new QGridLayout(rmdGroup);
    currentRMDCaption_ = new QLabel;
    currentRMD_ = new QLabel;
    remainingRMDCaption_ = new QLabel;
    remainingRMD_ = new QLabel;
    currentRMD_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    remainingRMD_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rg->addWidget(currentRMDCaption_, 0, 0);
    rg->addWidget(currentRMD_, 0, 1);
    rg->addWidget(remainingRMDCaption_, 1, 0);
    rg->addWidget(remainingRMD_, 1, 1);
    top->addWidget(rmdGroup, 1);
    calcLayout->addLayout(top);

    auto* heading = new QLabel(QStringLiteral("<b>RMD Hypothetical Cash Flow Analysis</b>"));
    heading->setAlignment(Qt::AlignCenter);
    calcLayout->addWidget(heading);
    grid_ = new QTableWidget(0, gcCount);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("Client's Age"), QStringLiteral("Beneficiary's Age"),
                                      QStringLiteral("Annual Deposit"), QStringLiteral("Owner"), QStringLiteral("RMD Factor"),
                                      QStringLiteral("BOY Balance"), QStringLiteral("Interest Earned"), QStringLiteral("RMD"),
                                      QStringLiteral("EOY Balance")});
    SetUpYearGrid(grid_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The end-of-year values, then the account's values, each under its band.
    gridBandCaptions_ = {QStringLiteral("End-of-Year Values"), QStringLiteral("Account Values")};
    gridBands_ = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    grid_->setHorizontalHeader(new core::ui::TBandedHeader(gridBands_, gridBandCaptions_, grid_));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    gridMenu_ = new QMenu(grid_);
    gridMenu_->addAction(QStringLiteral("Apply Best Fit"), grid_, [this] { grid_->resizeColumnsToContents(); });
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { gridMenu_->popup(grid_->viewport()->mapToGlobal(at)); });
    calcLayout->addWidget(grid_, 1);
    pages->addTab(calc, QStringLiteral("Calculations"));
    buildChart(pages);
    splitter->addWidget(pages);
    splitter->setStretchFactor(1, 1);
    root->addWidget(configPanel_);
    auto* edge = new QVBoxLayout;
    edge->addWidget(configButton);
    edge->addStretch(1);
    root->addLayout(edge);

    // Every input recalculates when it is left or toggled.
    for (QDoubleSpinBox* e : {dbcurLifeExpectancy_, beneLifeExp_, dec1986_, actValue_, ytd_, depValue_, preRate_, postRate_, incValue_})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { inputChanged(e); });
    for (QSpinBox* e : {retireAge_, depPerYear_})
        connect(e, &QSpinBox::editingFinished, this, [this, e] { inputChanged(e); });
    for (QDateEdit* e : {dtedbDOB_, benesDOB_})
        connect(e, &QDateEdit::editingFinished, this, [this, e] { inputChanged(e); });
    for (QCheckBox* e : {hasBene_, beneIsSpouse_, showBeneDist_, is403b_})
        connect(e, &QCheckBox::toggled, this, [this, e] { inputChanged(e); });
    connect(incMethod_, &QComboBox::currentIndexChanged, this, [this] { inputChanged(incMethod_); });
    connect(lifeExpRefresh_, &QToolButton::clicked, this, [this] {
        FRMDAccount.SetCalcClientsLifeExpect(true);
        UpdateCalcs();
    });
    connect(beneLifeExpRefresh_, &QToolButton::clicked, this, [this] {
        FRMDAccount.SetCalcBenesLifeExpect(true);
        UpdateCalcs();
    });
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{yearCalendar_, yearSequential_, fractionalAges_})
        connect(b, &QAbstractButton::clicked, this, [this] { yearChoiceClicked(); });
}

void TfrmRMDCalculator::setField(const char* name, const core::Variant& value) { SetRowField(FdmRMD->dsqRMD(), name, value); }

void TfrmRMDCalculator::LoadClient(bool& aContinue)
{
    ++FLoading;
    FdmRMD->LoadClient(master_.ClientID());
    db::TDBDataset& ds = FdmRMD->dsqRMD();
    FRMDAccount.SetCalcClientsLifeExpect(ds.FieldByName(QStringLiteral("CalcLifeExpectancy")).AsString() != QStringLiteral("F"));
    FRMDAccount.SetCalcBenesLifeExpect(ds.FieldByName(QStringLiteral("CALC_BENES_LIFEEXPECT")).AsString() != QStringLiteral("F"));
    loadEditors();
    --FLoading;
    aContinue = true;
    UpdateClientHeader();
    UpdateCalcs();
    FLoadedRow = rowValues();
}

void TfrmRMDCalculator::loadEditors()
{
    ++FLoading;
    db::TDBDataset& ds = FdmRMD->dsqRMD();
    auto f = [&ds](const char* n) { return ds.FieldByName(QString::fromLatin1(n)); };
    dtedbDOB_->setDate(toQDate(master_.GetDOB(TClientSpouse::csClient)));
    dbcurLifeExpectancy_->setValue(f("LifeExpectancy").AsFloat());
    retireAge_->setValue(f("RetireAge").AsInteger());
    hasBene_->setChecked(f("HasBene").AsBoolean());
    benesDOB_->setDate(toQDate(f("BenesDOB").AsDateTime()));
    beneIsSpouse_->setChecked(f("BeneIsSpouse").AsBoolean());
    showBeneDist_->setChecked(f("SHOW_BENE_DIST").AsBoolean());
    beneLifeExp_->setValue(f("BENE_LIFEEXPECT").AsFloat());
    is403b_->setChecked(f("Is403bAct").AsBoolean());
    dec1986_->setValue(f("Dec311986Balance").AsFloat());
    actValue_->setValue(f("ActValue").AsFloat());
    ytd_->setValue(f("YTDDistributions").AsFloat());
    depPerYear_->setValue(f("ActDepPerYear").AsInteger());
    depValue_->setValue(f("ActDepValue").AsFloat());
    preRate_->setValue(f("ActPreRetireIntRate").AsFloat());
    postRate_->setValue(f("ActPostRetireIntRate").AsFloat());
    incMethod_->setCurrentIndex(std::max(0, incMethod_->findData(f("ActDepIncMethod").AsInteger())));
    incValue_->setMaximum(19.9999);
    incValue_->setValue(f("ActDepIncValue").AsFloat());
    --FLoading;
}

void TfrmRMDCalculator::inputChanged(QWidget* editor)
{
    if (FLoading > 0)
        return;
    if (editor == dtedbDOB_) {
        db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
        const core::DateTime dob = fromQDate(dtedbDOB_->date());
        if (client.Active() && !client.IsEmpty() && client.FieldByName(QStringLiteral("DOB")).AsDateTime() != dob) {
            if (client.State() == db::TDataSetState::dsBrowse)
                client.Edit();
            client.FieldByName(QStringLiteral("DOB")).SetAsDateTime(dob);
        }
    }
    // Leaving a computed life expectancy as it stands keeps it computed.
    if (editor == dbcurLifeExpectancy_ && std::abs(dbcurLifeExpectancy_->value() - FRMDAccount.ClientsLifeExpect()) >= 0.005)
        FRMDAccount.SetCalcClientsLifeExpect(false);
    if (editor == beneLifeExp_ && std::abs(beneLifeExp_->value() - FRMDAccount.BenesLifeExpect()) >= 0.005)
        FRMDAccount.SetCalcBenesLifeExpect(false);
    if (!FRMDAccount.CalcClientsLifeExpect()) // a computed one is written as computed (updateDisplay)
        setField("LifeExpectancy", dbcurLifeExpectancy_->value());
    setField("RetireAge", retireAge_->value());
    setField("HasBene", core::Variant(QString::fromLatin1(hasBene_->isChecked() ? "T" : "F")));
    setField("BenesDOB", fromQDate(benesDOB_->date()));
    setField("BeneIsSpouse", core::Variant(QString::fromLatin1(beneIsSpouse_->isChecked() ? "T" : "F")));
    setField("SHOW_BENE_DIST", core::Variant(QString::fromLatin1(showBeneDist_->isChecked() ? "T" : "F")));
    if (!FRMDAccount.CalcBenesLifeExpect())
        setField("BENE_LIFEEXPECT", beneLifeExp_->value());
    setField("Is403bAct", core::Variant(QString::fromLatin1(is403b_->isChecked() ? "T" : "F")));
    setField("Dec311986Balance", dec1986_->value());
    setField("ActValue", actValue_->value());
    setField("YTDDistributions", ytd_->value());
    setField("ActDepPerYear", depPerYear_->value());
    setField("ActDepValue", depValue_->value());
    setField("ActPreRetireIntRate", preRate_->value());
    setField("ActPostRetireIntRate", postRate_->value());
    setField("ActDepIncMethod", incMethod_->currentData().toInt());
    // An increase above the method's largest is cleared before the projection sees it (dollars
    // read as a percent grew the account out of every range).
    const double incValue = incValue_->value();
    setField("ActDepIncValue", incValue > increaseMax(methodOf(incMethod_->currentData().toInt())) + 1e-9 ? 0.0 : incValue);
    UpdateCalcs();
}

void TfrmRMDCalculator::UpdateCalcs()
{
    AssignCalcValues(FdmRMD->dsqRMD(), fromQDate(dtedbDOB_->date()), FRMDAccount);
    configureInputs();
    updateSummary();
}

void TfrmRMDCalculator::configureInputs()
{
    if (FLoading > 0)
        return;
    dec1986_->setEnabled(is403b_->isChecked());
    const int startAge = engine::GetRMDStartAge(FRMDAccount.ClientsBirthYear());
    const bool rmdAge = FRMDAccount.ClientsEOYAge() >= startAge;
    ytd_->setEnabled(rmdAge);
    depPerYear_->setEnabled(!rmdAge);
    depValue_->setEnabled(!rmdAge);
    updateDisplay();
}

void TfrmRMDCalculator::updateDisplay()
{
    const bool hasBene = hasBene_->isChecked();
    beneGroup_->setVisible(hasBene);
    beneLifeExp_->setEnabled(hasBene && showBeneDist_->isChecked());

    // The increase editor follows the method; a value above the new maximum is cleared.
    const TIncreaseMethod m = methodOf(incMethod_->currentData().toInt());
    incValueLabel_->setEnabled(m != TIncreaseMethod::imNone);
    incValue_->setEnabled(m != TIncreaseMethod::imNone);
    ++FLoading;
    const double value = FdmRMD->dsqRMD().FieldByName(QStringLiteral("ActDepIncValue")).AsFloat();
    const double max = increaseMax(m);
    if (m == TIncreaseMethod::imPercent) {
        incValue_->setDecimals(4);
        incValue_->setPrefix({});
        incValue_->setSuffix(QStringLiteral("%"));
    } else if (m == TIncreaseMethod::imDollar) {
        incValue_->setDecimals(2);
        incValue_->setPrefix(QStringLiteral("$"));
        incValue_->setSuffix({});
    } else {
        incValue_->setDecimals(0);
        incValue_->setPrefix({});
        incValue_->setSuffix({});
    }
    incValue_->setMaximum(max);
    if (value > max + 1e-9) {
        setField("ActDepIncValue", 0.0);
        FRMDAccount.SetDepIncreaseValue(0);
    }
    incValue_->setValue(value > max + 1e-9 ? 0.0 : value);
    --FLoading;

    grid_->setColumnHidden(gcBeneAge, !hasBene);
    grid_->setColumnHidden(gcOwner, !hasBene);

    // Computed life expectancies are written back into their fields.
    ++FLoading;
    if (FRMDAccount.CalcClientsLifeExpect()) {
        const double le = FRMDAccount.ClientsLifeExpect();
        if (std::abs(le - dbcurLifeExpectancy_->value()) >= 0.0001) {
            setField("LifeExpectancy", le);
            dbcurLifeExpectancy_->setValue(le);
        }
    }
    if (hasBene && FRMDAccount.CalcBenesLifeExpect()) {
        const double le = FRMDAccount.BenesLifeExpect();
        if (std::abs(le - beneLifeExp_->value()) >= 0.0001) {
            setField("BENE_LIFEEXPECT", le);
            beneLifeExp_->setValue(le);
        }
    }
    --FLoading;
    lifeExpRefresh_->setVisible(!FRMDAccount.CalcClientsLifeExpect());
    beneLifeExpRefresh_->setVisible(!FRMDAccount.CalcBenesLifeExpect());

    FReportData->Details = BuildRMDDetails(FRMDAccount, FdmRMD->RMDConfig());
    fillGrid(FReportData->Details);
    fillChart();
}

void TfrmRMDCalculator::fillGrid(const std::vector<TRMDDetailRow>& rows)
{
    const int top = grid_->verticalScrollBar() ? grid_->rowAt(0) : 0;
    const int current = grid_->currentRow();
    grid_->setUpdatesEnabled(false);
    grid_->setRowCount(static_cast<int>(rows.size()));
    auto cell = [this](int r, int c, const QString& text, bool right) {
        auto* item = grid_->item(r, c);
        if (!item) {
            item = new QTableWidgetItem;
            grid_->setItem(r, c, item);
        }
        item->setText(text);
        item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const TRMDDetailRow& row = rows[r];
        cell(r, gcYear, QString::number(row.Year), true);
        cell(r, gcClientAge, row.ClientAge, true);
        cell(r, gcBeneAge, row.BeneAge, true);
        cell(r, gcDeposit, money(row.AnnualDeposit), true);
        cell(r, gcOwner, row.ClientBene, false);
        cell(r, gcFactor, row.RMDFactor, true);
        cell(r, gcBOY, money(row.StartOfYearBalance), true);
        cell(r, gcInterest, money(row.InterestEarned), true);
        cell(r, gcRMD, row.HasRMD ? money(row.RequiredDistribution) : QString(), true);
        cell(r, gcEOY, money(row.EndOfYearBalance), true);
    }
    grid_->resizeColumnsToContents();
    grid_->setUpdatesEnabled(true);
    if (current >= 0 && current < grid_->rowCount())
        grid_->setCurrentCell(current, 0);
    if (top > 0 && top < grid_->rowCount())
        grid_->scrollToItem(grid_->item(top, 0), QAbstractItemView::PositionAtTop);
}

void TfrmRMDCalculator::updateSummary()
{
    const TRMDSummary s = BuildRMDSummary(FRMDAccount, Money::fromDouble(ytd_->value()));
    clientAge_->setText(s.ClientsAge);
    clientLifeAge_->setText(s.ClientsLifeExpectAge);
    const bool hasBene = hasBene_->isChecked();
    for (QLabel* l : {beneRowCaption_, beneAge_, beneLifeAge_})
        l->setVisible(hasBene);
    beneAge_->setText(s.BenesAge);
    beneLifeAge_->setText(s.BenesLifeExpectAge);
    currentRMDCaption_->setText(s.RMDFirstYearLabel);
    if (s.HasRMDFirstYear)
        currentRMD_->setText(s.RMDFirstYearText);
    remainingRMDCaption_->setText(s.RemainingDistributionLabel);
    remainingRMD_->setText(s.RemainingDistribution);

    // The summary row the reports read.
    std::map<QString, core::Variant>& c = FReportData->Calcs;
    c.clear();
    auto put = [&c](const char* name, const core::Variant& v) { c[QString::fromLatin1(name).toLower()] = v; };
    const core::Variant na(QStringLiteral("N/A"));
    put("RMDFirstYearLabel", s.RMDFirstYearLabel);
    put("RMDFirstYear", s.HasRMDFirstYear ? core::Variant(s.RMDFirstYear) : core::Variant(core::Variant::Null));
    put("RemainingDistributionLabel", s.RemainingDistributionLabel);
    put("RemainingDistribution", s.RemainingDistribution);
    put("ClientsAge", s.ClientsAge);
    put("ClientsLifeExpectAge", s.ClientsLifeExpectAge);
    put("BenesAge", hasBene ? core::Variant(s.BenesAge) : core::Variant(core::Variant::Null));
    put("BenesLifeExpectAge", hasBene ? core::Variant(s.BenesLifeExpectAge) : core::Variant(core::Variant::Null));
    put("Dec311986Balance_Pic", is403b_->isChecked() ? core::Variant(dec1986_->text()) : na);
    put("BenesDOBPic", hasBene ? core::Variant(benesDOB_->text()) : na);
    put("BenesLifeExpectPic", hasBene ? core::Variant(core::FormatFloat(QStringLiteral(",0.00"), beneLifeExp_->value())) : na);
    put("ActBalanceLabel", actValueLabel_->text());
    put("ActDepIncValuePic", incMethod_->currentData().toInt() != 0 ? core::Variant(incValue_->text().trimmed()) : na);
    // As the stored design has it: the whole-dollar balance, not the distributions so far.
    put("TotalYTDDistributions_Calc", Money::fromDouble(std::trunc(actValue_->value())));
}

void TfrmRMDCalculator::yearChoiceClicked()
{
    if (FLoading > 0)
        return;
    TRMDSetup& setup = FdmRMD->RMDConfig();
    setup.YearType = yearSequential_->isChecked() ? TRMDYearType::rytSequential : TRMDYearType::rytCalendar;
    setup.ShowFactionalAges = fractionalAges_->isChecked();
    UpdateCalcs();
}

void TfrmRMDCalculator::BeforeSave()
{
    setField("CalcLifeExpectancy", core::Variant(QString::fromLatin1(FRMDAccount.CalcClientsLifeExpect() ? "T" : "F")));
    setField("CALC_BENES_LIFEEXPECT", core::Variant(QString::fromLatin1(FRMDAccount.CalcBenesLifeExpect() ? "T" : "F")));
}

void TfrmRMDCalculator::SaveClient()
{
    TCalculateForm::SaveClient();
    db::TDBDataset& ds = FdmRMD->dsqRMD();
    if (DatasetEditing())
        ds.Post();
    FLoadedRow = rowValues();
}

void TfrmRMDCalculator::CancelDataChanges()
{
    // The row as stored, and the editors with it.
    db::TDBDataset& ds = FdmRMD->dsqRMD();
    if (DatasetEditing())
        ds.Cancel();
    bool show = true;
    LoadClient(show);
}

bool TfrmRMDCalculator::DatasetEditing() const
{
    const db::TDataSetState st = FdmRMD->dsqRMD().State();
    return st == db::TDataSetState::dsEdit || st == db::TDataSetState::dsInsert;
}

std::vector<core::Variant> TfrmRMDCalculator::rowValues() const
{
    std::vector<core::Variant> values;
    db::TDBDataset& ds = FdmRMD->dsqRMD();
    for (int i = 0; i < ds.FieldCount(); ++i)
        values.push_back(ds.Fields(i).AsVariant());
    return values;
}

// Changed is what differs from the row as it was loaded with the life expectancies computed then:
// those are written into the row as the window opens, and are no change of the adviser's.
bool TfrmRMDCalculator::DataChanged() const { return DatasetEditing() && rowValues() != FLoadedRow; }

clients::TCalculateFormClass RMDCalculatorClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = QStringLiteral("TfrmRMDCalculator");
        c.Name = QStringLiteral("Required Minimum Distribution");
        c.ShortName = QStringLiteral("RMD");
        c.KeyTip = QStringLiteral("RM");
        c.ResourceName = QStringLiteral("RMD");
        c.CalculatorOrder = 1100;
        c.CalcType = core::TQARNCalcType::tctRMD;
        c.CalcDescription = QStringLiteral(
            "Calculate the required minimum distribution (RMD) for a retirement account for the current year and future years..");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmRMDCalculator(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterRMDCalculator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(RMDCalculatorClass());
}

} // namespace qarn::calculators::rmd
