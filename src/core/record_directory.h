// The directory of a data container: a 32-bit count, then pairs of a record identifier and the
// record's location counted from the first byte after the directory.
#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

namespace qarn::core {

class TDirEntry {
public:
    TDirEntry(std::int32_t aId, std::int32_t aLoc) : Id(aId), Location(aLoc) {}
    static std::unique_ptr<TDirEntry> Create(std::int32_t aId, std::int32_t aLoc) { return std::make_unique<TDirEntry>(aId, aLoc); }
    std::int32_t Id;
    std::int32_t Location; // stored unsigned; offsets above 2 GiB are not used
};

using TDirEntryList = std::vector<std::unique_ptr<TDirEntry>>;

struct RecordDirectory {
    TDirEntryList entries;
    qint64 end = 0; // stream position of the first byte after the directory
    const TDirEntry* find(std::int32_t id) const;
};

// Reads the directory at the stream's position; throws EDataRecordError when the count is
// negative or the entries run past the stream's end.
RecordDirectory ReadRecordDirectory(QIODevice& stream);
void WriteRecordDirectory(QIODevice& stream, const TDirEntryList& entries);
// Positions the stream at an entry's record; throws EDataRecordError when it lies past the end.
void SeekToRecord(QIODevice& stream, const RecordDirectory& directory, const TDirEntry& entry);

} // namespace qarn::core
