// The accumulation grids of several accounts, one tab each with the account's note under it, and
// the display options beside them (annual or itemized rows, detail balances); and the small
// window that shows one savings account's grid.
#pragma once

#include "core/shared_enums.h"
#include "core/ui/base_form.h"
#include "quickgap/accum_grid_model.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace qarn::engine {
class TRetireAccount;
class TRetireAccounts;
class TRetireCalcs;
} // namespace qarn::engine

namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::quickgap {

class TframeRetireActAccumulation;

class TfrmRetireAccumGrids : public core::TQARNBaseForm {
    Q_OBJECT
public:
    explicit TfrmRetireAccumGrids(QWidget* aOwner);
    ~TfrmRetireAccumGrids() override;

    // One tab per account, reusing tabs; the selected tab stays by its caption.
    void UpdateDisplay(const std::vector<engine::TRetireAccount*>& aAccounts);
    void ClearAccounts();
    void GridsActive(bool aValue);
    void UpdateActiveGrid();
    int AccountCount() const { return static_cast<int>(FAccumGrids.size()); }
    TframeRetireActAccumulation* Grid(int aIndex) const { return FAccumGrids.at(static_cast<std::size_t>(aIndex)); }
    TframeRetireActAccumulation* ActiveGrid() const;
    TAccumPreRetireValueType PreRetireValueType() const;
    void SetPreRetireValueType(TAccumPreRetireValueType aValue);
    void OptionsChanged();
    // Option changes are stored in the settings (the one-account window turns this off).
    bool FPersistSettings = true;

    QTabWidget* Tabs() const { return lgGrids; }
    QToolButton* DisplayOptionsButton() const { return btnDisplayOptions; }
    QWidget* DisplayOptionsPanel() const { return dpnlDisplayOptions; }
    QRadioButton* ItemizedValues() const { return lrbItemizedValues; }
    QCheckBox* ShowDetailBalances() const { return lcbShowDetailBalances; }
    bool WarningShown() const;
    QString NoteText(int aIndex) const;
    bool NoteShown(int aIndex) const;
    void CopyToClipboard();
    bool ExportActiveGrid();

private:
    void applyOptions(TframeRetireActAccumulation& aGrid);

    std::vector<TframeRetireActAccumulation*> FAccumGrids;
    std::vector<QWidget*> FNotes;
    settings::TPensionConfig& FPensionCfg;
    int FLoading = 0;
    QTabWidget* lgGrids = nullptr;
    QWidget* dpnlDisplayOptions = nullptr;
    QToolButton* btnDisplayOptions = nullptr;
    QRadioButton* lrbAnnualValues = nullptr;
    QRadioButton* lrbItemizedValues = nullptr;
    QWidget* lgWarning = nullptr;
    QCheckBox* lcbShowDetailBalances = nullptr;
    QCheckBox* lcbShowDecimals = nullptr;
    QCheckBox* lcbShowYearClm = nullptr;
    QCheckBox* lcbAllowColumnFiltering = nullptr;
    QCheckBox* lcbShowInterestColumns = nullptr;
    QComboBox* icbAfterExportFileAction = nullptr;
};

class TfrmActAccumGrid : public core::TQARNBaseForm {
    Q_OBJECT
public:
    TfrmActAccumGrid(QWidget* aOwner, engine::TRetireCalcs& aRetireCalcs);
    void UpdateAct(engine::TRetireAccount& aAct);
    TfrmRetireAccumGrids& Grids() const { return *FframeGrids; }

private:
    TfrmRetireAccumGrids* FframeGrids = nullptr;
    int FWidthWithoutOptions = 0;
};

} // namespace qarn::quickgap
