// The setup page "Ribbon": large icons, the custom order and visibility of the individual
// programs, status bar and quick-access toolbar, and the recent-client list.
#pragma once

#include "clients/ui/calculate_form_class_list.h"
#include "settings/ui/setup_base.h"

#include <vector>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace qarn::settings {
class TSystemSetup;
}

namespace qarn::shell {

class TRibbonBarSetup;
class TMRUClientsSetup;

// One row of the programs grid.
struct TRibbonProgramRow {
    clients::TCalculateFormClass Class = nullptr;
    bool Visible = true;
};

// What the page does apart from drawing: the values it edits, the row moves, the control states
// and the save with its change rule.
class TRibbonBarPageModel {
public:
    int LargeIconCount = 0;
    bool CustomizePrograms = false;
    bool StatusVisible = true;
    bool ShowQuickAccessToolbar = true;
    bool MRUEnabled = true;
    int MRUCount = 5;
    std::vector<TRibbonProgramRow> Rows;
    int FocusedRow = -1;

private:
    // The values shown at load: the System page edits the status bar too, so only what was
    // changed here is stored.
    bool FLoadedStatusVisible = true;
    bool FLoadedShowQuickAccessToolbar = true;

public:
    void Load(const settings::TSystemSetup& system, const TRibbonBarSetup& ribbon, const TMRUClientsSetup& mru);
    // Answers whether the program list must be rebuilt (status bar, custom order, large icons,
    // a program's visibility or position changed); the recent-client choices do not count.
    bool Save(settings::TSystemSetup& system, TRibbonBarSetup& ribbon, TMRUClientsSetup& mru) const;

    bool GridEnabled() const { return CustomizePrograms; }
    bool ResetEnabled() const { return CustomizePrograms; }
    bool UpEnabled() const { return CustomizePrograms && FocusedRow > 0 && FocusedRow < RowCount(); }
    bool DownEnabled() const { return CustomizePrograms && FocusedRow >= 0 && FocusedRow < RowCount() - 1; }
    bool MRUCountEnabled() const { return MRUEnabled; }
    int RowCount() const { return static_cast<int>(Rows.size()); }

    // The row at `from` ends at `to` and takes the focus; out-of-range positions change nothing.
    void MoveRow(int from, int to);
    void MoveFocusedUp() { MoveRow(FocusedRow, FocusedRow - 1); }
    void MoveFocusedDown() { MoveRow(FocusedRow, FocusedRow + 1); }
    // Every registered individual program sorted by its calculator order, keeping each one's current
    // visibility.
    void ResetOrder();
};

class TfrmSetupRibbonBar : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupRibbonBar)
    static QString ClassCalculatorName() { return QStringLiteral("Ribbon"); }

    explicit TfrmSetupRibbonBar(QWidget* owner = nullptr);

    void LoadSettings() override;
    void SaveSettings() override;

    TRibbonBarPageModel& Model() { return FModel; }
    QTableWidget* Grid() const { return FGrid; }
    QCheckBox* CustomOrderBox() const { return FUseCustomOrder; }
    QCheckBox* MRUActiveBox() const { return FMRUActive; }
    QSpinBox* LargeIconsEdit() const { return FLargeIcons; }
    QSpinBox* MRUNumberEdit() const { return FMRUNumber; }
    QPushButton* UpButton() const { return FUp; }
    QPushButton* DownButton() const { return FDown; }
    QPushButton* ResetButton() const { return FReset; }
    // Drops the dragged row onto the row under the mouse (also what a drop in the grid does).
    void DropRow(int from, int onto);

private:
    void fillGrid();
    void readControls();
    void updateControlStates();

    settings::TSystemSetup* FSystemSetup = nullptr;
    TRibbonBarSetup* FRibbonSetup = nullptr;
    TMRUClientsSetup* FMRUSetup = nullptr;
    TRibbonBarPageModel FModel;
    bool FLoading = true;
    QSpinBox* FLargeIcons = nullptr;
    QCheckBox* FUseCustomOrder = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FReset = nullptr;
    QPushButton* FDown = nullptr;
    QPushButton* FUp = nullptr;
    QCheckBox* FStatusBar = nullptr;
    QCheckBox* FShowQuickAccessToolbar = nullptr;
    QCheckBox* FMRUActive = nullptr;
    QSpinBox* FMRUNumber = nullptr;
};

// Registers the shell's setup pages and gives the system page the names of the archived
// calculators. Safe to call twice.
void RegisterShellSetupPages();

} // namespace qarn::shell
