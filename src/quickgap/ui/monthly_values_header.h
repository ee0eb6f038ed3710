// The pieces of the retirement monthly-values grid Qt has no ready form of: a header that
// draws nested band captions above the column captions, a footer row that follows the columns,
// and cell looks by column kind.
#pragma once

#include "quickgap/monthly_values_data_source.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QTableView;

namespace qarn::quickgap {

// Bands come from the model's header data under TMonthlyValueDataSource::BandsRole (outermost
// first); each band spans the neighbouring visible columns that share it.
class TMonthlyValuesBandHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TMonthlyValuesBandHeader(QWidget* aParent = nullptr);
    QSize sizeHint() const override;
    // The band levels above the captions (the deepest band path).
    int BandLevels() const;
    // The caption of the band of aLevel over a column; empty when none.
    QString BandCaption(int aLogical, int aLevel) const;
    // Widens the columns under a band whose caption does not fit on one line (up to a width), and
    // gives a band row the lines its longest caption then takes.
    void FitBandCaptions();
    // The text lines of a band row (1 until the captions were fitted).
    int BandLines(int aLevel) const;

protected:
    void paintSection(QPainter* aPainter, const QRect& aRect, int aLogical) const override;

private:
    QStringList bands(int aLogical) const;
    int rowHeight(int aLevel) const;
    int bandTop(int aLevel) const; // from the header's top
    // The band's extent in viewport x over the visible columns sharing bands[0..aLevel].
    QRect bandRect(int aLogical, int aLevel, const QRect& aSectionRect) const;
    void drawCell(QPainter* aPainter, const QRect& aCell, const QRect& aClip, const QString& aText, int aLogical) const;
    std::vector<int> FBandLines;
};

// One line of texts under the grid's columns.
class TMonthlyValuesFooterBar : public QWidget {
    Q_OBJECT
public:
    TMonthlyValuesFooterBar(QTableView* aView, QWidget* aParent = nullptr);
    // The text of a column; empty for none.
    std::function<QString(int aColumn)> Text;
    void SetLook(const QFont& aFont)
    {
        FFont = aFont;
        updateGeometry();
        update();
    }
    void SetHoverLook(const QFont& aFont, bool aOn)
    {
        FHoverFont = aFont;
        FHover = aOn;
    }
    // The larger of the fonts the bar may show.
    QFont WidestFont() const { return FHover ? FHoverFont : FFont; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    QTableView* FView;
    QFont FFont, FHoverFont;
    bool FHover = false, FInside = false;
};

struct TMonthlyValuesLooks {
    std::array<QColor, 8> Colors{};
    bool BoldTotalIncome = false;
    bool BoldShortfall = false;
};

// Backgrounds and bold fonts by the column's content style.
class TMonthlyValuesDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TMonthlyValuesDelegate(const TMonthlyValueDataSource& aSource, QObject* aParent = nullptr)
        : QStyledItemDelegate(aParent), FSource(aSource)
    {}
    TMonthlyValuesLooks Looks;

    // One line of text on the cell's background: cheaper than the style's text layout for the
    // hundreds of cells a page of months shows.
    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* aOption, const QModelIndex& aIndex) const override;

private:
    const TMonthlyValueDataSource& FSource;
};

} // namespace qarn::quickgap
