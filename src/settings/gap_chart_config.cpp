#include "settings/gap_chart_config.h"

#include "settings/account_colours.h"
#include "settings/config_registry.h"

namespace qarn::settings {

namespace {
using namespace qarn::plans;
const QString kColors = QStringLiteral("GapChartColors");
const QString kArray = QStringLiteral("GapActArrayColors");

// Per source: default theme, contrast theme (order of TGapColorSource).
constexpr TColor kThemeColors[15][2] = {{0xAC8643, 0x142DA3}, {0xBD9E69, 0x3A89CF}, {0xCDB68E, 0x8DC79A}, {0xDECFB4, 0xDECFB4},
                                        {0xBEC164, 0xBEC164}, {0x9E6267, 0x256B99}, {0xB18185, 0x4FA861}, {0xC5A1A4, 0xCCAC74},
                                        {0xD8C0C2, 0xFFB2B9}, {0x9BE3D1, 0x096CE3}, {0xB4AA8C, 0x3C7D49}, {0x0000FF, 0x0000FF},
                                        {0x449400, 0xB08946}, {0x9F7621, 0xC5969A}, {0x9496D9, 0xCCCCCC}};
constexpr TColor kFundColors[18][2] = {
    {0xA36644, 0xD48D54}, {0x359CF3, 0x7A495F}, {0x144CF1, 0x4D50C0}, {0xA8974E, 0x3C9276}, {0x6B402B, 0x685821}, {0x637B1D, 0xDCCD92},
    {0x0E08B3, 0x9495D9}, {0x5DC0F2, 0x9BD9C2}, {0x9EB75D, 0x8FBFCD}, {0x707070, 0xC7A1B2}, {0x096CE3, 0x548A94}, {0x21B31F, 0x70A4DB},
    {0xF2A77C, 0x70DB71}, {0x7986BD, 0xDBA770}, {0x5534CB, 0xDB70DA}, {0xB37BD6, 0xD88386}, {0xD349C3, 0xD56F92}, {0x637B1D, 0xDCCD92}};
constexpr TColor kPaletteGroupedIncome[9] = {0xAF8A53, 0xFCB65E, 0xAF8A53, 0xBB626A, 0x70C92F, 0xCBC87B, 0xACC371, 0xCB715E, 0xA13D73};

const char* const kSourceKeys[] = {"ClientPension", "ClientRollover", "ClientFedSupp", "ClientSS",
                                   "SpousePension", "SpouseRollover", "SpouseFedSupp", "SpouseSS"};
constexpr TGapColorSource kKeyedSources[] = {
    TGapColorSource::ClientPension, TGapColorSource::ClientRollover, TGapColorSource::ClientFedSupp, TGapColorSource::ClientSS,
    TGapColorSource::SpousePension, TGapColorSource::SpouseRollover, TGapColorSource::SpouseFedSupp, TGapColorSource::SpouseSS};
const char* const kFundKeys[] = {"TSPGFund",    "TSPFFund",    "TSPCFund",    "TSPSFund",    "TSPIFund",      "TSP2010fund",
                                 "TSP2020fund", "TSP2030fund", "TSP2040fund", "TSP2050fund", "TSPIncomeFund", "TSP2025fund",
                                 "TSP2035fund", "TSP2045fund", "TSP2055fund", "TSP2060fund", "TSP2065fund",   "TSP2070fund"};
} // namespace

TColor TAccountColorItems::GetAccountColorByIndex(int aIndex) const
{
    if (isEmpty())
        return 0x0000FF;
    const int n = static_cast<int>(size());
    const int p = FColorsPerArray;
    const TAccountColorItem& range = at(((aIndex % n) + n) % n);
    const int k = ((aIndex % p) + p) % p;
    if (p == 1 || k == 0)
        return range.Color1;
    if (k == p - 1)
        return range.Color2;
    return core::BlendColors(range.Color1, range.Color2, static_cast<double>(k) / (p - 1));
}

TColorList TGapChartConfig::BuiltInPalette(TRetireActArrayColorTheme theme)
{
    switch (theme) {
    case TRetireActArrayColorTheme::raactDefault:
        return {0x958B5F, 0x514DBA, 0x538AAF, 0x715F95, 0x669685, 0x8C687E, 0xC7BD91, 0x837FEC, 0x85BCE1,
                0xA391C7, 0x98C8B7, 0xBE9AB0, 0x63592D, 0x6A66D3, 0x21587D, 0x3F2D63, 0x346453, 0x5A364C};
    case TRetireActArrayColorTheme::raactHarmony:
        return {0x5EB6FC, 0xC59E67, 0xCE79AD, 0x5CBD7A, 0x928EE1, 0x23D6B6, 0xEAABB7, 0xD5DB85, 0x459DE3, 0xAC854E, 0xB56094, 0x43A461,
                0x7975C8, 0x0ABD9D, 0xD1929E, 0xBCC26C, 0x2C84CA, 0x936C35, 0x9C477B, 0x2A8B48, 0x605CAF, 0x00A484, 0xB87985, 0xA3A953};
    case TRetireActArrayColorTheme::raactSoftPastel:
        return {0x9FA660, 0xD9B678, 0xBB8266, 0x8271A3, 0x69BAEE, 0x58BA90, 0x686C45, 0xA46575, 0x868D47, 0xC09D5F, 0xEDB498, 0xB4A3D5,
                0x50A1D5, 0x3FA177, 0x9A9E77, 0xD697A7, 0x6D742E, 0xA78446, 0x895034, 0x503F71, 0x3788BC, 0x26885E, 0x81855E, 0x723343};
    case TRetireActArrayColorTheme::raactPastel:
        return {0x6278BB, 0xA1B370, 0x6A62BB, 0x857D05, 0x4B39AB, 0x99C5DA, 0x593415, 0xC6D2B1, 0x94AAED, 0x889A57, 0x9C94ED, 0xB7AF37,
                0x7D6BDD, 0x80ACC1, 0x8B6647, 0xADB998, 0x304689, 0x6F813E, 0x383089, 0x534B00, 0x6452C4, 0x6793A8, 0x724D2E, 0x94A07F};
    case TRetireActArrayColorTheme::raactBright:
        return {0x2FC970, 0x00CAF8, 0x5015BD, 0x027FE9, 0x9C419D, 0x52447E, 0x7EB59A, 0xA6A336, 0x61FBA2, 0x32FCFF, 0x8247EF, 0x34B1FF,
                0xCE73CF, 0x8476B0, 0x659C81, 0x8D8A1D, 0x00973E, 0x0098C6, 0x692ED6, 0x004DB7, 0xB55AB6, 0x6B5D97, 0x4C8368, 0x747104};
    case TRetireActArrayColorTheme::raactSoft:
        return {0x7BC8CB, 0x7EB59A, 0x5352E5, 0x52447E, 0x67C2E8, 0x775056, 0xACAB6B, 0x8260AD, 0x62AFB2, 0x659C81, 0x8584FF, 0x8476B0,
                0x4EA9CF, 0xA98288, 0x939252, 0xB492DF, 0x499699, 0x4C8368, 0x6C6BFE, 0x6B5D97, 0x3590B6, 0x90696F, 0x7A7939, 0x502E7B};
    case TRetireActArrayColorTheme::raactOcean:
        return {0x99C075, 0x71C3AC, 0x8A8A37, 0x6AA25F, 0x704906, 0xD2C538, 0xC6A700, 0xBB846F, 0x80A75C, 0x58AA93, 0xBCBC69, 0x9CD491,
                0xA27B38, 0xB9AC1F, 0xAD8E00, 0xEDB6A1, 0x678E43, 0x3F917A, 0x585805, 0x38702D, 0x89621F, 0xA09306, 0x947500, 0x89523D};
    case TRetireActArrayColorTheme::raactVintage:
        return {0x84A4DE, 0x9CC5EF, 0x5E71CB, 0x9296EB, 0x4C5CA8, 0xB5C0F2, 0x7463C9, 0x6C95DD, 0x6B8BC5, 0x83ACD6, 0x90A3FD, 0x797DD2,
                0x7E8EDA, 0x9CA7D9, 0xA695FB, 0x9EC7FF, 0x5272AC, 0x6A93BD, 0x2C3F99, 0x6064B9, 0x6575C1, 0x838EC0, 0x423197, 0x3A63AB};
    case TRetireActArrayColorTheme::raactViolet:
        return {0xD1A1D1, 0xC5ACEE, 0x85567B, 0xAD7C7E, 0x733DA1, 0xAB415B, 0xE287E2, 0xC19C68, 0xB888B8, 0xAC93D5, 0xB788AD, 0xDFAEB0,
                0xA56FD3, 0xDD738D, 0xC96EC9, 0xA8834F, 0x9F6F9F, 0x937ABC, 0x9E6F94, 0x7B4A4C, 0x8C56BA, 0xC45A74, 0xB055B0, 0x8F6A36};
    case TRetireActArrayColorTheme::raactCustom: break;
    }
    return {};
}

TGapChartConfig::TGapChartConfig(core::MemIni* aINIFile) : TBaseConfig(aINIFile)
{
    for (int i = 0; i < 15; ++i)
        FSource[i] = kThemeColors[i][0];
    for (int i = 0; i < 18; ++i)
        FFund[i] = kFundColors[i][0];
    InitAccountColors();
}

void TGapChartConfig::InitAccountColors()
{
    FAccountColors.clear();
    if (FActColorTheme == TRetireActColorTheme::pctContrast) {
        FAccountColors.SetColorsPerArray(1);
        for (TColor c :
             {0x785414, 0xB1787D, 0xA3A3A3, 0xADBCFF, 0x964B52, 0x858585, 0x647BF5, 0xADE7FF, 0x545454, 0x1A3CDB, 0x5FB4ED, 0xC1E0C7})
            FAccountColors.Add(c, c);
    } else {
        FAccountColors.SetColorsPerArray(4);
        FAccountColors.Add(0x63B173, 0xC1E0C7);
        FAccountColors.Add(0x924E5B, 0xD7B5BB);
        FAccountColors.Add(0x294449, 0x97BDC4);
        FAccountColors.Add(0x343795, 0xB7B9E5);
        FAccountColors.Add(0x3C9276, 0x76E3D7);
        FAccountColors.Add(0xA5A5A5, 0xD8D8D8);
    }
}

void TGapChartConfig::SetActColorTheme(TRetireActColorTheme value)
{
    FActColorTheme = value;
    InitAccountColors();
}

TColor TGapChartConfig::SourceColor(TGapColorSource s) const
{
    const int i = static_cast<int>(s);
    const bool array = ColorMethod == TRetireActColorMethod::racmArray;
    if (array && s == TGapColorSource::GroupedIncome) {
        if (ColorArrayTheme == TRetireActArrayColorTheme::raactCustom)
            return FSource[i];
        return kPaletteGroupedIncome[static_cast<int>(ColorArrayTheme)];
    }
    if (array && s == TGapColorSource::IncomeNeed) {
        if (ColorArrayTheme == TRetireActArrayColorTheme::raactCustom)
            return FSource[i];
        return RetireActColorMgr().ColorByIndex(1);
    }
    if (FActColorTheme == TRetireActColorTheme::pctCustom)
        return FSource[i];
    return kThemeColors[i][static_cast<int>(FActColorTheme)];
}

TColor TGapChartConfig::FundColor(TGapFund f) const
{
    const int i = static_cast<int>(f);
    if (ColorMethod == TRetireActColorMethod::racmArray) {
        if (ColorArrayTheme == TRetireActArrayColorTheme::raactCustom)
            return FFund[i];
        return RetireActColorMgr().ColorByIndex(i);
    }
    if (FActColorTheme == TRetireActColorTheme::pctCustom)
        return FFund[i];
    return kFundColors[i][static_cast<int>(FActColorTheme)];
}

void TGapChartConfig::AssignColorArray(TColorList& aColors) const
{
    aColors = ColorArrayTheme == TRetireActArrayColorTheme::raactCustom ? ColorArrayCustomColors : BuiltInPalette(ColorArrayTheme);
}

TColor TGapChartConfig::GetTSPFundColor(TGFCSIFundType aFundType) const
{
    const int i = static_cast<int>(aFundType);
    return (i >= 0 && i <= 4) ? FundColor(static_cast<TGapFund>(i)) : 0;
}

TColor TGapChartConfig::GetTSPLifeCycleColor(int aLifeCycleFundID) const
{
    const struct {
        int id;
        TGapFund fund;
    } funds[] = {{3, TGapFund::Income},   {2010, TGapFund::L2010}, {2020, TGapFund::L2020}, {2025, TGapFund::L2025},
                 {2030, TGapFund::L2030}, {2035, TGapFund::L2035}, {2040, TGapFund::L2040}, {2045, TGapFund::L2045},
                 {2050, TGapFund::L2050}, {2055, TGapFund::L2055}, {2060, TGapFund::L2060}, {2065, TGapFund::L2065},
                 {2070, TGapFund::L2070}};
    for (const auto& f : funds)
        if (f.id == aLifeCycleFundID)
            return FundColor(f.fund);
    return 0;
}

TColor TGapChartConfig::GetTSPActColor(TTSPActType aActType, TGFCSIFundType aFundType, int aLifeCycleFundID) const
{
    return aActType == TTSPActType::tatLifeCycleFund ? GetTSPLifeCycleColor(aLifeCycleFundID) : GetTSPFundColor(aFundType);
}

TColor TGapChartConfig::ColorByType(TClientSpouse aCS, TRetireAccountType aType, int aIdx) const
{
    const bool spouse = aCS == TClientSpouse::csSpouse;
    auto stored = [&](TGapColorSource client, TGapColorSource sp) { return FSource[static_cast<int>(spouse ? sp : client)]; };
    switch (aType) {
    case TRetireAccountType::ratKnownIncome:
    case TRetireAccountType::ratSavings: return AccountColorByIndex(aIdx);
    case TRetireAccountType::ratSS: return stored(TGapColorSource::ClientSS, TGapColorSource::SpouseSS);
    case TRetireAccountType::ratPension: return stored(TGapColorSource::ClientPension, TGapColorSource::SpousePension);
    case TRetireAccountType::ratRolloverTSP: return stored(TGapColorSource::ClientRollover, TGapColorSource::SpouseRollover);
    case TRetireAccountType::ratTSPRoth: return stored(TGapColorSource::ClientRoth, TGapColorSource::SpouseRoth);
    case TRetireAccountType::ratFedSupp: return stored(TGapColorSource::ClientFedSupp, TGapColorSource::SpouseFedSupp);
    default: return clNone;
    }
}

TColor TGapChartConfig::GetColorIndex(int aIdx) const
{
    if (ColorMethod == TRetireActColorMethod::racmArray)
        return RetireActColorMgr().ColorByIndex(aIdx);
    using S = TGapColorSource;
    constexpr S order[] = {S::ClientSS,      S::SideFund,      S::Shortfall,      S::IncomeNeed,    S::SpousePension,
                           S::GroupedIncome, S::ClientPension, S::SpouseRollover, S::ClientFedSupp, S::ClientRollover,
                           S::SpouseFedSupp, S::SpouseSS,      S::Taxation};
    if (aIdx >= 0 && aIdx <= 12)
        return SourceColor(order[aIdx]);
    return AccountColorByIndex(aIdx - 11);
}

void TGapChartConfig::Assign(const TGapChartConfig& aColors)
{
    FActColorTheme = aColors.FActColorTheme;
    FSource = aColors.FSource;
    ShortfallTransparency = aColors.ShortfallTransparency;
    const int perArray = FAccountColors.ColorsPerArray();
    static_cast<QList<TAccountColorItem>&>(FAccountColors) = aColors.FAccountColors;
    FAccountColors.SetColorsPerArray(perArray);
    FFund = aColors.FFund;
}

void TGapChartConfig::LoadSettings(core::MemIni& aINIFile)
{
    const core::MemIni& ini = aINIFile;
    const int method = ini.ReadInteger(kColors, "ColorMethod", 0);
    ColorMethod = method == 1 ? TRetireActColorMethod::racmPerAct : TRetireActColorMethod::racmArray;
    const int palette = ini.ReadInteger(kArray, "ArrayTheme", 2);
    ColorArrayTheme = static_cast<TRetireActArrayColorTheme>((palette >= 0 && palette <= 9) ? palette : 2);
    const int customCount = ini.ReadInteger(kArray, "CustomColorCount", -1);
    ColorArrayCustomColors.clear();
    if (customCount > 1) {
        for (int n = 0; n < customCount; ++n) {
            const TColor c = ini.ReadInteger(kArray, QStringLiteral("CustomColor_%1").arg(n), -1);
            if (c != -1)
                ColorArrayCustomColors << c;
        }
        ColorArrayUsesOffsets = ini.ReadBool(kArray, "UsesOffset", true);
    } else {
        ColorArrayCustomColors = BuiltInPalette(TRetireActArrayColorTheme::raactDefault).mid(0, 6);
        ColorArrayUsesOffsets = true;
    }
    const int theme = ini.ReadInteger(kColors, "ChartConfig", 0);
    FActColorTheme = static_cast<TRetireActColorTheme>((theme >= 0 && theme <= 2) ? theme : 0);
    for (int i = 0; i < 8; ++i) {
        TColor& c = FSource[static_cast<int>(kKeyedSources[i])];
        c = ini.ReadInteger(kColors, QString::fromLatin1(kSourceKeys[i]), c);
    }
    auto read = [&](const char* key, TGapColorSource s) {
        TColor& c = FSource[static_cast<int>(s)];
        c = ini.ReadInteger(kColors, QString::fromLatin1(key), c);
    };
    read("IncomeNeed", TGapColorSource::IncomeNeed);
    ShortfallTransparency = ini.ReadInteger(kColors, "ShortfallTransparency", 60);
    read("ShortfallColor", TGapColorSource::Shortfall);
    read("ExcessIncome", TGapColorSource::SideFund);
    read("Income", TGapColorSource::GroupedIncome);
    read("Taxation", TGapColorSource::Taxation);
    const int ranges = ini.ReadInteger(kColors, "AddAccountsColorCount", -1);
    if (ranges > 0) {
        FAccountColors.clear();
        FAccountColors.SetColorsPerArray(ini.ReadInteger(kColors, "AddAccountsArrayCount", 4));
        for (int n = 0; n < ranges; ++n)
            FAccountColors.Add(ini.ReadInteger(kColors, QStringLiteral("Array_%1_Color1").arg(n), 0),
                               ini.ReadInteger(kColors, QStringLiteral("Array_%1_Color2").arg(n), 0));
    } else {
        InitAccountColors();
    }
    for (int i = 0; i < 18; ++i)
        FFund[i] = ini.ReadInteger(kColors, QString::fromLatin1(kFundKeys[i]), FFund[i]);
}

void TGapChartConfig::SaveSettings(core::MemIni& aINIFile)
{
    aINIFile.WriteInteger(kColors, "ColorMethod", static_cast<int>(ColorMethod));
    aINIFile.WriteInteger(kArray, "ArrayTheme", static_cast<int>(ColorArrayTheme));
    aINIFile.WriteInteger(kArray, "CustomColorCount", static_cast<int>(ColorArrayCustomColors.size()));
    for (int n = 0; n < ColorArrayCustomColors.size(); ++n)
        aINIFile.WriteInteger(kArray, QStringLiteral("CustomColor_%1").arg(n), ColorArrayCustomColors[n]);
    aINIFile.WriteBool(kArray, "UsesOffset", ColorArrayUsesOffsets);
    aINIFile.WriteInteger(kColors, "ShortfallTransparency", ShortfallTransparency);
    aINIFile.WriteInteger(kColors, "ShortfallColor", FSource[static_cast<int>(TGapColorSource::Shortfall)]);
    aINIFile.WriteInteger(kColors, "ChartConfig", static_cast<int>(FActColorTheme));
    for (int i = 0; i < 8; ++i)
        aINIFile.WriteInteger(kColors, QString::fromLatin1(kSourceKeys[i]), FSource[static_cast<int>(kKeyedSources[i])]);
    aINIFile.WriteInteger(kColors, "IncomeNeed", IncomeNeed());
    aINIFile.WriteInteger(kColors, "ExcessIncome", FSource[static_cast<int>(TGapColorSource::SideFund)]);
    aINIFile.WriteInteger(kColors, "Income", FSource[static_cast<int>(TGapColorSource::GroupedIncome)]);
    aINIFile.WriteInteger(kColors, "Taxation", FSource[static_cast<int>(TGapColorSource::Taxation)]);
    aINIFile.WriteInteger(kColors, "AddAccountsColorCount", static_cast<int>(FAccountColors.size()));
    aINIFile.WriteInteger(kColors, "AddAccountsArrayCount", FAccountColors.ColorsPerArray());
    for (int n = 0; n < FAccountColors.size(); ++n) {
        aINIFile.WriteInteger(kColors, QStringLiteral("Array_%1_Color1").arg(n), FAccountColors[n].Color1);
        aINIFile.WriteInteger(kColors, QStringLiteral("Array_%1_Color2").arg(n), FAccountColors[n].Color2);
    }
    for (int i = 0; i < 18; ++i)
        aINIFile.WriteInteger(kColors, QString::fromLatin1(kFundKeys[i]), FFund[i]);
}

void TGapChartConfig::LoadFromStrs(const QStringList& aStrs)
{
    core::MemIni ini;
    ini.SetText(aStrs.join(QStringLiteral("\r\n")));
    LoadSettings(ini);
}

QStringList TGapChartConfig::SaveToStrs()
{
    core::MemIni ini;
    SaveSettings(ini);
    QStringList lines = ini.GetText().split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TGapChartConfig* GapChartConfig()
{
    static TGapChartConfig* config = nullptr;
    if (!config)
        if (TConfig* registry = Config())
            config = static_cast<TGapChartConfig*>(registry->GetBaseConfigByClass(TGapChartConfig::ClassInfo()));
    return config;
}

} // namespace qarn::settings
