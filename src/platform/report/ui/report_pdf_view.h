// The page view of the report preview: continuous pages with the two mouse tools of a PDF viewer
// (the hand drags the pages, the text tool selects text) and the highlight of the found text.
#pragma once

#include <QPdfSelection>
#include <QPdfView>
#include <QPoint>
#include <QRectF>

#include <vector>

namespace qarn::report {

class ReportPdfView : public QPdfView {
    Q_OBJECT
public:
    enum class Tool { Hand, SelectText };

    explicit ReportPdfView(QWidget* parent = nullptr);

    Tool tool() const { return tool_; }
    void setTool(Tool aTool);

    // Where a page lies in the document's coordinates (as the view lays the pages out), and the
    // page and page point (in PDF points) under a point of the viewport; -1 when on no page.
    QRect pageGeometry(int aPage) const;
    int pageAt(QPoint aViewportPoint, QPointF* aPagePoint = nullptr) const;
    QPoint viewportPointOf(int aPage, QPointF aPagePoint) const;

    // The selected text (in page order) and its clearing; select all takes every page's text.
    QString selectedText() const;
    bool hasSelection() const { return !selections_.empty(); }
    void clearSelection();
    void selectAll();
    void copySelection() const;

    // The found text shown highlighted (page points), none with an empty list.
    void setHighlight(int aPage, const QList<QRectF>& aRectangles);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double pageScale(int aPage) const;
    void updateCursor();
    int nearestChar(QPointF aPagePoint) const;

    Tool tool_ = Tool::Hand;
    bool dragging_ = false;
    QPoint dragStart_;
    QPoint scrollStart_;
    int selectPage_ = -1;
    QPointF selectFrom_;
    std::vector<QRectF> charBoxes_; // the characters of the page a selection runs on
    std::vector<std::pair<int, QPdfSelection>> selections_;
    int highlightPage_ = -1;
    QList<QRectF> highlight_;
};

} // namespace qarn::report
