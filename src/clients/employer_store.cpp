#include "clients/employer_store.h"

#include "clients/employer/state_wage_rule.h"
#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/name_compare.h"
#include "core/startup_hooks.h"
#include "db/db_access.h"
#include "db/stored/shared_db_access.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/pay_setup.h"

#include <QRegularExpression>

namespace qarn::clients {

namespace {

std::function<int(int)>& stateValidator()
{
    static std::function<int(int)> validator;
    return validator;
}

void* idObject(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

// A yes/no column is yes exactly when it holds "T".
bool tf(const db::TDBStatement& c, const char* col)
{
    const db::TDBValue& v = c.FieldByName(QLatin1String(col));
    return !v.IsNull() && v.AsString() == QLatin1String("T");
}
int integer(const db::TDBStatement& c, const char* col) { return c.FieldByName(QLatin1String(col)).AsInteger(); }
double number(const db::TDBStatement& c, const char* col) { return c.FieldByName(QLatin1String(col)).AsDouble(); }
QString text(const db::TDBStatement& c, const char* col) { return c.FieldByName(QLatin1String(col)).AsString(); }

template <typename E> E enumIn(int v, int last, E fallback) { return v >= 0 && v <= last ? static_cast<E>(v) : fallback; }

QString hiddenText(const core::TIntegerList& list, const QString& separator, bool endEach)
{
    QStringList parts;
    for (int i = 0; i < list.Count(); ++i)
        parts << QString::number(list[i]);
    QString out = parts.join(separator);
    if (endEach && !parts.isEmpty())
        out += separator;
    return out;
}

// The ids, one per line, each line ended by CR LF.
QString hiddenLines(const core::TIntegerList& list) { return hiddenText(list, QStringLiteral("\r\n"), true); }

void loadSlot(const db::TDBStatement& c, TERRetSysContrib& slot, const char* type, const char* method, const char* custom,
              const char* dollar, const char* percent, const char* match, const char* maxPercent, const char* maxDollar, const char* roth,
              const char* schedule, const char* rothMatches)
{
    // The fund type first: writing it resets a custom plan.
    slot.SetFundTypeID(integer(c, type));
    slot.SetEEMethodID(integer(c, method));
    if (slot.IsCustomPlan())
        slot.SetCustomPlanID(integer(c, custom));
    slot.SetDollarPerPaycheck(number(c, dollar));
    slot.SetPercent(number(c, percent));
    slot.SetMatchingPercent(number(c, match));
    slot.SetMaxMatchPercent(number(c, maxPercent));
    slot.SetMaxMatchDollar(number(c, maxDollar));
    slot.SetRothContribMethodID(integer(c, roth));
    slot.SetSchedule(text(c, schedule));
    slot.SetERMatchesRothContrib(c.FieldByName(QLatin1String(rothMatches)).AsBoolean());
}

class TxScope {
public:
    TxScope(db::TDBAccess& aDB, bool aReadOnly) : tx(aDB.CreateTransaction(aReadOnly)) {}
    ~TxScope()
    {
        if (tx->Active())
            tx->Rollback();
    }
    std::unique_ptr<db::TDBTransaction> tx;
};

} // namespace

TdmEmployer::TdmEmployer(db::TDBAccess& aDB) : FDB(aDB) { FillMissingPlanTypes(); }

void TdmEmployer::SetStateTableValidator(std::function<int(int)> aValidator)
{
    core::NoteStartupHook("TdmEmployer::SetStateTableValidator", bool(aValidator));
    stateValidator() = std::move(aValidator);
}

const QStringList& TdmEmployer::FixedColumns()
{
    static const QStringList columns =
        QStringLiteral("PAYPERYEAR,FICA,MEDICARE,STATE_ID,LOCALTAXDEFAULT,SP_ACTIVE,SP_NUMCHECKS,SP_AFTERCHECK,SP_METHOD,SP_VALUE,"
                       "SP_ADDINCOMESUBJECT,SP_AFTERFICA,SP_AFTERTAXES,SP_AFTERLOCALTAXES,SP_AFTERPRETAXRET,SP_AFTER125,SP_AFTERTSA,"
                       "SP_WITHHOLD125,SP_WITHHOLDTSA,SP_WITHHOLDPRETAXRET,ADDINCOMESUBTORETIRECONT,ADDINCOMESUBTOFICA,ADDINCOMESUBTOTAXES,"
                       "ADDINCOMEFEDERAL,ADDINCOMESTATE,ADDINCOMELOCAL,RAISEPERCENT,RAISECHECKNU,PENSIONPLAN_ID,TSAERMATCHPERCENT,"
                       "TSAERMAXPERCENT,SUBTRACTSTATEAFTER125,SUBTRACTSTATEAFTERTSA,SUBTRACTSTATEAFTERPRETAX,SUBTRACTLOCALAFTER125,"
                       "SUBTRACTLOCALAFTERTSA,SUBTRACTLOCALAFTERPRETAX,ADDPAYSCHEDULE,ONE25SCHEDULE,TSASCHEDULE,RETIREMENTSCHEDULE,"
                       "FOUR57SCHEDULE,RETIREFUNDDOLLAR,RETIREFUNDPERCENT,EMPLOYERTYPE_ID,WITHHOLDINGTABLE_ID,LOCALTAXMETHOD_ID,"
                       "RETIRECALCMETHOD_ID,SUBTRACTSTATEAFTER457,SUBTRACTLOCALAFTER457,SP_AFTER457,SP_WITHHOLD457,TSAERMAXDOLLAR,"
                       "TSAERDOLLAR,TSAERPERCENT,FOUR57ERDOLLAR,FOUR57ERPERCENT,FOUR57ERMATCHPERCENT,FOUR57ERMAXPERCENT,FOUR57ERMAXDOLLAR,"
                       "EETSAMETHOD_ID,EE457METHOD_ID,HIDDEN_FIELDS,PRIMARYTSATYPE,SECONDARYTSATYPE,ROTHEETSAMETHOD,ROTHEE457METHOD,"
                       "CUSTOMTSAPLAN_ID,CUSTOM457PLAN_ID,SP_AFTERAFTERTAX,ADDRESS,CITY,STATE,ZIPCODE,CONTACTNAME,CONTACTPHONE,"
                       "CONTACTPHONEEXT,NOTES,STATETAXROUNDING_ID,LOCALTAXROUNDING_ID,USEDEFAULTFICAMEDICARERATE,CONFIG,PENSIONPLANPROMPT,"
                       "PENSIONVALUEOVERRIDE,EMPLOYERMODE_ID,RothERMatchesEETSAContrib,RothERMatchesEE457Contrib,PensionSubtract125")
            .split(QLatin1Char(','));
    return columns;
}

void TdmEmployer::ReadHiddenFields(const QString& aText, core::TIntegerList& aList)
{
    aList.Clear();
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : aText.split(lineBreak)) {
        bool ok = false;
        const int v = line.trimmed().toInt(&ok);
        if (ok && v > 0)
            aList.Insert(aList.Count(), v);
    }
}

void TdmEmployer::FillMissingPlanTypes() const
{
    settings::TConfig* config = settings::Config();
    auto* pay = config ? config->GetAs<settings::TPaySetup>(QStringLiteral("Paycheck")) : nullptr;
    TxScope s(FDB, false);
    auto primary = FDB.CreateDSQL(s.tx.get(),
                                  QStringLiteral("update EmployerInfo set PrimaryTSAType=:primary where PrimaryTSAType is null"));
    primary->ParamByName(QStringLiteral("primary")).SetAsInteger(pay ? pay->TSA1TypeID : 0);
    primary->Execute();
    auto second = FDB.CreateDSQL(s.tx.get(),
                                 QStringLiteral("update EmployerInfo set SecondaryTSAType=:second where SecondaryTSAType is null"));
    second->ParamByName(QStringLiteral("second")).SetAsInteger(pay ? pay->TSA2TypeID : 0);
    second->Execute();
    s.tx->Commit();
}

void TdmEmployer::LoadEmployer(int aEmployerID, TEmployer& e) const
{
    TxScope s(FDB, true);
    auto c = FDB.CreateCursor(s.tx.get(), QStringLiteral("select * from EmployerInfo where Employer_Id=:id"));
    c->ParamByName(QStringLiteral("id")).SetAsInteger(aEmployerID);
    c->First();
    if (c->Eof()) {
        s.tx->Commit();
        return;
    }
    const db::TDBStatement& r = *c;
    e.EmployerID = integer(r, "EMPLOYER_ID");
    e.EmployerName = text(r, "EMPLOYER_NAME");
    e.EditorMode = integer(r, "EMPLOYERMODE_ID") == 1 ? TEmployerEditorMode::eemAdvanced : TEmployerEditorMode::eemSimple;
    e.SetPayPerYear(integer(r, "PAYPERYEAR"));
    ReadHiddenFields(text(r, "HIDDEN_FIELDS"), e.HiddenFields().FieldsCfg);
    e.SetWithholdingTable(enumIn(integer(r, "WITHHOLDINGTABLE_ID"), 6, core::TWithholdingTable::wtWeekly));
    e.SetUseDefaultFICAMedicareRates(tf(r, "USEDEFAULTFICAMEDICARERATE"));
    e.SetFICARate(number(r, "FICA"));
    e.SetMedicareRate(number(r, "MEDICARE"));
    const int stateID = integer(r, "STATE_ID");
    e.SetStateTaxTableID(stateValidator() ? stateValidator()(stateID) : stateID);
    e.SetRoundStateTaxes(integer(r, "STATETAXROUNDING_ID") == 1);
    e.SetStateCalcAfter125(tf(r, "SUBTRACTSTATEAFTER125"));
    e.SetStateCalcAfterTSA(tf(r, "SUBTRACTSTATEAFTERTSA"));
    e.SetStateCalcAfterPension(tf(r, "SUBTRACTSTATEAFTERPRETAX"));
    e.SetStateCalcAfter457(tf(r, "SUBTRACTSTATEAFTER457"));
    e.LocalTaxes().LoadFromText(text(r, "CONFIG"));
    e.SetPensionContribMethod(enumIn(integer(r, "RETIRECALCMETHOD_ID"), 4, core::TContribMethod::cmPercent));
    e.SetPensionPlan_ID(integer(r, "PENSIONPLAN_ID"));
    e.SetPensionPlanPrompt(text(r, "PENSIONPLANPROMPT"));
    e.SetPensionPlanDollar(number(r, "RETIREFUNDDOLLAR"));
    e.SetPensionPlanPercent(number(r, "RETIREFUNDPERCENT"));
    e.SetPensionCalcPercentAfterSubSec125(tf(r, "PENSIONSUBTRACT125"));
    e.SetPensionValueOverride(tf(r, "PENSIONVALUEOVERRIDE"));
    loadSlot(r, e.TSA(), "PRIMARYTSATYPE", "EETSAMETHOD_ID", "CUSTOMTSAPLAN_ID", "TSAERDOLLAR", "TSAERPERCENT", "TSAERMATCHPERCENT",
             "TSAERMAXPERCENT", "TSAERMAXDOLLAR", "ROTHEETSAMETHOD", "TSASCHEDULE", "ROTHERMATCHESEETSACONTRIB");
    loadSlot(r, e.Four57(), "SECONDARYTSATYPE", "EE457METHOD_ID", "CUSTOM457PLAN_ID", "FOUR57ERDOLLAR", "FOUR57ERPERCENT",
             "FOUR57ERMATCHPERCENT", "FOUR57ERMAXPERCENT", "FOUR57ERMAXDOLLAR", "ROTHEE457METHOD", "FOUR57SCHEDULE",
             "ROTHERMATCHESEE457CONTRIB");
    e.SetScheduleAddIncome(text(r, "ADDPAYSCHEDULE"));
    e.SetSchedule125(text(r, "ONE25SCHEDULE"));
    e.SetSchedulePension(text(r, "RETIREMENTSCHEDULE"));
    e.SetRaisePercent(number(r, "RAISEPERCENT"));
    e.SetRaiseCheckNo(std::max(1, integer(r, "RAISECHECKNU")));
    e.SetAddIncomeSubjectToRetCont(tf(r, "ADDINCOMESUBTORETIRECONT"));
    e.SetAddIncomeSubjectToFICA(tf(r, "ADDINCOMESUBTOFICA"));
    e.SetAddIncomeSubjectToTaxes(tf(r, "ADDINCOMESUBTOTAXES"));
    e.SetAddIncomeFederalTaxRate(number(r, "ADDINCOMEFEDERAL"));
    e.SetAddIncomeStateTaxRate(number(r, "ADDINCOMESTATE"));
    e.SetAddIncomeLocalTaxRate(number(r, "ADDINCOMELOCAL"));
    TERContactInfo& ct = e.Contact();
    ct.Address = text(r, "ADDRESS");
    ct.City = text(r, "CITY");
    ct.State = text(r, "STATE");
    ct.ZipCode = text(r, "ZIPCODE");
    ct.Name = text(r, "CONTACTNAME");
    ct.Phone = text(r, "CONTACTPHONE");
    ct.PhoneExt = text(r, "CONTACTPHONEEXT");
    ct.Notes = text(r, "NOTES");
    TSummerPay& sp = e.SummerPay();
    sp.SetActive(tf(r, "SP_ACTIVE"));
    sp.SetNumberOfChecks(integer(r, "SP_NUMCHECKS"));
    sp.SetAfterCheckNo(integer(r, "SP_AFTERCHECK"));
    sp.SetMethod(integer(r, "SP_METHOD") == 1 ? core::TSummerPaySubtractMethod::spsmDollar : core::TSummerPaySubtractMethod::spsmPercent);
    sp.SetSubtractValue(number(r, "SP_VALUE"));
    sp.SetAddIncomeSubToSummerPay(tf(r, "SP_ADDINCOMESUBJECT"));
    sp.SetCalcAfterFICAMedicare(tf(r, "SP_AFTERFICA"));
    sp.SetCalcAfterFedStateTaxes(tf(r, "SP_AFTERTAXES"));
    sp.SetCalcAfterLocalTaxes(tf(r, "SP_AFTERLOCALTAXES"));
    sp.SetCalcAfterPension(tf(r, "SP_AFTERPRETAXRET"));
    sp.SetCalcAfter125(tf(r, "SP_AFTER125"));
    sp.SetCalcAfterTSA(tf(r, "SP_AFTERTSA"));
    sp.SetCalcAfter457(tf(r, "SP_AFTER457"));
    sp.SetCalcAfterAfterTax(tf(r, "SP_AFTERAFTERTAX"));
    sp.SetWithhold125(tf(r, "SP_WITHHOLD125"));
    sp.SetWithholdTSA(tf(r, "SP_WITHHOLDTSA"));
    sp.SetWithholdPension(tf(r, "SP_WITHHOLDPRETAXRET"));
    sp.SetWithhold457(tf(r, "SP_WITHHOLD457"));
    c->Close();
    s.tx->Commit();
}

void TdmEmployer::SaveEmployer(const TEmployer& e) const
{
    TxScope s(FDB, false);
    auto u = FDB.CreateDSQL(s.tx.get(), db::TDBAccess::BuildUpdate(QStringLiteral("EmployerInfo"),
                                                                   QStringLiteral("Employer_Name,") + FixedColumns().join(QLatin1Char(',')),
                                                                   QStringLiteral("Employer_Id=:Employer_Id")));
    auto P = [&u](const char* name) -> db::TDBValue& { return u->ParamByName(QLatin1String(name)); };
    auto B = [&P](const char* name, bool v) { P(name).SetAsBoolean(v); };
    auto D = [&P](const char* name, double v) { P(name).SetAsDouble(v); };
    auto I = [&P](const char* name, int v) { P(name).SetAsInteger(v); };
    auto S = [&P](const char* name, const QString& v) { P(name).SetAsString(v); };
    I("Employer_Id", e.EmployerID);
    S("Employer_Name", e.EmployerName);
    I("PAYPERYEAR", e.PayPerYear());
    D("FICA", e.FICARate());
    D("MEDICARE", e.MedicareRate());
    I("STATE_ID", e.StateTaxTableID());
    P("LOCALTAXDEFAULT").SetNull();
    P("LOCALTAXROUNDING_ID").SetNull();
    P("EMPLOYERTYPE_ID").SetNull();
    I("LOCALTAXMETHOD_ID", 0);
    for (const char* col : {"SUBTRACTLOCALAFTER125", "SUBTRACTLOCALAFTERTSA", "SUBTRACTLOCALAFTERPRETAX", "SUBTRACTLOCALAFTER457"})
        B(col, false);
    const TSummerPay& sp = e.SummerPay();
    B("SP_ACTIVE", sp.Active());
    I("SP_NUMCHECKS", sp.NumberOfChecks());
    I("SP_AFTERCHECK", sp.AfterCheckNo());
    I("SP_METHOD", static_cast<int>(sp.Method()));
    D("SP_VALUE", sp.SubtractValue());
    B("SP_ADDINCOMESUBJECT", sp.AddIncomeSubToSummerPay());
    B("SP_AFTERFICA", sp.CalcAfterFICAMedicare());
    B("SP_AFTERTAXES", sp.CalcAfterFedStateTaxes());
    B("SP_AFTERLOCALTAXES", sp.CalcAfterLocalTaxes());
    B("SP_AFTERPRETAXRET", sp.CalcAfterPension());
    B("SP_AFTER125", sp.CalcAfter125());
    B("SP_AFTERTSA", sp.CalcAfterTSA());
    B("SP_AFTER457", sp.CalcAfter457());
    B("SP_AFTERAFTERTAX", sp.CalcAfterAfterTax());
    B("SP_WITHHOLD125", sp.Withhold125());
    B("SP_WITHHOLDTSA", sp.WithholdTSA());
    B("SP_WITHHOLDPRETAXRET", sp.WithholdPension());
    B("SP_WITHHOLD457", sp.Withhold457());
    B("ADDINCOMESUBTORETIRECONT", e.AddIncomeSubjectToRetCont());
    B("ADDINCOMESUBTOFICA", e.AddIncomeSubjectToFICA());
    B("ADDINCOMESUBTOTAXES", e.AddIncomeSubjectToTaxes());
    D("ADDINCOMEFEDERAL", e.AddIncomeFederalTaxRate());
    D("ADDINCOMESTATE", e.AddIncomeStateTaxRate());
    D("ADDINCOMELOCAL", e.AddIncomeLocalTaxRate());
    D("RAISEPERCENT", e.RaisePercent());
    D("RAISECHECKNU", e.RaiseCheckNo());
    I("PENSIONPLAN_ID", e.PensionPlan_ID());
    B("SUBTRACTSTATEAFTER125", e.StateCalcAfter125());
    B("SUBTRACTSTATEAFTERTSA", e.StateCalcAfterTSA());
    B("SUBTRACTSTATEAFTERPRETAX", e.StateCalcAfterPension());
    B("SUBTRACTSTATEAFTER457", e.StateCalcAfter457());
    S("ADDPAYSCHEDULE", e.ScheduleAddIncome());
    S("ONE25SCHEDULE", e.Schedule125());
    S("RETIREMENTSCHEDULE", e.SchedulePension());
    S("TSASCHEDULE", e.TSA().Schedule());
    S("FOUR57SCHEDULE", e.Four57().Schedule());
    D("RETIREFUNDDOLLAR", e.PensionPlanDollar());
    D("RETIREFUNDPERCENT", e.PensionPlanPercent());
    I("WITHHOLDINGTABLE_ID", static_cast<int>(e.WithholdingTable()));
    I("RETIRECALCMETHOD_ID", static_cast<int>(e.PensionContribMethod()));
    const TERRetSysContrib& t = e.TSA();
    const TERRetSysContrib& f = e.Four57();
    D("TSAERMATCHPERCENT", t.MatchingPercent());
    D("TSAERMAXPERCENT", t.MaxMatchPercent());
    D("TSAERMAXDOLLAR", t.MaxMatchDollar());
    D("TSAERDOLLAR", t.DollarPerPaycheck());
    D("TSAERPERCENT", t.Percent());
    D("FOUR57ERDOLLAR", f.DollarPerPaycheck());
    D("FOUR57ERPERCENT", f.Percent());
    D("FOUR57ERMATCHPERCENT", f.MatchingPercent());
    D("FOUR57ERMAXPERCENT", f.MaxMatchPercent());
    D("FOUR57ERMAXDOLLAR", f.MaxMatchDollar());
    I("EETSAMETHOD_ID", t.EEMethodID());
    I("EE457METHOD_ID", f.EEMethodID());
    S("HIDDEN_FIELDS", hiddenText(e.HiddenFields().FieldsCfg, QStringLiteral("\r "), false));
    I("PRIMARYTSATYPE", t.FundTypeID());
    I("SECONDARYTSATYPE", f.FundTypeID());
    I("ROTHEETSAMETHOD", t.RothContribMethodID());
    I("ROTHEE457METHOD", f.RothContribMethodID());
    I("CUSTOMTSAPLAN_ID", t.CustomPlanID());
    I("CUSTOM457PLAN_ID", f.CustomPlanID());
    const TERContactInfo& ct = e.Contact();
    S("ADDRESS", ct.Address);
    S("CITY", ct.City);
    S("STATE", ct.State);
    S("ZIPCODE", ct.ZipCode);
    S("CONTACTNAME", ct.Name);
    S("CONTACTPHONE", ct.Phone);
    S("CONTACTPHONEEXT", ct.PhoneExt);
    S("NOTES", ct.Notes);
    I("STATETAXROUNDING_ID", e.RoundStateTaxes() ? 1 : 0);
    B("USEDEFAULTFICAMEDICARERATE", e.UseDefaultFICAMedicareRates());
    S("CONFIG", e.LocalTaxes().SaveToText());
    S("PENSIONPLANPROMPT", e.PensionPlanPrompt());
    B("PENSIONVALUEOVERRIDE", e.PensionValueOverride());
    I("EMPLOYERMODE_ID", static_cast<int>(e.EditorMode));
    B("RothERMatchesEETSAContrib", t.ERMatchesRothContrib());
    B("RothERMatchesEE457Contrib", f.ERMatchesRothContrib());
    B("PensionSubtract125", e.PensionCalcPercentAfterSubSec125());
    u->Execute();
    s.tx->Commit();
}

int TdmEmployer::CreateNewEmployer(const QString& aName, int aSourceID) const
{
    if (!EmployerIDExists(aSourceID))
        throw core::EQARNError(QStringLiteral("Unable to locate source employer file (Employer ID: %1)").arg(aSourceID));
    const int id = static_cast<int>(FDB.GeneratorValue(QStringLiteral("GEN_EMPLOYER_ID"), 1));
    const QString list = FixedColumns().join(QLatin1Char(','));
    TxScope s(FDB, false);
    auto ins = FDB.CreateDSQL(s.tx.get(), QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name,") + list +
                                              QStringLiteral(") ") + QStringLiteral("select :employer_Id,:employer_Name,") + list +
                                              QStringLiteral(" from EmployerInfo where Employer_Id=:sourceid"));
    ins->ParamByName(QStringLiteral("employer_Id")).SetAsInteger(id);
    ins->ParamByName(QStringLiteral("employer_Name")).SetAsString(aName);
    ins->ParamByName(QStringLiteral("sourceid")).SetAsInteger(aSourceID);
    ins->Execute();
    s.tx->Commit();
    return id;
}

void TdmEmployer::FirstEmployerDefaults(TEmployer& e)
{
    e.EmployerID = 0;
    e.EmployerName = QStringLiteral("Default Employer");
    e.SetPayPerYear(26);
    e.SetWithholdingTable(core::TWithholdingTable::wtBiWeekly);
    e.SetUseDefaultFICAMedicareRates(true);
    e.SetFICARate(6.2);
    e.SetMedicareRate(1.45);
    e.SetStateTaxTableID(78);
    ApplyStateWageRule(e);
    e.SetRaiseCheckNo(1);
    e.SummerPay().SetNumberOfChecks(1);
    e.TSA().SetFundTypeID(plans::RetireFunds().DefaultFundClass() ? plans::RetireFunds().DefaultFundClass()->ID() : 0);
    e.Four57().SetFundTypeID(plans::T457Fund::Class().ID());
}

int TdmEmployer::StoreNewEmployer(TEmployer& aER) const
{
    const int id = static_cast<int>(FDB.GeneratorValue(QStringLiteral("GEN_EMPLOYER_ID"), 1));
    {
        TxScope s(FDB, false);
        auto ins = FDB.CreateDSQL(s.tx.get(), QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name) values (:id, :name)"));
        ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        ins->ParamByName(QStringLiteral("name")).SetAsString(aER.EmployerName);
        ins->Execute();
        s.tx->Commit();
    }
    aER.EmployerID = id;
    SaveEmployer(aER);
    return id;
}

int TdmEmployer::EnsureFirstEmployer() const
{
    if (DefaultEmployerID() != 0)
        return 0;
    TEmployer e;
    FirstEmployerDefaults(e);
    return StoreNewEmployer(e);
}

void TdmEmployer::DeleteEmployer(int aERID) const
{
    TxScope s(FDB, false);
    FDB.DeleteRecord(s.tx.get(), QStringLiteral("EmployerInfo"), QStringLiteral("Employer_Id"), aERID);
    s.tx->Commit();
}

void TdmEmployer::GetEmployerNames(core::StringList& aStrs, bool aOnlyUsedEmployers) const
{
    core::DiagnosticLogger::instance().send(QStringLiteral("GetEmployerNames"));
    aStrs.Clear();
    QString sql = QStringLiteral("select ei.Employer_Id,ei.Employer_Name from EmployerInfo ei");
    if (aOnlyUsedEmployers)
        sql += QStringLiteral(" where exists (select pi.paycheck_id from PaycheckInfo pi where pi.employer_id=ei.employer_id)");
    TxScope s(FDB, true);
    auto c = FDB.CreateCursor(s.tx.get(), sql);
    for (c->First(); !c->Eof(); c->Next())
        aStrs.AddObject(c->Field(1).AsString(), idObject(c->Field(0).AsInteger()));
    c->Close();
    s.tx->Commit();
}

void TdmEmployer::GetEmployerNames(TEmployerNames& aEmployerNames) const
{
    aEmployerNames.Clear();
    TxScope s(FDB, true);
    auto c = FDB.CreateCursor(s.tx.get(), QStringLiteral("select Employer_Id,Employer_Name from EmployerInfo"));
    for (c->First(); !c->Eof(); c->Next())
        aEmployerNames.Add(c->Field(0).AsInteger(), c->Field(1).AsString());
    c->Close();
    s.tx->Commit();
}

bool TdmEmployer::GetEmployerNameExists(const QString& aName, int aIgnoreERId) const
{
    TxScope s(FDB, true);
    // Compared here, not by the database's UPPER, which folds only ASCII letters.
    const QString key = core::NameKey(aName);
    auto c = FDB.CreateCursor(s.tx.get(), QStringLiteral("select Employer_Id, Employer_Name from EmployerInfo"));
    bool exists = false;
    for (c->First(); !c->Eof() && !exists; c->Next())
        exists = c->Field(0).AsInteger() != aIgnoreERId && core::NameKey(c->Field(1).AsString()) == key;
    c->Close();
    s.tx->Commit();
    return exists;
}

namespace {

// The first column of the first row for the id, or the fallback without a row.
int firstInt(db::TDBAccess& aDB, const QString& sql, int aID, int aFallback)
{
    TxScope s(aDB, true);
    auto c = aDB.CreateCursor(s.tx.get(), sql);
    if (sql.contains(QLatin1String(":id")))
        c->ParamByName(QStringLiteral("id")).SetAsInteger(aID);
    c->First();
    const int v = c->Eof() ? aFallback : c->Field(0).AsInteger();
    c->Close();
    s.tx->Commit();
    return v;
}

} // namespace

bool TdmEmployer::EmployerIDExists(int aID) const
{
    return firstInt(FDB, QStringLiteral("select 1 from EmployerInfo where Employer_Id=:id"), aID, 0) == 1;
}

int TdmEmployer::DefaultEmployerID() const
{
    return firstInt(FDB, QStringLiteral("select Employer_Id from EmployerInfo order by Employer_Id"), 0, 0);
}

int TdmEmployer::GetERPayPerYear(int aEmployerID) const
{
    return firstInt(FDB, QStringLiteral("select PayPerYear from EmployerInfo where Employer_Id=:id"), aEmployerID, 0);
}

int TdmEmployer::GetERStateID(int aEmployerID) const
{
    // 78 is the built-in California table.
    return firstInt(FDB, QStringLiteral("select State_Id from EmployerInfo where Employer_Id=:id"), aEmployerID, 78);
}

void TdmEmployer::IDsUseByPaychecks(core::TIntegerList& aIntList) const
{
    aIntList.Clear();
    TxScope s(FDB, true);
    auto c = FDB.CreateCursor(s.tx.get(), QStringLiteral("select distinct Employer_Id from paycheckInfo"));
    for (c->First(); !c->Eof(); c->Next())
        if (!c->Field(0).IsNull())
            aIntList.Insert(aIntList.Count(), c->Field(0).AsInteger());
    c->Close();
    s.tx->Commit();
}

void TdmEmployer::SaveHiddenFields(int aEmployerID, const core::TIntegerList& aHiddenFields) const
{
    TxScope s(FDB, false);
    auto u = FDB.CreateDSQL(s.tx.get(), QStringLiteral("update EmployerInfo set Hidden_Fields=:hidden where Employer_Id=:id"));
    u->ParamByName(QStringLiteral("hidden")).SetAsString(hiddenLines(aHiddenFields));
    u->ParamByName(QStringLiteral("id")).SetAsInteger(aEmployerID);
    u->Execute();
    s.tx->Commit();
}

void TdmEmployer::SetHiddenFieldState(const QStringList& aHiddenIDs, const QStringList& aVisibleIDs) const
{
    TxScope s(FDB, false);
    std::vector<std::pair<int, QStringList>> changes;
    {
        auto c = FDB.CreateCursor(s.tx.get(), QStringLiteral("select Employer_Id,Hidden_Fields from EmployerInfo"));
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        for (c->First(); !c->Eof(); c->Next()) {
            QStringList lines = c->Field(1).AsString().split(lineBreak, Qt::SkipEmptyParts);
            bool changed = false;
            for (const QString& id : aHiddenIDs)
                if (!lines.contains(id)) {
                    lines << id;
                    changed = true;
                }
            for (const QString& id : aVisibleIDs)
                if (lines.removeAll(id) > 0)
                    changed = true;
            if (changed)
                changes.emplace_back(c->Field(0).AsInteger(), lines);
        }
        c->Close();
    }
    auto u = FDB.CreateDSQL(s.tx.get(), QStringLiteral("update EmployerInfo set Hidden_Fields=:hidden where Employer_Id=:id"));
    for (const auto& [id, lines] : changes) {
        u->ParamByName(QStringLiteral("hidden"))
            .SetAsString(lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        u->ParamByName(QStringLiteral("id")).SetAsInteger(id);
        u->Execute();
    }
    s.tx->Commit();
}

namespace {

void execWith(db::TDBAccess& aDB, const QString& sql, const std::vector<std::pair<const char*, core::Variant>>& params)
{
    TxScope s(aDB, false);
    auto u = aDB.CreateDSQL(s.tx.get(), sql);
    for (const auto& [name, value] : params)
        u->ParamByName(QLatin1String(name)).SetVariant(value);
    u->Execute();
    s.tx->Commit();
}

core::Variant iv(int v) { return core::Variant(static_cast<std::int64_t>(v)); }

} // namespace

void TdmEmployer::SetWithholdingStateID(int aID) const
{
    // File by file, so that the deduction flags that were the old state's defaults become the
    // new state's (flags set otherwise stay).
    TEmployerNames names;
    GetEmployerNames(names);
    for (int i = 0; i < names.Count(); ++i) {
        TEmployer e;
        LoadEmployer(names.Items(i)->EmployerID, e);
        MoveEmployerToState(e, aID);
        SaveEmployer(e);
    }
}

void TdmEmployer::SetWithholdingStateID(int aEmployerID, int aStateID) const
{
    execWith(FDB, QStringLiteral("update EmployerInfo set State_Id=:stateid where Employer_Id=:id"),
             {{"stateid", iv(aStateID)}, {"id", iv(aEmployerID)}});
}

void TdmEmployer::SetFICAMedicareRate(int aEmployerID, double aFICA, double aMedicare) const
{
    execWith(FDB, QStringLiteral("update EmployerInfo set FICA=:fica,Medicare=:medicare where Employer_Id=:id"),
             {{"fica", core::Variant(aFICA)}, {"medicare", core::Variant(aMedicare)}, {"id", iv(aEmployerID)}});
}

void TdmEmployer::SetEEContribMethod(core::TEEContribMethod aEEContribMethod) const
{
    const int m = static_cast<int>(aEEContribMethod);
    execWith(FDB, QStringLiteral("update EmployerInfo set EETSAMethod_id=:tsa, EE457Method_Id=:f57"), {{"tsa", iv(m)}, {"f57", iv(m)}});
}

void TdmEmployer::SetPlanTypes(int aPlanType1ID, int aPlanType2ID) const
{
    if (aPlanType2ID >= 0)
        execWith(FDB, QStringLiteral("update EmployerInfo set PrimaryTSAType=:t1, SecondaryTSAType=:t2"),
                 {{"t1", iv(aPlanType1ID)}, {"t2", iv(aPlanType2ID)}});
    else
        execWith(FDB, QStringLiteral("update EmployerInfo set PrimaryTSAType=:t1"), {{"t1", iv(aPlanType1ID)}});
}

namespace {
std::unique_ptr<TdmEmployer>& storeHolder()
{
    static std::unique_ptr<TdmEmployer> holder;
    return holder;
}
// The database the store was made over, and the one a caller set in place of the shared one.
// Kept apart so that the shared one is asked again on every use: a store that remembered it
// would outlive the main window's database and read a freed object.
db::TDBAccess*& storeHolderDB()
{
    static db::TDBAccess* access = nullptr;
    return access;
}
db::TDBAccess*& storeDB()
{
    static db::TDBAccess* access = nullptr;
    return access;
}
} // namespace

void SetEmployerStoreDatabase(db::TDBAccess* aDB)
{
    if (storeDB() != aDB)
        storeHolder().reset();
    storeDB() = aDB;
}

TdmEmployer& dmEmployer()
{
    db::TDBAccess* access = storeDB() ? storeDB() : &db::stored::SharedDBAccess();
    if (!storeHolder() || storeHolderDB() != access) {
        storeHolderDB() = access;
        storeHolder() = std::make_unique<TdmEmployer>(*access);
    }
    return *storeHolder();
}

} // namespace qarn::clients
