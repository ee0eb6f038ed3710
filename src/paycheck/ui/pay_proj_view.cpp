#include "paycheck/ui/pay_proj_view.h"

#include "clients/client_data_store.h"
#include "core/ui/report_graphics.h"
#include "core/ui/ui_queue.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"
#include "paycheck/pay_proj_inputs.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/pay_projection_assign.h"
#include "paycheck/ui/pay_proj_calc_page.h"
#include "paycheck/ui/pay_proj_input_frame.h"
#include "paycheck/ui/pay_proj_quick_change_frame.h"

#include <QHideEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

TfrmPaycheckProjections::TfrmPaycheckProjections(QWidget* aOwner) : core::TQARNBaseForm(aOwner)
{
    setWindowTitle(QStringLiteral("Account Projections"));
    setMinimumSize(400, 400);
    RegisterPayProjCalcFrames();
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    cxSplitter1 = new QSplitter(Qt::Horizontal, this);
    cxSplitter1->setHandleWidth(6);
    lay->addWidget(cxSplitter1);
    cxSplitter2 = new QSplitter(Qt::Vertical, cxSplitter1);
    cxSplitter2->setHandleWidth(6);
    pgctrlCalcPages = new QTabWidget(cxSplitter2);
    pnlFooter = new QWidget(cxSplitter2);
    cxSplitter2->addWidget(pgctrlCalcPages);
    cxSplitter2->addWidget(pnlFooter);
    cxSplitter2->setStretchFactor(0, 1);
    cxSplitter2->setCollapsible(0, false);
    cxSplitter1->addWidget(cxSplitter2);
    connect(pgctrlCalcPages, &QTabWidget::currentChanged, this, [this](int i) {
        if (FdmProjPrint && i >= 0)
            UpdateCalcPage(i);
    });
}

TfrmPaycheckProjections::~TfrmPaycheckProjections()
{
    // The pages and frames read the report module and the paycheck data: they go first.
    for (TframePayProjBaseCalc* p : FCalcPages)
        delete p;
    FCalcPages.clear();
    delete FframeQuickChange;
    delete FframeInput;
}

void TfrmPaycheckProjections::SetPayCalcs(TdmPayCalc* aCalcs)
{
    FdmPayCalcs = aCalcs;
    BuildPageTabs();
    FdmProjPrint = std::make_unique<TdmPayProjPrint>(*aCalcs);
    FdmProjPrint->SetActivePerson(FActivePerson);
    FdmProjPrint->OnAssignScenario = [this](TPayProjScenario) {
        if (FframeInput)
            FframeInput->AssignFromEditors();
    };
}

void TfrmPaycheckProjections::SetActivePerson(TClientSpouse aValue)
{
    FActivePerson = aValue;
    if (FframeInput)
        FframeInput->ActivePerson = aValue;
    if (FframeQuickChange)
        FframeQuickChange->ActivePerson = aValue;
    if (FdmProjPrint)
        FdmProjPrint->SetActivePerson(aValue);
}

void TfrmPaycheckProjections::SetActiveScenario(TPaycheckIllustrationType aValue)
{
    FActiveScenario = aValue;
    if (FframeInput) {
        FframeInput->SetActiveScenario(aValue);
        return;
    }
    CreateInputFrame();
    CreateQuickChangeFooter();
}

bool TfrmPaycheckProjections::Allow1040Scenarios() const { return FframeInput && FframeInput->Allow1040Scenarios(); }

void TfrmPaycheckProjections::SetAllow1040Scenarios(bool aValue)
{
    if (FframeInput)
        FframeInput->SetAllow1040Scenarios(aValue);
}

TPaycheck& TfrmPaycheckProjections::activePaycheck() { return FdmPayCalcs->Paycheck(FActivePerson, FActiveScenario); }

// ---- Frames and pages -------------------------------------------------------------------

void TfrmPaycheckProjections::CreateInputFrame()
{
    if (FframeInput || !FdmPayCalcs)
        return;
    FframeInput = new TframePayProjInput(cxSplitter1, *FdmPayCalcs);
    cxSplitter1->insertWidget(0, FframeInput);
    cxSplitter1->setStretchFactor(1, 1);
    // Showing another paycheck is no edit of the client: it is worked out again, nothing to save.
    FframeInput->OnDataChanged = [this](QObject*) { InputDataChanged(!FframeInput->SwitchingScenario()); };
    FframeInput->OnWidthRequiredChanged = [this](QObject*) {
        if (FShowing)
            FitInputWidth();
    };
    FframeInput->OnActiveScenarioChanged = [this](QObject*) { FActiveScenario = FframeInput->ActiveScenario(); };
    FframeInput->OnEditSetup = [this](QObject* s, const QString& n, const QString& d) {
        if (OnEditSetup)
            OnEditSetup(s, n, d);
    };
    FframeInput->ActivePerson = FActivePerson;
    FframeInput->SetActiveScenario(FActiveScenario);
    cxSplitter1->setSizes({FframeInput->GetRequiredWidth() + 20, std::max(width() - FframeInput->GetRequiredWidth() - 20, 200)});
}

void TfrmPaycheckProjections::CreateQuickChangeFooter()
{
    if (FframeQuickChange || !FframeInput)
        return;
    FframeQuickChange = new TframePayProjQuickChange(pnlFooter);
    auto* lay = new QVBoxLayout(pnlFooter);
    lay->setContentsMargins(8, 10, 8, 4);
    lay->addWidget(FframeQuickChange);
    FframeQuickChange->ActivePerson = FActivePerson;
    FframeQuickChange->SetPaycheck(&activePaycheck());
    FframeQuickChange->SetActiveScenario(FActiveScenario);
    FframeInput->SetQuickChangeToolbar(FframeQuickChange);
}

void TfrmPaycheckProjections::FitInputWidth()
{
    if (!FframeInput)
        return;
    const int required = FframeInput->GetRequiredWidth();
    const int d = FframeInput->width() - required;
    if (d >= 0 && d <= 10)
        return;
    QList<int> sizes = cxSplitter1->sizes();
    if (sizes.size() < 2)
        return;
    const int total = sizes[0] + sizes[1];
    sizes[0] = required + 5;
    sizes[1] = std::max(total - sizes[0], 0);
    cxSplitter1->setSizes(sizes);
}

void TfrmPaycheckProjections::BuildPageTabs()
{
    if (pgctrlCalcPages->count() > 0)
        return;
    const TframePayProjBaseCalcClassList& classes = PayProjCalcFrameClasses();
    const QSignalBlocker block(pgctrlCalcPages);
    for (int i = 0; i < classes.Count(); ++i) {
        auto* tab = new QWidget(pgctrlCalcPages);
        auto* lay = new QVBoxLayout(tab);
        lay->setContentsMargins(0, 0, 0, 0);
        // "&&" shows one ampersand on the tab.
        pgctrlCalcPages->addTab(tab, classes.Items(i)->PageTitle);
    }
}

TframePayProjBaseCalc* TfrmPaycheckProjections::CalcPage(int aIndex, bool aCreate)
{
    QWidget* tab = pgctrlCalcPages->widget(aIndex);
    if (!tab)
        return nullptr;
    auto* page = tab->property("payProjPage").value<TframePayProjBaseCalc*>();
    if (!page && aCreate)
        page = CreateCalcPage(aIndex);
    return page;
}

TframePayProjBaseCalc* TfrmPaycheckProjections::CreateCalcPage(int aIndex)
{
    TframePayProjBaseCalcClass c = PayProjCalcFrameClasses().ByTitle(pgctrlCalcPages->tabText(aIndex));
    QWidget* tab = pgctrlCalcPages->widget(aIndex);
    if (!c || !tab || !FdmPayCalcs || !FdmProjPrint)
        return nullptr;
    TframePayProjBaseCalc* page = c->Create(tab, *FdmProjPrint, *FdmPayCalcs);
    tab->layout()->addWidget(page);
    FCalcPages.push_back(page);
    tab->setProperty("payProjPage", QVariant::fromValue(page));
    SkinChanged();
    return page;
}

void TfrmPaycheckProjections::UpdateCalcPage(int aIndex)
{
    TframePayProjBaseCalc* page = CalcPage(aIndex, true);
    if (!page)
        return;
    page->ActivePerson = FActivePerson;
    page->SetActiveScenario(FActiveScenario);
    page->UpdateDisplay();
}

// ---- Loading and saving -----------------------------------------------------------------

void TfrmPaycheckProjections::AfterCreate()
{
    core::TQARNBaseForm::AfterCreate();
    LoadClient(false);
    core::QueueCall(this, [this] { FitInputWidth(); });
}

void TfrmPaycheckProjections::LoadClient(bool aResetPlans)
{
    if (!FdmPayCalcs || !FframeInput)
        return;
    engine::TRetireCalcs& calcs = FdmPayCalcs->RetireCalcs();
    engine::TRetirePerson& R = calcs.Client();
    TPaycheck& P = activePaycheck();
    FframeInput->StartLoading();
    try {
        payproj::ConfigureTSAPlan(P, R, aResetPlans);
        payproj::Configure457Account(P, R, aResetPlans);
        clients::TdmMaster& master = FdmPayCalcs->Master();
        payproj::LoadProjectionInputs(master.GetCSDataset(FActivePerson), calcs);
        if (!FOtherActsLoaded || FOtherActsPerson != FActivePerson) {
            calcs.SavingsActs().Clear();
            FdmPayCalcs->OtherActs().LoadLiteSavingsActs(master.ClientID(), static_cast<int>(FActivePerson), calcs.SavingsActs());
            FOtherActsLoaded = true;
            FOtherActsPerson = FActivePerson;
        }
        FframeInput->AssignToEditors();
        if (FframeQuickChange)
            FframeQuickChange->SetPaycheck(&activePaycheck());
    } catch (...) {
        FframeInput->EndLoading();
        throw;
    }
    FframeInput->EndLoading();
    InputDataChanged(false);
}

void TfrmPaycheckProjections::SaveClient()
{
    if (!FdmPayCalcs || !FframeInput)
        return;
    engine::TRetireCalcs& calcs = FdmPayCalcs->RetireCalcs();
    clients::TdmMaster& master = FdmPayCalcs->Master();
    payproj::SaveProjectionInputs(master.GetCSDataset(FActivePerson), calcs);
    FframeInput->SaveOtherAccounts();
    if (FOtherActsLoaded)
        FdmPayCalcs->OtherActs().LiteUpdateDeleteSavingsActs(master.ClientID(), static_cast<int>(FOtherActsPerson), calcs.SavingsActs());
}

// ---- Recalculation ----------------------------------------------------------------------

void TfrmPaycheckProjections::InputDataChanged(bool aNotify)
{
    payproj::Configure457Account(activePaycheck(), FdmPayCalcs->RetireCalcs().Client(), false);
    FframeInput->AssignFromEditors();
    if (aNotify && OnDataChanged)
        OnDataChanged(this);
    // The pages redraw once the current event has finished.
    if (FUpdatePending)
        return;
    FUpdatePending = true;
    core::QueueCall(this, [this] {
        FUpdatePending = false;
        UpdateCalcs();
    });
}

void TfrmPaycheckProjections::UpdateCalcs()
{
    if (FframeQuickChange) {
        pnlFooter->setVisible(FframeQuickChange->IsVisible());
        if (FframeQuickChange->IsVisible())
            pnlFooter->setFixedHeight(FframeQuickChange->RequiredHeight() + 14);
    }
    if (FframeInput)
        FframeInput->UpdateCalcs();
    for (int i = 0; i < pgctrlCalcPages->count(); ++i) {
        if (i == pgctrlCalcPages->currentIndex())
            UpdateCalcPage(i);
        else if (TframePayProjBaseCalc* p = CalcPage(i, false))
            p->DataChanged();
    }
}

void TfrmPaycheckProjections::EmployerFileChanged()
{
    if (FframeInput)
        FframeInput->EmployerFileChanged();
    LoadClient(true);
    UpdateCalcs();
}

void TfrmPaycheckProjections::SetupDataChanged(bool aDataChanged)
{
    if (FframeInput)
        FframeInput->SetupDataChanged(aDataChanged);
}

void TfrmPaycheckProjections::SkinChanged()
{
    for (TframePayProjBaseCalc* p : FCalcPages)
        p->SkinChanged();
}

bool TfrmPaycheckProjections::HasCostToWaitTab() const
{
    for (TframePayProjBaseCalc* p : FCalcPages)
        if (p->IsCTW())
            return true;
    return false;
}

// ---- Printing ---------------------------------------------------------------------------

void TfrmPaycheckProjections::PreparePrint()
{
    if (!FdmPayCalcs || !FframeInput)
        return;
    payproj::AssignPaycheckToClient(FActiveScenario, false, activePaycheck(), FdmPayCalcs->RetireCalcs().Client());
    FdmProjPrint->PreparePrint(static_cast<int>(FframeInput->ActiveScenario()));
    for (int i = 0; i < pgctrlCalcPages->count(); ++i)
        UpdateCalcPage(i);
    for (TframePayProjBaseCalc* p : FCalcPages)
        p->PreparePrint();
}

void TfrmPaycheckProjections::GetGraphics(core::TQARNReportGraphics& aGraphics)
{
    for (int i = 0; i < aGraphics.Count(); ++i)
        for (TframePayProjBaseCalc* p : FCalcPages)
            if (p->GetGraphic(*aGraphics.Items(i)))
                break;
}

// ---- Showing ----------------------------------------------------------------------------

void TfrmPaycheckProjections::showEvent(QShowEvent* aEvent)
{
    core::TQARNBaseForm::showEvent(aEvent);
    FShowing = true;
    if (FframeInput)
        FframeInput->Activate();
}

// The accounts editor floats over the window: it goes with the view, its rows kept.
void TfrmPaycheckProjections::hideEvent(QHideEvent* aEvent)
{
    core::TQARNBaseForm::hideEvent(aEvent);
    if (FframeInput && !aEvent->spontaneous())
        FframeInput->CloseOtherAccounts();
}

void TfrmPaycheckProjections::resizeEvent(QResizeEvent* aEvent)
{
    core::TQARNBaseForm::resizeEvent(aEvent);
    if (FframeQuickChange)
        FframeQuickChange->UpdateDisplay();
}

} // namespace qarn::paycheck::ui
