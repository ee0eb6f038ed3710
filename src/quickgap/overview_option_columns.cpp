#include "quickgap/overview_option_columns.h"

#include "core/mem_ini.h"
#include "quickgap/db_option_data.h"

#include <algorithm>

namespace qarn::quickgap {

using D = TDBOptionData;

const std::array<TOverviewOptionColumn, kOverviewOptionColumnCount>& OverviewOptionColumns()
{
    static const std::array<TOverviewOptionColumn, kOverviewOptionColumnCount> columns = {{
        {"tblvwOptionsOptionID", 0, "ID"},
        {"tblvwOptionsIsPrimaryOption", 0, ""},
        {"tblvwOptionsSelected", 0, ""},
        {"tblvwOptionsName", 0, "Name"},
        {"tblvwOptionsShortName", 0, "Name"},
        {"tblvwOptionsSavingsToday", 1, "Starting Today"},
        {"tblvwOptionsSavingsPreTax", 1, "Pre-Tax Savings"},
        {"tblvwOptionsSavingsAfterTax", 1, "After-Tax Savings"},
        {"tblvwOptionsSavingsInMonths", 1, "Savings in X Months"},
        {"tblvwOptionsSavingsInMonthsPreTax", 1, "Pre-Tax Savings in X Months"},
        {"tblvwOptionsSavingsInMonthsAfterTax", 1, "After-Tax Savings in X Months"},
        {"tblvwOptionsBothIncome", 2, "Monthly Income"},
        {"tblvwOptionsBothPercent", 2, "Percent of Primary"},
        {"tblvwOptionsBothInitialCost", 2, "Initial Monthly Cost"},
        {"tblvwOptionsBothLifetimeCost", 2, "Est. Lifetime Cost"},
        {"tblvwOptionsClientIncome", 3, "Monthly Income"},
        {"tblvwOptionsClientPercent", 3, "Percent of Option"},
        {"tblvwOptionsSpouseIncome", 4, "Monthly Income"},
        {"tblvwOptionsSpousePercent", 4, "Percent of Option"},
        {"tblvwOptionsSpouseCustomPercent", 4, ""},
        {"tblvwOptionsSpouseCustomDollar", 4, ""},
    }};
    return columns;
}

QString OverviewOptionBandCaption(int aBand)
{
    static const char* const captions[] = {"", "Monthly Savings Needed", "Both Alive", "Member as Survivor", "Spouse as Survivor"};
    return aBand >= 0 && aBand < 5 ? QString::fromLatin1(captions[aBand]) : QString();
}

TOverviewGridSettings::TOverviewGridSettings()
{
    for (int i = 0; i < kOverviewOptionColumnCount; ++i)
        ColIdx[static_cast<std::size_t>(i)] = i;
    for (int c : {D::diSelected, D::diName, D::diSavingsToday, D::diBothIncome, D::diBothPercent, D::diClientIncome, D::diClientPercent,
                  D::diSpouseIncome, D::diSpousePercent})
        Visible[static_cast<std::size_t>(c)] = true;
}

void TOverviewGridSettings::Load(const core::MemIni& aIni, const QString& aSection)
{
    if (aIni.SectionExists(aSection)) {
        for (int i = 0; i < kOverviewOptionColumnCount; ++i) {
            const QString name = QString::fromLatin1(OverviewOptionColumns()[static_cast<std::size_t>(i)].Name);
            auto& visible = Visible[static_cast<std::size_t>(i)];
            auto& idx = ColIdx[static_cast<std::size_t>(i)];
            visible = aIni.ReadBool(aSection, name + QStringLiteral("_Visible"), visible);
            idx = aIni.ReadInteger(aSection, name + QStringLiteral("_ColIdx"), idx);
        }
    }
    if (Visible[D::diName] == Visible[D::diShortName]) {
        Visible[D::diShortName] = true;
        Visible[D::diName] = false;
    }
    const int position = aIni.ReadInteger(aSection, QStringLiteral("DBGridAddSavingsPosition"), AddSavingsPosition);
    AddSavingsPosition = position == 1 ? 1 : 0;
    Visible[D::diID] = false;
}

void TOverviewGridSettings::Save(core::MemIni& aIni, const QString& aSection) const
{
    aIni.EraseSection(aSection);
    for (int i = 0; i < kOverviewOptionColumnCount; ++i) {
        const QString name = QString::fromLatin1(OverviewOptionColumns()[static_cast<std::size_t>(i)].Name);
        aIni.WriteBool(aSection, name + QStringLiteral("_Visible"), Visible[static_cast<std::size_t>(i)]);
        aIni.WriteInteger(aSection, name + QStringLiteral("_ColIdx"), ColIdx[static_cast<std::size_t>(i)]);
    }
    aIni.WriteInteger(aSection, QStringLiteral("DBGridAddSavingsPosition"), AddSavingsPosition);
}

TOverviewColumnChoices TOverviewGridSettings::Choices() const
{
    TOverviewColumnChoices c;
    c.ShortName = Visible[D::diShortName];
    c.SavingsToday = Visible[D::diSavingsToday] || Visible[D::diSavingsPreTax];
    c.SavingsInMonths = Visible[D::diSavingsInMonths] || Visible[D::diSavingsInMonthsPreTax];
    c.BothIncome = Visible[D::diBothIncome];
    c.BothPercent = Visible[D::diBothPercent];
    c.InitialCost = Visible[D::diInitialCost];
    c.LifetimeCost = Visible[D::diLifetimeCost];
    c.ClientIncome = Visible[D::diClientIncome];
    c.ClientPercent = Visible[D::diClientPercent];
    c.SpouseIncome = Visible[D::diSpouseIncome];
    c.SpousePercent = Visible[D::diSpousePercent];
    return c;
}

std::array<bool, kOverviewOptionColumnCount> ApplyGridColumns(const TOverviewColumnChoices& aChoices, bool aPlanShowsPercentOfPrimary,
                                                              bool aCustomize)
{
    std::array<bool, kOverviewOptionColumnCount> v{};
    v[D::diSelected] = true;
    v[D::diShortName] = aChoices.ShortName;
    v[D::diName] = !aChoices.ShortName;
    v[D::diSavingsToday] = aChoices.SavingsToday;
    v[D::diSavingsInMonths] = aChoices.SavingsInMonths;
    v[D::diBothIncome] = aChoices.BothIncome || aCustomize;
    v[D::diBothPercent] = aChoices.BothPercent && aPlanShowsPercentOfPrimary;
    v[D::diInitialCost] = aChoices.InitialCost;
    v[D::diLifetimeCost] = aChoices.LifetimeCost;
    v[D::diClientIncome] = aChoices.ClientIncome || aCustomize;
    v[D::diClientPercent] = aChoices.ClientPercent;
    v[D::diSpouseIncome] = aChoices.SpouseIncome || aCustomize;
    v[D::diSpousePercent] = aChoices.SpousePercent;
    return v;
}

bool IsOverviewCellEditable(const TOverviewCellContext& aCell, bool aCustomize, int aColumn)
{
    if (!aCell.DBPlanOfPerson || !aCell.OptionFound)
        return false;
    bool result = false;
    if (aCustomize) {
        if (aColumn == D::diBothIncome)
            result = true;
        else if (aCell.IsPrimary)
            result = false;
        else if (aColumn == D::diBothPercent)
            result = aCell.PercentOfPrimaryAsNumber;
        else
            result = aColumn == D::diClientIncome || aColumn == D::diClientPercent || aColumn == D::diSpouseIncome ||
                     aColumn == D::diSpousePercent;
    }
    if (!result) {
        if (aColumn == D::diSpousePercent)
            result = aCell.SpouseCustomPercent;
        else if (aColumn == D::diSpouseIncome)
            result = aCell.SpouseCustomDollar;
    }
    return result;
}

int OverviewGridHeight(int aHeaderHeight, int aRowHeight, int aRowCount, bool aShowAll)
{
    if (aRowCount <= 0)
        return aHeaderHeight + 32;
    return aHeaderHeight + aRowHeight * std::min(std::max(aRowCount, 3), aShowAll ? 99 : 10) + 2;
}

QString OverviewPercentDisplayText(const QString& aText)
{
    QString t = aText;
    if (t.startsWith(QStringLiteral("000")))
        t.remove(0, 2);
    while (t.startsWith(QStringLiteral("00")))
        t.remove(0, 1);
    return t;
}

TOverviewPercentMasks OverviewPercentMasks(int aDecimals, const QString& aPopupText)
{
    QString n = QStringLiteral(R"((\d)??(\d)??\d)");
    if (aDecimals > 0)
        n += QStringLiteral(R"((\.)??)") + QStringLiteral(R"((\d)?(\d)?(\d)?(\d)??(\d)?(\d)?)").left(5 * aDecimals);
    const QString popup = QStringLiteral("|(") + aPopupText + QStringLiteral(")");
    return {n + QStringLiteral("%?") + popup, n + QStringLiteral("(%)?") + popup, n + popup};
}

} // namespace qarn::quickgap
