#include "core/ui/banded_header.h"

#include <QPainter>

#include <algorithm>

namespace qarn::core::ui {

TBandedHeader::TBandedHeader(const std::vector<int>& aBands, const QStringList& aBandCaptions, QWidget* aParent, int aCaptionLines)
    : QHeaderView(Qt::Horizontal, aParent), bands_(aBands), captions_(aBandCaptions), lines_(aCaptionLines)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom) | Qt::Alignment(Qt::TextWordWrap));
    setSectionsClickable(false);
}

namespace {

// Whether the words, wrapped where a line would grow wider than aWidth, take at most aLines lines.
bool wrapsWithin(const QStringList& aWords, const QFontMetrics& aMetrics, int aWidth, int aLines)
{
    int lines = 0;
    QString line;
    for (const QString& word : aWords) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || aMetrics.horizontalAdvance(longer) <= aWidth) {
            line = longer;
            continue;
        }
        ++lines;
        line = word;
    }
    return lines + 1 <= aLines;
}

// The narrowest width the text wraps into at most aLines lines at its spaces.
int wrappedWidth(const QString& aText, const QFontMetrics& aMetrics, int aLines)
{
    const QStringList words = aText.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int low = 0;
    for (const QString& w : words)
        low = std::max(low, aMetrics.horizontalAdvance(w));
    int high = aMetrics.horizontalAdvance(aText.simplified());
    while (low < high) {
        const int mid = (low + high) / 2;
        if (wrapsWithin(words, aMetrics, mid, aLines))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

} // namespace

QSize TBandedHeader::sectionSizeFromContents(int aLogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(aLogicalIndex);
    if (orientation() != Qt::Horizontal || lines_ < 2 || !model())
        return size;
    const QString text = model()->headerData(aLogicalIndex, orientation(), Qt::DisplayRole).toString();
    if (text.contains(QLatin1Char('\n')))
        return size;
    // Measured bold, as Qt measures a caption that may be drawn highlighted.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int oneLine = metrics.horizontalAdvance(text);
    size.setWidth(size.width() - oneLine + wrappedWidth(text, metrics, lines_) + 2);
    return size;
}

QSize TBandedHeader::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(fontMetrics().height() * (lines_ + 1) + 10);
    return s;
}

void TBandedHeader::paintEvent(QPaintEvent* aEvent)
{
    QHeaderView::paintEvent(aEvent);
    QPainter p(viewport());
    const int bandHeight = fontMetrics().height() + 4;
    const int nBands = static_cast<int>(bands_.size());
    auto bandOf = [&](int aLogical) { return aLogical < nBands ? bands_[static_cast<std::size_t>(aLogical)] : -1; };
    // One caption over each run of visible columns of a band.
    int c = 0;
    const int n = count();
    while (c < n) {
        const int band = bandOf(logicalIndex(c));
        int end = c;
        while (end + 1 < n && bandOf(logicalIndex(end + 1)) == band)
            ++end;
        int left = -1, right = -1;
        for (int k = c; k <= end; ++k) {
            const int l = logicalIndex(k);
            if (isSectionHidden(l))
                continue;
            const int x = sectionViewportPosition(l);
            if (left < 0)
                left = x;
            right = x + sectionSize(l);
        }
        if (left >= 0 && band >= 0 && band < captions_.size()) {
            const QRect r(left, 0, right - left, bandHeight);
            p.fillRect(r.adjusted(0, 0, -1, -1), palette().button());
            p.setPen(palette().mid().color());
            p.drawRect(r.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.drawText(r, Qt::AlignCenter, captions_[band]);
        }
        c = end + 1;
    }
}

} // namespace qarn::core::ui
