#include "paycheck/ui/paycheck_setup_pages.h"

#include "paycheck/paycheck_print.h"
#include "settings/pay_setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace qarn::paycheck::ui {

namespace {

// A list whose entry at position i stands for the setting's value i.
QComboBox* captionList(std::initializer_list<const char*> aCaptions)
{
    auto* c = new QComboBox;
    for (const char* t : aCaptions)
        c->addItem(QString::fromUtf8(t));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

template <typename E> void putValue(QComboBox* aBox, E aValue) { aBox->setCurrentIndex(static_cast<int>(aValue)); }

template <typename E> E takeValue(QComboBox* aBox) { return static_cast<E>(std::max(0, aBox->currentIndex())); }

QFormLayout* formOf(QGroupBox* aGroup)
{
    auto* f = new QFormLayout(aGroup);
    f->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return f;
}

QStringList memoLines(const QPlainTextEdit* aMemo)
{
    QStringList out;
    for (const QString& line : aMemo->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

} // namespace

// ---- Lists ------------------------------------------------------------------------------

TfrmSetupPaycheckLists::TfrmSetupPaycheckLists(QWidget* owner) : TfrmSetupBase(owner), FSetup(PaySetup())
{
    SetHelpContext(67700);
    auto* lay = new QHBoxLayout(this);
    auto column = [this, lay](const QString& aCaption, QPlainTextEdit*& aMemo, QPushButton*& aReset, const QStringList& aBuiltIn) {
        auto* box = new QGroupBox(aCaption, this);
        auto* v = new QVBoxLayout(box);
        aMemo = new QPlainTextEdit(box);
        aMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
        v->addWidget(aMemo, 1);
        aReset = new QPushButton(QStringLiteral("Reset"), box);
        v->addWidget(aReset, 0, Qt::AlignLeft);
        QPlainTextEdit* memo = aMemo;
        connect(aReset, &QPushButton::clicked, this, [memo, aBuiltIn] { memo->setPlainText(aBuiltIn.join(QLatin1Char('\n'))); });
        lay->addWidget(box, 1);
    };
    column(QStringLiteral("Section 125 Itemization List"), mem125_, btn125Reset_, settings::TPaySetup::DefaultSec125ItemNames());
    column(QStringLiteral("After-Tax Itemization List"), memAfterTax_, btnAfterTaxReset_, settings::TPaySetup::DefaultAfterTaxItemNames());
}

void TfrmSetupPaycheckLists::LoadSettings()
{
    mem125_->setPlainText(FSetup.Default125Items.join(QLatin1Char('\n')));
    memAfterTax_->setPlainText(FSetup.DefaultAfterTaxItems.join(QLatin1Char('\n')));
}

void TfrmSetupPaycheckLists::SaveSettings()
{
    FSetup.Default125Items = memoLines(mem125_);
    FSetup.DefaultAfterTaxItems = memoLines(memAfterTax_);
}

// ---- Calculator -------------------------------------------------------------------------

TfrmSetupPaycheck::TfrmSetupPaycheck(QWidget* owner) : TfrmSetupBase(owner), FSetup(PaySetup())
{
    SetHelpContext(67600);
    ++FLoading;
    auto* lay = new QVBoxLayout(this);

    auto* shown = new QGroupBox(QStringLiteral("Displayed Paychecks"), this);
    QFormLayout* f = formOf(shown);
    icbInitialCheckCount_ = captionList({"1", "2", "3"});
    f->addRow(QStringLiteral("Initial Number of Paychecks Visible when the Calculator is Opened"), icbInitialCheckCount_);
    icbInitialCalc_ = captionList({"Quick Max", "Proposed 1"});
    f->addRow(QStringLiteral("Initial Scenario for the Paycheck Calculator's Second Column"), icbInitialCalc_);
    lay->addWidget(shown);

    auto* fica = new QGroupBox(QStringLiteral("FICA"), this);
    auto* fv = new QVBoxLayout(fica);
    fv->addWidget(new QLabel(QStringLiteral("When the FICA (Social Security) Income Exceeds the Annual Contribution Limit"), fica));
    rbFICAPaycheck_ = new QRadioButton(QStringLiteral("Calculate FICA on Paycheck Income"), fica);
    rbFICAAverage_ = new QRadioButton(QStringLiteral("Average FICA Payment for Year"), fica);
    rbFICAYTD_ = new QRadioButton(QStringLiteral("Enter YTD FICA Income"), fica);
    rbFICAYTD_->hide(); // offered by no paycheck yet
    auto* ficaGroup = new QButtonGroup(fica);
    for (QRadioButton* b : {rbFICAPaycheck_, rbFICAAverage_, rbFICAYTD_}) {
        ficaGroup->addButton(b);
        fv->addWidget(b);
    }
    lay->addWidget(fica);

    auto* fed = new QGroupBox(QStringLiteral("Federal 1040 Analysis Options"), this);
    auto* fedv = new QVBoxLayout(fed);
    auto* fedForm = new QFormLayout;
    fedForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    icbInitial1040Ill_ = captionList({"Active Paycheck", "Whole Year", "Partial Year", "Proposed 1"});
    fedForm->addRow(QStringLiteral("Initial Second Paycheck for the Paycheck in the 1040 Calculator"), icbInitial1040Ill_);
    fedv->addLayout(fedForm);
    chkTopBracket_ = new QCheckBox(QStringLiteral("Show Federal 1040 Top Bracket Analysis"), fed);
    chkFedBrackets_ = new QCheckBox(QStringLiteral("Show Federal 1040 Brackets"), fed);
    chkFedBracketTotals_ = new QCheckBox(QStringLiteral("Show Federal 1040 Bracket Totals"), fed);
    chkAnnualContrib_ = new QCheckBox(QStringLiteral("Show Annual Contributions"), fed);
    for (QCheckBox* c : {chkTopBracket_, chkFedBrackets_, chkFedBracketTotals_, chkAnnualContrib_})
        fedv->addWidget(c);
    lay->addWidget(fed);

    auto* charting = new QGroupBox(QStringLiteral("Charting"), this);
    icbHighlight_ = captionList({"Taxes", "Retirement Plan Contribution", "None"});
    formOf(charting)->addRow(QStringLiteral("Value to Highlight in Paycheck Charts"), icbHighlight_);
    lay->addWidget(charting);

    auto* taxation = new QGroupBox(QStringLiteral("Taxation"), this);
    auto* tv = new QVBoxLayout(taxation);
    auto* tf = new QFormLayout;
    tf->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    icbW4Option_ = captionList({"Prompt", "Use Pre-2020 W4", "Use Post-2019 W-4"});
    tf->addRow(QStringLiteral("Federal Form W-4 Withholding Option"), icbW4Option_);
    icbTaxDisplay_ = captionList({"Itemize", "Only Total"});
    tf->addRow(QStringLiteral("Default Taxation Display"), icbTaxDisplay_);
    icbFICAMedicare_ = captionList({"Single Value", "Show Separately"});
    tf->addRow(QStringLiteral("Default FICA and Medicare Method"), icbFICAMedicare_);
    tv->addLayout(tf);
    chkHighlightFed_ = new QCheckBox(QStringLiteral("Highlight Federal Withholding Taxes"), taxation);
    chkHighlightState_ = new QCheckBox(QStringLiteral("Highlight State Withholding Taxes"), taxation);
    tv->addWidget(chkHighlightFed_);
    tv->addWidget(chkHighlightState_);
    lay->addWidget(taxation);
    lay->addStretch(1);

    connect(chkFedBrackets_, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0)
            updateEnabled();
    });
    --FLoading;
}

void TfrmSetupPaycheck::LoadSettings()
{
    ++FLoading;
    icbInitialCheckCount_->setCurrentIndex(std::clamp(FSetup.InitialCheckCount, 1, 3) - 1);
    putValue(icbInitialCalc_, FSetup.InitialCalc);
    // Entering year-to-date FICA income is not offered, so it shows as the paycheck-income method.
    rbFICAAverage_->setChecked(FSetup.FICACalcMethod == settings::TFICACalcMethod::fcmAverage);
    rbFICAPaycheck_->setChecked(FSetup.FICACalcMethod != settings::TFICACalcMethod::fcmAverage);
    putValue(icbInitial1040Ill_, FSetup.Initial1040Ill);
    chkTopBracket_->setChecked(FSetup.ShowFed1040TopBracketAnalysis);
    chkFedBrackets_->setChecked(FSetup.ShowFedBrackets);
    chkFedBracketTotals_->setChecked(FSetup.ShowFedBracketTotals);
    chkAnnualContrib_->setChecked(FSetup.FedShowAnnualContrib);
    putValue(icbHighlight_, FSetup.PayPieHighlightItem);
    putValue(icbW4Option_, FSetup.FedPre2020W4Option);
    putValue(icbTaxDisplay_, FSetup.TaxDisplayMethod);
    putValue(icbFICAMedicare_, FSetup.FICAMedicareMethod);
    chkHighlightFed_->setChecked(FSetup.HighlightFederalTaxes);
    chkHighlightState_->setChecked(FSetup.HighlightStateTaxes);
    --FLoading;
    updateEnabled();
}

void TfrmSetupPaycheck::SaveSettings()
{
    FSetup.InitialCheckCount = icbInitialCheckCount_->currentIndex() + 1;
    FSetup.InitialCalc = takeValue<settings::TProposed1Options>(icbInitialCalc_);
    const auto fica = rbFICAAverage_->isChecked() ? settings::TFICACalcMethod::fcmAverage : settings::TFICACalcMethod::fcmPaycheckIncome;
    const bool ficaChanged = fica != FSetup.FICACalcMethod;
    FSetup.FICACalcMethod = fica;
    FSetup.Initial1040Ill = takeValue<settings::T1040InitialIll>(icbInitial1040Ill_);
    FSetup.ShowFed1040TopBracketAnalysis = chkTopBracket_->isChecked();
    FSetup.ShowFedBrackets = chkFedBrackets_->isChecked();
    FSetup.ShowFedBracketTotals = chkFedBracketTotals_->isChecked();
    FSetup.FedShowAnnualContrib = chkAnnualContrib_->isChecked();
    FSetup.PayPieHighlightItem = takeValue<settings::TPaycheckChartHighlightItem>(icbHighlight_);
    const auto w4 = takeValue<settings::TPaycheckFedPre2020W4>(icbW4Option_);
    const bool w4Changed = w4 != FSetup.FedPre2020W4Option;
    FSetup.FedPre2020W4Option = w4;
    FSetup.TaxDisplayMethod = takeValue<settings::TPaycheckTaxDisplayMethod>(icbTaxDisplay_);
    FSetup.FICAMedicareMethod = takeValue<settings::TFICAMedicareMethod>(icbFICAMedicare_);
    FSetup.HighlightFederalTaxes = chkHighlightFed_->isChecked();
    FSetup.HighlightStateTaxes = chkHighlightState_->isChecked();
    // An open Paycheck window recalculates its paychecks under the new form or FICA method.
    if (w4Changed)
        SetupDataChanged(core::TSetupChangedData::scdPaycheck);
    if (ficaChanged)
        SetupDataChanged(core::TSetupChangedData::scdPaycheck);
}

void TfrmSetupPaycheck::updateEnabled() { chkFedBracketTotals_->setEnabled(chkFedBrackets_->isChecked()); }

// ---- Reporting --------------------------------------------------------------------------

TfrmSetupPaycheckReporting::TfrmSetupPaycheckReporting(QWidget* owner) : TfrmSetupBase(owner), FSetup(PaySetup())
{
    SetHelpContext(67600);
    ++FLoading;
    auto* lay = new QVBoxLayout(this);
    auto* options = new QGroupBox(QStringLiteral("Paycheck Options"), this);
    auto* ov = new QVBoxLayout(options);
    auto* of = new QFormLayout;
    of->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto caption = [](const QString& aText) {
        auto* l = new QLabel(aText);
        l->setMinimumWidth(210);
        return l;
    };
    icbWithholding_ = captionList({"Same as User Interface", "Show Details", "Show only Total"});
    of->addRow(caption(QStringLiteral("Paycheck Withholding Taxes in Reports")), icbWithholding_);
    icbERContrib_ = captionList({"Always", "When Employer Contributes", "Never"});
    of->addRow(caption(QStringLiteral("Employer Contribution Description in Reports")), icbERContrib_);
    icbBold_ = captionList({"Calculated Values", "Data Values", "None"});
    of->addRow(QStringLiteral("Values to Bold in Reports"), icbBold_);
    ov->addLayout(of);
    chkQuickMaxRight_ = new QCheckBox(QStringLiteral("Show \"Quick Max\" Paycheck Displayed on the Right"), options);
    chkItemize125_ = new QCheckBox(QStringLiteral("Itemize Section 125"), options);
    chkItemizeAfterTax_ = new QCheckBox(QStringLiteral("Itemize After-Tax Items"), options);
    chkItemTotal_ = new QCheckBox(QStringLiteral("Show Itemization Total(s)"), options);
    for (QCheckBox* c : {chkQuickMaxRight_, chkItemize125_, chkItemizeAfterTax_, chkItemTotal_})
        ov->addWidget(c);
    lay->addWidget(options);

    auto* ctw = new QGroupBox(QStringLiteral("Projection Cost-To-Wait Options"), this);
    QFormLayout* cf = formOf(ctw);
    icbCTWBalance_ = captionList({"Change in Retire Balance", "Retire Balance"});
    cf->addRow(QStringLiteral("Retirement Balance Chart"), icbCTWBalance_);
    icbCTWIncome_ = captionList({"Change in Retire Income", "Retire Income"});
    cf->addRow(QStringLiteral("Retirement Income Chart"), icbCTWIncome_);
    lay->addWidget(ctw);
    lay->addStretch(1);

    for (QCheckBox* c : {chkItemize125_, chkItemizeAfterTax_})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (FLoading == 0)
                updateEnabled();
        });
    --FLoading;
}

void TfrmSetupPaycheckReporting::LoadSettings()
{
    ++FLoading;
    putValue(icbWithholding_, FSetup.PaycheckReportWithholding);
    putValue(icbERContrib_, FSetup.ERContribInReports);
    putValue(icbBold_, FSetup.ReportBoldValues);
    chkQuickMaxRight_->setChecked(FSetup.ShowQuickGapOnRightInreport);
    chkItemize125_->setChecked(FSetup.PrintItemizeSec125);
    chkItemizeAfterTax_->setChecked(FSetup.PrintItemizeAfterTax);
    chkItemTotal_->setChecked(FSetup.PrintShowItemizationTotal);
    putValue(icbCTWBalance_, FSetup.CTWBalanceChart);
    putValue(icbCTWIncome_, FSetup.CTWIncomeChart);
    --FLoading;
    updateEnabled();
}

void TfrmSetupPaycheckReporting::SaveSettings()
{
    FSetup.PaycheckReportWithholding = takeValue<settings::TPaycheckReportWithholding>(icbWithholding_);
    FSetup.ERContribInReports = takeValue<settings::TPaycheckERContribReportDisplay>(icbERContrib_);
    FSetup.ReportBoldValues = takeValue<settings::TPayReportBoldValues>(icbBold_);
    FSetup.ShowQuickGapOnRightInreport = chkQuickMaxRight_->isChecked();
    FSetup.PrintItemizeSec125 = chkItemize125_->isChecked();
    FSetup.PrintItemizeAfterTax = chkItemizeAfterTax_->isChecked();
    FSetup.PrintShowItemizationTotal = chkItemTotal_->isChecked();
    FSetup.CTWBalanceChart = takeValue<settings::TCTWBalanceChart>(icbCTWBalance_);
    FSetup.CTWIncomeChart = takeValue<settings::TCTWIncomeChart>(icbCTWIncome_);
}

void TfrmSetupPaycheckReporting::updateEnabled()
{
    chkItemTotal_->setEnabled(chkItemize125_->isChecked() || chkItemizeAfterTax_->isChecked());
}

void RegisterPaycheckSetupPages()
{
    settings::RegisterSetupForm(TfrmSetupPaycheck::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupPaycheckLists::ClassInfo());
    settings::RegisterSetupForm(TfrmSetupPaycheckReporting::ClassInfo());
}

} // namespace qarn::paycheck::ui
