// A copy of a dataset in a file: its field names and every row, as a JSON document (values as
// text, blobs in base64, nulls as null), for a developer to look at outside the program.
#pragma once

#include <QString>

namespace qarn::db {
class TDBDataset;
}

namespace qarn::shell {

// Writes all rows (the cursor stays where it was); false when the file cannot be written.
bool SaveDatasetStream(const db::TDBDataset& aDataset, const QString& aFileName, QString& aError);

} // namespace qarn::shell
