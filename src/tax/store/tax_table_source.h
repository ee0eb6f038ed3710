// The text sources the built-in tax tables are made from: one file per table, in blocks that
// start with a line "@name". "@table" holds the table's fields as key=value lines; each "@year"
// its YearId, Description, LastModified (yyyy-mm-dd) and IsDefault, followed by "@ini" (the
// year's INI text), "@script" (the year's script, as written), "@status-script N" (the script of
// status N) and "@prompts" (custom prompt definitions as INI text). Lines starting with "#"
// are comments outside the script and prompt blocks. Anything inconsistent (counts that do
// not match their sections, unknown keys or sections, a year without statuses) is an error that
// names the file and line.
#pragma once

#include "core/errors.h"
#include "tax/store/tax_table_items.h"

#include <QString>

#include <memory>

namespace qarn::tax {

QARN_DECLARE_ERROR(ETaxTableSourceError, core::EQARNError);

std::unique_ptr<TTaxTableItem> ParseTaxTableSource(const QString& aText, const QString& aFileName);
// The data record's source: "TaxYear=" and "LastUpdated=" (yyyy-mm-dd) lines.
TTaxDataItem ParseTaxDataSource(const QString& aText, const QString& aFileName);

} // namespace qarn::tax
