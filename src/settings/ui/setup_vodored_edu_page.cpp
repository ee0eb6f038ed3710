#include "settings/ui/setup_vodored_edu_page.h"

#include "core/ui/colour_button.h"
#include "settings/reports_setup.h"
#include "settings/ui/setup_page_widgets.h"
#include "settings/vodored_edu_config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qarn::settings {

namespace {

struct ColorEntry {
    const char* caption;
    int TPMChartColors::*field;
};
const ColorEntry kCashFlowColors[] = {
    {"Pension Pre-Tax", &TPMChartColors::CashFlowPensionPreTax},
    {"Pension After-Tax", &TPMChartColors::CashFlowPensionAfterTax},
    {"Annuity Pre-Tax", &TPMChartColors::CashFlowAnnuityPreTax},
    {"Annuity After-Tax", &TPMChartColors::CashFlowAnnuityAfterTax},
    {"Side Fund Withdrawals/(Deposits)", &TPMChartColors::CashFlowSideFundWithdrawalDeposit},
    {"Accumulative Difference", &TPMChartColors::CashFlowAccumDifference},
    {"Side Fund Balance", &TPMChartColors::CashFlowSideFundBalance},
};
const ColorEntry kCostOfOptionColors[] = {
    {"Primary Option", &TPMChartColors::CostOfOptionPirmary},
    {"Alternative Option", &TPMChartColors::CostOfOptionAltOption},
    {"Accumulative Difference", &TPMChartColors::CostOfOptionAccumDiff},
};

// A disclaimer kept by an older version as rich-text markup reads as its plain text.
QString disclaimerText(const QString& stored)
{
    return stored.trimmed().startsWith(QStringLiteral("{\\rtf")) ? RichTextToPlainText(stored) : stored;
}

} // namespace

TfrmSetupVodoredEdu::TfrmSetupVodoredEdu(QWidget* owner)
    : TfrmSetupBase(owner), FConfig(RegisteredSettings<TVodoredEduConfig>(QStringLiteral("VodoredEdu")))
{
    setObjectName(QStringLiteral("frmSetupVodoredEdu"));
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);
    FTabs = new QTabWidget;
    layout->addWidget(FTabs);

    auto* colors = new QWidget;
    auto* cl = new QHBoxLayout(colors);
    auto addColors = [this](QGroupBox* group, const auto& entries, const QString& keyPrefix) {
        auto* form = new QFormLayout(group);
        for (const ColorEntry& e : entries) {
            auto* button = new core::TColorButton;
            const QString caption = QString::fromLatin1(e.caption);
            button->setToolTip(caption);
            form->addRow(caption, button);
            FColorButtons[keyPrefix + caption] = button;
            FColorFields.emplace_back(e.field, button);
        }
        return form;
    };
    auto* cashFlow = new QGroupBox(QStringLiteral("Cash Flow Chart"));
    addColors(cashFlow, kCashFlowColors, QString());
    auto* costOfOption = new QGroupBox(QStringLiteral("Cost of Option Chart"));
    QFormLayout* cof = addColors(costOfOption, kCostOfOptionColors, QStringLiteral("Cost of Option:"));
    btnAssignDefault = new QPushButton(QStringLiteral("Assign Default Colors"));
    cof->addRow(btnAssignDefault);
    auto* right = new QVBoxLayout;
    right->addWidget(costOfOption);
    right->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(cashFlow);
    left->addStretch(1);
    cl->addLayout(left);
    cl->addLayout(right);
    FTabs->addTab(colors, QStringLiteral("Chart Series Colors"));

    auto* misc = new QWidget;
    auto* ml = new QVBoxLayout(misc);
    auto* names = new QGroupBox(QStringLiteral("Nomenclature"));
    auto* nf = new QFormLayout(names);
    icbVodoredEduName = CaptionCombo({QStringLiteral("Pension Maximization"), QStringLiteral("Retirement Income Maximization")});
    icbSideFundName = CaptionCombo(CaptionList(TPMaxReserveFundChoiceTexts));
    nf->addRow(QStringLiteral("\"Pension Maximization\" Name"), icbVodoredEduName);
    nf->addRow(QStringLiteral("\"Side Fund\" Name"), icbSideFundName);
    ml->addWidget(names);
    auto* other = new QGroupBox(QStringLiteral("Other"));
    auto* of = new QFormLayout(other);
    icbGridCashFlowIncomeType = CaptionCombo(CaptionList(TPenMaxCashFlowIncomeTypeTexts));
    of->addRow(QStringLiteral("Grid Cash Flow Display Values"), icbGridCashFlowIncomeType);
    ml->addWidget(other);
    chkAlwaysAllowReports = new QCheckBox(
        QStringLiteral("Pension Maximization Reports are Available even if the Pension Max Page has not been Displayed"));
    ml->addWidget(chkAlwaysAllowReports);
    ml->addStretch(1);
    FTabs->addTab(misc, QStringLiteral("Miscellaneous"));

    auto* disclaimer = new QWidget;
    auto* dl = new QVBoxLayout(disclaimer);
    chkUseCustomDisclaimer = new QCheckBox(QStringLiteral("Use Custom Disclaimer"));
    dl->addWidget(chkUseCustomDisclaimer);
    auto* hf = new QFormLayout;
    txtDisclaimerHeader = new QLineEdit;
    hf->addRow(QStringLiteral("Header"), txtDisclaimerHeader);
    dl->addLayout(hf);
    dl->addWidget(new QLabel(QStringLiteral("Disclaimer")));
    memDisclaimer = new QTextEdit;
    memDisclaimer->setAcceptRichText(false);
    dl->addWidget(memDisclaimer, 1);
    btnAssignDefaultDisclaimer = new QPushButton(QStringLiteral("Assign Default Disclaimer"));
    auto* br = new QHBoxLayout;
    br->addStretch(1);
    br->addWidget(btnAssignDefaultDisclaimer);
    dl->addLayout(br);
    FTabs->addTab(disclaimer, QStringLiteral("Disclaimer"));
    FTabs->setCurrentIndex(0);

    connect(btnAssignDefault, &QPushButton::clicked, this, [this] {
        TPMChartColors defaults;
        defaults.AssignDefaultColors();
        showColors(defaults);
    });
    connect(btnAssignDefaultDisclaimer, &QPushButton::clicked, this, [this] {
        txtDisclaimerHeader->setText(QStringLiteral("Disclaimer"));
        memDisclaimer->setPlainText(TVodoredEduConfig::DefaultDisclaimer());
    });
    connect(chkUseCustomDisclaimer, &QCheckBox::toggled, this, [this] {
        if (!FLoading)
            updateDisclaimerItems();
    });
    connect(FColorButtons.at(QStringLiteral("Pension Pre-Tax")), &core::TColorButton::ColorChanged, this, [this] { markChanged(); });
    for (QComboBox* combo : {icbVodoredEduName, icbSideFundName, icbGridCashFlowIncomeType})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { markChanged(); });
}

core::TColorButton* TfrmSetupVodoredEdu::ColorButton(const QString& aCaption) const
{
    const auto it = FColorButtons.find(aCaption);
    return it == FColorButtons.end() ? nullptr : it->second;
}

void TfrmSetupVodoredEdu::showColors(const TPMChartColors& aColors)
{
    for (const auto& [field, button] : FColorFields)
        button->SetColor(aColors.*field);
}

void TfrmSetupVodoredEdu::LoadSettings()
{
    FLoading = true;
    showColors(FConfig.ChartColors);
    chkAlwaysAllowReports->setChecked(FConfig.AlwaysAllowVodoredEduReports);
    SelectComboValue(icbVodoredEduName, static_cast<int>(FConfig.VodoredEduName));
    SelectComboValue(icbSideFundName, static_cast<int>(FConfig.ReserveFundName));
    SelectComboValue(icbGridCashFlowIncomeType, static_cast<int>(FConfig.GridCashFlowIncomeType));
    chkUseCustomDisclaimer->setChecked(FConfig.UseCustomDisclaimer);
    txtDisclaimerHeader->setText(FConfig.CustomDisclaimerHeader);
    memDisclaimer->setPlainText(disclaimerText(FConfig.CustomDisclaimer));
    FChanged = false;
    FLoading = false;
    updateDisclaimerItems();
}

void TfrmSetupVodoredEdu::SaveSettings()
{
    for (const auto& [field, button] : FColorFields)
        FConfig.ChartColors.*field = button->Color();
    FConfig.AlwaysAllowVodoredEduReports = chkAlwaysAllowReports->isChecked();
    FConfig.VodoredEduName = static_cast<TVodoredEduName>(ComboValue(icbVodoredEduName));
    FConfig.ReserveFundName = static_cast<TPMaxReserveFundName>(ComboValue(icbSideFundName));
    FConfig.GridCashFlowIncomeType = static_cast<TPenMaxCashFlowIncomeType>(ComboValue(icbGridCashFlowIncomeType));
    FConfig.UseCustomDisclaimer = chkUseCustomDisclaimer->isChecked();
    FConfig.CustomDisclaimerHeader = txtDisclaimerHeader->text();
    // The stored text keeps carriage return and line feed between lines, as the default has.
    FConfig.CustomDisclaimer = memDisclaimer->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (FChanged)
        SetupDataChanged(core::TSetupChangedData::scdVodoredEdu);
}

void TfrmSetupVodoredEdu::updateDisclaimerItems()
{
    const bool custom = chkUseCustomDisclaimer->isChecked();
    txtDisclaimerHeader->setEnabled(custom);
    memDisclaimer->setEnabled(custom);
    btnAssignDefaultDisclaimer->setEnabled(custom);
}

void TfrmSetupVodoredEdu::markChanged()
{
    if (!FLoading)
        FChanged = true;
}

} // namespace qarn::settings
