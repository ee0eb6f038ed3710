// The funds of a model portfolio and the fund families that group them.
#pragma once

#include "engine/asset_allocation/aa_types.h"

namespace qarn::engine::asset_allocation {

class TAAFund : public TAASortable {
public:
    TAAFund() = default;
    TAAFund(int aID, const QString& aName, double aWeight, const QStringList& aNotes, double aMean, double aStdDev)
        : ID(aID), Name(aName), Weight(aWeight), Mean(aMean), StdDev(aStdDev), Notes(aNotes)
    {}
    // Every field but the sort order.
    void Assign(const TAAFund& aFund);

    int ID = 0;
    QString Name;
    double Weight = 0;
    double Mean = 0;
    double StdDev = 0;
    QStringList Notes;
    unsigned Color = 0; // display only, never stored
};

// Sorted by sort order after every append.
class TAAFunds : public TASSortableList<TAAFund> {
public:
    int Add(std::unique_ptr<TAAFund> aFund);
    TAAFund* Add();
    TAAFund* Add(int aID, const QString& aName, double aWeight, const QStringList& aNotes, double aMean, double aStdDev);
    void Assign(const TAAFunds& aFunds);
    double TotalWeight() const;
};

class TAAFamilyFund : public TAASortable {
public:
    TAAFamilyFund() = default;
    TAAFamilyFund(int aID, const QString& aName, const QStringList& aNotes, double aMean, double aStdDev, int aSortOrder,
                  TAAFamilyFundType aType)
        : ID(aID), Name(aName), Mean(aMean), StdDev(aStdDev), Notes(aNotes), FamilyFundType(aType)
    {
        FSortOrder = aSortOrder;
    }
    bool IsDefault() const { return FamilyFundType == TAAFamilyFundType::aafftDefault; }
    // Every field but the sort order, with a copy of the funds.
    void Assign(const TAAFamilyFund& aFamily);

    int ID = 0;
    QString Name;
    double Mean = 0;
    double StdDev = 0;
    QStringList Notes;
    TAAFunds Funds;
    TAAFamilyFundType FamilyFundType = TAAFamilyFundType::aafftNone;
};

class TAAFamilyFunds : public TASSortableList<TAAFamilyFund> {
public:
    int Add(std::unique_ptr<TAAFamilyFund> aFamily) { return append(std::move(aFamily)); }
    TAAFamilyFund* Add();
    TAAFamilyFund* Add(int aID, const QString& aName, const QStringList& aNotes, double aMean, double aStdDev, int aSortOrder,
                       TAAFamilyFundType aType);
    void Assign(const TAAFamilyFunds& aFamilies);
    TAAFamilyFund* GetByID(int aID) const;
    TAAFamilyFund* GetByType(TAAFamilyFundType aType) const;
    TAAFamilyFund* DefaultFamily() const { return GetByType(TAAFamilyFundType::aafftDefault); }
    int TotalFundCount() const;
    void SortByName();
    void SortByOrder() { SortList(); }
};

} // namespace qarn::engine::asset_allocation
