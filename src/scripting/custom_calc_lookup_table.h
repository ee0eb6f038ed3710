// Named two-axis lookup tables of custom plans: cells by index, by axis values with bilinear
// interpolation and optional extrapolation, row searches by value range, and the INI form.
#pragma once

#include "core/integer_list.h"
#include "core/mem_ini.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::scripting {

enum class TCustomCalcAxisTrend { ccatNoTrend, ccatGreaterThan, ccatGreaterOrEqual, ccatLessThan, ccatLessThanOrEqual };
enum class TValueSearchCondition { vscEqual, vscEqualGreater, vscEqualLess, vscGreater, vscLess };

using TPensionLookupRow = std::vector<double>;

class TLookupTableAxis : public script::TatHostObject<TLookupTableAxis> {
public:
    TLookupTableAxis() : Values(true) {}
    void Assign(const TLookupTableAxis& other);
    int Count() const { return Values.Count(); }
    double MinValue() const { return Values[0]; }
    double MaxValue() const { return Values[Values.Count() - 1]; }
    // Index i with b[i] <= v < b[i+1], the last index for the last value, -1 outside.
    int PositionOf(double v) const;

    QString Name;
    core::TIntegerList Values;
    TCustomCalcAxisTrend AxisDataTrend = TCustomCalcAxisTrend::ccatNoTrend;
};

class TCustomCalcLookupTable : public script::TatHostObject<TCustomCalcLookupTable> {
public:
    void Assign(const TCustomCalcLookupTable& other);
    void InitTable();

    void SetValueByIndex(int aX, int aY, double aValue);
    void SetValidByIndex(int aX, int aY, bool aValid);
    double GetValueByIndex(int aX, int aY) const;
    bool GetValidByIndex(int aX, int aY) const;
    double GetTableByValue(double aXValue, double aYValue) const;
    TPensionLookupRow GetRow(int aYIndex) const;
    TPensionLookupRow GetRowByValue(int aYValue) const;
    int GetRowIndexByValueRange(int aCondition, int aColumnIdx, double aValue) const;
    double GetRowValueByValueRange(int aCondition, int aLookupClmIdx, int aReturnClmIdx, double aValue) const;
    bool HasShortName() const { return hasShortName_ && !ShortName.isEmpty(); }
    bool StoredHasShortName() const { return hasShortName_; }
    void SetHasShortName(bool v) { hasShortName_ = v; }

    void LoadFromINI(const core::MemIni& ini, const QString& section);
    void SaveToINI(core::MemIni& ini, const QString& section) const;

    QString Name = QStringLiteral("Unassigned");
    int Decimals = 2;
    bool Extrapolate = false;
    bool Interpolate = true;
    TLookupTableAxis XAxis;
    TLookupTableAxis YAxis;
    QString ShortName;
    QString Notes;

private:
    double extrapolateAlongX(int row, double v) const;
    double extrapolateAlongY(int col, double v) const;
    bool hasShortName_ = false;
    std::vector<std::vector<double>> values_; // [x][y]
    std::vector<std::vector<bool>> valid_;
};

class TCustomCalcLookupTables : public script::TatHostObject<TCustomCalcLookupTables> {
public:
    TCustomCalcLookupTable* Add() { return Add(QStringLiteral("Unassigned")); }
    TCustomCalcLookupTable* Add(const QString& aName);
    void Assign(const TCustomCalcLookupTables& other);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TCustomCalcLookupTable* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    TCustomCalcLookupTable* ByName(const QString& aName) const;
    int IndexByName(const QString& aName) const;
    bool TableExists(const QString& aName) const { return IndexByName(aName) >= 0; }
    TCustomCalcLookupTable* ByShortName(const QString& aShortName) const;
    int IndexByShortName(const QString& aShortName) const;
    void SortByName();
    // Section "PensionLookupTables" of a plan: "Count" and one section per table.
    void LoadFromINI(const core::MemIni& ini, const QString& section = QStringLiteral("PensionLookupTables"));
    void SaveToINI(core::MemIni& ini, const QString& section = QStringLiteral("PensionLookupTables")) const;

private:
    std::vector<std::unique_ptr<TCustomCalcLookupTable>> items_;
};

} // namespace qarn::scripting
