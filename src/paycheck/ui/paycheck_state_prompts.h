// The questions a state tax year asks beyond status and allowances: one editor per visible
// question of the year, each answer written straight into the paycheck's prompt values. The
// answers are kept per person in the paycheck rows' text under the state table's section.
#pragma once

#include "core/mem_ini.h"
#include "scripting/prompt_custom_values.h"

#include <QWidget>
#include <functional>

class QFormLayout;

namespace qarn::paycheck::ui {

class TframeStateCustomPrompts : public QWidget {
    Q_OBJECT
public:
    explicit TframeStateCustomPrompts(QWidget* aOwner);

    // Builds the editors from the answers; a change is written into the answers Answers gives at
    // that time (found by the question's name), as the paycheck may have renewed them since.
    void Configure(scripting::TCustomPromptDatas* aAnswers);
    std::function<scripting::TCustomPromptDatas*()> Answers;
    void Reset();
    bool HasPrompts() const { return FEditors > 0; }
    // The editor of a question, by its name.
    QWidget* Editor(const QString& aName) const;

    // An answer changed (not while the editors are filled).
    std::function<void()> OnChanged;

    // The answers as name=value lines under aSection; a stored answer replaces the default.
    static void LoadAnswers(const core::MemIni& aIni, const QString& aSection, scripting::TCustomPromptDatas& aAnswers);
    static void SaveAnswers(core::MemIni& aIni, const QString& aSection, const scripting::TCustomPromptDatas& aAnswers);

private:
    QWidget* makeEditor(scripting::TCustomPromptData& aPrompt);
    void changed(const QString& aName, const core::Variant& aValue);

    QFormLayout* FForm = nullptr;
    int FEditors = 0;
    int FLoading = 0;
};

} // namespace qarn::paycheck::ui
