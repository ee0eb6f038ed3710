#include "plans/pension_factory.h"

#include "core/diagnostic_log.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan.h"
#include "plans/plan_text_counts.h"
#include "scripting/custom_calc_lookup_table.h"
#include "scripting/script_includes.h"

#include <QElapsedTimer>

namespace qarn::plans {

namespace {
const QString kMainSection = QStringLiteral("Main");
const QString kConfig = QStringLiteral("Config");
const QString kCustomCalcs = QStringLiteral("CustomCalcs");
const QString kCustomPensionForm = QStringLiteral("CustomPensionForm");

QString shortNameFrom(const QString& aName)
{
    QString s = aName.trimmed();
    const int paren = s.indexOf(QLatin1Char('('));
    if (paren >= 0)
        s = s.left(paren);
    return s.trimmed();
}
} // namespace

void TPensionFactory::LoadPlanText(int aPlanID, core::MemIni& aIF)
{
    if (!FPensionLoader)
        throw core::EQARNError(QStringLiteral("Unable to load pension, pension loader not defined"));
    FPensionLoader(aPlanID, aIF);
}

std::unique_ptr<TPensionPlan> TPensionFactory::CreatePension(int aPlanId)
{
    core::MemIni ini;
    LoadPlanText(aPlanId, ini);
    return CreatePension(aPlanId, ini);
}

std::unique_ptr<TPensionPlan> TPensionFactory::CreatePension(int aPlanId, const core::MemIni& aIF)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TPensionPlan> plan;
    const int type = aIF.ReadInteger(kMainSection, QStringLiteral("PlanType"), 0);
    if (type == 1)
        plan = std::make_unique<TDBPlan>();
    else if (type == 2)
        plan = std::make_unique<TDCPlan>();
    else
        plan = std::make_unique<TPensionPlan>();
    plan->PlanID = aPlanId;
    plan->PlanName = aIF.ReadString(kMainSection, QStringLiteral("PlanName"), QString());
    const QString shortName = aIF.ReadString(kMainSection, QStringLiteral("PlanShortName"), QString());
    plan->SetPlanShortName(shortName.isEmpty() ? shortNameFrom(plan->PlanName) : shortName);
    plan->PlanCountry = ClampEnum<TPensionPlanCountry>(aIF.ReadInteger(kMainSection, QStringLiteral("PlanCountry"), 0), 2);
    plan->PlanCategory = ClampEnum<TPensionPlanCategory>(aIF.ReadInteger(kMainSection, QStringLiteral("PlanCategory"), 0), 5);
    plan->StateID = aIF.ReadInteger(kMainSection, QStringLiteral("StateID"), 0);
    const QString group = QStringLiteral("PlanGroup");
    plan->PrimaryGroupID = aIF.ReadInteger(group, QStringLiteral("PrimaryID"), 0);
    plan->SecondaryGroupID = aIF.ReadInteger(group, QStringLiteral("SecondaryID"), 0);
    plan->TertiaryGroupID = aIF.ReadInteger(group, QStringLiteral("TertiaryID"), 0);
    plan->GroupName = aIF.ReadString(group, QStringLiteral("Name"), QString());
    plan->DOEStarting = aIF.ReadBool(kConfig, QStringLiteral("HasDOEStart"), false)
                            ? aIF.ReadInteger(kConfig, QStringLiteral("DOEStart"), -1)
                            : -1;
    plan->DOEEnding = aIF.ReadBool(kConfig, QStringLiteral("HasDOEEnd"), false) ? aIF.ReadInteger(kConfig, QStringLiteral("DOEEnd"), -1)
                                                                                : -1;
    plan->YOSMethod = aIF.ReadInteger(kConfig, QStringLiteral("YOSMethod"), 0) == 1 ? TRetireYOSMethod::rymDateYOS
                                                                                    : TRetireYOSMethod::rymDOE;
    if (auto* dc = dynamic_cast<TDCPlan*>(plan.get()))
        LoadDCPlan(*dc, aIF);
    else if (auto* db = dynamic_cast<TDBPlan*>(plan.get()))
        LoadDBPlan(*db, aIF);
    plan->InitializePlan();
    FPensionLoadTics += timer.elapsed();
    return plan;
}

std::unique_ptr<scripting::TCustomCalctIncludces> TPensionFactory::CreateIncludes(const QString& aSection, const TPensionPlan& aPlan,
                                                                                  const core::MemIni& aSource)
{
    auto includes = std::make_unique<scripting::TCustomCalctIncludces>(aSection);
    includes->StateID = aPlan.StateID;
    includes->PlanID = aPlan.PlanID;
    includes->OnLoadScriptConst = [](scripting::TCustomCalctIncludces& sender, scripting::TScriptConstDomain domain, int id) {
        const TScriptConsts& consts = PensionManager().ScriptConsts();
        const bool plan = domain == scripting::TScriptConstDomain::scdPlan;
        QString text;
        for (int i = 0; i < consts.Count(); ++i) {
            const TScriptConst& c = consts.Items(i);
            if ((c.Domain == TScriptConstDomain::scdPlan) != plan || !c.Active || (plan ? c.PlanID : c.StateID) != id)
                continue;
            QString value;
            switch (c.DataType()) {
            case TScriptConstDataType::scdtInteger: value = c.Value.toString(); break;
            case TScriptConstDataType::scdtString: value = QLatin1Char('\'') + c.Value.toString() + QLatin1Char('\''); break;
            case TScriptConstDataType::scdtFloat: value = core::FormatFloat(QStringLiteral("0.######"), c.Value.toDouble()); break;
            default: throw core::EQARNError(QStringLiteral("Unknown data type for assigning value"));
            }
            text = QStringLiteral("%1  %2=%3;\r\n").arg(text, c.Name, value);
        }
        if (!text.isEmpty())
            sender.Add(plan ? QStringLiteral("PlanConst") : QStringLiteral("StateConst"), text);
    };
    includes->LoadFromINIFile(aSource);
    return includes;
}

void TPensionFactory::LoadCustomCalcs(TPensionPlan& aPlan, const core::MemIni& aIF)
{
    aPlan.ResetCustomPension();
    aPlan.CustomPensionCalcs().Clear();
    const int redirect = aIF.ReadInteger(kCustomCalcs, QStringLiteral("RedirectID"), 0);
    core::MemIni redirected;
    if (redirect != 0)
        LoadPlanText(redirect, redirected);
    const core::MemIni& source = redirect != 0 ? redirected : aIF;
    aPlan.RedirectedID = redirect;

    auto includes = CreateIncludes(QStringLiteral("CustomCalcIncludes"), aPlan, source);
    LoadLookupTables(source, QStringLiteral("PensionLookupTables"), aPlan.CustomPensionCalcs().LookupTables());
    const int count = BoundedCount(source, kCustomCalcs);
    for (int i = 0; i < count; ++i) {
        const QString s = kCustomCalcs + QString::number(i);
        if (!source.ReadBool(s, QStringLiteral("Override"), true))
            continue;
        int type = source.ReadInteger(s, QStringLiteral("CalcType"), 0);
        if (type < 0 || type >= EnumCount<TCustomPensionCalcTypes>())
            type = 0;
        QString script = core::URLDecodeText(source.ReadString(s, QStringLiteral("TMSScript"), QString()));
        scripting::TScriptLineAdjs adjs;
        if (includes->HasIncludes() || script.contains(QLatin1String("{#")))
            includes->ParseScript(script, &adjs);
        if (scripting::TCustomPensionCalc* calc = aPlan.CustomPensionCalcs().AddCalc(type, true, script))
            calc->ScriptLineAdjs().Assign(adjs);
    }
    if (source.ReadBool(kCustomPensionForm, QStringLiteral("Active"), false)) {
        scripting::TCustomPromptDefMgr& prompts = aPlan.Custom();
        prompts.LoadFromINIFile(source);
        prompts.GroupCaption = source.ReadString(kCustomPensionForm, QStringLiteral("Prompt"), QString()).trimmed();
        if (prompts.ShowGroupCaption && prompts.GroupCaption.isEmpty() && !prompts.PromptDefs.AllPromptsHaveGroups())
            prompts.GroupCaption = QStringLiteral("Custom Plan Data");
    }
}

void TPensionFactory::LoadLookupTables(const core::MemIni& aIF, const QString& aSection, scripting::TCustomCalcLookupTables& aTables)
{
    aTables.LoadFromINI(aIF, aSection);
}

} // namespace qarn::plans
