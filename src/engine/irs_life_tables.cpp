// The IRS life tables, read once from the engine's reference data.
#include "engine/irs_life_tables.h"

#include "engine/reference_table.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace qarn::engine {

namespace {

struct Tables {
    std::array<double, 121> single{};
    std::array<double, 121> uniform{};
    std::array<std::array<double, 121>, 121> jointLastSurvivor{};
    std::map<std::pair<int, int>, double> joint;
    std::array<double, 120> mortality{};

    Tables()
    {
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/single_life_table.txt")))
            single.at(static_cast<int>(row.number(0))) = row.number(1);
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/uniform_lifetime_table.txt")))
            uniform.at(static_cast<int>(row.number(0))) = row.number(1);
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/joint_last_survivor_table.txt"))) {
            auto& cells = jointLastSurvivor.at(static_cast<int>(row.number(0)));
            for (int other = 0; other <= 120; ++other)
                cells.at(other) = row.number(other + 1);
        }
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/joint_survivor_table.txt"))) {
            const int a = static_cast<int>(row.number(0));
            const int b = static_cast<int>(row.number(1));
            joint[{a, b}] = row.number(2);
            joint[{b, a}] = row.number(2);
        }
        for (const auto& row : ReadReferenceTable(QStringLiteral(":/engine/data/mortality_means.txt")))
            mortality.at(static_cast<int>(row.number(0))) = row.number(1);
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

} // namespace

double IRSLifeTables::SingleLife(int aAge) { return tables().single[std::clamp(aAge, 0, 120)]; }

double IRSLifeTables::Uniform(int aAge)
{
    if (aAge < 0)
        return 0.0;
    return tables().uniform[std::min(aAge, 120)];
}

bool IRSLifeTables::HasUniform(int aAge) { return Uniform(aAge) > 0.0; }

double IRSLifeTables::Joint(int aOwnerAge, int aBeneAge)
{
    const int owner = std::clamp(aOwnerAge, 0, 120);
    const int bene = std::clamp(aBeneAge, 0, 120);
    const auto& documented = tables().joint;
    const auto it = documented.find({owner, bene});
    return it != documented.end() ? it->second : tables().jointLastSurvivor[owner][bene];
}

double IRSLifeTables::MortalityMean(int aAge) { return tables().mortality[std::clamp(aAge, 0, 119)]; }

} // namespace qarn::engine
