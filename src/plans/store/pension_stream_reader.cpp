#include "plans/store/pension_stream_reader.h"

#include "core/record_codec.h"
#include "core/regular_file.h"
#include "core/string_list.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace qarn::plans {

namespace {
const char* const kSectionTags[] = {"PMap", "PDef", "PTem", "Stat", "PGrp", "SCon"};
constexpr int kSectionIds[] = {kMapSectionId, kDefSectionId, kTemplateSectionId, kStateSectionId, kGroupSectionId, kScriptConstSectionId};
// A replacement file larger than this is refused rather than loaded into memory (the built-in
// catalogue is some tens of kilobytes).
constexpr qint64 kMaxContainerSize = 64LL * 1024 * 1024;

[[noreturn]] void damaged(const QString& what) { throw core::EDataRecordError(QStringLiteral("The plan data is damaged: %1").arg(what)); }
} // namespace

void TPensionStreamReader::OpenStream()
{
    if (!FStream) {
        FStream = std::make_unique<QBuffer>(&FBytes);
        FStream->open(QIODevice::ReadOnly);
    }
    FStream->seek(0);
}

QByteArray TPensionStreamReader::readBytes(qint64 aCount)
{
    if (aCount < 0 || aCount > FStream->bytesAvailable())
        damaged(QStringLiteral("a record of %1 bytes runs past the end at byte %2").arg(aCount).arg(FStream->pos()));
    return FStream->read(aCount);
}

qint32 TPensionStreamReader::readInt32() { return qFromLittleEndian<qint32>(readBytes(4).constData()); }

qint64 TPensionStreamReader::readInt64() { return qFromLittleEndian<qint64>(readBytes(8).constData()); }

qint32 TPensionStreamReader::readCount(int aItemBytes)
{
    const qint32 count = readInt32();
    if (count < 0 || qint64(count) * aItemBytes > FStream->bytesAvailable())
        damaged(QStringLiteral("a count of %1 does not fit the container").arg(count));
    return count;
}

QByteArray TPensionStreamReader::readTag() { return FStream->bytesAvailable() >= 4 ? FStream->read(4) : QByteArray(); }

bool TPensionStreamReader::readTagAt(qint64 aPos, const char* aTag)
{
    if (aPos < 0 || aPos > FStream->size() || !FStream->seek(aPos))
        return false;
    return readTag() == QByteArray(aTag, 4);
}

void TPensionStreamReader::readDirectory()
{
    FIntDir.reset();
    FDirectory.clear();
    const qint32 count = readCount(8);
    FDirectory.reserve(static_cast<std::size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        TDirEntry e;
        e.Id = readInt32();
        e.Location = static_cast<quint32>(readInt32());
        FDirectory.push_back(e);
    }
    FEndOfDirectory = static_cast<quint32>(FStream->pos());
}

bool TPensionStreamReader::sectionLoaded(int aSectionId) const
{
    switch (aSectionId) {
    case kMapSectionId: return FMap.has_value();
    case kDefSectionId: return FDefaultPlans.has_value();
    case kTemplateSectionId: return FTemplates != nullptr;
    case kStateSectionId: return FStates != nullptr;
    case kGroupSectionId: return FPensionGroups != nullptr;
    default: return FScriptConsts != nullptr;
    }
}

void TPensionStreamReader::readSection(int aSectionId)
{
    if (aSectionId == kMapSectionId || aSectionId == kDefSectionId) {
        const qint32 count = readCount(8);
        if (aSectionId == kMapSectionId) {
            FMap.emplace();
            for (qint32 i = 0; i < count; ++i) {
                const qint32 oldId = readInt32();
                FMap->push_back(TPlanMap{oldId, readInt32()});
            }
        } else {
            FDefaultPlans.emplace();
            for (qint32 i = 0; i < count; ++i) {
                const qint32 state = readInt32();
                FDefaultPlans->push_back(TStatePlan{state, readInt32()});
            }
        }
        return;
    }
    const qint32 count = readCount(8);
    switch (aSectionId) {
    case kTemplateSectionId: FTemplates = std::make_unique<TDataTemplates>(); break;
    case kStateSectionId: FStates = std::make_unique<TStateItems>(); break;
    case kGroupSectionId: FPensionGroups = std::make_unique<TPensionPlanGroups>(); break;
    default: FScriptConsts = std::make_unique<TScriptConsts>(); break;
    }
    for (qint32 i = 0; i < count; ++i) {
        const QByteArray item = readBytes(readInt64());
        switch (aSectionId) {
        case kTemplateSectionId: {
            auto t = std::make_unique<TDataTemplate>();
            t->LoadFromStream(item);
            FTemplates->Append(std::move(t));
            break;
        }
        case kStateSectionId: {
            auto s = std::make_unique<TStateItem>();
            s->LoadFromStream(item);
            FStates->Append(std::move(s));
            break;
        }
        case kGroupSectionId: {
            auto g = std::make_unique<TPensionPlanGroup>();
            g->LoadFromStream(item);
            FPensionGroups->Append(std::move(g));
            break;
        }
        default: {
            auto c = std::make_unique<TScriptConst>();
            c->LoadFromStream(item);
            FScriptConsts->Add(std::move(c));
            break;
        }
        }
    }
}

void TPensionStreamReader::loadSmallSections()
{
    for (int s = 0; s < 6; ++s) {
        const int id = kSectionIds[s];
        if (sectionLoaded(id))
            continue;
        qint64 pos = 0;
        for (const TDirEntry& e : FDirectory)
            if (e.Id == id) {
                pos = qint64(FEndOfDirectory) + e.Location;
                break;
            }
        if (readTagAt(pos, kSectionTags[s]))
            readSection(id);
    }
}

std::unique_ptr<TPensionPlanAbstract> TPensionStreamReader::readPlanRecord(int aId)
{
    try {
        FEncode = core::ReadRecordMode(*FStream);
        const QByteArray raw = readBytes(readInt64());
        QByteArray payload = raw;
        QBuffer source(&payload);
        source.open(QIODevice::ReadOnly);
        QByteArray decoded;
        QBuffer target(&decoded);
        target.open(QIODevice::ReadWrite);
        core::DecodeRecordData(source, target, FEncode, FKey);
        auto entry = std::make_unique<TPensionPlanAbstract>();
        entry->LoadFromStream(decoded);
        return entry;
    } catch (const core::EZDecompressionError& e) {
        throw core::EZDecompressionError(QStringLiteral("Plan %1: %2").arg(aId).arg(e.message()));
    } catch (const core::EDataRecordError& e) {
        throw core::EDataRecordError(QStringLiteral("Plan %1: %2").arg(aId).arg(e.message()));
    }
}

std::unique_ptr<TPensionPlanAbstract> TPensionStreamReader::readPensionLocked(int aId)
{
    OpenStream();
    if (FDirectory.empty() && readTagAt(0, "PDir"))
        readDirectory();
    loadSmallSections();
    if (aId <= 0)
        return nullptr;
    auto indexOf = [this](int id) {
        for (std::size_t i = 0; i < FDirectory.size(); ++i)
            if (FDirectory[i].Id == id)
                return static_cast<int>(i);
        return -1;
    };
    int index = indexOf(aId);
    if (index < 0 && FMap) {
        for (const TPlanMap& m : *FMap)
            if (m.OldPlanId == aId) {
                aId = m.NewPlanId;
                break;
            }
        index = indexOf(aId);
    }
    if (index <= 0)
        return nullptr;
    const qint64 pos = qint64(FEndOfDirectory) + FDirectory[static_cast<std::size_t>(index)].Location;
    if (pos > FStream->size() || !FStream->seek(pos))
        damaged(QStringLiteral("plan %1 lies past the end of the container").arg(aId));
    return readPlanRecord(aId);
}

std::unique_ptr<TPensionPlanAbstract> TPensionStreamReader::ReadPension(int aId)
{
    std::lock_guard<std::mutex> lock(FCS);
    return readPensionLocked(aId);
}

std::vector<std::unique_ptr<TPensionPlanAbstract>> TPensionStreamReader::ReadPensions()
{
    std::lock_guard<std::mutex> lock(FCS);
    std::vector<std::unique_ptr<TPensionPlanAbstract>> result;
    OpenStream();
    while (FStream->pos() < FStream->size()) {
        const QByteArray tag = readTag();
        if (tag == "PDir") {
            readDirectory();
        } else if (tag == "PPln") {
            const qint32 count = readCount(8);
            for (qint32 i = 0; i < count; ++i)
                result.push_back(readPlanRecord(-1));
        } else {
            int section = -1;
            for (int s = 0; s < 6; ++s)
                if (tag == kSectionTags[s])
                    section = s;
            if (section < 0)
                break;
            readSection(kSectionIds[section]);
        }
    }
    return result;
}

void TPensionStreamReader::ReadPensionNames(core::StringList& aNames)
{
    if (FDirectory.empty())
        ReadPension(0);
    aNames.Clear();
    const std::vector<TDirEntry> dir = FDirectory;
    for (const TDirEntry& e : dir)
        if (e.Id > 0)
            if (auto p = ReadPension(e.Id))
                aNames.AddObject(p->PlanName, PlanIdObject(p->PlanID));
}

const TDataTemplates* TPensionStreamReader::ReadPensionTemplates()
{
    ReadPension(0);
    return FTemplates.get();
}

const QList<int>& TPensionStreamReader::Directory()
{
    if (FDirectory.empty())
        ReadPension(0);
    if (!FIntDir) {
        FIntDir.emplace();
        for (const TDirEntry& e : FDirectory)
            if (e.Id > 0)
                FIntDir->append(e.Id);
    }
    return *FIntDir;
}

const std::vector<TPlanMap>* TPensionStreamReader::PlanMap()
{
    if (!FMap)
        ReadPension(0);
    return FMap ? &*FMap : nullptr;
}

const std::vector<TStatePlan>* TPensionStreamReader::DefaultPlans()
{
    if (!FDefaultPlans)
        ReadPension(0);
    return FDefaultPlans ? &*FDefaultPlans : nullptr;
}

const TDataTemplates* TPensionStreamReader::Templates()
{
    if (!FTemplates)
        ReadPension(0);
    return FTemplates.get();
}

const TStateItems* TPensionStreamReader::States()
{
    if (!FStates)
        ReadPension(0);
    return FStates.get();
}

const TPensionPlanGroups* TPensionStreamReader::PensionGroups()
{
    if (!FPensionGroups)
        ReadPension(0);
    return FPensionGroups.get();
}

const TScriptConsts* TPensionStreamReader::ScriptConsts()
{
    if (!FScriptConsts)
        ReadPension(0);
    return FScriptConsts.get();
}

// --- sources ---

namespace {
const QString kResourcePath = QStringLiteral(":/PENSION_DATA");
}

bool TPensionResReader::HasResource() { return QFile::exists(kResourcePath); }

void TPensionResReader::OpenStream()
{
    if (!FStream) {
        QFile f(kResourcePath);
        if (!f.open(QIODevice::ReadOnly))
            throw core::EDataRecordError(QStringLiteral("Unable to Find Pension Data Resource"));
        FBytes = f.readAll();
    }
    TPensionStreamReader::OpenStream();
}

TPensionFileReader::TPensionFileReader(const QString& aFilePath)
{
    const QFileInfo info(aFilePath);
    FPath = info.path() + QLatin1Char('/');
    FFileName = info.fileName();
}

void TPensionFileReader::OpenStream()
{
    if (!FStream) {
        const QString path = FPath + FFileName;
        try {
            FBytes = core::ReadRegularFile(path, kMaxContainerSize, QStringLiteral("plan data file"));
        } catch (const core::EFileReadError& e) {
            throw core::EDataRecordError(e.message());
        }
        // Anything else would read as a catalogue without plans.
        if (!FBytes.startsWith("PDir")) {
            FBytes.clear();
            throw core::EDataRecordError(QStringLiteral("The file %1 is not a plan data file").arg(path));
        }
    }
    TPensionStreamReader::OpenStream();
}

} // namespace qarn::plans
