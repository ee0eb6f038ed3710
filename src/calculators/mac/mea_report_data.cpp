// The MAC reports' data.
#include "calculators/mac/mea_report_data.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_info_row.h"
#include "calculators/mac/mea_setup.h"
#include "calculators/mac/mea_window_model.h"
#include "calculators/mac/mea_worksheet.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/text_literal.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/db_pipeline.h"
#include "platform/report/row_source.h"

#include <algorithm>

namespace qarn::calculators::mac {

using core::Variant;

namespace {
using qarn::core::S;
bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
QString reportDollars(double v) { return core::Format(S("%.0m"), {v}); }

QString description(int aYear)
{
    return core::Format(
               S("The Maximum Allowable Contribution (MAC) for the current year may exceed the typical annual basic limit (%.0m for %d) "
                 "and the Catch-up Contribution (%.0m) for those 50 and over who participate in 403(b) and/or governmental 457(b) "
                 "plans.\r\rFor 403(b) accounts, the limit may be increased by $3,000 per year (but not to exceed an aggregate amount "
                 "of $15,000) for those who work for a qualified employer (school, hospital, home-health service agency or a church "
                 "of church association), have at least 15 years of service with their current employer and do not have historic "
                 "contributions that exceed pre-defined limits (see the calculation on the next page).\r\rFor 457(b) plans, the basic "
                 "limit may be doubled during the three consecutive years that end just prior to the plan's normal retirement age for "
                 "participants who, in prior years, were eligible to participate in a 457(b) plan but contributed less than the "
                 "maximum.   The basic limit can be exceeded for up to 3 years, and the sum of the 457(b) excessive contributions "
                 "cannot exceed the sum of the basic limits for eligible years minus the sum of the annual contributions."),
               // A year after the tables takes the last table year's limit: that year is named.
               {Annual402gLimit(aYear).toDouble(), std::min(aYear, kLastTableYear), AnnualCatchUpLimit(aYear).toDouble()})
        // The report's memos break lines at line feeds.
        .replace(QStringLiteral("\r\r"), QStringLiteral("\r\n\r\n"));
}
} // namespace

std::unique_ptr<report::JitPipeline> TMEAReportData::printItemsPipeline(const char* aName, const TMEAPrintItems& aItems) const
{
    auto p = std::make_unique<report::JitPipeline>(S(aName));
    p->onGetFieldValue = [&aItems](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= aItems.Count())
            return Variant(QString());
        const TMEAPrintItem& item = aItems[rec];
        if (is(f, "RowType"))
            return Variant(static_cast<int>(item.RowType));
        if (is(f, "Text"))
            return Variant(item.Text);
        if (is(f, "Number"))
            return Variant(item.Number > 0 ? QString::number(item.Number) + S(".") : QString());
        if (is(f, "Value"))
            return Variant(item.Value);
        if (is(f, "BoldValue"))
            return Variant(item.BoldValue);
        if (is(f, "NextRowType"))
            return Variant(rec + 1 < aItems.Count() ? static_cast<int>(aItems[rec + 1].RowType) : 2);
        if (is(f, "Underline"))
            return Variant(item.Underline);
        if (is(f, "CustomBottomOffset"))
            return Variant(static_cast<double>(item.CustomBottomOffset));
        if (is(f, "Shading"))
            return Variant(item.Shading);
        if (is(f, "GroupID"))
            return Variant(item.GroupID);
        return Variant(QString());
    };
    return p;
}

TMEAReportData::TMEAReportData(TdmMEA& aCalc, TMEAInfoRow& aRow, TMEASetup& aSetup) : calc_(aCalc), row_(aRow), setup_(aSetup)
{
    plMEA = std::make_unique<report::DBPipeline>(S("plMEA"), nullptr);
    plMEACalcsLeftColumn = printItemsPipeline("plMEACalcsLeftColumn", calc_.CalcsLeftColumn());
    plMEACalcsRightColumn = printItemsPipeline("plMEACalcsRightColumn", calc_.CalcsRightColumn());
    plMEAOverviewLeftColumn = printItemsPipeline("plMEAOverviewLeftColumn", calc_.OverviewLeftColumn());
    plMEAOverviewRightColumn = printItemsPipeline("plMEAOverviewRightColumn", calc_.OverviewRightColumn());

    plMEAInputs = std::make_unique<report::JitPipeline>(S("plMEAInputs"));
    plMEAInputs->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        const TMEAInputs& list = calc_.Inputs();
        if (rec < 0 || rec >= list.Count())
            return Variant(QString());
        const TMEAInput& item = list[rec];
        if (is(f, "RowType"))
            return Variant(static_cast<int>(item.RowType));
        if (is(f, "Prompt"))
            return Variant(item.Caption);
        if (is(f, "Value"))
            return Variant(item.Value);
        if (is(f, "FootNoteNu"))
            return Variant(item.FootnoteNumber);
        if (is(f, "Indent"))
            return Variant(item.Indent);
        return Variant(QString());
    };

    plMEAEmployHistory = std::make_unique<report::JitPipeline>(S("plMEAEmployHistory"));
    plMEAEmployHistory->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        const engine::TEmploymentHistory& history = calc_.MEAInput().EmplTiers();
        if (rec < 0 || rec >= history.Count())
            return Variant(QString());
        const auto& tier = history.GetTier(rec);
        if (is(f, "StartDate"))
            return Variant(rec == 0 ? history.StartDate() : tier.StartDate());
        if (is(f, "EndDate"))
            return Variant(rec == history.Count() - 1 ? core::EncodeDate(calc_.MEAInput().MEAYear(), 12, 31) : tier.EndDate());
        if (is(f, "Percent"))
            return Variant(core::TrimmedPercent(tier.Percent(), 4));
        return Variant(QString());
    };

    plMEA457HistoricContrib = std::make_unique<report::JitPipeline>(S("plMEA457HistoricContrib"));
    plMEA457HistoricContrib->onGetFieldValue = [this](const QString& f, int rec) -> Variant {
        const TMEA457HistoricComps& history = calc_.Four57_HistoricContrib();
        if (rec < 0 || rec >= history.Count())
            return Variant(QString());
        const TMEA457HistoricComp& item = history[rec];
        if (is(f, "Year"))
            return Variant(item.Year);
        if (is(f, "Limit"))
            return Variant(item.Limit());
        if (is(f, "Comp"))
            return Variant(item.Year >= 2002 ? S("N/A") : reportDollars(item.Comp));
        if (is(f, "Contrib"))
            return Variant(item.Contrib);
        if (is(f, "Unused"))
            return Variant(item.Unused());
        return Variant(QString());
    };

    plMEAConfig = report::MakeFieldPipeline(
        S("plMEAConfig"), [](const QString& f) -> Variant { return is(f, "AllowSignatureBlock") ? Variant(true) : Variant(QString()); });

    plMEAValues = std::make_unique<report::JitPipeline>(S("plMEAValues"), 1);
    plMEAValues->onGetFieldValue = [this](const QString& f, int) -> Variant {
        TMEAInputClass& in = calc_.MEAInput();
        const TMEACalcType type = in.CalcType();
        const bool doubleUp = in.Within3YearsOfNormalRetire() && in.EEDoubleUpParticipation();
        if (is(f, "HistoricContribLimit"))
            return Variant(HistoricLimitsNote());
        if (is(f, "LimitsNote"))
            return Variant(calc_.LimitsNote());
        if (is(f, "Descrip"))
            return Variant(description(in.MEAYear()));
        if (is(f, "PensionPlanName"))
            return Variant(PensionPlanName ? PensionPlanName() : QString());
        if (is(f, "Show403b"))
            return Variant(type != TMEACalcType::mct457);
        if (is(f, "Show457"))
            return Variant(type != TMEACalcType::mct403b);
        if (is(f, "Show457Catchup"))
            return Variant(in.Four57HasCatchUp());
        if (is(f, "Within3YearsOfRetire"))
            return Variant(in.Within3YearsOfNormalRetire());
        if (is(f, "CalcTypeDescrip"))
            return Variant(CalcTypeName(type));
        if (is(f, "403bNonProfitPrompt"))
            return Variant(NonProfitPrompt());
        if (is(f, "430bEEAllowsCatchpPrompt"))
            return Variant(FifteenYearCatchupPrompt());
        if (is(f, "457DoubleUpPrompt"))
            return Variant(DoubleUpPrompt());
        if (is(f, "5PercentOwnerPrompt"))
            return Variant(ControlOwnerPrompt());
        if (is(f, "457DoubpeUpRule"))
            return Variant(DoubleUpRuleNote(in.MEAYear()));
        if (is(f, "HasEmploymentHistory"))
            return Variant(in.EmplTiers().HasHistory() && in.CalcEndOfYearYOS());
        if (is(f, "PartTimeEmployed"))
            return Variant(core::TrimmedPercent(in.WorkPercent(), 4));
        if (is(f, "IncludeBenefitPackageAsIncome"))
            return Variant(in.IncludeBenefitPackageAsIncome());
        if (is(f, "PrimaryColorForFirstColor"))
            return Variant(0);
        if (is(f, "ERThisYear403b"))
            return Variant(in.ERThisYear403b());
        if (is(f, "ERThisYear457"))
            return Variant(in.ERThisYear457());
        if (is(f, "Show457HistoricContrib"))
            return Variant(doubleUp);
        if (is(f, "Include457HistoricComp"))
            return Variant(row_.Integer("START457YEAR") < 2002);
        if (is(f, "457_UnusedContrib"))
            return Variant(calc_.Four57_UnusedContrib());
        if (is(f, "403b_EEThisYearContrib"))
            return Variant(calc_.Four03b_EEThisYearContrib());
        if (is(f, "403b_EENetAllowable"))
            return Variant(calc_.Four03b_EENetAllowable());
        if (is(f, "457_EEThisYearContrib"))
            return Variant(calc_.Four57_EEThisYearContrib());
        if (is(f, "457_EENetAllowable"))
            return Variant(calc_.Four57_EENetAllowable());
        if (is(f, "403b_MAC"))
            return Variant(calc_.Four03b_MAC());
        if (is(f, "403b_402gLimit"))
            return Variant(calc_.Four03b_402gLimit());
        if (is(f, "BasicLimit"))
            return Variant(calc_.BasicLimit());
        if (is(f, "457_MAC"))
            return Variant(calc_.Four57_MAC());
        if (is(f, "CatchUpAmount"))
            return Variant(calc_.CatchupAmount() > 0 ? reportDollars(calc_.CatchupAmount()) : S("N/A"));
        if (is(f, "457_DoubleUpLimit"))
            return Variant(doubleUp ? reportDollars(calc_.Four57_DoubleUpLimit()) : S("N/A"));
        if (is(f, "MEAYear"))
            return Variant(in.MEAYear());
        if (is(f, "IncludeSignatureBlocks"))
            return Variant(setup_.IncludeSignatureBlocks);
        return Variant(S("plMEAValuesGetFieldValue's field \"%1\" not found").arg(f));
    };
}

TMEAReportData::~TMEAReportData() = default;

void TMEAReportData::Prepare()
{
    db::TDBDataset& ds = row_.Dataset();
    QStringList names;
    for (int i = 0; i < ds.FieldCount(); ++i)
        names << ds.FieldName(i);
    rowSource_ = std::make_unique<report::MemoryRowSource>(names);
    if (ds.Active() && !ds.IsEmpty()) {
        std::vector<Variant> values;
        for (int i = 0; i < ds.FieldCount(); ++i)
            values.push_back(ds.Fields(i).AsVariant());
        rowSource_->addRow(std::move(values));
    }
    plMEA->setSource(rowSource_.get());
    plMEACalcsLeftColumn->setRecordCount(calc_.CalcsLeftColumn().Count());
    plMEACalcsRightColumn->setRecordCount(calc_.CalcsRightColumn().Count());
    plMEAOverviewLeftColumn->setRecordCount(calc_.OverviewLeftColumn().Count());
    plMEAOverviewRightColumn->setRecordCount(calc_.OverviewRightColumn().Count());
    TMEAInputClass& in = calc_.MEAInput();
    plMEAEmployHistory->setRecordCount(in.EmplTiers().HasHistory() ? in.EmplTiers().Count() : 0);
    plMEA457HistoricContrib->setRecordCount(calc_.Four57_HistoricContrib().Count());
    plMEAInputs->setRecordCount(calc_.Inputs().Count());
}

std::vector<report::DataPipeline*> TMEAReportData::Pipelines() const
{
    return {plMEA.get(),
            plMEACalcsLeftColumn.get(),
            plMEACalcsRightColumn.get(),
            plMEAOverviewLeftColumn.get(),
            plMEAOverviewRightColumn.get(),
            plMEAInputs.get(),
            plMEAEmployHistory.get(),
            plMEA457HistoricContrib.get(),
            plMEAConfig.get(),
            plMEAValues.get()};
}

} // namespace qarn::calculators::mac
