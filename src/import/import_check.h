// Checking the rows of a file against a mapping before anything is written: each row's values
// converted for their fields, and every problem with its line and reason. A row with a problem
// is not imported.
#pragma once

#include "core/variant.h"
#include "import/import_mapping.h"
#include "import/import_table.h"

#include <QSet>

#include <cstdint>
#include <vector>

namespace qarn::import {

struct TImportProblem {
    int Line = 0;
    QString Field; // the field's caption; empty for the row as a whole
    QString Reason;
};

struct TImportRecord {
    int Line = 0;
    std::vector<core::Variant> Values; // per field of ImportFields(); Null when not given
    bool Valid = true;
    bool HasSpouse() const;
};

// The outcome of the check, per row: whether it can be imported and its problems. The values
// are not kept (a row's converted values took 1.9 KB, five million rows gigabytes): Record()
// converts a row again when it is wanted. The check reads the table it was made from, which must
// stay unchanged while the check is used.
class TImportCheck {
public:
    TImportCheck() = default;

    int RecordCount() const { return static_cast<int>(FFlags.size()); }
    bool Valid(int aRecord) const { return FFlags[static_cast<std::size_t>(aRecord)] & kValid; }
    bool HasSpouse(int aRecord) const { return FFlags[static_cast<std::size_t>(aRecord)] & kSpouse; }
    int Line(int aRecord) const;
    TImportRecord Record(int aRecord) const;
    // Converts a row into aRecord, reusing its memory (the importer does this row after row).
    void FillRecord(int aRecord, TImportRecord& aRecordOut) const;

    int ProblemCount() const { return static_cast<int>(FProblems.size()); }
    TImportProblem Problem(int aIndex) const;
    int ValidCount() const { return FValidCount; }
    int InvalidCount() const { return RecordCount() - ValidCount(); }

private:
    friend TImportCheck CheckImportRows(const TImportTable&, const TImportMapping&, const QSet<QString>&);
    enum : std::uint8_t { kValid = 1, kSpouse = 2 };
    enum class TKind : std::uint8_t { pkValue, pkMissing, pkImportedBefore, pkSameID };
    struct Found {
        std::int32_t Record;
        std::int16_t Field;
        TKind Kind;
        std::int32_t OtherLine; // pkSameID: the line that has the ID first
    };

    const TImportTable* FTable = nullptr;
    TImportMapping FMapping;
    std::vector<std::uint8_t> FFlags;
    std::vector<Found> FProblems;
    int FValidCount = 0;
};

// aExistingImportIDs: the employee IDs already in the client database (as ImportIDKey gives
// them); a row with one of them was imported before and is not imported again.
TImportCheck CheckImportRows(const TImportTable& aTable, const TImportMapping& aMapping, const QSet<QString>& aExistingImportIDs);
// The form in which employee IDs are compared: without regard to case.
QString ImportIDKey(const QString& aID);

} // namespace qarn::import
