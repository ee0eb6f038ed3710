// The colours of the gap analysis, Quick Gap and Social Security charts: a palette handed out to
// accounts, or fixed colours per income source for client and spouse, plus fund colours.
#pragma once

#include "core/colour_blend.h"
#include "core/shared_enums.h"
#include "plans/vocabulary/vocabulary.h"
#include "settings/base_config.h"

#include <QList>

#include <array>

namespace qarn::settings {

using core::TColor;
inline constexpr TColor clNone = 0x1FFFFFFF;

enum class TRetireActColorMethod { racmArray, racmPerAct };
enum class TRetireActColorTheme { pctDefault, pctContrast, pctCustom };
enum class TRetireActArrayColorTheme {
    raactDefault,
    raactHarmony,
    raactSoftPastel,
    raactPastel,
    raactBright,
    raactSoft,
    raactOcean,
    raactVintage,
    raactViolet,
    raactCustom
};
using TClientSpouse = core::TClientSpouse; // one enumeration for the whole program

inline constexpr std::array<const char*, 2> TRetireActColorMethodTexts = {"Color Array", "Assign Account Colors"};
inline constexpr std::array<const char*, 3> TRetireActColorThemeTexts = {"Default", "Contrast", "Custom"};
inline constexpr std::array<const char*, 10> TRetireActArrayColorThemeTexts = {"Default", "Harmony", "Soft-Pastel", "Pastel", "Bright",
                                                                               "Soft",    "Ocean",   "Vintage",     "Violet", "Custom"};

using TColorList = QList<TColor>;

struct TAccountColorItem {
    TColor Color1 = 0;
    TColor Color2 = 0;
};

class TAccountColorItems : public QList<TAccountColorItem> {
public:
    int ColorsPerArray() const { return FColorsPerArray; }
    void SetColorsPerArray(int v) { FColorsPerArray = std::clamp(v, 1, 10); }
    void Add(TColor aColor1, TColor aColor2) { append({aColor1, aColor2}); }
    // Consecutive indexes walk through the ranges and their shades together.
    TColor GetAccountColorByIndex(int aIndex) const;

private:
    int FColorsPerArray = 2;
};

// Sources of the per-account colours, in the order of the theme table.
enum class TGapColorSource {
    ClientPension,
    ClientRollover,
    ClientFedSupp,
    ClientSS,
    ClientRoth,
    SpousePension,
    SpouseRollover,
    SpouseFedSupp,
    SpouseSS,
    SpouseRoth,
    IncomeNeed,
    Shortfall,
    SideFund,
    GroupedIncome,
    Taxation
};
// TSP funds in the order of the fund table (G, F, C, S, I, 2010, 2020, 2030, 2040, 2050, Income,
// 2025, 2035, 2045, 2055, 2060, 2065, 2070); the position is the fund's palette index.
enum class TGapFund { G, F, C, S, I, L2010, L2020, L2030, L2040, L2050, Income, L2025, L2035, L2045, L2055, L2060, L2065, L2070 };

class TGapChartConfig : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TGapChartConfig)
    explicit TGapChartConfig(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;
    void LoadFromStrs(const QStringList& aStrs);
    QStringList SaveToStrs();
    void Assign(const TGapChartConfig& aColors);

    static TColorList BuiltInPalette(TRetireActArrayColorTheme theme);

    TRetireActColorMethod ColorMethod = TRetireActColorMethod::racmArray;
    TRetireActArrayColorTheme ColorArrayTheme = TRetireActArrayColorTheme::raactDefault;
    bool ColorArrayUsesOffsets = false;
    TColorList ColorArrayCustomColors;
    TAccountColorItems& AccountColors() { return FAccountColors; }
    const TAccountColorItems& AccountColors() const { return FAccountColors; }
    int ShortfallTransparency = 25;

    TRetireActColorTheme ActColorTheme() const { return FActColorTheme; }
    // Rebuilds the account colour ranges with the theme's built-in ones.
    void SetActColorTheme(TRetireActColorTheme value);
    void InitAccountColors();

    // Colour of a source: the theme's, or the stored one under the custom theme (income need and
    // grouped income follow the palette under the colour-array method).
    TColor SourceColor(TGapColorSource s) const;
    void SetSourceColor(TGapColorSource s, TColor c) { FSource[static_cast<int>(s)] = c; }
    TColor StoredSourceColor(TGapColorSource s) const { return FSource[static_cast<int>(s)]; }
    TColor FundColor(TGapFund f) const;
    void SetFundColor(TGapFund f, TColor c) { FFund[static_cast<int>(f)] = c; }

    TColor Shortfall() const { return SourceColor(TGapColorSource::Shortfall); }
    TColor SideFund() const { return SourceColor(TGapColorSource::SideFund); }
    TColor IncomeNeed() const { return SourceColor(TGapColorSource::IncomeNeed); }
    TColor GroupedIncome() const { return SourceColor(TGapColorSource::GroupedIncome); }
    TColor Taxation() const { return SourceColor(TGapColorSource::Taxation); }

    void AssignColorArray(TColorList& aColors) const;
    TColor GetTSPActColor(plans::TTSPActType aActType, plans::TGFCSIFundType aFundType, int aLifeCycleFundID) const;
    TColor GetTSPLifeCycleColor(int aLifeCycleFundID) const;
    TColor GetTSPFundColor(plans::TGFCSIFundType aFundType) const;
    TColor ColorByType(TClientSpouse aCS, plans::TRetireAccountType aType, int aIdx) const;
    TColor AccountColorByIndex(int aIndex) const { return FAccountColors.GetAccountColorByIndex(aIndex); }
    TColor GetColorIndex(int aIdx) const;

private:
    std::array<TColor, 15> FSource{};
    std::array<TColor, 18> FFund{};
    TRetireActColorTheme FActColorTheme = TRetireActColorTheme::pctDefault;
    TAccountColorItems FAccountColors;
};

// The registry's "PensionSeriesClrs" object.
TGapChartConfig* GapChartConfig();

} // namespace qarn::settings
