// What the account projection reports read of one paycheck scenario: the input summary, each
// workplace account's contribution in words, the accumulation and distribution years (every
// year or every fifth), their two descriptions, the cost of waiting and the zero-percent
// illustration. The grids and cost-of-waiting pages show the same rows.
#pragma once

#include "paycheck/pay_calc_data.h"
#include "paycheck/pay_projection_years.h"
#include "paycheck/pay_projection_zero_percent.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::settings {
enum class TPayProjectionShowing;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report
namespace qarn::engine {
class TDCAccount;
class TDCRothAccount;
class TRetireAccount;
class TRetirePerson;
class TRetireValuesTimePeriod;
} // namespace qarn::engine

namespace qarn::paycheck {

enum class TProjPromptType { pptNormal, pptMemo, pptRTF, pptHeader };

struct TProjPromptItem {
    QString FPrompt, FValue;
    TProjPromptType FPromptType = TProjPromptType::pptNormal;
};

class TProjPromptItems : public TPayProjList<TProjPromptItem> {
public:
    TProjPromptItem* Add(const QString& aPrompt, const QString& aValue);
    TProjPromptItem* AddMemo(const QString& aMemo);
    TProjPromptItem* AddHeader(const QString& aCaption);
    TProjPromptItem* AddRTF(const QString& aStr);

private:
    TProjPromptItem* add(TProjPromptType aType, const QString& aPrompt, const QString& aValue);
};

struct TPayContribDescrip {
    QString FActName, FContribDescrip;
};

class TPayContribDescrips : public TPayProjList<TPayContribDescrip> {
public:
    TPayContribDescrip* Add(const QString& aActName, const QString& aContribDescrip);
};

// An account's contribution in a sentence ("Contributes 6% of gross pay, and in 2 years changes
// to 8% of pay."); empty for an account that is not a DC account or its Roth side.
QString PayProjContribDescription(engine::TRetireAccount* aAccount, const TPayActContribChange* aChange);

class TdmPayProjPrint {
public:
    explicit TdmPayProjPrint(TdmPayCalc& aCalcs);
    ~TdmPayProjPrint();
    TdmPayProjPrint(const TdmPayProjPrint&) = delete;
    TdmPayProjPrint& operator=(const TdmPayProjPrint&) = delete;

    TClientSpouse ActivePerson() const { return FCS; }
    void SetActivePerson(TClientSpouse aCS) { FCS = aCS; }
    // Asked to write the current or the selected scenario into the projection (the view writes
    // its editors).
    std::function<void(TPayProjScenario)> OnAssignScenario;
    // Draws a named report chart ("PayProjGrowth", "PayProjCTW_Balance", ...) as a vector picture.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    // Builds every report table of a scenario (0..5) in one call.
    void PreparePrint(int aScenario);
    void UpdateAccumDistValues();
    void UpdateCTW(int aScenario);
    void UpdateZeroPercent(int aScenario);
    QString AccumDescrip();
    QString DistDescrip();

    TPayProjAccumYears& AccumYears() { return FAccumYears; }
    TPayProjDistYears& DistYears() { return FDistYears; }
    TPayPrjoCTWYears& CTWYears() { return FCTWYears; }
    TPayProjZeroPercentAccumYears& ZeroPercentAccumYears() { return FZeroPercent.AccumYears; }
    TPayProZeroPercentDistYears& ZeroPercentDistYears() { return FZeroPercent.DistYears; }
    const TPayProjZeroRORPrompts& ZeroPercentPrompts() const { return FZeroPercent.Prompts; }
    const TProjPromptItems& ProjPrompts() const { return FProjPrompts; }
    const TPayContribDescrips& ContribDescrips() const { return FContribDescrips; }
    const std::vector<int>& CTWRecordIndexes() const { return FCTWRecordIndexes; }
    const QString& CTWDescrip() const { return FCTWDescrip; }
    bool TSAHasRoth() const { return FTSAHasRoth; }
    int PropScenario() const { return FPropScenario; }

    static int GetRecordCount(settings::TPayProjectionShowing aViewType, int aRecordCount);
    static int GetSummaryModeIdx(int aRecordIdx, int aRecordCount);

    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;
    static QString Disclaimer();

    // The projected accounts (the 457 ones only while the person holds exactly one DC plan
    // account beside the primary one).
    engine::TRetirePerson& Person();
    engine::TDCAccount* TSAAccount();
    engine::TDCAccount* Four57Account();
    TPaycheck& ScenarioPaycheck(int aScenario);

private:
    void buildContribDescrips(TPaycheck& P);
    void buildPaycheckPrompts(TPaycheck& P);
    void buildAccountPrompts(TPaycheck& P);
    void addAccountLine(const QString& aPrompt, engine::TRetireAccount* aAccount, const TPayActContribChange* aChange);
    const TPayActContribChange* plannedChange(TPaycheck& P, TPaycheckRetireAct aAct);
    Money otherCurrentBalance();
    void distParts(const engine::TRetireValuesTimePeriod& aPeriod, TPayProjDistYear& aYear, bool aTSARoth, bool aHas457, bool a457Roth);
    void setCount(const char* aPipeline, int aCount);
    void buildPipelines();
    core::Variant accumField(const QString& aField, int k);
    core::Variant distField(const QString& aField, int k, bool aSummary);

    TdmPayCalc& FdmPayCalcs;
    TClientSpouse FCS = TClientSpouse::csClient;
    int FPropScenario = 0;
    bool FTSAHasRoth = false;
    TProjPromptItems FProjPrompts;
    TPayContribDescrips FContribDescrips;
    TPayProjAccumYears FAccumYears;
    TPayProjDistYears FDistYears;
    TPayPrjoCTWYears FCTWYears;
    payproj::TPayProjZeroPercent FZeroPercent;
    std::vector<int> FCTWRecordIndexes;
    QString FCTWDescrip;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::paycheck
