// The rows of one account's accumulation grid, read from its pre-retirement values on demand
// (annual or itemized), and which columns and captions the grid shows for that account.
#pragma once

#include "plans/vocabulary/vocabulary_enums.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <vector>

namespace qarn::engine {
class TPreRetireBalance;
class TPreRetireBalances;
class TPreRetireValues;
class TRetireActTransfer;
} // namespace qarn::engine

namespace qarn::quickgap {

using plans::TAccumPreRetireValueType;

// The columns in their fixed order; the order is the models' column index.
enum TAccumColumn {
    acDate,
    acYear,
    acLoanPayment,
    acEEContrib,
    acERContrib,
    acContrib,
    acTotalContrib,
    acEEBalance,
    acERBalance,
    acContribBalance,
    acBalance,
    acTotalBalance,
    acRMD,
    acROR,
    acEEInterest,
    acERInterest,
    acContribInterest,
    acInterest,
    acAltBalance,
    acColumnCount
};

enum TAccumBand { abFirst, abContributions, abInterest, abDistributions, abBalances, abBandCount };

struct TAccumColumnInfo {
    TAccumBand Band;
    const char* Caption;
    bool Money;
    bool FooterSum;
};
const TAccumColumnInfo& AccumColumnInfo(int aColumn);

struct TAccumViewOptions {
    bool ShowDetailBalances = false;
    bool ShowInterestClms = false;
    bool ShowYearClm = false;
    TAccumPreRetireValueType ValueType = TAccumPreRetireValueType::aprvtAnnualized;
};

// What the grid shows for one account.
struct TAccumColumnLayout {
    std::array<bool, acColumnCount> Visible{};
    std::array<QString, acColumnCount> Captions;
    std::array<bool, abBandCount> BandVisible{};
    std::array<QString, abBandCount> BandCaptions;
};
TAccumColumnLayout UpdateViewColumns(const engine::TPreRetireValues& aValues, const TAccumViewOptions& aOptions);

class TPreRetireValuesDS : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TPreRetireValuesDS(QObject* aParent = nullptr);

    void SetPreRetireValues(const engine::TPreRetireValues* aValues);
    const engine::TPreRetireValues* PreRetireValues() const { return FPreRetireValues; }
    TAccumPreRetireValueType DisplayValueType() const { return FDisplayValueType; }
    void SetDisplayValueType(TAccumPreRetireValueType aValue);
    bool GridActive() const { return FGridActive; }
    void SetGridActive(bool aValue);
    void SetShowDecimals(bool aValue);
    bool ShowDecimals() const { return FShowDecimals; }
    // The rows were recalculated: read them again.
    void DataChanged();
    QString Name;

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    // The column's caption shown in the header (the layout's caption when one was applied).
    void SetColumnCaptions(const std::array<QString, acColumnCount>& aCaptions);

    // The value of a column for a row, as the grid shows it; the footer sum of a column.
    QString DisplayText(int aRow, int aColumn) const;
    QString FooterText(int aColumn) const;
    // The shown row (none while the grid is not active or past the rows).
    const engine::TPreRetireBalance* Balance(int aRow) const { return row(aRow); }

private:
    const engine::TPreRetireBalances* rows() const;
    const engine::TPreRetireBalance* row(int aRow) const;

    const engine::TPreRetireValues* FPreRetireValues = nullptr;
    TAccumPreRetireValueType FDisplayValueType = TAccumPreRetireValueType::aprvtAnnualized;
    bool FGridActive = true;
    bool FShowDecimals = false;
    std::array<QString, acColumnCount> FCaptions;
};

// The transfers of the master grid's row: date, description and amount, earliest first. It reads
// the master's rows, so it shows nothing while the master grid is not active.
class TPreRetireTransfersDS : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TTransferColumn { tcDate, tcDescription, tcValue, tcColumnCount };
    explicit TPreRetireTransfersDS(const TPreRetireValuesDS& aMaster, QObject* aParent = nullptr);

    // The master row whose transfers are shown; -1 shows none.
    void SetMasterRow(int aRow);
    int MasterRow() const { return FMasterRow; }
    void Clear() { SetMasterRow(-1); }
    QString DisplayText(int aRow, int aColumn) const;

    int rowCount(const QModelIndex& aParent = {}) const override;
    int columnCount(const QModelIndex& aParent = {}) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
    const engine::TRetireActTransfer* transfer(int aRow) const;
    void sortByDate();

    const TPreRetireValuesDS& FMaster;
    int FMasterRow = -1;
    // Positions in the row's transfer list, by date.
    std::vector<int> FOrder;
};

} // namespace qarn::quickgap
