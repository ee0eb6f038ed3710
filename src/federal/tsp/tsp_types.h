// The five individual TSP funds and the two tax sides of a TSP account.
#pragma once

#include <QString>
#include <array>

namespace qarn::federal {

enum class TGFCSIFundType { tspG, tspF, tspC, tspS, tspI };
inline constexpr std::array<TGFCSIFundType, 5> kGFCSIFunds{TGFCSIFundType::tspG, TGFCSIFundType::tspF, TGFCSIFundType::tspC,
                                                           TGFCSIFundType::tspS, TGFCSIFundType::tspI};
enum class TTSPActTaxType { tspattRoth, tspattPreTax };

// "G", "F", "C", "S" or "I".
QString GFCSIFundName(TGFCSIFundType aType);
// "Roth Account" or "Pre-Tax Account".
QString TSPTaxTypeName(TTSPActTaxType aType);

} // namespace qarn::federal
