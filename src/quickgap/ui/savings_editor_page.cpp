#include "quickgap/ui/savings_editor_page.h"

#include "core/clock.h"
#include "core/format.h"
#include "core/ui/base_form.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_calc_settings.h"
#include "engine/storage/other_acts_store.h"
#include "plans/pension_plan_data.h"
#include "quickgap/savings_dist_rules.h"
#include "quickgap/ui/accum_grids_window.h"
#include "quickgap/ui/contrib_layout_editor.h"
#include "quickgap/ui/qg_editors.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"
#include "settings/ui/setup_page_widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qarn::quickgap {

namespace {

using plans::TRetirePayoutMethod;
using plans::TSavingsDistStartMethods;

constexpr int kInheritedRMD = 2;
constexpr auto kSavings = engine::TRetireClientActType::rcatSavings;

plans::TRetirePayoutMethodSet savingsAvailablePayoutMethods()
{
    return settings::Config()->Get<settings::TPensionConfig>().GetAvailablePayoutMethods({TRetirePayoutMethod::rpmTSPAnnuity});
}

TRetirePayoutMethod savingsGapPayoutMethod()
{
    return settings::Config()->Get<settings::TDefaultSetup>().GapPayoutMethod(plans::TRetirePayoutMethodSet::All() -
                                                                              savingsAvailablePayoutMethods());
}

QString savingsPercentText(double aValue) { return core::FormatFloat(QStringLiteral(",0.####%"), aValue); }

} // namespace

engine::TSavingsAct* FindSavingsAct(engine::TSavingsActs& aAccounts, int aActID)
{
    const int i = aAccounts.IndexOfActID(aActID);
    return i < 0 ? nullptr : aAccounts[i];
}

TframeBaseCFEClass TframePenCashFlowSavings::ClassInfo()
{
    static const TframeBaseCFEClassInfo info = [] {
        TframeBaseCFEClassInfo c;
        c.ClassName = QStringLiteral("TframePenCashFlowSavings");
        c.ClassCaption = QStringLiteral("Retirement Investments");
        c.ClassPageOrder = 100;
        c.LoadAccounts = [](TdmFedPenData& d, engine::TRetireCalcs& rc) {
            rc.SavingsActs().Clear();
            d.OtherActs().LoadFullSavingsActs(0, rc.SavingsActs());
        };
        c.GetEditorActs = [](engine::TRetireCalcs& rc) -> std::unique_ptr<TOtherActsListAccess> {
            return std::make_unique<TSavingsActsListAccess>(rc.SavingsActs());
        };
        c.Create = [](QWidget* o, engine::TRetireCalcs& rc, TdmFedPenData& d, TAccountEditorMode m) -> TframeBaseCFE* {
            return new TframePenCashFlowSavings(o, rc, d, m);
        };
        return c;
    }();
    return &info;
}

TframePenCashFlowSavings::TframePenCashFlowSavings(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData,
                                                   TAccountEditorMode aMode)
    : TframeBaseCFE(aOwner, aRetireCalcs, aPenData, aMode, ClassInfo()), FSettings(aRetireCalcs.Settings()),
      FCurrYear(core::YearOf(core::Clock::today()))
{
    QWidget* g = EditorsGroup();
    g->setMaximumWidth(ScaleByPPI(1100));
    if (core::TQARNBaseForm::DebugMode()) {
        auto* debugRow = new QHBoxLayout;
        auto* btnDebug = new QToolButton(g);
        btnDebug->setObjectName(QStringLiteral("btnDebug"));
        btnDebug->setText(QStringLiteral("&Debug"));
        btnDebug->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(btnDebug);
        menu->addAction(QStringLiteral("Show Act Accum &Grid"), this, [this] { ShowActAccumGrid(); });
        QMenu* accounts = menu->addMenu(QStringLiteral("&Account"));
        connect(accounts, &QMenu::aboutToShow, this, [this, accounts] {
            accounts->clear();
            for (engine::TSavingsAct* a : FRetireCalcs.SavingsActs()) {
                const int id = a->ActID();
                accounts->addAction(a->Name(), this, [this, id] { ActClicked(id); });
            }
        });
        btnDebug->setMenu(menu);
        debugRow->addWidget(btnDebug);
        auto* btnUpdate = new QToolButton(g);
        btnUpdate->setText(QStringLiteral("&Update Controls"));
        connect(btnUpdate, &QToolButton::clicked, this, [this] {
            if (engine::TSavingsAct* a = ShownAccount())
                a->Changed();
            UpdateControls();
        });
        debugRow->addWidget(btnUpdate);
        debugRow->addStretch();
        EditorsLayout()->insertLayout(0, debugRow);
    }
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* centre = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(centre);
    columns->addStretch();
    EditorsLayout()->addLayout(columns);

    auto* ownerBox = new QWidget(g);
    FOwnerForm = MakeForm(ownerBox);
    FOwnerForm->setContentsMargins(0, 0, 0, 0);
    icbActOwner = MakeListEdit(ownerBox, QStringLiteral("icbActOwner"), {QStringLiteral("Client"), QStringLiteral("Spouse")});
    FOwnerForm->addRow(CaptionLabel(QStringLiteral("Account Owner"), ownerBox), icbActOwner);
    left->addWidget(ownerBox);

    auto* info = new QGroupBox(QStringLiteral("Account Information"), g);
    FInfoForm = MakeForm(info);
    curBalance = MakeNumberEdit(info, QStringLiteral("curBalance"), 0, 0, 999999999, QStringLiteral("$"), {}, 110);
    FInfoForm->addRow(CaptionLabel(QStringLiteral("Current Balance"), info), curBalance);
    curAccumROR = MakeNumberEdit(info, QStringLiteral("curAccumROR"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    FInfoForm->addRow(CaptionLabel(QStringLiteral("Pre-Retirement Rate of Return"), info), curAccumROR);
    lblAccumRORValue = new QLabel(info);
    lblAccumRORValue->setObjectName(QStringLiteral("lgAccumROR"));
    FInfoForm->addRow(CaptionLabel(QStringLiteral("Pre-Retirement Rate of Return"), info), lblAccumRORValue);
    icbRMDMethod = MakeListEdit(info, QStringLiteral("icbRMDMethod"),
                                {QStringLiteral("None"), QStringLiteral("RMD Only"), QStringLiteral("Inherited RMD")});
    FInfoForm->addRow(CaptionLabel(QStringLiteral("RMD Method"), info), icbRMDMethod);
    spnRMDInheritedYear = MakeSpinEdit(info, QStringLiteral("spnRMDInheritedYear"), 1980, FCurrYear, 70);
    FInfoForm->addRow(CaptionLabel(QStringLiteral("Year Inherited"), info), spnRMDInheritedYear);
    const QString note = QStringLiteral(
        "The \"Current Balance\" should already have been reduced by the Required Minimum Distribution for this year.");
    lgInheritedRMDNotes2 = new QLabel(QStringLiteral("Note: ") + note, info);
    lgInheritedRMDNotes2->setObjectName(QStringLiteral("lgInheritedRMDNotes2"));
    lgInheritedRMDNotes2->setWordWrap(true);
    FInfoForm->addRow(lgInheritedRMDNotes2);
    left->addWidget(info);

    lgSecureActDist = new QGroupBox(QStringLiteral("Secure Act Distributions"), g);
    lgSecureActDist->setObjectName(QStringLiteral("lgSecureActDist"));
    FSecureForm = MakeForm(lgSecureActDist);
    icbRMDSecureActDistStartMethod = MakeListEdit(lgSecureActDist, QStringLiteral("icbRMDSecureActDistStartMethod"),
                                                  settings::CaptionList(plans::TRetireActRMDSecureActDistStartMethodTexts));
    FSecureForm->addRow(CaptionLabel(QStringLiteral("Distribution Start Method"), lgSecureActDist), icbRMDSecureActDistStartMethod);
    lcbInheritedAnnualRMDs = new QCheckBox(QStringLiteral("Owner died on or after the required beginning date (yearly RMDs)"),
                                           lgSecureActDist);
    lcbInheritedAnnualRMDs->setObjectName(QStringLiteral("lcbInheritedAnnualRMDs"));
    FSecureForm->addRow(lcbInheritedAnnualRMDs);
    lgSecureActNotes = new QLabel(
        QStringLiteral("Note: ") + note +
            QStringLiteral(
                " Distributions from the account must be completed by the end of the tenth year after the year it was inherited."),
        lgSecureActDist);
    lgSecureActNotes->setObjectName(QStringLiteral("lgSecureActNotes"));
    lgSecureActNotes->setWordWrap(true);
    FSecureForm->addRow(lgSecureActNotes);
    icbRMDSecureActDistMethod = MakeListEdit(lgSecureActDist, QStringLiteral("icbRMDSecureActDistMethod"),
                                             settings::CaptionList(plans::TRetireActRMDSecureActDistMethodTexts));
    FSecureForm->addRow(CaptionLabel(QStringLiteral("Distribution Method"), lgSecureActDist), icbRMDSecureActDistMethod);
    tvwRMDSecureActCustomDist = new QTableWidget(0, 2, lgSecureActDist);
    tvwRMDSecureActCustomDist->setObjectName(QStringLiteral("tvwRMDSecureActCustomDist"));
    tvwRMDSecureActCustomDist->setHorizontalHeaderLabels({QStringLiteral("Year"), QStringLiteral("% to Distribute")});
    tvwRMDSecureActCustomDist->verticalHeader()->hide();
    tvwRMDSecureActCustomDist->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tvwRMDSecureActCustomDist->setMinimumWidth(220);
    FSecureForm->addRow(tvwRMDSecureActCustomDist);
    lblSecureActSum = new QLabel(lgSecureActDist);
    lblSecureActSum->setObjectName(QStringLiteral("lblSecureActSum"));
    lblSecureActSum->setAlignment(Qt::AlignRight);
    FSecureForm->addRow(lblSecureActSum);
    left->addWidget(lgSecureActDist);

    lgContrib = new QGroupBox(QStringLiteral("Contributions"), g);
    lgContrib->setObjectName(QStringLiteral("lgContrib"));
    FContribsEditors = new TSavingsActContribLayoutEditor(lgContrib, aRetireCalcs.SavingsActs());
    FContribsEditors->SetCaptionWidth(ScaleByPPI(FCaptionWidth));
    FContribsEditors->OnChange = [this] { DoChanged(); };
    left->addWidget(lgContrib);
    left->addStretch();

    lgRetireDist = new QGroupBox(QStringLiteral("Retirement Distributions"), g);
    lgRetireDist->setObjectName(QStringLiteral("lgRetireDist"));
    FDistForm = MakeForm(lgRetireDist);
    lliRetireValue = new QLabel(lgRetireDist);
    lliRetireValue->setObjectName(QStringLiteral("lliRetireValue"));
    auto* retireValueRow = new QWidget(lgRetireDist);
    auto* retireValueLayout = new QHBoxLayout(retireValueRow);
    retireValueLayout->setContentsMargins(0, 0, 0, 0);
    retireValueLayout->addWidget(lliRetireValue);
    btnAccumGrid = new QToolButton(retireValueRow);
    btnAccumGrid->setObjectName(QStringLiteral("btnAccumGrid"));
    btnAccumGrid->setText(QStringLiteral("Accumulation &Grid..."));
    btnAccumGrid->setToolTip(QStringLiteral("The account year by year or item by item: contributions, interest and balances"));
    connect(btnAccumGrid, &QToolButton::clicked, this, [this] { ShowActAccumGrid(); });
    // A tool for checking the calculation, as the debug menu is.
    btnAccumGrid->setVisible(core::TQARNBaseForm::DebugMode());
    retireValueLayout->addWidget(btnAccumGrid);
    retireValueLayout->addStretch();
    FDistForm->addRow(CaptionLabel(QStringLiteral("Estimated Value at Retirement"), lgRetireDist), retireValueRow);
    icbPayoutMethod = MakeListEdit(lgRetireDist, QStringLiteral("icbPayoutMethod"), {});
    FDistForm->addRow(CaptionLabel(QStringLiteral("Distribution Method"), lgRetireDist), icbPayoutMethod);
    lblPayoutMethodValue = new QLabel(lgRetireDist);
    lblPayoutMethodValue->setObjectName(QStringLiteral("lgPayoutMethod"));
    FDistForm->addRow(CaptionLabel(QStringLiteral("Distribution Method"), lgRetireDist), lblPayoutMethodValue);
    curPayoutPercent = MakeNumberEdit(lgRetireDist, QStringLiteral("curPayoutPercent"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    FDistForm->addRow(CaptionLabel(QStringLiteral("Annual Percent to Distribute"), lgRetireDist), curPayoutPercent);
    curPayoutMonthlyDollar = MakeNumberEdit(lgRetireDist, QStringLiteral("curPayoutMonthlyDollar"), 0, 0, 999999, QStringLiteral("$"), {},
                                            90);
    FDistForm->addRow(CaptionLabel(QStringLiteral("Monthly Distribution Value"), lgRetireDist), curPayoutMonthlyDollar);
    curPayoutROR = MakeNumberEdit(lgRetireDist, QStringLiteral("curPayoutROR"), 4, 0, 12, {}, QStringLiteral("%"), 90);
    FDistForm->addRow(CaptionLabel(QStringLiteral("Rate of Return"), lgRetireDist), curPayoutROR);
    lblPayoutRORValue = new QLabel(lgRetireDist);
    lblPayoutRORValue->setObjectName(QStringLiteral("lgPayoutROR"));
    FDistForm->addRow(CaptionLabel(QStringLiteral("Rate of Return"), lgRetireDist), lblPayoutRORValue);
    icbAnnuityReduceMethod = MakeListEdit(lgRetireDist, QStringLiteral("icbAnnuityReduceMethod"),
                                          settings::CaptionList(plans::TAnnuitySurvivorReduceMethodShortTexts));
    FDistForm->addRow(CaptionLabel(QStringLiteral("Annuity Reduction Method"), lgRetireDist), icbAnnuityReduceMethod);
    curAnnuitySurvivorReduceValue = MakeNumberEdit(lgRetireDist, QStringLiteral("curAnnuitySurvivorReduceValue"), 4, 0, 100, {},
                                                   QStringLiteral("%"), 90);
    FDistForm->addRow(CaptionLabel(QStringLiteral("None"), lgRetireDist), curAnnuitySurvivorReduceValue);
    lgDistStart = new QGroupBox(QStringLiteral("Distributions Start"), lgRetireDist);
    FStartForm = MakeForm(lgDistStart);
    icbDistStartMethod = MakeListEdit(lgDistStart, QStringLiteral("icbDistStartMethod"),
                                      settings::CaptionList(plans::TSavingsDistStartMethodsTexts));
    FStartForm->addRow(CaptionLabel(QStringLiteral("Distribution Start Method"), lgDistStart), icbDistStartMethod);
    curDistStartValue = MakeNumberEdit(lgDistStart, QStringLiteral("curDistStartValue"), 2, 0, 99, {}, {}, 80);
    FStartForm->addRow(CaptionLabel(QStringLiteral("Start Value"), lgDistStart), curDistStartValue);
    dteDistStartDate = new TQGDateEdit(lgDistStart, QStringLiteral("dteDistStartDate"), false, core::EncodeDate(1900, 1, 1),
                                       core::EncodeDate(2199, 12, 31));
    FStartForm->addRow(CaptionLabel(QStringLiteral("Start Date"), lgDistStart), dteDistStartDate);
    FDistForm->addRow(lgDistStart);
    centre->addWidget(lgRetireDist);
    centre->addStretch();

    // The allocation and horizon the payout would use, and the end-of-year transfer of funds, are
    // not offered to the adviser; their controls stay hidden, yet the transfer values are loaded and
    // written back so the account's row keeps what it holds.
    icbPayoutAssetAlloc = MakeListEdit(lgRetireDist, QStringLiteral("icbPayoutAssetAlloc"),
                                       settings::CaptionList(plans::TRetirePayoutAssetAllocTexts));
    FDistForm->addRow(CaptionLabel(QStringLiteral("Asset Allocation"), lgRetireDist), icbPayoutAssetAlloc);
    FDistForm->setRowVisible(icbPayoutAssetAlloc, false);
    icbPayoutTimeHorizon = MakeListEdit(lgRetireDist, QStringLiteral("icbPayoutTimeHorizon"),
                                        settings::CaptionList(plans::TRetirePayoutTimeHorizonsTexts));
    FDistForm->addRow(CaptionLabel(QStringLiteral("Time Horizon"), lgRetireDist), icbPayoutTimeHorizon);
    FDistForm->setRowVisible(icbPayoutTimeHorizon, false);

    auto* right = new QVBoxLayout;
    columns->insertLayout(2, right);
    lgTaxTransfer = new QGroupBox(QStringLiteral("End of Year Transfer of Funds"), g);
    lgTaxTransfer->setObjectName(QStringLiteral("lgTaxTransfer"));
    FTransferForm = MakeForm(lgTaxTransfer);
    lcbHasTaxTransfer = new QCheckBox(QStringLiteral("Transfer Funds at the End of Each Year"), lgTaxTransfer);
    lcbHasTaxTransfer->setObjectName(QStringLiteral("lcbHasTaxTransfer"));
    FTransferForm->addRow(lcbHasTaxTransfer);
    spnTaxTransferStartAge = MakeSpinEdit(lgTaxTransfer, QStringLiteral("spnTaxTransferStartAge"), 0, 120, 70);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Start Age"), lgTaxTransfer), spnTaxTransferStartAge);
    spnTaxTransferYears = MakeSpinEdit(lgTaxTransfer, QStringLiteral("spnTaxTransferYears"), 0, 99, 70);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Years to Transfer"), lgTaxTransfer), spnTaxTransferYears);
    QStringList methods;
    for (const char* m : engine::TaxTransferMethodCaptions)
        methods << QString::fromLatin1(m);
    icbTaxTransferMethod = MakeListEdit(lgTaxTransfer, QStringLiteral("icbTaxTransferMethod"), methods);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Transfer Method"), lgTaxTransfer), icbTaxTransferMethod);
    curTaxTransferBracket = MakeNumberEdit(lgTaxTransfer, QStringLiteral("curTaxTransferBracket"), 4, 0, 100, {}, QStringLiteral("%"), 90);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Tax Bracket Limit"), lgTaxTransfer), curTaxTransferBracket);
    curTaxTransferDollar = MakeNumberEdit(lgTaxTransfer, QStringLiteral("curTaxTransferDollar"), 0, 0, 999999999, QStringLiteral("$"), {},
                                          110);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Dollar Value per Year"), lgTaxTransfer), curTaxTransferDollar);
    curTaxTransferPreTransInc = MakeNumberEdit(lgTaxTransfer, QStringLiteral("curTaxTransferPreTransInc"), 4, 0, 100, {},
                                               QStringLiteral("%"), 90);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Increase Before Transfers"), lgTaxTransfer), curTaxTransferPreTransInc);
    curTaxTransferTransInc = MakeNumberEdit(lgTaxTransfer, QStringLiteral("curTaxTransferTransInc"), 4, 0, 100, {}, QStringLiteral("%"),
                                            90);
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Increase During Transfers"), lgTaxTransfer), curTaxTransferTransInc);
    icbTaxTransferTarget = new QComboBox(lgTaxTransfer);
    icbTaxTransferTarget->setObjectName(QStringLiteral("icbTaxTransferTarget"));
    FTransferForm->addRow(CaptionLabel(QStringLiteral("Transfer To"), lgTaxTransfer), icbTaxTransferTarget);
    right->addWidget(lgTaxTransfer);
    right->addStretch();
    lgTaxTransfer->setVisible(false);

    tmrDataChanged = new QTimer(this);
    tmrDataChanged->setSingleShot(true);
    tmrDataChanged->setInterval(10);
    connect(tmrDataChanged, &QTimer::timeout, this, [this] { DoChanged(); });
    connect(tvwRMDSecureActCustomDist, &QTableWidget::itemChanged, this, [this] {
        if (FLoading == 0)
            tmrDataChanged->start();
    });

    loadPayoutMethods();
    auto changed = [this] {
        if (FLoading == 0)
            DoChanged();
    };
    for (QComboBox* c : {icbActOwner, icbRMDMethod, icbRMDSecureActDistStartMethod, icbRMDSecureActDistMethod, icbPayoutMethod,
                         icbAnnuityReduceMethod, icbPayoutAssetAlloc, icbPayoutTimeHorizon, icbTaxTransferMethod, icbTaxTransferTarget})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    connect(icbDistStartMethod, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoading == 0)
            distStartMethodClicked();
    });
    connect(spnRMDInheritedYear, &QSpinBox::valueChanged, this, [this] {
        if (FLoading == 0)
            UpdateControls();
    });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{
             curBalance, curAccumROR, spnRMDInheritedYear, curPayoutPercent, curPayoutMonthlyDollar, curPayoutROR,
             curAnnuitySurvivorReduceValue, curDistStartValue, dteDistStartDate, spnTaxTransferStartAge, spnTaxTransferYears,
             curTaxTransferBracket, curTaxTransferDollar, curTaxTransferPreTransInc, curTaxTransferTransInc})
        connect(e, &QAbstractSpinBox::editingFinished, this, changed);
    connect(lcbHasTaxTransfer, &QCheckBox::toggled, this, changed);
    connect(lcbInheritedAnnualRMDs, &QCheckBox::toggled, this, changed);
    SetNoActVisible(true);
}

TframePenCashFlowSavings::~TframePenCashFlowSavings() { delete FfrmActAccumGrid; }

QString TframePenCashFlowSavings::GetHeaderText() const
{
    return QStringLiteral("Enter all existing retirement savings accounts that the client and spouse (if relevant) currently have.");
}

engine::TSavingsAct* TframePenCashFlowSavings::ShownAccount() const { return FindSavingsAct(FRetireCalcs.SavingsActs(), FAccountID); }

engine::TRetirePersonBase* TframePenCashFlowSavings::ownerPerson() const
{
    const bool spouse = FRetireCalcs.HasSpouse() && ListValue(icbActOwner) == 1;
    return spouse ? &FRetireCalcs.Spouse() : &FRetireCalcs.Client();
}

TRetirePayoutMethod TframePenCashFlowSavings::effectivePayoutMethod() const
{
    if (FSettings.UseDefaultPayoutMethod)
        return FSettings.DefaultPayoutMethod;
    return static_cast<TRetirePayoutMethod>(std::max(0, ListValue(icbPayoutMethod, static_cast<int>(savingsGapPayoutMethod()))));
}

void TframePenCashFlowSavings::loadPayoutMethods()
{
    ++FLoading;
    const int was = ListValue(icbPayoutMethod, -1);
    icbPayoutMethod->clear();
    for (const auto& [text, ordinal] : plans::LoadPayoutMethodItems(savingsAvailablePayoutMethods()))
        icbPayoutMethod->addItem(text, ordinal);
    SetListValue(icbPayoutMethod, was);
    --FLoading;
}

void TframePenCashFlowSavings::payoutMethodLoadStep()
{
    engine::TSavingsActs& acts = FRetireCalcs.SavingsActs();
    if (FSettings.UseDefaultPayoutMethod) {
        for (engine::TSavingsAct* a : acts)
            a->SetPayoutMethod(FSettings.DefaultPayoutMethod);
        return;
    }
    const plans::TRetirePayoutMethodSet available = savingsAvailablePayoutMethods();
    if (available.IsEmpty())
        return;
    ++FLoading;
    if (!available.Contains(effectivePayoutMethod()))
        SetListValue(icbPayoutMethod, static_cast<int>(savingsGapPayoutMethod()));
    --FLoading;
    for (engine::TSavingsAct* a : acts)
        if (!available.Contains(a->StoredPayoutMethod()))
            a->SetPayoutMethod(savingsGapPayoutMethod());
}

void TframePenCashFlowSavings::LoadAccount(int aAccountID)
{
    assignActToControls(FindSavingsAct(FRetireCalcs.SavingsActs(), aAccountID));
    UpdateControls();
}

void TframePenCashFlowSavings::assignActToControls(engine::TSavingsAct* a)
{
    // The open accumulation window shows the account loaded now (a reload makes the account
    // anew), and none once it is gone: it never keeps an account that was freed.
    if (FfrmActAccumGrid) {
        if (a)
            FfrmActAccumGrid->UpdateAct(*a);
        else
            std::exchange(FfrmActAccumGrid, nullptr)->close();
    }
    ++FLoading;
    if (!a) {
        FAccountID = 0;
        edtActName->clear();
        for (QDoubleSpinBox* d :
             {curBalance, curAccumROR, curPayoutPercent, curPayoutMonthlyDollar, curPayoutROR, curAnnuitySurvivorReduceValue,
              curDistStartValue, curTaxTransferBracket, curTaxTransferDollar, curTaxTransferPreTransInc, curTaxTransferTransInc})
            d->setValue(0);
        spnTaxTransferStartAge->setValue(0);
        spnTaxTransferYears->setValue(0);
        lcbHasTaxTransfer->setChecked(false);
        icbTaxTransferTarget->clear();
        tvwRMDSecureActCustomDist->setRowCount(0);
        FContribsEditors->ClearValues();
        --FLoading;
        return;
    }
    FAccountID = a->ActID();
    edtActName->setText(a->Name());
    SetListValue(icbActOwner, a->ClientSpouse());
    curBalance->setValue(a->Balance().toDouble());
    curAccumROR->setValue(a->GetPreRetireROR());
    SetListValue(icbRMDMethod, a->RMDMethod());
    spnRMDInheritedYear->setValue(a->RMDYearInherited() > 0 ? a->RMDYearInherited() : FCurrYear);
    SetListValue(icbRMDSecureActDistStartMethod, static_cast<int>(a->SecureActDistStartMethod()));
    SetListValue(icbRMDSecureActDistMethod, static_cast<int>(a->SecureActDistMethod()));
    lcbInheritedAnnualRMDs->setChecked(a->InheritedAnnualRMDs());
    tvwRMDSecureActCustomDist->setRowCount(a->SecureActDistYears().Count());
    for (int i = 0; i < a->SecureActDistYears().Count(); ++i) {
        tvwRMDSecureActCustomDist->setItem(i, 0, new QTableWidgetItem);
        tvwRMDSecureActCustomDist->setItem(i, 1, new QTableWidgetItem(QString::number(a->SecureActDistYears()[i])));
    }
    FLastSecureActStartMethod = 255;
    FContribsEditors->LoadFromAct(*a, ownerPerson());
    SetListValue(icbPayoutMethod, static_cast<int>(a->StoredPayoutMethod()));
    // The rate's range follows the method, so it is set before the rate.
    curPayoutROR->setRange(0, a->StoredPayoutMethod() == TRetirePayoutMethod::rpmAnnuitize ? 50 : 12);
    curPayoutROR->setValue(a->PayoutROR());
    SetListValue(icbAnnuityReduceMethod, static_cast<int>(a->AnnuityReduceMethod()));
    curAnnuitySurvivorReduceValue->setValue(a->AnnuityReduceValue());
    SetListValue(icbPayoutAssetAlloc, static_cast<int>(a->PayoutAssetAlloc()));
    SetListValue(icbPayoutTimeHorizon, static_cast<int>(a->PayoutTimeHorz()));
    curPayoutPercent->setValue(a->PayoutPercent());
    curPayoutMonthlyDollar->setValue(a->PayoutDollar().toDouble());
    SetListValue(icbDistStartMethod, static_cast<int>(a->DistStartMethod()));
    if (a->DistStartMethod() == TSavingsDistStartMethods::sdsmDate) {
        dteDistStartDate->SetValue(core::DateTime(a->DistStartValue()));
        curDistStartValue->setValue(0);
    } else {
        dteDistStartDate->SetValue(ownerPerson()->RetireDate());
        curDistStartValue->setValue(a->DistStartValue());
    }
    lcbHasTaxTransfer->setChecked(a->HasTaxTransfer());
    spnTaxTransferStartAge->setValue(a->TaxTransferStartAge());
    spnTaxTransferYears->setValue(a->TaxTransferYears());
    SetListValue(icbTaxTransferMethod, a->TaxTransferMethod());
    curTaxTransferBracket->setValue(a->TaxTransferBracket());
    curTaxTransferDollar->setValue(a->TaxTransferDollar().toDouble());
    curTaxTransferPreTransInc->setValue(a->TaxTransferPreTransIncrease());
    curTaxTransferTransInc->setValue(a->TaxTransferTransIncrease());
    fillTransferTargets(*a);
    payoutMethodLoadStep();
    --FLoading;
}

void TframePenCashFlowSavings::assignControlsToAct(engine::TSavingsAct& a, bool aForce)
{
    a.SetClientSpouse(FRetireCalcs.HasSpouse() ? std::max(0, ListValue(icbActOwner)) : 0);
    SetAccountName(a, edtActName->text());
    a.SetActive(true);
    a.SetBalance(core::Money::fromDouble(curBalance->value()));
    a.SetPreRetireROR(FSettings.UseDefaultAccumROR ? FSettings.DefaultAccumROR : curAccumROR->value());
    const int rmd = std::max(0, ListValue(icbRMDMethod));
    a.SetRMDMethod(rmd);
    if (aForce || rmd == kInheritedRMD) {
        a.SetRMDYearInherited(spnRMDInheritedYear->value());
        a.SetSecureActDistStartMethod(
            static_cast<plans::TRetireActRMDSecureActDistStartMethod>(std::max(0, ListValue(icbRMDSecureActDistStartMethod))));
        a.SetSecureActDistMethod(static_cast<plans::TRetireActRMDSecureActDistMethod>(std::max(0, ListValue(icbRMDSecureActDistMethod))));
        a.SetInheritedAnnualRMDs(lcbInheritedAnnualRMDs->isChecked());
        core::TIntegerList years;
        years.SetAllowDuplicates(true);
        for (int r = 0; r < tvwRMDSecureActCustomDist->rowCount(); ++r) {
            QTableWidgetItem* item = tvwRMDSecureActCustomDist->item(r, 1);
            years.Add(item ? item->text().toInt() : 0);
        }
        if (years.CommaText() != a.SecureActDistYears().CommaText()) {
            a.SecureActDistYears().Assign(years);
            a.Changed();
        }
    }
    if (rmd == kInheritedRMD) {
        // An inherited account takes no deposits.
        a.SetDepType(plans::TRetireActDepMethod::radmDollar);
        a.SetDepDollar(core::Money());
        if (a.CustomContribChanges().Events().Count() > 0) {
            a.CustomContribChanges().Events().Clear();
            a.Changed();
        }
    } else {
        FContribsEditors->StoreToAct(a);
    }
    a.SetPayoutMethod(aForce || !FSettings.UseDefaultPayoutMethod
                          ? static_cast<TRetirePayoutMethod>(std::max(0, ListValue(icbPayoutMethod)))
                          : FSettings.DefaultPayoutMethod);
    if (!aForce && FSettings.UseDefaultPayoutROR()) {
        a.SetPayoutROR(FSettings.DefaultPayoutMethod != TRetirePayoutMethod::rpmAnnuitize ? FSettings.DefaultPayoutROR
                                                                                          : curPayoutROR->value());
        a.SetPayoutAssetAlloc(FSettings.DefaultPayoutAssetAlloc);
        a.SetPayoutTimeHorz(FSettings.DefaultPayoutTimeHorz);
        a.SetPayoutPercent(FSettings.DefaultPayoutPercent);
        a.SetPayoutDollar(core::Money::fromDouble(FSettings.DefaultPayoutDollar));
    } else {
        a.SetPayoutROR(curPayoutROR->value());
        a.SetPayoutAssetAlloc(static_cast<plans::TRetirePayoutAssetAlloc>(std::max(0, ListValue(icbPayoutAssetAlloc))));
        a.SetPayoutTimeHorz(static_cast<plans::TRetirePayoutTimeHorizons>(std::max(0, ListValue(icbPayoutTimeHorizon))));
        a.SetPayoutPercent(curPayoutPercent->value());
        a.SetPayoutDollar(core::Money::fromDouble(curPayoutMonthlyDollar->value()));
    }
    a.SetAnnuityReduceMethod(static_cast<plans::TAnnuitySurvivorReduceMethod>(std::max(0, ListValue(icbAnnuityReduceMethod))));
    a.SetAnnuityReduceValue(curAnnuitySurvivorReduceValue->value());
    if (a.StoredPayoutMethod() != TRetirePayoutMethod::rpmAnnuitize && a.PayoutROR() > 12)
        a.SetPayoutROR(12);
    const auto start = static_cast<TSavingsDistStartMethods>(std::max(0, ListValue(icbDistStartMethod)));
    a.SetDistStartMethod(start);
    a.SetDistStartValue(start == TSavingsDistStartMethods::sdsmDate ? dteDistStartDate->Value().serial() : curDistStartValue->value());
    // A disabled page (an inactive account) transfers nothing, whatever the box still shows.
    a.SetHasTaxTransfer(lcbHasTaxTransfer->isEnabled() && lcbHasTaxTransfer->isChecked());
    if (a.HasTaxTransfer()) {
        a.SetTaxTransferStartAge(spnTaxTransferStartAge->value());
        a.SetTaxTransferYears(spnTaxTransferYears->value());
        a.SetTaxTransferMethod(static_cast<unsigned char>(std::max(0, ListValue(icbTaxTransferMethod))));
        a.SetTaxTransferBracket(curTaxTransferBracket->value());
        a.SetTaxTransferDollar(core::Money::fromDouble(curTaxTransferDollar->value()));
        a.SetTaxTransferPreTransIncrease(curTaxTransferPreTransInc->value());
        a.SetTaxTransferTransIncrease(curTaxTransferTransInc->value());
        a.SetTaxTransferTargetInternalName(icbTaxTransferTarget->currentData().toString());
    }
}

void TframePenCashFlowSavings::fillTransferTargets(const engine::TSavingsAct& aAct)
{
    icbTaxTransferTarget->clear();
    icbTaxTransferTarget->addItem(QStringLiteral("None"), QString());
    for (engine::TSavingsAct* other : FRetireCalcs.SavingsActs())
        if (other != &aAct)
            icbTaxTransferTarget->addItem(other->Name(), other->InternalName());
    const QString target = aAct.TaxTransferTargetInternalName();
    int i = icbTaxTransferTarget->findData(target);
    // A target the list does not know (an account since removed) is kept as it is stored.
    if (i < 0) {
        icbTaxTransferTarget->addItem(target, target);
        i = icbTaxTransferTarget->count() - 1;
    }
    icbTaxTransferTarget->setCurrentIndex(i);
}

void TframePenCashFlowSavings::SaveChanges()
{
    engine::TSavingsAct* act = ShownAccount();
    if (!act)
        return;
    // The row keeps what the adviser entered; the projection calculates with the settings' defaults.
    assignControlsToAct(*act, true);
    FPenData.OtherActsEdits().Changed(kSavings, act->ActID(), FPenData.OtherActs().FullSavingsRow(*act));
    assignControlsToAct(*act, false);
    DoUpdateActFooters();
}

void TframePenCashFlowSavings::AddAccount()
{
    // The row is written when the client is saved.
    const QString name = GetNewAccountName();
    engine::TSavingsAct& act = FRetireCalcs.SavingsActs().AddAct(FPenData.OtherActs().NewActKey(kSavings));
    act.SetName(name);
    const int id = act.ActID();
    FPenData.OtherActsEdits().Added(kSavings, id, FPenData.OtherActs().FullSavingsRow(act));
    DoAccountListChanged(id);
    FocusedActNameEditor();
}

void TframePenCashFlowSavings::DeleteAccount(int aActID)
{
    FPenData.OtherActsEdits().Deleted(kSavings, aActID);
    FRetireCalcs.SavingsActs().Delete(aActID);
    if (aActID == FAccountID)
        assignActToControls(nullptr);
    DoAccountListChanged(0);
}

void TframePenCashFlowSavings::distStartMethodClicked()
{
    ++FLoading;
    switch (static_cast<TSavingsDistStartMethods>(std::max(0, ListValue(icbDistStartMethod)))) {
    case TSavingsDistStartMethods::sdsmDate: dteDistStartDate->SetValue(DefaultDistStartDate(ownerPerson()->RetireDate())); break;
    case TSavingsDistStartMethods::sdsmOwnersAge:
        curDistStartValue->setRange(40, 120);
        curDistStartValue->setValue(ownerPerson()->RetireAgeDbl() + 5);
        break;
    case TSavingsDistStartMethods::sdsmYearsAfterRetirement:
        curDistStartValue->setRange(0, 99);
        curDistStartValue->setValue(5);
        break;
    default: break;
    }
    --FLoading;
    DoChanged();
}

void TframePenCashFlowSavings::updateSecureActGrid()
{
    engine::TSavingsAct* a = ShownAccount();
    if (!a)
        return;
    const int left = InheritedYearsLeft(spnRMDInheritedYear->value(), FCurrYear);
    const int start = std::max(0, ListValue(icbRMDSecureActDistStartMethod));
    std::vector<std::optional<int>> entered;
    bool anyEmpty = false;
    for (int r = 0; r < tvwRMDSecureActCustomDist->rowCount(); ++r) {
        QTableWidgetItem* item = tvwRMDSecureActCustomDist->item(r, 1);
        if (item && !item->text().isEmpty())
            entered.emplace_back(item->text().toInt());
        else {
            entered.emplace_back();
            anyEmpty = true;
        }
        QTableWidgetItem* year = tvwRMDSecureActCustomDist->item(r, 0);
        anyEmpty = anyEmpty || !year || year->text().isEmpty();
    }
    if (tvwRMDSecureActCustomDist->rowCount() != left || start != FLastSecureActStartMethod || anyEmpty) {
        FLastSecureActStartMethod = start;
        const auto rows = BuildSecureActDistRows(left, start == 0, FCurrYear, entered);
        tvwRMDSecureActCustomDist->setRowCount(static_cast<int>(rows.size()));
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            auto* year = new QTableWidgetItem(QString::number(rows[r].Year));
            year->setFlags(Qt::ItemIsEnabled);
            year->setTextAlignment(Qt::AlignCenter);
            tvwRMDSecureActCustomDist->setItem(r, 0, year);
            tvwRMDSecureActCustomDist->setItem(r, 1, new QTableWidgetItem(QString::number(rows[r].Percent.value_or(0))));
        }
    }
    int sum = 0;
    for (int r = 0; r < tvwRMDSecureActCustomDist->rowCount(); ++r)
        if (QTableWidgetItem* item = tvwRMDSecureActCustomDist->item(r, 1))
            sum += item->text().toInt();
    lblSecureActSum->setText(core::FormatFloat(QStringLiteral("0.#%"), sum));
    const int shown = std::clamp(tvwRMDSecureActCustomDist->rowCount(), 3, 10);
    tvwRMDSecureActCustomDist->setFixedHeight(tvwRMDSecureActCustomDist->horizontalHeader()->height() + 4 +
                                              shown * tvwRMDSecureActCustomDist->verticalHeader()->defaultSectionSize());
}

void TframePenCashFlowSavings::SetSecureActPercent(int aRow, int aPercent)
{
    if (QTableWidgetItem* item = tvwRMDSecureActCustomDist->item(aRow, 1))
        item->setText(QString::number(aPercent));
}

void TframePenCashFlowSavings::UpdateControls()
{
    if (!FAllowUpdating)
        return;
    engine::TSavingsAct* a = ShownAccount();
    const bool hasAct = a != nullptr;
    if (!FLastIDAssigned || (FLastID > 0) != hasAct) {
        SetNoActVisible(!hasAct);
        FLastIDAssigned = true;
    }
    FLastID = FAccountID;
    if (!a)
        return;
    ++FLoading;
    engine::TRetirePersonBase* owner = ownerPerson();
    const auto start = static_cast<TSavingsDistStartMethods>(std::max(0, ListValue(icbDistStartMethod)));
    if (start == TSavingsDistStartMethods::sdsmOwnersAge)
        curDistStartValue->setRange(40, 120);
    else
        curDistStartValue->setRange(0, 99);
    dteDistStartDate->SetRange(core::IncMonth(owner->DOB(), 480), core::IncMonth(owner->DOB(), 1440));
    const TRetirePayoutMethod effective = effectivePayoutMethod();
    a->SetPreRetireROR(FSettings.UseDefaultAccumROR ? FSettings.DefaultAccumROR : curAccumROR->value());

    FOwnerForm->setRowVisible(icbActOwner, FRetireCalcs.HasSpouse());
    const bool inherited = ListValue(icbRMDMethod) == kInheritedRMD;
    FInfoForm->setRowVisible(spnRMDInheritedYear, inherited);
    lgContrib->setVisible(!inherited);
    FInfoForm->setRowVisible(curAccumROR, !FSettings.UseDefaultAccumROR);
    FInfoForm->setRowVisible(lblAccumRORValue, FSettings.UseDefaultAccumROR);
    lblAccumRORValue->setText(savingsPercentText(FSettings.DefaultAccumROR));
    const QString rorCaption = a->FundType() == plans::TDCFundType::dcftCashBalanceER ? QStringLiteral("Interest Crediting Rate")
                                                                                      : QStringLiteral("Pre-Retirement Rate of Return");
    for (QWidget* w : {static_cast<QWidget*>(curAccumROR), static_cast<QWidget*>(lblAccumRORValue)})
        if (auto* l = qobject_cast<QLabel*>(FInfoForm->labelForField(w)); l && l->text() != rorCaption)
            l->setText(rorCaption);

    const bool schedule = TenYearScheduleApplies(inherited, spnRMDInheritedYear->value(), FCurrYear);
    const bool annuitize = effective == TRetirePayoutMethod::rpmAnnuitize;
    FInfoForm->setRowVisible(lgInheritedRMDNotes2, inherited && !schedule && !annuitize);
    lgSecureActDist->setVisible(schedule);
    FSecureForm->setRowVisible(lgSecureActNotes, schedule && !annuitize);
    const bool custom = ListValue(icbRMDSecureActDistMethod) == static_cast<int>(plans::TRetireActRMDSecureActDistMethod::rsadCustom);
    FSecureForm->setRowVisible(tvwRMDSecureActCustomDist, schedule && custom);
    FSecureForm->setRowVisible(lblSecureActSum, schedule && custom);
    if (schedule && custom)
        updateSecureActGrid();

    const bool actAnnuitize = a->StoredPayoutMethod() == TRetirePayoutMethod::rpmAnnuitize;
    SetPayoutRateDisplay(curPayoutROR, actAnnuitize);
    curPayoutROR->setRange(0, actAnnuitize ? 50 : 12);
    FDistForm->setRowVisible(icbPayoutMethod, !FSettings.UseDefaultPayoutMethod);
    FDistForm->setRowVisible(lblPayoutMethodValue, FSettings.UseDefaultPayoutMethod);
    lblPayoutMethodValue->setText(QString::fromLatin1(plans::TRetirePayoutMethodTexts[static_cast<int>(FSettings.DefaultPayoutMethod)]));
    const bool rorEdit = !FSettings.UseDefaultPayoutROR();
    FDistForm->setRowVisible(curPayoutROR, rorEdit);
    FDistForm->setRowVisible(lblPayoutRORValue, !rorEdit);
    lblPayoutRORValue->setText(savingsPercentText(FSettings.DefaultPayoutROR));
    if (auto* l = qobject_cast<QLabel*>(FDistForm->labelForField(curPayoutROR)))
        l->setText(annuitize ? QStringLiteral("Annuity Rate") : QStringLiteral("Rate of Return"));
    const bool reduce = rorEdit && annuitize && owner->HasSpouse() && FRetireCalcs.HasSpouse();
    FDistForm->setRowVisible(icbAnnuityReduceMethod, reduce);
    const int reduceMethod = std::max(0, ListValue(icbAnnuityReduceMethod));
    FDistForm->setRowVisible(curAnnuitySurvivorReduceValue, reduce && reduceMethod > 0);
    if (auto* l = qobject_cast<QLabel*>(FDistForm->labelForField(curAnnuitySurvivorReduceValue)))
        l->setText(QString::fromLatin1(plans::TAnnuitySurvivorReduceMethodLongTexts[reduceMethod]));
    FDistForm->setRowVisible(curPayoutPercent, rorEdit && effective == TRetirePayoutMethod::rpmPercentOfAct);
    if (auto* l = qobject_cast<QLabel*>(FDistForm->labelForField(curPayoutPercent)))
        l->setText(QStringLiteral("Payout Percent"));
    FDistForm->setRowVisible(curPayoutMonthlyDollar, rorEdit && (effective == TRetirePayoutMethod::rpmDollarFlat ||
                                                                 effective == TRetirePayoutMethod::rpmDollarCOLA));
    FDistForm->setRowVisible(lgDistStart, !inherited && !actAnnuitize);
    const auto stored = a->DistStartMethod();
    FStartForm->setRowVisible(dteDistStartDate, stored == TSavingsDistStartMethods::sdsmDate);
    const bool byValue = stored == TSavingsDistStartMethods::sdsmOwnersAge || stored == TSavingsDistStartMethods::sdsmYearsAfterRetirement;
    FStartForm->setRowVisible(curDistStartValue, byValue);
    if (auto* l = qobject_cast<QLabel*>(FStartForm->labelForField(curDistStartValue)))
        l->setText(stored == TSavingsDistStartMethods::sdsmOwnersAge ? QStringLiteral("Owner's Age")
                                                                     : QStringLiteral("Years After Retirement"));
    lliRetireValue->setText(core::Format(QStringLiteral("%.0m"), {a->RetireBalance()}));
    --FLoading;
}

void TframePenCashFlowSavings::SetupDataChanged(const core::TSetupChangedDataSet& aData)
{
    if (!aData.contains(core::TSetupChangedData::scdRetirePayoutMethods))
        return;
    loadPayoutMethods();
    bool changed = false;
    const plans::TRetirePayoutMethodSet available = savingsAvailablePayoutMethods();
    for (engine::TSavingsAct* a : FRetireCalcs.SavingsActs())
        if (!available.Contains(a->StoredPayoutMethod())) {
            a->SetPayoutMethod(savingsGapPayoutMethod());
            FPenData.OtherActsEdits().Changed(kSavings, a->ActID(), FPenData.OtherActs().FullSavingsRow(*a));
            changed = true;
        }
    ++FLoading;
    if (engine::TSavingsAct* a = ShownAccount())
        SetListValue(icbPayoutMethod, static_cast<int>(a->StoredPayoutMethod()));
    --FLoading;
    payoutMethodLoadStep();
    if (changed)
        DoChanged();
}

void TframePenCashFlowSavings::AssignToEditors(bool aAssignAll, TOtherActsSolutionSet aDataTypes, const QString& aActUniqueName)
{
    for (engine::TSavingsAct* a : FRetireCalcs.SavingsActs())
        if (a->UniqueName().compare(aActUniqueName, Qt::CaseInsensitive) == 0) {
            if (aAssignAll || aDataTypes.Contains(plans::TRetireSavingsSolution::cvDCAccumROR)) {
                FPenData.OtherActsEdits().Changed(kSavings, a->ActID(), FPenData.OtherActs().ContribValuesRow(*a));
                if (a->ActID() == FAccountID)
                    LoadAccount(FAccountID);
            }
            return;
        }
}

void TframePenCashFlowSavings::SkinChanged() { FContribsEditors->SkinChanged(); }

void TframePenCashFlowSavings::ShowActAccumGrid()
{
    engine::TSavingsAct* a = ShownAccount();
    if (!a)
        return;
    if (!FfrmActAccumGrid) {
        FfrmActAccumGrid = new TfrmActAccumGrid(this, FRetireCalcs);
        connect(FfrmActAccumGrid, &QObject::destroyed, this, [this] { FfrmActAccumGrid = nullptr; });
    }
    FfrmActAccumGrid->UpdateAct(*a);
    FfrmActAccumGrid->show();
}

QString TframePenCashFlowSavings::RetireValueText() const { return lliRetireValue->text(); }

bool TframePenCashFlowSavings::Shown(QWidget* aEditor) const
{
    for (QFormLayout* f : {FOwnerForm, FInfoForm, FSecureForm, FDistForm, FStartForm})
        if (f->indexOf(aEditor) >= 0)
            return f->isRowVisible(aEditor) && !aEditor->parentWidget()->isHidden();
    return !aEditor->isHidden();
}

QString TframePenCashFlowSavings::Caption(QWidget* aEditor) const
{
    for (QFormLayout* f : {FOwnerForm, FInfoForm, FSecureForm, FDistForm, FStartForm})
        if (auto* l = qobject_cast<QLabel*>(f->labelForField(aEditor)))
            return l->text();
    return {};
}

bool TframePenCashFlowSavings::SecureActGroupShown() const { return !lgSecureActDist->isHidden(); }

} // namespace qarn::quickgap
