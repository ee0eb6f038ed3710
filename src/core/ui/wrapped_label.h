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

} // namespace qarn::core::ui
