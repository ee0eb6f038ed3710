// The payout options a defined-benefit account values: the primary (single-life) option and one
// option per plan option, each with its monthly benefit while both live, the member's and the
// survivor's benefit, the divorce reduction, its monthly income in the projection and which values
// the adviser customised; and the income schedule of one option.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/string_list.h"
#include "engine/act_retire_months.h"
#include "plans/db_plan_options.h"
#include "platform/script/script_host_objects.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::engine {

class TDBAccount;
using core::DateTime;
using core::Money;

// Scripts may hold an option, the list and the monthly values; each reports its destruction.
class TDBActBaseOption : public script::TatHostObject<TDBActBaseOption> {
public:
    TDBActBaseOption(TDBAccount* aDBAct, plans::TDBPlanBaseOption* aPlanOption, std::function<void()> aOnChange);
    virtual ~TDBActBaseOption() = default;
    TDBActBaseOption(const TDBActBaseOption&) = delete;
    TDBActBaseOption& operator=(const TDBActBaseOption&) = delete;

    virtual int OptionID() const = 0;
    virtual void SetPercentOfPrimary(double aPercent) = 0;
    virtual bool Customized() const;
    int CustomizedValues() const;
    virtual void CalcClientAndSpouseValues() = 0;
    virtual void Calculate();
    virtual bool IsPopup() const { return false; }
    virtual double PercentOfPrimary() = 0;
    virtual bool EditSpousePercent() const = 0;
    virtual bool EditSpouseDollar() const = 0;
    virtual void AssignTo(TDBActBaseOption& aDest) const;
    virtual void InitVisible();
    virtual void ClearCustomization();
    void Assign(const TDBActBaseOption& aSource) { aSource.AssignTo(*this); }

    plans::TDBPlanBaseOption* PlanOption() const { return planOption_; }
    QString Name() const { return planOption_ ? planOption_->Name : QString(); }
    QString ShortName() const { return planOption_ ? planOption_->ShortName : QString(); }
    Money MonthlyValue();
    void SetMonthlyValue(Money aValue);
    Money AnnualValue() { return MonthlyValue() * 12.0L; }
    void SetAnnualValue(Money aValue);
    Money PreDivorceReductMonthlyValue();
    void SetPreDivorceReductMonthlyValue(Money aValue);
    Money MonthlyDivorceReduct();
    bool HasDivorceReduction() { return MonthlyDivorceReduct() > Money(); }
    Money ClientValue();
    void SetClientValue(Money aValue);
    double ClientPercent();
    void SetClientPercent(double aValue);
    bool ClientValuePopsUpToPrimary() { return ClientPercent() < 0; }
    double SpousePercent();
    Money SpouseValue();
    bool CalcSpouseDollar() const { return calcSpouseDollar_; }
    bool CalcSpousePercent() const { return calcSpousePercent_; }
    bool SpousePercentCustomized() const { return !calcSpousePercent_; }
    bool Visible = true;
    TActRetireMonths& MonthlyValues() { return monthlyValues_; }
    std::vector<double>& AnnualIncomes() { return annualIncomes_; }
    Money TotalRetireDist() const { return totalRetireDist_; }
    Money MonthlyCost();
    bool IsHighestMonthlyValue();
    bool IsPrimary() const;
    Money GetClientValueFromBothValue(Money aAmount);
    Money GetSpouseValueFromBothValue(Money aAmount);
    Money CalcDivorceReduce(Money aPreDivorce);
    void SetSpousePercent(double aValue, QString& aMessage);
    void SetSpouseDollar(Money aValue, QString& aMessage);
    static QString GetPresonSetPercentErrorMsg(bool aClient, double& aValue, double aMinimum, double aMaximum);
    Money MonthlyIncome(int aLivingStatus);
    void ResetRequests() { monthlyValues_.Clear(); }
    // Hands the account's person ("Person") and this option ("Option") to the plan option's script.
    void IniScirpting();
    void UpdateAnnualValues();
    void IncreaseActTotalDist(Money aAmount) { totalRetireDist_ = totalRetireDist_ + aAmount; }
    TDBAccount* DBAct() const { return dbAct_; }
    // The values as they stand, without recalculating (inside the account's calculation).
    Money StoredMonthlyValue() const { return monthlyValue_; }
    Money StoredPreDivorceValue() const { return preDivorceMonthlyValue_; }
    // Every benefit of the option becomes 0 (a calculation that could not be completed).
    void ZeroValues()
    {
        preDivorceMonthlyValue_ = monthlyDivorceReduct_ = monthlyValue_ = clientValue_ = calcSpouseValue_ = Money();
        percentOfPrimary_ = 0;
    }

    // The custom-values line of the option ("OPTION_<id>=bits,values...") and its loader.
    QString CustomValuesLine() const;
    void LoadCustomValues(const core::StringList& aLines, int aVersion);

protected:
    // Runs one routine of the plan option when the option has it; true when it ran.
    bool runRoutine(int aProc);
    bool hasRoutine(int aProc) const { return planOption_ && planOption_->Scripted && planOption_->ScriptedCalc(aProc); }
    bool scriptRunning() const { return planOption_ && planOption_->RunningScript(); }
    void reportScriptError();
    void changed()
    {
        if (onChange_)
            onChange_();
    }
    void monthlyStep();
    TDBActBaseOption* primary() const;

    TDBAccount* dbAct_;
    plans::TDBPlanBaseOption* planOption_;
    std::function<void()> onChange_;
    std::vector<double> annualIncomes_;
    bool calcPercentOfPrimary_ = true, calcMonthlyDollar_ = true, calcClientDollar_ = true, calcClientPercent_ = true;
    bool calcSpouseDollar_ = true, calcSpousePercent_ = true;
    double percentOfPrimary_ = 0; // fraction
    Money preDivorceMonthlyValue_, monthlyDivorceReduct_, monthlyValue_, clientValue_;
    double customClientPercent_ = 0, scriptedClientPercent_ = 0;
    double spousePercent_ = 0;
    Money calcSpouseValue_, customSpouseValue_;
    TActRetireMonths monthlyValues_;
    Money totalRetireDist_;
};

class TDBActOption : public TDBActBaseOption {
public:
    TDBActOption(TDBAccount* aDBAct, plans::TDBPlanOption* aPlanOption, std::function<void()> aOnChange);
    int OptionID() const override { return planOption()->OptionID; }
    void SetPercentOfPrimary(double aPercent) override;
    bool Customized() const override { return TDBActBaseOption::Customized() || !calcPercentOfPrimary_; }
    void CalcClientAndSpouseValues() override;
    void Calculate() override;
    bool IsPopup() const override { return planOption()->Popup(); }
    double PercentOfPrimary() override;
    bool EditSpousePercent() const override { return planOption()->EditSpousePercent; }
    bool EditSpouseDollar() const override { return planOption()->EditSpouseDollar; }
    void InitVisible() override;
    void ClearCustomization() override;
    plans::TDBPlanOption* planOption() const { return static_cast<plans::TDBPlanOption*>(planOption_); }

    int OptionTableMsg = 0;
    int OptionTableClientAge = 0, OptionTableSpouseAge = 0;
};

class TDBActPrimaryOption : public TDBActBaseOption {
public:
    using TDBActBaseOption::TDBActBaseOption;
    int OptionID() const override { return 0; }
    void SetPercentOfPrimary(double) override;
    void CalcClientAndSpouseValues() override;
    void Calculate() override;
    double PercentOfPrimary() override { return 100; }
    bool EditSpousePercent() const override { return false; }
    bool EditSpouseDollar() const override { return false; }
    plans::TDBPlanPrimaryOption* planOption() const { return static_cast<plans::TDBPlanPrimaryOption*>(planOption_); }
    bool SpouseHasPercent() const { return planOption()->SpousePercent > 0; }
    int GuaranteeCount() const { return planOption()->GuaranteeCount; }
};

// The account's options: index 0 holds the primary option.
class TDBActBaseOptions : public script::TatHostObject<TDBActBaseOptions> {
public:
    explicit TDBActBaseOptions(TDBAccount* aDBAct) : dbAct_(aDBAct) {}
    TDBActBaseOption* Add(std::unique_ptr<TDBActBaseOption> aOption);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TDBActBaseOption* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    int IndexOf(const TDBActBaseOption* aOption) const;
    int IndexByID(int aID) const;
    TDBActBaseOption* ByID(int aID) const;
    int IndexByFullName(const QString& aName) const;
    int GetIndexByName(const QString& aName, bool aMustBeVisible) const;
    TDBActBaseOption* ByName(const QString& aName, bool aMustBeVisible) const;
    bool Customized() const;
    int VisibleCount() const;
    int GetIdxFromVisibleIdx(int aVisibleIdx) const;
    int GetVisibleIdxIdx(int aIndex) const;
    TDBActBaseOption* VisibleOptions(int aVisibleIdx) const;
    bool HasHiddenOptions() const { return VisibleCount() < Count(); }
    bool RunningScript() const;
    void ResetRequests();
    void InitVisibility();
    void NormalSort();
    bool PercentCreditingRequired = true;
    TDBAccount* DBAct() const { return dbAct_; }

private:
    TDBAccount* dbAct_;
    std::vector<std::unique_ptr<TDBActBaseOption>> items_;
};

struct TPensionMonthlyValues : script::TatHostObject<TPensionMonthlyValues> {
    explicit TPensionMonthlyValues(DateTime aDate = DateTime()) : Date(aDate) {}
    TPensionMonthlyValues(DateTime aDate, double aSpousesAge, double aClientsAge, Money aIncome, int aDays, bool aLeapYear)
        : Date(aDate), SpousesAge(aSpousesAge), ClientsAge(aClientsAge), Income(aIncome), Days(aDays), IsLeapYear(aLeapYear)
    {}
    DateTime Date;
    double SpousesAge = 0, ClientsAge = 0;
    Money Income;
    int Days = 0;
    bool IsLeapYear = false;
};

class TPensionMonthlyValuesList : public script::TatHostObject<TPensionMonthlyValuesList> {
public:
    TPensionMonthlyValues& Add(DateTime aDate, int aDays, bool aLeapYear, double aClientsAge, double aSpousesAge, Money aIncome);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TPensionMonthlyValues& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    Money TotalIncome() const;
    Money IncomeThroughDate(DateTime aDate) const;
    int IndexOfDate(DateTime aDate) const;
    const TPensionMonthlyValues* ItemByDate(DateTime aDate) const;

private:
    std::vector<TPensionMonthlyValues> items_;
};

} // namespace qarn::engine
