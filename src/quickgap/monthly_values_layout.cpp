#include "quickgap/monthly_values_layout.h"

#include "core/format.h"
#include "engine/accounts/known_income_act.h"
#include "engine/accounts/lump_sum_act.h"
#include "engine/accounts/savings_act.h"
#include "engine/needs/custom_expenses.h"
#include "engine/needs/retire_need_base.h"
#include "engine/projection/retire_calcs.h"
#include "engine/projection/retire_person.h"
#include "engine/projection/side_fund_act.h"
#include "engine/retire_account.h"

#include <algorithm>
#include <typeinfo>

namespace qarn::quickgap {

using core::Money;
using core::TClientSpouse;
using settings::TRetireYearsGridRowHeaderAgeConfig;
using settings::TShowSpecialExpenses;
using Style = TMonthlyValueStyle;
using Footer = TMonthlyValuesFooter;

engine::TRetireValuesTimePeriods& DisplayedPeriods(engine::TRetireCalcs& aCalcs, plans::TRetireGridDisplayValues aValues)
{
    engine::TRetireSavingValues& v = aCalcs.RetireValues();
    switch (aValues) {
    case plans::TRetireGridDisplayValues::rgdvAnnual: return v.AnnualValues();
    case plans::TRetireGridDisplayValues::rgdvMonthly: return v.MonthlyValues();
    default: return v.MonthlyAvgs();
    }
}

std::vector<int> MonthlyValuesExpenseIDs(engine::TRetireCalcs& aCalcs)
{
    std::vector<int> ids;
    const engine::TRetireCustomExpenseItems& items = aCalcs.RetireValues().Averages().CustomExpenses();
    for (int i = 0; i < items.Count(); ++i)
        if (std::find(ids.begin(), ids.end(), items.Items(i).ID) == ids.end())
            ids.push_back(items.Items(i).ID);
    std::sort(ids.begin(), ids.end());
    if (ids.size() >= 2 && ids.front() == -1) {
        ids.erase(ids.begin());
        ids.push_back(-1);
    }
    return ids;
}

namespace {

// One build pass: appends value objects and their column descriptions side by side.
struct MonthlyValuesBuilder {
    engine::TRetireCalcs& calcs;
    engine::TRetireValuesTimePeriods* periods;
    const TMonthlyValuesLayoutOptions& options;
    TRetireGridBaseColumns& columns;
    TMonthlyValuesLayout layout;

    template <class T, class... A>
    T& add(QStringList aBands, const QString& aCaption, Style aStyle, bool aSum, Footer aFooter, A&&... aArgs)
    {
        T& item = columns.Add<T>(std::forward<A>(aArgs)...);
        item.Column = columns.Count() - 1;
        TMonthlyValueColumnInfo info;
        info.Bands = std::move(aBands);
        info.Caption = aCaption;
        info.Style = aStyle;
        info.SumFooter = aSum;
        layout.Columns.push_back(info);
        layout.Footers.push_back(aFooter);
        return item;
    }

    static bool keepsBalance(engine::TRetireAccount& a) { return a.HasRetireBalance() && a.MonthlyValues().HasBalance(); }
    static QString displayName(engine::TRetireAccount& a) { return a.ActShortName(0); }

    void addAccountColumns(engine::TRetireAccount& aAct, const QStringList& aBands, bool aCaptionFromAccount)
    {
        add<TRetireGridActIncome>(aBands, QStringLiteral("Income"), Style::styFixedIncome, true, Footer::mvfAccountIncome, &aAct, periods);
        const int income = columns.Count() - 1;
        if (keepsBalance(aAct))
            add<TRetireGridActBalance>(aBands, QStringLiteral("Balance"), Style::styBalance, false, Footer::mvfNone, &aAct, periods);
        else if (aCaptionFromAccount)
            layout.Columns[static_cast<std::size_t>(income)].Caption = displayName(aAct);
        if (!aAct.MonthlyValues().HasDist()) {
            layout.Columns[static_cast<std::size_t>(income)].Visible = false;
            layout.HiddenColumns.insert(income);
        }
    }

    void addRowHeaders()
    {
        const QStringList band{QString()};
        if (options.DebugMode && options.ShowYear)
            add<TRetireGridHeaderYear>(band, QStringLiteral("Year"), Style::styRowHeader, false, Footer::mvfNone, periods);
        if (options.ShowDate)
            add<TRetireGridHeaderDate>(band, QStringLiteral("Date"), Style::styRowHeader, false, Footer::mvfNone, periods);
        if (options.AgeOption == TRetireYearsGridRowHeaderAgeConfig::ryghacNoAgeClm)
            return;
        engine::TRetirePerson& client = calcs.Client();
        const bool spouse = calcs.HasSpouse();
        TRetireLifeExpectAgeFunction clientMax = [&client] { return client.RetireLifeExpectAgeCalc(); };
        TRetireLifeExpectAgeFunction spouseMax;
        if (spouse)
            spouseMax = [&s = calcs.Spouse()] { return s.RetireLifeExpectAgeCalc(); };
        const QString clientName = client.FirstName();
        const QString spouseName = spouse ? calcs.Spouse().FirstName() : QStringLiteral("N/A");
        if (options.AgeOption == TRetireYearsGridRowHeaderAgeConfig::ryghacClientSpouseOneClm && spouse) {
            add<TRetireGridHeaderClientSpouseAge>(band, QStringLiteral("%1/%2 Age").arg(clientName, spouseName), Style::styRowHeader, false,
                                                  Footer::mvfNone, periods, options.AgeDecimals, clientMax, spouseMax);
            return;
        }
        add<TRetireGridHeaderClientAge>(band, QStringLiteral("%1's Age").arg(clientName), Style::styRowHeader, false, Footer::mvfNone,
                                        periods, options.AgeDecimals, clientMax, spouseMax);
        if (spouse && options.AgeOption == TRetireYearsGridRowHeaderAgeConfig::ryghacClientSpouseTwoClms)
            add<TRetireGridHeaderSpouseAge>(band, QStringLiteral("%1's Age").arg(spouseName), Style::styRowHeader, false, Footer::mvfNone,
                                            periods, options.AgeDecimals, clientMax, spouseMax);
    }

    void addNeeds()
    {
        engine::TRetireIncomeModels& models = calcs.RetireValues().IncomeModels();
        const QStringList band{kMVBandIncomeNeeded};
        if (models.UseDollarModel() || options.ShowIncomeInOneColumn) {
            add<TRetireGridHeaderTotalNeedWithoutExcess>(band, QStringLiteral("Income Needed"), Style::styNeed, true, Footer::mvfTotalNeed,
                                                         periods, options.SpecialExpenses == TShowSpecialExpenses::sseInIneed);
        } else {
            add<TRetireGridHeaderClientNeed>(band, calcs.Client().FirstName(), Style::styNeed, true, Footer::mvfClientNeed, periods);
            if (calcs.HasSpouse())
                add<TRetireGridHeaderSpouseNeed>(band, calcs.Spouse().FirstName(), Style::styNeed, true, Footer::mvfSpouseNeed, periods);
        }
        engine::TRetireNeedBase* model = models.ActiveModel();
        if (!model || !model->HasCustomExpenses())
            return;
        if (options.SpecialExpenses == TShowSpecialExpenses::sseSingleColumn) {
            add<TRetireGridHeaderTotalCustomExpenses>(band, QStringLiteral("Special Expenses"), Style::styNeed, true,
                                                      Footer::mvfSpecialExpenses, periods);
        } else if (options.SpecialExpenses == TShowSpecialExpenses::sseColumnPerExpense) {
            for (int id : MonthlyValuesExpenseIDs(calcs)) {
                const engine::TRetireCustomExpense* e = id == -1 ? nullptr : model->CustomExpenses().ByID(id);
                const QString caption = id == -1 ? QStringLiteral("Life Expect. Balance") : (e ? e->Name() : QString());
                add<TRetireGridHeaderCustomExpense>(band, caption, Style::styNeed, true, Footer::mvfExpense, periods, id);
            }
        }
    }

    void addOwnerBands()
    {
        for (int c = 0; c < calcs.PersonCount(); ++c) {
            engine::TRetirePerson& p = calcs.Persons(c);
            const QString owner = p.FirstName().isEmpty() ? QString::fromLatin1(c == 0 ? "Client" : "Spouse") : p.FirstName();
            for (engine::TRetireAccount* a : p.Accounts())
                if (a->Active() && a->ActHasDist() && !engine::TRetireCalcs::IsOtherAct(*a))
                    addAccountColumns(*a, {kMVBandIncomes, owner, displayName(*a)}, false);
        }
    }

    void addGroupBands()
    {
        bool savingsShown = false;
        for (engine::TSavingsAct* a : calcs.SavingsActs())
            savingsShown = savingsShown || (a->Active() && (keepsBalance(*a) || a->MonthlyValues().HasDist()));
        if (savingsShown)
            for (engine::TSavingsAct* a : calcs.SavingsActs())
                if (a->Active())
                    addAccountColumns(*a, {kMVBandIncomes, QStringLiteral("Savings Accounts"), a->Name()}, false);
        for (engine::TKnownIncomeAct* a : calcs.KnownIncomeActs())
            if (a->Active())
                addAccountColumns(*a, {kMVBandIncomes, QStringLiteral("Known Incomes")}, true);
        for (engine::TLumpSumAct* a : calcs.LumpSumActs())
            if (a->Active())
                addAccountColumns(*a, {kMVBandIncomes, QStringLiteral("Lump Sums")}, true);
        engine::TRetireValuesMonthlyMonies& months = calcs.RetireValues().MonthlyValues();
        if (months.HasSideFundBalance() || months.HasSidefundIncome()) {
            engine::TRetireSideFundAct& side = calcs.RetireValues().SideFundAct();
            const QStringList band{kMVBandIncomes, QStringLiteral("Side Fund")};
            add<TRetireGridSideFundIncome>(band, QStringLiteral("Income"), Style::styFixedIncome, true, Footer::mvfAccountIncome, &side,
                                           periods);
            add<TRetireGridSideFundBalance>(band, QStringLiteral("Balance"), Style::styBalance, false, Footer::mvfNone, &side, periods);
        }
    }

    void addTotals()
    {
        const QStringList band{kMVBandTotals};
        add<TRetireGridTotalIncome>(band, QStringLiteral("Income"), Style::styTotalIncome, true, Footer::mvfTotalIncome, periods);
        layout.TotalIncomeColumn = columns.Count() - 1;
        if (MonthlyValuesWantIgnoredIncome(calcs, options.IgnoredIncomeColumn)) {
            add<TRetireGridIgnoredIncome>(band, QStringLiteral("Ignored Income"), Style::styNone, true, Footer::mvfNone, periods);
            layout.IgnoredIncomeColumn = columns.Count() - 1;
        }
        add<TRetireGridShortfall>(band, QStringLiteral("Shortfall"), Style::styShortfall, true, Footer::mvfShortfall, periods);
    }

    void build()
    {
        addRowHeaders();
        addNeeds();
        addOwnerBands();
        addGroupBands();
        addTotals();
        UpdateMonthlyValuesVisibleColumns(options, columns, layout);
        columns.Init1();
    }
};

// What identifies a column for the keep-or-rebuild question.
QString monthlyValuesSignature(const TRetireGridValueBase& aItem, const TMonthlyValueColumnInfo& aInfo)
{
    QString s = QString::fromLatin1(typeid(aItem).name());
    s += QStringLiteral("|%1|").arg(reinterpret_cast<quintptr>(aItem.Act()));
    if (const auto* e = dynamic_cast<const TRetireGridHeaderCustomExpense*>(&aItem))
        s += QString::number(e->ID());
    if (const auto* n = dynamic_cast<const TRetireGridHeaderTotalNeedWithoutExcess*>(&aItem))
        s += n->IncludeSpecialExpenses() ? QLatin1Char('S') : QLatin1Char('-');
    s += QLatin1Char('|') + aInfo.Bands.join(QLatin1Char('/')) + QLatin1Char('|') + aInfo.Caption;
    return s;
}

} // namespace

TMonthlyValuesLayout BuildMonthlyValuesLayout(engine::TRetireCalcs& aCalcs, engine::TRetireValuesTimePeriods& aPeriods,
                                              const TMonthlyValuesLayoutOptions& aOptions, TRetireGridBaseColumns& aColumns)
{
    aColumns.Clear();
    MonthlyValuesBuilder b{aCalcs, &aPeriods, aOptions, aColumns, {}};
    b.build();
    return std::move(b.layout);
}

bool MonthlyValuesNeedRebuild(engine::TRetireCalcs& aCalcs, engine::TRetireValuesTimePeriods& aPeriods,
                              const TMonthlyValuesLayoutOptions& aOptions, const TRetireGridBaseColumns& aColumns,
                              const TMonthlyValuesLayout& aLayout)
{
    if (aColumns.Count() == 0 || static_cast<int>(aLayout.Columns.size()) != aColumns.Count())
        return true;
    TRetireGridBaseColumns fresh;
    const TMonthlyValuesLayout wanted = BuildMonthlyValuesLayout(aCalcs, aPeriods, aOptions, fresh);
    if (fresh.Count() != aColumns.Count() || wanted.HiddenColumns != aLayout.HiddenColumns)
        return true;
    for (int i = 0; i < fresh.Count(); ++i)
        if (monthlyValuesSignature(fresh.Items(i), wanted.Columns[static_cast<std::size_t>(i)]) !=
            monthlyValuesSignature(aColumns.Items(i), aLayout.Columns[static_cast<std::size_t>(i)]))
            return true;
    return false;
}

void UpdateMonthlyValuesVisibleColumns(const TMonthlyValuesLayoutOptions& aOptions, const TRetireGridBaseColumns& aColumns,
                                       TMonthlyValuesLayout& aLayout)
{
    const bool balances = aOptions.AccountColumns == 0 || aOptions.AccountColumns == 2;
    const bool incomes = aOptions.AccountColumns == 0 || aOptions.AccountColumns == 1;
    for (int i = 0; i < aColumns.Count() && i < static_cast<int>(aLayout.Columns.size()); ++i) {
        const TRetireGridValueBase& item = aColumns.Items(i);
        if (item.IsHeader() || aLayout.HiddenColumns.count(i))
            continue;
        aLayout.Columns[static_cast<std::size_t>(i)].Visible = item.IsBalance() ? balances : incomes;
    }
    if (aLayout.TotalIncomeColumn >= 0 && aLayout.TotalIncomeColumn < static_cast<int>(aLayout.Columns.size()))
        aLayout.Columns[static_cast<std::size_t>(aLayout.TotalIncomeColumn)].Visible = incomes && aOptions.TotalIncomeColumn;
}

bool MonthlyValuesHaveExcessIncome(engine::TRetireCalcs& aCalcs)
{
    engine::TRetireSavingValues& v = aCalcs.RetireValues();
    return v.MonthlyValues().HasSideFundBalance() || v.Averages().IgnoredIncome() > Money();
}

bool MonthlyValuesWantIgnoredIncome(engine::TRetireCalcs& aCalcs, bool aChecked)
{
    return aChecked && aCalcs.Settings().HandleExcessIncome() != plans::TRetireHandleExcessIncome::rheiDepositSideFund &&
           aCalcs.RetireValues().Averages().IgnoredIncome() > Money();
}

QString MonthlyValuesFooterText(engine::TRetireCalcs& aCalcs, const TMonthlyValuesLayout& aLayout, const TRetireGridBaseColumns& aColumns,
                                int aColumn, const TMonthlyValueDataSource& aSource)
{
    if (aColumn < 0 || aColumn >= aColumns.Count() || aColumn >= static_cast<int>(aLayout.Footers.size()))
        return QStringLiteral("N/A");
    const engine::TRetireAverageValuesTimePeriod& totals = aCalcs.RetireValues().Totals();
    const TRetireGridValueBase& item = aColumns.Items(aColumn);
    const auto money = [](Money v) { return core::FormatCurr(QStringLiteral("$,0"), v); };
    switch (aLayout.Footers[static_cast<std::size_t>(aColumn)]) {
    case Footer::mvfAccountIncome: {
        TRetireAccountRequestTypes include, exclude;
        if (const auto* income = dynamic_cast<const TRetireGridBaseActIncome*>(&item)) {
            include = income->IncludeTypes;
            exclude = income->ExcludeTypes;
        }
        return money(totals.IncomeByAccount(item.Act(), include, exclude, aSource.TaxType(), aSource.IncludeExcessIncome()));
    }
    case Footer::mvfTotalNeed: {
        const auto* need = dynamic_cast<const TRetireGridHeaderTotalNeedWithoutExcess*>(&item);
        Money v = totals.TotalNeed();
        if (need && !need->IncludeSpecialExpenses())
            v -= totals.CustomExpenses().TotalExpense();
        return money(v);
    }
    case Footer::mvfClientNeed: return money(totals.GetNeed(TClientSpouse::csClient));
    case Footer::mvfSpouseNeed: return money(totals.GetNeed(TClientSpouse::csSpouse));
    case Footer::mvfSpecialExpenses: return money(totals.CustomExpenses().TotalExpense());
    case Footer::mvfExpense: {
        const auto* e = dynamic_cast<const TRetireGridHeaderCustomExpense*>(&item);
        return money(e ? totals.CustomExpenses().GetByID(e->ID()) : Money());
    }
    case Footer::mvfTotalIncome: {
        // The column's own request types and excess choice, so the footer agrees with its cells.
        const auto* total = dynamic_cast<const TRetireGridTotalIncome*>(&item);
        return money(total ? totals.IncomeByAccountType(engine::TRetireAccountTypes{}, total->IncludeTypes, total->ExcludeTypes,
                                                        aSource.TaxType(), aSource.IncludeExcessIncome())
                           : totals.GetTotalIncome({}, {}, aSource.TaxType()));
    }
    case Footer::mvfShortfall: return money(totals.Shortfall());
    case Footer::mvfNone: break;
    }
    // No text of its own: the plain sum of the cells.
    return money(aSource.ColumnSum(aColumn));
}

} // namespace qarn::quickgap
