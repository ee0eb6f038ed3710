#include "settings/withdrawal_priority.h"

#include <spdlog/spdlog.h>

namespace qarn::settings {

using plans::TRetireTaxWiseDistPriority;

namespace {
const char* const kTaxWiseNames[] = {"rtwdpFullyTaxable", "rtwdpNonTaxable", "rtwdpCapGains", "rtwdpPartiallyTaxable"};
const char* const kMethodNames[] = {"twdpmIgnoreBrackets", "twdpmAtOrBelowValue", "twdpmAboveValue"};
const QString kItem = QStringLiteral("Item_");
const QString kCount = QStringLiteral("Count");

template <typename List> void writeList(core::MemIni& ini, const QString& section, const List& list)
{
    ini.WriteInteger(section, kCount, static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i)
        ini.WriteInteger(section, kItem + QString::number(i), static_cast<int>(list[i]) & 0x7F);
}
} // namespace

void TTaxNeutralDistPriroties::Add(std::initializer_list<TRetireTaxNeutralDistPriority> values)
{
    for (auto v : values)
        if (v != TRetireTaxNeutralDistPriority::rtndpIncomeAnnuity && !contains(v))
            append(v);
}

void TTaxNeutralDistPriroties::AddDefaultItems()
{
    clear();
    Add({TRetireTaxNeutralDistPriority::rtndpSideFund, TRetireTaxNeutralDistPriority::rtndpLowerRetireROR,
         TRetireTaxNeutralDistPriority::rtndpLowerRetireBalance});
}

TRetirePayoutMethods::TRetirePayoutMethods()
{
    for (int i = 0; i < plans::EnumCount<TRetirePayoutMethod>(); ++i) {
        const auto m = static_cast<TRetirePayoutMethod>(i);
        if (m != TRetirePayoutMethod::rpmAnnuitize && m != TRetirePayoutMethod::rpmTSPAnnuity &&
            m != TRetirePayoutMethod::rpmMarketResponsive)
            append(m);
    }
}

void TTaxWiseDistPriorities::AssignDefaultItems()
{
    clear();
    using P = TRetireTaxWiseDistPriority;
    if (FMethod == TTaxWiseDistPrioirtyMethod::twdpmAboveValue)
        Add({P::rtwdpNonTaxable, P::rtwdpCapGains, P::rtwdpPartiallyTaxable, P::rtwdpFullyTaxable});
    else
        Add({P::rtwdpFullyTaxable, P::rtwdpPartiallyTaxable, P::rtwdpCapGains, P::rtwdpNonTaxable});
    AddMissingItems();
}

void TTaxWiseDistPriorities::AddMissingItems()
{
    for (int i = 0; i < plans::EnumCount<TRetireTaxWiseDistPriority>(); ++i)
        if (!contains(static_cast<TRetireTaxWiseDistPriority>(i)))
            append(static_cast<TRetireTaxWiseDistPriority>(i));
}

void TTaxWiseDistPriorities::Add(std::initializer_list<TRetireTaxWiseDistPriority> values)
{
    for (auto v : values)
        if (!contains(v))
            append(v);
}

void TTaxWiseDistPriorities::Assign(const TTaxWiseDistPriorities& other, bool aCheckAlLExist)
{
    QList::operator=(other);
    if (aCheckAlLExist)
        AddMissingItems();
}

QString TTaxWiseDistPriorities::CommaText() const
{
    QString text;
    for (auto v : *this)
        text += QString::fromLatin1(kTaxWiseNames[static_cast<int>(v)]) + QLatin1Char(',');
    return text;
}

TTaxWiseBaseActTypeDistOrder::TTaxWiseBaseActTypeDistOrder()
    : FPriorities{TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmIgnoreBrackets),
                  TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmAtOrBelowValue),
                  TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmAboveValue)},
      FAllowed{TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmIgnoreBrackets),
               TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmAtOrBelowValue),
               TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod::twdpmAboveValue)}
{}

void TTaxWiseBaseActTypeDistOrder::Assign(const TTaxWiseBaseActTypeDistOrder& other)
{
    for (int i = 0; i < PriorityCount; ++i) {
        FPriorities[i].Assign(other.FPriorities[i], true);
        FAllowed[i].Assign(other.FAllowed[i], false);
    }
}

void TRetireActDistPriority::LoadFromIni(const core::MemIni& ini)
{
    // Tax-neutral criteria: unusable or repeated items are skipped; nothing usable gives the defaults.
    TaxNeutral.Priorities.clear();
    const QString neutral = QStringLiteral("GapTaxNeutralActDistPriority");
    if (ini.ValueExists(neutral, kCount)) {
        const int count = ini.ReadInteger(neutral, kCount, 0);
        for (int i = 0; i < count; ++i) {
            const int v = ini.ReadInteger(neutral, kItem + QString::number(i), -1);
            if (v >= 0 && v < kTaxNeutralDistPriorityCount)
                TaxNeutral.Priorities.Add({static_cast<TRetireTaxNeutralDistPriority>(v)});
        }
    }
    if (TaxNeutral.Priorities.isEmpty())
        TaxNeutral.Priorities.AddDefaultItems();

    // Payout methods: the stored order moves methods of the list to their stored places.
    TaxNeutral.PayoutMethodPriority = TRetirePayoutMethods();
    TRetirePayoutMethods& methods = TaxNeutral.PayoutMethodPriority;
    const QString payout = QStringLiteral("GapTaxNeutralDistPayoutMethod");
    const int payoutCount = ini.ReadInteger(payout, kCount, 0);
    for (int i = 0; i < payoutCount; ++i) {
        const int v = ini.ReadInteger(payout, kItem + QString::number(i), -1);
        if (v < 0 || v >= plans::EnumCount<TRetirePayoutMethod>())
            continue;
        const qsizetype at = methods.indexOf(static_cast<TRetirePayoutMethod>(v));
        if (at >= 0 && at != i && i < methods.size())
            methods.move(at, i);
    }

    for (int n = 0; n < TTaxWiseBaseActTypeDistOrder::PriorityCount; ++n) {
        const auto method = static_cast<TTaxWiseDistPrioirtyMethod>(n);
        TTaxWiseDistPriorities& priority = TaxWise.ActTypeConfig.GetPriority(method);
        priority.AssignDefaultItems();
        const QString ps = QStringLiteral("GapTaxWiseActDistPriority_%1").arg(n);
        const int count = ini.ReadInteger(ps, kCount, static_cast<int>(priority.size()));
        int j = 0;
        for (int i = 0; i < count; ++i) {
            const int v = ini.ReadInteger(ps, kItem + QString::number(i), -1);
            if (v < 0 || v > 3)
                continue;
            const qsizetype at = priority.indexOf(static_cast<TRetireTaxWiseDistPriority>(v));
            if (at >= 0 && at != j && j < priority.size())
                priority.move(at, j);
            ++j;
        }
        TTaxWiseDistPriorities& allowed = TaxWise.ActTypeConfig.GetAllowDist(method);
        allowed.clear();
        const QString as = QStringLiteral("GapTaxWiseActDistAllowed_%1").arg(n);
        if (ini.SectionExists(as)) {
            const int allowedCount = ini.ReadInteger(as, kCount, 0);
            for (int i = 0; i < allowedCount; ++i) {
                const int v = ini.ReadInteger(as, kItem + QString::number(i), -1);
                if (v >= 0 && v <= 3)
                    allowed.Add({static_cast<TRetireTaxWiseDistPriority>(v)});
            }
        } else {
            allowed.AddMissingItems();
        }
        spdlog::debug("Sort order for {}: {}", kMethodNames[n], priority.CommaText().toStdString());
    }
}

void TRetireActDistPriority::SaveToIni(core::MemIni& ini) const
{
    writeList(ini, QStringLiteral("GapTaxNeutralActDistPriority"), TaxNeutral.Priorities);
    writeList(ini, QStringLiteral("GapTaxNeutralDistPayoutMethod"), TaxNeutral.PayoutMethodPriority);
    for (int n = 0; n < TTaxWiseBaseActTypeDistOrder::PriorityCount; ++n) {
        const auto method = static_cast<TTaxWiseDistPrioirtyMethod>(n);
        const QString ps = QStringLiteral("GapTaxWiseActDistPriority_%1").arg(n);
        ini.EraseSection(ps);
        writeList(ini, ps, TaxWise.ActTypeConfig.GetPriority(method));
        writeList(ini, QStringLiteral("GapTaxWiseActDistAllowed_%1").arg(n), TaxWise.ActTypeConfig.GetAllowDist(method));
    }
}

} // namespace qarn::settings
