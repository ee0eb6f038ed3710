// One vertical bar stating how much of the income need is funded: the funded part in the income
// colour up to a level line, the rest in the shortfall colour, a percent scale on the left, an
// arrow at the level with a target caption beside it, a header above and a footer below or to the
// lower right. The General Overview page shows it and prints it as its report picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace qarn::quickgap {

enum class TChartFooterPostion { cfpBottom, cfpBottomRight };

class TChartPercentOfIncome : public QWidget {
    Q_OBJECT
public:
    explicit TChartPercentOfIncome(QWidget* aParent = nullptr);

    // The top of the scale: multiples of 25 below 500, of 50 below 1000, of 100 from there, never
    // below 100.
    static int ScaleMaximum(int aPercent);

    int Percent() const { return FPercent; }
    void SetPercent(int aValue);
    QString Header() const { return FHeader; }
    void SetHeader(const QString& aValue);
    QString Footer() const { return FFooter; }
    void SetFooter(const QString& aValue);
    QString SubFooter() const { return FSubFooter; }
    void SetSubFooter(const QString& aValue);
    QString TargetCaption() const { return FTargetCaption; }
    void SetTargetCaption(const QString& aValue);
    QString TargetSubCaption() const { return FTargetSubCaption; }
    void SetTargetSubCaption(const QString& aValue);
    bool ShowBarBorder() const { return FShowBarBorder; }
    void SetShowBarBorder(bool aValue);
    bool ShowTopLine() const { return FShowTopLine; }
    void SetShowTopLine(bool aValue);
    bool ShowBottomLine() const { return FShowBottomLine; }
    void SetShowBottomLine(bool aValue);
    TChartFooterPostion FooterPosition() const { return FChartFooterPostion; }
    void SetFooterPosition(TChartFooterPostion aValue);
    // The position the last paint used (a lower-right footer that would meet the captions moves below).
    TChartFooterPostion UsedFooterPosition() const { return FInternalFooterPosition; }
    QColor ChartLineColor() const { return FChartLineColor; }
    void SetChartLineColor(const QColor& aValue);
    int TopMargin() const { return FTopMargin; }
    void SetTopMargin(int aValue);
    bool AllowScaling() const { return FAllowScaling; }
    void SetAllowScaling(bool aValue) { FAllowScaling = aValue; }
    QColor ShortfallColor;
    QColor IncomeColor;

    QFont FontBarValues, FontTargetCaption, FontTargetSubCaption, FontFooter, FontSubFooter, FontHeader, FontPercent;
    // Header and footer take the given colours (the skin's on screen, the report's on paper);
    // captions and scale stay black and the percent white.
    void SetChartFontColors(const QColor& aHeader, const QColor& aFooter);
    QColor HeaderFontColor() const { return FHeaderColor; }
    void AssignDefaultFonts();
    void InitScaling();

    // The bar drawn into a picture of that size (the caller's rectangle as the drawing area).
    QImage CreateBitmap(const QRect& aRect);
    // Draws the bar into aRect of any painter (report pictures).
    void PaintChart(QPainter& aPainter, const QRect& aRect);

    // Geometry of the last paint, for tests.
    QRect BarRect() const { return FOuter; }
    int LevelY() const { return FLevelY; }
    QStringList ScaleLabels() const { return FScaleLabels; }
    QRect TargetCaptionRect() const { return FCaptionBlock; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void layoutChart(QPainter& p);
    void drawBar(QPainter& p);
    int textHeight(const QFont& aFont, const QString& aText, int aWidth) const;
    bool setText(QString& aField, const QString& aValue);

    QRect FRect;
    QColor FHeaderColor = Qt::black, FFooterColor = Qt::black;
    int FPercent = 0;
    bool FShowBarBorder = false;
    QString FHeader, FFooter, FSubFooter, FTargetCaption, FTargetSubCaption;
    int FTopMargin = 10;
    QColor FChartLineColor = Qt::black;
    bool FShowBottomLine = false, FShowTopLine = false;
    TChartFooterPostion FChartFooterPostion = TChartFooterPostion::cfpBottom;
    TChartFooterPostion FInternalFooterPosition = TChartFooterPostion::cfpBottom;
    bool FAllowScaling = true;
    double FScale = 1.0;
    int FInternalLeftMargin = 10, FInternalRightMargin = 10, FInternalTopMargin = 10, FInternalBtmMargin = 10, FInternalGeneralMargin = 10,
        FInternalChartLeftMargin = 15;
    int FArrowHeadWidth = 9, FArrowFullWidth = 16, FArrowHeadHeight = 7, FArrowTailHeight = 3, FArrowCaptionHMargin = 3,
        FBarArrowHMargin = 1;

    // Layout of one paint.
    QRect FHeaderRect, FFooterRect, FSubFooterRect, FOuter, FInner, FCaptionRect, FSubCaptionRect, FCaptionBlock;
    int FTopRuleY = 0, FBottomRuleY = 0, FChartTop = 0, FLevelY = 0, FLabelWidth = 0;
    QStringList FScaleLabels;
};

} // namespace qarn::quickgap
