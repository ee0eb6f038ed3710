// The CSRS Offset: from 62 the annuity is reduced by the Social Security the offset service
// earned, the lesser of the estimate's gain from that service and the estimate at 62 times the
// offset years / 40 (OPM, "CSRS Offset").
#pragma once

#include "core/date_time.h"
#include "core/money.h"

#include <QString>

namespace qarn::federal {

class TFederalAccount;

class TCSRSOffset {
public:
    explicit TCSRSOffset(TFederalAccount* aFedAct) : fedAct_(aFedAct) {}
    TCSRSOffset(const TCSRSOffset&) = delete;
    TCSRSOffset& operator=(const TCSRSOffset&) = delete;

    // Inputs; a changed value changes the account.
    // Social Security at 62 without the offset service, and with it.
    core::Money OffsetSSAge62() const { return offsetSSAge62_; }
    void SetOffsetSSAge62(core::Money aValue);
    core::Money SSAge62() const { return ssAge62_; }
    void SetSSAge62(core::Money aValue);
    // The offset grows from 62 by the retirement COLA, or by a rate of its own (percent).
    bool UseCustomInflation() const { return useCustomInflation_; }
    void SetUseCustomInflation(bool aValue);
    double SSCustomInflation() const { return ssCustomInflation_; }
    void SetSSCustomInflation(double aValue);
    // The date the offset service began; none counts no offset years.
    core::DateTime OffsetDate() const { return offsetDate_; }
    void SetOffsetDate(core::DateTime aValue);

    core::Money Method1Result() const;
    // The person's service from OffsetDate to retirement, whole years (halves to even).
    double OffsetSSYears() const;
    core::Money Method2Result() const;
    core::Money OffsetValue() const;
    // The report sentence.
    QString Descrip() const;

    // The inputs of another account's offset, without changing the account.
    void Assign(const TCSRSOffset& aSource);

private:
    void changed();
    TFederalAccount* fedAct_;
    core::Money offsetSSAge62_, ssAge62_;
    bool useCustomInflation_ = false;
    double ssCustomInflation_ = 0;
    core::DateTime offsetDate_;
};

} // namespace qarn::federal
