#include "quickgap/ui/chart_percent_of_income.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace qarn::quickgap {

namespace {

QString trimmedCaption(const QString& aValue)
{
    // Blanks and control characters at either end are dropped.
    int b = 0, e = aValue.size();
    while (b < e && aValue.at(b).unicode() <= 32)
        ++b;
    while (e > b && aValue.at(e - 1).unicode() <= 32)
        --e;
    return aValue.mid(b, e - b);
}

QFont percentBarFont(int aPointSize, bool aBold)
{
    QFont f(QStringLiteral("Segoe UI"));
    f.setPointSize(aPointSize);
    f.setBold(aBold);
    return f;
}

} // namespace

TChartPercentOfIncome::TChartPercentOfIncome(QWidget* aParent) : QWidget(aParent)
{
    setObjectName(QStringLiteral("TChartPercentOfIncome"));
    ShortfallColor = QColor(0xC0, 0x50, 0x4D);
    IncomeColor = QColor(0x4F, 0x81, 0xBD);
    AssignDefaultFonts();
}

int TChartPercentOfIncome::ScaleMaximum(int aPercent)
{
    int step = 100;
    if (aPercent < 500)
        step = 25;
    else if (aPercent < 1000)
        step = 50;
    const int top = static_cast<int>(std::ceil(aPercent / static_cast<double>(step))) * step;
    return std::max(top, 100);
}

void TChartPercentOfIncome::AssignDefaultFonts()
{
    FontBarValues = percentBarFont(9, false);
    FontTargetCaption = percentBarFont(11, false);
    FontTargetSubCaption = percentBarFont(11, false);
    FontFooter = percentBarFont(11, false);
    FontSubFooter = percentBarFont(11, true);
    FontHeader = percentBarFont(11, true);
    FontPercent = percentBarFont(9, true);
    InitScaling();
}

void TChartPercentOfIncome::SetChartFontColors(const QColor& aHeader, const QColor& aFooter)
{
    FHeaderColor = aHeader;
    FFooterColor = aFooter;
    update();
}

void TChartPercentOfIncome::InitScaling()
{
    FScale = FAllowScaling ? logicalDpiX() / 96.0 : 1.0;
    const double s = FScale;
    FArrowHeadWidth = static_cast<int>(std::lround(9 * s));
    FArrowFullWidth = static_cast<int>(std::lround(16 * s));
    FArrowHeadHeight = static_cast<int>(std::lround(7 * s));
    FArrowTailHeight = static_cast<int>(std::lround(3 * s));
    FArrowCaptionHMargin = static_cast<int>(std::lround(3 * s));
    FBarArrowHMargin = static_cast<int>(std::lround(s));
    FInternalChartLeftMargin = static_cast<int>(15 * s);
    FInternalGeneralMargin = FInternalLeftMargin = FInternalRightMargin = FInternalTopMargin = FInternalBtmMargin = static_cast<int>(10 *
                                                                                                                                     s);
}

bool TChartPercentOfIncome::setText(QString& aField, const QString& aValue)
{
    const QString v = trimmedCaption(aValue);
    if (v.compare(aField, Qt::CaseInsensitive) == 0)
        return false;
    aField = v;
    update();
    return true;
}

void TChartPercentOfIncome::SetHeader(const QString& aValue) { setText(FHeader, aValue); }
void TChartPercentOfIncome::SetFooter(const QString& aValue) { setText(FFooter, aValue); }
void TChartPercentOfIncome::SetSubFooter(const QString& aValue) { setText(FSubFooter, aValue); }
void TChartPercentOfIncome::SetTargetCaption(const QString& aValue) { setText(FTargetCaption, aValue); }
void TChartPercentOfIncome::SetTargetSubCaption(const QString& aValue) { setText(FTargetSubCaption, aValue); }

#define QARN_PERCENT_BAR_SETTER(Name, Type, Field)                                                                                         \
    void TChartPercentOfIncome::Name(Type aValue)                                                                                          \
    {                                                                                                                                      \
        if (Field == aValue)                                                                                                               \
            return;                                                                                                                        \
        Field = aValue;                                                                                                                    \
        update();                                                                                                                          \
    }
QARN_PERCENT_BAR_SETTER(SetPercent, int, FPercent)
QARN_PERCENT_BAR_SETTER(SetShowBarBorder, bool, FShowBarBorder)
QARN_PERCENT_BAR_SETTER(SetShowTopLine, bool, FShowTopLine)
QARN_PERCENT_BAR_SETTER(SetShowBottomLine, bool, FShowBottomLine)
QARN_PERCENT_BAR_SETTER(SetFooterPosition, TChartFooterPostion, FChartFooterPostion)
QARN_PERCENT_BAR_SETTER(SetChartLineColor, const QColor&, FChartLineColor)
QARN_PERCENT_BAR_SETTER(SetTopMargin, int, FTopMargin)
#undef QARN_PERCENT_BAR_SETTER

void TChartPercentOfIncome::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintChart(p, rect());
}

QImage TChartPercentOfIncome::CreateBitmap(const QRect& aRect)
{
    QImage image(aRect.width() + 1, aRect.height() + 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    PaintChart(p, QRect(0, 0, aRect.width(), aRect.height()));
    return image;
}

int TChartPercentOfIncome::textHeight(const QFont& aFont, const QString& aText, int aWidth) const
{
    if (aText.isEmpty())
        return 0;
    const QFontMetrics fm(aFont);
    return fm.boundingRect(QRect(0, 0, std::max(aWidth, 1), 100000), Qt::TextWordWrap, aText).height();
}

void TChartPercentOfIncome::PaintChart(QPainter& aPainter, const QRect& aRect)
{
    InitScaling();
    FRect = aRect;
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing, false);
    FInternalFooterPosition = FChartFooterPostion;
    layoutChart(aPainter);
    if (FInternalFooterPosition == TChartFooterPostion::cfpBottomRight && FCaptionBlock.intersects(FFooterRect.united(FSubFooterRect))) {
        FInternalFooterPosition = TChartFooterPostion::cfpBottom;
        layoutChart(aPainter);
    }
    aPainter.setFont(FontHeader);
    aPainter.setPen(FHeaderColor);
    aPainter.drawText(FHeaderRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FHeader);
    if (FShowTopLine) {
        aPainter.setPen(FChartLineColor);
        aPainter.drawLine(0, FTopRuleY, FRect.width(), FTopRuleY);
    }
    auto drawFooters = [&] {
        aPainter.setPen(FFooterColor);
        aPainter.setFont(FontFooter);
        aPainter.drawText(FFooterRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FFooter);
        if (!FSubFooter.isEmpty()) {
            aPainter.setFont(FontSubFooter);
            aPainter.drawText(FSubFooterRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FSubFooter);
        }
    };
    if (FInternalFooterPosition == TChartFooterPostion::cfpBottom) {
        drawFooters();
        if (FShowBottomLine) {
            aPainter.setPen(FChartLineColor);
            aPainter.drawLine(0, FBottomRuleY, FRect.width() - FInternalGeneralMargin, FBottomRuleY);
        }
    }
    drawBar(aPainter);
    if (FInternalFooterPosition == TChartFooterPostion::cfpBottomRight)
        drawFooters();
    aPainter.restore();
}

void TChartPercentOfIncome::layoutChart(QPainter&)
{
    const int GM = FInternalGeneralMargin;
    const int left = FRect.left(), right = FRect.left() + FRect.width(), bottom = FRect.top() + FRect.height();
    const int headerWidth = right - FInternalRightMargin - (left + FInternalLeftMargin);
    FHeaderRect = QRect(left + FInternalLeftMargin, FRect.top() + FInternalTopMargin, headerWidth,
                        textHeight(FontHeader, FHeader, headerWidth));
    int y0 = FHeader.isEmpty() ? FRect.top() : FHeaderRect.bottom() + 1 + GM;
    if (FShowTopLine) {
        FTopRuleY = y0;
        y0 += GM;
    }
    FChartTop = y0;
    int yb = bottom - GM;
    FFooterRect = FSubFooterRect = QRect();
    if (FInternalFooterPosition == TChartFooterPostion::cfpBottom) {
        const int w = right - FInternalRightMargin - (left + FInternalLeftMargin);
        const int fh = textHeight(FontFooter, FFooter, w), sfh = textHeight(FontSubFooter, FSubFooter, w);
        const int top = bottom - FInternalBtmMargin - fh - sfh;
        FFooterRect = QRect(left + FInternalLeftMargin, top, w, fh);
        FSubFooterRect = QRect(left + FInternalLeftMargin, top + fh, w, sfh);
        yb = top - GM;
    }
    if (FShowBottomLine) {
        FBottomRuleY = yb;
        yb -= 2 * GM;
    }
    const int maximum = ScaleMaximum(FPercent);
    FLabelWidth = QFontMetrics(FontBarValues).horizontalAdvance(QString::number(maximum) + QLatin1Char('%'));
    const int barWidth = std::max(static_cast<int>(40 * FScale),
                                  QFontMetrics(FontPercent).horizontalAdvance(QString::number(FPercent) + QLatin1Char('%')));
    const int barLeft = left + FInternalChartLeftMargin + FLabelWidth;
    FOuter = QRect(QPoint(barLeft, y0 + GM), QPoint(barLeft + barWidth, std::max(yb - GM, y0 + GM)));
    FInner = FShowBarBorder ? FOuter.adjusted(2, 1, -2, -1) : FOuter;
    const double fraction = 1.0 - FPercent / static_cast<double>(maximum);
    FLevelY = FOuter.top() + static_cast<int>(FOuter.height() * fraction);
    const QPoint tip(FOuter.right() + FBarArrowHMargin, FLevelY);
    const int capLeft = tip.x() + FArrowFullWidth + FArrowCaptionHMargin;
    const int capWidth = std::max(right - GM - capLeft, 1);
    const int hc = textHeight(FontTargetCaption, FTargetCaption, capWidth);
    const int hs = textHeight(FontTargetSubCaption, FTargetSubCaption, capWidth);
    int blockTop = tip.y() - (hc + hs) / 2;
    blockTop = std::max(blockTop, std::max(y0, 10));
    if (FShowTopLine)
        blockTop = std::max(blockTop, FTopRuleY);
    FCaptionRect = QRect(capLeft, blockTop, capWidth, hc);
    FSubCaptionRect = QRect(capLeft, blockTop + hc, capWidth, hs);
    FCaptionBlock = QRect(capLeft, blockTop, capWidth, hc + hs);
    if (FInternalFooterPosition == TChartFooterPostion::cfpBottomRight) {
        const int fl = FOuter.right() + FInternalLeftMargin;
        const int w = std::max(right - FInternalRightMargin - fl, 1);
        const int fh = textHeight(FontFooter, FFooter, w), sfh = textHeight(FontSubFooter, FSubFooter, w);
        const int top = FOuter.bottom() - fh - sfh;
        FFooterRect = QRect(fl, top, w, fh);
        FSubFooterRect = QRect(fl, top + fh, w, sfh);
    }
}

void TChartPercentOfIncome::drawBar(QPainter& p)
{
    const int maximum = ScaleMaximum(FPercent);
    // The scale on the left.
    p.setFont(FontBarValues);
    p.setPen(FChartLineColor);
    const int h = QFontMetrics(FontBarValues).height();
    const int outerHeight = FOuter.height();
    const int n = h > 0 ? outerHeight / (2 * h) : 0;
    int c = 11;
    if (n < 4)
        c = 2;
    else if (n <= 5)
        c = 5;
    else if (n <= 9)
        c = 6;
    const int step = outerHeight / (c - 1);
    FScaleLabels.clear();
    for (int i = 0; i < c; ++i) {
        const QString label = QString::number(std::lround(maximum / static_cast<double>(c - 1) * i)) + QLatin1Char('%');
        FScaleLabels << label;
        const int y = FOuter.bottom() - step * i - static_cast<int>(static_cast<double>(c - i) / c * h);
        p.drawText(QRect(QPoint(FRect.left(), y), QPoint(FRect.left() + FLabelWidth + 10, FRect.bottom())),
                   Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, label);
    }
    if (FShowBarBorder) {
        p.setPen(FChartLineColor);
        p.setBrush(Qt::NoBrush);
        p.drawRect(FOuter);
    }
    if (FPercent < 100)
        p.fillRect(FInner, ShortfallColor);
    const QRect income(QPoint(FOuter.left(), FLevelY), FOuter.bottomRight());
    if (FLevelY <= FOuter.bottom())
        p.fillRect(income, IncomeColor);
    // The percent inside the funded part, kept above the bar's foot.
    p.setFont(FontPercent);
    p.setPen(Qt::white);
    const int hp = QFontMetrics(FontPercent).height();
    const int textTop = std::min(FLevelY + 5, FInner.bottom() - hp - 5);
    p.drawText(QRect(QPoint(FOuter.left(), textTop), QPoint(FOuter.right(), FOuter.bottom())),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::number(FPercent) + QLatin1Char('%'));
    // The arrow pointing at the level from the right.
    const QPoint tip(FOuter.right() + FBarArrowHMargin, FLevelY);
    QPolygon arrow;
    arrow << tip << QPoint(tip.x() + FArrowHeadWidth, tip.y() - FArrowHeadHeight)
          << QPoint(tip.x() + FArrowHeadWidth, tip.y() - FArrowTailHeight) << QPoint(tip.x() + FArrowFullWidth, tip.y() - FArrowTailHeight)
          << QPoint(tip.x() + FArrowFullWidth, tip.y() + FArrowTailHeight) << QPoint(tip.x() + FArrowHeadWidth, tip.y() + FArrowTailHeight)
          << QPoint(tip.x() + FArrowHeadWidth, tip.y() + FArrowHeadHeight);
    const QColor navy(0, 0, 0x80);
    p.setPen(navy);
    p.setBrush(navy);
    p.drawPolygon(arrow);
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.setFont(FontTargetCaption);
    p.drawText(FCaptionRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FTargetCaption);
    if (!FTargetSubCaption.isEmpty()) {
        p.setFont(FontTargetSubCaption);
        p.drawText(FSubCaptionRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, FTargetSubCaption);
    }
}

} // namespace qarn::quickgap
