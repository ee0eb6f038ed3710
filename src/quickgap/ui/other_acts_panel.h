// The "Other Accounts" tab of the Quick Gap window: on the left the side fund and one group per
// registered account kind with that kind's account list, on the right the side fund or the editor
// page of the kind being edited (pages are made when first needed). The adviser's order of the
// groups is kept in the agent's settings.
#pragma once

#include "core/shared_enums.h"
#include "core/ui/base_form.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/ui/cash_flow_editor_base.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace qarn::engine {
class TRetireCalcs;
}

namespace qarn::quickgap {

class TframeQGSideFund;
class TframeRetireActList;

// One group of the navigation column: a caption that folds its content in and out.
class TActTypeGroup : public QWidget {
    Q_OBJECT
public:
    TActTypeGroup(QWidget* aParent, const QString& aCaption);
    void SetCaption(const QString& aCaption);
    QString Caption() const;
    void SetExpanded(bool aValue);
    bool Expanded() const;
    QWidget* Content() const { return FContent; }
    QToolButton* Header() const { return FHeader; }
    std::function<void(TActTypeGroup*, int aDirection)> OnMoveRequested;
    std::function<void(TActTypeGroup*)> OnActivated;

private:
    QToolButton* FHeader;
    QWidget* FContent;
};

struct TActTypeControls {
    TframeBaseCFE* Editor = nullptr;
    TframeRetireActList* List = nullptr;
    TActTypeGroup* Group = nullptr;
    TframeBaseCFEClass EditorClass = nullptr;
};

class TframeOtherActs : public core::TQARNBaseForm {
    Q_OBJECT
public:
    TframeOtherActs(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced);
    ~TframeOtherActs() override;

    void ActivatePage();
    void UpdateControls();
    void SetAllowUpdating(bool aValue);
    bool AllowUpdating() const { return FAllowUpdating; }
    void SetInputMode(TGapInputMode aValue);
    // Loads the accounts of aEditorClass (every kind and the side fund when none).
    void LoadAccounts(TframeBaseCFEClass aEditorClass);
    void BeginUpdate();
    void EndUpdate();
    void AssignFromEditors();
    void AssignToEditors(bool aAssignAll, TOtherActsSolutionSet aDataTypes, const QString& aActUniqueName);
    void SetupDataChanged(const core::TSetupChangedDataSet& aData);
    void SkinChanged();
    void RetirePlanChanged();
    void SaveConfig();
    bool DataChanged() const { return false; }

    // Shows the side fund in place of an editor.
    void ShowSideFund();
    void CheckActiveEditor(TframeBaseCFE* aEditor);
    TframeBaseCFE* GetListEditor(TActTypeControls& aCtrls);
    // Moves an account group up (-1) or down (+1) among the kinds.
    void MoveGroup(int aIndex, int aDirection);
    // The navigator's look: in the pane view one account group is open at a time.
    enum class TNavigatorStyle { nsExplorerView, nsPaneView };
    TNavigatorStyle NavigatorStyle() const { return FNavigatorStyle; }
    void SetNavigatorStyle(TNavigatorStyle aStyle);
    QMenu* ConfigNavPaneMenu() const { return dxpumConfigNavPane; }
    // Debug mode: the editors in a window of their own that stays on top.
    bool FloatEditors() const;
    void SetFloatEditors(bool aValue);
    QWidget* FloatingWindow() const { return FfrmFloating; }

    TframeBaseCFE* ActiveEditor() const { return FActiveEditor; }
    TframeQGSideFund* SideFund() const { return FframeSideFund; }
    bool SideFundShown() const;
    int KindCount() const { return static_cast<int>(FActCtrls.size()); }
    TActTypeControls& Kind(int aIndex) { return *FActCtrls.at(static_cast<std::size_t>(aIndex)); }
    TActTypeControls* KindByClassName(const QString& aClassName);
    bool ActListsCreated() const { return FActListsCreated; }

    std::function<void(TframeOtherActs*)> OnRetireActChanged;
    std::function<void(QObject* aSender, const QString& aSetupName, const QString& aInitDetails)> OnEditSetup;
    std::function<void(TframeOtherActs*)> OnActListChanged;
    std::function<void(TframeOtherActs*)> OnDataChanged;
    // Hands every account list its delete question (tests answer it).
    std::function<bool(const QString& aText)> AskDeleteAccount;

private:
    void createActLists();
    TframeBaseCFE* createEditor(TframeBaseCFEClass aClass);
    TActTypeControls* byEditor(TframeBaseCFE* aEditor);
    TActTypeControls* byList(TframeRetireActList* aList);
    void updateGroupCaption(TActTypeControls& aCtrls);
    void rebuildGroupOrder();
    void groupOpened(TActTypeGroup* aGroup);
    QWidget* editorHost() const;
    void showFloating();

    engine::TRetireCalcs& FRetireCalcs;
    TdmFedPenData& FdmGapData;
    bool FAdvanced;
    TframeBaseCFE* FActiveEditor = nullptr;
    int FLoading = 0;
    bool FAllowUpdating = false;
    TGapInputMode FInputMode = TGapInputMode::gimStandard;
    TframeQGSideFund* FframeSideFund = nullptr;
    std::vector<std::unique_ptr<TActTypeControls>> FActCtrls;
    std::vector<std::unique_ptr<TOtherActsListAccess>> FListAccess;
    bool FActListsCreated = false;

    QWidget* lctrlActs = nullptr;
    QVBoxLayout* FGroupsLayout = nullptr;
    QToolButton* FSideFundItem = nullptr;
    QWidget* FEditorArea = nullptr;
    QVBoxLayout* FEditorLayout = nullptr;
    QToolButton* btnConfig = nullptr;
    QMenu* dxpumConfigNavPane = nullptr;
    TNavigatorStyle FNavigatorStyle = TNavigatorStyle::nsExplorerView;
    QCheckBox* lcbFloatEditors = nullptr;
    QWidget* FfrmFloating = nullptr;
    QVBoxLayout* FFloatingLayout = nullptr;
};

} // namespace qarn::quickgap
