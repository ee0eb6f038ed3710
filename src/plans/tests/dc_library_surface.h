// The script surface of the defined-contribution plan (PensionPlanClass) and of the DCPlanTypes
// library, in the surface check's table form (see script_surface_check.h).
#pragma once

inline constexpr const char* kDCLibrarySurface = R"(
# PensionPlanClass: defined-contribution plan and employer contributions
PensionPlanClass||class|TDCERBaseMatchingContrib||
PensionPlanClass|TDCERBaseMatchingContrib|cmethod|Create|aDCPlan: TDCPlan|TDCERBaseMatchingContrib
PensionPlanClass|TDCERBaseMatchingContrib|method|Assign|aMatching: TDCERBaseMatchingContrib|
PensionPlanClass|TDCERBaseMatchingContrib|method|ClearTiers||
PensionPlanClass|TDCERBaseMatchingContrib|method|AddPercentMatchingTier|aPercent: Double; aMatching: Double|
PensionPlanClass|TDCERBaseMatchingContrib|method|AddYOSPercentMachingTier|aPercent: double; aMatching: double; aMaxPercent: double|
PensionPlanClass|TDCERBaseMatchingContrib|method|SortTiers||
PensionPlanClass|TDCERBaseMatchingContrib|method|Contribution|aYOS: double; aIncome: currency; aYTDIncome: currency; aEEContrib: currency; aAnnualIncomeLimit: currency|currency
PensionPlanClass|TDCERBaseMatchingContrib|prop|HasERContrib||boolean
PensionPlanClass|TDCERBaseMatchingContrib|prop|HasMatch||boolean
PensionPlanClass|TDCERBaseMatchingContrib|rwprop|MatchPercent||double
PensionPlanClass|TDCERBaseMatchingContrib|rwprop|MatchMaxPercent||double
PensionPlanClass|TDCERBaseMatchingContrib|rwprop|MatchMaxDollar||double
PensionPlanClass|TDCERBaseMatchingContrib|prop|Tiers||TContribTiers
PensionPlanClass|TDCERBaseMatchingContrib|prop|HasTiers||boolean
PensionPlanClass|TDCERBaseMatchingContrib|rwprop|CalcTiered||boolean
PensionPlanClass|TDCERBaseMatchingContrib|prop|ContribTypes||integer
PensionPlanClass|TDCERBaseMatchingContrib|method|Destroy||
PensionPlanClass|TDCPlanERSSWBContrib|method|Assign|aItem: TDCPlanERSSWBContrib|
PensionPlanClass|TDCPlanERSSWBContrib|rwprop|Active||boolean
PensionPlanClass|TDCPlanERSSWBContrib|rwprop|PercentBelow||double
PensionPlanClass|TDCPlanERSSWBContrib|rwprop|PercentAbove||double
PensionPlanClass|TDCERContrib|cmethod|Create|aDCPlan: TDCPlan|TDCERContrib
PensionPlanClass|TDCERContrib|method|Assign|aItem: TDCERContrib|
PensionPlanClass|TDCERContrib|method|SortTiers||
PensionPlanClass|TDCERContrib|method|AddSalaryTier|aSalary: currency; aPercent: double|
PensionPlanClass|TDCERContrib|method|AddAgeTier|aAge: Double; aPercent: Double|
PensionPlanClass|TDCERContrib|method|AddYOSTier|aYOS: Double; aPercent: Double|
PensionPlanClass|TDCERContrib|rwprop|DepositTiming||integer
PensionPlanClass|TDCERContrib|rwprop|AllowCustomValues||boolean
PensionPlanClass|TDCERContrib|rwprop|EditableMethods||integer
PensionPlanClass|TDCERContrib|prop|PercentMethodEditable||boolean
PensionPlanClass|TDCERContrib|prop|MatchMethodEditable||boolean
PensionPlanClass|TDCERContrib|rwprop|MatchHasTrueUp||boolean
PensionPlanClass|TDCERContrib|prop|HasDollarContrib||boolean
PensionPlanClass|TDCERContrib|rwprop|DollarContribFreq||integer
PensionPlanClass|TDCERContrib|rwprop|DollarContribValue||currency
PensionPlanClass|TDCERContrib|rwprop|Percent||double
PensionPlanClass|TDCERContrib|prop|ProfitSharing||TDCProfitSharing
PensionPlanClass|TDCERContrib|prop|SSWB||TDCPlanERSSWBContrib
PensionPlanClass|TDCERContrib|rwprop|ConditionalEEMin||double
PensionPlanClass|TDCERContrib|rwprop|ConditionalERContrib||double
PensionPlanClass|TDCERContrib|rwprop|AggregateLimit||double
PensionPlanClass|TDCERContrib|rwprop|TierMethod||integer
PensionPlanClass|TDCERContrib|prop|TierCount||integer
PensionPlanClass|TDCERContrib|prop|RequiresAge||boolean
PensionPlanClass|TDCERContrib|rwprop|CustomCalcValue||double
PensionPlanClass|TDCERContrib|prop|MaxYOSRequired||double
PensionPlanClass|TDCERContrib|prop|MatchPercent||double
PensionPlanClass|TDCERRothMatchingContrib|method|Assign|aItem: TDCERRothMatchingContrib|
PensionPlanClass|TDCERRothMatchingContrib|rwprop|ERMatchesWithPreTaxContrib||boolean
PensionPlanClass|TDCERRothMatchingContrib|prop|HasMatch||boolean
PensionPlanClass|TDC_ESOPPlan|method|Assign|aAct: TDC_ESOPPlan|
PensionPlanClass|TDC_ESOPPlan|rwprop|Active||boolean
PensionPlanClass|TDC_ESOPPlan|rwprop|ContribValue||double
PensionPlanClass|TDC_ESOPPlan|rwprop|HasLoan||boolean
PensionPlanClass|TDC_ESOPPlan|rwprop|ContribChangeYear||integer
PensionPlanClass|TDC_ESOPPlan|rwprop|NewContribValue||double
PensionPlanClass|TDCPlan|cmethod|Create||TDCPlan
PensionPlanClass|TDCPlan|method|CreateClone||TPensionPlan
PensionPlanClass|TDCPlan|method|InitializePlan||
PensionPlanClass|TDCPlan|method|Assign|aPlan: TPensionPlan|
PensionPlanClass|TDCPlan|method|GetERContribDescrip|aProfitSharingClass: string; aAllowBlankDescip: boolean|string
PensionPlanClass|TDCPlan|rwprop|QualifyingYears||double
PensionPlanClass|TDCPlan|prop|ContribPlanType||integer
PensionPlanClass|TDCPlan|prop|ERContrib||TDCERContrib
PensionPlanClass|TDCPlan|prop|ERRothContrib||TDCERRothMatchingContrib
PensionPlanClass|TDCPlan|prop|RequiresDOEDOB||boolean
PensionPlanClass|TDCPlan|prop|ContribLimits||TAnnualContribInfo
PensionPlanClass|TDCPlan|rwprop|DCPlanType||string
PensionPlanClass|TDCPlan|rwprop|HasRothAct||boolean
PensionPlanClass|TDCPlan|rwprop|AnnualPercentFee||double
PensionPlanClass|TDCPlan|prop|MaxYOSRequired||double
PensionPlanClass|TDCPlan|rwprop|PreTaxAllowsLoans||boolean
PensionPlanClass|TDCPlan|rwprop|RothAllowsLoans||boolean
PensionPlanClass|TDCPlan|rwprop|ScriptedYOSRequired||double
PensionPlanClass|TDCPlan|rwprop|ScriptedAgeRequired||boolean
PensionPlanClass|TDCPlan|rwprop|PlanName||string
PensionPlanClass|TDCPlan|method|Destroy||
# DCPlanTypes
DCPlanTypes|TDCContribConfig|method|Assign|aItem: TDCContribConfig|
DCPlanTypes|TDCContribConfig|method|Clear||
DCPlanTypes|TDCContribConfig|rwprop|TaxType||variant
DCPlanTypes|TDCContribConfig|rwprop|IncomeAllowsCatchUp||boolean
DCPlanTypes|TDCContribConfig|rwprop|TargetActUniqueName||string
DCPlanTypes|TDCContribConfig|rwprop|RolloverCatchupContrib||boolean
DCPlanTypes|TDCContribConfig|rwprop|ExcessContrib||currency
DCPlanTypes|TAnnualSalaryLimit|cmethod|GetSalaryLimitForYear|aYear: integer; aCOLA: Double|currency
DCPlanTypes|TBaseRetireFundType|cmethod|ID||integer
DCPlanTypes|TBaseRetireFundType|cmethod|FundName||string
DCPlanTypes|TBaseRetireFundType|cmethod|FundType||variant
DCPlanTypes|TBaseRetireFundType|cmethod|Custom||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|HighIncomeLimitsPreTaxContribToBasic||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|SupportsRoth||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|DefaultFundClass||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|SupportsLoans||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|AllowedAsERAct||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|RequiresEOYAge||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|ContribLimitYear||integer
DCPlanTypes|TBaseRetireFundType|cmethod|EEContribBasedOnAge||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|SupportsStrechIRA||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|AllowEEContrib||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|AnnualEEContribLimit||currency
DCPlanTypes|TBaseRetireFundType|cmethod|AnnualEECatchup||currency
DCPlanTypes|TBaseRetireFundType|cmethod|AnnualEEHigherCatchUpMinDollar||currency
DCPlanTypes|TBaseRetireFundType|cmethod|AnnualEEHigherCatchUpMinPercentOfBase||double
DCPlanTypes|TBaseRetireFundType|cmethod|ContribsStopAtRMDAge||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|MaxActValue||currency
DCPlanTypes|TBaseRetireFundType|cmethod|AllowERContrib||boolean
DCPlanTypes|TBaseRetireFundType|cmethod|ERContribLimit|aEOYAge: integer|currency
DCPlanTypes|TBaseRetireFundType|cmethod|AnnualTotalContribLimit|aEOYAge: integer|currency
DCPlanTypes|TBaseRetireFundType|cmethod|Description||string
DCPlanTypes|T401kFund|cmethod|SupportsStrechIRA||boolean
DCPlanTypes|T457Fund|cmethod|SupportsLoans||boolean
DCPlanTypes|TSEPIRAFund|cmethod|AnnualEEHigherCatchUpMinPercentOfBase||double
DCPlanTypes|TSimpleIRA|cmethod|AllowERContrib||boolean
DCPlanTypes|T403bBaseFund|cmethod|SupportsLoans||boolean
DCPlanTypes|TTSAFund|cmethod|DefaultFundClass||boolean
DCPlanTypes|T403bFund|cmethod|SupportsStrechIRA||boolean
DCPlanTypes|T403b7Fund|cmethod|SupportsLoans||boolean
DCPlanTypes|TTDAFund|cmethod|FundType||variant
DCPlanTypes|TTSPFundLimits|cmethod|SupportsRoth||boolean
DCPlanTypes|TCustomFund|cmethod|Custom||boolean
DCPlanTypes|TIRAFund|cmethod|AllowedAsERAct||boolean
DCPlanTypes|TIRAFund|cmethod|AnnualTotalContribLimit|aEOYAge: integer|currency
DCPlanTypes|TRetireFundTypeClasses|method|GetIDByName|aName: string|integer
DCPlanTypes|TRetireFundTypeClasses|method|GetIdxByName|aName: string|integer
DCPlanTypes|TRetireFundTypeClasses|method|GetIdxByID|aID: integer|integer
DCPlanTypes|TRetireFundTypeClasses|method|GetFundTypes|aIncludeCustom: boolean; aStrs: TStrings; aExcludeTypes: TDCFundTypes|
DCPlanTypes|TEEYTDContrib|method|IncContrib|aTaxType: TDCRetireActTaxType; aValue: currency|
DCPlanTypes|TEEYTDContrib|method|Clear||
DCPlanTypes|TEEYTDContrib|method|Assign|aItem: TEEYTDContrib|
DCPlanTypes|TEEYTDContrib|prop|YTDPreTax||currency
DCPlanTypes|TEEYTDContrib|prop|YTDRoth||currency
DCPlanTypes|TEEYTDContrib|prop|YTDTotal||currency
DCPlanTypes|TEEContribLimit|method|TotalLimit||currency
DCPlanTypes|TEEContribLimit|method|Clear||
DCPlanTypes|TEEContribLimit|method|Assign|aItem: TEEContribLimit|
DCPlanTypes|TEEContribLimit|rwprop|BaseLimit||currency
DCPlanTypes|TEEContribLimit|rwprop|CatchupLimit||currency
DCPlanTypes|TAnnualContribInfo|method|Assign|aItem: TAnnualContribInfo|
DCPlanTypes|TAnnualContribInfo|method|ClearYTDContrib||
DCPlanTypes|TAnnualContribInfo|method|SetLimitsToPercent|aPercent: double|
DCPlanTypes|TAnnualContribInfo|method|GetEEActualContrib|aContribConfig: TDCContribConfig; aRequestedContrib: currency|currency
DCPlanTypes|TAnnualContribInfo|method|GetERActualContrib|aRequestedContrib: currency; aYTDSalary: currency; aActBalance: currency|currency
DCPlanTypes|TAnnualContribInfo|method|SetYTDValues|aYTDEEPreTaxContrib: currency; aYTDEERothContrib: currency; aYTDERContrib: currency|
DCPlanTypes|TAnnualContribInfo|method|UpdateLimitsForYear|aYear: integer; aBirthYear: integer; aResetYTDContrib: boolean; aIncludeCatchup: boolean; aIncludeAge60Incease: boolean; aRMDAgeThisYear: boolean; aCOLA: Double|
DCPlanTypes|TAnnualContribInfo|prop|HasAnnualLimits||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|IndexContribLimits||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|IndexERContribLimits||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|FundClassID||integer
DCPlanTypes|TAnnualContribInfo|prop|EEAnnualLimit||TEEContribLimit
DCPlanTypes|TAnnualContribInfo|prop|ERAnnualLimit||currency
DCPlanTypes|TAnnualContribInfo|prop|TotalAnnualLimit||currency
DCPlanTypes|TAnnualContribInfo|prop|MaxActValue||currency
DCPlanTypes|TAnnualContribInfo|rwprop|MaxActValueCOLA||double
DCPlanTypes|TAnnualContribInfo|prop|RequiredEOYAge||boolean
DCPlanTypes|TAnnualContribInfo|prop|YTDEEContrib||TEEYTDContrib
DCPlanTypes|TAnnualContribInfo|prop|YTDERContrib||currency
DCPlanTypes|TAnnualContribInfo|prop|YTDTotalContrib||currency
DCPlanTypes|TAnnualContribInfo|prop|AnnualSalaryLimit||currency
DCPlanTypes|TAnnualContribInfo|prop|EOYAge||integer
DCPlanTypes|TAnnualContribInfo|prop|AllowEEContrib||boolean
DCPlanTypes|TAnnualContribInfo|prop|AllowERContrib||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomLimits||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomContribLimitYear||integer
DCPlanTypes|TAnnualContribInfo|rwprop|CustomAllowEEContrib||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomizeEEContribLimit||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomEELimit||currency
DCPlanTypes|TAnnualContribInfo|rwprop|CustomEECatchupLimit||currency
DCPlanTypes|TAnnualContribInfo|rwprop|CustomEECatchUpAge60Dollar||currency
DCPlanTypes|TAnnualContribInfo|rwprop|CustomEECatchupAge60IncPercent||double
DCPlanTypes|TAnnualContribInfo|rwprop|CustomERLimit||currency
DCPlanTypes|TAnnualContribInfo|rwprop|CustomERLimitStepValue||currency
DCPlanTypes|TAnnualContribInfo|rwprop|CustomAllowERContrib||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomContribsStopAfterRMDAge||boolean
DCPlanTypes|TAnnualContribInfo|rwprop|CustomTotalLimit||currency
DCPlanTypes|TAnnualContribInfo|prop|Description||string
DCPlanTypes|TAnnualContribInfo|method|Destroy||
DCPlanTypes||gfunc|RetireFunds||TRetireFundTypeClasses
DCPlanTypes||const|MAX_ER_MATCH_PERCENT||400
DCPlanTypes||const|MAX_ER_MAX_MATCH_PERCENT||100
DCPlanTypes||const|MAX_ER_MAX_CONTRIB||100
DCPlanTypes||const|UNUSED_EOY_AGE||-1
DCPlanTypes||const|USUSED_CONTRIB_CLASS_ID||-9999
DCPlanTypes||const|FUND_CLASS_ID_TSA||0
DCPlanTypes||const|FUND_CLASS_401K||2
DCPlanTypes||const|FUND_CLASS_457||1
DCPlanTypes||const|FUND_CLASS_SEP||3
DCPlanTypes||const|FUND_CLASS_403B||0
DCPlanTypes||const|FUND_CLASS_403B7||5
DCPlanTypes||const|FUND_CLASS_TDA||3
DCPlanTypes||const|FUND_CLASS_TSP||7
DCPlanTypes||const|FUND_CLASS_SIMPLE||8
DCPlanTypes||const|FUND_CLASS_IRA||9
DCPlanTypes||const|FUND_CLASS_DEFAULT||2
DCPlanTypes||const|FUND_CLASS_CUSTOM||10000
DCPlanTypes||const|LIMIT_TRUNC_FACTOR||500
DCPlanTypes||const|LIMIT_TRUNC_FACTOR_INVERSE||0.002
DCPlanTypes||const|PROMPT_ER_MATCHES_ROTH_CONTRIB||Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account
DCPlanTypes||const|PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF||% of Max. to Pre-Tax Act
DCPlanTypes||const|PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP||Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)
)";
