// The "RMD Calculator" working window: the RMD inputs of the active client, recalculated on every
// change into the year grid and the summary of ages and this year's distribution.
#pragma once

#include "calculators/rmd/rmd_calc_view.h"
#include "clients/ui/calculate_form.h"
#include "core/variant.h"
#include "engine/required_minimum_distributions.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QWidget;

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {
class TdmMaster;
}

namespace qarn::calculators::rmd {

class TdmRMD;

class TfrmRMDCalculator : public clients::TCalculateForm {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 1141;
    // The store gives the active client and the database the RMD row lives in.
    explicit TfrmRMDCalculator(clients::TdmMaster& aMaster, QWidget* owner = nullptr);
    ~TfrmRMDCalculator() override;

    void LoadClient(bool& aContinue) override;
    void BeforeSave() override;
    void SaveClient() override;
    bool DataChanged() const override;
    bool HasCapture() const override { return true; }
    void GetCapture(clients::TCaptureList& capture) override;

    QString ReportType() const override { return QStringLiteral("RMD"); }
    QString CoverTitle() const override { return QStringLiteral("Required Minimum Distribution"); }
    QString GetReportCaption() const override { return QStringLiteral("Required Minimum Distribution"); }
    void GetReportInfo(reports::TQARNCalculatorReports&) override {}
    core::TQARNReportEnabled GetEnableReport(const QString&, const QString&, QString&, const QStringList&) override
    {
        return core::TQARNReportEnabled::treUnassigned;
    }
    void RequestPrint(QObject*) override {}
    bool PreparePrint() override { return false; }
    void GetReportGraphics(core::TQARNReportGraphics&) override {}

    engine::TRMDAccount& RMDAccount() { return FRMDAccount; }
    TdmRMD& DataModule() const { return *FdmRMD; }
    QTableWidget* Grid() const { return grid_; }
    // Recomputes from the stored row and refreshes every display.
    void UpdateCalcs();

private:
    void buildLayout();
    void loadEditors();
    void inputChanged(QWidget* editor);
    void configureInputs();
    void updateDisplay();
    void fillGrid(const std::vector<TRMDDetailRow>& rows);
    void updateSummary();
    void yearChoiceClicked();
    void setField(const char* name, const core::Variant& value);

    clients::TdmMaster& master_;
    int FLoading = 0;
    engine::TRMDAccount FRMDAccount;
    std::unique_ptr<TdmRMD> FdmRMD;

    QDateEdit* dtedbDOB_ = nullptr;
    QDoubleSpinBox* dbcurLifeExpectancy_ = nullptr;
    QToolButton* lifeExpRefresh_ = nullptr;
    QSpinBox* retireAge_ = nullptr;
    QCheckBox* hasBene_ = nullptr;
    QGroupBox* beneGroup_ = nullptr;
    QDateEdit* benesDOB_ = nullptr;
    QCheckBox* beneIsSpouse_ = nullptr;
    QCheckBox* showBeneDist_ = nullptr;
    QDoubleSpinBox* beneLifeExp_ = nullptr;
    QToolButton* beneLifeExpRefresh_ = nullptr;
    QCheckBox* is403b_ = nullptr;
    QDoubleSpinBox* dec1986_ = nullptr;
    QLabel* actValueLabel_ = nullptr;
    QDoubleSpinBox* actValue_ = nullptr;
    QDoubleSpinBox* ytd_ = nullptr;
    QSpinBox* depPerYear_ = nullptr;
    QDoubleSpinBox* depValue_ = nullptr;
    QDoubleSpinBox* preRate_ = nullptr;
    QDoubleSpinBox* postRate_ = nullptr;
    QComboBox* incMethod_ = nullptr;
    QLabel* incValueLabel_ = nullptr;
    QDoubleSpinBox* incValue_ = nullptr;
    QRadioButton* yearCalendar_ = nullptr;
    QRadioButton* yearSequential_ = nullptr;
    QCheckBox* fractionalAges_ = nullptr;

    QLabel* clientAge_ = nullptr;
    QLabel* clientLifeAge_ = nullptr;
    QLabel* beneRowCaption_ = nullptr;
    QLabel* beneAge_ = nullptr;
    QLabel* beneLifeAge_ = nullptr;
    QLabel* currentRMDCaption_ = nullptr;
    QLabel* currentRMD_ = nullptr;
    QLabel* remainingRMDCaption_ = nullptr;
    QLabel* remainingRMD_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

// The window's class entry for the program list.
clients::TCalculateFormClass RMDCalculatorClass();
// Adds the window to the program list (once).
void RegisterRMDCalculator();

} // namespace qarn::calculators::rmd
