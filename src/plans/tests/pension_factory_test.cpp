// Plan objects built from plan text: the sample plans through the cache, and the text rules of
// the factory on small plan texts.
#include "plans/pension_factory.h"

#include "core/errors.h"
#include "core/mem_ini.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan_text_counts.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::plans;

namespace {

std::unique_ptr<TPensionPlan> build(const QString& text, int id = 7, TPensionLoader loader = {})
{
    core::MemIni ini;
    ini.SetText(text);
    TPensionFactory f;
    f.SetPensionLoader(std::move(loader));
    return f.CreatePension(id, ini);
}

TEST(SamplePlans, EveryPlanBuildsFromTheCacheAndClones)
{
    TPensionPlanAbstracts plans;
    PensionManager().GetPensionPlans(plans, {}, true, false, {}, {});
    ASSERT_GE(plans.Count(), 14);
    for (int i = 0; i < plans.Count(); ++i) {
        const TPensionPlanAbstract& entry = *plans.Items(i);
        TPensionPlan* p = PensionPlanData().GetPensionPlan(entry.PlanID);
        ASSERT_TRUE(p) << entry.PlanID;
        EXPECT_EQ(p->PlanType(), entry.PlanType) << entry.PlanID;
        EXPECT_EQ(p->PlanName, entry.PlanName);
        // The short name that pages and reports print is never the name cut inside a word ("Sample 401").
        const QString shortName = p->PlanShortName();
        EXPECT_FALSE(shortName.isEmpty()) << entry.PlanID;
        if (p->PlanName.startsWith(shortName) && p->PlanName.size() > shortName.size())
            EXPECT_EQ(p->PlanName.at(shortName.size()), QLatin1Char(' ')) << entry.PlanID << " " << shortName.toStdString();
        // Every payout option that takes its value from a table has one (one without would pay 0).
        if (auto* db = dynamic_cast<TDBPlan*>(p); db && db->Options().CalcsUsePercentOfPrimary)
            for (int k = 0; k < db->Options().Count(); ++k)
                if (!db->Options().Items(k)->Scripted)
                    EXPECT_FALSE(db->Options().Items(k)->Table().ClientAges().empty())
                        << entry.PlanID << " " << db->Options().Items(k)->Name.toStdString();
        auto clone = p->CreateClone();
        EXPECT_NE(clone->CreateID(), p->CreateID());
        EXPECT_EQ(clone->PlanName, p->PlanName);
        EXPECT_EQ(clone->PlanType(), p->PlanType());
    }
    EXPECT_EQ(PensionPlanData().GetPensionPlan(183), PensionPlanData().GetPensionPlan(183));
    auto a = PensionPlanData().GetFreshPensionPlan(183), b = PensionPlanData().GetFreshPensionPlan(183);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a.get(), PensionPlanData().GetPensionPlan(183));
    EXPECT_EQ(PensionPlanData().GetPensionPlan(424242), nullptr);
    EXPECT_EQ(PensionPlanData().GetPensionPlan(10000001), nullptr); // custom plans are never cached
}

TEST(SamplePlans, DefinedBenefitPlansCarryTheirRules)
{
    auto* ohio = dynamic_cast<TDBPlan*>(PensionPlanData().GetPensionPlan(183));
    ASSERT_TRUE(ohio);
    ASSERT_EQ(ohio->Crediting.Count(), 1);
    const TDBCrediting& c = *ohio->Crediting.Items(0);
    EXPECT_EQ(c.CreditingMethod, TDBPlanCreditingMethod::dbcmYOSAccum);
    EXPECT_EQ(c.FASYears(), 5);
    ASSERT_EQ(c.Tiers().Count(), 2);
    EXPECT_DOUBLE_EQ(c.Tiers().GetHighTier(36)->Crediting, 2.5);
    EXPECT_EQ(ohio->EarlyRetire.NormalRequirements.Descrip(), QStringLiteral("67 years old and 5 YOS; or any age with 32 YOS"));
    EXPECT_EQ(ohio->COLA().Descrip(), QStringLiteral("COLA is 2.5% non-compounding."));
    EXPECT_EQ(ohio->PrimaryOption().ShortName, QStringLiteral("SLA"));
    ASSERT_EQ(ohio->Options().Count(), 3);
    TDBPlanOption* js = ohio->Options().Items(0);
    EXPECT_EQ(js->Name, QStringLiteral("Joint and 100% Survivor - J&S 100%"));
    EXPECT_TRUE(js->FullName.startsWith(QLatin1String("{JS100}")));
    EXPECT_TRUE(js->Popup());
    int msg = 0, ca = 0, sa = 0;
    const float pct = js->GetOptionTablePercent(62, 60, msg, ca, sa);
    EXPECT_GT(pct, 0.5f);
    EXPECT_LT(pct, 1.0f);
    EXPECT_EQ(ohio->DefaultOptions.Count(), 1);

    auto* texas = dynamic_cast<TDBPlan*>(PensionPlanData().GetPensionPlan(300));
    ASSERT_TRUE(texas);
    EXPECT_TRUE(texas->EarlyRetire.PenaltyBaseOnYOS);
    ASSERT_EQ(texas->EarlyRetire.YOSPenalties.Count(), 2);
    EXPECT_EQ(texas->EarlyRetire.YOSPenalties.ByYOS(31)->EarlyPenalties.GetPenaltyForAge(3), 2.0);
    EXPECT_EQ(texas->EarlyRetire.NormalRequirements.Items(1).AgePlusYOS, 80);
    EXPECT_EQ(texas->Terms().TermAbbr(TDBPlanTerminology::dbptFAS), QStringLiteral("Average Salary"));

    auto* ca2 = dynamic_cast<TDBPlan*>(PensionPlanData().GetPensionPlan(156));
    ASSERT_TRUE(ca2);
    EXPECT_EQ(ca2->SurvivorBenefitTableMethod, TDBSurvivorBenefitTableMethod::dbsbtmAgeOffset);
    EXPECT_EQ(ca2->Options().Items(0)->Table().OffsetAges().front(), -15);

    auto* offset = dynamic_cast<TDBPlan*>(PensionPlanData().GetPensionPlan(441));
    ASSERT_TRUE(offset);
    EXPECT_TRUE(offset->IsFederalPlan());
    EXPECT_EQ(offset->Options().Count(), 2); // borrowed from CSRS
    EXPECT_EQ(offset->PlanShortName(), QStringLiteral("CSRS Offset"));
    EXPECT_EQ(PensionPlanData().GetPensionPlan(440)->PlanShortName(), QStringLiteral("FERS"));

    auto* cash = dynamic_cast<TDBPlan*>(PensionPlanData().GetPensionPlan(350));
    ASSERT_TRUE(cash);
    EXPECT_TRUE(cash->HasRetireActBalance);
    EXPECT_TRUE(cash->CashAct.ShowLumpSumPayoutOptions);
    EXPECT_EQ(cash->CashAct.Name, QStringLiteral("Cash Balance Account"));
}

TEST(SamplePlans, DefinedContributionPlansAndTheScriptedPlan)
{
    auto* tiered = dynamic_cast<TDCPlan*>(PensionPlanData().GetPensionPlan(427));
    ASSERT_TRUE(tiered);
    TAccumDate d;
    d.Salary = core::Money::fromUnits(1000);
    d.YTDSalary = d.Salary;
    // 5% of pay: 30 + 10 match, plus 2% non-matching.
    EXPECT_EQ(tiered->ERContrib().PaycheckContribution(d, core::Money::fromUnits(50), {}, core::Money::fromUnits(360000)),
              core::Money::fromUnits(60));
    EXPECT_FALSE(tiered->GetERContribDescrip(QStringLiteral("None"), false).isEmpty());
    auto* dc403 = dynamic_cast<TDCPlan*>(PensionPlanData().GetPensionPlan(428));
    ASSERT_TRUE(dc403);
    EXPECT_EQ(dc403->ContribPlanType(), TDCFundType::dcft403b);
    auto* generic = dynamic_cast<TDCPlan*>(PensionPlanData().GetPensionPlan(426));
    ASSERT_TRUE(generic);
    EXPECT_TRUE(generic->ERContrib().AllowCustomValues);
    auto* s457 = dynamic_cast<TDCPlan*>(PensionPlanData().GetPensionPlan(429));
    ASSERT_TRUE(s457);
    EXPECT_EQ(s457->EEContrib().PreTaxDollarContrib(core::Money::fromUnits(60000), core::Money::fromUnits(60000), 0, 0, 0, 0, 0),
              core::Money::fromUnits(2600));

    TPensionPlan* scripted = PensionPlanData().GetPensionPlan(360);
    ASSERT_TRUE(scripted);
    EXPECT_TRUE(scripted->HasCustomCalcs());
    const auto* gv = scripted->CustomPensionCalcs().GlobalVars().ByName(QStringLiteral("gv_BenefitMultiplier"));
    ASSERT_TRUE(gv);
    EXPECT_DOUBLE_EQ(gv->Value.toDouble(), 2.1); // plan constant 1.85 plus the include's 0.25
    const auto& tables = scripted->CustomPensionCalcs().LookupTables();
    ASSERT_EQ(tables.Count(), 1);
    EXPECT_TRUE(tables.Items(0)->GetValidByIndex(1, 1));
    EXPECT_FALSE(tables.Items(0)->GetValidByIndex(1, 2)); // "-"
    EXPECT_FALSE(tables.Items(0)->GetValidByIndex(2, 2)); // short row
}

TEST(PensionFactory, CommonAndDefinedBenefitTextRules)
{
    auto bare = build(
        QStringLiteral("[Main]\r\nPlanName= Plan A (Tier 2) \r\n[Config]\r\nHasDOEStart=0\r\nDOEStart=40000\r\nYOSMethod=5\r\n"));
    EXPECT_EQ(bare->PlanType(), TPensionPlanType::pptNone);
    EXPECT_EQ(bare->PlanShortName(), QStringLiteral("Plan A"));
    EXPECT_EQ(bare->DOEStarting, -1);
    EXPECT_EQ(bare->YOSMethod, TRetireYOSMethod::rymDOE);

    try {
        build(QStringLiteral("[Main]\r\nPlanType=1\r\n[EEContrib]\r\nMethod=9\r\n"));
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Employer Pre Tax Contribution Method is out of range [0--8; 9]"));
    }
    EXPECT_THROW(build(QStringLiteral("[Main]\r\nPlanType=1\r\n[EarlyPenalty]\r\nMethod=7\r\n")), core::EQARNError);

    auto db = build(QStringLiteral(
        "[Main]\r\nPlanType=1\r\n[CustomCalcs]\r\nRetireLumpSum=1\r\n[CustomPensionForm]\r\nPrompt= Lump \r\n"
        "[EEContrib]\r\nMethod=6\r\nCount=2\r\n[EEContrib0]\r\nYOS=5\r\nHigh=1000\r\nPercent=2\r\n[EEContrib1]\r\nYOS=5\r\nHigh=-1\r\nPercent=3\r\n"
        "[COLAReqs]\r\nMethod=2\r\nPercent=9\r\n[DeferredRetirement]\r\nTimingCalcCrediting=1\r\nCalcsOccur=0\r\n"
        "[NormalRequire]\r\nCount=2\r\n[NormalRequire0]\r\nAge=0\r\nSSAge=1\r\nYOS=5\r\n[NormalRequire1]\r\nAge=65\r\nSSAge=1\r\n"
        "[EarlyPenalty]\r\nPenaltyBasedOnYOS=1\r\nCount=2\r\n[EarlyPenalty0]\r\nMonths=1\r\nPenalty=1\r\n"
        "[EarlyPenalty1]\r\nYOS=10\r\nMonths=1\r\nPenalty=2\r\n"
        "[Crediting]\r\nVERSION=1\r\n[CreditingMethod_0]\r\nMethod=2\r\nCount=30\r\n[CreditingMethod_0A]\r\nYear=10\r\nCrediting=1\r\n"
        "[CreditingMethod_0[]\r\nYear=40\r\nCrediting=3\r\n"
        "[Options]\r\nCount=3\r\n[Option1]\r\nName=One\r\n[Option2]\r\nVisible=0\r\n[Option3]\r\nName={x} Three - T\r\n"
        "[DBTerminology_1]\r\nOverride=1\r\nNewTerm=\r\n"));
    auto* p = dynamic_cast<TDBPlan*>(db.get());
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->CashAct.ShowLumpSumPayoutOptions);
    EXPECT_EQ(p->CashAct.Name, QStringLiteral(" Lump "));
    EXPECT_EQ(p->AddCreditingYOS.MaxAddYOS, 99);
    ASSERT_EQ(p->EEContrib().YOSIncomeTiers().Count(), 1);
    EXPECT_EQ(p->EEContrib().YOSIncomeTiers().Items(0)->Tiers.Count(), 2);
    EXPECT_EQ(p->COLA().CILPercent(), 0);
    EXPECT_EQ(p->DeferredRetire.CalcsOccur, 1);
    EXPECT_TRUE(p->EarlyRetire.NormalRequirements.Items(0).SSAge);
    EXPECT_FALSE(p->EarlyRetire.NormalRequirements.Items(1).SSAge);
    EXPECT_EQ(p->EarlyRetire.YOSPenalties.Count(), 1);
    const TDBCrediting& c = *p->Crediting.Items(0);
    ASSERT_EQ(c.Tiers().Count(), 30);          // missing tier sections count as zeros
    EXPECT_EQ(c.Tiers().Items(29).Ending, 40); // tier 26 lives in section "...0["
    ASSERT_EQ(p->Options().Count(), 2);
    EXPECT_EQ(p->Options().Items(1)->OptionID, 3);
    EXPECT_EQ(p->Options().Items(1)->Order, 2);
    EXPECT_EQ(p->Options().Items(1)->Name, QStringLiteral("Three - T"));
    EXPECT_EQ(p->Options().Items(1)->ShortName, QStringLiteral("Three"));
    EXPECT_EQ(p->Terms().Count(), 0);
}

TEST(PensionFactory, RedirectsAndDefinedContributionRules)
{
    const QString other = QStringLiteral(
        "[Main]\r\nPlanType=1\r\n[CustomCalcs]\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=13\r\n"
        "TMSScript=procedure+InitializePlan%3B+begin+end%3B\r\n[PensionLookupTables]\r\nCount=1\r\n[PensionLookupTables_0]\r\nName=T\r\n"
        "[Options]\r\nCount=1\r\n[Option1]\r\nName=Borrowed\r\n");
    auto loader = [&](int id, core::MemIni& ini) {
        EXPECT_EQ(id, 99);
        ini.SetText(other);
    };
    auto p = build(QStringLiteral("[Main]\r\nPlanType=1\r\n[CustomCalcs]\r\nRedirectID=99\r\nCount=1\r\n[CustomCalcs0]\r\nCalcType=4\r\n"
                                  "[Options]\r\nRedirectID=99\r\n"),
                   7, loader);
    auto* db = dynamic_cast<TDBPlan*>(p.get());
    EXPECT_EQ(db->RedirectedID, 99);
    EXPECT_TRUE(db->CustomPensionCalcs().Active(ToScriptCalc(TCustomPensionCalcTypes::cpcInitPensionPlan)));
    EXPECT_FALSE(db->CustomPensionCalcs().Active(ToScriptCalc(TCustomPensionCalcTypes::cpcAfterCalculateValue)));
    EXPECT_EQ(db->CustomPensionCalcs().LookupTables().Count(), 1);
    EXPECT_EQ(db->Options().Items(0)->Name, QStringLiteral("Borrowed"));
    try {
        build(QStringLiteral("[Main]\r\nPlanType=1\r\n[Options]\r\nRedirectID=99\r\n"));
        FAIL();
    } catch (const core::EQARNError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to load pension, pension loader not defined"));
    }

    auto dc = build(QStringLiteral("[Main]\r\nPlanType=2\r\n[EEContrib]\r\nContribPreTax=0\r\nPercent=3\r\n"
                                   "[ERContrib]\r\nCustomValues=0\r\nTierMethod=7\r\nCount=1\r\n[ERContrib0]\r\nHigh=1\r\n"
                                   "[PlanLimits]\r\nPlanType=4242\r\n"));
    auto* d = dynamic_cast<TDCPlan*>(dc.get());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->EEContrib().AfterTaxPercent, 3);
    EXPECT_EQ(d->EEContrib().PreTaxMethod, TDBPreTaxContribMethod::ptmPercent);
    EXPECT_EQ(d->ERContrib().TierMethod, TEmployerTierMethod::etmNone);
    EXPECT_EQ(d->ERContrib().TierCount(), 0);
    EXPECT_EQ(d->FundClass(), RetireFunds().DefaultFundClass());
    auto custom = build(QStringLiteral("[Main]\r\nPlanType=2\r\n[EEContrib]\r\nContribution Method=12\r\n[ERContrib]\r\nPercent=5\r\n"));
    auto* c = dynamic_cast<TDCPlan*>(custom.get());
    EXPECT_EQ(c->EEContrib().PreTaxMethod, TDBPreTaxContribMethod::ptmNone);
    EXPECT_TRUE(c->ERContrib().AllowCustomValues);
    EXPECT_EQ(c->ERContrib().Percent, 0);
}

// Damaged plan texts: every sample plan's text cut short, and counts far beyond the text, build
// a plan or raise the plan model's error; nothing hangs or crashes.
TEST(PensionFactory, DamagedPlanTextsFailCleanly)
{
    for (int id : {183, 156, 300, 360, 427, 440}) {
        core::MemIni full;
        PensionManager().GetPlanData(id, full);
        const QString text = full.GetText();
        for (int cut = 0; cut < text.size(); cut += std::max<int>(1, text.size() / 40)) {
            try {
                build(text.left(cut), id, [](int, core::MemIni&) {});
            } catch (const core::EQARNError&) {}
        }
    }
    QElapsedTimer t;
    t.start();
    auto p = build(QStringLiteral("[Main]\r\nPlanType=1\r\n[NormalRequire]\r\nCount=2000000000\r\n[EarlyPenalty]\r\nCount=2000000000\r\n"
                                  "[COLAReqs]\r\nCount=2000000000\r\n[Options]\r\nCount=2000000000\r\n"));
    // Bounded, not a race: the sanitizer build and a loaded machine take a few seconds.
    EXPECT_LT(t.elapsed(), 20000);
    EXPECT_EQ(dynamic_cast<TDBPlan*>(p.get())->EarlyRetire.NormalRequirements.Count(), kMaxPlanTextItems);
}

} // namespace
