// The FERS annuity supplement as an income account of the projection: whether an immediate FERS
// retiree under 62 gets it, its monthly amount (the Social Security estimate at 62 times FERS
// civilian years / 40), and its payment month by month from the month after retirement to the
// month before 62, with the FERS COLA when the supplement has one.
#pragma once

#include "engine/retire_account.h"

#include <cstdint>
#include <functional>

namespace qarn::federal {

class TFederalAccount;

class TFedSupplemental : public engine::TRetireAccount {
public:
    TFedSupplemental(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, TFederalAccount* aFedAct,
                     std::function<void()> aOnChange = {});
    QString ClassName() const override { return QStringLiteral("TFedSupplemental"); }
    void AssignTo(engine::TRetireAccount& aDest) const override;

    // Inputs; a changed value changes the federal account.
    bool HasCOLA() const { return hasCOLA_; }
    void SetHasCOLA(bool aValue);
    // Where the Social Security income at 62 comes from: 0 the person's own estimate, 1 SS62Manual.
    std::uint8_t SS62Method() const { return ss62Method_; }
    void SetSS62Method(std::uint8_t aValue);
    core::Money SS62Manual() const { return ss62Manual_; }
    void SetSS62Manual(core::Money aValue);

    // Results (recalculated first when stale).
    // The age the supplement waits for: the MRA for a VERA retiree, else 0.
    double StartAge() const;
    core::Money MonthlySupplement() const;
    // The amount at 62 the supplement was worked out from.
    core::Money SS62() const;
    core::DateTime EndDate() const;
    double FirstYearFraction() const;
    double COLAFactor() const;
    // The year of the last COLA paid.
    int LastCOLAYear() const { return lastCOLAYear_; }
    // Civilian service at retirement without sick leave or military time (the amount), and
    // without unpurchased military time only (eligibility).
    double SupplementYOS() const;
    double SupplementEligibilityYOS() const;

    // The report footnote: where the estimate at 62 came from, what the service leaves out, and
    // the months the supplement is paid.
    QString Footnote() const;
    bool Active() const override;
    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return Active(); }
    QString ActName(int aWithOwner) const override;
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    QString Name() const override { return QStringLiteral("Special Retirement Supplement") + GetOwnerSuffix(); }
    QString ShortName() const override { return QStringLiteral("FERS Supplement"); }
    core::DateTime DistRequestEndDate() const override { return EndDate(); }
    QString UniqueName() const override;
    engine::TRetireAccountType RetireAccountType() const override { return engine::TRetireAccountType::ratFedSupp; }
    void Calculate() override;
    core::Money RequestFunds(engine::TRetireMonthContext& aContext, double& aPercentTaxable) override;
    core::Money ReRequestFunds(engine::TRetireAccountRequestType, core::DateTime, core::Money, double, core::Money&,
                               engine::TRetireUpdatedBalances*) override
    {
        return core::Money();
    }
    bool AllowReRequest() const override { return false; }

private:
    void ensure() const;
    void changed()
    {
        if (onChange_)
            onChange_();
    }
    // Whether a FERS retiree under 62 gets the supplement; the reason in report notation 1002
    // when not.
    bool eligible(double aEligibilityYOS);
    TFederalAccount* fedAct_;
    std::function<void()> onChange_;
    bool hasCOLA_ = false, active_ = false;
    std::uint8_t ss62Method_ = 0;
    core::Money ss62Manual_, ss62_, monthlySupplement_;
    double startAge_ = 0, firstYearFraction_ = 0, colaFactor_ = 1;
    int lastCOLAYear_ = 0;
    core::DateTime endDate_;
};

} // namespace qarn::federal
