// One person's Current paycheck beside two proposals, row by row from gross pay to take-home
// pay. The proposals are edited in place (a changed field is written back when it is left and
// its column recomputes), solved backwards from a typed take-home pay or change in it, set by
// the contribution solver, adjusted for a federal withholding target, or reset to Current.
#pragma once

#include "paycheck/ui/paycheck_base_frame.h"
#include "settings/pay_setup.h"

#include <QPointer>

#include <array>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QMenu;
class QSpinBox;
class QToolButton;

namespace qarn::paycheck::ui {

enum class TPaycheckIllFor { pifPaycheck, pif1040 };
enum class TPaycheckCalcColumn { pcsCurrent, pcsProposed1, pcsProposed2 };

// The limit colours of the contribution editors.
QColor LimitColour(TPaycheck& aPaycheck, bool a457);

class TframePayCalcs : public TframePayBaseDataFrame {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 46400;
    TframePayCalcs(QWidget* aOwner, TdmPayCalc& aPayCalc, TPaycheckIllFor aPayIllFor = TPaycheckIllFor::pifPaycheck);
    ~TframePayCalcs() override;

    std::function<void(QObject*)> OnScenarioChanged;
    std::function<void(QObject*)> OnUpdateActionStates;

    // A row of the grid, for the views and their tests.
    struct TRow {
        QString Key;
        QLabel* Caption = nullptr;
        std::array<QLabel*, 3> Labels{};
        std::array<QWidget*, 3> Editors{};
        // The itemising button beside an editor, shown with it.
        std::array<QToolButton*, 3> ItemsButtons{};
        bool Header = false;
        std::function<bool()> Shown;
        std::function<QString(TPaycheck&)> Text;
        // Editors: the value shown, and writing it back (only when it differs).
        std::function<double(TPaycheck&)> Get;
        std::function<void(TPaycheck&, double)> Set;
        bool Combo = false, Spin = false, Percent = false, Editable = true;
        int Band = 0;
    };

    void AssignToEditors() override;
    void AssignToEditors2(TPaycheckCalcColumn aClm);
    void ReloadEditors();
    void UpdateCalcs();
    void UpdateVisiblePrompts() override;
    void UpdateRetireVisiblePrompts() { UpdateVisiblePrompts(); }
    void UpdateTaxPrompts() { UpdateVisiblePrompts(); }
    void UpdateStatePrompts() { UpdateVisiblePrompts(); }
    void UpdateBanding();
    void EmployerFileChanged() override;

    TPaycheckIllustrationType Prop1Scenario() const;
    void SetProp1Scenario(TPaycheckIllustrationType aValue);
    TPaycheckIllustrationType Prop2Scenario() const;
    // Chooses the second proposal's illustration when its list offers it.
    void SetProp2Scenario(TPaycheckIllustrationType aValue);
    TPaycheckIllustrationType ActiveScenario() const;
    int VisiblePaycheckCount() const;
    settings::TPaycheckTaxDisplayMethod TaxDisplayMethod() const { return FTaxDisplay; }
    void SetTaxDisplayMethod(settings::TPaycheckTaxDisplayMethod aValue);
    void SetColumnVisible(TPaycheckCalcColumn aClm, bool aVisible);
    bool ColumnVisible(TPaycheckCalcColumn aClm) const;

    bool AllowContribSolver() const;
    void ContribSolver();
    void ChangeAllowances(TPaycheckCalcColumn aColumn, int aChange, bool aKeepSameTHP);
    void Reset();
    // The adjustment of the withholding menu: a change of the column's federal withholding.
    void AdjustFedWithholding(TPaycheckCalcColumn aColumn, Money aChange, bool aMultipleJobs);
    TPaycheckChangeInPayLine ChangeInPayLine() const;
    void SetChangeInIncome(bool a457Account, bool aRoth);

    // Commits an edit of a proposed editor (as leaving the changed field does).
    void CommitEditor(QWidget* aEditor);
    const std::vector<TRow>& Rows() const { return FRows; }
    const TRow* Row(const QString& aKey) const;
    QComboBox* ScenarioCombo(TPaycheckCalcColumn aClm) const
    {
        return aClm == TPaycheckCalcColumn::pcsProposed1 ? FProp1Scenario : FProp2Scenario;
    }
    QMenu* QuickMaxMenu() const { return FQuickMaxMenu; }
    QMenu* WithholdingMenu(TPaycheckCalcColumn aClm) const
    {
        return FWithholdButton[aClm == TPaycheckCalcColumn::pcsProposed2 ? 1 : 0]->menu();
    }
    // The 1040 analysis's frame shows the Client and Spouse buttons while the spouse has a
    // paycheck, and a Reset of its one proposed column.
    bool HasSpousePaycheck() const { return FHasSpousePaycheck; }
    void SetHasSpousePaycheck(bool aValue);
    bool AllControlsDisabled() const { return FAllControlsDisabled; }
    void SetAllControlsDisabled(bool aValue);
    QToolButton* PersonButton(TClientSpouse aCS) const { return FPersonButtons[aCS == TClientSpouse::csSpouse ? 1 : 0]; }
    QToolButton* ActivePaycheckReset() const { return FActiveReset; }
    int RequiredWidth() const;

protected:
    TClientSpouse GetActivePerson() const override;
    void ActivePersonChanged(TClientSpouse aValue) override;
    void DoDataChanged() override;
    bool GetCanMoveToSec125() override;

private:
    void buildRows();
    TRow& addRow(const QString& aKey, const QString& aCaption, std::function<QString(TPaycheck&)> aText, std::function<bool()> aShown,
                 int aBand);
    TRow& addEditRow(const QString& aKey, const QString& aCaption, std::function<QString(TPaycheck&)> aText,
                     std::function<double(TPaycheck&)> aGet, std::function<void(TPaycheck&, double)> aSet, std::function<bool()> aShown,
                     int aBand, double aMin, double aMax, int aDecimals);
    TRow& addHeader(const QString& aKey, std::function<QString()> aCaption, std::function<bool()> aShown, int aBand);
    void buildColumnHeads();
    void buildLocalTaxRows();
    void fillColumn(TPaycheckCalcColumn aClm, bool aEditors);
    void propDataChanged(TPaycheckCalcColumn aClm);
    void rebuildProp2List();
    void updateHeaderButtons();
    void updateStatusLists();
    void netPayExit(TPaycheckCalcColumn aClm, bool aChange);
    TPaycheck& columnPaycheck(TPaycheckCalcColumn aClm);
    TPaycheckIllustrationType columnScenario(TPaycheckCalcColumn aClm) const;
    bool prop1Editable() const { return Prop1Scenario() != TPaycheckIllustrationType::pitMaximum; }
    bool hidden(int aGroup) const;
    bool shows(TPaycheckCalcColumn aClm) const { return ColumnVisible(aClm); }
    QMenu* withholdingMenu(TPaycheckCalcColumn aClm);

    TPaycheckIllFor FPayIllFor;
    settings::TPaycheckTaxDisplayMethod FTaxDisplay;
    TPaycheckCalcColumn FPayCalcColumn = TPaycheckCalcColumn::pcsCurrent;
    QPointer<QWidget> FFocusedEditor;
    int FLastFedTaxYearID = -1;
    bool FLastFedUsePre2020W4 = false;
    int FLastStateTaxYearID = -1;
    bool FChangeIn457 = false, FChangeInRoth = false;
    std::vector<TRow> FRows;
    int FLocalTaxRowStart = -1;
    std::array<bool, 3> FColumnShown{true, false, false};
    QGridLayout* FGrid = nullptr;
    QComboBox* FProp1Scenario = nullptr;
    QComboBox* FProp2Scenario = nullptr;
    QLabel* FProp2ScenarioLabel = nullptr;
    QToolButton* FResetButton = nullptr;
    QToolButton* FAdd[2] = {};
    QToolButton* FRemove[2] = {};
    QToolButton* FQuickMaxButton = nullptr;
    QMenu* FQuickMaxMenu = nullptr;
    QActionGroup* FQuickMaxInc = nullptr;
    QActionGroup* FQuickMaxProp = nullptr;
    QToolButton* FWithholdButton[2] = {};
    QToolButton* FSettingsButton = nullptr;
    QToolButton* FTaxToggle = nullptr;
    std::array<QLabel*, 3> FTaxTotals{};
    bool FHasSpousePaycheck = false, FAllControlsDisabled = false;
    QWidget* FPersonHeader = nullptr;
    QToolButton* FPersonButtons[2] = {};
    QToolButton* FActiveReset = nullptr;
    void updatePersonHeader();
};

} // namespace qarn::paycheck::ui
