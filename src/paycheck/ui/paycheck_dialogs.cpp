// The small windows of the paycheck editors.
#include "paycheck/ui/paycheck_dialogs.h"

#include "core/format.h"
#include "core/money.h"
#include "core/ui/edit_validate.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/grid_select_all.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::paycheck::ui {

Money EditorMoney(double aValue) { return Money::fromDouble(aValue); }

namespace {
// The value cells of the deduction items: shown as dollars and cents (the plain grid shows six
// figures, so 12,345.67 read "12,345.7"), typed within the item's limits.
class TDeductValueDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& aValue, const QLocale&) const override
    {
        return core::Format(QStringLiteral("%.2m"), {Money::fromDouble(aValue.toDouble())});
    }
    QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QDoubleSpinBox(aParent);
        e->setRange(-9999.99, 999999.99);
        e->setDecimals(2);
        e->setGroupSeparatorShown(true);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    }
};

QDialogButtonBox* okCancel(QDialog* d, const QString& ok = QStringLiteral("&OK"))
{
    auto* box = new QDialogButtonBox(d);
    box->addButton(ok, QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}
} // namespace

void TPaycheckPopupDialog::changeEvent(QEvent* aEvent)
{
    QDialog::changeEvent(aEvent);
    // Queued: the focus is still moving while the window is told it lost it.
    if (aEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !isActiveWindow())
                reject();
        });
}

// ---- Deduction items ----------------------------------------------------------------------

TfrmPaycheckValues::TfrmPaycheckValues(QWidget* aOwner) : TPaycheckPopupDialog(aOwner, Qt::Tool)
{
    resize(306, 274);
    auto* lay = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 3, this);
    grid_->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Value"), QStringLiteral("Move to Sec 125")});
    core::ui::KeepColumnsFitted(grid_); // "Move to Sec 125" and long item names whole
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    grid_->verticalHeader()->hide();
    grid_->setTabKeyNavigation(true);
    grid_->setItemDelegateForColumn(1, new TDeductValueDelegate(grid_));
    core::ui::SelectAllEditsTheCell(grid_);
    lay->addWidget(grid_);
    total_ = new QLabel(this);
    total_->setAlignment(Qt::AlignRight);
    lay->addWidget(total_);
    auto* foot = new QHBoxLayout;
    allowEdit_ = new QCheckBox(QStringLiteral("&Allow List Editing"), this);
    foot->addWidget(allowEdit_);
    auto* add = new QPushButton(QStringLiteral("Add"), this);
    foot->addWidget(add);
    auto* box = okCancel(this);
    foot->addWidget(box);
    lay->addLayout(foot);
    connect(allowEdit_, &QCheckBox::toggled, this, [this, add](bool on) {
        SetAllowListEditing(on);
        add->setEnabled(on);
        grid_->setFocus();
    });
    add->setEnabled(false);
    connect(add, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        if (OnItemsChanged)
            OnItemsChanged();
    });
    connect(grid_, &QTableWidget::itemChanged, this, [this] { updateTotal(); });
    SetShowMoveTo125Column(false);
    SetAllowListEditing(false);
}

void TfrmPaycheckValues::addRow(const QString& aName, double aValue)
{
    const QSignalBlocker block(grid_);
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    auto* name = new QTableWidgetItem(aName);
    grid_->setItem(r, 0, name);
    auto* value = new QTableWidgetItem;
    value->setData(Qt::EditRole, aValue);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(r, 1, value);
    auto* move = new QTableWidgetItem;
    move->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    move->setCheckState(Qt::Unchecked);
    grid_->setItem(r, 2, move);
    SetAllowListEditing(allowEdit_->isChecked());
    updateTotal();
}

void TfrmPaycheckValues::LoadItems()
{
    grid_->setRowCount(0);
    for (int i = 0; Items && i < Items->Count(); ++i)
        addRow(Items->Items(i).Name, Items->Items(i).Value.toDouble());
    updateTotal();
}

void TfrmPaycheckValues::LoadDefaultItems(const QStringList& aNames)
{
    grid_->setRowCount(0);
    for (const QString& n : aNames)
        addRow(n, 0);
    updateTotal();
}

int TfrmPaycheckValues::AddRow()
{
    auto taken = [this](const QString& n) {
        for (int r = 0; r < grid_->rowCount(); ++r)
            if (grid_->item(r, 0)->text().compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QString name = QStringLiteral("New Item");
    for (int k = 1; taken(name); ++k)
        name = QStringLiteral("New Item #%1").arg(k);
    addRow(name, 0);
    return grid_->rowCount() - 1;
}

void TfrmPaycheckValues::SetAllowListEditing(bool aAllow)
{
    for (int r = 0; r < grid_->rowCount(); ++r) {
        QTableWidgetItem* name = grid_->item(r, 0);
        name->setFlags(aAllow ? (name->flags() | Qt::ItemIsEditable) : (name->flags() & ~Qt::ItemIsEditable));
    }
    if (allowEdit_->isChecked() != aAllow)
        allowEdit_->setChecked(aAllow);
}

void TfrmPaycheckValues::SetShowMoveTo125Column(bool aShow)
{
    moveShown_ = aShow;
    grid_->setColumnHidden(2, !aShow);
}

bool TfrmPaycheckValues::HasItemsToMove() const
{
    if (!moveShown_)
        return false;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, 2)->checkState() == Qt::Checked)
            return true;
    return false;
}

void TfrmPaycheckValues::GetItemsToMove(TPaycheckDeductItems& aItems)
{
    if (!moveShown_)
        return;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (grid_->item(r, 2)->checkState() == Qt::Checked) {
            aItems.Add(grid_->item(r, 0)->text(), EditorMoney(grid_->item(r, 1)->data(Qt::EditRole).toDouble()));
            grid_->item(r, 1)->setData(Qt::EditRole, 0.0);
        }
}

void TfrmPaycheckValues::SaveItems()
{
    if (Items) {
        Items->Clear();
        for (int r = 0; r < grid_->rowCount(); ++r) {
            const QString name = grid_->item(r, 0)->text().trimmed();
            if (!name.isEmpty())
                Items->Add(name, EditorMoney(grid_->item(r, 1)->data(Qt::EditRole).toDouble()));
        }
    }
    hide();
    SetShowMoveTo125Column(false);
}

double TfrmPaycheckValues::Total() const
{
    double t = 0;
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (const QTableWidgetItem* v = grid_->item(r, 1))
            t += v->data(Qt::EditRole).toDouble();
    return t;
}

void TfrmPaycheckValues::updateTotal() { total_->setText(core::Format(QStringLiteral("%.2m"), {Money::fromDouble(Total())})); }

// ---- Contribution method ------------------------------------------------------------------

TfrmPayContribMethod::TfrmPayContribMethod(QWidget* aOwner) : TPaycheckPopupDialog(aOwner, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Contribution Method"));
    auto* lay = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Select the Account Contribution Method"), this);
    auto* g = new QVBoxLayout(group);
    const char* captions[] = {"Use &Employer Method", "&Percent of Paycheck", "&Dollar Value"};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QRadioButton(QString::fromLatin1(captions[i]), group);
        g->addWidget(buttons_[i]);
    }
    lay->addWidget(group);
    auto* box = okCancel(this, QStringLiteral("&Okay"));
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        accept();
        if (OnChanged)
            OnChanged();
    });
    lay->addWidget(box);
}

TPayContribConfig TfrmPayContribMethod::ContribMethod() const
{
    if (buttons_[1]->isChecked())
        return TPayContribConfig::pccPercent;
    if (buttons_[2]->isChecked())
        return TPayContribConfig::pccDollar;
    return TPayContribConfig::pccEmployer;
}

void TfrmPayContribMethod::SetContribMethod(TPayContribConfig aValue)
{
    QRadioButton* b = buttons_[static_cast<int>(aValue)];
    b->setChecked(true);
    // The checked choice takes the focus once the window shows.
    QTimer::singleShot(50, b, [b] { b->setFocus(); });
}

// ---- Summer pay ---------------------------------------------------------------------------

TfrmSummerPay::TfrmSummerPay(QWidget* aOwner) : QDialog(aOwner)
{
    setWindowTitle(QStringLiteral("Employer:Defaults for Summer Pay"));
    auto* lay = new QVBoxLayout(this);
    active_ = new QCheckBox(QStringLiteral("&Summer/Deferred Pay"), this);
    lay->addWidget(active_);
    main_ = new QWidget(this);
    auto* cols = new QHBoxLayout(main_);
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    checks_ = new QSpinBox(main_);
    checks_->setRange(1, 9);
    form->addRow(QStringLiteral("Number of Summer Pay Checks:"), checks_);
    afterCheck_ = new QSpinBox(main_);
    afterCheck_->setRange(1, 52);
    form->addRow(QStringLiteral("Summer Pay Paid After Check #"), afterCheck_);
    left->addLayout(form);
    auto* calc = new QGroupBox(QStringLiteral("Calculating Paycheck Withhodings"), main_);
    auto* cf = new QFormLayout(calc);
    method_ = new QComboBox(calc);
    method_->addItems({QStringLiteral("% of Paycheck"), QStringLiteral("Constant $")});
    cf->addRow(QStringLiteral("Method of Subtracting Summer Pay"), method_);
    amount_ = new QDoubleSpinBox(calc);
    cf->addRow(QStringLiteral("Amount Subtracted from Paycheck"), amount_);
    addIncome_ = new QCheckBox(QStringLiteral("Additional Income Subject to Summer Pay"), calc);
    cf->addRow(addIncome_);
    left->addWidget(calc);
    auto* wh = new QGroupBox(QStringLiteral("Summer Pay Withholdings"), main_);
    auto* wl = new QVBoxLayout(wh);
    const char* withholds[] = {"Section 125", "TSA", "Pre-Tax Retirement", "457"};
    for (int i = 0; i < 4; ++i) {
        withhold_[i] = new QCheckBox(QString::fromLatin1(withholds[i]), wh);
        wl->addWidget(withhold_[i]);
    }
    left->addWidget(wh);
    cols->addLayout(left);
    auto* after = new QGroupBox(QStringLiteral("Summer Pay Calculated/Subtracted After"), main_);
    auto* al = new QVBoxLayout(after);
    const char* afters[] = {"Section 125", "FICA && Medicare",       "TSA",         "Pre-Tax Retirement",
                            "457",         "Federal && State Taxes", "Local Taxes", "After-Tax Deductions"};
    static const int tags[] = {1, 2, 3, 3, 3, 4, 4, 5};
    for (int i = 0; i < 8; ++i) {
        after_[i] = new QCheckBox(QString::fromLatin1(afters[i]), after);
        after_[i]->setProperty("tag", tags[i]);
        al->addWidget(after_[i]);
        connect(after_[i], &QCheckBox::toggled, this, [this, i] { cascade(i); });
    }
    al->addStretch();
    cols->addWidget(after);
    lay->addWidget(main_);
    auto* box = okCancel(this);
    connect(box, &QDialogButtonBox::accepted, this, [this] {
        SaveValues();
        accept();
    });
    lay->addWidget(box);

    connect(active_, &QCheckBox::toggled, this, [this] { changed(); });
    for (QCheckBox* c : withhold_)
        connect(c, &QCheckBox::toggled, this, [this] { changed(); });
    connect(addIncome_, &QCheckBox::toggled, this, [this] { changed(); });
    connect(checks_, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(afterCheck_, &QSpinBox::valueChanged, this, [this] { changed(); });
    connect(amount_, &QDoubleSpinBox::valueChanged, this, [this] { changed(); });
    connect(method_, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_ > 0)
            return;
        amount_->setValue(0);
        changed();
    });
    loading_ = 0;
    // A value typed past the amount's limit is refused with the limit's message, as in the windows,
    // instead of the spin box dropping the keystroke that went past it.
    core::ConfigEditors(this);
}

void TfrmSummerPay::SetValues(const TSummerPay& aValues)
{
    values_.Assign(aValues);
    loadValues();
}

void TfrmSummerPay::loadValues()
{
    ++loading_;
    active_->setChecked(values_.Active());
    checks_->setValue(values_.NumberOfChecks());
    afterCheck_->setValue(values_.AfterCheckNo());
    method_->setCurrentIndex(static_cast<int>(values_.Method()));
    updateControls();
    amount_->setValue(values_.SubtractValue());
    addIncome_->setChecked(values_.AddIncomeSubToSummerPay());
    const bool w[] = {values_.Withhold125(), values_.WithholdTSA(), values_.WithholdPension(), values_.Withhold457()};
    for (int i = 0; i < 4; ++i)
        withhold_[i]->setChecked(w[i]);
    const bool a[] = {values_.CalcAfter125(), values_.CalcAfterFICAMedicare(),  values_.CalcAfterTSA(),        values_.CalcAfterPension(),
                      values_.CalcAfter457(), values_.CalcAfterFedStateTaxes(), values_.CalcAfterLocalTaxes(), values_.CalcAfterAfterTax()};
    for (int i = 0; i < 8; ++i)
        after_[i]->setChecked(a[i]);
    updateControls();
    --loading_;
    dataChanged_ = false;
}

void TfrmSummerPay::updateControls()
{
    main_->setEnabled(active_->isChecked());
    const bool percent = method_->currentIndex() == 0;
    const double v = amount_->value();
    amount_->setDecimals(percent ? 4 : 2);
    amount_->setRange(0, percent ? 50 : 9999.99);
    amount_->setPrefix(percent ? QString() : QStringLiteral("$"));
    amount_->setSuffix(percent ? QStringLiteral("%") : QString());
    amount_->setValue(std::clamp(v, 0.0, amount_->maximum()));
    after_[7]->setEnabled(active_->isChecked() && percent);
}

void TfrmSummerPay::changed()
{
    if (loading_ > 0)
        return;
    dataChanged_ = true;
    updateControls();
}

void TfrmSummerPay::cascade(int aIndex)
{
    if (loading_ > 0)
        return;
    ++loading_;
    const int tag = after_[aIndex]->property("tag").toInt();
    const bool on = after_[aIndex]->isChecked();
    for (QCheckBox* c : after_) {
        const int t = c->property("tag").toInt();
        if (on && t < tag)
            c->setChecked(true);
        if (!on && t > tag)
            c->setChecked(false);
    }
    --loading_;
    changed();
}

void TfrmSummerPay::SaveValues()
{
    values_.SetActive(active_->isChecked());
    values_.SetNumberOfChecks(checks_->value());
    values_.SetAfterCheckNo(afterCheck_->value());
    values_.SetMethod(static_cast<core::TSummerPaySubtractMethod>(method_->currentIndex()));
    values_.SetSubtractValue(amount_->value());
    values_.SetAddIncomeSubToSummerPay(addIncome_->isChecked());
    values_.SetWithhold125(withhold_[0]->isChecked());
    values_.SetWithholdTSA(withhold_[1]->isChecked());
    values_.SetWithholdPension(withhold_[2]->isChecked());
    values_.SetWithhold457(withhold_[3]->isChecked());
    values_.SetCalcAfter125(after_[0]->isChecked());
    values_.SetCalcAfterFICAMedicare(after_[1]->isChecked());
    values_.SetCalcAfterTSA(after_[2]->isChecked());
    values_.SetCalcAfter457(after_[4]->isChecked());
    values_.SetCalcAfterPension(after_[3]->isChecked());
    values_.SetCalcAfterFedStateTaxes(after_[5]->isChecked());
    values_.SetCalcAfterLocalTaxes(after_[6]->isChecked());
    values_.SetCalcAfterAfterTax(after_[7]->isChecked());
}

// ---- Contribution solver ------------------------------------------------------------------

TfrmPaycheckContribSolver::TfrmPaycheckContribSolver(QWidget* aOwner) : QDialog(aOwner)
{
    setWindowTitle(QStringLiteral("Contribution Solver"));
    auto* lay = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Action to Take"), this);
    auto* g = new QGridLayout(group);
    captions_ = {QStringLiteral("Deposit a &Percent of Gross Pay to the %TSA%:"),
                 QStringLiteral("Deposit a Specific &Dollar Amount to the %TSA%:"), QStringLiteral("&Quick %TSA% Maximum"),
                 QStringLiteral("Year-to-Date %TSA% Deposit(s):"), QStringLiteral("Number of %TSA% Deposits Remaining this Year:")};
    for (int i = 0; i < 3; ++i) {
        actions_[i] = new QRadioButton(captions_[i], group);
        actions_[i]->setMinimumWidth(260);
        connect(actions_[i], &QRadioButton::toggled, this, [this] { updateActionControls(); });
    }
    percent_ = new QDoubleSpinBox(group);
    percent_->setDecimals(4);
    percent_->setRange(0, 100);
    percent_->setSuffix(QStringLiteral("%"));
    dollar_ = new QDoubleSpinBox(group);
    dollar_->setRange(0, 999999.99);
    dollar_->setPrefix(QStringLiteral("$"));
    ytd_ = new QDoubleSpinBox(group);
    ytd_->setRange(0, 999999.99);
    ytd_->setPrefix(QStringLiteral("$"));
    remaining_ = new QSpinBox(group);
    ytdLabel_ = new QLabel(group);
    remainingLabel_ = new QLabel(group);
    g->addWidget(actions_[0], 0, 0);
    g->addWidget(percent_, 0, 1);
    g->addWidget(actions_[1], 1, 0);
    g->addWidget(dollar_, 1, 1);
    g->addWidget(actions_[2], 2, 0, 1, 2);
    ytdLabel_->setIndent(20);
    remainingLabel_->setIndent(20);
    g->addWidget(ytdLabel_, 3, 0);
    g->addWidget(ytd_, 3, 1);
    g->addWidget(remainingLabel_, 4, 0);
    g->addWidget(remaining_, 4, 1);
    paycheckCaption_ = new QLabel(QStringLiteral("Paycheck to Modify:"), group);
    paycheck_ = new QComboBox(group);
    paycheckLabel_ = new QLabel(QStringLiteral("N/A"), group);
    QFont bold = paycheckLabel_->font();
    bold.setBold(true);
    paycheckLabel_->setFont(bold);
    g->addWidget(paycheckCaption_, 5, 0);
    g->addWidget(paycheck_, 5, 1);
    g->addWidget(paycheckLabel_, 6, 0, 1, 2);
    lay->addWidget(group);
    auto* box = okCancel(this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lay->addWidget(box);
    actions_[2]->setChecked(true);
}

void TfrmPaycheckContribSolver::InitDialog()
{
    paycheckLabel_->setText(QStringLiteral("N/A"));
    paycheck_->clear();
    for (int i = 0; i < kIllustrationCount; ++i) {
        const auto t = static_cast<TPaycheckIllustrationType>(i);
        if (!PaychecksAllowed.contains(t))
            continue;
        paycheck_->addItem(IllustrationName(t), i);
        paycheckLabel_->setText(IllustrationName(t));
    }
    paycheck_->setCurrentIndex(std::max(0, paycheck_->findData(static_cast<int>(ActivePaycheckInit))));
    const bool single = paycheck_->count() == 1;
    paycheckLabel_->setVisible(single);
    paycheck_->setVisible(!single);
    paycheckCaption_->setVisible(!single);
    auto named = [this](int i) { return QString(captions_[i]).replace(QLatin1String("%TSA%"), FundName); };
    for (int i = 0; i < 3; ++i)
        actions_[i]->setText(named(i));
    ytdLabel_->setText(named(3));
    remainingLabel_->setText(named(4));
    remaining_->setRange(1, std::max(1, PayPerYear));
    remaining_->setValue(PayPerYear);
    updateActionControls();
}

void TfrmPaycheckContribSolver::updateActionControls()
{
    const TPaycheckSolveItAction a = SolveItAction();
    percent_->setEnabled(a == TPaycheckSolveItAction::siaPercentOfGross);
    dollar_->setEnabled(a == TPaycheckSolveItAction::siaSpecificDollar);
    for (QWidget* w : std::initializer_list<QWidget*>{ytd_, ytdLabel_, remaining_, remainingLabel_})
        w->setEnabled(a == TPaycheckSolveItAction::siaQuickMAC);
}

TPaycheckIllustrationType TfrmPaycheckContribSolver::ActivePaycheck() const
{
    return paycheck_->count() ? static_cast<TPaycheckIllustrationType>(paycheck_->currentData().toInt()) : ActivePaycheckInit;
}

TPaycheckSolveItAction TfrmPaycheckContribSolver::SolveItAction() const
{
    if (actions_[0]->isChecked())
        return TPaycheckSolveItAction::siaPercentOfGross;
    if (actions_[1]->isChecked())
        return TPaycheckSolveItAction::siaSpecificDollar;
    return TPaycheckSolveItAction::siaQuickMAC;
}

double TfrmPaycheckContribSolver::TSAPercent() const { return percent_->value(); }
double TfrmPaycheckContribSolver::TSADollar() const { return dollar_->value(); }
double TfrmPaycheckContribSolver::YTDTSA() const { return ytd_->value(); }
int TfrmPaycheckContribSolver::RemainingChecks() const { return remaining_->value(); }

} // namespace qarn::paycheck::ui
