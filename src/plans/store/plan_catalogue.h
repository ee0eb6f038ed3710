// The plan catalogue: one entry per plan (identity, borrowed parts, grouping, optional plan
// text) as the plan data stores it, plan-group nodes and state captions.
#pragma once

#include "core/date_time.h"
#include "plans/store/plan_identity.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qarn::core {
class MemIni;
class StringList;
} // namespace qarn::core

namespace qarn::plans {

class TPensionPlanAbstract {
public:
    TPensionPlanAbstract() = default;
    TPensionPlanAbstract(int aPlanID, const QString& aPlanName, bool aVisible, TPensionPlanCountry aCountry, TPensionPlanCategory aCategory,
                         int aStateID, TPensionPlanType aType, int aPrimaryID, int aSecondaryID, int aTertiaryID,
                         const QString& aGroupName);

    int PlanID = 0;
    QString PlanName;
    int StateID = 0;
    TPensionPlanType PlanType = TPensionPlanType::pptNone;
    QString Data;
    TPensionPlanCountry Country = TPensionPlanCountry::ppcUS;
    TPensionPlanCategory Category = TPensionPlanCategory::ppcState;
    bool Visible = false;
    core::DateTime UpdateDateTime;
    bool CustomPensionForm = false;
    int OptionsPensionPlanId = 0;
    int PensionCalcPensionPlanId = 0;
    int TerminologyPlanID = 0;
    int PrimaryGroupID = 0, SecondaryGroupID = 0, TertiaryGroupID = 0;
    QString GroupName;
    QString FileName;
    TPensionPlanDataSource DataSource = TPensionPlanDataSource::ppdsDB;
    core::DateTime ReviewedDateTime;
    bool HasData() const { return !Data.isEmpty(); }

    void Assign(const TPensionPlanAbstract& aItem) { *this = aItem; }
    void AssignGroupInfo(const TPensionPlanAbstract& aItem);
    void ClearGrouping();
    // Fields up to a tag outside 1-12; a stream cut inside a value raises EDataRecordError.
    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const;
    void LoadFromData(bool aCreating = false);
    void SaveToData();
    void SaveToINIFile(core::MemIni& aIF) const;

private:
    void writeIdentity(core::MemIni& aIF, core::DateTime aUpdated) const;
};

class TPensionPlanAbstracts {
public:
    int Add(std::unique_ptr<TPensionPlanAbstract> aItem);
    TPensionPlanAbstract* Add(int aPlanID, const QString& aPlanName, bool aVisible, TPensionPlanCountry aCountry,
                              TPensionPlanCategory aCategory, int aStateID, TPensionPlanType aType, int aPrimaryID, int aSecondaryID,
                              int aTertiaryID, const QString& aGroupName);
    TPensionPlanAbstract* Add();
    void Assign(const TPensionPlanAbstracts& aPlans);
    void Clear() { items_.clear(); }
    int Count() const { return static_cast<int>(items_.size()); }
    TPensionPlanAbstract* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }

    TPensionPlanAbstract* ByID(int aID) const;
    int IndexOfID(int aID) const;
    bool DeleteByID(int aPlanID);
    bool IDExists(int aID) const;
    void PlansByStateID(int aID, core::StringList& aPlans) const;
    QString GetCommaText(bool aIncludeIDs) const;
    QString GetText(bool aIncludeIds) const;
    int GetNextPlanID() const;
    void Sort() { SortByName(); }
    void SortByName();
    void SortByID();
    void SortByState();

private:
    void sortBy(const std::function<bool(const TPensionPlanAbstract&, const TPensionPlanAbstract&)>& less);
    std::vector<std::unique_ptr<TPensionPlanAbstract>> items_;
};

class TPensionPlanGroup {
public:
    TPensionPlanGroup() = default;
    TPensionPlanGroup(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID, const QString& aName,
                      const QString& aSubLevelCaption);
    TGroupItemType ItemType = TGroupItemType::gitGroup;
    int PensionGroupID = 0;
    int StateID = 0;
    int ParentGroupID = 0;
    QString Name;
    QString SubLevelCaption;
    QString PlanName;

    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const;
    bool IsChildrGroup(int aStateID, int aParentGroupID) const;
};

class TPensionPlanGroups {
public:
    TPensionPlanGroup* Add(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID, const QString& aName,
                           const QString& aDescrip);
    TPensionPlanGroup* Append(std::unique_ptr<TPensionPlanGroup> aGroup);
    TPensionPlanGroup* GetByID(int aPensionGroupID) const;
    bool GetIDExists(int aID) const { return GetByID(aID) != nullptr; }
    void GetChildren(int aPensionGroupID, int aStateID, core::StringList& aNames) const;
    int Count() const { return static_cast<int>(items_.size()); }
    TPensionPlanGroup* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TPensionPlanGroup>> items_;
};

class TStateItem {
public:
    int StateId = 0;
    QString Name;
    QString SubGroupCaption;
    void LoadFromStream(const QByteArray& aStream);
    QByteArray SaveToStream() const;
};

class TStateItems {
public:
    TStateItem* Append(std::unique_ptr<TStateItem> aItem);
    int Count() const { return static_cast<int>(items_.size()); }
    TStateItem* Items(int i) const { return items_.at(static_cast<std::size_t>(i)).get(); }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TStateItem>> items_;
};

// A plan id carried as the attached object of a string-list line.
inline void* PlanIdObject(int aID) { return reinterpret_cast<void*>(static_cast<quintptr>(static_cast<quint32>(aID))); }
inline int PlanIdFromObject(void* aObject) { return static_cast<int>(static_cast<quint32>(reinterpret_cast<quintptr>(aObject))); }

} // namespace qarn::plans
