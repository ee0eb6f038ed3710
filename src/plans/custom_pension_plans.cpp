#include "plans/custom_pension_plans.h"

#include "core/clock.h"
#include "core/column_text.h"
#include "core/date_time.h"
#include "core/mem_ini.h"
#include "core/name_compare.h"
#include "core/number_text.h"
#include "core/string_list.h"
#include "db/db_access.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/stored/shared_db_access.h"
#include "plans/pension_plan.h"
#include "plans/store/plan_catalogue.h"
#include "settings/config_registry.h"
#include "settings/pension_config.h"

#include <algorithm>

namespace qarn::plans {

namespace {
const QString kMain = QStringLiteral("Main");
const QString kDC = QStringLiteral("DC");

int rangedCustomValue(const core::MemIni& ini, const QString& s, const QString& k, int last)
{
    const int v = ini.ReadInteger(s, k, 0);
    return v >= 0 && v <= last ? v : 0;
}

// The row values of a grid section: "Item<n>" comma texts.
QList<QStringList> gridRows(const core::MemIni& ini, const QString& section)
{
    QList<QStringList> rows;
    for (int i = 0, n = ini.ReadInteger(section, QStringLiteral("Count"), 0); i < n && i < 10000; ++i)
        rows << ini.ReadString(section, QStringLiteral("Item%1").arg(i), QString()).split(QLatin1Char(','));
    return rows;
}

double item(const QStringList& row, int i, double bound)
{
    bool ok = false;
    const double v = i < row.size() ? row[i].trimmed().toDouble(&ok) : 0;
    return std::min(ok ? v : 0.0, bound);
}

bool defaultIndexLimits()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* pension = config->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG")))
            return pension->IndexAnnualLimits;
    return true;
}

std::function<int()>& agentProvider()
{
    static std::function<int()> provider = [] { return 0; };
    return provider;
}
} // namespace

TdmCustomPensionPlans::TdmCustomPensionPlans(db::TDBAccess& aAccess, std::function<int()> aAgentID)
    : FAccess(aAccess), FAgentID(std::move(aAgentID))
{}

void TdmCustomPensionPlans::GetPlanList(core::StringList& aPlans, bool aOnlyVisible)
{
    auto tx = FAccess.CreateTransaction(true);
    auto cur = FAccess.CreateCursor(tx.get(), QStringLiteral("select CustomPlan_Id, CustomPlanName, Visible from CustomPlanInfo"));
    for (cur->First(); !cur->Eof(); cur->Next())
        if (!aOnlyVisible || cur->Field(2).AsString() == QLatin1String("T"))
            aPlans.AddObject(cur->Field(1).AsString(), PlanIdObject(cur->Field(0).AsInteger()));
    tx->Commit();
}

bool TdmCustomPensionPlans::LoadPlan(int aPlanID, QString& aPlanName, QString& aData, bool& aVisible)
{
    auto tx = FAccess.CreateTransaction(true);
    auto cur = FAccess.CreateCursor(tx.get(),
                                    QStringLiteral("select CustomPlanName, Visible, Data from CustomPlanInfo where CustomPlan_Id = :id"));
    cur->ParamByName(QStringLiteral("id")).SetAsInteger(aPlanID);
    cur->First();
    const bool found = !cur->Eof();
    aPlanName.clear();
    aVisible = false;
    if (found) {
        aPlanName = cur->Field(0).AsString();
        aVisible = cur->Field(1).AsString() == QLatin1String("T");
        aData = cur->Field(2).AsString();
    }
    tx->Commit();
    return found;
}

QString TdmCustomPensionPlans::GetPlanName(int aPlanID)
{
    QString name, data;
    bool visible = false;
    return LoadPlan(aPlanID, name, data, visible) && visible ? name : QStringLiteral("(No Plan)");
}

bool TdmCustomPensionPlans::PlanNameExists(const QString& aPlanName)
{
    // Compared here, not by the database's UPPER, which folds only ASCII letters ("éè Müller").
    const QString key = core::NameKey(aPlanName);
    auto tx = FAccess.CreateTransaction(true);
    auto cur = FAccess.CreateCursor(tx.get(), QStringLiteral("select CustomPlanName from CustomPlanInfo"));
    bool exists = false;
    for (cur->First(); !cur->Eof() && !exists; cur->Next())
        exists = core::NameKey(cur->Field(0).AsString()) == key;
    cur->Close();
    tx->Commit();
    return exists;
}

TPensionPlanType TdmCustomPensionPlans::GetPlanType(int aPlanID)
{
    QString name, data;
    bool visible = false;
    if (!LoadPlan(aPlanID, name, data, visible) || !visible)
        return TPensionPlanType::pptNone;
    core::MemIni ini;
    ini.SetText(data);
    return ClampEnum<TPensionPlanType>(ini.ReadInteger(kMain, QStringLiteral("PlanType"), 0), 3);
}

int TdmCustomPensionPlans::CreatePlan(const QString& aPlanName, bool aVisible, const QString& aData)
{
    const int id = static_cast<int>(FAccess.GeneratorValue(QStringLiteral("GEN_CUSTOMPLAN_ID"), 1));
    auto tx = FAccess.CreateTransaction(false);
    auto ins = FAccess.CreateDSQL(
        tx.get(),
        db::TDBAccess::BuildInsert(QStringLiteral("CustomPlanInfo"), QStringLiteral("CustomPlan_Id,Agent_Id,CustomPlanName,Visible,Data")));
    ins->ParamByName(QStringLiteral("CustomPlan_Id")).SetAsInteger(id);
    const int agent = FAgentID ? FAgentID() : 0;
    if (agent > 0)
        ins->ParamByName(QStringLiteral("Agent_Id")).SetAsInteger(agent);
    else
        ins->ParamByName(QStringLiteral("Agent_Id")).SetNull();
    ins->ParamByName(QStringLiteral("CustomPlanName")).SetAsString(core::FitToColumn(aPlanName, kCustomPlanNameBytes));
    ins->ParamByName(QStringLiteral("Visible")).SetAsString(aVisible ? QStringLiteral("T") : QStringLiteral("F"));
    ins->ParamByName(QStringLiteral("Data")).SetAsString(aData);
    ins->ExecSQL();
    tx->Commit();
    return id;
}

void TdmCustomPensionPlans::UpdatePlan(int aPlanID, bool aVisible, const QString& aData)
{
    auto tx = FAccess.CreateTransaction(false);
    auto upd = FAccess.CreateDSQL(
        tx.get(), QStringLiteral("update CustomPlanInfo set Visible = :vis, Data = :data, Agent_Id = :agent where CustomPlan_Id = :id"));
    upd->ParamByName(QStringLiteral("vis")).SetAsString(aVisible ? QStringLiteral("T") : QStringLiteral("F"));
    upd->ParamByName(QStringLiteral("data")).SetAsString(aData);
    const int agent = FAgentID ? FAgentID() : 0;
    if (agent > 0)
        upd->ParamByName(QStringLiteral("agent")).SetAsInteger(agent);
    else
        upd->ParamByName(QStringLiteral("agent")).SetNull();
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(aPlanID);
    upd->ExecSQL();
    tx->Commit();
}

void TdmCustomPensionPlans::RenamePlan(int aPlanID, const QString& aNewName)
{
    auto tx = FAccess.CreateTransaction(false);
    auto upd = FAccess.CreateDSQL(tx.get(), QStringLiteral("update CustomPlanInfo set CustomPlanName = :name where CustomPlan_Id = :id"));
    upd->ParamByName(QStringLiteral("name")).SetAsString(core::FitToColumn(aNewName, kCustomPlanNameBytes));
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(aPlanID);
    upd->ExecSQL();
    tx->Commit();
}

int TdmCustomPensionPlans::PlanUseCount(int aPlanID)
{
    static const char* const kUses[] = {
        "select count(*) from PersonInfo where PensionPlan_Id = :id",
        "select count(*) from EmploymentHistoryInfo where PensionPlan_Id = :id",
        "select count(*) from EmployerInfo where CustomTSAPlan_Id = :id or Custom457Plan_Id = :id",
    };
    auto tx = FAccess.CreateTransaction(true);
    int uses = 0;
    for (const char* sql : kUses) {
        auto cur = FAccess.CreateCursor(tx.get(), QString::fromLatin1(sql));
        cur->ParamByName(QStringLiteral("id")).SetAsInteger(aPlanID);
        cur->First();
        if (!cur->Eof())
            uses += cur->Field(0).AsInteger();
    }
    tx->Commit();
    return uses;
}

void TdmCustomPensionPlans::DeletePlan(int aPlanID)
{
    const int uses = PlanUseCount(aPlanID);
    if (uses > 0)
        throw ECustomPlanInUse(QStringLiteral("The retirement plan is still used %1 time(s) by clients, employment history "
                                              "or employers and cannot be deleted. Hide it instead.")
                                   .arg(uses));
    auto tx = FAccess.CreateTransaction(false);
    FAccess.DeleteRecord(tx.get(), QStringLiteral("CustomPlanInfo"), QStringLiteral("CustomPlan_Id"), aPlanID);
    tx->Commit();
}

std::unique_ptr<TPensionPlan> TdmCustomPensionPlans::LoadPlan(int aPlanID)
{
    QString name, data;
    bool visible = false;
    if (!LoadPlan(aPlanID, name, data, visible) || !visible)
        return nullptr;
    auto plan = LoadPlanFromData(data);
    if (plan) {
        plan->PlanID = aPlanID;
        plan->PlanName = name;
    }
    return plan;
}

std::unique_ptr<TDCPlan> TdmCustomPensionPlans::LoadDCPlan(int aPlanID)
{
    auto plan = LoadPlan(aPlanID);
    if (auto* dc = dynamic_cast<TDCPlan*>(plan.get())) {
        plan.release();
        return std::unique_ptr<TDCPlan>(dc);
    }
    return nullptr;
}

std::unique_ptr<TPensionPlan> TdmCustomPensionPlans::LoadPlanFromData(const QString& aData)
{
    if (aData.isEmpty())
        return nullptr;
    core::MemIni ini;
    ini.SetText(aData);
    const TPensionPlanType type = ClampEnum<TPensionPlanType>(ini.ReadInteger(kMain, QStringLiteral("PlanType"), 0), 3);
    if (type == TPensionPlanType::pptNone)
        return std::make_unique<TPensionPlan>();
    if (type == TPensionPlanType::pptDB)
        return nullptr;
    auto plan = std::make_unique<TDCPlan>();
    TBaseRetireFundTypeClass fund = RetireFunds().GetByID(ini.ReadInteger(kMain, QStringLiteral("DCPlanType"), 2));
    if (!fund)
        fund = RetireFunds().DefaultFundClass();
    plan->SetFundClass(fund);
    plan->DCPlanType = fund ? fund->FundName() : QString();
    const bool hasRoth = ini.ReadBool(kDC, QStringLiteral("HasRothAccount"), false);
    plan->StoredHasRothAct = hasRoth;
    plan->QualifyingYears = ini.ReadFloat(kDC, QStringLiteral("EEQualifyingYears"), 0);
    plan->PreTaxAllowsLoans = ini.ReadBool(kDC, QStringLiteral("AllowsPreTaxLoans"), true);
    plan->RothAllowsLoans = ini.ReadBool(kDC, QStringLiteral("AllowsRothLoans"), true);
    plan->AllowsPreRetireTx = ini.ReadBool(kDC, QStringLiteral("AllowPreRetireTx"), false);

    TEEContrib& ee = plan->EEContrib();
    ee.PreTaxMethod = TDBPreTaxContribMethod::ptmPercent;
    ee.RateChanges = false;
    ee.PreTaxPercent = 0;
    ee.AfterTaxPercent = 0;
    ee.Mandatory = ini.ReadBool(kDC, QStringLiteral("EEMandatoryContribs"), false);
    ee.AllowElective = ini.ReadBool(kDC, QStringLiteral("EEAllowElective"), true);
    if (!ee.AllowElective) {
        const double pct = ini.ReadFloat(kDC, QStringLiteral("EEContribPercent"), 0);
        (ini.ReadBool(kDC, QStringLiteral("EEContribPreTax"), true) ? ee.PreTaxPercent : ee.AfterTaxPercent) = pct;
    }

    TDCERContrib& er = plan->ERContrib();
    er.StoredAggregateLimit = plan->HasRothAct() ? ini.ReadFloat(kDC, QStringLiteral("ERAggregatedLimit"), 0) : 0;
    er.ClearTiers();
    er.AllowCustomValues = ini.ReadBool(kDC, QStringLiteral("ERContribEditable"), true);
    er.EditableMethods = rangedCustomValue(ini, kDC, QStringLiteral("EREditableMethods"), 2);
    er.DepositTiming = static_cast<TDCERDepositTiming>(rangedCustomValue(ini, kDC, QStringLiteral("ERDepositTiming"), 2));
    const bool simple = fund && fund->FundType() == TDCFundType::dcftSimpleIRA;
    if (simple) {
        if (rangedCustomValue(ini, kDC, QStringLiteral("ERSimpleContributionMethod"), 1) == 0)
            er.MatchPercent = 100, er.MatchMaxPercent = 3;
        else
            er.Percent = 2;
    } else {
        er.Percent = ini.ReadFloat(kDC, QStringLiteral("ERPercent"), 0);
        er.SetDollarContribFreq(
            static_cast<TEmployerDollarContribFreq>(rangedCustomValue(ini, kDC, QStringLiteral("ERDollarContribFreq"), 4)));
        er.DollarContribValue = core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("ERDollarContribValue"), 0));
        TDCProfitSharing& ps = er.ProfitSharing;
        ps.Method = static_cast<TEmployerProfitSharingMethod>(rangedCustomValue(ini, kDC, QStringLiteral("ERProfitSharingMethod"), 2));
        ps.EmployeeClasses.Clear();
        ps.FlatPercent = 0;
        ps.SSIMethod = TDCERProfitSharingSSIMethod::depsssimNone;
        ps.SSICustomPercent = 0;
        if (ps.Method == TEmployerProfitSharingMethod::epsmFlatRate)
            ps.FlatPercent = ini.ReadFloat(kDC, QStringLiteral("ERProfitSharing"), 0);
        if (ps.Method == TEmployerProfitSharingMethod::epsmEmployeeClass)
            for (const QStringList& row : gridRows(ini, QStringLiteral("DC_ProfitSharing")))
                if (row.size() == 2)
                    ps.EmployeeClasses.Add(row[0], item(row, 1, 1e9));
        if (ps.Method != TEmployerProfitSharingMethod::epsmNone) {
            ps.MaxDollar = ini.ReadFloat(kDC, QStringLiteral("ERProfitSharingMaxDollar"), 0);
            ps.SSIMethod = static_cast<TDCERProfitSharingSSIMethod>(
                rangedCustomValue(ini, kDC, QStringLiteral("ERProfitSharingSSIMethod"), 2));
            ps.SSICustomPercent = std::min(ini.ReadFloat(kDC, QStringLiteral("ERPRofitSharingSSICustomValue"), 0),
                                           MAX_ER_PROFIT_SHARING_SSI_PERCENT);
        }
        er.MatchPercent = ini.ReadFloat(kDC, QStringLiteral("ERMatchPercent"), 0);
        er.MatchMaxPercent = ini.ReadFloat(kDC, QStringLiteral("ERMaxPercent"), 0);
        er.MatchMaxDollar = ini.ReadFloat(kDC, QStringLiteral("ERMaxDollar"), 0);
        er.MatchHasTrueUp = ini.ReadBool(kDC, QStringLiteral("ERMatchHasTrueUpContrib"), false);
        er.TierMethod = static_cast<TEmployerTierMethod>(rangedCustomValue(ini, kDC, QStringLiteral("DCTierMethod"), 5));
        er.ConditionalEEMin = ini.ReadFloat(kDC, QStringLiteral("ERCondEEMin"), 0);
        er.ConditionalERContrib = ini.ReadFloat(kDC, QStringLiteral("ERCondERContrib"), 0);
        if (er.TierMethod != TEmployerTierMethod::etmNone) {
            for (const QStringList& row : gridRows(ini, QStringLiteral("DCERTiers"))) {
                switch (er.TierMethod) {
                case TEmployerTierMethod::etmSalary:
                    er.AddSalaryTier(core::Money::fromDouble(item(row, 0, 99999999)), item(row, 1, 1e9));
                    break;
                case TEmployerTierMethod::etmAge: er.AddAgeTier(item(row, 0, 99), item(row, 1, 1e9)); break;
                case TEmployerTierMethod::etmYOS: er.AddYOSTier(item(row, 0, 100), item(row, 1, 1e9)); break;
                case TEmployerTierMethod::etmPercentMatching:
                    er.AddPercentMatchingTier(item(row, 0, 100) / 100, item(row, 1, 200) / 100);
                    break;
                default: er.AddYOSPercentMachingTier(item(row, 0, 100), item(row, 1, 400) / 100, item(row, 2, 100) / 100); break;
                }
            }
            er.SortTiers();
        }
    }
    QString msg;
    if (FlagPlanForOldYOSRequirements(ini, er.ContribTypes(), msg))
        plan->PlanWarning = msg + QStringLiteral(" (This message can be removed by opening the Custom Retirement Plan Editor "
                                                 "and saving the changes to the retirement plan).");
    if (!simple) {
        TDCERRothMatchingContrib& roth = plan->ERRothContrib();
        roth.ClearTiers();
        const QString rs = QStringLiteral("ERRothContrib");
        if (hasRoth) {
            roth.ERMatchesWithPreTaxContrib = ini.ReadBool(rs, QStringLiteral("UseERMatchingContrib"), false);
            roth.MatchPercent = ini.ReadFloat(rs, QStringLiteral("ERMatchPercent"), 0);
            roth.MatchMaxPercent = ini.ReadFloat(rs, QStringLiteral("ERMaxPercent"), 0);
            roth.MatchMaxDollar = ini.ReadFloat(rs, QStringLiteral("ERMaxDollar"), 0);
            if (ini.ReadInteger(rs, QStringLiteral("DCTierMethod"), 0) == static_cast<int>(TEmployerTierMethod::etmPercentMatching)) {
                for (const QStringList& row : gridRows(ini, QStringLiteral("ERRothTier")))
                    roth.AddPercentMatchingTier(item(row, 0, 99) / 100, item(row, 1, 200) / 100);
                roth.SortTiers();
            }
        } else {
            roth.MatchPercent = roth.MatchMaxPercent = roth.MatchMaxDollar = 0;
        }
    }
    TAnnualContribInfo& limits = plan->ContribLimits();
    limits.CustomLimits = !ini.ReadBool(kDC, QStringLiteral("UseStandardLimits"), true);
    if (limits.CustomLimits) {
        const bool index = defaultIndexLimits();
        limits.IndexContribLimits = ini.ReadBool(kDC, QStringLiteral("IndexContribLimits"), index);
        limits.IndexERContribLimits = ini.ReadBool(kDC, QStringLiteral("IndexERContribLimits"), index);
        const int year = ini.ReadInteger(kDC, QStringLiteral("ContribLimitBaseYear"), core::YearOf(core::Clock::today()));
        limits.CustomContribLimitYear = static_cast<quint16>(std::clamp(year, 2008, 2026));
        limits.CustomAllowEEContrib = ini.ReadBool(kDC, QStringLiteral("EEContribAllowed"), true);
        limits.CustomizeEEContribLimit = true;
        limits.CustomEELimit = core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("EEAnnualLimit"), 0));
        limits.CustomEECatchupLimit = core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("EECatchup"), 0));
        limits.CustomEECatchUpAge60Dollar = core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("EEHigherCatchUpMinDollar"), 0));
        limits.CustomEECatchupAge60IncPercent = ini.ReadFloat(kDC, QStringLiteral("EEHigherCatchUpMinPercentOfBase"), 150);
        limits.CustomContribsStopAfterRMDAge = ini.ReadBool(kDC, QStringLiteral("EEContribsStop70Half"), false);
        limits.CustomAllowERContrib = ini.ReadBool(kDC, QStringLiteral("ERContribAllowed"), true);
        limits.CustomERLimit = ini.ReadBool(kDC, QStringLiteral("ERHasDollarLimit"), true)
                                   ? core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("ERDollarLimit"), 0))
                                   : core::Money::fromUnits(-1);
        limits.CustomTotalLimit = core::Money::fromDouble(ini.ReadFloat(kDC, QStringLiteral("TotalContribAllowed"), 0));
    } else if (fund) {
        limits.SetFundClassID(fund->ID());
    }
    return plan;
}

bool TdmCustomPensionPlans::FlagPlanForOldYOSRequirements(const core::MemIni& aIF, EnumSet<TERContribType> aContribTypes, QString& aMsg)
{
    aMsg.clear();
    const double q = aIF.ReadFloat(kDC, QStringLiteral("EEQualifyingYears"), 0);
    struct Old {
        TERContribType type;
        const char* key;
        const char* phrase;
    };
    static const Old kOld[] = {{TERContribType::ectERMatching, "ERMatchYOSRequired", "matching (%1 YOS)"},
                               {TERContribType::ectPercentOfSalary, "ERPercentYOSRequired", "percent of salary (%1 YOS)"},
                               {TERContribType::ectDollar, "ERDollarContribYOSRequired", "dollar (%1 YOS)"},
                               {TERContribType::ectProfitSharing, "ERProfitSharingYOSRequired", "profit sharing (%1 YOS)"}};
    QStringList phrases;
    for (const Old& o : kOld) {
        if (!aContribTypes.Contains(o.type))
            continue;
        const double years = aIF.ReadFloat(kDC, QString::fromLatin1(o.key), 0);
        if (years > q)
            phrases << QString::fromLatin1(o.phrase).arg(core::TrimmedValue(years, 2));
    }
    if (phrases.isEmpty())
        return false;
    QString joined;
    if (phrases.size() == 1)
        joined = phrases[0];
    else if (phrases.size() == 2)
        joined = phrases[0] + QStringLiteral(" and the ") + phrases[1];
    else
        joined = phrases.mid(0, phrases.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(", and the ") + phrases.last();
    const bool many = phrases.size() > 1;
    aMsg = QStringLiteral("The retirement plan structure has been changed. It was configured with %1year-of-service (YOS) "
                          "requirement%2 for %3 contribution method%4 that has been changed to YOS participation "
                          "requirement (which requires %5 YOS).")
               .arg(many ? QString() : QStringLiteral("a "), many ? QStringLiteral("s") : QString(), joined,
                    many ? QStringLiteral("s") : QString(), q == 0 ? QStringLiteral("no") : core::TrimmedValue(q, 2));
    return true;
}

TdmCustomPensionPlans& GetCustomPensionPlansDM()
{
    // Follows the shared access: a new client database gets a store of its own.
    static std::unique_ptr<TdmCustomPensionPlans> store;
    static db::TDBAccess* storeAccess = nullptr;
    db::TDBAccess& access = db::stored::SharedDBAccess();
    if (!store || storeAccess != &access) {
        store = std::make_unique<TdmCustomPensionPlans>(access, [] { return agentProvider()(); });
        storeAccess = &access;
    }
    return *store;
}

void SetCustomPlansAgentProvider(std::function<int()> aAgentID) { agentProvider() = std::move(aAgentID); }

} // namespace qarn::plans
