#include "federal/tsp/tsp_life_cycle_funds.h"

#include "core/clock.h"
#include "core/errors.h"
#include "federal/fed_data_file.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

static void registerTSPResources() { Q_INIT_RESOURCE(federal_tsp_data); }

namespace qarn::federal {

TTSPAllocQuarter::TTSPAllocQuarter(const TFedTSPValues& a)
    : Date(core::EncodeDate(a.Year, 3 * a.Quarter - 2, 1)), Year(a.Year), Quarter(a.Quarter), G(a.G * 0.01), F(a.F * 0.01), C(a.C * 0.01),
      S(a.S * 0.01), I(a.I * 0.01)
{}

double TTSPAllocQuarter::Diff(const TTSPAllocQuarter& o) const
{
    return std::abs(G - o.G) + std::abs(F - o.F) + std::abs(C - o.C) + std::abs(S - o.S) + std::abs(I - o.I);
}

double TTSPAllocQuarter::GetAllocByFundType(TGFCSIFundType aType) const
{
    switch (aType) {
    case TGFCSIFundType::tspG: return G;
    case TGFCSIFundType::tspF: return F;
    case TGFCSIFundType::tspC: return C;
    case TGFCSIFundType::tspS: return S;
    case TGFCSIFundType::tspI: return I;
    }
    return 0;
}

TBaseTSPLifeCycleFund::TBaseTSPLifeCycleFund(int aID, QString aName, int aFirstBirthYear, int aLastBirthYear)
    : id_(aID), name_(std::move(aName)), firstBirthYear_(aFirstBirthYear), lastBirthYear_(aLastBirthYear)
{}

bool TBaseTSPLifeCycleFund::HasExpired() const { return !allocs_.empty() && allocs_.back().Date < core::Clock::today(); }

bool TBaseTSPLifeCycleFund::IsDefault(int aBirthYear) const
{
    return firstBirthYear_ > 0 && IsActive() && firstBirthYear_ <= aBirthYear && aBirthYear <= lastBirthYear_;
}

int TBaseTSPLifeCycleFund::QuarterIndex(core::DateTime aDate) const
{
    const int n = static_cast<int>(allocs_.size());
    if (n == 0)
        return -1;
    if (allocs_.front().Date > aDate)
        return 0;
    if (aDate >= allocs_.back().Date)
        return n - 1;
    for (int i = 1; i < n; ++i)
        if (allocs_[i].Date > aDate)
            return i - 1;
    return n - 1;
}

const TTSPAllocQuarter& TBaseTSPLifeCycleFund::GetTSPValuesForDate(core::DateTime aDate) const
{
    const int i = QuarterIndex(aDate);
    if (i < 0)
        throw std::out_of_range("life-cycle fund without an allocation table");
    return allocs_[i];
}

double TBaseTSPLifeCycleFund::GetGFCSIValueForDate(core::DateTime aDate, TGFCSIFundType aType) const
{
    if (static_cast<int>(aType) < 0 || static_cast<int>(aType) > 4)
        return -1;
    return GetTSPValuesForDate(aDate).GetAllocByFundType(aType);
}

bool TBaseTSPLifeCycleFund::AllocationChangeOccurs(core::DateTime aFirst, core::DateTime aSecond) const
{
    return QuarterIndex(aFirst) != QuarterIndex(aSecond);
}

int TBaseTSPLifeCycleFund::FindClosesMatchIdx(const TTSPAllocQuarter& aAlloc) const
{
    int best = -1;
    double bestDiff = 0;
    for (int i = 0; i < static_cast<int>(allocs_.size()); ++i) {
        const double d = allocs_[i].Diff(aAlloc);
        if (best < 0 || d < bestDiff) {
            best = i;
            bestDiff = d;
        }
    }
    return best;
}

void TBaseTSPLifeCycleFunds::SortByID()
{
    std::stable_sort(funds_.begin(), funds_.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
}

TBaseTSPLifeCycleFund* TBaseTSPLifeCycleFunds::ByID(int aID) const
{
    for (const auto& f : funds_)
        if (f->ID() == aID)
            return f.get();
    return nullptr;
}

TBaseTSPLifeCycleFund* TBaseTSPLifeCycleFunds::GetDefault(int aBirthYear) const
{
    for (const auto& f : funds_)
        if (f->IsDefault(aBirthYear))
            return f.get();
    for (const auto& f : funds_)
        if (dynamic_cast<TTSPIncome*>(f.get()))
            return f.get();
    return nullptr;
}

TBaseTSPLifeCycleFund* TBaseTSPLifeCycleFunds::LastLCF() const
{
    TBaseTSPLifeCycleFund* best = funds_.empty() ? nullptr : funds_.front().get();
    for (const auto& f : funds_)
        if (!f->IsMixed() && !f->IsCustom() && best && f->EndYear() > best->EndYear())
            best = f.get();
    return best;
}

void LoadTSPLifeCycleFunds(TBaseTSPLifeCycleFunds& aFunds, const QString& aCSV)
{
    for (const auto& line : FedDataRows(aCSV)) {
        const QStringList& f = line.Fields;
        auto bad = [&](const char* why) {
            return core::EQARNError(QStringLiteral("TSP allocation table, line %1: %2.").arg(line.Line).arg(QLatin1String(why)));
        };
        if (f.size() < 8)
            throw bad("expected fund,year,quarter,G,F,C,S,I");
        bool ok = true;
        auto num = [&](int i) {
            bool k = false;
            const double v = f[i].toDouble(&k);
            ok = ok && k;
            return v;
        };
        const int id = static_cast<int>(num(0));
        TFedTSPValues row{static_cast<int>(num(1)), static_cast<int>(num(2)), num(3), num(4), num(5), num(6), num(7)};
        if (!ok || row.Quarter < 1 || row.Quarter > 4)
            throw bad("not a number or quarter out of 1..4");
        if (std::abs(row.G + row.F + row.C + row.S + row.I - 100) > 0.011)
            throw bad("the five funds do not sum to 100");
        TBaseTSPLifeCycleFund* fund = aFunds.ByID(id);
        if (!fund)
            throw bad("unknown fund");
        if (!fund->Allocs().empty()) {
            const auto& last = fund->Allocs().back();
            if (last.Year * 4 + last.Quarter + 1 != row.Year * 4 + row.Quarter)
                throw bad("quarters not consecutive");
        }
        fund->AddQuarter(row);
    }
}

namespace {

// One of each fund, then in ID order: Custom GFCSI, Mixed, L Income, the L funds by target year.
std::unique_ptr<TBaseTSPLifeCycleFunds> RegLifeCycleFunds()
{
    auto funds = std::make_unique<TBaseTSPLifeCycleFunds>();
    funds->Add(std::make_unique<TTSPL2010>());
    funds->Add(std::make_unique<TTSPL2020>());
    funds->Add(std::make_unique<TTSPL2030>());
    funds->Add(std::make_unique<TTSPL2040>());
    funds->Add(std::make_unique<TTSPL2050>());
    funds->Add(std::make_unique<TTSPL2025>());
    funds->Add(std::make_unique<TTSPL2035>());
    funds->Add(std::make_unique<TTSPL2045>());
    funds->Add(std::make_unique<TTSPL2055>());
    funds->Add(std::make_unique<TTSPL2060>());
    funds->Add(std::make_unique<TTSPL2065>());
    funds->Add(std::make_unique<TTSPL2070>());
    funds->Add(std::make_unique<TTSPL2075>());
    funds->Add(std::make_unique<TTSPCustom>());
    funds->Add(std::make_unique<TTSPMixed>());
    funds->Add(std::make_unique<TTSPIncome>());
    funds->SortByID();
    registerTSPResources();
    LoadTSPLifeCycleFunds(*funds, FedResourceText(QStringLiteral(":/federal/tsp_lifecycle_allocations.csv"),
                                                  QStringLiteral("TSP life-cycle allocation table")));
    return funds;
}

} // namespace

const TBaseTSPLifeCycleFunds& TSPLifeCycleFunds()
{
    static const std::unique_ptr<TBaseTSPLifeCycleFunds> registry = RegLifeCycleFunds();
    return *registry;
}

} // namespace qarn::federal
