#include "core/ui/wrapped_label.h"

#include <algorithm>

namespace qarn::core::ui {

TWrappedLabel::TWrappedLabel(const QString& aText, QWidget* aParent) : QLabel(aText, aParent)
{
    setWordWrap(true);
}

int TWrappedLabel::heightForWidth(int aWidth) const
{
    return QLabel::heightForWidth(std::min(aWidth, maximumWidth()));
}

} // namespace qarn::core::ui
