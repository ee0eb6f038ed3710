#include "quickgap/ui/quick_gap_window.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/ui/modal_background.h"
#include "core/ui/wait_cursor.h"
#include "db/db_dataset.h"
#include "engine/accounts/savings_act.h"
#include "engine/pension/pension_account.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/gap_report_data.h"
#include "quickgap/qg_ss_value.h"
#include "quickgap/ui/account_retire_values_page.h"
#include "quickgap/ui/act_accumulation_page.h"
#include "quickgap/ui/average_values_page.h"
#include "quickgap/ui/creating_calc_pages_form.h"
#include "quickgap/ui/db_option_at_ages_page.h"
#include "quickgap/ui/db_plan_value_page.h"
#include "quickgap/ui/gap_print_config.h"
#include "quickgap/ui/general_overview_page.h"
#include "quickgap/ui/other_acts_panel.h"
#include "quickgap/ui/pension_overview_page.h"
#include "quickgap/ui/qg_client_data_frame.h"
#include "quickgap/ui/qg_hints.h"
#include "quickgap/ui/retirement_years_page.h"
#include "quickgap/ui/savings_analysis_page.h"
#include "quickgap/ui/ss_details_page.h"
#include "quickgap/ui/ss_update_value_dialog.h"
#include "reports/report_catalogue.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"
#include "settings/result_page_registry.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace qarn::quickgap {

namespace {

using core::TSetupChangedData;

// Window painting held for the duration of a page update.
class TPaintLock {
public:
    explicit TPaintLock(QWidget* w) : w_(w), was_(w->updatesEnabled()) { w_->setUpdatesEnabled(false); }
    ~TPaintLock() { w_->setUpdatesEnabled(was_); }
    TPaintLock(const TPaintLock&) = delete;
    TPaintLock& operator=(const TPaintLock&) = delete;

private:
    QWidget* w_;
    bool was_;
};

} // namespace

TfrmQuickGap::TfrmQuickGap(clients::TdmMaster& aMaster, QWidget* aOwner) : TCalculateForm(QuickGapClass(), aOwner), FMaster(aMaster)
{
    setWindowTitle(QStringLiteral("Quick Gap"));
    setObjectName(QStringLiteral("TfrmQuickGap"));
    FPensionConfig = &settings::Config()->Get<settings::TPensionConfig>();
    FLoading = 1;
    FRetireCalcs = std::make_unique<engine::TRetireCalcs>(false);
    FRetireCalcs->RetireValues().IncomeModels().SetIncomeMethod(engine::TRetireIncomeTaxNeutralMethod::ritnmPercent);
    FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(FPensionConfig->ActDist);
    FdmPensionData = std::make_unique<TdmFedPenData>(FMaster, false, *FRetireCalcs);
    FdmDBCalcs = std::make_unique<TdmDBCalcs>(*FRetireCalcs, &FMaster);
    new TQuickGapHints(this);

    auto* lay = new QVBoxLayout(ClientArea());
    lay->setContentsMargins(0, 0, 0, 0);
    pgcMain = new QTabWidget(ClientArea());
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    pgcMain->setTabPosition(QTabWidget::West);
    lay->addWidget(pgcMain);

    auto* tsPlanValues = new QWidget(pgcMain);
    auto* planLay = new QHBoxLayout(tsPlanValues);
    planLay->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(tsPlanValues);
    planLay->addWidget(splitter);
    pgcMain->addTab(tsPlanValues, QStringLiteral("Retirement Info"));
    auto* tsAccounts = new QWidget(pgcMain);
    tsAccounts->setObjectName(QStringLiteral("tsAccounts"));
    auto* actsLay = new QVBoxLayout(tsAccounts);
    actsLay->setContentsMargins(0, 0, 0, 0);
    FframeOtherActs = new TframeOtherActs(tsAccounts, *FRetireCalcs, *FdmPensionData, false);
    FframeOtherActs->OnRetireActChanged = [this](TframeOtherActs*) { DataChanged(false); };
    FframeOtherActs->OnDataChanged = [this](TframeOtherActs*) { DataChanged(false); };
    FframeOtherActs->OnEditSetup = [this](QObject* aSender, const QString& aSetupName, const QString& aInitDetails) {
        if (OnEditSetup)
            OnEditSetup(aSender, aSetupName, aInitDetails);
    };
    actsLay->addWidget(FframeOtherActs);
    pgcMain->addTab(tsAccounts, QStringLiteral("Other Accounts"));

    FframeDataEntry = new TframeQGClientData(splitter, *FdmPensionData, *FRetireCalcs);
    FframeDataEntry->setMinimumWidth(420);
    FframeDataEntry->OnDataChanged = [this](QObject*, bool aUpdate) { DataChanged(aUpdate); };
    FframeDataEntry->OnClientSpouseFocusChanged = [this] { InputPageChanged(); };
    FframeDataEntry->OnEditSetup = [this](QObject* aSender, const QString& aSetupName, const QString& aInitDetails) {
        if (OnEditSetup)
            OnEditSetup(aSender, aSetupName, aInitDetails);
    };
    FframeDataEntry->OnEditCustomRetirePlan = [this](QObject* aSender, int aPlanID) {
        if (OnEditCustomRetirePlan)
            OnEditCustomRetirePlan(aSender, aPlanID);
    };
    FframeDataEntry->OnPlanVisibilityChanged = [this] { NotifySetupChanged({TSetupChangedData::scdPensionPlanList}); };
    pnlInputs = FframeDataEntry;
    splitter->addWidget(FframeDataEntry);

    auto* pnlCalcs = new QWidget(splitter);
    auto* calcLay = new QVBoxLayout(pnlCalcs);
    calcLay->setContentsMargins(0, 0, 0, 0);
    auto* header = new QHBoxLayout;
    header->addStretch();
    auto* showHide = new QToolButton(pnlCalcs);
    showHide->setObjectName(QStringLiteral("btnShowHideInput"));
    showHide->setText(QStringLiteral("Inputs"));
    showHide->setCheckable(true);
    showHide->setChecked(true);
    showHide->setToolTip(QStringLiteral("Show or hide the inputs"));
    connect(showHide, &QToolButton::clicked, this, [this](bool on) { SetInputVisible(on); });
    header->addWidget(showHide);
    btnShowHideInput = showHide;
    calcLay->addLayout(header);
    lctrlCalcHeader = new QWidget(pnlCalcs);
    lctrlCalcHeader->setObjectName(QStringLiteral("lgErrorMsgs"));
    auto* errLay = new QVBoxLayout(lctrlCalcHeader);
    auto* errHead = new QLabel(QStringLiteral("Calculations are not available due to the following data entry error(s):"), lctrlCalcHeader);
    QFont bold = errHead->font();
    bold.setBold(true);
    errHead->setFont(bold);
    errLay->addWidget(errHead);
    lgDataErrorMsgs = new QVBoxLayout;
    errLay->addLayout(lgDataErrorMsgs);
    errLay->addStretch();
    lctrlCalcHeader->hide();
    calcLay->addWidget(lctrlCalcHeader, 1);
    pgcCalcPages = new QTabWidget(pnlCalcs);
    pgcCalcPages->setObjectName(QStringLiteral("pgcCalcPages"));
    pgcCalcPages->setTabsClosable(true);
    dxbpumCalcPages = new QMenu(pgcCalcPages);
    dxbpumCalcPages->setObjectName(QStringLiteral("dxbpumCalcPages"));
    pgcCalcPages->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pgcCalcPages->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& aAt) { dxbpumCalcPages->popup(pgcCalcPages->tabBar()->mapToGlobal(aAt)); });
    connect(pgcCalcPages, &QTabWidget::tabCloseRequested, this, [this](int aIndex) {
        if (TfrmDBCalcBaseFrameClass c = tabClass(aIndex); c && !c->Required)
            FreeCalcTab(c, true);
    });
    connect(pgcCalcPages->tabBar(), &QTabBar::tabMoved, this, [this](int aFrom, int aTo) { calcTabMoved(aFrom, aTo); });
    calcLay->addWidget(pgcCalcPages, 1);
    splitter->addWidget(pnlCalcs);
    splitter->setStretchFactor(1, 1);

    auto* actNextPlan = new QAction(QStringLiteral("Next Plan"), this);
    actNextPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    connect(actNextPlan, &QAction::triggered, this, [this] { FframeDataEntry->ScrollNextPensionPlan(); });
    auto* actPriorPlan = new QAction(QStringLiteral("Prior Plan"), this);
    actPriorPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    connect(actPriorPlan, &QAction::triggered, this, [this] { FframeDataEntry->ScrollPriorPensionPlan(); });
    addAction(actNextPlan);
    addAction(actPriorPlan);

    tmrCreateActiveCalcPage = new QTimer(this);
    tmrCreateActiveCalcPage->setSingleShot(true);
    tmrCreateActiveCalcPage->setInterval(5);
    connect(tmrCreateActiveCalcPage, &QTimer::timeout, this, [this] { ActivateCalcTab(pgcCalcPages->currentIndex()); });
    FLoading = 0;
    ConfigureCalcPages();
    connect(pgcCalcPages, &QTabWidget::currentChanged, this, [this] { pgcCalcPagesChange(); });
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { pgcMainChange(); });
    SetPrintAvailable(true);
}

TfrmQuickGap::~TfrmQuickGap()
{
    FframeOtherActs->SaveConfig();
    disconnect(pgcMain, nullptr, this, nullptr);
    disconnect(pgcCalcPages, nullptr, this, nullptr);
    for (TfrmDBCalcBaseFrame* page : FCalcPages) {
        page->Shutdown();
        page->SaveSettings();
    }
    // The pages and frames read the projection while they go: free them first.
    delete FframeOtherActs;
    delete FframeDataEntry;
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        delete page;
}

bool TfrmQuickGap::showsForAnyone(TfrmDBCalcBaseFrameClass c, TPensionActionState aAction) const
{
    if (c->AdvancedOnly)
        return false;
    return c->GetShowPage(TClientSpouse::csClient, aAction, *FRetireCalcs) ||
           (FRetireCalcs->HasSpouse() && c->GetShowPage(TClientSpouse::csSpouse, aAction, *FRetireCalcs));
}

void TfrmQuickGap::ConfigureCalcPages()
{
    ++FConfiguringCalcPages;
    while (pgcCalcPages->count() > 0) {
        QWidget* tab = pgcCalcPages->widget(0);
        pgcCalcPages->removeTab(0);
        for (TfrmDBCalcBaseFrame* page : FCalcPages)
            if (page->parentWidget() == tab)
                page->setParent(this);
        delete tab;
    }
    // The agent's list of pages decides order and which optional ones show; pages registered
    // after the list was made show in their own order.
    std::vector<std::pair<int, TfrmDBCalcBaseFrameClass>> order;
    for (TfrmDBCalcBaseFrameClass c : DBCalcBaseFrameClasses()) {
        if (!c->PageVisible || c->AdvancedOnly || (c->DebugPage && !core::TQARNBaseForm::DebugMode()))
            continue;
        const settings::TPensionAnalysisWindow* entry = FPensionConfig->AnalysisWindows.GetByName(c->PageName);
        if (!c->Required && entry && !entry->ShowInQuickGap)
            continue;
        order.emplace_back(entry ? entry->SortOrder : c->PageOrder, c);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [sort, c] : order)
        AddCalcPage(c);
    if (pgcCalcPages->count() > 0)
        pgcCalcPages->setCurrentIndex(0);
    ConfigCalcPagesMenu();
    UpdateCalcPageControl();
    --FConfiguringCalcPages;
    tmrCreateActiveCalcPage->start();
}

int TfrmQuickGap::AddCalcPage(TfrmDBCalcBaseFrameClass aClass)
{
    ++FConfiguringCalcPages;
    auto* tab = new QWidget(pgcCalcPages);
    tab->setObjectName(aClass->ClassName + QStringLiteral("Tab"));
    auto* lay = new QVBoxLayout(tab);
    lay->setContentsMargins(0, 0, 0, 0);
    int index = pgcCalcPages->addTab(tab, aClass->PageDisplayName());
    pgcCalcPages->setTabEnabled(index, aClass->GetShowPage(GetCSShowing(), TPensionActionState::pasDisplay, *FRetireCalcs));
    if (aClass->Required && index > 0) {
        pgcCalcPages->tabBar()->moveTab(index, 0);
        index = 0;
    }
    --FConfiguringCalcPages;
    return index;
}

TfrmDBCalcBaseFrameClass TfrmQuickGap::tabClass(int aIndex) const
{
    return aIndex < 0 ? nullptr : GetByPageName(pgcCalcPages->tabText(aIndex));
}

TfrmDBCalcBaseFrame* TfrmQuickGap::tabPage(int aIndex) const
{
    QWidget* tab = pgcCalcPages->widget(aIndex);
    if (!tab)
        return nullptr;
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        if (page->parentWidget() == tab)
            return page;
    return nullptr;
}

TfrmDBCalcBaseFrame* TfrmQuickGap::CreateCalcPage(TfrmDBCalcBaseFrameClass aClass)
{
    if (TfrmDBCalcBaseFrame* page = FCalcPages.GetByClass(aClass))
        return page;
    TfrmDBCalcBaseFrame* page = aClass->Create(this, FdmDBCalcs.get(), *FRetireCalcs, *FdmPensionData, false);
    FCalcPages.Add(page);
    page->OnCalcValueChanged = [this](QObject*, TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aTypes, const QString& aName) {
        if (aAction == TPensionCalcValuesAction::pcvaAssignFromClass)
            AssignToEditors(false, aTypes, aName);
        else if (aAction == TPensionCalcValuesAction::pcvaAssignFromEditors)
            AssignFromEditors();
        DataChanged(false);
    };
    page->ConfigureMenus();
    page->LoadSettings();
    page->SetWorkingWith(GetCSShowing());
    page->LoadData();
    page->SetConfigured(true);
    return page;
}

void TfrmQuickGap::CreateAllCalcPages(TPensionActionState aAction)
{
    // The settings' page order first, then pages the settings do not list.
    std::vector<TfrmDBCalcBaseFrameClass> classes;
    auto take = [&](TfrmDBCalcBaseFrameClass c) {
        if (c && showsForAnyone(c, aAction) && std::find(classes.begin(), classes.end(), c) == classes.end())
            classes.push_back(c);
    };
    for (int i = 0; i < FPensionConfig->AnalysisWindows.Count(); ++i)
        take(GetByPageName(FPensionConfig->AnalysisWindows.Items(i).Name));
    for (TfrmDBCalcBaseFrameClass c : DBCalcBaseFrameClasses())
        take(c);
    if (std::all_of(classes.begin(), classes.end(), [this](TfrmDBCalcBaseFrameClass c) { return FCalcPages.GetByClass(c) != nullptr; }))
        return;
    // The window stays while the progress's loop runs, even if closed meanwhile.
    TOwnModalLoop ownLoop(*this);
    TfrmCreatingCalcPages progress(this);
    FfrmCreateCalcPages = &progress;
    std::exception_ptr failure;
    // The pages are made inside the progress window's modal loop, so that it paints meanwhile.
    QTimer::singleShot(0, &progress, [&] {
        try {
            int n = 0;
            for (TfrmDBCalcBaseFrameClass c : classes) {
                if (ClosedMeanwhile())
                    break;
                progress.SetMsg(core::Format(QStringLiteral("Creating %d of %d"), {++n, static_cast<int>(classes.size())}));
                if (OnCreatingCalcPage)
                    OnCreatingCalcPage(progress.Msg());
                progress.repaint();
                TfrmDBCalcBaseFrame* page = CreateCalcPage(c);
                if (!page->parentWidget())
                    page->setParent(this);
                if (pgcCalcPages->indexOf(page->parentWidget()) < 0)
                    page->hide();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        progress.close();
    });
    core::ShowModalWithBackground(&progress);
    FfrmCreateCalcPages = nullptr;
    if (failure)
        std::rethrow_exception(failure);
}

void TfrmQuickGap::ConfigPrintOptions(QGroupBox* aGroup)
{
    if (!FPrintCfg)
        FPrintCfg = std::make_unique<TQuickGapPrintConfig>(this);
    FPrintCfg->PrepareLayout(aGroup);
    FPrintCfg->UpdateControls();
}

void TfrmQuickGap::AfterPrintPrepared()
{
    if (FPrintCfg)
        FPrintCfg->UpdateControls();
}

void TfrmQuickGap::ActivateCalcTab(int aIndex)
{
    if (aIndex < 0 || aIndex >= pgcCalcPages->count())
        return;
    TfrmDBCalcBaseFrame* page = tabPage(aIndex);
    bool created = false;
    if (page) {
        FframeLastCalcPage = page;
    } else {
        TfrmDBCalcBaseFrameClass c = tabClass(aIndex);
        if (!c || !c->GetShowPage(GetCSShowing(), TPensionActionState::pasDisplay, *FRetireCalcs))
            return;
        core::TWaitCursor wait;
        TPaintLock lock(this);
        page = CreateCalcPage(c);
        FframeLastCalcPage = page;
        QWidget* tab = pgcCalcPages->widget(aIndex);
        page->setParent(tab);
        tab->layout()->addWidget(page);
        page->show();
        created = true;
    }
    const bool enabled = page->PageClass()->GetShowPage(GetCSShowing(), TPensionActionState::pasDisplay, *FRetireCalcs);
    pgcCalcPages->setTabEnabled(aIndex, enabled);
    ++FConfiguringCalcPages;
    if (enabled)
        pgcCalcPages->setCurrentIndex(aIndex);
    else
        for (int i = aIndex - 1; i >= 0; --i)
            if (pgcCalcPages->isTabEnabled(i)) {
                pgcCalcPages->setCurrentIndex(i);
                break;
            }
    --FConfiguringCalcPages;
    if (FDataLoaded && (created || page->Dirty()))
        UpdateCalcPage(page);
    page->Display();
}

void TfrmQuickGap::pgcCalcPagesChange()
{
    if (FConfiguringCalcPages > 0)
        return;
    if (FframeLastCalcPage)
        FframeLastCalcPage->DeactivatePage();
    const int i = pgcCalcPages->currentIndex();
    if (TfrmDBCalcBaseFrame* page = tabPage(i)) {
        FframeLastCalcPage = page;
        if (page->Dirty())
            UpdateCalcPage(page);
        page->Display();
    } else {
        ActivateCalcTab(i);
    }
    UpdateCalcPageControl();
    DoViewChange(this);
}

TClientSpouse TfrmQuickGap::GetCSShowing() const { return FframeDataEntry->ClientSpouseShowing(); }

void TfrmQuickGap::UpdateCalcPage(TfrmDBCalcBaseFrame* aPage)
{
    if (!aPage || FframeDataEntry->GetDataErrors(nullptr))
        return;
    QWidget* focused = QApplication::focusWidget();
    {
        TPaintLock lock(this);
        aPage->SetWorkingWith(GetCSShowing());
        aPage->UpdateDisplay(false);
        const int idx = pgcCalcPages->indexOf(aPage->parentWidget());
        if (idx >= 0)
            pgcCalcPages->setTabEnabled(idx,
                                        aPage->PageClass()->GetShowPage(GetCSShowing(), TPensionActionState::pasDisplay, *FRetireCalcs));
    }
    if (focused && focused != QApplication::focusWidget())
        focused->setFocus();
}

void TfrmQuickGap::UpdateCalcPages()
{
    if (pgcCalcPages->count() == 0)
        return;
    core::TWaitCursor wait;
    const TClientSpouse cs = GetCSShowing();
    const bool onInfo = pgcMain->currentIndex() == 0;
    TfrmDBCalcBaseFrame* active = tabPage(pgcCalcPages->currentIndex());
    FCalcPages.DirtyPages();
    for (TfrmDBCalcBaseFrame* page : FCalcPages) {
        page->SetWorkingWith(cs);
        if (onInfo && page == active) {
            UpdateCalcPage(page);
        } else {
            const int idx = pgcCalcPages->indexOf(page->parentWidget());
            if (idx >= 0)
                pgcCalcPages->setTabEnabled(idx, page->PageClass()->GetShowPage(cs, TPensionActionState::pasDisplay, *FRetireCalcs));
        }
    }
    for (int i = 0; i < pgcCalcPages->count(); ++i)
        if (!tabPage(i))
            if (TfrmDBCalcBaseFrameClass c = tabClass(i))
                pgcCalcPages->setTabEnabled(i, c->GetShowPage(cs, TPensionActionState::pasDisplay, *FRetireCalcs));
    if (!pgcCalcPages->isTabEnabled(pgcCalcPages->currentIndex()))
        for (int i = 0; i < pgcCalcPages->count(); ++i)
            if (pgcCalcPages->isTabEnabled(i)) {
                pgcCalcPages->setCurrentIndex(i);
                break;
            }
}

void TfrmQuickGap::InputPageChanged()
{
    if (FLoading > 0 || FframeDataEntry->GetDataErrors(nullptr))
        return;
    UpdateCalcPages();
}

void TfrmQuickGap::DataChanged(bool aRepaintOtherActs)
{
    if (FLoading > 0)
        return;
    core::TWaitCursor wait;
    FDataChanged = true;
    AssignFromEditors();
    UpdateControls();
}

void TfrmQuickGap::AssignFromEditors()
{
    FRetireCalcs->Settings().SetIndexContribLimits(FPensionConfig->IndexAnnualLimits);
    FframeDataEntry->SetSingleInflation(!FPensionConfig->QG2COLAs);
    FframeDataEntry->AssignFromEditors();
    FframeOtherActs->AssignFromEditors();
    FRetireCalcs->Settings().AddSavingsFreq = FPensionConfig->AddSavingsFreq;
}

void TfrmQuickGap::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName)
{
    FframeDataEntry->AssignToEditors(aAssignAll, aDataTypes, aActUniqueName);
    if (!aActUniqueName.isEmpty())
        FframeOtherActs->AssignToEditors(aAssignAll, aDataTypes, aActUniqueName);
}

void TfrmQuickGap::UpdateOtherActs() { FframeOtherActs->UpdateControls(); }

void TfrmQuickGap::pgcMainChange()
{
    const bool onInfo = pgcMain->currentIndex() == 0;
    btnShowHideInput->setVisible(onInfo);
    FframeOtherActs->SetAllowUpdating(!onInfo);
    if (onInfo) {
        // Account edits made on the other tab are in the projection; its results follow them.
        FRetireCalcs->RetireValues().Invalidate();
        UpdateCalcPages();
        FframeDataEntry->AfterCalcUpdateControls();
    } else {
        FframeOtherActs->ActivatePage();
        FframeOtherActs->UpdateControls();
    }
    DoViewChange(this);
}

void TfrmQuickGap::UpdateControls()
{
    if (!FRetireCalcs || FLoading > 0)
        return;
    FframeDataEntry->UpdateControls(false);
    QStringList errors;
    const bool hasErrors = FframeDataEntry->GetDataErrors(&errors);
    lctrlCalcHeader->setVisible(hasErrors);
    pgcCalcPages->setVisible(!hasErrors);
    FErrorLines.clear();
    while (QLayoutItem* item = lgDataErrorMsgs->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (hasErrors) {
        for (int i = 0; i < errors.size(); ++i) {
            FErrorLines << QStringLiteral("%1) %2").arg(i + 1).arg(errors[i]);
            auto* line = new QLabel(FErrorLines.back(), lctrlCalcHeader);
            line->setWordWrap(true);
            lgDataErrorMsgs->addWidget(line);
        }
        return;
    }
    UpdateCalcPages();
    FframeDataEntry->AfterCalcUpdateControls();
}

void TfrmQuickGap::LoadClient(bool& aContinue)
{
    aContinue = true;
    ++FLoading;
    FframeOtherActs->BeginUpdate();
    // What is loaded is what is stored: edits kept for the client shown before are void.
    FdmPensionData->ClearOtherActsEdits();
    try {
        FdmPensionData->LoadClient();
        if (FMaster.PersonID(TClientSpouse::csClient) <= 0)
            FMaster.AddPerson(TClientSpouse::csClient);
        FframeDataEntry->SetSingleInflation(!FPensionConfig->QG2COLAs);
        FframeDataEntry->LoadData();
        FframeOtherActs->LoadAccounts(nullptr);
        for (TfrmDBCalcBaseFrame* page : FCalcPages) {
            page->LoadData();
            page->SetConfigured(true);
        }
        bool assigned = false;
        for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
            engine::TRetirePerson& person = FRetireCalcs->Person(cs);
            if (!person.Pension() || FMaster.PersonID(cs) <= 0)
                continue;
            if (!assigned) {
                AssignFromEditors();
                assigned = true;
            }
            db::TDBDataset& row = FMaster.GetCSDataset(cs);
            const db::TDBField stored = row.FieldByName(QStringLiteral("PM_CustomPlanValues"));
            if (engine::TPensionAccount* pension = person.Pension())
                pension->LoadCustomValuesFromStream(stored.IsNull() ? QByteArray() : stored.AsBytes());
        }
        FRetireCalcs->Settings().SetRMDsFrom401kRoth(FPensionConfig->RMDsFrom401kRoth);
    } catch (...) {
        --FLoading;
        FframeOtherActs->EndUpdate();
        FDataLoaded = true;
        throw;
    }
    --FLoading;
    FframeOtherActs->EndUpdate();
    FDataLoaded = true;
    FframeDataEntry->AfterLoaded();
    AssignFromEditors();
    UpdateControls();
    FDataChanged = false;
    QTimer::singleShot(1500, this, [this] { CheckSocialSecurityValue(); });
}

bool TfrmQuickGap::CheckSocialSecurityValue()
{
    if (!FframeDataEntry->CanSSValueBeUpdated())
        return false;
    TfrmSSUpdateValue dialog(this);
    const bool ok = AskSSUpdate ? AskSSUpdate(dialog) : core::ShowModalWithBackground(&dialog) == QDialog::Accepted;
    if (!ok)
        return true;
    const bool update = dialog.UpdateCurrentValue();
    if (update)
        FframeDataEntry->UpdateSSValues();
    else
        FframeDataEntry->ClearOldSSValue();
    if (dialog.DoForAllClients())
        UpdateEveryonesSSValues(FMaster.DBAccess(), dialog.ClearPreviousValue(), update,
                                {FMaster.PersonID(TClientSpouse::csClient), FMaster.PersonID(TClientSpouse::csSpouse)});
    return true;
}

void TfrmQuickGap::SaveClient()
{
    // The pages' own flags clear as they save; the window's flag keeps what was changed until the
    // whole client save has committed (ClearDataChangeFlag), so a failed save still asks.
    FDataChanged = DataChanged();
    FframeDataEntry->SaveData();
    // The person rows are posted first: the pension data renews the client's time stamp, which
    // reopens them.
    FMaster.PostClientSpouseDS();
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        page->SaveData();
    FdmPensionData->SaveClient();
}

void TfrmQuickGap::ClearDataChangeFlag()
{
    FDataChanged = false;
    FdmPensionData->ClearOtherActsEdits();
}

void TfrmQuickGap::CancelDataChanges()
{
    if (!FdmPensionData->OtherActsEdits().Any())
        return;
    FdmPensionData->ClearOtherActsEdits();
    ++FLoading;
    FframeOtherActs->BeginUpdate();
    try {
        for (TframeBaseCFEClass c : CashFlowEditorClasses())
            FframeOtherActs->LoadAccounts(c);
    } catch (...) {
        FframeOtherActs->EndUpdate();
        --FLoading;
        throw;
    }
    FframeOtherActs->EndUpdate();
    --FLoading;
    AssignFromEditors();
    FRetireCalcs->RetireValues().Invalidate();
    UpdateControls();
    FframeOtherActs->UpdateControls();
}

bool TfrmQuickGap::DataChanged() const
{
    if (FDataChanged || FdmPensionData->GetDataChanged() || FframeOtherActs->DataChanged())
        return true;
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        if (page->GetDataChanged())
            return true;
    return false;
}

void TfrmQuickGap::SetupDataChanged(const core::TSetupChangedDataSet& aChanged)
{
    if (aChanged.contains(TSetupChangedData::scdQuickGapInflationMethod)) {
        FframeDataEntry->SetSingleInflation(!FPensionConfig->QG2COLAs);
        AssignFromEditors();
        UpdateCalcPages();
    }
    if (aChanged.contains(TSetupChangedData::scdRetireValues))
        FRetireCalcs->Invalidate();
    if (aChanged.contains(TSetupChangedData::scdPensionPlanList))
        FframeDataEntry->RefillPlanLists();
    FframeOtherActs->SetupDataChanged(aChanged);
    if (aChanged.contains(TSetupChangedData::scdRetireActDistPriority)) {
        FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(FPensionConfig->ActDist);
        FRetireCalcs->Invalidate();
    }
    if (aChanged.contains(TSetupChangedData::scdQuickGapFlatTax) || aChanged.contains(TSetupChangedData::scdIndexContribLimit)) {
        AssignFromEditors();
        UpdateControls();
    }
    if (aChanged.contains(TSetupChangedData::scdRetireDist))
        FRetireCalcs->Settings().SetRMDsFrom401kRoth(FPensionConfig->RMDsFrom401kRoth);
    for (TSetupChangedData d :
         {TSetupChangedData::scdPensionChartCfg, TSetupChangedData::scdRetirePayoutMethods, TSetupChangedData::scdRetireActDistPriority,
          TSetupChangedData::scdVodoredEdu, TSetupChangedData::scdRetireDist, TSetupChangedData::scdRetireValues,
          TSetupChangedData::sdcQuickGapDBFields})
        if (aChanged.contains(d)) {
            UpdateCalcPages();
            break;
        }
}

void TfrmQuickGap::CustomPlansChanged()
{
    bool custom = false;
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse})
        if (engine::TPensionAccount* p = FRetireCalcs->Person(cs).Pension())
            custom = custom || p->IsCustomPlan();
    if (custom)
        DataChanged(false);
}

void TfrmQuickGap::PensionPlanListChanged() { FframeDataEntry->RefillPlanLists(); }

void TfrmQuickGap::EmployerFileChanged(int aEmployerID)
{
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        page->EmployerFileChanged(aEmployerID);
}

void TfrmQuickGap::ReloadPension()
{
    for (int i = 0; i < FRetireCalcs->PersonCount(); ++i) {
        engine::TRetirePerson& p = FRetireCalcs->Persons(i);
        const int id = p.PlanID();
        p.SetPlanID(-1);
        p.SetPlanID(id);
    }
    DataChanged(false);
}

void TfrmQuickGap::SkinChanged()
{
    FframeOtherActs->SkinChanged();
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        page->SkinChanged();
}

bool TfrmQuickGap::AllowPensionReload() const { return core::TQARNBaseForm::DebugMode(); }

int TfrmQuickGap::PensionPlanID() const { return FRetireCalcs->Person(GetCSShowing()).PlanID(); }

QString TfrmQuickGap::GetReportCaption() const
{
    return QString::fromLatin1(settings::TPensionReportCaptionTexts[static_cast<int>(FPensionConfig->ReportCaption)]);
}

void TfrmQuickGap::GetReportInfo(reports::TQARNCalculatorReports& aReports) { aReports.Add(this, ReportType(), GetReportCaption()); }

core::TQARNReportEnabled TfrmQuickGap::GetEnableReport(const QString& aReportType, const QString&, QString&, const QStringList& aProperties)
{
    using E = core::TQARNReportEnabled;
    auto has = [&aProperties](const char* aWord) {
        const QString word = QString::fromLatin1(aWord);
        return std::any_of(aProperties.begin(), aProperties.end(),
                           [&](const QString& p) { return p.trimmed().compare(word, Qt::CaseInsensitive) == 0; });
    };
    if (aReportType.compare(QStringLiteral("PENSION"), Qt::CaseInsensitive) != 0)
        return E::treUnassigned;
    // Federal reports belong to the federal window.
    if (has("FEGLI") || has("CSRS") || has("FERS") || has("Federal"))
        return E::treFalse;
    const struct {
        const char* word;
        plans::TPensionPlanType type;
    } planWords[] = {{"None", plans::TPensionPlanType::pptNone},
                     {"DB", plans::TPensionPlanType::pptDB},
                     {"DC", plans::TPensionPlanType::pptDC}};
    for (const auto& w : planWords) {
        if (!has(w.word))
            continue;
        auto typeOf = [this](TClientSpouse aCS) {
            engine::TRetirePerson& p = FRetireCalcs->Person(aCS);
            return p.PensionActType() != 0 && p.Pension() ? p.Pension()->PlanType() : plans::TPensionPlanType::pptNone;
        };
        const bool match = typeOf(TClientSpouse::csClient) == w.type ||
                           (FRetireCalcs->HasSpouse() && typeOf(TClientSpouse::csSpouse) == w.type);
        return match ? E::treTrue : E::treFalse;
    }
    if (has("DBPlanReport"))
        return E::treFalse;
    if (has("OtherAccounts"))
        return FRetireCalcs->SavingsActs().Count() > 0 ? E::treTrue : E::treFalse;
    if (has("RiskProfile"))
        return E::treFalse;
    if (aProperties.join(QString()).trimmed().isEmpty())
        return E::treTrue;
    // A result page's report: the print tree is filled before printing makes the pages, so a
    // page not made yet is judged by its class alone.
    for (TfrmDBCalcBaseFrameClass c : DBCalcBaseFrameClasses()) {
        if (!has(c->CalcReportPageName.toLatin1().constData()))
            continue;
        if (!showsForAnyone(c, TPensionActionState::pasPrinting))
            return E::treFalse;
        TfrmDBCalcBaseFrame* page = FCalcPages.GetByClass(c);
        return !page || page->ShowReport(aProperties) ? E::treTrue : E::treFalse;
    }
    // A word this window does not know: the template is not its own.
    return E::treFalse;
}

bool TfrmQuickGap::PreparePrint()
{
    if (!FDataLoaded || FframeDataEntry->GetDataErrors(nullptr))
        return false;
    core::TWaitCursor wait;
    AssignFromEditors();
    CreateAllCalcPages(TPensionActionState::pasPrinting);
    if (ClosedMeanwhile())
        return false;
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        page->PreparePrint();
    FdmDBCalcs->PreparePrint();
    return true;
}

std::vector<report::DataPipeline*> TfrmQuickGap::ReportPipelines()
{
    std::vector<report::DataPipeline*> out = FdmDBCalcs->Pipelines();
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        for (report::DataPipeline* p : page->ReportPipelines())
            out.push_back(p);
    return out;
}

void TfrmQuickGap::BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                               core::TQARNReportInfoProc getReportInfo)
{
    clients::TCalculateForm::BeforePrint(sender, setStatus, getCancelled, getReportInfo);
    for (TfrmDBCalcBaseFrame* page : FCalcPages) {
        if (getCancelled && getCancelled())
            return;
        if (!showsForAnyone(page->PageClass(), TPensionActionState::pasPrinting))
            continue;
        if (setStatus)
            setStatus(QStringLiteral("Updating Data: ") + page->PageClass()->PageName);
        if (page->Dirty())
            page->UpdateDisplay(false);
        page->BeforePrint(getReportInfo);
    }
    // Pages recalculate the projection (and compare through it); the gap report's rows are built
    // again from the projection as it now stands, so they never point at values it has dropped.
    FdmDBCalcs->PreparePrint();
}

void TfrmQuickGap::AfterPrint(QObject* sender)
{
    clients::TCalculateForm::AfterPrint(sender);
    for (TfrmDBCalcBaseFrame* page : FCalcPages)
        page->AfterPrint();
}

void TfrmQuickGap::GetReportGraphics(core::TQARNReportGraphics& aGraphics)
{
    for (int i = 0; i < aGraphics.Count(); ++i)
        for (TfrmDBCalcBaseFrame* page : FCalcPages)
            if (page->GetReportGraphic(*aGraphics.Items(i)))
                break;
}

bool TfrmQuickGap::HasCapture() const { return FframeLastCalcPage != nullptr; }

void TfrmQuickGap::GetCapture(clients::TCaptureList& aCapture)
{
    if (pgcMain->currentIndex() == 1) {
        aCapture.Add(pgcMain->currentWidget(), QStringLiteral("Quick Gap"));
        return;
    }
    aCapture.Add(pgcMain->widget(0), QStringLiteral("Quick Gap"));
    aCapture.Add(FframeDataEntry, QStringLiteral("Quick Gap Values"));
    if (FframeLastCalcPage)
        FframeLastCalcPage->GetCapture(aCapture);
}

void TfrmQuickGap::SetInputVisible(bool aVisible) { pnlInputs->setVisible(aVisible); }

// ---- Registration -----------------------------------------------------------------------

clients::TCalculateFormClass QuickGapClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = QStringLiteral("TfrmQuickGap");
        c.Name = QStringLiteral("Quick Gap");
        c.ShortName = QStringLiteral("Quick Gap");
        c.KeyTip = QStringLiteral("Q");
        c.ShortCut = QKeySequence(Qt::CTRL | Qt::Key_Q);
        c.ResourceName = QStringLiteral("QUICKGAP");
        c.CalculatorOrder = 200;
        c.GroupID = 101;
        c.CalcType = core::TQARNCalcType::tctQuickGap;
        c.CalcDescription = QStringLiteral(
            "Calculates quick needs analysis for client and spouse.  Includes many public pension plans and other accounts.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmQuickGap(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterQuickGapWindow()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterDBCalcForm(TfrmPensionOverview::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcSavingsAnalysis::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcDBOptionAtAges::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcDBPlanValue::ClassInfo());
    RegisterDBCalcForm(TfrmSSDetails::ClassInfo());
    RegisterDBCalcForm(TframeActAccumulationValues::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcAverageValues::ClassInfo());
    RegisterDBCalcForm(TfrmAccountValuesAtRetirement::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcGeneralOverview::ClassInfo());
    RegisterDBCalcForm(TfrmDBCalcRetirementYears::ClassInfo());
    RegisterOtherAccountEditors();
    for (TfrmDBCalcBaseFrameClass c : DBCalcBaseFrameClasses()) {
        settings::TResultPageClassInfo info;
        info.className = c->ClassName;
        info.pageName = c->PageName;
        info.pageOrder = c->PageOrder;
        info.pageVisible = c->PageVisible;
        info.debugPage = c->DebugPage;
        settings::RegisterResultPageClass(info);
    }
    clients::CalculateFormClassList().Add(QuickGapClass());
}

} // namespace qarn::quickgap
