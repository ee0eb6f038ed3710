// Row lists that report data modules hand to their templates (prompt rows with header levels,
// a caption with four value columns, a prompt with two value columns), the footnote numberer
// and the "No"/"Yes" text table.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qarn::reports {

enum class TPromptRecType { prtHeader, prtSubHeader, prt3rdHeader, prt4thHeader, prtPrompt, prtGridHeader, prtNote };

enum class TGrid4ColumnRecType {
    g4tCaption,
    g4t2ColumnHeaders,
    g4tColumnHeader,
    g4tData,
    g4tTotal,
    g4t2Clms,
    g4t3ClmHeaders,
    g4t3Clms,
    g4tMemo,
    g4tSubCaption,
    g4t3ClmHeader,
    g4t3ClmData
};

// An owning list in print order.
template <typename T> class TOwnedRows {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    void Clear() { items_.clear(); }

protected:
    T* append()
    {
        items_.push_back(std::make_unique<T>());
        return items_.back().get();
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

struct TPromptItem {
    TPromptRecType RecType = TPromptRecType::prtPrompt;
    QString Prompt;
    QString Value;
};

class TPromptItems : public TOwnedRows<TPromptItem> {
public:
    TPromptItem* Add(const QString& aCaption, const QString& aValue);
    TPromptItem* AddHeader(const QString& aCaption);
    TPromptItem* AddSubHeader(const QString& aCaption, const QString& aValue);
    TPromptItem* Add3rdHeader(const QString& aCaption);
    TPromptItem* Add4thdHeader(const QString& aCaption, const QString& aValue);

private:
    TPromptItem* add(TPromptRecType type, const QString& prompt, const QString& value);
};

struct TGrid4ColumnItem {
    TGrid4ColumnRecType RecType = TGrid4ColumnRecType::g4tData;
    QString Value1, Value2, Value3, Value4;
    QString Left2ClmHeader;
    QString Caption;
    QString Right2ClmHeader;
};

class TGrid4ColumnItems : public TOwnedRows<TGrid4ColumnItem> {
public:
    TGrid4ColumnItem* Add(TGrid4ColumnRecType aRecType);
    TGrid4ColumnItem* Add(const QString& aCaption);
    TGrid4ColumnItem* Add(const QString& aLeft2ClmHeader, const QString& aRight2ClmHeader);
    TGrid4ColumnItem* Add(const QString& aHeader1, const QString& aHeader2, const QString& aHeader3, const QString& aHeader4);
    TGrid4ColumnItem* Add(const QString& aCaption, const QString& aValue1, const QString& aValue2, const QString& aValue3,
                          const QString& aValue4);
    TGrid4ColumnItem* Add(TGrid4ColumnRecType aRecType, const QString& aValue1, const QString& aValue2, const QString& aValue3,
                          const QString& aValue4, const QString& aValue5);
};

struct TTwoDataColumnItem {
    TPromptRecType RecType = TPromptRecType::prtPrompt;
    QString Prompt;
    QString Value1;
    QString Value2;
};

class TTwoDataColumnItems : public TOwnedRows<TTwoDataColumnItem> {
public:
    TTwoDataColumnItem* Add(TPromptRecType aRecType);
    TTwoDataColumnItem* Add(const QString& aCaption);
    TTwoDataColumnItem* Add(const QString& aPrompt, const QString& aValue1, const QString& aValue2);
    TTwoDataColumnItem* Add(const QString& aSubHeader1, const QString& aSubHeader2);
    TTwoDataColumnItem* Add(TPromptRecType aRecType, const QString& aCaption);
};

enum class TFootnoteNumberingMethod { fnmNumber, fnmUpperCaseLetters };

class TFootnoteNumbering {
public:
    TFootnoteNumberingMethod Method = TFootnoteNumberingMethod::fnmNumber;
    void Clear() { index_ = 0; }
    QString NextNumber();

private:
    int index_ = 0;
};

// "No" for false, "Yes" for true.
const QString& YesNoText(bool value);

} // namespace qarn::reports
