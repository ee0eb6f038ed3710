#include "federal/tsp/tsp_historical_data.h"

#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/reporter.h"
#include "engine/rounding.h"
#include "federal/fed_data_file.h"
#include "remote/ro_message.h"
#include "remote/tsp_history_svc.h"
#include "settings/config_registry.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

static void registerTSPHistoryResources() { Q_INIT_RESOURCE(federal_tsp_data); }

namespace qarn::federal {

namespace {
const QString kSection = QStringLiteral("TSPHistoricData");
const QString kErrorTitle = QStringLiteral("Error Accessing Historical TSP Data on Server");
const QString kErrorText = QStringLiteral("The following error occurred accessing historical data on the server: ");

} // namespace

double TTSPValues::GetRate(TGFCSIFundType aType) const
{
    switch (aType) {
    case TGFCSIFundType::tspG: return GRate;
    case TGFCSIFundType::tspF: return FRate;
    case TGFCSIFundType::tspC: return CRate;
    case TGFCSIFundType::tspS: return SRate;
    case TGFCSIFundType::tspI: return IRate;
    }
    return 0;
}

bool TTSPValues::HasRate(TGFCSIFundType aType) const
{
    if (aType == TGFCSIFundType::tspS)
        return HasSRate;
    if (aType == TGFCSIFundType::tspI)
        return HasIRate;
    return true;
}

TTSPValues& TTSPValuesList::Add() { return items_.emplace_back(); }

TTSPValues& TTSPValuesList::Add(core::DateTime aDate, double aG, double aF, double aC, double aS, double aI, bool aHasS, bool aHasI)
{
    TTSPValues& v = items_.emplace_back();
    v.Date = aDate.dayNumber();
    v.Year = core::YearOf(aDate.datePart());
    v.GRate = aG;
    v.FRate = aF;
    v.CRate = aC;
    v.SRate = aS;
    v.IRate = aI;
    v.HasSRate = aHasS;
    v.HasIRate = aHasI;
    return v;
}

void TTSPValuesList::Sort()
{
    std::stable_sort(items_.begin(), items_.end(), [](const TTSPValues& a, const TTSPValues& b) { return a.Date < b.Date; });
}

const settings::TBaseConfigClass& TTSPHistoricalData::ClassInfo()
{
    static const settings::TBaseConfigClass info{QStringLiteral("TSPHistoricalData"), [](core::MemIni* ini) {
                                                     return std::unique_ptr<settings::TBaseConfig>(new TTSPHistoricalData(ini));
                                                 }};
    return info;
}

TTSPHistoricalData::TTSPHistoricalData(core::MemIni* aINIFile) : TBaseConfig(aINIFile) {}

void TTSPHistoricalData::LoadShippedHistory(TTSPValuesList& aList)
{
    registerTSPHistoryResources();
    aList.Clear();
    const QString text = FedResourceText(QStringLiteral(":/federal/tsp_monthly_returns.csv"), QStringLiteral("TSP rate history"));
    for (const auto& row : FedDataRows(text)) {
        const QStringList& c = row.Fields;
        const QStringList ym = c.value(0).split(QLatin1Char('-'));
        if (c.size() != 6 || ym.size() != 2)
            throw core::EQARNError(QStringLiteral("TSP rate history, line %1: not month,G,F,C,S,I.").arg(row.Line));
        const auto rate = [&](int i, bool& has) {
            has = !c[i].isEmpty();
            return has ? c[i].toDouble() : -1.0;
        };
        bool hg, hf, hc, hs, hi;
        const double g = rate(1, hg), fr = rate(2, hf), cr = rate(3, hc), s = rate(4, hs), i = rate(5, hi);
        aList.Add(core::EncodeDate(ym[0].toInt(), ym[1].toInt(), 1), g, fr, cr, s, i, hs, hi);
    }
}

void TTSPHistoricalData::LoadSettings(core::MemIni& ini)
{
    monthly_.Clear();
    annual_.Clear();
    dataChanged_ = false;
    const int n = ini.ReadInteger(kSection, QStringLiteral("Count"), 0);
    hasData_ = n > 0;
    for (int i = 0; i < n; ++i) {
        const QString sec = kSection + QString::number(i);
        const int date = ini.ReadInteger(sec, QStringLiteral("Date"), -1);
        if (date < 0)
            continue;
        TTSPValues& v = monthly_.Add();
        v.Date = date;
        v.Year = core::YearOf(core::DateTime(date));
        v.GRate = ini.ReadFloat(sec, QStringLiteral("G"), -1);
        v.FRate = ini.ReadFloat(sec, QStringLiteral("F"), -1);
        v.CRate = ini.ReadFloat(sec, QStringLiteral("C"), -1);
        v.HasSRate = ini.ValueExists(sec, QStringLiteral("S"));
        v.SRate = ini.ReadFloat(sec, QStringLiteral("S"), -1);
        v.HasIRate = ini.ValueExists(sec, QStringLiteral("I"));
        v.IRate = ini.ReadFloat(sec, QStringLiteral("I"), -1);
    }
    if (!hasData_) {
        LoadShippedHistory(monthly_);
        hasData_ = monthly_.Count() > 0;
    }
    rebuildAnnual();
}

void TTSPHistoricalData::SaveSettings(core::MemIni& ini)
{
    if (!dataChanged_)
        return;
    const int old = ini.ReadInteger(kSection, QStringLiteral("Count"), 0);
    ini.WriteInteger(kSection, QStringLiteral("Count"), monthly_.Count());
    for (int i = 0; i < monthly_.Count(); ++i) {
        const TTSPValues& v = monthly_.Items(i);
        const QString sec = kSection + QString::number(i);
        ini.EraseSection(sec);
        ini.WriteInteger(sec, QStringLiteral("Date"), v.Date);
        ini.WriteFloat(sec, QStringLiteral("G"), v.GRate);
        ini.WriteFloat(sec, QStringLiteral("F"), v.FRate);
        ini.WriteFloat(sec, QStringLiteral("C"), v.CRate);
        if (v.HasSRate)
            ini.WriteFloat(sec, QStringLiteral("S"), v.SRate);
        if (v.HasIRate)
            ini.WriteFloat(sec, QStringLiteral("I"), v.IRate);
    }
    // Months past a shorter new history would read back as data on a later load of a longer count.
    for (int i = monthly_.Count(); i < old; ++i)
        ini.EraseSection(kSection + QString::number(i));
    dataChanged_ = false;
}

void TTSPHistoricalData::rebuildAnnual()
{
    annual_.Clear();
    if (monthly_.Count() == 0)
        return;
    monthly_.Sort();
    const auto& m = monthly_.All();
    for (std::size_t i = 0; i < m.size();) {
        std::size_t j = i;
        double p[5] = {1, 1, 1, 1, 1};
        bool hasS = false, hasI = false;
        for (; j < m.size() && m[j].Year == m[i].Year; ++j)
            for (int k = 0; k < 5; ++k) {
                const auto t = kGFCSIFunds[k];
                if (m[j].HasRate(t))
                    p[k] *= 1 + m[j].GetRate(t) / 100;
            }
        for (std::size_t k = i; k < j; ++k) {
            hasS = hasS || m[k].HasSRate;
            hasI = hasI || m[k].HasIRate;
        }
        annual_.Add(core::EncodeDate(m[i].Year, 1, 1), (p[0] - 1) * 100, (p[1] - 1) * 100, (p[2] - 1) * 100, (p[3] - 1) * 100,
                    (p[4] - 1) * 100, hasS, hasI);
        i = j;
    }
}

double TTSPHistoricalData::GetHistoricalAverage(TGFCSIFundType aFundType, int aYears) const
{
    const int count = monthly_.Count();
    int first = 0;
    if (aYears >= 1)
        first = std::max(count - aYears * 12, 0);
    double p = 1;
    int n = 0;
    for (int i = first; i < count; ++i) {
        const TTSPValues& v = monthly_.Items(i);
        if (!v.HasRate(aFundType))
            continue;
        p *= 1 + v.GetRate(aFundType) / 100;
        ++n;
    }
    if (n == 0)
        return 0;
    p = std::pow(p, 12.0 / n);
    return engine::RoundTo((p - 1) * 100, 4);
}

QString CheckTSPHistory(const TTSPValuesList& aList)
{
    if (aList.Count() == 0)
        return QStringLiteral("The server returned no monthly returns.");
    std::set<int> dates;
    for (const auto& v : aList.All()) {
        if (v.Date <= 0)
            return QStringLiteral("A month without a valid date was returned.");
        if (!dates.insert(v.Date).second)
            return QStringLiteral("The month of %1 was returned twice.").arg(core::DateToInvariantString(core::DateTime(v.Date)));
        for (auto t : kGFCSIFunds)
            if (v.HasRate(t) && (!std::isfinite(v.GetRate(t)) || v.GetRate(t) <= -100))
                return QStringLiteral("The %1 Fund return of %2 is not a usable rate.")
                    .arg(GFCSIFundName(t), core::DateToInvariantString(core::DateTime(v.Date)));
    }
    return QString();
}

void TTSPHistoricalData::SetMonthlyData(const TTSPValuesList& aList)
{
    const QString problem = CheckTSPHistory(aList);
    if (!problem.isEmpty())
        throw core::EQARNError(problem);
    monthly_ = aList;
    rebuildAnnual();
    hasData_ = true;
    dataChanged_ = true;
}

bool TTSPHistoricalData::UpdateHistoricalData(remote::TROTransportChannel& aChannel, remote::TROMessage& aMessage)
{
    QString error;
    try {
        auto proxy = remote::CoTSPHistory::Create(aMessage, aChannel);
        remote::TTSPHistoricalInfoArray rates;
        proxy->GetTSPRateList(core::DateTime(-1.0), rates, error);
        if (error.isEmpty()) {
            // Received in full: check it before it takes the place of the kept history.
            TTSPValuesList fresh;
            for (const auto& r : rates)
                fresh.Add(r.RateDate.datePart(), r.GRate, r.FRate, r.CRate, r.SRate, r.IRate, r.HasSRate, r.HasIRate);
            error = CheckTSPHistory(fresh);
            if (error.isEmpty()) {
                SetMonthlyData(fresh);
                return true;
            }
        }
    } catch (const core::EQARNError& e) {
        error = QStringLiteral("%1 [%2]").arg(e.message(), core::ExceptionClassName(e));
    } catch (const std::exception& e) {
        error = QStringLiteral("%1 [%2]").arg(QString::fromLocal8Bit(e.what()), core::ExceptionClassName(e));
    }
    core::reportError(kErrorTitle, kErrorText + error);
    return false;
}

void RegisterTSPSettings()
{
    settings::RegisterSetupClass(QStringLiteral("TSPHistoricalData"), TTSPHistoricalData::ClassInfo());
    settings::RegisterSetupClass(QStringLiteral("TSPAnnuity"), TTSPAnnuityInterestRateConfig::ClassInfo());
}

TTSPHistoricalData& TSPHistoricalData()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* data = config->GetAs<TTSPHistoricalData>(QStringLiteral("TSPHistoricalData")))
            return *data;
    static TTSPHistoricalData* const fallback = [] {
        static TTSPHistoricalData d(nullptr);
        core::MemIni empty;
        d.LoadSettings(empty);
        return &d;
    }();
    return *fallback;
}

} // namespace qarn::federal
