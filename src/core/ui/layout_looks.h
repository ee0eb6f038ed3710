// The shared layout looks: caption fonts of groups and items derived from the application's
// default font size, one process-wide object reached through dmLayoutLAF().
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <array>

namespace qarn::core {

class TdmLayoutLAF {
public:
    enum class Look {
        Skin,
        SkinHeader,
        SkinHeaderUnderlined,
        SkinSubHeader,
        SkinExtraLargeFont,
        SkinLargeFont,
        SkinMediumFont,
        SkinMediumBoldFont,
        SkinLargeFontBold,
        SkinError,
        SkinHeaderError,
        SkinBold,
        SkinItalic,
        SkinBoldUnderline,
        Web,
        WebSmallText,
        SkinHyperLink,
        SkinHyperLinkPlus1,
        SkinErrorLarge,
        Count
    };

    struct LookInfo {
        QString groupFamily;
        QString itemFamily;
        bool groupBold = false;
        bool itemBold = false;
        bool itemItalic = false;
        bool itemUnderline = false;
        bool hotTrack = false; // the item caption acts as a link
        QColor itemTextColor;  // invalid: the palette's text colour
        int groupDelta = 0;    // point size relative to the default font
        int itemDelta = 0;
        int groupPointSize = 0; // set by UpdateFontSizes
        int itemPointSize = 0;
    };

    TdmLayoutLAF();

    // Sets every look's sizes from the given default point size (the application font when 0).
    void UpdateFontSizes(int defaultPointSize = 0);

    const LookInfo& Info(Look look) const { return looks_[static_cast<int>(look)]; }
    QFont GroupFont(Look look) const;
    QFont ItemFont(Look look) const;
    // Style-sheet fragment for a label showing an item caption in this look.
    QString ItemStyleSheet(Look look) const;

private:
    std::array<LookInfo, static_cast<int>(Look::Count)> looks_;
};

TdmLayoutLAF& dmLayoutLAF();

} // namespace qarn::core
