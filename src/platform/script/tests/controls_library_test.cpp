// Prompt-form scripts: the form as a global under its name, its components as properties named
// after them with their Controls classes, with-resolution over components, the controls'
// lifetime, and a form that finds its components itself (controls placed in another window).
#include "support/engine_fixture.h"

#include <QDate>
#include <QObject>

#include <gtest/gtest.h>

using namespace qarn;
using namespace qarn::script;
using namespace qarn::script::testing;

namespace {

QObject* control(QObject* owner, const char* name, const char* scriptClass, std::initializer_list<std::pair<const char*, QVariant>> props)
{
    auto* c = new QObject(owner);
    c->setObjectName(QString::fromLatin1(name));
    if (scriptClass)
        c->setProperty("scriptClass", QString::fromLatin1(scriptClass));
    c->setProperty("enabled", true);
    c->setProperty("visible", true);
    for (const auto& [k, v] : props)
        c->setProperty(k, v);
    return c;
}

struct PromptForm {
    PromptForm()
    {
        form.setObjectName(QStringLiteral("frmCustomPrompts"));
        spouse = control(&form, "SpouseCovered", "TcxCheckBox", {{"checked", false}, {"text", QStringLiteral("Spouse")}});
        years = control(&form, "YearsOfService", "TcxSpinEdit", {{"value", 12}});
        hired = control(&form, "HireDate", "TcxDateEdit", {{"date", QDate(2001, 3, 15)}});
        fx.engine->AddForm(&form);
    }
    Value run(const QString& body, const QString& decls = {})
    {
        fx.engine->SetSourceCode(QStringLiteral("function T: variant;\n%1\nbegin\n%2\nend;").arg(decls, body));
        return fx.engine->ExecuteSubroutine(QStringLiteral("T"));
    }
    EngineFixture fx;
    QObject form;
    QObject* spouse;
    QObject* years;
    QObject* hired;
};

TEST(ControlsLibrary, ComponentsAreTypedPropertiesOfTheirForm)
{
    PromptForm f;
    EXPECT_EQ(f.run(QStringLiteral("Result := frmCustomPrompts.SpouseCovered.ClassName + ' ' + frmCustomPrompts.yearsofservice.ClassName;"))
                  .toString(),
              QStringLiteral("TcxCheckBox TcxSpinEdit"));
    f.run(QStringLiteral("frmCustomPrompts.YearsOfService.Enabled := frmCustomPrompts.SpouseCovered.Checked;"));
    EXPECT_FALSE(f.years->property("enabled").toBool());
    f.spouse->setProperty("checked", true);
    EXPECT_EQ(f.run(QStringLiteral("frmCustomPrompts.YearsOfService.Enabled := frmCustomPrompts.SpouseCovered.Checked;"
                                   "Result := frmCustomPrompts.YearsOfService.Value + 1;"))
                  .toInt(),
              13);
    EXPECT_TRUE(f.years->property("enabled").toBool());
    // Values keep the control's own types: a date editor's date is a TDateTime.
    EXPECT_EQ(f.run(QStringLiteral("Result := YearOf(frmCustomPrompts.HireDate.Date);")).toInt(), 2001);
    f.run(QStringLiteral("frmCustomPrompts.HireDate.Date := EncodeDate(2010, 1, 4);"));
    EXPECT_EQ(f.hired->property("date").toDate(), QDate(2010, 1, 4));
    // A member of another control class, or a component the form lacks, is the script's error.
    EXPECT_THROW(f.run(QStringLiteral("Result := frmCustomPrompts.SpouseCovered.Value;")), EScriptError);
    EXPECT_EQ(f.fx.lastError, QStringLiteral("Unknown property or method: 'value'"));
    EXPECT_THROW(f.run(QStringLiteral("frmCustomPrompts.Missing.Enabled := False;")), EScriptError);
    EXPECT_EQ(f.fx.lastError, QStringLiteral("Unknown property or method: 'missing'"));
    // Components are read-only properties.
    EXPECT_THROW(f.run(QStringLiteral("frmCustomPrompts.SpouseCovered := nil;")), EScriptError);
}

TEST(ControlsLibrary, WithTheFormNamesItsComponentsAndLeavesOtherNames)
{
    PromptForm f;
    f.spouse->setProperty("checked", true);
    EXPECT_EQ(f.run(QStringLiteral("Value := 5;\nwith frmCustomPrompts do\nbegin\n  YearsOfService.Enabled := not SpouseCovered.Checked;\n"
                                   "  Value := Value + YearsOfService.Value;\nend;\nResult := Value;"),
                    QStringLiteral("var Value: integer;"))
                  .toInt(),
              17);
    EXPECT_FALSE(f.years->property("enabled").toBool());
}

TEST(ControlsLibrary, AFreedControlIsAScriptErrorNotAStaleObject)
{
    PromptForm f;
    f.fx.engine->SetSourceCode(QStringLiteral("var c: TcxCheckBox;\nprocedure Keep;\nbegin\n  c := frmCustomPrompts.SpouseCovered;\nend;\n"
                                              "function Use: boolean;\nbegin\n  Result := c.Checked;\nend;"));
    f.fx.engine->ExecuteSubroutine(QStringLiteral("Keep"));
    delete f.spouse;
    EXPECT_THROW(f.fx.engine->ExecuteSubroutine(QStringLiteral("Use")), EScriptError);
    EXPECT_TRUE(f.fx.lastError.startsWith(QStringLiteral("Invalid object reference"))) << f.fx.lastError.toStdString();
}

TEST(ControlsLibrary, AFormMayFindItsComponentsElsewhere)
{
    // The panel's controls live in the embedding window; the form still names them.
    EngineFixture fx;
    QObject form, window;
    form.setObjectName(QStringLiteral("frmPanel"));
    QObject* box = control(&window, "UsePension", "TcxCheckBox", {{"checked", true}});
    fx.engine->AddForm(&form,
                       [box](const QString& name) { return name.compare(box->objectName(), Qt::CaseInsensitive) == 0 ? box : nullptr; });
    fx.engine->SetSourceCode(QStringLiteral("function T: boolean;\nbegin\n  frmPanel.UsePension.Enabled := False;\n"
                                            "  Result := frmPanel.UsePension.Checked;\nend;"));
    EXPECT_TRUE(fx.engine->ExecuteSubroutine(QStringLiteral("T")).toBool());
    EXPECT_FALSE(box->property("enabled").toBool());
    EXPECT_TRUE(fx.engine->HasLibrary(QStringLiteral("Controls")));
}

} // namespace
