#include "quickgap/db_plan_value_data.h"

#include "clients/client_data_store.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/number_text.h"
#include "engine/pension/db_account.h"
#include "engine/pension/db_account_options.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "plans/db_plan_options.h"
#include "plans/pension_plan.h"
#include "platform/report/data_pipeline.h"

#include <cmath>

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;

namespace {

// Growth of one month at a yearly rate: by the month's days over the year's.
Money planValueEndBalance(const engine::TPensionMonthlyValuesList& aMonths, double aRate, int aLast, Money aStart, Money aLimit)
{
    long double balance = aStart.toExtended();
    const long double limit = aLimit.toExtended() * 2;
    for (int m = 1; m <= aLast && m < aMonths.Count(); ++m) {
        const engine::TPensionMonthlyValues& month = aMonths.Items(m);
        const long double factor = std::pow(1.0L + aRate / 100.0L,
                                            static_cast<long double>(month.Days) / (month.IsLeapYear ? 366.0L : 365.0L));
        balance = std::round(balance * factor * 100.0L) / 100.0L - month.Income.toExtended();
        if (balance > limit)
            break;
    }
    return Money::fromDouble(balance);
}

Money planValueHalf(Money aValue) { return Money::fromDouble(std::round(aValue.toExtended() * 0.5L * 100.0L) / 100.0L); }

QString planValueMoney(Money aValue) { return core::Format(QStringLiteral("%.0m"), {aValue}); }

} // namespace

TdmDBCalcDBPlanValue::TdmDBCalcDBPlanValue(engine::TRetireCalcs& aCalcs, clients::TdmMaster* aMaster) : FRC(aCalcs), FMaster(aMaster)
{
    plDBRetireActValue = std::make_unique<report::JitPipeline>(QStringLiteral("plDBRetireActValue"), 0);
    plDBRetireActValue->onGetFieldValue = [this](const QString& f, int rec) -> core::Variant {
        if (rec < 0 || rec >= static_cast<int>(FPersons.size()))
            return core::Variant::Null;
        const TClientSpouse cs = FPersons[static_cast<std::size_t>(rec)];
        const TDBValueCalcs& c = FCalcs[static_cast<std::size_t>(cs)];
        auto is = [&f](const QString& aName) { return f.compare(aName, Qt::CaseInsensitive) == 0; };
        if (is(QStringLiteral("Name")))
            return FMaster ? FMaster->PersonName(cs) : QString();
        if (is(QStringLiteral("Title")))
            return c.Title;
        if (is(QStringLiteral("RetireDistCaption")))
            return c.RetireDistCaption;
        if (is(QStringLiteral("RetireDistDescrip")))
            return c.RetireDistDescrip;
        if (is(QStringLiteral("ActBalanceNote")))
            return c.ActBalanceNote;
        if (is(QStringLiteral("Notes")))
            return c.Notes;
        if (is(QStringLiteral("TotalDistFootnote")))
            return c.TotalDistFootnote;
        for (int i = 0; i < 3; ++i) {
            const QChar letter(QLatin1Char('A' + i));
            if (is(QStringLiteral("RORCaption%1").arg(i + 1)))
                return c.RORCaption[static_cast<std::size_t>(i)];
            if (is(QStringLiteral("TotalDist") + letter))
                return c.TotalDistCaption[static_cast<std::size_t>(i)];
            if (is(QStringLiteral("LifeExpect") + letter))
                return c.LifeExpectCaption[static_cast<std::size_t>(i)];
            for (int d = 1; d <= 3; ++d)
                if (is(QStringLiteral("RetireBalance%1").arg(d) + letter))
                    return c.BalanceCaption[static_cast<std::size_t>((d - 1) * 3 + i)];
        }
        return core::Variant::Null;
    };
}

TdmDBCalcDBPlanValue::~TdmDBCalcDBPlanValue() = default;

Money TdmDBCalcDBPlanValue::CalcBalanceNeeded(const engine::TPensionMonthlyValuesList& aMonths, double aRate, int aLast, Money aTotal)
{
    Money low = planValueHalf(aTotal);
    Money high = aTotal;
    if (planValueEndBalance(aMonths, aRate, aLast, low, aTotal) > Money()) {
        high = low;
        low = Money();
        if (planValueEndBalance(aMonths, aRate, aLast, Money(), aTotal) >= Money())
            return Money();
    }
    while ((high - low) > Money::fromDouble(0.01)) {
        const Money mid = planValueHalf(high + low);
        const Money end = planValueEndBalance(aMonths, aRate, aLast, mid, aTotal);
        if (end > Money())
            high = mid;
        else if (end < Money())
            low = mid;
        else
            return mid;
    }
    return high;
}

void TdmDBCalcDBPlanValue::UpdateCalcs(TClientSpouse aCS)
{
    FCSActive = aCS;
    engine::TRetirePerson& person = FRC.Person(aCS);
    engine::TDBAccount* act = person.PensionActType() == 1 ? person.DBAct() : nullptr;
    if (!act)
        return;
    TDBValueCalcs& c = FCalcs[static_cast<std::size_t>(aCS)];
    c = TDBValueCalcs();
    c.ShortPlanName = act->DBPlan() ? act->DBPlan()->PlanShortName() : act->ShortName();
    c.Title = QStringLiteral("Estimated Distributions from Your %1").arg(c.ShortPlanName);
    c.RetireDistCaption = QStringLiteral("The Value of Your %1 Account at Retirement").arg(c.ShortPlanName);
    c.RetireDistDescrip = QStringLiteral(
                              "The values below show the total estimated distributions you will receive from your %1 account during "
                              "retirement over the life expectancy you selected and if you outlive it by 5 and 10 years.")
                              .arg(c.ShortPlanName);
    c.ActBalanceNote = QStringLiteral(
                           "The values below are the account balances you would need at retirement with different rates of return "
                           "during retirement to receive the income from your %1 account over the life expectancy you selected "
                           "and if you outlive it by 5 and 10 years.")
                           .arg(c.ShortPlanName);
    const core::DateTime lifeExpect = person.RetireLifeExpectDate();
    std::array<core::DateTime, 3> dates;
    for (std::size_t s = 0; s < 3; ++s) {
        dates[s] = core::IncMonth(lifeExpect + 1.0, 12 * LifeSpans[s]) - 1.0;
        c.RORCaption[s] = core::TrimmedPercent(Rates[s], 4);
    }
    engine::TDBActBaseOption* option = act->ActiveOption();
    engine::TPensionMonthlyValuesList months;
    if (option)
        act->GetMonthlyIncome(option, dates[2], person.RetireSpouseLifeExpectDate(), months);
    for (std::size_t s = 0; s < 3; ++s) {
        int last = -1;
        for (int m = 0; m < months.Count(); ++m)
            if (months.Items(m).Date <= dates[s])
                last = m;
        Money total;
        for (int m = 0; m <= last; ++m)
            total += months.Items(m).Income;
        c.LifeExpectCaption[s] = core::GetYearsDescription(person.RetireLifeExpectAgeCalc() + LifeSpans[s], true, false, true);
        c.TotalDistValue[s] = total;
        c.TotalDistCaption[s] = planValueMoney(total);
        for (std::size_t i = 0; i < 3; ++i) {
            const Money needed = last < 0 ? Money() : CalcBalanceNeeded(months, Rates[i], last, total);
            c.BalanceValue[s * 3 + i] = needed;
            c.BalanceCaption[s * 3 + i] = planValueMoney(needed);
        }
    }
    QString notes;
    plans::TDBPlanBaseOption* plan = option ? option->PlanOption() : nullptr;
    if (plan) {
        if (plan->SpousePercent != 0)
            notes = QStringLiteral(
                "This analysis does not include the benefits your designated beneficiary may receive if you predecease them. ");
        else if (plan->Guarantee())
            notes = QStringLiteral("%1 but does guarantee that %2 payments will be made. ")
                        .arg(QStringLiteral("The selected option does not have a survivor benefit income"))
                        .arg(plan->GuaranteeCount);
        else
            notes = QStringLiteral("The selected option does not have a survivor benefit income. ");
        if (auto* ordinary = dynamic_cast<plans::TDBPlanOption*>(plan)) {
            if (ordinary->ClientPercent < 0)
                notes += QStringLiteral("If your designated beneficiary dies before you do, your total distributions will be higher. ");
            else if (ordinary->ClientPercent < 100)
                notes += QStringLiteral("If your designated beneficiary predeceases you, your calculated distributions will be lower. ");
        }
    }
    c.Notes = notes.trimmed();
}

void TdmDBCalcDBPlanValue::PreparePrint()
{
    FPersons.clear();
    for (int i = 0; i < FRC.PersonCount(); ++i) {
        const TClientSpouse cs = i == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
        engine::TRetirePerson& p = FRC.Person(cs);
        engine::TDBAccount* act = p.PensionActType() == 1 ? p.DBAct() : nullptr;
        if (!act || !act->ActiveOption() || act->ActiveOption()->MonthlyValue() <= Money())
            continue;
        FPersons.push_back(cs);
        UpdateCalcs(cs);
    }
    plDBRetireActValue->setRecordCount(static_cast<int>(FPersons.size()));
}

} // namespace qarn::quickgap
