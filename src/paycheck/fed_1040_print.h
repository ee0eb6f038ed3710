// What the Federal 1040 reports read: the six 1040 estimates side by side, the detail lists of the
// return inputs, the year-to-date and annual values of client and spouse, and the one-row 1040
// data with its totals and print options. Built by the paycheck report data when the 1040
// analysis was the last editor shown.
#pragma once

#include "paycheck/pay_calc_data.h"
#include "paycheck/paycheck_value_prompts.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace qarn::report {
class JitPipeline;
}

namespace qarn::paycheck {

enum class T1040RecordType { trtTitle, trtPrompt, trtNotation };

struct T1040Record {
    T1040RecordType RecType = T1040RecordType::trtPrompt;
    QString Prompt;
    QString Value;
};

class T1040Records {
public:
    void Add(const QString& aPrompt, const QString& aValue) { items_.push_back({T1040RecordType::trtPrompt, aPrompt, aValue}); }
    void Add(T1040RecordType aType, const QString& aNotation) { items_.push_back({aType, aNotation, QString()}); }
    // A prompt valued in whole dollars.
    void Add(const QString& aPrompt, Money aValue);
    int Count() const { return static_cast<int>(items_.size()); }
    const T1040Record& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    void Clear() { items_.clear(); }

private:
    std::vector<T1040Record> items_;
};

class T1040AnalysisRecord {
public:
    explicit T1040AnalysisRecord(const QString& aCaption) : Caption(aCaption) {}
    QString Caption;
    // Throws when aIndex lies outside the six illustrations.
    QString& Values(int aIndex);
    const QString& Current() { return Values(0); }
    const QString& Maximum() { return Values(1); }
    const QString& Proposed1() { return Values(2); }
    const QString& Proposed2() { return Values(3); }
    const QString& WholeYear() { return Values(4); }
    const QString& PartialYear() { return Values(5); }

private:
    std::array<QString, tax::kIllustrationCount> values_;
};

class T1040AnalysisRecords {
public:
    T1040AnalysisRecord* Add(const QString& aCaption)
    {
        items_.push_back(std::make_unique<T1040AnalysisRecord>(aCaption));
        return items_.back().get();
    }
    int Count() const { return static_cast<int>(items_.size()); }
    T1040AnalysisRecord* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<T1040AnalysisRecord>> items_;
};

class TFed1040PrintData {
public:
    // aColumnScenario answers the illustration of report column 1..6, aColumnHidden whether that
    // column prints empty (the window does not show its illustration), aFocused the focused one.
    TFed1040PrintData(TdmPayCalc& aPayCalc, std::function<TPaycheckIllustrationType(int)> aColumnScenario,
                      std::function<bool(int)> aColumnHidden, std::function<TPaycheckIllustrationType()> aFocused);
    ~TFed1040PrintData();

    // Empties every list; with aBuild fills them from the estimates, then sets the row counts.
    void Prepare(bool aBuild);

    const TPaycheckValuePrompts& Values() const { return values_; }
    const T1040Records& AddIncome() const { return addIncome_; }
    const T1040Records& AdjIncome() const { return adjIncome_; }
    const T1040Records& SchedA() const { return schedA_; }
    const T1040Records& ClientYTD() const { return clientYTD_; }
    const T1040Records& SpouseYTD() const { return spouseYTD_; }
    const T1040AnalysisRecords& Analysis() const { return analysis_; }
    // The pipelines; the report data module publishes them with its own.
    std::vector<std::unique_ptr<report::JitPipeline>> TakePipelines();

private:
    void buildValues();
    void buildInputLists();
    void buildPersonList(TClientSpouse aCS, T1040Records& aList);
    void makePipelines();
    report::JitPipeline* pipeline(const char* aName) const;

    TdmPayCalc& payCalc_;
    std::function<TPaycheckIllustrationType(int)> columnScenario_;
    std::function<bool(int)> columnHidden_;
    std::function<TPaycheckIllustrationType()> focused_;
    TPaycheckValuePrompts values_;
    T1040Records addIncome_, adjIncome_, schedA_, clientYTD_, spouseYTD_;
    T1040AnalysisRecords analysis_;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
    std::vector<report::JitPipeline*> published_;
};

} // namespace qarn::paycheck
