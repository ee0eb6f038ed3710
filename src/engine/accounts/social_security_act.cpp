#include "engine/accounts/social_security_act.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "socialsecurity/ss_pia_calc.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using socialsecurity::TSSEstimator;
using SM = TSocialSecurityStartMethod;
using VM = TSocialSecurityValueMethod;

namespace {
QString ssShortDate(DateTime d) { return core::FormatDateTime(core::ProgramFormatSettings().shortDateFormat, d); }
struct Counter {
    int& n;
    explicit Counter(int& c) : n(c) { ++n; }
    ~Counter() { --n; }
};
} // namespace

TSocialSecurityAct::TSocialSecurityAct(TRetireActMgr* aMgr, TRetirePersonBase* aPerson)
    : TRetireAccount(aMgr, aPerson), estimator_(std::make_unique<TSSEstimator>())
{
    calcDetails_ = std::make_unique<TSSCalcDetails>(this);
    if (!aPerson || aPerson->ClientSpouse() == TClientSpouse::csClient)
        data_ = std::make_unique<socialsecurity::TSocialSecurityData>();
}

TSocialSecurityAct::~TSocialSecurityAct() = default;

int TSocialSecurityAct::ActID() const { return person_ && person_->ClientSpouse() == TClientSpouse::csSpouse ? 1 : 0; }

QString TSocialSecurityAct::UniqueName() const { return QStringLiteral("%1_%2").arg(ClassName()).arg(ActID()); }

QString TSocialSecurityAct::ActName(int aWithPerson) const
{
    const QString n = QStringLiteral("Social Security");
    return aWithPerson && person_ ? person_->FirstName() + QLatin1Char(' ') + n : n;
}

QString TSocialSecurityAct::Name() const { return QStringLiteral("Social Security") + GetOwnerSuffix(); }

void TSocialSecurityAct::SetScenario(const socialsecurity::TSocialSecurityData* aData, const socialsecurity::TSSScenario* aScenario)
{
    if (!data_)
        return;
    scenario_.reset();
    if (aData)
        data_->Assign(*aData);
    if (aScenario) {
        scenario_ = std::make_unique<socialsecurity::TSSScenario>(data_.get(), aScenario->OrigClientDate1(), aScenario->OrigSpouseDate1(),
                                                                  aScenario->CurrentYear());
        scenario_->Assign(*aScenario);
    }
    Changed();
}

bool TSocialSecurityAct::analysisHasSpouse() const { return actMgr_ && actMgr_->HasSpouse(); }

TSocialSecurityAct* TSocialSecurityAct::otherAct() const
{
    if (!actMgr_ || !person_)
        return nullptr;
    TRetirePersonBase* other = person_->ClientSpouse() == TClientSpouse::csClient ? actMgr_->SpousePerson() : actMgr_->ClientPerson();
    if (!other)
        return nullptr;
    for (TRetireAccount* a : other->Accounts())
        if (a->RetireAccountType() == TRetireAccountType::ratSS)
            return dynamic_cast<TSocialSecurityAct*>(a);
    return nullptr;
}

TSocialSecurityAct* TSocialSecurityAct::clientAct() const
{
    if (!person_ || person_->ClientSpouse() == TClientSpouse::csClient)
        return const_cast<TSocialSecurityAct*>(this);
    return otherAct();
}

bool TSocialSecurityAct::ScenarioMode() const
{
    if (!person_ || person_->ClientSpouse() == TClientSpouse::csClient)
        return startMethod_ == SM::sssmScenario;
    TSocialSecurityAct* client = clientAct();
    return analysisHasSpouse() && client && client->startMethod_ == SM::sssmScenario;
}

bool TSocialSecurityAct::Active() const
{
    bool active = false;
    const bool spouse = person_ && person_->ClientSpouse() == TClientSpouse::csSpouse;
    if (spouse && ScenarioMode()) {
        TSocialSecurityAct* client = clientAct();
        active = client && client->scenario_ && !client->scenario_->HasErrors() && client->Errors().Count() == 0;
    } else {
        switch (startMethod_) {
        case SM::sssmRetireAge:
        case SM::sssmNoPenalty:
        case SM::sssmManualAge: active = true; break;
        case SM::sssmScenario:
            const_cast<TSocialSecurityAct*>(this)->checkScenario();
            active = scenario_ && !scenario_->HasErrors() && Errors().Count() == 0;
            break;
        case SM::sssmNone: {
            TSocialSecurityAct* other = otherAct();
            active = analysisHasSpouse() && other && other->startMethod_ != SM::sssmNone && person_ &&
                     other->person_->RetireLifeExpectDate() < person_->RetireLifeExpectDate();
            break;
        }
        }
    }
    if (active && ssCalcDepth_ == 0) {
        const_cast<TSocialSecurityAct*>(this)->ensureCalculated();
        active = distStartDate_ < distRequestEndDate_;
    }
    return active;
}

bool TSocialSecurityAct::Dirty() const
{
    if (TRetireAccount::Dirty())
        return true;
    return survivorSource_ && analysisHasSpouse() && survivorSource_->startMethod_ != SM::sssmNone && person_ &&
           survivorSource_->person_->RetireLifeExpectDate() < person_->RetireLifeExpectDate() &&
           survivorSource_->person_->RetireLifeExpectDate() != survivorStartDate_;
}

void TSocialSecurityAct::ensureCalculated()
{
    if (Dirty() && !Calculating() && ssCalcDepth_ == 0)
        Calculate();
}

void TSocialSecurityAct::checkScenario()
{
    if (!scenario_ || !data_)
        return;
    Errors().Clear();
    for (int c = 0; c < (analysisHasSpouse() ? 2 : 1); ++c) {
        const TClientSpouse cs = c == 0 ? TClientSpouse::csClient : TClientSpouse::csSpouse;
        TRetirePersonBase* p = actMgr_ ? actMgr_->GetPerson(cs) : nullptr;
        if (!p)
            continue;
        const DateTime scenarioDOB = data_->GetPerson(cs).DOB();
        if (scenarioDOB.dayNumber() != p->DOB().dayNumber() && (c == 0 || data_->IncludeSpouse))
            Errors().Add(
                TRetireMsgType::rmtError, TRetireMessageOccurs::rmoNA, Name(),
                core::Format(
                    QStringLiteral(
                        "The %s's date of birth (DOB) for the Social Security scenario (%s) does not match the DOB for this analysis (%s)."),
                    {c == 0 ? QStringLiteral("Client") : QStringLiteral("Spouse"), ssShortDate(scenarioDOB), ssShortDate(p->DOB())}));
    }
    if (data_->IncludeSpouse != analysisHasSpouse())
        Errors().Add(
            TRetireMsgType::rmtError, TRetireMessageOccurs::rmoNA, Name(),
            data_->IncludeSpouse
                ? QStringLiteral("The Social Security scenario includes a spouse and this analysis does not include a spouse.")
                : QStringLiteral("The Social Security scenario does not includes a spouse and this analysis does include a spouse."));
}

void TSocialSecurityAct::giveEstimatorInputs()
{
    TSSEstimator& e = *estimator_;
    TRetirePersonBase& p = *person_;
    e.SetAnnualIncome(Cents(p.AnnualIncome().toExtended()));
    e.SetDOB(p.DOB());
    e.SetRetireAgeInt(p.RetireAgeInt());
    e.SetRetireMonth(p.RetireMonth());
    e.SetRetireDate(p.RetireDate());
    e.SetRaises(p.Raises());
    e.SetRaiseMethod(p.RaiseMethod());
    e.SetRaiseStartDate(p.RaiseStartDate());
    e.SetRaiseDayOfTheYear(p.RaiseDayOfTheYear());
    e.SetIncomeYears(numIncomeYears_);
    e.SetStartMethod(startMethod_);
    e.SetPreRetirePercentCOLA(preRetirePercentCOLA_);
    e.SetUseMinimumRaise(useMinimumRaise_);
    e.SetMinimumAnnualRaise(minimumAnnualRaise_);
    if (startMethod_ == SM::sssmManualAge)
        e.SetManualStartAge(manualStartAge_);
    e.SetValueMethod(valueMethod_);
    if (valueMethod_ == VM::ssvmCalculate)
        e.SetPercentOfCalcValue(percentOfCalcValue_);
    else
        e.SetManualValue(manualValue_);
    double cola = p.PreRetireCOLA();
    if (hasMaxRetireCOLA_)
        cola = std::min(cola, maxRetireCOLA_);
    e.SetRetireCOLA(cola);
}

void TSocialSecurityAct::Calculate()
{
    Counter depth(ssCalcDepth_);
    CalcDepth calc(calcDepth_);
    Errors().Clear();
    if (!person_ || !Active()) {
        MonthlyValues().Clear();
        distStartDate_ = distRequestEndDate_ = DateTime();
        lastMonthDate_ = DateTime(-1.0);
        EndCalculate();
        return;
    }
    MonthlyValues().Clear();
    TRetireAccount::Calculate();
    retireDate_ = person_->RetireDate();
    initialValue_ = claimedPIA_ = unclaimedAtDeath_ = Money();
    if (ScenarioMode()) {
        survivorApplies_ = false;
        survivorSource_ = nullptr;
        TSocialSecurityAct* client = clientAct();
        socialsecurity::TSSScenario* scenario = client ? client->scenario_.get() : nullptr;
        if (scenario) {
            const bool spouse = person_->ClientSpouse() == TClientSpouse::csSpouse;
            if (spouse) {
                if (client->TRetireAccount::Dirty())
                    client->Calculate();
                const auto& incomes = scenario->Spouse().Incomes();
                startDate_ = scenario->Spouse().IncomeStartDate();
                if (incomes.Count() > 0)
                    initialValue_ = Money::fromDouble(incomes[0].Income());
                addScenarioMonths(incomes);
            } else {
                if (!scenario->HasErrors()) {
                    scenario->Calculate();
                    checkScenario();
                }
                if (scenario->HasErrors() || Errors().Count() > 0) {
                    addEstimatedMonths(ssStartAge_);
                } else {
                    const auto& incomes = scenario->Client().Incomes();
                    if (incomes.Count() > 0)
                        initialValue_ = Money::fromDouble(incomes[0].Income());
                    addScenarioMonths(incomes);
                }
                startDate_ = scenario->Client().IncomeStartDate();
            }
            distStartDate_ = std::max(person_->RetireDate(), startDate_);
            ssStartAge_ = core::CalculateAge(person_->DOB(), distStartDate_);
            distRequestEndDate_ = MonthlyValues().Count() > 0 ? MonthlyValues().Last()->Date() : DateTime(-1.0);
        } else {
            distRequestEndDate_ = startDate_ = DateTime();
            ssStartAge_ = 0;
        }
    } else {
        giveEstimatorInputs();
        TSSEstimator& e = *estimator_;
        ssStartAge_ = e.StartAge();
        startDate_ = e.StartDate();
        penaltyPercent_ = e.PenaltyPercent();
        penaltyDollar_ = e.PenaltyDollar();
        initialValue_ = e.MonthlyValue();
        claimedPIA_ = e.ClaimedPIA();
        const DateTime death = person_->RetireLifeExpectDate();
        unclaimedAtDeath_ = startDate_ > death ? e.UnclaimedBenefitAtDeath(death) : Money();
        distStartDate_ = std::max(person_->RetireDate(), startDate_);
        distRequestEndDate_ = person_->RetireLifeExpectDate();
        double cola = person_->RetireCOLA();
        if (hasMaxRetireCOLA_)
            cola = std::min(cola, maxRetireCOLA_);
        colaFactor_ = 1.0 + cola / 100.0;
        addEstimatedMonths(ssStartAge_);
        survivorSource_ = nullptr;
        survivorApplies_ = false;
        TSocialSecurityAct* other = analysisHasSpouse() ? otherAct() : nullptr;
        if (other && person_->RetireLifeExpectDate() > other->person_->RetireLifeExpectDate()) {
            survivorSource_ = other;
            survivorStartDate_ = other->person_->RetireLifeExpectDate();
            survivorApplies_ = other->includeSurvivorBene_;
            // Taken, as an own benefit is, once both are retired: from the month after the death,
            // or the month 60 is attained, or the first month after the survivor's retirement,
            // whichever is last, and reduced for the age in that month.
            survivorFirstMonth_ = std::max({core::FirstDayOfNextMonth(survivorStartDate_),
                                            socialsecurity::SSSurvivorFirstMonth(person_->DOB()),
                                            core::FirstDayOfNextMonth(person_->RetireDate())});
            if (survivorApplies_)
                survivorFactor_ = socialsecurity::SSSurvivorAgeFactor(person_->DOB(), survivorFirstMonth_);
        } else {
            survivorStartDate_ = person_->RetireLifeExpectDate() + 1.0;
        }
    }
    lastMonthDate_ = MonthlyValues().Count() > 0 ? MonthlyValues().Last()->Date() : DateTime(-1.0);
    EndCalculate();
}

const TSocialSecurityAct::EstimatedMonthDates& TSocialSecurityAct::estimatedMonthDates()
{
    EstimatedMonthDates& m = monthDates_;
    const DateTime dob = person_->DOB(), retire = person_->RetireDate(), lifeExpect = person_->RetireLifeExpectDate();
    const double retireAge = person_->RetireAgeDbl();
    if (m.DOB == dob && m.RetireDate == retire && m.LifeExpect == lifeExpect && m.RetireAge == retireAge)
        return m;
    m.DOB = dob, m.RetireDate = retire, m.LifeExpect = lifeExpect, m.RetireAge = retireAge;
    m.Dates.clear();
    m.Ages.clear();
    m.Months.clear();
    DateTime d = retire;
    double age = retireAge;
    while (d <= lifeExpect) {
        m.Dates.push_back(d);
        m.Ages.push_back(age);
        m.Months.push_back(core::MonthOf(d));
        d = core::NextMonthLastDay(d, 1);
        age = core::CalculateAge(dob, d);
    }
    return m;
}

void TSocialSecurityAct::addEstimatedMonths(double aStartAge)
{
    TActRetireMonths& months = MonthlyValues();
    Money amount = initialValue_;
    const EstimatedMonthDates& dates = estimatedMonthDates();
    const DateTime startMonthEnd = core::LastDayOfMonth(startDate_);
    for (std::size_t k = 0; k < dates.Dates.size(); ++k) {
        const DateTime d = dates.Dates[k];
        const double age = dates.Ages[k];
        // A benefit raised by the cost of living is paid in whole dollars, rounded down.
        if (d > startMonthEnd && months.Count() >= 2 && dates.Months[k] == 1 && d >= startDate_)
            amount = socialsecurity::SSBenefitRoundDown(Money::fromDouble(amount.toExtended() * colaFactor_));
        const bool hadRecord = months.Count() > 0;
        const int i = months.AddMonth(1.0, 0, Money(), age, d);
        if (age >= aStartAge && hadRecord)
            months.Items(i).SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, amount);
    }
}

void TSocialSecurityAct::addScenarioMonths(const socialsecurity::TSSMonthlyIncomes& aIncomes)
{
    if (aIncomes.Count() == 0)
        return;
    TActRetireMonths& months = MonthlyValues();
    DateTime d = core::NextMonthLastDay(person_->RetireDate(), 1);
    double age = person_->RetireAgeDbl();
    const DateTime lifeExpect = person_->RetireLifeExpectDate();
    const auto ymdFirst = core::DecodeDate(d);
    int next = 0;
    bool started = false;
    if (aIncomes[0].Year() * 12 + aIncomes[0].Month() < ymdFirst.year * 12 + ymdFirst.month) {
        next = -1;
        for (int i = 0; i < aIncomes.Count(); ++i)
            if (aIncomes[i].Year() * 12 + aIncomes[i].Month() >= ymdFirst.year * 12 + ymdFirst.month) {
                next = i;
                break;
            }
    }
    while (d <= lifeExpect) {
        const auto ymd = core::DecodeDate(d);
        Money income;
        if (next >= 0 && next < aIncomes.Count()) {
            if (!started && aIncomes[next].Year() == ymd.year && aIncomes[next].Month() == ymd.month)
                started = true;
            if (started)
                income = Money::fromDouble(aIncomes[next++].Income());
        }
        const int i = months.AddMonth(1.0, 0, Money(), age, d);
        months.Items(i).SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, income);
        const DateTime n = core::NextMonthLastDay(d, 1);
        age += (n - d) / (core::IsLeapYearOf(n) ? 366.0 : 365.0);
        d = n;
    }
}

Money TSocialSecurityAct::RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable)
{
    ensureCalculated();
    aPercentTaxable = taxableFraction_;
    if (aContext.Date > lastMonthDate_)
        return Money();
    TActRetireMonth* m = MonthlyValues().ItemByDate(aContext.Date);
    Money income = m ? Cents(m->TotalDist().toExtended()) : Money();
    if (survivorApplies_ && survivorSource_ && aContext.Date >= survivorFirstMonth_) {
        Money survivor = survivorSource_->SurvivorBenefit(survivorFactor_);
        const int n = core::CountDOYBetween(survivorStartDate_, aContext.Date, 1, 1);
        if (n > 0)
            survivor = Cents(survivor.toExtended() * std::pow(static_cast<long double>(colaFactor_), n));
        survivor = socialsecurity::SSBenefitRoundDown(survivor);
        if (survivor > income) {
            income = survivor;
            if (m)
                m->SetDistNoBalanceAdj(TRetireAccountRequestType::rartRequired, income);
        }
    }
    return income;
}

Money TSocialSecurityAct::SurvivorBenefit(double aAgeFactor)
{
    ensureCalculated();
    if (unclaimedAtDeath_ > Money())
        return socialsecurity::SSSurvivorBenefit(Money(), unclaimedAtDeath_, aAgeFactor);
    TActRetireMonths& months = MonthlyValues();
    Money last = months.Count() > 0 ? Cents(months.Last()->TotalDist().toExtended()) : Money();
    if (last <= Money())
        last = claimedBenefitAtDeath();
    if (last <= Money())
        return Money();
    // The PIA raised by the same cost-of-living increases as the last payment.
    const Money pia = initialValue_ > Money() ? Cents(last.toExtended() * claimedPIA_.toExtended() / initialValue_.toExtended()) : Money();
    return socialsecurity::SSSurvivorBenefit(last, pia, aAgeFactor);
}

Money TSocialSecurityAct::claimedBenefitAtDeath() const
{
    // Claimed while still working and dead before retiring: no month of the projection pays it,
    // yet the claim was made, and a widow(er)'s benefit rests on it (42 U.S.C. 402(e)(1), (2)(D)),
    // raised by the increases of each January after the claim up to the death.
    const DateTime death = person_ ? person_->RetireLifeExpectDate() : DateTime();
    if (initialValue_ <= Money() || startDate_.serial() <= 0 || startDate_ > death)
        return Money();
    Money amount = initialValue_;
    for (int year = core::YearOf(startDate_) + 1; core::EncodeDate(year, 1, 31) <= death; ++year)
        amount = socialsecurity::SSBenefitRoundDown(Money::fromDouble(amount.toExtended() * colaFactor_));
    return amount;
}

double TSocialSecurityAct::SurvivorBenefitFactor(int aBirthYear, double aAge)
{
    // The survivor full retirement age of the birth year (65 before 1940, 66 for 1945-1956, 67 from
    // 1962, in steps of two months between), and 28.5 % spread evenly over the months from 60 to
    // it, so that 60 gives exactly 71.5 % (20 CFR 404.410).
    const int fraMonths = socialsecurity::SSFRAMonths(aBirthYear + 62, 1939);
    const int monthsEarly = static_cast<int>(std::ceil((fraMonths - aAge * 12.0) - 1e-9));
    return socialsecurity::SSSurvivorFactor(monthsEarly, fraMonths);
}

double TSocialSecurityAct::FRA() const { return person_ ? TSSEstimator::CalcSSFullRetireAge(person_->DOB()) : 0.0; }

QString TSocialSecurityAct::EstimateLeavesOut()
{
    if (!person_ || ScenarioMode() || !Active())
        return QString();
    const DateTime start = StartDate();
    if (start.serial() <= 0 || start >= estimator_->SSFullRetireDate() || person_->RetireDate() < start)
        return QString();
    return QStringLiteral(
               "The estimate pays the benefit in full from %1, before full retirement age, while still working: it leaves out the earnings "
               "test (benefits withheld for earnings above the yearly limit, the recomputation at full retirement age and the repayment of "
               "amounts withheld). The Social Security claiming models include it.")
        .arg(ssShortDate(start));
}

QString TSocialSecurityAct::EstimateNotes()
{
    QStringList notes;
    if (person_ && !ScenarioMode() && Active() && estimator_->StartMoved())
        notes << QStringLiteral("The start age chosen has passed: the benefit is taken as claimed in %1 at %2, reduced for the age then "
                                "(a claim takes effect no earlier than the month it is filed).")
                     .arg(core::FormatDateTime(QStringLiteral("mmmm yyyy"), StartDate()),
                          core::Format(QStringLiteral("%.0m"), {InitialValue()}));
    if (const QString leftOut = EstimateLeavesOut(); !leftOut.isEmpty())
        notes << leftOut;
    // A widow(er)'s survivor benefit and the own PIA of the Social Security window are the
    // claiming models' alone: the estimate works from the pay of this analysis.
    if (data_ && person_ && !ScenarioMode() && !analysisHasSpouse() && Active() && data_->Client().HasWidowBenes &&
        data_->Client().PredeceasedPIA > Money()) {
        QString own;
        if (data_->Client().PIA() > Money())
            own = core::Format(QStringLiteral(", where the Social Security window has a PIA of %.0m"), {data_->Client().PIA()});
        notes << core::Format(
            QStringLiteral("The estimate leaves out the survivor benefit on the deceased spouse's record (a PIA of %.0m) and "
                           "estimates the own benefit from the pay%s. The Social Security claiming models include both."),
            {data_->Client().PredeceasedPIA, own});
    }
    return notes.join(QLatin1Char(' '));
}

Money TSocialSecurityAct::SSIncomeAtAge(double aAge)
{
    ensureCalculated();
    if (!person_)
        return Money();
    // An account that is not active never handed the person to the estimator.
    giveEstimatorInputs();
    estimator_->SetStartMethod(SM::sssmManualAge);
    estimator_->SetManualStartAge(aAge);
    const Money v = estimator_->MonthlyValue();
    Calculate();
    return v;
}

QString TSocialSecurityAct::StartAgeDescrip()
{
    const QString age = core::GetYearsDescription(SSStartAge());
    switch (startMethod_) {
    case SM::sssmRetireAge: return core::Format(QStringLiteral("%s (%s)"), {QStringLiteral("Retirement or 62 (Latter of)"), age});
    case SM::sssmNoPenalty: return core::Format(QStringLiteral("%s (%s)"), {QStringLiteral("Age No Penalty Occurs"), age});
    case SM::sssmManualAge: return age;
    default: return QStringLiteral("N/A");
    }
}

double TSocialSecurityAct::SSStartAge()
{
    ensureCalculated();
    return ssStartAge_;
}

DateTime TSocialSecurityAct::StartDate()
{
    ensureCalculated();
    return startDate_;
}

double TSocialSecurityAct::PenaltyPercent()
{
    ensureCalculated();
    return penaltyPercent_;
}

Money TSocialSecurityAct::PenaltyDollar()
{
    ensureCalculated();
    return penaltyDollar_;
}

Money TSocialSecurityAct::InitialValue()
{
    ensureCalculated();
    return initialValue_;
}

void TSocialSecurityAct::Assign(const TRetireAccount& aSource)
{
    TRetireAccount::Assign(aSource);
    const auto* s = dynamic_cast<const TSocialSecurityAct*>(&aSource);
    if (!s || s == this)
        return;
    startMethod_ = s->startMethod_;
    valueMethod_ = s->valueMethod_;
    manualValue_ = s->manualValue_;
    manualStartAge_ = s->manualStartAge_;
    numIncomeYears_ = s->numIncomeYears_;
    preRetirePercentCOLA_ = s->preRetirePercentCOLA_;
    hasMaxRetireCOLA_ = s->hasMaxRetireCOLA_;
    maxRetireCOLA_ = s->maxRetireCOLA_;
    percentOfCalcValue_ = s->percentOfCalcValue_;
    percentTaxable_ = s->percentTaxable_;
    taxableFraction_ = s->taxableFraction_;
    useMinimumRaise_ = s->useMinimumRaise_;
    minimumAnnualRaise_ = s->minimumAnnualRaise_;
    includeSurvivorBene_ = s->includeSurvivorBene_;
    ssStartAge_ = s->ssStartAge_;
    startDate_ = s->startDate_;
    penaltyPercent_ = s->penaltyPercent_;
    penaltyDollar_ = s->penaltyDollar_;
    initialValue_ = Money::fromUnits(s->initialValue_.raw() / Money::Scale);
    claimedPIA_ = s->claimedPIA_;
    unclaimedAtDeath_ = s->unclaimedAtDeath_;
    colaFactor_ = s->colaFactor_;
    survivorApplies_ = s->survivorApplies_;
    survivorStartDate_ = s->survivorStartDate_;
    survivorFirstMonth_ = s->survivorFirstMonth_;
    survivorFactor_ = s->survivorFactor_;
    distRequestEndDate_ = s->distRequestEndDate_;
    estimator_->Assign(*s->estimator_);
    if (data_ && s->data_)
        SetScenario(s->data_.get(), s->scenario_.get());
    Changed();
}

#define QARN_SS_SETTER(Name, Type, field, differs, extra)                                                                                  \
    void TSocialSecurityAct::Name(Type aValue)                                                                                             \
    {                                                                                                                                      \
        if (!(differs))                                                                                                                    \
            return;                                                                                                                        \
        field = aValue;                                                                                                                    \
        extra;                                                                                                                             \
        Changed();                                                                                                                         \
    }
QARN_SS_SETTER(SetStartMethod, TSocialSecurityStartMethod, startMethod_, aValue != startMethod_, (void)0)
QARN_SS_SETTER(SetValueMethod, TSocialSecurityValueMethod, valueMethod_, aValue != valueMethod_, (void)0)
QARN_SS_SETTER(SetManualValue, Money, manualValue_, core::CurrencyDiffers(aValue, manualValue_), (void)0)
QARN_SS_SETTER(SetManualStartAge, double, manualStartAge_, RoundTo(aValue, 4) != RoundTo(manualStartAge_, 4), (void)0)
QARN_SS_SETTER(SetNumIncomeYears, int, numIncomeYears_, aValue != numIncomeYears_, (void)0)
QARN_SS_SETTER(SetPreRetirePercentCOLA, double, preRetirePercentCOLA_, core::FloatsDiffer(aValue, preRetirePercentCOLA_), (void)0)
QARN_SS_SETTER(SetHasMaxRetireCOLA, bool, hasMaxRetireCOLA_, aValue != hasMaxRetireCOLA_, (void)0)
QARN_SS_SETTER(SetMaxRetireCOLA, double, maxRetireCOLA_, core::FloatsDiffer(aValue, maxRetireCOLA_), (void)0)
QARN_SS_SETTER(SetPercentOfCalcValue, double, percentOfCalcValue_, core::FloatsDiffer(aValue, percentOfCalcValue_), (void)0)
QARN_SS_SETTER(SetPercentTaxable, double, percentTaxable_, core::FloatsDiffer(aValue, percentTaxable_), taxableFraction_ = aValue / 100.0)
QARN_SS_SETTER(SetUseMinimumRaise, bool, useMinimumRaise_, aValue != useMinimumRaise_, (void)0)
QARN_SS_SETTER(SetMinimumAnnualRaise, double, minimumAnnualRaise_, core::FloatsDiffer(aValue, minimumAnnualRaise_), (void)0)
QARN_SS_SETTER(SetIncludeSurvivorBene, bool, includeSurvivorBene_, aValue != includeSurvivorBene_, (void)0)
#undef QARN_SS_SETTER

// --- report details ---

void TSSCalcDetails::Update()
{
    TSocialSecurityAct& a = *act_;
    TSSEstimator& e = a.Estimator();
    TRetirePersonBase* p = a.Person();
    CurrentBenefitNote = core::Format(QStringLiteral("Your estimated monthly benefit amount, beginning at age %s in %d, is %.0m."),
                                      {core::GetYearsDescription(a.SSStartAge()), core::YearOf(a.StartDate()), a.InitialValue()});
    BenefitAtAgesNote = core::Format(
        QStringLiteral(
            "Below are estimated benefit amounts for retirement at 3 different ages, including your normal (or full) retire age (%s). Values are shown in future (inflated) dollars."),
        {core::GetYearsDescription(a.FRA())});
    COLA = e.RetireCOLA();
    socialsecurity::TSSPIACalcDetails details;
    if (p) {
        PIAValue = Cents(TSSEstimator::CalcSSIncome(p->BirthYear() + 62, e.PreRetirePercentCOLA() / 100.0, e.AIME(), details).toExtended());
        PIANote = core::Format(
            QStringLiteral(
                "The PIA (Primary Insurance Amount) is the sum of the three separate percentages of portions of the AIME. The points at which those percentages change are referred to as bend points. Projected bend points are 90%% of the first %m, 32%% of the amount between %m and %m, and 15%% of anything above that amount. The bend points are provided by the Social Security Administration. For years in the future QARN projects the bend points based off of previous averages."),
            {details.Tier1High, details.Tier1High, details.Tier2High});
    }
    auto& earnings = e.AIMECalc().Earnings();
    if (earnings.Count() > 0) {
        AIMEValue = e.AIME();
        int years = 0;
        for (int i = 0; i < earnings.Count(); ++i)
            if (earnings[i].SSEarnings > Money())
                ++years;
        AIMENote = core::Format(
            QStringLiteral(
                "The AIME (Averaged Indexed Monthly Earnings) is the sum of the highest 35 annual earnings (less years are used if there is insufficient work history). Years before age 60 are indexed. The total is divided by 420 (35 years x 12 months) for the final AIME value. The total earning years used for this projection are %d."),
            {years});
    }
    Age62Value = FRAValue = Age70Value = Money();
    const auto method = e.StartMethod();
    const double startAge = e.StartAge();
    struct Restore {
        TSocialSecurityAct& act;
        TSSEstimator& est;
        TSocialSecurityStartMethod method;
        double age;
        ~Restore()
        {
            est.SetStartMethod(method);
            est.SetManualStartAge(age);
            act.Calculate();
        }
    } restore{a, e, method, startAge};
    e.SetStartMethod(TSocialSecurityStartMethod::sssmManualAge);
    const double now = p ? p->CurrentAge() : 0;
    if (now < 62) {
        e.SetManualStartAge(62);
        Age62Value = e.MonthlyValue();
    }
    if (a.FRA() > now) {
        e.SetManualStartAge(a.FRA());
        FRAValue = e.MonthlyValue();
    }
    e.SetManualStartAge(70);
    Age70Value = e.MonthlyValue();
    auto fmt = [](Money v) { return v > Money() ? core::Format(QStringLiteral("%.0m"), {v}) : QStringLiteral("N/A"); };
    Age62ValueFormatted = fmt(Age62Value);
    FRAValueFormatted = fmt(FRAValue);
    Age70ValueFormatted = fmt(Age70Value);
    int fraYears = 0, fraMonths = 0;
    if (p)
        TSSEstimator::CalcSSFullRetireAge(p->DOB(), fraYears, fraMonths);
    FRAShortDescrip = QStringLiteral("Age %1").arg(fraYears);
    if (fraMonths != 0)
        FRAShortDescrip += QStringLiteral("y %1m").arg(fraMonths);
    FRAShortDescrip += QStringLiteral(" (FRA)");
}

} // namespace qarn::engine
