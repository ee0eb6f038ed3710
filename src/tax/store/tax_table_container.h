// Writing a whole tax-table container: the directory (the data entry first, then the tables by
// ascending ID), one "TTbl" section of zlib-compressed table records, and the "TDta" record.
#pragma once

#include "tax/store/tax_table_items.h"

#include <QByteArray>

#include <vector>

namespace qarn::tax {

// The tables must have distinct IDs above 0; the bytes depend on nothing but the arguments.
QByteArray BuildTaxTableContainer(const std::vector<const TTaxTableItem*>& aTables, const TTaxDataItem& aData);

} // namespace qarn::tax
