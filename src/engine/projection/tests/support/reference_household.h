// The reference household of the projection tests and benchmark: a client of 50 and a spouse of
// 48 (today fixed at 15 June 2026), a defined-benefit pension on the sample Ohio plan for the
// client, a 401(k) with the safe-harbor match for the spouse, a traditional IRA, a Roth IRA and
// a savings account, one known income and Social Security for both; the client retires at 62,
// the spouse at 65, and both live to 100.
#pragma once

#include "core/clock.h"
#include "core/date_time.h"
#include "engine/needs/dollar_need_model.h"
#include "engine/needs/percent_need_model.h"
#include "engine/pension/db_account.h"
#include "engine/pension/dc_account.h"
#include "engine/projection/retire_calcs.h"

#include <memory>
#include <ostream>

namespace qarn::engine::test {

inline core::Money Dollars(double v) { return core::Money::fromDouble(v); }

inline void SetUpPerson(TRetirePerson& p, core::DateTime aDOB, core::DateTime aDOE, double aMonthlyPay, int aRetireAge, int aRetireMonth)
{
    p.SetDOB(aDOB);
    p.SetDOE(aDOE);
    p.SetPayPerYear(12);
    p.SetPayrollIncome(Dollars(aMonthlyPay));
    p.SetRaises(3);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(TLifeExpectMethod::lemAge);
    p.SetRetireLifeExpectAgeData(100);
}

struct ReferenceHousehold {
    core::FixedClock clock{core::EncodeDate(2026, 6, 15)};
    std::unique_ptr<TRetireCalcs> calcs = std::make_unique<TRetireCalcs>(true);

    ReferenceHousehold()
    {
        TRetireCalcs& c = *calcs;
        c.Settings().SetPreRetireCOLA(2.5);
        c.Settings().SetRetireCOLA(2);
        c.SetHasSpouse(true);
        SetUpPerson(c.Client(), core::EncodeDate(1976, 3, 10), core::EncodeDate(2008, 9, 1), 8000, 62, 3);
        SetUpPerson(c.Spouse(), core::EncodeDate(1978, 8, 20), core::EncodeDate(2012, 1, 1), 6000, 65, 8);
        c.Client().SetPlanID(183);
        c.Spouse().SetPlanID(427);
        if (auto* dc = c.Spouse().DCAct()) {
            dc->SetElectivePercent(6);
            dc->SetActBalance(Dollars(150000));
            dc->SetAccumROR(6);
        }
        auto& savings = c.SavingsActs();
        // Monthly dollar deposits; the traditional IRA pays its required distributions, the Roth IRA is the
        // Roth kind of savings.
        auto add = [&](int owner, int rmdMethod, TDCRetireActTaxType type, const char* name, double balance, double deposit, double ror) {
            TSavingsAct& a = savings.AddAccount(TSavingsDistStartMethods::sdsmAtRetirement, 0, TRetirePayoutMethod::rpmAsNeeded, 5, ror,
                                                deposit, Dollars(balance), 12, TRetireActDepMethod::radmDollar, rmdMethod,
                                                QString::fromLatin1(name), owner, savings.Count() + 1);
            a.SetSavingsActType(type);
        };
        add(0, 0, TDCRetireActTaxType::rattPreTax, "Savings", 50000, 300, 4);
        add(0, 1, TDCRetireActTaxType::rattPreTax, "Traditional IRA", 120000, 500, 6);
        add(1, 0, TDCRetireActTaxType::rattRoth, "Roth IRA", 40000, 250, 6);
        c.KnownIncomeActs().AddAccount(1, QStringLiteral("Rental"), TRetireActOwner::raoClient, Dollars(1000), 12, 2, 2, true,
                                       TKnownIncomeStarting::kisOwnerRetire, 0, TKnownIncomeEnding::kieOwnersDeath, 0, 0, 100);
        for (int i = 0; i < 2; ++i)
            c.Persons(i).SocialSecurity().SetStartMethod(TSocialSecurityStartMethod::sssmRetireAge);
        TRetireSavingValues& v = c.RetireValues();
        v.IncomeModels().SetIncomeMethod(TRetireIncomeTaxNeutralMethod::ritnmPercent);
        auto& need = v.IncomeModels().PercentModel();
        need.SetFirstRetired(75);
        need.SetBothRetired(80);
        need.SetSurvivor(65);
        v.SetPreRetireROR(6);
        v.SetRetireROR(5);
    }
    TRetireSavingValues& values() { return calcs->RetireValues(); }
};

} // namespace qarn::engine::test

namespace qarn::core {
inline void PrintTo(const Money& m, std::ostream* os) { *os << m.toInvariantString().toStdString(); }
} // namespace qarn::core
