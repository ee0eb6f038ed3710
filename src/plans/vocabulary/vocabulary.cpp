#include "plans/vocabulary/vocabulary.h"

#include "core/clock.h"
#include "core/date_time.h"

namespace qarn::plans {

quint16 GetRaiseOffsetYear(TPreRetireRaiseMethod aRaiseMethod, bool aHadRaiseThisYear)
{
    int step = 0;
    if (aRaiseMethod == TPreRetireRaiseMethod::prrmEveryOtherYear)
        step = 2;
    else if (aRaiseMethod == TPreRetireRaiseMethod::prrmEveryThirdYear)
        step = 3;
    else
        return 0;
    return static_cast<quint16>(core::YearOf(core::Clock::today()) + step - (aHadRaiseThisYear ? 0 : 1));
}

int GetAnnualIncMethodCount(TSavingsActDepIncMethodSet aSet) { return aSet.Count(); }

TSavingsActDepIncMethod GetAnnualIncMethodFromSet(TSavingsActDepIncMethodSet aSet)
{
    for (int i = 0; i < EnumCount<TSavingsActDepIncMethod>(); ++i)
        if (aSet.Contains(static_cast<TSavingsActDepIncMethod>(i)))
            return static_cast<TSavingsActDepIncMethod>(i);
    return TSavingsActDepIncMethod::sadimNone;
}

TSavingsActDepIncMethodSet GetAnnualIncMethodsFromID(int aID)
{
    return TSavingsActDepIncMethodSet{EnumFromOrdinal(aID, TSavingsActDepIncMethod::sadimNone)};
}

void GetFullRetireAgeByBirthYear(int aBirthYear, int& aYears, int& aMonths)
{
    aYears = aBirthYear <= 1942 ? 65 : (aBirthYear <= 1959 ? 66 : 67);
    aMonths = 0;
    if (aBirthYear >= 1938 && aBirthYear <= 1942)
        aMonths = (aBirthYear - 1937) * 2;
    else if (aBirthYear >= 1955 && aBirthYear <= 1959)
        aMonths = (aBirthYear - 1954) * 2;
}

} // namespace qarn::plans
