#include "socialsecurity/ui/ss_window.h"

#include "clients/client_data_store.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/help_context.h"
#include "reports/report_catalogue.h"
#include "settings/config_registry.h"
#include "settings/reports_setup.h"
#include "settings/social_security_setup.h"
#include "settings/ui/setup_social_security_page.h"
#include "socialsecurity/ss_data_store.h"
#include "socialsecurity/ss_report_texts.h"
#include "socialsecurity/ui/ss_compare_page.h"
#include "socialsecurity/ui/ss_person_page.h"
#include "socialsecurity/ui/ss_scenario_list_page.h"

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace qarn::socialsecurity {

namespace {
using qarn::core::S;

settings::TColor headerColour()
{
    settings::TReportDefs defs;
    if (settings::TConfig* c = settings::Config())
        if (auto* r = c->GetAs<settings::TReportsSetup>(S("Reports")))
            return r->ReportDefs().ActiveDef().HeaderFontColor;
    return defs.ActiveDef().HeaderFontColor;
}
} // namespace

// --- disclosure ---------------------------------------------------------------------------------

TfrmSSDisclosure::TfrmSSDisclosure(QWidget* owner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) : TfrmBaseSS(owner, aData, aCalcs)
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(S("Disclosure Information"));
    auto* gl = new QVBoxLayout(group);
    memDisclosure_ = new QPlainTextEdit;
    memDisclosure_->setReadOnly(true);
    memDisclosure_->clear();
    memDisclosure_->setPlainText(SSDisclaimerText());
    gl->addWidget(memDisclosure_);
    layout->addWidget(group);
}

TfrmBaseSSClass TfrmSSDisclosure::ClassInfo()
{
    static const TfrmBaseSSClassInfo info = [] {
        TfrmBaseSSClassInfo c;
        c.ClassName = S("TfrmSSDisclosure");
        c.PageTitle = [] { return S("Disclosure"); };
        c.PageOrder = 400;
        c.Create = [](QWidget* o, TSocialSecurityData* d, TSSCalcsAsync* e) -> TfrmBaseSS* { return new TfrmSSDisclosure(o, d, e); };
        c.IsInstance = [](const TfrmBaseSS* p) { return dynamic_cast<const TfrmSSDisclosure*>(p) != nullptr; };
        return c;
    }();
    return &info;
}

// --- page host ----------------------------------------------------------------------------------

TfrmSocialSecurityCalc::TfrmSocialSecurityCalc(QWidget* owner) : core::TQARNBaseForm(owner)
{
    setWindowTitle(S("Social Security Calculation"));
    if (TdmSocialSecData* store = dmSocialSecData()) {
        FData = &store->Data();
    } else {
        FOwnData = std::make_unique<TSocialSecurityData>();
        FData = FOwnData.get();
    }
    if (clients::dmMasterExists()) {
        clients::TdmMaster& m = clients::dmMaster();
        FData->Client().SetFirstName(m.PersonsFirstName(TClientSpouse::csClient, S("Client")));
        if (m.HasSpouse())
            FData->Spouse().SetFirstName(m.PersonsFirstName(TClientSpouse::csSpouse, S("Spouse")));
    }
    FCalcs = std::make_unique<TSSCalcsAsync>(FData);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pgctrlPages_ = new QTabWidget(this);
    pgctrlPages_->setObjectName(S("pgctrlPages"));
    layout->addWidget(pgctrlPages_);
    tmrSaveData_ = new QTimer(this);
    tmrSaveData_->setSingleShot(true);
    tmrSaveData_->setInterval(100);
    connect(tmrSaveData_, &QTimer::timeout, this, [this] {
        // Stores this window's inputs only: another window's pending change of the client stays
        // that window's to save or decline. Refused (another workstation saved the client, the
        // server away), the inputs stay on the screen as a change the window asks about.
        if (OnStore) {
            FStoreRefused = !OnStore([this] { SaveClient(); });
            return;
        }
        std::optional<clients::TSharedRowEdits::TOwnerScope> owner;
        if (clients::dmMasterExists())
            owner.emplace(clients::dmMaster().SharedEdits(), clients::dmMaster().SharedEdits().OwnerOf(this));
        SaveClient();
    });
    CreatePages();
    connect(pgctrlPages_, &QTabWidget::currentChanged, this, [this] { pgctrlPagesChange(); });
    core::SetHelpContext(this, 79100);
}

TfrmSocialSecurityCalc::~TfrmSocialSecurityCalc()
{
    // Tabs going away must not activate half-destroyed pages.
    pgctrlPages_->disconnect(this);
    FdmSSReporting.reset();
    // A run still going is stopped before the pages and the engine go.
    if (FCalcs->Calculating())
        FCalcs->StopCalculations();
    FframeLastCalcPage = nullptr;
    FCalcPages.Clear();
}

void TfrmSocialSecurityCalc::CreatePages()
{
    FCalcPages.Clear();
    while (pgctrlPages_->count() > 0)
        delete pgctrlPages_->widget(0);
    const TfrmBaseSSClasses& classes = SSPageClasses();
    for (int i = 0; i < classes.Count(); ++i) {
        TfrmBaseSSClass cls = classes[i];
        TfrmBaseSS* page = cls->Create(nullptr, FData, FCalcs.get());
        page->OnDataChanged = [this](QObject*) { PageDataChanged(); };
        page->OnSavedScenariosChanged = [this](QObject*) { SavedScenariosChanged(); };
        pgctrlPages_->addTab(page, cls->PageTitle());
        core::SetHelpContext(page, core::HelpContextOf(page));
        FCalcPages.Add(page);
    }
}

void TfrmSocialSecurityCalc::LoadClient()
{
    core::MemIni ini;
    if (TdmSocialSecData* store = dmSocialSecData()) {
        store->LoadClient(&ini);
        store->LoadStoredScenarios(FCalcs->SavedScenarios1());
        ReportRetainedScenarios(store->RetainedScenarios());
    }
    if (clients::dmMasterExists()) {
        clients::TdmMaster& m = clients::dmMaster();
        FData->Client().SetFirstName(m.PersonsFirstName(TClientSpouse::csClient, S("Client")));
        FData->Spouse().SetFirstName(m.PersonsFirstName(TClientSpouse::csSpouse, S("Spouse")));
    }
    for (int i = 0; i < FCalcPages.Count(); ++i) {
        FCalcPages[i]->LoadClient(ini);
        pgctrlPages_->setTabText(i, FCalcPages[i]->PageClass()->PageTitle());
    }
    RefreshCalcs();
}

void TfrmSocialSecurityCalc::ReportRetainedScenarios(const std::vector<TSSRetainedScenario>& aRetained)
{
    // Saved picks that no longer load must not vanish without a word: the adviser learns which
    // and why; they stay stored until the picks are saved again.
    if (aRetained.empty())
        return;
    QStringList lines;
    lines << (aRetained.size() == 1 ? S("A saved scenario no longer loads and is not shown:")
                                    : S("%1 saved scenarios no longer load and are not shown:").arg(aRetained.size()));
    for (const TSSRetainedScenario& r : aRetained) {
        const QString name = r.TagName.isEmpty() ? S("Scenario %1").arg(r.ID) : r.TagName;
        lines << S("- %1: %2").arg(name, r.Reason);
    }
    core::reportWarning(S("Corvane Social Security"), lines.join(QLatin1Char('\n')));
}

void TfrmSocialSecurityCalc::RefreshCalcs()
{
    const settings::TSetupSocialSecurity& c = settings::SocialSecurityTiming();
    FData->COLAMethod = static_cast<TSSCOLAMethod>(Ord(c.COLAMethod));
    FData->COLACustomValue = c.CustomCOLA;
    FData->CalcAnalysis = static_cast<TSSCompareIncomeMethod>(Ord(c.CalcAnalysis));
    FData->RetireCOLA = c.RetireCOLA;
    FData->RetireROR = c.RetireROR;
    FData->ScenarioFreq = static_cast<TScenarioFrequency>(Ord(c.ScenarioFrequency));
    for (int i = 0; i < FCalcPages.Count(); ++i) {
        FCalcPages[i]->AssignDataToCalcs();
        pgctrlPages_->setTabEnabled(i, FCalcPages[i]->PageEnabled());
    }
    FData->CalcPersons();
    UpdatePages(true);
    tmrSaveData_->stop();
    tmrSaveData_->start();
}

void TfrmSocialSecurityCalc::UpdatePages(bool aAllowFlagCalcChanged)
{
    const bool errors = FData->GetHasErrors();
    for (int i = 0; i < FCalcPages.Count(); ++i) {
        FCalcPages[i]->UpdateControls();
        if (aAllowFlagCalcChanged && !errors)
            FCalcPages[i]->FlagCalcChanged();
        pgctrlPages_->setTabEnabled(i, FCalcPages[i]->PageEnabled());
    }
}

void TfrmSocialSecurityCalc::PageDataChanged() { RefreshCalcs(); }

void TfrmSocialSecurityCalc::SavedScenariosChanged()
{
    for (int i = 0; i < FCalcPages.Count(); ++i)
        FCalcPages[i]->FlagSavedScenariosChanged();
    UpdatePages(false);
}

void TfrmSocialSecurityCalc::SaveClient()
{
    tmrSaveData_->stop();
    if (FCalcs->Calculating())
        return;
    TdmSocialSecData* store = dmSocialSecData();
    core::MemIni ini;
    for (int i = 0; i < FCalcPages.Count(); ++i)
        FCalcPages[i]->SaveClient(ini);
    FCalcs->SaveGeneratedScenarios();
    if (store) {
        store->SaveScenarios(&FCalcs->SavedScenarios1());
        store->SaveClient(&ini);
    }
    ++saves_;
}

void TfrmSocialSecurityCalc::SetupDataChanged() { RefreshCalcs(); }

void TfrmSocialSecurityCalc::SkinChanged()
{
    for (int i = 0; i < FCalcPages.Count(); ++i)
        FCalcPages[i]->SkinChanged();
}

bool TfrmSocialSecurityCalc::AllowPrinting() const { return pgctrlPages_->currentIndex() > 0; }

void TfrmSocialSecurityCalc::SelectPage(int aIndex) { pgctrlPages_->setCurrentIndex(aIndex); }

void TfrmSocialSecurityCalc::pgctrlPagesChange()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    if (FframeLastCalcPage)
        FframeLastCalcPage->DeactivatePage();
    ActivateCurrentPage();
    if (AllowPrinting() != FLastAllowPrinting) {
        FLastAllowPrinting = AllowPrinting();
        if (OnPrintStatusChanged)
            OnPrintStatusChanged();
    }
    if (OnViewChange)
        OnViewChange();
}

void TfrmSocialSecurityCalc::ActivateCurrentPage()
{
    FframeLastCalcPage = nullptr;
    const int i = pgctrlPages_->currentIndex();
    if (i < 0)
        return;
    if (TfrmBaseSSClass cls = SSPageClasses().GetByPageName(pgctrlPages_->tabText(i)))
        FframeLastCalcPage = FCalcPages.GetByClass(cls);
    if (FframeLastCalcPage)
        FframeLastCalcPage->ActivatePage();
}

void TfrmSocialSecurityCalc::CancelDataChanges()
{
    // What a refused store left in edit goes (the window closes or loads the client next; nothing
    // is read here, which the server being away would refuse).
    FStoreRefused = false;
    if (TdmSocialSecData* store = dmSocialSecData())
        if (db::TDBDataset* ds = store->dsqSocialSect(); ds && store->DataChanged())
            ds->Cancel();
}

bool TfrmSocialSecurityCalc::HasDataChanged() const
{
    if (FStoreRefused)
        return true;
    if (TdmSocialSecData* store = dmSocialSecData())
        if (db::TDBDataset* ds = store->dsqSocialSect(); ds && store->DataChanged())
            return false;
    for (int i = 0; i < FCalcPages.Count(); ++i)
        if (FCalcPages[i]->HasDataChanged())
            return true;
    return false;
}

bool TfrmSocialSecurityCalc::HasCapture() const { return FframeLastCalcPage && FframeLastCalcPage->HasCapture(); }

void TfrmSocialSecurityCalc::GetCapture(clients::TCaptureList& aCapture)
{
    if (FframeLastCalcPage)
        FframeLastCalcPage->GetCapture(aCapture);
}

QByteArray TfrmSocialSecurityCalc::DrawPicture(const QString& aImageName, int aIndex, const std::vector<TSSScenario*>& aList)
{
    const bool scenario = aImageName.compare(S("dbimgSSScenario"), Qt::CaseInsensitive) == 0;
    const QSize size = scenario ? QSize(TSSReportPictureSizes::ScenarioWidth, TSSReportPictureSizes::ScenarioHeight)
                                : QSize(TSSReportPictureSizes::CompareWidth, TSSReportPictureSizes::CompareHeight);
    QByteArray drawn;
    for (int i = 0; i < FCalcPages.Count(); ++i) {
        QByteArray picture;
        if (FCalcPages[i]->GetGraphic(aImageName, size, aList, aIndex, picture) && !picture.isEmpty())
            drawn = picture;
    }
    return drawn;
}

bool TfrmSocialSecurityCalc::PreparePrint()
{
    // The reports print the scenarios: they are run here when their page (open while the data
    // allows scenarios) has not run them yet.
    if (auto* list = FCalcPages.Get<TfrmSSCalcScenarios>(); list && list->isEnabled() && !list->CalculateNow())
        return false;
    if (!FdmSSReporting) {
        FdmSSReporting = std::make_unique<TdmSSReporting>(*FData, *FCalcs, settings::SocialSecurityTiming(), headerColour());
        FdmSSReporting->DrawPicture = [this](const QString& n, int i, const std::vector<TSSScenario*>& l) { return DrawPicture(n, i, l); };
    }
    FdmSSReporting->PreparePrint();
    return true;
}

void TfrmSocialSecurityCalc::BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo)
{
    if (!FdmSSReporting)
        PreparePrint();
    FdmSSReporting->BeforePrint([&aGetReportInfo](int id, bool& selected, double& width) {
        core::TQARNReportInfo info;
        if (aGetReportInfo)
            aGetReportInfo(QVariant(id), info);
        selected = info.ReportSelected;
        width = info.PrintableWidth;
    });
}

void TfrmSocialSecurityCalc::AfterPrint()
{
    if (FdmSSReporting)
        FdmSSReporting->RestoreHighestIncome();
}

// --- registered window --------------------------------------------------------------------------

TfrmEstSocialSecurity::TfrmEstSocialSecurity(QWidget* owner) : clients::TCalculateForm(EstSocialSecurityClass(), owner)
{
    setWindowTitle(S("Corvane Social Security"));
    auto* layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    FfrmCalcs = new TfrmSocialSecurityCalc(ClientArea());
    layout->addWidget(FfrmCalcs);
    FfrmCalcs->OnPrintStatusChanged = [this] { PrintStatusChanged(); };
    FfrmCalcs->OnViewChange = [this] { DoViewChange(this); };
    FfrmCalcs->OnStore = [this](const std::function<void()>& aWrites) {
        if (!OnStoreOwnInputs) {
            std::optional<clients::TSharedRowEdits::TOwnerScope> owner;
            if (clients::dmMasterExists())
                owner.emplace(clients::dmMaster().SharedEdits(), this);
            aWrites();
            return true;
        }
        return OnStoreOwnInputs(this, aWrites);
    };
    SetPrintAvailable(true);
}

TfrmEstSocialSecurity::~TfrmEstSocialSecurity() = default;

void TfrmEstSocialSecurity::GetReportInfo(reports::TQARNCalculatorReports& aReports)
{
    aReports.Add(this, ReportType(), S("Corvane Social Security"));
}

bool TfrmEstSocialSecurity::PrintAvailable() const { return TCalculateForm::PrintAvailable() && FfrmCalcs->AllowPrinting(); }

bool TfrmEstSocialSecurity::PreparePrint() { return FfrmCalcs->PreparePrint(); }

QString TfrmEstSocialSecurity::PrintUnavailableText() const
{
    if (!FfrmCalcs->AllowPrinting()) {
        // Named as their tabs read, only those the data lets the adviser choose.
        QStringList pages;
        const QTabWidget* tabs = FfrmCalcs->PageControl();
        for (int i = 1; i < tabs->count(); ++i)
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
                pages << S("\"%1\"").arg(tabs->tabText(i).remove(QLatin1Char('&')));
        if (pages.isEmpty())
            return S("The client's page has no report of its own, and no other page can be chosen yet.");
        const QString choice =
            pages.size() == 1
                ? S("the %1 page").arg(pages[0])
                : S("one of the pages %1 or %2").arg(pages.mid(0, pages.size() - 1).join(S(", ")), pages.value(pages.size() - 1));
        return S("The client's page has no report of its own. Choose %1, then print.").arg(choice);
    }
    return S("The scenarios were not calculated, so there is nothing to print yet.");
}

void TfrmEstSocialSecurity::BeforePrint(QObject* sender, core::TPrintSetStatus setStatus, core::TPrintGetCancel getCancelled,
                                        core::TQARNReportInfoProc getReportInfo)
{
    TCalculateForm::BeforePrint(sender, setStatus, getCancelled, getReportInfo);
    FfrmCalcs->BeforePrint(getReportInfo);
}

void TfrmEstSocialSecurity::AfterPrint(QObject*) { FfrmCalcs->AfterPrint(); }

std::vector<report::DataPipeline*> TfrmEstSocialSecurity::ReportPipelines()
{
    return FfrmCalcs->Reporting() ? FfrmCalcs->Reporting()->Pipelines() : std::vector<report::DataPipeline*>{};
}

void TfrmEstSocialSecurity::LoadClient(bool&)
{
    FfrmCalcs->LoadClient();
    UpdateClientHeader();
}

void TfrmEstSocialSecurity::SaveClient()
{
    TCalculateForm::SaveClient();
    FfrmCalcs->SaveClient();
}

void TfrmEstSocialSecurity::ClearDataChangeFlag()
{
    TCalculateForm::ClearDataChangeFlag();
    FfrmCalcs->StoreKept();
}

void TfrmEstSocialSecurity::CancelDataChanges()
{
    TCalculateForm::CancelDataChanges();
    FfrmCalcs->CancelDataChanges();
}

void TfrmEstSocialSecurity::SetupDataChanged(const core::TSetupChangedDataSet& changed)
{
    TCalculateForm::SetupDataChanged(changed);
    if (changed.contains(core::TSetupChangedData::scdSSMaxModels))
        FfrmCalcs->SetupDataChanged();
}

void TfrmEstSocialSecurity::SkinChanged()
{
    TCalculateForm::SkinChanged();
    FfrmCalcs->SkinChanged();
}

clients::TCalculateFormClass EstSocialSecurityClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = S("TfrmEstSocialSecurity");
        c.Name = S("Corvane Social Security");
        c.ShortName = S("SS Calc");
        c.KeyTip = S("SS");
        c.CalcDescription = S(
            "Illustrate the potential effects of when to start Social Security payments and quickly evaluate the options.");
        c.ResourceName = S("SOCIAL_SECURITY");
        c.CalculatorOrder = 300;
        c.GroupID = 101;
        c.CalcType = core::TQARNCalcType::tctSocialSecurity;
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmEstSocialSecurity(owner); };
        return c;
    }();
    return &info;
}

void RegisterSocialSecurityWindow()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSSPage(TfrmSSClient::ClassInfo());
    RegisterSSPage(TfrmSSSpouse::ClassInfo());
    RegisterSSPage(TfrmSSCalcScenarios::ClassInfo());
    RegisterSSPage(TfrmSSCalcCompare::ClassInfo());
    RegisterSSPage(TfrmSSDisclosure::ClassInfo());
    clients::CalculateFormClassList().Add(EstSocialSecurityClass());
    settings::RegisterSocialSecuritySetupPage([](int aYears) {
        return aYears == 10 ? SSAvg10YearCOLA() : aYears == 20 ? SSAvg20YearCOLA() : SSAvg30YearCOLA();
    });
}

} // namespace qarn::socialsecurity
