// The twelve message-dialog button kinds and sets of them, with the wording of the "don't ask
// again" check box that confirmation dialogs add.
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>

namespace qarn::core {

enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

class TMsgDlgButtons {
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn b : buttons)
            bits_ |= bit(b);
    }
    constexpr bool Contains(TMsgDlgBtn b) const { return (bits_ & bit(b)) != 0; }
    constexpr TMsgDlgButtons& Include(TMsgDlgBtn b)
    {
        bits_ |= bit(b);
        return *this;
    }
    constexpr std::uint16_t Bits() const { return bits_; }
    constexpr bool operator==(const TMsgDlgButtons&) const = default;

private:
    static constexpr std::uint16_t bit(TMsgDlgBtn b) { return static_cast<std::uint16_t>(1u << static_cast<int>(b)); }
    std::uint16_t bits_ = 0;
};

int CountSetButtons(TMsgDlgButtons buttons);
// "Do &not show this again." for a one-button dialog, "Do &not ask this again." otherwise.
QString DontAskCheckBoxCaption(TMsgDlgButtons buttons);

} // namespace qarn::core
