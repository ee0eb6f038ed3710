// Message-dialog button sets.
#include "core/message_buttons.h"

namespace qarn::core {

int CountSetButtons(TMsgDlgButtons buttons)
{
    int count = 0;
    for (std::uint16_t b = buttons.Bits(); b; b &= static_cast<std::uint16_t>(b - 1))
        ++count;
    return count;
}

QString DontAskCheckBoxCaption(TMsgDlgButtons buttons)
{
    return CountSetButtons(buttons) == 1 ? QStringLiteral("Do &not show this again.") : QStringLiteral("Do &not ask this again.");
}

} // namespace qarn::core
