// Custom prompt values: defaults, contribution parts, captions, copies, answers and control links.
#include "scripting/prompt_custom_values.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::scripting;

namespace {

TCustomPromptDef* def(TCustomPromptDefs& defs, TCustomEditorType t, const char* name, const char* deflt = "")
{
    TCustomPromptDef* d = defs.Add();
    d->PromptType = t;
    d->Name = QLatin1String(name);
    d->DefaultValue = QLatin1String(deflt);
    return d;
}

TEST(PromptCustomValues, DefaultsCaptionsAndContributionParts)
{
    TCustomPromptDefs defs;
    def(defs, TCustomEditorType::cetCheckbox, "chk", "True");
    TCustomPromptDef* contrib = def(defs, TCustomEditorType::cetContrib, "ee", "3");
    TCustomPromptDef* integer = def(defs, TCustomEditorType::cetInteger, "age", "65");
    integer->AllowMaxValueSelection = true;
    integer->MaxValueText = QStringLiteral("Maximum Value");
    TCustomPromptDef* combo = def(defs, TCustomEditorType::cetCheckComboBox, "pick");
    combo->DetailItems.Add(QStringLiteral("50"), QStringLiteral("Fifty"));
    combo->DetailItems.Add(QStringLiteral("75+"), QStringLiteral("Over 75"));
    def(defs, TCustomEditorType::cetFloat, "f");
    def(defs, TCustomEditorType::cetNotation, "note");
    TCustomPromptDataMgr mgr;
    mgr.LoadPrompts(&defs);
    EXPECT_TRUE(mgr.Loaded);
    TCustomPromptDatas& p = mgr.Prompts;
    EXPECT_EQ(p.GetByName("chk")->Value().toString(), QStringLiteral("1"));
    EXPECT_EQ(p.GetByName("chk")->DisplayValue(), QStringLiteral("True"));

    TCustomPromptData* ee = p.GetByName("EE");
    ee->SetValue(core::Variant(3.0));
    EXPECT_EQ(ee->ContribPercent(), 3.0);
    ee->SetContribDollar(core::Money::fromUnits(250));
    ee->SetContribMethod(TCustomContribMethod::ccmDollar);
    EXPECT_EQ(ee->Value().toMoney(), core::Money::fromUnits(250));
    ee->SetContribMethod(TCustomContribMethod::ccmPercent);
    EXPECT_EQ(ee->Value().toDouble(), 3.0);
    (void)contrib;

    TCustomPromptData* age = p.GetByName("age");
    age->MaxValue = true;
    EXPECT_EQ(age->DisplayValue(), QStringLiteral("Maximum Value"));
    EXPECT_FALSE(age->IsDefaultValue());
    age->AssignDefaultValue();
    EXPECT_FALSE(age->MaxValue);
    EXPECT_TRUE(age->IsDefaultValue());

    TCustomPromptData* pick = p.GetByName("pick");
    EXPECT_EQ(pick->GetCaptionValue(core::Variant("<50><99><75+>")), QStringLiteral("Fifty, Over 75"));
    EXPECT_EQ(pick->GetCaptionValue(core::Variant("")), QStringLiteral("None Selected"));
    p.GetByName("f")->SetValue(core::Variant(0.0));
    EXPECT_TRUE(p.GetByName("f")->IsDefaultValue());
    try {
        p.GetByName("note")->DisplayValue();
        FAIL();
    } catch (const ECustomPromptError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Unable to access GetDisplayValue for prompt: cetNotation [aValue: ]"));
    }
}

TEST(PromptCustomValues, AddKeepsValuesAndCopiesFollowNames)
{
    TCustomPromptDefs defs;
    TCustomPromptDef* a = def(defs, TCustomEditorType::cetComboBox, "a", "x");
    def(defs, TCustomEditorType::cetComboBox, "b", "y");
    TCustomPromptDatas one;
    one.Add(a)->SetValue(core::Variant("changed"));
    EXPECT_EQ(one.Add(a)->Value().toString(), QStringLiteral("changed"));
    TCustomPromptDatas two;
    two.Add(defs.Items(1));
    two.Assign(one); // "a" is not in two: nothing added
    EXPECT_EQ(two.Count(), 1);
    TCustomPromptDatas three;
    three.Add(a);
    EXPECT_TRUE(three.AssignValues(one));
    EXPECT_EQ(three.GetByName("a")->Value().toString(), QStringLiteral("changed"));
    EXPECT_FALSE(three.AssignValues(one));
}

TEST(PromptCustomValues, AnswersAndControlLinks)
{
    TPromptConfigQuestionDefs qs;
    TPromptConfigQuestionDef* q = qs.Add();
    q->QuestionID = 4;
    q->Name = QStringLiteral("Cola");
    q->Answers.Add({1, "No", "", "", false});
    q->Answers.Add({2, "Yes", "With COLA", "", true});
    q->Answers.SetDefaultAnswerID(1);
    qs.Active = true;
    TCustomQuestionAnswerValues answers;
    EXPECT_FALSE(answers.Active());
    answers.Init(&qs);
    EXPECT_TRUE(answers.Active());
    TCustomQuestionAnswerValue* v = answers.ByQuestionName("cola");
    ASSERT_NE(v, nullptr);
    v->SetAnswerID(9);
    EXPECT_EQ(v->AnswerID(), 1);
    v->SetChecked(true);
    EXPECT_EQ(v->AnswerID(), 2);
    EXPECT_EQ(v->Notation(), QStringLiteral("With COLA"));
    TCustomQuestionAnswerValues copy;
    copy.Assign(answers);
    EXPECT_EQ(copy.Count(), 0);

    QObject c1, c2;
    c1.setObjectName("edA");
    c2.setObjectName("edB");
    TPromptAndControlAssns links;
    links.Add(TClientSpouse::csClient, nullptr, &c1, true);
    links.Add(TClientSpouse::csSpouse, nullptr, &c2, true);
    EXPECT_EQ(links.ByControlName(TClientSpouse::csSpouse, "EDB")->Control, &c2);
    links.ClearPersonPrompts(TClientSpouse::csSpouse);
    EXPECT_EQ(links.Count(), 1);
    EXPECT_TRUE(links.HasControl(&c1));
    EXPECT_FALSE(links.HasControl(&c2));
}

// A link knows whether its control takes input; links whose control is gone are not found by
// control name.
TEST(PromptCustomValues, LinksDeriveHasDataAndSkipLostControls)
{
    TPromptAndControlAssns links;
    QObject plain;
    plain.setObjectName("plain");
    TPromptAndControlAssn* l = links.Add(nullptr, &plain, nullptr);
    EXPECT_EQ(l->CS, TClientSpouse::csClient);
    EXPECT_FALSE(l->HasData); // not a widget
    {
        QObject gone;
        gone.setObjectName("");
        links.Add(TClientSpouse::csSpouse, nullptr, &gone, true);
    }
    EXPECT_EQ(links.ByControlName(""), nullptr);
    EXPECT_EQ(links.ByControlName(TClientSpouse::csSpouse, ""), nullptr);
    EXPECT_EQ(links.ByControlName("PLAIN"), l);

    TCustomPromptDataMgr mgr;
    mgr.ReportVariables.Add(QStringLiteral("Rate"), QStringLiteral("5%"));
    TCustomPromptDataMgr copy;
    copy.Assign(&mgr);
    ASSERT_EQ(copy.ReportVariables.Count(), 1);
    EXPECT_EQ(copy.ReportVariables.Items(0)->Value, QStringLiteral("5%"));
    EXPECT_THROW(copy.Assign(static_cast<const TCustomPromptDataMgr*>(nullptr)), core::EQARNError);
}

// A script may clear or reload the values while the form's links to them exist: the links then
// lose their value instead of reading freed memory.
TEST(PromptCustomValues, LinksForgetValuesThatAreGone)
{
    TCustomPromptDefs defs;
    TCustomPromptDef* d = def(defs, TCustomEditorType::cetInteger, "Bonus", "3");
    TCustomPromptDataMgr mgr;
    TCustomPromptData* value = mgr.Prompts.Add(d);
    QObject editor;
    editor.setObjectName("edBonus");
    TPromptAndControlAssns links;
    TPromptAndControlAssn* link = links.Add(value, &editor, nullptr);
    EXPECT_EQ(links.ByPromptName("bonus"), link);
    EXPECT_EQ(link->Prompt(), value);

    mgr.Prompts.Clear();
    EXPECT_EQ(link->Prompt(), nullptr);
    EXPECT_EQ(link->PromptName(), QString());
    EXPECT_EQ(links.ByPromptName("Bonus"), nullptr);
    EXPECT_EQ(links.ByControlName("edBonus"), link) << "the link itself stays";

    // A copy of a value is a value of its own: each link follows its own.
    TCustomPromptData* again = mgr.Prompts.Add(d);
    TCustomPromptData copy(*again);
    TPromptAndControlAssn* toOriginal = links.Add(again, &editor, nullptr);
    TPromptAndControlAssn* toCopy = links.Add(&copy, &editor, nullptr);
    mgr.Prompts.Clear();
    EXPECT_EQ(toOriginal->Prompt(), nullptr);
    EXPECT_EQ(toCopy->Prompt(), &copy);
}

} // namespace
