// The five individual TSP funds and the two tax sides of a TSP account.
#pragma once

#include "core/money.h"

#include <QString>

#include <array>
#include <cmath>

namespace qarn::federal {

enum class TGFCSIFundType { tspG, tspF, tspC, tspS, tspI };
inline constexpr std::array<TGFCSIFundType, 5> kGFCSIFunds{TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC,
                                                           TGFCSIFundType::tspS, TGFCSIFundType::tspI};
enum class TTSPActTaxType { tspattRoth, tspattPreTax };

// A TSP sum or limit in whole dollars, halves to even.
inline core::Money TSPWholeDollars(core::Money aValue) { return core::Money::fromDouble(std::nearbyint(aValue.toExtended())); }

// "G", "F", "C", "S" or "I".
QString GFCSIFundName(TGFCSIFundType aType);
// "Roth Account" or "Pre-Tax Account".
QString TSPTaxTypeName(TTSPActTaxType aType);

} // namespace qarn::federal
