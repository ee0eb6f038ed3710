// Prompt lines and their two-column split.
#include "reports/report_prompts.h"

namespace qarn::reports {

TQARNReportPrompt::TQARNReportPrompt(bool aBelongsToSection, bool aIsHeader, const QString& aText, const QString& aValue)
    : BelongsToSection(aBelongsToSection), Value(aValue), IsData(aBelongsToSection), IsHeader(aIsHeader),
      IsSubPrompt(!aIsHeader && !aBelongsToSection)
{
    if (aIsHeader)
        Header = aText;
    else if (aBelongsToSection)
        IndentedPrompt = aText;
    else
        Prompt = aText;
}

TQARNReportPrompt* TQARNReportPromptList::append(std::unique_ptr<TQARNReportPrompt> line)
{
    items_.push_back(std::move(line));
    return items_.back().get();
}

TQARNReportPrompt* TQARNReportPromptList::Add(bool aBelongsToSection, const QString& aPrompt, const QString& aValue)
{
    return append(std::make_unique<TQARNReportPrompt>(aBelongsToSection, false, aPrompt, aValue));
}

TQARNReportPrompt* TQARNReportPromptList::Add(int aID, bool aBelongsToSection, const QString& aPrompt, const QString& aValue)
{
    TQARNReportPrompt* line = Add(aBelongsToSection, aPrompt, aValue);
    line->ID = aID;
    return line;
}

TQARNReportPrompt* TQARNReportPromptList::Add(const QString& aHeader)
{
    return append(std::make_unique<TQARNReportPrompt>(false, true, aHeader, QString()));
}

TQARNReportPrompt* TQARNReportPromptList::Add(int aHeaderID, const QString& aHeader)
{
    TQARNReportPrompt* line = Add(aHeader);
    line->ID = aHeaderID;
    return line;
}

TQARNReportPrompt* TQARNReportPromptList::AddNotation(bool aBelongsToSection, const QString& aNotation)
{
    TQARNReportPrompt* line = Add(aBelongsToSection, QString(), QString());
    line->Header = aNotation;
    line->IsNotation = true;
    return line;
}

int TQARNReportPromptList::TwoClmRowCount() const
{
    const int n = Count();
    if (n < 6)
        return n;
    int r = (n + 1) / 2;
    while (r < n && Items(r)->BelongsToSection)
        ++r;
    return r > n - 2 ? n : r;
}

} // namespace qarn::reports
