// Report texts with named variables and the tag language (fonts, styles, indents, spacing,
// bullets, superscripts) rendered into RTF for the report's rich-text fields.
#pragma once

#include "core/string_list.h"

#include <QString>
#include <QTextDocument>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTextCursor;

namespace qarn::reports {

// Variable names include their delimiters ("%BrokerDealer%").
class TStringReplacer {
public:
    bool CaseSensative = false;
    void Set(const QString& aName, const QString& aValue);
    QString Value(const QString& aName) const;
    bool IsEmpty() const { return names_.empty(); }
    QString Replace(const QString& aText) const;

private:
    std::vector<QString> names_;
    std::vector<QString> values_;
};

// One tag's operation on the document's current selection or insertion point.
using TFormatRichTextAttr = std::function<void(QTextCursor& aRichEdit, const core::StringList& aParams)>;

struct TRTFFormatObj {
    TFormatRichTextAttr Proc;
    bool HasCloseParam = false;
    void Exec(QTextCursor& aRichEdit, const core::StringList& aParams) const
    {
        if (Proc)
            Proc(aRichEdit, aParams);
    }
};

class TRTFFormatter {
public:
    QString OpenDelimitStart = QStringLiteral("<");
    QString OpenDelimitEnd = QStringLiteral(">");
    QString CloseDelimitStart = QStringLiteral("</");
    QString CloseDelimitEnd = QStringLiteral(">");

    void Add(const QString& aTag, TRTFFormatObj aObj);
    // Tags in the order they are processed.
    const std::vector<std::pair<QString, TRTFFormatObj>>& Tags() const { return tags_; }

private:
    std::vector<std::pair<QString, TRTFFormatObj>> tags_;
};

class TRTFTextPreparrer {
public:
    static constexpr double kBaseFontSize = 10.0;
    static constexpr int kDefaultTagColor = 6772028;

    TRTFTextPreparrer();
    ~TRTFTextPreparrer();

    TStringReplacer& Vars() { return vars_; }
    QString ProcessVars(const QString& aText) const { return vars_.Replace(aText); }
    QString Process(const QString& aText, bool aPrepareRTF);
    static QString ProcessRTFText(const QString& aText);

private:
    bool applyTag(const QString& tag, const TRTFFormatObj& obj);
    void buildFormatter();
    TStringReplacer vars_;
    TRTFFormatter formatter_;
    std::unique_ptr<QTextDocument> document_;
    int defaultColor_ = -1; // colour of a DefaultFont tag, -1 = none
};

} // namespace qarn::reports
