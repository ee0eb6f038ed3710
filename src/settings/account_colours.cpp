#include "settings/account_colours.h"

#include "core/errors.h"

#include <algorithm>

namespace qarn::settings {

using plans::TRetireAccountType;

TColor TRetireActColorMgr::ColorByIndex(int aIdx)
{
    if (FItems.empty())
        RefreshFromPalette();
    if (FItems.empty())
        return 0;
    const int n = Count();
    return FItems[((aIdx % n) + n) % n].Color;
}

int TRetireActColorMgr::IndexOfAct(TRetireAccountRef aAct) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (std::find(FItems[i].Acts.begin(), FItems[i].Acts.end(), aAct) != FItems[i].Acts.end())
            return i;
    return -1;
}

int TRetireActColorMgr::IndexOfColor1(TColor aClr) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (FItems[i].Color == aClr)
            return i;
    return -1;
}

int TRetireActColorMgr::assign(TRetireAccountRef aAct)
{
    if (FItems.empty())
        return -1; // an empty palette has nothing to hand out
    int best = 0;
    for (int i = 1; i < Count(); ++i)
        if (FItems[i].Acts.size() < FItems[best].Acts.size())
            best = i;
    FItems[best].Acts.push_back(aAct);
    return best;
}

TColor TRetireActColorMgr::ActColor(TRetireAccountRef aAct)
{
    if (FItems.empty())
        RefreshFromPalette();
    int i = IndexOfAct(aAct);
    if (i < 0)
        i = assign(aAct);
    return i < 0 ? clNone : FItems[i].Color;
}

void TRetireActColorMgr::RefreshFromPalette()
{
    TColorList palette;
    if (TGapChartConfig* config = GapChartConfig())
        config->AssignColorArray(palette);
    else
        palette = TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme::raactSoftPastel);
    bool same = palette.size() == Count();
    for (int i = 0; same && i < Count(); ++i)
        same = FItems[i].Color == palette[i];
    if (same)
        return;
    FItems.clear();
    for (TColor c : palette)
        Add(c);
}

void TRetireActColorMgr::InitActColors(const std::vector<TRetireAccountRef>& aActs)
{
    if (TGapChartConfig* config = GapChartConfig(); config && config->ColorMethod == TRetireActColorMethod::racmPerAct)
        return;
    RefreshFromPalette();
    for (TRetireActColor& entry : FItems)
        std::erase_if(entry.Acts, [&](TRetireAccountRef a) { return std::find(aActs.begin(), aActs.end(), a) == aActs.end(); });
    while (!FItems.empty()) {
        auto [minIt, maxIt] = std::minmax_element(FItems.begin(), FItems.end(),
                                                  [](const auto& a, const auto& b) { return a.Acts.size() < b.Acts.size(); });
        // minmax_element gives the last largest; the rule moves from the first largest.
        auto firstMax = std::find_if(FItems.begin(), FItems.end(), [&](const auto& e) { return e.Acts.size() == maxIt->Acts.size(); });
        if (firstMax->Acts.size() < minIt->Acts.size() + 2)
            break;
        minIt->Acts.push_back(firstMax->Acts.back());
        firstMax->Acts.pop_back();
    }
    for (TRetireAccountRef a : aActs)
        if (IndexOfAct(a) < 0)
            assign(a);
}

TRetireActColorMgr& RetireActColorMgr()
{
    static TRetireActColorMgr mgr;
    return mgr;
}

TColorList DistinctSeriesColors(int aCount)
{
    // Series closer in hue than this are hard to tell apart in a legend.
    constexpr double kClearHueDistance = 30;
    const TColorList fallback = TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme::raactSoftPastel);
    TColorList palette = fallback;
    if (TGapChartConfig* config = GapChartConfig())
        config->AssignColorArray(palette);
    auto pick = [aCount](const TColorList& aPalette) {
        return core::DistinctHueColors(std::vector<TColor>(aPalette.begin(), aPalette.end()), aCount);
    };
    std::vector<TColor> chosen = pick(palette);
    if (chosen.empty()) {
        chosen = pick(fallback);
    } else if (core::SmallestHueDistance(chosen) < kClearHueDistance) {
        std::vector<TColor> other = pick(fallback);
        if (core::SmallestHueDistance(other) > core::SmallestHueDistance(chosen))
            chosen = std::move(other);
    }
    return TColorList(chosen.begin(), chosen.end());
}

TColor TRetireActColorConfig::GetActChartColor(const TActChartColorQuery& aAct) const
{
    TGapChartConfig* config = GapChartConfig();
    if (!config)
        return clNone;
    if (config->ColorMethod == TRetireActColorMethod::racmArray) {
        if (aAct.Type == TRetireAccountType::ratSideFund)
            return config->SideFund();
        return RetireActColorMgr().ActColor(aAct.Act);
    }
    switch (aAct.Type) {
    case TRetireAccountType::ratSS:
    case TRetireAccountType::ratPension:
    case TRetireAccountType::ratRolloverTSP:
    case TRetireAccountType::ratTSPRoth:
    case TRetireAccountType::ratFedSupp: return config->ColorByType(aAct.Person, aAct.Type, 0);
    case TRetireAccountType::ratSideFund: return config->SideFund();
    case TRetireAccountType::ratSavings: return config->AccountColorByIndex(aAct.PositionInKind);
    case TRetireAccountType::ratKnownIncome: return config->AccountColorByIndex(aAct.SavingsCount + aAct.PositionInKind);
    case TRetireAccountType::ratCashInfusion:
        return config->AccountColorByIndex(aAct.SavingsCount + aAct.KnownIncomeCount + aAct.PositionInKind);
    }
    static const char* const names[] = {"ratSS",          "ratPension", "ratRolloverTSP",  "ratTSPRoth", "ratFedSupp",
                                        "ratKnownIncome", "ratSavings", "ratCashInfusion", "ratSideFund"};
    const int t = static_cast<int>(aAct.Type);
    throw core::EQARNError(QStringLiteral("Unknown RetireAccountType: Class: %1; Type: %2")
                               .arg(aAct.ClassName, t >= 0 && t < 9 ? QString::fromLatin1(names[t]) : QString::number(t)));
}

TRetireActColorConfig& RetireActColorConfig()
{
    static TRetireActColorConfig config;
    return config;
}

} // namespace qarn::settings
