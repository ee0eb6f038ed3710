// Vocabulary records: rate equivalents, script-constant streams and names, option-routine text,
// accumulation dates and the state table.
#include "plans/vocabulary/vocabulary_records.h"

#include "core/clock.h"

#include <gtest/gtest.h>

using namespace qarn::plans;
using qarn::core::Variant;

namespace {

TEST(VocabularyRecords, RateEquivalents)
{
    TROREquivalents cache;
    EXPECT_NEAR(cache.GetRates(7, 366, true), 1.07, 1e-12);
    EXPECT_NEAR(cache.GetRates(7, 365, false), 1.07, 1e-12);
    EXPECT_NEAR(cache.GetRates(7, 1, false), std::pow(1.07, 1.0 / 365), 1e-15);
    EXPECT_NEAR(cache.GetRates(7, 400, true), std::pow(std::pow(1.07, 1.0 / 366), 400), 1e-12);
    cache.GetRates(7.00005);
    EXPECT_EQ(cache.Count(), 1);
    cache.Add(8);
    EXPECT_EQ(cache.Count(), 2);
}

TEST(VocabularyRecords, ScriptConstantStreamAndNames)
{
    TScriptConst c;
    c.ScriptConstID = 12;
    c.Domain = TScriptConstDomain::scdPlan;
    c.StateID = 78;
    c.PlanID = 156;
    c.Name = QString::fromUtf8("Rate \u00e9");
    c.Descrip = QString(200, QLatin1Char('x')); // a length over 127 takes two length bytes
    c.SetDataType(TScriptConstDataType::scdtFloat);
    c.Value = Variant(2.75);
    c.Active = false;
    c.NextUpdate = qarn::core::DateTime(46000.5);
    const QByteArray stream = c.SaveToStream();
    TScriptConst back;
    back.LoadFromStream(stream);
    EXPECT_EQ(back.ScriptConstID, 12);
    EXPECT_EQ(back.Domain, TScriptConstDomain::scdPlan);
    EXPECT_EQ(back.Name, c.Name);
    EXPECT_EQ(back.Descrip.size(), 200);
    EXPECT_DOUBLE_EQ(back.Value.toDouble(), 2.75);
    EXPECT_FALSE(back.Active);
    EXPECT_DOUBLE_EQ(back.NextUpdate.serial(), 46000.5);

    TScriptConst same;
    same.Name = "kept";
    same.LoadFromStream(QByteArray(1, '\0'));
    EXPECT_EQ(same.Name, "kept");
    QByteArray bad;
    bad.append(char(5)).append(QByteArray("\0\0\0\0", 4)).append(char(6)).append(char(3)).append("abc");
    TScriptConst integer;
    integer.LoadFromStream(bad);
    EXPECT_EQ(integer.Value.toInt(), 0);

    TScriptConst s;
    s.Value = Variant(QStringLiteral("text"));
    s.SetDataType(TScriptConstDataType::scdtInteger);
    EXPECT_TRUE(s.Value.isNull());

    TScriptConsts list;
    for (const char* expected : {"New_Constant", "New_Constant_1", "New_Constant_2"}) {
        auto made = list.CreateScriptConst(TScriptConstDomain::scdState, 78, -1);
        EXPECT_EQ(made->Name, expected);
        EXPECT_EQ(made->Value.toString(), "None");
        list.Add(std::move(made));
    }
}

TEST(VocabularyRecords, OptionRoutineTextAndDates)
{
    TDBOptionCalcInfo none{TScriptProcType::sptFunction, "CalcMonthlyDollar", 1, "", "Monthly value"};
    EXPECT_EQ(none.ProcText(), "function CalcMonthlyDollar;\rbegin\r  // Monthly value\r\rend;");
    TDBOptionCalcInfo two{TScriptProcType::sptMethod, "AfterCalcOption", 2, "aValue, aAge", ""};
    EXPECT_EQ(two.VariCount(), 2);
    EXPECT_EQ(two.VariName(1), "aAge");
    EXPECT_EQ(two.VariName(5), "");
    EXPECT_EQ(two.ProcText(), "var\r  aValue;\r  aAge;\rprocedure AfterCalcOption;\rbegin\r\rend;");

    TAccumDate d;
    d.AssignDates(qarn::core::EncodeDate(2024, 12, 15), qarn::core::EncodeDate(2025, 1, 15));
    EXPECT_TRUE(d.IsLeapYear);
    EXPECT_EQ(d.Quarter, 4);
    EXPECT_EQ(d.NextQuarter, 1);
    EXPECT_TRUE(d.LastInYear);
    EXPECT_TRUE(d.HasDeposit);
    EXPECT_EQ(d.CommaText().count('\t'), TAccumDate::LogHeader().count('\t'));

    EXPECT_EQ(StateTable().size(), 51u);
    EXPECT_STREQ(StateTable()[47].Abbr, "DC");
    EXPECT_FALSE(StateTable()[47].IsState);
    qarn::core::FixedClock clock(qarn::core::EncodeDate(2026, 3, 1));
    qarn::core::DateTime lo, hi;
    GetRestrictDistDateRange(2030, lo, hi);
    EXPECT_EQ(hi, qarn::core::EncodeDate(2080, 12, 31));
    EXPECT_EQ(lo, qarn::core::EncodeDate(2026, 3, 1));
}

} // namespace
