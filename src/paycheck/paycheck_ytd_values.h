// The year-to-date pay of one person (the last paid check and the amounts so far), the income log
// of the 1040 estimate, and the planned contribution changes of the pay projection.
#pragma once

#include "core/mem_ini.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary_enums.h"
#include "tax/paycheck_types.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace qarn::paycheck {

using core::Money;
using tax::TPaycheckRetireAct;

class TPaycheckYTDValues {
public:
    using TEvent = std::function<void()>;
    explicit TPaycheckYTDValues(TEvent aOnDataChanged = {}) : OnDataChanged(std::move(aOnDataChanged)) {}
    void Assign(const TPaycheckYTDValues& s);

    TEvent OnDataChanged;
    bool HasYTDData() const { return checkNo_ > 0; }
    Money NetIncome() const { return income_ + addIncome_ - sec125_ - tsa_ - four57_ - pension_; }
    Money MedicareWages() const { return income_ + addIncome_ - sec125_; }
    // What the employer has withheld so far of the additional Medicare tax, on the wages of the
    // year to each check; averaged, on each check's equal share of the wages so far above its share
    // of the threshold over aPayPerYear checks.
    Money AddMedicareWithheld() const;
    Money AddMedicareWithheldAveraged(double aPayPerYear) const;

    bool Manual() const { return manual_; }
    void SetManual(bool v);
    int CheckNo() const { return checkNo_; }
    void SetCheckNo(int v);
#define QARN_YTD(Name, field)                                                                                                              \
    Money Name() const { return field; }                                                                                                   \
    void Set##Name(Money v) { setMoney(field, v); }
    QARN_YTD(Income, income_)
    QARN_YTD(StateTaxes, stateTaxes_)
    QARN_YTD(AddIncome, addIncome_)
    QARN_YTD(Pension, pension_)
    QARN_YTD(FederalTaxes, federalTaxes_)
    QARN_YTD(Sec125, sec125_)
    QARN_YTD(Four57, four57_)
    QARN_YTD(TSA, tsa_)
#undef QARN_YTD

private:
    void setMoney(Money& field, Money v);
    void fire()
    {
        if (OnDataChanged)
            OnDataChanged();
    }
    bool manual_ = false;
    int checkNo_ = 0;
    Money income_, stateTaxes_, addIncome_, pension_, federalTaxes_, sec125_, four57_, tsa_;
};

struct TPayIncomeEvent {
    QString Descrip;
    Money Value;
};

class TPayIncomeEvents {
public:
    void Add(const QString& aDescrip, Money aValue) { items_.push_back({aDescrip, aValue}); }
    void Assign(const TPayIncomeEvents& s) { items_ = s.items_; }
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    const TPayIncomeEvent& Items(int i) const { return items_.at(static_cast<std::size_t>(i)); }

private:
    std::vector<TPayIncomeEvent> items_;
};

class TPayActContribChange {
public:
    using TEvent = std::function<void()>;
    TEvent OnChanged;
    // Copies every field, not the event.
    void Assign(const TPayActContribChange& s);
    double FutureContribValue() const;

    bool ChangeContrib() const { return changeContrib_; }
    void SetChangeContrib(bool v);
    plans::TRetireActDepMethod FutureContribMethod() const { return futureMethod_; }
    void SetFutureContribMethod(plans::TRetireActDepMethod v) { set(futureMethod_, v); }
    double ChangeContribYears() const { return changeYears_; }
    void SetChangeContribYears(double v) { setMoneyLike(changeYears_, v); }
    double FutureContribDollar() const { return futureDollar_; }
    void SetFutureContribDollar(double v) { setMoneyLike(futureDollar_, v); }
    double FutureContribPercent() const { return futurePercent_; }
    void SetFutureContribPercent(double v);
    plans::TSavingsActDepIncMethod IncContribMethod() const { return incMethod_; }
    void SetIncContribMethod(plans::TSavingsActDepIncMethod v) { set(incMethod_, v); }
    double IncDollar() const { return incDollar_; }
    void SetIncDollar(double v) { setMoneyLike(incDollar_, v); }
    double IncPercent() const { return incPercent_; }
    void SetIncPercent(double v) { setFloat(incPercent_, v); }
    double IncPercentage() const { return incPercentage_; }
    void SetIncPercentage(double v) { setFloat(incPercentage_, v); }
    plans::TSavingsActIncLimiitMethod IncLimitMethod() const { return incLimitMethod_; }
    void SetIncLimitMethod(plans::TSavingsActIncLimiitMethod v) { set(incLimitMethod_, v); }
    int IncLimitYears() const { return incLimitYears_; }
    void SetIncLimitYears(int v) { set(incLimitYears_, v); }
    Money IncLimitMaxIncDollar() const { return incLimitMaxDollar_; }
    void SetIncLimitMaxIncDollar(Money v) { setMoney(incLimitMaxDollar_, v); }
    double IncLimitMaxIncPercent() const { return incLimitMaxPercent_; }
    void SetIncLimitMaxIncPercent(double v) { setFloat(incLimitMaxPercent_, v); }
    bool HasMaxContrib() const { return hasMax_; }
    void SetHasMaxContrib(bool v) { set(hasMax_, v); }
    Money MaxContribDollar() const { return maxDollar_; }
    void SetMaxContribDollar(Money v) { setMoney(maxDollar_, v); }
    double MaxContribPercent() const { return maxPercent_; }
    void SetMaxContribPercent(double v) { setFloat(maxPercent_, v); }

    void LoadFromIni(const core::MemIni& aIF, const QString& aSection, plans::TRetireActDepMethod aDefault);
    void SaveToIni(core::MemIni& aIF, const QString& aSection, plans::TRetireActDepMethod aDefault) const;

private:
    template <typename T> void set(T& f, T v)
    {
        if (f == v)
            return;
        f = v;
        fire();
    }
    void setFloat(double& f, double v);
    void setMoneyLike(double& f, double v);
    void setMoney(Money& f, Money v);
    void fire()
    {
        if (OnChanged)
            OnChanged();
    }

    bool changeContrib_ = false;
    plans::TRetireActDepMethod futureMethod_ = plans::TRetireActDepMethod::radmPercentOfPay;
    double changeYears_ = 1.0, futureDollar_ = 0, futurePercent_ = 0;
    plans::TSavingsActDepIncMethod incMethod_ = plans::TSavingsActDepIncMethod::sadimNone;
    double incDollar_ = 0, incPercent_ = 0, incPercentage_ = 0;
    plans::TSavingsActIncLimiitMethod incLimitMethod_ = plans::TSavingsActIncLimiitMethod::saditYears;
    int incLimitYears_ = 3;
    Money incLimitMaxDollar_;
    double incLimitMaxPercent_ = 0;
    bool hasMax_ = false;
    Money maxDollar_;
    double maxPercent_ = 0;
};

class TPayActsContribChanges {
public:
    using TEvent = std::function<void()>;
    explicit TPayActsContribChanges(TEvent aOnChanged = {});
    TPayActsContribChanges(const TPayActsContribChanges&) = delete;
    TPayActsContribChanges& operator=(const TPayActsContribChanges&) = delete;
    void SetOnChanged(TEvent aOnChanged);
    void Assign(const TPayActsContribChanges& s);
    TPayActContribChange& GetChanges(TPaycheckRetireAct aAct) { return changes_[static_cast<std::size_t>(aAct)]; }
    const TPayActContribChange& GetChanges(TPaycheckRetireAct aAct) const { return changes_[static_cast<std::size_t>(aAct)]; }
    void LoadFromIniFile(const core::MemIni& aIF, plans::TRetireActDepMethod aDefaultContribMethod);
    void SaveToINIFile(core::MemIni& aIF, plans::TRetireActDepMethod aDefaultContribMethod) const;

private:
    std::array<TPayActContribChange, 4> changes_;
};

} // namespace qarn::paycheck
