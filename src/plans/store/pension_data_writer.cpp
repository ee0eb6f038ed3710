#include "plans/store/pension_data_writer.h"

#include "core/record_codec.h"
#include "plans/store/plan_stream.h"

#include <QBuffer>

#include <algorithm>

namespace qarn::plans {

namespace {
QByteArray sizedItems(const char* aTag, const std::vector<QByteArray>& aItems)
{
    TPlanStreamWriter w;
    w.WriteBytes(QByteArray(aTag, 4));
    w.WriteInt32(static_cast<int>(aItems.size()));
    for (const QByteArray& item : aItems) {
        w.WriteInt64(item.size());
        w.WriteBytes(item);
    }
    return w.Data();
}
} // namespace

QByteArray TPensionDataWriter::Write(int aMode, const QByteArray& aKey) const
{
    // The body after the directory: plan records, then the sections in their reading order.
    TPlanStreamWriter body;
    std::vector<TDirEntry> sectionEntries, planEntries;
    body.WriteBytes("PPln");
    body.WriteInt32(static_cast<int>(FPlans.size()));
    for (const auto& [id, payload] : FPlans) {
        planEntries.push_back({id, static_cast<quint32>(body.Data().size())});
        QByteArray record;
        QBuffer buf(&record);
        buf.open(QIODevice::WriteOnly);
        core::WriteDataRecord(buf, payload, aMode, aKey);
        body.WriteBytes(record);
    }
    auto pairs = [&](const char* tag, int sectionId, const auto& list) {
        sectionEntries.push_back({sectionId, static_cast<quint32>(body.Data().size())});
        body.WriteBytes(QByteArray(tag, 4));
        body.WriteInt32(static_cast<int>(list.size()));
        for (const auto& p : list) {
            const auto [a, b] = p;
            body.WriteInt32(a);
            body.WriteInt32(b);
        }
    };
    pairs("PMap", kMapSectionId, FMap);
    pairs("PDef", kDefSectionId, FDefaults);
    auto items = [&](const char* tag, int sectionId, const std::vector<QByteArray>& list, bool always) {
        if (!always && list.empty())
            return;
        sectionEntries.push_back({sectionId, static_cast<quint32>(body.Data().size())});
        body.WriteBytes(sizedItems(tag, list));
    };
    items("PTem", kTemplateSectionId, FTemplates, true);
    items("Stat", kStateSectionId, FStates, false);
    items("PGrp", kGroupSectionId, FGroups, false);
    items("SCon", kScriptConstSectionId, FScriptConsts, false);

    std::sort(sectionEntries.begin(), sectionEntries.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    TPlanStreamWriter out;
    out.WriteBytes("PDir");
    out.WriteInt32(static_cast<int>(sectionEntries.size() + planEntries.size()));
    for (const auto* list : {&sectionEntries, &planEntries})
        for (const TDirEntry& e : *list) {
            out.WriteInt32(e.Id);
            out.WriteInt32(static_cast<qint32>(e.Location));
        }
    out.WriteBytes(body.Data());
    return out.Data();
}

} // namespace qarn::plans
