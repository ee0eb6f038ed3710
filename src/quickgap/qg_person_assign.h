// Copies one person's Quick Gap inputs into the projection's person and its accounts before a
// calculation, and a few projection values back after a retirement solution changed them.
#pragma once

#include "plans/vocabulary/enum_set.h"
#include "quickgap/qg_person_inputs.h"

namespace qarn::engine {
class TRetirePerson;
class TCashValueAccount;
} // namespace qarn::engine

namespace qarn::db {
class TDBDataset;
} // namespace qarn::db

namespace qarn::socialsecurity {
class TSocialSecurityData;
class TSSScenario;
} // namespace qarn::socialsecurity

namespace qarn::quickgap {

using TRetireSavingsSolutionSet = plans::EnumSet<plans::TRetireSavingsSolution>;

// What the copy needs beyond the inputs.
struct TQGAssignContext {
    QString FirstName;
    bool HasSpouse = false;
    DateTime PartnerDOB; // the partner's birth date when a partner is in the illustration
    // The option rows of a defined-benefit plan the adviser sees (the plan offers them and they
    // are switched on).
    bool ShowDBAddFunds = false;
    bool ShowDBAddYOSCrediting = false;
    bool ShowDBAddYOSQualifying = false;
    bool PayoutStartApplies = false;
    // The chosen claiming model (client only); null when none.
    const socialsecurity::TSocialSecurityData* SSData = nullptr;
    const socialsecurity::TSSScenario* SSModel = nullptr;
    bool IsClient = true;
    // The final-average-salary choice kept in the person's row (the Overview's method window
    // writes it there); without a row the account keeps its own.
    bool HasStoredFAS = false;
    plans::TDBFASMethod FASMethod = plans::TDBFASMethod::fasmExact;
    double FASManual = 0; // dollars
};

// The partner's birth date as the person's plan sees it: the partner's when one is in the
// illustration, else the entered one when valid, else the day before the accepted range.
DateTime SpousesDOBFor(const TQGPersonInputs& aInputs, const TQGAssignContext& aContext);

// Lowers the raise check number to the paychecks per year when it is above them.
void LimitRaiseCheckNo(TQGPersonInputs& aInputs);

// Takes the final-average-salary choice from the person's row into the context.
void ReadStoredFAS(db::TDBDataset& aRow, TQGAssignContext& aContext);

void AssignInputsToPerson(TQGPersonInputs& aInputs, engine::TRetirePerson& aPerson, const TQGAssignContext& aContext);
void AssignPersonToInputs(engine::TRetirePerson& aPerson, TQGPersonInputs& aInputs, bool aAssignAll, TRetireSavingsSolutionSet aDataTypes,
                          const QString& aActUniqueName);

} // namespace qarn::quickgap
