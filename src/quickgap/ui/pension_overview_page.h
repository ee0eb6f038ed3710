// The required first result page: for the person shown, the dates, ages, life expectancy and
// service today and at retirement, Social Security's start and first value, the retirement
// account and additional savings of a defined-contribution plan or the benefit calculation and
// survivor-benefit options of a defined-benefit plan, the accounts' warnings and the plan's notes.
#pragma once

#include "quickgap/overview_option_columns.h"
#include "quickgap/ui/db_calc_base_frame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableWidgetItem;
class QToolButton;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QVBoxLayout;

namespace qarn::engine {
class TDBAccount;
class TPensionAccount;
class TDCAccount;
class TRetirePerson;
} // namespace qarn::engine

namespace qarn::quickgap {

class TDBOptionData;
class TOverviewValueGrid;

class TfrmPensionOverview : public TfrmDBCalcBaseFrame {
    Q_OBJECT
public:
    TfrmPensionOverview(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs, TdmFedPenData& aPenData, bool aAdvanced,
                        TdmDBCalcs* aDBCalcs = nullptr);
    ~TfrmPensionOverview() override;
    static TfrmDBCalcBaseFrameClass ClassInfo();
    TfrmDBCalcBaseFrameClass PageClass() const override { return ClassInfo(); }
    void UpdateDisplay(bool aState) override;
    void LoadData() override { FDataChanged = false; }
    void SaveData() override { FDataChanged = false; }
    bool GetDataChanged() const override { return FDataChanged; }
    void PreparePrint() override;

    // The text of a value column in the header's row of that caption (1 today, 2 at retirement).
    QString HeaderValue(const QString& aCaption, int aColumn = 2) const;
    TOverviewValueGrid* HeaderGrid() const { return grdHeader_; }
    TOverviewValueGrid* SocialSecurityGrid() const { return grdSocialSecurity_; }
    TOverviewValueGrid* RetireAccountGrid() const { return grdDCAct_; }
    TOverviewValueGrid* AddSavingsGrid() const { return grdAddSavings_; }
    TOverviewValueGrid* DBCalcGrid() const { return grdDBCalc_; }
    QTableWidget* OptionsGrid() const { return grdOptions_; }
    QTableWidget* MessagesGrid() const { return grdActMsgs_; }
    QLabel* PlanNotes() const { return lblPlanNotes_; }
    QGroupBox* DCGroup() const { return lgDCAct_; }
    QGroupBox* DBGroup() const { return lgDBAct_; }
    TDBOptionData* OptionData() const { return FDBOptionsData.get(); }
    int UpdateCount() const { return updates_; }
    // The funding level reruns the projection a dozen times; the page shows the other values at once
    // and fills it in once the events of the edit are done. False while it is still to come.
    bool FundingShown() const { return fundingShown_; }
    // The final-average-salary method window for the person's account, opened under the control;
    // the caller may answer it itself (tests) through the returned window.
    class TfrmDBFASMethod* OpenFASMethod(QWidget* aBelow);
    // A choice of a row's "Selected" cell: that option becomes the account's active option.
    void SelectOptionRow(int aRow);

    // The options panels: the one for defined-benefit plans and the one for any other plan.
    QWidget* DBGridConfigPanel() const { return dpnlDBGridConfig_; }
    QWidget* GridConfigPanel() const { return dpnlGridConfig_; }
    QToolButton* ConfigButton() const { return btnConfig_; }
    // A view option of the defined-benefit panel by its caption ("Monthly Income" is the one of
    // its group: "Both Alive: Monthly Income").
    QCheckBox* ViewOption(const QString& aCaption) const;
    QCheckBox* CustomizeBox() const { return chkCustomize_; }
    QCheckBox* ShowAllRowsBox() const { return chkShowAll_; }
    QComboBox* SavingsPositionCombo() const { return cbPosition_; }
    QRadioButton* ShortNameButton() const { return rbShortName_; }
    const TOverviewGridSettings& GridSettings() const { return FGridSettings; }
    // The grid column of a data item is shown.
    bool OptionColumnShown(int aItem) const;
    // The row's cell may be edited now (customization as checked).
    bool OptionCellEditable(int aRow, int aItem) const;
    // Types a cell's text as the adviser would; false when the cell may not be edited.
    bool EditOptionCell(int aRow, int aItem, const QString& aText);
    void ResetCustomization();

    // The defined-benefit block for the account as it stands, without recalculating a clean account.
    void UpdateDBAct(engine::TDBAccount& aDBAct);

private:
    bool IsDBPlan() const;
    engine::TDBAccount* GetPersonDBAct() const;
    void UpdateHeader(engine::TRetirePerson& aPerson);
    void UpdateLifeExpectancy(engine::TRetirePerson& aPerson);
    void UpdateSocialSecurity(engine::TRetirePerson& aPerson);
    void UpdateDCAct(TClientSpouse aCS, engine::TDCAccount* aDCAct);
    void UpdateActMsgs();
    void UpdatePlanNotes(engine::TRetirePerson& aPerson);
    // In debug mode, the plan's script variables, prompt values and global variables.
    void UpdateDebugValues(engine::TPensionAccount* aPlan);
    void RefreshOptionGrid();
    void MarkDataChanged();
    void FASDialogClosed(class TfrmDBFASMethod& aDialog, TClientSpouse aCS);
    // The manual final average salary's editor in the value column of the salary's row.
    void putManualFASEditor(int aRow, core::Money aValue);
    void applyManualFAS(double aValue);
    bool optionDataCurrent() const;
    void showFunding(int aUpdate);
    void createConfigPanels();
    void switchConfigPanel(unsigned char aPlanType);
    void viewOptionsChanged();
    void applyGridColumns();
    void configureGridEditing();
    void sizeOptionGrid();
    // The width of the shown columns with their contents, frame included.
    int optionColumnsWidth() const;
    void frequencyOrLifeChanged(QComboBox* aFrom);
    void optionCellChanged(QTableWidgetItem* aItem);
    void applyOptionCell(int row, int column, const QString& aText);
    QString optionCellText(int aRow, int aItem) const;
    TOverviewCellContext cellContext(int aRow) const;
    bool planShowsPercentOfPrimary() const;

    bool FDataChanged = false;
    std::unique_ptr<TDBOptionData> FDBOptionsData;
    int FLoading = 0;
    int updates_ = 0;
    bool fundingShown_ = false;

    QGroupBox* lgActMsgs_;
    QTableWidget* grdActMsgs_;
    QGroupBox* lgRetireValues_;
    TOverviewValueGrid* grdHeader_;
    QGroupBox* lgSocialSecurityAct_;
    TOverviewValueGrid* grdSocialSecurity_;
    QLabel* lblSSDetails_;
    QGroupBox* lgDCAct_;
    TOverviewValueGrid* grdDCAct_;
    QGroupBox* lgAddSavings_;
    TOverviewValueGrid* grdAddSavings_;
    QLabel* lblAddSavingsMsg_;
    QGroupBox* lgDBAct_;
    TOverviewValueGrid* grdDBCalc_;
    QPushButton* btnFASMethod_;
    QTableWidget* grdOptions_;
    QGroupBox* lgPlanNotes_;
    QLabel* lblPlanNotes_;
    QCheckBox* chkDebugNotes_ = nullptr;
    QLabel* lblDebugPlan_ = nullptr;
    QGroupBox* lgDebugCalcVariabiles_ = nullptr;
    QTreeWidget* grdDebugValues_ = nullptr;

    TOverviewGridSettings FGridSettings;
    unsigned char FPanelPlanType = 2; // the plan type the panels were last switched for
    int FDetailsDisplayOption = 0;
    QToolButton* btnConfig_;
    QWidget* dpnlConfig_;
    QWidget* dpnlDBGridConfig_;
    QWidget* dpnlGridConfig_;
    QComboBox* cbLifeExpect_[2];
    QComboBox* cbFreq_[2];
    QComboBox* cbPosition_;
    QRadioButton* rbFullName_;
    QRadioButton* rbShortName_;
    QRadioButton* rbTabs_;
    QRadioButton* rbVertical_;
    QGroupBox* lgColumns_;
    std::vector<std::pair<QString, QCheckBox*>> FColumnBoxes;
    QCheckBox* chkSavingsToday_;
    QCheckBox* chkSavingsInMonths_;
    QCheckBox* chkBothPercent_;
    QCheckBox* chkShowAll_;
    QCheckBox* chkCustomize_;
    QCheckBox* chkFullWidth_;
    QCheckBox* chkHSizing_;
    QLabel* lblDBAddSavingsMsg_;
};

} // namespace qarn::quickgap
