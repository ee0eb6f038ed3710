// The tax-table container writer.
#include "tax/store/tax_table_container.h"

#include "core/record_codec.h"
#include "core/record_directory.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <set>

namespace qarn::tax {

QByteArray BuildTaxTableContainer(const std::vector<const TTaxTableItem*>& aTables, const TTaxDataItem& aData)
{
    std::vector<const TTaxTableItem*> tables = aTables;
    std::sort(tables.begin(), tables.end(), [](const auto* a, const auto* b) { return a->TableId < b->TableId; });
    std::set<std::int32_t> seen;
    for (const auto* t : tables)
        if (t->TableId < 1 || !seen.insert(t->TableId).second)
            throw core::EDataRecordError(QStringLiteral("Tax table ID %1 is not unique or not above 0").arg(t->TableId));

    // The section after the directory: "TTbl", the count, the records; then "TDta".
    QByteArray sections("TTbl");
    char count[4];
    qToLittleEndian<qint32>(static_cast<qint32>(tables.size()), count);
    sections.append(count, 4);
    core::TDirEntryList entries;
    entries.push_back(core::TDirEntry::Create(0, 0));
    for (const auto* t : tables) {
        entries.push_back(core::TDirEntry::Create(t->TableId, static_cast<std::int32_t>(sections.size())));
        QBuffer record(&sections);
        record.open(QIODevice::WriteOnly | QIODevice::Append);
        core::WriteDataRecord(record, t->Payload(), core::rmCompressed);
    }
    entries.front()->Location = static_cast<std::int32_t>(sections.size());
    sections.append("TDta");
    TTaxPayloadWriter data;
    aData.SaveToStream(data);
    sections.append(data.Data());

    QByteArray out("TDir");
    QBuffer dir(&out);
    dir.open(QIODevice::WriteOnly | QIODevice::Append);
    core::WriteRecordDirectory(dir, entries);
    dir.close();
    out.append(sections);
    return out;
}

} // namespace qarn::tax
