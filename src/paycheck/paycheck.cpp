#include "paycheck/paycheck.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/format.h"
#include "core/numbers.h"
#include "plans/vocabulary/contrib_limits.h"
#include "tax/tax_calc_class.h"

#include <QHash>

#include <cmath>

namespace qarn::paycheck {

// The scaled value rounded in the processor's round-to-nearest mode (ties to even), which the
// program never leaves; cheaper than switching the mode around every rounding.
Money RoundCents(long double aValue) { return Money::fromRaw(static_cast<std::int64_t>(std::llrintl(aValue * 100.0L)) * 100); }

Money PercentOf(Money aAmount, double aPercent) { return RoundCents(aAmount.toExtended() * aPercent / 100.0L); }

double Round4(double aValue) { return static_cast<double>(std::llrintl(static_cast<long double>(aValue) * 10000.0L) / 10000.0L); }

TPaycheck::TPaycheck(TPaycheckConfig* aConfig)
    : Config(aConfig), contribChanges_([this] { dirty_ = true; }), summerPay_([this](TSummerPay*) { dirty_ = true; }),
      localTaxes_(
          this, [this] { dirty_ = true; }, [this] { calcIfDirty(); }),
      federalWithholding_(std::make_unique<tax::TTaxedPaycheck>(&tax::TaxTables())),
      stateWithholding_(std::make_unique<tax::TTaxedPaycheck>(&tax::TaxTables())),
      localWithholding_(std::make_unique<tax::TTaxedPaycheck>(&tax::TaxTables()))
{}

TPaycheck::~TPaycheck() = default;

void TPaycheck::setMoney(Money& field, Money v)
{
    if (!core::CurrencyDiffers(field, v))
        return;
    field = v;
    dirty_ = true;
}

void TPaycheck::setFloat(double& field, double v)
{
    if (!core::FloatsDiffer(field, v))
        return;
    field = v;
    dirty_ = true;
}

void TPaycheck::Assign(const TPaycheck& s)
{
    if (&s == this)
        return;
    employer_ = s.employer_;
    PaycheckID = s.PaycheckID;
    checkNo_ = s.checkNo_;
    doe_ = s.doe_;
    dob_ = s.dob_;
    EndOfYearOver50 = s.EndOfYearOver50;
    overridePayPerYear_ = s.overridePayPerYear_;
    payPerYear_ = s.payPerYear_;
    contribChanges_.Assign(s.contribChanges_);
    ChangeInPayLine = s.ChangeInPayLine;
    income_ = s.income_;
    addIncome_ = s.addIncome_;
    sec125_ = s.sec125_;
    sec125Items_.Assign(s.sec125Items_);
    ficaRateMethod_ = s.ficaRateMethod_;
    ficaRate_ = s.ficaRate_;
    medicareRate_ = s.medicareRate_;
    summerPayMethod_ = s.summerPayMethod_;
    summerPay_.Assign(s.summerPay_);
    maxTSAIncOption_ = s.maxTSAIncOption_;
    maxTSAIncPropOption_ = s.maxTSAIncPropOption_;
    tsaContribConfig_ = s.tsaContribConfig_;
    profitSharingClassTSA_ = s.profitSharingClassTSA_;
    tsaDollar_ = s.tsaDollar_;
    tsaPercent_ = s.tsaPercent_;
    showOtherPreTax_ = s.showOtherPreTax_;
    otherPreTax_ = s.otherPreTax_;
    max457IncOption_ = s.max457IncOption_;
    max457IncPropOption_ = s.max457IncPropOption_;
    four57ContribConfig_ = s.four57ContribConfig_;
    profitSharingClass457_ = s.profitSharingClass457_;
    four57Dollar_ = s.four57Dollar_;
    four57Percent_ = s.four57Percent_;
    pensionDollar_ = s.pensionDollar_;
    pensionPercent_ = s.pensionPercent_;
    fedUsePercent_ = s.fedUsePercent_;
    fedPercent_ = s.fedPercent_;
    fedUsePre2020W4_ = s.fedUsePre2020W4_;
    fedMultipleJobs_ = s.fedMultipleJobs_;
    fedStatus_ = s.fedStatus_;
    fedAllow_ = s.fedAllow_;
    fedAddDeduct_ = s.fedAddDeduct_;
    fedAddTx_ = s.fedAddTx_;
    SetStateUsePercent(s.stateUsePercent_);
    statePercent_ = s.statePercent_;
    stateMethod_ = s.stateMethod_;
    stateTaxTableID_ = s.stateTaxTableID_;
    stateStatus_ = s.stateStatus_;
    stateAllow_ = s.stateAllow_;
    stateAddAllow_ = s.stateAddAllow_;
    stateAddTx_ = s.stateAddTx_;
    localTaxes_.Assign(s.localTaxes_);
    afterTaxValue_ = s.afterTaxValue_;
    afterTaxItems_.Assign(s.afterTaxItems_);
    TSAValueMethod = s.TSAValueMethod;
    RothTSAValueMethod = s.RothTSAValueMethod;
    Four57ValueMethod = s.Four57ValueMethod;
    Roth457ValueMethod = s.Roth457ValueMethod;
    rothTSAContribConfig_ = s.rothTSAContribConfig_;
    rothTSAPercent_ = s.rothTSAPercent_;
    rothTSADollar_ = s.rothTSADollar_;
    roth457ContribConfig_ = s.roth457ContribConfig_;
    roth457Percent_ = s.roth457Percent_;
    roth457Dollar_ = s.roth457Dollar_;
    nonTaxableIncome_ = s.nonTaxableIncome_;
    medicareCalcMethod_ = s.medicareCalcMethod_;
    medicareDollarValue_ = s.medicareDollarValue_;
    fegliDollar_ = s.fegliDollar_;
    statePrompts_.Assign(s.statePrompts_);
    dirty_ = true;
}

void TPaycheck::Invalidate()
{
    dirty_ = true;
    federalWithholding_->Invalidate();
    stateWithholding_->Invalidate();
    localWithholding_->Invalidate();
}

void TPaycheck::EmployerChanged(bool aPensionAskedAsBefore) { applyEmployer(true, aPensionAskedAsBefore); }

void TPaycheck::applyEmployer(bool aSameFile, bool aKeepPension)
{
    if (employer_) {
        // The contribution the adviser gave the client stays while the file asks for it as before.
        if (!aKeepPension && !employer_->HiddenFields().HidePension()) {
            if (employer_->PensionContribMethod() == core::TContribMethod::cmPercent)
                SetPensionPercent(employer_->PensionPlanPercent());
            else if (employer_->PensionContribMethod() == core::TContribMethod::cmDollar)
                SetPensionDollar(Money::fromDouble(employer_->PensionPlanDollar()));
        }
        if (stateMethod_ == TStateMethod::smERState)
            refreshStateTable();
        // What the client gave a tax he is asked for stays while the file is the same one: the
        // field shows it, so it is what is computed, printed and stored.
        QHash<QString, double> own;
        if (aSameFile)
            for (int i = 0; i < localTaxes_.Count(); ++i)
                own.insert(localTaxes_.Items(i)->TaxName.toUpper(), localTaxes_.Items(i)->Value());
        localTaxes_.Clear();
        const clients::TEmployerLocalTaxes& taxes = employer_->LocalTaxes();
        for (int i = 0; i < taxes.Count(); ++i) {
            const clients::TEmployerLocalTax* t = taxes.Items(i);
            const auto kept = own.constFind(t->TaxName().toUpper());
            localTaxes_.Add(t->TaxName())->SetValue(t->PromptUser() && kept != own.constEnd() ? *kept : t->Value());
        }
    }
    Invalidate();
}

void TPaycheck::SetEmployer(TEmployer* aValue)
{
    if (aValue == employer_)
        return;
    employer_ = aValue;
    applyEmployer(false, false);
    dirty_ = true;
}

void TPaycheck::SetDOE(DateTime v)
{
    if (v.dayNumber() == doe_.dayNumber())
        return;
    doe_ = v;
    dirty_ = true;
}

void TPaycheck::SetDOB(DateTime v)
{
    if (v.dayNumber() == dob_.dayNumber())
        return;
    dob_ = v;
    const int year = core::YearOf(core::Clock::today());
    EndOfYearOver50 = core::CalculateAge(dob_, core::EncodeDate(year, 12, 31)) >= 50;
    dirty_ = true;
}

// Contribution writers: the dollar and percent of a line follow each other by the line's method.
void TPaycheck::SetTSADollar(Money v)
{
    TSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    if (!core::CurrencyDiffers(tsaDollar_, v))
        return;
    tsaDollar_ = v;
    const Money pay = RetireSysIncome();
    if (TSAContribMethod() == TEEContribMethod::ecmPercent && pay > Money())
        tsaPercent_ = Round4(std::min(v.toDouble() / pay.toDouble(), 0.9)) * 100.0;
    dirty_ = true;
}

void TPaycheck::SetTSAPercent(double v)
{
    TSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    v = Round4(v);
    if (!core::FloatsDiffer(tsaPercent_, v))
        return;
    tsaPercent_ = v;
    if (TSAContribMethod() == TEEContribMethod::ecmDollar)
        tsaDollar_ = PercentOf(RetireSysIncome(), v);
    dirty_ = true;
}

void TPaycheck::SetTSAValue(double v)
{
    TSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    if (TSAContribMethod() == TEEContribMethod::ecmPercent)
        SetTSAPercent(v);
    else
        SetTSADollar(Money::fromDouble(v));
}

void TPaycheck::SetRothTSADollar(Money v)
{
    RothTSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    if (!core::CurrencyDiffers(rothTSADollar_, v))
        return;
    rothTSADollar_ = v;
    const Money pay = RetireSysIncome();
    if (RothTSAContribMethod() == TEEContribMethod::ecmPercent && pay > Money())
        rothTSAPercent_ = Round4(std::min(v.toDouble() / pay.toDouble(), 0.9)) * 100.0;
    dirty_ = true;
}

void TPaycheck::SetRothTSAPercent(double v)
{
    RothTSAValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    v = Round4(v);
    if (!core::FloatsDiffer(rothTSAPercent_, v))
        return;
    rothTSAPercent_ = v;
    if (RothTSAContribMethod() == TEEContribMethod::ecmDollar)
        rothTSADollar_ = PercentOf(RetireSysIncome(), v);
    dirty_ = true;
}

void TPaycheck::SetFour57Dollar(Money v)
{
    Four57ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    setMoney(four57Dollar_, v);
}

void TPaycheck::SetFour57Percent(double v)
{
    Four57ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    setFloat(four57Percent_, v);
}

void TPaycheck::SetRoth457Dollar(Money v)
{
    Roth457ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    setMoney(roth457Dollar_, v);
}

void TPaycheck::SetRoth457Percent(double v)
{
    Roth457ValueMethod = TQualifiedPlanValueMethod::qpvmContrib;
    setFloat(roth457Percent_, Round4(v));
}

// Federal and state tax years and statuses.
namespace {

// The abbreviation as the year knows it; a status given by its name (new rows store "Married")
// is found by name, anything else falls back to the year's default status.
QString knownStatusAbbr(tax::TTaxYear& aYear, const QString& aValue)
{
    if (tax::TTaxStatus* s = aYear.Statuses().GetStatusByAbbr(aValue))
        return s->StatusAbbr;
    if (tax::TTaxStatus* s = aYear.Statuses().GetStatusByName(aValue))
        return s->StatusAbbr;
    tax::TTaxStatus* d = aYear.Statuses().DefaultStatus();
    return d ? d->StatusAbbr : QString();
}

} // namespace

tax::TTaxYear* TPaycheck::federalYear()
{
    tax::TTaxTable* t = tax::TaxTables().FederalTable();
    tax::TTaxYear* y = t->Years().GetYearByID(federalTaxYearID_);
    if (federalTaxYearID_ < 1 || !y) {
        y = t->DefaultYear();
        federalTaxYearID_ = y ? y->TaxYearID() : 0;
    }
    return y;
}

void TPaycheck::SetFedStatus(const QString& v)
{
    if (v.compare(fedStatus_, Qt::CaseInsensitive) == 0 && !(v.isEmpty() && fedStatus_.isEmpty()))
        return;
    tax::TTaxYear* y = federalYear();
    const QString abbr = y ? knownStatusAbbr(*y, v) : v;
    if (abbr == fedStatus_)
        return;
    fedStatus_ = abbr;
    dirty_ = true;
}

void TPaycheck::SetFederalTaxYearID(int v)
{
    if (!tax::TaxTables().FederalTable()->Years().GetYearByID(v))
        return;
    if (v != federalTaxYearID_)
        dirty_ = true;
    federalTaxYearID_ = v;
    const QString keep = fedStatus_;
    fedStatus_.clear();
    SetFedStatus(keep);
}

int TPaycheck::UsedStateTaxTableID() const
{
    if (stateMethod_ == TStateMethod::smUseCustomState || !employer_)
        return stateTaxTableID_;
    return employer_->StateTaxTableID();
}

tax::TTaxYear* TPaycheck::stateYear()
{
    tax::TTaxTable* t = stateWithholding_->TaxTable();
    return t ? t->Years().GetYearByID(stateTaxYearID_) : nullptr;
}

void TPaycheck::refreshStateTable()
{
    const int used = UsedStateTaxTableID();
    bool switched = false;
    if (tax::TaxTables().ValidTaxTableID(used) != stateWithholding_->TaxTableID()) {
        stateWithholding_->SetTaxTableID(used);
        switched = true;
    }
    if (switched || stateTaxYearID_ != stateWithholding_->TaxYearID()) {
        tax::TTaxTable* t = stateWithholding_->TaxTable();
        if (!t->Years().GetYearByID(stateTaxYearID_))
            stateTaxYearID_ = t->Years().DefaultYearID();
        stateWithholding_->SetTaxYearID(stateTaxYearID_);
        if (tax::TTaxYear* y = stateYear(); y && y->HasCustomPrompts())
            statePrompts_.LoadPrompts(&y->CustomPrompts()->PromptDefs);
        revalidateStateStatus();
        dirty_ = true;
    }
}

void TPaycheck::revalidateStateStatus()
{
    const QString keep = stateStatus_;
    stateStatus_.clear();
    SetStateStatus(keep);
}

void TPaycheck::SetStateStatus(const QString& v)
{
    if (!stateStatus_.isEmpty() && v.compare(stateStatus_, Qt::CaseInsensitive) == 0)
        return;
    tax::TTaxYear* y = stateYear();
    if (!y) {
        // Taken as it is until a table with a year is in use, which checks it (a copy of another
        // paycheck has no year yet, and its own stored status must not give way to the copied one).
        if (v.isEmpty())
            return;
        stateStatus_ = v;
        dirty_ = true;
        return;
    }
    const QString abbr = knownStatusAbbr(*y, v);
    if (abbr == stateStatus_)
        return;
    stateStatus_ = abbr;
    dirty_ = true;
}

void TPaycheck::SetStateMethod(TStateMethod v)
{
    if (v == stateMethod_)
        return;
    stateMethod_ = v;
    dirty_ = true;
    refreshStateTable();
    revalidateStateStatus();
}

void TPaycheck::SetStateTaxTableID(int v)
{
    if (v == stateTaxTableID_)
        return;
    stateTaxTableID_ = v;
    dirty_ = true;
    if (stateMethod_ == TStateMethod::smUseCustomState)
        refreshStateTable();
}

int TPaycheck::StateTaxYearID()
{
    refreshStateTable();
    return stateTaxYearID_;
}

void TPaycheck::SetStateTaxYearID(int v)
{
    refreshStateTable();
    if (!stateWithholding_->TaxTable()->Years().GetYearByID(v) || v == stateTaxYearID_)
        return;
    stateTaxYearID_ = v;
    stateWithholding_->SetTaxYearID(v);
    if (tax::TTaxYear* y = stateYear(); y && y->HasCustomPrompts())
        statePrompts_.LoadPrompts(&y->CustomPrompts()->PromptDefs);
    revalidateStateStatus();
    dirty_ = true;
}

// Derived values.
bool TPaycheck::planActive(const clients::TERRetSysContrib& aPlan) const { return checkNo_ == 0 || aPlan.GetCheckActive(checkNo_); }

Money TPaycheck::RetireSysIncome() const
{
    Money pay = income_;
    if (employer_ && !employer_->HiddenFields().HideAddIncome() && employer_->AddIncomeSubjectToRetContrib() &&
        (checkNo_ == 0 || employer_->GetAddIncomeCheckActive(checkNo_)))
        pay += addIncome_;
    return pay;
}

int TPaycheck::ActualPayPerYear() const
{
    if (overridePayPerYear_ && payPerYear_ > 0)
        return payPerYear_;
    if (employer_ && employer_->PayPerYear() > 0)
        return employer_->PayPerYear();
    return 1;
}

int TPaycheck::ActualTaxableCheckCount() const
{
    if (overridePayPerYear_ && payPerYear_ > 0)
        return payPerYear_;
    if (employer_ && employer_->TaxableCheckCount() > 0)
        return employer_->TaxableCheckCount();
    return 1;
}

namespace {

TEEContribMethod methodOf(TPayContribConfig c, const TEmployer* er, const clients::TERRetSysContrib* plan, bool roth)
{
    switch (c) {
    case TPayContribConfig::pccPercent: return TEEContribMethod::ecmPercent;
    case TPayContribConfig::pccDollar: return TEEContribMethod::ecmDollar;
    case TPayContribConfig::pccEmployer: break;
    }
    if (!er)
        return TEEContribMethod::ecmDollar;
    return roth ? plan->RothContribMethod() : plan->PreTaxContribMethod();
}

} // namespace

TEEContribMethod TPaycheck::TSAContribMethod() const
{
    return methodOf(tsaContribConfig_, employer_, employer_ ? &employer_->TSA() : nullptr, false);
}
TEEContribMethod TPaycheck::RothTSAContribMethod() const
{
    return methodOf(rothTSAContribConfig_, employer_, employer_ ? &employer_->TSA() : nullptr, true);
}
TEEContribMethod TPaycheck::Four57ContribMethod() const
{
    return methodOf(four57ContribConfig_, employer_, employer_ ? &employer_->Four57() : nullptr, false);
}
TEEContribMethod TPaycheck::Roth457ContribMethod() const
{
    return methodOf(roth457ContribConfig_, employer_, employer_ ? &employer_->Four57() : nullptr, true);
}

bool TPaycheck::SummerPayActive() const
{
    if (!employer_)
        return false;
    switch (summerPayMethod_) {
    case TSummerPayMethod::spmERValues: return employer_->SummerPay().Active();
    case TSummerPayMethod::spmCustomValues: return true;
    case TSummerPayMethod::spmInactive: break;
    }
    return false;
}

const TSummerPay* TPaycheck::SummerPayInForce() const
{
    if (summerPayMethod_ == TSummerPayMethod::spmERValues && employer_)
        return &employer_->SummerPay();
    return &summerPay_;
}

// Result readers with conditions.
Money TPaycheck::TSADollarCalc()
{
    calcIfDirty();
    if (checkNo_ != 0 && (!employer_ || !employer_->TSA().GetCheckActive(checkNo_)))
        return Money();
    if (AlwaysMaxTSA || TSAContribMethod() == TEEContribMethod::ecmPercent)
        return tsaDollarCalc_;
    return tsaDollar_;
}

double TPaycheck::TSAPercentCalc()
{
    calcIfDirty();
    if (checkNo_ != 0 && (!employer_ || !employer_->TSA().GetCheckActive(checkNo_)))
        return 0.0;
    if (!AlwaysMaxTSA && TSAContribMethod() == TEEContribMethod::ecmPercent && (!employer_ || employer_->TSA().AllowEEElectiveContrib()))
        return tsaPercent_;
    return tsaPercentCalc_;
}

Money TPaycheck::Four57DollarCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().Hide457() || !planActive(employer_->Four57()))
        return Money();
    return Four57ContribMethod() == TEEContribMethod::ecmPercent ? four57DollarCalc_ : four57Dollar_;
}

double TPaycheck::Four57PercentCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().Hide457() || !planActive(employer_->Four57()))
        return 0.0;
    if (Four57ContribMethod() == TEEContribMethod::ecmPercent && employer_->Four57().AllowEEElectiveContrib())
        return four57Percent_;
    return four57PercentCalc_;
}

Money TPaycheck::RothTSADollarCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().HideTSARoth() || !planActive(employer_->TSA()))
        return Money();
    if (AlwaysMaxTSA || RothTSAContribMethod() == TEEContribMethod::ecmPercent)
        return rothTSADollarCalc_;
    return rothTSADollar_;
}

double TPaycheck::RothTSAPercentCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().HideTSARoth() || !planActive(employer_->TSA()))
        return 0.0;
    if (AlwaysMaxTSA || RothTSAContribMethod() != TEEContribMethod::ecmPercent)
        return rothTSAPercentCalc_;
    return rothTSAPercent_;
}

Money TPaycheck::Roth457DollarCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().Hide457Roth() || !planActive(employer_->Four57()))
        return Money();
    return Roth457ContribMethod() == TEEContribMethod::ecmPercent ? roth457DollarCalc_ : roth457Dollar_;
}

double TPaycheck::Roth457PercentCalc()
{
    calcIfDirty();
    if (!employer_ || employer_->HiddenFields().Hide457Roth() || !planActive(employer_->Four57()))
        return 0.0;
    return Roth457ContribMethod() == TEEContribMethod::ecmPercent ? roth457Percent_ : roth457PercentCalc_;
}

double TPaycheck::TSAContribValue()
{
    return TSAContribMethod() == TEEContribMethod::ecmPercent ? TSAPercentCalc() : TSADollarCalc().toDouble();
}

double TPaycheck::Four57ContribValue()
{
    return Four57ContribMethod() == TEEContribMethod::ecmPercent ? Four57PercentCalc() : Four57DollarCalc().toDouble();
}

double TPaycheck::FedTaxBracketCalc()
{
    calcIfDirty();
    return fedTaxBracket_;
}

double TPaycheck::StateTaxBracketCalc()
{
    calcIfDirty();
    return stateTaxBracket_;
}

double TPaycheck::TaxBracketCalc()
{
    calcIfDirty();
    return fedTaxBracket_ + stateTaxBracket_ + localTaxes_.GetBracketTotal();
}

core::StringList& TPaycheck::FederalNotations()
{
    calcIfDirty();
    return federalNotationsOwn_ ? federalNotations_ : *federalWithholding_->Notations();
}

core::StringList& TPaycheck::StateNotations()
{
    calcIfDirty();
    return stateNotationsOwn_ ? stateNotations_ : *stateWithholding_->Notations();
}

bool TPaycheck::Sec125Itemized() const { return !core::CurrencyDiffers(sec125Items_.GetTotalValue(), sec125_); }
bool TPaycheck::AfterTaxItemized() const { return !core::CurrencyDiffers(afterTaxItems_.GetTotalValue(), afterTaxValue_); }

// Texts.
namespace {
QString wholeMoney(Money m)
{
    QString s = core::Format(QStringLiteral("%m"), {m});
    if (s.endsWith(QStringLiteral(".00")))
        s.chop(3);
    return s;
}
} // namespace

QString TPaycheck::QuickMaxNote()
{
    calcIfDirty();
    if (!(catchUpRothWages_ > Money()))
        return {};
    const int year = core::YearOf(core::Clock::today());
    const int tableYear = plans::TContribLimits::IncomeLimitCatchupContribYear(year);
    const QString figure = tableYear == year ? QString() : QStringLiteral(" (the %1 figure)").arg(tableYear);
    return core::Format(QStringLiteral("The catch-up contribution is Roth: wages of %.0m for %d are above %.0m%s, above which catch-up "
                                       "contributions may only be Roth (IRC 414(v)(7))."),
                        {catchUpRothWages_, year, plans::TContribLimits::AnnualIncomeLimitCatchupContrib(year), figure});
}

QString TPaycheck::FedStatusName()
{
    tax::TTaxYear* y = federalYear();
    tax::TTaxStatus* s = y ? y->Statuses().GetStatusByAbbr(fedStatus_) : nullptr;
    return s ? s->StatusName : QString();
}

QString TPaycheck::FedWithDescrip() const
{
    QString s;
    if (fedUsePre2020W4_) {
        s = core::Format(QStringLiteral("Status: %s; Allow.: %d"), {fedStatus_, fedAllow_});
    } else {
        s = core::Format(QStringLiteral("Multiple Job/Spouse Works: %s"),
                         {fedMultipleJobs_ ? QStringLiteral("Yes") : QStringLiteral("No")});
        if (fedAddDeduct_ > Money())
            s = core::Format(QStringLiteral("%s; Add. Deduct: %s"), {s, wholeMoney(fedAddDeduct_)});
    }
    if (fedAddTx_ > Money())
        s = core::Format(QStringLiteral("%s; Add. Tax: %s"), {s, wholeMoney(fedAddTx_)});
    return s;
}

QString TPaycheck::FedStatusAllowText()
{
    tax::TTaxYear* y = tax::TaxTables().FederalTable()->ActiveYear();
    tax::TTaxStatus* st = y ? y->Statuses().GetStatusByAbbr(fedStatus_) : nullptr;
    const QString abbr = st ? st->StatusAbbr : QStringLiteral("N/A");
    return fedUsePre2020W4_ ? core::Format(QStringLiteral("%s/%d"), {abbr, fedAllow_}) : abbr;
}

QString TPaycheck::StateStatusName()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    tax::TTaxStatus* s = y ? y->Statuses().GetStatusByAbbr(stateStatus_) : nullptr;
    return s ? s->StatusName : QString();
}

QString TPaycheck::StateStatusPrompt()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    return y && !y->StatusPrompt().isEmpty() ? y->StatusPrompt() : QStringLiteral("Status");
}

QString TPaycheck::StateAllowPrompt()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    return y && !y->AllowPrompt().isEmpty() ? y->AllowPrompt() : QStringLiteral("Allowances");
}

QString TPaycheck::StateAddAllowPrompt()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    return y && !y->AddAllowPrompt().isEmpty() ? y->AddAllowPrompt() : QStringLiteral("Additional Allowances");
}

QString TPaycheck::StateStatusAllowPrompt()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    if (!y)
        return {};
    if (!y->StatusAllowPrompt().isEmpty())
        return y->StatusAllowPrompt();
    if (y->ShowStatusPrompt && y->ShowAllowPrompt)
        return QStringLiteral("State Status/Allow.");
    if (y->ShowStatusPrompt)
        return QStringLiteral("State Status");
    if (y->ShowAllowPrompt)
        return QStringLiteral("State Allowances");
    return {};
}

QString TPaycheck::StateWithDescrip()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    if (!y)
        return QStringLiteral("Unavailable");
    QString s;
    if (y->ShowStatusPrompt)
        s = core::Format(QStringLiteral("%s: %s"), {StateStatusPrompt(), stateStatus_});
    if (y->ShowAllowPrompt) {
        if (!s.isEmpty())
            s += QStringLiteral("; ");
        s = core::Format(QStringLiteral("%s%s: %d"), {s, StateAllowPrompt(), stateAllow_});
    }
    if (y->AddAllow && stateAddAllow_ > 0)
        s = core::Format(QStringLiteral("%s; %s: %d"), {s, StateAddAllowPrompt(), stateAddAllow_});
    if (stateAddTx_ > Money())
        s = core::Format(QStringLiteral("%s; Add. Tax: %s"), {s, wholeMoney(stateAddTx_)});
    return s;
}

QString TPaycheck::StateStatusAllowText()
{
    refreshStateTable();
    tax::TTaxYear* y = stateYear();
    if (!y)
        return QStringLiteral("N/A");
    tax::TTaxStatus* st = y->Statuses().GetStatusByAbbr(stateStatus_);
    const QString abbr = st ? st->StatusAbbr : QStringLiteral("not found");
    if (y->ShowStatusPrompt && y->ShowAllowPrompt)
        return abbr + QLatin1Char('/') + QString::number(stateAllow_);
    if (y->ShowStatusPrompt)
        return abbr;
    if (y->ShowAllowPrompt)
        return QString::number(stateAllow_);
    return QStringLiteral("N/A");
}

} // namespace qarn::paycheck
