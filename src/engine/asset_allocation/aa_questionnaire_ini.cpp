#include "engine/asset_allocation/aa_questionnaire_ini.h"

#include "core/ini_text_escape.h"
#include "core/invariant_text.h"
#include "core/number_text.h"
#include "core/string_list.h"

#include <cmath>

namespace qarn::engine::asset_allocation {

namespace {
const QString kPortfolioSection = QStringLiteral("Portfolio");
const QString kRiskProfile = QStringLiteral("RiskProfile");
// Far beyond any working life; larger values can only come from a damaged text.
constexpr int kMaxYearsOut = 200;

QStringList commaParts(const QString& aText)
{
    core::StringList parts;
    parts.SetCommaText(aText);
    QStringList out;
    for (int i = 0; i < parts.Count(); ++i)
        out << parts[i];
    return out;
}
} // namespace

void ReadScoreGrid(const TAAIniReader& aIni, TPortfolioGridData& aGrid)
{
    const auto bands = [&](const QString& aKey, auto&& aAdd) {
        for (const QString& part : commaParts(aIni.ReadEncoded(kPortfolioSection, aKey))) {
            double value = 0;
            if (!core::TryStrToFloatInvariant(part.trimmed(), value) || !std::isfinite(value))
                aIni.Fail(kPortfolioSection, aKey, QStringLiteral("holds a band bound that is not a number (\"%1\")").arg(part.left(40)));
            aAdd(value);
        }
    };
    aGrid.Score1List.Clear();
    aGrid.Score2List.Clear();
    bands(QStringLiteral("PrimaryScores"), [&](double v) { aGrid.Score1List.Add(v); });
    bands(QStringLiteral("SecondaryScores"), [&](double v) { aGrid.Score2List.Add(v); });
    if (aGrid.Score1List.Count() > TAAIniReader::MaxItems || aGrid.Score2List.Count() > TAAIniReader::MaxItems ||
        static_cast<double>(aGrid.Score1List.Count()) * aGrid.Score2List.Count() > TAAIniReader::MaxItems)
        aIni.Fail(kPortfolioSection, QStringLiteral("SecondaryScores"),
                  QStringLiteral("makes a score grid of more than %1 cells").arg(TAAIniReader::MaxItems));
    aGrid.UseDescripInSecondScore = aIni.ReadBool(kPortfolioSection, QStringLiteral("UseSecondScoreDescrip"), false);
    if (aGrid.UseDescripInSecondScore)
        for (int i = 0; i < aGrid.Score2List.Count(); ++i) {
            TSecondScoreItem* item = aGrid.Score2List[i];
            item->Descrip = aIni.ReadEncoded(kPortfolioSection, QStringLiteral("SecondDescript_") + core::TrimmedValue(item->Value, 4));
        }
    aGrid.UpdateScoreGrid();
    for (int r = 0; r < aGrid.Score1List.Count(); ++r) {
        const QString key = QStringLiteral("PrimaryRecord") + core::TrimmedValue(aGrid.Score1List[r], 4);
        const QStringList entries = commaParts(aIni.ReadEncoded(kPortfolioSection, key));
        TIntegerArray& row = aGrid.ScoreTable[static_cast<std::size_t>(r)];
        for (int c = 0; c < entries.size() && c < static_cast<int>(row.size()); ++c) {
            bool ok = false;
            const int id = entries[c].trimmed().toInt(&ok);
            row[static_cast<std::size_t>(c)] = ok ? id : -1;
        }
    }
}

void WriteScoreGrid(core::MemIni& aIni, const TPortfolioGridData& aGrid)
{
    aIni.WriteString(kPortfolioSection, QStringLiteral("PrimaryScores"), core::URLEncodeText(aGrid.Score1List.GetCommaText()));
    aIni.WriteString(kPortfolioSection, QStringLiteral("SecondaryScores"), core::URLEncodeText(aGrid.Score2List.CommaText()));
    aIni.WriteBool(kPortfolioSection, QStringLiteral("UseSecondScoreDescrip"), aGrid.UseDescripInSecondScore);
    if (aGrid.UseDescripInSecondScore)
        for (int i = 0; i < aGrid.Score2List.Count(); ++i) {
            const TSecondScoreItem* item = aGrid.Score2List[i];
            aIni.WriteString(kPortfolioSection, QStringLiteral("SecondDescript_") + core::TrimmedValue(item->Value, 4),
                             core::URLEncodeText(item->Descrip));
        }
    if (aGrid.Score1List.Count() == 0 || aGrid.Score2List.Count() == 0)
        return;
    for (int r = 0; r < aGrid.Score1List.Count(); ++r) {
        QStringList entries;
        if (static_cast<std::size_t>(r) < aGrid.ScoreTable.size())
            for (int id : aGrid.ScoreTable[static_cast<std::size_t>(r)])
                entries << (id < 1 ? QString() : QString::number(id));
        aIni.WriteString(kPortfolioSection, QStringLiteral("PrimaryRecord") + core::TrimmedValue(aGrid.Score1List[r], 4),
                         core::URLEncodeText(entries.join(QLatin1Char(','))));
    }
}

void ReadRiskProfiles(const TAAIniReader& aIni, TAARiskProfiles& aProfiles)
{
    aProfiles.Clear();
    aProfiles.YearsOut.Clear();
    aProfiles.Active = aIni.ReadBool(kPortfolioSection, QStringLiteral("HasRiskProfile"), aProfiles.Active);
    if (!aProfiles.Active)
        return;
    for (const QString& part : commaParts(aIni.ReadString(kRiskProfile, QStringLiteral("YearsFromRetire"), QString()))) {
        bool ok = false;
        const int years = part.trimmed().toInt(&ok);
        if (!ok || years < -kMaxYearsOut || years > kMaxYearsOut)
            aIni.Fail(
                kRiskProfile, QStringLiteral("YearsFromRetire"),
                QStringLiteral("holds \"%1\", which is no whole number of years from -%2 to %2").arg(part.left(40)).arg(kMaxYearsOut));
        aProfiles.YearsOut.Add(years);
    }
    const int count = aIni.ReadCount(kRiskProfile, QStringLiteral("Count"), 0);
    bool haveDefault = false;
    for (int k = 0; k < count; ++k) {
        const QString section = kRiskProfile + QString::number(k);
        aIni.RequireSection(section, kRiskProfile);
        const bool isDefault = aIni.ReadBool(section, QStringLiteral("Default"), false) && !haveDefault;
        haveDefault = haveDefault || isDefault;
        TAARiskProfile* profile = aProfiles.Add(aIni.ReadInteger(section, QStringLiteral("ID"), 0),
                                                aIni.ReadString(section, QStringLiteral("Name"), QString()),
                                                aIni.ReadInteger(section, QStringLiteral("SortOrder"), k), isDefault);
        const QString grid = QStringLiteral("RiskProfileGrid") + QString::number(k);
        for (int j = 0; j < aProfiles.YearsOut.Count(); ++j) {
            const QString item = aIni.ReadString(grid, QStringLiteral("Item") + QString::number(j), QStringLiteral("Null")).trimmed();
            if (item.compare(QStringLiteral("Null"), Qt::CaseInsensitive) == 0)
                continue;
            bool ok = false;
            const int id = item.toInt(&ok);
            if (TAAPortfolio* p = aProfiles.Portfolios() ? aProfiles.Portfolios()->GetByID(ok ? id : -1) : nullptr)
                profile->Profiles().Add(aProfiles.YearsOut[j], p);
        }
    }
    aProfiles.SortList();
    if (!haveDefault && aProfiles.Count() > 0)
        aProfiles[0]->SetDefaultProfile(true);
}

void WriteRiskProfiles(core::MemIni& aIni, TAARiskProfiles& aProfiles)
{
    aIni.WriteBool(kPortfolioSection, QStringLiteral("HasRiskProfile"), aProfiles.Active);
    aProfiles.SortList();
    QStringList years;
    for (int i = 0; i < aProfiles.YearsOut.Count(); ++i)
        years << QString::number(aProfiles.YearsOut[i]);
    aIni.WriteString(kRiskProfile, QStringLiteral("YearsFromRetire"), years.join(QLatin1Char(',')));
    aIni.WriteInteger(kRiskProfile, QStringLiteral("Count"), aProfiles.Count());
    for (int k = 0; k < aProfiles.Count(); ++k) {
        const TAARiskProfile& profile = *aProfiles[k];
        const QString section = kRiskProfile + QString::number(k);
        aIni.WriteInteger(section, QStringLiteral("ID"), profile.ID);
        aIni.WriteString(section, QStringLiteral("Name"), profile.Name);
        aIni.WriteInteger(section, QStringLiteral("SortOrder"), profile.SortOrder());
        aIni.WriteBool(section, QStringLiteral("Default"), profile.DefaultProfile());
        const QString grid = QStringLiteral("RiskProfileGrid") + QString::number(k);
        for (int j = 0; j < profile.Profiles().Count(); ++j) {
            const TAAPortfolio* p = profile.Profiles()[j]->Portfolio();
            aIni.WriteString(grid, QStringLiteral("Item") + QString::number(j), p ? QString::number(p->ID) : QStringLiteral("Null"));
        }
    }
}

} // namespace qarn::engine::asset_allocation
