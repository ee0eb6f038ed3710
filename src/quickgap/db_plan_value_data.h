// What a defined-benefit plan's income is worth: the total the person receives living to the
// chosen life expectancy and 5 and 10 years beyond it, and the balance that would be needed at
// retirement to pay the same income at 3, 4 and 5 percent, per person; and the report pipeline.
#pragma once

#include "core/money.h"
#include "core/shared_enums.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::engine {
class TPensionMonthlyValuesList;
class TRetireCalcs;
} // namespace qarn::engine
namespace qarn::report {
class JitPipeline;
}

namespace qarn::quickgap {

struct TDBValueCalcs {
    QString ShortPlanName;
    QString Title;
    QString RetireDistCaption;
    QString RetireDistDescrip;
    QString ActBalanceNote;
    std::array<QString, 3> RORCaption;
    std::array<QString, 3> LifeExpectCaption;
    std::array<core::Money, 3> TotalDistValue;
    std::array<QString, 3> TotalDistCaption;
    // Index: life span x 3 + rate.
    std::array<QString, 9> BalanceCaption;
    std::array<core::Money, 9> BalanceValue;
    QString TotalDistFootnote;
    QString Notes;
};

class TdmDBCalcDBPlanValue {
public:
    TdmDBCalcDBPlanValue(engine::TRetireCalcs& aCalcs, clients::TdmMaster* aMaster);
    ~TdmDBCalcDBPlanValue();

    // Only a person with a defined-benefit plan is computed; the person becomes the active one.
    void UpdateCalcs(core::TClientSpouse aCS);
    TDBValueCalcs GetCalcs() const { return FCalcs[static_cast<std::size_t>(FCSActive)]; }
    // The persons with a defined-benefit income, computed, one report record each.
    void PreparePrint();
    report::JitPipeline* Pipeline() const { return plDBRetireActValue.get(); }
    // The starting balance from which the monthly incomes of months 1..aLast, grown at the rate
    // month by month, use the balance up (to the cent); never above aTotal.
    static core::Money CalcBalanceNeeded(const engine::TPensionMonthlyValuesList& aMonths, double aRate, int aLast, core::Money aTotal);

    static constexpr std::array<double, 3> Rates = {3.0, 4.0, 5.0};
    static constexpr std::array<int, 3> LifeSpans = {0, 5, 10};

private:
    engine::TRetireCalcs& FRC;
    clients::TdmMaster* FMaster;
    core::TClientSpouse FCSActive = core::TClientSpouse::csClient;
    std::array<TDBValueCalcs, 2> FCalcs;
    std::vector<core::TClientSpouse> FPersons;
    std::unique_ptr<report::JitPipeline> plDBRetireActValue;
};

} // namespace qarn::quickgap
