// The 72(t) calculator's stored inputs: one Seventy2tInfo row per client as a live dataset with
// the calculation's results as computed fields, the inputs handed to the calculation, and the
// report's lines and pipelines.
#pragma once

#include "calculators/t72/seventy2t_calc.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::report {
class DataPipeline;
class DBPipeline;
class JitPipeline;
class MemoryRowSource;
} // namespace qarn::report

namespace qarn::calculators::t72 {

enum class T72PromptType { ptData, ptNote };

struct T72tPrompt {
    QString Prompt;
    QString Value;
    T72PromptType PromptType = T72PromptType::ptData;
};

class T72tPrompts {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const T72tPrompt& operator[](int aIndex) const { return items_.at(aIndex); }
    void Add(const QString& aPrompt, const QString& aValue) { items_.push_back({aPrompt, aValue, T72PromptType::ptData}); }
    void Add(const QString& aHeader) { items_.push_back({aHeader, QString(), T72PromptType::ptNote}); }
    void Clear() { items_.clear(); }

private:
    std::vector<T72tPrompt> items_;
};

// The report's fixed texts.
QString Seventy2tDisclaimer();
QString Seventy2tDescription();

class Tdm72t {
public:
    explicit Tdm72t(db::TDBAccess& aAccess);
    ~Tdm72t();
    Tdm72t(const Tdm72t&) = delete;
    Tdm72t& operator=(const Tdm72t&) = delete;

    // Moves to the client's row, appending and posting one with the defaults when there is none.
    void LoadClient(int aClientID);
    void SaveClient();
    bool DataChanged() const;
    db::TDBDataset& dsq72t() const { return *FDataset; }
    // 0 or 1; any other stored value reads as 0.
    T72tCalcMethod CalcMethod() const;
    void SetCalcMethod(T72tCalcMethod aValue);

    // The client's date of birth (the calculation's and the report's).
    std::function<DateTime()> ClientDOB;
    // Gives the calculation the row's inputs; the window calls it before every refresh.
    void AssignInputs(TSeventy2Calc& aCalc) const;
    // The calculation the computed fields come from (the window's; not owned).
    void SetCalculation(TSeventy2Calc* aCalc) { FCalc = aCalc; }

    void PreparePrint();
    const T72tPrompts& Data() const { return FData; }
    const T72tPrompts& Calcs() const { return FCalcs; }
    std::vector<report::DataPipeline*> Pipelines() const;

private:
    void newRecord(db::TDBDataset& ds);
    void calcFields(db::TDBDataset& ds);

    db::TDBAccess& FAccess;
    int FClientID = 0;
    TSeventy2Calc* FCalc = nullptr;
    std::unique_ptr<db::TDBDataset> FDataset;
    T72tPrompts FData, FCalcs;
    std::unique_ptr<report::MemoryRowSource> FRow;
    std::unique_ptr<report::DBPipeline> pl72t;
    std::unique_ptr<report::JitPipeline> pl72tConfig, pl72tData, pl72tCalcs;
};

} // namespace qarn::calculators::t72
