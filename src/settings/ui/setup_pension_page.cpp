#include "settings/ui/setup_pension_page.h"

#include "core/ui/layout_looks.h"
#include "settings/pension_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qarn::settings {

using plans::TRetirePayoutMethod;
using plans::TRetirePayoutMethodSet;

TfrmSetupPension::TfrmSetupPension(QWidget* owner)
    : TfrmSetupBase(owner), FConfig(RegisteredSettings<TPensionConfig>(QStringLiteral("PENSION_CONFIG")))
{
    setObjectName(QStringLiteral("frmSetupPension"));
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(WrappedCheckBox(lcbRMDfrom401kRoth, QStringLiteral("Illustrate RMDs from 401(k) Roth Accounts")));

    auto* lgMaxContrib = new QGroupBox(QStringLiteral("Maximum Contribution Limits"));
    auto* ml = new QVBoxLayout(lgMaxContrib);
    ml->addWidget(WrappedCheckBox(lcbIndexAnnualLimits, QStringLiteral("Index the Maximum Employee and Employer Contribution Limits of "
                                                                       "Defined Contribution Retirement Plans with Inflation")));
    layout->addWidget(lgMaxContrib);

    auto* lgQuickGap = new QGroupBox(QStringLiteral("Quick Gap Calculator"));
    auto* ql = new QVBoxLayout(lgQuickGap);
    ql->addWidget(WrappedCheckBox(lcbQGShowBothCOLAs, QStringLiteral("Allow for Different COLA Rates Prior to And During Retirement")));
    ql->addWidget(WrappedCheckBox(lcbQuickGapDBAlwaysShowAddFundsYOSPrompts,
                                  QStringLiteral("For DB Plans, Always Show the \"Additional Years of Service\" and \"Additional Funds\" "
                                                 "Prompts and other information")));
    ql->addWidget(WrappedCheckBox(lcbQuickGapAlwaysShowCashActPayoutStartMethod,
                                  QStringLiteral("For DC Plans and DB Cash Accounts, Always Show Start Payout Method")));
    layout->addWidget(lgQuickGap);

    lcbGapAnalysisHideTabesNotEnabled = new QCheckBox(QStringLiteral("Hide Tabs that are not Enabled"), this);
    lcbGapAnalysisHideTabesNotEnabled->hide();

    auto* methods = new QGroupBox(QStringLiteral("Retirement Payout Methods"));
    auto* pl = new QVBoxLayout(methods);
    auto* explain = new QLabel(QStringLiteral("Select which retirement payout methods are available for accounts with cash balances."));
    explain->setWordWrap(true);
    pl->addWidget(explain);
    clbxPayoutMethods = new QListWidget;
    clbxPayoutMethods->setObjectName(QStringLiteral("clbxPayoutMethods"));
    clbxPayoutMethods->setSelectionMode(QAbstractItemView::SingleSelection);
    pl->addWidget(clbxPayoutMethods, 1);
    lgPayoutMethodWarning = new QGroupBox;
    lgPayoutMethodWarning->setObjectName(QStringLiteral("lgPayoutMethodWarning"));
    auto* wl = new QHBoxLayout(lgPayoutMethodWarning);
    const QString errorStyle = core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinError);
    auto* note = BoldLabel(QStringLiteral("Note:"));
    note->setStyleSheet(errorStyle);
    auto* warning = new QLabel(QStringLiteral("At least one item in the list must be selected or all items will be available."));
    warning->setStyleSheet(errorStyle);
    warning->setWordWrap(true);
    wl->addWidget(note);
    wl->addWidget(warning, 1);
    pl->addWidget(lgPayoutMethodWarning);
    layout->addWidget(methods, 1);

    connect(clbxPayoutMethods, &QListWidget::itemChanged, this, [this] { clbxPayoutMethodsEditValueChanged(); });
    updateDependents();
}

void TfrmSetupPension::LoadSettings()
{
    FLoading = true;
    lcbRMDfrom401kRoth->setChecked(FConfig.RMDsFrom401kRoth);
    lcbIndexAnnualLimits->setChecked(FConfig.IndexAnnualLimits);
    lcbQGShowBothCOLAs->setChecked(FConfig.QG2COLAs);
    lcbGapAnalysisHideTabesNotEnabled->setChecked(FConfig.GapAnalysisHideDisabledPages);
    lcbQuickGapDBAlwaysShowAddFundsYOSPrompts->setChecked(FConfig.QuickGapDBAlwaysShowAddFundsYOSPrompts);
    lcbQuickGapAlwaysShowCashActPayoutStartMethod->setChecked(FConfig.QuickGapAlwaysShowCashActPayoutStartMethod);
    clbxPayoutMethods->clear();
    for (int i = 0; i < static_cast<int>(plans::TRetirePayoutMethodTexts.size()); ++i) {
        const auto method = static_cast<TRetirePayoutMethod>(i);
        if (!TPensionConfig::IncludePayoutMethodInVersion(method))
            continue;
        auto* item = new QListWidgetItem(QString::fromUtf8(plans::TRetirePayoutMethodTexts[static_cast<std::size_t>(i)]));
        item->setData(Qt::UserRole, i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FConfig.ActivePayoutMethods.Contains(method) ? Qt::Checked : Qt::Unchecked);
        clbxPayoutMethods->addItem(item);
    }
    FLoading = false;
    updateDependents();
}

void TfrmSetupPension::SaveSettings()
{
    using core::TSetupChangedData;
    if (lcbIndexAnnualLimits->isChecked() != FConfig.IndexAnnualLimits) {
        SetupDataChanged(TSetupChangedData::scdIndexContribLimit);
        FConfig.IndexAnnualLimits = lcbIndexAnnualLimits->isChecked();
    }
    if (lcbQGShowBothCOLAs->isChecked() != FConfig.QG2COLAs) {
        SetupDataChanged(TSetupChangedData::scdQuickGapInflationMethod);
        FConfig.QG2COLAs = lcbQGShowBothCOLAs->isChecked();
    }
    FConfig.GapAnalysisHideDisabledPages = lcbGapAnalysisHideTabesNotEnabled->isChecked();
    if (lcbQuickGapDBAlwaysShowAddFundsYOSPrompts->isChecked() != FConfig.QuickGapDBAlwaysShowAddFundsYOSPrompts) {
        FConfig.QuickGapDBAlwaysShowAddFundsYOSPrompts = lcbQuickGapDBAlwaysShowAddFundsYOSPrompts->isChecked();
        SetupDataChanged(TSetupChangedData::sdcQuickGapDBFields);
    }
    if (lcbQuickGapAlwaysShowCashActPayoutStartMethod->isChecked() != FConfig.QuickGapAlwaysShowCashActPayoutStartMethod) {
        FConfig.QuickGapAlwaysShowCashActPayoutStartMethod = lcbQuickGapAlwaysShowCashActPayoutStartMethod->isChecked();
        SetupDataChanged(TSetupChangedData::sdcQuickGapDBFields);
    }
    FConfig.RMDsFrom401kRoth = lcbRMDfrom401kRoth->isChecked();
    FConfig.ActivePayoutMethods = RetirePayoutMethods();
}

TRetirePayoutMethodSet TfrmSetupPension::RetirePayoutMethods() const
{
    TRetirePayoutMethodSet checked, listed;
    for (int i = 0; i < clbxPayoutMethods->count(); ++i) {
        const QListWidgetItem* item = clbxPayoutMethods->item(i);
        const auto method = static_cast<TRetirePayoutMethod>(item->data(Qt::UserRole).toInt());
        listed.Include(method);
        if (item->checkState() == Qt::Checked)
            checked.Include(method);
    }
    return checked.IsEmpty() ? listed : checked;
}

void TfrmSetupPension::updateDependents()
{
    bool anyChecked = false;
    for (int i = 0; i < clbxPayoutMethods->count(); ++i)
        anyChecked = anyChecked || clbxPayoutMethods->item(i)->checkState() == Qt::Checked;
    lgPayoutMethodWarning->setVisible(!anyChecked);
}

void TfrmSetupPension::clbxPayoutMethodsEditValueChanged()
{
    if (FLoading)
        return;
    updateDependents();
    SetupDataChanged(core::TSetupChangedData::scdRetirePayoutMethods);
}

} // namespace qarn::settings
