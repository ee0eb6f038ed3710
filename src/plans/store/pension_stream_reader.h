// The reader of the built-in plan data container: directory, plan records in the shared record
// codec, and the small sections (renumbering map, default plan per state, templates, states,
// plan groups, script constants). The resource reader and the file reader supply the bytes.
#pragma once

#include "plans/store/data_templates.h"
#include "plans/store/plan_catalogue.h"
#include "plans/vocabulary/vocabulary_records.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qarn::plans {

struct TDirEntry {
    qint32 Id = 0;
    quint32 Location = 0;
};
struct TPlanMap {
    qint32 OldPlanId = 0;
    qint32 NewPlanId = 0;
};
struct TStatePlan {
    qint32 StateId = 0;
    qint32 PlanId = 0;
};

// Section ids of the directory.
inline constexpr int kMapSectionId = 0, kDefSectionId = -1, kTemplateSectionId = -2, kStateSectionId = -3, kGroupSectionId = -4,
                     kScriptConstSectionId = -5;

class TPensionStreamReader {
public:
    TPensionStreamReader() = default;
    virtual ~TPensionStreamReader() = default;
    TPensionStreamReader(const TPensionStreamReader&) = delete;
    TPensionStreamReader& operator=(const TPensionStreamReader&) = delete;

    std::unique_ptr<TPensionPlanAbstract> ReadPension(int aId);
    std::vector<std::unique_ptr<TPensionPlanAbstract>> ReadPensions();
    void ReadPensionNames(core::StringList& aNames);
    const TDataTemplates* ReadPensionTemplates();

    const QList<int>& Directory();
    const std::vector<TPlanMap>* PlanMap();
    const std::vector<TStatePlan>* DefaultPlans();
    const TDataTemplates* Templates();
    const TStateItems* States();
    const TPensionPlanGroups* PensionGroups();
    const TScriptConsts* ScriptConsts();
    int Encoding() const { return FEncode; }
    void SetKey(const QByteArray& aKey) { FKey = aKey; }

protected:
    // Makes the bytes available (once) and rewinds to offset 0.
    virtual void OpenStream();
    std::unique_ptr<QBuffer> FStream;
    QByteArray FBytes;

private:
    std::unique_ptr<TPensionPlanAbstract> readPensionLocked(int aId);
    std::unique_ptr<TPensionPlanAbstract> readPlanRecord(int aId);
    bool readTagAt(qint64 aPos, const char* aTag);
    QByteArray readTag();
    void readDirectory();
    void readSection(int aSectionId);
    void loadSmallSections();
    bool sectionLoaded(int aSectionId) const;
    QByteArray readBytes(qint64 aCount);
    qint32 readInt32();
    qint64 readInt64();
    qint32 readCount(int aItemBytes);

    std::vector<TDirEntry> FDirectory;
    std::optional<QList<int>> FIntDir;
    quint32 FEndOfDirectory = 0;
    std::optional<std::vector<TPlanMap>> FMap;
    std::optional<std::vector<TStatePlan>> FDefaultPlans;
    std::unique_ptr<TDataTemplates> FTemplates;
    std::unique_ptr<TStateItems> FStates;
    std::unique_ptr<TPensionPlanGroups> FPensionGroups;
    std::unique_ptr<TScriptConsts> FScriptConsts;
    int FEncode = 0;
    QByteArray FKey;
    std::mutex FCS;
};

// Reads the program's embedded resource "PENSION_DATA".
class TPensionResReader : public TPensionStreamReader {
public:
    static bool HasResource();

protected:
    void OpenStream() override;
};

class TPensionFileReader : public TPensionStreamReader {
public:
    explicit TPensionFileReader(const QString& aFilePath);
    const QString& Path() const { return FPath; }
    const QString& FileName() const { return FFileName; }

protected:
    void OpenStream() override;

private:
    QString FPath;
    QString FFileName;
};

// Builds a reader over bytes already in memory (the writer's tests and tools).
class TPensionMemoryReader : public TPensionStreamReader {
public:
    explicit TPensionMemoryReader(const QByteArray& aBytes) { FBytes = aBytes; }
};

} // namespace qarn::plans
