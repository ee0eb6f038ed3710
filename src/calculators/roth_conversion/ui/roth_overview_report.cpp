// The Roth conversion story board.
#include "calculators/roth_conversion/ui/roth_overview_report.h"

#include "core/format.h"
#include "core/text_literal.h"

#include <QPainter>

#include <cmath>

namespace qarn::calculators::roth_conversion {

namespace {
using qarn::core::S;
// Halves go to the even neighbour.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }
QString overviewMoney(Money m) { return core::Format(S("%.0m"), {m}); }

TGLFont font(int aPoints, bool aBold, QColor aColor = Qt::black)
{
    TGLFont f;
    f.Font = QFont(S("Segoe UI"));
    // Sized in pixels of the drawing (points at 96 pixels an inch), so the layout depends only
    // on the drawing size, whatever the device.
    f.Font.setPixelSize(Round(aPoints * 96.0 / 72.0));
    f.Font.setBold(aBold);
    f.Color = aColor;
    return f;
}
} // namespace

TRothColors::TRothColors(std::function<void()> aOnChange)
    : TPropertyHolder(std::move(aOnChange)), FColors{QColor(0xF2, 0xF5, 0xFB), QColor(0xCE, 0xDF, 0xF1), QColor(0xFF, 0xE9, 0x9E),
                                                     QColor(0x7B, 0xA6, 0x5F), QColor(0xBC, 0x3B, 0x3A), QColor(0xFD, 0xF5, 0xAC)}
{}

TRothFonts::TRothFonts(std::function<void()> aOnChange)
    : TPropertyHolder(std::move(aOnChange)), FFonts{font(16, true, QColor(0x6A, 0x86, 0xA8)),
                                                    font(10, false),
                                                    font(14, true),
                                                    font(13, false),
                                                    font(10, false, QColor(0xBC, 0x3B, 0x3A)),
                                                    font(12, true),
                                                    font(12, false),
                                                    font(15, true),
                                                    font(13, false),
                                                    font(14, false, QColor(0x6A, 0x86, 0xA8)),
                                                    font(12, true, QColor(0x6A, 0x86, 0xA8))}
{}

QRect RothOverviewFrame(int aViewWidth, int aViewHeight, const TPaintMargins& m)
{
    QRect area(QPoint(m.Left, m.Top), QPoint(aViewWidth - m.Right - 1, aViewHeight - m.Bottom - 1));
    const int cw = area.width(), ch = area.height();
    const int sw = cw, sh = Round(cw / 1.5);
    if (cw <= 0 || ch <= 0 || sh <= 0)
        return QRect(area.topLeft(), QSize(0, 0));
    if (static_cast<long long>(sw) * ch < static_cast<long long>(sh) * cw) {
        const int w = static_cast<int>(static_cast<long long>(sw) * ch / sh);
        return QRect(area.left() + (cw - w) / 2, area.top(), w, ch);
    }
    const int h = static_cast<int>(static_cast<long long>(sh) * cw / sw);
    return QRect(area.left(), area.top() + (ch - h) / 2, cw, h);
}

TRothOverviewReport::TRothOverviewReport(QWidget* aOwner)
    : TGL2DTarget(aOwner), FDataPoints([this] { PropertyChanged(); }), FImages([this] { PropertyChanged(); }),
      FPaintMargins([this] { PropertyChanged(); }), FColors([this] { PropertyChanged(); }), FFonts([this] { PropertyChanged(); })
{
    SetColor(Qt::white);
    SetAntialiasingMode(TAntialiasingMode::amAll);
    SetTextAntialiasMode(TTextAntialiasMode::taClearType);
}

void TRothOverviewReport::PropertyChanged()
{
    ++FRepaints;
    update();
}

void TRothOverviewReport::SetTaxesPaidByNonQualifiedAccount(bool aOn)
{
    if (FTaxesPaidByNonQualifiedAccount == aOn)
        return;
    FTaxesPaidByNonQualifiedAccount = aOn;
    PropertyChanged();
}

void TRothOverviewReport::SetNoTaxDistPenalty(bool aOn)
{
    if (FNoTaxDistPenalty == aOn)
        return;
    FNoTaxDistPenalty = aOn;
    PropertyChanged();
}

void TRothOverviewReport::SetOptionalTextTop(const QString& aText)
{
    FOptionalTextTop = aText;
    PropertyChanged();
}

void TRothOverviewReport::SetOptionalTextBottom(const QString& aText)
{
    FOptionalTextBottom = aText;
    PropertyChanged();
}

void TRothOverviewReport::FreeGLResources()
{
    TGL2DTarget::FreeGLResources();
    FImages.FIraPigCache.FreeCache();
    FImages.FRothPigCache.FreeCache();
    FImages.FMoneyBagCache.FreeCache();
}

QSize TRothOverviewReport::extent(const QString& aText, TRothFonts::Index aFont)
{
    return TextRenderer().GetTextExtent(aText, FFonts.Font(aFont));
}

// One line of text in the rectangle, then the rectangle moves by aDy for the next line.
void TRothOverviewReport::drawLine(QRect& r, const QString& aText, TRothFonts::Index aFont, TGLTextAlign aAlign, int aDy)
{
    if (aAlign == TGLTextAlign::taLeft)
        r.setRight(r.left() + extent(aText, aFont).width() + 1 - 1);
    TextRenderer().DrawTextToRect(r, aText, FFonts.Font(aFont), aAlign);
    r.translate(0, aDy);
}

void TRothOverviewReport::pigLabel(int x, int y, int w, int h, Money aAmount, const QString& aCaption, bool aWrap)
{
    const int c = Round(y + 0.4 * h);
    const int d = Round(x + 0.25 * w);
    const QString amount = overviewMoney(aAmount);
    const int ah = extent(amount, TRothFonts::PigMoneyFont).height();
    TextRenderer().DrawTextToRect(QRect(QPoint(d, c - ah), QPoint(x + w - 1, c - 1)), amount, FFonts.Font(TRothFonts::PigMoneyFont),
                                  TGLTextAlign::taCenter);
    if (aWrap) {
        const QRect m = TextRenderer().GetTextRect(QRect(QPoint(d, c), QPoint(x + w - 1, c + 99)), aCaption,
                                                   FFonts.Font(TRothFonts::PigTextFont), true);
        TextRenderer().DrawText(QRect(d, c, x + w - d, m.height()), aCaption, FFonts.Font(TRothFonts::PigTextFont), true,
                                TGLTextAlign::taCenter);
    } else {
        const int th = extent(aCaption, TRothFonts::PigTextFont).height();
        TextRenderer().DrawTextToRect(QRect(d, c, x + w - d, th), aCaption, FFonts.Font(TRothFonts::PigTextFont), TGLTextAlign::taCenter);
    }
}

void TRothOverviewReport::optionalText(const QString& aText, int aLeft, int aRight, int aPigY, int aPigH)
{
    if (aText.isEmpty() || aRight <= aLeft)
        return;
    const TGLFont& f = FFonts.Font(TRothFonts::OptionalTextFont);
    const int m = TextRenderer().GetTextRect(QRect(aLeft, aPigY, aRight - aLeft, aPigH), aText, f, true).height();
    const int mid = aPigY + aPigH / 2;
    TextRenderer().DrawText(QRect(QPoint(aLeft, mid - m / 2), QPoint(aRight - 1, mid + m / 2 + 1 - 1)), aText, f, true,
                            TGLTextAlign::taCenter);
}

void TRothOverviewReport::DoGLRender()
{
    TGLCanvas& cv = Canvas();
    const QImage& iraPig = FImages.IraPig();
    const QImage& rothPig = FImages.RothPig();
    const QImage& bag = FImages.MoneyBag();
    // 1. Guard.
    if (iraPig.isNull() || rothPig.isNull() || bag.isNull() || iraPig.width() == 0 || iraPig.height() == 0 || bag.width() == 0) {
        const QColor bg = Color();
        TGLFont f;
        f.Font = roth_conversion::font(25, false).Font;
        f.Color = QColor(255 - bg.red(), 255 - bg.green(), 255 - bg.blue());
        TextRenderer().DrawText(QRect(0, 0, cv.ViewWidth(), cv.ViewHeight()), S("At least of the images needed is not assigned."), f, true,
                                TGLTextAlign::taCenter);
        return;
    }
    // 2. Textures.
    if (!FImages.FIraPigCache.Cached())
        FImages.FIraPigCache.CacheGraphic(iraPig);
    if (!FImages.FRothPigCache.Cached())
        FImages.FRothPigCache.CacheGraphic(rothPig);
    if (!FImages.FMoneyBagCache.Cached())
        FImages.FMoneyBagCache.CacheGraphic(bag);

    // 3. Frame.
    const QRect R = RothOverviewFrame(cv.ViewWidth(), cv.ViewHeight(), FPaintMargins);
    const int L = R.left(), T = R.top(), W = R.width(), H = R.height();
    if (W <= 0 || H <= 0)
        return;

    // 4. Sizes.
    const double pigRatio = double(iraPig.width()) / iraPig.height();
    const int pigH = Round(0.18 * H);
    const int pigW = Round(pigRatio * pigH);
    const int bagW = Round(pigW / 2.0);
    const int bagH = Round(double(bag.height()) / bag.width() * bagW);
    const int fpigH = Round(0.23 * H);
    const int fpigW = Round(pigRatio * fpigH);
    const int circW = Round(1.33 * bagW), circH = Round(1.33 * bagH);
    const int arrowH = Round(0.75 * pigH);
    const int thin = Round(pigW / 15.0);
    const int q1 = Round(H / 4.0), q2 = Round(H / 2.0), q3 = Round(H / 4.0 * 3);
    int bigLen = Round(0.45 * W);
    if (W < 2 * fpigW + bigLen + bagW)
        bigLen = W - 2 * fpigW - bagW;
    FLastBigLen = bigLen;

    const bool byNonQual = FTaxesPaidByNonQualifiedAccount;
    const int yearsToConvert = FDataPoints.YearsToConvert();
    auto dp = [this](TRothDataPoints::Index i) { return FDataPoints.Value(i); };
    auto fill = [&cv, this](TRothColors::Index i) { cv.FillColor = TFloatColor::From(FColors.Color(i)); };

    // 5. Today: shapes.
    const int bagX = Round(L + 0.4 * pigW);
    const int bagY = Round(T + q1 + pigH / 2 - bagH / 2.1);
    const int iraPigY = T + q1 - pigH / 2;
    const int rothPigY = T + q3 - pigH / 2;
    const int arrowY = T + q2 - arrowH / 2;
    int convX, convY, convLen;
    if (byNonQual) {
        convX = bagX + bagW / 2 - thin / 2;
        convY = bagY + bagH / 2;
        convLen = rothPigY - convY;
    } else {
        convX = L + extent(S("  Today "), TRothFonts::BigArrowFont).width();
        convY = bagY;
        convLen = rothPigY - bagY;
    }
    fill(TRothColors::BigArrowTodayColor);
    cv.FillArrow(L, arrowY, bigLen + arrowH, arrowH, Round(1.75 * arrowH / 2), Round(1.75 * arrowH),
                 TFloatColor::From(FColors.Color(TRothColors::BigArrowFutureColor)), TArrowOrientation::aoLeftToRight);
    fill(TRothColors::IraToRothArrowTopColor);
    cv.FillArrow(convX, convY, convLen, thin, Round(1.5 * thin), Round(1.75 * thin),
                 TFloatColor::From(FColors.Color(TRothColors::IraToRothArrowBottomColor)), TArrowOrientation::aoTopToBottom);
    cv.SetBlendMode(TGLBlendFactor::bfOne, TGLBlendFactor::bfOneMinusSrcAlpha);
    cv.StretchDraw(L, iraPigY, pigW, pigH, FImages.FIraPigCache);
    if (byNonQual && FUseMoneyBags)
        cv.StretchDraw(bagX, bagY, bagW, bagH, FImages.FMoneyBagCache);
    cv.StretchDraw(L, rothPigY, pigW, pigH, FImages.FRothPigCache);
    cv.ResetBlendMode();

    // 6. Today: texts.
    if (yearsToConvert > 1)
        TextRenderer().DrawText(QRect(QPoint(L, arrowY), QPoint(convX - 1, arrowY + arrowH - 1)),
                                core::Format(S("Convert over %d Years"), {yearsToConvert}), FFonts.Font(TRothFonts::BigArrowFontSm), true,
                                TGLTextAlign::taCenter);
    else {
        QRect r(QPoint(L, arrowY), QPoint(convX - 1, arrowY + arrowH - 1));
        drawLine(r, S("  Today"), TRothFonts::BigArrowFont, TGLTextAlign::taLeft, 0);
    }
    const int textX = Round(1.5 * thin + convX);
    const int headStart = L + bigLen + arrowH - Round(1.75 * arrowH / 2);
    const int tip = L + bigLen + arrowH;
    {
        const QString years = core::Format(S("%.0n Years  "), {dp(TRothDataPoints::Years).toDouble()});
        const int yW = extent(years, TRothFonts::BigArrowFont).width();
        const int sW = extent(core::Format(S("%.0m in taxation paid "), {dp(TRothDataPoints::AfterTaxSavings)}),
                              TRothFonts::BigArrowDescriptionFont)
                           .width();
        int x = headStart - yW;
        if (textX + sW + yW > headStart)
            x = textX + sW;
        if (x + yW > tip + 10)
            x = tip + 10 - yW;
        QRect r(QPoint(x, arrowY), QPoint(x + yW - 1, arrowY + arrowH - 1));
        drawLine(r, years, TRothFonts::BigArrowFont, TGLTextAlign::taLeft, 0);
    }
    {
        const int lineH = extent(S("Roth Conversion"), TRothFonts::BigArrowDescriptionFont).height() + 1;
        const int n = !byNonQual && FNoTaxDistPenalty ? 2 : 3;
        const int top = arrowY + (arrowH - lineH * n) / 2;
        QRect r(QPoint(textX, top), QPoint(headStart - 1, top + lineH - 1));
        const Money savings = dp(TRothDataPoints::AfterTaxSavings);
        if (byNonQual) {
            drawLine(r, core::Format(S("Use %.0m of "), {savings}), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft, lineH);
            drawLine(r, S("After-tax Savings for "), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft, lineH);
            drawLine(r, S("Roth Conversion"), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft, lineH);
        } else {
            drawLine(r, core::Format(S("%.0m in taxation paid"), {savings}), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft,
                     lineH);
            drawLine(r, S("from IRA distribution."), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft, lineH);
            if (!FNoTaxDistPenalty)
                drawLine(r, S("10% penalty applies."), TRothFonts::BigArrowDescriptionFont, TGLTextAlign::taLeft, lineH);
        }
    }
    if (byNonQual) {
        const QString amount = overviewMoney(dp(TRothDataPoints::AfterTaxSavings));
        const int h1 = extent(S("After-tax"), TRothFonts::AfterTaxTextFont).height() + 1;
        const int h2 = extent(amount, TRothFonts::AfterTaxMoneyFont).height() + 1;
        QRect r(QPoint(bagX + bagW + 10, bagY + bagH - 2 * h1), QPoint(bagX + pigW - 1, bagY + bagH - h1 - 1));
        drawLine(r, S("Savings"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taLeft, -h1);
        drawLine(r, S("After-tax"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taLeft, -h2);
        drawLine(r, amount, TRothFonts::AfterTaxMoneyFont, TGLTextAlign::taLeft, 0);
    }
    pigLabel(L, iraPigY, pigW, pigH, dp(TRothDataPoints::PretaxIRA), S("Pre-tax IRA"), false);
    if (yearsToConvert > 1)
        pigLabel(L, rothPigY, pigW, pigH, dp(TRothDataPoints::RothAfterConversoin), S("Roth After Conversion"), true);
    else
        pigLabel(L, rothPigY, pigW, pigH, dp(TRothDataPoints::RothAfterConversoin), S("Roth Account"), false);
    optionalText(FOptionalTextTop, L + pigW + 20, L + bigLen - 10, iraPigY, pigH);
    optionalText(FOptionalTextBottom, L + pigW + 20, L + bigLen - 10, rothPigY, pigH);

    // 8. Future: shapes.
    const int fx = L + bigLen;
    const int fIraY = T + q1 - fpigH / 2;
    const int fRothY = T + q3 - fpigH / 2;
    const int circX = Round(L + bigLen + 2 * fpigW - bagW / 1.5 - circW);
    const int bagX2 = L + bigLen + 2 * fpigW - bagW;
    fill(TRothColors::DistributionArrowColor);
    for (const int y : {fIraY, fRothY}) {
        const int cx = L + bigLen + fpigW, cy = y + fpigH / 2;
        cv.PartialDisk(cx, cy, fpigH / 2, fpigH / 2 + thin, 36, 135, 150);
        const double r = fpigH / 2 + thin / 2;
        const double c45 = std::cos(M_PI / 4), s45 = std::sin(M_PI / 4);
        cv.Triangle(Round(cx + c45 * r), Round(cy - s45 * r), 2 * thin, 2 * thin, 315);
    }
    cv.SetBlendMode(TGLBlendFactor::bfOne, TGLBlendFactor::bfOneMinusSrcAlpha);
    cv.StretchDraw(fx, fIraY, fpigW, fpigH, FImages.FIraPigCache);
    cv.StretchDraw(fx, fRothY, fpigW, fpigH, FImages.FRothPigCache);
    if (FUseMoneyBags) {
        if (byNonQual)
            cv.StretchDraw(bagX2, fIraY, bagW, bagH, FImages.FMoneyBagCache);
        cv.StretchDraw(circX, fIraY, circW, circH, FImages.FMoneyBagCache);
        cv.StretchDraw(circX, fRothY, circW, circH, FImages.FMoneyBagCache);
    }
    cv.ResetBlendMode();
    fill(TRothColors::AfterTaxValueCircleColor);
    const int diskX = Round(1.6 * circW + circX);
    cv.Disk(diskX, fIraY + circH / 2 + bagH, circW / 2 + 4, circW / 2 + 8, 36);
    cv.Disk(diskX, fRothY + circH / 2, circW / 2 + 4, circW / 2 + 8, 36);

    // 9. Future: texts.
    const int valueX = Round(1.6 * circW + circX - circW);
    {
        const int h1 = extent(S("After-tax"), TRothFonts::FinalValueTextFont).height() + 1;
        const int h2 = extent(S("$123"), TRothFonts::FinalValueFont).height() + 1;
        auto value = [&](int y, Money amount) {
            QRect r(QPoint(valueX, y - h2), QPoint(valueX + 2 * circW - 1, y - 1));
            drawLine(r, overviewMoney(amount), TRothFonts::FinalValueFont, TGLTextAlign::taCenter, h2);
            drawLine(r, S("After-tax"), TRothFonts::FinalValueTextFont, TGLTextAlign::taCenter, h1);
            drawLine(r, S("Value"), TRothFonts::FinalValueTextFont, TGLTextAlign::taCenter, 0);
        };
        value(fIraY + circH / 2 + bagH, dp(TRothDataPoints::AfterTaxValueIRA));
        value(fRothY + circH / 2, dp(TRothDataPoints::AfterTaxValueRoth));
    }
    const int h = extent(S("After-tax"), TRothFonts::AfterTaxTextFont).height() + 1;
    {
        QRect r(QPoint(circX, fRothY + circH), QPoint(circX + circW - 1, fRothY + circH + h - 1));
        drawLine(r, S("After-tax"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taCenter, h);
        drawLine(r, S("Income"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taCenter, 0);
    }
    if (byNonQual) {
        const int hm = extent(S("$123"), TRothFonts::AfterTaxMoneyFont).height() + 1;
        QRect r(QPoint(circX, fIraY + circH), QPoint(circX + circW - 1, fIraY + circH + hm - 1));
        drawLine(r, overviewMoney(dp(TRothDataPoints::AfterTaxIncome)), TRothFonts::AfterTaxMoneyFont, TGLTextAlign::taCenter, hm);
        drawLine(r, S("After-tax"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taCenter, h);
        drawLine(r, S("Income"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taCenter, 0);

        QRect s(QPoint(bagX2 + bagW, fIraY + bagH - 2 * h), QPoint(bagX2 + pigW - 1, fIraY + bagH - h - 1));
        drawLine(s, S("Savings"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taLeft, -h);
        drawLine(s, S("After-tax"), TRothFonts::AfterTaxTextFont, TGLTextAlign::taLeft, -hm);
        drawLine(s, overviewMoney(dp(TRothDataPoints::AfterTaxSavingsFuture)), TRothFonts::AfterTaxMoneyFont, TGLTextAlign::taLeft, 0);
    }
    {
        const int hD = extent(S("Distribution"), TRothFonts::DistributionFont).height() + 1;
        const int xD = L + bigLen + fpigW / 2 - bagW / 2;
        QRect r(QPoint(xD, fIraY - 3 * hD), QPoint(circX + circW - 1, fIraY - 1));
        drawLine(r, S("Distribution"), TRothFonts::DistributionFont, TGLTextAlign::taCenter, -hD);
        drawLine(r, S("Taxation at"), TRothFonts::DistributionFont, TGLTextAlign::taCenter, -hD);
        drawLine(r, overviewMoney(dp(TRothDataPoints::TaxAtDistribution)), TRothFonts::DistributionFont, TGLTextAlign::taCenter, 0);
        QRect q(QPoint(xD, fRothY - 3 * hD), QPoint(circX + circW - 1, fRothY - 1));
        drawLine(q, S("Distribution"), TRothFonts::DistributionFont, TGLTextAlign::taCenter, -hD);
        drawLine(q, S("No Taxation at"), TRothFonts::DistributionFont, TGLTextAlign::taCenter, 0);
    }
    pigLabel(fx, fIraY, fpigW, fpigH, dp(TRothDataPoints::PretaxIRAFuture), S("Pre-tax IRA"), false);
    pigLabel(fx, fRothY, fpigW, fpigH, dp(TRothDataPoints::RothAccountFuture), S("Roth Account"), false);
}

} // namespace qarn::calculators::roth_conversion
