// The questions a state tax year asks beyond status and allowances, in the shared custom prompt
// panel (groups, help marks, the tax year's GUI script, the contribution and maximum menus), as
// Quick Gap shows them; each answer goes straight into the paycheck's prompt values. The answers
// are kept per person in the paycheck rows' text under the state table's section.
#pragma once

#include "core/mem_ini.h"
#include "scripting/prompt_custom_values.h"

#include <QWidget>

#include <functional>

class QGroupBox;

namespace qarn::scripting {
class TCustomPromptDefMgr;
class TfrmCustomGUIPrompts;
} // namespace qarn::scripting

namespace qarn::paycheck::ui {

class TframeStateCustomPrompts : public QWidget {
    Q_OBJECT
public:
    explicit TframeStateCustomPrompts(QWidget* aOwner);

    // Builds the panel for the year's definitions over the answers (shown with their values).
    void Configure(const scripting::TCustomPromptDefMgr* aDefs, scripting::TCustomPromptDatas* aAnswers);
    void Reset();
    bool HasPrompts() const;
    // The editor of a question, by its name.
    QWidget* Editor(const QString& aName) const;
    // The shared panel itself (its menus and script).
    scripting::TfrmCustomGUIPrompts& Panel() const { return *FPanel; }
    // Runs the year's GUI script against the editors, as after each calculation.
    void AfterCalcUpdateControls();

    // An answer changed (not while the editors are filled).
    std::function<void()> OnChanged;

    // The answers as name=value lines under aSection; a stored answer replaces the default.
    static void LoadAnswers(const core::MemIni& aIni, const QString& aSection, scripting::TCustomPromptDatas& aAnswers);
    static void SaveAnswers(core::MemIni& aIni, const QString& aSection, const scripting::TCustomPromptDatas& aAnswers);

private:
    QGroupBox* FGroup = nullptr;
    scripting::TfrmCustomGUIPrompts* FPanel = nullptr;
    int FLoading = 0;
};

} // namespace qarn::paycheck::ui
