// The lines of the paycheck report and grid: a prompt with its sub-prompts and one value text,
// bold flag and colour per illustration.
#pragma once

#include "tax/paycheck_types.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace qarn::paycheck {

using tax::TPaycehckSubPromptType;
using tax::TPaycheckIllustrationType;
using tax::TPaycheckPromptType;

// A colour as 0xRRGGBB; kNoColour leaves the grid's own.
using TColour = std::uint32_t;
inline constexpr TColour kNoColour = 0x1FFFFFFF;
using TPaycheckCustomColors = std::array<TColour, tax::kIllustrationCount>;

struct TPaycheckSubPrompt {
    int Indent = 0;
    TPaycehckSubPromptType PaycheckSubPromptType = TPaycehckSubPromptType::psptHeader;
    QString Prompt, Value;
};
using TPaycheckSubPrompts = std::vector<TPaycheckSubPrompt>;

class TPaycheckValuePrompt {
public:
    TPaycheckPromptType PPT = TPaycheckPromptType::pptNormal;
    bool BoldPrompt = false;
    QString Indent;
    QString SubPrompt;
    QString Prompt;
    TPaycheckSubPrompts SubPrompts;
    bool IsNotation = false;
    bool ShowBottomLine = true;
    bool Italic = false;

    const QString& GetValues(TPaycheckIllustrationType t) const { return values_[idx(t)]; }
    void SetValues(TPaycheckIllustrationType t, const QString& v) { values_[idx(t)] = v; }
    bool GetValueBold(TPaycheckIllustrationType t) const { return bold_[idx(t)]; }
    void SetValueBold(TPaycheckIllustrationType t, bool v) { bold_[idx(t)] = v; }
    TColour GetCustomColors(TPaycheckIllustrationType t) const { return colours_[idx(t)]; }
    void SetCustomColors(TPaycheckIllustrationType t, TColour v) { colours_[idx(t)] = v; }
    bool IsHeader() const { return PPT == TPaycheckPromptType::pptHeader; }
    bool IsNormalPrompt() const { return PPT == TPaycheckPromptType::pptNormal; }
    bool IsIndentPrompt() const { return PPT == TPaycheckPromptType::pptIndent; }
    bool IsSubHeader() const { return PPT == TPaycheckPromptType::pptSubHeader; }

private:
    static std::size_t idx(TPaycheckIllustrationType t) { return static_cast<std::size_t>(t); }
    std::array<QString, tax::kIllustrationCount> values_;
    std::array<bool, tax::kIllustrationCount> bold_{};
    TPaycheckCustomColors colours_{kNoColour, kNoColour, kNoColour, kNoColour, kNoColour, kNoColour};
};

class TPaycheckValuePrompts {
public:
    // Header and normal lines keep their text as Prompt, indented lines and sub-headers as
    // Indent; the value columns start without bold whatever aBoldValue says.
    TPaycheckValuePrompt* Add(TPaycheckPromptType aPPT, const QString& aPrompt, const QString& aSubPrompt, bool aBoldPrompt,
                              bool aBoldValue);
    int Count() const { return static_cast<int>(items_.size()); }
    TPaycheckValuePrompt* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    int GetSubPromptCount() const;
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TPaycheckValuePrompt>> items_;
};

} // namespace qarn::paycheck
