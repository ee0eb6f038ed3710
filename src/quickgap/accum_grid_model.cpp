#include "quickgap/accum_grid_model.h"

#include "core/format.h"
#include "engine/pre_retire_values.h"

#include <algorithm>

namespace qarn::quickgap {

namespace {

constexpr std::array<TAccumColumnInfo, acColumnCount> kAccumColumns = {{
    {abFirst, "Date", false, false},
    {abFirst, "Year", false, false},
    {abContributions, "Loan Payment", true, false},
    {abContributions, "Employee", true, true},
    {abContributions, "Employer", true, true},
    {abContributions, "Contribution", true, true},
    {abContributions, "Total", true, true},
    {abBalances, "Employee", true, false},
    {abBalances, "Employer", true, false},
    {abBalances, "Contribution Balance", true, false},
    {abBalances, "Balance Accumulation", true, false},
    {abBalances, "Total Balance", true, false},
    {abDistributions, "RMD", true, false},
    {abInterest, "ROR", false, false},
    {abInterest, "Employee", true, true},
    {abInterest, "Employer", true, true},
    {abInterest, "Contrib Interest", true, true},
    {abInterest, "Balance", true, true},
    {abBalances, "", true, false},
}};

// An account without employer money shows its deposits as plain contributions.
bool hasPlainContrib(const engine::TPreRetireValues& v) { return v.HasContrib && !v.HasEEContrib() && !v.HasERContrib(); }

core::Money moneyOf(const engine::TPreRetireBalance& r, int aColumn)
{
    switch (aColumn) {
    case acLoanPayment: return r.LoanPayment();
    case acEEContrib:
    case acContrib: return r.EEContrib();
    case acERContrib: return r.ERContrib();
    case acTotalContrib: return r.TotalContrib();
    case acEEBalance:
    case acContribBalance: return r.EEBalance();
    case acERBalance: return r.ERBalance();
    case acBalance: return r.Balance();
    case acTotalBalance: return r.TotalBalance();
    case acRMD: return r.RMD();
    case acEEInterest:
    case acContribInterest: return r.EEInterest();
    case acERInterest: return r.ERInterest();
    case acInterest: return r.Interest();
    case acAltBalance: return r.FurtherBalance();
    default: return {};
    }
}

} // namespace

const TAccumColumnInfo& AccumColumnInfo(int aColumn) { return kAccumColumns.at(static_cast<std::size_t>(aColumn)); }

TAccumColumnLayout UpdateViewColumns(const engine::TPreRetireValues& v, const TAccumViewOptions& o)
{
    TAccumColumnLayout l;
    for (int c = 0; c < acColumnCount; ++c)
        l.Captions[c] = QString::fromLatin1(kAccumColumns[c].Caption);
    l.Visible[acDate] = true;
    l.Visible[acYear] = o.ShowYearClm;
    const bool plain = hasPlainContrib(v);
    l.Visible[acLoanPayment] = v.HasLoanPayment();
    l.Visible[acEEContrib] = v.HasEEContrib();
    l.Visible[acERContrib] = v.HasERContrib();
    l.Visible[acContrib] = plain;
    l.Visible[acTotalContrib] = v.HasTotalContrib();
    if (o.ShowDetailBalances) {
        l.Visible[acEEBalance] = v.HasEEBalance;
        l.Visible[acERBalance] = v.HasERBalance;
        l.Visible[acContribBalance] = plain && v.ShowContribBalance;
        l.Visible[acBalance] = v.ShowBalanceAccum;
    }
    l.Visible[acTotalBalance] = true;
    l.Visible[acRMD] = true;
    if (o.ShowInterestClms) {
        l.Visible[acROR] = true;
        l.Visible[acInterest] = true;
        l.Visible[acEEInterest] = v.HasEEContrib();
        l.Visible[acERInterest] = v.HasERContrib();
        l.Visible[acContribInterest] = plain;
    }
    // The projection's values carry no alternative column.
    l.Visible[acAltBalance] = false;
    if (plain && !v.ContribHeader.isEmpty())
        l.Captions[acContrib] = v.ContribHeader;
    if (l.Visible[acERContrib] && !v.ERContribHeader.isEmpty())
        l.Captions[acERContrib] = v.ERContribHeader;
    if (l.Visible[acERBalance] && !v.ERBalanceHeader.isEmpty())
        l.Captions[acERBalance] = v.ERBalanceHeader;

    l.BandCaptions[abFirst] = QString();
    l.BandVisible[abFirst] = true;
    l.BandVisible[abDistributions] = v.HasRMD();
    l.Visible[acRMD] = v.HasRMD();
    l.BandCaptions[abDistributions] = QStringLiteral("Distributions");
    if (o.ValueType == TAccumPreRetireValueType::aprvtItemized)
        l.BandCaptions[abContributions] = v.ContribGroupItemizedHeader.isEmpty() ? QStringLiteral("Contributions")
                                                                                 : v.ContribGroupItemizedHeader;
    else
        l.BandCaptions[abContributions] = v.ContribGroupAnnualHeader.isEmpty() ? QStringLiteral("Annual Contrib.")
                                                                               : v.ContribGroupAnnualHeader;

    const bool anyDetail = l.Visible[acEEBalance] || l.Visible[acERBalance] || l.Visible[acContribBalance] || l.Visible[acBalance];
    const QString totalCaption = v.BalanceHeader.trimmed();
    const QString t = !totalCaption.isEmpty() ? totalCaption : anyDetail ? QStringLiteral("Balances") : QStringLiteral("Balance");
    int balanceColumns = 0;
    for (int c = 0; c < acColumnCount; ++c)
        if (kAccumColumns[c].Band == abBalances && l.Visible[c])
            ++balanceColumns;
    l.Captions[acTotalBalance] = t;
    if (balanceColumns < 2)
        l.BandCaptions[abBalances] = QString();
    else
        l.BandCaptions[abBalances] = v.BalanceGroupHeader.trimmed().isEmpty() ? QStringLiteral("Total Balances")
                                                                              : v.BalanceGroupHeader.trimmed();
    l.BandVisible[abBalances] = true;
    l.BandCaptions[abInterest] = QStringLiteral("Interest");
    l.BandVisible[abInterest] = o.ShowInterestClms;
    bool contribShown = false;
    for (int c = 0; c < acColumnCount; ++c)
        if (kAccumColumns[c].Band == abContributions && l.Visible[c])
            contribShown = true;
    l.BandVisible[abContributions] = contribShown;
    for (int c = 0; c < acColumnCount; ++c)
        if (!l.BandVisible[kAccumColumns[c].Band])
            l.Visible[c] = false;
    return l;
}

TPreRetireValuesDS::TPreRetireValuesDS(QObject* aParent) : QAbstractTableModel(aParent)
{
    for (int c = 0; c < acColumnCount; ++c)
        FCaptions[c] = QString::fromLatin1(kAccumColumns[c].Caption);
}

void TPreRetireValuesDS::SetPreRetireValues(const engine::TPreRetireValues* aValues)
{
    beginResetModel();
    FPreRetireValues = aValues;
    endResetModel();
}

void TPreRetireValuesDS::SetDisplayValueType(TAccumPreRetireValueType aValue)
{
    if (aValue == FDisplayValueType)
        return;
    beginResetModel();
    FDisplayValueType = aValue;
    endResetModel();
}

void TPreRetireValuesDS::SetGridActive(bool aValue)
{
    if (aValue == FGridActive)
        return;
    beginResetModel();
    FGridActive = aValue;
    endResetModel();
}

void TPreRetireValuesDS::SetShowDecimals(bool aValue)
{
    if (aValue == FShowDecimals)
        return;
    FShowDecimals = aValue;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, acColumnCount - 1));
}

void TPreRetireValuesDS::DataChanged()
{
    beginResetModel();
    endResetModel();
}

void TPreRetireValuesDS::SetColumnCaptions(const std::array<QString, acColumnCount>& aCaptions)
{
    FCaptions = aCaptions;
    emit headerDataChanged(Qt::Horizontal, 0, acColumnCount - 1);
}

const engine::TPreRetireBalances* TPreRetireValuesDS::rows() const
{
    if (!FGridActive || !FPreRetireValues)
        return nullptr;
    return FDisplayValueType == TAccumPreRetireValueType::aprvtItemized ? &FPreRetireValues->ItemizedValues()
                                                                        : &FPreRetireValues->AnnualValues();
}

const engine::TPreRetireBalance* TPreRetireValuesDS::row(int aRow) const
{
    const engine::TPreRetireBalances* r = rows();
    return r && aRow >= 0 && aRow < r->Count() ? &r->Items(aRow) : nullptr;
}

int TPreRetireValuesDS::rowCount(const QModelIndex& aParent) const
{
    if (aParent.isValid())
        return 0;
    const engine::TPreRetireBalances* r = rows();
    return r ? r->Count() : 0;
}

int TPreRetireValuesDS::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : acColumnCount; }

QString TPreRetireValuesDS::DisplayText(int aRow, int aColumn) const
{
    const engine::TPreRetireBalance* r = row(aRow);
    if (!r)
        return {};
    switch (aColumn) {
    case acDate: return core::FormatDateTime(QStringLiteral("m/d/yyyy"), r->Date());
    case acYear: return QString::number(r->Year());
    case acROR: return core::FormatFloat(QStringLiteral(",0.0000%;(,0.0000%)"), r->ROR() * 100);
    default: break;
    }
    return core::FormatCurr(FShowDecimals ? QStringLiteral("$,0.00;($,0.00)") : QStringLiteral("$,0;($,0)"), moneyOf(*r, aColumn));
}

QString TPreRetireValuesDS::FooterText(int aColumn) const
{
    if (aColumn < 0 || aColumn >= acColumnCount || !kAccumColumns[aColumn].FooterSum)
        return {};
    core::Money sum;
    const engine::TPreRetireBalances* r = rows();
    for (int i = 0; r && i < r->Count(); ++i)
        sum += moneyOf(r->Items(i), aColumn);
    return core::FormatCurr(FShowDecimals ? QStringLiteral("$,0.00") : QStringLiteral("$,0"), sum);
}

QVariant TPreRetireValuesDS::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    if (aRole == Qt::DisplayRole)
        return DisplayText(aIndex.row(), aIndex.column());
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant TPreRetireValuesDS::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= acColumnCount)
        return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
    if (aRole == Qt::DisplayRole)
        return FCaptions[aSection];
    if (aRole == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom));
    return {};
}

TPreRetireTransfersDS::TPreRetireTransfersDS(const TPreRetireValuesDS& aMaster, QObject* aParent)
    : QAbstractTableModel(aParent), FMaster(aMaster)
{
    // The master's rows are rebuilt on each calculation; a kept row index would point elsewhere.
    connect(&aMaster, &QAbstractItemModel::modelReset, this, [this] { Clear(); });
}

void TPreRetireTransfersDS::SetMasterRow(int aRow)
{
    beginResetModel();
    FMasterRow = aRow;
    sortByDate();
    endResetModel();
}

void TPreRetireTransfersDS::sortByDate()
{
    FOrder.clear();
    const engine::TPreRetireBalance* r = FMaster.Balance(FMasterRow);
    if (!r)
        return;
    const engine::TRetireActTransfers& txs = r->Transfers();
    for (int i = 0; i < txs.Count(); ++i)
        FOrder.push_back(i);
    std::stable_sort(FOrder.begin(), FOrder.end(), [&txs](int a, int b) { return txs.Items(a).Date < txs.Items(b).Date; });
}

const engine::TRetireActTransfer* TPreRetireTransfersDS::transfer(int aRow) const
{
    const engine::TPreRetireBalance* r = FMaster.Balance(FMasterRow);
    if (!r || aRow < 0 || aRow >= static_cast<int>(FOrder.size()) || FOrder[aRow] >= r->Transfers().Count())
        return nullptr;
    return &r->Transfers().Items(FOrder[aRow]);
}

int TPreRetireTransfersDS::rowCount(const QModelIndex& aParent) const
{
    if (aParent.isValid() || !FMaster.Balance(FMasterRow))
        return 0;
    return static_cast<int>(FOrder.size());
}

int TPreRetireTransfersDS::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : tcColumnCount; }

QString TPreRetireTransfersDS::DisplayText(int aRow, int aColumn) const
{
    const engine::TRetireActTransfer* t = transfer(aRow);
    if (!t)
        return {};
    switch (aColumn) {
    case tcDate: return core::FormatDateTime(QStringLiteral("m/d/yyyy"), t->Date);
    case tcDescription: return t->Text(0);
    case tcValue:
        return core::FormatCurr(FMaster.ShowDecimals() ? QStringLiteral("$,0.00;($,0.00)") : QStringLiteral("$,0;($,0)"), t->Amount);
    default: return {};
    }
}

QVariant TPreRetireTransfersDS::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    if (aRole == Qt::DisplayRole)
        return DisplayText(aIndex.row(), aIndex.column());
    if (aRole == Qt::TextAlignmentRole && aIndex.column() != tcDescription)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QVariant TPreRetireTransfersDS::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    static const char* const kCaptions[tcColumnCount] = {"Date", "Description", "Value"};
    if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= tcColumnCount || aRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
    return QString::fromLatin1(kCaptions[aSection]);
}

} // namespace qarn::quickgap
