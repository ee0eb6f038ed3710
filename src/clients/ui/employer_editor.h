// The employer file editor: creates, loads, edits, renames, saves and deletes employer files,
// in simple or advanced mode, page by page (visible fields, retirement plans, taxation with up
// to nine local taxes, the employer-sponsored plan, summer pay, schedules, raises and contact).
#pragma once

#include "clients/employer/employer.h"
#include "core/shared_enums.h"
#include "core/ui/base_form.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace qarn::db {
class TDBAccess;
}
namespace qarn::settings {
class TEmployerSetup;
}

namespace qarn::clients {

class TdmEmployer;

class TfrmEmployer : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmEmployer(db::TDBAccess& aDB, QWidget* aOwner = nullptr);
    ~TfrmEmployer() override;

    static QString ClassDescription();
    // The visible state tables (id, name) offered for state withholding; set by the program.
    static void SetStateTableSource(std::function<std::vector<std::pair<int, QString>>()> aSource);
    // Those tables by name (none when the program set no source).
    static std::vector<std::pair<int, QString>> StateTables();

    core::TOnFileChanged OnEmployerFileChanged;
    core::TEditSetupEvent OnEditSetupPage;
    // The adviser asks to edit one of his own plans (-1: none chosen).
    std::function<void(QObject* aSender, int aPlanID)> OnEditCustomPlan;

    void SetEmployerID(int aID);
    void LoadEmployer(int aID);
    void AssignToEditors(const TEmployer& aEmployer);
    void AssignFromEditors(TEmployer& aEmployer);
    bool CheckForChanges();
    void NewEmployerFile();
    void LoadEmployerFile();
    void SaveEmployerFile();
    void RenameEmployerFile();
    void DeleteEmployerFile();
    void DataChanged();
    void UpdateControls();
    // The adviser's visible plans in both custom-plan lists; the pre-defined plans of the
    // employer-sponsored plan list.
    void LoadCustomPensionPlanList();
    void LoadPensionPlanList();
    QString GetPrimaryActName() const;
    QString GetSecondaryActName() const;
    bool PrimaryPlanAllowsRoth() const;
    bool SecondaryPlanAllowsRoth() const;
    int GetPensionContribMethod() const;
    int GetPensionPlanID() const;
    // Fills the employer-sponsored plan's percent from the chosen pre-defined plan, once per plan.
    void UpdateEEPlanPercent();
    void EditCustomPensionPlan();
    // How many deferred layout passes have run (each burst of changes gives one).
    int LayoutPasses() const { return FLayoutPasses; }

    int CurrentEmployerID() const { return FCurrentEmployerID; }
    bool DataModified() const { return FDataModified; }
    bool IsAdvancedMode() const;
    void SetAdvancedMode(bool aAdvanced);
    QTabWidget* Pages() const { return pages_; }
    // The local taxes being edited (advanced mode) and their editor list.
    TEmployerLocalTaxes& WorkLocalTaxes() { return FWorkLocalTaxes; }
    QListWidget* TaxEditors() const { return lbxTaxEditors; }
    void AddLocalTaxEditor(bool aSelect);
    void DeleteActiveLocalTaxEditor();
    const QString& Schedule(int aIndex) const { return FSchedules.at(static_cast<std::size_t>(aIndex)); }
    // Fits the working schedules and the raise check number to the pays per year.
    void UpdateCustomPaySchedule();
    // The pay-schedule dialog's answer is asked through this while tests run.
    std::function<int(class TfrmEmployerPay&)> ShowPayDialog;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void ShowFirstPage();
    void finishFocusedEdit();
    enum TaxKind { tkFICA, tkAddIncome, tkState, tkLocal };
    void buildVisibleFields();
    void buildRetirePlans();
    void buildTaxation();
    void buildPension();
    void buildSummerPay();
    void buildMisc();
    QCheckBox* visibleBox(const char* name, const QString& caption, QWidget* parent);
    void syncVisibleFieldChecks();
    bool shown(int aGroup) const;
    void updateHeaderButtons();
    void updateTaxEditorList();
    void updateActiveTaxEditor();
    void assignLocalTaxFromEditors();
    void localTaxNameLeft();
    void syncLocalTaxCount();
    void updateSchedule();
    void editSchedule(int aIndex);
    void updateSummerPayRange();
    TEmployerLocalTax* activeLocalTax();
    QString primaryName() const { return GetPrimaryActName(); }
    QString secondaryName() const { return GetSecondaryActName(); }
    QString fundName(int aSlot, const QString& aDefault) const;
    bool slotIsCustom(int aSlot) const;
    bool slotAllowsRoth(int aSlot) const;
    void updateRetirePlanControls();
    // Layout changes are gathered and applied once after the event in hand: the width is fitted
    // to the content, and a short timer keeps the window on the screen and over the main window.
    void beginLayoutUpdate();
    void endLayoutUpdate();
    void updateSize();
    void changed()
    {
        if (FLoadingDepth == 0)
            DataChanged();
    }
    void refresh()
    {
        if (FLoadingDepth == 0)
            UpdateControls();
    }
    void changedAndRefresh();
    // Shows an employer file in the editors, unmodified.
    void showEmployer(const TEmployer& aEmployer);
    // The file shown has a row (the first file of an empty database has none until saved).
    bool stored() const { return FCurrentEmployerID > 0; }
    // A state table picked: flags that were the old state's deduction defaults take the new one's.
    void stateTableChosen();

    db::TDBAccess& FDB;
    std::unique_ptr<TdmEmployer> FStore;
    settings::TEmployerSetup* FSetup = nullptr;
    int FCurrentEmployerID = 0;
    int FStateTableShown = 0; // the state table whose defaults the deduction flags are measured against
    int FCallerEmployerID = 0;
    int FLoadingDepth = 0;
    bool FDataModified = false;
    TEmployerLocalTaxes FWorkLocalTaxes;
    std::unique_ptr<TEmployerLocalTax> FSimpleLocalTax;
    std::array<QString, 5> FSchedules; // additional pay, 125, primary, secondary, pension
    QString FNameBeforeEdit;
    bool FNameEdited = false;
    int FLastEEPercentPlanID = -1;
    int FLayoutUpdates = 0;
    int FLayoutPasses = 0;
    class QTimer* tmrUpdateSize = nullptr;
    mutable std::map<int, bool> FCustomRoth; // custom plan id -> has a Roth account

    QToolButton *btnLoad, *btnSave, *btnNew, *btnRename, *btnDelete;
    QLabel* lliERName;
    QRadioButton *lrbSimple, *lrbAdvanced;
    QTabWidget* pages_;
    QWidget *lgVisibleFields, *lgRetirePlans, *lgTaxation, *lgPensionPlan, *lgSummerPay, *lgMisc;
    std::map<int, QCheckBox*> FShow;    // advanced boxes by group id
    std::map<int, QCheckBox*> FInclude; // simple-mode counterparts by group id
    // Retirement plans: [0] primary, [1] secondary
    QComboBox* icbType[2];
    QComboBox* icbCustomPlan[2];
    QToolButton* btnEditCustomPlan[2];
    QComboBox* icbEEMethod[2];
    QDoubleSpinBox *curMatchPercent[2], *curMaxPercent[2], *curMaxDollar[2], *curPercentContrib[2], *curDollarContrib[2];
    QComboBox *icbRothMethod[2], *icbRothMatches[2];
    QWidget* secondaryColumn[11] = {};
    QLabel *lblRothHeader, *lblSecondaryHeader;
    // Row labels of the plan grid, enabled with their editors.
    std::vector<std::pair<QLabel*, std::array<QWidget*, 2>>> FPlanRowLabels;
    // Employer-sponsored plan
    QComboBox* icbPensionPlanMethod;
    QComboBox* icbPensionPlanName;
    QLineEdit* edtPensionPlanPrompt;
    QDoubleSpinBox *curPensionDollar, *curPensionPercent;
    QCheckBox *lcbPensionCalcPercentAfterSec125, *lcbPensionValuePrompt;
    // Taxation
    QSpinBox *spnPayPerYear, *spnNumLocalTaxes;
    QComboBox* icbWithholindgTable;
    QListWidget* lbxTaxEditors;
    QPushButton *btnLocalTaxAdd, *btnLocalTaxDelete;
    QGroupBox *grpFICA, *grpAddIncome, *grpState, *grpLocal;
    QWidget *leftTaxColumn, *numLocalRow;
    QCheckBox* lcbUseDefaultFICAMedicareRates;
    QDoubleSpinBox *curFICA, *curMedicare, *curAddIncomeFedTax, *curAddIncomeStateTax, *curAddIncomeLocalTax;
    QCheckBox *lcbAddIncomeRetire, *lcbAddIncomeFICA, *lcbAddIncomeTaxes;
    QComboBox* icbStateTable;
    QCheckBox* lcbRoundStateTaxes;
    QCheckBox* stateAfter[4]; // 125, TSA, 457, pension
    QLineEdit *edtLocalTaxName, *edtLocalTaxPrompt;
    QComboBox* icbLocalTaxMthd;
    QDoubleSpinBox* curLocalTaxDefault;
    QCheckBox *lcbLocalTaxPromptUserForValue, *lcbLocalTaxRoundValue, *lcbLocalTaxIncludeInStateWithholdingTax;
    QCheckBox* localAfter[4];
    QLabel* lblStateTaxableNote;
    // Summer pay
    QSpinBox *spnSPayNumOfChecks, *spnSPayAfterCheckNu;
    QComboBox* icbSPayWithholdingMethod;
    QDoubleSpinBox* curSPaySubtractAmount;
    QCheckBox* lcbSPayAfterAddPay;
    QCheckBox* spWithhold[4]; // 125, TSA, 457, pension
    QCheckBox* spAfter[8];    // 125, FICA, TSA, 457, pension, fed/state, local, after-tax
    // Miscellaneous
    QGroupBox *grpSchedules, *grpContact, *grpVisibleCalc;
    QLabel* scheduleLabel[5];
    QLabel* scheduleCount[5];
    QPushButton* scheduleButton[5];
    QDoubleSpinBox* curSalaryIncrease;
    QSpinBox* curCheckNumber;
    QPlainTextEdit *memAddress, *memNotes;
    QLineEdit *edtCity, *edtState, *edtZip, *edtContactName, *edtPhone, *edtPhoneExt;
};

// Opens the editor modally on the employer file (0: the last or the default one).
void ShowEmployerEditor(db::TDBAccess& aDB, int aEmployerID, QWidget* aOwner, const core::TOnFileChanged& aOnChanged,
                        const core::TEditSetupEvent& aOnEditSetup = {});

} // namespace qarn::clients
