// The 72(t) calculator's settings.
#include "calculators/t72/seventy2t_setup.h"

#include "settings/config_registry.h"

namespace qarn::calculators::t72 {

namespace {
const QString kSection = QStringLiteral("72t");
QString rateSection(int n) { return QStringLiteral("72t_Rate%1").arg(n); }
} // namespace

QString T72tSetup::DefaultLink() { return QStringLiteral("https://www.irs.gov/applicable-federal-rates"); }

T72tSetup::T72tSetup(core::MemIni* aIF) : TBaseConfig(aIF), Link(DefaultLink()) { Rates.LoadSeed(); }

void T72tSetup::LoadSettings(core::MemIni& aINIFile)
{
    Link = aINIFile.ReadString(kSection, QStringLiteral("Link"), DefaultLink());
    // Settings that never held a rate table keep the seed.
    if (aINIFile.ValueExists(kSection, QStringLiteral("Count"))) {
        Rates.Clear();
        const int count = aINIFile.ReadInteger(kSection, QStringLiteral("Count"), 0);
        for (int i = 1; i <= count; ++i) {
            const double date = aINIFile.ReadDate(rateSection(i), QStringLiteral("Date"), DateTime(-1.0)).serial();
            const double rate = aINIFile.ReadFloat(rateSection(i), QStringLiteral("Rate"), -1);
            if (date >= 0 && rate >= 0 && Rates.IndexOfDate(DateTime(date)) < 0)
                Rates.Add(rate, DateTime(date));
        }
    }
    HistoryChartShowAllYears = aINIFile.ReadBool(kSection, QStringLiteral("HistoryChartShowAllYears"), false);
    HistoryChartYears = aINIFile.ReadInteger(kSection, QStringLiteral("HistoryChartYears"), 5);
    ShowCalcExplainInReport = aINIFile.ReadBool(kSection, QStringLiteral("ShowCalcExplainInReport"), false);
    UseRateFloor = aINIFile.ReadBool(kSection, QStringLiteral("UseRateFloor"), true);
}

void T72tSetup::SaveSettings(core::MemIni& aINIFile)
{
    for (const QString& section : aINIFile.ReadSections())
        if (section.startsWith(kSection))
            aINIFile.EraseSection(section);
    aINIFile.WriteInteger(kSection, QStringLiteral("Count"), Rates.Count());
    for (int i = 0; i < Rates.Count(); ++i) {
        aINIFile.WriteDate(rateSection(i + 1), QStringLiteral("Date"), Rates[i].Date);
        aINIFile.WriteFloat(rateSection(i + 1), QStringLiteral("Rate"), Rates[i].Value);
    }
    aINIFile.WriteBool(kSection, QStringLiteral("HistoryChartShowAllYears"), HistoryChartShowAllYears);
    aINIFile.WriteInteger(kSection, QStringLiteral("HistoryChartYears"), HistoryChartYears);
    aINIFile.WriteBool(kSection, QStringLiteral("ShowCalcExplainInReport"), ShowCalcExplainInReport);
    aINIFile.WriteBool(kSection, QStringLiteral("UseRateFloor"), UseRateFloor);
}

void RegisterT72tSettings() { settings::RegisterSetupClass(QString::fromLatin1(T72tSetup::kName), T72tSetup::ClassInfo()); }

T72tSetup& Seventy2tSetup()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<T72tSetup>(QStringLiteral("72T")))
            return *setup;
    static T72tSetup fallback;
    return fallback;
}

} // namespace qarn::calculators::t72
