// Colour blending for charts.
#include "core/colour_blend.h"

#include <algorithm>
#include <cmath>

namespace qarn::core {

namespace {

int channel(TColor colour, int index) { return colour < 0 ? 0 : (colour >> (8 * index)) & 0xFF; }

int clampChannel(double value) { return std::clamp(static_cast<int>(value), 0, 255); }

// Relative luminance, 0 for black to 1 for white.
double luminance(TColor colour)
{
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double l = 0;
    for (int i = 0; i < 3; ++i) {
        const double v = channel(colour, i) / 255.0;
        l += weights[i] * (v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    return l;
}

} // namespace

TColor BlendColors(TColor colourFrom, TColor colourTo, double fraction)
{
    int c[3];
    for (int i = 0; i < 3; ++i) {
        const int from = channel(colourFrom, i);
        c[i] = clampChannel(from + std::nearbyint((channel(colourTo, i) - from) * fraction));
    }
    return RGBColor(c[0], c[1], c[2]);
}

void GradientColors(TColor colourFrom, TColor colourTo, std::vector<TColor>& colours)
{
    const int n = static_cast<int>(colours.size()) - 1;
    if (n < 0)
        return;
    colours[0] = colourFrom;
    if (n == 0)
        return;
    for (int i = 1; i < n; ++i) {
        int c[3];
        for (int k = 0; k < 3; ++k) {
            const int from = channel(colourFrom, k);
            c[k] = clampChannel(from + std::nearbyint((channel(colourTo, k) - from) / static_cast<double>(n + 1) * i));
        }
        colours[static_cast<std::size_t>(i)] = RGBColor(c[0], c[1], c[2]);
    }
    colours[static_cast<std::size_t>(n)] = colourTo;
}

double ColorHue(TColor colour)
{
    const double r = channel(colour, 0) / 255.0, g = channel(colour, 1) / 255.0, b = channel(colour, 2) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b}), spread = high - low;
    // Below these the eye sees grey or black rather than a hue.
    if (high < 0.15 || spread / high < 0.15)
        return -1;
    double hue = 0;
    if (high == r)
        hue = 60 * std::fmod((g - b) / spread, 6.0);
    else if (high == g)
        hue = 60 * ((b - r) / spread + 2);
    else
        hue = 60 * ((r - g) / spread + 4);
    return hue < 0 ? hue + 360 : hue;
}

double HueDistance(double hueA, double hueB)
{
    const double d = std::fmod(std::abs(hueA - hueB), 360.0);
    return std::min(d, 360 - d);
}

std::vector<TColor> DistinctHueColors(const std::vector<TColor>& palette, int count)
{
    std::vector<TColor> chosen;
    if (palette.empty() || count <= 0)
        return chosen;
    std::vector<std::size_t> coloured, greys;
    for (std::size_t i = 0; i < palette.size(); ++i)
        (ColorHue(palette[i]) < 0 ? greys : coloured).push_back(i);
    std::vector<std::size_t> order;
    std::vector<bool> taken(palette.size(), false);
    while (order.size() < coloured.size()) {
        std::size_t best = coloured.size();
        double bestDistance = -1;
        for (std::size_t k = 0; k < coloured.size(); ++k) {
            const std::size_t i = coloured[k];
            if (taken[i])
                continue;
            double nearest = 360;
            for (std::size_t j : order)
                nearest = std::min(nearest, HueDistance(ColorHue(palette[i]), ColorHue(palette[j])));
            if (nearest > bestDistance) {
                bestDistance = nearest;
                best = k;
            }
        }
        taken[coloured[best]] = true;
        order.push_back(coloured[best]);
    }
    order.insert(order.end(), greys.begin(), greys.end());
    for (int n = 0; n < count; ++n)
        chosen.push_back(palette[order[static_cast<std::size_t>(n) % order.size()]]);
    return chosen;
}

double SmallestHueDistance(const std::vector<TColor>& colours)
{
    double smallest = 180;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            const double a = ColorHue(colours[i]), b = ColorHue(colours[j]);
            if (a >= 0 && b >= 0)
                smallest = std::min(smallest, HueDistance(a, b));
        }
    return smallest;
}

double ContrastRatio(TColor a, TColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor aText, const std::vector<TColor>& aBackgrounds, double aMinContrast)
{
    if (aBackgrounds.empty())
        return aText;
    auto reads = [&](TColor c) {
        return std::all_of(aBackgrounds.begin(), aBackgrounds.end(), [&](TColor b) { return ContrastRatio(c, b) >= aMinContrast; });
    };
    if (reads(aText))
        return aText;
    // Towards black on light backgrounds, towards white on dark ones (judged by the lightest).
    double lightest = 0;
    for (TColor b : aBackgrounds)
        lightest = std::max(lightest, luminance(b));
    const TColor target = lightest >= 0.18 ? RGBColor(0, 0, 0) : RGBColor(255, 255, 255);
    for (int step = 1; step < 20; ++step) {
        const TColor c = BlendColors(aText, target, step / 20.0);
        if (reads(c))
            return c;
    }
    return target;
}

} // namespace qarn::core
