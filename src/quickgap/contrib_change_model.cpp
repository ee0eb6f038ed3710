#include "quickgap/contrib_change_model.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "engine/contrib_change_event.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <cmath>

namespace qarn::quickgap {

namespace {

constexpr const char* kContribChangeCaptions[cccColumnCount] = {"Age", "Year", "Date", "# of Years", "Contribution Method", "Contribution"};

} // namespace

TRetireContribChangeDataSource::TRetireContribChangeDataSource(engine::TContribChangeEvents* aEvents, QObject* aParent)
    : QAbstractTableModel(aParent), FEvents(aEvents)
{}

void TRetireContribChangeDataSource::SetEvents(engine::TContribChangeEvents* aEvents)
{
    beginResetModel();
    FEvents = aEvents;
    endResetModel();
}

void TRetireContribChangeDataSource::DataChanged()
{
    beginResetModel();
    endResetModel();
}

int TRetireContribChangeDataSource::rowCount(const QModelIndex& aParent) const
{
    return aParent.isValid() || !FEvents ? 0 : FEvents->Count();
}

int TRetireContribChangeDataSource::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : cccColumnCount; }

QVariant TRetireContribChangeDataSource::GetValue(int aRow, int aItem) const
{
    if (!FEvents || aRow < 0 || aRow >= FEvents->Count())
        return {};
    const engine::TContribChangeEvent& e = FEvents->Items(aRow);
    switch (aItem) {
    case cccAge: return e.Age();
    case cccCalendarYear: return e.CalendarYear();
    case cccDate: return e.Date().serial();
    case cccYears: return e.Years();
    case cccContribMethod: return static_cast<int>(e.ContribMethod());
    case cccValue:
        switch (e.ContribMethod()) {
        case plans::TRetireActDepMethod::radmPercentOfPay: return e.PercentContrib();
        case plans::TRetireActDepMethod::radmDollar: return e.DollarContrib().toDouble();
        default: return {};
        }
    default: return {};
    }
}

void TRetireContribChangeDataSource::SetValue(int aRow, int aItem, const QVariant& aValue)
{
    if (!FEvents || aRow < 0 || aRow >= FEvents->Count())
        return;
    engine::TContribChangeEvent& e = FEvents->Items(aRow);
    const bool empty = !aValue.isValid() || aValue.isNull() || aValue.toString().isEmpty();
    const int nextYear = core::YearOf(core::Clock::today()) + 1;
    switch (aItem) {
    case cccAge: e.SetAge(empty ? 50 : aValue.toDouble()); break;
    case cccCalendarYear: e.SetCalendarYear(empty ? nextYear : aValue.toInt()); break;
    case cccDate: e.SetDate(empty ? core::EncodeDate(nextYear, 1, 1) : core::DateTime(aValue.toDouble())); break;
    case cccYears: e.SetYears(empty ? 1 : aValue.toDouble()); break;
    case cccContribMethod:
        e.SetContribMethod(empty ? plans::TRetireActDepMethod::radmPercentOfPay : static_cast<plans::TRetireActDepMethod>(aValue.toInt()));
        break;
    case cccValue: {
        const double v = empty ? 0.0 : aValue.toDouble();
        if (e.ContribMethod() == plans::TRetireActDepMethod::radmDollar)
            e.SetDollarContrib(core::Money::fromDouble(std::round(v * 10000) / 10000));
        else if (e.ContribMethod() == plans::TRetireActDepMethod::radmPercentOfPay)
            e.SetPercentContrib(v);
        break;
    }
    default: break;
    }
    // A changed time sorts the list again.
    DataChanged();
}

int TRetireContribChangeDataSource::AppendRecord()
{
    if (!FEvents)
        return -1;
    engine::TContribChangeEvent& e = FEvents->Add();
    DataChanged();
    for (int i = 0; i < FEvents->Count(); ++i)
        if (&FEvents->Items(i) == &e)
            return i;
    return FEvents->Count() - 1;
}

void TRetireContribChangeDataSource::DeleteRecord(int aRow)
{
    if (!FEvents || aRow < 0 || aRow >= FEvents->Count())
        return;
    FEvents->Delete(aRow);
    DataChanged();
}

QVariant TRetireContribChangeDataSource::data(const QModelIndex& aIndex, int aRole) const
{
    if (!aIndex.isValid())
        return {};
    const QVariant v = GetValue(aIndex.row(), aIndex.column());
    if (aRole == Qt::EditRole)
        return v;
    if (aRole != Qt::DisplayRole)
        return {};
    const engine::TContribChangeEvent& e = FEvents->Items(aIndex.row());
    switch (aIndex.column()) {
    case cccAge: return core::FormatFloat(QStringLiteral(",0.00;(,0.00)"), e.Age());
    case cccCalendarYear: return QString::number(e.CalendarYear());
    case cccDate: return core::FormatDateTime(QStringLiteral("m/d/yyyy"), e.Date());
    case cccYears: return core::FormatFloat(QStringLiteral(",0.0"), e.Years());
    case cccContribMethod: return QString::fromLatin1(plans::TRetireActDepMethodTexts[static_cast<int>(e.ContribMethod())]);
    case cccValue:
        switch (e.ContribMethod()) {
        case plans::TRetireActDepMethod::radmPercentOfPay: return core::FormatFloat(QStringLiteral(",0.0000%"), e.PercentContrib());
        case plans::TRetireActDepMethod::radmDollar: return core::FormatCurr(QStringLiteral("$,0;($,0)"), e.DollarContrib());
        default: return QStringLiteral("N/A");
        }
    default: return {};
    }
}

bool TRetireContribChangeDataSource::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole)
{
    if (!aIndex.isValid() || aRole != Qt::EditRole)
        return false;
    SetValue(aIndex.row(), aIndex.column(), aValue);
    return true;
}

Qt::ItemFlags TRetireContribChangeDataSource::flags(const QModelIndex& aIndex) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(aIndex);
    if (!aIndex.isValid())
        return f;
    // A maximum row has no amount to enter.
    if (aIndex.column() == cccValue && FEvents && FEvents->Items(aIndex.row()).ContribMethod() == plans::TRetireActDepMethod::radmMaximum)
        return f & ~Qt::ItemIsEditable & ~Qt::ItemIsSelectable;
    return f | Qt::ItemIsEditable;
}

QVariant TRetireContribChangeDataSource::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation == Qt::Horizontal && aRole == Qt::DisplayRole && aSection >= 0 && aSection < cccColumnCount)
        return QString::fromLatin1(kContribChangeCaptions[aSection]);
    return QAbstractTableModel::headerData(aSection, aOrientation, aRole);
}

} // namespace qarn::quickgap
