#include "core/ui/wrapped_label.h"

#include <algorithm>

namespace qarn::core::ui {

TWrappedLabel::TWrappedLabel(const QString& aText, QWidget* aParent) : QLabel(aText, aParent) { setWordWrap(true); }

int TWrappedLabel::heightForWidth(int aWidth) const { return QLabel::heightForWidth(std::min(aWidth, maximumWidth())); }

TFixedWidthWrappedLabel::TFixedWidthWrappedLabel(int aLineWidth, QWidget* aParent) : QLabel(aParent), FLineWidth(aLineWidth)
{
    setWordWrap(true);
    setMaximumWidth(aLineWidth);
}

QSize TFixedWidthWrappedLabel::sizeHint() const
{
    const int width = std::min(FLineWidth, maximumWidth());
    return {width, QLabel::heightForWidth(width)};
}

} // namespace qarn::core::ui
