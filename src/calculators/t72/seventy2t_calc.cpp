// The 72(t) calculation.
#include "calculators/t72/seventy2t_calc.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/finance_functions.h"
#include "engine/irs_life_tables.h"
#include "engine/reference_table.h"
#include "engine/rounding.h"

#include <array>
#include <cmath>

static void registerT72Resources() { Q_INIT_RESOURCE(t72_data); }

namespace qarn::calculators::t72 {

namespace {

// Mortality rates by age 1-115 (index = age).
const std::array<float, 116>& mortality()
{
    static const std::array<float, 116> table = [] {
        registerT72Resources();
        std::array<float, 116> t{};
        for (const auto& row : engine::ReadReferenceTable(QStringLiteral(":/t72/data/annuity_mortality_rates.txt")))
            t.at(static_cast<int>(row.number(0))) = static_cast<float>(row.number(1));
        return t;
    }();
    return table;
}

} // namespace

const char* T72tCalcMethodCaption(T72tCalcMethod aMethod)
{
    return aMethod == T72tCalcMethod::s2tcmCalcIncome ? "Required Annual Distributions" : "Required Balance for Income";
}

void TSeventy2Calc::SetDOB(DateTime aValue)
{
    if (aValue != dob_) {
        dob_ = aValue;
        changed_ = true;
    }
}
void TSeventy2Calc::SetDistAmount(Money aValue)
{
    if (aValue != distAmount_) {
        distAmount_ = aValue;
        changed_ = true;
    }
}
void TSeventy2Calc::SetIntRate(double aValue)
{
    if (aValue != intRate_) {
        intRate_ = aValue;
        changed_ = true;
    }
}
void TSeventy2Calc::SetCalcMethod(T72tCalcMethod aValue)
{
    if (aValue != calcMethod_) {
        calcMethod_ = aValue;
        changed_ = true;
    }
}
void TSeventy2Calc::SetIncomeRequired(double aValue)
{
    if (std::fabs(aValue - incomeRequired_) > 0.01) {
        incomeRequired_ = aValue;
        changed_ = true;
    }
}

void TSeventy2Calc::calculateIfChanged()
{
    if (changed_)
        Calculate();
}

Money TSeventy2Calc::DistByLifeExpect()
{
    calculateIfChanged();
    return distByLifeExpect_;
}
Money TSeventy2Calc::DistAmortized()
{
    calculateIfChanged();
    return distAmortized_;
}
Money TSeventy2Calc::DistAnnuitized()
{
    calculateIfChanged();
    return distAnnuitized_;
}
float TSeventy2Calc::LifeExpect()
{
    calculateIfChanged();
    return lifeExpect_;
}
double TSeventy2Calc::AnnuityRate()
{
    calculateIfChanged();
    return annuityRate_;
}

float TSeventy2Calc::AnnuityFactor(int aAge, double aRate)
{
    if (aAge < 0 || aAge > 115)
        return 0.0f;
    const float r = static_cast<float>(aRate);
    const float d = 1.0f / (1.0f + r);
    float factor = 1.0f, survival = 1.0f, discount = 1.0f;
    for (int i = aAge + 1; i <= 115; ++i) {
        survival *= 1.0f - mortality()[i];
        discount *= d;
        factor += survival * discount;
    }
    return factor;
}

void TSeventy2Calc::Calculate()
{
    const int thisYear = core::YearOf(core::Clock::today());
    const int age = static_cast<int>(std::trunc(core::CalculateAge(dob_, core::EncodeDate(thisYear, 12, 30))));
    // The divisor is the table's own one-decimal figure: widened from the single-precision copy,
    // 30.6 years of $20,000 would read $612,000.01.
    const double n = engine::IRSLifeTables::SingleLife(age);
    lifeExpect_ = static_cast<float>(n);
    const double r = intRate_ * 0.01;
    // A rate of -100 % or less has no present value; such a rate gets no annuity factor and the
    // amortization falls back to the life-expectancy result, as a zero rate does.
    const bool usableRate = r > -1.0;
    const float factor = usableRate ? AnnuityFactor(age, r) : 0.0f;
    annuityRate_ = factor;

    if (calcMethod_ == T72tCalcMethod::s2tcmCalcBalance) {
        const double income = incomeRequired_;
        distByLifeExpect_ = engine::Cents(income * n);
        distAmortized_ = usableRate ? engine::Cents(-core::PresentValue(r, n, income, 0.0, 0)) : distByLifeExpect_;
        distAnnuitized_ = engine::Cents(static_cast<double>(factor) * income);
    } else {
        const double balance = distAmount_.toDouble();
        distByLifeExpect_ = engine::Cents(balance / n);
        if (r > 0)
            distAmortized_ = core::MoneyRoundCurrency(Money::fromDouble(-core::PeriodicPayment(r, n, balance, 0.0, 0)));
        else
            distAmortized_ = distByLifeExpect_;
        distAnnuitized_ = factor > 0 ? Money::fromDouble(balance / factor) : Money();
    }
    changed_ = false;
    if (OnCalculate)
        OnCalculate(*this);
}

} // namespace qarn::calculators::t72
