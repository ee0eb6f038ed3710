#include "settings/report_defs.h"

#include "core/colour_blend.h"

#include <cmath>

namespace qarn::settings {

namespace {

const TReportDefIntegerArray kBuiltInOrder{5, 4, 2, 0, 3, 6, 1};

TReportDef make(std::initializer_list<TColor> scalars, TReportDefColorArray primary, TReportDefColorArray secondary,
                TReportDefColorArray contrast)
{
    const auto* c = scalars.begin();
    TReportDef d;
    d.CaptionFontColor = c[0];
    d.TitleFontColor = c[1];
    d.TitleLineColor = c[2];
    d.HeaderFontColor = c[3];
    d.SubHeaderFontColor = c[4];
    d.TeriaryFontColor = c[5];
    d.CaptionLineColor = c[6];
    d.VertLineColor = c[7];
    d.HorzLineColor = c[8];
    d.FooterLineColor = c[9];
    d.FooterFontColor = c[10];
    d.ShadePrimaryColor = c[11];
    d.ShadeSecondaryColor = c[12];
    d.GridGroupHeaderFontColor = c[13];
    d.GridHeaderFontColor = c[14];
    d.GridAltRowBackColor = c[15];
    d.TeriaryGradiantStart = c[16];
    d.PrimaryColorArray = std::move(primary);
    d.PrimaryColorOrder = kBuiltInOrder;
    d.SecondaryColorArray = std::move(secondary);
    d.SecondaryColorOrder = kBuiltInOrder;
    d.ContrastColorArray = std::move(contrast);
    return d;
}

struct ScalarKey {
    const char* name;
    TColor TReportDef::*field;
};
const ScalarKey kColorKeys[] = {{"CaptionFontColor", &TReportDef::CaptionFontColor},
                                {"TitleFontColor", &TReportDef::TitleFontColor},
                                {"TitleLineColor", &TReportDef::TitleLineColor},
                                {"HeaderFontColor", &TReportDef::HeaderFontColor},
                                {"SubHeaderFontColor", &TReportDef::SubHeaderFontColor},
                                {"TeriaryFontColor", &TReportDef::TeriaryFontColor},
                                {"CaptionLineColor", &TReportDef::CaptionLineColor},
                                {"VertLineColor", &TReportDef::VertLineColor},
                                {"HorzLineColor", &TReportDef::HorzLineColor},
                                {"FooterLineColor", &TReportDef::FooterLineColor},
                                {"FooterFontColor", &TReportDef::FooterFontColor},
                                {"ShadePrimaryColor", &TReportDef::ShadePrimaryColor},
                                {"ShadeSecondaryColor", &TReportDef::ShadeSecondaryColor},
                                {"GridGroupHeaderFontColor", &TReportDef::GridGroupHeaderFontColor},
                                {"GridHeaderFontColor", &TReportDef::GridHeaderFontColor},
                                {"GridAltRowBackColor", &TReportDef::GridAltRowBackColor},
                                {"TeriaryGradiantStart", &TReportDef::TeriaryGradiantStart}};
const struct {
    const char* name;
    float TReportDef::*field;
} kOffsetKeys[] = {{"TitleBottomOffset", &TReportDef::TitleBottomOffset},
                   {"ContentBtmOffset", &TReportDef::ContentBtmOffset},
                   {"HorzLineBtmOffset", &TReportDef::HorzLineBtmOffset}};

TReportDefIntegerArray sequentialOrder(qsizetype n)
{
    TReportDefIntegerArray order;
    for (int i = 0; i < n; ++i)
        order << i;
    return order;
}

} // namespace

TReportDef BuiltInReportDef(TReportDefType type)
{
    switch (type) {
    case TReportDefType::rdtGreen:
        return make({0x201F23, 0x46BB5F, 0x46BB5F, 0xF1BF24, 0xF1BF24, 0x67553C, 0x46BB5F, 0xCFC6BD, 0xADA9A8, 0x46BB5F, 0x201F23, 0xD9EEE2,
                     0xEFF8F3, 0x585858, 0x787878, 0xD9EEE2, 0xE8E5E1},
                    {0xF9E5A5, 0xEAD38C, 0xDBC173, 0xCCAF5A, 0xBD9D41, 0xAE8B28, 0x9A780A},
                    {0xB3D5BA, 0xA5CAA9, 0x97BF98, 0x89B487, 0x7BA976, 0x6D9E65, 0x5D8F4F},
                    {0x46BB5F, 0x5F46BB, 0x4675BB, 0xBB7946, 0x2465F1, 0x24CBF1, 0xF124A2});
    case TReportDefType::rdtOrange:
        return make({0x201F23, 0x07A4FF, 0x07A4FF, 0xF1BF24, 0xF1BF24, 0x67553C, 0x07A4FF, 0xCFC6BD, 0xADA9A8, 0x07A4FF, 0x201F23, 0xD7E0FD,
                     0xEBEFFE, 0x585858, 0x787878, 0xD7E0FD, 0xE8E5E1},
                    {0xFFC78F, 0xF29537, 0xE78A2C, 0xDC7F21, 0xD17416, 0xC6690B, 0xBB5E00},
                    {0xA3B4EB, 0x94A8E8, 0x859CE5, 0x7690E2, 0x6784DF, 0x5878DC, 0x4568D7},
                    {0x4907FF, 0xFF07BD, 0xBDFF07, 0x24BFF1, 0xF16524, 0xF1CB24, 0xA224F1});
    case TReportDefType::rdtBlue:
        return make({0x713800, 0xAE5700, 0x800000, 0xBB5E00, 0xCA6500, 0x67553C, 0x280000, 0x280000, 0x280000, 0x280000, 0xBB5E00, 0xFFE0C1,
                     0xFFF0E1, 0x585858, 0x787878, 0xFFF0E1, 0xE8E5E1},
                    {0xFF9D61, 0xF29251, 0xE58741, 0xD87C31, 0xCB7121, 0xBE6611, 0xAE5700},
                    {0xB8E389, 0xABD879, 0x9ECD69, 0x91C259, 0x84B749, 0x77AC39, 0x659E26},
                    {0xAE5700, 0x0043AE, 0x009AAE, 0xAE0083, 0x034AFF, 0xFFDD03, 0xFF0392, 0x03C8FF});
    case TReportDefType::rdbDeepBlue:
        return make({0xA87345, 0x5C8A45, 0x5C8A45, 0xA87345, 0xC4976F, 0x67553C, 0x5C8A45, 0x500000, 0x500000, 0x5C8A45, 0x714E2F, 0xDFC7B0,
                     0xECDDCE, 0x6C5858, 0x8C7878, 0xDFC7B0, 0xE8E5E1},
                    {0xCAA17C, 0xBF9671, 0xB48B66, 0xA9805B, 0x9E7550, 0x936A45, 0x885E38},
                    {0x9DD7BB, 0x8DCCAE, 0x7DC1A1, 0x6DB694, 0x5DAB87, 0x4DA07A, 0x3D956B},
                    {0x5C8A45, 0x454B8A, 0x456D8A, 0x8A4550, 0xC4976F, 0x6F8FC4, 0x6FBAC4, 0xC46FB0});
    case TReportDefType::rdtCustom1: break;
    }
    TReportDef custom;
    custom.PrimaryColorArray = {0, 0, 0, 0};
    custom.PrimaryColorOrder = {0, 1, 2, 3};
    custom.SecondaryColorArray = {0, 0, 0, 0};
    custom.SecondaryColorOrder = {0, 1, 2, 3};
    return custom;
}

TColor GridHeaderPrintColor(const TReportDef& aDef)
{
    return core::ReadableTextColor(aDef.GridHeaderFontColor, {aDef.ShadePrimaryColor, aDef.ShadeSecondaryColor});
}

TColor GridGroupHeaderPrintColor(const TReportDef& aDef)
{
    return core::ReadableTextColor(aDef.GridGroupHeaderFontColor, {aDef.ShadePrimaryColor, aDef.ShadeSecondaryColor});
}

TReportDefColorArray ColorArrayFrom(const TReportDefColorArray& colors, const TReportDefIntegerArray& order, int aCount)
{
    TReportDefColorArray out;
    const int n = static_cast<int>(colors.size());
    if (n == 0 || aCount <= 0)
        return out;
    if (n < aCount) {
        for (int i = 0; i < aCount; ++i) {
            const double a = static_cast<double>(i) * (n - 1) / aCount;
            const int lo = static_cast<int>(std::floor(a));
            const int hi = static_cast<int>(std::ceil(a));
            out << (lo == hi ? colors[lo] : core::BlendColors(colors[lo], colors[hi], a - lo));
        }
        return out;
    }
    for (int j = 0; j < n && out.size() < aCount; ++j)
        if (j < order.size() && order[j] < aCount)
            out << colors[j];
    return out;
}

// What an empty load gives: the Deep Blue look with its colours in plain order.
TReportDef TReportDefs::InitialCustomDef()
{
    TReportDef def = BuiltInReportDef(TReportDefType::rdbDeepBlue);
    def.PrimaryColorOrder = sequentialOrder(def.PrimaryColorArray.size());
    def.SecondaryColorOrder = sequentialOrder(def.SecondaryColorArray.size());
    return def;
}

void TReportDefs::SetActiveReportType(TReportDefType value)
{
    FActiveReportDefType = value;
    FActiveReportDef = value == TReportDefType::rdtCustom1 ? FCustomReportDef : BuiltInReportDef(value);
}

TReportDefColorArray TReportDefs::GetPrimaryColorArray(int aCount) const
{
    const TReportDef d = ActiveDef();
    return ColorArrayFrom(d.PrimaryColorArray, d.PrimaryColorOrder, aCount);
}

TReportDefColorArray TReportDefs::GetSecondaryColorArray(int aCount) const
{
    const TReportDef d = ActiveDef();
    return ColorArrayFrom(d.SecondaryColorArray, d.SecondaryColorOrder, aCount);
}

void TReportDefs::LoadSettings(const core::MemIni& ini)
{
    const QString s = QStringLiteral("ReportDef");
    const int active = ini.ReadInteger(s, "ActiveReportDef", 4);
    SetActiveReportType(active >= 0 && active <= 4 ? static_cast<TReportDefType>(active) : TReportDefType::rdbDeepBlue);
    CustomReportDefActive = ini.ReadBool(s, "CustomReportDefActive", false);
    const TReportDef defaults = BuiltInReportDef(FActiveReportDefType == TReportDefType::rdtCustom1 ? TReportDefType::rdtGreen
                                                                                                    : FActiveReportDefType);
    for (const ScalarKey& k : kColorKeys)
        FCustomReportDef.*k.field = ini.ReadInteger(s, QString::fromLatin1(k.name), defaults.*k.field);
    for (const auto& k : kOffsetKeys)
        FCustomReportDef.*k.field = static_cast<float>(ini.ReadFloat(s, QString::fromLatin1(k.name), defaults.*k.field));
    const TReportDef deepBlue = BuiltInReportDef(TReportDefType::rdbDeepBlue);
    auto readArray = [&](const char* countKey, const char* itemKey, const TReportDefColorArray& fallback) {
        const int count = ini.ReadInteger(s, QString::fromLatin1(countKey), 0);
        if (count <= 0)
            return fallback;
        TReportDefColorArray colors;
        for (int i = 1; i <= count; ++i)
            colors << ini.ReadInteger(s, QStringLiteral("%1_%2").arg(QString::fromLatin1(itemKey)).arg(i), 0x0000FF);
        return colors;
    };
    FCustomReportDef.PrimaryColorArray = readArray("PrimaryArrayCount", "PrimaryColor", deepBlue.PrimaryColorArray);
    FCustomReportDef.PrimaryColorOrder = sequentialOrder(FCustomReportDef.PrimaryColorArray.size());
    FCustomReportDef.SecondaryColorArray = readArray("SecondaryArrayCount", "SecondaryColor", deepBlue.SecondaryColorArray);
    FCustomReportDef.SecondaryColorOrder = sequentialOrder(FCustomReportDef.SecondaryColorArray.size());
    FCustomReportDef.ContrastColorArray = readArray("ContrastArrayCount", "ContrastColor", deepBlue.ContrastColorArray);
    if (FActiveReportDefType == TReportDefType::rdtCustom1)
        FActiveReportDef = FCustomReportDef;
}

void TReportDefs::SaveSettings(core::MemIni& ini) const
{
    const QString s = QStringLiteral("ReportDef");
    ini.WriteInteger(s, "ActiveReportDef", static_cast<int>(FActiveReportDefType));
    ini.WriteBool(s, "CustomReportDefActive", CustomReportDefActive);
    for (const ScalarKey& k : kColorKeys)
        ini.WriteInteger(s, QString::fromLatin1(k.name), FCustomReportDef.*k.field);
    for (const auto& k : kOffsetKeys)
        ini.WriteFloat(s, QString::fromLatin1(k.name), FCustomReportDef.*k.field);
    auto writeArray = [&](const char* countKey, const char* itemKey, const TReportDefColorArray& colors) {
        ini.WriteInteger(s, QString::fromLatin1(countKey), static_cast<int>(colors.size()));
        for (int i = 0; i < colors.size(); ++i)
            ini.WriteInteger(s, QStringLiteral("%1_%2").arg(QString::fromLatin1(itemKey)).arg(i + 1), colors[i]);
    };
    writeArray("PrimaryArrayCount", "PrimaryColor", FCustomReportDef.PrimaryColorArray);
    writeArray("SecondaryArrayCount", "SecondaryColor", FCustomReportDef.SecondaryColorArray);
    writeArray("ContrastArrayCount", "ContrastColor", FCustomReportDef.ContrastColorArray);
}

} // namespace qarn::settings
