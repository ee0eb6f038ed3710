// Tagged sentences of the result pages: the modifier list, possessives and articles, the
// percentage tag's decimals and article, malformed templates, and the common person tags.
#include "quickgap/gap_text_tags.h"

#include "engine/projection/retire_calcs.h"

#include <gtest/gtest.h>

namespace qarn::quickgap {
namespace {

TGapTagPerson tagPersonNamed(engine::TRetireCalcs& aCalcs, const QString& aName)
{
    TGapTagPerson p;
    p.Calcs = &aCalcs;
    p.FirstName = aName;
    return p;
}

TEST(GapTextTags, ModifiersAreParsedWithTheirPositionAndNumber)
{
    TVariableParameters params;
    EXPECT_EQ(params.Parse(QStringLiteral("<a>InflationRate<d:1>")), QStringLiteral("InflationRate"));
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params.Items(0).Param(), QStringLiteral("a"));
    EXPECT_EQ(params.Items(0).Position(), TVariablePos::vpBefore);
    EXPECT_EQ(params.Items(0).Value(), 0);
    EXPECT_EQ(params.Items(1).Param(), QStringLiteral("d"));
    EXPECT_EQ(params.Items(1).Position(), TVariablePos::vpAfter);
    EXPECT_EQ(params.Items(1).Value(), 1);
    EXPECT_EQ(params.GetDecimals(2), 1);
    EXPECT_EQ(params.IndexOfParam(QStringLiteral("D")), 1) << "names compare without case";

    EXPECT_EQ(params.Parse(QStringLiteral("Person<d:x>")), QStringLiteral("Person")) << "parsing clears the list";
    ASSERT_EQ(params.Count(), 1);
    EXPECT_EQ(params.Items(0).Value(), -1) << "a number that is not whole";
    EXPECT_EQ(params.Parse(QStringLiteral("Person<:5>")), QStringLiteral("Person"));
    EXPECT_EQ(params.Items(0).Param(), QStringLiteral(":5")) << "a leading colon is part of the name";
    EXPECT_EQ(params.Parse(QStringLiteral("Person<'s")), QStringLiteral("Person<'s")) << "an unclosed modifier stays in the name";
    EXPECT_EQ(params.Count(), 0);
}

TEST(GapTextTags, TheIssuesExamples)
{
    engine::TRetireCalcs calcs;
    struct Case {
        const char* name;
        double rate;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Chris", 0, "%Person<'s>%", "Chris\u2019"},
        {"John", 0, "%Person<'s>%", "John\u2019s"},
        {"John", 0, "%Person<\u2019s>%", "John\u2019s"},
        {"", 0, "%Person<'s>% plan", "the client\u2019s plan"},
        {"Ann", 8, "%<a>InflationRate%", "an 8%"},
        {"Ann", 11.5, "%<a>InflationRate%", "an 11.5%"},
        {"Ann", 18.25, "%<a>InflationRate%", "an 18.25%"},
        {"Ann", 3, "%<a>InflationRate%", "a 3%"},
        {"Ann", 2.26, "%InflationRate<d:1>%", "2.3%"},
        {"Ann", 2.26, "%InflationRate%", "2.26%"},
        {"Ann", 0, "%<a>Person% is here", "an Ann is here"},
        {"Yolanda", 0, "%<a>Person%", "an Yolanda"},
        {"Bob", 0, "%<a>Person%", "a Bob"},
    };
    for (const Case& c : cases) {
        calcs.Settings().SetRetireCOLA(c.rate);
        EXPECT_EQ(ExpandGapTaggedText(QString::fromUtf8(c.text), tagPersonNamed(calcs, QString::fromUtf8(c.name))),
                  QString::fromUtf8(c.expected))
            << c.text << " " << c.name;
    }
}

TEST(GapTextTags, MalformedTemplatesAndRepeatedTags)
{
    engine::TRetireCalcs calcs;
    calcs.Settings().SetRetireCOLA(3);
    const TGapTagPerson ann = tagPersonNamed(calcs, QStringLiteral("Ann"));
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("Saves 5% more"), ann), QString()) << "an unpaired percent sign";
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("For %Person2% now"), ann), QStringLiteral("Invalid Variable: Person2"));
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("For %Per son% now"), ann), QStringLiteral("Invalid Variable: Per son"));
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%Person% and %person%"), ann), QStringLiteral("Ann and Ann"));
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%InflationRate% then %Person%"), ann), QStringLiteral("3% then Ann"))
        << "the percent sign of a value starts no tag";
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%Bogus%"), ann), QStringLiteral("Unknown Tag<Bogus>"));
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%PlanName% / %DCPreROR% / %DCRetireBalance% / %DCRetireROR%"), ann),
              QStringLiteral("Tag Error #2 / Tag Error #1C / Tag Error #1B / Tag Error #1A"))
        << "a person without a plan";
}

TEST(GapTextTags, PronounsFollowGenderUnlessTheSettingsForbidThem)
{
    engine::TRetireCalcs calcs;
    TGapTagPerson p = tagPersonNamed(calcs, QStringLiteral("Dana"));
    p.Gender = core::TGender::geFemale;
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%GenderHeShe%/%GenderHisHer%/%GenderHimHer%"), p), QStringLiteral("she/her/her"));
    p.Gender = core::TGender::geMale;
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%GenderHeShe%/%GenderHisHer%/%GenderHimHer%"), p), QStringLiteral("he/his/him"));
    p.AllowGenderPronouns = false;
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%GenderHeShe%"), p), QStringLiteral("Dana"));
    p.FirstName.clear();
    p.CS = core::TClientSpouse::csSpouse;
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%GenderHisHer<'s>%"), p), QStringLiteral("the spouse\u2019s"));
}

TEST(GapTextTags, APagesOwnTagsComeFirst)
{
    engine::TRetireCalcs calcs;
    const TGapPageTagFn page = [](const QString& aTag, QString& aValue, TVariableParameters&) {
        if (aTag.compare(QStringLiteral("Person"), Qt::CaseInsensitive) != 0)
            return false;
        aValue = QStringLiteral("Page");
        return true;
    };
    EXPECT_EQ(ExpandGapTaggedText(QStringLiteral("%Person<'s>% %RetireAge%"), tagPersonNamed(calcs, QStringLiteral("Ann")), page).left(7),
              QStringLiteral("Page\u2019s "));
}

} // namespace
} // namespace qarn::quickgap
