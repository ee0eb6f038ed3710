// Base of the Quick Gap result pages: the class-level answers the window reads without an
// instance (name, order, visibility rules), the dirty flag and the person shown, and the
// registry of page classes kept in page order.
#pragma once

#include "core/shared_enums.h"
#include "core/ui/base_form.h"
#include "core/ui/printable_form.h"
#include "plans/vocabulary/enum_set.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {
class TRetireCalcs;
}
namespace qarn::clients {
class TCaptureList;
}
namespace qarn::report {
class DataPipeline;
}

namespace qarn::quickgap {

class TdmFedPenData;
class TdmDBCalcs;
class TfrmDBCalcBaseFrame;
class TVariableParameters;
struct TGapTagPerson;

using core::TClientSpouse;
using TRetireSavingsSolutionSet = plans::EnumSet<plans::TRetireSavingsSolution>;

enum class TPensionActionState { pasDisplay, pasPrinting };
enum class TPensionCalcValuesAction { pcvaNone, pcvaAssignFromEditors, pcvaAssignFromClass };
enum class TCalcImageSize { cis16x16, cis32x32, cis48x48, cis128x128 };
enum class TGapPageType {
    gptOverview,
    gptGeneralOverview,
    gptVodoredEdu,
    gptPaycheck,
    gptSOR,
    gptMedicare,
    gptLifeIns,
    gptFEGLI,
    gptFedLTC,
    gptHealthIns,
    gptDBYOSCost,
    gptDBTotalCostOfOption,
    gptDBOptionsAtAges,
    gptContribAnalysis,
    gptBudget,
    gptRetireBalances,
    gptActAccum,
    gptAllocActs,
    gptAvgValues,
    gptRetireYears,
    gptTSPSummary,
    gptTaxation,
    gptSolutions,
    gptSSDetails,
    gptScenarios,
    gptDBPlanAnalysis,
    gptDBPlanValue,
    gptFERSDisability,
    gptDebugMonthlyValues,
    gptDebugDatasets,
    gptDebugActValues,
    gptDebugActValuesChart,
    gptDebugTaxBrackets,
    gptDebugAccumTest,
    gptDebugDBTotalPayout
};

using TPensionViewerDataChanged = std::function<void(QObject* sender, TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType,
                                                     const QString& aActUniqueName)>;

// The class-level answers of one result-page class.
struct TDBCalcPageClassInfo {
    QString ClassName;
    int PageOrder = 0;
    QString Descrip;
    QString PageName;
    bool PageVisible = true;
    bool Required = false;
    bool AdvancedOnly = false;
    bool DebugPage = false;
    QString ImageBase; // "OVERVIEW" gives "OVERVIEW_16" ... "OVERVIEW_128"
    TGapPageType PageType = TGapPageType::gptOverview;
    QString CalcReportPageName;
    std::function<bool(TClientSpouse, TPensionActionState, engine::TRetireCalcs&)> ShowPage;
    // The window's gap-report data module may be null (a page shown on its own).
    std::function<TfrmDBCalcBaseFrame*(QWidget* owner, TdmDBCalcs*, engine::TRetireCalcs&, TdmFedPenData&, bool aAdvanced)> Create;

    // The part of the page name after a "|", or the whole name: the tab caption.
    QString PageDisplayName() const;
    QString ImageName(TCalcImageSize aSize) const;
    bool GetShowPage(TClientSpouse aCS, TPensionActionState aAction, engine::TRetireCalcs& aCalcs) const
    {
        return !ShowPage || ShowPage(aCS, aAction, aCalcs);
    }
};
using TfrmDBCalcBaseFrameClass = const TDBCalcPageClassInfo*;

class TfrmDBCalcBaseFrame : public core::TQARNBaseForm {
    Q_OBJECT
public:
    TfrmDBCalcBaseFrame(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                        TdmDBCalcs* aDBCalcs = nullptr);
    ~TfrmDBCalcBaseFrame() override;

    virtual TfrmDBCalcBaseFrameClass PageClass() const = 0;
    // Recalculates through the projection when dirty and redraws.
    virtual void UpdateDisplay(bool aState) = 0;
    virtual void Display() {}
    virtual void DeactivatePage() {}
    virtual void LoadData() {}
    virtual void SaveData() {}
    // The states of FControlArray's controls under GetSettingsSection in the agent's settings.
    virtual void LoadSettings();
    virtual void SaveSettings();
    virtual void PreparePrint() {}
    // Just before the report runs (the page recalculated when dirty): the page fills its own
    // print data. The callback tells whether a report id is chosen; it may be empty.
    virtual void BeforePrint(const core::TQARNReportInfoProc& aGetReportInfo) {}
    virtual void AfterPrint() {}
    // A report picture asked for by name; false when the page draws no picture of that name.
    virtual bool GetReportGraphic(core::TQARNReportGraphic& aRG) { return false; }
    // The page's own pipelines, which its report templates read beside the gap report's.
    virtual std::vector<report::DataPipeline*> ReportPipelines() const { return {}; }
    // Whether a template of the page's report with these properties prints.
    virtual bool ShowReport(const QStringList& aProperties) { return true; }
    // What a screen capture offers of the page; the whole page under its name unless the page
    // names its own parts.
    virtual void GetCapture(clients::TCaptureList& aCapture);
    virtual void Shutdown() {}
    virtual void ConfigureMenus() {}
    virtual void SkinChanged() {}
    virtual void EmployerFileChanged(int) {}
    virtual bool GetDataChanged() const { return false; }

    bool Dirty() const { return FDirty; }
    virtual void SetDirty(bool aValue) { FDirty = aValue; }
    TClientSpouse WorkingWith() const { return FClientSpouse; }
    // A change of person makes a clean page dirty.
    virtual void SetWorkingWith(TClientSpouse aValue);
    bool Configured() const { return FConfigured; }
    void SetConfigured(bool aValue) { FConfigured = aValue; }

    TPensionViewerDataChanged OnCalcValueChanged;

    // "Gap Analysis: " + the page name.
    QString GetSettingsSection() const;
    bool IsLoadingSettings() const { return FLoadingSettings > 0; }
    // The client's or spouse's first name, "Client" or "Spouse" when there is none.
    QString GetPersonFirstName(TClientSpouse aCS) const;
    // The value of a tag common to every page (see gap_text_tags.h) for the person shown.
    void GetTagValue(TClientSpouse aCS, const QString& aTag, QString& aValue, TVariableParameters& aParams) const;
    // The person as the tagged sentences know them (name, gender, the pronoun setting).
    TGapTagPerson TagPerson(TClientSpouse aCS) const;
    QString GetAddSavingsCaption(TClientSpouse aCS) const;
    QString GetAddSavingsStartCaption(TClientSpouse aCS, bool aIncludeCaption, int aMonths) const;
    TdmDBCalcs* DBCalcs() const { return FdmDBCalcs; }

protected:
    void DoCalcValueChanged(TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType, const QString& aActUniqueName);
    // Controls whose states are kept as the page's view options (filled by the page's constructor).
    std::vector<QObject*> FControlArray;
    TdmDBCalcs* FdmDBCalcs;
    engine::TRetireCalcs& FRetireCalcs;
    TdmFedPenData& FdmPenData;
    bool FAdvanced;

private:
    bool FDirty = true;
    bool FConfigured = false;
    int FLoadingSettings = 0;
    TClientSpouse FClientSpouse = TClientSpouse::csClient;
};

// Page instances of one window; owns them.
class TfrmDBCalcBaseFrames {
public:
    void Add(TfrmDBCalcBaseFrame* aPage) { items_.push_back(aPage); }
    int Count() const { return static_cast<int>(items_.size()); }
    TfrmDBCalcBaseFrame* operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
    TfrmDBCalcBaseFrame* GetByClass(TfrmDBCalcBaseFrameClass aClass) const;
    TfrmDBCalcBaseFrame* ByCaption(const QString& aCaption) const;
    int IndexByClass(TfrmDBCalcBaseFrameClass aClass) const;
    TfrmDBCalcBaseFrame* GetByClassName(const QString& aClassName) const;
    void DirtyPages();
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<TfrmDBCalcBaseFrame*> items_; // children of their tabs: Qt frees them
};

// Appends the class and keeps the registry in page order.
void RegisterDBCalcForm(TfrmDBCalcBaseFrameClass aClass);
const std::vector<TfrmDBCalcBaseFrameClass>& DBCalcBaseFrameClasses();
// The registered class of that page name (case ignored), or null.
TfrmDBCalcBaseFrameClass GetByPageName(const QString& aName);
TfrmDBCalcBaseFrameClass GetByClassName(const QString& aName);
int IndexByClass(TfrmDBCalcBaseFrameClass aClass);

} // namespace qarn::quickgap
