// The one access point to the built-in plan data: chooses the source (embedded resource or a
// replacement file), owns the container reader, answers catalogue questions and delivers a
// plan's text merged with its catalogue entry and with its templates expanded.
#pragma once

#include "plans/store/data_templates.h"
#include "plans/store/pension_stream_reader.h"
#include "plans/store/plan_catalogue.h"
#include "plans/vocabulary/vocabulary_records.h"

#include <QList>

#include <memory>

namespace qarn::core {
class MemIni;
class StringList;
} // namespace qarn::core

namespace qarn::plans {

enum class TPensionSource { psNone, psAuto, psRes, psFile };

class TPensionManager {
public:
    TPensionManager();
    virtual ~TPensionManager();

    TPensionSource PensionSource() const { return FPensionSource; }
    void SetPensionSource(TPensionSource aValue);
    const QString& PensionPath() const { return FPensionPath; }
    void SetPensionPath(const QString& aValue);
    const QString& PensionFileName() const { return FPensionFileName; }
    void SetPensionFileName(const QString& aValue);
    // The key of enciphered records; none of ours is enciphered, so it stays empty unless set.
    void SetRecordKey(const QByteArray& aKey) { FKey = aKey; }
    void Disconnect() { doDisconnect(); }

    void GetPensionPlans(TPensionPlanAbstracts& aPlans, TPensionPlanCountries aCountries, bool aShowAll, bool aLoadData,
                         const QList<int>& aStateIDs, const QList<int>& aPlanIDs);
    void GetPensionPlanNames(core::StringList& aStrs, TPensionPlanCountries aCountries, bool aShowAll, const QList<int>& aStateIDs,
                             const QList<int>& aPlanIDs);
    void GetFamilyPlans(int aPlanId, core::StringList& aList);
    int PlanIdByName(const QString& aName);
    bool PlanNameExists(const QString& aName) { return PlanIdByName(aName) != -1; }
    bool PlanIdExists(int aPlanId, bool aFilter, const QList<int>& aStateIds, const QList<int>& aPlanIds);
    bool PlanIdExists(int aPlanId, bool aFilter) { return PlanIdExists(aPlanId, aFilter, {}, {}); }
    QString PlanName(int aPlanId);
    TPensionPlanType PlanType(int aPlanId);
    int StateIDForPlanID(int aPlanID);
    core::DateTime LastUpdated();
    // Follows the renumbering map to its end; a map that returns to an id already seen stops
    // there instead of looping.
    int PlanMappingPlanId(int aPlanId);
    // The default plan of a state from the container, 0 when it has none.
    int DefaultPlanForState(int aStateId);

    void GetPlanData(int aPlanID, core::MemIni& aIF, const QList<int>& aStateIDs = {}, const QList<int>& aPlanIDs = {});
    void GetPensionTemplates(TDataTemplates& aTemplates);
    void GetPensionGroups(TPensionPlanGroups& aGroups);
    const TScriptConsts& ScriptConsts();
    void GetScriptConsts(TScriptConsts& aScripts);

    // The plan filter of the catalogue queries.
    static bool PassesFilter(const TPensionPlanAbstract* aEntry, TPensionPlanCountries aCountries, bool aShowAll,
                             const QList<int>& aStateIDs, const QList<int>& aPlanIDs);

protected:
    virtual void doDisconnect();

private:
    TPensionStreamReader& GetReader();
    void OpenReader();

    std::unique_ptr<TPensionStreamReader> FReader;
    TPensionSource FPensionSource = TPensionSource::psAuto;
    QString FPensionFileName;
    QString FPensionPath;
    TDataTemplates FTemplates;
    std::unique_ptr<TScriptConsts> FScriptConsts = std::make_unique<TScriptConsts>();
    QByteArray FKey;
};

// The process-wide manager, created on first use.
TPensionManager& PensionManager();

} // namespace qarn::plans
