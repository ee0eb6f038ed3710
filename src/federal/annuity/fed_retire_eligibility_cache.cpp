#include "federal/annuity/fed_retire_eligibility_cache.h"

#include "core/numbers.h"

namespace qarn::federal {

bool TFedRetireElgibilitySet::SameInputs(const TFedRetireElgibilitySet& o) const
{
    if (History.size() != o.History.size())
        return false;
    for (std::size_t i = 0; i < History.size(); ++i)
        if (History[i].Start != o.History[i].Start || History[i].End != o.History[i].End ||
            core::FloatsDiffer(History[i].Percent, o.History[i].Percent))
            return false;
    return PlanID == o.PlanID && DOB == o.DOB && SCD == o.SCD && EEType == o.EEType && RetireType == o.RetireType &&
           SickLeaveHoursPerWeek == o.SickLeaveHoursPerWeek && SickLeaveHoursSaved == o.SickLeaveHoursSaved &&
           DurEquals(DepositYOS, o.DepositYOS) && DepositMade == o.DepositMade && RedepositMade == o.RedepositMade &&
           DurEquals(RedepositYOS, o.RedepositYOS) && FERSTransferMethod == o.FERSTransferMethod &&
           FERSTransferDate == o.FERSTransferDate && IncludeMilitarySvc == o.IncludeMilitarySvc &&
           MilitarySvcUnpurchased == o.MilitarySvcUnpurchased && MilitarySvcPurchased == o.MilitarySvcPurchased &&
           RetireDate == o.RetireDate && Now == o.Now;
}

bool TFedRetireElgibility::Lookup(const TFedRetireElgibilitySet& aKey, engine::TDBRetireAgeElgibilityOptions& aResult) const
{
    for (auto it = Sets.rbegin(); it != Sets.rend(); ++it)
        if (it->SameInputs(aKey)) {
            aResult = it->CalcedDates;
            return true;
        }
    return false;
}

} // namespace qarn::federal
