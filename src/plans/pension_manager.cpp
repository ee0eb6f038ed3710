#include "plans/pension_manager.h"

#include "core/command_line.h"
#include "core/errors.h"
#include "core/mem_ini.h"
#include "core/program_folders.h"
#include "core/string_list.h"

#include <QFileInfo>

#include <set>

namespace qarn::plans {

namespace {
const QString kDefaultFileName = QStringLiteral("PensionData.dat");
}

TPensionManager::TPensionManager() : FPensionFileName(kDefaultFileName), FPensionPath(core::GetProgramDataDir()) {}

TPensionManager::~TPensionManager() = default;

void TPensionManager::doDisconnect()
{
    FTemplates.Clear();
    // Cleared in place: ScriptConsts() hands out a reference to this object, and the first read of
    // the catalogue disconnects while that reference is being filled.
    *FScriptConsts = TScriptConsts();
    FReader.reset();
}

void TPensionManager::SetPensionSource(TPensionSource aValue)
{
    if (aValue == FPensionSource)
        return;
    FPensionSource = aValue;
    Disconnect();
}

void TPensionManager::SetPensionPath(const QString& aValue)
{
    QString v = aValue;
    if (!v.endsWith(QLatin1Char('/')))
        v += QLatin1Char('/');
    if (v != FPensionPath)
        FPensionPath = v;
}

void TPensionManager::SetPensionFileName(const QString& aValue)
{
    if (aValue == FPensionFileName)
        return;
    if (FPensionSource == TPensionSource::psFile)
        Disconnect();
    if (aValue.isEmpty()) {
        FPensionFileName = kDefaultFileName;
        return;
    }
    const QFileInfo info(aValue);
    if (aValue.contains(QLatin1Char('/')))
        SetPensionPath(info.path());
    FPensionFileName = info.fileName();
}

void TPensionManager::OpenReader()
{
    Disconnect();
    const bool autoOrRes = FPensionSource == TPensionSource::psAuto || FPensionSource == TPensionSource::psRes;
    const bool autoOrFile = FPensionSource == TPensionSource::psAuto || FPensionSource == TPensionSource::psFile;
    if (autoOrRes && TPensionResReader::HasResource()) {
        FReader = std::make_unique<TPensionResReader>();
        FPensionSource = TPensionSource::psRes;
    } else if (autoOrFile && QFileInfo::exists(FPensionPath + FPensionFileName)) {
        FReader = std::make_unique<TPensionFileReader>(FPensionPath + FPensionFileName);
        FPensionSource = TPensionSource::psFile;
    }
    if (!FReader)
        throw core::EQARNError(QStringLiteral("Unable to Find Pension Data Resource"));
    FReader->SetKey(FKey);
    GetPensionTemplates(FTemplates);
}

TPensionStreamReader& TPensionManager::GetReader()
{
    if (!FReader)
        OpenReader();
    return *FReader;
}

bool TPensionManager::PassesFilter(const TPensionPlanAbstract* aEntry, TPensionPlanCountries aCountries, bool aShowAll,
                                   const QList<int>& aStateIDs, const QList<int>& aPlanIDs)
{
    if (!aEntry)
        return false;
    if (!core::IsDebugMode() && !aEntry->Visible)
        return false;
    if (aCountries.Bits() != 0 && !aCountries.Contains(aEntry->Country))
        return false;
    if (aShowAll || (aStateIDs.isEmpty() && aPlanIDs.isEmpty()))
        return true;
    return aStateIDs.contains(aEntry->StateID) || aPlanIDs.contains(aEntry->PlanID);
}

void TPensionManager::GetPensionPlans(TPensionPlanAbstracts& aPlans, TPensionPlanCountries aCountries, bool aShowAll, bool aLoadData,
                                      const QList<int>& aStateIDs, const QList<int>& aPlanIDs)
{
    aPlans.Clear();
    TPensionStreamReader& reader = GetReader();
    const QList<int> ids = reader.Directory();
    for (int id : ids) {
        const auto entry = reader.ReadPension(id);
        if (!PassesFilter(entry.get(), aCountries, aShowAll, aStateIDs, aPlanIDs))
            continue;
        TPensionPlanAbstract* p = aPlans.Add(entry->PlanID, entry->PlanName, entry->Visible, entry->Country, entry->Category,
                                             entry->StateID, entry->PlanType, entry->PrimaryGroupID, entry->SecondaryGroupID,
                                             entry->TertiaryGroupID, entry->GroupName);
        p->UpdateDateTime = entry->UpdateDateTime;
        p->CustomPensionForm = entry->CustomPensionForm;
        p->OptionsPensionPlanId = entry->OptionsPensionPlanId;
        p->PensionCalcPensionPlanId = entry->PensionCalcPensionPlanId;
        if (aLoadData)
            p->Data = entry->Data;
    }
    aPlans.Sort();
}

void TPensionManager::GetPensionPlanNames(core::StringList& aStrs, TPensionPlanCountries aCountries, bool aShowAll,
                                          const QList<int>& aStateIDs, const QList<int>& aPlanIDs)
{
    TPensionPlanAbstracts plans;
    GetPensionPlans(plans, aCountries, aShowAll, false, aStateIDs, aPlanIDs);
    aStrs.Clear();
    for (int i = 0; i < plans.Count(); ++i)
        aStrs.AddObject(plans.Items(i)->PlanName, PlanIdObject(plans.Items(i)->PlanID));
}

void TPensionManager::GetFamilyPlans(int aPlanId, core::StringList& aList)
{
    aList.Clear();
    TPensionStreamReader& reader = GetReader();
    const auto plan = reader.ReadPension(aPlanId);
    if (!plan)
        return;
    const QList<int> ids = reader.Directory();
    for (int id : ids)
        if (const auto e = reader.ReadPension(id); e && e->PlanType == plan->PlanType)
            aList.AddObject(e->PlanName, PlanIdObject(e->PlanID));
}

int TPensionManager::PlanIdByName(const QString& aName)
{
    TPensionStreamReader& reader = GetReader();
    const QList<int> ids = reader.Directory();
    for (int id : ids)
        if (const auto e = reader.ReadPension(id); e && e->PlanName == aName)
            return e->PlanID;
    return -1;
}

bool TPensionManager::PlanIdExists(int aPlanId, bool aFilter, const QList<int>& aStateIds, const QList<int>& aPlanIds)
{
    const auto e = GetReader().ReadPension(aPlanId);
    if (!e)
        return false;
    return !aFilter || PassesFilter(e.get(), {}, false, aStateIds, aPlanIds);
}

QString TPensionManager::PlanName(int aPlanId)
{
    const auto e = GetReader().ReadPension(aPlanId);
    return e ? e->PlanName : QString();
}

TPensionPlanType TPensionManager::PlanType(int aPlanId)
{
    const auto e = GetReader().ReadPension(aPlanId);
    return e && (e->Visible || core::IsDebugMode()) ? e->PlanType : TPensionPlanType::pptNone;
}

int TPensionManager::StateIDForPlanID(int aPlanID)
{
    const auto e = GetReader().ReadPension(aPlanID);
    return e ? e->StateID : 0;
}

core::DateTime TPensionManager::LastUpdated()
{
    TPensionStreamReader& reader = GetReader();
    double latest = 0;
    const QList<int> ids = reader.Directory();
    for (int id : ids)
        if (const auto e = reader.ReadPension(id); e && e->UpdateDateTime.serial() > latest)
            latest = e->UpdateDateTime.serial();
    return core::DateTime(latest);
}

int TPensionManager::PlanMappingPlanId(int aPlanId)
{
    const std::vector<TPlanMap>* map = GetReader().PlanMap();
    if (!map)
        return aPlanId;
    std::set<int> seen{aPlanId};
    for (;;) {
        const TPlanMap* next = nullptr;
        for (const TPlanMap& m : *map)
            if (m.OldPlanId == aPlanId) {
                next = &m;
                break;
            }
        if (!next || next->NewPlanId <= 0 || !seen.insert(next->NewPlanId).second)
            return aPlanId;
        aPlanId = next->NewPlanId;
    }
}

int TPensionManager::DefaultPlanForState(int aStateId)
{
    if (const auto* defs = GetReader().DefaultPlans())
        for (const TStatePlan& d : *defs)
            if (d.StateId == aStateId)
                return d.PlanId;
    return 0;
}

void TPensionManager::GetPlanData(int aPlanID, core::MemIni& aIF, const QList<int>& aStateIDs, const QList<int>& aPlanIDs)
{
    if (FPensionSource == TPensionSource::psFile && FReader)
        Disconnect();
    const auto e = GetReader().ReadPension(aPlanID);
    if (PassesFilter(e.get(), {}, false, aStateIDs, aPlanIDs)) {
        if (!e->Data.isEmpty())
            aIF.SetText(e->Data);
        const QString main = QStringLiteral("Main");
        aIF.WriteString(main, QStringLiteral("PlanName"), e->PlanName);
        aIF.WriteBool(main, QStringLiteral("Visible"), e->Visible);
        aIF.WriteDateTime(main, QStringLiteral("UpdatedDateTime"), e->UpdateDateTime);
        aIF.WriteInteger(main, QStringLiteral("StateID"), e->StateID);
        aIF.WriteInteger(main, QStringLiteral("PlanCountry"), static_cast<int>(e->Country));
        aIF.WriteInteger(main, QStringLiteral("PlanCategory"), static_cast<int>(e->Category));
        aIF.WriteInteger(main, QStringLiteral("PlanType"), static_cast<int>(e->PlanType));
        aIF.WriteBool(QStringLiteral("CustomPensionForm"), QStringLiteral("Active"), e->CustomPensionForm);
        if (e->PlanType == TPensionPlanType::pptDB)
            aIF.WriteInteger(QStringLiteral("Options"), QStringLiteral("RedirectID"), e->OptionsPensionPlanId);
        aIF.WriteInteger(QStringLiteral("CustomCalcs"), QStringLiteral("RedirectID"), e->PensionCalcPensionPlanId);
        const QString group = QStringLiteral("PlanGroup");
        aIF.WriteInteger(group, QStringLiteral("PrimaryID"), e->PrimaryGroupID);
        if (e->PrimaryGroupID > 0) {
            aIF.WriteInteger(group, QStringLiteral("SecondaryID"), e->SecondaryGroupID);
            aIF.WriteInteger(group, QStringLiteral("TertiaryID"), e->TertiaryGroupID);
            aIF.WriteString(group, QStringLiteral("Name"), e->GroupName);
        }
    }
    FTemplates.ProcessTemplates(aIF);
}

void TPensionManager::GetPensionTemplates(TDataTemplates& aTemplates)
{
    const TDataTemplates* source = GetReader().ReadPensionTemplates();
    if (source)
        aTemplates.Assign(*source);
    else
        aTemplates.Clear();
}

void TPensionManager::GetPensionGroups(TPensionPlanGroups& aGroups)
{
    aGroups.Clear();
    if (const TPensionPlanGroups* groups = GetReader().PensionGroups())
        for (int i = 0; i < groups->Count(); ++i) {
            const TPensionPlanGroup* g = groups->Items(i);
            aGroups.Add(TGroupItemType::gitGroup, g->PensionGroupID, g->StateID, g->ParentGroupID, g->Name, g->SubLevelCaption);
        }
}

const TScriptConsts& TPensionManager::ScriptConsts()
{
    if (FScriptConsts->Count() == 0) {
        TScriptConsts fresh;
        GetScriptConsts(fresh);
        *FScriptConsts = std::move(fresh);
    }
    return *FScriptConsts;
}

void TPensionManager::GetScriptConsts(TScriptConsts& aScripts)
{
    aScripts = TScriptConsts();
    if (const TScriptConsts* consts = GetReader().ScriptConsts())
        for (int i = 0; i < consts->Count(); ++i)
            aScripts.Add(std::make_unique<TScriptConst>(consts->Items(i)));
}

TPensionManager& PensionManager()
{
    static TPensionManager manager;
    return manager;
}

} // namespace qarn::plans
