#include "core/ui/help_context.h"

#include <QVariant>
#include <QWidget>

namespace qarn::core {
namespace {
const char* const kHelpContextProperty = "qarnHelpContext";

std::function<void(int)>& opener()
{
    static std::function<void(int)> o;
    return o;
}
} // namespace

void SetHelpTopicOpener(std::function<void(int context)> aOpener) { opener() = std::move(aOpener); }

void ShowHelpTopic(int context)
{
    if (opener())
        opener()(context);
}

void SetHelpContext(QWidget* widget, int context)
{
    if (widget)
        widget->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property(kHelpContextProperty);
        if (v.isValid() && v.toInt() != 0)
            return v.toInt();
    }
    return 0;
}

} // namespace qarn::core
