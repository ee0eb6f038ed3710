// Deposits and redeposits of federal service: civilian service worked without retirement
// deductions (a deposit) and service whose deductions were refunded (a redeposit). Each knows the
// service it adds, the interest owed on it up to the date it is paid, and whether it was paid;
// an unpaid CSRS deposit or redeposit reduces the annuity instead (the federal account applies it).
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "federal/annuity/fed_dur_rec.h"

#include <QString>

namespace qarn::federal {

class TFederalAccount;

enum class TFedDepositRORMethod { fdrm20YearAvg, fdrmCustom };
// Normal follows DepositMade; the other two treat the deposit as never or always made.
enum class TFedDepositCalcMode { fdcmNormal, fdcmNeverCalc, fdcmAlwaysCalc };
QString FedDepositRORMethodName(TFedDepositRORMethod aMethod);

class TFedBaseDeposit {
public:
    explicit TFedBaseDeposit(TFederalAccount* aFedAct) : fedAct_(aFedAct) {}
    virtual ~TFedBaseDeposit() = default;
    TFedBaseDeposit(const TFedBaseDeposit&) = delete;
    TFedBaseDeposit& operator=(const TFedBaseDeposit&) = delete;

    // Inputs. Changing service, amount, dates or the paid state changes the account; the rate of
    // return only this object.
    bool Active() const { return active_; }
    void SetActive(bool aValue);
    core::DateTime StartDate() const { return startDate_; }
    void SetStartDate(core::DateTime aValue);
    core::DateTime EndDate() const { return endDate_; }
    void SetEndDate(core::DateTime aValue);
    core::Money InitialAmount() const { return initialAmount_; }
    void SetInitialAmount(core::Money aValue);
    // The date the deposit is (to be) paid; 0 means at retirement.
    core::DateTime DepositDate() const { return depositDate_; }
    void SetDepositDate(core::DateTime aValue);
    bool DepositMade() const { return depositMade_; }
    void SetDepositMade(bool aValue);
    TFedDepositCalcMode CalcMode() const { return calcMode_; }
    void SetCalcMode(TFedDepositCalcMode aValue);
    TFedDepositRORMethod RORMethod() const { return rorMethod_; }
    void SetRORMethod(TFedDepositRORMethod aValue);
    double CustomROR() const { return customROR_; }
    void SetCustomROR(double aValue);

    bool Dirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }

    // Results (recalculated first when dirty).
    bool HasErrors()
    {
        ensure();
        return !errorMsg_.isEmpty();
    }
    QString ErrorMsg()
    {
        ensure();
        return errorMsg_;
    }
    double DepositYOS()
    {
        ensure();
        return depositYOS_;
    }
    core::Money InterestOnDeposit()
    {
        ensure();
        return interest_;
    }
    core::Money TotalDeposit()
    {
        ensure();
        return initialAmount_ + interest_;
    }
    double QualifingYOS()
    {
        ensure();
        return qualifyingYOS_;
    }
    double CreditingYOS()
    {
        ensure();
        return creditingYOS_;
    }
    TFedDurRec RetireYOSWithoutDepositYMD()
    {
        ensure();
        return withoutYMD_;
    }
    TFedDurRec DepositYOSYMD()
    {
        ensure();
        return depositYMD_;
    }
    TFedDurRec RetireYOSWithDepositYMD();
    TFedDurRec QualifyingYOSYMD()
    {
        ensure();
        return qualifyingYMD_;
    }
    TFedDurRec CreditingYOSYMD()
    {
        ensure();
        return creditingYMD_;
    }
    // Counts as made (service credited) or not (penalty in place of the service).
    bool CountsAsMade() const;
    bool CalcPenalty() const { return !CountsAsMade(); }

    void Recalculate();
    virtual void Assign(const TFedBaseDeposit& aSource);

protected:
    virtual core::DateTime InterestStartDate() const = 0;
    virtual core::DateTime InterestEndDate() const;
    // Before October 1982 this date keeps the interest at the old fixed rate: the end of the
    // service for a deposit, the refund for a redeposit.
    virtual core::DateTime InterestRuleDate() const = 0;
    virtual QString Validate(core::DateTime aDepositDate) const;
    // What the kind of deposit adds after the common figures.
    virtual void RecalculateOwn() = 0;
    void ensure()
    {
        if (dirty_)
            Recalculate();
    }
    void changed();
    core::DateTime retireDate() const;

    TFederalAccount* fedAct_;
    bool active_ = false, depositMade_ = false, dirty_ = true;
    core::DateTime startDate_, endDate_, depositDate_;
    core::Money initialAmount_;
    TFedDepositCalcMode calcMode_ = TFedDepositCalcMode::fdcmNormal;
    TFedDepositRORMethod rorMethod_ = TFedDepositRORMethod::fdrm20YearAvg;
    double customROR_ = 0;
    QString errorMsg_;
    double depositYOS_ = 0, qualifyingYOS_ = 0, creditingYOS_ = 0;
    core::Money interest_;
    TFedDurRec withoutYMD_, depositYMD_, qualifyingYMD_, creditingYMD_;
};

// Civilian service without retirement deductions. Under FERS only service before 1989 counts.
class TFedDeposit : public TFedBaseDeposit {
public:
    using TFedBaseDeposit::TFedBaseDeposit;
    core::Money DepositNeededAtRetire()
    {
        ensure();
        return neededAtRetire_;
    }

protected:
    core::DateTime InterestStartDate() const override;
    core::DateTime InterestRuleDate() const override { return endDate_; }
    void RecalculateOwn() override;

private:
    core::Money neededAtRetire_;
};

// Service whose retirement deductions were refunded. An unpaid CSRS redeposit reduces the
// annuity by the amount owed over the present-value factor of the retirement age.
class TFedRedeposit : public TFedBaseDeposit {
public:
    using TFedBaseDeposit::TFedBaseDeposit;
    core::DateTime RefundDate() const { return refundDate_; }
    void SetRefundDate(core::DateTime aValue);
    core::Money RedepositNeededAtRetire()
    {
        ensure();
        return neededAtRetire_;
    }
    // 0 when no reduction applies; -1 when the retirement age is outside the factor table.
    double CSRSPresentValueFactor()
    {
        ensure();
        return pvFactor_;
    }
    void Assign(const TFedBaseDeposit& aSource) override;

protected:
    core::DateTime InterestStartDate() const override { return refundDate_; }
    core::DateTime InterestRuleDate() const override { return refundDate_; }
    QString Validate(core::DateTime aDepositDate) const override;
    void RecalculateOwn() override;

private:
    core::DateTime refundDate_;
    core::Money neededAtRetire_;
    double pvFactor_ = 0;
};

} // namespace qarn::federal
