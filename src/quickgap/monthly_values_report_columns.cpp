#include "quickgap/monthly_values_report_columns.h"

#include "core/format.h"
#include "core/number_text.h"
#include "engine/projection/retire_time_periods.h"
#include "engine/retire_account.h"
#include "engine/retire_person_base.h"

#include <cmath>

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using engine::TRetireMoneyType;

void TRetireRecordReportBaseColumn::InitHeaders()
{
    Header1 = GetHeader1();
    Header2 = GetHeader2();
    Header3 = GetHeader3();
    BackColor = 0;
}

bool TRetireRecordReportBaseColumn::HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const
{
    switch (GroupKind()) {
    case 1: return aColumn.GroupKind() == 1;
    case 3: return aColumn.GroupKind() == 3 || (aIsSummaryReport && aColumn.GroupKind() == 1);
    default: return false;
    }
}

QString TRetireRecordReportBaseColumn::MoneyCell(Money aValue)
{
    return aValue > Money() ? core::Format(QStringLiteral("%.0n"), {aValue}) : QString();
}

const engine::TRetireValuesTimePeriod* TRetireRecordReportBaseColumn::period(int aIndex) const
{
    return FValues && aIndex >= 0 && aIndex < FValues->Count() ? &FValues->Items(aIndex) : nullptr;
}

QString CumulativeWidthsText(const std::vector<double>& aWidths)
{
    QString text = QStringLiteral("0");
    float position = 0;
    for (double w : aWidths) {
        position += static_cast<float>(w);
        text += QLatin1Char(',') + core::TrimmedValue(position, 3);
    }
    return text;
}

void TRetireRecordReportBaseColumnList::UpdateColumnWidths()
{
    std::vector<double> widths;
    for (const auto& c : *this)
        widths.push_back(c->Width());
    ColumnWidths = CumulativeWidthsText(widths);
}

QString TRetireReportRecordYear::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? QString::number(p->Year()) : QString();
}

QString TRetireReportRecordDate::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? core::FormatDateTime(DateFormat, p->Date()) : QString();
}

TRetireReportRecordClientAge::TRetireReportRecordClientAge(engine::TRetireValuesTimePeriods* aValues, const QString& aFirstName,
                                                           bool aRightLine)
    : TRetireReportRecordHeaderColumn(aValues), FFirstName(aFirstName)
{
    RightLine = aRightLine;
}

TRetireReportRecordSpouseAge::TRetireReportRecordSpouseAge(engine::TRetireValuesTimePeriods* aValues, const QString& aFirstName)
    : TRetireReportRecordClientAge(aValues, aFirstName, false)
{
    FCS = TClientSpouse::csSpouse;
}

QString TRetireReportRecordClientAge::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    if (p && (p->RetireStatus() & engine::RetireStatusBit(FCS)) && p->GetAlive(FCS))
        return QString::number(static_cast<int>(std::trunc(p->GetAge(FCS))));
    return QStringLiteral("--");
}

QString TRetireReportRecordClientSpouseAge::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    auto part = [this, p](TClientSpouse cs) {
        if (!p || !p->GetAlive(cs))
            return QStringLiteral("--");
        double age = p->GetAge(cs);
        const core::DateTime born = FBirthDates[cs == TClientSpouse::csClient ? 0 : 1];
        if (age <= 0 && !born.isZero())
            age = engine::TRetirePersonBase::CalcRetireAge(born, p->Date());
        return age > 0 ? QString::number(static_cast<int>(std::trunc(age))) : QStringLiteral("--");
    };
    return part(TClientSpouse::csClient) + QLatin1Char('/') + part(TClientSpouse::csSpouse);
}

TRetireReportRecordNeedBase::TRetireReportRecordNeedBase(engine::TRetireValuesTimePeriods* aValues, TRetireNeedValueType aNeedType)
    : TRetireReportRecordHeaderColumn(aValues), FNeedType(aNeedType)
{
    RightAlign = true;
}

QString TRetireReportRecordNeedBase::GetHeader1() const
{
    switch (FValues ? FValues->MoneyType() : TRetireMoneyType::rmtRetireAverage) {
    case TRetireMoneyType::rmtMonthly: return QStringLiteral("Monthly");
    case TRetireMoneyType::rmtAnnualTotal: return QStringLiteral("Annual");
    case TRetireMoneyType::rmtMonthlyAverage: return QStringLiteral("Average");
    default: return QStringLiteral("Error [1]");
    }
}

QString TRetireReportRecordNeedBase::GetHeader2() const
{
    const TRetireMoneyType t = FValues ? FValues->MoneyType() : TRetireMoneyType::rmtRetireAverage;
    if (FNeedType == TRetireNeedValueType::rtvtAll) {
        switch (t) {
        case TRetireMoneyType::rmtMonthly:
        case TRetireMoneyType::rmtAnnualTotal: return QStringLiteral("Income");
        case TRetireMoneyType::rmtMonthlyAverage: return QStringLiteral("Monthly");
        default: return QStringLiteral("Error [2]");
        }
    }
    switch (t) {
    case TRetireMoneyType::rmtMonthly: return QStringLiteral("Income Need");
    case TRetireMoneyType::rmtAnnualTotal: return QStringLiteral("Income Needed");
    case TRetireMoneyType::rmtMonthlyAverage: return QStringLiteral("Monthly Needed");
    default: return QStringLiteral("Error [3]");
    }
}

QString TRetireReportRecordNeedPerson::GetHeader3() const
{
    switch (FNeedType) {
    case TRetireNeedValueType::rtvtClient:
    case TRetireNeedValueType::rtvtSpouse: return FPersonName;
    case TRetireNeedValueType::rtvtClientAndSpouse: return QStringLiteral("Income");
    case TRetireNeedValueType::rtvtAll:
        return FValues && FValues->MoneyType() == TRetireMoneyType::rmtMonthly ? QStringLiteral("Need") : QStringLiteral("Needed");
    }
    return {};
}

QString TRetireReportRecordNeedPerson::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    if (!p)
        return {};
    switch (FNeedType) {
    case TRetireNeedValueType::rtvtClient: return MoneyCell(p->GetNeed(TClientSpouse::csClient));
    case TRetireNeedValueType::rtvtSpouse: return MoneyCell(p->GetNeed(TClientSpouse::csSpouse));
    case TRetireNeedValueType::rtvtClientAndSpouse:
        return MoneyCell(core::MoneyRoundCurrency(p->GetNeed(TClientSpouse::csClient) + p->GetNeed(TClientSpouse::csSpouse)));
    case TRetireNeedValueType::rtvtAll: return MoneyCell(p->TotalNeed());
    }
    return QStringLiteral("Error: %1:%2").arg(aIndex).arg(static_cast<int>(FNeedType));
}

QString TRetireReportRecordNeedSpecialTotal::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->CustomExpenses().TotalExpense()) : QString();
}

QString TRetireReportRecordNeedSpecialItem::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->CustomExpenses().GetByID(FID)) : QString();
}

QString TRetireRecordBaseAccountColumn::ActName() const { return FAct ? FAct->ShortName() : QString(); }

bool TRetireRecordBaseAccountColumn::HasSameClmGroup(bool, const TRetireRecordReportBaseColumn& aColumn) const
{
    const auto* other = dynamic_cast<const TRetireRecordBaseAccountColumn*>(&aColumn);
    return other && other->FAct == FAct;
}

TRetireReportRecordActIncome::TRetireReportRecordActIncome(TRetireGridReportActType aActType, engine::TRetireAccount* aAct, bool aRightLine,
                                                           engine::TRetireValuesTimePeriods* aValues, bool aIncludeExcessIncome)
    : TRetireRecordBaseAccountColumn(aActType, aAct, aValues), IncludeExcessIncome(aIncludeExcessIncome)
{
    RightLine = aRightLine;
}

QString TRetireReportRecordActIncome::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->IncomeByAccount(FAct, Include, Exclude, TaxType, IncludeExcessIncome)) : QString();
}

QString TRetireReportRecordActBalance::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->BalanceByAccount(FAct)) : QString();
}

QString TRetireReportRecordTotalIncome::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->IncomeByAccountType(engine::TRetireAccountTypes{}, Include, Exclude, TaxType, IncludeExcessIncome)) : QString();
}

QString TIgnoredIncome::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->IgnoredIncome()) : QString();
}

QString TRetireReportRecordShortfall::GetValue(int aIndex) const
{
    const engine::TRetireValuesTimePeriod* p = period(aIndex);
    return p ? MoneyCell(p->Shortfall()) : QString();
}

TReirtActGroupHeaderInfo& TRetireActBaseHeader::Add(int aGroupIdx, const QString& aCaption, bool aBottomLine, unsigned aFontColor,
                                                    float aWidth)
{
    auto info = std::make_unique<TReirtActGroupHeaderInfo>();
    info->GroupIdx = aGroupIdx;
    info->Caption = aCaption;
    info->BottomLine = aBottomLine;
    info->FontColor = aFontColor;
    info->Width = aWidth;
    FItems.push_back(std::move(info));
    return *FItems.back();
}

double TRetireActBaseHeader::TotalWidth() const
{
    double w = 0;
    for (const auto& i : FItems)
        w += i->Width;
    return w;
}

void TReirtActGroupHeaderInfoList::UpdateColumnWidths()
{
    GroupColumnWidths.clear();
    int counter = 0;
    double running = 0;
    QString line = QStringLiteral("0");
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        TReirtActGroupHeaderInfo& info = Items(i);
        info.IsFirstInRow = i == 0 || Items(i - 1).GroupIdx != info.GroupIdx;
        info.IsLastInRow = i == n - 1 || Items(i + 1).GroupIdx != info.GroupIdx;
        while (counter < info.GroupIdx) {
            GroupColumnWidths << line;
            running = 0;
            line = QStringLiteral("0");
            ++counter;
        }
        running += info.Width;
        line += QLatin1Char(',') + core::FloatToStr(running);
    }
    GroupColumnWidths << line;
}

void TReirtActSummaryHeaderInfoList::UpdateColumnWidths()
{
    std::vector<double> widths;
    for (const auto& i : FItems)
        widths.push_back(i->Width);
    ColumnWidths = CumulativeWidthsText(widths);
}

TRetireActGroupRecordInfo& TRetireActGroupRecordInfoList::Add(int aColumnCount, int aAccumValueCount, int aPrevColumnCount,
                                                              int aPrevRecordCount, const QString& aClmCommaText, double aClmTotalWidth,
                                                              double aClmsLastWidth)
{
    TRetireActGroupRecordInfo r;
    r.ColumnCount = aColumnCount;
    r.AccumValueCount = aAccumValueCount;
    r.PrevColumnCount = aPrevColumnCount;
    r.PrevRecordCount = aPrevRecordCount;
    r.ClmWidthsCommaText = aClmCommaText;
    r.ClmsTotalWidth = aClmTotalWidth;
    r.LastColumnWidth = aClmsLastWidth;
    FItems.push_back(r);
    return FItems.back();
}

int TRetireActGroupRecordInfoList::ColumnCount() const
{
    int n = 0;
    for (const auto& r : FItems)
        n += r.ColumnCount;
    return n;
}

double TRetireActGroupRecordInfoList::TotalWidth() const
{
    double w = 0;
    for (const auto& r : FItems)
        w += r.ClmsTotalWidth;
    return w;
}

} // namespace qarn::quickgap
