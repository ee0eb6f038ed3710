// How one account grows until retirement: a read-only grid with a row per year or per
// accumulation step (contributions, interest, distributions and balances, the columns the account
// uses), with sums under the contribution and interest columns; it can be copied and exported.
#pragma once

#include "core/shared_enums.h"
#include "quickgap/accum_grid_model.h"

#include <QWidget>

class QStandardItemModel;
class QTableView;

namespace qarn::engine {
class TRetireAccount;
}

namespace qarn::quickgap {

class TframeRetireActAccumulation : public QWidget {
    Q_OBJECT
public:
    explicit TframeRetireActAccumulation(QWidget* aOwner);
    ~TframeRetireActAccumulation() override;

    void SetAccount(engine::TRetireAccount* aAct);
    engine::TRetireAccount* Account() const { return FAct; }
    void UpdateColumns();
    void RefreshGrid();
    void SetValueType(TAccumPreRetireValueType aValue);
    void SetShowInterestClms(bool aValue);
    void SetShowDetailBalances(bool aValue);
    void SetShowDecimals(bool aValue);
    void SetShowYearClm(bool aValue);
    void SetAllowColumnFiltering(bool aValue) { FAllowColumnFiltering = aValue; }
    void SetGridActive(bool aValue);
    // Every row of the grid (not only the selected ones) as tab-separated text.
    QString GridText() const;
    void CopyGridToClipboard() const;
    // Asks for a file and exports the grid; true when the file was written.
    bool ExportGrid(core::TAfterExportFileAction aAction);

    QTableView* Grid() const { return grdData; }
    TPreRetireValuesDS& Rows() const { return *FAccum; }
    TPreRetireTransfersDS& Transfers() const { return *FTxs; }
    QTableView* TransfersView() const { return tvwTransfers; }
    const TAccumColumnLayout& Layout() const { return FLayout; }
    QString FooterText(int aColumn) const;

private:
    void updateFooter();

    engine::TRetireAccount* FAct = nullptr;
    TPreRetireValuesDS* FAccum = nullptr;
    TPreRetireTransfersDS* FTxs = nullptr;
    TAccumViewOptions FOptions;
    TAccumColumnLayout FLayout;
    bool FAllowColumnFiltering = false;
    QTableView* grdData = nullptr;
    QTableView* grdFooter = nullptr;
    QTableView* tvwTransfers = nullptr;
    QStandardItemModel* FFooterRows = nullptr;
};

} // namespace qarn::quickgap
