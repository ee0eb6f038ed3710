// Row lists of report data modules and footnote marks.
#include "reports/report_row_models.h"

namespace qarn::reports {

TPromptItem* TPromptItems::add(TPromptRecType type, const QString& prompt, const QString& value)
{
    TPromptItem* item = append();
    item->RecType = type;
    item->Prompt = prompt;
    item->Value = value;
    return item;
}

TPromptItem* TPromptItems::Add(const QString& aCaption, const QString& aValue) { return add(TPromptRecType::prtPrompt, aCaption, aValue); }
TPromptItem* TPromptItems::AddHeader(const QString& aCaption) { return add(TPromptRecType::prtHeader, aCaption, {}); }
TPromptItem* TPromptItems::AddSubHeader(const QString& aCaption, const QString& aValue)
{
    return add(TPromptRecType::prtSubHeader, aCaption, aValue);
}
TPromptItem* TPromptItems::Add3rdHeader(const QString& aCaption) { return add(TPromptRecType::prt3rdHeader, aCaption, {}); }
TPromptItem* TPromptItems::Add4thdHeader(const QString& aCaption, const QString& aValue)
{
    return add(TPromptRecType::prt4thHeader, aCaption, aValue);
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(TGrid4ColumnRecType aRecType)
{
    TGrid4ColumnItem* item = append();
    item->RecType = aRecType;
    return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const QString& aCaption)
{
    TGrid4ColumnItem* item = Add(TGrid4ColumnRecType::g4tCaption);
    item->Caption = aCaption;
    return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const QString& aLeft2ClmHeader, const QString& aRight2ClmHeader)
{
    TGrid4ColumnItem* item = Add(TGrid4ColumnRecType::g4t2ColumnHeaders);
    item->Left2ClmHeader = aLeft2ClmHeader;
    item->Right2ClmHeader = aRight2ClmHeader;
    return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const QString& aHeader1, const QString& aHeader2, const QString& aHeader3, const QString& aHeader4)
{
    TGrid4ColumnItem* item = Add(TGrid4ColumnRecType::g4tColumnHeader);
    item->Value1 = aHeader1;
    item->Value2 = aHeader2;
    item->Value3 = aHeader3;
    item->Value4 = aHeader4;
    return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const QString& aCaption, const QString& aValue1, const QString& aValue2, const QString& aValue3,
                                         const QString& aValue4)
{
    return Add(TGrid4ColumnRecType::g4tData, aCaption, aValue1, aValue2, aValue3, aValue4);
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(TGrid4ColumnRecType aRecType, const QString& aValue1, const QString& aValue2,
                                         const QString& aValue3, const QString& aValue4, const QString& aValue5)
{
    TGrid4ColumnItem* item = Add(aRecType);
    item->Caption = aValue1;
    item->Value1 = aValue2;
    item->Value2 = aValue3;
    item->Value3 = aValue4;
    item->Value4 = aValue5;
    return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(TPromptRecType aRecType)
{
    TTwoDataColumnItem* item = append();
    item->RecType = aRecType;
    return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(const QString& aCaption) { return Add(TPromptRecType::prtHeader, aCaption); }

TTwoDataColumnItem* TTwoDataColumnItems::Add(const QString& aPrompt, const QString& aValue1, const QString& aValue2)
{
    TTwoDataColumnItem* item = Add(TPromptRecType::prtPrompt, aPrompt);
    item->Value1 = aValue1;
    item->Value2 = aValue2;
    return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(const QString& aSubHeader1, const QString& aSubHeader2)
{
    TTwoDataColumnItem* item = Add(TPromptRecType::prtSubHeader);
    item->Value1 = aSubHeader1;
    item->Value2 = aSubHeader2;
    return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(TPromptRecType aRecType, const QString& aCaption)
{
    TTwoDataColumnItem* item = Add(aRecType);
    item->Prompt = aCaption;
    return item;
}

QString TFootnoteNumbering::NextNumber()
{
    const QString mark = Method == TFootnoteNumberingMethod::fnmNumber ? QString::number(index_ + 1) : QString(QChar(65 + index_));
    ++index_;
    return mark;
}

const QString& YesNoText(bool value)
{
    static const QString texts[2] = {QStringLiteral("No"), QStringLiteral("Yes")};
    return texts[value ? 1 : 0];
}

} // namespace qarn::reports
