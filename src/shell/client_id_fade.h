// The fading client number on the main window's client banner: a level from 0 (hidden in the
// background colour) to 0.85 (nearly the text colour); any level outside that range is at rest.
#pragma once

namespace qarn::shell {

inline constexpr double kClientIDFadeMax = 0.85;
inline constexpr double kClientIDFadeStep = 0.05;
inline constexpr double kClientIDFadeHidden = -1.0;

// Whether the level is still moving (the fade timer runs).
bool ClientIDFading(double aLevel);
// The pointer entered the banner: a resting level starts again from 0.
double ClientIDFadeOnEnter(double aLevel);
// One paint: a moving level rises toward the maximum while the pointer is inside, else falls.
double ClientIDFadeOnPaint(double aLevel, bool aPointerInside);
// Whether the number is drawn at this level, and the share of the text colour it is drawn in.
bool ClientIDDrawn(double aLevel);
double ClientIDBlend(double aLevel);

} // namespace qarn::shell
