// Prompt lines of input-summary reports and how many of them print in the left of two columns.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

class TQARNReportPrompt {
public:
    // aIsHeader: the text is a header; otherwise a section line (aBelongsToSection) or a prompt.
    TQARNReportPrompt(bool aBelongsToSection, bool aIsHeader, const QString& aText, const QString& aValue);

    bool BelongsToSection = false;
    QString Header;
    QString Prompt;
    QString IndentedPrompt;
    QString Value;
    bool IsData = false;
    bool IsHeader = false;
    bool IsSubPrompt = false;
    int ID = 0;
    bool ShowBottomLine = true;
    bool IsNotation = false;
    bool Italic = false;
};

class TQARNReportPromptList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TQARNReportPrompt* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    void Clear() { items_.clear(); }

    TQARNReportPrompt* Add(bool aBelongsToSection, const QString& aPrompt, const QString& aValue);
    TQARNReportPrompt* Add(int aID, bool aBelongsToSection, const QString& aPrompt, const QString& aValue);
    TQARNReportPrompt* Add(const QString& aHeader);
    TQARNReportPrompt* Add(int aHeaderID, const QString& aHeader);
    TQARNReportPrompt* AddNotation(bool aBelongsToSection, const QString& aNotation);

    int TwoClmRowCount() const;
    int GetTwoClmRowCount() const { return TwoClmRowCount(); }

private:
    TQARNReportPrompt* append(std::unique_ptr<TQARNReportPrompt> line);
    std::vector<std::unique_ptr<TQARNReportPrompt>> items_;
};

} // namespace qarn::reports
