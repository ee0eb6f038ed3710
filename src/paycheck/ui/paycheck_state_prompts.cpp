#include "paycheck/ui/paycheck_state_prompts.h"

#include "scripting/prompt_custom_define.h"
#include "scripting/ui/custom_prompt_form.h"
#include "scripting/ui/prompt_component_value.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

using scripting::TCustomPromptData;
using scripting::TCustomPromptDatas;

TframeStateCustomPrompts::TframeStateCustomPrompts(QWidget* aOwner) : QWidget(aOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGroup = new QGroupBox(this);
    FGroup->setFlat(true);
    layout->addWidget(FGroup);
    FPanel = new scripting::TfrmCustomGUIPrompts(this, FGroup);
    // The name the tax years' GUI scripts use for the form, as in Quick Gap.
    FPanel->setObjectName(QStringLiteral("frmCustomPrompts"));
    FPanel->OnDataChanged = [this](scripting::TfrmCustomPromptBaseForm*) {
        if (FLoading == 0 && OnChanged)
            OnChanged();
    };
    FPanel->OnSetControlVisible = [this](scripting::TfrmCustomPromptBaseForm*, QWidget* aControl, bool aVisible) {
        FPanel->SetRowVisible(aControl, aVisible);
    };
    FPanel->OnDataBeingModifed = [this](scripting::TfrmCustomPromptBaseForm*) {
        if (isVisible())
            FPanel->RunScript();
    };
    Reset();
}

void TframeStateCustomPrompts::Reset()
{
    FPanel->Reset();
    FGroup->hide();
    hide();
}

bool TframeStateCustomPrompts::HasPrompts() const { return FPanel->AssnCount() > 0; }

QWidget* TframeStateCustomPrompts::Editor(const QString& aName) const { return FPanel->PromptByName(aName); }

void TframeStateCustomPrompts::Configure(const scripting::TCustomPromptDefMgr* aDefs, TCustomPromptDatas* aAnswers)
{
    ++FLoading;
    if (!aDefs || !aAnswers) {
        Reset();
        --FLoading;
        return;
    }
    scripting::ConfigureCustomPrompts(aDefs, *FPanel, *aAnswers);

    if (aDefs->HasCustomInput())
        FPanel->UpdateCustomPrompts(*aDefs);
    // The editors show the paycheck's answers, not the definitions' defaults; silently, so that
    // one editor's change does not store the others' defaults over their answers.
    for (int i = 0; i < FPanel->AssnCount(); ++i) {
        scripting::TPromptAndControlAssn& a = FPanel->Assn(i);
        auto* control = qobject_cast<QWidget*>(static_cast<QObject*>(a.Control));
        if (a.HasData && a.Prompt() && control) {
            const QSignalBlocker quiet(control);
            scripting::SetComponentValue(control, a.Prompt()->Value(), a.Prompt()->PromptDef);
        }
    }
    setVisible(HasPrompts());
    --FLoading;
    AfterCalcUpdateControls();
}

void TframeStateCustomPrompts::AfterCalcUpdateControls()
{
    if (!HasPrompts())
        return;
    ++FLoading;
    FPanel->AfterCalcUpdateControls();
    --FLoading;
}

void TframeStateCustomPrompts::LoadAnswers(const core::MemIni& aIni, const QString& aSection, TCustomPromptDatas& aAnswers)
{
    for (int i = 0; i < aAnswers.Count(); ++i) {
        TCustomPromptData& p = *aAnswers.Items(i);
        p.AssignDefaultValue();
        if (!p.PromptDef || !p.PromptDef->HasData() || !aIni.ValueExists(aSection, p.Name))
            continue;
        const QString text = aIni.ReadString(aSection, p.Name, QString());
        if (p.PromptDef->IsNumeric())
            p.SetValue(core::Variant(aIni.ReadFloat(aSection, p.Name, 0.0)));
        else
            p.SetValue(core::Variant(text));
    }
}

void TframeStateCustomPrompts::SaveAnswers(core::MemIni& aIni, const QString& aSection, const TCustomPromptDatas& aAnswers)
{
    aIni.EraseSection(aSection);
    for (int i = 0; i < aAnswers.Count(); ++i) {
        const TCustomPromptData& p = *aAnswers.Items(i);
        if (!p.PromptDef || !p.PromptDef->HasData())
            continue;
        if (p.PromptDef->IsNumeric())
            aIni.WriteFloat(aSection, p.Name, p.Value().toDouble());
        else
            aIni.WriteString(aSection, p.Name, p.Value().toString());
    }
}

} // namespace qarn::paycheck::ui
