// Page archive storage: one compressed display list per page.
#include "platform/report/page_archive.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>

namespace qarn::report {

namespace {
constexpr quint32 kMagic = 0x51525041; // "QRPA"
constexpr quint16 kVersion = 2;
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
} // namespace

void PageArchive::clear()
{
    pages_.clear();
    setups_.clear();
    outline_.clear();
    pictures_.clear();
    recentKeys_.clear();
}

QByteArray PageArchive::pictureKey(const QByteArray& picture)
{
    auto recent = recentKeys_.constFind(picture.constData());
    if (recent != recentKeys_.constEnd() && pictures_.value(*recent) == picture)
        return *recent;
    const QByteArray key = QCryptographicHash::hash(picture, QCryptographicHash::Sha1);
    if (!pictures_.contains(key))
        pictures_.insert(key, picture);
    if (recentKeys_.size() > 256)
        recentKeys_.clear();
    recentKeys_.insert(picture.constData(), key);
    return key;
}

void PageArchive::appendPage(const ArchivePage& page)
{
    QByteArray raw;
    {
        QDataStream out(&raw, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << page.page << static_cast<qint32>(page.pageNo) << static_cast<quint32>(page.items.size());
        for (const DisplayItem& item : page.items)
            WriteDisplayItem(out, item, item.kind == DisplayItem::Kind::Image ? pictureKey(item.data) : QByteArray());
    }
    // The fastest level: a page is compressed as the report runs and read back once or twice, and
    // its display list shrinks nearly as much as at the default level.
    pages_.push_back(qCompress(raw, 1));
    setups_.push_back(page.page);
}

ArchivePage PageArchive::page(int index) const
{
    if (index < 0 || index >= pageCount())
        throw EReportArchiveError(QStringLiteral("The report archive has no page %1.").arg(index + 1));
    const QByteArray raw = qUncompress(pages_[static_cast<size_t>(index)]);
    if (raw.isEmpty())
        throw EReportArchiveError(QStringLiteral("Page %1 of the report archive is damaged.").arg(index + 1));
    QDataStream in(raw);
    in.setVersion(kStreamVersion);
    ArchivePage page;
    qint32 pageNo = 0;
    quint32 count = 0;
    in >> page.page >> pageNo >> count;
    page.pageNo = pageNo;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        DisplayItem item;
        QByteArray key;
        ReadDisplayItem(in, item, key);
        if (!key.isEmpty())
            item.data = pictures_.value(key);
        page.items.push_back(std::move(item));
    }
    if (in.status() != QDataStream::Ok)
        throw EReportArchiveError(QStringLiteral("Page %1 of the report archive is damaged.").arg(index + 1));
    return page;
}

void PageArchive::append(const PageArchive& other)
{
    const int offset = pageCount();
    pages_.insert(pages_.end(), other.pages_.begin(), other.pages_.end());
    setups_.insert(setups_.end(), other.setups_.begin(), other.setups_.end());
    for (auto it = other.pictures_.constBegin(); it != other.pictures_.constEnd(); ++it)
        pictures_.insert(it.key(), it.value());
    for (OutlineEntry entry : other.outline_) {
        entry.pageIndex += offset;
        outline_.push_back(entry);
    }
}

void PageArchive::save(QIODevice& device) const
{
    QDataStream out(&device);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << static_cast<quint32>(pictures_.size());
    for (auto it = pictures_.constBegin(); it != pictures_.constEnd(); ++it)
        out << it.key() << qCompress(it.value(), 6); // vector pictures shrink a lot
    out << static_cast<quint32>(pages_.size());
    for (size_t i = 0; i < pages_.size(); ++i)
        out << setups_[i] << pages_[i];
    out << static_cast<quint32>(outline_.size());
    for (const OutlineEntry& e : outline_)
        out << e.title << static_cast<qint32>(e.pageIndex) << static_cast<qint32>(e.level);
}

QByteArray PageArchive::toByteArray() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    save(buffer);
    return bytes;
}

PageArchive PageArchive::load(QIODevice& device)
{
    QDataStream in(&device);
    in.setVersion(kStreamVersion);
    quint32 magic = 0, count = 0;
    quint16 version = 0;
    in >> magic >> version;
    if (magic != kMagic || version != kVersion)
        throw EReportArchiveError(QStringLiteral("The stream is not a report archive."));
    PageArchive archive;
    quint32 pictures = 0;
    in >> pictures;
    for (quint32 i = 0; i < pictures && in.status() == QDataStream::Ok; ++i) {
        QByteArray key, picture;
        in >> key >> picture;
        archive.pictures_.insert(key, qUncompress(picture));
    }
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        PageSetup setup;
        QByteArray page;
        in >> setup >> page;
        archive.setups_.push_back(setup);
        archive.pages_.push_back(page);
    }
    quint32 entries = 0;
    in >> entries;
    for (quint32 i = 0; i < entries && in.status() == QDataStream::Ok; ++i) {
        OutlineEntry e;
        qint32 page = 0, level = 0;
        in >> e.title >> page >> level;
        e.pageIndex = page;
        e.level = level;
        archive.outline_.push_back(e);
    }
    if (in.status() != QDataStream::Ok)
        throw EReportArchiveError(QStringLiteral("The report archive is damaged."));
    return archive;
}

PageArchive PageArchive::fromByteArray(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return load(buffer);
}

} // namespace qarn::report
