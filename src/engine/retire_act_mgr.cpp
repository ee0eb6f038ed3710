// The projection's account manager and the small helpers of the account layer.
#include "engine/retire_act_mgr.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "engine/retire_account.h"
#include "engine/retire_person_base.h"

#include <algorithm>

namespace qarn::engine {

TRetireActMgr::TRetireActMgr()
    : accounts_(nullptr), settings_(std::make_unique<TRetireCalcSettings>([this](TRetireCalcSettings&) { InvalidateCalcs(); }))
{
    const DateTime today = core::Clock::today().datePart();
    currentYear_ = core::YearOf(today);
    currentMonthEnd_ = core::LastDayOfMonth(today);
    startDate_ = today - 1.0;
}

TRetireActMgr::~TRetireActMgr()
{
    // Accounts still listed (one a script made and still owns) must not report back to a gone manager.
    for (TRetireAccount* act : accounts_) {
        act->actMgr_ = nullptr;
        act->registered_ = false;
    }
}

void TRetireActMgr::Assign(const TRetireActMgr& aActMgr)
{
    if (&aActMgr != this)
        settings_->Assign(*aActMgr.settings_);
}

void TRetireActMgr::RegisterAct(TRetireAccount* aAct)
{
    if (!aAct)
        return;
    if (aAct->registered_ && aAct->actMgr_ && aAct->actMgr_ != this)
        aAct->actMgr_->UnregisterAct(aAct);
    if (!accounts_.Contains(aAct))
        accounts_.Add(aAct);
    aAct->actMgr_ = this;
    aAct->registered_ = true;
}

void TRetireActMgr::UnregisterAct(TRetireAccount* aAct)
{
    if (!aAct)
        return;
    if (accounts_.Extract(aAct) && aAct->actMgr_ == this)
        aAct->registered_ = false;
    if (!UnregisterFromPersons)
        return;
    if (client_)
        client_->RemoveAccount(aAct);
    if (spouse_)
        spouse_->RemoveAccount(aAct);
}

void TRetireActMgr::GetAccounts(TRetireAccounts& aList, bool aIncludeInactive, const AccountFilter& aFilter) const
{
    aList.Clear();
    const bool hasSpouse = HasSpouse();
    for (TRetireAccount* act : accounts_) {
        if (!hasSpouse && act->HasPerson() && act->Person() && act->Person()->ClientSpouse() == TClientSpouse::csSpouse)
            continue;
        if (aList.Contains(act))
            continue;
        if (!aIncludeInactive && !act->Active())
            continue;
        if (aFilter && !aFilter(*act))
            continue;
        aList.Add(act);
    }
}

void TRetireActMgr::InvalidateCalcs()
{
    for (TRetireAccount* act : accounts_)
        act->Invalidate();
    if (OnInvalidateCalcs)
        OnInvalidateCalcs(*this);
}

void TRetireActMgr::SetPerson(TClientSpouse aCS, TRetirePersonBase* aPerson)
{
    (aCS == TClientSpouse::csSpouse ? spouse_ : client_) = aPerson;
}

TRetirePersonBase* TRetireActMgr::GetPerson(TClientSpouse aCS) const { return aCS == TClientSpouse::csSpouse ? spouse_ : client_; }

bool TRetireActMgr::HasSpouse() const { return client_ && client_->HasSpouse(); }

bool TRetireActMgr::SameRetireDate() const { return HasSpouse() && client_->RetireDate() == client_->Spouse()->RetireDate(); }

DateTime TRetireActMgr::FirstRetireDate() const
{
    if (!client_)
        return DateTime();
    return HasSpouse() ? std::min(client_->RetireDate(), client_->Spouse()->RetireDate()) : client_->RetireDate();
}

DateTime TRetireActMgr::LastRetireDate() const
{
    if (!client_)
        return DateTime();
    return HasSpouse() ? std::max(client_->RetireDate(), client_->Spouse()->RetireDate()) : client_->RetireDate();
}

DateTime TRetireActMgr::FirstLifeExpectDate() const
{
    if (!client_)
        return DateTime();
    return HasSpouse() ? std::min(client_->RetireLifeExpectDate(), client_->Spouse()->RetireLifeExpectDate())
                       : client_->RetireLifeExpectDate();
}

DateTime TRetireActMgr::RetireEndDate() const
{
    if (!client_)
        return DateTime();
    return HasSpouse() ? std::max(client_->RetireLifeExpectDate(), client_->Spouse()->RetireLifeExpectDate())
                       : client_->RetireLifeExpectDate();
}

TRetireStatus TRetireActMgr::RetireStatusForDate(DateTime aDate) const
{
    if (!HasSpouse())
        return RetireStatusBit(TClientSpouse::csClient);
    TRetireStatus s = 0;
    if (aDate >= client_->RetireDate())
        s |= RetireStatusBit(TClientSpouse::csClient);
    if (aDate >= client_->Spouse()->RetireDate())
        s |= RetireStatusBit(TClientSpouse::csSpouse);
    return s;
}

// --- helpers ---

QString TRetireAddSavingsMsg::AddSavingsMsg(bool aHasSpouse, bool aDiffRetireDates, TClientSpouse aCS, int aPayPerYear,
                                            TAddSavingsFreq aAddPayConfig)
{
    QString freq;
    if (aAddPayConfig == TAddSavingsFreq::asfPrePaycheck && aPayPerYear != 12)
        freq = QStringLiteral("per %1Paycheck")
                   .arg(aHasSpouse ? (aCS == TClientSpouse::csClient ? QStringLiteral("Client's ") : QStringLiteral("Spouse's "))
                                   : QString());
    else
        freq = QStringLiteral("Monthly");
    return QStringLiteral("Additional Savings is %1 and Occurs Until %2Retirement.")
        .arg(freq, aDiffRetireDates ? QStringLiteral("the First ") : QString());
}

QString TDistStartMethodPrompt::Prompt(TSavingsDistStartMethods aStartMethod, bool aAssignDefault)
{
    switch (aStartMethod) {
    case TSavingsDistStartMethods::sdsmDate: return QStringLiteral("Start Date");
    case TSavingsDistStartMethods::sdsmOwnersAge: return QStringLiteral("Owner's Age");
    case TSavingsDistStartMethods::sdsmYearsAfterRetirement: return QStringLiteral("Years After Retirement");
    default: return aAssignDefault ? QStringLiteral("Start Date") : QString();
    }
}

} // namespace qarn::engine
