// The report catalogue: captions, lookups, ordering, orientation vote, selection ids.
#include "reports/report_catalogue.h"

#include <gtest/gtest.h>

using namespace qarn::reports;
using qarn::core::Variant;

namespace {
TCalculatorReport* addReport(TQARNReportCategory& category, const QString& id, PageOrientation orientation, bool required = false)
{
    TCalculatorReport* r = category.Reports().Add();
    r->ReportID = id;
    r->Orientation = orientation;
    r->Required = required;
    return r;
}

QStringList ids(const TQARNReportCategory& category)
{
    QStringList result;
    for (int i = 0; i < category.Reports().Count(); ++i)
        result << category.Reports().Items(i)->ReportID;
    return result;
}
} // namespace

TEST(ReportCatalogue, CaptionCleaning)
{
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Retirement Gap {QG}", "Retirement Gap"},
        {"{tag}Income Summary \t", "Income Summary"},
        {"Open { brace", "Open { brace"},
        {"No tag", "No tag"},
    };
    for (const Case& c : cases) {
        TCalculatorReport r;
        r.SetValues("1", "", QString::fromUtf8(c.given), "", qarn::core::DateTime(), false, false, "", TQARNReportSource::trsDBReport, true,
                    false, false, "", false, PageOrientation::Portrait, true);
        EXPECT_EQ(r.Caption, QString::fromUtf8(c.expected)) << c.given;
    }
    TCalculatorReport keep;
    keep.Caption = QStringLiteral("Old");
    keep.IncludeInTOC = false;
    keep.SetValues("2", "", "", "", qarn::core::DateTime(), false, false, "", TQARNReportSource::trsFileReport, true, false, false, "",
                   false, PageOrientation::Landscape, true);
    EXPECT_EQ(keep.Caption, QStringLiteral("Old"));
    EXPECT_FALSE(keep.IncludeInTOC); // not touched by SetValues
    EXPECT_TRUE(TCalculatorReport().IncludeInTOC);
}

TEST(ReportCatalogue, CategoriesAndDerivedProperties)
{
    TQARNCalculatorReport entry(nullptr, QStringLiteral("QG"), QStringLiteral("Retirement Gap"));
    TQARNReportCategories& categories = entry.Categories();
    TQARNReportCategory* general = categories.Add(QStringLiteral("Projections"));
    EXPECT_EQ(categories.Add(QStringLiteral("PROJECTIONS")), general);
    categories.Insert(0, QStringLiteral("projections"));
    EXPECT_EQ(categories.Count(), 2);
    EXPECT_EQ(categories.IndexByName(QStringLiteral("Projections")), 0);

    TQARNReportCategory empty(QString{});
    EXPECT_TRUE(empty.OnlyRequiedReports());
    EXPECT_FALSE(empty.HasReports());

    for (int i = 0; i < 3; ++i) {
        addReport(*general, QStringLiteral("P%1").arg(i), PageOrientation::Portrait);
        addReport(*general, QStringLiteral("L%1").arg(i), PageOrientation::Landscape);
    }
    EXPECT_EQ(entry.PrimaryOrientation(), PageOrientation::Landscape);
    addReport(*general, QStringLiteral("P3"), PageOrientation::Portrait, true);
    EXPECT_EQ(entry.PrimaryOrientation(), PageOrientation::Portrait);
    EXPECT_EQ(entry.ReportCount(), 7);
    EXPECT_FALSE(general->OnlyRequiedReports());
    EXPECT_FALSE(general->HasStandaloneReports());
    general->Reports().Items(0)->PrintStandalone = true;
    EXPECT_TRUE(general->HasStandaloneReports());
    EXPECT_EQ(TQARNCalculatorReport(nullptr, "", "").PrimaryOrientation(), PageOrientation::Landscape);
}

TEST(ReportCatalogue, DuplicatesRemovalAndLookupsAcrossEntries)
{
    TQARNCalculatorReports catalogue;
    TQARNCalculatorReport* first = catalogue.Add(nullptr, QStringLiteral("QG"), QStringLiteral("Retirement Gap"));
    TQARNCalculatorReport* second = catalogue.Add(nullptr, QStringLiteral("SS"), QStringLiteral("Social Security"));
    TQARNReportCategory* a = first->Categories().Add(QStringLiteral("A"));
    TCalculatorReport* one = addReport(*a, QStringLiteral("1152"), PageOrientation::Portrait);
    TCalculatorReport* dup = addReport(*a, QStringLiteral("1152"), PageOrientation::Landscape);
    TQARNReportCategory* b = second->Categories().Add(QStringLiteral("B"));
    addReport(*b, QStringLiteral("Growth.rtm"), PageOrientation::Portrait)->RadioGroup = QStringLiteral("G");

    EXPECT_EQ(catalogue.FindReportByID(QStringLiteral("1152")), one);
    EXPECT_EQ(catalogue.GetCalculatorByID(QStringLiteral("GROWTH.RTM")), second);
    EXPECT_EQ(catalogue.GetRptCategoryByID(QStringLiteral("growth.rtm")), b);
    EXPECT_TRUE(catalogue.HasRadioGroups());
    EXPECT_TRUE(a->Reports().RemoveByID(QStringLiteral("1152")));
    EXPECT_EQ(a->Reports().GetReportByID(QStringLiteral("1152")), dup);
    EXPECT_TRUE(first->RemoveReportByID(QStringLiteral("1152")));
    EXPECT_FALSE(first->RemoveReportByID(QStringLiteral("1152")));
    EXPECT_EQ(a->Reports().GetReportIdxByID(QStringLiteral("1152")), -1);
}

TEST(ReportCatalogue, SortReportListAndRadioGroupNames)
{
    TQARNReportCategory category(QStringLiteral("C"));
    for (const char* id : {"a", "b", "c"})
        addReport(category, QLatin1String(id), PageOrientation::Portrait)->RadioGroup = QStringLiteral("G");
    category.SortReportList({QStringLiteral("C"), QStringLiteral("missing"), QStringLiteral("a")});
    EXPECT_EQ(ids(category), (QStringList{"c", "a", "b"}));
    QStringList groups;
    category.GetRadioGroupNames(groups);
    EXPECT_EQ(groups, (QStringList{"G", "G", "G"}));
}

TEST(ReportCatalogue, SelectedReportIds)
{
    TSelectedReports list;
    TSelectedReport* nullId = list.Add(Variant(Variant::Null), true);
    EXPECT_EQ(nullId->ReportIDVarType, qarn::core::VariantType::Null);
    EXPECT_TRUE(nullId->SameReportID(Variant(Variant::Null)));
    EXPECT_TRUE(nullId->SameReportID(Variant(QString())));
    EXPECT_FALSE(nullId->SameReportID(Variant(QStringLiteral("1"))));
    TSelectedReport* text = list.Add(Variant(QStringLiteral("Growth.RTM")), false);
    EXPECT_TRUE(text->SameReportID(Variant(QStringLiteral("growth.rtm"))));
    EXPECT_FALSE(text->SameReportID(Variant(Variant::Null)));
    EXPECT_TRUE(list.Add(Variant(1152), true)->SameReportID(Variant(QStringLiteral("1152"))));
}
