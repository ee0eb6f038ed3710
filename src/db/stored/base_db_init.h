// The common part of the new-row initializers: the setter for a target, the column-list
// helpers, and the services of higher layers that the defaults consult (the plan catalogue
// and the default employer), handed in at start-up.
#pragma once

#include "db/stored/param_set.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace qarn::db::stored {

// True when the built-in plan data hold the plan identifier under the filter.
using TPlanIdExistsFunc = std::function<bool(int aPlanID, std::uint8_t aFilter)>;

// What a new paycheck takes from the default employer.
struct TDefaultEmployerTaxes {
    int StateTaxTableID = 0;
    QString LocalTaxesDefault; // the local-tax default text of the paycheck's DATA
};
// Loads the employer with the identifier; failures propagate to the initializer's caller.
using TLoadEmployerTaxesFunc = std::function<TDefaultEmployerTaxes(int aEmployerID)>;

class TBaseDBInit {
public:
    TBaseDBInit() = delete;

    // A dataset setter, else a statement setter, else none.
    static std::unique_ptr<IParamSet> GetSetter(const TParamTarget& aTarget);
    // The setter with its statement prepared; none for another target.
    static std::unique_ptr<IParamSet> GetPreparedSetter(const TParamTarget& aTarget);

    // Set by the plan model; without it no default plan counts as known.
    static void SetPlanIdExistsFunc(TPlanIdExistsFunc aFunc);
    static bool PlanIdExists(int aPlanID, std::uint8_t aFilter);
    // Set by the employer store; without it the default employer gives state 0 and no local taxes.
    static void SetLoadEmployerTaxesFunc(TLoadEmployerTaxesFunc aFunc);
    static TDefaultEmployerTaxes LoadEmployerTaxes(int aEmployerID);

protected:
    // Column groups are kept as comma-separated names.
    static QStringList Names(const char* aList);
    static QString JoinFields(std::initializer_list<const char*> aGroups);
    static void WriteText(IParamSet& aSetter, const char* aList, const QString& aValue);
    static void WriteInt(IParamSet& aSetter, const char* aList, int aValue);
    static void WriteFloat(IParamSet& aSetter, const char* aList, double aValue);
};

} // namespace qarn::db::stored
