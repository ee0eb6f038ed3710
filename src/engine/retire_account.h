// The abstract account of a projection: anything that holds or pays money for the client or the
// spouse. It belongs to one manager and usually one owner person, owns its monthly values after
// retirement, its pre-retirement values, its limits, messages, notations and RMD calculator, and
// is driven by the projection through the virtual operations below. Results are lazy: Changed
// marks it dirty, the next read recalculates.
#pragma once

#include "core/string_list.h"
#include "engine/act_retire_months.h"
#include "engine/engine_types.h"
#include "engine/pre_retire_values.h"
#include "engine/required_minimum_distributions.h"
#include "engine/retire_act_msgs.h"
#include "engine/retire_act_notations.h"
#include "plans/vocabulary/annual_contrib_info.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::engine {

class TRetireActMgr;
class TRetirePersonBase;

// The month record the projection hands to BeginMonth and RequestFunds, one per person.
struct TRetireMonthContext {
    TRetirePersonBase* Person = nullptr;
    DateTime Date;
    quint16 Year = 0, Month = 0;
    bool LeapYear = false;
    // 0 both alive (or both dead), 1 only this person alive, 2 only the other person alive.
    unsigned char LivingStatus = 0;
    TRetireStatus RetireStatus = 0;
    double Age = 0, OtherAge = 0, EOYAge = 0, OtherEOYAge = 0;
    bool RMDRequired = false;
    int Days = 0;
    double YearsRetired = 0;
    bool RMDFromOther = false;
    double RMDAge = 0;
    quint16 RMDBirthYear = 0;
    // The end-of-year age of the spouse as the sole beneficiary of the owner's RMD; -1 for none.
    double RMDSpouseEOYAge = -1;

    // Fills the record for the person already stored in it.
    void Init(DateTime aDate, DateTime aPrevDate);
};

// A married owner's spouse is taken as the sole beneficiary of the owner's accounts for a year
// the spouse enters alive: the spouse's age at the end of aYear, or -1 when there is none.
double SpouseBeneficiaryEOYAge(TRetirePersonBase* aOwner, int aYear);

class TDateDaysRaiseItem : public script::TatHostObject<TDateDaysRaiseItem> {
public:
    TDateDaysRaiseItem(DateTime aDate, int aDays, bool aDoRaise) : Days(aDays), DoRaise(aDoRaise) { SetDate(aDate); }
    // Month and LeapYear follow the date.
    void SetDate(DateTime aDate);

    DateTime Date;
    int Days = 0;
    bool DoRaise = false;
    quint16 Month = 0;
    bool LeapYear = false;
};

// Items live on their own, so a script holding one keeps it while the list grows and is told
// when the list lets it go.
class TDateDaysRaiseItems : public script::TatHostObject<TDateDaysRaiseItems> {
public:
    TDateDaysRaiseItem& Add(DateTime aDate, int aDays, bool aDoRaise);
    int Count() const { return static_cast<int>(items_.size()); }
    const TDateDaysRaiseItem& Items(int i) const { return *items_.at(i); }

private:
    std::vector<script::HostOwned<TDateDaysRaiseItem>> items_;
};

// Root of every projection account; accounts are owned by lists and freed explicitly.
class TRetireBaseAct {
public:
    virtual ~TRetireBaseAct() = default;
};

class TRetireAccount : public script::TatHostObject<TRetireAccount>, public TRetireBaseAct {
public:
    TRetireAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson);
    ~TRetireAccount() override;
    TRetireAccount(const TRetireAccount&) = delete;
    TRetireAccount& operator=(const TRetireAccount&) = delete;

    // Copies the base fields, then lets the source's class push its own (AssignTo).
    virtual void Assign(const TRetireAccount& aSource);
    virtual void AssignTo(TRetireAccount&) const {}

    // --- virtual operations, base behaviour ---
    virtual bool AllowEEContrib() const { return contribInfo_->AllowEEContrib(); }
    virtual bool AllowERContrib() const { return contribInfo_->AllowERContrib(); }
    virtual bool HasAltBalance(DateTime) { return false; }
    virtual Money GetAltBalance(DateTime aDate);
    virtual bool Active() const { return true; }
    virtual bool ActHasAccumu() const { return true; }
    virtual bool ActHasDist() const { return true; }
    virtual bool Dirty() const { return dirty_; }
    virtual void DoMonthsCleared(TActRetireMonths&) {}
    virtual bool HasGrowthYears() const { return false; }
    virtual TActRetireMonths& MonthlyValues() { return months_; }
    virtual void EndCalculate() { dirty_ = false; }
    virtual bool Visible() const { return true; }
    virtual QString ActName(int aIndex) const = 0;
    virtual QString ActShortName(int aIndex) const { return ActName(aIndex); }
    virtual bool HasBalance() = 0;
    virtual bool HasRetireBalance() = 0;
    virtual bool HasPerson() const { return true; }
    virtual bool UsesPerson(TClientSpouse aClientSpouse) const;
    virtual double AdjustDailyRate(int aKind, double aRate, DateTime aDate) { return aRate; }
    virtual QString Name() const { return name_; }
    virtual QString ShortName() const { return Name(); }
    virtual QString GetOwnerSuffix() const;
    virtual bool HasRMDMoney() const { return false; }
    virtual int ActID() const { return actID_; }
    virtual DateTime DistStartDate();
    virtual DateTime DistRequestEndDate() const { return DateTime(2147483647.0); }
    virtual QString UniqueName() const = 0;
    virtual bool IsStandalone() const { return true; }
    virtual TRetireAccount* ParentAccount() const { return nullptr; }
    virtual bool IndexContribLimits() const;
    virtual bool IndexERContribLimits() const { return IndexContribLimits(); }
    virtual bool PostsMonthlyValues() const { return false; }
    virtual bool CountsAsDistributing() const { return false; }
    virtual TRetirePersonBase* Person() const { return person_; }
    virtual void ResetNotations() { notations_.Clear(); }
    virtual TRetireAccountType RetireAccountType() const = 0;
    virtual void Calculate();
    virtual void DepositExcessFunds(DateTime aDate, Money aFunds);
    virtual Money GetEOYRMDDist(DateTime) { return Money(); }
    virtual void ResetRequests();
    virtual void BeginMonth(TRetireMonthContext&) {}
    virtual Money RequestFunds(TRetireMonthContext& aContext, double& aPercentTaxable) = 0;
    virtual Money ReRequestFunds(TRetireAccountRequestType aRequestType, DateTime aDate, Money aRequested, double aPercentTaxable,
                                 Money& aBalance, TRetireUpdatedBalances* aUpdatedBalances) = 0;
    virtual bool AllowReRequest() const { return ActHasDist(); }
    virtual void Changed();
    virtual void Invalidate();
    virtual void BeginDistCalcs() {}
    virtual void EndDistCalcs() {}

    // --- other operations and properties ---
    // The account class's name as scripts and internal names use it.
    virtual QString ClassName() const { return QStringLiteral("TRetireAccount"); }
    QString InternalName() const;
    bool HasIncome();
    bool Calculating() const { return calcDepth_ > 0; }
    int ContribLimitClassID() const { return contribInfo_->FundClassID(); }
    void SetContribLimitClassID(int aID) { contribInfo_->SetFundClassID(aID); }
    QString ContribLimitClassName() const;
    Money CurrAnnualEEMaxContrib();
    DateTime RetireDate();
    Money GetBalanceAtDate(bool aPreferMonthly, DateTime aDate);
    DateTime DateForDistStartMethod(TSavingsDistStartMethods aMethod, double aValue);
    // The month ends a payout from aStart pays on: each month end after it up to and including the
    // first one on or after the owner's life-expectancy date (the projection's last payout month).
    std::vector<DateTime> PayoutMonthEnds(DateTime aStart) const;
    // How many month ends PayoutMonthEnds lists, without listing them.
    int PayoutMonthCount(DateTime aStart) const;
    Money CalcAmortizedPayment(bool aWithInflation, DateTime aStartDate, double aFeePercent, Money aEndingBalance, double aROR,
                               Money aBalance);

    void SetActID(int aValue) { actID_ = aValue; }
    int SortOrder = 0;
    void SetName(const QString& aName) { name_ = aName; }
    int Tag = 0;
    unsigned char PaycheckActType = 0;
    QString Footnote;
    core::StringList& Notes() { return notes_; }
    TRetireActNotations& Notations() { return notations_; }
    TRetireActMsgs& Errors() { return errors_; }
    const TRetireActMsgs& Errors() const { return errors_; }
    TPreRetireValues& PreRetireValues() { return preRetire_; }
    plans::TAnnualContribInfo& ContribInfo() { return *contribInfo_; }
    TRMDCalcClass& RMDCalc() { return rmdCalc_; }
    TRetireActMgr* ActMgr() const { return actMgr_; }
    // True while the manager lists this account; only the manager's RegisterAct and UnregisterAct change it, so
    // the account's destructor takes it out of exactly the list it is in.
    bool Registered() const { return registered_; }
    // The owner's destructor cuts the link.
    void ClearPerson() { person_ = nullptr; }

    // Tax transfers.
    bool HasTaxTransfer() const { return hasTaxTransfer_; }
    void SetHasTaxTransfer(bool aValue);
    unsigned char TaxTransferMethod() const { return taxTransferMethod_; }
    void SetTaxTransferMethod(unsigned char aValue);
    Money TaxTransferDollar() const { return taxTransferDollar_; }
    void SetTaxTransferDollar(Money aValue);
    double TaxTransferBracket() const { return taxTransferBracket_; }
    void SetTaxTransferBracket(double aValue);
    double TaxTransferPreTransIncrease() const { return taxTransferPreTransIncrease_; }
    void SetTaxTransferPreTransIncrease(double aValue);
    double TaxTransferTransIncrease() const { return taxTransferTransIncrease_; }
    void SetTaxTransferTransIncrease(double aValue);
    QString TaxTransferTargetInternalName() const { return taxTransferTarget_; }
    void SetTaxTransferTargetInternalName(const QString& aValue);
    int TaxTransferStartAge() const { return taxTransferStartAge_; }
    void SetTaxTransferStartAge(int aValue);
    int TaxTransferYears() const { return taxTransferYears_; }
    void SetTaxTransferYears(int aValue);
    DateTime _TaxTransferStartDate;
    int _TaxTransferStartYears = 0;
    bool TaxTransferDisabled = false;
    DateTime TaxTransferStartDate() const { return taxTransferStart_; }
    DateTime TaxTransferEndDate() const { return taxTransferEnd_; }

protected:
    // Raised while a calculation (or a plan script) runs, so getters do not nest a calculation.
    struct CalcDepth {
        int& depth;
        explicit CalcDepth(int& d) : depth(d) { ++depth; }
        ~CalcDepth() { --depth; }
    };
    int calcDepth_ = 0;
    bool dirty_ = true;
    DateTime distStartDate_;
    DateTime retireDate_;
    TRetirePersonBase* person_;
    TRetireActMgr* actMgr_;

private:
    friend class TRetireActMgr;
    template <class F> void forEachPayoutMonthEnd(DateTime aStart, F&& aVisit) const;
    bool registered_ = false;
    int actID_ = -1;
    bool hasTaxTransfer_ = false;
    unsigned char taxTransferMethod_ = 0;
    Money taxTransferDollar_;
    double taxTransferBracket_ = 0, taxTransferPreTransIncrease_ = 0, taxTransferTransIncrease_ = 0;
    QString taxTransferTarget_;
    int taxTransferStartAge_ = 0, taxTransferYears_ = 0;
    DateTime taxTransferStart_{-1.0}, taxTransferEnd_{-1.0};
    core::StringList notes_;
    QString name_;
    TActRetireMonths months_;
    TPreRetireValues preRetire_;
    TRMDCalcClass rmdCalc_;
    std::unique_ptr<plans::TAnnualContribInfo> contribInfo_;
    TRetireActMsgs errors_;
    TRetireActNotations notations_;
};

} // namespace qarn::engine
