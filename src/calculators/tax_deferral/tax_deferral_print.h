// What the tax deferral reports read: the input prompts, the shown accounts' headers and final
// after-tax values, the year cells of the shown accounts, and the fixed fund-type names.
#pragma once

#include "calculators/tax_deferral/tax_deferral_setup.h"
#include "calculators/tax_deferral/tax_product_comparison.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::db {
class TDBDataset;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::calculators::tax_deferral {

enum class TTaxDeferralAccount { tdaAfterTax, tdaTaxDeferredGrowth, tdaTaxFreeGrowth, tdaTaxDeferred };
inline constexpr TTaxDeferralAccount kTaxDeferralAccounts[] = {TTaxDeferralAccount::tdaAfterTax, TTaxDeferralAccount::tdaTaxDeferredGrowth,
                                                               TTaxDeferralAccount::tdaTaxFreeGrowth, TTaxDeferralAccount::tdaTaxDeferred};

QString AccountCaption(TTaxDeferralAccount aAccount);
// Two lines, "\r" between them.
QString AccountTwoLineCaption(TTaxDeferralAccount aAccount);
bool AccountShown(const TTaxDeferralSetup& aSetup, TTaxDeferralAccount aAccount);
const TTaxProductAct& AccountOf(const TTaxProductYear& aYear, TTaxDeferralAccount aAccount);
double FinalValueOf(const TTaxProductFinalYearValues& aFinal, TTaxDeferralAccount aAccount);
// Percent with two decimals, trailing zeros and a bare point dropped, then "%".
QString TaxDeferralPercent(double aValue);

struct TTaxDeferralPrompt {
    bool IsSubHeader = false;
    QString Caption;
    QString Value;
};
struct TTaxDeferralAfterTaxValue {
    QString Caption;
    double Value = 0;
};
struct TGridDataValue {
    int Year = 0;
    double Value = 0;
    bool ShowLine = true;
    bool SolidLine = false;
};

class TdmTaxDeferralPrint {
public:
    TdmTaxDeferralPrint(TTaxProductComparison& aCalcs, TTaxDeferralSetup& aSetup, db::TDBDataset* aRow);
    ~TdmTaxDeferralPrint();
    TdmTaxDeferralPrint(const TdmTaxDeferralPrint&) = delete;
    TdmTaxDeferralPrint& operator=(const TdmTaxDeferralPrint&) = delete;

    void PreparePrint();
    const std::vector<TTaxDeferralPrompt>& Prompts() const { return prompts_; }
    const QStringList& ColumnHeaders() const { return headers_; }
    const std::vector<TTaxDeferralAfterTaxValue>& AfterTaxValues() const { return afterTax_; }
    const std::vector<TGridDataValue>& Cells() const { return cells_; }
    int DataColumnCount() const { return dataColumns_; }
    // Draws "imgTaxDeferralBarChart" or "imgTaxDeferralYearsChart" as a vector picture; set by the window.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

private:
    TTaxProductComparison& calcs_;
    TTaxDeferralSetup& setup_;
    db::TDBDataset* row_;
    std::vector<TTaxDeferralPrompt> prompts_;
    QStringList headers_;
    std::vector<TTaxDeferralAfterTaxValue> afterTax_;
    std::vector<TGridDataValue> cells_;
    int dataColumns_ = 0;
    QString depositSubHeader_;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
};

} // namespace qarn::calculators::tax_deferral
