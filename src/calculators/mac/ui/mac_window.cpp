// The "Maximum Allowable Contribution" working window.
#include "calculators/mac/ui/mac_window.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_client_plan.h"
#include "calculators/mac/mea_info_row.h"
#include "calculators/mac/mea_report_data.h"
#include "calculators/mac/mea_setup.h"
#include "calculators/mac/ui/mac_calculate_dialog.h"
#include "calculators/mac/ui/mac_setup_page.h"
#include "calculators/mac/ui/mac_unused457_dialog.h"
#include "clients/client_data_store.h"
#include "clients/ui/calculate_form_class_list.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/edit_validate.h"
#include "core/ui/help_context.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_background.h"
#include "core/ui/nullable_date_edit.h"
#include "core/ui/ui_queue.h"
#include "db/db_dataset.h"
#include "engine/storage/employment_history_store.h"
#include "quickgap/ui/calc_years_dialog.h"
#include "reports/report_catalogue.h"
#include "settings/ui/setup_base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace qarn::calculators::mac {

using core::TClientSpouse;

namespace {
using qarn::core::S;
const QDate kNoDate(1800, 1, 1);

QDate toQDate(core::DateTime d) { return d.toQDate(); }
core::DateTime fromQDate(const QDate& d) { return core::DateTime::fromQDate(d); }

QLabel* wrapped(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

// A caption and its editor as one widget, so the display can show or hide them together.
QWidget* row(const QString& caption, QWidget* editor, int captionWidth = 330)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = wrapped(caption);
    label->setFixedWidth(captionWidth);
    l->addWidget(label);
    l->addWidget(editor);
    l->addStretch(1);
    return w;
}

QDateEdit* dateEditor(bool aNullable = true)
{
    auto* e = new core::ui::TNullableDateEdit(nullptr, aNullable);
    e->setCalendarPopup(true);
    e->setDisplayFormat(S("M/d/yyyy"));
    e->setMinimumDate(kNoDate);
    e->setMinimumWidth(120);
    return e;
}

QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* g = new QGroupBox(title);
    g->setLayout(layout);
    return g;
}

// Shared lowest and highest date of birth the program accepts.
const QDate kLowestDOB(1900, 1, 1);
const QDate kHighestDOB(2015, 12, 31);
} // namespace

TfrmChildMEA::TfrmChildMEA(clients::TdmMaster& aMaster, QWidget* owner)
    : TCalculateForm(ChildMEAClass(), owner), master_(aMaster), FdmMEA(FMEAInput)
{
    ++FLoading;
    core::SetHelpContext(this, kHelpContext);
    FRow = std::make_unique<TMEAInfoRow>(master_.DBAccess());
    FReport = std::make_unique<TMEAReportData>(FdmMEA, *FRow, MEASetup());
    FReport->PensionPlanName = [this] { return FPlan ? FPlan->PlanName() : QString(); };
    FMEAInput.OnChanged = [this](TMEAInputClass& in) {
        if (!in.Initializing())
            UpdateDisplay();
    };
    buildLayout();
    rbFullTime_->setChecked(true);
    pages_->setCurrentIndex(0);
    --FLoading;
}

TfrmChildMEA::~TfrmChildMEA() = default;

QDoubleSpinBox* TfrmChildMEA::moneyEditor(const char* aField, double aMax, int aDecimals)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(0, aMax);
    e->setDecimals(aDecimals);
    e->setPrefix(S("$"));
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    e->setMinimumWidth(140);
    numbers_[S(aField)] = e;
    connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { editorLeft(e); });
    return e;
}

QCheckBox* TfrmChildMEA::checkEditor(const char* aField, const QString& aCaption)
{
    auto* c = new QCheckBox(aCaption);
    checks_[S(aField)] = c;
    connect(c, &QCheckBox::clicked, this, [this, c, field = S(aField)] {
        if (FLoading > 0)
            return;
        FRow->SetFlag(field.toLatin1().constData(), c->isChecked());
        AssignInputs(false);
    });
    return c;
}

void TfrmChildMEA::buildLayout()
{
    auto* root = new QVBoxLayout(ClientArea());
    root->setContentsMargins(4, 4, 4, 4);
    pages_ = new QTabWidget;
    pages_->setDocumentMode(true);
    auto scrolled = [](QWidget* page) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidget(page);
        return area;
    };
    pages_->addTab(scrolled(buildClientPage()), S("Client Information"));
    pages_->addTab(scrolled(buildRetirementPage()), S("Retirement System"));
    pages_->addTab(scrolled(buildLimitPage()), S("402(g)(7) Limit"));
    pages_->addTab(scrolled(buildContributionsPage()), S("Current Contributions"));
    root->addWidget(pages_, 1);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        static const int contexts[] = {1069, 1070, 1071, 1073};
        core::SetHelpContext(this, index >= 0 && index < 4 ? contexts[index] : kHelpContext);
    });

    // The calculate button sits in the header beside the client's name.
    btnCalcMEA_ = new QPushButton(core::ProgramIcon(S("CALCULATOR_24"), QStyle::SP_DialogApplyButton, this), S("Calculate &MAC"));
    btnCalcMEA_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
    if (auto* header = findChild<QWidget*>(S("lctrlBaseFormHeader")); header && header->layout())
        header->layout()->addWidget(btnCalcMEA_);
    else
        root->insertWidget(0, btnCalcMEA_, 0, Qt::AlignRight);
    connect(btnCalcMEA_, &QPushButton::clicked, this, [this] { ShowCalculations(); });
}

QWidget* TfrmChildMEA::buildClientPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    dteDOB_ = dateEditor(false);
    dteDOB_->setMinimumDate(kLowestDOB);
    dteDOB_->setMaximumDate(kHighestDOB);
    v->addWidget(row(S("Client's Date of Birth"), dteDOB_));
    spnRetireAge_ = new QSpinBox;
    spnRetireAge_->setRange(45, 75);
    spnRetireAge_->setKeyboardTracking(false);
    v->addWidget(row(S("Normal Retirement Age"), spnRetireAge_));
    spnYear_ = new QSpinBox;
    spnYear_->setRange(kFirstTableYear, LastCalculationYear());
    spnYear_->setKeyboardTracking(false);
    v->addWidget(row(S("MAC Calculation Year"), spnYear_));
    lblLimitsNote_ = new QLabel;
    lblLimitsNote_->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
    lblLimitsNote_->setVisible(false);
    v->addWidget(lblLimitsNote_);
    curGrossIncome_ = new QDoubleSpinBox;
    curGrossIncome_->setRange(0, 999999999);
    curGrossIncome_->setDecimals(0);
    curGrossIncome_->setPrefix(S("$"));
    curGrossIncome_->setGroupSeparatorShown(true);
    curGrossIncome_->setAlignment(Qt::AlignRight);
    curGrossIncome_->setKeyboardTracking(false);
    curGrossIncome_->setMinimumWidth(140);
    v->addWidget(row(S("Client's Gross Annual Income"), curGrossIncome_));

    auto* dates = new QGridLayout;
    const char* captions[4] = {"Age at the End of this Year", "Years Until Retirement", "Retirement Year",
                               "Years 457 Double Up Option are Available"};
    for (int i = 0; i < 4; ++i) {
        derived_[i] = new QLabel;
        derived_[i]->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
        auto* caption = new QLabel(S(captions[i]));
        caption->setFixedWidth(320);
        dates->addWidget(caption, i, 0);
        dates->addWidget(derived_[i], i, 1);
        items_[i == 3 ? S("DoubleUpYears") : S("Derived%1").arg(i)] = derived_[i];
    }
    dates->setColumnStretch(2, 1);
    items_[S("DoubleUpYearsCaption")] = dates->itemAtPosition(3, 0)->widget();
    v->addWidget(group(S("Date and Age Calculations"), dates));

    cbCalcType_ = new QComboBox;
    for (int i = 0; i < 3; ++i)
        cbCalcType_->addItem(CalcTypeName(static_cast<TMEACalcType>(i)), i);
    v->addWidget(row(S("Plan Types Available to Client"), cbCalcType_));
    connect(cbCalcType_, &QComboBox::activated, this, [this] {
        if (FLoading > 0)
            return;
        FRow->SetInteger("CalcType_ID", cbCalcType_->currentData().toInt());
        AssignInputs(false);
    });

    auto* nonProfit = checkEditor("EmployerNonProfit", QString());
    auto* nonProfitText = wrapped(NonProfitPrompt());
    auto* npRow = new QWidget;
    auto* npl = new QHBoxLayout(npRow);
    npl->setContentsMargins(0, 0, 0, 0);
    npl->addWidget(nonProfit, 0, Qt::AlignTop);
    npl->addWidget(nonProfitText, 1);
    items_[S("EmployerNonProfit")] = npRow;
    v->addWidget(npRow);
    auto* fifteen = checkEditor("Allow15YearCatchUp", FifteenYearCatchupPrompt());
    items_[S("Allow15YearCatchUp")] = fifteen;
    v->addWidget(fifteen);
    auto* catchUp = checkEditor("Four57HasCatchUp", S("457 Plan has Elective Catch-Up Option"));
    items_[S("Four57HasCatchUp")] = catchUp;
    v->addWidget(catchUp);
    auto* doubleUp = checkEditor("EE457DoubleUp", QString());
    auto* duRow = new QWidget;
    auto* dul = new QHBoxLayout(duRow);
    dul->setContentsMargins(0, 0, 0, 0);
    dul->addWidget(doubleUp, 0, Qt::AlignTop);
    dul->addWidget(wrapped(DoubleUpPrompt()), 1);
    items_[S("EE457DoubleUp")] = duRow;
    v->addWidget(duRow);

    auto* unusedBox = new QVBoxLayout;
    auto* unused = moneyEditor("Unused457Contrib", 999999999, 0);
    auto* edit = new QToolButton;
    edit->setIcon(core::ProgramIcon(S("EDIT_16"), QStyle::SP_FileDialogDetailedView, this));
    edit->setToolTip(S("Unused 457 Contributions"));
    connect(edit, &QToolButton::clicked, this, [this] { EditUnused457Contributions(); });
    auto* editKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), unused, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(editKey, &QShortcut::activated, this, [this] { EditUnused457Contributions(); });
    auto* unusedEditor = new QWidget;
    auto* uel = new QHBoxLayout(unusedEditor);
    uel->setContentsMargins(0, 0, 0, 0);
    uel->addWidget(unused);
    uel->addWidget(edit);
    unusedBox->addWidget(row(S("Prior unused 457 Contributions"), unusedEditor));
    unusedBox->addWidget(wrapped(S("Do NOT include years prior to establishment of or eligibility to participate in the 457 plan.")));
    auto* unusedGroup = new QWidget;
    unusedGroup->setLayout(unusedBox);
    unusedBox->setContentsMargins(0, 0, 0, 0);
    items_[S("Unused457")] = unusedGroup;
    v->addWidget(unusedGroup);

    auto* ruleBox = new QVBoxLayout;
    lblDoubleUpRule_ = wrapped(QString());
    ruleBox->addWidget(lblDoubleUpRule_);
    auto* rule = group(S("457 Double-Up Rule Note"), ruleBox);
    items_[S("DoubleUpRule")] = rule;
    v->addWidget(rule);
    v->addStretch(1);

    connect(dteDOB_, &QDateEdit::editingFinished, this, [this] {
        if (FLoading > 0)
            return;
        CheckDOERange();
        clientEditorLeft();
    });
    connect(curGrossIncome_, &QDoubleSpinBox::editingFinished, this, [this] {
        if (FLoading > 0)
            return;
        db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
        const double old = client.FieldByName(S("AnnualIncome")).AsFloat();
        clientEditorLeft();
        // The employee dollars follow their percents of the new income.
        if (std::abs(old - curGrossIncome_->value()) >= 0.005) {
            for (const char* plan : {"Op403b", "457"}) {
                const QByteArray dollars = QByteArray("EEThisYear") + plan + "Dollar",
                                 percent = QByteArray("EEThisYear") + plan + "Percent";
                const double value = DollarsOfPercent(curGrossIncome_->value(), FRow->Float(percent.constData()));
                FRow->SetFloat(dollars.constData(), value);
                setEditorValue(numbers_.at(QString::fromLatin1(dollars)), value);
            }
        }
        AssignInputs(false);
    });
    connect(spnRetireAge_, &QSpinBox::editingFinished, this, [this] {
        if (FLoading > 0)
            return;
        FRow->SetInteger("NormalRetireAge", spnRetireAge_->value());
        AssignInputs(false);
    });
    connect(spnYear_, &QSpinBox::editingFinished, this, [this] {
        if (FLoading == 0)
            AssignInputs(false);
    });
    return page;
}

QWidget* TfrmChildMEA::buildRetirementPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    plan_ = new clients::TPlanPickCombo(master_, clients::TdmMaster::TPlanPickList::PensionPlansWithFed);
    plan_->setMinimumWidth(320);
    v->addWidget(row(S("Retirement Plan"), plan_));
    connect(plan_, &clients::TPlanPickCombo::PlanChanged, this, [this](int id) {
        if (FLoading > 0)
            return;
        db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
        if (client.Active() && !client.IsEmpty()) {
            if (client.State() == db::TDataSetState::dsBrowse)
                client.Edit();
            client.FieldByName(S("PensionPlan_ID")).SetAsInteger(id);
        }
        refreshPlan();
        AssignInputs(false);
    });

    auto* yos = new QVBoxLayout;
    auto* calcYOS = checkEditor("CalcYOS", S("Calculate YOS"));
    items_[S("CalcYOS")] = calcYOS;
    yos->addWidget(calcYOS);
    auto* status = new QVBoxLayout;
    rbFullTime_ = new QRadioButton(S("Full-Time"));
    rbPartTime_ = new QRadioButton(S("Part-Time"));
    auto* radios = new QHBoxLayout;
    radios->addWidget(rbFullTime_);
    radios->addWidget(rbPartTime_);
    radios->addStretch(1);
    status->addLayout(radios);
    auto* partTime = new QDoubleSpinBox;
    partTime->setRange(0, 100);
    partTime->setDecimals(4);
    partTime->setSuffix(S(" %"));
    partTime->setAlignment(Qt::AlignRight);
    partTime->setKeyboardTracking(false);
    numbers_[S("PartTimeRate")] = partTime;
    connect(partTime, &QDoubleSpinBox::editingFinished, this, [this, partTime] { editorLeft(partTime); });
    status->addWidget(row(S("Part Time Status"), partTime, 200));
    auto* statusGroup = group(S("Employment Status"), status);
    items_[S("EmploymentStatus")] = statusGroup;
    yos->addWidget(statusGroup);
    for (QRadioButton* b : {rbFullTime_, rbPartTime_})
        connect(b, &QRadioButton::clicked, this, [this] {
            if (FLoading > 0 || FMEAInput.Initializing())
                return;
            FRow->SetInteger("WorkStatus_ID", rbPartTime_->isChecked() ? 1 : 0);
            AssignInputs(false);
            UpdateDisplay();
        });

    dteDOE_ = dateEditor();
    auto* clear = new QToolButton;
    clear->setText(S("X"));
    clear->setToolTip(S("Clear"));
    connect(clear, &QToolButton::clicked, this, [this] {
        dteDOE_->setDate(kNoDate);
        clientEditorLeft();
        AssignInputs(false);
    });
    btnYOS_ = new QToolButton;
    btnYOS_->setObjectName(S("btnYearsOfService"));
    btnYOS_->setToolTip(S("Calculate Years of Service"));
    connect(btnYOS_, &QToolButton::clicked, this, [this] { EditYearsOfService(); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* yosKey = new QShortcut(QKeySequence(Qt::CTRL | key), dteDOE_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(yosKey, &QShortcut::activated, this, [this] { EditYearsOfService(); });
    }
    auto* doe = new QWidget;
    auto* dl = new QHBoxLayout(doe);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->addWidget(dteDOE_);
    dl->addWidget(clear);
    dl->addWidget(btnYOS_);
    auto* doeRow = row(S("Initial Date of Employment with Current Employer"), doe);
    items_[S("DOE")] = doeRow;
    yos->addWidget(doeRow);
    connect(dteDOE_, &QDateEdit::editingFinished, this, [this] { doeEditorLeft(); });
    core::ConfigDateEditCheck(dteDOE_, S("Initial Date of Employment"));

    auto* yosEditor = new QDoubleSpinBox;
    yosEditor->setRange(0, 99);
    yosEditor->setDecimals(4);
    yosEditor->setAlignment(Qt::AlignRight);
    yosEditor->setKeyboardTracking(false);
    numbers_[S("YOSatEndOfThisYear")] = yosEditor;
    connect(yosEditor, &QDoubleSpinBox::editingFinished, this, [this, yosEditor] { editorLeft(yosEditor); });
    lblYOSText_ = new QLabel;
    lblYOSText_->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinBold));
    auto* yosValue = new QWidget;
    auto* yl = new QHBoxLayout(yosValue);
    yl->setContentsMargins(0, 0, 0, 0);
    yl->addWidget(yosEditor);
    yl->addWidget(lblYOSText_);
    auto* yosRow = row(S("Years with Employer at the End of:"), yosValue);
    lblYOSCaption_ = yosRow->findChild<QLabel*>();
    items_[S("YOSEditor")] = yosEditor;
    items_[S("YOSText")] = lblYOSText_;
    yos->addWidget(yosRow);
    v->addWidget(group(S("Years of Service"), yos));

    v->addWidget(row(S("Pre-Tax Dollars Used This Year to Buy YOS"), moneyEditor("PreTaxDollarsForYOS", 9999999.99)));
    v->addWidget(row(ControlOwnerPrompt(), moneyEditor("OwnerDCContrib", 9999999.99)));
    auto* benefit = row(S("Value of Benefit Package"), moneyEditor("BenefitIncome", 9999999.99));
    items_[S("BenefitIncome")] = benefit;
    v->addWidget(benefit);
    auto* contributions = new QVBoxLayout;
    lblContributions_ = wrapped(QString());
    contributions->addWidget(lblContributions_);
    auto* contributionsGroup = group(S("Retirement Contributions"), contributions);
    items_[S("RetirementContributions")] = contributionsGroup;
    v->addWidget(contributionsGroup);
    v->addStretch(1);
    return page;
}

QWidget* TfrmChildMEA::buildLimitPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addWidget(
        row(S("Total Prior Years Voluntary Contributions made in Excess of Previous Year Limits"), moneyEditor("The402gLimit", 999999)));
    auto* note = wrapped(HistoricLimitsNote());
    QFont small = note->font();
    small.setItalic(true);
    note->setFont(small);
    v->addWidget(note);

    auto* fringe = new QVBoxLayout;
    fringe->addWidget(new QLabel(S("Will the Employer Contribute to the Client's 403(b) Plan This Year?")));
    rbFringeNo_ = new QRadioButton(S("No"));
    rbFringeYes_ = new QRadioButton(S("Yes"));
    auto* fr = new QHBoxLayout;
    fr->addWidget(rbFringeNo_);
    fr->addWidget(rbFringeYes_);
    fr->addStretch(1);
    fringe->addLayout(fr);
    auto* amount = row(S("Enter the Amount the Employer will Contribute for This Year"), moneyEditor("ExcessBenefitValue", 9999999.99));
    items_[S("ExcessBenefitValue")] = amount;
    fringe->addWidget(amount);
    v->addWidget(group(S("Optional 403(b)"), fringe));
    for (QRadioButton* b : {rbFringeNo_, rbFringeYes_})
        connect(b, &QRadioButton::clicked, this, [this] {
            if (FLoading > 0 || FMEAInput.Initializing())
                return;
            FRow->SetYes("ExcessFringeBenefits", rbFringeYes_->isChecked());
            AssignInputs(false);
            UpdateDisplay();
        });

    auto* prior = new QVBoxLayout;
    lblPriorContribs_ = wrapped(QString());
    prior->addWidget(lblPriorContribs_);
    prior->addWidget(row(S("Optional 403(b)"), moneyEditor("EETotalOp403b", 9999999.99)));
    prior->addWidget(row(S("401(k)"), moneyEditor("EETotal401k", 9999999.99)));
    v->addWidget(group(S("Employee Contributions in Previous Years"), prior));
    v->addStretch(1);
    return page;
}

QWidget* TfrmChildMEA::buildContributionsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* ee = new QVBoxLayout;
    lblCurrentQuestion_ = wrapped(QString());
    ee->addWidget(lblCurrentQuestion_);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(S("Dollar")), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(S("Percent")), 0, 2, Qt::AlignCenter);
    const char* plans[4][3] = {{"Optional 403(b)", "EEThisYearOp403bDollar", "EEThisYearOp403bPercent"},
                               {"401(k)", "EEThisYear401kDollar", "EEThisYear401kPercent"},
                               {"457(b)", "EEThisYear457Dollar", "EEThisYear457Percent"},
                               {"Other", "EEThisYearOtherDollar", "EEThisYearOtherPercent"}};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(S(plans[i][0]));
        auto* dollars = moneyEditor(plans[i][1], 9999999.99);
        auto* percent = new QDoubleSpinBox;
        percent->setRange(0, 99.9999);
        percent->setDecimals(4);
        percent->setSuffix(S(" %"));
        percent->setAlignment(Qt::AlignRight);
        percent->setKeyboardTracking(false);
        numbers_[S(plans[i][2])] = percent;
        connect(percent, &QDoubleSpinBox::editingFinished, this, [this, percent] { editorLeft(percent); });
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(dollars, i + 1, 1);
        grid->addWidget(percent, i + 1, 2);
        static const char* const names[] = {"EERow403b", "EERow401k", "EERow457", "EERowOther"};
        items_[S(names[i])] = caption;
        items_[S(names[i]) + S("Dollar")] = dollars;
        items_[S(names[i]) + S("Percent")] = percent;
    }
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnStretch(3, 1);
    ee->addLayout(grid);
    v->addWidget(group(S("Employee Contributions"), ee));

    auto* er = new QVBoxLayout;
    lblERText_ = wrapped(QString());
    er->addWidget(lblERText_);
    for (int p = 0; p < 2; ++p) {
        const bool is457 = p == 1;
        auto* box = new QVBoxLayout;
        box->addWidget(new QLabel(S("Are employer contributions calculated on a matching basis?")));
        auto* no = new QRadioButton(S("No"));
        auto* yes = new QRadioButton(S("Yes"));
        (is457 ? rb457MatchNo_ : rb403bMatchNo_) = no;
        (is457 ? rb457MatchYes_ : rb403bMatchYes_) = yes;
        auto* rl = new QHBoxLayout;
        rl->addWidget(no);
        rl->addWidget(yes);
        rl->addStretch(1);
        box->addLayout(rl);
        const char* first = is457 ? "ER457Match" : "EROp403bMatch";
        const char* second = is457 ? "ER457MaxMatch" : "EROp403bMaxMatch";
        auto* e1 = moneyEditor(first, 72000);
        auto* e2 = moneyEditor(second, 100);
        auto* g = new QGridLayout;
        erCaptions_[p][0] = new QLabel;
        erCaptions_[p][1] = new QLabel;
        g->addWidget(erCaptions_[p][0], 0, 0);
        g->addWidget(e1, 0, 1);
        g->addWidget(erCaptions_[p][1], 1, 0);
        g->addWidget(e2, 1, 1);
        g->setColumnMinimumWidth(0, 150);
        g->setColumnStretch(2, 1);
        box->addLayout(g);
        auto* grp = group(S(is457 ? "457(b)" : "Optional 403(b)"), box);
        items_[S(is457 ? "ER457" : "ER403b")] = grp;
        er->addWidget(grp);
        connect(no, &QRadioButton::clicked, this, [this, is457] { matchedClicked(is457, false); });
        connect(yes, &QRadioButton::clicked, this, [this, is457] { matchedClicked(is457, true); });
    }
    v->addWidget(group(S("Employer Contributions"), er));
    v->addStretch(1);
    return page;
}

void TfrmChildMEA::setEditorValue(QDoubleSpinBox* aEditor, double aValue)
{
    ++FLoading;
    aEditor->setValue(aValue);
    --FLoading;
}

QWidget* TfrmChildMEA::Editor(const QString& aField) const
{
    if (aField.compare(S("DOB"), Qt::CaseInsensitive) == 0)
        return dteDOB_;
    if (aField.compare(S("DOE"), Qt::CaseInsensitive) == 0)
        return dteDOE_;
    if (aField.compare(S("AnnualIncome"), Qt::CaseInsensitive) == 0)
        return curGrossIncome_;
    if (aField.compare(S("NormalRetireAge"), Qt::CaseInsensitive) == 0)
        return spnRetireAge_;
    for (const auto& [name, editor] : numbers_)
        if (name.compare(aField, Qt::CaseInsensitive) == 0)
            return editor;
    return nullptr;
}

void TfrmChildMEA::TypeValue(const QString& aField, double aValue)
{
    QWidget* e = Editor(aField);
    if (auto* d = qobject_cast<QDoubleSpinBox*>(e)) {
        d->setValue(aValue);
        emit d->editingFinished();
    } else if (auto* s = qobject_cast<QSpinBox*>(e)) {
        s->setValue(static_cast<int>(aValue));
        emit s->editingFinished();
    }
}

QCheckBox* TfrmChildMEA::Check(const QString& aField) const
{
    for (const auto& [name, box] : checks_)
        if (name.compare(aField, Qt::CaseInsensitive) == 0)
            return box;
    return nullptr;
}

QWidget* TfrmChildMEA::Item(const QString& aName) const
{
    auto it = items_.find(aName);
    return it == items_.end() ? nullptr : it->second;
}

int TfrmChildMEA::CalcYear() const { return spnYear_->value(); }

void TfrmChildMEA::SetCalcYear(int aYear)
{
    spnYear_->setValue(aYear);
    AssignInputs(false);
}

QString TfrmChildMEA::DerivedText(int aIndex) const { return aIndex >= 0 && aIndex < 4 ? derived_[aIndex]->text() : QString(); }
QString TfrmChildMEA::LimitsNoteText() const { return lblLimitsNote_->isHidden() ? QString() : lblLimitsNote_->text(); }
QString TfrmChildMEA::ContributionsText() const { return lblContributions_->text(); }
QString TfrmChildMEA::ERCaption(bool a457, int aEditor) const { return erCaptions_[a457 ? 1 : 0][aEditor ? 1 : 0]->text(); }

QString TfrmChildMEA::fieldOf(QDoubleSpinBox* aEditor) const
{
    for (const auto& [name, editor] : numbers_)
        if (editor == aEditor)
            return name;
    return {};
}

void TfrmChildMEA::LoadClient(bool& aContinue)
{
    // The calculation is for the current year: the ages and the catch-up are at its end. Once the
    // calendar passes the tables it takes the last table year's limits, and says so.
    spnYear_->setRange(kFirstTableYear, LastCalculationYear());
    spnYear_->setValue(std::clamp(core::YearOf(core::Clock::today()), kFirstTableYear, LastCalculationYear()));
    ++FLoading;
    FRow->LoadClient(master_.ClientID(), master_.PersonRetireAge(TClientSpouse::csClient));
    reloadStoredHistory();
    loadEditors();
    --FLoading;
    aContinue = true;
    UpdateClientHeader();
    CheckDOERange();
    AssignInputs(false);
    FRow->MarkUnchanged();
}

void TfrmChildMEA::loadEditors()
{
    ++FLoading;
    TMEAInfoRow& r = *FRow;
    db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
    const bool hasClient = client.Active() && !client.IsEmpty();
    dteDOB_->setDate(hasClient && !client.FieldByName(S("DOB")).IsNull() ? toQDate(client.FieldByName(S("DOB")).AsDateTime())
                                                                         : QDate(1980, 1, 1));
    curGrossIncome_->setValue(hasClient ? client.FieldByName(S("AnnualIncome")).AsFloat() : 0);
    const bool hasDOE = hasClient && !client.FieldByName(S("DOE")).IsNull();
    dteDOE_->setDate(hasDOE ? toQDate(client.FieldByName(S("DOE")).AsDateTime()) : kNoDate);
    plan_->Refill();
    plan_->SetPlanID(hasClient && !client.FieldByName(S("PensionPlan_ID")).IsNull() ? client.FieldByName(S("PensionPlan_ID")).AsInteger()
                                                                                    : -1);
    refreshPlan();
    spnRetireAge_->setValue(r.Integer("NormalRetireAge"));
    for (const auto& [name, editor] : numbers_)
        editor->setValue(r.Float(name.toLatin1().constData()));
    for (const auto& [name, box] : checks_)
        box->setChecked(r.Flag(name.toLatin1().constData()));
    const int type = r.Integer("CalcType_ID");
    cbCalcType_->setCurrentIndex(type >= 0 && type <= 2 ? type : 0);
    rb403bMatchNo_->setChecked(r.Text("ERIsOp403bMatched").compare(S("No"), Qt::CaseInsensitive) == 0);
    rb403bMatchYes_->setChecked(!rb403bMatchNo_->isChecked());
    rb457MatchNo_->setChecked(r.Text("ERIs457Matched").compare(S("No"), Qt::CaseInsensitive) == 0);
    rb457MatchYes_->setChecked(!rb457MatchNo_->isChecked());
    rbFringeYes_->setChecked(r.Yes("ExcessFringeBenefits"));
    rbFringeNo_->setChecked(!rbFringeYes_->isChecked());
    rbPartTime_->setChecked(r.Integer("WorkStatus_ID") != 0);
    rbFullTime_->setChecked(!rbPartTime_->isChecked());
    --FLoading;
}

void TfrmChildMEA::refreshPlan()
{
    db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
    const int id = client.Active() && !client.IsEmpty() ? client.FieldByName(S("PensionPlan_ID")).AsInteger() : 0;
    if (!FPlan || FPlan->PlanID() != id)
        FPlan = std::make_unique<TMEAClientPlan>(id);
}

TMEAClientValues TfrmChildMEA::clientValues() const
{
    TMEAClientValues c;
    c.DOB = fromQDate(dteDOB_->date());
    c.HasDOB = dteDOB_->date().isValid();
    c.AnnualIncome = curGrossIncome_->value();
    c.HasDOE = dteDOE_->date() != kNoDate;
    if (c.HasDOE)
        c.DOE = fromQDate(dteDOE_->date());
    c.EmploymentHistory = &FStoredHistory;
    db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
    if (client.Active() && !client.IsEmpty())
        c.RetireMonth = client.FieldByName(S("RetireMonth")).AsInteger();
    return c;
}

void TfrmChildMEA::reloadStoredHistory()
{
    const int person = master_.PersonID(TClientSpouse::csClient);
    if (person > 0)
        engine::TdmEmploymentHistory(master_.DBAccess()).GetEmploymentHistory(person, FStoredHistory);
    else
        FStoredHistory.Clear();
}

void TfrmChildMEA::doeEditorLeft()
{
    if (FLoading > 0)
        return;
    db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
    std::optional<int> stored;
    if (client.Active() && !client.IsEmpty() && !client.FieldByName(S("DOE")).IsNull())
        stored = client.FieldByName(S("DOE")).AsDateTime().dayNumber();
    const std::optional<int> entered = dteDOE_->date() == kNoDate ? std::nullopt
                                                                  : std::optional<int>(fromQDate(dteDOE_->date()).dayNumber());
    const bool changed = stored != entered;
    CheckDOERange();
    clientEditorLeft();
    AssignInputs(false);
    // The periods were laid out from the old date; the adviser decides whether they still hold,
    // asked once the editor's focus-out has run its course.
    const int person = master_.PersonID(TClientSpouse::csClient);
    if (changed && person > 0 && FStoredHistory.Count() > 0)
        core::QueueCall(this, [this, person] {
            if (QMessageBox::warning(this, windowTitle(), S("Do you wish to delete the tiered employment schedule?"),
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
            engine::TdmEmploymentHistory store(master_.DBAccess());
            store.ClearEmploymentHistory(person);
            store.ClearPlanHistory(person);
            reloadStoredHistory();
            AssignInputs(false);
        });
}

std::pair<QDate, QDate> TfrmChildMEA::doeRange() const
{
    const core::DateTime dob = fromQDate(dteDOB_->date());
    const QDate low = toQDate(core::AddFifteenYears(dob));
    const QDate high = std::min(toQDate(core::IncMonth(dob, 1080)), toQDate(core::IncMonth(core::Clock::today(), 12)));
    return {low, high};
}

void TfrmChildMEA::EditYearsOfService()
{
    const int person = master_.PersonID(TClientSpouse::csClient);
    if (person <= 0)
        return;
    quickgap::TfrmCalcYears dialog(this);
    dialog.setWindowTitle(S("Calculate Years of Service"));
    dialog.SetAllowEditMethod(false);
    dialog.SetYOSMethod(plans::TRetireYOSMethod::rymDOE);
    const auto [low, high] = doeRange();
    dialog.UpdateDOEMinMax(fromQDate(low), fromQDate(high));
    reloadStoredHistory();
    dialog.FPlanHistory.Assign(FStoredHistory);
    dialog.SetDOE(dteDOE_->date() == kNoDate ? core::DateTime() : fromQDate(dteDOE_->date()));
    dialog.FEndDate = core::EncodeDate(spnYear_->value(), 12, 31);
    if (core::ShowModalWithBackground(&dialog) != QDialog::Accepted)
        return;
    dteDOE_->setDate(dialog.DOE().serial() > 0 ? toQDate(dialog.DOE()) : kNoDate);
    clientEditorLeft();
    engine::TdmEmploymentHistory store(master_.DBAccess());
    store.SetEmploymentHistory(person, dialog.FPlanHistory);
    store.SetPlanHistory(person, dialog.FPlanHistory);
    reloadStoredHistory();
    AssignInputs(false);
}

void TfrmChildMEA::clientEditorLeft()
{
    db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
    if (!client.Active() || client.IsEmpty())
        return;
    auto edit = [&client] {
        if (client.State() == db::TDataSetState::dsBrowse)
            client.Edit();
    };
    const core::DateTime dob = fromQDate(dteDOB_->date());
    if (client.FieldByName(S("DOB")).AsDateTime() != dob) {
        edit();
        client.FieldByName(S("DOB")).SetAsDateTime(dob);
    }
    if (std::abs(client.FieldByName(S("AnnualIncome")).AsFloat() - curGrossIncome_->value()) >= 0.005 ||
        client.FieldByName(S("AnnualIncome")).IsNull()) {
        edit();
        client.FieldByName(S("AnnualIncome")).SetAsFloat(curGrossIncome_->value());
    }
    db::TDBField doe = client.FieldByName(S("DOE"));
    if (dteDOE_->date() == kNoDate) {
        if (!doe.IsNull()) {
            edit();
            doe.SetAsVariant(core::Variant());
        }
    } else if (doe.IsNull() || doe.AsDateTime().dayNumber() != fromQDate(dteDOE_->date()).dayNumber()) {
        edit();
        doe.SetAsDateTime(fromQDate(dteDOE_->date()));
    }
}

void TfrmChildMEA::editorLeft(QDoubleSpinBox* aEditor)
{
    if (FLoading > 0)
        return;
    const QString field = fieldOf(aEditor);
    if (field.isEmpty())
        return;
    const QByteArray name = field.toLatin1();
    const bool changed = std::abs(FRow->Float(name.constData()) - aEditor->value()) >= 0.000001;
    if (!changed) {
        AssignInputs(false);
        return;
    }
    FRow->SetFloat(name.constData(), aEditor->value());
    const double gross = curGrossIncome_->value();
    // A 403(b) or 457 percent and its dollars follow each other.
    for (const char* plan : {"Op403b", "457"}) {
        const QString dollars = S("EEThisYear%1Dollar").arg(S(plan)), percent = S("EEThisYear%1Percent").arg(S(plan));
        if (field == percent) {
            const double v = DollarsOfPercent(gross, aEditor->value());
            FRow->SetFloat(dollars.toLatin1().constData(), v);
            setEditorValue(numbers_.at(dollars), v);
        } else if (field == dollars) {
            const double v = PercentOfDollars(gross, aEditor->value());
            FRow->SetFloat(percent.toLatin1().constData(), v);
            setEditorValue(numbers_.at(percent), v);
        }
    }
    // An unmatched plan's annual dollars set its percent of income.
    for (const auto& [first, second, matched] : {std::tuple{"EROp403bMatch", "EROp403bMaxMatch", "ERIsOp403bMatched"},
                                                 std::tuple{"ER457Match", "ER457MaxMatch", "ERIs457Matched"}}) {
        if (field == S(first) && !FRow->Yes(matched)) {
            const double v = PercentOfDollars(gross, aEditor->value());
            FRow->SetFloat(second, v);
            setEditorValue(numbers_.at(S(second)), v);
        }
    }
    AssignInputs(false);
}

void TfrmChildMEA::matchedClicked(bool a457, bool aYes)
{
    if (FLoading > 0)
        return;
    FRow->SetYes(a457 ? "ERIs457Matched" : "ERIsOp403bMatched", aYes);
    const char* first = a457 ? "ER457Match" : "EROp403bMatch";
    const char* second = a457 ? "ER457MaxMatch" : "EROp403bMaxMatch";
    FRow->SetFloat(first, 0);
    FRow->SetFloat(second, 0);
    setEditorValue(numbers_.at(S(first)), 0);
    setEditorValue(numbers_.at(S(second)), 0);
    UpdateDisplay();
}

void TfrmChildMEA::configureERGroup(bool a457)
{
    const bool matched = (a457 ? rb457MatchYes_ : rb403bMatchYes_)->isChecked();
    QDoubleSpinBox* first = numbers_.at(S(a457 ? "ER457Match" : "EROp403bMatch"));
    QDoubleSpinBox* second = numbers_.at(S(a457 ? "ER457MaxMatch" : "EROp403bMaxMatch"));
    const int p = a457 ? 1 : 0;
    erCaptions_[p][0]->setText(matched ? S("% Matching") : S("Annual Dollar"));
    erCaptions_[p][1]->setText(matched ? S("Max %") : S("Percent of Income"));
    const double max = matched ? 100.0 : Section415cLimit(kLastTableYear);
    ++FLoading;
    // A value above the new maximum is cleared rather than cut to it.
    if (first->value() > max) {
        FRow->SetFloat(a457 ? "ER457Match" : "EROp403bMatch", 0);
        first->setValue(0);
    }
    first->setPrefix(matched ? QString() : S("$"));
    first->setSuffix(matched ? S(" %") : QString());
    first->setDecimals(matched ? 4 : 2);
    first->setRange(0, max);
    first->setValue(FRow->Float(a457 ? "ER457Match" : "EROp403bMatch"));
    second->setPrefix(QString());
    second->setSuffix(S(" %"));
    second->setDecimals(4);
    second->setRange(0, 100);
    --FLoading;
}

bool TfrmChildMEA::AssignInputs(bool aShowErrors)
{
    if (FLoading > 0 || !FRow->Dataset().Active())
        return false;
    refreshPlan();
    TMEAAssignResult result;
    {
        ++FLoading;
        struct Release {
            int& counter;
            ~Release() { --counter; }
        } release{FLoading};
        result = AssignMEAInputs(*FRow, clientValues(), spnYear_->value(), FPlan.get(), FMEAInput, aShowErrors);
        // Corrections the row took on the way show in the editors.
        spnRetireAge_->setValue(FRow->Integer("NormalRetireAge"));
        for (const char* f : {"EROp403bMatch", "ER457Match"})
            numbers_.at(S(f))->setValue(FRow->Float(f));
        checks_.at(S("CalcYOS"))->setChecked(FRow->Flag("CalcYOS"));
    }
    if (!result.ok()) {
        QWidget* editor = result.Error == TMEAInputError::mieYear ? static_cast<QWidget*>(spnYear_) : dteDOB_;
        if (aShowErrors || result.Error == TMEAInputError::mieYear) {
            showItem(editor);
            editor->setFocus();
            // Editors' focus-out lands here too: the box waits until it has run its course.
            core::QueueCall(this, [this, text = result.Text] { QMessageBox::warning(this, S("MAC Calculation Error"), text); });
        }
    }
    UpdateDisplay();
    return result.ok();
}

void TfrmChildMEA::showItem(QWidget* aEditor)
{
    for (int i = 0; i < pages_->count(); ++i)
        if (pages_->widget(i)->isAncestorOf(aEditor)) {
            pages_->setCurrentIndex(i);
            break;
        }
}

void TfrmChildMEA::UpdateDisplay()
{
    if (FLoading > 0 || FUpdatingDisplay || !FRow->Dataset().Active())
        return;
    FUpdatingDisplay = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{FUpdatingDisplay};
    ++FLoading;
    struct Release {
        int& counter;
        ~Release() { --counter; }
    } release{FLoading};
    TMEAInputClass& in = FMEAInput;
    const TMEACalcType type = in.CalcType();
    const bool with403b = type != TMEACalcType::mct457, with457 = type != TMEACalcType::mct403b;
    const int year = spnYear_->value();
    const bool yearOk = year >= kFirstTableYear && year <= LastCalculationYear();

    // Client information.
    items_[S("EmployerNonProfit")]->setVisible(with403b);
    items_[S("Allow15YearCatchUp")]->setVisible(with403b);
    items_[S("Allow15YearCatchUp")]->setEnabled(checks_.at(S("EmployerNonProfit"))->isChecked());
    items_[S("Four57HasCatchUp")]->setVisible(with457);
    items_[S("DoubleUpYears")]->setVisible(with457);
    items_[S("DoubleUpYearsCaption")]->setVisible(with457);
    const bool doubleUpYears = with457 && in.Within3YearsOfNormalRetire();
    items_[S("EE457DoubleUp")]->setVisible(doubleUpYears);
    items_[S("Unused457")]->setVisible(doubleUpYears);
    items_[S("Unused457")]->setEnabled(checks_.at(S("EE457DoubleUp"))->isChecked());
    items_[S("DoubleUpRule")]->setVisible(doubleUpYears);
    if (yearOk)
        lblDoubleUpRule_->setText(DoubleUpRuleNote(year));
    lblLimitsNote_->setText(LimitsNote(year));
    lblLimitsNote_->setVisible(!lblLimitsNote_->text().isEmpty());
    derived_[0]->setText(core::GetYearsDescription(in.CurrAge(), false));
    derived_[1]->setText(QString::number(in.YearsUntilRetire()) + (in.RetirementPassed() ? S(" years (retirement passed)") : S(" years")));
    derived_[2]->setText(QString::number(in.RetireYear()));
    derived_[3]->setText(in.Four57DoubleUpYears());

    // Retirement system.
    const bool hasPlan = FPlan && FPlan->Loaded();
    lblContributions_->setText(RetirementContributionsText(FPlan.get(), in).replace(S("\r"), S("\n")));
    items_[S("RetirementContributions")]->setVisible(!lblContributions_->text().isEmpty());
    const bool planNeedsDOE = hasPlan && FPlan->RequiresDOE();
    const bool calcYOS = in.CalcEndOfYearYOS();
    items_[S("YOSEditor")]->setVisible(!calcYOS);
    items_[S("YOSText")]->setVisible(calcYOS);
    items_[S("CalcYOS")]->setVisible(!planNeedsDOE);
    items_[S("EmploymentStatus")]->setVisible(!planNeedsDOE || calcYOS);
    items_[S("DOE")]->setVisible(calcYOS || planNeedsDOE);
    const bool hasHistory = FStoredHistory.Count() > 0;
    btnYOS_->setIcon(core::ProgramIcon(hasHistory ? S("DOCUMENT_TEXT_16") : S("DOCUMENT_BLANK_16"),
                                       hasHistory ? QStyle::SP_FileDialogContentsView : QStyle::SP_FileIcon, this));
    numbers_.at(S("PartTimeRate"))->setEnabled(rbPartTime_->isChecked());
    const double yos = in.EndOfYearYOS();
    lblYOSText_->setText(core::GetYearsDescription(yos, false));
    if (calcYOS) {
        FRow->SetFloat("YOSatEndOfThisYear", yos);
        numbers_.at(S("YOSatEndOfThisYear"))->setValue(yos);
    }
    if (lblYOSCaption_)
        lblYOSCaption_->setText(S("Years with Employer at the End of %1:").arg(year));
    items_[S("BenefitIncome")]->setVisible(in.IncludeBenefitPackageAsIncome());

    // 402(g)(7) limit.
    pages_->setTabVisible(2, with403b);
    items_[S("ExcessBenefitValue")]->setVisible(rbFringeYes_->isChecked());

    // Current contributions.
    for (const char* name : {"EERow403b", "EERow401k", "EERowOther"})
        for (const char* part : {"", "Dollar", "Percent"})
            items_[S(name) + S(part)]->setVisible(with403b);
    for (const char* part : {"", "Dollar", "Percent"})
        items_[S("EERow457") + S(part)]->setVisible(with457);
    items_[S("ER403b")]->setVisible(with403b);
    items_[S("ER457")]->setVisible(with457);
    lblCurrentQuestion_->setText(
        S("How Much will the Client Contribute Before Taxes to the Following Types of Plans During %1?").arg(year));
    configureERGroup(false);
    configureERGroup(true);
    lblPriorContribs_->setText(S("Enter the Amounts the Client will have Contributed Through the End of %1 to the Following "
                                 "Retirement Plans While Working with their Current Employer.")
                                   .arg(year - 1));
    lblERText_->setText(S("Employer Pre-Tax Contributions to the Retirement Plans for ") + spnYear_->text());
}

void TfrmChildMEA::ShowCalculations()
{
    if (!AssignInputs(true))
        return;
    FDataError = TMEADataError::mdeNone;
    if (curGrossIncome_->value() <= 0)
        FDataError = TMEADataError::mdeGrossIncome;
    else if (!Item(S("DOE"))->isHidden() && dteDOE_->date() == kNoDate)
        FDataError = TMEADataError::mdeDOE;
    if (FDataError != TMEADataError::mdeNone) {
        QWidget* editor = FDataError == TMEADataError::mdeGrossIncome ? static_cast<QWidget*>(curGrossIncome_) : dteDOE_;
        showItem(editor);
        const bool income = FDataError == TMEADataError::mdeGrossIncome;
        core::QueueCall(this, [this, editor, income] {
            editor->setFocus();
            if (income)
                QMessageBox::warning(this, S("No Value for Gross Income"),
                                     S("Unable to calculate MAC. A value for gross income must be entered."));
            else
                QMessageBox::warning(this, S("No Value for Date of Employment"),
                                     S("Unable to calculate MAC. A date must be entered for the Date of Employment."));
        });
        return;
    }
    FdmMEA.SetStoredHistory(FRow->Integer("START457Year"), FRow->Blob("Historic457Contrib"));
    FdmMEA.Calculate();
    FReport->Prepare();
    if (!FfrmMEACalc)
        FfrmMEACalc = new TfrmMEACalculate(this, FdmMEA);
    FfrmMEACalc->Refill();
    core::ShowModalWithBackground(FfrmMEACalc);
    FfrmMEACalc->hide();
    if (FfrmMEACalc->PrintReport())
        DoPrint();
}

void TfrmChildMEA::CheckDOERange()
{
    if (Item(S("DOE"))->isHidden() || !dteDOB_->date().isValid() || dteDOE_->date() == kNoDate)
        return;
    const auto [low, high] = doeRange();
    const QDate entered = dteDOE_->date();
    QString message;
    if (entered > high) {
        message = S("The Date of Employment (%1) is greater than the maximum allowed. Date set to the maximum value.");
        dteDOE_->setDate(high);
    } else if (entered < low) {
        message = S("The Date of Employment (%1) is less than the minimum allowed. Date set to the minimum value.");
        dteDOE_->setDate(low);
    }
    if (message.isEmpty())
        return;
    clientEditorLeft();
    // Reached from the date editors' focus-out: the box comes once the focus has moved.
    core::QueueCall(this, [this, text = message.arg(core::DateToStr(fromQDate(entered)))] {
        const TOwnModalLoop ownLoop(*this);
        QMessageBox::warning(this, S("Employment Date Range Error"), text);
    });
}

void TfrmChildMEA::EditUnused457Contributions()
{
    TfrmMEAUnused457Contrib dialog(this, FRow->Integer("START457YEAR"), spnYear_->value());
    dialog.LoadFromStream(FRow->Blob("HISTORIC457CONTRIB"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    FRow->SetBlob("HISTORIC457CONTRIB", dialog.SaveToStream());
    FRow->SetFloat("Unused457Contrib", std::max(0.0, dialog.TotalUnused()));
    FRow->SetInteger("START457YEAR", dialog.Start457Year());
    setEditorValue(numbers_.at(S("Unused457Contrib")), FRow->Float("Unused457Contrib"));
    AssignInputs(false);
}

QString TfrmChildMEA::MEAReportType() const
{
    const TMEARetirementPlan* plan = FMEAInput.RetirementPlan();
    if (!plan)
        return {};
    const bool early = FMEAInput.MEAYear() <= 1997;
    switch (plan->PlanType()) {
    case TPensionPlanType::pptDC: return early ? S("MEAC") : S("98DC");
    case TPensionPlanType::pptDB: return early ? S("MEAB") : S("98DB");
    default: return {};
    }
}

void TfrmChildMEA::SaveClient()
{
    TCalculateForm::SaveClient();
    FRow->SaveClient();
}

bool TfrmChildMEA::DataChanged() const { return FRow->DataChanged(); }

void TfrmChildMEA::GetCapture(clients::TCaptureList& capture) { capture.Add(this, S("MAC")); }

void TfrmChildMEA::GetReportInfo(reports::TQARNCalculatorReports& reports) { reports.Add(this, S("2002MAC"), S("MAC Reports")); }

core::TQARNReportEnabled TfrmChildMEA::GetEnableReport(const QString& reportType, const QString&, QString& reportName, const QStringList&)
{
    if (reportType.compare(S("2002MAC"), Qt::CaseInsensitive) != 0)
        return core::TQARNReportEnabled::treUnassigned;
    reportName.replace(S("%MACYear%"), QString::number(spnYear_->value()));
    return core::TQARNReportEnabled::treTrue;
}

bool TfrmChildMEA::PreparePrint()
{
    AssignInputs(false);
    FdmMEA.SetStoredHistory(FRow->Integer("START457Year"), FRow->Blob("Historic457Contrib"));
    FdmMEA.Calculate();
    FReport->Prepare();
    return true;
}

std::vector<report::DataPipeline*> TfrmChildMEA::ReportPipelines() { return FReport->Pipelines(); }

clients::TCalculateFormClass ChildMEAClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = S("TfrmChildMEA");
        c.Name = S("MAC");
        c.ShortName = S("MAC");
        c.KeyTip = S("M");
        c.ShortCut = QKeySequence(Qt::CTRL | Qt::Key_M);
        c.ResourceName = S("MAC");
        c.CalculatorOrder = 500;
        c.GroupID = 101;
        c.CalcType = core::TQARNCalcType::tctMAC;
        c.CalcDescription = S("Calculate Maximum Allowable Contribution for a client to their 403(b) and/or 457 retirement plan.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmChildMEA(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterMEACalculator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(ChildMEAClass());
    settings::RegisterSetupForm(TfrmSetupMEA::ClassInfo());
}

} // namespace qarn::calculators::mac
