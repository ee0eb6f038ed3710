// A word-wrapping label that asks its layout for the height its text needs at the width it will
// really get. A layout measures an item's height at the layout's width even when the item may be
// no wider than its maximum width; a narrower label then needs more lines than the layout gave
// it, and the layout squeezes the rows around it below their font's height.
#pragma once

#include <QLabel>

namespace qarn::core::ui {

class TWrappedLabel : public QLabel {
public:
    explicit TWrappedLabel(const QString& aText = {}, QWidget* aParent = nullptr);
    int heightForWidth(int aWidth) const override;
};

// A word-wrapping label of one line width whose lines' height is its plain size, for form
// layouts: a form with hidden rows that holds an item with a height for its width sums its rows
// short by one (Qt 6.4) and squeezes its last visible row to nothing.
class TFixedWidthWrappedLabel : public QLabel {
public:
    TFixedWidthWrappedLabel(int aLineWidth, QWidget* aParent = nullptr);
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int FLineWidth;
};

} // namespace qarn::core::ui
