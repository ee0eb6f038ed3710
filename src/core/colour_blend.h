// Colour blending for charts; colours are 0x00BBGGRR values.
#pragma once

#include <cstdint>
#include <vector>

namespace qarn::core {

using TColor = std::int32_t;

inline constexpr TColor RGBColor(int r, int g, int b) { return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)); }

// Per channel from + round((to - from) x fraction), at most 255; a negative colour counts as black.
TColor BlendColors(TColor colourFrom, TColor colourTo, double fraction);
// Fills the array's n + 1 entries from colourFrom to colourTo (n = its last index).
void GradientColors(TColor colourFrom, TColor colourTo, std::vector<TColor>& colours);

// The hue in degrees (0 to below 360), or -1 for a grey or near-black colour whose hue is not seen.
double ColorHue(TColor colour);
// How far apart two hues lie around the colour wheel, 0 to 180 degrees.
double HueDistance(double hueA, double hueB);
// count colours of the palette whose hues lie as far apart as it allows: its first coloured entry,
// then each time the entry farthest in hue from those chosen (the earlier one on a tie). Greys
// follow the coloured entries; the choice repeats when more are asked for than the palette holds.
std::vector<TColor> DistinctHueColors(const std::vector<TColor>& palette, int count);
// The smallest hue distance between two of the colours (180 for fewer than two coloured ones).
double SmallestHueDistance(const std::vector<TColor>& colours);

// The contrast ratio of two colours as the web accessibility guidelines define it: 1 for equal
// colours, 21 for black on white.
double ContrastRatio(TColor a, TColor b);
// The text colour itself when it reads on every one of the backgrounds (a contrast of at least
// aMinContrast, 4.5 for small print); otherwise the least darkening of it towards black (or, on
// dark backgrounds, lightening towards white) that does, so a scheme's hue is kept.
TColor ReadableTextColor(TColor aText, const std::vector<TColor>& aBackgrounds, double aMinContrast = 4.5);

} // namespace qarn::core
