// Which column of the file fills which field, guessed from the headings and changed by the
// adviser; and the checks of a mapping that no row could pass (a required field unmapped,
// two ways of giving the pay at once).
#pragma once

#include "import/import_fields.h"

#include <QStringList>

#include <vector>

namespace qarn::import {

class TImportMapping {
public:
    TImportMapping() : FColumns(ImportFields().size(), -1) {}

    // Each field takes the first heading equal (without regard to case, blanks and
    // punctuation) to its key, caption or one of its other names; a column is used once.
    static TImportMapping AutoMap(const QStringList& aHeaders);

    int Column(int aField) const { return FColumns.at(aField); }
    void SetColumn(int aField, int aColumn) { FColumns.at(aField) = aColumn; }
    bool Mapped(int aField) const { return Column(aField) >= 0; }
    bool Mapped(const QString& aKey) const;
    // Fields of a target that are mapped.
    bool AnyMapped(TImportTarget aTarget) const;

    // What must change before an import can run; empty when the mapping can be used.
    QStringList Problems() const;

private:
    std::vector<int> FColumns; // per field of ImportFields(), -1 unmapped
};

} // namespace qarn::import
