// The printed account accumulation: one table per account of its rows up to retirement. The
// report reads flat records only, so five pipelines linked master to detail expose the accounts,
// their band and column headers, their rows and each row's cells, every index computed from
// running totals over the account list and every cell formatted text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {
class TRetireAccount;
class TPreRetireBalances;
class TPreRetireValues;
} // namespace qarn::engine
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::quickgap {

struct TActAccumBandHeader {
    engine::TRetireAccount* Act = nullptr;
    QString Caption;
    bool LeftLine = false;
    bool RightLine = false;
};

// One account's column captions, each with its heavy-left-line flag.
struct TActColumnHeaders {
    QStringList Captions;
    std::vector<bool> HeavyLeft;
};

class TdmRetireAccumActs {
public:
    TdmRetireAccumActs();
    ~TdmRetireAccumActs();

    // The accounts to print; the page fills the list before each print.
    std::vector<engine::TRetireAccount*> Acts;
    // Builds the headers and sets every pipeline's record count.
    void PreparePrint();

    // Column counts of an account (see the settings' detail and itemized choices).
    int DepClmCount(engine::TRetireAccount* aAct) const;
    int RMDClmCount(engine::TRetireAccount* aAct) const;
    int BalanceClmCount(engine::TRetireAccount* aAct) const;
    int ColumnCount(engine::TRetireAccount* aAct) const;
    const std::vector<TActAccumBandHeader>& BandHeaders() const { return FBandHeaders; }
    const TActColumnHeaders& ColumnHeaders(int aAct) const { return FClmHeaders.at(static_cast<std::size_t>(aAct)); }
    // The formatted value of cell record k (row and column of its account's block).
    QString CellValue(int aRecord, bool* aIsLastLine = nullptr, bool* aLineRight = nullptr, bool* aHeavyLeft = nullptr) const;

    // The page draws the chart picture "Gap_Accumulation" of the pictures pipeline.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    const engine::TPreRetireBalances& rows(engine::TRetireAccount* aAct) const;
    bool itemized() const;
    bool detail() const;
    void buildBandHeaders();
    TActColumnHeaders buildColumnHeaders(engine::TRetireAccount* aAct) const;
    // The account holding global index aIndex of a per-account count, and the index within it.
    int accountOf(int aIndex, int (TdmRetireAccumActs::*aCount)(engine::TRetireAccount*) const, int& aWithin) const;
    int rowCount(engine::TRetireAccount* aAct) const;
    int cellCount(engine::TRetireAccount* aAct) const { return rowCount(aAct) * ColumnCount(aAct); }

    std::vector<TActAccumBandHeader> FBandHeaders;
    std::vector<TActColumnHeaders> FClmHeaders;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
