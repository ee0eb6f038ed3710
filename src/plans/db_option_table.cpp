#include "plans/db_option_table.h"

#include "core/mem_ini.h"
#include "plans/db_plan_options.h"
#include "plans/pension_plan.h"
#include "plans/vocabulary/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace qarn::plans {

namespace {
struct Bracket {
    int low = -1, high = -1;
    int extent = dboteNone;
    float fraction = 0;
};

Bracket bracket(const std::vector<int>& axis, float x)
{
    Bracket b;
    const int n = static_cast<int>(axis.size());
    if (n == 0)
        return b;
    if (n == 1) { // a single entry answers every age as an exact hit
        b.low = b.high = 0;
        return b;
    }
    if (x < axis[0]) {
        b = {0, 1, dboteBelow, 0};
    } else if (x > axis[n - 1]) {
        b = {n - 2, n - 1, dboteAbove, 0};
    } else {
        for (int j = 1; j < n; ++j)
            if (axis[j - 1] <= x && x <= axis[j]) {
                b = {j - 1, j, dboteNone, 0};
                break;
            }
        if (std::fabs(x - axis[b.low]) <= 0.01f)
            b.high = b.low;
        else if (std::fabs(x - axis[b.high]) <= 0.01f)
            b.low = b.high;
    }
    const float span = static_cast<float>(axis[b.high] - axis[b.low]);
    b.fraction = span > 0 ? (x - static_cast<float>(axis[b.low])) / span : 0.0f;
    return b;
}

float roundTo(float v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * scale) / scale);
}

// Names the plan and option the table belongs to, as every plan error does.
[[noreturn]] void throwTableError(const TDBPlanOption* option, const QString& message)
{
    const TDBPlan* plan = option ? option->Plan() : nullptr;
    throw ERetirePlanException(QStringLiteral("%1 [%2]: %3 %4")
                                   .arg(plan ? plan->PlanName : QString())
                                   .arg(plan ? plan->PlanID : -1)
                                   .arg(option ? option->Name : QString())
                                   .arg(message));
}

// Ages run from 0 to about 120 (offsets both ways): far more is a damaged file.
constexpr std::size_t kMaxOptionTableAges = 1000;

std::vector<int> intItems(const QString& text, int minimum)
{
    std::vector<int> out;
    for (const QString& item : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int v = item.trimmed().toInt(&ok);
        if (ok && v >= minimum)
            out.push_back(v);
    }
    return out;
}

QString joinInts(const std::vector<int>& v)
{
    QStringList parts;
    for (int i : v)
        parts << QString::number(i);
    return parts.join(QLatin1Char(','));
}
} // namespace

bool TDBPlanOptionTable::usesOffsets() const
{
    const TDBPlan* plan = FOption ? FOption->Plan() : nullptr;
    return plan && plan->SurvivorBenefitTableMethod == TDBSurvivorBenefitTableMethod::dbsbtmAgeOffset;
}

void TDBPlanOptionTable::size() { FValues.assign(FClientAges.size(), std::vector<float>(static_cast<std::size_t>(columns()), 0.0f)); }

void TDBPlanOptionTable::Assign(const TDBPlanOptionTable& o)
{
    if (&o == this)
        return;
    TranslateMethod = o.TranslateMethod;
    FClientAges = o.FClientAges, FSpouseAges = o.FSpouseAges, FOffsetAges = o.FOffsetAges;
    RequiresSpouseDOB = o.RequiresSpouseDOB;
    FValues = o.FValues;
    size();
    for (std::size_t r = 0; r < FValues.size() && r < o.FValues.size(); ++r)
        for (std::size_t c = 0; c < FValues[r].size() && c < o.FValues[r].size(); ++c)
            FValues[r][c] = o.FValues[r][c];
}

void TDBPlanOptionTable::Clear()
{
    std::fill(FClientAges.begin(), FClientAges.end(), 0);
    std::fill(FSpouseAges.begin(), FSpouseAges.end(), 0);
    std::fill(FOffsetAges.begin(), FOffsetAges.end(), 0);
    for (auto& row : FValues)
        std::fill(row.begin(), row.end(), 0.0f);
}

void TDBPlanOptionTable::LoadFromINIFile(const core::MemIni& aIF, const QString& aSection)
{
    Clear();
    const int version = aIF.ReadInteger(aSection, QStringLiteral("VERSION"), 0);
    if (version != 1) {
        throwTableError(FOption, QStringLiteral("Incorrect Custom DB Option Version (%1, %2)").arg(version).arg(1));
    }
    RequiresSpouseDOB = aIF.ReadBool(aSection, QStringLiteral("OptionRequiresSpouseDOB"), true);
    FClientAges = intItems(aIF.ReadString(aSection, QStringLiteral("ClientAges"), QString()), 0);
    const bool offsets = usesOffsets();
    std::vector<int> axis;
    if (RequiresSpouseDOB)
        axis = intItems(aIF.ReadString(aSection, offsets ? QStringLiteral("AgeOffsets") : QStringLiteral("SpouseAges"), QString()),
                        -999998);
    // A damaged plan file must not make the grid (ages by ages) exhaust memory.
    if (FClientAges.size() > kMaxOptionTableAges || axis.size() > kMaxOptionTableAges) {
        const std::size_t clientAges = FClientAges.size();
        FClientAges.clear();
        size();
        throwTableError(FOption, QStringLiteral("Custom DB Option table has too many ages (%1 by %2, at most %3)")
                                     .arg(clientAges)
                                     .arg(axis.size())
                                     .arg(kMaxOptionTableAges));
    }
    if (RequiresSpouseDOB) {
        const TDBPlan* plan = FOption ? FOption->Plan() : nullptr;
        if (offsets && (!plan || plan->MirrorOffsetAges)) {
            const std::size_t n = axis.size();
            for (std::size_t i = 0; i < n; ++i)
                if (axis[i] > 0 && std::find(axis.begin(), axis.end(), -axis[i]) == axis.end())
                    axis.push_back(-axis[i]);
        }
        std::sort(axis.begin(), axis.end());
    } else {
        axis = {offsets ? 0 : 1};
    }
    (offsets ? FOffsetAges : FSpouseAges) = axis;
    size();
    auto number = [](const QString& s) {
        bool ok = false;
        const double v = s.trimmed().toDouble(&ok);
        return ok ? v : 0.0;
    };
    if (!offsets) {
        for (std::size_t i = 0; i < FClientAges.size(); ++i) {
            const QStringList items =
                aIF.ReadString(aSection, QStringLiteral("OptionValues%1").arg(FClientAges[i]), QString()).split(QLatin1Char(','));
            for (int j = 0; j < std::min<int>(items.size(), columns()); ++j)
                FValues[i][j] = static_cast<float>(number(items[j]) * 0.01);
        }
    } else {
        for (int k = 0; k < columns(); ++k) {
            const QStringList items =
                aIF.ReadString(aSection, QStringLiteral("OffsetValues%1").arg(FOffsetAges[k]), QString()).split(QLatin1Char(','));
            for (int j = 0; j < std::min<int>(items.size(), static_cast<int>(FClientAges.size())); ++j)
                FValues[j][k] = static_cast<float>(number(items[j]) * 0.01);
        }
    }
}

void TDBPlanOptionTable::SaveToINIFile(core::MemIni& aIF, const QString& aSection) const
{
    aIF.WriteInteger(aSection, QStringLiteral("VERSION"), 1);
    aIF.WriteBool(aSection, QStringLiteral("OptionRequiresSpouseDOB"), RequiresSpouseDOB);
    aIF.WriteString(aSection, QStringLiteral("ClientAges"), joinInts(FClientAges));
    const bool offsets = usesOffsets();
    aIF.WriteString(aSection, offsets ? QStringLiteral("AgeOffsets") : QStringLiteral("SpouseAges"), joinInts(secondAxis()));
    auto fmt = [](float v) { return QString::number(static_cast<double>(v) * 100, 'f', 2); };
    if (!offsets) {
        for (std::size_t i = 0; i < FClientAges.size(); ++i) {
            QStringList parts;
            for (float v : FValues[i])
                parts << fmt(v);
            aIF.WriteString(aSection, QStringLiteral("OptionValues%1").arg(FClientAges[i]), parts.join(QLatin1Char(',')));
        }
    } else {
        for (int k = 0; k < columns(); ++k) {
            QStringList parts;
            for (std::size_t j = 0; j < FClientAges.size(); ++j)
                parts << fmt(FValues[j][k]);
            aIF.WriteString(aSection, QStringLiteral("OffsetValues%1").arg(FOffsetAges[k]), parts.join(QLatin1Char(',')));
        }
    }
}

float TDBPlanOptionTable::GetPercent(float aClientAge, float aSpouseAge, int& aMsgType, int& aClientProblemAge,
                                     int& aSpouseProblemAge) const
{
    aClientProblemAge = 0;
    aSpouseProblemAge = 0;
    const Bracket r = bracket(FClientAges, aClientAge);
    if (r.low < 0)
        return -1;
    const TDBPlanOptions* options = FOption ? FOption->Options() : nullptr;
    const int decimals = options ? options->NumDecOptionGrid + 2 : 6;
    auto dataError = [&](int row, int column) {
        aMsgType = dbotwmtDataError;
        aClientProblemAge = FClientAges[row];
        aSpouseProblemAge = RequiresSpouseDOB ? secondAxis()[column] : 0;
        return -1.0f;
    };
    if (!RequiresSpouseDOB) {
        const float e0 = FValues[r.low][0];
        if (r.low == r.high)
            return roundTo(e0, decimals);
        const float e1 = FValues[r.high][0];
        aMsgType = dbotwmtNone;
        if (e0 < 0)
            return dataError(r.low, 0);
        if (e1 < 0)
            return dataError(r.high, 0);
        aMsgType = r.extent == dboteBelow ? dbotwmtClientBelow : r.extent == dboteAbove ? dbotwmtClientAbove : dbotwmtNone;
        return roundTo(e0 + (e1 - e0) * r.fraction, decimals);
    }
    if (aSpouseAge <= 0)
        return -1;
    float y = aSpouseAge;
    if (usesOffsets()) {
        const TDBPlan* plan = FOption ? FOption->Plan() : nullptr;
        y = std::trunc(aClientAge - aSpouseAge);
        if (plan && plan->SurvivorBenefitOffsetAgeMethod == TDBSurvivorBenefitOffsetAgeMethod::dbsboaNegativeYounger)
            y = -y;
    }
    const Bracket c = bracket(secondAxis(), y);
    if (c.low < 0)
        return -1;
    const float e00 = FValues[r.low][c.low];
    if (r.low == r.high && c.low == c.high && e00 > 0)
        return roundTo(e00, decimals);
    const float e10 = FValues[r.high][c.low], e01 = FValues[r.low][c.high], e11 = FValues[r.high][c.high];
    aMsgType = dbotwmtNone;
    if (e00 < 0)
        return dataError(r.low, c.low);
    if (e10 < 0)
        return dataError(r.high, c.low);
    if (e01 < 0)
        return dataError(r.low, c.high);
    if (e11 < 0)
        return dataError(r.high, c.high);
    const float fc = r.fraction, fs = c.fraction;
    const float a = e00 + (e10 - e00) * fc, b = e01 + (e11 - e01) * fc;
    const float first = a + (b - a) * fs;
    const float cc = e00 + (e01 - e00) * fs, d = e10 + (e11 - e10) * fs;
    const float second = cc + (d - cc) * fc;
    const float result = roundTo((first + second) * 0.5f, decimals);
    static const int kMsg[3][3] = {{dbotwmtNone, dbotwmtSpouseBelow, dbotwmtSpouseAbove},
                                   {dbotwmtClientBelow, dbotwmtBothBelow, dbotwmtClientBelowSpouseAbove},
                                   {dbotwmtClientAbove, dbotwmtClientAboveSpouseBelow, dbotwmtBothAbove}};
    if (r.extent != dboteNone || c.extent != dboteNone)
        aMsgType = kMsg[r.extent][c.extent];
    return result;
}

} // namespace qarn::plans
