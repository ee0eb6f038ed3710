// The debt minimizer's settings: which qualified plan type the window talks about, kept in the
// agent's settings under "DebtMinimizer".
#pragma once

#include "core/mem_ini.h"
#include "settings/base_config.h"

#include <QString>

#include <functional>

namespace qarn::calculators::debt_minimizer {

class TLoanMinimizerConfig : public settings::TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TLoanMinimizerConfig)
    static constexpr const char* kName = "DebtMinimizer";
    // The 403(b)(7) fund type's id: the default and the fallback for an unknown stored id.
    static constexpr int kDefaultPlanTypeID = 5;
    explicit TLoanMinimizerConfig(core::MemIni* aIF = nullptr) : TBaseConfig(aIF) {}
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    int PlanTypeID() const { return FPlanTypeID; }
    // A different id fires OnAccountTypeChanged.
    void SetPlanTypeID(int aValue);
    // The fund name of the chosen type when it allows loans, else of the first registered type that does.
    QString QualifiedPlanName() const;

    // Windows subscribe with an id of their own and unsubscribe when they close.
    int Subscribe(std::function<void()> aHandler);
    void Unsubscribe(int aID);

private:
    int FPlanTypeID = kDefaultPlanTypeID;
    std::vector<std::pair<int, std::function<void()>>> FOnAccountTypeChanged;
    int FNextSubscription = 1;
};

// Registers the settings class under "DebtMinimizer" (once, at start-up).
void RegisterDebtMinimizerSettings();
// The program's "DebtMinimizer" settings; a private default object when the registry cannot give one.
TLoanMinimizerConfig& LoanMinimizerConfig();

} // namespace qarn::calculators::debt_minimizer
