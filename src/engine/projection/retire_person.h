// The client or the spouse inside a projection: the person base plus what ties a person to pension
// plans - the Social Security income account, the pension account of the person's plan, further
// plan accounts, and the years-of-service questions plan formulas ask.
#pragma once

#include "engine/accounts/social_security_act.h"
#include "engine/pension/pension_accounts.h"
#include "engine/retire_person_base.h"
#include "plans/store/plan_identity.h"

#include <functional>
#include <memory>
#include <vector>

namespace qarn::engine {

class TPensionAccount;
class TDBAccount;
class TDCAccount;

class TRetirePerson : public TRetirePersonBase {
public:
    // Asked first for the type of a plan (federal plans, tests); sets aHandled when it answers.
    using PlanTypeEvent = std::function<void(TRetirePerson&, int aPlanID, plans::TPensionPlanType& aType, bool& aHandled)>;
    // Asked first for the account of a plan; an account it supplies is used as it is.
    using CreateAccountEvent =
        std::function<void(TRetirePerson&, int aPlanID, std::unique_ptr<TPensionAccount>& aAccount, plans::TPensionPlanType aType)>;

    TRetirePerson(TRetireActMgr* aActMgr, const TLifeExpectancyValues* aLifeExpect, TClientSpouse aCS);
    ~TRetirePerson() override;

    int PlanID() const override { return planID_; }
    void SetPlanID(int aValue) override;
    unsigned char PensionActType() const { return pensionActType_; }
    TSocialSecurityAct& SocialSecurity() { return *socialSecurity_; }
    const TSocialSecurityAct& SocialSecurity() const { return *socialSecurity_; }
    TDBAccount* DBAct() const;
    TDCAccount* DCAct() const;
    TPensionAccount* Pension() const;
    TPensionAccount* AddPlanAccount(int aPlanID);
    int PlanAccountCount() const { return planAccounts_.Count(); }
    TPensionAccount& PlanAccount(int i) const { return planAccounts_.Items(i); }
    const TPensionAccounts& PlanAccounts() const { return planAccounts_; }
    // Drops the further plan accounts (a plan the employer no longer offers) with their Roth
    // sides; the person is recalculated without them.
    void ClearPlanAccounts();
    void PrepareScripts(TPensionAccount* aPensionAct);

    double RetireYOS() override;
    double CurrentYOS() override;
    double RetireYOSAdjust() override;
    bool UsingSSModel() const override;
    void AssignTo(TRetirePersonBase& aDest) const override;
    bool RunningScript() const override;
    void UpdateYOS() override;
    void Invalidate() override;
    double CalcBaseYOS(TYOSCalcType aYOSTime) override;
    double YOSBetween(DateTime aStartDate, DateTime aEndDate) override { return YOSBetween(aStartDate, aEndDate, 0); }
    double YOSBetween(DateTime aStartDate, DateTime aEndDate, double aMinPercent);
    double YOSThrough(DateTime aEndDate) override { return YOSThrough(aEndDate, 0); }
    double YOSThrough(DateTime aEndDate, double aMinPercent);
    double AgeAtYOS(double aYOS, double aMaxValue) override;
    DateTime DateAtYOS(double aYOS) override;
    double YOSAtAge(double aAge) override;
    double AgeAtQualifyingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) override;
    DateTime DateForAgePlusQualifyingYOS(double aAgePlusYOS, double aQualifyingPercent) override;
    DateTime DateForQualifyingYOS(double aYOS, double aQualifyingYOS) override;
    double YearsForQualifyingYOS(double aYOS, double aQualifyingPercent) override;
    double AgeAtCreditingYOS(double aYOS, double aMaxAge, double aQualifyForYOS) override;
    DateTime DateForAgePlusCreditingYOS(double aAgePlusYOS, double aQualifyingPercent) override;
    DateTime DateForCreditingYOS(double aYOS, double aQualifyingYOS) override;
    double YearsForCreditingYOS(double aYOS, double aQualifyingPercent) override { return YearsForQualifyingYOS(aYOS, aQualifyingPercent); }

    PlanTypeEvent OnGetPlanType;
    CreateAccountEvent OnCreatePensionAccount;

private:
    plans::TPensionPlanType planTypeOf(int aPlanID);
    std::unique_ptr<TPensionAccount> createAccount(int aPlanID, plans::TPensionPlanType aType, bool& aCreatedHere);
    DateTime yosEndDate();
    double qualifyingAdjust();
    double creditingAdjust();
    DateTime dateForYOS(double aYOS, double aQualifying, double aAdjust, bool aCrediting);
    DateTime dateForAgePlusYOS(double aAgePlusYOS, double aQualifying, bool aCrediting);
    void refreshYOS();

    unsigned char pensionActType_ = 0;
    std::unique_ptr<TSocialSecurityAct> socialSecurity_;
    std::unique_ptr<TPensionAccount> pension_;
    int planID_ = -1;
    TDBAccount* dbAct_ = nullptr;
    TDCAccount* dcAct_ = nullptr;
    TPensionAccounts planAccounts_;
    double currentYOS_ = 0, retireYOS_ = 0;
    bool yosValid_ = false, refreshingYOS_ = false;
};

// Client at index 0, spouse at index 1; owns them.
using TRetirePersons = std::vector<std::unique_ptr<TRetirePerson>>;

// The sentence describing a person's pre-retirement raises.
QString GetRaiseDescrip(TPreRetireRaiseMethod aMethod, double aPercent, DateTime aStartDate, bool aHadRaiseThisYear);

} // namespace qarn::engine
