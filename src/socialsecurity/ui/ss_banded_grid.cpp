#include "socialsecurity/ui/ss_banded_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QVBoxLayout>

namespace qarn::socialsecurity {

class TSSBandHeader : public QWidget {
public:
    TSSBandHeader(TSSBandedGrid* grid) : QWidget(grid), grid_(grid) { setFixedHeight(fontMetrics().height() + 8); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QTableView* view = grid_->View();
        QHeaderView* h = view->horizontalHeader();
        // Columns are placed in the view's viewport; the band row follows it.
        const int offset = view->viewport()->mapTo(grid_, QPoint(0, 0)).x() - mapTo(grid_, QPoint(0, 0)).x();
        for (const TSSBandedGrid::Band& band : grid_->Bands()) {
            if (!band.Visible)
                continue;
            int left = INT_MAX, right = INT_MIN;
            for (int c : band.Columns) {
                if (c >= h->count() || h->isSectionHidden(c))
                    continue;
                const int x = h->sectionViewportPosition(c);
                left = std::min(left, x);
                right = std::max(right, x + h->sectionSize(c));
            }
            if (left > right)
                continue;
            QStyleOptionHeader opt;
            opt.initFrom(this);
            opt.rect = QRect(offset + left, 0, right - left, height());
            opt.text = band.Caption;
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    TSSBandedGrid* grid_;
};

TSSBandedGrid::TSSBandedGrid(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new TSSBandHeader(this);
    view_ = new QTableView(this);
    model_ = new QStandardItemModel(this);
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionsMovable(false);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    layout->addWidget(header_);
    layout->addWidget(view_, 1);
    auto repaint = [this] { header_->update(); };
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(view_->horizontalHeader(), &QHeaderView::geometriesChanged, this, repaint);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

void TSSBandedGrid::SetBandHeadersVisible(bool aVisible) { header_->setVisible(aVisible); }
bool TSSBandedGrid::BandHeadersVisible() const { return header_->isVisibleTo(const_cast<TSSBandedGrid*>(this)); }

void TSSBandedGrid::UpdateBands()
{
    for (const Band& b : bands_)
        if (!b.Visible)
            for (int c : b.Columns)
                view_->setColumnHidden(c, true);
    header_->update();
}

QString TSSBandedGrid::BandCaptionOf(int aColumn) const
{
    for (const Band& b : bands_)
        if (std::find(b.Columns.begin(), b.Columns.end(), aColumn) != b.Columns.end())
            return b.Caption;
    return {};
}

} // namespace qarn::socialsecurity
