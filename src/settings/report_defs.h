// The colour definitions of the report pages: the built-in looks, the agent's custom look, and the
// colour arrays that chart series and table bands take from them.
#pragma once

#include "core/mem_ini.h"

#include <QList>

#include <cstdint>

namespace qarn::settings {

enum class TReportDefType { rdtGreen, rdtOrange, rdtCustom1, rdtBlue, rdbDeepBlue };

using TColor = std::int32_t; // 0x00BBGGRR
using TReportDefColorArray = QList<TColor>;
using TReportDefIntegerArray = QList<int>;

struct TReportDef {
    TColor CaptionFontColor = 0, TitleFontColor = 0, TitleLineColor = 0;
    float TitleBottomOffset = 0.075f;
    TColor HeaderFontColor = 0, SubHeaderFontColor = 0, TeriaryFontColor = 0;
    float ContentBtmOffset = 0.025f, HorzLineBtmOffset = 0.075f;
    TColor CaptionLineColor = 0, VertLineColor = 0, HorzLineColor = 0, FooterLineColor = 0, FooterFontColor = 0;
    TColor ShadePrimaryColor = 0, ShadeSecondaryColor = 0, GridGroupHeaderFontColor = 0, GridHeaderFontColor = 0;
    TColor GridAltRowBackColor = 0, TeriaryGradiantStart = 0;
    TReportDefColorArray PrimaryColorArray;
    TReportDefIntegerArray PrimaryColorOrder;
    TReportDefColorArray SecondaryColorArray;
    TReportDefIntegerArray SecondaryColorOrder;
    TReportDefColorArray ContrastColorArray;
};

// The built-in definition of a type.
TReportDef BuiltInReportDef(TReportDefType type);

// The colours printed tables' column and group headers are drawn in: the definition's own, made
// to read on the shades behind them (a scheme may pair a light grey with a light shade).
TColor GridHeaderPrintColor(const TReportDef& aDef);
TColor GridGroupHeaderPrintColor(const TReportDef& aDef);

// Exactly aCount colours from colours C in the order O: blends between neighbours when there are
// fewer colours than asked for.
TReportDefColorArray ColorArrayFrom(const TReportDefColorArray& colors, const TReportDefIntegerArray& order, int aCount);

class TReportDefs {
public:
    TReportDefs() { SetActiveReportType(TReportDefType::rdbDeepBlue); }
    TReportDefType ActiveReportType() const { return FActiveReportDefType; }
    void SetActiveReportType(TReportDefType value);
    // The report pages are always drawn in Deep Blue; the stored choice is kept only.
    TReportDef ActiveDef() const { return BuiltInReportDef(TReportDefType::rdbDeepBlue); }
    TReportDef DefaultDef() const { return BuiltInReportDef(TReportDefType::rdbDeepBlue); }
    static TReportDefType DefaultReportType() { return TReportDefType::rdbDeepBlue; }
    TReportDef ReportDefs(int aIndex) const { return BuiltInReportDef(static_cast<TReportDefType>(aIndex)); }
    TReportDef& CustomReportDef() { return FCustomReportDef; }
    bool CustomReportDefActive = false;

    TReportDefColorArray GetPrimaryColorArray(int aCount) const;
    TReportDefColorArray GetSecondaryColorArray(int aCount) const;

    void LoadSettings(const core::MemIni& ini);
    void SaveSettings(core::MemIni& ini) const;

private:
    TReportDef FActiveReportDef;
    TReportDefType FActiveReportDefType = TReportDefType::rdbDeepBlue;
    TReportDef FCustomReportDef = InitialCustomDef();
    static TReportDef InitialCustomDef();
};

} // namespace qarn::settings
