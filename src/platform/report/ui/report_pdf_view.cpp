// Page view with the hand and text tools.
#include "platform/report/ui/report_pdf_view.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace qarn::report {

namespace {
double screenResolution()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->logicalDotsPerInch() : 96.0) / 72.0;
}
} // namespace

ReportPdfView::ReportPdfView(QWidget* parent) : QPdfView(parent)
{
    setPageMode(PageMode::MultiPage);
    setZoomMode(ZoomMode::FitToWidth);
    updateCursor();
}

void ReportPdfView::setTool(Tool aTool)
{
    tool_ = aTool;
    dragging_ = false;
    updateCursor();
}

void ReportPdfView::updateCursor() { viewport()->setCursor(tool_ == Tool::Hand ? Qt::OpenHandCursor : Qt::IBeamCursor); }

// The pages are laid out as the view lays them out: under each other with the page spacing, inside
// the document margins, centred in the wider of the document and the viewport.
QRect ReportPdfView::pageGeometry(int aPage) const
{
    QPdfDocument* doc = document();
    if (!doc || doc->status() != QPdfDocument::Status::Ready || aPage < 0 || aPage >= doc->pageCount())
        return {};
    const QMargins m = documentMargins();
    int totalWidth = 0;
    std::vector<QSize> sizes(static_cast<std::size_t>(doc->pageCount()));
    for (int p = 0; p < doc->pageCount(); ++p) {
        QSize size = QSizeF(doc->pagePointSize(p) * pageScale(p)).toSize();
        sizes[static_cast<std::size_t>(p)] = size;
        totalWidth = std::max(totalWidth, size.width());
    }
    totalWidth += m.left() + m.right();
    int y = m.top();
    for (int p = 0; p < aPage; ++p)
        y += sizes[static_cast<std::size_t>(p)].height() + pageSpacing();
    const QSize size = sizes[static_cast<std::size_t>(aPage)];
    const int x = (std::max(totalWidth, viewport()->width()) - size.width()) / 2;
    return QRect(QPoint(x, y), size);
}

// Pixels per PDF point of a page in the present zoom mode.
double ReportPdfView::pageScale(int aPage) const
{
    const double res = screenResolution();
    QPdfDocument* doc = document();
    const QSizeF points = doc->pagePointSize(aPage);
    const QMargins m = documentMargins();
    switch (zoomMode()) {
    case ZoomMode::Custom: return res * zoomFactor();
    case ZoomMode::FitToWidth: {
        const QSize natural = QSizeF(points * res).toSize();
        if (natural.width() <= 0)
            return res;
        return res * (double(viewport()->width() - m.left() - m.right()) / natural.width());
    }
    case ZoomMode::FitInView: {
        const QSize natural = QSizeF(points * res).toSize();
        const QSize room(viewport()->width() - m.left() - m.right(), viewport()->height() - pageSpacing());
        const QSize fitted = natural.scaled(room, Qt::KeepAspectRatio);
        return natural.width() > 0 ? res * double(fitted.width()) / natural.width() : res;
    }
    }
    return res;
}

int ReportPdfView::pageAt(QPoint aViewportPoint, QPointF* aPagePoint) const
{
    QPdfDocument* doc = document();
    if (!doc || doc->status() != QPdfDocument::Status::Ready)
        return -1;
    const QPoint at = aViewportPoint + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (int p = 0; p < doc->pageCount(); ++p) {
        const QRect g = pageGeometry(p);
        if (g.contains(at)) {
            if (aPagePoint)
                *aPagePoint = QPointF(at - g.topLeft()) / pageScale(p);
            return p;
        }
    }
    return -1;
}

QPoint ReportPdfView::viewportPointOf(int aPage, QPointF aPagePoint) const
{
    const QRect g = pageGeometry(aPage);
    return g.topLeft() + (aPagePoint * pageScale(aPage)).toPoint() - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QString ReportPdfView::selectedText() const
{
    QStringList parts;
    for (const auto& [page, selection] : selections_)
        if (!selection.text().isEmpty())
            parts << selection.text();
    return parts.join(QLatin1Char('\n'));
}

void ReportPdfView::clearSelection()
{
    selections_.clear();
    viewport()->update();
}

void ReportPdfView::selectAll()
{
    selections_.clear();
    if (QPdfDocument* doc = document(); doc && doc->status() == QPdfDocument::Status::Ready)
        for (int p = 0; p < doc->pageCount(); ++p)
            selections_.emplace_back(p, doc->getAllText(p));
    viewport()->update();
}

void ReportPdfView::copySelection() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

void ReportPdfView::setHighlight(int aPage, const QList<QRectF>& aRectangles)
{
    highlightPage_ = aPage;
    highlight_ = aRectangles;
    viewport()->update();
}

void ReportPdfView::paintEvent(QPaintEvent* event)
{
    QPdfView::paintEvent(event);
    if (selections_.empty() && highlight_.isEmpty())
        return;
    QPainter painter(viewport());
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    auto toViewport = [&](int page) {
        QTransform t;
        const QRect g = pageGeometry(page);
        t.translate(g.left() - scroll.x(), g.top() - scroll.y());
        t.scale(pageScale(page), pageScale(page));
        return t;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(51, 153, 255, 70));
    for (const auto& [page, selection] : selections_) {
        const QTransform t = toViewport(page);
        for (const QPolygonF& poly : selection.bounds())
            painter.drawPolygon(t.map(poly));
    }
    if (highlightPage_ >= 0) {
        const QTransform t = toViewport(highlightPage_);
        painter.setBrush(QColor(255, 190, 0, 80));
        for (const QRectF& r : highlight_)
            painter.drawPolygon(t.map(QPolygonF(r)));
    }
}

void ReportPdfView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QPdfView::mousePressEvent(event);
    dragging_ = true;
    dragStart_ = event->position().toPoint();
    if (tool_ == Tool::Hand) {
        scrollStart_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        viewport()->setCursor(Qt::ClosedHandCursor);
    } else {
        selections_.clear();
        selectPage_ = pageAt(dragStart_, &selectFrom_);
        charBoxes_.clear();
        if (selectPage_ >= 0) {
            const int count = static_cast<int>(document()->getAllText(selectPage_).text().size());
            for (int i = 0; i < count; ++i)
                charBoxes_.push_back(document()->getSelectionAtIndex(selectPage_, i, 1).boundingRectangle());
        }
        viewport()->update();
    }
    event->accept();
}

void ReportPdfView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return QPdfView::mouseMoveEvent(event);
    const QPoint now = event->position().toPoint();
    if (tool_ == Tool::Hand) {
        const QPoint moved = now - dragStart_;
        horizontalScrollBar()->setValue(scrollStart_.x() - moved.x());
        verticalScrollBar()->setValue(scrollStart_.y() - moved.y());
    } else if (selectPage_ >= 0) {
        // The selection stays on the page it started on; beyond its edge it runs to that edge.
        const QRect g = pageGeometry(selectPage_);
        const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
        QPointF to = QPointF(now + scroll - g.topLeft()) / pageScale(selectPage_);
        const QSizeF size = document()->pagePointSize(selectPage_);
        to = QPointF(std::clamp(to.x(), 0.0, size.width()), std::clamp(to.y(), 0.0, size.height()));
        // The text runs from the character nearest the start to the one nearest the pointer, as in a
        // text editor (the document's own selection needs both ends on a character).
        const int from = nearestChar(selectFrom_), until = nearestChar(to);
        selections_.clear();
        if (from >= 0 && until >= 0)
            selections_.emplace_back(selectPage_,
                                     document()->getSelectionAtIndex(selectPage_, std::min(from, until), std::abs(until - from) + 1));
        viewport()->update();
    }
    event->accept();
}

int ReportPdfView::nearestChar(QPointF aPagePoint) const
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < static_cast<int>(charBoxes_.size()); ++i) {
        const QRectF& r = charBoxes_[static_cast<std::size_t>(i)];
        if (r.isEmpty())
            continue;
        if (r.contains(aPagePoint))
            return i;
        // Nearest by distance, the vertical counting double so that a point beside a line keeps to it.
        const double dy = aPagePoint.y() < r.top() ? r.top() - aPagePoint.y() : std::max(0.0, aPagePoint.y() - r.bottom());
        const double dx = aPagePoint.x() < r.left() ? r.left() - aPagePoint.x() : std::max(0.0, aPagePoint.x() - r.right());
        const double d = 4 * dy * dy + dx * dx;
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

void ReportPdfView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !dragging_)
        return QPdfView::mouseReleaseEvent(event);
    dragging_ = false;
    updateCursor();
    event->accept();
}

} // namespace qarn::report
