// What the paycheck comparison reports read: the input summary of the person's Current paycheck,
// the comparison rows of up to six illustrations side by side (values, bold flags and the
// contribution-limit colours), the disclaimers, the footnote and the legend of the report charts.
#pragma once

#include "paycheck/fed_1040_print.h"
#include "paycheck/pay_calc_data.h"
#include "paycheck/paycheck_value_prompts.h"
#include "reports/report_prompts.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::settings {
class TPaySetup;
enum class TPaycheckTaxDisplayMethod;
} // namespace qarn::settings
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::paycheck {

// The limit colours of a contribution above the maximum allowable contribution.
inline constexpr TColour kOverMACWithCatchupsColour = 0xFF9090;
inline constexpr TColour kOverBasicMACColour = 0xF6F664;

struct TPaycheckLegendLine {
    QString Text;
    TColour Colour = 0;
};

settings::TPaySetup& PaySetup();

class TdmPayPrint {
public:
    explicit TdmPayPrint(TdmPayCalc& aPayCalc);
    ~TdmPayPrint();
    TdmPayPrint(const TdmPayPrint&) = delete;
    TdmPayPrint& operator=(const TdmPayPrint&) = delete;

    std::vector<TPaycheckLegendLine> PaycheckChartLegend;
    // Draws a named report picture ("PaycheckCurrentPie", ...) as a vector picture; set by the window.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    // The illustrations the window does not show print empty (no caption, no values, no chart);
    // the shown ones take the first of columns 2 to 6.
    void SetHiddenScenarios(std::vector<TPaycheckIllustrationType> aHidden) { hidden_ = std::move(aHidden); }
    void PreparePrint(TClientSpouse aActivePerson, TPaycheckIllustrationType aActive, TPaycheckIllustrationType aSecond,
                      TPaycheckIllustrationType aThird, bool aFederalActive, settings::TPaycheckTaxDisplayMethod aTaxDisplay);

    const reports::TQARNReportPromptList& Prompts() const { return prompts_; }
    const TPaycheckValuePrompts& Values() const { return values_; }
    const QString& PaycheckDisclaimer() const { return disclaimer_; }
    const QString& Paycheck1040Disclaimer() const { return disclaimer1040_; }
    const QString& Footnote() const { return footnote_; }
    // The illustration printed in report column 1..6.
    TPaycheckIllustrationType ColumnScenario(int aColumn) const;
    TPaycheckIllustrationType ActiveScenario() const { return active_; }
    TPaycheckIllustrationType SecondScenario() const { return second_; }
    // The Federal 1040 data, built when the print comes from the 1040 analysis.
    const TFed1040PrintData& Fed1040() const { return *fed1040_; }
    TPaycheckIllustrationType ThirdScenario() const { return third_; }

    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

private:
    TPaycheck& paycheck(TPaycheckIllustrationType t) { return payCalc_.Paycheck(person_, t); }
    void buildDisclaimers(const TEmployer* aER);
    void buildPrompts(TPaycheck& P, const TEmployer* aER);
    void buildValues(TPaycheck& P, const TEmployer* aER, bool aFederalActive, settings::TPaycheckTaxDisplayMethod aTaxDisplay);
    void buildFootnote(TPaycheck& P);
    core::Variant calcsField(const QString& aField, int aRow);
    core::Variant columnField(const TPaycheckValuePrompt& r, TPaycheckIllustrationType t, const QString& aWhat);

    TdmPayCalc& payCalc_;
    TClientSpouse person_ = TClientSpouse::csClient;
    TPaycheckIllustrationType active_ = TPaycheckIllustrationType::pitCurrent;
    TPaycheckIllustrationType second_ = TPaycheckIllustrationType::pitCurrent;
    TPaycheckIllustrationType third_ = TPaycheckIllustrationType::pitCurrent;
    std::vector<TPaycheckIllustrationType> hidden_;
    bool scenarioHidden(TPaycheckIllustrationType aScenario) const;
    bool columnHidden(int aColumn) const;
    // The illustrations of report columns 2 to 6.
    TPaycheckIllustrationType clm_[5] = {TPaycheckIllustrationType::pitMaximum, TPaycheckIllustrationType::pitProposed1,
                                         TPaycheckIllustrationType::pitProposed2, TPaycheckIllustrationType::pitWholeYear,
                                         TPaycheckIllustrationType::pitPartialYear};
    int lastColumn_ = 3;
    reports::TQARNReportPromptList prompts_;
    TPaycheckValuePrompts values_;
    QString disclaimer_, disclaimer1040_, footnote_;
    QString personName_;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
    std::unique_ptr<TFed1040PrintData> fed1040_;
};

} // namespace qarn::paycheck
