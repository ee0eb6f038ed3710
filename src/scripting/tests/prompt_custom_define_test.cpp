// Custom prompt definitions read from a form's INI text.
#include "scripting/prompt_custom_define.h"

#include "core/errors.h"
#include "core/ini_text_escape.h"
#include "core/mem_ini.h"

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::scripting;

namespace {

struct Form {
    core::MemIni ini;
    int prompts = 0;
    QString prompt(std::initializer_list<std::pair<const char*, QString>> keys)
    {
        const QString s = QStringLiteral("CustomPrompts%1").arg(prompts++);
        for (const auto& [k, v] : keys)
            ini.WriteString(s, QLatin1String(k), v);
        ini.WriteInteger(QStringLiteral("CustomPrompts"), QStringLiteral("Count"), prompts);
        return s;
    }
    TCustomPromptDefMgr m;
    TCustomPromptDefMgr& load()
    {
        m.LoadFromINIFile(ini);
        return m;
    }
};

// Counts read from plan text are checked against what the text holds before anything is sized.
TEST(PromptCustomDefine, CountsBeyondTheTextAreRefused)
{
    const char* const cases[] = {
        "[CustomPrompts]\r\nCount=2147483647\r\n",
        "[CustomGroups]\r\nCount=2147483647\r\n",
        "[ConfigQuestions]\r\nCount=2147483647\r\n",
        "[ConfigQuestions]\r\nCount=1\r\n[ConfigQuestions_0]\r\nID=1\r\nAnswserCount=2147483647\r\n",
    };
    for (const char* text : cases) {
        core::MemIni ini;
        ini.SetText(QString::fromLatin1(text));
        TCustomPromptDefMgr mgr;
        EXPECT_THROW(mgr.LoadFromINIFile(ini), core::EConvertError) << text;
    }
}

TEST(PromptCustomDefine, EmptyDocumentGivesAnEmptyForm)
{
    core::MemIni ini;
    TCustomPromptDefMgr m;
    m.LoadFromINIFile(ini);
    EXPECT_TRUE(m.ShowGroupCaption);
    EXPECT_FALSE(m.HasScript());
    EXPECT_FALSE(m.HasCustomInput());
    EXPECT_FALSE(m.Questions.Active);
}

TEST(PromptCustomDefine, GroupsAndPromptKinds)
{
    Form f;
    f.ini.WriteInteger("CustomGroups", "Count", 2);
    f.ini.WriteInteger("CustomGroups0", "GroupID", 3);
    f.ini.WriteString("CustomGroups0", "Name", "  Pay  ");
    f.ini.WriteInteger("CustomGroups1", "GroupID", 3);
    f.ini.WriteString("CustomGroups1", "GroupName", "Later");
    f.ini.WriteString("CustomGroups1", "GroupCaption", "Later caption");
    f.ini.WriteString("CustomForm", "TMSScript", core::URLEncodeText("begin\r\nend."));
    f.prompt({{"PromptType", "13"},
              {"Name", "a"},
              {"GroupID", "7"},
              {"Details", "A,B,C"},
              {"DefaultValue", "b"},
              {"PensionPortalCustomPromptValueMethod", "5"},
              {"Caption", "Cap"}});
    f.prompt({{"PromptType", "0"}, {"Name", "b"}, {"GroupID", "-2"}, {"Details", "A,B,C"}, {"DefaultValue", "x"}});
    f.prompt({{"PromptType", "0"}, {"Name", "c"}, {"GroupID", "3"}});
    f.prompt({{"PromptType", "2"}, {"Name", "d"}, {"DefaultValue", "12.5"}, {"Min", "3.9"}});
    f.prompt({{"PromptType", "3"}, {"Name", "e"}, {"DefaultValue", "abc"}, {"Min", "2.5"}});
    f.prompt({{"PromptType", "1"}, {"Name", "f"}, {"DefaultValue", "tRUE"}});
    f.prompt({{"PromptType", "9"}, {"Name", "g"}, {"DefaultValue", "55"}});
    f.prompt({{"PromptType", "4"}, {"Name", "h"}, {"PromptVisible", "0"}});
    TCustomPromptDefMgr& m = f.load();
    ASSERT_EQ(m.Groups.Count(), 1);
    EXPECT_EQ(m.Groups.GroupCaption(3), QStringLiteral("Later caption"));
    EXPECT_EQ(m.GUIScript, (QStringList{"begin", "end."}));
    auto def = [&](const char* n) { return m.PromptDefs.GetByName(QLatin1String(n)); };
    EXPECT_EQ(def("a")->PromptType, TCustomEditorType::cetComboBox);
    EXPECT_EQ(def("a")->GroupID, 0);
    EXPECT_EQ(def("a")->DefaultValue, QStringLiteral("b"));
    EXPECT_EQ(def("a")->PensionPortalValueMethod, TCustomPensionPortalPromptValueMethod::cpppvmDisplay);
    EXPECT_EQ(def("a")->PensionPortalCaption, QStringLiteral("Cap"));
    EXPECT_EQ(def("b")->GroupID, -2);
    EXPECT_EQ(def("b")->DefaultValue, QStringLiteral("A"));
    EXPECT_EQ(def("c")->DefaultValue, QString());
    EXPECT_EQ(def("c")->GroupID, 3);
    EXPECT_EQ(def("d")->DefaultValue, QStringLiteral("3"));
    EXPECT_EQ(def("d")->DefaultVarValue().toInt(), 3);
    EXPECT_EQ(def("e")->DefaultValue, QStringLiteral("2.5"));
    EXPECT_EQ(def("f")->GetDefaultValue(), QStringLiteral("1"));
    EXPECT_EQ(def("g")->DefaultValue, QStringLiteral("0"));
    EXPECT_TRUE(def("h")->Visible);
    EXPECT_TRUE(def("g")->EffectsRetireElgibility);
    EXPECT_FALSE(def("h")->EffectsRetireElgibility);
    EXPECT_FALSE(m.PromptDefs.AllPromptsHaveGroups());
    TCustomPromptDefMgr copy;
    copy.Assign(m);
    ASSERT_EQ(copy.PromptDefs.Count(), m.PromptDefs.Count());
    EXPECT_EQ(copy.PromptDefs.Items(0)->Prompts, &copy.PromptDefs);
    EXPECT_EQ(copy.PromptDefs.GetByName("d")->DefaultValue, QStringLiteral("3"));
    EXPECT_EQ(copy.Groups.GroupCaption(3), QStringLiteral("Later caption"));
}

TEST(PromptCustomDefine, AnalysisNotesAndAccounts)
{
    Form f;
    const QString p = f.prompt({{"PromptType", "3"},
                                {"Name", "x"},
                                {"AnalysisActive", "1"},
                                {"AnalysisActMethod", "2"},
                                {"AnalysisActCount", "3"},
                                {"AnalysisAssumCount", "2"}});
    f.ini.WriteInteger(p + "_Act_0", "ID", 5);
    f.ini.WriteString(p + "_Act_0", "Name", "Main");
    f.ini.WriteInteger(p + "_Act_1", "ID", 5);
    f.ini.WriteString(p + "_Act_1", "Name", "Duplicate");
    f.ini.WriteString(p + "_Act_2", "Name", "No ID");
    f.ini.WriteBool(p + "_CustomAssum_0", "AssumActive", true);
    f.ini.WriteInteger(p + "_CustomAssum_0", "AssumKind", 2);
    f.ini.WriteString(p + "_CustomAssum_0", "AnalysisNote", core::URLEncodeText("note, one"));
    f.ini.WriteBool(p + "_CustomAssum_1", "AssumActive", true);
    f.ini.WriteInteger(p + "_CustomAssum_1", "AssumKind", 4);
    TCustomPromptDefMgr& m = f.load();
    const TCustomPromptDef* d = m.PromptDefs.Items(0);
    ASSERT_EQ(d->AnalysisActs.Count(), 1);
    EXPECT_EQ(d->AnalysisActs.Items(0)->Name, QStringLiteral("Main"));
    EXPECT_EQ(d->AnalysisNotes.CustomCount(), 1);
    EXPECT_EQ(d->AnalysisNotes.CustomItem(0)->Descirp, QStringLiteral("note, one"));
    EXPECT_EQ(d->AnalysisName, QStringLiteral("unassigned"));
}

TEST(PromptCustomDefine, ConfigurationQuestionsAndDefaultAnswers)
{
    core::MemIni ini;
    ini.WriteInteger("ConfigQuestions", "Count", 2);
    ini.WriteInteger("ConfigQuestions_0", "ID", 10);
    ini.WriteInteger("ConfigQuestions_0", "AnswserCount", 2);
    ini.WriteInteger("ConfigQuestions_0", "QuestionAnswerID_0", 1);
    ini.WriteInteger("ConfigQuestions_0", "QuestionAnswerID_1", 2);
    ini.WriteBool("ConfigQuestions_0", "QuestionChecked_1", true);
    ini.WriteInteger("ConfigQuestions_0", "DefaultAnswerID", 7);
    ini.WriteInteger("ConfigQuestions_1", "ID", 11);
    ini.WriteBool("ConfigQuestions_1", "IncludeInQARN", false);
    TCustomPromptDefMgr m;
    m.LoadFromINIFile(ini);
    EXPECT_TRUE(m.Questions.Active);
    const TPromptConfigQuestionDef* q = m.Questions.ByID(10);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Answers.DefaultAnswerID(), 1);
    EXPECT_EQ(q->Answers.ByChecked(true)->AnswerID, 2);
    EXPECT_EQ(m.Questions.ByID(11)->Answers.DefaultAnswerID(), -1);
    EXPECT_EQ(m.Questions.ByID(11)->Answers.DefaultAnswer(), nullptr);
    EXPECT_EQ(m.Questions.QARNVisibleItem(0), q);
    EXPECT_EQ(m.Questions.QARNVisibleItem(1), nullptr);
    m.LoadFromINIFile(ini, true);
    EXPECT_EQ(m.Questions.Count(), 4);
    m.LoadFromINIFile(ini);
    EXPECT_EQ(m.Questions.Count(), 2);
    ini.WriteInteger("ConfigQuestions", "Count", 0);
    m.LoadFromINIFile(ini);
    EXPECT_FALSE(m.Questions.Active);
}

TEST(PromptCustomDefine, ScenarioAndAnalysisPromptsAreBorrowedInListOrder)
{
    struct Row {
        const char* name;
        const char* scenario;
        const char* analysis;
        const char* group;
        const char* visible;
    };
    const Row rows[] = {
        {"a", "1", "0", "1", "0"}, {"b", "0", "1", "1", "0"}, {"c", "1", "1", "2", "1"},
        {"d", "0", "0", "2", "0"}, {"e", "1", "0", "0", "1"},
    };
    Form f;
    f.ini.WriteInteger("CustomGroups", "Count", 2);
    f.ini.WriteInteger("CustomGroups0", "GroupID", 1);
    f.ini.WriteInteger("CustomGroups1", "GroupID", 2);
    f.ini.WriteBool("CustomPrompts", "AllowHiddenPrompts", true);
    for (const Row& r : rows)
        f.prompt({{"Name", r.name},
                  {"ShowInScenarioEditor", r.scenario},
                  {"AnalysisActive", r.analysis},
                  {"GroupID", r.group},
                  {"PromptVisible", r.visible}});
    const TCustomPromptDefs& defs = f.load().PromptDefs;
    auto names = [](const std::vector<TCustomPromptDef*>& l) {
        QStringList n;
        for (const auto* d : l)
            n << (d ? d->Name : QStringLiteral("-"));
        return n;
    };
    std::vector<TCustomPromptDef*> scenario{nullptr};
    defs.GetScenarioPrompts(scenario);
    EXPECT_EQ(names(scenario), (QStringList{"-", "a", "c", "e"}));
    EXPECT_EQ(scenario[1], defs.Items(0));
    std::vector<TCustomPromptDef*> analysis;
    defs.GetAnalysisPrompts(analysis);
    EXPECT_EQ(names(analysis), (QStringList{"b", "c"}));
    EXPECT_EQ(defs.Count(), 5);
    EXPECT_TRUE(defs.HasScenarioPrompts());
    EXPECT_TRUE(defs.HasAnalysisPrompts());

    const struct {
        int group;
        bool visible;
    } groups[] = {{1, false}, {2, true}, {0, true}, {9, false}};
    for (const auto& g : groups)
        EXPECT_EQ(defs.GroupHasVisiblePrompts(g.group), g.visible) << g.group;

    TCustomPromptDefs none;
    std::vector<TCustomPromptDef*> empty;
    none.GetScenarioPrompts(empty);
    none.GetAnalysisPrompts(empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(none.HasScenarioPrompts());
    EXPECT_FALSE(none.HasAnalysisPrompts());
    EXPECT_FALSE(none.GroupHasVisiblePrompts(0));
}

TEST(PromptCustomDefine, CheckStateValidAndFirstAnswerByCheckedState)
{
    const struct {
        std::vector<bool> checked;
        bool anyChecked, anyUnchecked;
        int firstChecked, firstUnchecked; // answer IDs (1-based position), 0 for none
    } cases[] = {
        {{}, false, false, 0, 0},
        {{false, false}, false, true, 0, 1},
        {{false, true, true}, true, true, 2, 1},
        {{true}, true, false, 1, 0},
    };
    for (const auto& c : cases) {
        TPromptConfigQuestionDefAnswers answers;
        for (std::size_t i = 0; i < c.checked.size(); ++i)
            answers.Add(TPromptConfigQuestionDefAnswer{static_cast<int>(i) + 1, {}, {}, {}, c.checked[i]});
        SCOPED_TRACE(c.checked.size());
        EXPECT_EQ(answers.CheckStateValid(true), c.anyChecked);
        EXPECT_EQ(answers.CheckStateValid(false), c.anyUnchecked);
        const auto* t = answers.ByChecked(true);
        const auto* u = answers.ByChecked(false);
        EXPECT_EQ(t ? t->AnswerID : 0, c.firstChecked);
        EXPECT_EQ(u ? u->AnswerID : 0, c.firstUnchecked);
    }
}

TEST(PromptCustomDefine, GroupsByNameAndVisibleQuestionCount)
{
    core::MemIni ini;
    ini.WriteInteger("CustomGroups", "Count", 1);
    ini.WriteInteger("CustomGroups0", "GroupID", 4);
    ini.WriteString("CustomGroups0", "GroupName", "pay");
    ini.WriteString("CustomGroups0", "GroupCaption", "Pay details");
    ini.WriteInteger("ConfigQuestions", "Count", 3);
    ini.WriteBool("ConfigQuestions_1", "IncludeInQARN", false);
    TCustomPromptDefMgr m;
    m.LoadFromINIFile(ini);
    ASSERT_NE(m.Groups.ByName("PAY"), nullptr);
    EXPECT_EQ(m.Groups.ByName("PAY")->ID, 4);
    EXPECT_EQ(m.Groups.ByName("Pay details"), nullptr); // the name, not the caption
    EXPECT_TRUE(m.Groups.NameExists("pay DETAILS"));    // the caption, not the name
    EXPECT_EQ(m.Questions.QARNVisibleCount(), 2);
    EXPECT_EQ(m.Questions.QARNVisibleItem(1), m.Questions.ByIndex(2));
}

// The list operations scripts call: empty items, handing over a group, account IDs, copies.
TEST(PromptCustomDefine, EmptyItemsHandedOverGroupsAccountIDsAndCopies)
{
    TCustomPromptGroups groups;
    TCustomPromptGroup* empty = groups.Add();
    EXPECT_EQ(empty->ID, 0);
    EXPECT_TRUE(empty->Visible);
    auto* made = new TCustomPromptGroup;
    made->ID = 7;
    made->Caption = QStringLiteral("Seven");
    EXPECT_EQ(groups.Add(made), 1);
    EXPECT_EQ(groups.ByID(7), made); // the list took the group over, it was not copied
    EXPECT_THROW(groups.Add(made), core::EQARNError);
    EXPECT_THROW(groups.Add(static_cast<TCustomPromptGroup*>(nullptr)), core::EQARNError);
    TCustomPromptGroup* before = groups.ByID(7);
    for (int i = 0; i < 50; ++i)
        groups.Add(100 + i, {}, {});
    EXPECT_EQ(groups.ByID(7), before); // items stay put while the list grows
    groups.Assign(&groups);            // a list assigned to itself keeps its groups
    EXPECT_EQ(groups.GroupCaption(7), QStringLiteral("Seven"));

    TPromptConfigQuestionDefAnswers answers;
    TPromptConfigQuestionDefAnswer* a = answers.Add();
    EXPECT_EQ(a->AnswerID, 0);
    EXPECT_TRUE(a->Text.isEmpty());
    EXPECT_FALSE(a->Checked);
    answers.Add(5, QStringLiteral("Yes"), QStringLiteral("note"), QStringLiteral("sub"), true);
    answers.SetDefaultAnswerID(5);
    TPromptConfigQuestionDefAnswers copy;
    copy.Assign(&answers);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.DefaultAnswerID(), 5);
    EXPECT_NE(copy.ByID(5), answers.ByID(5));
    EXPECT_EQ(copy.ByID(5)->QARNSubMenuCaption, QStringLiteral("sub"));

    TPlanAnalysisActs acts;
    acts.Add(true, 12, QStringLiteral("Main"));
    EXPECT_TRUE(acts.GetActIDExists(12));
    EXPECT_FALSE(acts.GetActIDExists(13));

    TPensionPromptAnalysisNotes notes;
    TPensionPromptAnalysisNote* n = notes.Add();
    EXPECT_EQ(n->ID, 0);
    EXPECT_FALSE(n->Active);
    EXPECT_EQ(n->Kind, TDBCashAssumKind::cakBullet);
    EXPECT_EQ(n->Order, -1);
    EXPECT_EQ(notes.CustomCount(), 1);

    TCustomPromptDefs defs;
    TCustomPromptDef* d = defs.Add();
    d->Name = QStringLiteral("Rate");
    d->ShowInScenarioEditor = true;
    d->AnalysisActs.Add(false, 3, QStringLiteral("Other"));
    TCustomPromptDefs other;
    TCustomPromptDef* e = other.Add();
    e->Assign(d);
    EXPECT_EQ(e->Prompts, &other); // the copy stays in its own list
    EXPECT_TRUE(e->AnalysisActs.GetActIDExists(3));
    defs.GetScenarioPrompts(&defs); // into itself: one copy more, no endless growth
    EXPECT_EQ(defs.Count(), 2);
    EXPECT_EQ(defs.Items(1)->Prompts, &defs);
}

TEST(PromptCustomDefine, ScriptValueConversionsToEnumerations)
{
    EXPECT_EQ(GetCashAssumKind(core::Variant(core::Variant::Null)), TDBCashAssumKind::cakNote);
    EXPECT_EQ(GetCashAssumKind(core::Variant(3)), TDBCashAssumKind::cakFootnote);
    EXPECT_EQ(GetCashAssumKind(core::Variant(4)), TDBCashAssumKind::cakNote);
    EXPECT_EQ(GetContribMethod(core::Variant(1)), TCustomContribMethod::ccmDollar);
    EXPECT_EQ(GetContribMethod(core::Variant(2)), TCustomContribMethod::ccmPercent);
}

} // namespace
