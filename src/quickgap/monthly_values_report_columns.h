// The columns of the printed retirement-years grid: each knows its three header lines, its
// printed width (inches) and the text of its cell for a period. The header and group lists
// turn widths into comma-separated cumulative positions for the page layout.
#pragma once

#include "core/money.h"
#include "engine/act_retire_months.h"
#include "plans/vocabulary/vocabulary_enums.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace qarn::engine {
class TRetireAccount;
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;
} // namespace qarn::engine

namespace qarn::quickgap {

enum class TRetireGridReportActType { rgratClient, rgratSpouse, rgratSavings, rgratKnownIncome, rgratLumpSum, rarSideFund, rgratTotals };
inline constexpr std::array<const char*, 7> RetireGridReportActTypeNames = {"Client",   "Spouse",    "Savings", "Known Income",
                                                                            "Lump Sum", "Side Fund", "Totals"};
enum class TRetireNeedValueType { rtvtClient, rtvtSpouse, rtvtClientAndSpouse, rtvtAll };

class TRetireRecordReportBaseColumn {
public:
    explicit TRetireRecordReportBaseColumn(engine::TRetireValuesTimePeriods* aValues) : FValues(aValues) {}
    virtual ~TRetireRecordReportBaseColumn() = default;
    TRetireRecordReportBaseColumn(const TRetireRecordReportBaseColumn&) = delete;
    TRetireRecordReportBaseColumn& operator=(const TRetireRecordReportBaseColumn&) = delete;

    // Creates a column with its header lines fixed from the header operations.
    template <class T, class... A> static std::unique_ptr<T> Make(A&&... aArgs)
    {
        auto c = std::make_unique<T>(std::forward<A>(aArgs)...);
        c->InitHeaders();
        return c;
    }

    virtual QString GetHeader1() const { return {}; }
    virtual QString GetHeader2() const { return {}; }
    virtual QString GetHeader3() const { return {}; }
    // The column's own printed width (inches).
    virtual double DefaultWidth() const = 0;
    // The printed width: the column's own, or the wider one the page layout gave it for a heading
    // or figures that would not show whole (0 goes back to the column's own).
    double Width() const { return FWidth > 0 ? FWidth : DefaultWidth(); }
    void SetWidth(double aWidth) { FWidth = aWidth; }
    virtual QString GetValue(int aIndex) const = 0;
    virtual bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const;
    // Need, account and total columns answer their group kind; others none.
    virtual int GroupKind() const { return 0; }

    void InitHeaders();
    engine::TRetireValuesTimePeriods* Values() const { return FValues; }
    // The projection makes its period lists anew on each calculation; the holder points the
    // column at the current one.
    void SetValues(engine::TRetireValuesTimePeriods* aValues) { FValues = aValues; }
    QString Header1, Header2, Header3;
    bool RightLine = false;
    unsigned BackColor = 0;
    bool BoldFont = false;

protected:
    // A money cell: thousands separators, no decimals, empty unless above 0.
    static QString MoneyCell(core::Money aValue);
    const engine::TRetireValuesTimePeriod* period(int aIndex) const;
    engine::TRetireValuesTimePeriods* FValues;

private:
    double FWidth = 0;
};

template <class T> class TReportColumnList {
public:
    void Add(std::unique_ptr<T> aColumn) { FItems.push_back(std::move(aColumn)); }
    int Count() const { return static_cast<int>(FItems.size()); }
    T& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// "0" then the running position after each width, three decimals at most: widths 0.4, 0.6 and
// 0.8 give "0,0.4,1,1.8".
QString CumulativeWidthsText(const std::vector<double>& aWidths);

class TRetireRecordReportBaseColumnList : public TReportColumnList<TRetireRecordReportBaseColumn> {
public:
    void UpdateColumnWidths();
    QString ColumnWidths;
};

// Row descriptions: year, date, ages, need.
class TRetireReportRecordHeaderColumn : public TRetireRecordReportBaseColumn {
public:
    using TRetireRecordReportBaseColumn::TRetireRecordReportBaseColumn;
    bool RightAlign = false;
};

class TRetireReportRecordYear : public TRetireReportRecordHeaderColumn {
public:
    using TRetireReportRecordHeaderColumn::TRetireReportRecordHeaderColumn;
    QString GetHeader3() const override { return QStringLiteral("Year"); }
    double DefaultWidth() const override { return 0.4; }
    QString GetValue(int aIndex) const override;
};

class TRetireReportRecordDate : public TRetireReportRecordHeaderColumn {
public:
    using TRetireReportRecordHeaderColumn::TRetireReportRecordHeaderColumn;
    QString GetHeader3() const override { return QStringLiteral("Date"); }
    double DefaultWidth() const override { return 0.6; }
    QString GetValue(int aIndex) const override;
    QString DateFormat = QStringLiteral("m/yyyy");
};

class TRetireReportRecordClientAge : public TRetireReportRecordHeaderColumn {
public:
    TRetireReportRecordClientAge(engine::TRetireValuesTimePeriods* aValues, const QString& aFirstName, bool aRightLine);
    QString GetHeader2() const override { return FFirstName + QStringLiteral("'s"); }
    QString GetHeader3() const override { return QStringLiteral("Age"); }
    double DefaultWidth() const override { return 0.6; }
    QString GetValue(int aIndex) const override;

protected:
    QString FFirstName;
    core::TClientSpouse FCS = core::TClientSpouse::csClient;
};

class TRetireReportRecordSpouseAge : public TRetireReportRecordClientAge {
public:
    TRetireReportRecordSpouseAge(engine::TRetireValuesTimePeriods* aValues, const QString& aFirstName);
};

class TRetireReportRecordClientSpouseAge : public TRetireReportRecordHeaderColumn {
public:
    TRetireReportRecordClientSpouseAge(engine::TRetireValuesTimePeriods* aValues, const QString& aClientName, const QString& aSpouseName)
        : TRetireReportRecordHeaderColumn(aValues), FClientName(aClientName), FSpouseName(aSpouseName)
    {}
    QString GetHeader1() const override { return FClientName + QStringLiteral("'s &"); }
    QString GetHeader2() const override { return FSpouseName + QStringLiteral("'s"); }
    QString GetHeader3() const override { return QStringLiteral("Age"); }
    double DefaultWidth() const override { return 0.75; }
    QString GetValue(int aIndex) const override;
    // The periods before a person retires carry no age: it comes from the birth date then, as the
    // chart shows it (a working spouse's "65/55" instead of "65/--").
    void SetBirthDates(core::DateTime aClient, core::DateTime aSpouse) { FBirthDates = {aClient, aSpouse}; }

private:
    QString FClientName, FSpouseName;
    std::array<core::DateTime, 2> FBirthDates{};
};

class TRetireReportRecordNeedBase : public TRetireReportRecordHeaderColumn {
public:
    TRetireReportRecordNeedBase(engine::TRetireValuesTimePeriods* aValues, TRetireNeedValueType aNeedType);
    QString GetHeader1() const override;
    QString GetHeader2() const override;
    double DefaultWidth() const override { return 0.8; }
    int GroupKind() const override { return 1; }
    TRetireNeedValueType NeedType() const { return FNeedType; }

protected:
    TRetireNeedValueType FNeedType;
};

class TRetireReportRecordNeedPerson : public TRetireReportRecordNeedBase {
public:
    TRetireReportRecordNeedPerson(engine::TRetireValuesTimePeriods* aValues, TRetireNeedValueType aNeedType, const QString& aPersonName)
        : TRetireReportRecordNeedBase(aValues, aNeedType), FPersonName(aPersonName)
    {}
    QString GetHeader3() const override;
    QString GetValue(int aIndex) const override;

private:
    QString FPersonName;
};

class TRetireReportRecordNeedSpecialTotal : public TRetireReportRecordNeedBase {
public:
    explicit TRetireReportRecordNeedSpecialTotal(engine::TRetireValuesTimePeriods* aValues)
        : TRetireReportRecordNeedBase(aValues, TRetireNeedValueType::rtvtClient)
    {}
    QString GetHeader3() const override { return QStringLiteral("Special Expenses"); }
    QString GetValue(int aIndex) const override;
};

class TRetireReportRecordNeedSpecialItem : public TRetireReportRecordNeedBase {
public:
    TRetireReportRecordNeedSpecialItem(engine::TRetireValuesTimePeriods* aValues, int aID, const QString& aName)
        : TRetireReportRecordNeedBase(aValues, TRetireNeedValueType::rtvtClient), FID(aID), FName(aName)
    {}
    QString GetHeader3() const override { return FName; }
    QString GetValue(int aIndex) const override;

private:
    int FID;
    QString FName;
};

// Account and total columns, under a group header.
class TRetireRecordBaseActColumn : public TRetireRecordReportBaseColumn {
public:
    TRetireRecordBaseActColumn(TRetireGridReportActType aActType, engine::TRetireValuesTimePeriods* aValues)
        : TRetireRecordReportBaseColumn(aValues), ActType(aActType)
    {
        RightLine = true;
    }
    virtual QString ActName() const = 0;
    TRetireGridReportActType ActType;
    int GroupIdx = -1;
};

using TRetireRecordBaseActColumns = TReportColumnList<TRetireRecordBaseActColumn>;

class TRetireRecordBaseAccountColumn : public TRetireRecordBaseActColumn {
public:
    TRetireRecordBaseAccountColumn(TRetireGridReportActType aActType, engine::TRetireAccount* aAct,
                                   engine::TRetireValuesTimePeriods* aValues)
        : TRetireRecordBaseActColumn(aActType, aValues), FAct(aAct)
    {}
    QString ActName() const override;
    engine::TRetireAccount* Account() const { return FAct; }
    int GroupKind() const override { return 2; }
    bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const override;

protected:
    engine::TRetireAccount* FAct;
};

class TRetireReportRecordActIncome : public TRetireRecordBaseAccountColumn {
public:
    TRetireReportRecordActIncome(TRetireGridReportActType aActType, engine::TRetireAccount* aAct, bool aRightLine,
                                 engine::TRetireValuesTimePeriods* aValues, bool aIncludeExcessIncome);
    QString GetHeader3() const override { return IncomeHeader; }
    double DefaultWidth() const override { return 0.8; }
    QString GetValue(int aIndex) const override;
    QString IncomeHeader = QStringLiteral("Income");
    plans::TRetireIncomeTaxType TaxType = plans::TRetireIncomeTaxType::rittAfterTax;
    engine::TRetireAccountRequestTypes Include, Exclude;
    bool IncludeExcessIncome;
};

class TRetireReportRecordActBalance : public TRetireRecordBaseAccountColumn {
public:
    using TRetireRecordBaseAccountColumn::TRetireRecordBaseAccountColumn;
    QString GetHeader3() const override { return QStringLiteral("Balance"); }
    double DefaultWidth() const override { return 0.8; }
    QString GetValue(int aIndex) const override;
};

class TRetireReportRecordBaseTotals : public TRetireRecordBaseActColumn {
public:
    explicit TRetireReportRecordBaseTotals(engine::TRetireValuesTimePeriods* aValues)
        : TRetireRecordBaseActColumn(TRetireGridReportActType::rgratTotals, aValues)
    {}
    QString ActName() const override { return QStringLiteral("Totals"); }
    double DefaultWidth() const override { return 0.8; }
    int GroupKind() const override { return 3; }
};

class TRetireReportRecordTotalIncome : public TRetireReportRecordBaseTotals {
public:
    TRetireReportRecordTotalIncome(engine::TRetireValuesTimePeriods* aValues, engine::TRetireAccountRequestTypes aInclude,
                                   engine::TRetireAccountRequestTypes aExclude, bool aIncludeExcess)
        : TRetireReportRecordBaseTotals(aValues), Include(aInclude), Exclude(aExclude), IncludeExcessIncome(aIncludeExcess)
    {}
    QString GetHeader3() const override { return QStringLiteral("Income"); }
    QString GetValue(int aIndex) const override;
    plans::TRetireIncomeTaxType TaxType = plans::TRetireIncomeTaxType::rittAfterTax;
    engine::TRetireAccountRequestTypes Include, Exclude;
    bool IncludeExcessIncome;
};

class TIgnoredIncome : public TRetireReportRecordBaseTotals {
public:
    using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
    QString GetHeader3() const override { return QStringLiteral("Ignored Income"); }
    QString GetValue(int aIndex) const override;
};

class TRetireReportRecordShortfall : public TRetireReportRecordBaseTotals {
public:
    using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
    QString GetHeader3() const override { return QStringLiteral("Shortfall"); }
    QString GetValue(int aIndex) const override;
};

// A group header of the printed grid.
class TReirtActGroupHeaderInfo {
public:
    QString Caption;
    unsigned FontColor = 0;
    float Width = 0;
    bool BottomLine = false;
    int GroupIdx = 0;
    bool IsLastInRow = false, IsFirstInRow = false;
    int IncGroupIdx() { return ++GroupIdx; }
    void IncWidth(float aWidth) { Width += aWidth; }
};

class TRetireActBaseHeader {
public:
    virtual ~TRetireActBaseHeader() = default;
    TReirtActGroupHeaderInfo& Add(int aGroupIdx, const QString& aCaption, bool aBottomLine, unsigned aFontColor, float aWidth);
    int Count() const { return static_cast<int>(FItems.size()); }
    TReirtActGroupHeaderInfo& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    double TotalWidth() const;
    virtual void UpdateColumnWidths() = 0;
    virtual void Clear() { FItems.clear(); }
    void Insert(int aIndex, const TReirtActGroupHeaderInfo& aInfo)
    {
        FItems.insert(FItems.begin() + aIndex, std::make_unique<TReirtActGroupHeaderInfo>(aInfo));
    }

protected:
    std::vector<std::unique_ptr<TReirtActGroupHeaderInfo>> FItems;
};

// One line of cumulative cell positions per group index, each starting at 0.
class TReirtActGroupHeaderInfoList : public TRetireActBaseHeader {
public:
    void UpdateColumnWidths() override;
    void Clear() override
    {
        TRetireActBaseHeader::Clear();
        GroupColumnWidths.clear();
    }
    QStringList GroupColumnWidths;
};

class TReirtActSummaryHeaderInfoList : public TRetireActBaseHeader {
public:
    void UpdateColumnWidths() override;
    void Clear() override
    {
        TRetireActBaseHeader::Clear();
        ColumnWidths.clear();
    }
    QString ColumnWidths;
};

struct TRetireActGroupRecordInfo {
    int AccumValueCount = 0, ColumnCount = 0, PrevRecordCount = 0, PrevColumnCount = 0;
    double ClmsTotalWidth = 0, LastColumnWidth = 0;
    QString ClmWidthsCommaText;
};

class TRetireActGroupRecordInfoList {
public:
    TRetireActGroupRecordInfo& Add(int aColumnCount, int aAccumValueCount, int aPrevColumnCount, int aPrevRecordCount,
                                   const QString& aClmCommaText, double aClmTotalWidth, double aClmsLastWidth);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TRetireActGroupRecordInfo& Items(int i) const { return FItems.at(static_cast<std::size_t>(i)); }
    int ColumnCount() const;
    double TotalWidth() const;
    void Clear() { FItems.clear(); }

private:
    std::vector<TRetireActGroupRecordInfo> FItems;
};

} // namespace qarn::quickgap
