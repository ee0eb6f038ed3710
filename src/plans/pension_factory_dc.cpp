// The defined-contribution sections of a plan text.
#include "core/mem_ini.h"
#include "plans/pension_factory.h"
#include "plans/pension_plan.h"
#include "plans/plan_text_counts.h"

namespace qarn::plans {

void TPensionFactory::LoadDCPlan(TDCPlan& aPlan, const core::MemIni& aIF)
{
    aPlan.SetFundClass(RetireFunds().GetByType(TDCFundType::dcft401k));
    aPlan.AllowCustomNaming = aIF.ReadBool(QStringLiteral("Plan"), QStringLiteral("AllowCustomNaming"), false);

    const QString ee = QStringLiteral("EEContrib");
    TEEContrib& e = aPlan.EEContrib();
    if (aIF.ReadBool(ee, QStringLiteral("ContribPreTax"), true)) {
        const int method = aIF.ReadInteger(ee, QStringLiteral("Contribution Method"), 1);
        e.PreTaxMethod = method >= 0 && method < 9 ? static_cast<TDBPreTaxContribMethod>(method) : TDBPreTaxContribMethod::ptmNone;
        e.PreTaxPercent = e.PreTaxMethod == TDBPreTaxContribMethod::ptmPercent ? aIF.ReadFloat(ee, QStringLiteral("Percent"), 0) : 0;
        e.AfterTaxPercent = 0;
        e.ClearPreTaxTiers();
        if (e.PreTaxMethod == TDBPreTaxContribMethod::ptmTierredIncome) {
            const int n = BoundedCount(aIF, QStringLiteral("EEContribTier"));
            for (int i = 0; i < n; ++i) {
                const QString s = QStringLiteral("EEContribTier%1").arg(i);
                e.TieredContribs().Add(aIF.ReadFloat(s, QStringLiteral("High"), 0), aIF.ReadFloat(s, QStringLiteral("Percent"), 0));
            }
        }
    } else {
        e.PreTaxMethod = TDBPreTaxContribMethod::ptmPercent;
        e.PreTaxPercent = 0;
        e.AfterTaxPercent = aIF.ReadFloat(ee, QStringLiteral("Percent"), 0);
    }
    e.Mandatory = aIF.ReadBool(ee, QStringLiteral("Mandatory"), true);
    e.AllowElective = aIF.ReadBool(ee, QStringLiteral("AllowElective"), true);

    const QString er = QStringLiteral("ERContrib");
    TDCERContrib& c = aPlan.ERContrib();
    c.AllowCustomValues = aIF.ReadBool(er, QStringLiteral("CustomValues"), true);
    c.EditableMethods = 0;
    c.ClearTiers();
    c.SetDollarContribFreq(TEmployerDollarContribFreq::edcfNone);
    if (c.AllowCustomValues) {
        c.Percent = c.MatchPercent = c.MatchMaxPercent = c.MatchMaxDollar = 0;
        c.TierMethod = TEmployerTierMethod::etmNone;
    } else {
        c.Percent = aIF.ReadFloat(er, QStringLiteral("Percent"), 0);
        c.MatchPercent = aIF.ReadFloat(er, QStringLiteral("MatchPercent"), 0);
        c.MatchMaxPercent = aIF.ReadFloat(er, QStringLiteral("MaxPercent"), 0);
        c.MatchMaxDollar = 0;
        c.SSWB.Active = aIF.ReadBool(er, QStringLiteral("SSWB_Active"), false);
        c.SSWB.PercentBelow = aIF.ReadFloat(er, QStringLiteral("SSWB_PercentBelow"), 0);
        c.SSWB.PercentAbove = aIF.ReadFloat(er, QStringLiteral("SSWB_PercentAbove"), 0);
        c.ConditionalEEMin = aIF.ReadFloat(er, QStringLiteral("ERCondEEMinimum"), 0);
        c.ConditionalERContrib = aIF.ReadFloat(er, QStringLiteral("ERCondERContrib"), 0);
        const int method = aIF.ReadInteger(er, QStringLiteral("TierMethod"), 0);
        c.TierMethod = method >= 0 && method < 6 ? static_cast<TEmployerTierMethod>(method) : TEmployerTierMethod::etmNone;
        if (c.TierMethod != TEmployerTierMethod::etmNone) {
            const int n = BoundedCount(aIF, er);
            for (int i = 0; i < n; ++i) {
                const QString s = QStringLiteral("ERContrib%1").arg(i);
                const double high = aIF.ReadFloat(s, QStringLiteral("High"), 0);
                const double pct = aIF.ReadFloat(s, QStringLiteral("Percent"), 0);
                const double pct2 = aIF.ReadFloat(s, QStringLiteral("Percent2"), 0);
                switch (c.TierMethod) {
                case TEmployerTierMethod::etmSalary: c.AddSalaryTier(core::Money::fromDouble(high), pct); break;
                case TEmployerTierMethod::etmAge: c.AddAgeTier(high, pct); break;
                case TEmployerTierMethod::etmYOS: c.AddYOSTier(high, pct); break;
                case TEmployerTierMethod::etmPercentMatching: c.AddPercentMatchingTier(high, pct); break;
                default: c.AddYOSPercentMachingTier(high, pct, pct2); break;
                }
            }
            c.SortTiers();
        }
    }
    const int fundId = aIF.ReadInteger(QStringLiteral("PlanLimits"), QStringLiteral("PlanType"), 2);
    TBaseRetireFundTypeClass fund = RetireFunds().GetByID(fundId);
    aPlan.SetFundClass(fund ? fund : RetireFunds().DefaultFundClass());
    LoadCustomCalcs(aPlan, aIF);
    aPlan.PreTaxAllowsLoans = aIF.ReadBool(QStringLiteral("Config"), QStringLiteral("AllowPreTaxLoans"), true);
    aPlan.RothAllowsLoans = aIF.ReadBool(QStringLiteral("Config"), QStringLiteral("AllowRothLoans"), true);
    aPlan.AllowsPreRetireTx = aIF.ReadBool(QStringLiteral("Config"), QStringLiteral("AllowsPreRetireTx"), false);
}

} // namespace qarn::plans
