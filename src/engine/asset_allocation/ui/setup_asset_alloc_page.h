// The setup page "Asset Allocation": the questionnaire the asset-allocation calculator offers
// by default, whether it asks one question per page, and whether answers show their scores.
#pragma once

#include "settings/ui/setup_base.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace qarn::settings {
class TAssetAllocConfig;
}

namespace qarn::engine::asset_allocation {

class TfrmSetupAssetAlloc : public settings::TfrmSetupBase {
    Q_OBJECT
public:
    QARN_SETUP_FORM(TfrmSetupAssetAlloc)
    static QString ClassCalculatorName() { return QStringLiteral("Asset Allocation"); }
    explicit TfrmSetupAssetAlloc(QWidget* owner = nullptr);
    void LoadSettings() override;
    void SaveSettings() override;

    QComboBox* DefaultQuestionnaire() const { return icbDefaultQuestionnaire_; }
    QRadioButton* SingleQuestion() const { return lrbSingleQuestion_; }
    QRadioButton* AllQuestions() const { return lrbAllQuestions_; }
    QCheckBox* ShowQuestionScore() const { return lcbShowQuestionScore_; }

private:
    settings::TAssetAllocConfig& FConfig;
    QComboBox* icbDefaultQuestionnaire_ = nullptr;
    QRadioButton* lrbSingleQuestion_ = nullptr;
    QRadioButton* lrbAllQuestions_ = nullptr;
    QCheckBox* lcbShowQuestionScore_ = nullptr;
    QLabel* lliNote1_ = nullptr;
    QLabel* lliNote2_ = nullptr;
};

// The registered "AssetAlloc" settings; without a registry one program-wide default object.
settings::TAssetAllocConfig& AssetAllocSettings();

void RegisterAssetAllocSetupPage();

} // namespace qarn::engine::asset_allocation
