// Scenario generation, calculation, saving and quick select.
#include "socialsecurity/ss_calcs.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "socialsecurity/ss_free_threads.h"
#include "socialsecurity/ss_memory_guard.h"
#include "socialsecurity/ss_month_room.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qarn::socialsecurity {

using namespace qarn::core;
using T = TSSActionType;
using B = TSSBenefitMethod;
using CS = TClientSpouse;

namespace {
const QString ReducedNote = QStringLiteral("(The benefit was reduced from %.0m to %.0m for filing before reaching FRA.)");
const QString SpousalReducedNote = QStringLiteral("(The spousal benefit was reduced from %.0m to %.0m for filing before reaching FRA.)");
const QString SurvivorMinimumNote = QStringLiteral("(The benefit was set to the minimum of 82.5% of the deceased spouse's PIA.)");

int FrequencyMonths(TScenarioFrequency f)
{
    switch (f) {
    case TScenarioFrequency::sfMonthly: return 1;
    case TScenarioFrequency::sfQuarterly: return 3;
    case TScenarioFrequency::sfSemiannual: return 6;
    // The smart search walks its own grids; a plain walk with it steps a year.
    case TScenarioFrequency::sfQuick:
    case TScenarioFrequency::sfAnnual: return 12;
    }
    return 12;
}
} // namespace

TSocialSecurityCalcs::TSocialSecurityCalcs(TSocialSecurityData* aData) : data_(aData), currentYear_(YearOf(Clock::today()))
{
    KeepFreedMemoryForReuse();
    HoldMonthRoom();
    Init();
}

TSocialSecurityCalcs::~TSocialSecurityCalcs()
{
    // The scenarios go first, so their months are among the room handed back.
    generated_.reset();
    saved_.reset();
    ReleaseMonthRoom();
}

void TSocialSecurityCalcs::Init()
{
    generated_ = CreateGenScenarios();
    saved_ = CreateScenarios();
}

std::unique_ptr<TSSGenScenarios> TSocialSecurityCalcs::CreateGenScenarios() { return std::make_unique<TSSGenScenarios>(); }

std::unique_ptr<TSSScenarios> TSocialSecurityCalcs::CreateScenarios() { return std::make_unique<TSSScenarios>(); }

std::unique_ptr<TSSScenario> TSocialSecurityCalcs::CreateScenario(DateTime aOrigClientDate, DateTime aOrigSpouseDate)
{
    return std::make_unique<TSSScenario>(data_, aOrigClientDate, aOrigSpouseDate, currentYear_);
}

double TSocialSecurityCalcs::Grown(double aValue, DateTime aDate) const
{
    return ApplyCOLA(YearOf(aDate) - currentYear_, data_->EffectiveCOLA(), aValue);
}

double TSocialSecurityCalcs::GrownBenefit(double aBenefit, DateTime aDate) const
{
    return ApplyCOLAToBenefit(YearOf(aDate) - currentYear_, data_->EffectiveCOLA(), aBenefit);
}

DateTime TSocialSecurityCalcs::NextScenarioDate(DateTime aDate, DateTime aLast) const
{
    const DateTime next = FirstDayOfMonth(IncMonth(FirstDayOfMonth(aDate), FrequencyMonths(data_->ScenarioFreq)));
    if (next > aLast && aDate < aLast)
        return aLast;
    return next;
}

DateTime TSocialSecurityCalcs::LastScenarioDate(const TSSPerson& aPerson, DateTime aEnd) const
{
    DateTime last = FirstDayOfMonth(std::min(aPerson.Age70Date(), aEnd));
    if (last < Clock::today() && aPerson.BenefitMethod == B::ssbmMonthlyIncome)
        last = FirstDayOfNextMonth(Clock::today());
    return last;
}

void TSocialSecurityCalcs::DoGenerateScenarios()
{
    ownClaims_.clear();
    spousalClaims_.clear();
    const TSSPerson& spouse = data_->Spouse();
    const bool withSpouse = data_->IncludeSpouse;
    GenerateScenarios(data_->Client().EarliestStartDate(), data_->Client().Age70Date(),
                      withSpouse ? spouse.EarliestStartDate() : DateTime(), withSpouse ? spouse.Age70Date() : DateTime());
}

void TSocialSecurityCalcs::GenerateScenarios(DateTime aClientStart, DateTime aClientEnd, DateTime aSpouseStart, DateTime aSpouseEnd)
{
    generationMoment_ = Clock::now();
    const TSSClient& client = data_->Client();
    const TSSPerson& spouse = data_->Spouse();
    const bool withSpouse = data_->IncludeSpouse;
    const bool widow = client.HasWidowBenes && client.PredeceasedPIA > Money();
    if (client.BenefitMethod == B::ssbmNone && (!withSpouse || spouse.BenefitMethod == B::ssbmNone) && !widow)
        return;

    const DateTime firstOwn = FirstDayOfMonth(std::max(client.EarliestStartDate(), aClientStart));
    DateTime d = firstOwn;
    const DateTime last = LastScenarioDate(client, aClientEnd);
    const DateTime spouseLast = withSpouse ? LastScenarioDate(spouse, aSpouseEnd) : DateTime();
    if (!withSpouse && widow) {
        // A widow(er) is entitled from the month 60 is attained, the day before the birthday; unlike a
        // benefit of one's own, the age need not be held throughout the month.
        d = FirstDayOfMonth(IncMonth(client.DOB(), 720) - 1);
    }
    if (withSpouse) {
        GenerateCoupleGrid(d, last, FirstDayOfMonth(std::max(spouse.EarliestStartDate(), aSpouseStart)), spouseLast);
        if (stoppingCalculations_.load())
            return;
    } else {
        while (d <= last) {
            if (d >= firstOwn)
                AddSingleScenario(d);
            AddSurvivorScenarios(d, last, firstOwn);
            d = NextScenarioDate(d, last);
        }
    }
    if (withSpouse) {
        AddCoupleScenario(CS::csClient, CS::csSpouse, client.FRAFirstDayOfMonth(), spouse.FRAFirstDayOfMonth());
        AddCoupleScenario(CS::csSpouse, CS::csClient, spouse.FRAFirstDayOfMonth(), client.FRAFirstDayOfMonth());
    } else {
        AddSingleScenario(client.FRAFirstDayOfMonth());
        // The loop stopped past its last date: a survivor's or divorced spouse's claim after 70
        // gains nothing.
        if (d <= LastScenarioDate(client, client.Age70Date()))
            AddSurvivorScenarios(d, last, firstOwn);
    }
}

void TSocialSecurityCalcs::GenerateCoupleGrid(DateTime aClientFirst, DateTime aClientLast, DateTime aSpouseFirst, DateTime aSpouseLast)
{
    const TSSPerson& client = data_->Client();
    const TSSPerson& spouse = data_->Spouse();
    // A claim after one's death is none; one who dies before the last claiming date may also
    // claim nothing, leaving the survivor the benefit on the whole PIA.
    auto datesOf = [&](const TSSPerson& person, DateTime first, DateTime last) {
        std::vector<DateTime> dates;
        for (DateTime d = first; d <= last && d <= person.LifeExpectDate(); d = NextScenarioDate(d, last))
            dates.push_back(d);
        if (MayClaimNothing(person, last))
            dates.push_back(DateTime(NoClaim));
        return dates;
    };
    const std::vector<DateTime> clientDates = datesOf(client, aClientFirst, aClientLast);
    const std::vector<DateTime> spouseDates = datesOf(spouse, aSpouseFirst, aSpouseLast);
    if (clientDates.empty() || spouseDates.empty())
        return;
    // Every own benefit a row needs is worked out first, so the rows only read what they share.
    client.CurrentYear();
    spouse.CurrentYear();
    for (DateTime d : clientDates)
        rememberOwnBenefit(client, d);
    for (DateTime s : spouseDates)
        rememberOwnBenefit(spouse, s);
    // A spousal benefit starts on the later of the two claiming dates: one of either list.
    for (const TSSPerson* person : {&client, &spouse}) {
        const double spousal =
            data_->GetPerson(person == &client ? CS::csSpouse : CS::csClient).GetSpousalBenefit(*person, true).toDouble();
        if (spousal > 0)
            for (const auto* dates : {&clientDates, &spouseDates})
                for (DateTime d : *dates)
                    rememberSpousalClaim(*person, d, spousal);
    }

    // When both claim a benefit of their own, the spouse-first scenario of a pair of dates has
    // exactly the actions of the client-first one made just before it, so the list never keeps
    // it (whatever drops the first drops it too): it is not made. Half the grid's scenarios were
    // made only to be thrown away in the serial pass below.
    const bool spouseFirstRepeats = client.BenefitMethod != B::ssbmNone && spouse.BenefitMethod != B::ssbmNone;
    // One row per client claiming date, made on the pool; the rows are then kept in their order,
    // so the list is the one a single thread makes.
    std::vector<std::vector<PreparedScenario>> rows(clientDates.size());
    RunOnFreeThreads(static_cast<int>(clientDates.size()), [&](int row) {
        std::vector<PreparedScenario>& out = rows[static_cast<std::size_t>(row)];
        out.reserve(spouseDates.size() * (spouseFirstRepeats ? 1 : 2));
        const DateTime d = clientDates[static_cast<std::size_t>(row)];
        for (DateTime s : spouseDates) {
            if (stoppingCalculations_.load())
                return;
            PrepareCoupleScenario(CS::csClient, CS::csSpouse, d, s, out);
            if (!spouseFirstRepeats)
                PrepareCoupleScenario(CS::csSpouse, CS::csClient, s, d, out);
        }
    });
    if (stoppingCalculations_.load())
        return;
    std::size_t prepared = 0;
    for (const auto& row : rows)
        prepared += row.size();
    generated_->Reserve(generated_->Count() + static_cast<int>(prepared));
    for (auto& row : rows)
        for (PreparedScenario& p : row)
            KeepScenario(std::move(p));
}

void TSocialSecurityCalcs::AddSurvivorScenarios(DateTime aDate, DateTime aLast, DateTime aFirstOwn)
{
    const TSSClient& client = data_->Client();
    if (client.HasExSpouseBenes)
        AddExSpouseScenario(aDate);
    if (client.HasWidowBenes) {
        AddWidowScenario(aDate, DateTime());
        for (DateTime x = aDate; x <= aLast; x = NextScenarioDate(x, aLast))
            AddWidowScenario(aDate, x);
        // Deemed filing (42 U.S.C. 402(r)) joins only one's own and a spouse's benefits: one's own
        // reduced benefit may come first and the survivor benefit later, up to the survivor full
        // retirement age, after which it grows no more.
        if (aDate <= client.SurvivorFRAFirstDayOfMonth())
            for (DateTime x = aFirstOwn; x < aDate; x = NextScenarioDate(x, aDate))
                AddWidowScenario(aDate, x);
    }
}

bool TSocialSecurityCalcs::MayClaimNothing(const TSSPerson& aPerson, DateTime aLast) const
{
    return aPerson.HasCalculatedBenefit() && aPerson.LifeExpectDate() < aLast;
}

void TSocialSecurityCalcs::PrepareCoupleScenario(TClientSpouse aP1, TClientSpouse aP2, DateTime aD1, DateTime aD2,
                                                 std::vector<PreparedScenario>& aOut) const
{
    const TSSPerson& p1 = data_->GetPerson(aP1);
    const TSSPerson& p2 = data_->GetPerson(aP2);
    if (p1.BenefitMethod == B::ssbmNone || (p2.BenefitMethod == B::ssbmNone && aD1 > aD2))
        return;
    // The original dates are kept per person so that a search around this scenario looks around
    // each person's own claiming date (the month of the death for one who claims nothing).
    auto orig = [&](const TSSPerson& p, DateTime d) { return IsNoClaim(d) ? FirstDayOfMonth(p.LifeExpectDate()) : d; };
    const DateTime clientDate = aP1 == CS::csClient ? orig(p1, aD1) : orig(p2, aD2);
    const DateTime spouseDate = aP1 == CS::csClient ? orig(p2, aD2) : orig(p1, aD1);
    auto make = [&] {
        auto scenario = const_cast<TSocialSecurityCalcs*>(this)->CreateScenario(clientDate, spouseDate);
        AddPersonActions(*scenario, aP2, aD2, aP1, aD1);
        AddPersonActions(*scenario, aP1, aD1, aP2, aD2);
        return scenario;
    };
    auto scenario = make();
    const SurvivorClaim claim = AddSurvivorAction(*scenario);
    aOut.push_back(Checked(std::move(scenario)));
    if (claim.later.serial() <= 0 || aOut.back().hasErrors)
        return;
    auto later = make();
    if (AddSurvivorAction(*later, claim.later).added)
        aOut.push_back(Checked(std::move(later)));
}

void TSocialSecurityCalcs::AddCoupleScenario(TClientSpouse aP1, TClientSpouse aP2, DateTime aD1, DateTime aD2)
{
    std::vector<PreparedScenario> prepared;
    PrepareCoupleScenario(aP1, aP2, aD1, aD2, prepared);
    for (PreparedScenario& p : prepared)
        KeepScenario(std::move(p));
}

void TSocialSecurityCalcs::AddPersonActions(TSSScenario& aScenario, TClientSpouse aOther, DateTime aOtherDate, TClientSpouse aPerson,
                                            DateTime aDate) const
{
    // One who claims nothing has no benefit, nor does a spouse on that record (42 U.S.C. 402(b)(1)).
    if (IsNoClaim(aDate))
        return;
    const TSSPerson& other = data_->GetPerson(aOther);
    const TSSPerson& person = data_->GetPerson(aPerson);
    const double spousal = IsNoClaim(aOtherDate) ? 0.0 : other.GetSpousalBenefit(person, true).toDouble();
    double own = 0;
    if (person.BenefitMethod != B::ssbmNone) {
        auto action = CreateOwnAction(person, aDate);
        if (action) {
            own = action->Income;
            aScenario.GetPerson(aPerson).AddAction(std::move(action));
        }
    }
    if (spousal > 0)
        aScenario.GetPerson(aPerson).AddAction(CreateSpousalAction(person, std::max(aOtherDate, aDate), spousal, own));
}

void TSocialSecurityCalcs::rememberOwnBenefit(const TSSPerson& aPerson, DateTime aDate)
{
    if (aPerson.BenefitMethod == B::ssbmNone || aPerson.BenefitMethod == B::ssbmMonthlyIncome || IsNoClaim(aDate))
        return;
    const auto key = std::make_pair(static_cast<int>(aPerson.CS()), aDate.dayNumber());
    if (ownClaims_.find(key) == ownClaims_.end())
        ownClaims_.emplace(key, OwnClaimAt(aPerson, aDate));
}

void TSocialSecurityCalcs::rememberSpousalClaim(const TSSPerson& aPerson, DateTime aDate, double aSpousal)
{
    if (IsNoClaim(aDate))
        return;
    const auto key = std::make_pair(static_cast<int>(aPerson.CS()), aDate.dayNumber());
    if (spousalClaims_.find(key) == spousalClaims_.end())
        spousalClaims_.emplace(key, SpousalClaimAt(aPerson, aDate, aSpousal));
}

TSocialSecurityCalcs::OwnClaim TSocialSecurityCalcs::OwnClaimAt(const TSSPerson& aPerson, DateTime aDate) const
{
    OwnClaim c;
    const Money amount = aPerson.BenefitMethod == B::ssbmProjectedValue
                             ? aPerson.CalcMonthlyBenefitAtDate(aPerson.PIA(), aDate, c.monthsAdj)
                             : aPerson.CalcFromHistoricalIncome(aDate, aDate, c.monthsAdj);
    c.amount = amount.toDouble();
    const double pia = aPerson.PIA().toDouble();
    // At full retirement age the benefit is the PIA in whole dollars, which is no reduction.
    if (c.monthsAdj < 0 && c.amount < pia)
        c.note = Format(ReducedNote, {Money::fromDouble(Grown(pia, aDate)), Money::fromDouble(GrownBenefit(c.amount, aDate))});
    return c;
}

TSocialSecurityCalcs::SpousalClaim TSocialSecurityCalcs::SpousalClaimAt(const TSSPerson& aPerson, DateTime aDate, double aSpousal) const
{
    SpousalClaim c;
    c.spousal = aSpousal;
    // The spousal benefit payable, after its reduction, is a whole dollar; what it falls short of
    // the spousal amount counts as the reduction.
    const double penalty = MoneyRound(aSpousal * aPerson.GetSpousalBenefitPenalty(aDate, c.monthsEarly));
    const double payable = SSBenefitRoundDown(aSpousal - penalty);
    c.reduction = aSpousal - payable;
    c.displayIncome = GrownBenefit(payable, aDate);
    if (penalty > 0)
        c.note = Format(SpousalReducedNote, {Money::fromDouble(Grown(aSpousal, aDate)), Money::fromDouble(c.displayIncome)});
    return c;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::CreateOwnAction(const TSSPerson& aPerson, DateTime aDate)
{
    rememberOwnBenefit(aPerson, aDate);
    return std::as_const(*this).CreateOwnAction(aPerson, aDate);
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::CreateOwnAction(const TSSPerson& aPerson, DateTime aDate) const
{
    switch (aPerson.BenefitMethod) {
    case B::ssbmNone: return nullptr;
    case B::ssbmMonthlyIncome:
        return std::make_unique<TSSAction>(T::ssaCurrBenefits, aPerson.EarliestStartDate(), aPerson.CurrentBenefit.toDouble(), 0);
    default: break;
    }
    // Read only here (rows of the grid run at once): a date not worked out before is worked out
    // again, never stored.
    const auto cached = ownClaims_.find(std::make_pair(static_cast<int>(aPerson.CS()), aDate.dayNumber()));
    const OwnClaim claim = cached != ownClaims_.end() ? cached->second : OwnClaimAt(aPerson, aDate);
    auto action = std::make_unique<TSSAction>(T::ssaFile, aDate, claim.amount, std::max(-claim.monthsAdj, 0));
    if (!claim.note.isEmpty())
        action->Notes << claim.note;
    return action;
}

std::unique_ptr<TSSAction> TSocialSecurityCalcs::CreateSpousalAction(const TSSPerson& aPerson, DateTime aDate, double aSpousal,
                                                                     double aOwn) const
{
    const auto cached = spousalClaims_.find(std::make_pair(static_cast<int>(aPerson.CS()), aDate.dayNumber()));
    const SpousalClaim claim = cached != spousalClaims_.end() && cached->second.spousal == aSpousal
                                   ? cached->second
                                   : SpousalClaimAt(aPerson, aDate, aSpousal);
    auto action = std::make_unique<TSSAction>(T::ssaSpousal, aDate, aSpousal - claim.reduction + aOwn, claim.monthsEarly);
    action->DisplayIncome = claim.displayIncome;
    if (!claim.note.isEmpty())
        action->Notes << claim.note;
    return action;
}

void TSocialSecurityCalcs::AddSingleScenario(DateTime aDate)
{
    auto action = CreateOwnAction(data_->Client(), aDate);
    if (!action)
        return;
    auto scenario = CreateScenario(aDate, DateTime());
    scenario->Client().AddAction(std::move(action));
    AddScenario(std::move(scenario));
}

void TSocialSecurityCalcs::AddExSpouseScenario(DateTime aDate)
{
    const TSSClient& client = data_->Client();
    const double benefit = client.GetExSpousalBenefit().toDouble();
    if (!(client.PIA().toDouble() < benefit))
        return;
    auto scenario = CreateScenario(aDate, DateTime());
    // Filing for a divorced spouse's benefit is filing for one's own benefit too (deemed filing,
    // 42 U.S.C. 402(r)): one's own benefit is paid, and the ex-spouse's record adds only the
    // excess of half its PIA over one's own PIA.
    double spousal = benefit, own = 0;
    if (client.HasCalculatedBenefit())
        if (auto action = CreateOwnAction(client, aDate)) {
            own = action->Income;
            spousal = MoneyRound(benefit - client.PIA().toDouble());
            scenario->Client().AddAction(std::move(action));
        }
    scenario->Client().AddAction(CreateSpousalAction(client, aDate, spousal, own));
    AddScenario(std::move(scenario));
}

void TSocialSecurityCalcs::AddWidowScenario(DateTime aDate, DateTime aOwnDate)
{
    const TSSClient& client = data_->Client();
    const double pia = client.PredeceasedPIA.toDouble();
    // The deceased's own claim is not known here: the PIA, unlimited.
    const double amount = SSSurvivorBenefitFrom(Money(), client.PredeceasedPIA, client.DOB(), aDate).toDouble();
    if (amount <= 0)
        return;
    auto scenario = CreateScenario(aDate, DateTime());
    auto survivor = std::make_unique<TSSAction>(T::ssaSurvivor, aDate, amount, 0);
    if (amount < pia)
        survivor->Notes << Format(ReducedNote, {Money::fromDouble(Grown(pia, aDate)), Money::fromDouble(GrownBenefit(amount, aDate))});
    scenario->Client().AddAction(std::move(survivor));
    if (aOwnDate > aDate) {
        scenario->Client().AddAction(CreateOwnAction(client, aOwnDate));
    } else if (aOwnDate.serial() > 0 && aOwnDate < aDate) {
        // One's own benefit first: worth it only where the survivor benefit adds to it.
        auto own = CreateOwnAction(client, aOwnDate);
        if (!own || own->Income >= amount)
            return;
        scenario->Client().AddAction(std::move(own));
    }
    AddScenario(std::move(scenario));
}

TSocialSecurityCalcs::PreparedScenario TSocialSecurityCalcs::Prepare(std::unique_ptr<TSSScenario> aScenario) const
{
    AddSurvivorAction(*aScenario);
    return Checked(std::move(aScenario));
}

TSocialSecurityCalcs::PreparedScenario TSocialSecurityCalcs::Checked(std::unique_ptr<TSSScenario> aScenario) const
{
    PreparedScenario p;
    p.hasErrors = aScenario->HasErrors(generationMoment_);
    // Worked out here, where the scenario was just made: the serial pass that keeps the grid's
    // scenarios then reads no more than the key of each.
    if (!p.hasErrors)
        p.matchKey = ScenarioMatchKey(*aScenario);
    p.scenario = std::move(aScenario);
    return p;
}

void TSocialSecurityCalcs::KeepScenario(PreparedScenario aPrepared)
{
    if (!aPrepared.scenario || aPrepared.hasErrors)
        return;
    // Nobody claiming anything is no scenario.
    if (aPrepared.scenario->Client().Actions().Empty() && aPrepared.scenario->Spouse().Actions().Empty())
        return;
    if (generated_->FindMatching(*aPrepared.scenario, aPrepared.matchKey))
        return;
    generated_->Add(std::move(aPrepared.scenario), aPrepared.matchKey);
}

void TSocialSecurityCalcs::AddScenario(std::unique_ptr<TSSScenario> aScenario) { KeepScenario(Prepare(std::move(aScenario))); }

TSocialSecurityCalcs::SurvivorClaim TSocialSecurityCalcs::AddSurvivorAction(TSSScenario& aScenario, DateTime aClaim) const
{
    SurvivorClaim result;
    if (!data_->IncludeSpouse)
        return result;
    const TSSPerson& client = data_->Client();
    const TSSPerson& spouse = data_->Spouse();
    if (client.LifeExpectDate() == spouse.LifeExpectDate())
        return result;
    const bool clientSurvives = client.LifeExpectDate() > spouse.LifeExpectDate();
    const TSSPerson& survivor = clientSurvives ? client : spouse;
    const TSSPerson& deceased = clientSurvives ? spouse : client;
    TSSPersonScenario& survivorPart = aScenario.GetPerson(survivor.CS());
    const TSSPersonScenario& deceasedPart = aScenario.GetPerson(deceased.CS());
    const DateTime death = FirstDayOfNextMonth(deceased.LifeExpectDate());
    // A survivor under 60 at the death is paid from the month 60 is attained.
    const DateTime start = std::max(death, SSSurvivorFirstMonth(survivor.DOB()));
    if (survivor.LifeExpectDate() < LastDayOfMonth(start))
        return result;
    // The deceased's benefit claimed, or none where the deceased claimed nothing.
    Money claimed, pia;
    if (!deceasedPart.SurvivorRecord(claimed, pia))
        return result;
    const double benefit = claimed.toDouble();
    const TSSActions& actions = survivorPart.Actions();
    // A spouse's benefit ends with the worker's death: one paid then leaves nothing to put off.
    bool spousalAtDeath = false;
    for (int i = 0; i < actions.Count(); ++i)
        spousalAtDeath = spousalAtDeath || (actions[i]->ActionType == T::ssaSpousal && actions[i]->Date() < start);
    const DateTime claim = aClaim.serial() > 0 ? aClaim : start;
    if (aClaim.serial() > 0 && spousalAtDeath)
        return result;
    // Compared with the survivor benefit after its reduction for age and the limit, which can
    // exceed the deceased's own.
    const double survivorBenefit = SSSurvivorBenefitFrom(claimed, pia, survivor.DOB(), claim).toDouble();
    // The survivor benefit grows until the survivor full retirement age: claimed then, with one's
    // own benefit in the meantime, it may pay more than claimed at the death.
    const DateTime fra = survivor.SurvivorFRAFirstDayOfMonth();
    if (aClaim.serial() <= 0 && !spousalAtDeath && start < fra && survivor.LifeExpectDate() >= LastDayOfMonth(fra) &&
        SSSurvivorBenefitFrom(claimed, pia, survivor.DOB(), fra).toDouble() > survivorBenefit)
        result.later = fra;
    if (!(survivorBenefit > 0))
        return result;
    // One's own benefit, claimed by then and at least as large, leaves nothing to add; one
    // claimed later may still be worth the switch from the survivor benefit.
    const TSSAction* survivorOwn = actions.GetActionByType(T::ssaFile);
    if (survivorOwn && survivorOwn->Date() <= claim && survivorOwn->Income >= survivorBenefit)
        return result;
    auto action = std::make_unique<TSSAction>(T::ssaSurvivor, claim, survivorBenefit, 0);
    const double unreduced = SSSurvivorBenefit(claimed, pia, 1.0).toDouble();
    if (survivorBenefit < unreduced) {
        const double base = std::max(benefit, pia.toDouble());
        action->Notes << Format(ReducedNote,
                                {Money::fromDouble(Grown(base, claim)), Money::fromDouble(GrownBenefit(survivorBenefit, claim))});
    } else if (benefit > 0 && survivorBenefit > benefit) {
        action->Notes << SurvivorMinimumNote;
    }
    TSSAction* added = action.get();
    survivorPart.AddAction(std::move(action));
    // What follows the survivor claim goes, but for a larger benefit of one's own to switch to
    // (the survivor benefit pays only its excess over it, 42 U.S.C. 402(k)(3)(A)); a spouse's
    // benefit on the deceased's record ends with the death (402(b)(1)).
    TSSActions& list = survivorPart.Actions();
    const int at = list.IndexOf(added);
    for (int i = list.Count() - 1; i >= 0; --i) {
        const TSSAction* a = list[i];
        const bool spousalAfterDeath = a->ActionType == T::ssaSpousal && a->Date() >= start;
        const bool largerOwnLater = i > at && a->ActionType == T::ssaFile && a->Income > survivorBenefit;
        if ((i > at && !largerOwnLater) || spousalAfterDeath)
            list.Delete(i);
    }
    result.added = true;
    return result;
}

void TSocialSecurityCalcs::Calculate()
{
    generated_->Clear();
    DoGenerateScenarios();
    ApplySavedIDs();
    calcState_ = TCalculatingState::csCalculating;
    generated_->CalculateAll();
    calcState_ = TCalculatingState::csIdle;
}

void TSocialSecurityCalcs::ApplySavedIDs()
{
    for (int i = 0; i < saved_->Count(); ++i) {
        TSSScenario* savedScenario = (*saved_)[i];
        if (TSSScenario* match = generated_->FindMatching(*savedScenario))
            match->ID = savedScenario->ID;
    }
}

void TSocialSecurityCalcs::SaveGeneratedScenarios()
{
    if (generated_->Count() == 0)
        return;
    saved_->Clear();
    std::vector<TSSScenario*> sources;
    for (int i = 0; i < generated_->Count(); ++i) {
        TSSScenario* g = (*generated_)[i];
        if (g->ID < 0)
            continue;
        auto copy = CreateScenario(g->OrigClientDate1(), g->OrigSpouseDate1());
        copy->Assign(*g);
        saved_->Add(std::move(copy));
        sources.push_back(g);
    }
    auto nameTaken = [&](const QString& name) {
        for (int j = 0; j < saved_->Count(); ++j)
            if ((*saved_)[j]->TagName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (int i = 0; i < saved_->Count(); ++i) {
        TSSScenario* s = (*saved_)[i];
        if (s->ID < 0 || !s->TagName.isEmpty())
            continue;
        int n = 1;
        while (nameTaken(QStringLiteral("Scenario %1").arg(n)))
            ++n;
        s->TagName = QStringLiteral("Scenario %1").arg(n);
        sources[static_cast<std::size_t>(i)]->TagName = s->TagName;
    }
    const auto highest = std::find(sources.begin(), sources.end(), generated_->HighestIncome());
    if (generated_->HighestIncome() && highest != sources.end() && highest != sources.begin()) {
        const int index = static_cast<int>(highest - sources.begin());
        saved_->Insert(0, saved_->Extract(index));
    }
}

void TSocialSecurityCalcs::UpdateScenarioAnalysis()
{
    if (data_->CalcAnalysis == TSSCompareIncomeMethod::sscaNone)
        return;
    const double rate = data_->CalcAnalysis == TSSCompareIncomeMethod::sscaTimeValueMoney ? data_->RetireCOLA / 100
                                                                                          : data_->RetireROR / 100;
    for (int i = 0; i < generated_->Count(); ++i)
        (*generated_)[i]->SetTimeValueRate(rate);
}

void TSocialSecurityCalcs::UpdateQuickSelectScenarios()
{
    using Q = TSSQuickSelectType;
    quickSelect_.ClearScenarios();
    const auto& selects = quickSelect_.QuickSelects();
    for (int i = 0; i < generated_->Count(); ++i) {
        TSSScenario* scenario = (*generated_)[i];
        scenario->QuickSelectIds.clear();
        for (int q = 0; q < selects.Count(); ++q) {
            TSSQuickSelectBase* strategy = selects[q];
            const Q type = strategy->SelectType();
            if (strategy->RequiresSpouse() && !data_->IncludeSpouse)
                continue;
            if ((type == Q::qstHighestReal || type == Q::qstLowestReal) &&
                data_->CalcAnalysis != TSSCompareIncomeMethod::sscaTimeValueMoney)
                continue;
            if ((type == Q::qstHighestInvestment || type == Q::qstLowestInvestment) &&
                data_->CalcAnalysis != TSSCompareIncomeMethod::sscaLumpSumInvestment)
                continue;
            if (strategy->Compare(scenario))
                strategy->Tag = i;
        }
    }
    quickSelect_.UpdateScenarioTags();
}

} // namespace qarn::socialsecurity
