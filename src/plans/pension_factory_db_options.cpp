// The payout options, report settings and wording of a defined-benefit plan text.
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"
#include "plans/pension_factory.h"
#include "plans/pension_plan.h"
#include "plans/plan_text_counts.h"
#include "scripting/script_includes.h"

namespace qarn::plans {

namespace {
// Removes the first "{...}" block, then trims.
QString stripName(const QString& aName)
{
    QString s = aName;
    const int open = s.indexOf(QLatin1Char('{'));
    if (open >= 0) {
        const int close = s.indexOf(QLatin1Char('}'), open);
        if (close >= 0)
            s.remove(open, close - open + 1);
    }
    return s.trimmed();
}

QString shortName(const QString& aShortName, const QString& aStrippedName)
{
    if (!aShortName.isEmpty())
        return stripName(aShortName);
    const int dash = aStrippedName.indexOf(QLatin1Char('-'));
    return stripName(dash >= 0 ? aStrippedName.left(dash).trimmed() : aStrippedName);
}

int rangedOptionValue(const core::MemIni& ini, const QString& s, const QString& k, int last, int def = 0)
{
    const int v = ini.ReadInteger(s, k, def);
    return v >= 0 && v <= last ? v : 0;
}

const char* const kReportItems[] = {
    "Calculation Header", "Primary Option Formula", "FAS",           "Percent Crediting",      "COLA Header",
    "COLA Descript",      "Retire Eligibility",     "Normal Retire", "Early Retire",           "Payout Options",
    "Payout Preamble",    "Option Descriptions",    "Contributions", "Employee Contributions", "Employer Contributions"};
} // namespace

void TPensionFactory::LoadOptions(TDBPlan& p, const core::MemIni& o)
{
    auto includes = CreateIncludes(QStringLiteral("CustomOptionIncludes"), p, o);
    auto expand = [&](QString script, scripting::TScriptLineAdjs& adjs) {
        if (includes->HasIncludes() || script.contains(QLatin1String("{#")))
            includes->ParseScript(script, &adjs);
        return script;
    };
    const QString po = QStringLiteral("PrimaryOption"), os = QStringLiteral("Options");
    TDBPlanPrimaryOption& primary = p.PrimaryOption();
    primary.Name = stripName(o.ReadString(po, QStringLiteral("Name"), QString()));
    primary.FullName = stripName(primary.Name);
    primary.ShortName = shortName(o.ReadString(po, QStringLiteral("ShortName"), QString()), primary.Name);
    TDBPlanOptions& options = p.Options();
    options.PopupTextMethod = rangedOptionValue(o, os, QStringLiteral("PopupTextOption"), 1);
    options.CustomPopupText = o.ReadString(os, QStringLiteral("CustomPopupText"), QString());
    options.CalcsUsePercentOfPrimary = o.ReadBool(os, QStringLiteral("CalcBasedOnPercentOfPrimary"), true);
    options.InterpolateAgeMethod = EnumFromOrdinal<TDBOptionTableInterpolateMethod>(
        o.ReadInteger(os, QStringLiteral("OptionInterpolateMethod"), 0), TDBOptionTableInterpolateMethod::dbotimTruncateAges);
    options.NumDecSurvivorPercent = o.ReadInteger(os, QStringLiteral("SurvivorPercentDecPlances"), 4);
    options.NumDecOptionGrid = o.ReadInteger(os, QStringLiteral("OptionGridDecPlaces"), 4);
    primary.SetDescription(core::URLDecodeText(o.ReadString(po, QStringLiteral("Description"), QString())));
    p.SurvivorBenefitTableMethod = EnumFromOrdinal<TDBSurvivorBenefitTableMethod>(
        o.ReadInteger(os, QStringLiteral("SurvivorBenefitTableMethod"), 0), TDBSurvivorBenefitTableMethod::dbsbtmSpouseAge);
    p.SurvivorBenefitOffsetAgeMethod = EnumFromOrdinal<TDBSurvivorBenefitOffsetAgeMethod>(
        o.ReadInteger(os, QStringLiteral("SurvivorBenefitOffsetAgeMethod"), 0), TDBSurvivorBenefitOffsetAgeMethod::dbsboaNegativeOlder);
    p.MirrorOffsetAges = o.ReadBool(os, QStringLiteral("MirrorOffsetAges"), false);
    primary.GuaranteeCount = o.ReadInteger(po, QStringLiteral("GuaranteeCount"), 0);
    primary.SpousePercent = o.ReadFloat(po, QStringLiteral("SpousePercent"), 0);
    primary.SpouseBenefitLoss = EnumFromOrdinal<TDBSpouseBenefitLostMethod>(o.ReadInteger(po, QStringLiteral("SpouseBenefitLostMethod"), 0),
                                                                            TDBSpouseBenefitLostMethod::dbsblUnassigned);
    primary.SpouseBenefitLossNotes.SetText(core::URLDecodeText(o.ReadString(po, QStringLiteral("SpouseBenefitLostDescrip"), QString())));
    primary.Scripted = o.ReadBool(po, QStringLiteral("OptionScripted"), false);
    if (primary.Scripted)
        primary.TMSScript = expand(core::URLDecodeText(o.ReadString(po, QStringLiteral("TMSScript"), QString())), primary.ScriptLineAdjs());

    options.Clear();
    const int count = std::min(BoundedCount(o, os), 1000);
    for (int n = 1; n <= count; ++n) {
        const QString s = QStringLiteral("Option%1").arg(n);
        if (!o.ReadBool(s, QStringLiteral("Visible"), true))
            continue;
        const QString written = o.ReadString(s, QStringLiteral("Name"), QStringLiteral("none"));
        const QByteArray descrip = core::URLDecodeText(o.ReadString(s, QStringLiteral("Description"), QStringLiteral("none"))).toLatin1();
        const bool scripted = o.ReadBool(s, QStringLiteral("OptionScripted"), false);
        TDBPlanOption* opt = options.AddWithValues(
            o.ReadInteger(s, QStringLiteral("OptionID"), n), o.ReadInteger(s, QStringLiteral("Order"), n - 1), stripName(written), &descrip,
            o.ReadFloat(s, QStringLiteral("ClientPercent"), 0), o.ReadFloat(s, QStringLiteral("SpousePercent"), 0),
            rangedOptionValue(o, s, QStringLiteral("SpousePercentMethod"), 1) == 1 ? TDBSpousePercentMethod::dbspmUmodifiedOption
                                                                                   : TDBSpousePercentMethod::dbspmReducedOption,
            o.ReadInteger(s, QStringLiteral("GuaranteeCount"), 0), scripted);
        opt->ShortName = shortName(o.ReadString(s, QStringLiteral("ShortName"), QString()), opt->Name);
        opt->FullName = written;
        opt->PercentOfOptionCalcMethod = rangedOptionValue(o, s, QStringLiteral("PercentOfOptionCalcMethod"), 2);
        opt->CalcPercentOfAltOptionName = o.ReadString(s, QStringLiteral("CalcPercentOfAltOptionName"), QString());
        opt->PercentOfOptionDisplay = rangedOptionValue(o, s, QStringLiteral("PercentOfOptionDisplay"), 2);
        opt->DBPercentOfOptionCustomText = o.ReadString(s, QStringLiteral("DBPercentOfOptionCustomText"), QString());
        if (scripted) {
            opt->TMSScript = expand(core::URLDecodeText(o.ReadString(s, QStringLiteral("TMSScript"), QString())), opt->ScriptLineAdjs());
            opt->EditPrimaryPercent = o.ReadBool(s, QStringLiteral("EditPrimaryPercent"), false);
            opt->EditClientPercent = o.ReadBool(s, QStringLiteral("EditClientPercent"), false);
            opt->EditSpousePercent = o.ReadBool(s, QStringLiteral("EditSpousePercent"), false);
            opt->EditSpouseDollar = o.ReadBool(s, QStringLiteral("EditSpouseDollar"), false);
            opt->MinCustomSpousePercent = o.ReadFloat(s, QStringLiteral("MinSpousePercent"), 100);
            opt->MaxCustomSpousePercent = o.ReadFloat(s, QStringLiteral("MaxSpousePercent"), 100);
        }
        // A section without a table keeps the option's empty table.
        if (o.ValueExists(s, QStringLiteral("VERSION")) || o.ValueExists(s, QStringLiteral("ClientAges")))
            opt->Table().LoadFromINIFile(o, s);
    }
    p.DefaultOptions.Clear();
    const QString d = QStringLiteral("DefaultOptions");
    for (int i = 0, n = BoundedCount(o, d); i < n; ++i) {
        const QString name = o.ReadString(d, QStringLiteral("Name_%1").arg(i), QString()).trimmed();
        if (name.isEmpty())
            continue;
        if (options.IndexByFullName(name) >= 0 || name.compare(primary.FullName, Qt::CaseInsensitive) == 0)
            p.DefaultOptions.Add(name);
    }
    p.NumberOptions();
    if (o.ReadBool(os, QStringLiteral("UseCustomCalcOrder"), false)) {
        const QString co = QStringLiteral("DBOptionsCalcOrder");
        for (int i = 0, n = BoundedCount(o, co); i < n; ++i) {
            const QString name = o.ReadString(co, QStringLiteral("Name_%1").arg(i), QString()).trimmed();
            if (name.isEmpty()) {
                p.NumberOptions();
                break;
            }
            if (TDBPlanOption* opt = options.ByName(name))
                opt->CalcOrder = i + 1;
        }
    }
}

void TPensionFactory::LoadReportSettings(TDBPlan& p, const core::MemIni& ini)
{
    TDBPrintingCfg& cfg = p.Printing;
    cfg.Active = ini.ReadBool(QStringLiteral("PensionReportCfg"), QStringLiteral("Active"), false);
    if (cfg.Active)
        for (int i = 0; i < kPrintItemCount; ++i) {
            const QString s = QStringLiteral("PensionReportCfg_") + QLatin1String(kReportItems[i]);
            TDBPrintItemCfg& item = cfg.Items(i);
            item.PrintOption = rangedOptionValue(ini, s, QStringLiteral("PrintOption"), prioDoNotPrint);
            if (item.PrintOption == prioCustomText)
                item.CustomText = core::URLDecodeText(ini.ReadString(s, QStringLiteral("CustomText"), QString()));
        }
    for (int i = 0, n = BoundedCount(ini, QStringLiteral("CustomItems")); i < n; ++i) {
        const QString s = QStringLiteral("CustomItem_%1").arg(i);
        if (rangedOptionValue(ini, s, QStringLiteral("PrintOption"), prioDoNotPrint) == prioDoNotPrint)
            continue;
        const int indent = ini.ReadInteger(s, QStringLiteral("ItemIndent"), 0);
        cfg.CustomItems.Add(rangedOptionValue(ini, s, QStringLiteral("CustomItemType"), pcitText), indent >= 0 && indent <= 2 ? indent : 2,
                            core::URLDecodeText(ini.ReadString(s, QStringLiteral("CustomText"), QString())));
    }
}

void TPensionFactory::LoadTerms(TDBPlan& p, const core::MemIni& ini)
{
    for (int t = 0; t < EnumCount<TDBPlanTerminology>(); ++t) {
        const QString s = QStringLiteral("DBTerminology_%1").arg(t);
        if (!ini.ReadBool(s, QStringLiteral("Override"), false))
            continue;
        const QString term = ini.ReadString(s, QStringLiteral("NewTerm"), QString());
        if (!term.isEmpty())
            p.Terms().Add(static_cast<TDBPlanTerminology>(t), term, ini.ReadString(s, QStringLiteral("NewAbbr"), QString()));
    }
}

} // namespace qarn::plans
