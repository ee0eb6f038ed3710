// The tax calculation of a paycheck.
#include "tax/taxed_paycheck.h"

#include "core/diagnostic_log.h"
#include "core/format.h"
#include "platform/script/script_host_objects.h"

#include <cstdlib>

namespace qarn::tax {

namespace {

const QString kTaxesObject = QStringLiteral("Taxes");

} // namespace

// ---- tiers ----

double TTaxedPaycheckTier::PercentOfIncome() const
{
    const Money total = tiers_ ? tiers_->TotalIncome() : Money();
    return total.raw() > 0 ? taxed_.toDouble() / total.toDouble() * 100.0 : 0.0;
}

double TTaxedPaycheckTier::PercentOfTaxation() const
{
    const Money total = tiers_ ? tiers_->TotalTaxation() : Money();
    return total.raw() > 0 ? taxes_.toDouble() / total.toDouble() * 100.0 : 0.0;
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::Items(int i) const
{
    if (i < 0 || i >= count_)
        throw core::EQARNError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return items_[static_cast<std::size_t>(i)].get();
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::next()
{
    if (count_ == static_cast<int>(items_.size()))
        items_.push_back(script::MakeHostOwned<TTaxedPaycheckTier>(this));
    return items_[static_cast<std::size_t>(count_++)].get();
}

int TTaxedPaycheckTiers::Add(Money aHigh, double aRate, Money aTotalTierTaxable, Money aTaxed, Money aTaxes)
{
    next()->Set(aHigh, aRate, aTotalTierTaxable, aTaxed, aTaxes);
    return count_ - 1;
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::Add()
{
    TTaxedPaycheckTier* t = next();
    t->Set(Money(), 0.0, Money(), Money(), Money());
    return t;
}

void TTaxedPaycheckTiers::Clear()
{
    count_ = 0;
    BracketIndex = -1;
}

void TTaxedPaycheckTiers::Assign(const TTaxedPaycheckTiers* aTiers)
{
    Clear();
    if (!aTiers)
        return;
    for (int i = 0; i < aTiers->Count(); ++i) {
        const TTaxedPaycheckTier* t = aTiers->Items(i);
        Add(t->High(), t->Rate(), t->TotalTierTaxable(), t->Taxed(), t->Taxes());
    }
}

TTaxedPaycheckTier* TTaxedPaycheckTiers::TaxBracket() const { return BracketIndex < 0 ? nullptr : Items(BracketIndex); }

TTaxedPaycheckTier* TTaxedPaycheckTiers::TopIncomeBracket() const
{
    for (int i = count_ - 1; i >= 0; --i)
        if (items_[static_cast<std::size_t>(i)]->Taxed().raw() > 0)
            return items_[static_cast<std::size_t>(i)].get();
    return nullptr;
}

Money TTaxedPaycheckTiers::TotalIncome() const
{
    Money sum;
    for (int i = 0; i < count_; ++i)
        sum += items_[static_cast<std::size_t>(i)]->Taxed();
    return sum;
}

Money TTaxedPaycheckTiers::TotalTaxation() const
{
    Money sum;
    for (int i = 0; i < count_; ++i)
        sum += items_[static_cast<std::size_t>(i)]->Taxes();
    return sum;
}

// ---- the taxed paycheck ----

TTaxedPaycheck::TTaxedPaycheck(TTaxTables* aTaxTables) : tables_(aTaxTables ? aTaxTables : &TaxTables()) {}

TTaxedPaycheck::~TTaxedPaycheck() = default;

void TTaxedPaycheck::SetValues(std::int32_t aTaxTableID, Money aIncome, const QString& aStatusAbbr, bool aFedUsePre2020W4,
                               bool aFedMultipleJobs, Money aFedTax, Money aFedBracket, Money aFICAMedicare, int aAllow, int aAddAllow,
                               int aNumPay, const scripting::TCustomPromptDatas* aPrompts)
{
    SetTaxTableID(aTaxTableID);
    SetIncome(aIncome);
    SetStatusAbbr(aStatusAbbr);
    SetFedUsePre2020W4(aFedUsePre2020W4);
    SetFedMultipleJobs(aFedMultipleJobs);
    SetFedTaxes(aFedTax);
    SetFedBracket(aFedBracket.toDouble());
    SetFICA(aFICAMedicare);
    SetAllow(aAllow);
    SetAddAllow(aAddAllow);
    SetNumPay(aNumPay);
    if (prompts_.Count())
        prompts_.Clear();
    if (aPrompts && aPrompts->Count()) {
        for (int i = 0; i < aPrompts->Count(); ++i)
            prompts_.Add(aPrompts->Items(i)->PromptDef);
        if (prompts_.AssignValues(*aPrompts))
            dirty_ = true;
    }
}

void TTaxedPaycheck::SetTaxTableID(std::int32_t aValue)
{
    const std::int32_t id = tables_->ValidTaxTableID(aValue);
    if (id == taxTableID_ && taxTable_)
        return;
    taxTableID_ = id;
    updateTaxTable();
    dirty_ = true;
}

void TTaxedPaycheck::SetTaxYearID(std::int32_t aValue)
{
    if (aValue == taxYearID_)
        return;
    taxYearID_ = aValue;
    updateTaxTable();
    dirty_ = true;
}

void TTaxedPaycheck::SetIncome(Money aValue)
{
    if (aValue.raw() < 0)
        aValue = Money();
    if (std::llabs(aValue.raw() - income_.raw()) <= 100)
        return; // a cent or less
    income_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetStatusAbbr(const QString& aValue)
{
    if (aValue == statusAbbr_)
        return;
    statusAbbr_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetFedUsePre2020W4(bool aValue)
{
    if (aValue == fedUsePre2020W4_)
        return;
    fedUsePre2020W4_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetFedMultipleJobs(bool aValue)
{
    if (aValue == fedMultipleJobs_)
        return;
    fedMultipleJobs_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetFedTaxes(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, fedTaxes_))
        return;
    fedTaxes_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetFedBracket(double aValue)
{
    if (!core::CurrencyDiffers(Money::fromDouble(aValue), Money::fromDouble(fedBracket_)))
        return;
    fedBracket_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetFICA(Money aValue)
{
    if (!core::CurrencyDiffers(aValue, fica_))
        return;
    fica_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetAllow(int aValue)
{
    if (aValue == allow_)
        return;
    allow_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetAddAllow(int aValue)
{
    if (aValue == addAllow_)
        return;
    addAllow_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetNumPay(int aValue)
{
    if (aValue == numPay_)
        return;
    numPay_ = aValue;
    dirty_ = true;
}

void TTaxedPaycheck::SetTaxDue(Money aValue)
{
    if (calculating_ <= 0)
        throw ETaxCalcError(QStringLiteral("Not allowed to assign tax bracket. For internal use only"));
    taxDue_ = aValue.raw() < 0 ? Money() : core::MoneyRoundCurrency(aValue);
}

void TTaxedPaycheck::SetTaxableIncome(Money aValue)
{
    const bool scriptRuns = (taxYear_ && taxYear_->RunningScript()) || (activeStatus_ && activeStatus_->RunningScript());
    if (!scriptRuns)
        throw ETaxCalcError(QStringLiteral("Unable to set taxable income for paycheck. This can only be done via script."));
    taxableIncome_ = aValue;
}

void TTaxedPaycheck::calculateIfDirty()
{
    if (dirty_ && calculating_ == 0)
        calculate();
}

Money TTaxedPaycheck::TaxDue()
{
    calculateIfDirty();
    return taxDue_;
}

double TTaxedPaycheck::TaxBracket()
{
    calculateIfDirty();
    return taxBracket_;
}

Money TTaxedPaycheck::TaxBracketTaxes()
{
    calculateIfDirty();
    return taxBracketTaxes_;
}

Money TTaxedPaycheck::TaxableIncome()
{
    calculateIfDirty();
    return taxableIncome_;
}

QString TTaxedPaycheck::TableName()
{
    calculateIfDirty();
    return tableName_;
}

TTaxTable* TTaxedPaycheck::TaxTable()
{
    updateTaxTable();
    return taxTable_;
}

void TTaxedPaycheck::updateTaxTable()
{
    if (!taxTable_ || taxTable_->TaxTableID() != taxTableID_) {
        taxTable_ = tables_->GetTaxTableByID(taxTableID_);
        TTaxYears& years = taxTable_->Years();
        if (years.GetYearByID(taxYearID_))
            years.SetActiveYearID(taxYearID_);
        else
            taxYearID_ = years.DefaultYearID();
    }
    taxYear_ = taxTable_->Years().GetYearByID(taxYearID_);
    if (!taxYear_)
        taxYear_ = taxTable_->ActiveYear();
    tableName_ = taxTable_->TableName;
}

void TTaxedPaycheck::calculate()
{
    updateTaxTable();
    tiers_.Clear();
    scriptError_ = false;
    errorMsg_.clear();
    dirty_ = true;
    ++calculating_;
    struct Finish {
        TTaxedPaycheck& p;
        bool noPay;
        ~Finish()
        {
            // No pay, no tax: a schedule whose constants carry a credit would otherwise withhold
            // from nothing (scripts may change the income, so the pay passed in decides).
            if (noPay)
                p.taxDue_ = Money();
            p.activeStatus_ = nullptr;
            p.note(QStringLiteral("Tax Due: %m"), {p.taxDue_});
            if (core::CodeSiteLoggingOn())
                core::DebugMessage(QStringLiteral("Taxation for ") + p.tableName_, 0, p.Notations()->Text());
            if (p.calculating_ > 0)
                --p.calculating_;
            p.dirty_ = false;
        }
    } finish{*this, income_ <= Money()};

    if (taxYear_)
        taxYear_->AddObject(kTaxesObject, this);
    notations_.Clear();
    pending_.Clear();
    taxDue_ = Money();
    taxBracket_ = 0.0;
    taxBracketTaxes_ = Money();
    taxableIncome_ = Money();
    note(QStringLiteral("Calculating Tax for: %s; Year: %s"), {tableName_, taxYear_ ? taxYear_->Description() : QString()});
    note(QStringLiteral("Income: %m; Status: %s; Allowances: %d; Add Allowances: %d"), {income_, statusAbbr_, allow_, addAllow_});
    if (!taxYear_) {
        // A table the set lacks must not pass for a tax of zero.
        note(QStringLiteral("Error: Default tax status not found."));
        errorMsg_ = taxTable_ && taxTable_->Years().Count() == 0 && taxTable_->TableName.isEmpty()
                        ? QStringLiteral("Tax table %1 is not among the tax tables (tax year: %2)")
                              .arg(taxTableID_)
                              .arg(taxYearID_ > 0 ? QString::number(taxYearID_) : QStringLiteral("default"))
                        : QStringLiteral("Tax table %1 (\"%2\") holds no tax year").arg(taxTableID_).arg(tableName_);
        return;
    }
    if (taxYear_->HasScripting()) {
        note(QStringLiteral("<TAX YEAR SCRIPTING>"));
        pending_.AddStrings(taxYear_->TMSScript());
        note(QStringLiteral("</TAX YEAR SCRIPTING>"));
    }
    if (taxYear_->RunBeforeCalculate(this)) {
        note(QStringLiteral("Tax calculation completed in Tax Year script \"BeforeCalculate\""));
        return;
    }

    TTaxStatus* status = taxYear_->Statuses().GetStatusByAbbr(statusAbbr_);
    if (!status) {
        note(QStringLiteral("Note: Tax Status not found for \"%s\". Default status Selected"), {statusAbbr_});
        status = taxYear_->Statuses().DefaultStatus();
    }
    if (!status) {
        note(QStringLiteral("Error: Default tax status not found."));
        errorMsg_ = core::Format(QStringLiteral("Status Abbreviation \"%s\" not found in tax table \"%s\" (Tax Year: \"%s\")"),
                                 {statusAbbr_, tableName_, taxYear_->Description()});
        return;
    }
    activeStatus_ = status;

    if (status->HasScripting()) {
        note(QStringLiteral("<TAX YEAR SCRIPTING>"));
        pending_.AddStrings(status->TMSScript());
        note(QStringLiteral("</TAX YEAR SCRIPTING>"));
    }
    if (status->RunBeforeCalculate(this)) {
        note(QStringLiteral("Tax calculation completed in Status script \"BeforeCalculate\""));
        return;
    }

    SetTaxDue(status->GetTaxDue(tiers_, taxTableID_ == kFederal1040TaxTableID, income_, allow_, addAllow_, &pending_));
    taxableIncome_ = status->TaxableIncome();
    if (tiers_.BracketIndex >= 0) {
        taxBracket_ = tiers_.TaxBracket()->Rate();
        taxBracketTaxes_ = tiers_.TaxBracket()->Taxes();
    }

    if (status->RunAfterCalculate(this)) {
        note(QStringLiteral("Tax calculation completed in Status script \"AfterCalculate\""));
        return;
    }
    if (taxYear_->RunAfterCalculate(this)) {
        note(QStringLiteral("Tax calculation completed in Tax Year script \"AfterCalculate\""));
        return;
    }
    if (taxYear_->AfterDeduction.raw() > 0 || taxYear_->AfterCredit.raw() > 0) {
        const Money old = taxDue_;
        const Money credit = Money::fromRaw(taxYear_->AfterCredit.raw() * allow_);
        taxDue_ = std::max(Money(), taxDue_ - taxYear_->AfterDeduction - credit);
        note(QStringLiteral("Credits calculated: Tax Due (%m) = Tax Due(%m) - Deductions (%m) - (Credit (%m) * Allow (%d))"),
             {taxDue_, old, taxYear_->AfterDeduction, taxYear_->AfterCredit, allow_});
    }
}

} // namespace qarn::tax
