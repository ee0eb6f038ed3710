// The splash window's fade-out: each 10 ms tick lowers the opacity by 4, to 0 below 5.
#pragma once

namespace qarn::shell {

constexpr int kSplashFadeInterval = 10;

constexpr int NextSplashAlpha(int alpha) { return alpha < 5 ? 0 : alpha - 4; }

} // namespace qarn::shell
