#include "quickgap/ui/act_chart_colors.h"

#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/side_fund_act.h"
#include "engine/retire_account.h"
#include "engine/retire_accounts.h"
#include "engine/retire_person_base.h"
#include "settings/account_colours.h"
#include "settings/ui/chart_config.h"

namespace qarn::quickgap {

void InitActChartColors(engine::TRetireCalcs& aCalcs)
{
    engine::TRetireAccounts acts;
    aCalcs.RetireValues().GetAccounts(acts, false);
    std::vector<settings::TRetireAccountRef> refs;
    for (engine::TRetireAccount* a : acts)
        if (!dynamic_cast<engine::TRetireSideFundAct*>(a))
            refs.push_back(a);
    settings::RetireActColorMgr().InitActColors(refs);
}

QColor ActChartColor(engine::TRetireCalcs& aCalcs, engine::TRetireAccount* aAct)
{
    settings::TActChartColorQuery q;
    q.Act = aAct;
    q.ClassName = aAct->ClassName();
    q.Type = aAct->RetireAccountType();
    if (aAct->Person())
        q.Person = aAct->Person()->ClientSpouse();
    q.SavingsCount = aCalcs.SavingsActs().Count();
    q.KnownIncomeCount = aCalcs.KnownIncomeActs().Count();
    if (auto* s = dynamic_cast<engine::TSavingsAct*>(aAct))
        q.PositionInKind = std::max(aCalcs.SavingsActs().IndexOf(s), 0);
    else if (auto* k = dynamic_cast<engine::TKnownIncomeAct*>(aAct))
        q.PositionInKind = std::max(aCalcs.KnownIncomeActs().IndexOf(k), 0);
    else if (auto* l = dynamic_cast<engine::TLumpSumAct*>(aAct))
        q.PositionInKind = std::max(aCalcs.LumpSumActs().IndexOf(l), 0);
    try {
        const settings::TColor c = settings::RetireActColorConfig().GetActChartColor(q);
        if (c != settings::clNone)
            return settings::ChartColor(c);
    } catch (const std::exception&) {
        // An account kind without a colour rule gets the palette's first colour.
    }
    return settings::ChartColor(settings::RetireActColorMgr().ColorByIndex(0));
}

} // namespace qarn::quickgap
