#include "settings/ui/setup_defaults_page.h"

#include "core/clock.h"
#include "core/date_time.h"
#include "core/startup_hooks.h"
#include "core/ui/nullable_date_edit.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"
#include "settings/ui/setup_page_widgets.h"
#include "settings/ui/setup_pension_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qarn::settings {

using plans::TRetirePayoutMethod;
using plans::TRetirePayoutMethodSet;

namespace {

std::function<QStringList()>& statusSource()
{
    static std::function<QStringList()> source;
    return source;
}

// A date editor over the range; a clearable one keeps the day before the range as "no date".
QDateEdit* dateEdit(const QDate& first, const QDate& last, bool clearable)
{
    auto* edit = new core::ui::TNullableDateEdit(nullptr, clearable);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat).contains(QStringLiteral("yyyy"))
                               ? QLocale().dateFormat(QLocale::ShortFormat)
                               : QStringLiteral("MM/dd/yyyy"));
    edit->SetEditRange(first, last);
    edit->setMaximumWidth(160);
    return edit;
}

bool dateEmpty(const QDateEdit* edit) { return !edit->specialValueText().isEmpty() && edit->date() == edit->minimumDate(); }

void showDate(QDateEdit* edit, core::DateTime value)
{
    const QDate date = value.toQDate();
    edit->setDate(date.isValid() ? std::clamp(date, edit->minimumDate(), edit->maximumDate()) : edit->minimumDate());
}

// Lists with long captions may narrow (down to a few words) so that the page fits the editor.
QFormLayout* newForm()
{
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return form;
}

QGroupBox* formGroup(const QString& title, QFormLayout*& form)
{
    auto* group = new QGroupBox(title);
    form = newForm();
    group->setLayout(form);
    return group;
}

// A list that is as wide as its longest caption when there is room, and narrower when not.
void narrowable(QComboBox* combo)
{
    const int full = combo->sizeHint().width();
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(12);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setMaximumWidth(std::max(full, combo->minimumSizeHint().width()));
}

QStringList monthNames()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << QLocale(QLocale::English).standaloneMonthName(m);
    return names;
}

} // namespace

void SetFederalFilingStatusSource(std::function<QStringList()> aSource)
{
    core::NoteStartupHook("settings::SetFederalFilingStatusSource", bool(aSource));
    statusSource() = std::move(aSource);
}

TfrmSetupDefaults::TfrmSetupDefaults(QWidget* owner)
    : TfrmSetupBase(owner), FDefaultConfig(RegisteredSettings<TDefaultSetup>(QStringLiteral("Default"))),
      FPensionConfig(RegisteredSettings<TPensionConfig>(QStringLiteral("PENSION_CONFIG")))
{
    setObjectName(QStringLiteral("frmSetupDefaults"));
    SetHelpContext(kHelpContext);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FScroll = new QScrollArea;
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(FScroll);
    auto* content = new QWidget;
    FScroll->setWidget(content);
    auto* rows = new QVBoxLayout(content);
    FColumns = new QBoxLayout(QBoxLayout::LeftToRight);
    rows->addLayout(FColumns);
    rows->addStretch(1);
    FLeft = new QVBoxLayout;
    FRight = new QVBoxLayout;
    FColumns->addLayout(FLeft);
    FColumns->addLayout(FRight, 1);
    QVBoxLayout* left = FLeft;
    QVBoxLayout* right = FRight;

    QFormLayout* form = nullptr;
    left->addWidget(formGroup(QStringLiteral("Multiple Calculators "), form));
    deDOB = dateEdit(QDate(1920, 1, 1), QDate(2009, 1, 1), true);
    auto* clear = new QToolButton;
    clear->setText(QStringLiteral("X"));
    clear->setToolTip(QStringLiteral("Clear"));
    connect(clear, &QToolButton::clicked, this, &TfrmSetupDefaults::ClearDateOfBirth);
    auto* dobRow = new QHBoxLayout;
    dobRow->addWidget(deDOB);
    dobRow->addWidget(clear);
    dobRow->addStretch(1);
    form->addRow(QStringLiteral("Date of Birth"), dobRow);
    curInflation = NumberEdit(0, 12, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("Inflation/COLA"), curInflation);
    spnRetireAge = WholeNumberEdit(40, 85);
    form->addRow(QStringLiteral("Retirement Age"), spnRetireAge);
    icbRetireMonth = CaptionCombo(monthNames());
    form->addRow(QStringLiteral("Retire Month"), icbRetireMonth);
    icbGender = CaptionCombo({QStringLiteral("Female"), QStringLiteral("Male")});
    form->addRow(QStringLiteral("Gender"), icbGender);
    // A child's birth date can be this year's whatever year the program runs in.
    deChildDOB = dateEdit(QDate(1920, 1, 1), QDate(core::YearOf(core::Clock::today()), 12, 31), false);
    form->addRow(QStringLiteral("Child DOB"), deChildDOB);
    curRaises = NumberEdit(0, 10, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("Raises"), curRaises);

    left->addWidget(formGroup(QStringLiteral("Paycheck"), form));
    chkFedUsePre2020W4 = new QCheckBox(QStringLiteral("Use Pre-2020 Form W-4"));
    form->addRow(chkFedUsePre2020W4);
    cbFedStatus = new QComboBox;
    cbFedStatus->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QStringList statuses = statusSource() ? statusSource()() : QStringList();
    cbFedStatus->addItems(statuses);
    cbFedStatus->setEnabled(!statuses.isEmpty());
    narrowable(cbFedStatus);
    form->addRow(QStringLiteral("Federal Status"), cbFedStatus);
    chkFedMultipleJobs = new QCheckBox(QStringLiteral("Multiple Jobs/Spouse Works"));
    form->addRow(chkFedMultipleJobs);

    left->addWidget(formGroup(QStringLiteral("Rates of Return"), form));
    curPreRetireRate = NumberEdit(0, 12, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("Before Retirement"), curPreRetireRate);
    curRetireRate = NumberEdit(0, 12, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("During Retirement"), curRetireRate);
    curPayoutPercent = NumberEdit(0, 100, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("Payout Percent"), curPayoutPercent);
    left->addStretch(1);

    auto* gap = new QGroupBox(QStringLiteral("Gap Calculator "));
    auto* gapRows = new QVBoxLayout(gap);
    form = FGapForm = newForm();
    gapRows->addLayout(form);
    right->addWidget(gap);
    icbLifeExpectMethod = CaptionCombo(CaptionList(plans::TLifeExpectMethodMethodTexts));
    form->addRow(QStringLiteral("Life Expectancy Method"), icbLifeExpectMethod);
    curLifeExpectAge = NumberEdit(0, 130, 2);
    form->addRow(QStringLiteral("Life Expectancy Age"), curLifeExpectAge);
    curLifeExpectAddYears = NumberEdit(0, 100, 2);
    form->addRow(QStringLiteral("Life Expectancy Add. Years"), curLifeExpectAddYears);
    curLifeExpectPercent = NumberEdit(0, 100, 2, QStringLiteral("%"));
    form->addRow(QStringLiteral("Life Expectancy Percentile"), curLifeExpectPercent);
    spnPayPerYear = WholeNumberEdit(1, 52);
    form->addRow(QStringLiteral("Pay per Year"), spnPayPerYear);
    curPercentOfIncome = NumberEdit(10, 500, 4, QStringLiteral("%"));
    form->addRow(QStringLiteral("Percent of Income Needed in Retirement"), curPercentOfIncome);
    icbPayoutMethod = new QComboBox;
    icbPayoutMethod->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    loadPayoutMethodItems(TRetirePayoutMethodSet::All());
    form->addRow(QStringLiteral("Account Payout Method"), icbPayoutMethod);
    icbDBFASMethod = CaptionCombo(CaptionList(plans::TDBFASMethodTexts));
    form->addRow(QStringLiteral("DB Final Average Salary Method"), icbDBFASMethod);
    chkAnnuallyIncAddSavings = new QCheckBox(QStringLiteral("Annual Increase Monthly Savings"));
    form->addRow(chkAnnuallyIncAddSavings);
    curFed1040Deduct = NumberEdit(-9999999, 9999999, 0, {}, QStringLiteral("$"));
    curFed1040Deduct->setGroupSeparatorShown(true);
    form->addRow(QStringLiteral("Federal 1040 Tax Deduction"), curFed1040Deduct);
    icbGapTaxMethod = CaptionCombo(CaptionList(plans::TRetireTaxMethodTexts));
    form->addRow(QStringLiteral("Gap Calculator Tax Method"), icbGapTaxMethod);
    curGapFlatTax = NumberEdit(0, 50, 2, QStringLiteral("%"));
    form->addRow(QStringLiteral("Flat Tax Rate"), curGapFlatTax);
    chkQuickGapUsesFlatTax = new QCheckBox(QStringLiteral("Quick Gap Calculator uses Flat Tax"));
    form->addRow(chkQuickGapUsesFlatTax);

    // Below the gap form rather than a row of it: that form hides rows, and a row whose height
    // follows its width (the wrapped check box below) among hidden rows breaks Qt 6.4's form layout.
    QFormLayout* ss = nullptr;
    gapRows->addWidget(formGroup(QStringLiteral("Social Security"), ss));
    icbSSStartMethod = CaptionCombo(CaptionList(TSocialSecurityStartMethodTexts));
    ss->addRow(QStringLiteral("Social Security Start Method"), icbSSStartMethod);
    curSSStartAge = NumberEdit(62, 70, 2);
    ss->addRow(QStringLiteral("Start Age"), curSSStartAge);
    icbSSValueMethod = CaptionCombo(CaptionList(TSocialSecurityValueMethodTexts));
    ss->addRow(QStringLiteral("Social Security Calculation"), icbSSValueMethod);
    spnSSPercentOfCalc = WholeNumberEdit(0, 200, QStringLiteral("%"));
    ss->addRow(QStringLiteral("Percent of Calculated Value"), spnSSPercentOfCalc);
    ss->addRow(
        WrappedCheckBox(lcbSSUseHistoricalMinRaises, QStringLiteral("Use a Minimum Annual Raise when Calculating Historical Earnings?")));
    curSSHistoricalMinRaises = NumberEdit(0, 9.9, 2, QStringLiteral("%"));
    ss->addRow(QStringLiteral("Historical Minimum Raises"), curSSHistoricalMinRaises);
    right->addStretch(1);

    for (QComboBox* combo : {icbLifeExpectMethod, icbPayoutMethod, icbDBFASMethod, icbGapTaxMethod, icbSSStartMethod, icbSSValueMethod})
        narrowable(combo);

    connect(icbLifeExpectMethod, &QComboBox::currentIndexChanged, this, [this] { icbLifeExpectMethodPropertiesChange(); });
}

void TfrmSetupDefaults::resizeEvent(QResizeEvent* event)
{
    TfrmSetupBase::resizeEvent(event);
    arrangeColumns();
}

void TfrmSetupDefaults::arrangeColumns()
{
    // Side by side when both columns fit beside each other (a vertical scroll bar counted in),
    // one above the other when not, so that the page never scrolls sideways.
    const QMargins m = FScroll->widget()->layout()->contentsMargins();
    const int room = FScroll->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - m.left() - m.right();
    const int sideBySide = FLeft->minimumSize().width() + FRight->minimumSize().width() + FColumns->spacing();
    const auto direction = room >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (FColumns->direction() != direction)
        FColumns->setDirection(direction);
}

bool TfrmSetupDefaults::RowShown(QWidget* aEditor) const { return !aEditor->isHidden(); }

void TfrmSetupDefaults::ClearDateOfBirth() { deDOB->setDate(deDOB->minimumDate()); }

void TfrmSetupDefaults::LoadSettings()
{
    FLoading = true;
    TDefaultSetup& d = FDefaultConfig;
    if (d.UseNullDOB)
        ClearDateOfBirth();
    else
        showDate(deDOB, d.DOB);
    curInflation->setValue(d.Inflation);
    spnRetireAge->setValue(d.RetireAge);
    SelectComboValue(icbRetireMonth, d.RetireMonth - 1);
    SelectComboValue(icbGender, static_cast<int>(d.Gender));
    showDate(deChildDOB, d.ChildDOB);
    curRaises->setValue(d.Raises);
    chkFedUsePre2020W4->setChecked(d.FedUsePre2020W4);
    if (cbFedStatus->isEnabled()) {
        const int index = cbFedStatus->findText(d.FedStatus, Qt::MatchFixedString);
        cbFedStatus->setCurrentIndex(index >= 0 ? index : 0);
    }
    chkFedMultipleJobs->setChecked(d.FedMultipleJobs);
    SelectComboValue(icbLifeExpectMethod, static_cast<int>(d.LifeExpectMethod));
    curLifeExpectAge->setValue(d.LifeExpectAge);
    curLifeExpectAddYears->setValue(d.LifeExpectAddYears);
    curLifeExpectPercent->setValue(d.LifeExpectPercent);
    spnPayPerYear->setValue(d.PayPerYear);
    curPercentOfIncome->setValue(d.PercentOfIncome);
    if (icbPayoutMethod->count() == 0)
        loadPayoutMethodItems(TRetirePayoutMethodSet::All());
    SelectComboValue(icbPayoutMethod, static_cast<int>(d.GapPayoutMethod({})));
    SelectComboValue(icbDBFASMethod, static_cast<int>(d.DBFASMethod));
    chkAnnuallyIncAddSavings->setChecked(d.AnnuallyIncAddSavings);
    curFed1040Deduct->setValue(d.Fed1040Deduct.toDouble());
    SelectComboValue(icbGapTaxMethod, static_cast<int>(d.GapAnalysisTaxMethod));
    curGapFlatTax->setValue(d.GapFlatTax);
    chkQuickGapUsesFlatTax->setChecked(d.QuickGapUsesFlatTax);
    SelectComboValue(icbSSStartMethod, static_cast<int>(d.SSStartMethod));
    curSSStartAge->setValue(d.SSStartAge);
    SelectComboValue(icbSSValueMethod, static_cast<int>(d.SSValueMethod));
    spnSSPercentOfCalc->setValue(static_cast<int>(std::lround(d.SSPercentOfCalc)));
    lcbSSUseHistoricalMinRaises->setChecked(d.SSUseHistoricalMinRaises);
    curSSHistoricalMinRaises->setValue(d.SSHistoricalMinRaises);
    curPreRetireRate->setValue(d.PreRetireRate);
    curRetireRate->setValue(d.RetireRate);
    curPayoutPercent->setValue(d.PayoutPercent);
    FLoading = false;
    updateLifeExpectItems();
}

void TfrmSetupDefaults::SaveSettings()
{
    TDefaultSetup& d = FDefaultConfig;
    d.UseNullDOB = dateEmpty(deDOB);
    d.DOB = d.UseNullDOB ? core::DateTime() : core::DateTime::fromQDate(deDOB->date());
    d.Inflation = curInflation->value();
    d.RetireAge = spnRetireAge->value();
    d.RetireMonth = ComboValue(icbRetireMonth, 5) + 1;
    d.Gender = static_cast<TGender>(ComboValue(icbGender));
    d.ChildDOB = core::DateTime::fromQDate(deChildDOB->date());
    d.Raises = curRaises->value();
    d.FedUsePre2020W4 = chkFedUsePre2020W4->isChecked();
    if (cbFedStatus->isEnabled())
        d.FedStatus = cbFedStatus->currentText();
    d.FedMultipleJobs = chkFedMultipleJobs->isChecked();
    d.LifeExpectMethod = static_cast<plans::TLifeExpectMethod>(ComboValue(icbLifeExpectMethod));
    d.LifeExpectAge = curLifeExpectAge->value();
    d.LifeExpectAddYears = curLifeExpectAddYears->value();
    d.LifeExpectPercent = curLifeExpectPercent->value();
    d.PayPerYear = spnPayPerYear->value();
    d.PercentOfIncome = curPercentOfIncome->value();
    d.SetGapPayoutMethod({}, static_cast<TRetirePayoutMethod>(ComboValue(icbPayoutMethod)));
    d.DBFASMethod = static_cast<plans::TDBFASMethod>(ComboValue(icbDBFASMethod));
    d.AnnuallyIncAddSavings = chkAnnuallyIncAddSavings->isChecked();
    d.Fed1040Deduct = core::Money::fromDouble(curFed1040Deduct->value());
    d.GapAnalysisTaxMethod = static_cast<plans::TRetireTaxMethod>(ComboValue(icbGapTaxMethod));
    d.GapFlatTax = curGapFlatTax->value();
    d.QuickGapUsesFlatTax = chkQuickGapUsesFlatTax->isChecked();
    d.SSStartMethod = static_cast<TSocialSecurityStartMethod>(ComboValue(icbSSStartMethod, 1));
    d.SSStartAge = curSSStartAge->value();
    d.SSValueMethod = static_cast<TSocialSecurityValueMethod>(ComboValue(icbSSValueMethod));
    d.SSPercentOfCalc = spnSSPercentOfCalc->value();
    d.SSUseHistoricalMinRaises = lcbSSUseHistoricalMinRaises->isChecked();
    d.SSHistoricalMinRaises = curSSHistoricalMinRaises->value();
    d.PreRetireRate = curPreRetireRate->value();
    d.RetireRate = curRetireRate->value();
    d.PayoutPercent = curPayoutPercent->value();
}

void TfrmSetupDefaults::ActivatePage()
{
    // The gap calculator page's unsaved choice counts when the adviser has already opened it.
    const TRetirePayoutMethodSet methods = [this] {
        if (auto* pension = FindSetupScreen<TfrmSetupPension>())
            return pension->RetirePayoutMethods();
        // The edition's withdrawn methods are not offered here either, as on the gap calculator page.
        return FPensionConfig.GetAvailablePayoutMethods({});
    }();
    if (methods != FLastRetirePayoutMethod || FLastRetirePayoutMethod.IsEmpty()) {
        const int shown = ComboValue(icbPayoutMethod, -1);
        loadPayoutMethodItems(methods);
        FLastRetirePayoutMethod = methods;
        SelectComboValue(icbPayoutMethod, shown);
    }
    const int current = ComboValue(icbPayoutMethod, -1);
    if (current < 0 || !methods.Contains(static_cast<TRetirePayoutMethod>(current)))
        for (int i = 0; i < static_cast<int>(plans::TRetirePayoutMethodTexts.size()); ++i)
            if (methods.Contains(static_cast<TRetirePayoutMethod>(i))) {
                SelectComboValue(icbPayoutMethod, i);
                break;
            }
}

void TfrmSetupDefaults::loadPayoutMethodItems(TRetirePayoutMethodSet aMethods)
{
    const bool loading = FLoading;
    FLoading = true;
    icbPayoutMethod->clear();
    for (int i = 0; i < static_cast<int>(plans::TRetirePayoutMethodTexts.size()); ++i)
        if (aMethods.IsEmpty() || aMethods.Contains(static_cast<TRetirePayoutMethod>(i)))
            icbPayoutMethod->addItem(QString::fromUtf8(plans::TRetirePayoutMethodTexts[static_cast<std::size_t>(i)]), i);
    FLoading = loading;
}

void TfrmSetupDefaults::icbLifeExpectMethodPropertiesChange()
{
    if (!FLoading)
        updateLifeExpectItems();
}

void TfrmSetupDefaults::updateLifeExpectItems()
{
    const auto method = static_cast<plans::TLifeExpectMethod>(ComboValue(icbLifeExpectMethod));
    FGapForm->setRowVisible(curLifeExpectAge, method == plans::TLifeExpectMethod::lemAge);
    FGapForm->setRowVisible(curLifeExpectAddYears, method == plans::TLifeExpectMethod::lemIRSTablesPlusYears);
    FGapForm->setRowVisible(curLifeExpectPercent, method == plans::TLifeExpectMethod::lemPercentile);
}

} // namespace qarn::settings
