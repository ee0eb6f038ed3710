// The tax of one paycheck against one tax table: annual income and withholding inputs in; the
// year's and the status's scripts around the bracket calculation; tax due, marginal rate,
// taxable income, the per-bracket tiers and a log of every step out. Setters mark it dirty and
// reading a result recalculates. Tax scripts see it as "Taxes".
#pragma once

#include "core/errors.h"
#include "core/money.h"
#include "core/string_list.h"
#include "scripting/prompt_custom_values.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_notes.h"

#include <QString>

#include <memory>
#include <vector>

namespace qarn::tax {

QARN_DECLARE_ERROR(ETaxCalcError, core::EQARNError);

class TTaxedPaycheckTiers;

class TTaxedPaycheckTier : public script::TatHostObject<TTaxedPaycheckTier> {
public:
    explicit TTaxedPaycheckTier(TTaxedPaycheckTiers* aTiers) : tiers_(aTiers) {}
    static TTaxedPaycheckTier* Create(TTaxedPaycheckTiers* aTiers) { return new TTaxedPaycheckTier(aTiers); }

    Money High() const { return high_; }
    double Rate() const { return rate_; }
    Money TotalTierTaxable() const { return totalTierTaxable_; }
    Money Taxed() const { return taxed_; }
    Money Taxes() const { return taxes_; }
    double PercentOfIncome() const;
    double PercentOfTaxation() const;
    void Set(Money aHigh, double aRate, Money aTotalTierTaxable, Money aTaxed, Money aTaxes)
    {
        high_ = aHigh;
        rate_ = aRate;
        totalTierTaxable_ = aTotalTierTaxable;
        taxed_ = aTaxed;
        taxes_ = aTaxes;
    }

private:
    TTaxedPaycheckTiers* tiers_;
    Money high_;
    double rate_ = 0.0;
    Money totalTierTaxable_, taxed_, taxes_;
};

// The tiers keep their objects between calculations (a calculation refills them), so a tier a
// script still holds stays valid memory.
class TTaxedPaycheckTiers : public script::TatHostObject<TTaxedPaycheckTiers> {
public:
    TTaxedPaycheckTiers() = default;
    TTaxedPaycheckTiers(const TTaxedPaycheckTiers&) = delete;
    TTaxedPaycheckTiers& operator=(const TTaxedPaycheckTiers&) = delete;

    int Count() const { return count_; }
    TTaxedPaycheckTier* Items(int i) const;
    int Add(Money aHigh, double aRate, Money aTotalTierTaxable, Money aTaxed, Money aTaxes);
    TTaxedPaycheckTier* Add();
    void Clear();
    // Copies every tier; BracketIndex stays -1.
    void Assign(const TTaxedPaycheckTiers* aTiers);

    int BracketIndex = -1;
    TTaxedPaycheckTier* TaxBracket() const;
    TTaxedPaycheckTier* TopIncomeBracket() const;
    Money TotalIncome() const;
    Money TotalTaxation() const;

private:
    TTaxedPaycheckTier* next();
    std::vector<script::HostOwned<TTaxedPaycheckTier>> items_;
    int count_ = 0;
};

class TTaxedPaycheck : public script::TatHostObject<TTaxedPaycheck> {
public:
    explicit TTaxedPaycheck(TTaxTables* aTaxTables);
    static TTaxedPaycheck* Create(TTaxTables* aTaxTables) { return new TTaxedPaycheck(aTaxTables); }
    ~TTaxedPaycheck();
    TTaxedPaycheck(const TTaxedPaycheck&) = delete;
    TTaxedPaycheck& operator=(const TTaxedPaycheck&) = delete;

    void SetValues(std::int32_t aTaxTableID, Money aIncome, const QString& aStatusAbbr, bool aFedUsePre2020W4, bool aFedMultipleJobs,
                   Money aFedTax, Money aFedBracket, Money aFICAMedicare, int aAllow, int aAddAllow, int aNumPay,
                   const scripting::TCustomPromptDatas* aPrompts);
    void Invalidate() { dirty_ = true; }

    // Inputs.
    std::int32_t TaxTableID() const { return taxTableID_; }
    void SetTaxTableID(std::int32_t aValue);
    std::int32_t TaxYearID() const { return taxYearID_; }
    void SetTaxYearID(std::int32_t aValue);
    Money Income() const { return income_; }
    void SetIncome(Money aValue);
    const QString& StatusAbbr() const { return statusAbbr_; }
    void SetStatusAbbr(const QString& aValue);
    bool FedUsePre2020W4() const { return fedUsePre2020W4_; }
    void SetFedUsePre2020W4(bool aValue);
    bool FedMultipleJobs() const { return fedMultipleJobs_; }
    void SetFedMultipleJobs(bool aValue);
    Money FedTaxes() const { return fedTaxes_; }
    void SetFedTaxes(Money aValue);
    double FedBracket() const { return fedBracket_; }
    void SetFedBracket(double aValue);
    Money FICA() const { return fica_; }
    void SetFICA(Money aValue);
    int Allow() const { return allow_; }
    void SetAllow(int aValue);
    int AddAllow() const { return addAllow_; }
    void SetAddAllow(int aValue);
    int NumPay() const { return numPay_; }
    void SetNumPay(int aValue);
    scripting::TCustomPromptDatas* Prompts() { return &prompts_; }

    // Results (these readers recalculate a dirty paycheck).
    Money TaxDue();
    void SetTaxDue(Money aValue);
    double TaxBracket();
    void SetTaxBracket(double aValue) { taxBracket_ = aValue; }
    Money TaxBracketTaxes();
    void SetTaxBracketTaxes(Money aValue) { taxBracketTaxes_ = aValue; }
    Money TaxableIncome();
    void SetTaxableIncome(Money aValue);
    QString TableName();
    TTaxedPaycheckTiers* Brackets() { return &tiers_; }
    // The explanation lines of the last calculation (rendered on first read).
    core::StringList* Notations()
    {
        if (!pending_.Empty())
            pending_.RenderInto(notations_);
        return &notations_;
    }
    const QString& ErrorMsg() const { return errorMsg_; }
    bool ScriptError() const { return scriptError_; }
    bool Error() const { return !errorMsg_.isEmpty(); }

    // Values only scripts use.
    Money TaxSubtract;
    Money TaxAdd;
    Money TaxedIncome;

    TTaxTable* TaxTable();
    TTaxYear* TaxYear() const { return taxYear_; }
    bool HasCalcs() const { return taxYear_ && taxYear_->HasCalcs; }
    bool ShowStatus() const { return taxYear_ && taxYear_->ShowStatusPrompt; }
    bool ShowAllow() const { return taxYear_ && taxYear_->ShowAllowPrompt; }
    bool HasAddAllow() const { return taxYear_ && taxYear_->AddAllow; }
    bool Dirty() const { return dirty_; }
    bool Calculating() const { return calculating_ > 0; }

private:
    void calculateIfDirty();
    void calculate();
    void updateTaxTable();
    void note(const QString& aLine) { pending_.Add(aLine); }
    void note(const QString& aFormat, std::initializer_list<core::FormatArg> aArgs) { pending_.AddFormat(aFormat, aArgs); }

    TTaxTables* tables_;
    std::int32_t taxTableID_ = 0;
    std::int32_t taxYearID_ = 0;
    Money income_;
    QString statusAbbr_;
    bool fedUsePre2020W4_ = false;
    bool fedMultipleJobs_ = false;
    Money fedTaxes_;
    double fedBracket_ = 0.0;
    Money fica_;
    int allow_ = 0;
    int addAllow_ = 0;
    int numPay_ = 0;
    scripting::TCustomPromptDatas prompts_;

    Money taxDue_;
    double taxBracket_ = 0.0;
    Money taxBracketTaxes_;
    Money taxableIncome_;
    TTaxedPaycheckTiers tiers_;
    core::StringList notations_;
    TTaxNotes pending_;
    QString errorMsg_;
    bool scriptError_ = false;

    TTaxTable* taxTable_ = nullptr;
    TTaxYear* taxYear_ = nullptr;
    TTaxStatus* activeStatus_ = nullptr;
    QString tableName_ = QStringLiteral("Unassigned");
    bool dirty_ = false;
    int calculating_ = 0;
};

} // namespace qarn::tax
