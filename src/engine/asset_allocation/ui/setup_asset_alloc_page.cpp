#include "engine/asset_allocation/ui/setup_asset_alloc_page.h"

#include "core/reporter.h"
#include "core/text_literal.h"
#include "engine/asset_allocation/aa_database.h"
#include "settings/asset_alloc_config.h"
#include "settings/config_registry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qarn::engine::asset_allocation {

namespace {
using qarn::core::S;
constexpr int kHelpContext = 1152;

QLabel* note(const char* aText)
{
    auto* label = new QLabel(S(aText));
    label->setWordWrap(true);
    label->setFixedWidth(300);
    return label;
}
} // namespace

settings::TAssetAllocConfig& AssetAllocSettings()
{
    if (settings::TConfig* c = settings::Config())
        if (auto* s = c->GetAs<settings::TAssetAllocConfig>(S("AssetAlloc")))
            return *s;
    static settings::TAssetAllocConfig defaults(nullptr);
    return defaults;
}

TfrmSetupAssetAlloc::TfrmSetupAssetAlloc(QWidget* owner) : TfrmSetupBase(owner), FConfig(AssetAllocSettings())
{
    SetHelpContext(kHelpContext);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    icbDefaultQuestionnaire_ = new QComboBox;
    icbDefaultQuestionnaire_->setMinimumWidth(300);
    form->addRow(S("Default Questionnaire"), icbDefaultQuestionnaire_);
    layout->addLayout(form);

    auto* method = new QGroupBox(S("Questionnaire Method"));
    auto* ml = new QVBoxLayout(method);
    lrbSingleQuestion_ = new QRadioButton(S("Ask One Question per Page"));
    lrbAllQuestions_ = new QRadioButton(S("Ask All Questions on the Same Page"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {lrbSingleQuestion_, lrbAllQuestions_}) {
        group->addButton(b);
        ml->addWidget(b);
    }
    layout->addWidget(method);

    lcbShowQuestionScore_ = new QCheckBox(S("Show Each Answer's Score"));
    layout->addWidget(lcbShowQuestionScore_);

    auto* notes = new QHBoxLayout;
    auto* caption = new QLabel(S("Notes: "));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notes->addWidget(caption);
    auto* texts = new QVBoxLayout;
    lliNote1_ = note("If the Asset Allocation calculator is open changes will take affect the next time it is opened.");
    lliNote2_ = note("Some questionnaires may not be able to have more than one question per page.");
    texts->addWidget(lliNote1_);
    texts->addWidget(lliNote2_);
    notes->addLayout(texts);
    notes->addStretch(1);
    layout->addLayout(notes);
    layout->addStretch(1);
}

void TfrmSetupAssetAlloc::LoadSettings()
{
    const int stored = FConfig.DefaultQuestionnaireID();
    lcbShowQuestionScore_->setChecked(FConfig.ShowAnswersScore);
    const bool all = FConfig.QuestionnaireMethod == settings::TAAQuestionnaireMethod::aaqmAllQuestions;
    lrbAllQuestions_->setChecked(all);
    lrbSingleQuestion_->setChecked(!all);

    icbDefaultQuestionnaire_->clear();
    TQuestionnaireNames names;
    try {
        dmAssetAllocate().GetQuestionnaireList(names);
    } catch (const core::EQARNError& e) {
        // Without the database the page still edits the other settings.
        core::reportWarning(S("LIN"), e.message());
    }
    for (int i = 0; i < names.Count(); ++i)
        icbDefaultQuestionnaire_->addItem(names[i]->Name(), names[i]->ID());
    const int shown = icbDefaultQuestionnaire_->findData(stored);
    icbDefaultQuestionnaire_->setCurrentIndex(shown >= 0 ? shown : (names.Count() > 0 ? 0 : -1));
}

void TfrmSetupAssetAlloc::SaveSettings()
{
    const QVariant id = icbDefaultQuestionnaire_->currentData();
    FConfig.SetDefaultQuestionnaireID(id.isValid() ? id.toInt() : -1);
    FConfig.ShowAnswersScore = lcbShowQuestionScore_->isChecked();
    FConfig.QuestionnaireMethod = lrbAllQuestions_->isChecked() ? settings::TAAQuestionnaireMethod::aaqmAllQuestions
                                                                : settings::TAAQuestionnaireMethod::aaqmSingleQuestion;
}

void RegisterAssetAllocSetupPage() { settings::RegisterSetupForm(TfrmSetupAssetAlloc::ClassInfo()); }

} // namespace qarn::engine::asset_allocation
