#include "paycheck/paycheck_value_prompts.h"

namespace qarn::paycheck {

TPaycheckValuePrompt* TPaycheckValuePrompts::Add(TPaycheckPromptType aPPT, const QString& aPrompt, const QString& aSubPrompt,
                                                 bool aBoldPrompt, bool)
{
    auto line = std::make_unique<TPaycheckValuePrompt>();
    line->PPT = aPPT;
    if (aPPT == TPaycheckPromptType::pptHeader || aPPT == TPaycheckPromptType::pptNormal)
        line->Prompt = aPrompt;
    else
        line->Indent = aPrompt;
    line->SubPrompt = aSubPrompt;
    line->BoldPrompt = aBoldPrompt;
    items_.push_back(std::move(line));
    return items_.back().get();
}

int TPaycheckValuePrompts::GetSubPromptCount() const
{
    int n = 0;
    for (const auto& l : items_)
        n += static_cast<int>(l->SubPrompts.size());
    return n;
}

} // namespace qarn::paycheck
