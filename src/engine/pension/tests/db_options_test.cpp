// The payout options of a defined-benefit account on the sample Ohio plan (single life, joint and
// 100% and 50% survivor by option table, ten years certain): values, selection, customizations
// saved with the client, and the notes of option-table problems.
#include "core/mem_ini.h"
#include "support/pension_household.h"

#include <gtest/gtest.h>

using namespace qarn::engine;
using namespace qarn::engine::test;
using namespace qarn::plans;

namespace {
struct OhioCouple : Household {
    OhioCouple() : Household(183)
    {
        client.SetSpousesDOB(EncodeDate(1968, 1, 15));
        client.fixedRetireYOS = 32; // unreduced at any age with 32 years
    }
    TDBActOption* option(int aID) { return static_cast<TDBActOption*>(act->Options().ByID(aID)); }
    // One table cell for every age: the option pays aPercent of the single-life benefit.
    void flatTable(int aID, double aPercent)
    {
        qarn::core::MemIni ini;
        const QString s = QStringLiteral("T");
        ini.WriteString(s, QStringLiteral("VERSION"), QStringLiteral("1"));
        ini.WriteString(s, QStringLiteral("OptionRequiresSpouseDOB"), QStringLiteral("1"));
        ini.WriteString(s, QStringLiteral("ClientAges"), QStringLiteral("62"));
        ini.WriteString(s, QStringLiteral("SpouseAges"), QStringLiteral("60"));
        ini.WriteString(s, QStringLiteral("OptionValues62"), QString::number(aPercent, 'f', 2));
        plan().Options().ByID(aID)->Table().LoadFromINIFile(ini, s);
    }
};
} // namespace

// The arithmetic of a joint-and-50%-survivor annuity as plan documents state it (IRS Publication
// 575, "Joint and survivor annuities": the reduced lifetime benefit, and a survivor benefit of a
// percentage of it): an option factor of 0.9750 on 1,833.33 a month pays the member 1,787.50 and
// the survivor 893.75.
TEST(DBOptions, JointAndFiftyPercentSurvivor)
{
    OhioCouple h;
    h.flatTable(2, 97.50);
    h.act->SetPrePenaltyValue(M(1833.33 * 12));
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), M(1833.33));
    TDBActOption* js50 = h.option(2);
    ASSERT_TRUE(js50);
    EXPECT_TRUE(js50->Visible);
    EXPECT_NEAR(js50->PercentOfPrimary(), 97.5, 1e-4);
    EXPECT_EQ(js50->MonthlyValue(), M(1787.50));
    EXPECT_EQ(js50->SpouseValue(), M(893.75));
    EXPECT_DOUBLE_EQ(js50->SpousePercent(), 50);
    EXPECT_EQ(js50->MonthlyCost(), M(1833.33 - 1787.50));
    // The member's value after the spouse's death pops up to the single-life benefit.
    EXPECT_TRUE(js50->ClientValuePopsUpToPrimary());
    EXPECT_EQ(js50->ClientValue(), M(1833.33));
    EXPECT_EQ(js50->AnnualValue(), M(1787.50 * 12));
    EXPECT_TRUE(h.act->PrimaryOption()->IsHighestMonthlyValue());
    // An option without a table value pays nothing rather than a negative benefit, and is not
    // offered.
    OhioCouple bare;
    qarn::core::MemIni empty;
    empty.WriteString(QStringLiteral("T"), QStringLiteral("VERSION"), QStringLiteral("1"));
    bare.plan().Options().ByID(3)->Table().LoadFromINIFile(empty, QStringLiteral("T"));
    bare.act->SetPrePenaltyValue(M(1833.33 * 12));
    EXPECT_EQ(bare.option(3)->MonthlyValue(), Money());
    EXPECT_FALSE(bare.option(3)->Visible);
}

// The ten years certain option of the sample Ohio plan pays from its own table (by the member's
// age only), 97 % of the single-life benefit at 65.
TEST(DBOptions, TheTenYearsCertainOptionPaysFromItsTable)
{
    OhioCouple h;
    h.retireAt(65, 1);
    h.act->SetPrePenaltyValue(M(24000));
    TDBActOption* certain = h.option(3);
    ASSERT_TRUE(certain);
    EXPECT_FALSE(h.plan().Options().ByID(3)->Table().RequiresSpouseDOB);
    EXPECT_NEAR(certain->PercentOfPrimary(), 97.0, 0.05) << h.act->SurvivorBenefitClientAge();
    EXPECT_EQ(certain->MonthlyValue(), qarn::core::MoneyRoundCurrency(Money::fromDouble(2000 * certain->PercentOfPrimary() / 100)));
    EXPECT_TRUE(certain->Visible);
    EXPECT_EQ(certain->ClientValue(), certain->MonthlyValue()) << "the member keeps the whole benefit";
}

TEST(DBOptions, SelectionAndDefault)
{
    OhioCouple h;
    h.act->SetPrePenaltyValue(M(24000));
    ASSERT_EQ(h.act->Options().Count(), 4);
    EXPECT_EQ(h.act->ActiveOptionIdx(), 0); // the plan's default: "Single Life Annuity"
    h.act->SetActiveOptionID(2);
    EXPECT_EQ(h.act->ActiveOptionName(), h.option(2)->Name());
    EXPECT_EQ(&h.act->MonthlyValues(), &h.option(2)->MonthlyValues());
    // A hidden option falls back to the default.
    h.option(1)->Visible = false;
    h.act->SetActiveOptionIdx(h.act->Options().IndexByID(1));
    EXPECT_EQ(h.act->ActiveOptionIdx(), 0);
    // Visible index 1 with option 1 hidden is the J&S 50% option at list index 2.
    h.act->SetActiveOptionVisibleIdx(1);
    EXPECT_EQ(h.act->ActiveOptionID(), 2);
    // Default names that match no visible option: the primary option.
    h.plan().DefaultOptions.Clear();
    h.plan().DefaultOptions.Add(QStringLiteral("Not an option"));
    EXPECT_EQ(h.act->DefaultOptionIndex(), 0);

    qarn::core::StringList list;
    h.act->GetOptionList(list, false);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0], QStringLiteral("Single Life Annuity"));

    // Without a spouse the survivor options are not offered.
    Household single(183);
    single.client.fixedRetireYOS = 32;
    single.act->SetPrePenaltyValue(M(24000));
    single.act->FAS();
    EXPECT_FALSE(single.act->Options().ByID(1)->Visible);
    EXPECT_TRUE(single.act->Options().ByID(3)->Visible);
}

TEST(DBOptions, SurvivorPercentAndDollarLimits)
{
    OhioCouple h;
    h.act->SetPrePenaltyValue(M(24000));
    TDBActOption* js = h.option(2);
    QString msg;
    js->SetSpousePercent(250, msg);
    EXPECT_DOUBLE_EQ(js->SpousePercent(), 100);
    EXPECT_EQ(msg, QStringLiteral("The spouse's percent is above the maximum allowed value of 100%. The percentage has been set "
                                  "to the maximum value."));
    double v = -1;
    EXPECT_TRUE(TDBActBaseOption::GetPresonSetPercentErrorMsg(false, v, 0, 100).isEmpty());
    EXPECT_DOUBLE_EQ(v, -1);
    EXPECT_TRUE(js->SpousePercentCustomized());
    EXPECT_TRUE(h.act->OptionsCustomized());

    // A survivor amount of half the single-life benefit on the primary option is 50%.
    TDBActPrimaryOption* p = h.act->PrimaryOption();
    p->SetSpouseDollar(M(1000), msg);
    h.act->Changed();
    EXPECT_EQ(p->SpouseValue(), M(1000));
    EXPECT_DOUBLE_EQ(p->SpousePercent(), 50);
    EXPECT_THROW(p->SetPercentOfPrimary(50), qarn::core::EQARNError);
}

TEST(DBOptions, AnnualMaximumAndDivorceReduction)
{
    OhioCouple h;
    h.act->SetPrePenaltyValue(M(36000));
    h.crediting().MaxAnnualBenefitDollar = M(30000);
    h.act->Changed();
    EXPECT_EQ(h.act->PrimaryOption()->MonthlyValue(), M(2500));
    bool noted = false;
    for (int i = 0; i < h.act->Notations().Count(); ++i)
        noted |= h.act->Notations().ID(i) == 1004 &&
                 h.act->Notations().Text(i).startsWith(QStringLiteral("The calculated annual value ($36,000)"));
    EXPECT_TRUE(noted);

    struct Case {
        int method;
        double percent, dollar, percentYOS;
        double expected; // monthly reduction of 3,000.00
    };
    const Case cases[] = {{1, 25, 0, 0, 750}, {2, 0, 400, 0, 400}, {3, 50, 0, 16, 750}, {3, 50, 0, 64, 1500}, {0, 50, 0, 0, 0}};
    for (const auto& c : cases) {
        OhioCouple k;
        k.act->SetPrePenaltyValue(M(36000));
        k.act->SetDivorceReduceMethod(c.method);
        k.act->SetDivorceReducePercent(c.percent);
        k.act->SetDivorceReduceDollar(M(c.dollar));
        k.act->SetDivorcePercentYOS(c.percentYOS);
        EXPECT_EQ(k.act->PrimaryOption()->MonthlyDivorceReduct(), M(c.expected)) << c.method << " " << c.percentYOS;
        EXPECT_EQ(k.act->PrimaryOption()->MonthlyValue(), M(3000 - c.expected));
    }
}

TEST(DBOptions, CustomValuesSavedWithTheClientAndNotCarriedToAnotherPlan)
{
    OhioCouple h;
    h.act->SetPrePenaltyValue(M(24000));
    QByteArray plain;
    h.act->SaveCustomValuesToStream(plain);
    EXPECT_EQ(QString::fromUtf8(plain).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              QStringList({QStringLiteral("VERSION=1"), QStringLiteral("ActiveOptionID=0")}));

    h.act->SetActiveOptionID(2);
    h.option(2)->SetMonthlyValue(M(1900));
    QByteArray saved;
    h.act->SaveCustomValuesToStream(saved);
    EXPECT_TRUE(QString::fromUtf8(saved).contains(QStringLiteral("OPTION_2=2,")));

    OhioCouple other;
    other.act->SetPrePenaltyValue(M(24000));
    other.act->LoadCustomValuesFromStream(saved);
    EXPECT_EQ(other.act->ActiveOptionID(), 2);
    EXPECT_EQ(other.option(2)->MonthlyValue(), M(1900));
    EXPECT_TRUE(other.option(2)->Customized());

    // Loading clears what was customized before; a bad ActiveOptionID keeps the default.
    other.act->LoadCustomValuesFromStream(QByteArray("VERSION=1\nActiveOptionID=x\nOPTION_1_SPOUSE_PERCENT=\n"));
    EXPECT_EQ(other.act->ActiveOptionID(), 2);
    EXPECT_FALSE(other.act->OptionsCustomized());

    // The person's plan changes: the other plan starts without the first plan's choices.
    other.act->SetPlan(PensionPlanData().GetFreshPensionPlan(156));
    EXPECT_FALSE(other.act->OptionsCustomized());
    EXPECT_EQ(other.act->ActiveOptionIdx(), other.act->DefaultOptionIndex());
    EXPECT_EQ(other.act->PlanID(), 156);
}

TEST(DBOptions, OptionTableProblemsBecomeNotes)
{
    OhioCouple h;
    h.client.SetSpousesDOB(EncodeDate(1990, 1, 15)); // 38: below both tables' spouse ages
    h.act->SetPrePenaltyValue(M(24000));
    h.act->FAS();
    int found = 0;
    for (int i = 0; i < h.act->Notations().Count(); ++i)
        if (h.act->Notations().ID(i) == 4000) {
            ++found;
            EXPECT_TRUE(h.act->Notations().Text(i).contains(QStringLiteral("out of range (below) the survivor benefit option "
                                                                           "table for")));
            EXPECT_TRUE(h.act->Notations().Text(i).contains(QStringLiteral(" and ")));
        }
    EXPECT_EQ(found, 1);
}

TEST(DBOptions, MonthlyScheduleLookUps)
{
    TPensionMonthlyValuesList list;
    DateTime d = EncodeDate(2030, 1, 31);
    for (int i = 0; i < 100; ++i, d = qarn::core::NextMonthLastDay(d))
        list.Add(d, 30, false, 65, 63, M(100));
    EXPECT_EQ(list.TotalIncome(), M(10000));
    EXPECT_EQ(list.IncomeThroughDate(EncodeDate(2030, 12, 31)), M(1200));
    const DateTime upper = list.Items(87).Date;
    ASSERT_TRUE(list.ItemByDate(upper));
    EXPECT_EQ(list.ItemByDate(upper)->Date, upper);
    EXPECT_EQ(list.ItemByDate(upper - 3), nullptr);
    EXPECT_EQ(list.IndexOfDate(upper), 87);
    EXPECT_EQ(list.ItemByDate(EncodeDate(2029, 1, 1)), nullptr);
}
