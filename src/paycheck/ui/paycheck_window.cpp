// The "Paycheck" working window.
#include "paycheck/ui/paycheck_window.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/ui/help_context.h"
#include "core/ui/modal_background.h"
#include "core/ui/report_graphics.h"
#include "paycheck/pay_proj_print.h"
#include "paycheck/ui/fed_1040_analysis.h"
#include "paycheck/ui/pay_proj_setup_page.h"
#include "paycheck/ui/pay_proj_view.h"
#include "paycheck/ui/paycheck_charts.h"
#include "paycheck/ui/paycheck_comparison_frame.h"
#include "paycheck/ui/paycheck_data_frame.h"
#include "paycheck/ui/paycheck_net_taxable_dialog.h"
#include "paycheck/ui/paycheck_setup_pages.h"
#include "paycheck/ui/paycheck_state_prompts.h"
#include "platform/report/report_pictures.h"
#include "reports/report_catalogue.h"
#include "settings/pay_setup.h"
#include "tax/tax_calc_class.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;
using CS = TClientSpouse;
using C = TPaycheckCalcColumn;

namespace {
constexpr int kHelpContext = 7700;

// What the adviser is told when an employer file brings another pay schedule; with a count of
// the person's own before, the adviser is asked whether to take the file's.
QString PayScheduleChangeText(const TdmPayCalc::TPayScheduleChange& aChange, CS aCS)
{
    const QString who = aCS == CS::csSpouse ? QStringLiteral("the spouse") : QStringLiteral("the client");
    if (aChange.PaysBefore <= 0)
        return QStringLiteral("The employer file pays %1 paychecks a year, so %2 now has %1 paychecks a year. The Quick Gap and Social "
                              "Security figures use the new number too.")
            .arg(aChange.PaysAfter)
            .arg(who);
    QString text = QStringLiteral(
                       "The employer file pays %1 paychecks a year, and %2 has %3. Should %2 have %1 paychecks a year from now on?")
                       .arg(aChange.PaysAfter)
                       .arg(who)
                       .arg(aChange.PaysBefore);
    if (aChange.PayAfter != aChange.PayBefore)
        text += core::Format(QStringLiteral(" The pay per paycheck would be %m instead of %m, so that the annual pay stays %m."),
                             {aChange.PayAfter, aChange.PayBefore, Money::fromRaw(aChange.PayBefore.raw() * aChange.PaysBefore)});
    return text + QStringLiteral(" The Quick Gap and Social Security figures would use the new number too.\n\n"
                                 "Yes takes the employer file's %1 paychecks a year; No keeps %2 %3.")
                      .arg(aChange.PaysAfter)
                      .arg(aCS == CS::csSpouse ? QStringLiteral("the spouse's") : QStringLiteral("the client's"))
                      .arg(aChange.PaysBefore);
}
} // namespace

TfrmPayCalc::TfrmPayCalc(clients::TdmMaster& aMaster, QWidget* aOwner, std::unique_ptr<TdmPayCalc> aPayCalc)
    : TCalculateForm(PaycheckClass(), aOwner), FMaster(aMaster),
      FdmPayCalc(aPayCalc ? std::move(aPayCalc) : std::make_unique<TdmPayCalc>(aMaster))
{
    setWindowTitle(QStringLiteral("Paycheck"));
    FdmPayCalc->SetFICACalcMethod(PaySetup().FICACalcMethod);
    auto* lay = new QVBoxLayout(ClientArea());
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(ClientArea());
    lay->addWidget(bar);
    // The views share the area below the tool bar; the paycheck editors are the first.
    FViews = new QStackedWidget(ClientArea());
    lay->addWidget(FViews, 1);
    FEditorsView = new QWidget(FViews);
    auto* editorsLay = new QVBoxLayout(FEditorsView);
    editorsLay->setContentsMargins(0, 0, 0, 0);
    FViews->addWidget(FEditorsView);
    auto* splitter = new QSplitter(FEditorsView);
    editorsLay->addWidget(splitter);

    // The person buttons and the configuration button head the input panel.
    auto* left = new QWidget(splitter);
    FDataPanel = left;
    auto* leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    FAddSpouseButton = new QToolButton(left);
    FAddSpouseButton->setText(QStringLiteral("Add Spouse Paycheck"));
    FClientButton = new QToolButton(left);
    FClientButton->setText(QStringLiteral("Client"));
    FClientButton->setCheckable(true);
    FSpouseButton = new QToolButton(left);
    FSpouseButton->setText(QStringLiteral("Spouse"));
    FSpouseButton->setCheckable(true);
    auto* spouseMenu = new QMenu(FSpouseButton);
    spouseMenu->addAction(QStringLiteral("Delete Spouse's Paycheck"), this, [this] { DeleteSpousePaycheck(); });
    FSpouseButton->setMenu(spouseMenu);
    FSpouseButton->setPopupMode(QToolButton::MenuButtonPopup);
    FConfigButton = new QToolButton(left);
    FConfigButton->setText(QStringLiteral("Config"));
    FConfigButton->setToolTip(QStringLiteral("Paycheck Config (Alt-G)"));
    FConfigButton->setShortcut(QKeySequence(Qt::ALT | Qt::Key_G));
    FConfigButton->setPopupMode(QToolButton::InstantPopup);
    head->addWidget(FAddSpouseButton);
    head->addWidget(FClientButton);
    head->addWidget(FSpouseButton);
    head->addStretch();
    head->addWidget(FConfigButton);
    leftLay->addLayout(head);
    auto* inputScroll = new QScrollArea(left);
    inputScroll->setWidgetResizable(true);
    FframeData = new TframePaycheckData(inputScroll, *FdmPayCalc);
    inputScroll->setWidget(FframeData);
    leftLay->addWidget(inputScroll, 1);
    splitter->addWidget(left);

    FRight = new QStackedWidget(splitter);
    auto* calcScroll = new QScrollArea(FRight);
    calcScroll->setWidgetResizable(true);
    calcScroll->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    FframeCalcs = new TframePayCalcs(calcScroll, *FdmPayCalc, TPaycheckIllFor::pifPaycheck);
    calcScroll->setWidget(FframeCalcs);
    FRight->addWidget(calcScroll);
    FErrorPanel = new QWidget(FRight);
    auto* errLay = new QVBoxLayout(FErrorPanel);
    auto* errHead = new QLabel(QStringLiteral("The following errors were found with the data entry:"), FErrorPanel);
    QFont bold = errHead->font();
    bold.setBold(true);
    errHead->setFont(bold);
    errLay->addWidget(errHead);
    FErrorText = new QLabel(FErrorPanel);
    errLay->addWidget(FErrorText);
    // A new office has no employer file yet: lead the adviser to make the first one.
    FCreateEmployer = new QToolButton(FErrorPanel);
    FCreateEmployer->setText(QStringLiteral("Create Employer File..."));
    FCreateEmployer->setToolButtonStyle(Qt::ToolButtonTextOnly);
    FCreateEmployer->hide();
    connect(FCreateEmployer, &QToolButton::clicked, this, [this] { DoEditEmployer(0); });
    errLay->addWidget(FCreateEmployer, 0, Qt::AlignLeft);
    errLay->addStretch();
    FRight->addWidget(FErrorPanel);
    splitter->addWidget(FRight);
    splitter->setStretchFactor(1, 1);

    FfrmPayCharts = new TfrmPaycheckCharts(this, *FdmPayCalc);
    FfrmPayCharts->hide();
    FfrmPayCharts->OnHide = [this] {
        if (actViewCharts_->isChecked())
            actViewCharts_->setChecked(false);
    };

    FViewGroup = new QActionGroup(this);
    FViewGroup->setExclusive(true);
    actPaychecks_ = bar->addAction(QStringLiteral("Paycheck Editors"));
    actPaychecks_->setIconText(QStringLiteral("Paycheck Data Editor"));
    actPaychecks_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    actProjection_ = bar->addAction(QStringLiteral("Pro&jections"));
    actProjection_->setIconText(QStringLiteral("Projections"));
    actProjection_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    for (QAction* a : {actPaychecks_, actProjection_}) {
        a->setCheckable(true);
        FViewGroup->addAction(a);
    }
    actPaychecks_->setChecked(true);
    connect(actPaychecks_, &QAction::triggered, this, [this] { ShowPaycheckEditors(); });
    connect(actProjection_, &QAction::triggered, this, [this] { ShowProjections(); });
    build1040Actions(bar);
    bar->addSeparator();
    actViewCharts_ = bar->addAction(QStringLiteral("View Charts"));
    actViewCharts_->setCheckable(true);
    connect(actViewCharts_, &QAction::toggled, this, [this](bool on) { ShowCharts(on); });
    actContribSolver_ = bar->addAction(QStringLiteral("Contribution Solver"));
    connect(actContribSolver_, &QAction::triggered, this, [this] {
        if (Showing1040())
            Ffrm1040Analysis->ContribSolver();
        else
            FframeCalcs->ContribSolver();
    });
    actNetTaxableSolver_ = bar->addAction(QStringLiteral("Net-Taxable Solver"));
    connect(actNetTaxableSolver_, &QAction::triggered, this, [this] { NetTaxableSolver(); });
    actConvertW4_ = bar->addAction(QStringLiteral("Convert to New W-4"));
    connect(actConvertW4_, &QAction::triggered, this, [this] { ConvertToNewW4(); });

    // Events of the two editors.
    FframeData->OnDataChanged = [this](QObject*) { inputDataChanged(); };
    FframeData->OnFederalConfigChanged = [this](QObject*) {
        if (Showing1040())
            Ffrm1040Analysis->UpdateTaxPrompts();
        FframeCalcs->UpdateTaxPrompts();
        UpdateActionStates(true);
    };
    FframeData->OnAssignNewEmployerFile = [this](QObject*, CS aCS, int aEmployerID) {
        // The employer file's pay schedule becomes the person's own, which the Quick Gap and the
        // Social Security figures follow too: the adviser is told so as it happens.
        const TdmPayCalc::TPayScheduleChange change = FdmPayCalc->AssignNewEmployerFile(aCS, aEmployerID);
        if (change.Changed()) {
            if (change.PaysBefore <= 0)
                core::reportInformation(QStringLiteral("Employer File"), PayScheduleChangeText(change, aCS));
            else if (!core::confirm(QStringLiteral("Employer File"), PayScheduleChangeText(change, aCS), true))
                FdmPayCalc->KeepOwnPaySchedule(aCS, change);
        }
        FframeData->EmployerFileChanged();
        ValidateData();
        FframeCalcs->EmployerFileChanged();
    };
    FframeData->OnRetireFundsChanged = [this](QObject*) {
        FframeData->UpdateRetireVisiblePrompts();
        FframeCalcs->UpdateRetireVisiblePrompts();
    };
    FframeData->OnLoadStateCustomPromptData = [this](QObject*) { loadStateCustomPrompts(); };
    FframeData->OnSaveStateCustomPromptData = [this](QObject*) { saveStateCustomPrompts(); };
    FframeData->OnEditEmployer = [this](QObject*) { DoEditEmployer(ActiveEmployerFileID()); };
    FframeCalcs->OnDataChanged = [this](QObject*) {
        FDataChanged = true;
        RefreshCharts(false);
    };
    FframeCalcs->OnUpdateActionStates = [this](QObject*) { UpdateActionStates(true); };
    FframeCalcs->OnScenarioChanged = [this](QObject*) {
        RefreshCharts(false);
        UpdateActionStates(true);
    };
    connect(FClientButton, &QToolButton::clicked, this, [this] { SetActivePerson(CS::csClient); });
    connect(FSpouseButton, &QToolButton::clicked, this, [this] { SetActivePerson(CS::csSpouse); });
    connect(FAddSpouseButton, &QToolButton::clicked, this, [this] { AddSpousePaycheck(); });
    buildConfigMenu();
    UpdateActionStates(false);
    core::SetHelpContext(this, kHelpContext);
    FitDataPanel();
}

TfrmPayCalc::~TfrmPayCalc()
{
    // The views read the data module while they are destroyed: they go before it.
    FfrmPayCharts->OnHide = nullptr;
    delete FfrmPayCharts;
    FfrmPayCharts = nullptr;
    delete FfrmProjections;
    FfrmProjections = nullptr;
    delete Ffrm1040Analysis;
    Ffrm1040Analysis = nullptr;
    delete FViews;
    FViews = nullptr;
}

QString TfrmPayCalc::DefaultSetup() const
{
    return ProjectionsShowing() ? QStringLiteral("Paycheck:Projection's Chart Options") : QStringLiteral("Paycheck:Calculator");
}

// ---- Views ------------------------------------------------------------------------------

bool TfrmPayCalc::ProjectionsShowing() const { return FfrmProjections && FViews->currentWidget() == FfrmProjections; }

void TfrmPayCalc::showView(QWidget* aView)
{
    FConfigButton->setEnabled(false);
    FViews->setCurrentWidget(aView);
}

void TfrmPayCalc::ShowPaycheckEditors()
{
    const bool other = FViews->currentWidget() != FEditorsView;
    if (ProjectionsShowing())
        FfrmProjections->SaveClient();
    if (other) {
        FViews->setCurrentWidget(FEditorsView);
        FConfigButton->setEnabled(FframeData->HasValidEmployer());
        FframeCalcs->ReloadEditors();
    }
    FLastShowingPaycheckEditor = TLastShowingPaycheckEditor::lspeMain;
    if (!actPaychecks_->isChecked())
        actPaychecks_->setChecked(true);
    UpdateActionStates(true);
}

void TfrmPayCalc::ShowProjections()
{
    const bool existed = FfrmProjections != nullptr;
    if (!existed) {
        FfrmProjections = new TfrmPaycheckProjections(FViews);
        FViews->addWidget(FfrmProjections);
        FfrmProjections->SetPayCalcs(FdmPayCalc.get());
        FfrmProjections->OnDataChanged = [this](QObject*) {
            FDataChanged = true;
            RefreshCharts(false);
        };
        FfrmProjections->OnEditSetup = [this](QObject* s, const QString& n, const QString& d) {
            if (OnEditSetup)
                OnEditSetup(s, n, d);
        };
        FfrmProjections->PrintData()->DrawPicture = [this](const QString& n) { return drawPicture(n); };
    }
    FfrmProjections->SetActivePerson(ActivePerson());
    FfrmProjections->SetActiveScenario(ActiveScenario());
    FfrmProjections->SetAllow1040Scenarios(Showing1040());
    if (!ProjectionsShowing())
        showView(FfrmProjections);
    if (existed)
        FfrmProjections->ActivateClient();
    if (!actProjection_->isChecked())
        actProjection_->setChecked(true);
    UpdateActionStates(true);
}

// ---- Client binding ---------------------------------------------------------------------

void TfrmPayCalc::LoadClient(bool& aContinue)
{
    FLoading = true;
    FdmPayCalc->LoadClient();
    FframeData->EmployerListChanged();
    FframeCalcs->SetProp1Scenario(PaySetup().InitialCalc == settings::TProposed1Options::pp1Proposed1 ? IT::pitProposed1 : IT::pitMaximum);
    showStoredProposals();
    FClientButton->setChecked(true);
    SetActivePerson(CS::csClient);
    // A reloaded client keeps its person, so the editors are refilled here.
    FframeData->EmployerFileChanged();
    FframeData->LoadClient();
    FframeCalcs->EmployerFileChanged();
    ValidateData();
    updatePersonButtons();
    UpdateActionStates(true);
    FLoading = false;
    FDataChanged = false;
    aContinue = true;
}

// The proposals the client's paycheck was saved with, else those the settings show at first.
void TfrmPayCalc::showStoredProposals()
{
    const TdmPayCalc::TShownProposals& shown = FdmPayCalc->ShownProposals;
    const int count = shown.Count > 0 ? shown.Count : std::clamp(PaySetup().InitialCheckCount, 1, 3);
    if (shown.Count > 0) {
        if (shown.Proposed1 >= 0)
            FframeCalcs->SetProp1Scenario(static_cast<IT>(shown.Proposed1));
        if (shown.Proposed2 >= 0)
            FframeCalcs->SetProp2Scenario(static_cast<IT>(shown.Proposed2));
    }
    FframeCalcs->SetColumnVisible(C::pcsProposed1, count > 1);
    FframeCalcs->SetColumnVisible(C::pcsProposed2, count > 2);
}

void TfrmPayCalc::BeforeSave()
{
    // The proposals shown are kept with the paycheck while they differ from what the settings show.
    const int count = FframeCalcs->VisiblePaycheckCount();
    const IT first = PaySetup().InitialCalc == settings::TProposed1Options::pp1Proposed1 ? IT::pitProposed1 : IT::pitMaximum;
    const bool asSettings = count == std::clamp(PaySetup().InitialCheckCount, 1, 3) && FframeCalcs->Prop1Scenario() == first &&
                            FdmPayCalc->ShownProposals.Count == 0;
    FdmPayCalc->ShownProposals = asSettings ? TdmPayCalc::TShownProposals{}
                                            : TdmPayCalc::TShownProposals{count, static_cast<int>(FframeCalcs->Prop1Scenario()),
                                                                          static_cast<int>(FframeCalcs->Prop2Scenario())};
    FframeData->SaveClient();
    FdmPayCalc->SaveClient();
    if (ProjectionsShowing())
        FfrmProjections->SaveClient();
    // The change flag stays until the whole client save has committed (ClearDataChangeFlag):
    // a save that fails keeps the changes and the question before they are dropped.
}

int TfrmPayCalc::ActiveEmployerFileID() const { return FframeData->EmployerID(); }

void TfrmPayCalc::EmployerFileChanged(int aEmployerID)
{
    FdmPayCalc->EmployerFileChanged(aEmployerID);
    FframeData->EmployerListChanged();
    if (aEmployerID == FframeData->EmployerID())
        employerSettingsChanged();
    ValidateData(); // a first employer file turns "No employer file exists yet" into "choose one"
}

void TfrmPayCalc::employerSettingsChanged()
{
    if (ProjectionsShowing())
        FfrmProjections->EmployerFileChanged();
    else if (Showing1040())
        Ffrm1040Analysis->EmployerFileChanged();
    FframeData->EmployerFileChanged();
    FframeCalcs->EmployerFileChanged();
    FitDataPanel();
}

void TfrmPayCalc::CustomPlansChanged()
{
    bool changed = false;
    FdmPayCalc->CustomPlansChanged(changed);
    if (!changed)
        return;
    FframeData->UpdateRetireVisiblePrompts();
    FframeCalcs->UpdateRetireVisiblePrompts();
    if (ProjectionsShowing())
        FfrmProjections->EmployerFileChanged();
    else if (Showing1040() && Ffrm1040Analysis->ShowingCalcs())
        Ffrm1040Analysis->EmployerFileChanged();
    else
        FframeCalcs->UpdateCalcs();
}

void TfrmPayCalc::SetupDataChanged(const core::TSetupChangedDataSet& aChanged)
{
    if (!aChanged.contains(core::TSetupChangedData::scdPaycheck) && !aChanged.contains(core::TSetupChangedData::scdIndexContribLimit))
        return;
    FdmPayCalc->SetFICACalcMethod(PaySetup().FICACalcMethod);
    FdmPayCalc->ConfigRetireCalcs();
    FdmPayCalc->InvalidatePaychecks();
    FframeData->UpdateControls();
    FframeCalcs->UpdateCalcs();
    if (aChanged.contains(core::TSetupChangedData::scdIndexContribLimit) && ProjectionsShowing())
        FfrmProjections->UpdateCalcs();
    if (Showing1040())
        Ffrm1040Analysis->RefreshDisplay();
}

void TfrmPayCalc::GetCapture(clients::TCaptureList& aCapture)
{
    aCapture.Add(this, ProjectionsShowing() ? QStringLiteral("Paycheck Projection")
                       : Showing1040()      ? QStringLiteral("Paycheck 1040 Analysis")
                                            : QStringLiteral("Paycheck"));
}

void TfrmPayCalc::SkinChanged()
{
    TCalculateForm::SkinChanged();
    if (FfrmProjections)
        FfrmProjections->SkinChanged();
}

// ---- Persons ----------------------------------------------------------------------------

TClientSpouse TfrmPayCalc::ActivePerson() const
{
    if (ProjectionsShowing())
        return FfrmProjections->ActivePerson();
    if (Showing1040())
        return Ffrm1040Analysis->ActivePerson();
    return FdmPayCalc->HasSpousePaycheck() && FSpouseButton->isChecked() ? CS::csSpouse : CS::csClient;
}

void TfrmPayCalc::SetActivePerson(TClientSpouse aCS)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FClientButton->setChecked(aCS == CS::csClient);
    FSpouseButton->setChecked(aCS == CS::csSpouse);
    FframeData->SetActivePerson(aCS);
    ValidateData();
    FframeCalcs->SetActivePerson(aCS);
    FfrmPayCharts->ClientSpouse = aCS; // the charts show the paychecks the window shows
    UpdateActionStates(true);
    QApplication::restoreOverrideCursor();
}

void TfrmPayCalc::updatePersonButtons()
{
    const bool spouse = FdmPayCalc->HasSpousePaycheck();
    FClientButton->setVisible(spouse);
    FSpouseButton->setVisible(spouse);
    FAddSpouseButton->setVisible(!spouse && FMaster.HasSpouse());
}

void TfrmPayCalc::AddSpousePaycheck()
{
    FdmPayCalc->SetHasSpousePaycheck(true);
    updatePersonButtons();
    SetActivePerson(CS::csSpouse);
    FDataChanged = true;
}

bool TfrmPayCalc::DeleteSpousePaycheck()
{
    if (QMessageBox::question(this, windowTitle(), QStringLiteral("The spouse's paycheck data will be lost.  Do you wish to continue?"),
                              QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
        return false;
    const bool wasSpouse = ActivePerson() == CS::csSpouse;
    FdmPayCalc->SetHasSpousePaycheck(false);
    updatePersonButtons();
    if (wasSpouse)
        SetActivePerson(CS::csClient);
    return true;
}

// ---- State questions --------------------------------------------------------------------

QString TfrmPayCalc::statePromptSection() const
{
    QString name;
    TdmPayCalc::GetStateCustomPromptSectionName(ActivePerson(), QString(), name,
                                                FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent).UsedStateTaxTableID());
    return name;
}

void TfrmPayCalc::loadStateCustomPrompts()
{
    TPaycheck& cur = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
    TframeStateCustomPrompts::LoadAnswers(FdmPayCalc->GetStateCustomPromptData(ActivePerson()), statePromptSection(),
                                          cur.StatePrompts().Prompts);
    for (int k = 1; k < kIllustrationCount; ++k)
        FdmPayCalc->Paycheck(ActivePerson(), static_cast<IT>(k)).StatePrompts().Prompts.AssignValues(cur.StatePrompts().Prompts);
}

void TfrmPayCalc::saveStateCustomPrompts()
{
    TframeStateCustomPrompts::SaveAnswers(FdmPayCalc->GetStateCustomPromptData(ActivePerson()), statePromptSection(),
                                          FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent).StatePrompts().Prompts);
}

// ---- Data changes -----------------------------------------------------------------------

void TfrmPayCalc::inputDataChanged()
{
    FDataChanged = true;
    FdmPayCalc->ResetCalcedPaychecks(ActivePerson());
    ValidateData();
    if (Showing1040())
        Ffrm1040Analysis->AssignPaycheckToEditors();
    FframeCalcs->AssignToEditors();
    RefreshCharts(false);
}

void TfrmPayCalc::FitDataPanel()
{
    if (FframeData->IsUpdateLocked()) {
        QTimer::singleShot(50, this, [this] { FitDataPanel(); });
        return;
    }
    // The frame's width and the scroll bar beside it.
    FDataPanel->setMinimumWidth(FframeData->RequiredWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
}

void TfrmPayCalc::ValidateData()
{
    FConfigButton->setEnabled(FframeData->HasValidEmployer());
    QStringList messages;
    const bool valid = FframeData->DataValid(&messages);
    const bool wasError = FRight->currentWidget() == FErrorPanel;
    FRight->setCurrentIndex(valid ? 0 : 1);
    QStringList lines;
    for (int i = 0; i < messages.size(); ++i)
        lines << core::Format(QStringLiteral("%d) %s"), {i + 1, messages[i]});
    FErrorText->setText(lines.join(QLatin1Char('\n')));
    FCreateEmployer->setVisible(!valid && !FframeData->HasEmployerFiles());
    if (valid && wasError)
        FframeCalcs->UpdateVisiblePrompts();
    if (ActivePerson() == CS::csClient) {
        FClientButton->setEnabled(valid);
        FSpouseButton->setEnabled(valid);
        FAddSpouseButton->setEnabled(valid);
    }
}

void TfrmPayCalc::UpdateActionStates(bool a)
{
    TPaycheck& p = FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent);
    const bool valid = a && p.Income() > Money() && p.Employer();
    const bool projections = ProjectionsShowing();
    actPaychecks_->setEnabled(a);
    actProjection_->setEnabled(valid);
    actViewCharts_->setEnabled(valid && !projections);
    const bool fed1040 = Showing1040();
    actContribSolver_->setEnabled(valid && !projections &&
                                  (fed1040 ? Ffrm1040Analysis->AllowContribSolver() : FframeCalcs->AllowContribSolver()));
    actConvertW4_->setEnabled(valid && FframeData->DataValid(nullptr) && p.FedUsePre2020W4() && !projections);
    // The solver withholds as the employer file does: without one it has nothing to solve with.
    actNetTaxableSolver_->setEnabled(a && p.Employer());
    act1040Analysis_->setEnabled(valid);
    atFed1040Input_->setEnabled(valid && fed1040);
    atFed1040Calcs_->setEnabled(valid && fed1040);
    atFed1040Input_->setChecked(fed1040 && Ffrm1040Analysis->ShowingInput());
    atFed1040Calcs_->setChecked(fed1040 && Ffrm1040Analysis->ShowingCalcs());
}

// ---- W-4 conversion and the net-taxable solver -------------------------------------------

void TfrmPayCalc::ConvertToNewW4()
{
    TfrmPayFedW4Convert dialog(this);
    if (core::ShowModalWithBackground(&dialog) != QDialog::Accepted)
        return;
    const bool multi = dialog.FedW4MultiJobs();
    for (int k = 0; k < kIllustrationCount; ++k) {
        TPaycheck& p = FdmPayCalc->Paycheck(ActivePerson(), static_cast<IT>(k));
        if (!p.FedUsePre2020W4())
            continue;
        const Money withholding = p.FedTaxCalc();
        p.SetFedUsePre2020W4(false);
        // The new form withholds what the old one did, so the change shows in take-home pay; the
        // whole- and partial-year paychecks of the 1040 estimate are only switched.
        if (k <= static_cast<int>(IT::pitProposed2) || Showing1040())
            p.CalcFedWithholding(withholding, multi, settings::TPayFedWithholdChange::pfwcTHP);
    }
    FframeData->LoadClient();
    FframeData->UpdateFederalTaxPrompts();
    FframeCalcs->UpdateTaxPrompts();
    FframeCalcs->AssignToEditors();
    if (Showing1040())
        Ffrm1040Analysis->AssignPaycheckToEditors();
    FDataChanged = true;
    UpdateActionStates(true);
    RefreshCharts(false);
}

void TfrmPayCalc::NetTaxableSolver()
{
    TfrmPaycheckNetTaxableSolver dialog(this, &FdmPayCalc->PaycheckConfig());
    dialog.Paycheck().Assign(FdmPayCalc->Paycheck(ActivePerson(), IT::pitCurrent));
    dialog.Init();
    core::ShowModalWithBackground(&dialog);
}

TPaycheckIllustrationType TfrmPayCalc::ActiveScenario() const
{
    if (Showing1040())
        return Ffrm1040Analysis->ActiveScenario();
    return ProjectionsShowing() ? FfrmProjections->ActiveScenario() : FframeCalcs->ActiveScenario();
}

// ---- Charts -----------------------------------------------------------------------------

void TfrmPayCalc::ShowCharts(bool aShow)
{
    if (actViewCharts_->isChecked() != aShow)
        actViewCharts_->setChecked(aShow);
    // Left unplaced, the window manager puts the frameless pop-up in a corner of the screen: it
    // opens centred on the program's window, and where the adviser dragged it after that.
    if (aShow && !FfrmPayCharts->isVisible() && !FfrmPayCharts->testAttribute(Qt::WA_Moved))
        FfrmPayCharts->move(window()->frameGeometry().center() - QPoint(FfrmPayCharts->width() / 2, FfrmPayCharts->height() / 2));
    FfrmPayCharts->setVisible(aShow);
    if (aShow)
        RefreshCharts(false);
}

void TfrmPayCalc::RefreshCharts(bool aPrinting)
{
    if (!aPrinting && !FfrmPayCharts->isVisible())
        return;
    FfrmPayCharts->ClientSpouse = ActivePerson();
    if (Showing1040()) {
        FfrmPayCharts->SetChartCount(2);
        FfrmPayCharts->Chart2Illustration = Ffrm1040Analysis->ActiveScenario();
    } else {
        FfrmPayCharts->SetChartCount(FframeCalcs->VisiblePaycheckCount());
        FfrmPayCharts->Chart2Illustration = FframeCalcs->Prop1Scenario();
        FfrmPayCharts->Chart3Illustration = FframeCalcs->Prop2Scenario();
    }
    FfrmPayCharts->UpdateDisplay(aPrinting);
}

// ---- Printing ---------------------------------------------------------------------------

void TfrmPayCalc::GetReportInfo(reports::TQARNCalculatorReports& aReports)
{
    aReports.Add(this, ReportType(), QStringLiteral("Paycheck Reports"));
}

core::TQARNReportEnabled TfrmPayCalc::GetEnableReport(const QString& aReportType, const QString&, QString& aReportName,
                                                      const QStringList& aProperties)
{
    using E = core::TQARNReportEnabled;
    if (aReportType.compare(QLatin1String("PAYCHECK"), Qt::CaseInsensitive) != 0)
        return E::treUnassigned;
    if (aProperties.isEmpty())
        return E::treTrue;
    auto has = [&aProperties](const char* p) { return aProperties.contains(QLatin1String(p), Qt::CaseInsensitive); };
    E result;
    const bool projections = ProjectionsShowing();
    const bool editors = FViews->currentWidget() == FEditorsView;
    const bool last1040 = FLastShowingPaycheckEditor == TLastShowingPaycheckEditor::lspe1040;
    if (has("PAYPROJ")) {
        result = projections ? E::treTrue : E::treFalse;
        if (projections && has("COSTTOWAIT") && !has("ZEROPERCENT"))
            result = FfrmProjections->HasCostToWaitTab() ? E::treTrue : E::treFalse;
    } else if (has("PAYCHECK_ONLY"))
        result = editors ? E::treTrue : E::treFalse;
    else if ((has("1040") && last1040) || (has("NOT1040") && !last1040))
        result = E::treTrue;
    else
        result = E::treFalse;
    if (result == E::treTrue && has("3CHECKS") && !(editors && FframeCalcs->VisiblePaycheckCount() == 3))
        result = E::treFalse;
    if (result == E::treTrue && aReportName.contains(QLatin1Char('%'))) {
        auto put = [&aReportName](const QString& aTag, IT aScenario) {
            const int at = aReportName.indexOf(aTag);
            if (at >= 0)
                aReportName.replace(at, aTag.size(), IllustrationName(aScenario));
        };
        put(QStringLiteral("%FOCUSED%"), ActiveScenario());
        put(QStringLiteral("%SECONDARY%"), editors ? FframeCalcs->Prop1Scenario() : IT::pitCurrent);
        put(QStringLiteral("%TERTIARY%"), editors ? FframeCalcs->Prop2Scenario() : IT::pitCurrent);
    }
    return result;
}

bool TfrmPayCalc::PreparePrint()
{
    FdmPayCalc->StartPreparePrint();
    struct End {
        TdmPayCalc& dm;
        ~End() { dm.EndPreparePrint(); }
    } end{*FdmPayCalc};
    if (!FdmPayPrint) {
        FdmPayPrint = std::make_unique<TdmPayPrint>(*FdmPayCalc);
        FdmPayPrint->DrawPicture = [this](const QString& n) { return drawPicture(n); };
    }
    RefreshCharts(true);
    FdmPayPrint->PaycheckChartLegend = FfrmPayCharts->LegendItems;
    const bool editors = FViews->currentWidget() == FEditorsView;
    const bool federal = FLastShowingPaycheckEditor == TLastShowingPaycheckEditor::lspe1040;
    FdmPayPrint->SetHiddenScenarios(UnshownScenarios());
    FdmPayPrint->PreparePrint(ActivePerson(), ActiveScenario(), editors ? FframeCalcs->Prop1Scenario() : IT::pitCurrent,
                              editors ? FframeCalcs->Prop2Scenario() : IT::pitCurrent, federal,
                              federal && Ffrm1040Analysis ? Ffrm1040Analysis->TaxDisplayMethod() : FframeCalcs->TaxDisplayMethod());
    if (ProjectionsShowing())
        FfrmProjections->PreparePrint();
    return true;
}

std::vector<TPaycheckIllustrationType> TfrmPayCalc::UnshownScenarios() const
{
    // What the last editor shows, whichever illustration its columns were set to: the comparison's
    // added columns, or the 1040 analysis's one proposal beside the current paycheck.
    std::vector<IT> shown{IT::pitCurrent};
    if (FLastShowingPaycheckEditor == TLastShowingPaycheckEditor::lspe1040) {
        if (Ffrm1040Analysis)
            shown.push_back(Ffrm1040Analysis->ActiveScenario());
    } else {
        for (TPaycheckCalcColumn c : {TPaycheckCalcColumn::pcsProposed1, TPaycheckCalcColumn::pcsProposed2})
            if (FframeCalcs->ColumnVisible(c))
                shown.push_back(c == TPaycheckCalcColumn::pcsProposed1 ? FframeCalcs->Prop1Scenario() : FframeCalcs->Prop2Scenario());
    }
    std::vector<IT> hidden;
    for (int i = 0; i < kIllustrationCount; ++i)
        if (std::find(shown.begin(), shown.end(), static_cast<IT>(i)) == shown.end())
            hidden.push_back(static_cast<IT>(i));
    return hidden;
}

std::vector<report::DataPipeline*> TfrmPayCalc::ReportPipelines()
{
    std::vector<report::DataPipeline*> out = FdmPayPrint ? FdmPayPrint->Pipelines() : std::vector<report::DataPipeline*>{};
    if (FfrmProjections)
        for (report::DataPipeline* p : FfrmProjections->PrintData()->Pipelines())
            out.push_back(p);
    return out;
}

void TfrmPayCalc::GetReportGraphics(core::TQARNReportGraphics& aGraphics)
{
    if (FfrmProjections)
        FfrmProjections->GetGraphics(aGraphics);
    FfrmPayCharts->ActiveIllustration = ActiveScenario();
    RefreshCharts(true);
    FfrmPayCharts->GetGraphics(aGraphics);
    RefreshCharts(false);
}

QByteArray TfrmPayCalc::drawPicture(const QString& aName)
{
    const QSize size(480, 360);
    core::TQARNReportGraphics graphics;
    core::TQARNReportGraphic* g = graphics.Add(aName, QRect(QPoint(0, 0), size));
    g->SetUseBitmap(false);
    GetReportGraphics(graphics);
    return report::RecordVectorPicture(size, [g](QPainter& p) { g->Metafile().play(&p); });
}

// ---- Registration -----------------------------------------------------------------------

clients::TCalculateFormClass PaycheckClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = QStringLiteral("TfrmPayCalc");
        c.Name = QStringLiteral("Paycheck");
        c.ShortName = QStringLiteral("Paycheck");
        c.KeyTip = QStringLiteral("PA");
        c.ResourceName = QStringLiteral("PAYCHECK");
        c.CalculatorOrder = 400;
        c.GroupID = 101;
        c.CalcType = core::TQARNCalcType::tctPaycheck;
        c.CalcDescription = QStringLiteral(
            "Paycheck analysis for qualified plan contributions.  Optionally include 1040 analysis and accumulation and "
            "distribution of contributions.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmPayCalc(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterPaycheckWindow()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(PaycheckClass());
    RegisterPaycheckSetupPages();
    settings::RegisterSetupForm(TfrmSetupPayProj::ClassInfo());
}

} // namespace qarn::paycheck::ui
