// Searches, chart orders and the shared rules of the account lists.
#include "engine/retire_accounts.h"

#include "core/date_helpers.h"
#include "core/diagnostic_log.h"
#include "engine/retire_account.h"
#include "engine/retire_act_mgr.h"
#include "engine/retire_person_base.h"

#include <QCollator>

#include <cmath>
#include <tuple>

namespace qarn::engine {

void TRetireAccounts::SortByName()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items_.begin(), items_.end(),
                     [&](TRetireAccount* a, TRetireAccount* b) { return collator.compare(a->Name(), b->Name()) < 0; });
}

TRetireAccount* TRetireAccounts::FindByUniqueName(const QString& aName) const
{
    for (TRetireAccount* act : items_)
        if (act->UniqueName().compare(aName, Qt::CaseInsensitive) == 0)
            return act;
    return nullptr;
}

int TRetireAccounts::AddIfAbsent(TRetireAccount* aAct)
{
    const int i = IndexOf(aAct);
    return i >= 0 ? i : Add(aAct);
}

namespace {
long long whole(DateTime d) { return d.dayNumber(); }
long long whole(Money m) { return m.raw() / Money::Scale; }
} // namespace

void TRetireAccounts::SortForRetireYearsBalanceChart()
{
    const auto key = [](TRetireAccount* a) {
        TActRetireMonths& m = a->MonthlyValues();
        m.UpdateTotals();
        return std::make_tuple(whole(m.BalanceStartDate()), -whole(m.BalanceEndDate()), whole(m.InitialBalance()));
    };
    std::sort(items_.begin(), items_.end(), [&](TRetireAccount* a, TRetireAccount* b) { return key(a) < key(b); });
}

void TRetireAccounts::SortForRetireYearsIncomeChart()
{
    const auto key = [](TRetireAccount* a) {
        TActRetireMonths& m = a->MonthlyValues();
        m.UpdateTotals();
        return std::make_tuple(whole(m.FirstDistDate()), -whole(m.DistEndDate()), whole(m.TotalDist()));
    };
    std::sort(items_.begin(), items_.end(), [&](TRetireAccount* a, TRetireAccount* b) { return key(a) < key(b); });
}

bool AccountsMonthsOutOfStep(TRetireActMgr* aActMgr, std::span<TRetireAccount* const> aActs)
{
    if (aActs.empty() || !aActMgr || !aActMgr->ClientPerson())
        return false;
    TRetirePersonBase* client = aActMgr->ClientPerson();
    if (aActMgr->HasSpouse()) {
        const DateTime end = aActMgr->RetireEndDate();
        const auto expected = [end](TRetirePersonBase* p) {
            return static_cast<int>(std::ceil(core::CalculateAge(end, p->RetireDate()) * 12.0));
        };
        for (TRetireAccount* act : aActs) {
            if (!act->Active() || !act->HasPerson() || !act->Person())
                continue;
            if (std::abs(act->MonthlyValues().Count() - expected(act->Person())) > 1)
                return true;
        }
        return false;
    }
    for (TRetireAccount* act : aActs)
        if (act->Active() && std::abs(act->MonthlyValues().Count() - client->MonthsRetired()) > 1)
            return true;
    return false;
}

QString NewAccountNameFor(const QString& aCaption, std::span<TRetireAccount* const> aActs)
{
    for (int n = static_cast<int>(aActs.size()) + 1;; ++n) {
        const QString name = QStringLiteral("%1 #%2").arg(aCaption).arg(n);
        bool taken = false;
        for (TRetireAccount* act : aActs)
            taken = taken || act->Name().compare(name, Qt::CaseInsensitive) == 0;
        if (!taken)
            return name;
    }
}

void LogDestroyingOtherAccounts(const char* aClassName, int aCount)
{
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QStringLiteral("Destroying Other Accounts List"),
                 QStringLiteral("%1 [%2]").arg(QString::fromLatin1(aClassName)).arg(aCount));
}

} // namespace qarn::engine
