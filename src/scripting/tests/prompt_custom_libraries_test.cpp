// The PromptCustomDefine and PromptCustomValues libraries as scripts use them: a plan's prompt
// form and a client's values handed to an engine, each case one expression of a script.
#include "scripting/prompt_custom_libraries.h"

#include "scripting/prompt_custom_define.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/tms_scripted_units.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::scripting;

namespace {

struct PromptScripts {
    TCustomPromptDefMgr form;
    TCustomPromptDataMgr values;
    TPromptAndControlAssns links;
    QObject edit, extra;
    TatPascalScripter engine;

    explicit PromptScripts(int kind = skPensionPlan)
    {
        TCustomPromptDef* combo = form.PromptDefs.Add();
        combo->Name = QStringLiteral("Plan");
        combo->Details = QStringLiteral("A,B");
        combo->DefaultValue = QStringLiteral("B");
        TCustomPromptDef* check = form.PromptDefs.Add();
        check->Name = QStringLiteral("Joint");
        check->PromptType = TCustomEditorType::cetCheckbox;
        check->DefaultValue = QStringLiteral("true");
        TCustomPromptDef* contrib = form.PromptDefs.Add();
        contrib->Name = QStringLiteral("Save");
        contrib->PromptType = TCustomEditorType::cetContrib;
        contrib->DefaultValue = QStringLiteral("0");
        contrib->AnalysisActs.Add(true, 12, QStringLiteral("Main"));
        form.Groups.Add(1, QStringLiteral("pay"), QStringLiteral("Pay"));
        TPromptConfigQuestionDef* q = form.Questions.Add();
        q->QuestionID = 4;
        q->Name = QStringLiteral("Cola");
        q->Answers.Add(1, QStringLiteral("No"), {}, {}, false);
        q->Answers.Add(2, QStringLiteral("Yes"), QStringLiteral("With COLA"), {}, true);
        form.Questions.Active = true;
        values.LoadPrompts(&form.PromptDefs);
        values.Answers.Init(&form.Questions);
        values.Prompts.GetByName(QStringLiteral("Save"))->SetContribDollar(core::Money::fromDouble(250));
        values.Prompts.GetByName(QStringLiteral("Save"))->SetContribPercent(3);
        edit.setObjectName(QStringLiteral("edPlan"));
        extra.setObjectName(QStringLiteral("lblPlan"));
        TAddControls more;
        more.Add(&extra);
        links.Add(values.Prompts.GetByName(QStringLiteral("Plan")), &edit, &more);
        engine.OptionExplicit = true;
        AddScriptLibraries(engine, kind);
        if (kind != skTaxTable)
            engine.AddObject(QStringLiteral("Form"), &form); // tax scripts know no definitions
        engine.AddObject(QStringLiteral("Values"), &values);
        engine.AddObject(QStringLiteral("Links"), &links);
    }

    // Runs "Result := <expression>" after the given statements and answers the result as text.
    QString eval(const QString& statements, const QString& expression)
    {
        engine.SetSourceCode(QStringLiteral("function Run: variant;\nbegin\n%1\n  Result := %2;\nend;").arg(statements, expression));
        Value v = engine.ExecuteSubroutine(QStringLiteral("Run"));
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

struct Case {
    const char* statements;
    const char* expression;
    const char* expected;
};

TEST(PromptCustomLibraries, DefinitionsAsScriptsSeeThem)
{
    const Case cases[] = {
        {"", "GetContribMethod(1)", "1"},
        {"", "IntToStr(GetContribMethod(5)) + IntToStr(GetContribMethod(-1)) + IntToStr(GetContribMethod(Null))", "000"},
        {"", "IntToStr(GetCashAssumKind(3)) + IntToStr(GetCashAssumKind(4))", "30"},
        {"", "FloatToStr(CUSTOM_FIELD_BALANCE_MAX)", "9999999"},
        {"", "PromptCustomDefine.CUSTOM_FIELD_SS_INCOME_MAX", "9999"},
        {"", "IntToStr(PROMPT_TYPE_ALLOW_MAX_VALUE_SELECTION) + ' ' + CUSTOM_FIELD_BALANCE_DISPLAY_FORMAT", "524 $,0"},
        {"", "IntToStr(cetSSIncome) + IntToStr(cakFootnote)", "113"},
        // A check box's default reads "1" for a stored "true"; other kinds read the text.
        {"", "Form.PromptDefs.ByName['joint'].DefaultValue + Form.PromptDefs.ByName['PLAN'].DefaultValue", "1B"},
        {"", "Form.PromptDefs.ByName['Save'].AnalysisActs.ActIDExists[12]", "True"},
        {"", "Form.PromptDefs.ByName['Save'].AnalysisActs.ActIDExists[13]", "False"},
        {"", "Form.PromptDefs.Owner.Groups.GroupCaption[1]", "Pay"},
        {"Form.PromptDefs.ByName['Save'].DefaultContribMethod := 5;", "Form.PromptDefs.ByName['Save'].DefaultContribMethod", "0"},
        {"Form.PromptDefs.ByName['Save'].DefaultContribMethod := ccmDollar;", "Form.PromptDefs.ByName['Save'].DefaultContribMethod", "1"},
        {"Form.PromptDefs.ByName['Save'].DefaultContribDollar := 0.03125;", "Form.PromptDefs.ByName['Save'].DefaultContribDollar",
         "0.0312"},
        // Groups: an empty one appended, one the script made handed over (its index answered).
        {"Form.Groups.Add;", "Form.Groups.IDExists(0)", "True"},
        {"", "Form.Groups.Add(TCustomPromptGroup.Create)", "1"},
        {"", "Form.Groups.ByID[9] = nil", "True"},
        // Answers: the empty answer and one with every part.
        {"", "Form.Questions.ByID[4].Answers.Add.AnswerID", "0"},
        {"Form.Questions.ByID[4].Answers.Add(7, 'Maybe', 'n', 'sub', true);", "Form.Questions.ByID[4].Answers.ByID(7).QARNSubMenuCaption",
         "sub"},
        {"", "Form.Questions.ByID[4].Answers.DefaultAnswer.Text", "No"},
        {"", "Form.PromptDefs.ByName['Save'].AnalysisNotes.Add.Order", "-1"},
        {"", "Form.Questions.QARNVisibleItem[1] = nil", "True"},
        // Constructors build the class named; the objects belong to the script.
        {"", "TCustomPromptDef.Create(Form.PromptDefs).Visible", "True"},
        {"", "IntToStr(TPlanAnalysisAct.Create(true, 5, 'x').ActID)", "5"},
        {"", "TPensionPromptAnalysisNote.Create(1, true, cakFootnote, 2, 'n').Descirp", "n"},
        {"", "TCustomPromptDefMgr.Create.StorageSection", "CustomForm"},
        {"", "TPromptConfigQuestionDef.Create.Visible", "True"},
    };
    for (const auto& c : cases) {
        PromptScripts ps;
        try {
            EXPECT_EQ(ps.eval(QString::fromUtf8(c.statements), QString::fromUtf8(c.expression)).toStdString(), c.expected) << c.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << c.expression << ": " << e.message().toStdString();
        }
    }
}

TEST(PromptCustomLibraries, ValuesAsScriptsSeeThem)
{
    const Case cases[] = {
        {"", "Values.Prompts.ByName['plan'].Value", "B"},
        {"Values.Prompts.ByName['plan'].Value := Null;", "Values.Prompts.ByName['plan'].Value", "<null>"},
        {"", "Values.Prompts.ByName['Joint'].DisplayValue", "True"},
        {"", "FloatToStr(Values.Prompts.ByName['Save'].Value)", "3"},
        // Switching the method exposes the dollar part; an out-of-range method is the first one.
        {"Values.Prompts.ByName['Save'].ContribMethod := ccmDollar;", "FloatToStr(Values.Prompts.ByName['Save'].Value)", "250"},
        {"Values.Prompts.ByName['Save'].ContribMethod := 9;", "Values.Prompts.ByName['Save'].ContribMethod", "0"},
        {"", "IntToStr(Values.Prompts.IndexByName('none'))", "-1"},
        {"", "(Values.Prompts.ByName['none'] = nil) and not Values.Prompts.PromptExists['none']", "True"},
        {"", "Values.Prompts.ByName['Plan'].PromptDef.Details", "A,B"},
        {"", "Values.Answers.ByQuestionName['COLA'].Answer.Text", "No"},
        {"Values.Answers.ByQuestionID[4].Checked := true;", "IntToStr(Values.Answers.ByQuestionID[4].AnswerID)", "2"},
        {"", "Values.Answers.ByQuestionID[4].Question.Name", "Cola"},
        {"", "Values.Answers.Active", "True"},
        {"Values.ReportVariables.Assign(Values.ReportVariables);", "Values.Variables <> nil", "True"},
        {"", "Links.ByPromptName('PLAN').ControlName + ' ' + Links.ByControlName('edplan').PromptName", "edPlan Plan"},
        {"", "Links.ByPromptName('Plan').AddControls.ByName('LBLPLAN').Name", "lblPlan"},
        {"", "Links.ByPromptName('Plan').HasData", "False"},
        // A copy takes the values of the prompts it has.
        {"var m: TCustomPromptDataMgr;\n  m := TCustomPromptDataMgr.Create;\n  m.LoadPrompts(Form.PromptDefs);\n"
         "  Values.Prompts.ByName['Plan'].Value := 'A';\n  m.Assign(Values);\n",
         "m.Prompts.ByName['Plan'].Value", "A"},
        {"", "TReportVariable.Create('Rate', '5%').Value", "5%"},
    };
    for (const auto& c : cases) {
        PromptScripts ps;
        QString stmts = QString::fromUtf8(c.statements);
        QString decl;
        if (stmts.startsWith(QLatin1String("var "))) {
            decl = stmts.section(QLatin1Char('\n'), 0, 0);
            stmts = stmts.section(QLatin1Char('\n'), 1);
        }
        try {
            ps.engine.SetSourceCode(QStringLiteral("function Run: variant;\n%1\nbegin\n%2\n  Result := %3;\nend;")
                                        .arg(decl, stmts, QString::fromUtf8(c.expression)));
            Value v = ps.engine.ExecuteSubroutine(QStringLiteral("Run"));
            EXPECT_EQ((v.isNull() ? QStringLiteral("<null>") : v.toString()).toStdString(), c.expected) << c.expression;
        } catch (const EScriptError& e) {
            ADD_FAILURE() << c.expression << ": " << e.message().toStdString();
        }
    }
}

// What scripts may not do: name the kind without a constant, hand over another list's group,
// reach definitions' members where their library is not attached.
TEST(PromptCustomLibraries, RefusalsAndWhatEachKindSees)
{
    struct Bad {
        int kind;
        const char* statements;
        const char* expression;
        const char* message;
    } cases[] = {
        {skPensionPlan, "", "cetCheckComboBox", "Undeclared identifier: 'cetCheckComboBox'"},
        {skPensionPlan, "", "Form.Groups.Add(Form.Groups.ByID[1])", "The group belongs to another list and cannot be added"},
        {skPensionPlan, "", "Form.Questions.ByID[4].Answers.Add(7, 'x')", "Not enough actual parameters for 'Add'"},
        {skPensionPlan, "Form.PromptDefs.ByName['Plan'].PromptType := 2;", "0", "Property 'PromptType' cannot be written"},
        {skPensionPlan, "Form.Groups.Assign(nil);", "0", "TCustomPromptGroups expected, nil given"},
        {skTaxTable, "", "Values.Prompts.ByName['Plan'].PromptDef.Details", "Unknown property or method: 'Details'"},
    };
    for (const auto& c : cases) {
        PromptScripts ps(c.kind);
        try {
            ps.eval(QString::fromUtf8(c.statements), QString::fromUtf8(c.expression));
            ADD_FAILURE() << c.expression << ": no error";
        } catch (const EScriptError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
    // A tax script still receives the definition object itself.
    PromptScripts tax(skTaxTable);
    EXPECT_EQ(tax.eval({}, QStringLiteral("Values.Prompts.ByName['Plan'].PromptDef <> nil")), QStringLiteral("True"));
    // Both libraries are in the start-up list under their unit names.
    EXPECT_NE(TatLibraryList::Instance().Find(QStringLiteral("PromptCustomDefine")), nullptr);
}

// Items a list frees (Assign replaces them, Clear drops them) are gone for a script that still
// holds one, and so are the parts of a freed item: the engine refuses them instead of reading
// freed memory.
TEST(PromptCustomLibraries, FreedItemsAreGoneForScripts)
{
    const struct {
        const char* statements;
        const char* expression;
    } cases[] = {
        {"o := Form.Questions.ByID[4].Answers.DefaultAnswer;\n"
         "  Form.Questions.ByID[4].Answers.Assign(TPromptConfigQuestionDef.Create.Answers);",
         "o.Text"},
        {"o := Form.PromptDefs.ByName['Save'].AnalysisActs;\n  Form.Clear;", "o.ActIDExists[12]"},
    };
    for (const auto& c : cases) {
        PromptScripts ps;
        ps.engine.SetSourceCode(QStringLiteral("function Run: variant;\nvar o: TObject;\nbegin\n  %1\n  Result := %2;\nend;")
                                    .arg(QString::fromUtf8(c.statements), QString::fromUtf8(c.expression)));
        try {
            ps.engine.ExecuteSubroutine(QStringLiteral("Run"));
            ADD_FAILURE() << c.expression << ": no error";
        } catch (const EScriptError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("the object no longer exists"))) << e.message().toStdString();
            EXPECT_EQ(e.line(), 6) << c.expression;
        }
    }
}

} // namespace
