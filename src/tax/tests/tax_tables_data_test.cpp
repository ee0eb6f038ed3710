// The built-in tables as data: the catalogue of 61 tables, the state numbering, the hidden and
// percent-of-federal tables, and the consistency of every bracket schedule.
#include "core/clock.h"
#include "core/states.h"
#include "tax/reference_table.h"
#include "tax/state_wage_rules.h"
#include "tax/table_year.h"
#include "tax/tax_calc_class.h"
#include "tax/tax_table_manager.h"
#include "tax/taxed_paycheck.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>

using namespace qarn::tax;

namespace {

struct Listed {
    int id;
    const char* name;
    const char* abbr;
};

const Listed kCatalogue[] = {
    {74, "Alabama", "AL"},
    {75, "Alaska", "AK"},
    {76, "Arizona", "AZ"},
    {77, "Arkansas", "AR"},
    {78, "California", "CA"},
    {79, "Colorado", "CO"},
    {80, "Connecticut", "CT"},
    {81, "Delaware", "DE"},
    {82, "Washington DC", "DC"},
    {83, "New York City", "EE"},
    {84, "Yonkers: Non-Resident", "EO"},
    {85, "New York City: Non-Reside", "EW"},
    {86, "Yonkers", "EY"},
    {88, "Federal Withholding", "FE"},
    {89, "Federal 1040", "F2"},
    {90, "Florida", "FL"},
    {91, "Georgia", "GA"},
    {92, "Hawaii", "HI"},
    {93, "Idaho", "ID"},
    {94, "Illinois", "IL"},
    {95, "Indiana", "IN"},
    {96, "Iowa", "IA"},
    {97, "Kansas", "KS"},
    {98, "Kentucky", "KY"},
    {99, "Louisiana", "LA"},
    {100, "Maine", "ME"},
    {101, "Maryland", "MD"},
    {102, "Massachusetts", "MA"},
    {103, "Michigan", "MI"},
    {104, "Minnesota", "MN"},
    {105, "Mississippi", "MS"},
    {106, "Missouri", "MO"},
    {107, "Montana", "MT"},
    {108, "Nebraska", "NE"},
    {109, "Nevada", "NV"},
    {110, "New Hampshire", "NH"},
    {111, "New Jersey", "NJ"},
    {112, "New Mexico", "NM"},
    {113, "New York", "NY"},
    {114, "North Carolina", "NC"},
    {115, "North Dakota", "ND"},
    {116, "Ohio", "OH"},
    {117, "Oklahoma", "OK"},
    {118, "Oregon", "OR"},
    {119, "Pennsylvania", "PA"},
    {120, "Rhode Island: % of Federal", "RI"},
    {121, "Rhode Island", "RI"},
    {122, "South Carolina", "SC"},
    {123, "South Dakota", "SD"},
    {124, "Tennessee", "TN"},
    {125, "Texas", "TX"},
    {126, "Utah", "UT"},
    {127, "Vermont: % of Federal", "VT"},
    {128, "Virginia", "VA"},
    {129, "Washington", "WA"},
    {130, "West Virginia", "WV"},
    {131, "Wisconsin, Method A", "WI"},
    {135, "Wyoming", "WY"},
    {136, "Vermont", "VT"},
    {140, "Wisconsin, Method B", "WI"},
    {142, "Ohio: Percentage Method", "OH"},
};

} // namespace

TEST(BuiltInTaxTables, CatalogueNamesNumbersAndRedirects)
{
    TTaxTableManager& m = TaxTableManager();
    const auto& ids = m.Reader().Directory();
    ASSERT_EQ(ids.size(), std::size(kCatalogue));
    const QSet<int> cities{83, 84, 85, 86}, noTax{75, 90, 109, 110, 123, 124, 125, 129, 135};
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i) {
        const Listed& l = kCatalogue[i];
        EXPECT_EQ(ids[i], l.id);
        auto t = m.Reader().ReadTaxTable(l.id);
        ASSERT_TRUE(t) << l.id;
        EXPECT_EQ(t->TableName, l.name);
        EXPECT_EQ(t->TableAbbr, l.abbr);
        const bool state = !cities.contains(l.id) && l.id != 88 && l.id != 89 && l.id != 120 && l.id != 127;
        EXPECT_EQ(t->IsState, state) << l.id;
        if (state)
            EXPECT_EQ(qarn::core::StateAbbrByID(t->StateId), l.abbr) << l.id;
        EXPECT_TRUE(t->DefaultYear()) << l.id;
        EXPECT_EQ(t->DefaultYear()->HasCalcs, !noTax.contains(l.id) && l.id != 85 && l.id != 142) << l.id;
        EXPECT_TRUE(t->DefaultYear()->Description.contains("public sources")) << l.id;
    }
    EXPECT_EQ(m.IDFromStateId(39), 120);
    EXPECT_EQ(m.IDFromStateId(45), 127);
    EXPECT_EQ(m.IDFromStateId(50), 131);
    EXPECT_EQ(TaxTables().ValidTaxTableID(142), 116);
    EXPECT_EQ(TaxTables().ValidTaxTableID(116), 116);

    qarn::core::StringList states;
    m.GetTaxTableNames(true, true, states);
    EXPECT_EQ(states.Count(), 52) << "every state and DC, Wisconsin twice, Ohio's hidden method left out";
    for (int i = 0; i < states.Count(); ++i) {
        const int id = TableIdOf(states.Objects(i));
        EXPECT_FALSE(id == 142 || (id >= 83 && id <= 89) || id == 120 || id == 127) << id;
    }
}

// Each bracket's base tax is the tax of the brackets below it (within a dollar: the federal
// tables print rounded thresholds), highs rise with the open bracket last, rates are percents.
TEST(BuiltInTaxTables, EveryScheduleIsConsistent)
{
    TTaxTableStreamReader& r = TaxTableManager().Reader();
    for (std::int32_t id : r.Directory()) {
        auto t = r.ReadTaxTable(id);
        for (const auto& y : t->Years) {
            for (const auto& s : y->Statuses) {
                const auto& b = s->TaxBrackets;
                for (int k = 0; k < b.Count(); ++k) {
                    const auto& cur = *b[k];
                    EXPECT_GE(cur.Percent, 0) << id << " " << s->Name.toStdString();
                    EXPECT_LE(cur.Percent, 100);
                    if (k + 1 < b.Count())
                        EXPECT_GE(cur.HighIncome.raw(), 0) << "only the last bracket is open";
                    if (k == 0) {
                        EXPECT_EQ(cur.SubtractIncome.raw(), 0) << id;
                        continue;
                    }
                    const auto& prev = *b[k - 1];
                    EXPECT_GT(cur.HighIncome.raw() < 0 ? INT64_MAX : cur.HighIncome.raw(), prev.HighIncome.raw()) << id;
                    EXPECT_EQ(cur.SubtractIncome, prev.HighIncome) << id << " " << s->Name.toStdString() << " " << k;
                    const double expected = prev.BaseTax.toDouble() +
                                            (prev.HighIncome.toDouble() - prev.SubtractIncome.toDouble()) * prev.Percent / 100;
                    EXPECT_NEAR(cur.BaseTax.toDouble(), expected, 1.0) << id << " " << s->Name.toStdString() << " " << k;
                }
            }
        }
    }
}

// Annual withholding worked by hand from each state's published method.
TEST(BuiltInTaxTables, StateWithholdingOfWorkedExamples)
{
    struct Case {
        int table;
        const char* status;
        int allow, addAllow;
        double fedTaxes, income, tax;
    } cases[] = {
        {94, "S", 1, 0, 0, 52000, 2429.21},  // Illinois 2026: (52,000 - 2,925) x 4.95 %
        {94, "M", 1, 2, 0, 52000, 2330.21},  // and two line-2 allowances of 1,000
        {119, "S", 0, 0, 0, 52000, 1596.40}, // Pennsylvania: 3.07 %
        // North Carolina NC-30 (2026): the 3.99 % tax rate plus 0.10 point, whole dollars a pay:
        {114, "S", 0, 0, 0, 52000, 1612},      // (52,000 - 12,750) x 4.09 % = 1,605.33 / 26 = 61.74 -> 62 x 26
        {114, "H", 2, 0, 0, 52000, 1144},      // (52,000 - 19,125 - 5,000) x 4.09 % = 1,140.09 / 26 = 43.85 -> 44 x 26
        {78, "S", 1, 0, 0, 52000, 1275.48},    // California 2026: 1,124.21 + 6.6 % over 41,452 of 46,294, less 168.30
        {78, "S", 1, 0, 0, 18000, 0},          // at or below the low-income exemption of 18,896
        {78, "M", 1, 0, 0, 52000, 606.43},     // married with one allowance: the single deduction, the married rates
        {78, "M", 2, 1, 0, 41600, 61.80},      // DE 44 (2026) example B: $1,600 biweekly withholds $2.38
        {78, "M", 4, 0, 0, 57600, 99.20},      // DE 44 (2026) example E: $2,400 semimonthly withholds $4.13
        {76, "Married", 0, 0, 0, 52000, 1040}, // Arizona without an election: 2.0 %
        {91, "A", 0, 0, 0, 52000, 2076},       // Georgia 2025: (52,000 - 12,000) x 5.19 %
        {113, "S", 0, 0, 0, 52000, 2243.40},   // New York 2026: 585.60 + 5.4 % over 13,900 of 44,600
        {113, "M", 2, 0, 0, 120000, 6025.48},  // 5,855.80 + 7.07 % over 107,650 of 110,050
        {86, "S", 0, 0, 0, 52000, 375.77},     // Yonkers 2026: 16.75 % of the state's 2,243.40
        // NYS-50-T-NYS (1/26) single example 3, $50,000 monthly with 3 allowances, withholds $3,576.63 a
        // month; the exact sums of the bands give $3,576.28 (the publication rounds its base amounts).
        {113, "S", 3, 0, 0, 600000, 42915.41},
        {74, "S", 0, 0, 0, 52000, 2360},      // Alabama: 52,000 - 2,500 - 1,500, rates 2/4/5 %
        {74, "S", 0, 0, 4000, 52000, 2160},   // federal tax withheld is deductible
        {90, "S", 0, 0, 0, 52000, 0},         // Florida
        {98, "S", 0, 0, 0, 52000, 1702.40},   // Kentucky 2026: (52,000 - 3,360) x 3.5 %
        {103, "S", 1, 0, 0, 52000, 1959.25},  // Michigan 2026: (52,000 - 5,900) x 4.25 %
        {103, "M", 3, 0, 0, 52000, 1457.75},  // three exemptions
        {107, "S", 0, 0, 0, 52000, 1687.30},  // Montana 2026: (52,000 - 16,100) x 4.7 %
        {107, "M", 0, 0, 0, 150000, 5753.20}, // 4,465 + 5.65 % over 95,000 of 117,800
        {108, "S", 1, 0, 0, 52000, 1766.01},  // Nebraska 2026: 1,343.55 + 4.48 % over 40,130 of 52,000 - 2,440
        {108, "M", 2, 0, 0, 52000, 1353.00},  // 733.29 + 4.21 % over 32,400 of 47,120
        {104, "S", 1, 0, 0, 52000, 2373.01},  // Minnesota 2026: 1,782.09 + 6.8 % over 33,310 of 52,000 - 5,300 - 4,700
        {121, "S", 1, 0, 0, 52000, 1912.50},  // Rhode Island 2026: (52,000 - 1,000) x 3.75 %
        {115, "S", 0, 0, 0, 80000, 442},      // North Dakota 2026: 1.95 % over 57,625 = 16.78 a pay -> 17 x 26
        {102, "S", 0, 0, 0, 52000, 2380},     // Massachusetts 2026: (52,000 - 4,400) x 5 %, no FICA passed
        {102, "S", 0, 0, 0, 2400000, 172278}, // and the 4 % surtax over 1,083,150: 54,157.50 + 9 % over it of 2,395,600
        {136, "S", 1, 0, 0, 52000, 1429.61},  // Vermont 2026: (52,000 - 5,400 - 3,925) x 3.35 %
        {96, "S", 1, 0, 0, 52000, 1442.00},   // Iowa 2026: (52,000 - 13,000) x 3.8 %, less 40
        {128, "S", 1, 0, 0, 52000, 2175.90},  // Virginia 2026: 720 + 5.75 % over 17,000 of 52,000 - 8,750 - 930
        {128, "M", 2, 1, 0, 52000, 2076.42},  // two personal exemptions and one age exemption of 800
        // Oregon 2026 (150-206-436): wages above 50,000 take the second schedule, 678 + 8.75 % over
        // 11,400 of 52,000 - 4,000 - 2,910, less 263.
        {118, "S", 1, 0, 4000, 52000, 3362.88},
        {118, "M", 2, 0, 9000, 52000, 2111.12}, // federal tax deductible up to 8,750: 1,357 + 8.75 % over 22,800 of 37,430, less 526
        // Wages up to 50,000: the first schedule, whose constants hold 263 more.
        {118, "S", 0, 0, 0, 10000, 650.45},     // 479 + 6.75 % over 4,550 of 7,090
        {118, "S", 1, 0, 1000, 40030, 2841.00}, // 941 + 8.75 % over 11,400 of 36,120, less 263
        {118, "M", 2, 0, 2000, 30000, 1051.90}, // 695 + 6.75 % over 9,100 of 22,180, less 526
        {118, "S", 3, 0, 1500, 45000, 2133.00}, // three allowances: the married schedule, 1,620 + 8.75 % over 22,800 of 37,680, less 789
        // The federal subtraction phases out; allowances give no credit above 100,000 (single) or
        // 200,000 (married) of wages.
        {118, "S", 2, 0, 20000, 130000, 10341.50}, // 678 + 8.75 % over 11,400 of 130,000 - 5,250 - 2,910
        {118, "M", 2, 0, 60000, 300000, 25610.82}, // 21,237 + 9.9 % over 250,000 of 300,000 - 0 - 5,820
    };
    TTaxedPaycheck p(&TaxTables());
    for (const Case& c : cases) {
        p.SetValues(c.table, qarn::core::Money::fromDouble(c.income), c.status, false, false, qarn::core::Money::fromDouble(c.fedTaxes),
                    qarn::core::Money(), qarn::core::Money(), c.allow, c.addAllow, 26, nullptr);
        EXPECT_EQ(p.TaxDue(), qarn::core::Money::fromDouble(c.tax)) << c.table << " " << c.status << " " << c.income;
        EXPECT_FALSE(p.Error()) << c.table;
    }
}

// No pay, no tax, in every table and status, with or without allowances and federal tax passed
// (Oregon's low-wage schedule carries its 263 credit in its constants and withheld 10.12 a
// biweekly check from nothing).
TEST(BuiltInTaxTables, NoPayWithholdsNothing)
{
    TTaxedPaycheck p(&TaxTables());
    TTaxTableStreamReader& r = TaxTableManager().Reader();
    for (std::int32_t id : r.Directory()) {
        const auto t = r.ReadTaxTable(id);
        for (const auto& s : t->DefaultYear()->Statuses)
            for (const int allow : {0, 2}) {
                p.SetValues(id, qarn::core::Money(), s->Abbr, false, false, qarn::core::Money::fromDouble(allow * 100.0),
                            qarn::core::Money(), qarn::core::Money(), allow, 0, 26, nullptr);
                EXPECT_EQ(p.TaxDue(), qarn::core::Money()) << id << " " << s->Abbr.toStdString() << " " << allow;
            }
    }
}

// Withholding of one pay period, worked by hand from each state's published method, where the
// pay period matters (whole-dollar rounding) or the status has brackets of its own.
TEST(BuiltInTaxTables, StateWithholdingPerPayOfWorkedExamples)
{
    struct Case {
        int table;
        const char* status;
        int allow, pays;
        double pay, perPay;
        bool pre2020W4 = false;
    } cases[] = {
        // Montana DOR guide (2026), head of household: 3,348.75 + 5.65 % over 71,250 of 144,000 - 24,150
        // = 6,094.65 a year
        {107, "H", 0, 12, 12000, 507.89},
        // Oklahoma OW-2 (2026), 68 O.S. 2355 as amended by HB 2764 (2025), whole dollars a pay:
        {117, "S", 1, 26, 2000, 69},  // 109.25 + 4.5 % over 7,200 of 52,000 - 6,350 - 1,000 = 1,794.50 / 26 = 69.02
        {117, "M", 2, 12, 6000, 179}, // 218.50 + 4.5 % over 14,400 of 72,000 - 12,700 - 2,000 = 2,149 / 12 = 179.08
        // Kansas KW-100 (wages from 1 July 2024): the first allowance is the 9,160 personal allowance,
        // two on the joint rate 18,320: 1,196 + 5.58 % over 23,000 of 52,000 - 3,605 - 9,160 = 2,101.91 / 26
        {97, "S", 1, 26, 2000, 80.84},
        {97, "M", 2, 12, 6000, 196.91}, // 5.2 % of 72,000 - 8,240 - 18,320 = 2,362.88 / 12
        {97, "S", 3, 26, 2000, 70.88},  // two more of 2,320: 1,196 + 5.58 % over 23,000 of 34,595 = 1,843.00 / 26
        // North Dakota 2026, whole dollars a pay: allowances of 5,050 count only on a Form W-4 of 2019 or
        // earlier: 1.95 % over 57,625 of 78,000 - 10,100 = 200.36 / 26 = 7.71
        {115, "S", 2, 26, 3000, 8, true},
        {115, "S", 2, 26, 3000, 15},       // a 2020 Form W-4: 1.95 % of 20,375 = 397.31 / 26 = 15.28
        {115, "H", 0, 26, 3500, 25, true}, // head of household on the single table: 1.95 % of 33,375 / 26 = 25.03
        // Maine 2026 (Maine Revenue Services), whole dollars a pay: 5.8 % of 31,200 - 12,450 - 5,300 = 780.10 / 26
        {100, "S", 1, 26, 1200, 30},
        // above 102,250 the deduction shrinks: 12,450 x 0.4433 of (177,250 - 144,000) / 75,000 = 5,519.09;
        // 4,117.08 + 7.15 % over 64,850 of 144,000 - 5,519.09 - 5,300 = 9,002.74 / 12 = 750.23
        {100, "S", 1, 12, 12000, 750},
        // New Mexico FYI-104 (2026): 1,165.50 + 4.7 % over 33,500 of 52,000 - 8,050 = 1,656.65 / 26
        {112, "S", 0, 26, 2000, 63.72},
        {112, "M", 0, 26, 2000, 43.57}, // 664 + 4.3 % over 25,000 of 52,000 - 16,100 = 1,132.70 / 26
        // District of Columbia, D.C. Code 47-1806.03(a)(10): 2,200 + 6.5 % over 40,000 of 65,000 - 15,000
        {82, "S", 0, 26, 2500, 109.62},
        {82, "S", 0, 26, 4000, 229.42}, // 3,500 + 8.5 % over 60,000 of 104,000 - 15,000 = 5,965 / 26
        // Connecticut, Circular CT Tables A-E (C.G.S. 12-700, 12-702, 12-703), code F: at 52,000 the
        // exemption is gone (Table A), 2,000 + 5.5 % over 50,000 = 2,110 less the 10 % credit (Table E)
        {80, "F", 0, 26, 2000, 73.04},
        {80, "F", 0, 26, 1400, 35.58},  // 36,400: exemption 8,000; 200 + 4.5 % over 10,000 of 28,400 = 1,028, less 10 %
        {80, "F", 0, 26, 3000, 140.00}, // 78,000: 3,540 + the Table C add-back 100, no credit
        {80, "F", 0, 26, 6000, 329.23}, // 156,000: 8,110 + add-back 200 + Table D recapture 250
        {80, "C", 0, 26, 2400, 65.87},  // 62,400, code C: exemption 9,000; 400 + 4.5 % over 20,000 of 53,400, less 10 %
        {80, "B", 0, 26, 2000, 59.37},  // 52,000, code B: exemption 5,000; 320 + 4.5 % over 16,000 of 47,000, less 10 %
        {80, "A", 0, 26, 2500, 113.27}, // 65,000, code A: 2,000 + 5.5 % over 50,000 + add-back 120 (6 steps of 2,500)
    };
    TTaxedPaycheck p(&TaxTables());
    for (const Case& c : cases) {
        p.SetValues(c.table, qarn::core::Money::fromDouble(c.pay * c.pays), c.status, c.pre2020W4, false, qarn::core::Money(),
                    qarn::core::Money(), qarn::core::Money(), c.allow, 0, c.pays, nullptr);
        EXPECT_FALSE(p.Error()) << c.table;
        EXPECT_NEAR(p.TaxDue().toDouble() / c.pays, c.perPay, 0.005) << c.table << " " << c.status;
    }
}

// A table still on an earlier year than the set must be named, with that year, in the README's
// list of what the program does not do yet; a listed table brought up to date leaves the list.
TEST(BuiltInTaxTables, EveryStateTableHoldsTheSetYearOrIsListedInTheReadme)
{
    QFile readme(QStringLiteral(QARN_README_FILE));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << QARN_README_FILE;
    const QString text = QString::fromUtf8(readme.readAll());
    const QString lead = QStringLiteral("- The tax tables are for tax year %1").arg(TaxTableManager().TaxYear());
    const qsizetype at = text.indexOf(lead);
    QString item;
    if (at >= 0) {
        const qsizetype end = text.indexOf(QStringLiteral("\n- "), at + 1);
        item = text.mid(at, end < 0 ? -1 : end - at).simplified();
    }
    TTaxTableStreamReader& r = TaxTableManager().Reader();
    // The set's label claims one year only when every table holds it.
    const QString label = TaxSetLabel(TaxTableManager());
    int older = 0;
    for (std::int32_t id : r.Directory()) {
        if (id == 88 || id == 89)
            continue; // the federal tables are the set's year by definition
        auto t = r.ReadTaxTable(id);
        const int year = TableYearOf(t->DefaultYear()->Description);
        ASSERT_GT(year, 0) << t->TableName.toStdString() << ": its year's description names no year";
        if (year == TaxTableManager().TaxYear())
            continue;
        ++older;
        EXPECT_TRUE(item.contains(QStringLiteral("%1 (%2)").arg(t->TableName).arg(year)))
            << t->TableName.toStdString() << " holds " << year << " figures but the README does not list it";
        EXPECT_TRUE(label.contains(QStringLiteral("%1 %2").arg(t->TableName).arg(year))) << label.toStdString();
    }
    if (older == 0)
        EXPECT_EQ(label, TaxTableManager().TaxYearStr());
    EXPECT_EQ(item.count(QRegularExpression(QStringLiteral("\\(\\d{4}\\)"))), older) << "the README lists a table that is up to date";
}

// The year of a table is read from its description; only a year other than the set's gets a note.
TEST(TaxTableYear, OlderTablesAreNamedWithTheirYear)
{
    struct Case {
        const char* description;
        int year;
        const char* note; // against a set of 2026
    } cases[] = {
        {"2025 (public sources)", 2025, "2025 table"},
        {"2026 (public sources)", 2026, ""},
        {"2017 - June", 2017, "2017 table"},
        {"Current", 0, ""},
        {"Rates 120250", 0, ""},
    };
    {
        const qarn::core::FixedClock clock(qarn::core::EncodeDate(2026, 6, 1));
        for (const Case& c : cases) {
            EXPECT_EQ(TableYearOf(QString::fromLatin1(c.description)), c.year) << c.description;
            TTaxYear y(1, QString::fromLatin1(c.description));
            EXPECT_EQ(OlderTableNote(&y, 2026), QString::fromLatin1(c.note)) << c.description;
        }
        EXPECT_TRUE(OlderTableNote(nullptr, 2026).isEmpty());
    }
    // Past the set's year its own tables stand in for the current year, and say so.
    for (const int year : {2027, 2032}) {
        const qarn::core::FixedClock clock(qarn::core::EncodeDate(year, 1, 1));
        TTaxYear y(1, QStringLiteral("2026 (public sources)"));
        EXPECT_EQ(OlderTableNote(&y, 2026), QStringLiteral("2026 table")) << year;
    }
}

// The states' rules for which payroll deductions reduce the taxed wages name state tables of the
// set; Pennsylvania taxes deferrals and pension contributions, state and local, but not Section
// 125 (72 P.S. 7301(d); 53 P.S. 6924.501); a state not listed takes every deduction off.
TEST(StateWageRules, PennsylvaniaTaxesDeferralsAndOtherStatesTakeThemOff)
{
    for (const QStringList& row : ReadReferenceRows(QStringLiteral("state_wage_rules.txt"), 9, QStringLiteral("State wage rules"))) {
        TTaxTable* t = TaxTables().TaxTableByID(row[0].toInt());
        ASSERT_NE(t, nullptr) << row[0].toStdString();
        EXPECT_TRUE(t->IsState) << row[0].toStdString();
    }
    using qarn::clients::TWageDeductions;
    const qarn::clients::TStateWageRule pa = StateWageRuleOf(119);
    EXPECT_EQ(pa.State, (TWageDeductions{true, false, false, false}));
    EXPECT_EQ(pa.Local, (TWageDeductions{true, false, false, false}));
    EXPECT_EQ(StateWageRuleOf(78), qarn::clients::TStateWageRule{}) << "California";
    EXPECT_EQ(StateWageRuleOf(78).State, (TWageDeductions{true, true, true, true}));
}
