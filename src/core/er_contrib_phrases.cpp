// Code-built English and Spanish phrases of the employer-contribution sentences.
#include "core/er_contrib_phrases.h"

#include <array>
#include <utility>

namespace qarn::core {

namespace {

constexpr int PhraseCount = static_cast<int>(TERPhrase::Count);
using PhraseTable = std::array<std::pair<TERPhrase, const char*>, PhraseCount>;

constexpr PhraseTable English = {{
    {TERPhrase::PercentOfPay, "contributes %s of pay"},
    {TERPhrase::FreqPerPaycheck, "per paycheck"},
    {TERPhrase::FreqPerMonth, "per month"},
    {TERPhrase::FreqLastOfQuarter, "the last paycheck of each quarter"},
    {TERPhrase::FreqLastOfYear, "the last paycheck of the year"},
    {TERPhrase::FreqUnknown, "unknown"},
    {TERPhrase::DollarContrib, "contributes %.0m %s"},
    {TERPhrase::Conditional, "contributes %s of income if the employee contributes %s of income"},
    {TERPhrase::ProfitSharing, "contributes %s%% profit sharing"},
    {TERPhrase::ProfitSharingSSWB, "%s for income below the annual Social Security Wage Base (SSWB) and %0.2f%% for income above the SSWB"},
    {TERPhrase::ProfitSharingMax, "%s (up to %.0m per year)"},
    {TERPhrase::SSWB,
     "contributes %0.2f%% for income below the annual Social Security Wage Base (SSWB) and %0.2f%% for income above the SSWB"},
    {TERPhrase::Subject, "The employer "},
    {TERPhrase::RothWithPreTaxLead, " The employer's matching contribution includes "},
    {TERPhrase::RothWithPreTaxTail, "employee's contribution to the pre-tax and Roth Account."},
    {TERPhrase::RothSubject, "  For the Roth account, the employer "},
    {TERPhrase::AggregateLimit, "%s  The aggregate limit for the employer contribution is %s of pay."},
    {TERPhrase::AnnualLimit, "%s The employer contribution has an annual limit of %.0m."},
    {TERPhrase::DepositLastOfYear, "%s The employer's deposit occurs with the last contribution of the year."},
    {TERPhrase::DepositLastOfQuarter, "%s The employer's deposit occurs with the last contribution of the quarter."},
    {TERPhrase::AYear, "a year"},
    {TERPhrase::Years, " years"},
    {TERPhrase::PlanWait, "%s The employee must have %s of service before they are eligible for participation."},
    {TERPhrase::JoinLast, "; and "},
    {TERPhrase::JoinNext, "; "},
    {TERPhrase::JoinFirst, "(1) "},
    {TERPhrase::JoinNumber, "%s(%d) "},
    {TERPhrase::JoinEnd, "."},
    {TERPhrase::MatchPrefix, "first %s of the "},
    {TERPhrase::Match, "matches %s of the %semployee's contribution"},
    {TERPhrase::MatchLimit, "%s, limited to %.0m per paycheck"},
    {TERPhrase::ClassOne, "contributes %.2f%% to the employee class %s"},
    {TERPhrase::ClassMany, "contributes profit sharing to following classes of employees: "},
    {TERPhrase::ClassAnd, " and"},
    {TERPhrase::ClassComma, ","},
    {TERPhrase::ClassItem, " %.2f%% to %s"},
    {TERPhrase::TierMatches, "matches "},
    {TERPhrase::TierContributes, "contributes "},
    {TERPhrase::TierLabel, "(%s) "},
    {TERPhrase::SalaryFirst, "%s%s%% of the first %s of annual income"},
    {TERPhrase::SalaryMiddle, ", %s%s%% of income between %s and %s"},
    {TERPhrase::SalaryLastOpen, " and %s%s%% of income above %s"},
    {TERPhrase::SalaryLastClosed, " and %s%s%% of income between %s and %s"},
    {TERPhrase::AgeFirst, "%s%s%% of income for employees %s and younger"},
    {TERPhrase::AgeMiddle, ", %s%s%% of the income between %s and %s"},
    {TERPhrase::AgeLastOpen, " and %s%s%% of the income for employees who are %s years old and older"},
    {TERPhrase::AgeLastClosed, " and %s%s%% of the income for employees between the ages of %s and %s"},
    {TERPhrase::YOSFirstOneYear, "%s%s%% of income for employees with less than a year of service (YOS)"},
    {TERPhrase::YOSFirst, "%s%s%% of income for employees with less than %s years of service (YOS)"},
    {TERPhrase::YOSMiddle, ", %s%s%% of income between %s and %s"},
    {TERPhrase::YOSLastOpen, " and %s%s%% of income after %s YOS"},
    {TERPhrase::YOSLastClosed, " and %s%s%% of income between %s and %s YOS"},
    {TERPhrase::MatchingFirst, "%s%s%% of the employee's contribution up to %s%% of pay"},
    {TERPhrase::MatchingMiddle, ", %s%s%% of the employee's contribution between %s%% and %s%%"},
    {TERPhrase::MatchingLastClosed, " and %s%s%% of their contribution between %s%% and %s%% of pay"},
    {TERPhrase::GroupFirstYear, "%s the first year of service (YOS)"},
    {TERPhrase::GroupFirstYears, "%s the first %s years of service (YOS)"},
    {TERPhrase::GroupMiddle, "%s; for employees who have between %s and %s YOS"},
    {TERPhrase::GroupLast, "%s; and for employees with %s or more YOS"},
    {TERPhrase::GroupForLower, "for"},
    {TERPhrase::GroupForUpper, "For"},
    {TERPhrase::GroupEmployerMatches, " the employer matches "},
    {TERPhrase::GroupNone, "none of the employee contributions"},
    {TERPhrase::GroupNoneUpTo, "%s up to %s of pay"},
    {TERPhrase::GroupTierFirst, "%s%s of the employee's contribution up to %s of pay"},
    {TERPhrase::GroupAnd, " and "},
    {TERPhrase::GroupComma, ", "},
    {TERPhrase::GroupNext, "%s%s of the next %s"},
    {TERPhrase::YearsOfEmployment, "after %s year%s of employment"},
    {TERPhrase::YearsOfEmploymentOne, "one"},
    {TERPhrase::NoContribution, "None"},
    {TERPhrase::ResultLabel, "result"},
}};

constexpr PhraseTable Spanish = {{
    {TERPhrase::PercentOfPay, "contribuye %s del pago"},
    {TERPhrase::FreqPerPaycheck, "por sueldo"},
    {TERPhrase::FreqPerMonth, "por mes"},
    {TERPhrase::FreqLastOfQuarter, "el último sueldo de cada trimestre"},
    {TERPhrase::FreqLastOfYear, "el último sueldo del año"},
    {TERPhrase::FreqUnknown, "desconocido"},
    {TERPhrase::DollarContrib, "contribuye %.0m %s"},
    {TERPhrase::Conditional, "contribuye %s del ingreso si el empleado contribuye %s del ingreso"},
    {TERPhrase::ProfitSharing, "contribuye %s%% por comparto de ganancias"},
    {TERPhrase::ProfitSharingSSWB,
     "%s de los ingresos por debajo del salario base annual de la Seguridad Social y %0.2f%% de los ingresos por encima del salario base de Seguridad Social"},
    {TERPhrase::ProfitSharingMax, "%s (hasta %.0m por año)"},
    {TERPhrase::SSWB,
     "contribuye %0.2f%% de los ingresos por debajo del salario base annual de la Seguridad Social y %0.2f%% de los ingresos por encima del salario base de Seguridad Social"},
    {TERPhrase::Subject, "El empleador "},
    {TERPhrase::RothWithPreTaxLead, " La contribución que iguala el empleador incluye "},
    {TERPhrase::RothWithPreTaxTail, "la contribución del empleado a sus planes antes de impuesto y Roth."},
    {TERPhrase::RothSubject, " Para la cuenta del Plan Roth, el empleador "},
    {TERPhrase::AggregateLimit, "%s  El límite agregado para la contribución del empleado es %s del pago."},
    {TERPhrase::AnnualLimit, "%s La contribución del empleador tiene un límite anual de %.0m."},
    {TERPhrase::DepositLastOfYear, "%s El depósito del empleador se produce con la última contribución del año."},
    {TERPhrase::DepositLastOfQuarter, "%s El depósito del empleador se produce con la última contribución del trimestre."},
    {TERPhrase::AYear, "un año"},
    {TERPhrase::Years, " años"},
    {TERPhrase::PlanWait, "%s El empleado debe tener %s de servicio antes de ser elegibles para la participación."},
    {TERPhrase::JoinLast, "; y "},
    {TERPhrase::JoinNext, "; "},
    {TERPhrase::JoinFirst, "(1) "},
    {TERPhrase::JoinNumber, "%s(%d) "},
    {TERPhrase::JoinEnd, "."},
    {TERPhrase::MatchPrefix, "al primer %s "},
    {TERPhrase::Match, "iguala con un %s %sde contribución del empleador"},
    {TERPhrase::MatchLimit, "%s, con un límite de %.0m por sueldo"},
    {TERPhrase::ClassOne, ""},
    {TERPhrase::ClassMany, ""},
    {TERPhrase::ClassAnd, ""},
    {TERPhrase::ClassComma, ""},
    {TERPhrase::ClassItem, ""},
    {TERPhrase::TierMatches, "iguala "},
    {TERPhrase::TierContributes, "contribuye "},
    {TERPhrase::TierLabel, "(%s) "},
    {TERPhrase::SalaryFirst, "%s%s%% de los primeros %s del ingreso anual"},
    {TERPhrase::SalaryMiddle, ", %s%s%% del ingreso entre %s y %s"},
    {TERPhrase::SalaryLastOpen, " y %s%s%% del ingreso encima de %s"},
    {TERPhrase::SalaryLastClosed, " y %s%s%% del ingreso entre %s y %s"},
    {TERPhrase::AgeFirst, "%s%s%% del ingreso para empleados de %s de edad o menores"},
    {TERPhrase::AgeMiddle, ", %s%s%% del ingreso entre %s y %s"},
    {TERPhrase::AgeLastOpen, " y %s%s%% del ingreso para empleados que tengan %s años o más"},
    {TERPhrase::AgeLastClosed, " y %s%s%% del ingreso para empleados entre la edad de %s y %s"},
    {TERPhrase::YOSFirstOneYear, "%s%s%% del ingreso para empleados con menos de un año de servicio (ADS)"},
    {TERPhrase::YOSFirst, "%s%s%% del ingreso para empleados con menos de %s años de servicio (ADS)"},
    {TERPhrase::YOSMiddle, ", %s%s%% del ingreso para %s a %s ADS"},
    {TERPhrase::YOSLastOpen, " y %s%s%% del ingreso para ADS mayores a %s"},
    {TERPhrase::YOSLastClosed, " y %s%s%% del ingreso para ADS entre %s y %s"},
    {TERPhrase::MatchingFirst, "%s%s%% de las contribuciones del empleado hasta %s%% del pago"},
    {TERPhrase::MatchingMiddle, ", %s%s%% de las contribuciones del empleado entre %s%% and %s%%"},
    {TERPhrase::MatchingLastClosed, " y %s%s%% de las contribuciones del empleado entre %s%% y %s%% del pago"},
    {TERPhrase::GroupFirstYear, "%s el primer año de servicio (ADS)"},
    {TERPhrase::GroupFirstYears, "%s los primeros %s años de servicio (ADS)"},
    {TERPhrase::GroupMiddle, "%s; para empleados que tienen entre %s y %s ADS"},
    {TERPhrase::GroupLast, "%s; y para empleados con %s o más ADS"},
    {TERPhrase::GroupForLower, "por"},
    {TERPhrase::GroupForUpper, "Por"},
    {TERPhrase::GroupEmployerMatches, " el empleador iguala "},
    {TERPhrase::GroupNone, "ninguna de las contribuciones del empleado"},
    {TERPhrase::GroupNoneUpTo, "%s hasta %s del pago"},
    {TERPhrase::GroupTierFirst, "%s%s de las contribuciones del empleado hasta %s del pago"},
    {TERPhrase::GroupAnd, " y "},
    {TERPhrase::GroupComma, ", "},
    {TERPhrase::GroupNext, "%s%s de los siguientes %s"},
    {TERPhrase::YearsOfEmployment, "después de %s año%s de empleo"},
    {TERPhrase::YearsOfEmploymentOne, "un"},
    {TERPhrase::NoContribution, "Ninguno"},
    {TERPhrase::ResultLabel, "resultado"},
}};

constexpr bool inKeyOrder(const PhraseTable& table)
{
    for (int i = 0; i < PhraseCount; ++i)
        if (static_cast<int>(table[static_cast<std::size_t>(i)].first) != i)
            return false;
    return true;
}
static_assert(inKeyOrder(English) && inKeyOrder(Spanish), "phrase tables must list every key in order");

class CodeBuiltPhrases : public TERContribPhraseBook {
public:
    CodeBuiltPhrases(const PhraseTable& table, bool classPhrases) : table_(table), classPhrases_(classPhrases) {}
    QString Phrase(TERPhrase key) const override { return QString::fromUtf8(table_[static_cast<std::size_t>(key)].second); }
    bool HasClassPhrases() const override { return classPhrases_; }

private:
    const PhraseTable& table_;
    bool classPhrases_;
};

} // namespace

const TERContribPhraseBook& EnglishERContribPhrases()
{
    static const CodeBuiltPhrases book(English, true);
    return book;
}

const TERContribPhraseBook& SpanishERContribPhrases()
{
    static const CodeBuiltPhrases book(Spanish, false);
    return book;
}

} // namespace qarn::core
