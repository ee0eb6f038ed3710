// A minimal concrete projection account for tests of the account layer.
#pragma once

#include "engine/retire_account.h"
#include "engine/retire_person_base.h"

namespace qarn::engine::test {

class TTestAccount : public TRetireAccount {
public:
    using TRetireAccount::TRetireAccount;
    QString ClassName() const override { return QStringLiteral("TSavingsAct"); }
    QString ActName(int) const override { return Name(); }
    bool HasBalance() override { return false; }
    bool HasRetireBalance() override { return false; }
    QString UniqueName() const override { return unique; }
    TRetireAccountType RetireAccountType() const override { return TRetireAccountType::ratSavings; }
    Money RequestFunds(TRetireMonthContext&, double&) override { return Money(); }
    Money ReRequestFunds(TRetireAccountRequestType, DateTime, Money, double, Money&, TRetireUpdatedBalances*) override { return Money(); }
    bool Active() const override { return active; }
    void Changed() override
    {
        ++changedCount;
        TRetireAccount::Changed();
    }
    void Calculate() override
    {
        ++calculateCount;
        TRetireAccount::Calculate();
        distStartDate_ = retireDate_ = Person() ? Person()->RetireDate() : DateTime();
        EndCalculate();
    }
    void AssignTo(TRetireAccount& aDest) const override
    {
        if (auto* d = dynamic_cast<TTestAccount*>(&aDest))
            d->unique = unique;
    }

    QString unique;
    bool active = true;
    int changedCount = 0;
    int calculateCount = 0;
};

} // namespace qarn::engine::test
