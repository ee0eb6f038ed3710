#include "federal/annuity/fed_csrs_offset.h"

#include "core/format.h"
#include "core/numbers.h"
#include "engine/retire_person_base.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/federal_account.h"

#include <cmath>

namespace qarn::federal {

using core::Money;

void TCSRSOffset::changed()
{
    if (fedAct_)
        fedAct_->Changed();
}

void TCSRSOffset::SetOffsetSSAge62(Money aValue)
{
    if (core::CurrencyDiffers(aValue, offsetSSAge62_)) {
        offsetSSAge62_ = aValue;
        changed();
    }
}

void TCSRSOffset::SetSSAge62(Money aValue)
{
    if (core::CurrencyDiffers(aValue, ssAge62_)) {
        ssAge62_ = aValue;
        changed();
    }
}

void TCSRSOffset::SetUseCustomInflation(bool aValue)
{
    if (aValue != useCustomInflation_) {
        useCustomInflation_ = aValue;
        changed();
    }
}

void TCSRSOffset::SetSSCustomInflation(double aValue)
{
    if (core::FloatsDiffer(aValue, ssCustomInflation_)) {
        ssCustomInflation_ = aValue;
        changed();
    }
}

void TCSRSOffset::SetOffsetDate(core::DateTime aValue)
{
    if (aValue != offsetDate_) {
        offsetDate_ = aValue;
        changed();
    }
}

Money TCSRSOffset::Method1Result() const { return CSRSOffset(ssAge62_, offsetSSAge62_, OffsetSSYears()).Method1; }

double TCSRSOffset::OffsetSSYears() const
{
    auto* person = fedAct_ ? fedAct_->Person() : nullptr;
    if (!person || offsetDate_.serial() <= 0)
        return 0;
    return std::nearbyint(person->YOSBetween(offsetDate_, person->RetireDate()));
}

Money TCSRSOffset::Method2Result() const { return CSRSOffset(ssAge62_, offsetSSAge62_, OffsetSSYears()).Method2; }

Money TCSRSOffset::OffsetValue() const { return CSRSOffset(ssAge62_, offsetSSAge62_, OffsetSSYears()).Offset; }

QString TCSRSOffset::Descrip() const
{
    if (!fedAct_ || !fedAct_->IsCSRSOffsetPlan())
        return QStringLiteral("Not applicable.");
    const Money offset = OffsetValue();
    if (offset <= Money())
        return QStringLiteral("No offset was calculated for this illustration.");
    const bool before62 = fedAct_->Person() && fedAct_->Person()->RetireAgeInt() < 62;
    return core::Format(QStringLiteral("%s the CSRS annuity will be reduced by %.0m per month."),
                        {before62 ? QStringLiteral("Starting at age 62") : QStringLiteral("Starting at retirement"), offset});
}

void TCSRSOffset::Assign(const TCSRSOffset& s)
{
    offsetSSAge62_ = s.offsetSSAge62_, ssAge62_ = s.ssAge62_;
    useCustomInflation_ = s.useCustomInflation_, ssCustomInflation_ = s.ssCustomInflation_;
    offsetDate_ = s.offsetDate_;
}

} // namespace qarn::federal
