// Writes a value into a field of a dataset's current row only when it differs from the stored
// value, so that unchanged rows are neither put into edit nor saved again. Each setter answers
// whether it wrote.
#pragma once

#include "core/date_time.h"

#include <QString>

namespace qarn::db {

class TDBDataset;

// When the dataset is not already being edited or inserted, its Edit is called first.
bool SetFieldString(TDBDataset& dataSet, const QString& fieldName, const QString& value); // exact comparison
bool SetFieldInteger(TDBDataset& dataSet, const QString& fieldName, int value);
bool SetFieldBoolean(TDBDataset& dataSet, const QString& fieldName, bool value);
// Written when the values differ by more than the program's float tolerance (9.99999999E-5).
bool SetFieldFloat(TDBDataset& dataSet, const QString& fieldName, double value);
// Compares and writes whole days only: the time of day of value is dropped.
bool SetFieldDate(TDBDataset& dataSet, const QString& fieldName, core::DateTime value);
// Clears a field that is not null.
bool ClearFieldValue(TDBDataset& dataSet, const QString& fieldName);
// Posts the dataset when it is being edited or inserted.
void PostIfEditing(TDBDataset& dataSet);

} // namespace qarn::db
