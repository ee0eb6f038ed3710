// The paycheck's companions: local-tax wording, deduction items as text, contribution changes
// in INI text, the report lines.
#include "paycheck/paycheck_value_prompts.h"
#include "support/paycheck_fixtures.h"

#include <gtest/gtest.h>

using namespace qarn::paycheck;
using namespace qarn::paycheck::testing;
using qarn::core::Money;

TEST(PaycheckCompanions, LocalTaxDescriptionNamesEachTaxedItem)
{
    TPaycheckLocalTaxes taxes(nullptr, {}, {});
    EXPECT_EQ(taxes.GetDescription(true), "");
    taxes.Add("City")->SetTax(Dollars(12.34));
    EXPECT_EQ(taxes.GetDescription(true), "City of $12.34");
    taxes.Add("County")->SetTax(Dollars(5.5));
    EXPECT_EQ(taxes.GetDescription(false), "City of $12 and County of $6.");
    taxes.Add("School")->SetTax(Dollars(1));
    TPaycheckLocalTax* idle = taxes.Add("Idle");
    idle->SetTax(Dollars(3));
    idle->SetActive(false);
    taxes.Add("Zero");
    EXPECT_EQ(taxes.GetDescription(true), "City of $12.34; County of $5.50; and School of $1.00.");
    EXPECT_EQ(taxes.GetTaxTotal(), Dollars(12.34 + 5.5 + 1 + 3));
}

TEST(PaycheckCompanions, DeductionItemsMergeAndSurviveTheirText)
{
    TPaycheckDeductItems items;
    items.Add("Dental", Dollars(10));
    items.Add("Union, local 7", Dollars(2.25));
    TPaycheckDeductItems more;
    more.Add("dental", Dollars(5));
    more.Add("Vision", Dollars(0));
    items.AddItemsAndValues(more);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_EQ(items.ItemByName("DENTAL")->Value, Dollars(15));

    TPaycheckDeductItems back;
    back.LoadFromText(items.SaveToText() + "no comma here\r\nBad,abc\r\n");
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Items(1).Name, "Union, local 7");
    EXPECT_EQ(back.Items(1).Value, Dollars(2.25));
    EXPECT_EQ(back.Items(2).Value, Money());
    EXPECT_EQ(back.GetTotalValue(), Dollars(17.25));
}

// A Section 125 item named by the adviser takes the kind its name tells; the kind survives the
// stored text, and a line stored before items had kinds stays a premium, as it was taxed then.
TEST(PaycheckCompanions, Sec125ItemsKeepTheirKind)
{
    using K = qarn::tax::TSec125Kind;
    const struct {
        const char* name;
        K kind;
    } names[] = {{"Health Savings Account (HSA)", K::skHSA},
                 {"hsa", K::skHSA},
                 {"Child Care", K::skDependentCare},
                 {"Dependent Care FSA", K::skDependentCare},
                 {"Deductible/Co-Pays", K::skHealthFSA},
                 {"Medical FSA", K::skHealthFSA},
                 {"Major Medical", K::skPremium},
                 {"Dental", K::skPremium}};
    for (const auto& n : names)
        EXPECT_EQ(Sec125KindOfName(QString::fromLatin1(n.name)), n.kind) << n.name;

    TPaycheckDeductItems items;
    items.Add("My account", Dollars(200), K::skHSA);
    items.Add("Major Medical", Dollars(50));
    TPaycheckDeductItems back;
    back.LoadFromText(items.SaveToText());
    EXPECT_EQ(back, items);
    EXPECT_EQ(back.GetKindValue(K::skHSA), Dollars(200));
    EXPECT_EQ(back.GetKindValue(K::skPremium), Dollars(50));

    back.LoadFromText("HSA,200\r\n");
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Items(0).Kind, K::skPremium);
    EXPECT_EQ(back.Items(0).Value, Dollars(200));
}

TEST(PaycheckCompanions, ContributionChangesWriteOnlyWhatDiffersFromTheDefaults)
{
    int changes = 0;
    TPayActsContribChanges acts([&] { ++changes; });
    qarn::core::MemIni ini;
    acts.SaveToINIFile(ini, qarn::plans::TRetireActDepMethod::radmPercentOfPay);
    EXPECT_TRUE(ini.ReadSections().isEmpty());

    TPayActContribChange& c = acts.GetChanges(TPaycheckRetireAct::pra457Roth);
    c.SetIncContribMethod(qarn::plans::TSavingsActDepIncMethod::sadimIncContribPercent);
    c.SetIncLimitMethod(qarn::plans::TSavingsActIncLimiitMethod::saditMaxIncrease);
    c.SetFutureContribPercent(3.123456);
    EXPECT_DOUBLE_EQ(c.FutureContribPercent(), 3.1235);
    c.SetFutureContribMethod(qarn::plans::TRetireActDepMethod::radmMaximum);
    EXPECT_DOUBLE_EQ(c.FutureContribValue(), 0);
    EXPECT_EQ(changes, 4);
    acts.SaveToINIFile(ini, qarn::plans::TRetireActDepMethod::radmPercentOfPay);
    EXPECT_EQ(ini.ReadSections(), QStringList{"ActChanges_3"});

    TPayActsContribChanges loaded;
    loaded.LoadFromIniFile(ini, qarn::plans::TRetireActDepMethod::radmDollar);
    const TPayActContribChange& l = loaded.GetChanges(TPaycheckRetireAct::pra457Roth);
    EXPECT_EQ(l.IncLimitMethod(), qarn::plans::TSavingsActIncLimiitMethod::saditMaxIncrease);
    EXPECT_EQ(l.FutureContribMethod(), qarn::plans::TRetireActDepMethod::radmMaximum);
    EXPECT_EQ(l.IncLimitYears(), 3);
    EXPECT_EQ(loaded.GetChanges(TPaycheckRetireAct::praTSAPreTax).FutureContribMethod(), qarn::plans::TRetireActDepMethod::radmDollar);

    TPayActContribChange copy;
    copy.Assign(l);
    EXPECT_EQ(copy.IncLimitMethod(), l.IncLimitMethod());
    copy.SetChangeContrib(true);
    EXPECT_EQ(copy.IncContribMethod(), qarn::plans::TSavingsActDepIncMethod::sadimNone);
}

TEST(PaycheckCompanions, ReportLinesKeepTheirTextByKind)
{
    TPaycheckValuePrompts lines;
    TPaycheckValuePrompt* h = lines.Add(TPaycheckPromptType::pptHeader, "Gross Pay", "", true, true);
    TPaycheckValuePrompt* i = lines.Add(TPaycheckPromptType::pptIndent, "Dental", "sub", false, true);
    EXPECT_EQ(h->Prompt, "Gross Pay");
    EXPECT_EQ(i->Indent, "Dental");
    EXPECT_TRUE(i->Prompt.isEmpty());
    EXPECT_FALSE(h->GetValueBold(TPaycheckIllustrationType::pitCurrent));
    EXPECT_EQ(h->GetCustomColors(TPaycheckIllustrationType::pitWholeYear), kNoColour);
    i->SubPrompts.push_back({});
    EXPECT_EQ(lines.GetSubPromptCount(), 1);
}
