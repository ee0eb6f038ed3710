// Typed lists of projection accounts: the non-owning list (the manager's register, a person's
// accounts, working lists) with its searches and chart orders, and the owning list of the
// accounts a household enters by hand, with the hooks a results page needs.
#pragma once

#include "engine/engine_types.h"

#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::engine {

class TRetireAccount;
class TRetireActMgr;
class TActsPopupMenuItems;

template <class T> class TBaseRetireAccounts {
public:
    explicit TBaseRetireAccounts(TRetireActMgr* aActMgr = nullptr) : actMgr_(aActMgr) {}
    virtual ~TBaseRetireAccounts() = default;
    TBaseRetireAccounts(const TBaseRetireAccounts&) = delete;
    TBaseRetireAccounts& operator=(const TBaseRetireAccounts&) = delete;

    TRetireActMgr* ActMgr() const { return actMgr_; }
    int Count() const { return static_cast<int>(items_.size()); }
    T* Items(int i) const { return items_.at(i); }
    T* operator[](int i) const { return items_.at(i); }
    int Add(T* aAct)
    {
        items_.push_back(aAct);
        return Count() - 1;
    }
    int IndexOf(const T* aAct) const
    {
        auto it = std::find(items_.begin(), items_.end(), aAct);
        return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    }
    // Takes the account out without freeing it; true when it was listed.
    bool Extract(const T* aAct)
    {
        auto it = std::find(items_.begin(), items_.end(), aAct);
        if (it == items_.end())
            return false;
        items_.erase(it);
        return true;
    }
    void Clear() { items_.clear(); }
    int IndexOfActID(int aActID) const
    {
        for (int i = 0; i < Count(); ++i)
            if (items_[i]->ActID() == aActID)
                return i;
        return -1;
    }
    virtual void RemoveByID(int aActID)
    {
        const int i = IndexOfActID(aActID);
        if (i < 0)
            return;
        T* act = items_[i];
        act->Changed();
        items_.erase(items_.begin() + i);
        dispose(act);
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

protected:
    // Owning lists free the removed account.
    virtual void dispose(T*) {}
    std::vector<T*> items_;

private:
    TRetireActMgr* actMgr_;
};

class TRetireAccounts : public TBaseRetireAccounts<TRetireAccount> {
public:
    using TBaseRetireAccounts::TBaseRetireAccounts;
    void SortByName();
    TRetireAccount* FindByUniqueName(const QString& aName) const;
    bool Contains(const TRetireAccount* aAct) const { return IndexOf(aAct) >= 0; }
    int AddIfAbsent(TRetireAccount* aAct);
    void SortForRetireYearsBalanceChart();
    void SortForRetireYearsIncomeChart();
};

// The base rule of the other-accounts lists: some active account's months differ by more than
// one from the retirement months of its owner.
bool AccountsMonthsOutOfStep(TRetireActMgr* aActMgr, std::span<TRetireAccount* const> aActs);
// "%s #%d" with the first number from Count + 1 that no listed account bears as its name.
QString NewAccountNameFor(const QString& aCaption, std::span<TRetireAccount* const> aActs);
void LogDestroyingOtherAccounts(const char* aClassName, int aCount);

template <class T> class TBaseRetireOtherAccounts : public TBaseRetireAccounts<T> {
public:
    using Base = TBaseRetireAccounts<T>;
    explicit TBaseRetireOtherAccounts(TRetireActMgr* aActMgr = nullptr) : Base(aActMgr) {}
    ~TBaseRetireOtherAccounts() override
    {
        LogDestroyingOtherAccounts(typeid(*this).name(), this->Count());
        freeAll();
    }
    void Clear() { freeAll(); }

    virtual QString NewAccountCaption() const = 0;
    virtual QString FooterText() const { return QString(); }
    virtual bool ShowsFooter() const { return false; }
    virtual bool MonthsOutOfStep() const
    {
        std::vector<TRetireAccount*> acts(this->items_.begin(), this->items_.end());
        return AccountsMonthsOutOfStep(this->ActMgr(), acts);
    }
    virtual void CalculateAll()
    {
        for (T* act : this->items_)
            act->Calculate();
    }
    virtual void MoveSpouseActsToClient() = 0;
    virtual void GetConfigMenuItems(TActsPopupMenuItems&) {}
    virtual void ConfigMenuClick(int) {}
    virtual void LoadSettings(core::MemIni&) {}
    virtual void SaveSettings(core::MemIni&) const {}

    QString NewAccountName() const
    {
        std::vector<TRetireAccount*> acts(this->items_.begin(), this->items_.end());
        return NewAccountNameFor(NewAccountCaption(), acts);
    }

protected:
    void dispose(T* aAct) override { delete aAct; }

private:
    void freeAll()
    {
        // An account unregisters itself when freed, which may reach back into lists; detach first.
        std::vector<T*> acts;
        acts.swap(this->items_);
        for (T* act : acts)
            delete act;
    }
};

class TRetireOtherAccounts : public TBaseRetireOtherAccounts<TRetireAccount> {
public:
    using TBaseRetireOtherAccounts::TBaseRetireOtherAccounts;
    QString NewAccountCaption() const override { return QString(); }
    void MoveSpouseActsToClient() override {}
};

} // namespace qarn::engine
