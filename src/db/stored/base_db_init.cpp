// The common part of the new-row initializers.
#include "db/stored/base_db_init.h"

#include "core/startup_hooks.h"

namespace qarn::db::stored {

namespace {

TPlanIdExistsFunc& planIdExists()
{
    static TPlanIdExistsFunc func;
    return func;
}

TLoadEmployerTaxesFunc& loadEmployerTaxes()
{
    static TLoadEmployerTaxesFunc func;
    return func;
}

} // namespace

std::unique_ptr<IParamSet> TBaseDBInit::GetSetter(const TParamTarget& aTarget)
{
    if (auto* ds = std::get_if<TDBDataset*>(&aTarget); ds && *ds)
        return std::make_unique<TDataSetParamSet>(**ds);
    if (auto* st = std::get_if<TDBStatement*>(&aTarget); st && *st)
        return std::make_unique<TIBOParamSet>(**st);
    return nullptr;
}

std::unique_ptr<IParamSet> TBaseDBInit::GetPreparedSetter(const TParamTarget& aTarget)
{
    auto setter = GetSetter(aTarget);
    if (setter)
        setter->Prepare();
    return setter;
}

void TBaseDBInit::SetPlanIdExistsFunc(TPlanIdExistsFunc aFunc)
{
    core::NoteStartupHook("TBaseDBInit::SetPlanIdExistsFunc", bool(aFunc));
    planIdExists() = std::move(aFunc);
}

bool TBaseDBInit::PlanIdExists(int aPlanID, std::uint8_t aFilter) { return planIdExists() && planIdExists()(aPlanID, aFilter); }

void TBaseDBInit::SetLoadEmployerTaxesFunc(TLoadEmployerTaxesFunc aFunc)
{
    core::NoteStartupHook("TBaseDBInit::SetLoadEmployerTaxesFunc", bool(aFunc));
    loadEmployerTaxes() = std::move(aFunc);
}

TDefaultEmployerTaxes TBaseDBInit::LoadEmployerTaxes(int aEmployerID)
{
    return loadEmployerTaxes() ? loadEmployerTaxes()(aEmployerID) : TDefaultEmployerTaxes{};
}

QStringList TBaseDBInit::Names(const char* aList) { return QString::fromLatin1(aList).split(QLatin1Char(','), Qt::SkipEmptyParts); }

QString TBaseDBInit::JoinFields(std::initializer_list<const char*> aGroups)
{
    QStringList all;
    for (const char* group : aGroups)
        all += Names(group);
    return all.join(QLatin1Char(','));
}

void TBaseDBInit::WriteText(IParamSet& aSetter, const char* aList, const QString& aValue)
{
    for (const QString& name : Names(aList))
        aSetter.SetParam(name, aValue);
}

void TBaseDBInit::WriteInt(IParamSet& aSetter, const char* aList, int aValue)
{
    for (const QString& name : Names(aList))
        aSetter.SetParam(name, aValue);
}

void TBaseDBInit::WriteFloat(IParamSet& aSetter, const char* aList, double aValue)
{
    for (const QString& name : Names(aList))
        aSetter.SetParam(name, aValue);
}

} // namespace qarn::db::stored
