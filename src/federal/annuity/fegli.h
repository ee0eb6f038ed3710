// FEGLI life insurance projected pay date by pay date from today until some years after
// retirement: Basic with the extra benefit under 45, Options A, B and C, the annuitant rates and
// the reductions from 65; grouped into year rows, key years, averages and headline figures.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace qarn::settings {
class TPensionConfig;
}

namespace qarn::federal {

enum class TBasicAge65Reduction { brNone, br50Percent, br75Percent };
enum class TFEGLIMultiplierReduction { fmrNone, fmrPartial, fmrAll };

// Which figure of a part of the insurance a report column reads.
enum class TFEGLIInsuranceValue { fivPremium, fivAccumPremium, fivCoverage };

struct TFEGLIYear {
    core::DateTime Date;
    int Year = 0;
    double Age = 0;
    bool Retired = false;
    core::Money Salary, BiWeeklyPremium, Premium, AccumPremium;
    core::Money BasicCoverage, OptionACoverage, OptionBCoverage, OptionCCoverage;
    core::Money BasicPremium, OptionAPremium, OptionBPremium, OptionCPremium;
    core::Money BasicAccumPremium, OptionAAccumPremium, OptionBAccumPremium, OptionCAccumPremium;
    core::Money TotalCoverage() const { return BasicCoverage + OptionACoverage + OptionBCoverage + OptionCCoverage; }
    core::Money GetBasicValue(TFEGLIInsuranceValue aType) const { return pick(aType, BasicPremium, BasicAccumPremium, BasicCoverage); }
    core::Money GetOptionAValue(TFEGLIInsuranceValue aType) const
    {
        return pick(aType, OptionAPremium, OptionAAccumPremium, OptionACoverage);
    }
    core::Money GetOptionBValue(TFEGLIInsuranceValue aType) const
    {
        return pick(aType, OptionBPremium, OptionBAccumPremium, OptionBCoverage);
    }
    core::Money GetOptionCValue(TFEGLIInsuranceValue aType) const
    {
        return pick(aType, OptionCPremium, OptionCAccumPremium, OptionCCoverage);
    }

private:
    static core::Money pick(TFEGLIInsuranceValue aType, core::Money aPremium, core::Money aAccum, core::Money aCoverage)
    {
        return aType == TFEGLIInsuranceValue::fivPremium ? aPremium : aType == TFEGLIInsuranceValue::fivAccumPremium ? aAccum : aCoverage;
    }
};

// Pay-date or year rows, with the questions reports ask before they show a column.
class TFEGLIYears : public std::vector<TFEGLIYear> {
public:
    using std::vector<TFEGLIYear>::vector;
    bool HasBasicPremium() const
    {
        return any([](const TFEGLIYear& y) { return y.BasicPremium > core::Money(); });
    }
    // Option A's coverage with fivCoverage, else its premium.
    bool HasOptionA(TFEGLIInsuranceValue aValueType) const
    {
        return any([aValueType](const TFEGLIYear& y) {
            return (aValueType == TFEGLIInsuranceValue::fivCoverage ? y.OptionACoverage : y.OptionAPremium) > core::Money();
        });
    }
    bool HasOptionBPremium() const
    {
        return any([](const TFEGLIYear& y) { return y.OptionBPremium > core::Money(); });
    }
    bool HasOptionCPremium() const
    {
        return any([](const TFEGLIYear& y) { return y.OptionCPremium > core::Money(); });
    }

private:
    template <typename F> bool any(F aTest) const
    {
        for (const TFEGLIYear& y : *this)
            if (aTest(y))
                return true;
        return false;
    }
};

struct TFEGLIOptionCDependent {
    QString Name;
    core::DateTime DOB;
    bool ContinueAfter22 = false; // a child incapable of self-support stays covered
};

struct TFEGLIAverages {
    core::Money Basic, OptionA, OptionB, OptionC;
    core::Money Total() const { return Basic + OptionA + OptionB + OptionC; }
    void Clear() { *this = TFEGLIAverages{}; }
};

class TFEGLIClass {
public:
    // Inputs.
    bool BasicCoverage = true;
    bool PostalEmployee = false;
    TBasicAge65Reduction BasicAge65Reduction = TBasicAge65Reduction::br75Percent;
    bool OptionACoverage = false;
    bool OptionBCoverage = false;
    int OptionBMultiplier = 0;
    TFEGLIMultiplierReduction OptionBAge65ReduceMethod = TFEGLIMultiplierReduction::fmrAll;
    int OptionBAge65MultiReduce = 0;
    bool OptionCCoverage = false;
    bool OptionCSpouse = false;
    int OptionCMultiplier = 0;
    TFEGLIMultiplierReduction OptionCAge65ReduceMethod = TFEGLIMultiplierReduction::fmrAll;
    int OptionCAge65MultiReduce = 0;
    std::vector<TFEGLIOptionCDependent> OptionCDependents;
    double RaiseValue = 0;
    core::Money Salary; // pay per pay check today
    int YearsAfterRetire = 0;
    int PayPerYear = 26;
    int RaisesCheckNo = 1;
    core::DateTime DOB;
    int RetireAgeInt = 62;
    int RetireMonth = 1;
    plans::TPreRetireRaiseMethod RaiseMethod = plans::TPreRetireRaiseMethod::prrmEveryYear;
    core::DateTime RaiseStartDate;
    // The adviser's key-year choices; none uses the built-in ones.
    const settings::TPensionConfig* SetupPension = nullptr;

    void Calculate();

    // Results.
    QStringList ErrorMsgs;
    TFEGLIYears Years, KeyYears, Paychecks;
    TFEGLIAverages AvgsBiWeekly, AvgsMonthly, AvgsAnnual, CurrentAnnual, CurrentBiWeekly, CurrentMonthly;
    core::DateTime RetireDate, Age65Date, ReductionStartDate;
    double RetireAgeDbl = 0;
    double YearsUntilRetire = 0;

    core::Money CurrentInsurance() const;
    core::Money RetireInsurance() const;
    core::Money CostToday() const;
    core::Money CostAtRetire() const;
    core::Money AccumAtRetire() const;
    core::Money AccumAt70() const;
    core::Money Age70Insurance();
    core::Money CostAt70();

    // Basic insurance amount of an annual pay: rounded up to the next 1,000, plus 2,000.
    static core::Money BasicInsuranceAmount(core::Money aAnnualPay);
    // The extra benefit multiplies Basic coverage by 2.0 at 35 and under, falling 0.1 a year to 1.0 at 45.
    static double ExtraBenefitFactor(double aAge);

private:
    struct Row {
        core::Money BasicCov, ACov, BCov, CCov, BasicPrem, APrem, BPrem, CPrem;
    };
    Row rowFor(core::DateTime d, double age, core::Money annualPay) const;
    double reduction(core::DateTime d, double aRate, double aCap) const;
    double scale() const { return PayPerYear != 26 ? 26.0 / PayPerYear : 1.0; }
    void quickAssign();
    void updateSummary();
    template <typename F> core::Money valueAt70(F aRead);
};

} // namespace qarn::federal
