// The panel of a plan's custom prompts: one editor per prompt with its caption and default, the
// values written to and read back from an INI section (a contribution as method, percent and
// dollars), a change reaching the prompt values and the embedder, and the panel emptied again.
#include "scripting/ui/custom_prompt_form.h"

#include "core/mem_ini.h"
#include "core/reporter.h"
#include "scripting/prompt_custom_define.h"
#include "scripting/prompt_custom_values.h"
#include "scripting/ui/prompt_component_value.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace qarn;
using namespace qarn::scripting;

namespace {

struct CustomPromptPanel : ::testing::Test {
    core::MemIni defsIni;
    int prompts = 0;
    TCustomPromptDefMgr defs;
    TCustomPromptDataMgr values;
    std::unique_ptr<QGroupBox> group = std::make_unique<QGroupBox>();

    void prompt(std::initializer_list<std::pair<const char*, QString>> keys)
    {
        const QString s = QStringLiteral("CustomPrompts%1").arg(prompts++);
        for (const auto& [k, v] : keys)
            defsIni.WriteString(s, QLatin1String(k), v);
        defsIni.WriteInteger(QStringLiteral("CustomPrompts"), QStringLiteral("Count"), prompts);
    }
    void SetUp() override
    {
        prompt({{"PromptType", "0"},
                {"Name", "Tier"},
                {"Caption", "Benefit Tier"},
                {"Details", "\"Tier 1\",\"Tier 2\",\"Tier 3\""},
                {"DefaultValue", "Tier 2"}});
        prompt({{"PromptType", "1"}, {"Name", "Buyback"}, {"Caption", "Purchased Service"}, {"DefaultValue", "0"}});
        prompt({{"PromptType", "2"}, {"Name", "Credits"}, {"Caption", "Sick Leave Days"}, {"DefaultValue", "30"}});
        prompt({{"PromptType", "10"}, {"Name", "Deferral"}, {"Caption", "Supplemental Deferral"}});
        prompt({{"PromptType", "5"}, {"Name", "Note1"}, {"Caption", "Tier 3 members joined after 2012."}});
        defs.LoadFromINIFile(defsIni);
        values.LoadPrompts(&defs.PromptDefs);
    }
};

TEST_F(CustomPromptPanel, EachPromptGetsItsEditorWithItsDefault)
{
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    EXPECT_TRUE(group->isHidden()) << "no prompts yet";
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    EXPECT_FALSE(group->isHidden());
    ASSERT_EQ(panel.AssnCount(), 4) << "a notation has no editor";
    auto* tier = qobject_cast<QComboBox*>(panel.PromptByName(QStringLiteral("Tier")));
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->currentText(), QStringLiteral("Tier 2"));
    EXPECT_EQ(tier->count(), 3);
    auto* buyback = qobject_cast<QCheckBox*>(panel.PromptByName(QStringLiteral("Buyback")));
    ASSERT_NE(buyback, nullptr);
    EXPECT_EQ(buyback->text(), QStringLiteral("Purchased Service"));
    EXPECT_FALSE(buyback->isChecked());
    auto* credits = qobject_cast<QSpinBox*>(panel.PromptByName(QStringLiteral("Credits")));
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->value(), 30);
    EXPECT_NE(panel.RowOf(credits), nullptr);
    bool noteShown = false;
    for (QLabel* l : group->findChildren<QLabel*>())
        noteShown = noteShown || l->text() == QStringLiteral("Tier 3 members joined after 2012.");
    EXPECT_TRUE(noteShown);
    ConfigureCustomPrompts(nullptr, panel, values.Prompts);
    EXPECT_TRUE(group->isHidden()) << "a plan without prompts hides the group";
    EXPECT_EQ(panel.AssnCount(), 0);
}

// A prompt script that does not compile is reported once, naming the plan and the form, and then
// stays silent through every later calculation and edit.
TEST_F(CustomPromptPanel, AScriptThatDoesNotCompileIsReportedOnceWithThePlansName)
{
    core::CollectingReporter reported;
    core::setReporter(&reported);
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    panel.ProductName = QStringLiteral("Audit GUI OK Plan");
    panel.ProductID = 374;
    defs.GUIScript = QStringList{QStringLiteral("begin"), QStringLiteral("  Tier := ;"), QStringLiteral("end.")};
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    panel.AfterCalcUpdateControls();
    panel.RunScript();
    core::setReporter(nullptr);
    const auto messages = reported.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("Audit GUI OK Plan [ID: 374] GUI Script Compile Time Error\r\rLine 2")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(". Calculation Canceled. (TfrmCustomGUIPrompts)")))
        << messages[0].text.toStdString();
}

TEST_F(CustomPromptPanel, ValuesGoToTheSectionAndComeBack)
{
    core::MemIni stored;
    {
        TfrmCustomGUIPrompts panel(nullptr, group.get());
        ConfigureCustomPrompts(&defs, panel, values.Prompts);
        int changes = 0;
        panel.OnDataChanged = [&](TfrmCustomPromptBaseForm*) { ++changes; };
        qobject_cast<QComboBox*>(panel.PromptByName(QStringLiteral("Tier")))->setCurrentIndex(2);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(values.Prompts.GetByName(QStringLiteral("Tier"))->Value().toString(), QStringLiteral("Tier 3"))
            << "the change reaches the prompt value";
        qobject_cast<QCheckBox*>(panel.PromptByName(QStringLiteral("Buyback")))->setChecked(true);
        qobject_cast<QSpinBox*>(panel.PromptByName(QStringLiteral("Credits")))->setValue(45);
        auto* deferral = qobject_cast<QDoubleSpinBox*>(panel.PromptByName(QStringLiteral("Deferral")));
        ASSERT_NE(deferral, nullptr);
        panel.SetContribMethod(deferral, TCustomContribMethod::ccmDollar);
        EXPECT_EQ(panel.ContribMethod(deferral), TCustomContribMethod::ccmDollar);
        TCustomPromptData* d = values.Prompts.GetByName(QStringLiteral("Deferral"));
        d->SetContribMethod(TCustomContribMethod::ccmDollar);
        d->SetContribDollar(core::Money::fromDouble(150));
        EXPECT_TRUE(panel.SaveData(stored, QStringLiteral("CustomPromptData_42")));
    }
    const QString s = QStringLiteral("CustomPromptData_42");
    EXPECT_EQ(stored.ReadString(s, QStringLiteral("Tier"), {}), QStringLiteral("Tier 3"));
    EXPECT_EQ(stored.ReadInteger(s, QStringLiteral("Credits"), 0), 45);
    EXPECT_EQ(stored.ReadInteger(s, QStringLiteral("Deferral_Method"), -1), 1);
    EXPECT_DOUBLE_EQ(stored.ReadFloat(s, QStringLiteral("Deferral_Dollar"), 0), 150);

    TCustomPromptDataMgr again;
    again.LoadPrompts(&defs.PromptDefs);
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    ConfigureCustomPrompts(&defs, panel, again.Prompts);
    int changes = 0;
    panel.OnDataChanged = [&](TfrmCustomPromptBaseForm*) { ++changes; };
    panel.LoadData(stored, s);
    EXPECT_EQ(changes, 0) << "loading reports no change";
    EXPECT_EQ(qobject_cast<QComboBox*>(panel.PromptByName(QStringLiteral("Tier")))->currentText(), QStringLiteral("Tier 3"));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(panel.PromptByName(QStringLiteral("Buyback")))->isChecked());
    EXPECT_EQ(qobject_cast<QSpinBox*>(panel.PromptByName(QStringLiteral("Credits")))->value(), 45);
    auto* deferral = qobject_cast<QDoubleSpinBox*>(panel.PromptByName(QStringLiteral("Deferral")));
    EXPECT_EQ(panel.ContribMethod(deferral), TCustomContribMethod::ccmDollar);
    EXPECT_DOUBLE_EQ(deferral->value(), 150);
    EXPECT_EQ(again.Prompts.GetByName(QStringLiteral("Deferral"))->ContribDollar(), core::Money::fromDouble(150));

    core::MemIni foreign;
    foreign.WriteString(s, QStringLiteral("Tier"), QStringLiteral("Tier 9"));
    foreign.WriteString(s, QStringLiteral("Credits"), QStringLiteral("lots"));
    panel.LoadData(foreign, s);
    EXPECT_EQ(qobject_cast<QComboBox*>(panel.PromptByName(QStringLiteral("Tier")))->currentText(), QStringLiteral("Tier 2"))
        << "a value the list does not hold shows the default";
}

// A check box's default may be written "True" or "1": a section without the prompt's value shows
// it checked, and the first save stores what is shown.
TEST(CustomPromptCheckBox, TheDefaultIsShownAndStoredWhateverItsSpelling)
{
    const std::pair<QString, bool> defaults[] = {{QStringLiteral("True"), true}, {QStringLiteral("true"), true},
                                                 {QStringLiteral("1"), true},    {QStringLiteral("False"), false},
                                                 {QStringLiteral("0"), false},   {QString(), false}};
    core::MemIni defsIni;
    int n = 0;
    for (const auto& [text, checked] : defaults) {
        const QString s = QStringLiteral("CustomPrompts%1").arg(n);
        defsIni.WriteString(s, QStringLiteral("PromptType"), QStringLiteral("1"));
        defsIni.WriteString(s, QStringLiteral("Name"), QStringLiteral("Check%1").arg(n++));
        defsIni.WriteString(s, QStringLiteral("Caption"), QStringLiteral("Default ") + text);
        defsIni.WriteString(s, QStringLiteral("DefaultValue"), text);
    }
    defsIni.WriteInteger(QStringLiteral("CustomPrompts"), QStringLiteral("Count"), n);
    TCustomPromptDefMgr defs;
    defs.LoadFromINIFile(defsIni);
    TCustomPromptDataMgr values;
    values.LoadPrompts(&defs.PromptDefs);
    QGroupBox group;
    TfrmCustomGUIPrompts panel(nullptr, &group);
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    const QString section = QStringLiteral("CustomPromptData_7");
    core::MemIni none, stored;
    panel.LoadData(none, section);
    EXPECT_TRUE(panel.SaveData(stored, section));
    n = 0;
    for (const auto& [text, checked] : defaults) {
        const QString name = QStringLiteral("Check%1").arg(n++);
        auto* check = qobject_cast<QCheckBox*>(panel.PromptByName(name));
        ASSERT_NE(check, nullptr) << text.toStdString();
        EXPECT_EQ(check->isChecked(), checked) << text.toStdString();
        EXPECT_EQ(stored.ReadInteger(section, name, -1), checked ? 1 : 0) << text.toStdString();
    }
}

// The contribution editor and an editor that offers the maximum open their menus from a drop-down
// button as well as with Down or Enter; a plain number editor has none.
TEST_F(CustomPromptPanel, ChoiceEditorsOpenTheirMenusFromADropDownButton)
{
    prompt({{"PromptType", "9"}, {"Name", "Rollover"}, {"Caption", "Rollover"}, {"AllowMaxValueSelection", "1"}});
    prompt({{"PromptType", "9"}, {"Name", "Balance"}, {"Caption", "Balance"}});
    defs.LoadFromINIFile(defsIni);
    values.LoadPrompts(&defs.PromptDefs);
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    group->resize(500, 400);
    group->show();
    const struct {
        const char* name;
        QMenu* menu;
    } cases[] = {{"Deferral", panel.ContribMethodMenu()}, {"Rollover", panel.RolloverMenu()}, {"Balance", nullptr}};
    for (const auto& c : cases) {
        QWidget* editor = panel.PromptByName(QLatin1String(c.name));
        ASSERT_NE(editor, nullptr) << c.name;
        auto* button = editor->findChild<QToolButton*>(QStringLiteral("btnDropDown"));
        if (!c.menu) {
            EXPECT_EQ(button, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_TRUE(button->isVisible()) << c.name;
        EXPECT_GT(button->mapTo(editor, QPoint()).x(), editor->width() / 2) << c.name << ": at the editor's right end";
        button->click();
        EXPECT_TRUE(c.menu->isVisible()) << c.name;
        c.menu->hide();
    }
}

TEST_F(CustomPromptPanel, AControlNotOfThePanelHasNoContributionMethod)
{
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    QDoubleSpinBox stranger;
    stranger.setObjectName(QStringLiteral("Stranger"));
    EXPECT_THROW(panel.ContribMethod(&stranger), core::EQARNError);
    EXPECT_THROW(panel.ContribMethod(panel.PromptByName(QStringLiteral("Credits"))), core::EQARNError) << "not a contribution editor";
}

} // namespace

// Stored contribution values outside the editor's range: an unknown method reads as percent, a
// percent above 90 and an amount above 999,999 are shown and kept at the limit.
TEST_F(CustomPromptPanel, StoredContributionsOutsideTheRangeComeBackAtTheLimit)
{
    TfrmCustomGUIPrompts panel(nullptr, group.get());
    ConfigureCustomPrompts(&defs, panel, values.Prompts);
    auto* deferral = qobject_cast<QDoubleSpinBox*>(panel.PromptByName(QStringLiteral("Deferral")));
    ASSERT_NE(deferral, nullptr);
    const QString s = QStringLiteral("CustomPromptData_7");
    core::MemIni stored;
    stored.WriteInteger(s, QStringLiteral("Deferral_Method"), 5);
    stored.WriteFloat(s, QStringLiteral("Deferral_Percent"), 95);
    stored.WriteFloat(s, QStringLiteral("Deferral_Dollar"), 1500000);
    panel.LoadData(stored, s);
    TCustomPromptData* d = values.Prompts.GetByName(QStringLiteral("Deferral"));
    EXPECT_EQ(panel.ContribMethod(deferral), TCustomContribMethod::ccmPercent);
    EXPECT_DOUBLE_EQ(deferral->value(), 90);
    EXPECT_DOUBLE_EQ(d->Value().toDouble(), 90);
    stored.WriteInteger(s, QStringLiteral("Deferral_Method"), 1);
    panel.LoadData(stored, s);
    EXPECT_EQ(panel.ContribMethod(deferral), TCustomContribMethod::ccmDollar);
    EXPECT_DOUBLE_EQ(deferral->value(), 999999);
    EXPECT_DOUBLE_EQ(d->Value().toDouble(), 999999);
}
