#include "import/import_check.h"

#include <QHash>

#include <algorithm>

namespace qarn::import {

namespace {

bool isSpouseField(const TImportField& aField)
{
    return aField.Target == TImportTarget::itSpouse || aField.Key.startsWith(QLatin1String("Spouse"));
}

// The mapped fields' texts of one row, read in one pass over its cells.
class TRowTexts {
public:
    explicit TRowTexts(const TImportMapping& aMapping)
    {
        const int count = static_cast<int>(ImportFields().size());
        FTexts.resize(static_cast<std::size_t>(count));
        for (int f = 0; f < count; ++f)
            if (aMapping.Column(f) >= 0)
                FByColumn.push_back({aMapping.Column(f), f});
        std::sort(FByColumn.begin(), FByColumn.end());
        for (const auto& [column, field] : FByColumn)
            FFields.push_back(field);
        std::sort(FFields.begin(), FFields.end());
    }
    void Read(const TImportRow& aRow)
    {
        for (const int f : FFields)
            FTexts[static_cast<std::size_t>(f)].clear();
        aRow.ForEachCell([&](int column, QUtf8StringView text) {
            auto it = std::lower_bound(FByColumn.begin(), FByColumn.end(), std::pair{column, -1});
            for (; it != FByColumn.end() && it->first == column; ++it)
                FTexts[static_cast<std::size_t>(it->second)] = text.toString();
        });
    }
    // The mapped fields, ascending.
    const std::vector<int>& Fields() const { return FFields; }
    const QString& Text(int aField) const { return FTexts[static_cast<std::size_t>(aField)]; }

private:
    std::vector<std::pair<int, int>> FByColumn; // (column, field)
    std::vector<int> FFields;
    std::vector<QString> FTexts;
};

QString alreadyImported(const QString& aID)
{
    return QStringLiteral("Employee ID \"%1\" is already in the client database; the row is not imported again.").arg(aID);
}

} // namespace

bool TImportRecord::HasSpouse() const
{
    const auto& fields = ImportFields();
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (!Values[f].isNull() && isSpouseField(fields[f]))
            return true;
    return false;
}

QString ImportIDKey(const QString& aID) { return aID.trimmed().toUpper(); }

int TImportCheck::Line(int aRecord) const { return FTable->Rows[static_cast<std::size_t>(aRecord)].Line; }

void TImportCheck::FillRecord(int aRecord, TImportRecord& aRecordOut) const
{
    const auto& fields = ImportFields();
    TRowTexts texts(FMapping);
    const TImportRow row = FTable->Rows[static_cast<std::size_t>(aRecord)];
    texts.Read(row);
    aRecordOut.Line = row.Line;
    aRecordOut.Valid = Valid(aRecord);
    aRecordOut.Values.assign(fields.size(), core::Variant(core::Variant::Null));
    QString reason;
    for (const int f : texts.Fields())
        if (!ConvertImportValue(fields[static_cast<std::size_t>(f)], texts.Text(f), aRecordOut.Values[static_cast<std::size_t>(f)], reason))
            aRecordOut.Values[static_cast<std::size_t>(f)] = core::Variant(core::Variant::Null);
}

TImportRecord TImportCheck::Record(int aRecord) const
{
    TImportRecord record;
    FillRecord(aRecord, record);
    return record;
}

TImportProblem TImportCheck::Problem(int aIndex) const
{
    const Found& p = FProblems[static_cast<std::size_t>(aIndex)];
    const auto& field = ImportFields()[static_cast<std::size_t>(p.Field)];
    TImportProblem out{Line(p.Record), field.Caption, QString()};
    switch (p.Kind) {
    case TKind::pkMissing: out.Reason = QStringLiteral("%1 is missing.").arg(field.Caption); break;
    case TKind::pkValue:
    case TKind::pkImportedBefore:
    case TKind::pkSameID: {
        const QString text = FTable->Rows[static_cast<std::size_t>(p.Record)].Value(FMapping.Column(p.Field));
        core::Variant value;
        ConvertImportValue(field, text, value, out.Reason);
        if (p.Kind == TKind::pkImportedBefore)
            out.Reason = alreadyImported(value.toString());
        else if (p.Kind == TKind::pkSameID)
            out.Reason = QStringLiteral("Employee ID \"%1\" is also on line %2.").arg(value.toString()).arg(p.OtherLine);
        break;
    }
    }
    return out;
}

TImportCheck CheckImportRows(const TImportTable& aTable, const TImportMapping& aMapping, const QSet<QString>& aExistingImportIDs)
{
    TImportCheck check;
    check.FTable = &aTable;
    check.FMapping = aMapping;
    const auto& fields = ImportFields();
    const int idField = ImportFieldIndex(QStringLiteral("ImportID"));
    const bool idMapped = idField >= 0 && aMapping.Column(idField) >= 0;
    using TKind = TImportCheck::TKind;
    TRowTexts texts(aMapping);
    // Rows with an employee ID to look for twice: a hash of the ID and the row, 16 bytes a row
    // (a text per row cost five times that).
    std::vector<std::pair<std::size_t, std::int32_t>> ids;
    const int count = static_cast<int>(aTable.Rows.size());
    check.FFlags.assign(static_cast<std::size_t>(count), 0);
    core::Variant value;
    QString reason;
    for (int r = 0; r < count; ++r) {
        texts.Read(aTable.Rows[static_cast<std::size_t>(r)]);
        std::uint8_t flags = TImportCheck::kValid;
        const auto problem = [&](int field, TKind kind, int otherLine = 0) {
            flags &= static_cast<std::uint8_t>(~TImportCheck::kValid);
            check.FProblems.push_back({r, static_cast<std::int16_t>(field), kind, otherLine});
        };
        QString idKey;
        for (const int f : texts.Fields()) {
            const TImportField& field = fields[static_cast<std::size_t>(f)];
            if (!ConvertImportValue(field, texts.Text(f), value, reason))
                problem(f, TKind::pkValue);
            else if (field.Required && value.isNull())
                problem(f, TKind::pkMissing);
            else if (!value.isNull() && isSpouseField(field))
                flags |= TImportCheck::kSpouse;
            if (f == idField && !value.isNull())
                idKey = ImportIDKey(value.toString());
        }
        if (idMapped && !idKey.isEmpty()) {
            if (aExistingImportIDs.contains(idKey))
                problem(idField, TKind::pkImportedBefore);
            else
                ids.push_back({qHash(idKey), r});
        }
        check.FFlags[static_cast<std::size_t>(r)] = flags;
    }
    // The same ID on two rows: the first keeps it, the others are named with its line. Equal
    // hashes are compared by their texts, so a collision costs a comparison, not a row.
    std::sort(ids.begin(), ids.end());
    const std::size_t problemsBefore = check.FProblems.size();
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t end = i + 1;
        while (end < ids.size() && ids[end].first == ids[i].first)
            ++end;
        if (end - i > 1) {
            std::vector<std::pair<QString, int>> firsts; // key, record
            for (std::size_t j = i; j < end; ++j) {
                const int r = ids[j].second;
                texts.Read(aTable.Rows[static_cast<std::size_t>(r)]);
                ConvertImportValue(fields[static_cast<std::size_t>(idField)], texts.Text(idField), value, reason);
                const QString key = ImportIDKey(value.toString());
                const auto first = std::find_if(firsts.begin(), firsts.end(), [&](const auto& k) { return k.first == key; });
                if (first == firsts.end()) {
                    firsts.push_back({key, r});
                    continue;
                }
                check.FFlags[static_cast<std::size_t>(r)] &= static_cast<std::uint8_t>(~TImportCheck::kValid);
                check.FProblems.push_back(
                    {r, static_cast<std::int16_t>(idField), TKind::pkSameID, aTable.Rows[static_cast<std::size_t>(first->second)].Line});
            }
        }
        i = end;
    }
    if (check.FProblems.size() > problemsBefore)
        std::stable_sort(check.FProblems.begin(), check.FProblems.end(),
                         [](const TImportCheck::Found& a, const TImportCheck::Found& b) { return a.Record < b.Record; });
    check.FValidCount = static_cast<int>(
        std::count_if(check.FFlags.begin(), check.FFlags.end(), [](std::uint8_t f) { return f & TImportCheck::kValid; }));
    return check;
}

} // namespace qarn::import
