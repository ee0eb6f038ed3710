#include "engine/accounts/cash_act_contrib_description.h"

#include "core/errors.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "engine/cash_contrib_deposit_inc.h"
#include "engine/contrib_change_event.h"
#include "engine/custom_contrib_config.h"
#include "engine/i_cash_act_contrib.h"
#include "engine/retire_account.h"
#include "engine/retire_person_base.h"

namespace qarn::engine {

using RDM = TRetireActDepMethod;
using IncM = TSavingsActDepIncMethod;
using LimM = TSavingsActIncLimiitMethod;

namespace {

void takeIncrease(TContribInfo& r, const TCashContribDepositInc& inc)
{
    r.IncMethod = inc.Method();
    r.IncPercent = inc.IncPercent();
    r.IncDollar = inc.IncDollar().toDouble();
    r.IncPercentage = inc.IncPercentage();
    r.IncLimitMethod = inc.IncLimitMethod();
    r.IncYears = inc.IncYears();
    r.MaxIncValue = inc.MaxIncValue();
    r.HasMaxContrib = inc.HasMaxContrib();
    r.MaxContrib = inc.MaxContrib();
}

double depositValue(const TContribInfo& r)
{
    switch (r.DepMethod) {
    case RDM::radmPercentOfPay: return r.DepPercent;
    case RDM::radmDollar: return r.DepDollar.toDouble();
    default: return 0;
    }
}

double increaseAmount(const TContribInfo& r)
{
    if (r.IncMethod == IncM::sadimIncContribValue)
        return r.DepMethod == RDM::radmPercentOfPay ? r.IncPercent : r.IncDollar;
    if (r.IncMethod == IncM::sadimIncContribPercent)
        return r.IncPercentage;
    return 0;
}

bool increaseLimited(const TContribInfo& r)
{
    return (r.IncLimitMethod == LimM::saditYears && r.IncYears > 0) || (r.IncLimitMethod == LimM::saditMaxIncrease && r.MaxIncValue > 0);
}

bool hasIncrease(const TContribInfo& r)
{
    return (r.IncMethod == IncM::sadimIncContribValue || r.IncMethod == IncM::sadimIncContribPercent) && increaseAmount(r) > 0 &&
           increaseLimited(r);
}

// A cap or limit in the deposit's own unit.
QString inDepositUnit(RDM aMethod, double aValue)
{
    if (aMethod == RDM::radmDollar)
        return core::TrimmedDollar(aValue);
    if (aMethod == RDM::radmPercentOfPay)
        return core::TrimmedPercent(aValue, 2);
    return QStringLiteral("<error>");
}

struct SentenceContext {
    const TContribInfo& r;
    ICashActContrib& contrib;
    TRetireAccount& account;
    double mandatory;
};

QString contributionSentence(const SentenceContext& c, bool aFirst, RDM aMethod, double x)
{
    const QString mandatory = aFirst && c.mandatory > 0
                                  ? core::Format(QStringLiteral("Contributes a mandatory %s "), {core::TrimmedPercent(c.mandatory, 4)})
                                  : QString();
    if (aMethod == RDM::radmMaximum) {
        QString text = !mandatory.isEmpty() ? mandatory + QStringLiteral("and") : (aFirst ? QStringLiteral("Contributes") : QString());
        QString suffix;
        if (c.r.HasRoth && c.r.UsesMaxContribMethod)
            text = core::Format(QStringLiteral("%s %s of"), {text, core::TrimmedPercent(c.r.IsPreTax ? x : 100 - x, 2)});
        else if (c.r.HasRoth)
            suffix = core::Format(QStringLiteral(" (after %s contributions)"),
                                  {c.r.IsPreTax ? QStringLiteral("Roth") : QStringLiteral("pre-tax")});
        return core::Format(QStringLiteral("%s%s the maximum allowable contribution%s"), {QString(), text, suffix});
    }
    if (x > 0) {
        QString text = !mandatory.isEmpty() ? core::Format(QStringLiteral("%s, and an additional elective "), {mandatory.trimmed()})
                                            : (aFirst ? QStringLiteral("Contributes ") : QString());
        const QString value = aMethod == RDM::radmDollar ? core::TrimmedDollar(x) : core::TrimmedPercent(x, 4);
        text = core::Format(QStringLiteral("%s%s "), {text, value});
        if (aMethod == RDM::radmPercentOfPay)
            return text + (aFirst ? QStringLiteral("of gross pay") : QStringLiteral("of pay"));
        TRetirePersonBase* p = c.account.Person();
        if (c.contrib.IsPersonalSavings() && p && p->PayPerYear() != c.contrib.DepositsPerYear())
            return core::Format(QStringLiteral("%s%s per year"), {text, TimesPerYearText(c.contrib.DepositsPerYear())});
        return text + QStringLiteral("per paycheck");
    }
    if (!mandatory.isEmpty())
        return mandatory;
    return aFirst ? QStringLiteral("No contributions are made") : QStringLiteral("stop making contributions to the account");
}

} // namespace

QString TimesPerYearText(int aCount)
{
    static const char* const ones[] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                                       "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                       "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (aCount == 1)
        return QStringLiteral("once");
    if (aCount == 2)
        return QStringLiteral("twice");
    if (aCount < 3 || aCount > 100)
        return QStringLiteral("%1 times").arg(aCount);
    QString words;
    if (aCount == 100)
        words = QStringLiteral("one hundred");
    else if (aCount < 20)
        words = QString::fromLatin1(ones[aCount]);
    else {
        words = QString::fromLatin1(tens[aCount / 10]);
        if (aCount % 10)
            words += QLatin1Char(' ') + QString::fromLatin1(ones[aCount % 10]);
    }
    return words + QStringLiteral(" times");
}

TContribInfo BuildContribInfo(TRetireAccount& aAccount)
{
    auto* c = dynamic_cast<ICashActContrib*>(&aAccount);
    if (!c)
        throw core::EQARNError(
            core::Format(QStringLiteral("Account %s [%s] does not support ICashActContrib"), {aAccount.Name(), aAccount.ClassName()}));
    TContribInfo r;
    r.DepMethod = c->DepositMethod();
    TCashContribDepositInc* inc = c->DepositIncrease();
    const TContribChangeEvents& events = c->CustomContribChanges().Events();
    if (inc && inc->Method() == IncM::sadimCustomize && events.Count() > 0) {
        const TContribChangeEvent& e = events.Items(0);
        r.ChangeYears = e.Years();
        r.DepMethod = e.ContribMethod();
        r.DepDollar = e.DollarContrib();
        r.DepPercent = e.PercentContrib();
        takeIncrease(r, e.IncInfo());
    } else {
        r.DepPercent = c->DepositPercent();
        r.DepDollar = c->DepositDollar();
        if (inc)
            takeIncrease(r, *inc);
    }
    r.HasRoth = c->ContribHasRoth();
    r.IsPreTax = c->ContribIsPreTax();
    r.UsesMaxContribMethod = c->ContribUsesMaxMethod();
    r.PreTaxShareOfMax = r.HasRoth ? c->ContribPreTaxShareOfMax() : 0;
    return r;
}

void DescribeCashActContrib(TRetireAccount* aAccount, QString& aText)
{
    aText.clear();
    auto* contrib = aAccount ? dynamic_cast<ICashActContrib*>(aAccount) : nullptr;
    if (!contrib)
        return;
    const TContribInfo r = BuildContribInfo(*aAccount);
    const SentenceContext ctx{r, *contrib, *aAccount, contrib->MandatoryContribPercent()};

    const RDM current = contrib->DepositMethod();
    double currentValue = 0;
    switch (current) {
    case RDM::radmPercentOfPay: currentValue = contrib->DepositPercent(); break;
    case RDM::radmDollar: currentValue = contrib->DepositDollar().toDouble(); break;
    case RDM::radmMaximum: currentValue = r.HasRoth ? r.PreTaxShareOfMax : 0; break;
    }
    const double newValue = r.DepMethod == RDM::radmMaximum ? r.PreTaxShareOfMax : depositValue(r);
    const bool changeScheduled = r.ChangeYears > 0 &&
                                 (r.DepMethod != current || core::FloatsDiffer(newValue, currentValue) || hasIncrease(r));

    QString text = changeScheduled ? contributionSentence(ctx, true, current, currentValue)
                                   : contributionSentence(ctx, true, r.DepMethod, newValue);
    bool verbAppended = false;
    if (changeScheduled) {
        const bool oneYear = !core::FloatsDiffer(r.ChangeYears, 1.0);
        text = core::Format(
            QStringLiteral("%s, and in %s year%s"),
            {text, oneYear ? QStringLiteral("a") : core::TrimmedValue(r.ChangeYears, 4), oneYear ? QString() : QStringLiteral("s")});
        QString verb;
        if (r.DepMethod == current && r.DepMethod != RDM::radmMaximum && core::FloatsDiffer(newValue, currentValue)) {
            if (newValue > currentValue)
                verb = QStringLiteral("increase");
            else if (newValue > 0)
                verb = QStringLiteral("decrease");
        } else if (r.DepMethod != RDM::radmMaximum && currentValue > 0 && core::FloatsDiffer(currentValue, newValue)) {
            verb = QStringLiteral("change");
        }
        if (!verb.isEmpty()) {
            text = core::Format(
                QStringLiteral("%s %s%s"),
                {text, verb, QStringLiteral(" the contributions to ") + contributionSentence(ctx, false, r.DepMethod, newValue)});
            verbAppended = true;
        }
    }

    if (r.DepMethod != RDM::radmMaximum && hasIncrease(r)) {
        if (!(r.ChangeYears > 0))
            text += QStringLiteral(" and");
        else if (verbAppended)
            text += QStringLiteral(", then");
        const QString elective = ctx.mandatory > 0 ? QStringLiteral("elective ") : QString();
        text = core::Format(r.IncMethod == IncM::sadimIncContribValue ? QStringLiteral("%s increases the value of the %scontribution by")
                                                                      : QStringLiteral("%s increases the %scontribution by"),
                            {text, elective});
        const double amount = increaseAmount(r);
        if (r.IncMethod == IncM::sadimIncContribPercent || r.DepMethod == RDM::radmPercentOfPay)
            text += QLatin1Char(' ') + core::TrimmedPercent(amount, 4);
        else
            text += QLatin1Char(' ') + core::TrimmedDollar(amount) + QStringLiteral(" per paycheck");
        if (r.IncLimitMethod == LimM::saditMaxIncrease) {
            text += QStringLiteral(" with each raise");
            if (r.MaxIncValue > 0)
                text += QStringLiteral(", with the contribution not increasing more than ") + inDepositUnit(r.DepMethod, r.MaxIncValue);
        } else {
            text += r.IncYears == 1 ? QStringLiteral(" with the next raise")
                                    : core::Format(QStringLiteral(" with the next %d raises"), {r.IncYears});
        }
    }
    text += QLatin1Char('.');
    if (r.HasMaxContrib && r.MaxContrib > 0)
        text = core::Format(QStringLiteral("%s The contribution will not exceed %s."), {text, inDepositUnit(r.DepMethod, r.MaxContrib)});
    aText = text;
}

} // namespace qarn::engine
