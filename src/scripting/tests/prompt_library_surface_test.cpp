// Every name of the custom prompt libraries works in a one-line script against a real object of a
// small prompt form and a client's values for it.
#include "scripting/tests/prompt_library_surface.h"

#include "scripting/prompt_custom_define.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/tests/support/script_surface_check.h"
#include "scripting/tms_scripted_units.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;
using qarn::testsupport::SurfaceKeep;

namespace {

// A form with a contribution prompt, a group and a question, and a client's values for it.
struct PromptSurfaceForm {
    TCustomPromptDefMgr form;
    TCustomPromptDataMgr values;
    TPromptAndControlAssns links;
    QObject edit, extra;

    PromptSurfaceForm()
    {
        TCustomPromptDef* contrib = form.PromptDefs.Add();
        contrib->Name = QStringLiteral("Save");
        contrib->PromptType = TCustomEditorType::cetContrib;
        contrib->DefaultValue = QStringLiteral("0");
        contrib->AnalysisActs.Add(true, 12, QStringLiteral("Main"));
        contrib->AnalysisNotes.Add(3, true, TDBCashAssumKind::cakBullet, 1, QStringLiteral("Note"));
        form.Groups.Add(1, QStringLiteral("pay"), QStringLiteral("Pay"));
        TPromptConfigQuestionDef* q = form.Questions.Add();
        q->QuestionID = 4;
        q->Name = QStringLiteral("Cola");
        q->Answers.Add(1, QStringLiteral("No"), {}, {}, false);
        form.Questions.Active = true;
        values.LoadPrompts(&form.PromptDefs);
        values.Answers.Init(&form.Questions);
        edit.setObjectName(QStringLiteral("edSave"));
        extra.setObjectName(QStringLiteral("lblSave"));
        TAddControls more;
        more.Add(&extra);
        links.Add(values.Prompts.GetByName(QStringLiteral("Save")), &edit, &more);
    }
};

// A part of a fresh form, kept alive with it: a row that clears or reloads the values leaves the
// next row whole.
template <class F> testsupport::SurfaceFixture partOfPromptForm(PromptSurfaceForm&, F part)
{
    return [part](TatPascalScripter& e, SurfaceKeep& k) {
        auto f = std::make_shared<PromptSurfaceForm>();
        k.push_back(f);
        return e.ObjectValue(part(*f));
    };
}

TEST(PromptLibrarySurface, EveryListedNameWorksInAScript)
{
    PromptSurfaceForm form;
    TatPascalScripter engine;
    AddScriptLibraries(engine, skPromptForm);
    testsupport::SurfaceCheck check(engine);
    auto& f = check.fixtures;
    using F = PromptSurfaceForm;
    auto save = [](F& x) { return x.form.PromptDefs.GetByName(QStringLiteral("Save")); };
    f["TPlanAnalysisAct"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return testsupport::KeepNew<TPlanAnalysisAct>(e, k, true, 7, QStringLiteral("Other"));
    };
    f["TPlanAnalysisActs"] = partOfPromptForm(form, [save](F& x) { return &save(x)->AnalysisActs; });
    f["TPensionPromptAnalysisNote"] = partOfPromptForm(form, [save](F& x) { return save(x)->AnalysisNotes.ByID(3); });
    f["TPensionPromptAnalysisNotes"] = partOfPromptForm(form, [save](F& x) { return &save(x)->AnalysisNotes; });
    f["TCustomPromptDef"] = partOfPromptForm(form, save);
    f["TCustomPromptDefs"] = partOfPromptForm(form, [](F& x) { return &x.form.PromptDefs; });
    f["TCustomPromptGroup"] = partOfPromptForm(form, [](F& x) { return x.form.Groups.ByID(1); });
    f["TCustomPromptGroups"] = partOfPromptForm(form, [](F& x) { return &x.form.Groups; });
    f["TPromptConfigQuestionDefAnswer"] = partOfPromptForm(form, [](F& x) { return x.form.Questions.ByID(4)->Answers.ByID(1); });
    f["TPromptConfigQuestionDefAnswers"] = partOfPromptForm(form, [](F& x) { return &x.form.Questions.ByID(4)->Answers; });
    f["TPromptConfigQuestionDef"] = partOfPromptForm(form, [](F& x) { return x.form.Questions.ByID(4); });
    f["TPromptConfigQuestionDefs"] = partOfPromptForm(form, [](F& x) { return &x.form.Questions; });
    f["TCustomPromptDefMgr"] = partOfPromptForm(form, [](F& x) { return &x.form; });
    f["TReportVariable"] = [](TatPascalScripter& e, SurfaceKeep& k) {
        return testsupport::KeepNew<TReportVariable>(e, k, QStringLiteral("Rate"), QStringLiteral("5%"));
    };
    f["TReportVariables"] = partOfPromptForm(form, [](F& x) { return &x.values.ReportVariables; });
    f["TAddControls"] = partOfPromptForm(form, [](F& x) { return &x.links.ByPromptName(QStringLiteral("Save"))->AddControls; });
    f["TCustomPromptData"] = partOfPromptForm(form, [](F& x) { return x.values.Prompts.GetByName(QStringLiteral("Save")); });
    f["TCustomPromptDatas"] = partOfPromptForm(form, [](F& x) { return &x.values.Prompts; });
    f["TCustomQuestionAnswerValue"] = partOfPromptForm(form, [](F& x) { return x.values.Answers.ByQuestionID(4); });
    f["TCustomQuestionAnswerValues"] = partOfPromptForm(form, [](F& x) { return &x.values.Answers; });
    f["TCustomPromptDataMgr"] = partOfPromptForm(form, [](F& x) { return &x.values; });
    f["TPromptAndControlAssn"] = partOfPromptForm(form, [](F& x) { return x.links.ByPromptName(QStringLiteral("Save")); });
    f["TPromptAndControlAssns"] = partOfPromptForm(form, [](F& x) { return &x.links; });
    const QStringList failures = check.Run(testsupport::ParseSurface(kPromptLibrarySurface));
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST(PromptLibrarySurface, ScriptsFreeTheDefinitionsAndManagersTheyMakeButNotTheModels)
{
    PromptSurfaceForm form;
    TatPascalScripter engine;
    engine.OptionExplicit = true;
    AddScriptLibraries(engine, skPromptForm);
    engine.AddObject(QStringLiteral("Form"), &form.form);
    engine.AddObject(QStringLiteral("Values"), &form.values);
    engine.SetSourceCode(QStringLiteral(
        "function Made: integer;\nvar m: TCustomPromptDefMgr; q: TPromptConfigQuestionDef; d: TCustomPromptDataMgr; p: TCustomPromptDef;\n"
        "begin\n  m := TCustomPromptDefMgr.Create;\n  p := TCustomPromptDef.Create(m.PromptDefs);\n  p.Destroy;\n"
        "  q := TPromptConfigQuestionDef.Create;\n  q.Destroy;\n  d := TCustomPromptDataMgr.Create;\n  d.Destroy;\n  m.Destroy;\n"
        "  Result := 1;\nend;\n"
        "procedure FreeFormDefinition;\nbegin\n  Form.PromptDefs.ByName['Save'].Destroy;\nend;\n"
        "procedure FreeValues;\nbegin\n  Values.Destroy;\nend;"));
    EXPECT_EQ(engine.ExecuteSubroutine(QStringLiteral("Made")).toInt(), 1);
    // The model's own objects stay the model's.
    EXPECT_THROW(engine.ExecuteSubroutine(QStringLiteral("FreeFormDefinition")), EScriptError);
    EXPECT_THROW(engine.ExecuteSubroutine(QStringLiteral("FreeValues")), EScriptError);
    EXPECT_NE(form.form.PromptDefs.GetByName(QStringLiteral("Save")), nullptr);
}

} // namespace
