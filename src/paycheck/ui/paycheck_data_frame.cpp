// The inputs of the active person's Current paycheck.
#include "paycheck/ui/paycheck_data_frame.h"

#include "clients/employer_store.h"
#include "core/date_time.h"
#include "core/diagnostic_log.h"
#include "core/string_list.h"
#include "core/ui/modal_background.h"
#include "core/ui/nullable_date_edit.h"
#include "paycheck/ui/editor_popup_keys.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "paycheck/ui/paycheck_state_prompts.h"
#include "plans/dc_er_contrib.h"
#include "plans/pension_plan.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/pay_setup.h"
#include "tax/tax_calc_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;

namespace {
settings::TEmployerSetup* employerSetup()
{
    settings::TConfig* config = settings::Config();
    settings::TBaseConfig* base = config ? config->GetBaseConfigByClass(settings::TEmployerSetup::ClassInfo()) : nullptr;
    return static_cast<settings::TEmployerSetup*>(base);
}
const QDate kMinBirth(1920, 1, 1);
const QDate kMaxBirth(2009, 1, 1);

// A row of a form with an editor and a button beside it.
QWidget* withButton(QWidget* aEditor, QToolButton* aButton)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(aEditor, 1);
    h->addWidget(aButton);
    return w;
}
void setRowVisible(QFormLayout* aForm, QWidget* aField, bool aVisible)
{
    for (QWidget* w = aField; w; w = w->parentWidget()) {
        if (aForm->indexOf(w) >= 0) {
            aForm->setRowVisible(w, aVisible);
            return;
        }
    }
}
void setCaption(QFormLayout* aForm, QWidget* aField, const QString& aText)
{
    for (QWidget* w = aField; w; w = w->parentWidget())
        if (auto* label = qobject_cast<QLabel*>(aForm->labelForField(w))) {
            label->setText(aText);
            return;
        }
}
} // namespace

TframePaycheckData::TframePaycheckData(QWidget* aOwner, TdmPayCalc& aPayCalc) : TframePayBaseDataFrame(aOwner, aPayCalc)
{
    BeginUpdate();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* top = new QWidget(this);
    topForm_ = new QFormLayout(top);
    topForm_->setContentsMargins(0, 0, 0, 0);
    employer_ = new QComboBox(top);
    employer_->setMaxVisibleItems(15);
    editEmployer_ = new QToolButton(top);
    editEmployer_->setObjectName(QStringLiteral("btnEditEmployer"));
    editEmployer_->setText(QStringLiteral("Edit"));
    editEmployer_->setToolTip(QStringLiteral("Edit the employer file"));
    topForm_->addRow(QStringLiteral("E&mployer"), withButton(employer_, editEmployer_));
    dob_ = new core::ui::TNullableDateEdit(top, false);
    dob_->setDateRange(kMinBirth, kMaxBirth);
    dob_->setCalendarPopup(false);
    dob_->setDisplayFormat(QStringLiteral("M/d/yyyy")); // as every other date field
    topForm_->addRow(QStringLiteral("Date of Birth"), dob_);
    doe_ = new core::ui::TNullableDateEdit(top);
    topForm_->addRow(QStringLiteral("Date of Employment"), doe_);
    lay->addWidget(top);

    incomes_ = group(QStringLiteral("Incomes"), incomeForm_);
    income_ = moneyEdit(999999.99, QStringLiteral("Enter the gross income."));
    incomeForm_->addRow(QStringLiteral("Gross Income per Paycheck"), income_);
    addIncome_ = moneyEdit(999999.99, QStringLiteral("Enter any additional income. (Set the details on this in the employer file)."));
    incomeForm_->addRow(QStringLiteral("Additional Income"), addIncome_);
    summer_ = new QComboBox(incomes_);
    summer_->addItems({QStringLiteral("None"), QStringLiteral("Use Employer Values"), QStringLiteral("Use Custom Values")});
    summerEdit_ = new QToolButton(incomes_);
    summerEdit_->setText(QStringLiteral("Edit"));
    incomeForm_->addRow(QStringLiteral("Summer Pay"), withButton(summer_, summerEdit_));
    lay->addWidget(incomes_);

    retire_ = group(QStringLiteral("Retirement Contributions"), retireForm_);
    sec125_ = moneyEdit(999999.99,
                        QStringLiteral("Enter the amount of Pre-Tax 125. (To itemize, press the calculator button to the right)."));
    auto* sec125Items = new QToolButton(retire_);
    sec125Items->setText(QStringLiteral("..."));
    retireForm_->addRow(QStringLiteral("Pre-Tax 125"), withButton(sec125_, sec125Items));
    tsa_ = moneyEdit(999999.99, QStringLiteral("Enter the TSA/401k/457 deposit."));
    auto* tsaMethod = new QToolButton(retire_);
    tsaMethod->setText(QStringLiteral("..."));
    tsaMethod->setToolTip(QStringLiteral("Contribution Method"));
    retireForm_->addRow(QStringLiteral("401(k)"), withButton(tsa_, tsaMethod));
    tsaClass_ = new QComboBox(retire_);
    retireForm_->addRow(QStringLiteral("Employee Class"), tsaClass_);
    f457_ = moneyEdit(999999.99, QStringLiteral("Enter the TSA/401k/457 deposit."));
    auto* f457Method = new QToolButton(retire_);
    f457Method->setText(QStringLiteral("..."));
    f457Method->setToolTip(QStringLiteral("Contribution Method"));
    retireForm_->addRow(QStringLiteral("457"), withButton(f457_, f457Method));
    f457Class_ = new QComboBox(retire_);
    retireForm_->addRow(QStringLiteral("Employee Class"), f457Class_);
    pensionDollar_ = moneyEdit(999999.99);
    retireForm_->addRow(QStringLiteral("Pension"), pensionDollar_);
    pensionPercent_ = percentEdit();
    retireForm_->addRow(QStringLiteral("Pension %"), pensionPercent_);
    lay->addWidget(retire_);

    federal_ = group(QStringLiteral("Federal Withholding"), fedForm_);
    pre2020_ = new QCheckBox(QStringLiteral("Use Pre-2020 Form W-4"), federal_);
    fedForm_->addRow(pre2020_);
    multiJobs_ = new QCheckBox(QStringLiteral("Multiple Jobs or Spouse Works"), federal_);
    fedForm_->addRow(multiJobs_);
    fedStatus_ = new QComboBox(federal_);
    fedForm_->addRow(QStringLiteral("Status"), fedStatus_);
    fedAllow_ = new QSpinBox(federal_);
    fedAllow_->setRange(-10, 99);
    fedAllow_->setToolTip(QStringLiteral("Enter the number of Federal W-4 allowances."));
    fedForm_->addRow(QStringLiteral("Allowances"), fedAllow_);
    fedAddDeduct_ = moneyEdit(99999.99);
    fedForm_->addRow(QStringLiteral("Additional Deduction"), fedAddDeduct_);
    fedAddTax_ = moneyEdit(9999.99, QStringLiteral("Enter any additional Federal tax."));
    fedForm_->addRow(QStringLiteral("Additional Tax"), fedAddTax_);
    lay->addWidget(federal_);

    state_ = group(QStringLiteral("State Withholding"), stateForm_);
    stateStatus_ = new QComboBox(state_);
    stateForm_->addRow(QStringLiteral("Status"), stateStatus_);
    stateAllow_ = new QSpinBox(state_);
    stateAllow_->setRange(-10, 99);
    stateAllow_->setToolTip(QStringLiteral("Enter the number of state allowances currently used in their paycheck."));
    stateForm_->addRow(QStringLiteral("Allowances"), stateAllow_);
    stateAddAllow_ = new QSpinBox(state_);
    stateAddAllow_->setRange(-10, 99);
    stateForm_->addRow(QStringLiteral("Additional Allowances"), stateAddAllow_);
    stateAddTax_ = moneyEdit(9999.99, QStringLiteral("Enter any additional state tax."));
    stateForm_->addRow(QStringLiteral("Additional Tax"), stateAddTax_);
    statePrompts_ = new TframeStateCustomPrompts(state_);
    statePrompts_->setContentsMargins(20, 0, 0, 0);
    statePrompts_->OnChanged = [this] { stateCustomPromptsChanged(); };
    stateForm_->addRow(statePrompts_);
    lay->addWidget(state_);

    local_ = group(QStringLiteral("Local Withholding"), localForm_);
    lay->addWidget(local_);

    roths_ = group(QStringLiteral("Roth Accounts"), rothForm_);
    rothTSA_ = moneyEdit(999999.99);
    auto* rothTSAMethod = new QToolButton(roths_);
    rothTSAMethod->setText(QStringLiteral("..."));
    rothForm_->addRow(QStringLiteral("TSA Roth:"), withButton(rothTSA_, rothTSAMethod));
    roth457_ = moneyEdit(999999.99);
    auto* roth457Method = new QToolButton(roths_);
    roth457Method->setText(QStringLiteral("..."));
    rothForm_->addRow(QStringLiteral("457 Roth:"), withButton(roth457_, roth457Method));
    lay->addWidget(roths_);

    other_ = group(QString(), otherForm_);
    afterTax_ = moneyEdit(999999.99,
                          QStringLiteral("Enter the total after tax deductions. (To itemize, press the calculator button on the right)."));
    auto* afterItems = new QToolButton(other_);
    afterItems->setText(QStringLiteral("..."));
    otherForm_->addRow(QStringLiteral("After-Tax Deductions"), withButton(afterTax_, afterItems));
    lay->addWidget(other_);
    lay->addStretch();

    // Editing: a changed field is written when it is left; lists and boxes at once.
    for (QDoubleSpinBox* e : findChildren<QDoubleSpinBox*>())
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { CommitEditor(e); });
    for (QSpinBox* e : findChildren<QSpinBox*>())
        connect(e, &QSpinBox::editingFinished, this, [this, e] { CommitEditor(e); });
    connect(dob_, &QDateEdit::editingFinished, this, [this] {
        if (Loading() || !dob_->property("loaded").isValid() || dob_->date() == dob_->property("loaded").toDate())
            return;
        UpdateDOERange();
        DoDataChanged();
    });
    connect(doe_, &QDateEdit::editingFinished, this, [this] { CommitEditor(doe_); });
    for (QComboBox* c : {fedStatus_, stateStatus_})
        connect(c, &QComboBox::activated, this, [this] {
            if (!Loading())
                DoDataChanged();
        });
    connect(multiJobs_, &QCheckBox::clicked, this, [this] {
        if (!Loading())
            DoDataChanged();
    });
    connect(pre2020_, &QCheckBox::clicked, this, [this] {
        if (!Loading())
            FederalConfigChanged(true);
    });
    connect(summer_, &QComboBox::activated, this, [this] {
        if (Loading())
            return;
        DoDataChanged();
        summerEdit_->setEnabled(summer_->currentIndex() == static_cast<int>(TSummerPayMethod::spmCustomValues));
    });
    connect(summerEdit_, &QToolButton::clicked, this, [this] { EditSummerPay(); });
    for (QComboBox* c : {tsaClass_, f457Class_})
        connect(c, &QComboBox::activated, this, [this] {
            if (!Loading())
                DoDataChanged();
        });
    connect(employer_, &QComboBox::activated, this, [this] {
        if (Loading())
            return;
        if (OnAssignNewEmployerFile)
            OnAssignNewEmployerFile(this, ActivePerson(), EmployerID());
        DoDataChanged();
    });
    connect(editEmployer_, &QToolButton::clicked, this, [this] {
        if (OnEditEmployer)
            OnEditEmployer(this);
    });
    connect(sec125Items, &QToolButton::clicked, this,
            [this] { ShowSec125Items(sec125_, GetPaycheck(IT::pitCurrent), [this](Money t) { sec125_->setValue(t.toDouble()); }); });
    connect(afterItems, &QToolButton::clicked, this, [this] {
        ShowAfterTaxItems(afterTax_, GetPaycheck(IT::pitCurrent), [this](Money t) { afterTax_->setValue(t.toDouble()); }, {});
    });
    OpenOnCtrlEnter(this, {employer_}, [this](QWidget*) { editEmployer_->click(); });
    // Down or Enter in an itemised or contribution editor opens what its button opens.
    OpenOnDownOrEnter(this, {sec125_}, [sec125Items](QWidget*) { sec125Items->click(); });
    OpenOnDownOrEnter(this, {afterTax_}, [afterItems](QWidget*) { afterItems->click(); });
    OpenOnDownOrEnter(this, {tsa_}, [tsaMethod](QWidget*) { tsaMethod->click(); });
    OpenOnDownOrEnter(this, {rothTSA_}, [rothTSAMethod](QWidget*) { rothTSAMethod->click(); });
    OpenOnDownOrEnter(this, {f457_}, [f457Method](QWidget*) { f457Method->click(); });
    OpenOnDownOrEnter(this, {roth457_}, [roth457Method](QWidget*) { roth457Method->click(); });
    connect(tsaMethod, &QToolButton::clicked, this, [this] { ShowContribMethod(tsa_, 0); });
    connect(rothTSAMethod, &QToolButton::clicked, this, [this] { ShowContribMethod(rothTSA_, 1); });
    connect(f457Method, &QToolButton::clicked, this, [this] { ShowContribMethod(f457_, 2); });
    connect(roth457Method, &QToolButton::clicked, this, [this] { ShowContribMethod(roth457_, 3); });
    EmployerListChanged();
    EndUpdate();
}

TframePaycheckData::~TframePaycheckData() = default;

QDoubleSpinBox* TframePaycheckData::moneyEdit(double aMax, const QString& aHint)
{
    auto* e = new QDoubleSpinBox(this);
    e->setRange(0, aMax);
    e->setDecimals(2);
    e->setPrefix(QStringLiteral("$"));
    e->setGroupSeparatorShown(true);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    e->setMinimumWidth(95);
    if (!aHint.isEmpty())
        e->setToolTip(aHint);
    return e;
}

QDoubleSpinBox* TframePaycheckData::percentEdit()
{
    QDoubleSpinBox* e = moneyEdit(100);
    setMethodFormat(e, TEEContribMethod::ecmPercent);
    return e;
}

void TframePaycheckData::setMethodFormat(QDoubleSpinBox* aEdit, TEEContribMethod aMethod)
{
    const bool percent = aMethod == TEEContribMethod::ecmPercent;
    aEdit->setDecimals(percent ? 4 : 2);
    aEdit->setMaximum(percent ? 100 : 999999.99);
    aEdit->setPrefix(percent ? QString() : QStringLiteral("$"));
    aEdit->setSuffix(percent ? QStringLiteral("%") : QString());
}

QGroupBox* TframePaycheckData::group(const QString& aTitle, QFormLayout*& aForm)
{
    auto* g = new QGroupBox(aTitle, this);
    g->setFlat(true);
    aForm = new QFormLayout(g);
    aForm->setContentsMargins(20, 2, 10, 2);
    return g;
}

void TframePaycheckData::load(QWidget* w)
{
    if (auto* d = qobject_cast<QDoubleSpinBox*>(w))
        d->setProperty("loaded", d->value());
    else if (auto* s = qobject_cast<QSpinBox*>(w))
        s->setProperty("loaded", s->value());
    else if (auto* de = qobject_cast<QDateEdit*>(w))
        de->setProperty("loaded", de->date());
}

void TframePaycheckData::CommitEditor(QWidget* aEditor)
{
    if (Loading())
        return;
    bool modified = true;
    if (auto* d = qobject_cast<QDoubleSpinBox*>(aEditor))
        modified = std::abs(d->value() - d->property("loaded").toDouble()) > 0.00001;
    else if (auto* s = qobject_cast<QSpinBox*>(aEditor))
        modified = s->value() != s->property("loaded").toInt();
    else if (auto* de = qobject_cast<QDateEdit*>(aEditor))
        modified = de->date() != de->property("loaded").toDate();
    if (modified)
        DoDataChanged();
}

void TframePaycheckData::DoDataChanged()
{
    AssignFromEditors();
    for (QWidget* w : findChildren<QWidget*>())
        load(w);
    TframePayBaseDataFrame::DoDataChanged();
}

// ---- Employer ---------------------------------------------------------------------------

void TframePaycheckData::EmployerListChanged()
{
    BeginUpdate();
    const int was = EmployerID();
    core::StringList names;
    try {
        clients::dmEmployer().GetEmployerNames(names, false);
    } catch (...) {
        // Without a database there are no employer files to offer.
    }
    QList<QPair<QString, int>> items;
    for (int i = 0; i < names.Count(); ++i)
        items.append({names[i], static_cast<int>(reinterpret_cast<std::intptr_t>(names.Objects(i)))});
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    employer_->clear();
    for (const auto& [name, id] : items)
        employer_->addItem(name, id);
    employer_->setCurrentIndex(employer_->findData(was));
    EndUpdate();
}

int TframePaycheckData::EmployerID() const { return employer_->currentIndex() < 0 ? 0 : employer_->currentData().toInt(); }

bool TframePaycheckData::HasValidEmployer() const { return EmployerID() > 0 && employer_->findData(EmployerID()) >= 0; }

void TframePaycheckData::EmployerFileChanged()
{
    AssignToEditors();
    UpdateVisiblePrompts();
    summerEdit_->setEnabled(summer_->currentIndex() == static_cast<int>(TSummerPayMethod::spmCustomValues));
}

// ---- Filling ----------------------------------------------------------------------------

void TframePaycheckData::LoadClient()
{
    statePromptsFor_ = nullptr; // another client's answers
    AssignToEditors();
    UpdateDOERange();
}

void TframePaycheckData::AssignToEditors()
{
    BeginUpdate();
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    TEmployer* er = p.Employer();
    int id = er ? er->EmployerID : 0;
    if (employer_->findData(id) < 0) {
        settings::TEmployerSetup* setup = employerSetup();
        if (!setup || !setup->UseDefaultER)
            id = 0;
        else if (employer_->findData(setup->DefaultEmployer) >= 0)
            id = setup->DefaultEmployer;
        else
            id = employer_->count() ? employer_->itemData(0).toInt() : 0;
    }
    employer_->setCurrentIndex(er ? employer_->findData(id) : -1);
    if (!p.DOB().isZero())
        dob_->setDate(p.DOB().toQDate());
    UpdateDOERange();
    if (p.DOE().serial() > 0)
        doe_->setDate(p.DOE().toQDate());
    else
        doe_->setDate(doe_->minimumDate());
    income_->setValue(p.Income().toDouble());
    addIncome_->setValue(p.AddIncome().toDouble());
    summer_->setCurrentIndex(static_cast<int>(p.SummerPayMethod()));
    sec125_->setValue(p.Sec125().toDouble());
    setMethodFormat(tsa_, p.TSAContribMethod());
    tsa_->setValue(p.TSAContribMethod() == TEEContribMethod::ecmPercent ? p.TSAPercent() : p.TSADollar().toDouble());
    setMethodFormat(f457_, p.Four57ContribMethod());
    f457_->setValue(p.Four57ContribMethod() == TEEContribMethod::ecmPercent ? p.Four57Percent() : p.Four57Dollar().toDouble());
    pensionDollar_->setValue(p.PensionDollar().toDouble());
    pensionPercent_->setValue(p.PensionPercent());
    pre2020_->setChecked(p.FedUsePre2020W4());
    multiJobs_->setChecked(p.FedMultipleJobs());
    UpdateFederalTaxPrompts();
    fedStatus_->setCurrentText(StatusNameOf(GetFedTaxYear(), p.FedStatus()));
    fedAllow_->setValue(p.FedAllow());
    fedAddDeduct_->setValue(p.FedAddDeduct().toDouble());
    fedAddTax_->setValue(p.FedAddTx().toDouble());
    UpdateStatePrompts();
    stateStatus_->setCurrentText(StatusNameOf(GetStateTaxYear(), p.StateStatus()));
    stateAllow_->setValue(p.StateAllow());
    stateAddAllow_->setValue(p.StateAddAllow());
    stateAddTax_->setValue(p.StateAddTx().toDouble());
    setMethodFormat(rothTSA_, p.RothTSAContribMethod());
    rothTSA_->setValue(p.RothTSAContribMethod() == TEEContribMethod::ecmPercent ? p.RothTSAPercent() : p.RothTSADollar().toDouble());
    setMethodFormat(roth457_, p.Roth457ContribMethod());
    roth457_->setValue(p.Roth457ContribMethod() == TEEContribMethod::ecmPercent ? p.Roth457Percent() : p.Roth457Dollar().toDouble());
    afterTax_->setValue(p.AfterTaxValue().toDouble());
    updateLocalTaxPrompts();
    for (QWidget* w : findChildren<QWidget*>())
        load(w);
    EndUpdate();
}

void TframePaycheckData::AssignFromEditors()
{
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    TEmployer* er = p.Employer();
    if (!er)
        return; // the editors stay disabled without an employer file
    const clients::TERHiddenFields& h = er->HiddenFields();
    p.SetDOB(core::DateTime::fromQDate(dob_->date()));
    if (!doe_->isHidden())
        p.SetDOE(doe_->date() == doe_->minimumDate() ? core::DateTime() : core::DateTime::fromQDate(doe_->date()));
    auto money = [](QDoubleSpinBox* e) { return EditorMoney(e->value()); };
    if (p.Income() != money(income_))
        p.SetIncome(money(income_));
    if (!h.HideAddIncome() && p.AddIncome() != money(addIncome_))
        p.SetAddIncome(money(addIncome_));
    if (!h.HideSummerPay())
        p.SetSummerPayMethod(static_cast<TSummerPayMethod>(summer_->currentIndex()));
    if (!h.HideSec125() && p.Sec125() != money(sec125_))
        p.SetSec125(money(sec125_));
    auto plan = [](QDoubleSpinBox* e, TEEContribMethod m, double percent, Money dollars, auto setPercent, auto setDollar) {
        if (m == TEEContribMethod::ecmPercent) {
            if (std::abs(percent - e->value()) > 0.00001)
                setPercent(e->value());
        } else if (dollars != EditorMoney(e->value())) {
            setDollar(EditorMoney(e->value()));
        }
    };
    plan(
        tsa_, p.TSAContribMethod(), p.TSAPercent(), p.TSADollar(), [&p](double v) { p.SetTSAPercent(v); },
        [&p](Money v) { p.SetTSADollar(v); });
    if (!tsaClass_->isHidden() && tsaClass_->currentIndex() >= 0)
        p.SetProfitSharingClassTSA(tsaClass_->currentData().toString());
    if (!h.Hide457()) {
        plan(
            f457_, p.Four57ContribMethod(), p.Four57Percent(), p.Four57Dollar(), [&p](double v) { p.SetFour57Percent(v); },
            [&p](Money v) { p.SetFour57Dollar(v); });
        if (!f457Class_->isHidden() && f457Class_->currentIndex() >= 0)
            p.SetProfitSharingClass457(f457Class_->currentData().toString());
    }
    if (!h.HidePension()) {
        if (er->PensionContribMethod() == core::TContribMethod::cmPercent)
            p.SetPensionPercent(pensionPercent_->value());
        if (er->PensionContribMethod() == core::TContribMethod::cmDollar && p.PensionDollar() != money(pensionDollar_))
            p.SetPensionDollar(money(pensionDollar_));
    }
    const settings::TPaycheckFedPre2020W4 w4 = FPaySetup.FedPre2020W4Option;
    p.SetFedUsePre2020W4(w4 == settings::TPaycheckFedPre2020W4::pfpwPre2020 ||
                         (w4 == settings::TPaycheckFedPre2020W4::pfpwPrompt && pre2020_->isChecked()));
    p.SetFedMultipleJobs(multiJobs_->isChecked());
    if (!fedStatus_->currentText().isEmpty())
        p.SetFedStatus(fedStatus_->currentText());
    p.SetFedAllow(fedAllow_->value());
    if (p.FedAddDeduct() != money(fedAddDeduct_))
        p.SetFedAddDeduct(money(fedAddDeduct_));
    if (p.FedAddTx() != money(fedAddTax_))
        p.SetFedAddTx(money(fedAddTax_));
    if (!h.HideStateTaxes()) {
        if (!stateStatus_->currentText().isEmpty())
            p.SetStateStatus(stateStatus_->currentText());
        p.SetStateAllow(stateAllow_->value());
        p.SetStateAddAllow(stateAddAllow_->value());
        if (p.StateAddTx() != money(stateAddTax_))
            p.SetStateAddTx(money(stateAddTax_));
    }
    if (!h.HideLocalTaxes())
        for (const TLocalTaxEditor& le : localEditors_)
            if (TPaycheckLocalTax* t = p.LocalTaxes().GetByName(le.TaxName))
                t->SetValue(Round4(le.Editor->value()));
    if (er->ShowTSARoth())
        plan(
            rothTSA_, p.RothTSAContribMethod(), p.RothTSAPercent(), p.RothTSADollar(), [&p](double v) { p.SetRothTSAPercent(v); },
            [&p](Money v) { p.SetRothTSADollar(v); });
    if (er->Show457Roth())
        plan(
            roth457_, p.Roth457ContribMethod(), p.Roth457Percent(), p.Roth457Dollar(), [&p](double v) { p.SetRoth457Percent(v); },
            [&p](Money v) { p.SetRoth457Dollar(v); });
    if (!h.HideAfterTax() && p.AfterTaxValue() != money(afterTax_))
        p.SetAfterTaxValue(money(afterTax_));
}

// ---- Visibility -------------------------------------------------------------------------

bool TframePaycheckData::needsDOE() const
{
    TEmployer* er = const_cast<TframePaycheckData*>(this)->GetActiveEmployer();
    if (!er)
        return false;
    return er->TSA().RequiresYOS() || (er->Show457() && er->Four57().RequiresYOS());
}

void TframePaycheckData::UpdateVisiblePrompts()
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("UpdateVisiblePrompts"), 0, QString());
    TEmployer* er = GetActiveEmployer();
    const bool hasER = er != nullptr;
    dob_->setEnabled(hasER);
    income_->setEnabled(hasER);
    setRowVisible(topForm_, doe_, hasER && needsDOE());
    incomes_->setTitle(hasER && !er->HiddenFields().HideAddIncome() ? QStringLiteral("Incomes") : QString());
    setRowVisible(incomeForm_, addIncome_, hasER && !er->HiddenFields().HideAddIncome());
    setRowVisible(incomeForm_, summer_, hasER && !er->HiddenFields().HideSummerPay());
    setRowVisible(retireForm_, sec125_, hasER && !er->HiddenFields().HideSec125());
    UpdateRetireVisiblePrompts();
    retire_->setTitle(!hasER                       ? QString()
                      : er->RetirePlansArePreTax() ? QStringLiteral("Pre-Tax Contributions")
                                                   : QStringLiteral("Retirement Contributions"));
    UpdateFederalTaxPrompts();
    UpdateStatePrompts();
    updateLocalTaxPrompts();
    other_->setVisible(hasER && !er->HiddenFields().HideAfterTax());
    UpdateBanding();
}

bool TframePaycheckData::FillEmployeeClasses(const clients::TERRetSysContrib& aPlan, QComboBox* aBox, const QString& aStored)
{
    const QSignalBlocker block(aBox);
    aBox->clear();
    const plans::TDCPlan* dc = aPlan.IsCustomPlan() ? aPlan.DCPlan() : nullptr;
    if (!dc || dc->ERContrib().ProfitSharing.Method != plans::TEmployerProfitSharingMethod::epsmEmployeeClass)
        return false;
    const plans::TDCProfitSharingEmployerClasses& classes = dc->ERContrib().ProfitSharing.EmployeeClasses;
    if (classes.Count() == 0)
        return false;
    for (int i = 0; i < classes.Count(); ++i)
        aBox->addItem(classes.Items(i)->EmployeeClass, classes.Items(i)->EmployeeClass);
    int at = aBox->findData(aStored, Qt::UserRole, Qt::MatchFixedString);
    if (at < 0)
        if (const plans::TDCProfitSharingEmployerClass* lowest = classes.LowestRate())
            at = aBox->findData(lowest->EmployeeClass);
    aBox->setCurrentIndex(std::max(0, at));
    // As wide as its widest class, within 20 to 200 pixels.
    int widest = 0;
    for (int i = 0; i < aBox->count(); ++i)
        widest = std::max(widest, aBox->fontMetrics().horizontalAdvance(aBox->itemText(i)));
    aBox->setFixedWidth(std::clamp(widest + 40, 20, 200));
    return true;
}

void TframePaycheckData::UpdateRetireVisiblePrompts()
{
    TEmployer* er = GetActiveEmployer();
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    const bool hasER = er != nullptr;
    setRowVisible(retireForm_, tsa_, hasER && er->TSA().AllowEEElectiveContrib());
    setCaption(retireForm_, tsa_, hasER ? er->TSA().FundName() : QStringLiteral("401(k)"));
    setMethodFormat(tsa_, p.TSAContribMethod());
    const bool showTSAClass = hasER && er->TSA().AllowEEElectiveContrib() &&
                              FillEmployeeClasses(er->TSA(), tsaClass_, p.ProfitSharingClassTSA());
    setRowVisible(retireForm_, tsaClass_, showTSAClass);
    const bool show457 = hasER && er->Show457() && er->Four57().AllowEEElectiveContrib();
    setRowVisible(retireForm_, f457_, show457);
    setRowVisible(retireForm_, f457Class_, show457 && FillEmployeeClasses(er->Four57(), f457Class_, p.ProfitSharingClass457()));
    if (hasER)
        setCaption(retireForm_, f457_, er->Four57().FundName());
    setMethodFormat(f457_, p.Four57ContribMethod());
    const bool pension = hasER && !er->HiddenFields().HidePension() && er->PensionValueOverride();
    setRowVisible(retireForm_, pensionDollar_, pension && er->PensionContribMethod() == core::TContribMethod::cmDollar);
    setRowVisible(retireForm_, pensionPercent_, pension && er->PensionContribMethod() == core::TContribMethod::cmPercent);
    if (hasER) {
        setCaption(retireForm_, pensionDollar_, er->UsedPensionPrompt());
        setCaption(retireForm_, pensionPercent_, er->UsedPensionPrompt());
    }
    const bool tsaRoth = hasER && er->ShowTSARoth();
    const bool roth457 = hasER && er->Show457Roth();
    roths_->setVisible(tsaRoth || roth457);
    roths_->setTitle(tsaRoth && roth457 ? QStringLiteral("Roth Accounts") : QStringLiteral("Roth"));
    setRowVisible(rothForm_, rothTSA_, tsaRoth);
    setRowVisible(rothForm_, roth457_, roth457);
    if (hasER) {
        setCaption(rothForm_, rothTSA_, er->TSA().FundName() + QStringLiteral(" Roth:"));
        setCaption(rothForm_, roth457_, er->Four57().FundName() + QStringLiteral(" Roth:"));
    }
    setMethodFormat(rothTSA_, p.RothTSAContribMethod());
    setMethodFormat(roth457_, p.Roth457ContribMethod());
}

void TframePaycheckData::UpdateFederalTaxPrompts()
{
    const settings::TPaycheckFedPre2020W4 w4 = FPaySetup.FedPre2020W4Option;
    const bool pre2020 = w4 == settings::TPaycheckFedPre2020W4::pfpwPre2020 ||
                         (w4 == settings::TPaycheckFedPre2020W4::pfpwPrompt && pre2020_->isChecked());
    setRowVisible(fedForm_, pre2020_, w4 == settings::TPaycheckFedPre2020W4::pfpwPrompt);
    setRowVisible(fedForm_, multiJobs_, !pre2020);
    setRowVisible(fedForm_, fedAddDeduct_, !pre2020);
    setRowVisible(fedForm_, fedAllow_, pre2020);
    federal_->setEnabled(GetActiveEmployer() != nullptr);
    tax::TTaxYear* year = GetFedTaxYear();
    const int id = year ? year->TaxYearID() : 0;
    if (id == lastFedYear_ && pre2020_->isChecked() == lastPre2020_ && fedStatus_->count() > 0)
        return;
    BeginUpdate();
    const bool filter = pre2020_->isChecked() && id > 809;
    UpdateComboStatusList(fedStatus_, year, false, [filter](QStringList& l) {
        if (!filter)
            return;
        for (int i = l.size() - 1; i >= 0; --i)
            if (l[i].startsWith(QLatin1Char('H'))) {
                l.removeAt(i);
                break;
            }
    });
    EndUpdate();
    lastFedYear_ = id;
    lastPre2020_ = pre2020_->isChecked();
}

void TframePaycheckData::FederalConfigChanged(bool aCallNotifier)
{
    UpdateFederalTaxPrompts();
    DoDataChanged();
    if (aCallNotifier && OnFederalConfigChanged)
        OnFederalConfigChanged(this);
}

void TframePaycheckData::UpdateStatePrompts()
{
    TEmployer* er = GetActiveEmployer();
    state_->setVisible(er && !er->HiddenFields().HideStateTaxes());
    tax::TTaxYear* year = GetStateTaxYear();
    setRowVisible(stateForm_, stateStatus_, year && year->ShowStatusPrompt);
    setRowVisible(stateForm_, stateAllow_, year && year->ShowAllowPrompt);
    setRowVisible(stateForm_, stateAddAllow_, year && year->ShowAllowPrompt && year->AddAllow);
    setCaption(stateForm_, stateStatus_, year && !year->StatusPrompt().isEmpty() ? year->StatusPrompt() : QStringLiteral("Status"));
    setCaption(stateForm_, stateAllow_, year && !year->AllowPrompt().isEmpty() ? year->AllowPrompt() : QStringLiteral("Allowances"));
    setCaption(stateForm_, stateAddAllow_,
               year && !year->AddAllowPrompt().isEmpty() ? year->AddAllowPrompt() : QStringLiteral("Additional Allowances"));
    const int id = year ? year->TaxYearID() : 0;
    // The questions belong to the year and to the person's paychecks.
    if (id != lastStateYear_ || statePromptsFor_ != &GetPaycheck(IT::pitCurrent))
        updateStateCustomPrompts(year);
    if (id == lastStateYear_ && stateStatus_->count() > 0)
        return;
    BeginUpdate();
    UpdateComboStatusList(stateStatus_, year, false);
    EndUpdate();
    lastStateYear_ = id;
}

void TframePaycheckData::updateStateCustomPrompts(tax::TTaxYear* aYear)
{
    BeginUpdate();
    statePromptsFor_ = &GetPaycheck(IT::pitCurrent);
    if (aYear && aYear->HasCustomPrompts()) {
        for (int k = 0; k < kIllustrationCount; ++k)
            GetPaycheck(static_cast<IT>(k)).StatePrompts().LoadPrompts(&aYear->CustomPrompts()->PromptDefs);
        if (OnLoadStateCustomPromptData)
            OnLoadStateCustomPromptData(this);
        statePrompts_->Configure(aYear->CustomPrompts(), &GetPaycheck(IT::pitCurrent).StatePrompts().Prompts);
    } else {
        statePrompts_->Reset();
        for (int k = 0; k < kIllustrationCount; ++k)
            GetPaycheck(static_cast<IT>(k)).StatePrompts().Clear();
    }
    EndUpdate();
}

void TframePaycheckData::stateCustomPromptsChanged()
{
    if (Loading())
        return;
    if (OnSaveStateCustomPromptData)
        OnSaveStateCustomPromptData(this);
    TPaycheck& cur = GetPaycheck(IT::pitCurrent);
    cur.Invalidate();
    for (int k = 1; k < kIllustrationCount; ++k) {
        TPaycheck& p = GetPaycheck(static_cast<IT>(k));
        p.StatePrompts().Prompts.AssignValues(cur.StatePrompts().Prompts);
        p.Invalidate();
    }
    DoDataChanged();
    // The year's GUI script sees the recalculated paycheck.
    statePrompts_->AfterCalcUpdateControls();
}

void TframePaycheckData::updateLocalTaxPrompts()
{
    // Each editor shows the paycheck's value: what was typed is in the paycheck once the editor
    // was left, so the field shows what is computed, printed and stored.
    while (localForm_->rowCount() > 0)
        localForm_->removeRow(0);
    localEditors_.clear();
    TEmployer* er = GetActiveEmployer();
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    if (er && !er->HiddenFields().HideLocalTaxes())
        for (int i = 0; i < er->LocalTaxes().Count(); ++i) {
            const clients::TEmployerLocalTax* lt = er->LocalTaxes().Items(i);
            if (!lt->PromptUser())
                continue;
            QDoubleSpinBox* e = moneyEdit(999999.99);
            if (!lt->EditDollarValue())
                setMethodFormat(e, TEEContribMethod::ecmPercent);
            const TPaycheckLocalTax* mine = p.LocalTaxes().GetByName(lt->TaxName());
            e->setValue(mine ? mine->Value() : 0.0);
            e->setProperty("loaded", e->value());
            connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { CommitEditor(e); });
            localForm_->addRow(QString(lt->TaxPrompt()).remove(QLatin1Char('&')), e);
            localEditors_.push_back({e, lt->TaxName()});
        }
    local_->setVisible(!localEditors_.empty());
}

void TframePaycheckData::UpdateBanding()
{
    bool current = FPaySetup.BandEditors, other = false;
    TEmployer* er = GetActiveEmployer();
    BandGroups({incomes_}, current, other);
    BandGroups({retire_}, current, other);
    (void)er;
    for (QWidget* g : {static_cast<QWidget*>(federal_), static_cast<QWidget*>(state_), static_cast<QWidget*>(local_),
                       static_cast<QWidget*>(roths_), static_cast<QWidget*>(other_)})
        BandGroups({g}, current, other);
}

void TframePaycheckData::UpdateDOERange()
{
    const QDate birth = dob_->date();
    const QDate min = birth.addMonths(180);
    const QDate max = birth.addMonths(1080);
    const bool empty = doe_->date() == doe_->minimumDate();
    const QDate was = doe_->date();
    BeginUpdate();
    // One day before the first allowed date stands for "no date".
    doe_->setDateRange(min.addDays(-1), max);
    if (empty)
        doe_->setDate(doe_->minimumDate());
    else
        doe_->setDate(std::clamp(was, min, max));
    EndUpdate();
}

// ---- Popups -----------------------------------------------------------------------------

void TframePaycheckData::ShowContribMethod(QWidget* aEditor, int aPlan)
{
    promptPlan_ = aPlan;
    if (!contribMethod_)
        contribMethod_ = new TfrmPayContribMethod(this);
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    const TPayContribConfig stored[] = {p.TSAContribConfig(), p.RothTSAContribConfig(), p.Four57ContribConfig(), p.Roth457ContribConfig()};
    contribMethod_->SetContribMethod(stored[aPlan]);
    contribMethod_->move(aEditor->mapToGlobal(QPoint(0, aEditor->height())));
    contribMethod_->OnChanged = [this, &p] {
        const TPayContribConfig m = contribMethod_->ContribMethod();
        const TPayContribConfig was[] = {p.TSAContribConfig(), p.RothTSAContribConfig(), p.Four57ContribConfig(), p.Roth457ContribConfig()};
        if (m == was[promptPlan_])
            return;
        switch (promptPlan_) {
        case 0: p.SetTSAContribConfig(m); break;
        case 1: p.SetRothTSAContribConfig(m); break;
        case 2: p.SetFour57ContribConfig(m); break;
        default: p.SetRoth457ContribConfig(m); break;
        }
        // The editor now shows the contribution in the new method.
        BeginUpdate();
        UpdateRetireVisiblePrompts();
        tsa_->setValue(p.TSAContribMethod() == TEEContribMethod::ecmPercent ? p.TSAPercent() : p.TSADollar().toDouble());
        f457_->setValue(p.Four57ContribMethod() == TEEContribMethod::ecmPercent ? p.Four57Percent() : p.Four57Dollar().toDouble());
        rothTSA_->setValue(p.RothTSAContribMethod() == TEEContribMethod::ecmPercent ? p.RothTSAPercent() : p.RothTSADollar().toDouble());
        roth457_->setValue(p.Roth457ContribMethod() == TEEContribMethod::ecmPercent ? p.Roth457Percent() : p.Roth457Dollar().toDouble());
        EndUpdate();
        if (OnRetireFundsChanged)
            OnRetireFundsChanged(this);
        DoDataChanged();
    };
    contribMethod_->show();
    contribMethod_->raise();
    contribMethod_->activateWindow();
}

void TframePaycheckData::EditSummerPay()
{
    TPaycheck& p = GetPaycheck(IT::pitCurrent);
    TfrmSummerPay dialog(window());
    dialog.SetValues(p.SummerPay());
    if (core::ShowModalWithBackground(&dialog) == QDialog::Accepted && dialog.DataChanged()) {
        p.SummerPay().Assign(dialog.Values());
        p.MarkChanged();
        DoDataChanged();
    }
}

// ---- Validation -------------------------------------------------------------------------

bool TframePaycheckData::DataValid(QStringList* aStrs)
{
    if (!HasValidEmployer()) {
        if (aStrs)
            aStrs->append(HasEmployerFiles() ? QStringLiteral("Employer File not selected")
                                             : QStringLiteral("No employer file exists yet. Create one, then choose it as the employer."));
        return false;
    }
    if (!doe_->isHidden() && doe_->date() == doe_->minimumDate()) {
        if (aStrs)
            aStrs->append(QStringLiteral("A valid for the Date of Employment is required"));
        return false;
    }
    return true;
}

int TframePaycheckData::RequiredWidth() const { return sizeHint().width(); }

bool TframePaycheckData::HasEmployerFiles() const { return employer_->count() > 0; }

} // namespace qarn::paycheck::ui
