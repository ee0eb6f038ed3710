// "RetireActSocialSecurity": a person's Social Security income account; "SocialSecurityTypes":
// the ordinals of the estimate's start and value methods and year counts.
#include "engine/accounts/social_security_act.h"
#include "engine/bindings/binding_helpers.h"
#include "engine/bindings/engine_script_libraries.h"

namespace qarn::engine::bindings {

using namespace qarn::script;
using namespace qarn::script::bind;

void TatRetireActSocialSecurityLibrary::Init()
{
    using S = TSocialSecurityAct;
    TatPascalScripter& s = Scripter();
    TatClass& c = s.DefineClass<S, TRetireAccount>(QStringLiteral("TSocialSecurityAct"), QStringLiteral("TRetireAccount"));
    s.LibraryClass(LibraryName());

    c.DefineMethod(
        QStringLiteral("RetireAccountType"), 0, TatTypeKind::tkEnumeration, nullptr,
        [](TatVirtualMachine& vm) { vm.ReturnOutputArg(Value(std::int64_t(static_cast<int>(TRetireAccountType::ratSS)))); }, true);
    DestroyMethod(c);
    Method<&S::Calculate>(c, "Calculate");
    Method<&S::AllowReRequest>(c, "AllowReRequest");
    Method<&S::SSIncomeAtAge>(c, "SSIncomeAtAge", "aAge: double");

    Property<&S::FRA>(c, "FRA");
    Property<&S::StartAgeDescrip>(c, "StartAgeDescrip");
    Property<&S::SSStartAge>(c, "SSStartAge");
    Property<&S::StartDate, nullptr, Dates>(c, "StartDate");
    Property<&S::PenaltyPercent>(c, "PenaltyPercent");
    Property<&S::PenaltyDollar>(c, "PenaltyDollar");
    Property<&S::InitialValue>(c, "InitialValue");
    Property<&S::Age62Value>(c, "Age62Value");

    Property<&S::StartMethod, &S::SetStartMethod>(c, "StartMethod");
    Property<&S::ValueMethod, &S::SetValueMethod>(c, "ValueMethod");
    Property<&S::ManualValue, &S::SetManualValue>(c, "ManualValue");
    Property<&S::ManualStartAge, &S::SetManualStartAge>(c, "ManualStartAge");
    Property<&S::NumIncomeYears, &S::SetNumIncomeYears>(c, "NumIncomeYears");
    Property<&S::PreRetirePercentCOLA, &S::SetPreRetirePercentCOLA>(c, "PreRetirePercentCOLA");
    // The script name of the account's cap on the retirement cost-of-living rate.
    Property<&S::MaxRetireCOLA, &S::SetMaxRetireCOLA>(c, "RetireCOLA");
    Property<&S::PercentOfCalcValue, &S::SetPercentOfCalcValue>(c, "PercentOfCalcValue");
    Property<&S::PercentTaxable, &S::SetPercentTaxable>(c, "PercentTaxable");
}

void TatSocialSecurityTypesLibrary::Init()
{
    TatClass& own = Scripter().LibraryClass(LibraryName());
    IntegerConstants(own, {{"sssmNone", 0},
                           {"sssmRetireAge", 1},
                           {"sssmNoPenalty", 2},
                           {"sssmManualAge", 3},
                           {"ssvmCalculate", 0},
                           {"ssvmFRAValueFuture", 1},
                           {"ssvmFRAToday", 2}});
    NumberedConstants(own, "sswep", 20, 30);
    NumberedConstants(own, "ssniy", 10, 34);
    IntegerConstants(own, {{"ssniy35OrMore", 35}});
}

} // namespace qarn::engine::bindings
