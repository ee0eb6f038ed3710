#include "quickgap/ui/result_act_colors.h"

#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/retire_account.h"
#include "engine/retire_person_base.h"
#include "settings/account_colours.h"
#include "settings/ui/chart_config.h"

#include <exception>

namespace qarn::quickgap {

void InitResultActColors(engine::TRetireCalcs& aCalcs)
{
    engine::TRetireAccounts acts;
    aCalcs.RetireValues().GetAccounts(acts, false);
    std::vector<settings::TRetireAccountRef> refs;
    for (engine::TRetireAccount* a : acts)
        if (a->RetireAccountType() != plans::TRetireAccountType::ratSideFund)
            refs.push_back(a);
    settings::RetireActColorMgr().InitActColors(refs);
}

namespace {

template <class L> int resultActPosition(L& aList, const engine::TRetireAccount& aAct)
{
    int i = 0;
    for (auto* a : aList) {
        if (a == &aAct)
            return i;
        ++i;
    }
    return -1;
}

} // namespace

QColor ResultActChartColor(engine::TRetireCalcs& aCalcs, engine::TRetireAccount& aAct)
{
    settings::TActChartColorQuery q;
    q.Act = &aAct;
    q.ClassName = aAct.ClassName();
    q.Type = aAct.RetireAccountType();
    if (aAct.Person())
        q.Person = aAct.Person()->ClientSpouse();
    q.SavingsCount = aCalcs.SavingsActs().Count();
    q.KnownIncomeCount = aCalcs.KnownIncomeActs().Count();
    int at = resultActPosition(aCalcs.SavingsActs(), aAct);
    if (at < 0)
        at = resultActPosition(aCalcs.KnownIncomeActs(), aAct);
    if (at < 0)
        at = resultActPosition(aCalcs.LumpSumActs(), aAct);
    q.PositionInKind = std::max(at, 0);
    try {
        const core::TColor c = settings::RetireActColorConfig().GetActChartColor(q);
        if (c != settings::clNone)
            return settings::ChartColor(c);
    } catch (const std::exception&) {
        // A kind without a colour rule draws grey rather than stopping the chart.
    }
    return QColor(0x99, 0x99, 0x99);
}

QColor GapChartColor(unsigned aColor) { return settings::ChartColor(aColor); }

} // namespace qarn::quickgap
