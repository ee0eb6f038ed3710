#include "engine/pension/db_account_options.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/db_option_table.h"
#include "platform/script/script_engine.h"

#include <algorithm>
#include <cmath>

namespace qarn::engine {

using namespace plans;

static Money moneyRound(long double aValue) { return Cents(aValue); }

TDBActBaseOption::TDBActBaseOption(TDBAccount* aDBAct, TDBPlanBaseOption* aPlanOption, std::function<void()> aOnChange)
    : dbAct_(aDBAct), planOption_(aPlanOption), onChange_(std::move(aOnChange)), monthlyValues_(aDBAct)
{
    if (auto* o = dynamic_cast<TDBPlanOption*>(aPlanOption); o && o->EditSpousePercent)
        spousePercent_ = o->SpousePercent;
    // The option's script names "Person" and "Option", so they are handed over before its first
    // compile; the plan option may outlive this option, so it finds the option through the account.
    if (planOption_ && aDBAct)
        planOption_->OnBeforeCompile = [account = script::HostWatch<TDBAccount>(aDBAct)](TDBPlanBaseOption& aSender,
                                                                                         script::TatPascalScripter&) {
            if (TDBAccount* a = account.get())
                for (int i = 0; i < a->Options().Count(); ++i)
                    if (a->Options().Items(i)->PlanOption() == &aSender)
                        a->Options().Items(i)->IniScirpting();
        };
}

bool TDBActBaseOption::Customized() const
{
    if (!calcPercentOfPrimary_ || !calcMonthlyDollar_ || !calcClientDollar_ || !calcClientPercent_)
        return true;
    if (!calcSpouseDollar_)
        return !EditSpouseDollar();
    if (!calcSpousePercent_)
        return !EditSpousePercent();
    return false;
}

int TDBActBaseOption::CustomizedValues() const
{
    int bits = 0;
    if (!calcPercentOfPrimary_)
        bits |= 1;
    if (!calcMonthlyDollar_)
        bits |= 2;
    if (!calcClientDollar_)
        bits |= 4;
    if (!calcClientPercent_)
        bits |= 8;
    if (!calcSpouseDollar_)
        bits |= 16;
    if (!calcSpousePercent_)
        bits |= 32;
    return bits;
}

void TDBActBaseOption::Calculate()
{
    ResetRequests();
    IniScirpting();
    totalRetireDist_ = Money();
}

void TDBActBaseOption::IniScirpting()
{
    if (!planOption_ || !planOption_->Scripted)
        return;
    script::TatPascalScripter& engine = planOption_->GetScripter(false);
    if (TRetirePersonBase* person = dbAct_ ? dbAct_->Person() : nullptr) {
        const script::Value value = PersonScriptValue(engine, *person);
        if (value.rawInt() != 0)
            engine.AddObjectValue(plans::STR_SCRIPT_PERSON, value);
    }
    // Without the pension-account library the option's script has no class to name it by.
    if (script::TatClass* cls = engine.ClassOfType(std::type_index(typeid(*this))))
        engine.AddObjectValue(QStringLiteral("Option"), engine.ObjectValueOf(dynamic_cast<void*>(this), cls));
}

void TDBActBaseOption::AssignTo(TDBActBaseOption& aDest) const
{
    aDest.annualIncomes_ = annualIncomes_;
    aDest.calcMonthlyDollar_ = calcMonthlyDollar_, aDest.calcClientDollar_ = calcClientDollar_;
    aDest.calcSpouseDollar_ = calcSpouseDollar_, aDest.calcClientPercent_ = calcClientPercent_;
    aDest.calcSpousePercent_ = calcSpousePercent_;
    aDest.percentOfPrimary_ = percentOfPrimary_;
    aDest.monthlyValue_ = monthlyValue_, aDest.clientValue_ = clientValue_;
    aDest.customClientPercent_ = customClientPercent_, aDest.spousePercent_ = spousePercent_;
    aDest.calcSpouseValue_ = calcSpouseValue_, aDest.customSpouseValue_ = customSpouseValue_;
    aDest.monthlyValues_.Assign(monthlyValues_);
    aDest.totalRetireDist_ = totalRetireDist_;
}

void TDBActBaseOption::InitVisible() { Visible = !(planOption_ && planOption_->ScriptErrorOccurred()); }

void TDBActBaseOption::ClearCustomization()
{
    calcMonthlyDollar_ = calcClientDollar_ = calcClientPercent_ = calcSpouseDollar_ = true;
    auto* o = dynamic_cast<TDBPlanOption*>(planOption_);
    calcSpousePercent_ = !(o && o->EditSpousePercent);
}

bool TDBActBaseOption::IsPrimary() const { return dynamic_cast<const TDBActPrimaryOption*>(this) != nullptr; }

TDBActBaseOption* TDBActBaseOption::primary() const { return dbAct_->PrimaryOption(); }

bool TDBActBaseOption::runRoutine(int aProc)
{
    if (!hasRoutine(aProc))
        return false;
    scripting::TScriptedVariables vars;
    planOption_->ExecScriptMethod(aProc, vars);
    switch (aProc) {
    case dboscPercentOfPrmary:
    case dboscCalcClientPercent:
    case dboscCalcSpousePercent:
    case dboscCalcSpouseDollar:
    case dboscCalcMinDist:
    case dboscAfterCalcOption: reportScriptError(); break;
    default: break;
    }
    return true;
}

void TDBActBaseOption::reportScriptError()
{
    if (planOption_->ScriptErrorOccurred())
        dbAct_->Errors().Add(TRetireMsgType::rmtError, TRetireMessageOccurs::rmoNA,
                             dbAct_->DBPlan() ? dbAct_->DBPlan()->PlanName : QString(), planOption_->ScriptErrorMsg());
}

Money TDBActBaseOption::MonthlyValue()
{
    dbAct_->ensure();
    return monthlyValue_;
}

void TDBActBaseOption::SetMonthlyValue(Money aValue)
{
    if (!calcMonthlyDollar_ && dbAct_->Plan() && dbAct_->Plan()->CustomPensionCalcs().Calculating())
        return;
    monthlyValue_ = std::max(moneyRound(aValue.toExtended()), Money());
    preDivorceMonthlyValue_ = monthlyValue_;
    if (dbAct_->IsCalculating()) {
        const int active = planOption_ ? planOption_->ActiveProc() : dboscNone;
        if (active != dboscCalcMonthlyDollar && active != dboscAfterCalcOption) {
            if (!scriptRunning())
                runRoutine(dboscAfterCalcMonthly);
            CalcClientAndSpouseValues();
        }
    } else if (!scriptRunning()) {
        calcPercentOfPrimary_ = true;
        calcMonthlyDollar_ = false;
        changed();
    }
}

void TDBActBaseOption::SetAnnualValue(Money aValue) { SetMonthlyValue(moneyRound(aValue.toExtended() / 12)); }

Money TDBActBaseOption::PreDivorceReductMonthlyValue()
{
    dbAct_->ensure();
    return preDivorceMonthlyValue_;
}

void TDBActBaseOption::SetPreDivorceReductMonthlyValue(Money aValue)
{
    if (!scriptRunning() && !(dbAct_->Plan() && dbAct_->Plan()->CustomPensionCalcs().Calculating()))
        throw core::EQARNError(QStringLiteral("Unable to set Option's Minimum Account Distribution value. Script is not running"));
    preDivorceMonthlyValue_ = aValue;
}

Money TDBActBaseOption::MonthlyDivorceReduct()
{
    dbAct_->ensure();
    return monthlyDivorceReduct_;
}

Money TDBActBaseOption::ClientValue()
{
    dbAct_->ensure();
    return clientValue_;
}

void TDBActBaseOption::SetClientValue(Money aValue)
{
    if (!scriptRunning() && !(dbAct_->Plan() && dbAct_->Plan()->CustomPensionCalcs().Calculating())) {
        calcClientDollar_ = false;
        calcClientPercent_ = true;
        changed();
    }
    clientValue_ = aValue;
}

double TDBActBaseOption::ClientPercent()
{
    if (!calcClientPercent_)
        return customClientPercent_;
    if (hasRoutine(dboscCalcClientPercent) || hasRoutine(dboscCalcClientDollar))
        return scriptedClientPercent_;
    auto* o = dynamic_cast<TDBPlanOption*>(planOption_);
    if (!o)
        return 100;
    if (calcClientDollar_)
        return o->ClientPercent;
    return monthlyValue_ > Money() ? RoundTo(clientValue_.toDouble() / monthlyValue_.toDouble() * 100, 4) : 0;
}

void TDBActBaseOption::SetClientPercent(double aValue)
{
    const bool running = scriptRunning();
    if (!running && !dbAct_->Loading()) {
        calcClientPercent_ = false;
        calcClientDollar_ = true;
    }
    (running ? scriptedClientPercent_ : customClientPercent_) = aValue;
    if (!running)
        changed();
}

double TDBActBaseOption::SpousePercent()
{
    if (!calcSpousePercent_)
        return spousePercent_;
    if (!scriptRunning())
        runRoutine(dboscCalcSpousePercent);
    return calcSpouseDollar_ ? planOption_->SpousePercent : spousePercent_;
}

Money TDBActBaseOption::SpouseValue()
{
    dbAct_->ensure();
    return calcSpouseDollar_ ? calcSpouseValue_ : customSpouseValue_;
}

Money TDBActBaseOption::MonthlyCost() { return primary()->MonthlyValue() - MonthlyValue(); }

bool TDBActBaseOption::IsHighestMonthlyValue()
{
    const Money mine = MonthlyValue();
    auto& list = dbAct_->Options();
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i) != this && list.Items(i)->MonthlyValue() > mine)
            return false;
    return true;
}

Money TDBActBaseOption::GetClientValueFromBothValue(Money aAmount)
{
    const double pct = ClientPercent();
    if (pct < 0)
        return primary()->MonthlyValue();
    return moneyRound(pct / 100 * aAmount.toExtended());
}

Money TDBActBaseOption::GetSpouseValueFromBothValue(Money aAmount)
{
    const double pct = SpousePercent();
    if (pct < 0)
        return primary()->MonthlyValue();
    return moneyRound(pct / 100 * aAmount.toExtended());
}

Money TDBActBaseOption::CalcDivorceReduce(Money aPreDivorce)
{
    switch (dbAct_->DivorceReduceMethod()) {
    case 1: return moneyRound(aPreDivorce.toExtended() * dbAct_->DivorceFraction());
    case 2: return std::min(aPreDivorce, dbAct_->DivorceReduceDollar());
    case 3: {
        const double yos = dbAct_->CreditingYOS();
        if (yos <= 0)
            return Money();
        return moneyRound(std::min(dbAct_->DivorcePercentYOS() / yos, 1.0) * aPreDivorce.toExtended() * dbAct_->DivorceFraction());
    }
    default: return Money();
    }
}

QString TDBActBaseOption::GetPresonSetPercentErrorMsg(bool aClient, double& aValue, double aMinimum, double aMaximum)
{
    const QString who = aClient ? QStringLiteral("client's") : QStringLiteral("spouse's");
    if (aValue > aMaximum) {
        aValue = aMaximum;
        return QStringLiteral("The %1 percent is above the maximum allowed value of %2. The percentage has been set to the "
                              "maximum value.")
            .arg(who, core::TrimmedPercent(aValue, 4));
    }
    if (aValue < aMinimum && aValue != -1) {
        aValue = aMinimum;
        return QStringLiteral("The %1 percent is below the minimum allowed value of %2. The percentage has been set to the "
                              "minimum value.")
            .arg(who, core::TrimmedPercent(aValue, 4));
    }
    return {};
}

void TDBActBaseOption::SetSpousePercent(double aValue, QString& aMessage)
{
    aMessage.clear();
    if (scriptRunning()) {
        if (calcSpousePercent_)
            planOption_->SpousePercent = aValue;
        else
            spousePercent_ = aValue;
        return;
    }
    if (hasRoutine(dboscCalcSpousePercent) || hasRoutine(dboscCalcSpouseDollar))
        throw core::EQARNError(QStringLiteral("%1: %2: Setting spouse percent is scripted and cannot be assigned.")
                                   .arg(dbAct_->DBPlan() ? dbAct_->DBPlan()->PlanName : QString(), Name()));
    calcSpousePercent_ = false;
    calcSpouseDollar_ = true;
    double low = 0, high = 100;
    auto* o = dynamic_cast<TDBPlanOption*>(planOption_);
    if (o && o->Scripted && hasRoutine(dboscPercentOfPrmary)) {
        low = o->MinCustomSpousePercent;
        high = o->MaxCustomSpousePercent;
    }
    aMessage = GetPresonSetPercentErrorMsg(false, aValue, low, high);
    spousePercent_ = aValue;
    changed();
}

void TDBActBaseOption::SetSpouseDollar(Money aValue, QString& aMessage)
{
    aMessage.clear();
    if (scriptRunning()) {
        calcSpouseValue_ = aValue;
        return;
    }
    if (hasRoutine(dboscCalcSpousePercent) || hasRoutine(dboscCalcSpouseDollar))
        throw core::EQARNError(QStringLiteral("%1: %2: Setting spouse dollar is scripted and cannot be assigned.")
                                   .arg(dbAct_->DBPlan() ? dbAct_->DBPlan()->PlanName : QString(), Name()));
    calcSpousePercent_ = true;
    calcSpouseDollar_ = false;
    auto* o = dynamic_cast<TDBPlanOption*>(planOption_);
    TDBActBaseOption* base = o && o->SpousePercentMethod == TDBSpousePercentMethod::dbspmUmodifiedOption ? primary() : this;
    const Money baseValue = base->MonthlyValue();
    if (baseValue > Money()) {
        const double minPct = o ? o->MinCustomSpousePercent : 0, maxPct = o ? o->MaxCustomSpousePercent : 100;
        const Money minimum = moneyRound(baseValue.toExtended() * minPct / 100);
        const Money maximum = moneyRound(baseValue.toExtended() * maxPct / 100);
        if (aValue > maximum && maximum > minimum && maximum > Money()) {
            aValue = maximum;
            aMessage = QStringLiteral("The spouse's income is above the maximum values of %1 (%2 of %3's income). The income "
                                      "has been set to the maximum value.")
                           .arg(core::TrimmedDollar(maximum.toDouble()), core::TrimmedPercent(maxPct, 4), base->Name());
        } else if (aValue < minimum) {
            aValue = minimum;
            aMessage = QStringLiteral("The spouse's income is below the minimum allowed value of %1. The income has been set "
                                      "to the minimum value.")
                           .arg(core::TrimmedDollar(minimum.toDouble()));
        }
    } else {
        aValue = Money();
    }
    customSpouseValue_ = aValue;
    changed();
}

Money TDBActBaseOption::MonthlyIncome(int aLivingStatus)
{
    switch (aLivingStatus) {
    case 1: return ClientValue();
    case 2: return SpouseValue();
    default: return MonthlyValue();
    }
}

void TDBActBaseOption::UpdateAnnualValues()
{
    annualIncomes_.clear();
    for (int i = 1; i < monthlyValues_.Count(); ++i) {
        const std::size_t year = static_cast<std::size_t>((i - 1) / 12);
        if (annualIncomes_.size() <= year)
            annualIncomes_.push_back(0);
        annualIncomes_[year] += monthlyValues_.Items(i).TotalDist().toDouble();
    }
}

// The monthly value from the percent of primary (or a routine), less the divorce reduction.
void TDBActBaseOption::monthlyStep()
{
    if (!calcMonthlyDollar_) {
        monthlyDivorceReduct_ = Money();
        preDivorceMonthlyValue_ = monthlyValue_;
        return;
    }
    auto* o = dynamic_cast<TDBPlanOption*>(planOption_);
    const auto& options = dbAct_->DBPlan()->Options();
    const Money primaryValue = primary()->StoredMonthlyValue();
    if (hasRoutine(dboscCalcMonthlyDollar)) {
        preDivorceMonthlyValue_ = monthlyValue_ = Money();
        runRoutine(dboscCalcMonthlyDollar);
        percentOfPrimary_ = calcPercentOfPrimary_ && options.CalcsUsePercentOfPrimary && primaryValue > Money()
                                ? RoundTo(monthlyValue_.toDouble() / primaryValue.toDouble(), 4)
                                : 0;
        if (monthlyValue_ > Money())
            preDivorceMonthlyValue_ = monthlyValue_;
        return;
    }
    Money pre;
    const int method = o ? o->PercentOfOptionCalcMethod : 0;
    if (method == 1) {
        auto* alt = dynamic_cast<TDBActOption*>(dbAct_->Options().ByName(o->CalcPercentOfAltOptionName, false));
        pre = alt ? moneyRound(percentOfPrimary_ * alt->StoredPreDivorceValue().toExtended()) : Money();
    } else if (method != 2) {
        pre = moneyRound(percentOfPrimary_ * primary()->StoredPreDivorceValue().toExtended());
    }
    preDivorceMonthlyValue_ = pre;
    monthlyDivorceReduct_ = CalcDivorceReduce(pre);
    monthlyValue_ = pre - monthlyDivorceReduct_;
}

// --- custom values ---

QString TDBActBaseOption::CustomValuesLine() const
{
    auto two = [](double v) { return QString::number(v, 'f', 2); };
    return QStringLiteral("OPTION_%1=%2,%3,%4,%5,%6,%7,%8")
        .arg(OptionID())
        .arg(CustomizedValues())
        .arg(two(percentOfPrimary_), two(monthlyValue_.toDouble()), two(clientValue_.toDouble()), two(customClientPercent_),
             two(customSpouseValue_.toDouble()), two(spousePercent_));
}

void TDBActBaseOption::LoadCustomValues(const core::StringList& aLines, int aVersion)
{
    if (aVersion != 1)
        return;
    const QStringList parts = aLines.Values(QStringLiteral("OPTION_%1").arg(OptionID())).split(QLatin1Char(','));
    if (parts.size() != 7)
        return;
    auto num = [&](int i) { return parts[i].trimmed().toDouble(); };
    const int bits = static_cast<int>(num(0));
    if ((bits & 1) && !IsPrimary())
        percentOfPrimary_ = num(1), calcPercentOfPrimary_ = false, calcMonthlyDollar_ = true;
    if (bits & 2)
        monthlyValue_ = Money::fromDouble(num(2)), calcMonthlyDollar_ = false, calcPercentOfPrimary_ = true;
    if (bits & 4)
        clientValue_ = Money::fromDouble(num(3)), calcClientDollar_ = false, calcClientPercent_ = true;
    if (bits & 8)
        customClientPercent_ = num(4), calcClientPercent_ = false, calcClientDollar_ = true;
    if (bits & 16)
        customSpouseValue_ = Money::fromDouble(num(5)), calcSpouseDollar_ = false, calcSpousePercent_ = true;
    if (bits & 32)
        spousePercent_ = num(6), calcSpousePercent_ = false, calcSpouseDollar_ = true;
}

// --- alternative option ---

TDBActOption::TDBActOption(TDBAccount* aDBAct, TDBPlanOption* aPlanOption, std::function<void()> aOnChange)
    : TDBActBaseOption(aDBAct, aPlanOption, std::move(aOnChange))
{
    calcSpousePercent_ = !aPlanOption->EditSpousePercent;
}

void TDBActOption::SetPercentOfPrimary(double aPercent)
{
    percentOfPrimary_ = std::max(0.0, RoundTo(aPercent, 4)) / 100;
    if (!scriptRunning() && !dbAct_->Loading()) {
        calcPercentOfPrimary_ = false;
        calcMonthlyDollar_ = true;
        changed();
    }
}

double TDBActOption::PercentOfPrimary()
{
    dbAct_->ensure();
    return percentOfPrimary_ * 100;
}

void TDBActOption::ClearCustomization()
{
    TDBActBaseOption::ClearCustomization();
    calcPercentOfPrimary_ = true;
}

void TDBActOption::Calculate()
{
    if (!dbAct_->IsCalculating()) {
        dbAct_->ensure();
        return;
    }
    TDBActBaseOption::Calculate();
    OptionTableMsg = dbotwmtNone;
    TDBPlanOption* o = planOption();
    const auto& options = dbAct_->DBPlan()->Options();
    TRetirePersonBase* person = dbAct_->Person();
    const bool hasSpouse = person && person->SpousesDOBValid();
    if (calcPercentOfPrimary_ && calcMonthlyDollar_) {
        if (options.CalcsUsePercentOfPrimary && (hasSpouse || !o->Table().RequiresSpouseDOB)) {
            int msg = 0, clientProblem = 0, spouseProblem = 0;
            const float spouseAge = o->Table().RequiresSpouseDOB ? static_cast<float>(dbAct_->SurvivorBenefitSpouseAge()) : 0.f;
            percentOfPrimary_ = o->GetOptionTablePercent(static_cast<float>(dbAct_->SurvivorBenefitClientAge()), spouseAge, msg,
                                                         clientProblem, spouseProblem);
            // The table answers -1 when it has no value at all; that is no benefit, not a negative one.
            percentOfPrimary_ = std::max(percentOfPrimary_, 0.0);
            OptionTableMsg = msg;
            OptionTableClientAge = clientProblem, OptionTableSpouseAge = spouseProblem;
            runRoutine(dboscPercentOfPrmary);
        } else {
            percentOfPrimary_ = 0;
        }
        if (OptionTableMsg == dbotwmtDataError)
            return;
    } else if (calcPercentOfPrimary_) {
        preDivorceMonthlyValue_ = monthlyValue_;
        const Money p = primary()->StoredMonthlyValue();
        percentOfPrimary_ = p > Money() ? RoundTo(monthlyValue_.toDouble() / p.toDouble(), 4) : 0;
    }
    monthlyStep();
    if (!scriptRunning())
        runRoutine(dboscAfterCalcMonthly);
    CalcClientAndSpouseValues();
    runRoutine(dboscCalcMinDist);
    runRoutine(dboscAfterCalcOption);
}

void TDBActOption::CalcClientAndSpouseValues()
{
    TDBPlanOption* o = planOption();
    if (calcClientPercent_ && hasRoutine(dboscCalcClientPercent)) {
        scriptedClientPercent_ = 0;
        runRoutine(dboscCalcClientPercent);
    }
    if (calcClientDollar_) {
        if (scriptRunning() || !hasRoutine(dboscCalcClientDollar) || hasRoutine(dboscCalcClientPercent)) {
            clientValue_ = GetClientValueFromBothValue(monthlyValue_);
        } else {
            runRoutine(dboscCalcClientDollar);
            scriptedClientPercent_ = monthlyValue_ > Money() ? RoundTo(clientValue_.toDouble() / monthlyValue_.toDouble() * 100, 2) : 0;
        }
    }
    if (!calcSpouseDollar_) {
        spousePercent_ = monthlyValue_ > Money() ? customSpouseValue_.toDouble() / monthlyValue_.toDouble() * 100 : 0;
    } else if (hasRoutine(dboscCalcSpouseDollar)) {
        calcSpouseValue_ = Money();
        runRoutine(dboscCalcSpouseDollar);
    } else {
        const Money base = o->SpousePercentMethod == TDBSpousePercentMethod::dbspmUmodifiedOption ? primary()->StoredMonthlyValue()
                                                                                                  : monthlyValue_;
        calcSpouseValue_ = GetSpouseValueFromBothValue(base);
    }
}

void TDBActOption::InitVisible()
{
    TDBActBaseOption::InitVisible();
    if (!Visible)
        return;
    dbAct_->ensure();
    TDBPlanOption* o = planOption();
    TRetirePersonBase* person = dbAct_->Person();
    const bool hasSpouse = person && person->SpousesDOBValid();
    const bool needsSpouse = o->Table().RequiresSpouseDOB;
    if (!hasRoutine(dboscGetOptionVisible))
        Visible = o->Visible();
    Visible = Visible && dbAct_->EarlyRetireNoCalc().RetireAllowed() && (hasSpouse || !needsSpouse);
    const auto& options = dbAct_->DBPlan()->Options();
    const bool valued = hasRoutine(dboscCalcMonthlyDollar) || hasRoutine(dboscPercentOfPrmary) || Customized();
    Visible = (!needsSpouse || hasSpouse) &&
              (!dbAct_->Options().PercentCreditingRequired || !options.CalcsUsePercentOfPrimary || percentOfPrimary_ > 0 || valued);
    // An option whose value would come from its table is not offered without one: it could pay
    // nothing but 0.
    if (options.CalcsUsePercentOfPrimary && o->Table().ClientAges().empty() && !valued)
        Visible = false;
    if (Visible && hasRoutine(dboscGetOptionVisible))
        Visible = o->Visible();
}

// --- primary option ---

void TDBActPrimaryOption::SetPercentOfPrimary(double)
{
    throw core::EQARNError(QStringLiteral("unable to set primary options percent of primary"));
}

void TDBActPrimaryOption::Calculate()
{
    if (!dbAct_->IsCalculating()) {
        dbAct_->ensure();
        return;
    }
    TDBActBaseOption::Calculate();
    if (calcMonthlyDollar_) {
        if (hasRoutine(dboscCalcMonthlyDollar)) {
            preDivorceMonthlyValue_ = monthlyValue_ = Money();
            runRoutine(dboscCalcMonthlyDollar);
            if (monthlyValue_ > Money())
                preDivorceMonthlyValue_ = monthlyValue_;
        } else if (dbAct_->EarlyRetireNoCalc().RetireAllowed()) {
            preDivorceMonthlyValue_ = moneyRound((dbAct_->PrePenaltyValue() - dbAct_->EarlyRetireNoCalc().PenaltyValue()).toExtended() /
                                                 12);
        } else {
            preDivorceMonthlyValue_ = Money();
        }
        monthlyDivorceReduct_ = CalcDivorceReduce(preDivorceMonthlyValue_);
        monthlyValue_ = preDivorceMonthlyValue_ - monthlyDivorceReduct_;
    } else {
        monthlyDivorceReduct_ = Money();
        preDivorceMonthlyValue_ = monthlyValue_;
    }
    if (!scriptRunning())
        runRoutine(dboscAfterCalcMonthly);
    runRoutine(dboscCalcMinDist);
    const TDBCrediting* crediting = dbAct_->Crediting();
    if (crediting && crediting->MaxAnnualBenefitDollar > Money() && crediting->MaxAnnualBenefitDollar < monthlyValue_ * 12.0L) {
        dbAct_->Notations().Add(1004, QStringLiteral("The calculated annual value (%1) exceeds the annual maximum dollar limit "
                                                     "(%2).  The income has been set to the maximum monthly value.")
                                          .arg(core::TrimmedDollar((monthlyValue_ * 12.0L).toDouble()),
                                               core::TrimmedDollar(crediting->MaxAnnualBenefitDollar.toDouble())));
        monthlyValue_ = moneyRound(crediting->MaxAnnualBenefitDollar.toExtended() / 12);
    }
    CalcClientAndSpouseValues();
    runRoutine(dboscAfterCalcOption);
}

void TDBActPrimaryOption::CalcClientAndSpouseValues()
{
    clientValue_ = monthlyValue_;
    runRoutine(dboscCalcSpousePercent);
    if (calcSpouseDollar_)
        calcSpouseValue_ = SpouseHasPercent() ? moneyRound(planOption()->SpousePercent / 100 * monthlyValue_.toExtended()) : Money();
    else
        spousePercent_ = monthlyValue_ > Money() ? customSpouseValue_.toDouble() / monthlyValue_.toDouble() * 100 : 0;
}

// --- option list ---

TDBActBaseOption* TDBActBaseOptions::Add(std::unique_ptr<TDBActBaseOption> aOption)
{
    items_.push_back(std::move(aOption));
    return items_.back().get();
}

int TDBActBaseOptions::IndexOf(const TDBActBaseOption* aOption) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i) == aOption)
            return i;
    return -1;
}

int TDBActBaseOptions::IndexByID(int aID) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->OptionID() == aID)
            return i;
    return -1;
}

TDBActBaseOption* TDBActBaseOptions::ByID(int aID) const
{
    const int i = IndexByID(aID);
    return i < 0 ? nullptr : Items(i);
}

int TDBActBaseOptions::IndexByFullName(const QString& aName) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->PlanOption() && Items(i)->PlanOption()->FullName.compare(aName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int TDBActBaseOptions::GetIndexByName(const QString& aName, bool aMustBeVisible) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name().compare(aName, Qt::CaseInsensitive) == 0 && (!aMustBeVisible || Items(i)->Visible))
            return i;
    return -1;
}

TDBActBaseOption* TDBActBaseOptions::ByName(const QString& aName, bool aMustBeVisible) const
{
    const int i = GetIndexByName(aName, aMustBeVisible);
    return i < 0 ? nullptr : Items(i);
}

bool TDBActBaseOptions::Customized() const
{
    return std::any_of(items_.begin(), items_.end(), [](const auto& o) { return o->Customized(); });
}

int TDBActBaseOptions::VisibleCount() const
{
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const auto& o) { return o->Visible; }));
}

int TDBActBaseOptions::GetIdxFromVisibleIdx(int aVisibleIdx) const
{
    int v = -1;
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Visible && ++v == aVisibleIdx)
            return i;
    return -1;
}

int TDBActBaseOptions::GetVisibleIdxIdx(int aIndex) const
{
    int n = 0;
    for (int i = 0; i <= aIndex && i < Count(); ++i)
        if (Items(i)->Visible)
            ++n;
    return n - 1;
}

TDBActBaseOption* TDBActBaseOptions::VisibleOptions(int aVisibleIdx) const
{
    const int i = GetIdxFromVisibleIdx(aVisibleIdx);
    return i < 0 ? nullptr : Items(i);
}

bool TDBActBaseOptions::RunningScript() const
{
    for (const auto& o : items_)
        if (dynamic_cast<TDBActOption*>(o.get()) && o->PlanOption() && o->PlanOption()->RunningScript())
            return true;
    return false;
}

void TDBActBaseOptions::ResetRequests()
{
    for (auto& o : items_)
        o->ResetRequests();
}

void TDBActBaseOptions::InitVisibility()
{
    PercentCreditingRequired = false;
    struct Restore {
        bool& flag;
        ~Restore() { flag = true; }
    } restore{PercentCreditingRequired};
    for (int i = 1; i < Count(); ++i)
        Items(i)->InitVisible();
}

void TDBActBaseOptions::NormalSort()
{
    if (items_.size() < 2)
        return;
    std::stable_sort(items_.begin() + 1, items_.end(), [](const auto& a, const auto& b) {
        const int la = a->PlanOption() ? a->PlanOption()->ListIndex : 0, lb = b->PlanOption() ? b->PlanOption()->ListIndex : 0;
        return la != lb ? la < lb : a->OptionID() < b->OptionID();
    });
}

// --- income schedule ---

TPensionMonthlyValues& TPensionMonthlyValuesList::Add(DateTime aDate, int aDays, bool aLeapYear, double aClientsAge, double aSpousesAge,
                                                      Money aIncome)
{
    items_.push_back({aDate, aSpousesAge, aClientsAge, aIncome, aDays, aLeapYear});
    return items_.back();
}

Money TPensionMonthlyValuesList::TotalIncome() const
{
    Money total;
    for (const auto& i : items_)
        total = total + i.Income;
    return total;
}

Money TPensionMonthlyValuesList::IncomeThroughDate(DateTime aDate) const
{
    Money total;
    for (const auto& i : items_) {
        if (i.Date > aDate)
            break;
        total = total + i.Income;
    }
    return total;
}

int TPensionMonthlyValuesList::IndexOfDate(DateTime aDate) const
{
    int lo = 0, hi = Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const double diff = items_[static_cast<std::size_t>(mid)].Date - aDate;
        if (std::trunc(diff) == 0)
            return mid;
        if (diff < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

const TPensionMonthlyValues* TPensionMonthlyValuesList::ItemByDate(DateTime aDate) const
{
    if (items_.empty() || aDate < items_.front().Date || aDate > items_.back().Date)
        return nullptr;
    if (aDate == items_.front().Date)
        return &items_.front();
    if (aDate == items_.back().Date)
        return &items_.back();
    std::size_t lo = 0, hi = items_.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (items_[mid].Date == aDate)
            return &items_[mid];
        (items_[mid].Date < aDate ? lo : hi) = mid;
    }
    return nullptr;
}

} // namespace qarn::engine
