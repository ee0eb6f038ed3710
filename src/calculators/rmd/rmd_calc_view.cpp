// What the RMD calculator shows.
#include "calculators/rmd/rmd_calc_view.h"

#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace qarn::calculators::rmd {

using core::Money;
using engine::TIncreaseMethod;
using engine::TRMDAccount;

namespace {

Money wholeDollars(double v) { return Money::fromDouble(std::trunc(v)); }

QString ageDescription(double aYears) { return core::GetYearsDescription(aYears, false, false, true); }

QString moneyText(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }

} // namespace

void AssignCalcValues(db::TDBDataset& aRMD, core::DateTime aClientsDOB, TRMDAccount& aAccount)
{
    auto f = [&aRMD](const char* n) { return aRMD.FieldByName(QString::fromLatin1(n)); };
    aAccount.SetClientsDOB(aClientsDOB);
    if (!aAccount.CalcClientsLifeExpect())
        aAccount.SetClientsLifeExpect(f("LifeExpectancy").AsFloat());
    aAccount.SetRetireAge(f("RetireAge").IsNull() ? 0 : f("RetireAge").AsInteger());
    aAccount.SetHasBene(f("HasBene").AsBoolean());
    aAccount.SetBenesDOB(f("BenesDOB").AsDateTime());
    aAccount.SetBeneIsSpouse(f("BeneIsSpouse").AsBoolean());
    aAccount.SetShowBeneDist(f("SHOW_BENE_DIST").AsBoolean());
    if (!aAccount.CalcBenesLifeExpect())
        aAccount.SetBenesLifeExpect(f("BENE_LIFEEXPECT").AsFloat());
    aAccount.SetAccountValue(wholeDollars(f("ActValue").AsFloat()));
    aAccount.SetYTDDistributoins(wholeDollars(f("YTDDistributions").AsFloat()));
    const bool is403b = f("Is403bAct").AsBoolean();
    aAccount.SetIs403bAct(is403b);
    aAccount.SetDec311986Balance(is403b ? wholeDollars(f("Dec311986Balance").AsFloat()) : Money());
    aAccount.SetPreRetireInterestRate(f("ActPreRetireIntRate").AsFloat());
    aAccount.SetPostRetireInterestRate(f("ActPostRetireIntRate").AsFloat());
    aAccount.SetDepPerYear(f("ActDepPerYear").IsNull() ? 0 : f("ActDepPerYear").AsInteger());
    aAccount.SetDepValue(Money::fromDouble(f("ActDepValue").AsFloat()));
    const int method = f("ActDepIncMethod").AsInteger();
    aAccount.SetDepIncreaseMethod(method == 1   ? TIncreaseMethod::imPercent
                                  : method == 2 ? TIncreaseMethod::imDollar
                                                : TIncreaseMethod::imNone);
    aAccount.SetDepIncreaseValue(f("ActDepIncValue").AsFloat());
}

QString RMDAgeText(double aAge, bool aShowFractionalAges)
{
    if (aAge <= 0)
        return {};
    if (aShowFractionalAges)
        return core::FormatFloat(QStringLiteral(",0.00"), std::trunc(aAge * 100 + 1e-9) / 100);
    return QString::number(static_cast<long long>(std::trunc(aAge)));
}

std::vector<TRMDDetailRow> BuildRMDDetails(TRMDAccount& aAccount, const TRMDSetup& aSetup)
{
    std::vector<TRMDDetailRow> rows;
    const int n = aAccount.YearCount();
    rows.reserve(n);
    const bool fractional = aSetup.ShowFactionalAges;
    for (int i = 0; i < n; ++i) {
        const engine::TRMDYear& y = aAccount.Year(i);
        TRMDDetailRow r;
        r.ClientBene = y.ClientBene == engine::TClientBene::cbClient ? QStringLiteral("Client") : QStringLiteral("Beneficiary");
        r.Year = aSetup.YearType == TRMDYearType::rytSequential ? i + 1 : y.Year;
        r.ClientAge = RMDAgeText(y.ClientAge, fractional);
        r.BeneAge = RMDAgeText(y.BeneAge, fractional);
        r.StartOfYearBalance = y.StdRMD.BOYValue;
        r.InterestEarned = y.StdRMD.InterestEarned;
        r.EndOfYearBalance = y.StdRMD.EOYValue;
        r.AnnualDeposit = y.Deposit;
        if (y.RMDFactor > 0) {
            r.HasRMD = true;
            r.RequiredDistribution = y.StdRMD.RMD;
            r.RMDFactor = core::FormatFloat(QStringLiteral("#0.0"), y.RMDFactor);
        }
        rows.push_back(r);
    }
    return rows;
}

TRMDSummary BuildRMDSummary(TRMDAccount& aAccount, Money aYTDDistributions)
{
    TRMDSummary s;
    const int n = aAccount.YearCount();
    const int birthYear = aAccount.ClientsBirthYear();
    const int startAge = engine::GetRMDStartAge(birthYear);
    s.ClientsAge = ageDescription(aAccount.ClientsEOYAge());
    s.ClientsLifeExpectAge = ageDescription(aAccount.ClientsLifeExpectAge());
    if (aAccount.HasBene()) {
        s.BenesAge = ageDescription(aAccount.BenesEOYAge());
        s.BenesLifeExpectAge = ageDescription(aAccount.BenesLifeExpectAge());
    }
    s.RemainingDistributionLabel = QStringLiteral("RMD Remaining this Year");
    s.RemainingDistribution = QStringLiteral("N/A");
    const QString turning = QStringLiteral("RMD the Year Turning %1").arg(startAge);
    if (n == 0) {
        s.RMDFirstYearLabel = turning;
        return s;
    }
    if (engine::IsRMDAge(birthYear, aAccount.Year(0).ClientAge)) {
        s.RMDFirstYearLabel = QStringLiteral("Total Required Minimum Distribution (RMD) this Year");
        s.RMDFirstYear = aAccount.Year(0).StdRMD.RMD;
        const Money remaining = std::max(s.RMDFirstYear - Money::fromDouble(std::trunc(aYTDDistributions.toDouble())), Money());
        s.RemainingDistribution = moneyText(remaining);
    } else {
        s.RMDFirstYearLabel = turning;
        for (int i = 0; i < n; ++i)
            if (engine::IsRMDAge(birthYear, aAccount.Year(i).ClientAge)) {
                s.RMDFirstYear = aAccount.Year(i).StdRMD.RMD;
                break;
            }
    }
    s.HasRMDFirstYear = true;
    s.RMDFirstYearText = moneyText(s.RMDFirstYear);
    return s;
}

TRMDChartMarks FindRMDChartMarks(TRMDAccount& aAccount)
{
    TRMDChartMarks m;
    const int n = aAccount.YearCount();
    const int birthYear = core::YearOf(aAccount.ClientsDOB());
    const double retireAge = aAccount.RetireAge();
    for (int i = 0; i < n; ++i) {
        const engine::TRMDYear& y = aAccount.Year(i);
        if (m.RetireIdx < 0 && y.ClientAge > retireAge && retireAge > y.ClientAge - 1)
            m.RetireIdx = i;
        if (m.RMDAgeIdx < 0 && engine::IsRMDAge(birthYear, y.ClientAge) && !engine::IsRMDAge(birthYear, y.ClientAge - 1))
            m.RMDAgeIdx = i;
        if (m.ClientLifeExpIdx < 0 && y.ClientAge == -1)
            m.ClientLifeExpIdx = i - 1;
        if (m.BeneLifeExpIdx < 0 && y.BeneAge == -1)
            m.BeneLifeExpIdx = i - 1;
    }
    return m;
}

QString RMDMarkText(const TRMDChartMarks& aMarks, int aIndex, int aRMDStartAge)
{
    QStringList texts;
    if (aIndex == aMarks.RetireIdx)
        texts << QStringLiteral("Retirement");
    if (aIndex == aMarks.RMDAgeIdx)
        texts << QStringLiteral("Year turn %1").arg(aRMDStartAge);
    if (aIndex == aMarks.ClientLifeExpIdx)
        texts << QStringLiteral("Client's Life Expectancy");
    if (aIndex == aMarks.BeneLifeExpIdx)
        texts << QStringLiteral("Beneficiary's Life Expectancy");
    return texts.join(QLatin1Char('\r'));
}

QString RMDLeftAxisLabel(const QString& aLabel, double aAxisMax)
{
    const int comma = aLabel.lastIndexOf(QLatin1Char(','));
    if (aAxisMax >= 10000 && comma >= 0)
        return aLabel.left(comma) + QLatin1Char('k');
    return aLabel;
}

QString RMDBottomAxisLabel(TRMDAccount& aAccount, const QString& aLabel)
{
    if (aLabel.contains(QLatin1Char('.')))
        return aLabel;
    bool ok = false;
    const int i = aLabel.toInt(&ok);
    if (!ok || i < 0 || i >= aAccount.YearCount())
        return {};
    // Whole years as the grid counts them: a rounded 75.8 would put the year's marks under 76.
    auto age = [](double a) { return a <= 0 ? QStringLiteral("--") : RMDAgeText(a, false); };
    const engine::TRMDYear& y = aAccount.Year(i);
    if (aAccount.HasBene() && aAccount.ShowBeneDist())
        return age(y.ClientAge) + QLatin1Char('/') + age(y.BeneAge);
    return age(y.ClientAge);
}

QString RMDBottomAxisTitle(TRMDAccount& aAccount)
{
    return aAccount.HasBene() && aAccount.ShowBeneDist() ? QStringLiteral("Client/Beneficiary's Age") : QStringLiteral("Client's Age");
}

QString RMDLeftAxisTitle(bool aValueShown, bool aDistShown, const QString& aCurrent)
{
    if (aValueShown && aDistShown)
        return QStringLiteral("Hypothetical Values");
    if (aValueShown)
        return QStringLiteral("Hypothetical\rAccount Balance");
    if (aDistShown)
        return QStringLiteral("Hypothetical\rDistribution");
    return aCurrent;
}

} // namespace qarn::calculators::rmd
