#include "engine/pension/db_iss_crediting.h"

#include "core/ss_yearly_constants.h"
#include "engine/pension/db_account.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "plans/vocabulary/vocabulary.h"

#include <algorithm>

namespace qarn::engine {

void TDBActISSCrediting::Assign(const TDBActISSCrediting& o)
{
    CreditingFactorBelow = o.CreditingFactorBelow, CreditingFactorAbove = o.CreditingFactorAbove;
    BelowPercent = o.BelowPercent, AbovePercent = o.AbovePercent;
    ssil_ = o.ssil_, factoredSSIL_ = o.factoredSSIL_;
}

static const plans::TDBPlanISSCrediting* planSide(TDBAccount* aAct)
{
    const plans::TDBCrediting* c = aAct->Crediting();
    return c ? &c->SSIL : nullptr;
}

double TDBActISSCrediting::YOS()
{
    double yos = dbAct_->CreditingYOS();
    if (const auto* p = planSide(dbAct_); p && p->LimitFASYears)
        yos = std::min(yos, static_cast<double>(p->MaxFASYears));
    return yos;
}

void TDBActISSCrediting::SetSSIL(Money aValue)
{
    if (!dbAct_->IsCalculating())
        throw plans::ERetirePlanException(QStringLiteral("Access to SILL denied. Value can only be set in scripting."));
    ssil_ = aValue;
}

Money TDBActISSCrediting::BelowIncome() { return std::min(dbAct_->FAS(), ssil_); }

Money TDBActISSCrediting::AboveIncome() { return std::max(dbAct_->FAS() - ssil_, Money()); }

Money TDBActISSCrediting::BelowValue() { return Cents(BelowIncome().toExtended() * BelowPercent / 100); }

Money TDBActISSCrediting::AboveValue() { return Cents(AboveIncome().toExtended() * AbovePercent / 100); }

Money TDBActISSCrediting::FinalAvgSSIL()
{
    const auto* p = planSide(dbAct_);
    return p && dbAct_->Person() ? p->FinalAvgSSIL(dbAct_->Person()->RetireYear()) : Money();
}

Money TDBActISSCrediting::SSILForYear(int aYear) { return core::GetSSILForYear(static_cast<std::uint16_t>(aYear)); }

Money TDBActISSCrediting::SSILForRetirement() { return dbAct_->Person() ? SSILForYear(dbAct_->Person()->RetireYear()) : Money(); }

void TDBActISSCrediting::Calculate()
{
    if (!dbAct_->RunPlanHook(plans::TCustomPensionCalcTypes::cpcDBCalcSSIL))
        ssil_ = FinalAvgSSIL();
    const auto* p = planSide(dbAct_);
    CreditingFactorBelow = p ? p->BelowCrediting : 0;
    CreditingFactorAbove = p ? p->AboveCrediting : 0;
    const double yos = YOS();
    BelowPercent = RoundTo(CreditingFactorBelow * yos, 4);
    AbovePercent = RoundTo(yos * CreditingFactorAbove, 4);
    dbAct_->RunPlanHook(plans::TCustomPensionCalcTypes::cpcDBAfterSSIL);
    TotalValue = BelowValue() + AboveValue();
}

} // namespace qarn::engine
