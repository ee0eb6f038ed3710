#include "federal/annuity/fed_types.h"

namespace qarn::federal {

QString FedEmployeeTypeName(TFedEmployeeType aType)
{
    switch (aType) {
    case TFedEmployeeType::fetRegular: return QStringLiteral("Regular");
    case TFedEmployeeType::fetFirefighter: return QStringLiteral("Firefighter");
    case TFedEmployeeType::fetLawEnforecement: return QStringLiteral("Law Enforcement");
    case TFedEmployeeType::fetATC: return QStringLiteral("Air Traffic Control");
    case TFedEmployeeType::fetCBPO: return QStringLiteral("Custom & Border Patrol");
    case TFedEmployeeType::fetMilitaryReserveTech: return QStringLiteral("Military Reserve Tech.");
    }
    return QString();
}

QString FedRetireTypeName(TFedRetireType aType)
{
    switch (aType) {
    case TFedRetireType::frtRegular: return QStringLiteral("Regular");
    case TFedRetireType::frtOptionalGovtOffer: return QStringLiteral("Voluntary Early Retirement Authority (VERA)");
    case TFedRetireType::frtOptionalElective: return QStringLiteral("Voluntary Separation Incentive Payment (VSIP)");
    case TFedRetireType::frtMandatory: return QStringLiteral("Mandatory");
    }
    return QString();
}

QString BenefitStartMethodName(int aMethod)
{
    switch (aMethod) {
    case 0: return QStringLiteral("No Penalty Age");
    case 1: return QStringLiteral("Earliest Possible");
    case 2: return QStringLiteral("Specific Age");
    }
    return QString();
}

} // namespace qarn::federal
