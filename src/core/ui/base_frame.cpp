#include "core/ui/base_frame.h"

#include "core/ui/base_form.h"
#include "core/ui/edit_validate.h"
#include "core/ui/ui_queue.h"

namespace qarn::core {

TQARNBaseFrame::TQARNBaseFrame(QWidget* parent) : QFrame(parent)
{
    // Frames are often built after their window's own treatment ran, so each treats its editors.
    QueueCall(this, [this] {
        ConfigEditors(this);
        AfterCreate();
    });
}

int TQARNBaseFrame::ScaleByPPI(int value) const
{
    const int dpi = logicalDpiX();
    return TQARNBaseForm::ScaleValue(dpi > 0 ? dpi / 96.0 : 1.0, value);
}

} // namespace qarn::core
