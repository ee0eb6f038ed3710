// Lookup tables of custom plans.
#include "scripting/custom_calc_lookup_table.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/invariant_text.h"
#include "core/numbers.h"
#include "core/string_list.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qarn::scripting {

void TLookupTableAxis::Assign(const TLookupTableAxis& other)
{
    Name = other.Name;
    Values.Assign(other.Values);
    AxisDataTrend = other.AxisDataTrend;
}

int TLookupTableAxis::PositionOf(double v) const
{
    const int n = Count();
    if (n == 0)
        return -1;
    if (v == Values[n - 1])
        return n - 1;
    for (int i = 1; i < n; ++i)
        if (Values[i - 1] <= v && v < Values[i])
            return i - 1;
    return -1;
}

void TCustomCalcLookupTable::Assign(const TCustomCalcLookupTable& other)
{
    Name = other.Name;
    Decimals = other.Decimals;
    Extrapolate = other.Extrapolate;
    Interpolate = other.Interpolate;
    XAxis.Assign(other.XAxis);
    YAxis.Assign(other.YAxis);
    values_ = other.values_;
    valid_ = other.valid_;
    hasShortName_ = other.hasShortName_;
    ShortName = other.ShortName;
    Notes = other.Notes;
}

void TCustomCalcLookupTable::InitTable()
{
    const auto nx = static_cast<std::size_t>(XAxis.Count()), ny = static_cast<std::size_t>(YAxis.Count());
    values_.assign(nx, std::vector<double>(ny, 0.0));
    valid_.assign(nx, std::vector<bool>(ny, false));
}

void TCustomCalcLookupTable::SetValueByIndex(int aX, int aY, double aValue)
{
    values_.at(static_cast<std::size_t>(aX)).at(static_cast<std::size_t>(aY)) = aValue;
    valid_[static_cast<std::size_t>(aX)][static_cast<std::size_t>(aY)] = true;
}

void TCustomCalcLookupTable::SetValidByIndex(int aX, int aY, bool aValid)
{
    valid_.at(static_cast<std::size_t>(aX)).at(static_cast<std::size_t>(aY)) = aValid;
    if (!aValid)
        values_[static_cast<std::size_t>(aX)][static_cast<std::size_t>(aY)] = 0.0;
}

double TCustomCalcLookupTable::GetValueByIndex(int aX, int aY) const
{
    return values_.at(static_cast<std::size_t>(aX)).at(static_cast<std::size_t>(aY));
}

bool TCustomCalcLookupTable::GetValidByIndex(int aX, int aY) const
{
    return valid_.at(static_cast<std::size_t>(aX)).at(static_cast<std::size_t>(aY));
}

// Linear extrapolation along one axis from the nearest pair of neighbouring valid cells; cell(i)
// and valid(i) read the line of cells the extrapolation runs along.
static double extrapolateLine(const TLookupTableAxis& axis, double v, const std::function<double(int)>& cell,
                              const std::function<bool(int)>& valid)
{
    const int n = axis.Count();
    if (v < axis.Values[0]) {
        for (int i = 0; i + 1 < n; ++i)
            if (valid(i) && valid(i + 1)) {
                double d = axis.Values[i + 1] - axis.Values[i];
                if (d < 1)
                    return -1;
                return cell(i) + (v - axis.Values[i]) * (cell(i + 1) - cell(i)) / d;
            }
        return -1;
    }
    for (int i = n - 1; i >= 1; --i)
        if (valid(i - 1) && valid(i)) {
            double d = axis.Values[i] - axis.Values[i - 1];
            if (d < 1)
                return -1;
            return cell(i) + (v - axis.Values[i]) * (cell(i) - cell(i - 1)) / d;
        }
    return -1;
}

double TCustomCalcLookupTable::extrapolateAlongX(int r, double v) const
{
    return extrapolateLine(
        XAxis, v, [&](int i) { return GetValueByIndex(i, r); }, [&](int i) { return GetValidByIndex(i, r); });
}

double TCustomCalcLookupTable::extrapolateAlongY(int c, double v) const
{
    return extrapolateLine(
        YAxis, v, [&](int i) { return GetValueByIndex(c, i); }, [&](int i) { return GetValidByIndex(c, i); });
}

double TCustomCalcLookupTable::GetTableByValue(double x, double y) const
{
    if (!Interpolate) {
        x = std::trunc(x);
        y = std::trunc(y);
    }
    const int ix = XAxis.PositionOf(x), iy = YAxis.PositionOf(y);
    if (ix < 0 || iy < 0) {
        if (!Extrapolate)
            return -1;
        if (iy >= 0 && ix < 0 && XAxis.Count() > 1)
            return extrapolateAlongX(iy, x);
        if (ix >= 0 && iy < 0 && YAxis.Count() > 1)
            return extrapolateAlongY(ix, y);
        return -1;
    }
    auto partner = [](const TLookupTableAxis& a, int i, double v) {
        if (i == a.Count() - 1)
            return i;
        if (i == 0 && v == a.Values[0])
            return i;
        return i + 1;
    };
    const int ix2 = partner(XAxis, ix, x), iy2 = partner(YAxis, iy, y);
    const double dx = XAxis.Values[ix2] - XAxis.Values[ix], dy = YAxis.Values[iy2] - YAxis.Values[iy];
    const double tx = dx < 1 ? 0 : (x - XAxis.Values[ix]) / dx;
    const double ty = dy < 1 ? 0 : (y - YAxis.Values[iy]) / dy;
    return core::BilinearInterpolate(tx, ty, GetValueByIndex(ix, iy), GetValueByIndex(ix, iy2), GetValueByIndex(ix2, iy),
                                     GetValueByIndex(ix2, iy2));
}

TPensionLookupRow TCustomCalcLookupTable::GetRow(int aYIndex) const
{
    TPensionLookupRow row;
    if (aYIndex < 0 || aYIndex >= YAxis.Count())
        return row;
    for (int x = 0; x < XAxis.Count(); ++x)
        row.push_back(GetValueByIndex(x, aYIndex));
    return row;
}

TPensionLookupRow TCustomCalcLookupTable::GetRowByValue(int aYValue) const
{
    for (int y = YAxis.Count() - 1; y >= 0; --y)
        if (YAxis.Values[y] == aYValue)
            return GetRow(y);
    return {};
}

int TCustomCalcLookupTable::GetRowIndexByValueRange(int aCondition, int aColumnIdx, double v) const
{
    if (aColumnIdx < 0 || aColumnIdx >= XAxis.Count())
        return -2;
    if (aCondition < 0 || aCondition > 4)
        return -3;
    const auto cond = static_cast<TValueSearchCondition>(aCondition);
    const int rows = YAxis.Count();
    bool forward = cond == TValueSearchCondition::vscEqualLess || cond == TValueSearchCondition::vscLess;
    if (rows > 1 && GetValueByIndex(aColumnIdx, 0) > GetValueByIndex(aColumnIdx, 1))
        forward = !forward;
    auto hit = [&](double c) {
        switch (cond) {
        case TValueSearchCondition::vscEqual: return std::fabs(c - v) <= 0.0001;
        case TValueSearchCondition::vscEqualGreater: return v >= c;
        case TValueSearchCondition::vscEqualLess: return v <= c;
        case TValueSearchCondition::vscGreater: return v > c;
        case TValueSearchCondition::vscLess: return v < c;
        }
        return false;
    };
    for (int k = 0; k < rows; ++k) {
        int r = forward ? k : rows - 1 - k;
        if (hit(GetValueByIndex(aColumnIdx, r)))
            return r;
    }
    return -1;
}

double TCustomCalcLookupTable::GetRowValueByValueRange(int aCondition, int aLookupClmIdx, int aReturnClmIdx, double aValue) const
{
    int r = GetRowIndexByValueRange(aCondition, aLookupClmIdx, aValue);
    if (r < 0)
        return -9999;
    return GetValueByIndex(aReturnClmIdx, r);
}

namespace {

void readAxisValues(core::TIntegerList& list, const QString& text)
{
    list.Clear();
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        int v = part.trimmed().toInt(&ok);
        if (ok)
            list.Add(v);
    }
}

constexpr double kMissing = -9999999999.0;
// Far beyond any plan's table (ages by years of service are some thousands of cells).
constexpr qint64 kMaxLookupCells = 1000000;

} // namespace

void TCustomCalcLookupTable::LoadFromINI(const core::MemIni& ini, const QString& s)
{
    Name = ini.ReadString(s, QStringLiteral("Name"), QStringLiteral("Unassigned"));
    hasShortName_ = ini.ReadBool(s, QStringLiteral("HasShortName"), false);
    ShortName = ini.ReadString(s, QStringLiteral("ShortName"), {});
    Decimals = ini.ReadInteger(s, QStringLiteral("NumDecimals"), 2);
    Interpolate = ini.ReadBool(s, QStringLiteral("Interpolate"), true);
    Extrapolate = ini.ReadBool(s, QStringLiteral("Extrapolate"), false);
    XAxis.Name = ini.ReadString(s, QStringLiteral("XAxisName"), QStringLiteral("X-Axis"));
    readAxisValues(XAxis.Values, ini.ReadString(s, QStringLiteral("XAxisValues"), QStringLiteral("1,2,3,4,5")));
    XAxis.AxisDataTrend = static_cast<TCustomCalcAxisTrend>(ini.ReadInteger(s, QStringLiteral("XAxisDataTrend"), 0));
    YAxis.Name = ini.ReadString(s, QStringLiteral("YAxisName"), QStringLiteral("Y-Axis"));
    readAxisValues(YAxis.Values, ini.ReadString(s, QStringLiteral("YAxisValues"), QStringLiteral("1,2,3,4,5")));
    YAxis.AxisDataTrend = static_cast<TCustomCalcAxisTrend>(ini.ReadInteger(s, QStringLiteral("YAxisDataTrend"), 0));
    Notes = core::URLDecodeText(ini.ReadString(s, QStringLiteral("Notes"), {}));
    // The axes come from text of any length; their product sizes the table.
    const qint64 cells = qint64(XAxis.Count()) * YAxis.Count();
    if (cells > kMaxLookupCells)
        throw core::EConvertError(QStringLiteral("The lookup table \"%1\" has %2 cells, more than the %3 a table may have")
                                      .arg(Name)
                                      .arg(cells)
                                      .arg(kMaxLookupCells));
    InitTable();
    for (int x = 0; x < XAxis.Count(); ++x) {
        core::StringList items;
        items.SetCommaText(ini.ReadString(s, QStringLiteral("TableRow%1").arg(x), {}));
        for (int y = 0; y < YAxis.Count() && y < items.Count(); ++y) {
            const QString item = items[y];
            if (item == QLatin1String("-"))
                continue;
            double d = kMissing;
            if (!core::TryStrToFloatInvariant(item.trimmed(), d))
                d = kMissing;
            if (d != kMissing)
                SetValueByIndex(x, y, d);
        }
    }
}

void TCustomCalcLookupTable::SaveToINI(core::MemIni& ini, const QString& s) const
{
    ini.WriteString(s, QStringLiteral("Name"), Name);
    ini.WriteBool(s, QStringLiteral("HasShortName"), HasShortName());
    ini.WriteString(s, QStringLiteral("ShortName"), ShortName);
    ini.WriteInteger(s, QStringLiteral("NumDecimals"), Decimals);
    ini.WriteBool(s, QStringLiteral("Interpolate"), Interpolate);
    ini.WriteBool(s, QStringLiteral("Extrapolate"), Extrapolate);
    ini.WriteString(s, QStringLiteral("XAxisName"), XAxis.Name);
    ini.WriteString(s, QStringLiteral("XAxisValues"), XAxis.Values.CommaText());
    ini.WriteInteger(s, QStringLiteral("XAxisDataTrend"), static_cast<int>(XAxis.AxisDataTrend));
    ini.WriteString(s, QStringLiteral("YAxisName"), YAxis.Name);
    ini.WriteString(s, QStringLiteral("YAxisValues"), YAxis.Values.CommaText());
    ini.WriteInteger(s, QStringLiteral("YAxisDataTrend"), static_cast<int>(YAxis.AxisDataTrend));
    const QString notes = Notes.trimmed();
    if (notes.isEmpty())
        ini.DeleteKey(s, QStringLiteral("Notes"));
    else
        ini.WriteString(s, QStringLiteral("Notes"), core::URLEncodeText(notes));
    for (int x = 0; x < XAxis.Count(); ++x) {
        core::StringList items;
        for (int y = 0; y < YAxis.Count(); ++y)
            items.Add(GetValidByIndex(x, y) ? core::FloatToStrInvariant(GetValueByIndex(x, y)) : QStringLiteral("-"));
        ini.WriteString(s, QStringLiteral("TableRow%1").arg(x), items.CommaText());
    }
}

TCustomCalcLookupTable* TCustomCalcLookupTables::Add(const QString& aName)
{
    items_.push_back(std::make_unique<TCustomCalcLookupTable>());
    items_.back()->Name = aName;
    return items_.back().get();
}

void TCustomCalcLookupTables::Assign(const TCustomCalcLookupTables& other)
{
    items_.clear();
    for (const auto& t : other.items_)
        Add(t->Name)->Assign(*t);
}

int TCustomCalcLookupTables::IndexByName(const QString& aName) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->Name.compare(aName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TCustomCalcLookupTable* TCustomCalcLookupTables::ByName(const QString& aName) const
{
    int i = IndexByName(aName);
    return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

int TCustomCalcLookupTables::IndexByShortName(const QString& aShortName) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->HasShortName() && items_[i]->ShortName.compare(aShortName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TCustomCalcLookupTable* TCustomCalcLookupTables::ByShortName(const QString& aShortName) const
{
    int i = IndexByShortName(aShortName);
    return i < 0 ? nullptr : items_[static_cast<std::size_t>(i)].get();
}

void TCustomCalcLookupTables::SortByName()
{
    QCollator coll;
    coll.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items_.begin(), items_.end(), [&](const auto& a, const auto& b) { return coll.compare(a->Name, b->Name) < 0; });
}

void TCustomCalcLookupTables::LoadFromINI(const core::MemIni& ini, const QString& section)
{
    items_.clear();
    const int n = ini.ReadItemCount(section, QStringLiteral("Count"));
    for (int i = 0; i < n; ++i)
        Add()->LoadFromINI(ini, section + QLatin1Char('_') + QString::number(i));
}

void TCustomCalcLookupTables::SaveToINI(core::MemIni& ini, const QString& section) const
{
    ini.WriteInteger(section, QStringLiteral("Count"), Count());
    for (int i = 0; i < Count(); ++i)
        items_[static_cast<std::size_t>(i)]->SaveToINI(ini, section + QLatin1Char('_') + QString::number(i));
}

} // namespace qarn::scripting
