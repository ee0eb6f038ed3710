#include "paycheck/ui/fed_1040_analysis.h"

#include "core/ui/ui_queue.h"
#include "core/ui/wait_cursor.h"
#include "paycheck/paycheck_print.h"
#include "paycheck/ui/fed_1040_input_frame.h"
#include "paycheck/ui/fed_1040_values_frame.h"
#include "paycheck/ui/paycheck_comparison_frame.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using CS = TClientSpouse;

Tfrm1040Analysis::Tfrm1040Analysis(QWidget* aOwner) : TQARNBaseForm(aOwner), FPaySetup(PaySetup())
{
    setWindowTitle(QStringLiteral("1040 Input"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    FInputPanel = new QWidget(this);
    auto* inLay = new QVBoxLayout(FInputPanel);
    inLay->setContentsMargins(0, 0, 0, 0);
    FInputScroll = new QScrollArea(FInputPanel);
    FInputScroll->setWidgetResizable(true);
    FInputScroll->setFrameShape(QFrame::NoFrame);
    Fframe1040Input = new Tframe1040Input(FInputScroll);
    FInputScroll->setWidget(Fframe1040Input);
    inLay->addWidget(FInputScroll, 1);
    FFooter = new QWidget(FInputPanel);
    auto* footLay = new QVBoxLayout(FFooter);
    footLay->setContentsMargins(0, 2, 0, 4);
    auto* line = new QFrame(FFooter);
    line->setFrameShape(QFrame::HLine);
    line->setLineWidth(2);
    footLay->addWidget(line);
    FShowCalcsButton = new QPushButton(QStringLiteral("Show 104&0 Analysis"), FFooter);
    footLay->addWidget(FShowCalcsButton, 0, Qt::AlignHCenter);
    inLay->addWidget(FFooter);
    lay->addWidget(FInputPanel);

    FAnalysisPanel = new QWidget(this);
    auto* anLay = new QVBoxLayout(FAnalysisPanel);
    anLay->setContentsMargins(0, 0, 0, 0);
    FAnalysisHeader = new QWidget(FAnalysisPanel);
    auto* headLay = new QHBoxLayout(FAnalysisHeader);
    headLay->setContentsMargins(0, 4, 0, 4);
    FShowInputButton = new QPushButton(QStringLiteral("Show 104&0 Input"), FAnalysisHeader);
    headLay->addWidget(FShowInputButton, 0, Qt::AlignHCenter);
    anLay->addWidget(FAnalysisHeader);
    auto* calcScroll = new QScrollArea(FAnalysisPanel);
    calcScroll->setWidgetResizable(true);
    calcScroll->setFrameShape(QFrame::NoFrame);
    FCalcArea = new QWidget(calcScroll);
    auto* calcLay = new QHBoxLayout(FCalcArea);
    calcLay->setContentsMargins(0, 0, 0, 0);
    calcLay->setSpacing(5);
    calcLay->addStretch();
    calcScroll->setWidget(FCalcArea);
    anLay->addWidget(calcScroll, 1);
    lay->addWidget(FAnalysisPanel, 1);
    FAnalysisHeader->hide();

    Fframe1040Input->OnDataChanged = [this](QObject*) { core::QueueCall(this, [this] { inputDataChanged(); }); };
    connect(FShowCalcsButton, &QPushButton::clicked, this, [this] { ShowCalcs(); });
    connect(FShowInputButton, &QPushButton::clicked, this, [this] { ShowInput(); });
}

Tfrm1040Analysis::~Tfrm1040Analysis()
{
    FDestroying = true;
    if (FdmPayCalcs)
        FdmPayCalcs->Federal().OnGetActiveScenario = nullptr;
    // The frames read the data module while they go, so they go before this view does.
    delete FframePayCalcs;
    delete Fframe1040Values;
}

void Tfrm1040Analysis::SetdmPayCalcs(TdmPayCalc* aValue)
{
    FdmPayCalcs = aValue;
    Fframe1040Input->SetdmPayCalcs(aValue);
    if (FdmPayCalcs)
        FdmPayCalcs->Federal().OnGetActiveScenario = [this](TFed1040Calcs*, IT aOffered, IT& aScenario) {
            getActiveScenario(aOffered, aScenario);
        };
}

void Tfrm1040Analysis::getActiveScenario(IT aOffered, IT& aScenario)
{
    if (!FframePayCalcs && !FDestroying)
        CreateNextCalcFrame(false);
    if (!FframePayCalcs || (FdmPayCalcs && FdmPayCalcs->PreparingPrint())) {
        aScenario = aOffered;
        return;
    }
    aScenario = FframePayCalcs->Prop1Scenario();
}

bool Tfrm1040Analysis::ShowingInput() const { return !FInputPanel->isHidden(); }

void Tfrm1040Analysis::ShowInput()
{
    FInputPanel->show();
    FAnalysisHeader->hide();
    if (FframePayCalcs)
        FframePayCalcs->SetAllControlsDisabled(true);
    if (Fframe1040Values)
        Fframe1040Values->SetAllControlsDisabled(true);
    fitInputPanel();
    if (OnStateChanged)
        OnStateChanged(this);
}

void Tfrm1040Analysis::ShowCalcs()
{
    FInputPanel->hide();
    FAnalysisHeader->show();
    if (!FFinishedLoadingCalcFrames)
        CreateNextCalcFrame(true);
    Fframe1040Input->AssignFromEditors();
    if (FframePayCalcs)
        FframePayCalcs->SetAllControlsDisabled(false);
    if (Fframe1040Values) {
        Fframe1040Values->SetAllControlsDisabled(false);
        Fframe1040Values->AssignAll();
    }
    if (OnStateChanged)
        OnStateChanged(this);
}

void Tfrm1040Analysis::showEvent(QShowEvent* aEvent)
{
    TQARNBaseForm::showEvent(aEvent);
    if (!FdmPayCalcs)
        return;
    FdmPayCalcs->Federal().Invalidate();
    if (FFinishedLoadingCalcFrames)
        Fframe1040Input->AssignFromEditors();
    else
        queueNextStep();
}

void Tfrm1040Analysis::queueNextStep()
{
    if (FStepQueued || FDestroying || FFinishedLoadingCalcFrames)
        return;
    FStepQueued = true;
    core::QueueCall(this, [this] {
        FStepQueued = false;
        if (FDestroying || FFinishedLoadingCalcFrames)
            return;
        if (!CreateNextCalcFrame(false))
            queueNextStep();
    });
}

bool Tfrm1040Analysis::CreateNextCalcFrame(bool aAll)
{
    if (!FdmPayCalcs || FDestroying || FBuilding)
        return FFinishedLoadingCalcFrames;
    const core::TWaitCursor wait;
    struct Building {
        bool& f;
        explicit Building(bool& f) : f(f) { f = true; }
        ~Building() { f = false; }
    } building(FBuilding);
    auto* calcLay = static_cast<QHBoxLayout*>(FCalcArea->layout());
    do {
        if (FFinishedLoadingCalcFrames)
            break;
        if (!FframePayCalcs) {
            FframePayCalcs = new TframePayCalcs(FCalcArea, *FdmPayCalcs, TPaycheckIllFor::pif1040);
            FframePayCalcs->hide();
            calcLay->insertWidget(0, FframePayCalcs, 0, Qt::AlignTop);
            FframePayCalcs->SetAllControlsDisabled(!aAll && ShowingInput());
            FframePayCalcs->SetHasSpousePaycheck(FdmPayCalcs->SpouseVisible());
            FframePayCalcs->OnUpdateActionStates = [this](QObject*) {
                if (OnStateChanged)
                    OnStateChanged(this);
            };
            IT proposed = IT::pitProposed1;
            switch (FPaySetup.Initial1040Ill) {
            case settings::T1040InitialIll::tfiiWholeYear: proposed = IT::pitWholeYear; break;
            case settings::T1040InitialIll::tfiiPartialYear: proposed = IT::pitPartialYear; break;
            case settings::T1040InitialIll::tfiiProposed1: proposed = IT::pitProposed1; break;
            case settings::T1040InitialIll::tfiiActivePaycheck:
                proposed = FActiveScenario == IT::pitCurrent ? IT::pitProposed1 : FActiveScenario;
                break;
            }
            FframePayCalcs->SetProp1Scenario(proposed);
            FframePayCalcs->SetActivePerson(CS::csClient);
            FframePayCalcs->OnScenarioChanged = [this](QObject*) { syncScenario(); };
            FframePayCalcs->OnDataChanged = [this](QObject*) {
                if (FframePayCalcs)
                    FdmPayCalcs->Federal().GetReturn(FframePayCalcs->Prop1Scenario()).Invalidate();
                core::QueueCall(this, [this] { calcsDataChanged(); });
            };
        } else if (!FUpdatedPaycheckWidth) {
            sizeFrames();
            if (!FUpdatedPaycheckWidth) {
                FUpdatedPaycheckWidth = true; // a frame that cannot report a size keeps its own
                core::QueueCall(this, [this] { sizeFrames(); });
            }
        } else if (!Fframe1040Values) {
            Fframe1040Values = new Tframe1040Values(FCalcArea, FdmPayCalcs->Federal());
            Fframe1040Values->hide();
            calcLay->insertWidget(1, Fframe1040Values, 0, Qt::AlignTop);
            Fframe1040Values->SetAllControlsDisabled(!aAll && ShowingInput());
            Fframe1040Values->OnSetFederalRefund = [this](QObject*, Money v) { setRefund(v); };
            Fframe1040Values->OnChangeFederalRefund = [this](QObject*, TFedRefundChange aDirection) {
                if (!FframePayCalcs)
                    return;
                FframePayCalcs->ChangeAllowances(TPaycheckCalcColumn::pcsProposed1, aDirection == TFedRefundChange::frcDecrease ? 1 : -1,
                                                 true);
                FdmPayCalcs->Federal().Invalidate();
                Fframe1040Values->AssignAll();
            };
            syncScenario();
            Fframe1040Values->SetHasSpouse(FdmPayCalcs->SpouseVisible());
            TEmployer* er = FdmPayCalcs->Paycheck(CS::csClient, IT::pitCurrent).Employer();
            Fframe1040Values->SetClientHasERMatch(er && er->TSA().HasERContrib());
            TEmployer* ser = FdmPayCalcs->SpouseVisible() ? FdmPayCalcs->Paycheck(CS::csSpouse, IT::pitCurrent).Employer() : nullptr;
            Fframe1040Values->SetSpouseHasERMatch(ser && ser->TSA().HasERContrib());
        } else if (!FUpdated1040Width) {
            sizeFrames();
            FUpdated1040Width = true;
        } else if (FframePayCalcs->isHidden()) {
            FframePayCalcs->show();
        } else if (Fframe1040Values->isHidden()) {
            Fframe1040Values->show();
        } else {
            core::QueueCall(this, [this] { sizeFrames(); });
            FFinishedLoadingCalcFrames = true;
        }
    } while (aAll && !FFinishedLoadingCalcFrames);
    return FFinishedLoadingCalcFrames;
}

void Tfrm1040Analysis::sizeFrames()
{
    if (FframePayCalcs) {
        FframePayCalcs->setFixedWidth(FframePayCalcs->RequiredWidth() + 10);
        FUpdatedPaycheckWidth = true;
    }
    if (Fframe1040Values) {
        Fframe1040Values->setFixedWidth(Fframe1040Values->RequiredWidth() + 10);
        FUpdated1040Width = true;
    }
}

void Tfrm1040Analysis::syncScenario()
{
    if (!FframePayCalcs || !Fframe1040Values)
        return;
    FdmPayCalcs->Federal().Invalidate();
    Fframe1040Values->SetProposedScenario(FframePayCalcs->Prop1Scenario());
    Fframe1040Values->AssignProposed();
}

void Tfrm1040Analysis::inputDataChanged()
{
    if (Fframe1040Values)
        RefreshDisplay();
    if (OnDataChanged)
        OnDataChanged(this);
}

void Tfrm1040Analysis::calcsDataChanged()
{
    if (Fframe1040Values)
        Fframe1040Values->AssignAll();
    if (OnDataChanged)
        OnDataChanged(this);
}

void Tfrm1040Analysis::setRefund(Money aValue)
{
    if (!FframePayCalcs)
        return;
    FdmPayCalcs->Federal().GetReturn(FframePayCalcs->Prop1Scenario()).SetRefund(aValue);
    FframePayCalcs->AssignToEditors();
    Fframe1040Values->AssignProposed();
    if (OnDataChanged)
        OnDataChanged(this);
}

void Tfrm1040Analysis::fitInputPanel()
{
    if (!Fframe1040Input->AllowAccessSize())
        return;
    FInputPanel->setMaximumHeight(Fframe1040Input->RequiredHeight() + FFooter->sizeHint().height() + 4);
}

void Tfrm1040Analysis::RefreshDisplay()
{
    if (!FdmPayCalcs)
        return;
    Fframe1040Input->UpdateVisibleControls();
    core::QueueCall(this, [this] { fitInputPanel(); });
    TFed1040Calcs& F = FdmPayCalcs->Federal();
    const Money thp = FdmPayCalcs->Paycheck(CS::csClient, FActiveScenario).THP();
    const Money refund = F.Current().Refund();
    if (refund > Money()) {
        F.WholeYear().FactorRefund(thp);
        F.PartialYear().FactorRefund(thp);
    } else {
        for (IT t : {IT::pitWholeYear, IT::pitPartialYear}) {
            TPaycheck& P = FdmPayCalcs->Paycheck(CS::csClient, t);
            P.ChangeInPayLine = TPaycheckChangeInPayLine::pciplTSAPreTax;
            P.SetNetPay(thp);
        }
        F.Invalidate();
    }
    if (FframePayCalcs)
        FframePayCalcs->EmployerFileChanged();
    if (Fframe1040Values) {
        Fframe1040Values->SetHasSpouse(FdmPayCalcs->SpouseVisible());
        TEmployer* er = FdmPayCalcs->Paycheck(CS::csClient, IT::pitCurrent).Employer();
        Fframe1040Values->SetClientHasERMatch(er && er->TSA().HasERContrib());
        TEmployer* ser = FdmPayCalcs->SpouseVisible() ? FdmPayCalcs->Paycheck(CS::csSpouse, IT::pitCurrent).Employer() : nullptr;
        Fframe1040Values->SetSpouseHasERMatch(ser && ser->TSA().HasERContrib());
        Fframe1040Values->AssignAll();
    }
}

void Tfrm1040Analysis::AssignPaycheckToEditors()
{
    if (!FframePayCalcs)
        return;
    FframePayCalcs->ReloadEditors();
    if (Fframe1040Values)
        Fframe1040Values->AssignAll();
}

void Tfrm1040Analysis::UpdateTaxPrompts()
{
    if (FframePayCalcs)
        FframePayCalcs->UpdateTaxPrompts();
}

void Tfrm1040Analysis::ContribSolver()
{
    if (FframePayCalcs)
        FframePayCalcs->ContribSolver();
}

TClientSpouse Tfrm1040Analysis::ActivePerson() const { return FframePayCalcs ? FframePayCalcs->ActivePerson() : CS::csClient; }

TPaycheckIllustrationType Tfrm1040Analysis::ActiveScenario() const
{
    return FframePayCalcs ? FframePayCalcs->Prop1Scenario() : FActiveScenario;
}

bool Tfrm1040Analysis::AllowContribSolver() const { return FframePayCalcs && FframePayCalcs->AllowContribSolver(); }

settings::TPaycheckTaxDisplayMethod Tfrm1040Analysis::TaxDisplayMethod() const
{
    return FframePayCalcs ? FframePayCalcs->TaxDisplayMethod() : settings::TPaycheckTaxDisplayMethod::ptdmDetails;
}

} // namespace qarn::paycheck::ui
