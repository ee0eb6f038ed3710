// The FERS annuity supplement as an income account of the projection: the federal account works
// out whether it is paid and how much; this account pays it month by month from retirement to
// the month before 62, with the FERS COLA when the supplement has one.
#pragma once

#include "engine/retire_account.h"

#include <cstdint>

namespace qarn::federal {

class TFederalAccount;

class TFedSupplemental : public engine::TRetireAccount {
public:
    TFedSupplemental(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, TFederalAccount* aFedAct);
    QString ClassName() const override { return QStringLiteral("TFedSupplemental"); }
    void AssignTo(engine::TRetireAccount& aDest) const override;

    bool HasCOLA = false;
    // Where the Social Security income at 62 comes from: 0 the person's own estimate, 1 SS62Manual.
    std::uint8_t SS62Method = 0;
    core::Money SS62Manual;
    // The amount at 62 the supplement was worked out from.
    core::Money SS62;

    // The report footnote: where the estimate at 62 came from, what the service leaves out, and
    // the months the supplement is paid.
    QString Footnote() const;
    bool Active() const override;
    bool ActHasAccumu() const override { return false; }
    bool ActHasDist() const override { return Active(); }
    QString ActName(int aWithOwner) const override;
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    QString Name() const override { return QStringLiteral("Special Retirement Supplement"); }
    QString ShortName() const override { return QStringLiteral("FERS Supplement"); }
    core::DateTime DistRequestEndDate() const override;
    QString UniqueName() const override;
    engine::TRetireAccountType RetireAccountType() const override { return engine::TRetireAccountType::ratFedSupp; }
    core::Money RequestFunds(engine::TRetireMonthContext& aContext, double& aPercentTaxable) override;
    core::Money ReRequestFunds(engine::TRetireAccountRequestType, core::DateTime, core::Money, double, core::Money&,
                               engine::TRetireUpdatedBalances*) override
    {
        return core::Money();
    }
    bool AllowReRequest() const override { return false; }

private:
    TFederalAccount* fedAct_;
};

} // namespace qarn::federal
