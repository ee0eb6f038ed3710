#include "plans/pension_plan_data.h"

#include "core/date_time.h"
#include "core/diagnostic_log.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/number_text.h"
#include "core/states.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_factory.h"
#include "plans/pension_manager.h"
#include "scripting/custom_calc_lookup_table.h"

namespace qarn::plans {

TPensionPlan* TPensionPlanData::GetPensionPlan(int aPlanID)
{
    const int i = FindPlanIndex(aPlanID);
    return i < 0 ? nullptr : FPensionPlans.Items(i);
}

int TPensionPlanData::FindPlanIndex(int aPlanID)
{
    for (int i = 0; i < FPensionPlans.Count(); ++i)
        if (FPensionPlans.Items(i)->PlanID == aPlanID)
            return i;
    return LoadPlan(aPlanID);
}

int TPensionPlanData::LoadPlan(int aPlanID)
{
    try {
        if (!PensionManager().PlanIdExists(aPlanID, false))
            return -1;
        auto plan = LoadPensionPlanData(aPlanID);
        if (!plan)
            return -1;
        FPensionPlans.Add(std::move(plan));
        return FPensionPlans.Count() - 1;
    } catch (const std::exception&) {
        return -1; // the managed path answers nil; a fresh copy reports the failure
    }
}

std::unique_ptr<TPensionPlan> TPensionPlanData::LoadPensionPlanData(int aPlanID)
{
    if (IsCustomPlanID(aPlanID))
        return GetCustomPensionPlansDM().LoadPlan(aPlanID);
    core::MemIni ini;
    PensionManager().GetPlanData(aPlanID, ini);
    return CreatePlanWithData(aPlanID, ini);
}

std::unique_ptr<TPensionPlan> TPensionPlanData::CreatePlanWithData(int aPlanID, const core::MemIni& aSourceIF)
{
    TPensionFactory factory;
    PensionManager().GetPensionTemplates(factory.Templates());
    factory.SetPensionLoader([](int aID, core::MemIni& aIF) { PensionManager().GetPlanData(aID, aIF); });
    return factory.CreatePension(aPlanID, aSourceIF);
}

TPensionPlanType TPensionPlanData::GetPensionPlanType(int aPlanID)
{
    const TPensionPlan* p = GetPensionPlan(aPlanID);
    return p ? p->PlanType() : TPensionPlanType::pptNone;
}

double TPensionPlanData::GetEmployeePercent(int aPlanID, core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                                            double aContribDate, double aContribAge, double aYOS)
{
    const TPensionPlan* p = GetPensionPlan(aPlanID);
    return p ? p->EEContrib().PreTaxPercentContrib(aYTDSalary, aSalary, aDOE, aEmploymentAge, aContribDate, aContribAge, aYOS) : 0;
}

double TPensionPlanData::GetEmployeeContrib(int aPlanID, core::Money aYTDSalary, core::Money aSalary, double aDOE, double aEmploymentAge,
                                            double aContribDate, double aContribAge, double aYOS)
{
    const TPensionPlan* p = GetPensionPlan(aPlanID);
    return p ? p->EEContrib().PreTaxDollarContrib(aYTDSalary, aSalary, aDOE, aEmploymentAge, aContribDate, aContribAge, aYOS).toDouble()
             : 0;
}

QString TPensionPlanData::GetStateName(int aID)
{
    const QString name = core::StateNameByID(aID);
    return name.isEmpty() ? QStringLiteral("Unknown State ID: %1").arg(aID) : name;
}

void TPensionPlanData::SaveLookupTable(core::MemIni& aIF, const QString& aSection, const scripting::TCustomCalcLookupTable& aTable)
{
    aTable.SaveToINI(aIF, aSection);
}

void TPensionPlanData::LoadLookupTable(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTable& aTable)
{
    aTable.LoadFromINI(aIF, aSection);
}

void TPensionPlanData::SaveLookupTables(core::MemIni& aIF, const QString& aSection, const scripting::TCustomCalcLookupTables& aTables)
{
    aIF.WriteInteger(aSection, QStringLiteral("Count"), aTables.Count());
    for (int i = 0; i < aTables.Count(); ++i)
        SaveLookupTable(aIF, QStringLiteral("%1_%2").arg(aSection).arg(i), *aTables.Items(i));
}

void TPensionPlanData::LoadLookupTables(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTables& aTables)
{
    aTables.Clear();
    const QString unassigned = QStringLiteral("******UNASSIGNED******");
    for (int i = 0, n = aIF.ReadItemCount(aSection, QStringLiteral("Count")); i < n; ++i) {
        const QString s = QStringLiteral("%1_%2").arg(aSection).arg(i);
        const QString name = aIF.ReadString(s, QStringLiteral("Name"), unassigned);
        if (name.compare(unassigned, Qt::CaseInsensitive) == 0 || aTables.IndexByName(name) != -1)
            continue;
        LoadLookupTable(aIF, s, *aTables.Add());
    }
}

TPensionPlanData& PensionPlanData()
{
    static TPensionPlanData data;
    return data;
}

bool IsCustomPlanID(int aPlanID) { return aPlanID > 9999999; }
bool GetIsFederalPlan(int aPlanID) { return aPlanID == CSRS_ID || aPlanID == FERS_ID || aPlanID == CSRS_OFFSET_ID; }
bool GetIsCSRSOffset(int aPlanID) { return aPlanID == CSRS_OFFSET_ID; }

bool GetFERTransferDateValid(core::DateTime aDate)
{
    const double d = aDate.serial();
    auto day = [](int y, int m, int dd) { return core::EncodeDate(y, m, dd).serial(); };
    return (day(1987, 7, 1) <= d && d <= day(1988, 6, 30)) || (day(1998, 7, 1) <= d && d <= day(1998, 12, 31));
}

QString GetPensionPlanDOEWarningMsg(const TPensionPlan* aPlan, core::DateTime aDOE)
{
    if (!aPlan)
        return QString();
    const int start = aPlan->DOEStarting, end = aPlan->DOEEnding;
    const double doe = aDOE.serial();
    auto shortDate = [](double serial) { return core::DateToStr(core::DateTime(serial)); };
    if (start > 0 && end > 0) {
        if (!(start <= doe && doe <= end))
            return QStringLiteral("Warning: Retirement plan expects a date of employment between %1 and %2.")
                .arg(shortDate(start), shortDate(end));
        return QString();
    }
    if (start > 0 && doe < start)
        return QStringLiteral("Warning: Retirement plan expects a date of employment after %1.").arg(shortDate(start - 1));
    if (end > 0 && doe > end)
        return QStringLiteral("Warning: Retirement plan expects a date of employment before %1.").arg(shortDate(end + 1));
    return QString();
}

QString GetLifeExpectMethodDescrip(TLifeExpectMethod aLifeExpectMethod, double aOffset)
{
    switch (aLifeExpectMethod) {
    case TLifeExpectMethod::lemIRSTables: return QStringLiteral("IRS Tables");
    case TLifeExpectMethod::lemIRSTablesPlusYears:
        return QStringLiteral("IRS Tables plus ") + core::GetYearsDescription(aOffset, true, false, true);
    case TLifeExpectMethod::lemAge: return QStringLiteral("Entered Age");
    case TLifeExpectMethod::lemPercentile: return QStringLiteral("Percentile");
    }
    throw core::EQARNError(
        QStringLiteral("GetLifeExpectMethodDescrip: Unknown life expectancy method: %1").arg(static_cast<int>(aLifeExpectMethod)));
}

TPensionPlanType GetPensionPlanTypeByID(int aPlanID) { return PensionManager().PlanType(aPlanID); }
bool GetPensionPlanIDExists(int aPlanID, bool aFilter) { return PensionManager().PlanIdExists(aPlanID, aFilter); }
QString GetPensionPlanName(int aPlanID) { return PensionManager().PlanName(aPlanID); }
bool GetPensionPlanNameExists(const QString& aName) { return PensionManager().PlanNameExists(aName); }
int GetMappedPensionPlanID(int aPlanID) { return PensionManager().PlanMappingPlanId(aPlanID); }

void GetPensionPlans(TPensionPlanAbstracts& aPlans, TPensionPlanCountries aCountries, bool aShowAll, const QList<int>& aPlanIDs,
                     const QList<int>& aStateIDs, bool aLoadData)
{
    PensionManager().GetPensionPlans(aPlans, aCountries, aShowAll, aLoadData, aStateIDs, aPlanIDs);
}

void SetPensionDataSource(bool aUseFile) { PensionManager().SetPensionSource(aUseFile ? TPensionSource::psFile : TPensionSource::psRes); }

bool PensionSourceIsFile() { return PensionManager().PensionSource() == TPensionSource::psFile; }
void SetPensionDataFileName(const QString& aFileName) { PensionManager().SetPensionFileName(aFileName); }
QString GetPensionDataFileName() { return PensionManager().PensionPath() + PensionManager().PensionFileName(); }
core::DateTime GetPensionDataLastUpdated() { return PensionManager().LastUpdated(); }
void DisconnectPensionData() { PensionManager().Disconnect(); }
TPensionManager& GetPensionManager() { return PensionManager(); }

std::vector<std::pair<QString, int>> LoadPayoutMethodItems(TRetirePayoutMethodSet aMethods)
{
    static const char* const kTexts[] = {
        "Annuitize",          "Retain Principal", "Use Funds as Needed", "Amortize, No Inflation",     "Amortize with Inflation",
        "Percent of Account", "RMD Only",         "TSP Annuity",         "Dollar Value, No Inflation", "Dollar Value with Inflation",
        "Market Responsive"};
    std::vector<std::pair<QString, int>> items;
    for (int m = 0; m < 11; ++m)
        if (aMethods.Bits() == 0 || aMethods.Contains(static_cast<TRetirePayoutMethod>(m)))
            items.emplace_back(QString::fromLatin1(kTexts[m]), m);
    return items;
}

} // namespace qarn::plans
