// Copying a federal account: the projection works on copies of the client's accounts, so every
// federal input, the owned parts and the TSP pair travel with the copy.
#include "federal/annuity/fed_supplement.h"
#include "federal/annuity/federal_account.h"

namespace qarn::federal {

void TFederalAccount::AssignTo(engine::TRetireAccount& aDest) const
{
    TDBAccount::AssignTo(aDest);
    auto* d = dynamic_cast<TFederalAccount*>(&aDest);
    if (!d || d == this)
        return;
    d->EmployeeType = EmployeeType, d->RetireType = RetireType;
    d->benefitStartMethod_ = benefitStartMethod_, d->specificStartAge_ = specificStartAge_;
    d->IncludeSickLeave = IncludeSickLeave;
    d->sickLeave_.Assign(sickLeave_);
    d->csrsOffset_.Assign(csrsOffset_);
    d->IncludeMilitarySvc = IncludeMilitarySvc;
    d->MilitarySvcUnpurchased = MilitarySvcUnpurchased, d->MilitarySvcPurchased = MilitarySvcPurchased;
    d->FERSTransferMethod = FERSTransferMethod, d->FERSTransferDate = FERSTransferDate;
    d->CBPOOptOut = CBPOOptOut, d->CBPOHiredPre2008 = CBPOHiredPre2008, d->CBPOYOSBefore2008 = CBPOYOSBefore2008;
    // Derived figures, so a clean copy reads the same results without recalculating.
    d->militaryFactor_ = militaryFactor_, d->csrsComponent_ = csrsComponent_, d->fersComponent_ = fersComponent_;
    d->incomeStart_ = incomeStart_;
    d->offsetAmount_ = offsetAmount_;
    d->deposit_.Assign(deposit_);
    d->redeposit_.Assign(redeposit_);
    d->annualLeave_.Assign(annualLeave_);
    d->atcVision100_.Assign(atcVision100_);
    d->fegli_ = fegli_;
    d->supplement_->Assign(*supplement_);
    d->tsp_->Assign(*tsp_);
}

void TFedEarlyRetire::Assign(const engine::TDBEarlyRetire& aSource)
{
    TDBEarlyRetire::Assign(aSource);
    if (const auto* s = dynamic_cast<const TFedEarlyRetire*>(&aSource))
        descrip_ = s->descrip_;
}

} // namespace qarn::federal
