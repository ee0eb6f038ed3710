#include "federal/annuity/fed_deposit.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "core/money.h"
#include "core/numbers.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/federal_account.h"

#include <cmath>

namespace qarn::federal {

using core::DateTime;
using core::Money;

namespace {
// FERS credits deposit service only before 1989; CSRS credits redeposit service in full only
// when the refunded service ended before March 1991.
const DateTime kFERSDepositCutoff = core::EncodeDate(1989, 1, 1);
const DateTime kCSRSRedepositCutoff = core::EncodeDate(1991, 3, 1);
// 5 U.S.C. 8334(e): the variable rate is for service (and refunds) from October 1982.
const DateTime kVariableInterestStart = core::EncodeDate(1982, 10, 1);

double depositYearsBetween(DateTime aStart, DateTime aEnd) { return engine::RoundTo(core::CalculateYears(aStart, aEnd), 4); }
} // namespace

QString FedDepositRORMethodName(TFedDepositRORMethod aMethod)
{
    return aMethod == TFedDepositRORMethod::fdrmCustom ? QStringLiteral("Custom") : QStringLiteral("20 Year Average");
}

void TFedBaseDeposit::changed()
{
    dirty_ = true;
    if (fedAct_)
        fedAct_->Changed();
}

void TFedBaseDeposit::SetActive(bool aValue)
{
    if (aValue != active_)
        active_ = aValue, changed();
}

void TFedBaseDeposit::SetStartDate(DateTime aValue)
{
    if (aValue != startDate_)
        startDate_ = aValue, changed();
}

void TFedBaseDeposit::SetEndDate(DateTime aValue)
{
    if (aValue != endDate_)
        endDate_ = aValue, changed();
}

void TFedBaseDeposit::SetInitialAmount(Money aValue)
{
    if (core::CurrencyDiffers(aValue, initialAmount_))
        initialAmount_ = aValue, changed();
}

void TFedBaseDeposit::SetDepositDate(DateTime aValue)
{
    if (aValue != depositDate_)
        depositDate_ = aValue, changed();
}

void TFedBaseDeposit::SetDepositMade(bool aValue)
{
    if (aValue != depositMade_)
        depositMade_ = aValue, changed();
}

void TFedBaseDeposit::SetCalcMode(TFedDepositCalcMode aValue)
{
    if (aValue != calcMode_)
        calcMode_ = aValue, changed();
}

void TFedBaseDeposit::SetRORMethod(TFedDepositRORMethod aValue)
{
    if (aValue != rorMethod_)
        rorMethod_ = aValue, dirty_ = true;
}

void TFedBaseDeposit::SetCustomROR(double aValue)
{
    if (core::FloatsDiffer(aValue, customROR_))
        customROR_ = aValue, dirty_ = true;
}

bool TFedBaseDeposit::CountsAsMade() const
{
    return (depositMade_ && calcMode_ == TFedDepositCalcMode::fdcmNormal) || calcMode_ == TFedDepositCalcMode::fdcmAlwaysCalc;
}

TFedDurRec TFedBaseDeposit::RetireYOSWithDepositYMD()
{
    ensure();
    TFedDurRec d;
    DurAdd(withoutYMD_, depositYMD_, d);
    return d;
}

DateTime TFedBaseDeposit::retireDate() const { return fedAct_ && fedAct_->Person() ? fedAct_->Person()->RetireDate() : DateTime(); }

DateTime TFedBaseDeposit::InterestEndDate() const { return depositDate_.serial() > 0 ? depositDate_ : retireDate(); }

QString TFedBaseDeposit::Validate(DateTime aDepositDate) const
{
    const auto* person = fedAct_ ? fedAct_->Person() : nullptr;
    if (!person)
        return QString();
    const DateTime scd = person->DOE();
    if (startDate_.serial() <= 0)
        return QStringLiteral("The Start Date must be entered.");
    const DateTime earliest = core::AddFifteenYears(person->DOB());
    if (startDate_ < earliest)
        return core::Format(QStringLiteral("The Start Date is before minimum date of %s."), {core::DateToStr(earliest)});
    if (startDate_ >= scd)
        return core::Format(QStringLiteral("The Start Date must be before the maximum date (%s)."), {core::DateToStr(scd)});
    if (endDate_.serial() == 0)
        return QStringLiteral("The End Date must be entered.");
    if (endDate_ >= scd)
        return core::Format(QStringLiteral("The End Date must be before the maximum date (%s)."), {core::DateToStr(scd)});
    if (startDate_ >= endDate_)
        return QStringLiteral("The End Date must be after Start Date.");
    if (endDate_ > aDepositDate)
        return QStringLiteral("The Deposit Date must be on or after the End Date.");
    if (aDepositDate > retireDate())
        return core::Format(QStringLiteral("The Deposit Date must be before the maximum date (%s)."), {core::DateToStr(retireDate())});
    return QString();
}

void TFedBaseDeposit::Recalculate()
{
    dirty_ = false;
    const DateTime paid = depositDate_.serial() > 0 ? depositDate_ : retireDate();
    errorMsg_ = active_ ? Validate(paid) : QString();
    depositYOS_ = qualifyingYOS_ = creditingYOS_ = 0;
    interest_ = Money();
    ClearDur(withoutYMD_), ClearDur(depositYMD_), ClearDur(qualifyingYMD_), ClearDur(creditingYMD_);
    if (active_ && errorMsg_.isEmpty() && fedAct_ && fedAct_->Person()) {
        depositYOS_ = depositYearsBetween(startDate_, endDate_);
        withoutYMD_ = fedAct_->CivilianService(DateTime());
        DurBetween(endDate_, startDate_, depositYMD_);
        const double later = rorMethod_ == TFedDepositRORMethod::fdrmCustom ? customROR_ : kDeposit20YearAverage;
        const auto rule = InterestRuleDate() < kVariableInterestStart ? TFedInterestRule::Fixed3Percent : TFedInterestRule::Variable;
        interest_ = FedDepositInterest(initialAmount_, InterestStartDate(), InterestEndDate(), later, rule);
        if (!fedAct_->IsFERS()) {
            qualifyingYOS_ = depositYOS_;
            qualifyingYMD_ = depositYMD_;
        }
    }
    RecalculateOwn();
}

void TFedBaseDeposit::Assign(const TFedBaseDeposit& aSource)
{
    active_ = aSource.active_, startDate_ = aSource.startDate_, endDate_ = aSource.endDate_;
    initialAmount_ = aSource.initialAmount_, depositDate_ = aSource.depositDate_, depositMade_ = aSource.depositMade_;
    rorMethod_ = aSource.rorMethod_, customROR_ = aSource.customROR_, calcMode_ = aSource.calcMode_;
    dirty_ = true;
}

DateTime TFedDeposit::InterestStartDate() const { return DateTime(std::trunc((startDate_.serial() + endDate_.serial()) / 2)); }

void TFedDeposit::RecalculateOwn()
{
    if (active_ && errorMsg_.isEmpty() && fedAct_ && fedAct_->Person() && CountsAsMade()) {
        if (!fedAct_->IsFERS() || endDate_ <= kFERSDepositCutoff) {
            qualifyingYOS_ = depositYOS_;
            qualifyingYMD_ = depositYMD_;
        } else if (startDate_ < kFERSDepositCutoff) {
            qualifyingYOS_ = depositYearsBetween(startDate_, kFERSDepositCutoff);
            DurBetween(kFERSDepositCutoff, startDate_, qualifyingYMD_);
        }
        creditingYOS_ = fedAct_->IsFERS() ? qualifyingYOS_ : depositYOS_;
        creditingYMD_ = fedAct_->IsFERS() ? qualifyingYMD_ : depositYMD_;
    }
    neededAtRetire_ = initialAmount_ + interest_;
}

void TFedRedeposit::SetRefundDate(DateTime aValue)
{
    if (aValue != refundDate_)
        refundDate_ = aValue, changed();
}

QString TFedRedeposit::Validate(DateTime aDepositDate) const
{
    QString msg = TFedBaseDeposit::Validate(aDepositDate);
    if (!msg.isEmpty())
        return msg;
    if (refundDate_.serial() == 0)
        return QStringLiteral("The Refund Date must be entered.");
    if (refundDate_ < endDate_)
        return QStringLiteral("The Refund Date must be on/after End Date.");
    if (refundDate_ >= retireDate())
        return core::Format(QStringLiteral("The Refund Date must be before the retirement date (%s)."), {core::DateToStr(retireDate())});
    return QString();
}

void TFedRedeposit::RecalculateOwn()
{
    neededAtRetire_ = Money();
    pvFactor_ = 0;
    if (!active_ || !errorMsg_.isEmpty() || !fedAct_ || !fedAct_->Person())
        return;
    const bool fers = fedAct_->IsFERS();
    if (CountsAsMade()) {
        if (fers || endDate_ < kCSRSRedepositCutoff) {
            qualifyingYOS_ = depositYOS_;
            qualifyingYMD_ = depositYMD_;
        } else if (startDate_ < kCSRSRedepositCutoff) {
            qualifyingYOS_ = depositYearsBetween(startDate_, kCSRSRedepositCutoff);
            DurBetween(kCSRSRedepositCutoff, startDate_, qualifyingYMD_);
        }
        creditingYOS_ = depositYOS_;
        creditingYMD_ = depositYMD_;
    }
    if (fers || CountsAsMade())
        return;
    neededAtRetire_ = initialAmount_ + interest_;
    pvFactor_ = federal::CSRSPresentValueFactor(static_cast<int>(std::trunc(fedAct_->Person()->RetireAgeDbl())));
}

void TFedRedeposit::Assign(const TFedBaseDeposit& aSource)
{
    TFedBaseDeposit::Assign(aSource);
    if (const auto* r = dynamic_cast<const TFedRedeposit*>(&aSource))
        refundDate_ = r->refundDate_;
}

} // namespace qarn::federal
