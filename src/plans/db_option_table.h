// The age table of a payout option: the percentage of the single-life benefit by participant age
// and survivor age (or age difference), bilinearly interpolated, with warnings for ages outside
// the table and for missing entries.
#pragma once

#include "platform/script/script_host_objects.h"

#include <QString>

#include <vector>

namespace qarn::core {
class MemIni;
}

namespace qarn::plans {

class TDBPlanOption;

enum TDBOptionTableWarningMsgType {
    dbotwmtNone,
    dbotwmtClientBelow,
    dbotwmtClientAbove,
    dbotwmtSpouseBelow,
    dbotwmtSpouseAbove,
    dbotwmtClientBelowSpouseAbove,
    dbotwmtClientAboveSpouseBelow,
    dbotwmtBothBelow,
    dbotwmtBothAbove,
    dbotwmtDataError
};
enum TDBOptionTableExtent { dboteNone, dboteBelow, dboteAbove };

class TDBPlanOptionTable : public script::TatHostObject<TDBPlanOptionTable> {
public:
    explicit TDBPlanOptionTable(TDBPlanOption* aOption) : FOption(aOption) {}

    quint8 TranslateMethod = 0;
    bool RequiresSpouseDOB = false;
    const std::vector<int>& ClientAges() const { return FClientAges; }
    const std::vector<int>& SpouseAges() const { return FSpouseAges; }
    const std::vector<int>& OffsetAges() const { return FOffsetAges; }
    float Value(int aRow, int aColumn) const { return FValues.at(aRow).at(aColumn); }
    int MinClientAge() const { return FClientAges.empty() ? -1 : FClientAges.front(); }
    int MaxClientAge() const { return FClientAges.empty() ? -1 : FClientAges.back(); }
    int MinSpouseAge() const { return FSpouseAges.empty() ? -1 : FSpouseAges.front(); }
    int MaxSpouseAge() const { return FSpouseAges.empty() ? -1 : FSpouseAges.back(); }

    void Assign(const TDBPlanOptionTable& o);
    void Clear();
    void LoadFromINIFile(const core::MemIni& aIF, const QString& aSection);
    void SaveToINIFile(core::MemIni& aIF, const QString& aSection) const;
    float GetPercent(float aClientAge, float aSpouseAge, int& aMsgType, int& aClientProblemAge, int& aSpouseProblemAge) const;

private:
    bool usesOffsets() const;
    const std::vector<int>& secondAxis() const { return usesOffsets() ? FOffsetAges : FSpouseAges; }
    int columns() const { return RequiresSpouseDOB ? static_cast<int>(secondAxis().size()) : 1; }
    void size();
    TDBPlanOption* FOption;
    std::vector<int> FClientAges, FSpouseAges, FOffsetAges;
    std::vector<std::vector<float>> FValues;
};

} // namespace qarn::plans
