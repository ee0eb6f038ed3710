// What the RMD calculator shows.
#include "calculators/rmd/rmd_calc_view.h"

#include "core/format.h"
#include "core/number_text.h"
#include "db/db_dataset.h"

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
    aAccount.SetDepIncreaseMethod(method == 1 ? TIncreaseMethod::imPercent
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

} // namespace qarn::calculators::rmd
