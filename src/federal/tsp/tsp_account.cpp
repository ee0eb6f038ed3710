#include "federal/tsp/tsp_account.h"

#include "core/clock.h"
#include "core/date_time_list.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/tsp/tsp_life_cycle_funds.h"

#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;

TTSPBaseAccount::TTSPBaseAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct)
    : TDBBaseCashAccount(aActMgr, aPerson, aDBAct)
{
}

QString TTSPBaseAccount::ActName(int aWithOwner) const
{
    const auto* person = Person();
    if (aWithOwner && person)
        return (person->ClientSpouse() == core::TClientSpouse::csSpouse ? QStringLiteral("Spouse ") : QStringLiteral("Client "))
               + Name();
    return Name();
}

QString TTSPBaseAccount::UniqueName() const
{
    return ClassName() + QLatin1Char('_') + QString::number(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

Money TTSPBaseAccount::ElectiveContrib(Money aPay) const
{
    if (ContribMethod == TTSPContribMethod::radmDollar)
        return ContribDollar;
    return engine::Cents(aPay.toExtended() * ContribPercent / 100);
}

void TTSPRothAccount::Calculate()
{
    if (TSPAct)
        TSPAct->Calculate();
}

TTSPAccount::TTSPAccount(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, engine::TDBAccount* aDBAct,
                         TTSPRothAccount* aRoth)
    : TTSPBaseAccount(aActMgr, aPerson, aDBAct), roth_(aRoth)
{
    if (roth_)
        roth_->TSPAct = this;
}

QString TTSPAccount::Name() const { return RothActive() ? QStringLiteral("TSP Pre-Tax") : QStringLiteral("TSP"); }

double TTSPAccount::periodGrowth(const TFedActAccum& aAccum, bool aLeap, int aDays, DateTime aDate) const
{
    if (LifeCycleFund && !LifeCycleFund->IsCustom() && !LifeCycleFund->Allocs().empty() && TSPRates.AllAssigned())
        return TSPRates.GetLifeCycleROR(*LifeCycleFund, aLeap, aDate, aDays) - 1;
    return aAccum.PeriodGrowth(aLeap, aDays);
}

void TTSPAccount::Calculate()
{
    auto* person = Person();
    if (calculating_ || !person)
        return;
    calculating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{calculating_};

    TBaseTSPAccumulators accs;
    TFedActAccum* rothAcc = nullptr;
    if (RothActive())
        rothAcc = &accs.Add(std::make_unique<TFedRothActAccum>(roth_->Name()));
    TFedActAccum& preAcc = accs.Add(std::make_unique<TFedPreTaxActAccum>(Name()));
    preAcc.SetBalance(Balance);
    preAcc.SetPreRetireROR(PreRetireROR);
    if (rothAcc) {
        rothAcc->SetBalance(roth_->Balance);
        rothAcc->SetPreRetireROR(roth_->PreRetireROR);
    }
    accs.SetHasERContrib(HasERContrib);

    const DateTime retire = person->RetireDate();
    DateTime date = core::Clock::today() - 1;
    accs.Initialize(date);
    core::TDateTimeList schedule;
    schedule.CreateGenericYearSchedule(std::max(person->PayPerYear(), 1), false);
    const bool loan = HasLoan && LoanPaymentsLeft > 0 && LoanPayment > Money();
    if (loan)
        accs.InitLoanPayments(LoanPayment, RothActive() ? LoanRothPercent : 0);
    Money pay = person->PayrollIncome();
    int year = core::YearOf(date), processed = 0;
    while (date < retire) {
        DateTime next = schedule.GetNextDate(date).datePart();
        const bool payDate = next <= retire;
        if (!payDate)
            next = retire;
        const int days = static_cast<int>(std::trunc(next - date));
        if (core::YearOf(next) != year) {
            year = core::YearOf(next);
            // Raises take effect with the first pay date of a year.
            if (payDate)
                pay = engine::Cents(pay.toExtended() * (1 + person->Raises() / 100));
        }
        ++processed;
        TTSPActContribs contribs{};
        if (payDate) {
            const Money elective = ElectiveContrib(pay);
            const Money pre = engine::Cents(elective.toExtended() * ContribShare() / 100);
            contribs[static_cast<int>(TTSPActTaxType::tspattPreTax)] = pre;
            contribs[static_cast<int>(TTSPActTaxType::tspattRoth)] =
                RothActive() ? elective - pre + roth_->ElectiveContrib(pay) : Money();
        }
        accs.InitDesiredContribs(contribs);
        accs.InitContribs(contribs);
        if (accs.HasLoan() && LoanPaymentsLeft < processed)
            accs.ClearLoanPayments();
        if (HasERContrib && payDate) {
            const Money total = accs.EEContrib();
            accs.UpdateERContrib(true, total, CalcAgencyContrib(pay, total), Money());
        } else
            accs.UpdateERContrib(false, Money(), Money(), Money());
        const bool leap = core::IsLeapYear(core::YearOf(next));
        for (int i = 0; i < accs.Count(); ++i)
            accs.Items(i).ProcessPeriod(periodGrowth(accs.Items(i), leap, days, next), next);
        date = next;
    }
    preTaxRows_ = preAcc.Rows();
    rothRows_ = rothAcc ? rothAcc->Rows() : std::vector<TTSPAccumRow>{};
    FinishAccumulation(accs.BalanceByTaxType(TTSPActTaxType::tspattPreTax));
    if (rothAcc)
        roth_->FinishAccumulation(accs.BalanceByTaxType(TTSPActTaxType::tspattRoth));
}

} // namespace qarn::federal
