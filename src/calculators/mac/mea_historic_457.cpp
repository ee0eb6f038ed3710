// The 457 history of the maximum-allowable-contribution calculator.
#include "calculators/mac/mea_historic_457.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "core/invariant_text.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <cmath>

namespace qarn::calculators::mac {

double TMEA457HistoricComp::Unused() const
{
    const double room = Year > 2001 ? limit_ : std::min(limit_, 0.25 * Comp);
    return std::trunc(std::max(room - Contrib, 0.0));
}

TMEA457HistoricComp& TMEA457HistoricComps::Add(int aYear, double aContrib, double aComp, double aLimit)
{
    return items_.emplace_back(aYear, aContrib, aComp, aLimit);
}

int TMEA457HistoricComps::IndexOfYear(int aYear) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i].Year == aYear)
            return i;
    return -1;
}

void TMEA457HistoricComps::CheckYearList()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (items_[i].Year < firstYear_ || items_[i].Year > calcYear_)
            items_.erase(items_.begin() + i);
    // Until a first year is chosen there are no history years to add.
    for (int y = std::max(firstYear_, 1997); firstYear_ >= 1997 && y <= calcYear_; ++y)
        if (IndexOfYear(y) < 0)
            Add(y, 0.0, 0.0, Annual457Limit(y).toDouble());
    std::stable_sort(items_.begin(), items_.end(), [](const auto& a, const auto& b) { return a.Year < b.Year; });
}

void TMEA457HistoricComps::changed()
{
    if (OnChanged)
        OnChanged(*this);
}

void TMEA457HistoricComps::SetFirstyear(int aYear)
{
    aYear = std::max(aYear, 1997);
    if (aYear != firstYear_) {
        firstYear_ = aYear;
        CheckYearList();
        changed();
    }
}

void TMEA457HistoricComps::SetMEACalcyear(int aYear)
{
    if (aYear != calcYear_) {
        calcYear_ = aYear;
        CheckYearList();
        changed();
    }
}

double TMEA457HistoricComps::TotalUnusedContrib() const
{
    double sum = 0.0;
    for (const auto& c : items_)
        sum += c.Unused();
    return sum;
}

QByteArray TMEA457HistoricComps::SaveToStream() const
{
    QByteArray out;
    for (const auto& c : items_) {
        if (c.Year < 2002)
            out += "Comp" + QByteArray::number(c.Year) + '=' + QByteArray::number(static_cast<qint64>(std::trunc(c.Comp))) + "\r\n";
        out += "Year" + QByteArray::number(c.Year) + '=' + QByteArray::number(static_cast<qint64>(std::trunc(c.Contrib))) + "\r\n";
    }
    return out;
}

void TMEA457HistoricComps::LoadFromStream(int aFirstYear, int aLastYear, const QByteArray& aStream)
{
    items_.clear();
    firstYear_ = aFirstYear;
    calcYear_ = aLastYear;
    QHash<QString, QString> values;
    for (const QByteArray& raw : aStream.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq).toLower(), line.mid(eq + 1));
    }
    auto number = [&](const QString& key) { return core::StrToFloatDefInvariant(values.value(key.toLower()), 0.0); };
    for (int y = aFirstYear; y <= aLastYear; ++y) {
        const double comp = y < 2002 ? number(QStringLiteral("Comp%1").arg(y)) : 0.0;
        Add(y, number(QStringLiteral("Year%1").arg(y)), comp, Annual457Limit(y).toDouble());
    }
    changed();
}

} // namespace qarn::calculators::mac
