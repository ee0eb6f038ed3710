// What the RMD reports read: the rows of inputs and summary values the window builds before
// printing, and the pipelines over the stored row, the window's year and summary tables, the
// model's years, the fixed texts and the chart pictures.
#pragma once

#include "calculators/rmd/rmd_calc_view.h"
#include "core/variant.h"
#include "reports/report_row_models.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::calculators::rmd {

class TdmRMD;

enum class TRMDPromptType { rmdptHeader, rmdptNormal, rmdptCheckBox };

struct TRMDPrompt {
    TRMDPromptType FPromptType = TRMDPromptType::rmdptNormal;
    QString FPromptLabel;
    QString FPromptValue;
    bool FCheckBoxChecked = false;
};

class TRMDPrompts : public reports::TOwnedRows<TRMDPrompt> {
public:
    TRMDPrompt* Add(TRMDPromptType aType);
    TRMDPrompt* Add(const QString& aHeader);
    TRMDPrompt* Add(const QString& aLabel, const QString& aValue);
};

// The "Age" text of a report year: the client's age, and with a beneficiary "/" and theirs; an
// age of 0 or less (past that person's life expectancy) reads "-".
QString RMDReportAgeText(double aClientAge, bool aHasBene, double aBeneAge, bool aShowFractionalAges);
// A factor with one decimal and its trailing zeros dropped (25.5, 26); null without a factor.
core::Variant RMDReportFactor(double aFactor);

class TRMDReportData {
public:
    static constexpr int kPictureWidth = 960;
    static constexpr int kPictureHeight = 420;

    explicit TRMDReportData(TdmRMD& aDM);
    ~TRMDReportData();
    TRMDReportData(const TRMDReportData&) = delete;
    TRMDReportData& operator=(const TRMDReportData&) = delete;

    TRMDPrompts& Prompts() { return FPrompts; }
    reports::TTwoDataColumnItems& QuickCalcs() { return FQuickCalcs; }
    // The window's year table and summary row as it last built them (summary fields by name).
    std::vector<TRMDDetailRow> Details;
    std::map<QString, core::Variant> Calcs;
    // Draws the named chart picture ("imgRMDChart", "imgRMD_Balances", "imgRMD_Dist") as a vector
    // picture; set by the window.
    std::function<QByteArray(const QString& aName)> DrawPicture;

    // Posts a pending edit of the stored row and sets the record counts.
    void PreparePrint();
    std::vector<report::DataPipeline*> Pipelines() const;
    report::DataPipeline* Pipeline(const QString& aName) const;

    // The texts of plRMDConfig (the description names the start age of RMDs); another name throws.
    static core::Variant ConfigField(const QString& aFieldName, int aRMDStartAge);

private:
    core::Variant yearField(const QString& aField, int aRecord) const;
    // The start age of the client's RMDs, as the summary and the years use it.
    int rmdStartAge() const;

    TdmRMD& dm_;
    TRMDPrompts FPrompts;
    reports::TTwoDataColumnItems FQuickCalcs;
    std::vector<std::unique_ptr<report::JitPipeline>> pipelines_;
};

} // namespace qarn::calculators::rmd
