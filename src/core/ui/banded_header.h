// A grid header of two tiers: a band's caption over each run of its visible columns, each
// column's own caption (wrapped over a number of lines, the column as wide as the wrapped
// caption needs) below. The bands live with the grid's data, which
// may change them; the header reads them at each paint.
#pragma once

#include <QHeaderView>
#include <QStringList>

#include <vector>

namespace qarn::core::ui {

class TBandedHeader : public QHeaderView {
public:
    // aBands holds each column's band (an index into aBandCaptions; -1 for none).
    TBandedHeader(const std::vector<int>& aBands, const QStringList& aBandCaptions, QWidget* aParent, int aCaptionLines = 2);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* aEvent) override;
    QSize sectionSizeFromContents(int aLogicalIndex) const override;

private:
    const std::vector<int>& bands_;
    const QStringList& captions_;
    int lines_;
};

} // namespace qarn::core::ui
