// The editors of a plan's or tax year's custom prompts, built from the prompt definitions into a
// group the embedding window owns: one editor per prompt (grouped by the prompt groups, with its
// caption, limits and default), the values loaded from and saved to an INI section, the
// dollar-or-percent and value-or-maximum menus, and the definitions' GUI script run against the
// editors after each calculation.
#pragma once

#include "core/mem_ini.h"
#include "scripting/prompt_custom_values.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QMenu;
class QAction;
class QWidget;

namespace qarn::script {
class TatPascalScripter;
}

namespace qarn::scripting {

class TfrmCustomPromptBaseForm : public QObject {
    Q_OBJECT
public:
    explicit TfrmCustomPromptBaseForm(QObject* aOwner);
    ~TfrmCustomPromptBaseForm() override;

    // The editor of one prompt, parented to aParent (none for the notation kinds); the maximum
    // label of a prompt that offers the maximum is appended to aAddControls.
    QWidget* CreateCustomPrompt(TCustomPromptDef& aPromptDef, TAddControls& aAddControls, QWidget* aParent);
    // Objects a script reaches by name ("Person"); registered before the first script is loaded.
    using TScriptObjectAdder = std::function<void(script::TatPascalScripter& aEngine, const QString& aName)>;
    void AddScriptObject(const QString& aName, TScriptObjectAdder aAdd);
    void LoadScript(const QStringList& aScript);
    void RunScript();
    void ClearScript();
    virtual void Reset();
    virtual void LoadData(const core::MemIni& aIF, const QString& aSection);
    // Answers whether any prompt has data to store.
    virtual bool SaveData(core::MemIni& aIF, const QString& aSection);
    // Shows each offering prompt's editor or its maximum label.
    void UpdateControls();
    virtual void AfterCalcUpdateControls();
    // The editor of the prompt named aName; null when there is none.
    QWidget* PromptByName(const QString& aName) const;
    TCustomContribMethod ContribMethod(QWidget* aControl) const;
    void SetContribMethod(QWidget* aControl, TCustomContribMethod aMethod);

    bool HasScript() const { return FHasScript; }
    QString ProductName;
    int ProductID = 0;
    // The links between the prompt values and their editors, in prompt order.
    int AssnCount() const { return static_cast<int>(FAssns.size()); }
    TPromptAndControlAssn& Assn(int aIndex) const { return *FAssns.at(static_cast<std::size_t>(aIndex)); }
    QMenu* ContribMethodMenu() const { return FContribMenu; }
    QMenu* RolloverMenu() const { return FRolloverMenu; }
    void ShowContribMethodMenu(QWidget* aEditor);
    void ShowRolloverMenu(QWidget* aControl);

    std::function<void(TfrmCustomPromptBaseForm* aSender)> OnDataChanged;
    std::function<void(TfrmCustomPromptBaseForm* aSender)> OnDataBeingModifed;
    // A compile error of the script; clearing aShowError keeps it from being shown.
    std::function<void(TfrmCustomPromptBaseForm* aSender, int aRow, int aCol, const QString& aErrorMsg, bool& aShowError)>
        OnCompileException;
    std::function<void(TfrmCustomPromptBaseForm* aSender, QWidget* aControl, bool aVisible)> OnSetControlVisible;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    virtual void DataChanged();
    // Every editor's value into its prompt value.
    void StoreControlValues();
    std::vector<std::unique_ptr<TPromptAndControlAssn>> FAssns;
    std::vector<QWidget*> FCreated; // the editors and labels made for the prompts
    int FLoading = 1;

private:
    void applyContribEditor(bool aForce, QDoubleSpinBox* aEdit, double& aValue, TCustomContribMethod aMethod);
    TPromptAndControlAssn* assnOfControl(const QString& aName) const;
    void valueChanged();
    void editorExit(QWidget* aEditor);
    script::TatPascalScripter& scripter();
    void compileError(const QString& aMsg, int aLine, int aCol);
    void runtimeError(const QString& aMsg, int aLine, int aCol);
    QString formClassName() const;

    std::unique_ptr<script::TatPascalScripter> FScripter;
    bool FHasScript = false;
    // A script that did not compile is reported once, when it is loaded; it does not run.
    bool FScriptCompiled = false;
    std::vector<std::pair<QString, TScriptObjectAdder>> FScriptObjects;
    std::vector<QWidget*> FContribEditorsAssigned;
    QString FPopupControlName;
    QWidget* FModifiedEditor = nullptr;
    QMenu* FContribMenu = nullptr;
    QAction* dxbbContribDollar = nullptr;
    QAction* dxbbContribPercent = nullptr;
    QMenu* FRolloverMenu = nullptr;
    QAction* dxbbRolloverEnterValue = nullptr;
    QAction* dxbbRolloverMax = nullptr;
};

// The prompt form placed into a group of the embedding window: the prompts' rows grouped by
// their prompt groups, with help marks for hints; the group is hidden while there are no prompts.
class TfrmCustomGUIPrompts : public TfrmCustomPromptBaseForm {
    Q_OBJECT
public:
    TfrmCustomGUIPrompts(QObject* aOwner, QGroupBox* aParentGroup);
    ~TfrmCustomGUIPrompts() override;

    void CreateCustomPrompts(const TCustomPromptDefMgr& aPromptMgr, TCustomPromptDatas& aPromptData);
    // Groups and prompt rows shown as the definitions now say.
    void UpdateCustomPrompts(const TCustomPromptDefMgr& aPromptMgr);
    void Reset() override;
    void AfterCalcUpdateControls() override;
    QGroupBox* ParentGroup() const { return FParentGroup; }
    const TCustomPromptGroups& Groups() const { return FGroups; }
    // The row widget holding a prompt's editor (for the embedder's show and hide).
    QWidget* RowOf(QWidget* aControl) const;
    // Shows or hides the row of a control, as the embedder's visibility handler does.
    void SetRowVisible(QWidget* aControl, bool aVisible);

protected:
    void DataChanged() override;

private:
    QFormLayout* findPromptGroup(int aID, bool aCreate);
    void placePrompt(const TCustomPromptDef& aDef, QWidget* aControl, const TAddControls& aExtra);
    void updateGroupVisibility();

    QGroupBox* FParentGroup;
    QFormLayout* FParentForm = nullptr;
    TCustomPromptGroups FGroups;
    // The prompt groups made in the parent group, by their IDs.
    std::vector<std::pair<int, QGroupBox*>> FGroupBoxes;
    // The row of each placed control.
    std::vector<std::pair<QWidget*, QWidget*>> FRows;
};

// Rebuilds the panel for the definitions (none: the panel is only reset and its group hidden)
// with the prompt values aPromptData, and loads the definitions' GUI script.
void ConfigureCustomPrompts(const TCustomPromptDefMgr* aPromptMgr, TfrmCustomGUIPrompts& aGUI, TCustomPromptDatas& aPromptData);

} // namespace qarn::scripting
