#include "federal/tsp/tsp_types.h"

namespace qarn::federal {

QString GFCSIFundName(TGFCSIFundType aType)
{
    static const char* names[] = {"G", "F", "C", "S", "I"};
    return QString::fromLatin1(names[static_cast<int>(aType)]);
}

QString TSPTaxTypeName(TTSPActTaxType aType)
{
    return aType == TTSPActTaxType::tspattRoth ? QStringLiteral("Roth Account") : QStringLiteral("Pre-Tax Account");
}

} // namespace qarn::federal
