// The default values new clients, calculations and rows start from: birth dates, retirement,
// inflation, pay, income need, life expectancy, Social Security, payout method, taxes and rates.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "plans/vocabulary/vocabulary.h"
#include "settings/base_config.h"
#include "settings/ini_bindings.h"

namespace qarn::settings {

enum class TGender { geFemale, geMale };
enum class TSocialSecurityStartMethod { sssmNone, sssmRetireAge, sssmNoPenalty, sssmManualAge, sssmScenario };
enum class TSocialSecurityValueMethod { ssvmCalculate, ssvmFRAValueFuture, ssvmFRAToday, ssvmSpecificValue };

inline constexpr std::array<const char*, 5> TSocialSecurityStartMethodTexts = {
    "Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs", "Specified Age", "Corvane Social Security Models"};
inline constexpr std::array<const char*, 4> TSocialSecurityValueMethodTexts = {
    "Calculate", "Value at Full Retirement Age", "Full Retirement Age Value in Today's Dollars", "Specific Starting Value"};

class TDefaultSetup : public TBaseConfig {
public:
    QARN_SETTINGS_CLASS(TDefaultSetup)
    explicit TDefaultSetup(core::MemIni* aINIFile);
    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;

    double PreRetireRate = 6.0;
    double RetireRate = 4.0;
    int RetireAge = 65;
    int RetireMonth = 6;
    double Raises = 3.0;
    int PayPerYear = 12;
    double PercentOfIncome = 80.0;
    core::Money Fed1040Deduct;
    double PayoutPercent = 4.0;
    double Inflation = 3.0;
    double TSP_G() const { return FTSP_G; }
    double TSP_S() const { return FTSP_S; }
    double TSP_F() const { return FTSP_F; }
    double TSP_I() const { return FTSP_I; }
    double TSP_C() const { return FTSP_C; }
    core::DateTime DOB;
    core::DateTime ChildDOB;
    double LifeExpectAddYears = 10.0;
    double LifeExpectAge = 95.0;
    double LifeExpectPercent = 60.0;
    plans::TLifeExpectMethod LifeExpectMethod = plans::TLifeExpectMethod::lemIRSTables;
    plans::TDBFASMethod DBFASMethod = plans::TDBFASMethod::fasmExact;
    bool QuickGapUsesFlatTax = false;
    double GapFlatTax = 20.0;
    plans::TRetireTaxMethod GapAnalysisTaxMethod = plans::TRetireTaxMethod::rtmNone;
    bool AnnuallyIncAddSavings = true;
    TSocialSecurityStartMethod SSStartMethod = TSocialSecurityStartMethod::sssmRetireAge;
    TSocialSecurityValueMethod SSValueMethod = TSocialSecurityValueMethod::ssvmCalculate;
    TGender Gender = TGender::geFemale;
    bool FedUsePre2020W4 = true;
    bool FedMultipleJobs = true;
    QString FedStatus = QStringLiteral("Married");
    bool UseDefaultAccumRate = false;
    double DefaultAccumRate = 6.0;
    bool UseSlushFund = false;
    double SlushFundThreshhold = 2.0;
    double SlushFundROR = 2.0;
    bool UseNullDOB = true;
    plans::TRetireActDepMethod TSPContribMethod = plans::TRetireActDepMethod::radmPercentOfPay;
    double SSPercentOfCalc = 100.0;
    double TaxWiseBracketTreshold = 20.0;
    double SSStartAge = 67.0;
    double LifeInsRothROR = 6.0;
    double LifeInsRothFee = 1.0;
    double SSHistoricalMinRaises = 2.5;
    bool SSUseHistoricalMinRaises = true;

    // The default payout method of cash-balance accounts within the gap calculator's active
    // methods and the caller's exclusions; reading may move the stored method.
    plans::TRetirePayoutMethod GapPayoutMethod(plans::TRetirePayoutMethodSet aExcludeMethods);
    void SetGapPayoutMethod(plans::TRetirePayoutMethodSet aExcludeMethods, plans::TRetirePayoutMethod aMethod);
    plans::TRetirePayoutMethod StoredGapPayoutMethod() const { return FGapPayoutMethod; }
    double DefaultTSPFund(plans::TGFCSIFundType aIndex) const;

private:
    IniBindings FBindings;
    double FTSP_G = 4.497, FTSP_S = 10.543, FTSP_F = 5.247, FTSP_I = 6.398, FTSP_C = 9.66;
    plans::TRetirePayoutMethod FGapPayoutMethod = plans::TRetirePayoutMethod::rpmAsNeeded;
};

} // namespace qarn::settings
