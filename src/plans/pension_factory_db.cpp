// The defined-benefit sections of a plan text: cash account, contributions, service purchases,
// COLA, deferral, crediting, eligibility, penalties and the salary cap.
#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"
#include "plans/pension_factory.h"
#include "plans/pension_plan.h"
#include "plans/plan_text_counts.h"

#include <cmath>

namespace qarn::plans {

namespace {
template <typename E> E clamped(const core::MemIni& ini, const QString& s, const QString& k, int def = 0)
{
    return EnumFromOrdinal<E>(ini.ReadInteger(s, k, def), static_cast<E>(0));
}
int ranged(const core::MemIni& ini, const QString& s, const QString& k, int last, int def = 0)
{
    const int v = ini.ReadInteger(s, k, def);
    return v >= 0 && v <= last ? v : 0;
}

void loadAddYOS(TDBAddYOS& a, const core::MemIni& ini, const QString& s, bool allow)
{
    a.Allow = allow;
    a.CustomPrompt = core::URLDecodeText(ini.ReadString(s, QStringLiteral("CustomPrompt"), QString()));
    a.NumDecimals = ini.ReadInteger(s, QStringLiteral("NumDecimals"), 2);
    a.MaxAddYOS = ini.ReadFloat(s, QStringLiteral("MaxAddYOS"), 99);
    a.SetAnnualizationFactor(ini.ReadFloat(s, QStringLiteral("AnnualizationFactor"), 1));
    a.InverseFactor = ini.ReadBool(s, QStringLiteral("InverseFactor"), false);
}
} // namespace

void TPensionFactory::LoadDBPlan(TDBPlan& p, const core::MemIni& ini)
{
    const QString cc = QStringLiteral("CustomCalcs");
    p.HasRetireActBalance = ini.ReadBool(cc, QStringLiteral("RetireLumpSum"), false);
    p.ReductionPrompt.StoredEnabled = ini.ReadBool(QStringLiteral("RetireLumpSum"), QStringLiteral("ShowAnnuityReductionLine"), false);
    p.ReductionPrompt.Text = ini.ReadString(QStringLiteral("RetireLumpSum"), QStringLiteral("AnnuityReductionPrompt"), QString());
    p.CashAct.Name = ini.ReadString(cc, QStringLiteral("AccountName"),
                                    ini.ReadString(QStringLiteral("CustomPensionForm"), QStringLiteral("Prompt"), QString()));
    p.CashAct.ShowRetireBalanceInReport = ini.ReadBool(cc, QStringLiteral("ShowRetireBalanceInReports"), true);
    p.CashAct.HasAccum = ini.ReadBool(cc, QStringLiteral("CashActHasAccum"), false);
    p.CashAct.ShowLumpSumPayoutOptions = ini.ReadBool(cc, QStringLiteral("ShowLumpSumPayoutOptions"), p.HasRetireActBalance);
    p.CashAct.AllowPreRetireTx = ini.ReadBool(cc, QStringLiteral("AllowPreRetireTx"), false);
    p.CashAct.AllowRetireTx = ini.ReadBool(cc, QStringLiteral("AllowRetireTx"), true);
    p.CashAct.IncludeCashActBalanceInFootnote = ranged(ini, cc, QStringLiteral("IncludeCashActBalanceInFootnote"), 2);
    p.BenePackageAsIncome = ini.ReadBool(QStringLiteral("EEContrib"), QStringLiteral("BenePkgAsIncome"), false);
    const QString cfg = QStringLiteral("Config");
    loadAddYOS(p.AddCreditingYOS, ini, QStringLiteral("AddCreditingYOS"), ini.ReadBool(cfg, QStringLiteral("AllowAddYOS"), true));
    loadAddYOS(p.AddQualifingYOS, ini, QStringLiteral("AddQualifingYOS"), ini.ReadBool(cfg, QStringLiteral("AllowAddQualifingYOS"), true));
    p.AllowAddFunds = ini.ReadBool(cfg, QStringLiteral("AllowAddFunds"), true);

    LoadDBContributions(p, ini);
    LoadDBCOLA(p, ini);
    LoadCrediting(p, ini);
    LoadDBEligibility(p, ini);
    LoadCustomCalcs(p, ini);

    const int optionsRedirect = ini.ReadInteger(QStringLiteral("Options"), QStringLiteral("RedirectID"), 0);
    if (optionsRedirect != 0) {
        core::MemIni other;
        LoadPlanText(optionsRedirect, other);
        LoadOptions(p, other);
    } else {
        LoadOptions(p, ini);
    }
    const int termsRedirect = ini.ReadInteger(QStringLiteral("DBTerminology"), QStringLiteral("RedirectID"), 0);
    if (termsRedirect != 0) {
        core::MemIni other;
        LoadPlanText(termsRedirect, other);
        LoadTerms(p, other);
    } else {
        LoadTerms(p, ini);
    }
    p.ScriptsYOSEndDate = p.ScriptContains(QStringLiteral(".ScriptedYOSEndDate"));
    p.Crediting.ScriptAllowsDateYOSMethod = p.ScriptContains(QStringLiteral(".DOE"))
                                                ? ini.ReadBool(QStringLiteral("Crediting"), QStringLiteral("ScriptAllowsDateYOSMethod"),
                                                               false)
                                                : true;
    LoadReportSettings(p, ini);
    const QString cap = QStringLiteral("SalaryCap");
    p.SalaryCap.Method = ranged(ini, cap, QStringLiteral("ValueMethod"), 2);
    p.SalaryCap.CustomValue = core::Money::fromDouble(ini.ReadFloat(cap, QStringLiteral("SalaryCapValue"), 0));
    p.SalaryCap.CustomYear = ini.ReadInteger(cap, QStringLiteral("SalaryCapYear"), 0);
    p.SalaryCap.IndexMethod = ranged(ini, cap, QStringLiteral("IndexMethod"), 5);
    p.SalaryCap.CustomCOLA = ini.ReadFloat(cap, QStringLiteral("IndexValue"), 0);
}

void TPensionFactory::LoadDBContributions(TDBPlan& p, const core::MemIni& ini)
{
    const QString s = QStringLiteral("EEContrib");
    TEEContrib& e = p.EEContrib();
    e.PromptForContrib = ini.ReadBool(s, QStringLiteral("PromptForEEContrib"), false);
    e.Mandatory = ini.ReadBool(s, QStringLiteral("Required"), true);
    e.AfterTaxPercent = ini.ReadFloat(s, QStringLiteral("AfterTaxPercent"), 0);
    const int method = ini.ReadInteger(s, QStringLiteral("Method"), 0);
    if (static_cast<unsigned>(method) > 8u)
        throw core::EQARNError(
            QStringLiteral("Employer Pre Tax Contribution Method is out of range [%1--%2; %3]").arg(0).arg(8).arg(method));
    e.PreTaxMethod = static_cast<TDBPreTaxContribMethod>(method);
    e.SetCapLastYear(ini.ReadBool(s, QStringLiteral("CapLastTier"), false));
    e.TieredContribs().Clear();
    e.YOSIncomeTiers().Clear();
    const int count = BoundedCount(ini, s);
    switch (e.PreTaxMethod) {
    case TDBPreTaxContribMethod::ptmNone: e.PreTaxPercent = 0, e.DollarOffset = 0, e.AddPercentContribAboveSSIL = 0; break;
    case TDBPreTaxContribMethod::ptmPercent:
        e.RateChanges = ini.ReadBool(s, QStringLiteral("EEContribChanges"), false);
        e.PreTaxPercent = ini.ReadFloat(s, QStringLiteral("PreTaxPercent"), 0);
        e.DollarOffset = ini.ReadFloat(s, QStringLiteral("PreTaxOffset"), 0);
        e.AddPercentContribAboveSSIL = ini.ReadFloat(s, QStringLiteral("ContribAboveSSIL"), 0);
        if (e.RateChanges) {
            e.TieredContribs().Clear();
            e.YOSIncomeTiers().Clear();
            const int n = BoundedCount(ini, QStringLiteral("EEContribChanges"));
            for (int i = 0; i < n; ++i) {
                const QString c = QStringLiteral("EEContribChanges%1").arg(i);
                e.TieredContribs().Add(ini.ReadInteger(c, QStringLiteral("Date"), 0), ini.ReadFloat(c, QStringLiteral("Percent"), 0));
            }
        }
        break;
    case TDBPreTaxContribMethod::ptmTieredYOSIncome:
        for (int i = 0; i < count; ++i) {
            const QString c = s + QString::number(i);
            e.YOSIncomeTiers()
                .Add(ini.ReadInteger(c, QStringLiteral("YOS"), 0))
                ->Tiers.Add(ini.ReadFloat(c, QStringLiteral("High"), 0), ini.ReadFloat(c, QStringLiteral("Percent"), 0));
        }
        break;
    case TDBPreTaxContribMethod::ptmDollar: break;
    default:
        for (int i = 0; i < count; ++i) {
            const QString c = s + QString::number(i);
            e.TieredContribs().Add(ini.ReadFloat(c, QStringLiteral("High"), 0), ini.ReadFloat(c, QStringLiteral("Percent"), 0));
        }
        break;
    }
}

void TPensionFactory::LoadDBCOLA(TDBPlan& p, const core::MemIni& ini)
{
    TDBCOLA& c = p.COLA();
    const QString reqs = QStringLiteral("COLAReqs");
    c.AllowOverride = ini.ReadBool(QStringLiteral("COLA"), QStringLiteral("AllowUserOverride"), true);
    c.ScriptHasCOLA = ini.ReadBool(QStringLiteral("COLA"), QStringLiteral("ScriptHasCOLA"), true);
    c.Method = ranged(ini, reqs, QStringLiteral("Method"), comCOLArray);
    c.Month = ranged(ini, reqs, QStringLiteral("Month"), 12);
    c.Prorate = ini.ReadBool(reqs, QStringLiteral("Prorate"), true);
    c.SetRate(ini.ReadFloat(reqs, QStringLiteral("Rate"), 0));
    c.SetMaxPercent(ini.ReadFloat(reqs, QStringLiteral("MaxPercent"), 0));
    c.SetMaxTotalRetireCOLA(ini.ReadFloat(reqs, QStringLiteral("MaxCOLAForRetire"), 0));
    c.HasMaxCOLAReduction = ini.ReadBool(reqs, QStringLiteral("HasMaxCOLAImpact"), false);
    c.MaxCOLAReduction = ini.ReadFloat(reqs, QStringLiteral("MaxCOLAImpact"), 0);

    const QString dr = QStringLiteral("DeferredRetirement");
    p.DeferredRetire.PlanAllows = ini.ReadBool(dr, QStringLiteral("Allow"), true);
    const QString timing = ini.ValueExists(dr, QStringLiteral("TimingCalcCrediting")) ? QStringLiteral("TimingCalcCrediting")
                                                                                      : QStringLiteral("CalcsOccur");
    p.DeferredRetire.CalcsOccur = ranged(ini, dr, timing, 1);
    p.DeferredRetire.UserSelectsCalcTimeForSeparationBefore = ini.ReadBool(dr, QStringLiteral("UserSelectsCalcTimeForSeparationBefore"),
                                                                           true);

    if (c.Method == comFlatRate || c.Method == comInflationCustom || c.Method == comNonCompoundInflation) {
        c.SetCILPercent(ini.ReadFloat(reqs, QStringLiteral("Percent"), 0));
        c.SetMinPercent(ini.ReadFloat(reqs, QStringLiteral("MinPercent"), 0));
        c.SetMaxAnnualBenefitForCOLA(core::Money::fromDouble(ini.ReadFloat(reqs, QStringLiteral("MaxDollar"), 0)));
        c.SetMaxAnnualIncrease(core::Money::fromDouble(ini.ReadFloat(reqs, QStringLiteral("MaxAnnualCOLADollarIncrease"), 0)));
    }
    c.Requirements.Clear();
    const int n = BoundedCount(ini, reqs);
    for (int i = 0; i < n; ++i) {
        const QString s = reqs + QString::number(i);
        c.Requirements.Add(ini.ReadFloat(s, QStringLiteral("Age"), 0), ini.ReadFloat(s, QStringLiteral("AgeInRetirement"), 0),
                           ini.ReadFloat(s, QStringLiteral("YOS"), 0), ini.ReadFloat(s, QStringLiteral("RetireYears"), 0));
    }
}

void TPensionFactory::LoadDBEligibility(TDBPlan& p, const core::MemIni& ini)
{
    TDBPlanEarlyRetire& er = p.EarlyRetire;
    er.Clear();
    er.YOSPenalties.Clear();
    const QString nr = QStringLiteral("NormalRequire");
    er.IncludeAddYOSInNormalRetire = ini.ReadBool(nr, QStringLiteral("IncludeAddYOS"), false);
    er.LessThanFullTimeQualifiesForFullCrediting = ini.ReadBool(nr, QStringLiteral("LessThanFullTimeQualifiesForFullYear"), false);
    er.PercentYOSQualifesForFullYear = ini.ReadFloat(nr, QStringLiteral("PercentYOSRequiredForFullQualifingYOS"), 100);
    er.QualifingMethodLessThanThreshold = ranged(ini, nr, QStringLiteral("QualifingMethodLessThanThreshold"), 1);
    er.QualifingYOSTimePeriodMethod = ranged(ini, nr, QStringLiteral("QualifingYOSTimePeriodMethod"), 1);
    const QString normalAgeKey = ini.ReadBool(nr, QStringLiteral("AllowFracAges"), false) ? QStringLiteral("AgeFrac")
                                                                                          : QStringLiteral("Age");
    for (int i = 0, n = BoundedCount(ini, nr); i < n; ++i) {
        const QString s = nr + QString::number(i);
        const double age = ini.ReadFloat(s, normalAgeKey, 0);
        const bool ssAge = age == 0 && ini.ReadBool(s, QStringLiteral("SSAge"), false);
        er.AddNormalRetireRequirements(ssAge, ini.ReadFloat(s, QStringLiteral("YOS"), 0), age,
                                       ini.ReadFloat(s, QStringLiteral("AgePlusYears"), 0));
    }
    const QString eq = QStringLiteral("EarlyRequire");
    er.Allowed = ini.ReadBool(eq, QStringLiteral("Allow"), true);
    er.ShowPenaltyWarning = ini.ReadBool(eq, QStringLiteral("ShowPenaltyWarning"), false);
    const QString earlyAgeKey = ini.ReadBool(eq, QStringLiteral("AllowFracAges"), false) ? QStringLiteral("AgeFrac")
                                                                                         : QStringLiteral("Age");
    for (int i = 0, n = BoundedCount(ini, eq); i < n; ++i) {
        const QString s = eq + QString::number(i);
        er.AddEarlyRetireRequirements(ini.ReadFloat(s, QStringLiteral("YOS"), 0), ini.ReadFloat(s, earlyAgeKey, 0),
                                      ini.ReadFloat(s, QStringLiteral("AgePlusYears"), 0),
                                      ini.ReadInteger(s, QStringLiteral("YearsUntilNormalRetireAge"), 0));
    }
    const QString ep = QStringLiteral("EarlyPenalty");
    er.UseAllYearsAgePlusYOSPenalty = ini.ReadBool(ep, QStringLiteral("UseAllYearsAgePlusYOSPenalty"), false);
    er.CalcBasis = ranged(ini, ep, QStringLiteral("EarlyCalcMethod"), 1);
    er.PenaltyAge = ini.ReadFloat(ep, QStringLiteral("EarlyCalcAge"), 62);
    const int method = ini.ReadInteger(ep, QStringLiteral("Method"), 0);
    if ((method & 0xFF) > 6)
        throw core::EQARNError(QStringLiteral("Early retirement penalty method out of range [%1]").arg(method & 0xFF));
    er.PenaltyMethod = method & 0xFF;
    er.TermMethod = ranged(ini, ep, QStringLiteral("TermMethod"), 1);
    er.PenaltyBaseOnYOS = ini.ReadBool(ep, QStringLiteral("PenaltyBasedOnYOS"), false);
    for (int i = 0, n = BoundedCount(ini, ep); i < n; ++i) {
        const QString s = ep + QString::number(i);
        const TDBPlanEarlyRetirePenaltyItem row{ini.ReadInteger(s, QStringLiteral("Months"), 0),
                                                ini.ReadFloat(s, QStringLiteral("Penalty"), 0)};
        if (er.PenaltyBaseOnYOS) {
            const int yos = ini.ReadInteger(s, QStringLiteral("YOS"), -1);
            if (ini.ReadBool(s, QStringLiteral("IsNull"), false) || yos <= 0)
                continue;
            er.YOSPenalties.FindAdd(yos)->EarlyPenalties.Add(row);
        } else {
            er.EarlyPenalty.Add(row);
        }
    }
}

void TPensionFactory::LoadCrediting(TDBPlan& p, const core::MemIni& ini)
{
    const QString cr = QStringLiteral("Crediting");
    const int version = ini.ReadInteger(cr, QStringLiteral("VERSION"), 0);
    const int v0Years = version == 0 ? ini.ReadInteger(cr, QStringLiteral("Years"), 0) : 0;
    const double v0Max = version == 0 ? ini.ReadFloat(cr, QStringLiteral("MaxPercent"), 0) : 0;
    const int dateMethod = ini.ReadInteger(cr, QStringLiteral("CreditingDateMethod"), 0);
    p.Crediting.CreditingDateMethod = dateMethod == dbdcmRangesOnStartDate ? dbdcmRangesOnStartDate : dbdcmSingle;
    p.Crediting.Clear();

    auto loadMethod = [&](TDBCrediting& c, int k, bool dated) {
        const QString s = version == 0 && k <= 0 ? cr : QStringLiteral("CreditingMethod_%1").arg(k);
        c.Clear();
        c.AgeGrid.Clear();
        if (version == 0)
            c.SetFASYears(v0Years), c.MaxPercent = v0Max;
        if (dated) {
            const int start = ini.ReadInteger(s, QStringLiteral("CreditingStartDate"), 0);
            const int end = ini.ReadInteger(s, QStringLiteral("CreditingEndDate"), 0);
            c.HasStartDate = start > 1, c.StartDate = start;
            c.HasEndDate = end > 1, c.EndDate = end < 2 ? 2147483647.0 : end;
        }
        if (version == 1) {
            c.SetFASYears(ini.ReadInteger(s, QStringLiteral("Years"), 0));
            c.MaxPercent = ini.ReadFloat(s, QStringLiteral("MaxPercent"), 0);
            c.MaxAnnualBenefitDollar = core::Money::fromDouble(ini.ReadFloat(s, QStringLiteral("MaxDollar"), 0));
        } else {
            c.MaxAnnualBenefitDollar = core::Money();
        }
        c.FASLimitMethod = clamped<TDBFASLimitMethod>(ini, s, QStringLiteral("FASLimitMethod"));
        c.FASLimitValue = core::Money::fromDouble(ini.ReadFloat(s, QStringLiteral("FASLimitDollar"), 0));
        c.FASLimitCOLA = ini.ReadFloat(s, QStringLiteral("FASLimitCOLA"), 0);
        c.FASLimitBaseYear = ini.ReadInteger(s, QStringLiteral("FASLimitBaseYear"), 0);
        c.FASLimitRoundFactor = ini.ReadFloat(s, QStringLiteral("FASLimitRoundFactor"), 1);
        c.FASVerbiage = ranged(ini, s, QStringLiteral("FASVerbiage"), 1);
        c.FASConsecutive = ini.ReadBool(s, QStringLiteral("FASConsecutive"), false);
        c.CreditingMethod = clamped<TDBPlanCreditingMethod>(ini, s, QStringLiteral("Method"));
        c.ProrateMethod = clamped<TDBCreditingProrateMethod>(ini, s, QStringLiteral("ProrateMethod"));
        c.ShowFAS = ini.ReadBool(s, QStringLiteral("ShowFAS"), false);
        c.CreditingUpperLimitMethod = clamped<TValueLimitMethod>(ini, s, QStringLiteral("CreditingUpperLimitMethod"));
        c.AddCreditingYOSMethod = clamped<TDBAddCreditingYOSMethod>(ini, s, QStringLiteral("AddCreditingYOSMethod"), 1);
        c.AddCreditingYOSCustomRate = ini.ReadFloat(s, QStringLiteral("AddCreditingYOSCustomRate"), 0);
        using M = TDBPlanCreditingMethod;
        switch (c.CreditingMethod) {
        case M::dbcmNone: return;
        case M::dbcmISS: {
            TDBPlanISSCrediting& i = c.SSIL;
            i.BelowCrediting = ini.ReadFloat(s, QStringLiteral("SSIPercentBelow"), 0);
            i.AboveCrediting = ini.ReadFloat(s, QStringLiteral("SSIPercentAbove"), 0);
            i.Factor = ini.ReadFloat(s, QStringLiteral("SSIFactor"), 0);
            i.Years = ini.ReadInteger(s, QStringLiteral("SSWBYears"), 0);
            i.UseRetireYear = ini.ReadBool(s, QStringLiteral("SSIRetireYear"), true);
            i.Round = ini.ReadBool(s, QStringLiteral("SSIRound"), false);
            i.RoundValue = ini.ReadFloat(s, QStringLiteral("SSIRoundFactor"), 0);
            i.FirstTierMethod = clamped<TDBSSIFirstTierMethod>(ini, s, QStringLiteral("SSIFirstTierMethod"));
            i.LimitFASYears = ini.ReadBool(s, QStringLiteral("SSILimtitFAS"), false);
            i.MaxFASYears = ini.ReadInteger(s, QStringLiteral("SSIMaxFASYears"), 0);
            return;
        }
        case M::dbcmAgeGrid: {
            TDBCreditingAgeTable& g = c.AgeGrid;
            g.MinAge = ini.ReadInteger(s, QStringLiteral("AgeGridAgeMin"), 0);
            g.MaxAge = ini.ReadInteger(s, QStringLiteral("AgeGridAgeMax"), 0);
            g.MinYOS = ini.ReadInteger(s, QStringLiteral("AgeGriYOSMin"), 0);
            g.MaxYOS = ini.ReadInteger(s, QStringLiteral("AgeGridYOSMax"), 0);
            const bool extra = ini.ReadBool(s, QStringLiteral("CreditingGridAllowAddCrediting"), false);
            g.AddCreditingYOS = extra ? ini.ReadFloat(s, QStringLiteral("CreditingGridAddCrediting"), 0) : 0;
            g.MaxCrediting = extra ? ini.ReadFloat(s, QStringLiteral("CreditingGridMaxCrediting"), 0) : 0;
            // Guard a damaged range: at most a lifetime of ages.
            for (int age = g.MinAge; age <= g.MaxAge && age - g.MinAge < 200; ++age) {
                TDBCreditingAge* row = g.Ages.Add(age);
                const QStringList items =
                    ini.ReadString(s, QStringLiteral("AgeGridCreditingValues_%1").arg(age), QString()).split(QLatin1Char(','));
                for (int j = 0; j < items.size(); ++j) {
                    const QString t = items[j].trimmed();
                    const int yos = g.MinYOS + j;
                    bool ok = false;
                    const double v = t.toDouble(&ok);
                    if (t.compare(QLatin1String("nil"), Qt::CaseInsensitive) == 0 || !ok || v < 0)
                        row->Years.AddNull(yos);
                    else
                        row->Years.Add(yos, v);
                }
            }
            return;
        }
        default: break;
        }
        c.AllowFractionalYears = ini.ReadBool(s, QStringLiteral("AllowFractional"), false);
        const bool numbered = ini.SectionExists(s + QLatin1Char('0'));
        const QString countSection = numbered && k > 0 ? s + QLatin1Char('_') : s;
        const int count = std::min(BoundedCount(ini, countSection), 10000);
        const bool byDate = c.CreditingMethod == M::dbcmDOEAccum || c.CreditingMethod == M::dbcmDOEMult;
        for (int i = 0; i < count; ++i) {
            const QString t = numbered ? (k > 0 ? QStringLiteral("%1_%2").arg(s).arg(i) : s + QString::number(i))
                                       : s + QChar(QLatin1Char('A').unicode() + i);
            const double ending = ini.ReadFloat(t, byDate ? QStringLiteral("Date") : QStringLiteral("Year"), 0);
            const double crediting = ini.ReadFloat(t, QStringLiteral("Crediting"), 0);
            switch (c.CreditingMethod) {
            case M::dbcmAge: c.AddAgeCrediting(ending, crediting); break;
            case M::dbcmYOSAccum:
            case M::dbcmYOSFlat: c.AddYOSCrediting(ending, crediting); break;
            case M::dbcmDOEAccum:
            case M::dbcmDOEMult: c.AddDOECrediting(ending, crediting); break;
            case M::dbcmAgePlusYOSAccum:
            case M::dbcmAgePlusYOSMultiply: c.AddAgePlusYOS(ending, crediting); break;
            case M::dbcmTierYOSWithBase:
                c.AddYOSTierWithBase(ending, crediting, ini.ReadFloat(t, QStringLiteral("BaseCrediting"), 0));
                break;
            default: break;
            }
        }
    };
    if (p.Crediting.CreditingDateMethod == dbdcmRangesOnStartDate) {
        const int ranges = std::min(ini.ReadInteger(cr, QStringLiteral("CreditingDateRangeCount"), -1), 1000);
        for (int i = 0; i < ranges; ++i)
            loadMethod(*p.Crediting.Add(), version == 0 ? i + 1 : i, true);
    } else {
        loadMethod(*p.Crediting.Add(), version == 0 ? -1 : 0, false);
    }
}

} // namespace qarn::plans
