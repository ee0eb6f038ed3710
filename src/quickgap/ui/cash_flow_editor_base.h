// The base of the other-accounts editor pages (savings, known income, lump sums) and the registry
// of page classes in page order. The base carries what every page shares: the caption and header,
// the account-name editor with its rename checks, the "no account" state, and the change funnel
// that stores an edit into the account and its row before the controls are refreshed.
#pragma once

#include "core/shared_enums.h"
#include "core/ui/base_frame.h"
#include "plans/vocabulary/enum_set.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "quickgap/fed_pen_data.h"
#include "quickgap/other_acts_list_access.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFormLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace qarn::engine {
class TRetireAccount;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::quickgap {

enum class TAccountEditorMode { aemBasic, aemAdvanced };
enum class TAccountListType { altStandard, altLayoutCtrl };
using TOtherActsSolutionSet = plans::EnumSet<plans::TRetireSavingsSolution>;

class TframeBaseCFE;

// The class-level answers of one page class.
struct TframeBaseCFEClassInfo {
    QString ClassName;
    QString ClassCaption;
    int ClassPageOrder = 0;
    bool ClassActive = true;
    TAccountListType ActListType = TAccountListType::altStandard;
    std::function<void(TdmFedPenData& aData, engine::TRetireCalcs& aRetireCalcs)> LoadAccounts;
    std::function<std::unique_ptr<TOtherActsListAccess>(engine::TRetireCalcs& aRetireCalcs)> GetEditorActs;
    std::function<TframeBaseCFE*(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aData, TAccountEditorMode aMode)>
        Create;
};
using TframeBaseCFEClass = const TframeBaseCFEClassInfo*;

// Page classes kept sorted by page order, or in an order the adviser chose.
class TframeBaseCFEClasses {
public:
    void Register(TframeBaseCFEClass aClass);
    int Count() const { return static_cast<int>(items_.size()); }
    TframeBaseCFEClass Items(int aIndex) const { return items_.at(static_cast<std::size_t>(aIndex)); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void DefaultSort();
    // Takes the order of aNames (class names) when it names every registered class once.
    void CustomSort(const QStringList& aNames);
    bool GetSortOrderSame(const QStringList& aNames) const;
    int IndexOfEditorClassName(const QString& aName) const;
    int IndexOfClassName(const QString& aName) const { return IndexOfEditorClassName(aName); }
    int GetVisibleCount() const;
    TframeBaseCFEClass GetClassByVisibleIndex(int aIndex) const;
    bool SetClassIndex(const QString& aClassName, int aNewIndex);
    QStringList ClassNames() const;

private:
    std::vector<TframeBaseCFEClass> items_;
};

TframeBaseCFEClasses& CashFlowEditorClasses();
void RegCashFlowEditor(TframeBaseCFEClass aClass);
// Registers the savings, known-income and lump-sum pages (once).
void RegisterOtherAccountEditors();

class TframeBaseCFE : public core::TQARNBaseFrame {
    Q_OBJECT
public:
    TframeBaseCFE(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, TAccountEditorMode aMode,
                  TframeBaseCFEClass aClass);
    ~TframeBaseCFE() override;

    TframeBaseCFEClass PageClass() const { return FClass; }
    void AfterCreate() override;

    // --- what each page answers ---
    virtual void SaveChanges() = 0;
    virtual QString GetHeaderText() const = 0;
    virtual QString BaseUniqueName() const = 0;
    virtual void LoadAccount(int aAccountID) = 0;
    virtual void AddAccount() = 0;
    virtual void DeleteAccount(int aActID);
    virtual void UpdateControls() {}
    virtual void SetupDataChanged(const core::TSetupChangedDataSet&) {}
    virtual void AssignToEditors(bool aAssignAll, TOtherActsSolutionSet aDataTypes, const QString& aActUniqueName);
    virtual void SkinChanged() {}
    virtual void RetirePlanChanged() {}
    virtual void InputModeChanged() { UpdateControls(); }
    virtual bool ActsVisible() const { return true; }
    virtual void DoActRenamed();
    int RequiredWidth() const;
    int RequiredHeight() const;

    TOtherActsListAccess& Accounts() const { return *FAccounts; }
    int AccountCount() const { return FAccounts->Count(); }
    QString GetNewAccountName() const;
    int AccountID() const { return FAccountID; }
    QString AccountName() const;
    bool DataChanged() const { return FDataChanged; }
    bool AllowUpdating() const { return FAllowUpdating; }
    void SetAllowUpdating(bool aValue) { FAllowUpdating = aValue; }
    TGapInputMode InputMode() const { return FInputMode; }
    void SetInputMode(TGapInputMode aValue);
    bool Loading() const { return FLoading > 0; }

    // --- shared behaviour ---
    void DoChanged();
    void DoUpdateActFooters();
    void DoAccountListChanged(int aActID);
    void ActClicked(int aActID);
    void SetNoActVisible(bool aValue);
    void FocusedActNameEditor();
    // The name editor got / lost the focus (renaming happens on leaving it).
    void edtActNameEnter();
    void edtActNameExit();

    QLineEdit* ActNameEditor() const { return edtActName; }
    QWidget* EditorsGroup() const { return lgActEditors; }
    QWidget* NoActGroup() const { return lgNoAct; }

    std::function<void(TframeBaseCFE*)> OnChanged;
    std::function<void(TframeBaseCFE*, int aActID)> OnAccountListChanged;
    std::function<void(TframeBaseCFE*)> OnActRenamed;
    std::function<void(TframeBaseCFE*, const QString& aSetupName, const QString& aInitDetails)> OnEditSetup;
    std::function<void(TframeBaseCFE*)> OnActClicked;
    std::function<void(TframeBaseCFE*)> OnUpdateActFooters;
    // Shows a refused rename ("Unable to rename account: ..."); a message box unless a test answers.
    std::function<void(const QString& aText)> ShowRenameError;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;
    // Where the page puts its editors, below the name row.
    QVBoxLayout* EditorsLayout() const { return FEditorsLayout; }
    QScrollArea* LayoutControl() const { return lctrlData; }
    // Shows the account's calculation messages in the "Account Messages" group (hidden without any).
    void ShowAccountMessages(engine::TRetireAccount* aAct);
    // Renames the account, marking it changed when the name differs.
    static void SetAccountName(engine::TRetireAccount& aAct, const QString& aName);
    // A form whose editors keep their own widths.
    static QFormLayout* MakeForm(QWidget* aGroup);
    // A caption of the labelled rows at the page's caption width.
    QLabel* CaptionLabel(const QString& aText, QWidget* aParent) const;

    int FLoading = 1;
    engine::TRetireCalcs& FRetireCalcs;
    TdmFedPenData& FPenData;
    TAccountEditorMode FEditorMode;
    int FAccountID = 0;
    bool FAllowUpdating = false;

    QLabel* lliCaption = nullptr;
    QLabel* lliHeader = nullptr;
    QLineEdit* edtActName = nullptr;
    QWidget* lgActEditors = nullptr;
    QWidget* lgNoAct = nullptr;
    QLabel* lliNoAct = nullptr;
    int FCaptionWidth = 125;

private:
    TframeBaseCFEClass FClass;
    std::unique_ptr<TOtherActsListAccess> FAccounts;
    bool FDataChanged = false;
    QString FActName;
    TGapInputMode FInputMode = TGapInputMode::gimStandard;
    QScrollArea* lctrlData = nullptr;
    QVBoxLayout* FEditorsLayout = nullptr;
    QWidget* lgActMessages = nullptr;
    QVBoxLayout* FMessagesLayout = nullptr;
    bool FHeaderFitQueued = false;
};

} // namespace qarn::quickgap
