#include "paycheck/ui/paycheck_net_taxable_dialog.h"

#include "core/format.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "tax/tax_calc_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::paycheck::ui {

namespace {
// Made in the dialog at once, so that Tab meets it where it shows.
QSpinBox* allowSpin(QWidget* aDialog)
{
    auto* s = new QSpinBox(aDialog);
    s->setRange(-10, 99);
    return s;
}

QDialogButtonBox* buttons(QDialog* aDialog, const QString& aCancel)
{
    auto* box = new QDialogButtonBox(aDialog);
    box->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(aCancel, QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::accepted, aDialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, aDialog, &QDialog::reject);
    return box;
}
} // namespace

TfrmPaycheckNetTaxableSolver::TfrmPaycheckNetTaxableSolver(QWidget* aOwner, TPaycheckConfig* aConfig)
    : QDialog(aOwner, Qt::Tool), FPaycheck(std::make_unique<TPaycheck>(aConfig))
{
    setWindowTitle(QStringLiteral("Net-Taxable Solver"));
    ++FLoading;
    auto* lay = new QVBoxLayout(this);
    rbFederal_ = new QRadioButton(QStringLiteral("&Federal Withholding Taxes"), this);
    rbFederal_->setChecked(true);
    rbState_ = new QRadioButton(QStringLiteral("N/A"), this);
    rbState_->setEnabled(false);
    lay->addWidget(rbFederal_);
    lay->addWidget(rbState_);
    auto* form = form_ = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    icbYear_ = new QComboBox(this);
    icbYear_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Tax Year"), icbYear_);
    icbStatus_ = new QComboBox(this);
    icbStatus_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    form->addRow(QStringLiteral("Status"), icbStatus_);
    spnAllow_ = allowSpin(this);
    form->addRow(QStringLiteral("Allowances"), spnAllow_);
    spnAddAllow_ = allowSpin(this);
    form->addRow(QStringLiteral("Additional Allowances"), spnAddAllow_);
    spnPayPerYear_ = new QSpinBox(this);
    spnPayPerYear_->setRange(1, 52);
    form->addRow(QStringLiteral("Pay Per Year"), spnPayPerYear_);
    lay->addLayout(form);
    chkRounded_ = new QCheckBox(QStringLiteral("State Withholding Taxes are Rounded"), this);
    chkRounded_->setEnabled(false);
    lay->addWidget(chkRounded_);
    auto* wForm = new QFormLayout;
    wForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    curWithholding_ = new QDoubleSpinBox(this);
    curWithholding_->setRange(0, 99999.99);
    curWithholding_->setGroupSeparatorShown(true);
    curWithholding_->setPrefix(QStringLiteral("$"));
    curWithholding_->setAlignment(Qt::AlignRight);
    curWithholding_->setMinimumWidth(110);
    wForm->addRow(QStringLiteral("Withholding Taxes"), curWithholding_);
    lay->addLayout(wForm);
    errorLine_ = new QWidget(this);
    auto* el = new QHBoxLayout(errorLine_);
    el->setContentsMargins(0, 0, 0, 0);
    auto* errCaption = new QLabel(QStringLiteral("Error:"), errorLine_);
    QFont bold = errCaption->font();
    bold.setBold(true);
    errCaption->setFont(bold);
    errCaption->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblError_ = new QLabel(errorLine_);
    lblError_->setWordWrap(true);
    lblError_->setStyleSheet(QStringLiteral("color: #c00000;"));
    lblError_->setMinimumWidth(260);
    el->addWidget(errCaption);
    el->addWidget(lblError_, 1);
    errorLine_->hide();
    lay->addWidget(errorLine_);
    auto* range = new QGroupBox(QStringLiteral("Taxable Income Range"), this);
    auto* rf = new QFormLayout(range);
    lblLow_ = new QLabel(QStringLiteral("N/A"), range);
    lblHigh_ = new QLabel(QStringLiteral("N/A"), range);
    for (QLabel* l : {lblLow_, lblHigh_}) {
        l->setFont(bold);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    rf->addRow(QStringLiteral("Low Value"), lblLow_);
    rf->addRow(QStringLiteral("High Value"), lblHigh_);
    lay->addWidget(range);
    lay->addWidget(buttons(this, QStringLiteral("&Cancel")));

    auto reTable = [this] {
        if (FLoading)
            return;
        listYears();
        Solve();
    };
    connect(rbFederal_, &QRadioButton::toggled, this, [reTable](bool on) {
        if (on)
            reTable();
    });
    connect(rbState_, &QRadioButton::toggled, this, [reTable](bool on) {
        if (on)
            reTable();
    });
    connect(icbYear_, &QComboBox::activated, this, [this] {
        if (FLoading)
            return;
        listStatuses();
        Solve();
    });
    connect(icbStatus_, &QComboBox::activated, this, [this] {
        if (!FLoading)
            Solve();
    });
    connect(chkRounded_, &QCheckBox::toggled, this, [this] {
        if (FLoading)
            return;
        updateRounding();
        Solve();
    });
    for (QSpinBox* s : {spnAllow_, spnAddAllow_, spnPayPerYear_})
        connect(s, &QSpinBox::editingFinished, this, [this] {
            if (!FLoading)
                Solve();
        });
    connect(curWithholding_, &QDoubleSpinBox::editingFinished, this, [this] {
        if (!FLoading)
            Solve();
    });
    updateRounding();
    --FLoading;
}

TfrmPaycheckNetTaxableSolver::~TfrmPaycheckNetTaxableSolver() = default;

bool TfrmPaycheckNetTaxableSolver::stateChosen() const { return rbState_->isEnabled() && rbState_->isChecked(); }

tax::TTaxTable* TfrmPaycheckNetTaxableSolver::chosenTable() const
{
    return stateChosen() ? tax::TaxTables().GetTaxTableByID(FPaycheck->UsedStateTaxTableID()) : tax::TaxTables().FederalTable();
}

void TfrmPaycheckNetTaxableSolver::Init()
{
    TPaycheck& p = *FPaycheck;
    p.SetPayPerYear(p.ActualTaxableCheckCount());
    p.SetOverrideERPayPerYear(true);
    ++FLoading;
    spnPayPerYear_->setValue(p.PayPerYear());
    TEmployer* er = p.Employer();
    tax::TTaxTable* state = nullptr;
    if (er && !er->HiddenFields().HideStateTaxes() && p.UsedStateTaxTableID() > 0) {
        state = tax::TaxTables().GetTaxTableByID(p.UsedStateTaxTableID());
        if (state && state->Years().Count() == 0)
            state = nullptr;
    }
    rbState_->setEnabled(state != nullptr);
    rbState_->setText(state ? core::Format(QStringLiteral("%s &Withholding Taxes"), {state->TableName}) : QStringLiteral("N/A"));
    --FLoading;
    listYears();
    Solve();
}

void TfrmPaycheckNetTaxableSolver::listYears()
{
    ++FLoading;
    icbYear_->clear();
    if (tax::TTaxTable* t = chosenTable()) {
        std::vector<tax::TTaxYear*> years;
        for (int i = 0; i < t->Years().Count(); ++i)
            years.push_back(t->Years().Items(i));
        std::sort(years.begin(), years.end(), [](tax::TTaxYear* a, tax::TTaxYear* b) { return a->TaxYearID() > b->TaxYearID(); });
        for (tax::TTaxYear* y : years)
            icbYear_->addItem(y->Description(), y->TaxYearID());
        if (tax::TTaxYear* d = t->DefaultYear())
            icbYear_->setCurrentIndex(std::max(0, icbYear_->findData(d->TaxYearID())));
    }
    chkRounded_->setEnabled(stateChosen());
    --FLoading;
    listStatuses();
}

void TfrmPaycheckNetTaxableSolver::listStatuses()
{
    ++FLoading;
    icbStatus_->clear();
    tax::TTaxTable* t = chosenTable();
    tax::TTaxYear* y = t ? t->Years().GetYearByID(icbYear_->currentData().toInt()) : nullptr;
    if (y && y->ShowStatusPrompt)
        for (int i = 0; i < y->Statuses().Count(); ++i) {
            tax::TTaxStatus* s = y->Statuses().Items(i);
            if (s->Visible)
                icbStatus_->addItem(s->StatusName, s->StatusAbbr);
        }
    --FLoading;
    loadPrompts();
    updateVisibility();
}

void TfrmPaycheckNetTaxableSolver::loadPrompts()
{
    ++FLoading;
    TPaycheck& p = *FPaycheck;
    const QString status = stateChosen() ? p.StateStatus() : p.FedStatus();
    int at = icbStatus_->findData(status, Qt::UserRole, Qt::MatchFixedString);
    if (at < 0)
        at = icbStatus_->findText(status, Qt::MatchFixedString);
    if (icbStatus_->count() > 0)
        icbStatus_->setCurrentIndex(std::max(0, at));
    spnAllow_->setValue(stateChosen() ? p.StateAllow() : p.FedAllow());
    spnAddAllow_->setValue(stateChosen() ? p.StateAddAllow() : 0);
    --FLoading;
}

void TfrmPaycheckNetTaxableSolver::updateVisibility()
{
    tax::TTaxTable* t = chosenTable();
    tax::TTaxYear* y = t ? t->Years().GetYearByID(icbYear_->currentData().toInt()) : nullptr;
    QFormLayout* form = form_;
    form->setRowVisible(icbStatus_, y && y->ShowStatusPrompt);
    form->setRowVisible(spnAllow_, y && y->ShowAllowPrompt);
    form->setRowVisible(spnAddAllow_, y && y->ShowAllowPrompt && y->AddAllow && stateChosen());
}

void TfrmPaycheckNetTaxableSolver::updateRounding()
{
    const bool whole = chkRounded_->isChecked() && stateChosen();
    curWithholding_->setDecimals(whole ? 0 : 2);
}

void TfrmPaycheckNetTaxableSolver::Solve()
{
    lblLow_->setText(QStringLiteral("N/A"));
    lblHigh_->setText(QStringLiteral("N/A"));
    TPaycheck& p = *FPaycheck;
    const bool state = stateChosen();
    const QString status = icbStatus_->currentData().toString();
    const int yearID = icbYear_->count() > 0 ? icbYear_->currentData().toInt() : -1;
    if (state) {
        if (yearID > 0)
            p.SetStateTaxYearID(yearID);
        if (!status.isEmpty())
            p.SetStateStatus(status);
        p.SetStateAllow(spnAllow_->value());
        p.SetStateAddAllow(spnAddAllow_->value());
    } else {
        if (yearID > 0)
            p.SetFederalTaxYearID(yearID);
        if (!status.isEmpty())
            p.SetFedStatus(status);
        p.SetFedAllow(spnAllow_->value());
    }
    p.SetPayPerYear(spnPayPerYear_->value());
    FResult = SolveNetTaxableRange(p, state, EditorMoney(curWithholding_->value()));
    lblError_->setText(FResult.Error);
    errorLine_->setVisible(!FResult.Error.isEmpty());
    if (FResult.Found) {
        lblLow_->setText(core::Format(QStringLiteral("%m"), {FResult.Low}));
        lblHigh_->setText(core::Format(QStringLiteral("%m"), {FResult.High}));
    }
}

// ---- W-4 conversion ---------------------------------------------------------------------

TfrmPayFedW4Convert::TfrmPayFedW4Convert(QWidget* aOwner) : QDialog(aOwner, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Paycheck W-4 Conversion"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("Select the Federal W-4 option for multiple jobs or the spouse works"), this));
    chkMultiJobs_ = new QCheckBox(QStringLiteral("&Multiple Jobs or Spouse Works"), this);
    bool multi = true;
    if (settings::TConfig* c = settings::Config())
        if (auto* d = c->GetAs<settings::TDefaultSetup>(QStringLiteral("Default")))
            multi = d->FedMultipleJobs;
    chkMultiJobs_->setChecked(multi);
    lay->addWidget(chkMultiJobs_);
    lay->addWidget(buttons(this, QStringLiteral("Cancel")));
}

bool TfrmPayFedW4Convert::FedW4MultiJobs() const { return chkMultiJobs_->isChecked(); }

} // namespace qarn::paycheck::ui
