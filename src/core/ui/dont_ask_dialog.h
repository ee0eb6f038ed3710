// The confirmation dialog with a check box against asking (or showing) the same thing again.
#pragma once

#include "core/message_buttons.h"
#include "core/ui/modal_result.h"

#include <QString>

class QMessageBox;

namespace qarn::core {

// The modal results of the message-dialog buttons beyond those of modal_result.h, with the
// numbers stored choices and scripts compare against.
enum DialogModalResult : int { mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14 };

// The modal result a button of the kind gives.
int ModalResultOfButton(TMsgDlgBtn button);

// Shows the question with the buttons over the backdrop; showAgain is true when the adviser
// left the check box unchecked. The result is the modal result of the button pressed
// (mrCancel when the dialog was closed without one).
int MessageDlgDontAsk(const QString& message, const QString& caption, TMsgDlgButtons buttons, bool& showAgain);

// The dialog MessageDlgDontAsk shows, for callers that need it before it runs.
void BuildDontAskDialog(QMessageBox& box, const QString& message, const QString& caption, TMsgDlgButtons buttons);

} // namespace qarn::core
