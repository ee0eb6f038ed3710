#include "shell/client_id_fade.h"

#include <algorithm>

namespace qarn::shell {

bool ClientIDFading(double aLevel) { return aLevel >= 0.0 && aLevel <= kClientIDFadeMax; }

double ClientIDFadeOnEnter(double aLevel) { return ClientIDFading(aLevel) ? aLevel : 0.0; }

double ClientIDFadeOnPaint(double aLevel, bool aPointerInside)
{
    if (!ClientIDFading(aLevel))
        return aLevel;
    return aPointerInside ? std::min(aLevel + kClientIDFadeStep, kClientIDFadeMax) : aLevel - kClientIDFadeStep;
}

bool ClientIDDrawn(double aLevel) { return aLevel >= 0.0 && aLevel <= 1.0; }

double ClientIDBlend(double aLevel) { return std::min(aLevel, 1.0); }

} // namespace qarn::shell
