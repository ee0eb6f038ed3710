// The setup page "Gap Analysis:Chart Colors": how the gap charts colour accounts (a palette handed
// out to accounts, or fixed colours per income source from a theme), and every colour of the
// custom palette or the custom theme, the other accounts' colour ranges and the fund colours.
#pragma once

#include "core/colour_blend.h"
#include "settings/ui/setup_base.h"

#include <map>
#include <memory>

class QComboBox;
class QGroupBox;
class QCheckBox;
class QLabel;
class QMenu;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace qarn::core {
class TColorButton;
}

namespace qarn::settings {

class TGapChartConfig;
enum class TGapColorSource;
enum class TGapFund;
enum class TRetireActColorMethod;
enum class TRetireActArrayColorTheme;
enum class TRetireActColorTheme;

class TfrmPensionSeriesColors : public TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmPensionSeriesColors)
    static QString ClassCalculatorName() { return QStringLiteral("Gap Analysis:Chart Colors"); }
    explicit TfrmPensionSeriesColors(QWidget* owner = nullptr);
    ~TfrmPensionSeriesColors() override;

    void LoadSettings() override;
    void SaveSettings() override;

    // The palette or theme picked in an "Assign Colors from Theme" menu is shown for editing.
    void AssignArrayTheme(TRetireActArrayColorTheme aTheme);
    void AssignActTheme(TRetireActColorTheme aTheme);

    QComboBox* ColorMethod() const { return icbColorMethod; }
    QComboBox* ColorArrayTheme() const { return icbColorArrayTheme; }
    QComboBox* ActColorTheme() const { return icbActColorTheme; }
    QWidget* ColorArrayPart() const { return FArrayPart; }
    QWidget* PerAccountPart() const { return FActPart; }
    QSpinBox* ColorArrayCount() const { return spnColorArrayCount; }
    QSpinBox* ActColorArrayCount() const { return spnActColorArrayCount; }
    QSpinBox* ColorsPerArray() const { return spnColorsPerArray; }
    QSpinBox* ArrayShortfallTransparency() const { return spnShortfallTransparency1; }
    QSpinBox* ActShortfallTransparency() const { return spnShortfallTransparency2; }
    QTableWidget* ColorArrayGrid() const { return tvwColorArray; }
    QTableWidget* ActColorsGrid() const { return tblvwActColors; }
    QToolButton* AssignArrayColorsButton() const { return btnAssigArrayColors; }
    QToolButton* AssignActThemeColorsButton() const { return btnAssignActThemeColors; }
    // The colour shown in row "row" of a grid's colour column.
    core::TColor GridColor(QTableWidget* aGrid, int aRow, int aColumn) const;
    void SetGridColor(QTableWidget* aGrid, int aRow, int aColumn, core::TColor aColor);
    // Per-account boxes by source and fund boxes by fund.
    core::TColorButton* SourceBox(TGapColorSource aSource) const;
    core::TColorButton* FundBox(TGapFund aFund) const;
    core::TColorButton* ArrayIncomeNeedBox() const { return ccomIncomeNeed1; }
    core::TColorButton* ArrayGroupedIncomeBox() const { return ccomGroupedIncome1; }
    core::TColorButton* ArrayShortfallBox() const { return ccomShortfall1; }

private:
    void buildArrayPart(QWidget* part);
    void buildActPart(QWidget* part);
    void buildFunds(QGroupBox* group);
    std::unique_ptr<TGapChartConfig> viewOf(TRetireActColorMethod aMethod, TRetireActArrayColorTheme aPalette,
                                            TRetireActColorTheme aTheme) const;
    void showArrayPart(const TGapChartConfig& aConfig);
    void showActPart(const TGapChartConfig& aConfig, bool aStoredRanges);
    void updateControls();
    void setGridRows(QTableWidget* aGrid, int aRows);
    core::TColorButton* colorBox(const QString& aHint, bool aReports);
    void changed();

    TGapChartConfig& FChartConfig;
    bool FLoaded = false;
    QComboBox* icbColorMethod = nullptr;
    QWidget* FArrayPart = nullptr;
    QWidget* FActPart = nullptr;
    QComboBox* icbColorArrayTheme = nullptr;
    QToolButton* btnAssigArrayColors = nullptr;
    QSpinBox* spnColorArrayCount = nullptr;
    QTableWidget* tvwColorArray = nullptr;
    QCheckBox* chkColorArrayUseOffsets = nullptr;
    core::TColorButton* ccomIncomeNeed1 = nullptr;
    core::TColorButton* ccomGroupedIncome1 = nullptr;
    core::TColorButton* ccomShortfall1 = nullptr;
    QSpinBox* spnShortfallTransparency1 = nullptr;
    QComboBox* icbActColorTheme = nullptr;
    QToolButton* btnAssignActThemeColors = nullptr;
    QTabWidget* FActTabs = nullptr;
    std::map<int, core::TColorButton*> FSourceBoxes;
    QList<QLabel*> FActRowLabels;
    QSpinBox* spnShortfallTransparency2 = nullptr;
    QSpinBox* spnActColorArrayCount = nullptr;
    QSpinBox* spnColorsPerArray = nullptr;
    QTableWidget* tblvwActColors = nullptr;
    QGroupBox* FFundGroup = nullptr;
    std::map<int, core::TColorButton*> FFundBoxes;
};

} // namespace qarn::settings
