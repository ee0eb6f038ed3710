// The debt minimizer's settings.
#include "calculators/debt_minimizer/loan_minimizer_config.h"

#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"

namespace qarn::calculators::debt_minimizer {

namespace {
const QString kSection = QStringLiteral("DebtMinimizer");
const QString kPlanID = QStringLiteral("PlanID");
} // namespace

void TLoanMinimizerConfig::LoadSettings(core::MemIni& aINIFile)
{
    TBaseConfig::LoadSettings(aINIFile);
    const int id = aINIFile.ReadInteger(kSection, kPlanID, kDefaultPlanTypeID);
    FPlanTypeID = plans::RetireFunds().GetFundByID(id) ? id : kDefaultPlanTypeID;
}

void TLoanMinimizerConfig::SaveSettings(core::MemIni& aINIFile)
{
    TBaseConfig::SaveSettings(aINIFile);
    aINIFile.WriteInteger(kSection, kPlanID, FPlanTypeID);
}

void TLoanMinimizerConfig::SetPlanTypeID(int aValue)
{
    if (aValue == FPlanTypeID)
        return;
    FPlanTypeID = aValue;
    const auto handlers = FOnAccountTypeChanged; // a handler may unsubscribe
    for (const auto& h : handlers)
        h.second();
}

QString TLoanMinimizerConfig::QualifiedPlanName() const
{
    const plans::TRetireFundTypeClasses& funds = plans::RetireFunds();
    if (plans::TBaseRetireFundTypeClass f = funds.GetFundByID(FPlanTypeID); f && f->SupportsLoans())
        return f->FundName();
    for (int i = 0; i < funds.Count(); ++i)
        if (funds.Items(i)->SupportsLoans())
            return funds.Items(i)->FundName();
    return QStringLiteral("403(b)");
}

int TLoanMinimizerConfig::Subscribe(std::function<void()> aHandler)
{
    FOnAccountTypeChanged.emplace_back(FNextSubscription, std::move(aHandler));
    return FNextSubscription++;
}

void TLoanMinimizerConfig::Unsubscribe(int aID)
{
    std::erase_if(FOnAccountTypeChanged, [aID](const auto& h) { return h.first == aID; });
}

void RegisterDebtMinimizerSettings()
{
    settings::RegisterSetupClass(QString::fromLatin1(TLoanMinimizerConfig::kName), TLoanMinimizerConfig::ClassInfo());
}

TLoanMinimizerConfig& LoanMinimizerConfig()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<TLoanMinimizerConfig>(QString::fromLatin1(TLoanMinimizerConfig::kName)))
            return *setup;
    static TLoanMinimizerConfig fallback;
    return fallback;
}

} // namespace qarn::calculators::debt_minimizer
