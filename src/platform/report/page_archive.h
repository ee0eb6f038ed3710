// The page archive: generated pages kept as zlib-compressed display lists with the document
// outline; each distinct picture is kept once, however many pages show it. Several generation runs append to one archive; it is saved as
// one stream and read back to be published to any output without running the reports again.
#pragma once

#include "core/errors.h"
#include "platform/report/display_list.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>

#include <vector>

namespace qarn::report {

QARN_DECLARE_ERROR(EReportArchiveError, core::EQARNError);

struct OutlineEntry {
    QString title;
    int pageIndex = 0; // from 0, into the archive's pages
    int level = 0;     // 0 = top level
    bool operator==(const OutlineEntry&) const = default;
};

class PageArchive {
public:
    void clear();
    bool isEmpty() const { return pages_.empty(); }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    void appendPage(const ArchivePage& page);
    ArchivePage page(int index) const;
    PageSetup pageSetup(int index) const { return setups_.at(static_cast<size_t>(index)); }

    void addOutlineEntry(const OutlineEntry& entry) { outline_.push_back(entry); }
    const std::vector<OutlineEntry>& outline() const { return outline_; }

    // Appends the pages and outline of another archive after this one's.
    void append(const PageArchive& other);
    // Distinct pictures the pages show.
    int pictureCount() const { return static_cast<int>(pictures_.size()); }

    void save(QIODevice& device) const;
    QByteArray toByteArray() const;
    // Throws EReportArchiveError on a stream that is not an archive or is damaged.
    static PageArchive load(QIODevice& device);
    static PageArchive fromByteArray(const QByteArray& bytes);

private:
    QByteArray pictureKey(const QByteArray& picture);
    std::vector<QByteArray> pages_;          // compressed
    QHash<QByteArray, QByteArray> pictures_; // by digest
    // Digests of the pictures last seen, by their shared data: a picture repeated on every page
    // is hashed once.
    QHash<const char*, QByteArray> recentKeys_;
    std::vector<PageSetup> setups_;
    std::vector<OutlineEntry> outline_;
};

} // namespace qarn::report
