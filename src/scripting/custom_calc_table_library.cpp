// The CustomCalcTableClass script library: lookup-table axes, tables and a plan's table list,
// and the constants of axis trends, search conditions and sides.
#include "scripting/custom_calc_libraries.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/model_binding.h"
#include "scripting/variant_values.h"

namespace qarn::scripting {

using namespace qarn::script;
using namespace qarn::script::bind;

namespace {

// A row reaches scripts as an array of doubles indexed from 0.
Value rowValue(const TPensionLookupRow& row)
{
    Value a = Value::array(0, row.size());
    for (std::size_t i = 0; i < row.size(); ++i)
        a.mutableArray().items[i] = Value(row[i]);
    return a;
}

} // namespace

void TatCustomCalcTableClassLibrary::Init()
{
    auto& s = Scripter();
    using Axis = TLookupTableAxis;
    using Table = TCustomCalcLookupTable;
    using Tables = TCustomCalcLookupTables;
    s.DefineClass<core::TIntegerList>("TIntegerList");
    TatClass& axis = s.DefineClass<Axis>("TLookupTableAxis");
    TatClass& table = s.DefineClass<Table>("TCustomCalcLookupTable");
    TatClass& tables = s.DefineClass<Tables>("TCustomCalcLookupTables");

    Constructor<Axis>(axis);
    mb::Destroy(axis);
    mb::AssignFrom<Axis>(axis, "aTableAxis: TLookupTableAxis");
    Property<&Axis::Name, &Axis::Name>(axis, "Name");
    Property<&Axis::Count>(axis, "Count");
    mb::Get<Axis>(axis, "Values", [](Axis* a) { return &a->Values; });
    Property<&Axis::MinValue>(axis, "MinValue");
    Property<&Axis::MaxValue>(axis, "MaxValue");
    Property<&Axis::AxisDataTrend, &Axis::AxisDataTrend>(axis, "AxisDataTrend");

    Constructor<Table>(table);
    mb::Destroy(table);
    mb::AssignFrom<Table>(table, "aLookupTable: TCustomCalcLookupTable");
    Method<&Table::InitTable>(table, "InitTable");
    Property<&Table::Name, &Table::Name>(table, "Name");
    Property<&Table::HasShortName, &Table::SetHasShortName>(table, "HasShortName");
    Property<&Table::ShortName, &Table::ShortName>(table, "ShortName");
    Property<&Table::Decimals, &Table::Decimals>(table, "Decimals");
    Property<&Table::Interpolate, &Table::Interpolate>(table, "Interpolate");
    Property<&Table::Extrapolate, &Table::Extrapolate>(table, "Extrapolate");
    Property<&Table::Notes, &Table::Notes>(table, "Notes");
    mb::Get<Table>(table, "XAxis", [](Table* t) { return &t->XAxis; });
    mb::Get<Table>(table, "YAxis", [](Table* t) { return &t->YAxis; });
    Property<&Table::GetValueByIndex, &Table::SetValueByIndex>(table, "ValueByIndex");
    Property<&Table::GetValidByIndex, &Table::SetValidByIndex>(table, "ValidByIndex");
    Property<&Table::GetTableByValue>(table, "TableByValue");
    mb::Get<Table>(table, "Row", [](Table* t, int aYIndex) { return rowValue(t->GetRow(aYIndex)); });
    Property<&Table::GetRowIndexByValueRange>(table, "RowIndexByValueRange");
    Property<&Table::GetRowValueByValueRange>(table, "RowValueByValueRange");
    mb::Get<Table>(table, "RowByValue", [](Table* t, int aYValue) { return rowValue(t->GetRowByValue(aYValue)); });

    Method<&Tables::SortByName>(tables, "SortByName");
    mb::AssignFrom<Tables>(tables, "aLookupTables: TCustomCalcLookupTables");
    Method<&Tables::TableExists>(tables, "TableExists", "aName: string");
    Method<&Tables::IndexByName>(tables, "IndexByName", "aName: string");
    Method<&Tables::IndexByShortName>(tables, "IndexByShortName", "aShortName: string");
    Method<&Tables::ByName>(tables, "ByName", "aName: string");
    Method<&Tables::ByShortName>(tables, "ByShortName", "aShortName: string");
    Method<static_cast<Table* (Tables::*)(const QString&)>(&Tables::Add)>(tables, "Add", "aName: string");

    TatClass& own = s.LibraryClass(LibraryName());
    static const std::pair<const char*, int> constants[] = {
        {"ccatNoTrend", 0}, {"ccatGreaterThan", 1}, {"ccatGreaterOrEqual", 2}, {"ccatLessThan", 3}, {"ccatLessThanOrEqual", 4},
        {"vscEqual", 0},    {"vscEqualGreater", 1}, {"vscEqualLess", 2},       {"vscGreater", 3},   {"vscLess", 4},
        {"hRight", 0},      {"hLeft", 1},
    };
    for (const auto& [name, value] : constants)
        own.AddConstant(QLatin1String(name), Value(value));
}

void RegisterCustomCalcLibraries()
{
    auto& list = TatLibraryList::Instance();
    list.Register(LibraryClassOf<TatCustomCalcVariablesLibrary>());
    list.Register(LibraryClassOf<TatCustomCalcTableClassLibrary>());
}

} // namespace qarn::scripting
