// Enumerations and event types shared across the program: changed-settings kinds, marital
// status, gender, months, client or spouse, deposit timing, calculator kinds and the employer
// and paycheck vocabularies. Ordinals are stored and scripted; never reorder.
#pragma once

#include "core/money.h"

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class QObject;

namespace qarn::core {

enum class TSetupChangedData {
    scdWordList,
    scdRetireTaxTables,
    scdRetireIncomeModels,
    scdToolbarConfig,
    scdPensionPlanList,
    scdCollegeList,
    scdProgramList,
    scdPensionChartCfg,
    scdQuickGapInflationMethod,
    scdInsProductsConfig,
    scdSSMaxModels,
    scdRetirePayoutMethods,
    scdRetireActDistPriority,
    scdVodoredEdu,
    scdPaycheck,
    scdRetireDist,
    scdRetirePaycheck,
    scdRetireValues,
    scdFEGLI,
    scdQuickGapFlatTax,
    sdcQuickGapDBFields,
    sdcClientGroup,
    scdIndexContribLimit
};
using TSetupChangedDataSet = QSet<TSetupChangedData>;

enum class TMaritalStatus { msMarried, msSingle };
enum class TDepositPeriod { dpEndOfPeriod, dpBeginningOfPeriod };
enum class TDepositsOccur { doEndOfPeriod, doBeginningOfPeriod };
enum class TGender { geFemale, geMale };
enum class TMonth {
    moJanuary,
    moFebruary,
    moMarch,
    moApril,
    moMay,
    moJune,
    moJuly,
    moAugust,
    moSeptember,
    moOctober,
    moNovember,
    moDecember
};
enum class TClientSpouse { csClient, csSpouse };
enum class THistoryType { htEmployment, htPlan };
enum class TQARNCalcType {
    tctAnnCalc,
    tctAssetAlloc,
    tctBatchProc,
    tctCollege,
    tctDebtMin,
    tctDatabase,
    tctGapAnalysis,
    tctIntCalc,
    tctLifeInsurance,
    tctMAC,
    tctMultiTierAnn,
    tctPaycheck,
    tctProductCompare,
    tctQuickGap,
    tctROR,
    tctRMD,
    tctProdCompare,
    tctRothConvert,
    tctRothIRA,
    tct72t,
    tctSplitAnn,
    tctTaxDeferral,
    tctVodoredEdu,
    tctSocialSecurity
};
enum class TAfterExportFileAction { aeaNone, aeaOpenFile, aeaOpenFolder };
enum class TSummerPaySubtractMethod { spsmPercent, spsmDollar };
enum class TLocalTaxMethod {
    ltmNone,
    ltmDollar,
    ltmPercentOfGross,
    ltmPercentOfState,
    ltmPercentOfFed,
    ltmYonkersRes,
    ltmYonkersNonres,
    ltmNYCRes,
    ltmPercentOfStateTaxable
};
enum class TWithholdingTable { wtWeekly, wtBiWeekly, wtSemiMonthly, wtQuadWeekly, wtMonthly, wtAnnual, wtCustom };
enum class TContribMethod { cmPercent, cmDollar, cmDollarAndPercent, cmPensionPlan, cmNone };
enum class TEEContribMethod { ecmDollar, ecmPercent };

// Events: a whole set of changed settings kinds; an employer file changed; open an account's
// editor; open the setup window at a named page.
using TNotifySetupChanged = std::function<void(QObject* Sender, const TSetupChangedDataSet& aDataChanged)>;
using TOnFileChanged = std::function<void(QObject* aSender, int aEmployer_ID)>;
using TEditAccountEvent = std::function<void(QObject* Sender, int aActID)>;
using TEditSetupEvent = std::function<void(QObject* Sender, const QString& aSetupName, const QString& aInitDetails)>;

using TCurrencyArray = std::vector<Money>;

// The value for 0 or 1; csClient for anything else.
TClientSpouse ToClientSpouse(int value);
// The share of an annual amount for `hours` work hours at 2,080 hours a year, to the cent.
Money AmountForHours(int hours, Money annual);

} // namespace qarn::core
