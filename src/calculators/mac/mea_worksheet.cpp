// The maximum-allowable-contribution worksheet.
#include "calculators/mac/mea_worksheet.h"

#include "calculators/mac/mea_annual_dollar_limit.h"
#include "calculators/mac/mea_window_model.h"
#include "core/clock.h"
#include "core/format.h"

#include <algorithm>

namespace qarn::calculators::mac {

namespace {

QString dollars(double value) { return core::Format(QStringLiteral("%.0m"), {value}); }

// Fixed-point text with trailing zeros and a bare point removed.
QString trimmed(double value, int decimals)
{
    QString text = core::FloatToStrFixed(value, decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

QString yesNo(bool value) { return value ? QStringLiteral("Yes") : QStringLiteral("No"); }

} // namespace

void TMEAPrintItems::AddHeader(const QString& aText)
{
    items_.push_back({TMEAPrintItemRowType::mpirtHeader, 0, {}, aText, false, false, 0.0f, false, GroupID});
}

void TMEAPrintItems::AddSubHeader(const QString& aText)
{
    items_.push_back({TMEAPrintItemRowType::mpirtSubHeader, 0, {}, aText, false, false, 0.0f, false, GroupID});
}

TMEAPrintItem& TMEAPrintItems::Add(const QString& aText, const QString& aValue)
{
    const int number = items_.empty() ? 1 : items_.back().Number + 1;
    items_.push_back({TMEAPrintItemRowType::mpirtLine, number, aValue, aText, false, false, 0.0f, false, GroupID});
    return items_.back();
}

TMEAInput& TMEAInputs::Add(const QString& aCaption, const QString& aValue)
{
    items_.push_back({TMEAInputRowType::mitData, aCaption, {}, aValue, false});
    return items_.back();
}

TMEAInput& TMEAInputs::Add(TMEAInputRowType aRowType)
{
    items_.push_back({aRowType, {}, {}, {}, false});
    return items_.back();
}

TMEAInput& TMEAInputs::Add(const QString& aCaption)
{
    items_.push_back({TMEAInputRowType::mitSubHeader, aCaption, {}, {}, false});
    return items_.back();
}

void TdmMEA::SetStoredHistory(int aStart457Year, const QByteArray& aHistoric457Contrib)
{
    start457Year_ = aStart457Year;
    historic457_ = aHistoric457Contrib;
}

double TdmMEA::mandatoryContribution()
{
    const TMEARetirementPlan* plan = input_->RetirementPlan();
    if (!plan || !plan->HasActivePensionAccount() || !plan->EEContribMandatory())
        return 0.0;
    return plan->PreTaxDollarContrib(input_->EndOfYearYOS(), input_->CurrAge(), endDate_, input_->EmploymentAge(), input_->DOE(),
                                     input_->AnnualGrossComp().toDouble() + input_->BenePkgValue().toDouble());
}

double TdmMEA::retirementPlanERContribution()
{
    const TMEARetirementPlan* plan = input_->RetirementPlan();
    if (!plan || plan->PlanType() != TPensionPlanType::pptDC || !plan->HasActivePensionAccount())
        return 0.0;
    const TDCFundType fund = plan->FundType();
    if (fund != TDCFundType::dcft403b && fund != TDCFundType::dcftTSA && fund != TDCFundType::dcft403b7)
        return 0.0;
    const double ee = plan->PreTaxDollarContrib(input_->EndOfYearYOS(), input_->CurrAge(), endDate_, input_->EmploymentAge(), input_->DOE(),
                                                input_->AnnualGrossComp().toDouble());
    return plan->EmployerContribution(core::Clock::today(), plan->SalaryLimitForYear(input_->MEAYear()), ee, input_->CurrAge(),
                                      input_->EndOfYearYOS());
}

void TdmMEA::Calculate()
{
    const int year = input_->MEAYear();
    endDate_ = core::EncodeDate(year, 12, 31);
    basicLimit_ = Annual402gLimit(year).toDouble();
    catchupAmount_ = AnnualCatchUpLimit(year).toDouble();
    limitsNote_ = mac::LimitsNote(year);
    // From 2025 the catch-up of those 60 to 63 at the end of the year is higher (SECURE 2.0).
    const double age = input_->CurrAge();
    age60CatchupAmount_ = age >= 60 && age < 64 ? AnnualAge60To63CatchUpLimit(year).toDouble() : 0.0;
    overviewLeft_.Clear();
    overviewRight_.Clear();
    calcsLeft_.Clear();
    calcsRight_.Clear();
    const TMEACalcType type = input_->CalcType();
    const bool with403b = type == TMEACalcType::mct403b || type == TMEACalcType::mctBoth;
    const bool with457 = type == TMEACalcType::mct457 || type == TMEACalcType::mctBoth;
    if (with403b)
        build403b(overviewLeft_, calcsLeft_);
    if (with457) {
        if (with403b)
            build457(overviewRight_, calcsRight_);
        else
            build457(overviewLeft_, calcsLeft_);
    }
    buildInputs();
}

double TdmMEA::higherCatchUp() const { return std::max(age60CatchupAmount_ - catchupAmount_, 0.0); }

QString TdmMEA::higherCatchUpCaption(int aCatchUpLine) const
{
    return core::Format(
        QStringLiteral(
            "Higher catch up for ages 60 to 63: Enter %.0m (%.0m less the %.0m of Line %d) if the client is 60 to 63 years by the end of this year"),
        {higherCatchUp(), age60CatchupAmount_, catchupAmount_, aCatchUpLine});
}

void TdmMEA::addOverview(TMEAPrintItems& aOverview, const OverviewLines& aLines) const
{
    aOverview.AddSubHeader(aLines.title);
    aOverview.Add(QStringLiteral("Basic Dollar Limitation"), dollars(basicLimit_));
    aOverview.Add(QStringLiteral("Over Age 50 Catch Up Amount"), dollars(catchupAmount_));
    if (age60CatchupAmount_ > catchupAmount_)
        aOverview.Add(QStringLiteral("Age 60 to 63 Catch Up Amount"), dollars(age60CatchupAmount_));
    aOverview.Add(aLines.limitCaption, dollars(aLines.limit));
    TMEAPrintItem& mac = aOverview.Add(QStringLiteral("Maximum Allowable Contribution"), dollars(aLines.mac));
    mac.Underline = mac.BoldValue = true;
    aOverview.Add(QStringLiteral("Minus Employee Account Contributions"), dollars(aLines.planned));
    aOverview.Add(QStringLiteral("Net Allowable Increase in Contributions"), dollars(aLines.netAllowable)).CustomBottomOffset = 0.2f;
    aOverview.Add(aLines.newElectiveCaption, QString()).Shading = true;
}

void TdmMEA::build403b(TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs)
{
    const int year = input_->MEAYear();
    f403b_402gLimit_ = f403b_IncludableComp_ = f403b_415cLimit_ = f403b_MAC_ = 0.0;
    aCalcs.AddHeader(QStringLiteral("403(b) Account"));
    const double yos = input_->EndOfYearYOS();
    const bool shortService = yos < 15;
    auto shown = [&](double v) { return shortService ? QStringLiteral("N/A") : dollars(v); };

    aCalcs.GroupID = 1;
    aCalcs.AddSubHeader(QStringLiteral("402(g)(7) Limitation on Voluntary Contributions"));
    const double l2 = input_->Excess402gContrib().toDouble();
    const double l3 = yos * 5000;
    const double l4 = input_->TtlEEPriorOp403b().toDouble() + input_->TtlEEPrior401k().toDouble();
    const double l5 = std::max(l3 - l4, 0.0);
    const double l6 = std::max(15000 - l2, 0.0);
    const double l7 = std::min({l5, l6, 3000.0});
    const double l8 = Annual402gLimit(year).toDouble();
    const double l9 = shortService ? 0.0 : l7;
    aCalcs.Add(
        QStringLiteral(
            "Years of Service with the current employer through 12/31 of this year. (If less than 15 or the employer is not a non-profit employer, skip to line 8)"),
        trimmed(yos, 4));
    aCalcs.Add(QStringLiteral("Historic elective contributions in excess of the general limit"), shown(l2));
    aCalcs.Add(QStringLiteral("Multiply Line 1 by $5,000"), shown(l3));
    aCalcs.Add(QStringLiteral("Employee prior elective contributions"), shown(l4));
    aCalcs.Add(QStringLiteral("Line 3 minus Line 4"), shown(l5));
    aCalcs.Add(QStringLiteral("$15,000 minus Line 2"), shown(l6));
    aCalcs.Add(QStringLiteral("The lesser of Line 5, Line 6 and $3,000"), shown(l7));
    aCalcs.Add(QStringLiteral("Basic Dollar Limitation"), dollars(l8));
    aCalcs.Add(QStringLiteral("If the client has over 15 YOS (Line 1) at the end of this year enter Line 7, otherwise enter $0"),
               dollars(l9));
    aCalcs.Add(QStringLiteral("Add Line 8 and Line 9"), dollars(l8 + l9));
    f403b_402gLimit_ = l8 + l9;
    aCalcs.Add(QStringLiteral("402(g)(7) Limitation: Line 10"), dollars(f403b_402gLimit_)).BoldValue = true;

    aCalcs.GroupID = 2;
    aCalcs.AddSubHeader(QStringLiteral("Includable Compensation"));
    const double c1 = input_->AnnualGrossComp().toDouble();
    const double c2 = mandatoryContribution();
    f403b_IncludableComp_ = c1 - c2;
    aCalcs.Add(QStringLiteral("Annual compensation"), dollars(c1));
    aCalcs.Add(QStringLiteral("Mandatory Retirement System Contributions"), dollars(c2));
    aCalcs.Add(QStringLiteral("Line 1 minus Line 2"), dollars(f403b_IncludableComp_));
    aCalcs.Add(QStringLiteral("Includable Compensation:  Line 3"), dollars(f403b_IncludableComp_)).BoldValue = true;

    aCalcs.GroupID = 3;
    aCalcs.AddSubHeader(QStringLiteral("Section 415(c) Limitation"));
    const double s = Section415cLimit(year);
    const double m1 = std::min(f403b_IncludableComp_, s);
    const double m2 = retirementPlanERContribution() + input_->ERThisYear403b().toDouble();
    const double m3 = input_->EmployerContribsExcessFring() ? input_->ExcessFringeToTSA().toDouble() : 0.0;
    const double m4 = input_->OwnerDCContrib().toDouble();
    f403b_415cLimit_ = m1 - m2 - m3 - m4;
    aCalcs.Add(core::Format(QStringLiteral("Includable Compensation (up to %.0m for 403(b))"), {s}), dollars(m1));
    aCalcs.Add(QStringLiteral("Employer Contributions to 403(b) Retirement Plans"), dollars(m2));
    aCalcs.Add(QStringLiteral("Employer Fringe TSA"), dollars(m3));
    aCalcs.Add(QStringLiteral("Enter Contribution Made by 5% Control Owner to a Defined Contribution Plan"), dollars(m4));
    aCalcs.Add(QStringLiteral("Line 1 Minus the Sum of Line 2, 3 and 4"), dollars(f403b_415cLimit_));
    aCalcs.Add(QStringLiteral("Remaining 415(c) Limitation: Line 5"), dollars(f403b_415cLimit_)).BoldValue = true;

    aCalcs.GroupID = 4;
    aCalcs.AddSubHeader(QStringLiteral("403(b) Maximum Allowable Contribution (MAC)"));
    const double n3 = std::min(f403b_402gLimit_, f403b_415cLimit_);
    const TMatureSaverAppliedTo msat = input_->MatureSaverAppliedTo();
    const bool catchUp = input_->CurrAge() >= 50 && (msat == TMatureSaverAppliedTo::msat403b || msat == TMatureSaverAppliedTo::msatBoth);
    // A catch-up is limited to the pay left after the other elective deferrals (IRC
    // 414(v)(2)(A)(ii)): without pay there is none.
    const double catchUpRoom = std::max(f403b_IncludableComp_ - std::max(n3, 0.0), 0.0);
    const double n4 = std::min(catchUp ? catchupAmount_ : 0.0, catchUpRoom);
    // A client of 60 to 63 gets the higher catch-up on a line of its own, after line 4.
    const double higherAtAge = catchUp ? higherCatchUp() : 0.0;
    const double higher = std::min(higherAtAge, catchUpRoom - n4);
    const int k = higherAtAge > 0 ? 1 : 0;
    const double n6 = input_->EEThisYear401k().toDouble();
    const double n7 = input_->EEThisYearOther().toDouble();
    f403b_MAC_ = n3 + n4 + higher - (n6 + n7);
    aCalcs.Add(QStringLiteral("402(g)(7) Limitation"), dollars(f403b_402gLimit_));
    aCalcs.Add(QStringLiteral("415(c) Limitation"), dollars(f403b_415cLimit_));
    aCalcs.Add(QStringLiteral("The lesser of Line 1 and Line 2"), dollars(n3));
    aCalcs.Add(
        core::Format(QStringLiteral("Catch up opportunity of mature savers: Enter %.0m if the client is 50 years by the end of this year"),
                     {catchupAmount_}),
        dollars(n4));
    if (k)
        aCalcs.Add(higherCatchUpCaption(4), dollars(higher));
    aCalcs.Add(k ? QStringLiteral("403(b) MAC: Line 3 plus Line 4 and Line 5") : QStringLiteral("403(b) MAC: Line 3 plus Line 4"),
               dollars(n3 + n4 + higher));
    aCalcs.Add(QStringLiteral("Voluntary employee contributions to 401(k) plans"), dollars(n6));
    aCalcs.Add(QStringLiteral("Voluntary employee contributions to the 401 qualified plans"), dollars(n7));
    aCalcs.Add(core::Format(QStringLiteral("Line %d plus Line %d"), {6 + k, 7 + k}), dollars(n6 + n7));
    aCalcs.Add(core::Format(QStringLiteral("Line %d minus Line %d"), {5 + k, 8 + k}), dollars(f403b_MAC_));
    aCalcs.Add(core::Format(QStringLiteral("Remaining 403(b) Maximum Allowable Contribution: Line %d"), {9 + k}), dollars(f403b_MAC_))
        .BoldValue = true;

    f403b_EEThisYearContrib_ = input_->EEThisYear403b().toDouble();
    f403b_EENetAllowable_ = std::max(f403b_MAC_ - f403b_EEThisYearContrib_, 0.0);

    addOverview(aOverview,
                {QStringLiteral("403(b) Calculation Overview"), QStringLiteral("15-Year Catch-Up (402(g)(7) Limitation"), f403b_402gLimit_,
                 f403b_MAC_, f403b_EEThisYearContrib_, f403b_EENetAllowable_, QStringLiteral("New Elective Annual 403(b) Contribution")});
}

void TdmMEA::build457(TMEAPrintItems& aOverview, TMEAPrintItems& aCalcs)
{
    const int year = input_->MEAYear();
    f457_IncludableComp_ = f457_MAC_ = 0.0;
    aCalcs.AddHeader(QStringLiteral("457(b) Account"));

    aCalcs.GroupID = 1;
    aCalcs.AddSubHeader(QStringLiteral("Includable Compensation"));
    const double i1 = input_->AnnualGrossComp().toDouble();
    const double i2 = mandatoryContribution() + input_->PreTaxDollarsToBuyYOS().toDouble();
    f457_IncludableComp_ = std::max(i1 - i2, 0.0);
    aCalcs.Add(QStringLiteral("Annual Compensation"), dollars(i1));
    aCalcs.Add(QStringLiteral("Deductions to Annual Compensation: Mandatory Retirement System Contributions"), dollars(i2));
    aCalcs.Add(QStringLiteral("Line 1 minus Line 2"), dollars(f457_IncludableComp_));
    aCalcs.Add(QStringLiteral("Includable Compensation: Line 3"), dollars(f457_IncludableComp_)).BoldValue = true;

    aCalcs.GroupID = 2;
    aCalcs.AddSubHeader(QStringLiteral("457(b) Maximum Allowable Contribution (MAC)"));
    const double b = Annual457Limit(year).toDouble();
    f457_DoubleUpLimit_ = b;
    const double p1 = std::min(f457_IncludableComp_, b);
    const bool doubleUp = input_->Within3YearsOfNormalRetire() && input_->EEDoubleUpParticipation();
    const double p2 = doubleUp ? std::min(input_->Unused457Contribs().toDouble(), b) : 0.0;
    aCalcs.Add(core::Format(QStringLiteral("Includable compensation up to %.0m"), {b}), dollars(p1));
    aCalcs.Add(
        core::Format(
            QStringLiteral(
                "3 Year Catch Up: If within 3 years of normal retirement age, enter %.0m (the annual limit, not to exceed the annual limit plus historic unused 457 contribution)"),
            {f457_DoubleUpLimit_}),
        doubleUp ? dollars(p2) : QStringLiteral("N/A"));
    double p3 = 0.0, higher = 0.0;
    const bool hasCatchUpLine = input_->Four57HasCatchUp();
    if (hasCatchUpLine) {
        const TMatureSaverAppliedTo msat = input_->MatureSaverAppliedTo();
        if (input_->CurrAge() >= 50 && (msat == TMatureSaverAppliedTo::msat457 || msat == TMatureSaverAppliedTo::msatBoth)) {
            p3 = catchupAmount_;
            higher = higherCatchUp();
        }
        aCalcs.Add(
            core::Format(
                QStringLiteral(
                    "If not participating in the double-up option: catch up opportunity for age 50 and over: Enter %.0m if the client is age 50 by the end of the calculation year"),
                {catchupAmount_}),
            dollars(p3));
        if (higher > 0)
            aCalcs.Add(higherCatchUpCaption(3), dollars(higher));
    }
    const int n = (hasCatchUpLine ? 4 : 3) + (higher > 0 ? 1 : 0);
    const double pn = std::min(f457_IncludableComp_, p1 + std::max(p2, p3 + higher));
    aCalcs.Add(
        higher > 0
            ? QStringLiteral("457(b) MAC: Line 1 plus the greater of line 2 and the sum of lines 3 and 4 (not to exceed includable comp)")
        : hasCatchUpLine ? QStringLiteral("457(b) MAC: Line 1 plus the greater of line 2 and 3 (not to exceed includable comp)")
                         : QStringLiteral("457(b) MAC: Line 1 plus line 2 (not to exceed includable comp)"),
        dollars(pn));
    const double er = input_->ERThisYear457().toDouble();
    aCalcs.Add(QStringLiteral("Employer contributions to the 457 plan"), dollars(er));
    f457_MAC_ = pn - er;
    aCalcs.Add(core::Format(QStringLiteral("Line %d minus Line %d"), {n, n + 1}), dollars(f457_MAC_));
    aCalcs.Add(QStringLiteral("Remaining 457(b) Maximum Allowable Contribution"), dollars(f457_MAC_)).BoldValue = true;

    f457_EEThisYearContrib_ = input_->EEThisYear457().toDouble();
    f457_EENetAllowable_ = std::max(f457_MAC_ - f457_EEThisYearContrib_, 0.0);

    // The printed history ends where the adviser's does, with the year before the calculation
    // year, so its total is the unused amount the window stores.
    if (start457Year_ > 0)
        f457_HistoricContrib_.LoadFromStream(start457Year_, year - 1, historic457_);
    else
        f457_HistoricContrib_.LoadFromStream(year, year - 1, QByteArray()); // no stored history
    f457_UnusedContrib_ = f457_HistoricContrib_.TotalUnusedContrib();

    addOverview(aOverview,
                {QStringLiteral("457 Calculation Overview"), QStringLiteral("Double Up Option Limit"), f457_DoubleUpLimit_, f457_MAC_,
                 f457_EEThisYearContrib_, f457_EENetAllowable_, QStringLiteral("New Elective Annual 457 Contribution")});
}

void TdmMEA::buildInputs()
{
    TMEAInputClass& in = *input_;
    inputs_.Clear();
    inputs_.Add(QStringLiteral("Client's Date of Birth"), core::DateToStr(in.DOB()));
    inputs_.Add(QStringLiteral("Normal Retirement Age"), QString::number(in.NormalRetireAge()));
    inputs_.Add(QStringLiteral("Calculation Year"), QString::number(in.MEAYear()));
    inputs_.Add(QStringLiteral("Gross Annual Income"), dollars(in.AnnualGrossComp().toDouble()));
    inputs_.Add(QStringLiteral("Calculation Type"), CalcTypeName(in.CalcType()));
    inputs_.Add(QStringLiteral("Retirement Plan"), in.RetirementPlan() ? in.RetirementPlan()->PlanName() : QString());
    const TMEACalcType type = in.CalcType();
    if (type != TMEACalcType::mct457) {
        inputs_.Add(NonProfitPrompt(), yesNo(in.EmployerNonProfit()));
        inputs_.Add(FifteenYearCatchupPrompt(), yesNo(in.Allows15YearCatchup()));
        inputs_.Add(QStringLiteral("402(g) Limit Data"));
        TMEAInput& excess = inputs_.Add(QStringLiteral("Total Prior Years Voluntary Contributions made in Excess of Previous Year Limits"),
                                        dollars(in.Excess402gContrib().toDouble()));
        excess.Indent = true;
        excess.FootnoteNumber = QStringLiteral("*");
        inputs_.Add(QStringLiteral("Employer Will Contribute to the 403(b) this Year"), yesNo(in.EmployerContribsExcessFring())).Indent =
            true;
        if (in.EmployerContribsExcessFring())
            inputs_.Add(QStringLiteral("Amount the Employer will Contribute this Year"), dollars(in.ExcessFringeToTSA().toDouble()))
                .Indent = true;
    }
    if (type != TMEACalcType::mct403b) {
        inputs_.Add(QStringLiteral("457 Plan Allows Over-50 Catch-Up Election"), yesNo(in.Four57HasCatchUp()));
        if (in.Within3YearsOfNormalRetire())
            inputs_.Add(DoubleUpPrompt(), yesNo(in.EEDoubleUpParticipation()));
    }
    if (!in.EmplTiers().HasHistory()) {
        if (in.CalcEndOfYearYOS()) {
            inputs_.Add(QStringLiteral("Initial Date of Employment with Current Employer"), core::DateToStr(in.DOE()));
            const bool full = in.WorkStatus() == TWorkStatus::wsFullTime || in.WorkPercent() == 100.0;
            inputs_.Add(QStringLiteral("Employment Status"),
                        full ? QStringLiteral("Full-Time") : trimmed(in.WorkPercent(), 4) + QStringLiteral("% Employed"));
        } else {
            inputs_.Add(QStringLiteral("Years of Service at the End of the Calculation Year"), trimmed(in.EndOfYearYOS(), 2));
        }
    }
    inputs_.Add(QStringLiteral("Pre-Tax Dollars Used This Year to Buy YOS"), dollars(in.PreTaxDollarsToBuyYOS().toDouble()));
    inputs_.Add(ControlOwnerPrompt(), dollars(in.OwnerDCContrib().toDouble()));
    inputs_.Add(QStringLiteral("Include Benefits Package as Income"), yesNo(in.IncludeBenefitPackageAsIncome()));
    if (in.IncludeBenefitPackageAsIncome())
        inputs_.Add(QStringLiteral("Value of Benefit Package"), dollars(in.BenePkgValue().toDouble()));
}

} // namespace qarn::calculators::mac
