#include "settings/ui/setup_social_security_page.h"

#include "core/number_text.h"
#include "core/startup_hooks.h"
#include "core/text_literal.h"
#include "settings/config_registry.h"
#include "settings/social_security_setup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qarn::settings {

namespace {
using qarn::core::S;

std::function<double(int)>& averageCOLA()
{
    static std::function<double(int)> source;
    return source;
}

} // namespace

TSetupSocialSecurity& SocialSecurityTiming()
{
    if (TConfig* c = Config())
        if (auto* s = c->GetAs<TSetupSocialSecurity>(S("Social Security Timing")))
            return *s;
    static TSetupSocialSecurity defaults(nullptr);
    return defaults;
}

namespace {
QDoubleSpinBox* percent(double max)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(0, max);
    e->setDecimals(2);
    e->setSuffix(S("%"));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    return e;
}
} // namespace

TfrmSetupSS::TfrmSetupSS(QWidget* owner) : TfrmSetupBase(owner), FConfig(SocialSecurityTiming())
{
    ++FLoading;
    auto* layout = new QVBoxLayout(this);
    auto* cola = new QGroupBox(S("Social Security Cost of Living Adjustment"));
    auto* cl = new QFormLayout(cola);
    icbSSCOLAMethod_ = new QComboBox;
    for (int i = 0; i < 5; ++i)
        icbSSCOLAMethod_->addItem(S(TSSCOLAMethodTexts[static_cast<std::size_t>(i)]), i);
    cl->addRow(S("COLA Method"), icbSSCOLAMethod_);
    curCustomCOLA_ = percent(4);
    auto* customRow = new QLabel(S("Custom COLA"));
    cl->addRow(customRow, curCustomCOLA_);
    liCustomCOLA_ = customRow;
    lliDefaultSSInflation_ = new QLabel;
    auto* calcRow = new QLabel(S("Calculated COLA"));
    cl->addRow(calcRow, lliDefaultSSInflation_);
    lgCalcCOLA_ = calcRow;
    layout->addWidget(cola);

    auto* gen = new QGroupBox(S("Generating Scenarios"));
    auto* gl = new QFormLayout(gen);
    icbScenarioFrequency_ = new QComboBox;
    for (int i = 0; i < 5; ++i)
        icbScenarioFrequency_->addItem(S(TScenarioFrequencyTexts[static_cast<std::size_t>(i)]), i);
    gl->addRow(S("Scenario Frequency"), icbScenarioFrequency_);
    layout->addWidget(gen);

    auto* reports = new QGroupBox(S("Reports"));
    auto* rl = new QVBoxLayout(reports);
    chkAlwaysReportHighIncomeSource_ = new QCheckBox(S("In Report, Always Include the Highest Income Option (as Defined Below)"));
    rl->addWidget(chkAlwaysReportHighIncomeSource_);
    layout->addWidget(reports);

    auto* analysis = new QGroupBox(S("Additional Calculation Analysis"));
    auto* al = new QVBoxLayout(analysis);
    auto* descrip = new QLabel(
        S("%1 will calculate the total income for each scenario. To consider the time-value of money, select an option below.")
            .arg(S("LIN")));
    descrip->setWordWrap(true);
    al->addWidget(descrip);
    rbtnNone_ = new QRadioButton(S("No Additional Analysis"));
    rbtnTimeValue_ = new QRadioButton(S("Time Value of Money"));
    rbtnLumpSum_ = new QRadioButton(S("Lump Sum Investment"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {rbtnNone_, rbtnTimeValue_, rbtnLumpSum_}) {
        group->addButton(b);
        al->addWidget(b);
    }
    lgTimeValue_ = new QGroupBox;
    auto* tl = new QFormLayout(lgTimeValue_);
    txtRetireCOLA_ = percent(12);
    tl->addRow(S("Retirement COLA"), txtRetireCOLA_);
    spnTimeValueAge_ = new QSpinBox;
    spnTimeValueAge_->setRange(50, 70);
    spnTimeValueAge_->setValue(62);
    spnTimeValueAge_->hide();
    al->addWidget(lgTimeValue_);
    lgLumpSum_ = new QGroupBox;
    auto* ll = new QFormLayout(lgLumpSum_);
    txtRetireROR_ = percent(12);
    ll->addRow(S("Retirement Rate of Return"), txtRetireROR_);
    spnLumpSumAge_ = new QSpinBox;
    spnLumpSumAge_->setRange(50, 70);
    spnLumpSumAge_->setValue(62);
    spnLumpSumAge_->hide();
    al->addWidget(lgLumpSum_);
    layout->addWidget(analysis);
    layout->addStretch(1);

    auto refresh = [this] {
        if (FLoading == 0)
            Refresh();
    };
    for (QRadioButton* b : {rbtnNone_, rbtnTimeValue_, rbtnLumpSum_})
        connect(b, &QRadioButton::clicked, this, refresh);
    connect(icbSSCOLAMethod_, &QComboBox::currentIndexChanged, this, refresh);
    --FLoading;
}

void TfrmSetupSS::LoadSettings()
{
    ++FLoading;
    icbSSCOLAMethod_->setCurrentIndex(std::max(0, icbSSCOLAMethod_->findData(static_cast<int>(FConfig.COLAMethod))));
    curCustomCOLA_->setValue(FConfig.CustomCOLA);
    icbScenarioFrequency_->setCurrentIndex(static_cast<int>(FConfig.ScenarioFrequency));
    chkAlwaysReportHighIncomeSource_->setChecked(FConfig.AlwaysReportHighIncome);
    rbtnLumpSum_->setChecked(FConfig.CalcAnalysis == TSSCompareIncomeMethod::sscaLumpSumInvestment);
    rbtnTimeValue_->setChecked(FConfig.CalcAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney);
    rbtnNone_->setChecked(FConfig.CalcAnalysis == TSSCompareIncomeMethod::sscaNone);
    txtRetireCOLA_->setValue(FConfig.RetireCOLA);
    txtRetireROR_->setValue(FConfig.RetireROR);
    spnTimeValueAge_->setValue(FConfig.TimeValueAge);
    spnLumpSumAge_->setValue(FConfig.LumpSumAge);
    --FLoading;
    Refresh();
}

void TfrmSetupSS::SaveSettings()
{
    FConfig.ScenarioFrequency = static_cast<TScenarioFrequency>(std::clamp(icbScenarioFrequency_->currentIndex(), 0, 4));
    FConfig.AlwaysReportHighIncome = chkAlwaysReportHighIncomeSource_->isChecked();
    const QVariant method = icbSSCOLAMethod_->currentData();
    FConfig.COLAMethod = method.isValid() ? static_cast<TSSCOLAMethod>(method.toInt()) : TSSCOLAMethod::ssim20YearAvg;
    FConfig.CustomCOLA = curCustomCOLA_->value();
    FConfig.CalcAnalysis = rbtnLumpSum_->isChecked()     ? TSSCompareIncomeMethod::sscaLumpSumInvestment
                           : rbtnTimeValue_->isChecked() ? TSSCompareIncomeMethod::sscaTimeValueMoney
                                                         : TSSCompareIncomeMethod::sscaNone;
    FConfig.RetireCOLA = txtRetireCOLA_->value();
    FConfig.RetireROR = txtRetireROR_->value();
    FConfig.TimeValueAge = spnTimeValueAge_->value();
    FConfig.LumpSumAge = spnLumpSumAge_->value();
    // An open Social Security window recalculates with the new settings.
    SetupDataChanged(core::TSetupChangedData::scdSSMaxModels);
}

void TfrmSetupSS::Refresh()
{
    const QVariant data = icbSSCOLAMethod_->currentData();
    const auto m = data.isValid() ? static_cast<TSSCOLAMethod>(data.toInt()) : TSSCOLAMethod::ssim20YearAvg;
    const bool custom = m == TSSCOLAMethod::ssimCustom;
    const bool average = m == TSSCOLAMethod::ssim10YearAvg || m == TSSCOLAMethod::ssim20YearAvg || m == TSSCOLAMethod::ssim30YearAvg;
    // Whole form rows, so that hidden ones leave no gap.
    if (auto* form = qobject_cast<QFormLayout*>(curCustomCOLA_->parentWidget()->layout())) {
        form->setRowVisible(curCustomCOLA_, custom);
        form->setRowVisible(lliDefaultSSInflation_, average);
    }
    const int years = m == TSSCOLAMethod::ssim10YearAvg ? 10 : m == TSSCOLAMethod::ssim20YearAvg ? 20 : 30;
    const double value = average && averageCOLA() ? averageCOLA()(years) : 0;
    lliDefaultSSInflation_->setText(core::TrimmedPercent(value, 4));
    lgTimeValue_->setVisible(rbtnTimeValue_->isChecked());
    lgLumpSum_->setVisible(rbtnLumpSum_->isChecked());
}

void RegisterSocialSecuritySetupPage(std::function<double(int aYears)> aAverageCOLA)
{
    core::NoteStartupHook("settings::RegisterSocialSecuritySetupPage", bool(aAverageCOLA));
    averageCOLA() = std::move(aAverageCOLA);
    RegisterSetupForm(TfrmSetupSS::ClassInfo());
}

} // namespace qarn::settings
