#include "db/field_setters.h"

#include "core/numbers.h"
#include "db/db_dataset.h"

namespace qarn::db {

namespace {

bool editing(const TDBDataset& dataSet)
{
    const TDataSetState state = dataSet.State();
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert;
}

// Puts the dataset in edit when needed, then writes the field.
template <typename Write> bool writeField(TDBDataset& dataSet, const QString& fieldName, Write write)
{
    if (!editing(dataSet))
        dataSet.Edit();
    TDBField field = dataSet.FieldByName(fieldName);
    write(field);
    return true;
}

} // namespace

bool SetFieldString(TDBDataset& dataSet, const QString& fieldName, const QString& value)
{
    const TDBField field = dataSet.FieldByName(fieldName);
    if (!field.IsNull() && field.AsString() == value)
        return false;
    return writeField(dataSet, fieldName, [&](TDBField& f) { f.SetAsString(value); });
}

bool SetFieldInteger(TDBDataset& dataSet, const QString& fieldName, int value)
{
    const TDBField field = dataSet.FieldByName(fieldName);
    if (!field.IsNull() && field.AsInteger() == value)
        return false;
    return writeField(dataSet, fieldName, [&](TDBField& f) { f.SetAsInteger(value); });
}

bool SetFieldBoolean(TDBDataset& dataSet, const QString& fieldName, bool value)
{
    const TDBField field = dataSet.FieldByName(fieldName);
    if (!field.IsNull() && field.AsBoolean() == value)
        return false;
    return writeField(dataSet, fieldName, [&](TDBField& f) { f.SetAsBoolean(value); });
}

bool SetFieldFloat(TDBDataset& dataSet, const QString& fieldName, double value)
{
    const TDBField field = dataSet.FieldByName(fieldName);
    if (!field.IsNull() && !core::FloatsDiffer(field.AsFloat(), value))
        return false;
    return writeField(dataSet, fieldName, [&](TDBField& f) { f.SetAsFloat(value); });
}

bool SetFieldDate(TDBDataset& dataSet, const QString& fieldName, core::DateTime value)
{
    const TDBField field = dataSet.FieldByName(fieldName);
    if (!field.IsNull() && field.AsDateTime().dayNumber() == value.dayNumber())
        return false;
    return writeField(dataSet, fieldName, [&](TDBField& f) { f.SetAsDateTime(value.datePart()); });
}

bool ClearFieldValue(TDBDataset& dataSet, const QString& fieldName)
{
    if (dataSet.FieldByName(fieldName).IsNull())
        return false;
    return writeField(dataSet, fieldName, [](TDBField& f) { f.Clear(); });
}

void PostIfEditing(TDBDataset& dataSet)
{
    if (editing(dataSet))
        dataSet.Post();
}

} // namespace qarn::db
