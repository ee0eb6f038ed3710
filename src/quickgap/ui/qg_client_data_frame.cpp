#include "quickgap/ui/qg_client_data_frame.h"

#include "clients/client_data_store.h"
#include "clients/ui/plan_pick_combo.h"
#include "core/ui/wait_cursor.h"
#include "db/db_dataset.h"
#include "engine/projection/retire_calcs.h"
#include "plans/pension_manager.h"
#include "plans/store/plan_catalogue.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/qg_editors.h"
#include "quickgap/ui/qg_method_dialogs.h"
#include "quickgap/ui/retire_plan_menu_mgr.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/pension_config.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

// An editor with the drop-down button that opens the income-need panel.
QWidget* withDropDown(QWidget* aEditor, const std::function<void()>& aOpen)
{
    auto* w = new QWidget(aEditor->parentWidget());
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(aEditor);
    auto* b = new QToolButton(w);
    b->setArrowType(Qt::DownArrow);
    b->setAutoRaise(true);
    b->setObjectName(aEditor->objectName() + QStringLiteral("DropDown"));
    QObject::connect(b, &QToolButton::clicked, w, aOpen);
    h->addWidget(b);
    h->addStretch();
    return w;
}

QWidget* scrolled(QWidget* aParent, QWidget** aContent)
{
    auto* area = new QScrollArea(aParent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    *aContent = new QWidget(area);
    area->setWidget(*aContent);
    return area;
}

} // namespace

TframeQGClientData::TframeQGClientData(QWidget* aOwner, TdmFedPenData& aData, engine::TRetireCalcs& aRetireCalcs)
    : core::TQARNBaseFrame(aOwner), FData(aData), FRetireCalcs(aRetireCalcs)
{
    setObjectName(QStringLiteral("TframeQGClientData"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    auto* head = new QWidget(this);
    FForm = new QFormLayout(head);
    FForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    lay->addWidget(head);

    lgInflation = new QGroupBox(QStringLiteral("Inflation"), head);
    auto* inf = new QFormLayout(lgInflation);
    auto pct = [&](QWidget* parent, const char* aName) {
        return MakeNumberEdit(parent, QString::fromLatin1(aName), 2, 0, 12, {}, QStringLiteral("%"), 70);
    };
    curInflationPreRetire = pct(lgInflation, "curInflationPreRetire");
    curInflationRetire = pct(lgInflation, "curInflationRetire");
    inf->addRow(QStringLiteral("Before Retirement:"), curInflationPreRetire);
    inf->addRow(QStringLiteral("During Retirement:"), curInflationRetire);
    FForm->addRow(lgInflation);
    curInflation = pct(head, "curInflation");
    FForm->addRow(QStringLiteral("Inflation Rate"), curInflation);
    chkIncludeSpouse = new QCheckBox(QStringLiteral("Include Spouse in Illustration"), head);
    chkIncludeSpouse->setObjectName(QStringLiteral("chkIncludeSpouse"));
    FForm->addRow(chkIncludeSpouse);

    FfrmNeedMethod = new TfrmQGIncomeNeedMethod(this);
    FfrmNeedMethod->setObjectName(QStringLiteral("FfrmNeedMethod"));
    curNeedPercent = MakeNumberEdit(head, QStringLiteral("curNeedPercent"), 2, 10, 500, {}, QStringLiteral("%"), 70);
    curNeedDollar = MakeNumberEdit(head, QStringLiteral("curNeedDollar"), 0, 0, 9999999, QStringLiteral("$"), {}, 80);
    edtNeedBoth = new QLineEdit(head);
    edtNeedBoth->setObjectName(QStringLiteral("edtNeedBoth"));
    edtNeedBoth->setReadOnly(true);
    edtNeedBoth->setMinimumWidth(120);
    auto open = [this](QWidget* below) { return [this, below] { popupNeedMethod(below); }; };
    // Down or Enter in a need editor opens the drop-down, as its button does.
    for (QWidget* e : std::initializer_list<QWidget*>{curNeedPercent, curNeedDollar, edtNeedBoth})
        e->installEventFilter(this);
    FNeedPercentRow = withDropDown(curNeedPercent, open(curNeedPercent));
    FNeedDollarRow = withDropDown(curNeedDollar, open(curNeedDollar));
    FNeedBothRow = withDropDown(edtNeedBoth, open(edtNeedBoth));
    FForm->addRow(QStringLiteral("Percent of Income Needed in Retirement"), FNeedPercentRow);
    FForm->addRow(QStringLiteral("Monthly Income Needed in Retirement in Today's Dollars"), FNeedDollarRow);
    FForm->addRow(QStringLiteral("Percent of Income Needed in Retirement"), FNeedBothRow);

    lgClientSpouse = new QTabWidget(this);
    lgClientSpouse->setObjectName(QStringLiteral("lgClientSpouse"));
    lay->addWidget(lgClientSpouse, 1);
    clients::TdmMaster& master = FData.Master();
    settings::TPensionConfig& cfg = settings::Config()->Get<settings::TPensionConfig>();
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        QWidget* content = nullptr;
        QWidget* tab = scrolled(lgClientSpouse, &content);
        lgClientSpouse->addTab(tab, cs == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
        auto* person = new TQGPersonDataFields(this, master, FRetireCalcs, FRetireCalcs.Person(cs), content);
        person->SetViewSettings(cfg.QuickGapDBAlwaysShowAddFundsYOSPrompts, cfg.QuickGapAlwaysShowCashActPayoutStartMethod);
        person->OnDataChanged = [this](TQGPersonDataFields*, bool aUpdate) { doDataChanged(aUpdate); };
        person->OnDOBChanged = [this](TQGPersonDataFields* aSender, int aKind) {
            TQGPersonDataFields& other = aSender == FClient ? *FSpouse : *FClient;
            if (aKind == 0)
                other.SetSpousesDOB(aSender->Inputs().DOB);
            else
                other.SetDOB(aSender->Inputs().SpouseDOB);
        };
        person->GetSpousesDOB = [this, cs] { return (cs == TClientSpouse::csClient ? FSpouse : FClient)->DOB(); };
        person->OnRetirePlanChanged = [this](TQGPersonDataFields*) {
            if (OnRetirePlanChanged)
                OnRetirePlanChanged();
        };
        person->OnEditSetup = [this](TQGPersonDataFields* aSender, const QString& aName, const QString& aDetails) {
            if (OnEditSetup)
                OnEditSetup(aSender, aName, aDetails);
        };
        person->OnEditCustomRetirePlan = [this](TQGPersonDataFields* aSender, int aPlanID) {
            if (OnEditCustomRetirePlan)
                OnEditCustomRetirePlan(aSender, aPlanID);
        };
        (cs == TClientSpouse::csClient ? FClient : FSpouse) = person;
        if (auto* plan = qobject_cast<clients::TPlanPickCombo*>(person->Editor(QStringLiteral("icbRetirePlan")))) {
            plan->Combo()->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(plan->Combo(), &QWidget::customContextMenuRequested, this, [this, plan](const QPoint& aAt) {
                PrepareVisiblePlansMenu();
                dxpumVisiblePlans->popup(plan->Combo()->mapToGlobal(aAt));
            });
        }
    }
    FPlanVisibleMgr = new TRetirePlanMenuMgr(this, false, cfg);
    dxpumVisiblePlans = new QMenu(this);
    dxpumVisiblePlans->setObjectName(QStringLiteral("dxpumVisiblePlans"));
    // Queued: Enter on a check item closes the menu before the item toggles.
    connect(dxpumVisiblePlans, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { VisiblePlansMenuClosed(); }); });

    connect(chkIncludeSpouse, &QCheckBox::clicked, this, [this] { includeSpouseClick(); });
    for (QDoubleSpinBox* e : {curInflationPreRetire, curInflationRetire, curInflation, curNeedPercent, curNeedDollar})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this] {
            if (FLockCount > 0)
                return;
            const TQGHouseholdInputs before = FHousehold;
            pullHousehold();
            const bool same = before.OneInflation == FHousehold.OneInflation &&
                              before.PreRetireInflation == FHousehold.PreRetireInflation &&
                              before.RetireInflation == FHousehold.RetireInflation && before.NeedPercent == FHousehold.NeedPercent &&
                              before.NeedDollar == FHousehold.NeedDollar;
            if (!same)
                doDataChanged(false);
        });
    FfrmNeedMethod->OnChanged = [this] {
        FHousehold.Need = FfrmNeedMethod->Values();
        refreshNeedBoth();
        if (FLockCount == 0)
            doDataChanged(true);
    };
    connect(lgClientSpouse, &QTabWidget::currentChanged, this, [this] {
        if (OnClientSpouseFocusChanged)
            OnClientSpouseFocusChanged();
    });
}

TframeQGClientData::~TframeQGClientData() = default;

void TframeQGClientData::popupNeedMethod(QWidget* aBelow)
{
    FfrmNeedMethod->SetValues(FHousehold.Need);
    FfrmNeedMethod->SetShowIncomeNeedsEditors(HasSpouse());
    FfrmNeedMethod->Popup(aBelow);
}

bool TframeQGClientData::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aEvent->type() == QEvent::KeyPress && (aWatched == curNeedPercent || aWatched == curNeedDollar || aWatched == edtNeedBoth)) {
        const int k = static_cast<QKeyEvent*>(aEvent)->key();
        if (k == Qt::Key_Down || k == Qt::Key_Return || k == Qt::Key_Enter) {
            // A typed value counts before the drop-down shows the values.
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(aWatched); spin && k != Qt::Key_Down)
                emit spin->editingFinished();
            popupNeedMethod(static_cast<QWidget*>(aWatched));
            return true;
        }
    }
    return core::TQARNBaseFrame::eventFilter(aWatched, aEvent);
}

void TframeQGClientData::PrepareVisiblePlansMenu()
{
    if (!FPlanVisibleMgr->Initialized()) {
        core::TWaitCursor wait;
        plans::TPensionPlanAbstracts all;
        plans::PensionManager().GetPensionPlans(all, plans::TPensionPlanCountries{plans::TPensionPlanCountry::ppcUS}, true, false, {}, {});
        FPlanVisibleMgr->InitMenu(dxpumVisiblePlans, all);
    }
    FPlanVisibleMgr->PrepareForPopup();
}

void TframeQGClientData::VisiblePlansMenuClosed()
{
    if (FPlanVisibleMgr->DataChanged() && OnPlanVisibilityChanged)
        OnPlanVisibilityChanged();
}

void TframeQGClientData::RefillPlanLists()
{
    FClient->RefillPlans();
    FSpouse->RefillPlans();
}

bool TframeQGClientData::HasSpouse() const { return chkIncludeSpouse->isChecked(); }

TClientSpouse TframeQGClientData::ClientSpouseShowing() const
{
    return HasSpouse() && lgClientSpouse->currentIndex() == 1 ? TClientSpouse::csSpouse : TClientSpouse::csClient;
}

void TframeQGClientData::ShowPerson(TClientSpouse aCS)
{
    lgClientSpouse->setCurrentIndex(aCS == TClientSpouse::csSpouse && HasSpouse() ? 1 : 0);
}

void TframeQGClientData::SetSingleInflation(bool aValue)
{
    if (aValue == FUseSingleInflation)
        return;
    FUseSingleInflation = aValue;
    UpdateControls(false);
}

void TframeQGClientData::pullHousehold()
{
    FHousehold.PreRetireInflation = curInflationPreRetire->value();
    FHousehold.RetireInflation = curInflationRetire->value();
    FHousehold.OneInflation = curInflation->value();
    FHousehold.IncludeSpouse = chkIncludeSpouse->isChecked();
    FHousehold.NeedPercent = curNeedPercent->value();
    FHousehold.NeedDollar = curNeedDollar->value();
}

void TframeQGClientData::pushHousehold()
{
    ++FLockCount;
    curInflationPreRetire->setValue(FHousehold.PreRetireInflation);
    curInflationRetire->setValue(FHousehold.RetireInflation);
    curInflation->setValue(FHousehold.OneInflation);
    chkIncludeSpouse->setChecked(FHousehold.IncludeSpouse);
    curNeedPercent->setValue(FHousehold.NeedPercent);
    curNeedDollar->setValue(FHousehold.NeedDollar);
    FfrmNeedMethod->SetValues(FHousehold.Need);
    refreshNeedBoth();
    --FLockCount;
}

void TframeQGClientData::loadPerson(TQGPersonDataFields& aPerson)
{
    aPerson.LoadData();
    engine::TEmploymentHistory& history = aPerson.Person().PlanHistory();
    const DateTime start = history.StartDate();
    FData.GetPlanHistory(FData.Master().PersonID(aPerson.CS()), history);
    history.SetStartDate(start);
    // A history of one full-time period is no history.
    if (history.Count() > 0 && !history.HasHistory())
        history.Clear();
}

void TframeQGClientData::LoadData()
{
    ++FLockCount;
    clients::TdmMaster& master = FData.Master();
    const double defaultPercent = settings::Config()->Get<settings::TDefaultSetup>().PercentOfIncome;
    LoadHouseholdInputs(FData.dsqPension(), master.PersonID(TClientSpouse::csSpouse) > 0, defaultPercent, FHousehold);
    pushHousehold();
    FClient->SetHasSpouse(FHousehold.IncludeSpouse);
    loadPerson(*FClient);
    if (master.PersonID(TClientSpouse::csSpouse) > 0)
        loadPerson(*FSpouse);
    --FLockCount;
    AssignFromEditors();
    UpdateControls(true);
}

void TframeQGClientData::SaveData()
{
    pullHousehold();
    SaveHouseholdInputs(FData.dsqPension(), FHousehold);
    FClient->SaveData();
    FData.SetPlanHistory(FData.Master().PersonID(TClientSpouse::csClient), FClient->Person().PlanHistory());
    if (FSpouse->DataLoaded()) {
        FSpouse->SaveData();
        FData.SetPlanHistory(FData.Master().PersonID(TClientSpouse::csSpouse), FSpouse->Person().PlanHistory());
    }
}

TQGAssignContext TframeQGClientData::assignContext(TClientSpouse aCS) const
{
    TQGAssignContext c;
    const QString role = aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
    c.FirstName = FData.Master().PersonsFirstName(aCS, role);
    c.HasSpouse = HasSpouse();
    if (c.HasSpouse)
        c.PartnerDOB = (aCS == TClientSpouse::csClient ? FSpouse : FClient)->Inputs().DOB;
    c.IsClient = aCS == TClientSpouse::csClient;
    return c;
}

void TframeQGClientData::AssignFromEditors()
{
    if (FLockCount > 0)
        return;
    ++FLockCount;
    FRetireCalcs.ActMgr().BeginUpdate();
    try {
        AssignHouseholdToCalcs(FHousehold, FUseSingleInflation, FRetireCalcs);
        FClient->AssignFromEditors(assignContext(TClientSpouse::csClient));
        if (HasSpouse())
            FSpouse->AssignFromEditors(assignContext(TClientSpouse::csSpouse));
        // The claiming models follow the pay and dates just copied.
        if (FClient->SSData())
            FClient->UpdateSocialSecurityModels(true);
    } catch (...) {
        FRetireCalcs.ActMgr().EndUpdate();
        --FLockCount;
        throw;
    }
    FRetireCalcs.ActMgr().EndUpdate();
    --FLockCount;
}

void TframeQGClientData::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes, const QString& aActUniqueName)
{
    if (FLockCount > 0)
        return;
    ++FLockCount;
    AssignCalcsToHousehold(FRetireCalcs, FUseSingleInflation, aAssignAll || aDataTypes.Contains(plans::TRetireSavingsSolution::cvInflation),
                           aAssignAll || aDataTypes.Contains(plans::TRetireSavingsSolution::cvRetireIncomeNeeded), FHousehold);
    pushHousehold();
    FClient->AssignToEditors(aAssignAll, aDataTypes, aActUniqueName);
    if (HasSpouse())
        FSpouse->AssignToEditors(aAssignAll, aDataTypes, aActUniqueName);
    --FLockCount;
}

void TframeQGClientData::refreshNeedBoth()
{
    const bool dollar = FHousehold.Need.Method == TRetireIncomeTaxNeutralMethod::ritnmDollar;
    if (auto* label = qobject_cast<QLabel*>(FForm->labelForField(FNeedBothRow)))
        label->setText(dollar ? QStringLiteral("Monthly Retirement Income Needed in Today's Dollars")
                              : QStringLiteral("Percent of Income Needed in Retirement"));
    edtNeedBoth->setText(NeedDisplayText(FHousehold.Need, true));
}

void TframeQGClientData::UpdateControls(bool aUpdateCS)
{
    if (FLockCount > 0)
        return;
    const bool spouse = HasSpouse();
    const bool dollar = FHousehold.Need.Method == TRetireIncomeTaxNeutralMethod::ritnmDollar;
    FForm->setRowVisible(lgInflation, !FUseSingleInflation);
    FForm->setRowVisible(curInflation, FUseSingleInflation);
    FForm->setRowVisible(FNeedPercentRow, !spouse && !dollar);
    FForm->setRowVisible(FNeedDollarRow, !spouse && dollar);
    FForm->setRowVisible(FNeedBothRow, spouse);
    lgClientSpouse->setTabVisible(1, spouse);
    lgClientSpouse->tabBar()->setVisible(spouse);
    if (spouse)
        refreshNeedBoth();
    if (aUpdateCS) {
        FClient->SetHasSpouse(spouse);
        FClient->UpdateControls();
        if (spouse) {
            FSpouse->UpdateControls();
            FSpouse->SetAllowSocialSecurity(FClient->Inputs().SSStartMethod != TSocialSecurityStartMethod::sssmScenario);
        }
    }
}

bool TframeQGClientData::GetDataErrors(QStringList* aMsgs)
{
    if (aMsgs)
        aMsgs->clear();
    bool has = FClient->GetDataErrors(aMsgs);
    if (HasSpouse())
        has = FSpouse->GetDataErrors(aMsgs) || has;
    return has;
}

void TframeQGClientData::AfterLoaded()
{
    show();
    (FUseSingleInflation ? curInflation : curInflationPreRetire)->setFocus();
    AfterCalcUpdateControls();
}

void TframeQGClientData::AfterCalcUpdateControls()
{
    FClient->AfterCalcUpdateControls();
    if (HasSpouse())
        FSpouse->AfterCalcUpdateControls();
}

bool TframeQGClientData::CanSSValueBeUpdated() const
{
    return FClient->CanSSValueBeUpdated() || (HasSpouse() && FSpouse->CanSSValueBeUpdated());
}

void TframeQGClientData::UpdateSSValues()
{
    FClient->UpdateSSValues();
    if (HasSpouse())
        FSpouse->UpdateSSValues();
}

void TframeQGClientData::ClearOldSSValue()
{
    FClient->ClearOldSSValue();
    if (HasSpouse())
        FSpouse->ClearOldSSValue();
}

void TframeQGClientData::ScrollNextPensionPlan() { Person(ClientSpouseShowing()).SelectNextRetirePlan(); }
void TframeQGClientData::ScrollPriorPensionPlan() { Person(ClientSpouseShowing()).SelectPriorRetirePlan(); }

void TframeQGClientData::SetIncludeSpouse(bool aValue)
{
    chkIncludeSpouse->setChecked(aValue);
    includeSpouseClick();
}

void TframeQGClientData::includeSpouseClick()
{
    if (FLockCount > 0)
        return;
    pullHousehold();
    clients::TdmMaster& master = FData.Master();
    if (chkIncludeSpouse->isChecked() && master.PersonID(TClientSpouse::csSpouse) <= 0) {
        const DateTime clientsSpouseDOB = FClient->Inputs().SpouseDOB;
        const DateTime projectionSpousesDOB = FRetireCalcs.Person(TClientSpouse::csClient).SpousesDOB();
        master.AddPerson(TClientSpouse::csSpouse);
        ++FLockCount;
        loadPerson(*FSpouse);
        --FLockCount;
        FAddedSpouse = TAddedSpouse{FSpouse->Inputs(), clientsSpouseDOB, projectionSpousesDOB};
    } else if (chkIncludeSpouse->isChecked() && !FSpouse->DataLoaded()) {
        ++FLockCount;
        loadPerson(*FSpouse);
        --FLockCount;
    } else if (!chkIncludeSpouse->isChecked() && FAddedSpouse && FSpouse->Inputs() == FAddedSpouse->Spouse) {
        dropAddedSpouse();
    }
    doDataChanged(true);
}

void TframeQGClientData::dropAddedSpouse()
{
    db::TDBDataset& spouse = FData.Master().GetCSDataset(TClientSpouse::csSpouse);
    spouse.First();
    if (!spouse.IsEmpty())
        spouse.Delete();
    FSpouse->UnloadData();
    // The spouse's date of birth that the new spouse row gave the client goes with it, in the
    // inputs and in the projection's person (which took it from the spouse's).
    FClient->SetSpousesDOB(FAddedSpouse->ClientsSpouseDOB);
    FRetireCalcs.Person(TClientSpouse::csClient).SetSpousesDOB(FAddedSpouse->ProjectionSpousesDOB);
    FAddedSpouse.reset();
}

void TframeQGClientData::doDataChanged(bool aUpdateCS)
{
    if (FLockCount > 0)
        return;
    UpdateControls(aUpdateCS);
    if (OnDataChanged)
        OnDataChanged(this, aUpdateCS);
}

} // namespace qarn::quickgap
