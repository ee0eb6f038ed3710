#include "quickgap/ui/monthly_values_header.h"

#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace qarn::quickgap {

TMonthlyValuesBandHeader::TMonthlyValuesBandHeader(QWidget* aParent) : QHeaderView(Qt::Horizontal, aParent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

QStringList TMonthlyValuesBandHeader::bands(int aLogical) const
{
    return model() ? model()->headerData(aLogical, Qt::Horizontal, TMonthlyValueDataSource::BandsRole).toStringList() : QStringList();
}

int TMonthlyValuesBandHeader::BandLines(int aLevel) const
{
    return aLevel >= 0 && aLevel < static_cast<int>(FBandLines.size()) ? FBandLines[static_cast<std::size_t>(aLevel)] : 1;
}

int TMonthlyValuesBandHeader::rowHeight(int aLevel) const { return BandLines(aLevel) * fontMetrics().lineSpacing() + 8; }

int TMonthlyValuesBandHeader::bandTop(int aLevel) const
{
    int top = 0;
    for (int level = 0; level < aLevel; ++level)
        top += rowHeight(level);
    return top;
}

int TMonthlyValuesBandHeader::BandLevels() const
{
    int levels = 0;
    for (int i = 0; model() && i < count(); ++i)
        if (!isSectionHidden(i))
            levels = std::max(levels, static_cast<int>(bands(i).size()));
    return levels;
}

QString TMonthlyValuesBandHeader::BandCaption(int aLogical, int aLevel) const { return bands(aLogical).value(aLevel); }

void TMonthlyValuesBandHeader::FitBandCaptions()
{
    const int levels = BandLevels();
    const QFontMetrics fm = fontMetrics();
    FBandLines.assign(static_cast<std::size_t>(levels), 1);
    for (int level = 0; level < levels; ++level) {
        std::vector<int> group;
        QStringList path;
        auto fit = [&] {
            const QString caption = path.value(level);
            if (group.empty() || caption.isEmpty())
                return;
            int width = 0;
            for (int l : group)
                width += sectionSize(l);
            // A long caption (a plan's full name) is cut rather than make a very wide column.
            const int missing = std::min(fm.horizontalAdvance(caption) + 14, 190) - width;
            for (std::size_t i = 0; missing > 0 && i < group.size(); ++i) {
                const int share = missing / static_cast<int>(group.size()) +
                                  (static_cast<int>(i) < missing % static_cast<int>(group.size()) ? 1 : 0);
                resizeSection(group[i], sectionSize(group[i]) + share);
            }
            // What still does not fit on a line wraps onto more (its row grows with it).
            const int room = std::max(10, width + std::max(missing, 0) - 6);
            const int height = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, caption).height();
            const int lines = (height + fm.lineSpacing() - 1) / std::max(1, fm.lineSpacing());
            int& rowLines = FBandLines[static_cast<std::size_t>(level)];
            rowLines = std::clamp(lines, rowLines, 3);
        };
        for (int v = 0; v < count(); ++v) {
            const int l = logicalIndex(v);
            if (isSectionHidden(l))
                continue;
            const QStringList mine = bands(l).mid(0, level + 1);
            if (mine != path) {
                fit();
                group.clear();
                path = mine;
            }
            group.push_back(l);
        }
        fit();
    }
}

QSize TMonthlyValuesBandHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    // Band rows, then two lines for the captions.
    s.setHeight(bandTop(BandLevels()) + 2 * fontMetrics().height() + 10);
    return s;
}

QRect TMonthlyValuesBandHeader::bandRect(int aLogical, int aLevel, const QRect& aSectionRect) const
{
    const QStringList mine = bands(aLogical).mid(0, aLevel + 1);
    int left = aSectionRect.left(), right = aSectionRect.right();
    const int at = visualIndex(aLogical);
    auto shares = [&](int aVisual) {
        const int l = logicalIndex(aVisual);
        return bands(l).mid(0, aLevel + 1) == mine;
    };
    for (int v = at - 1; v >= 0; --v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l))
            continue;
        if (!shares(v))
            break;
        left = sectionViewportPosition(l);
    }
    for (int v = at + 1; v < count(); ++v) {
        const int l = logicalIndex(v);
        if (isSectionHidden(l))
            continue;
        if (!shares(v))
            break;
        right = sectionViewportPosition(l) + sectionSize(l) - 1;
    }
    return QRect(QPoint(left, aSectionRect.top() + bandTop(aLevel)), QPoint(right, aSectionRect.top() + bandTop(aLevel + 1) - 1));
}

void TMonthlyValuesBandHeader::drawCell(QPainter* aPainter, const QRect& aCell, const QRect& aClip, const QString& aText,
                                        int aLogical) const
{
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = aCell;
    opt.section = aLogical;
    opt.textAlignment = Qt::AlignCenter;
    opt.position = QStyleOptionHeader::Middle;
    aPainter->save();
    aPainter->setClipRect(aClip);
    style()->drawControl(QStyle::CE_HeaderSection, &opt, aPainter, this);
    const QRect text = aCell.adjusted(3, 1, -3, -1);
    const QFontMetrics fm = fontMetrics();
    if (fm.boundingRect(QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, aText).height() <= text.height())
        aPainter->drawText(text, Qt::AlignCenter | Qt::TextWordWrap, aText);
    else // more than its lines hold: cut at the end of one line
        aPainter->drawText(text, Qt::AlignCenter, fm.elidedText(aText, Qt::ElideRight, std::max(text.width(), 10)));
    aPainter->restore();
}

void TMonthlyValuesBandHeader::paintSection(QPainter* aPainter, const QRect& aRect, int aLogical) const
{
    const QStringList b = bands(aLogical);
    int top = aRect.top();
    for (int level = 0; level < b.size(); ++level) {
        if (b[level].isEmpty()) {
            // An untitled band (the row headers) leaves its room to the caption.
            continue;
        }
        drawCell(aPainter, bandRect(aLogical, level, aRect), aRect, b[level], aLogical);
        top = aRect.top() + bandTop(level + 1);
    }
    const QRect caption(QPoint(aRect.left(), top), aRect.bottomRight());
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = caption;
    opt.section = aLogical;
    aPainter->save();
    aPainter->setClipRect(aRect);
    style()->drawControl(QStyle::CE_HeaderSection, &opt, aPainter, this);
    const QString text = model() ? model()->headerData(aLogical, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
    aPainter->drawText(caption.adjusted(3, 2, -3, -3), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text);
    aPainter->restore();
}

TMonthlyValuesFooterBar::TMonthlyValuesFooterBar(QTableView* aView, QWidget* aParent) : QWidget(aParent), FView(aView), FFont(font())
{
    setObjectName(QStringLiteral("grdMonthlyValuesFooter"));
    QHeaderView* h = aView->horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(h, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
    connect(aView->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize TMonthlyValuesFooterBar::sizeHint() const
{
    const QFont f = FHover && FInside ? FHoverFont : FFont;
    return QSize(100, QFontMetrics(f).height() + 8);
}

void TMonthlyValuesFooterBar::enterEvent(QEnterEvent*)
{
    FInside = true;
    update();
}

void TMonthlyValuesFooterBar::leaveEvent(QEvent*)
{
    FInside = false;
    update();
}

void TMonthlyValuesFooterBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().alternateBase());
    p.setPen(palette().mid().color());
    p.drawLine(rect().topLeft(), rect().topRight());
    if (!Text)
        return;
    p.setPen(palette().text().color());
    p.setFont(FHover && FInside ? FHoverFont : FFont);
    QHeaderView* h = FView->horizontalHeader();
    // The bar is the grid's sibling: both are placed through their common window.
    const int offset = FView->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    for (int l = 0; l < h->count(); ++l) {
        if (h->isSectionHidden(l))
            continue;
        const QString text = Text(l);
        if (text.isEmpty())
            continue;
        const QRect r(offset + h->sectionViewportPosition(l), 0, h->sectionSize(l), height());
        p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void TMonthlyValuesDelegate::initStyleOption(QStyleOptionViewItem* aOption, const QModelIndex& aIndex) const
{
    QStyledItemDelegate::initStyleOption(aOption, aIndex);
    const TMonthlyValueColumnInfo* info = FSource.ColumnInfo(aIndex.column());
    if (!info)
        return;
    const QColor c = Looks.Colors[static_cast<std::size_t>(info->Style)];
    if (c.isValid())
        aOption->backgroundBrush = c;
    if ((info->Style == TMonthlyValueStyle::styTotalIncome && Looks.BoldTotalIncome) ||
        (info->Style == TMonthlyValueStyle::styShortfall && Looks.BoldShortfall))
        aOption->font.setBold(true);
}

QSize TMonthlyValuesDelegate::sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const
{
    // Room for the padding paint() keeps on both sides.
    return QStyledItemDelegate::sizeHint(aOption, aIndex) + QSize(10, 0);
}

void TMonthlyValuesDelegate::paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const
{
    QStyleOptionViewItem opt(aOption);
    initStyleOption(&opt, aIndex);
    aPainter->save();
    QColor pen = opt.palette.color(QPalette::Active, QPalette::Text);
    if (opt.state & QStyle::State_Selected) {
        const QPalette::ColorGroup group = (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        aPainter->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
        pen = opt.palette.color(group, QPalette::HighlightedText);
    } else if (opt.backgroundBrush.style() != Qt::NoBrush) {
        aPainter->fillRect(opt.rect, opt.backgroundBrush);
    }
    if (!opt.text.isEmpty()) {
        aPainter->setFont(opt.font);
        aPainter->setPen(pen);
        const QRect r = opt.rect.adjusted(4, 0, -4, 0);
        aPainter->drawText(r, static_cast<int>(opt.displayAlignment), opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, r.width()));
    }
    aPainter->restore();
}

} // namespace qarn::quickgap
