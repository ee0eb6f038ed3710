#include "federal/annuity/fed_supplement.h"

#include "core/date_helpers.h"
#include "core/format.h"
#include "engine/retire_person_base.h"
#include "engine/rounding.h"
#include "federal/annuity/fed_benefit_parts.h"
#include "federal/annuity/federal_account.h"

#include <cmath>

namespace qarn::federal {

using core::Money;

TFedSupplemental::TFedSupplemental(engine::TRetireActMgr* aActMgr, engine::TRetirePersonBase* aPerson, TFederalAccount* aFedAct)
    : TRetireAccount(aActMgr, aPerson), fedAct_(aFedAct)
{
}

void TFedSupplemental::AssignTo(engine::TRetireAccount& aDest) const
{
    if (auto* d = dynamic_cast<TFedSupplemental*>(&aDest); d && d != this)
        d->HasCOLA = HasCOLA, d->SS62Method = SS62Method, d->SS62Manual = SS62Manual, d->SS62 = SS62;
}

QString TFedSupplemental::Footnote() const
{
    const QString source = SS62Method == 1 ? QStringLiteral("The estimated Social Security income at age 62 was manually entered.")
                                           : QStringLiteral("The estimated Social Security income at age 62 was calculated.");
    const core::DateTime start = Person() ? const_cast<engine::TRetirePersonBase*>(Person())->RetireDate() : core::DateTime();
    const core::DateTime end = fedAct_->SupplementEndDate();
    QString period;
    if (core::YearOf(start) == core::YearOf(end))
        period = core::Format(QStringLiteral("The income occurs between %s and %s of %d."),
                              {core::FormatDateTime(QStringLiteral("mmmm"), start), core::FormatDateTime(QStringLiteral("mmmm"), end),
                               core::YearOf(end)});
    else
        period = core::Format(QStringLiteral("The income occurs between %s and %s."),
                              {core::FormatDateTime(QStringLiteral("mmmm, yyyy"), start),
                               core::FormatDateTime(QStringLiteral("mmmm, yyyy"), end)});
    return core::Format(QStringLiteral("%s %s %s"),
                        {source, QStringLiteral("The YOS does not include sick leave or any military time."), period});
}

bool TFedSupplemental::Active() const { return fedAct_->SupplementActive(); }

QString TFedSupplemental::ActName(int aWithOwner) const
{
    if (aWithOwner && Person() && !Person()->FirstName().isEmpty())
        return Person()->FirstName() + QStringLiteral(" FERS Supplement");
    return QStringLiteral("FERS Supplement");
}

core::DateTime TFedSupplemental::DistRequestEndDate() const { return fedAct_->SupplementEndDate(); }

QString TFedSupplemental::UniqueName() const
{
    return ClassName() + QLatin1Char('_') + QString::number(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
}

Money TFedSupplemental::RequestFunds(engine::TRetireMonthContext& aContext, double& aPercentTaxable)
{
    aPercentTaxable = 1.0;
    // Paid while the employee lives (both alive, or this person alone).
    if (aContext.LivingStatus == 2)
        return Money();
    Money amount = fedAct_->SupplementForMonth(aContext);
    auto* person = Person();
    if (HasCOLA && amount > Money() && person && aContext.Year > core::YearOf(person->RetireDate())) {
        const int n = core::CountDOYBetween(person->RetireDate(), aContext.Date, 1, 1);
        const double first = engine::RoundTo((12 - core::MonthOf(person->RetireDate())) / 12.0, 4);
        const double factor = 1 + FERSCOLARate(person->RetireCOLA());
        amount = engine::Cents(amount.toExtended() * std::pow(factor, (n - 1) + first));
    }
    return amount;
}

} // namespace qarn::federal
