#include "paycheck/pay_projection_ctw_text.h"

#include "core/format.h"
#include "core/number_text.h"

#include <cmath>

namespace qarn::paycheck {

QString CTWYearsText(double y)
{
    if (y == 0)
        return QStringLiteral("Today");
    const double whole = std::trunc(y);
    const double f = y - whole;
    const QString n = QString::number(static_cast<long long>(whole));
    auto near = [f](double aTo) { return std::abs(f - aTo) <= 0.0099; };
    if (near(0.5))
        return (y > 1 ? n : QString()) + QStringLiteral("½");
    if (near(0.25))
        return n + QStringLiteral("¼");
    if (near(0.75))
        return n + QStringLiteral("¾");
    return core::TrimmedValue(y, 4);
}

std::vector<int> CTWPrintedRows(int aRowCount)
{
    std::vector<int> rows{0, 1, 2, 4, 6, 10};
    while (!rows.empty() && rows.back() >= aRowCount)
        rows.pop_back();
    if (!rows.empty())
        rows.back() = aRowCount - 1;
    return rows;
}

QString CTWChangePhrase(const QString& aFrom, const QString& aTo, const QString& aPlanName, bool aRoth)
{
    return core::Format(QStringLiteral("%s to %s for the %s %s account"),
                        {aFrom, aTo, aPlanName, aRoth ? QStringLiteral("Roth ") : QString()})
        .replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString CTWDescription(const QStringList& aPhrases, double aAccumROR)
{
    if (aPhrases.isEmpty())
        return QStringLiteral("There are not changes to the retirement accounts and therefore no cost to wait is illustrated below.");
    QString joined = aPhrases.first();
    for (int i = 1; i < aPhrases.size(); ++i)
        joined += QStringLiteral(", ") + (i == aPhrases.size() - 1 ? QStringLiteral("and ") : QString()) + aPhrases[i];
    return core::Format(
        QStringLiteral("If the account is to earn %s until retirement, what will hypothetically occur if the decision is made to "
                       "wait before changing the client's contributions from %s? Two questions may be asked: (1) What effect "
                       "will waiting  have on the retirement account value at retirement?; and (2) What effect will waiting "
                       "have on the income during retirement? \"Cost of Waiting\" reflects the cost of waiting before changing "
                       "from their current retirement contributions to the illustrated contributions."),
        {core::TrimmedPercent(aAccumROR, 4), joined});
}

} // namespace qarn::paycheck
