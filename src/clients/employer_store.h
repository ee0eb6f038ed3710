// The employer files in table EmployerInfo: loading a row into a TEmployer and writing it back,
// new files as copies of another, deletion, names, and the updates over all rows. Each
// operation runs in a transaction of its own and commits it before returning.
#pragma once

#include "clients/employer/employer.h"
#include "clients/employer_names.h"
#include "core/integer_list.h"
#include "core/string_list.h"

#include <QStringList>

#include <functional>

namespace qarn::db {
class TDBAccess;
}

namespace qarn::clients {

class TdmEmployer {
public:
    explicit TdmEmployer(db::TDBAccess& aDB);

    // How a stored state-table id is checked against the tax tables (they sit above this
    // library): the id itself, a hidden table's replacement, or -1. Unset keeps the id.
    static void SetStateTableValidator(std::function<int(int)> aValidator);

    void LoadEmployer(int aEmployerID, TEmployer& aEmployer) const;
    void SaveEmployer(const TEmployer& aER) const;
    // Copies the source row under a new name; raises when the source row is missing.
    int CreateNewEmployer(const QString& aName, int aSourceID) const;
    void DeleteEmployer(int aERID) const;
    // What a database without any employer file offers as its first one: a bi-weekly payroll
    // with the standard FICA and Medicare rates and every group shown, named "Default Employer",
    // not yet stored (id 0).
    static void FirstEmployerDefaults(TEmployer& aER);
    // Stores the file as a new row under its name; answers the new id, which aER takes.
    int StoreNewEmployer(TEmployer& aER) const;
    // A database without any employer file gets the first one stored; answers its id, or 0 when
    // files exist.
    int EnsureFirstEmployer() const;
    // Names with their employer ids (as the item's object), optionally only files a paycheck uses.
    void GetEmployerNames(core::StringList& aStrs, bool aOnlyUsedEmployers) const;
    void GetEmployerNames(TEmployerNames& aEmployerNames) const;
    bool GetEmployerNameExists(const QString& aName, int aIgnoreERId) const;
    bool EmployerIDExists(int aID) const;
    int DefaultEmployerID() const;
    int GetERPayPerYear(int aEmployerID) const;
    int GetERStateID(int aEmployerID) const;
    void IDsUseByPaychecks(core::TIntegerList& aIntList) const;
    void SaveHiddenFields(int aEmployerID, const core::TIntegerList& aHiddenFields) const;
    void SetHiddenFieldState(const QStringList& aHiddenIDs, const QStringList& aVisibleIDs) const;
    void SetWithholdingStateID(int aID) const;
    void SetWithholdingStateID(int aEmployerID, int aStateID) const;
    void SetFICAMedicareRate(int aEmployerID, double aFICA, double aMedicare) const;
    void SetEEContribMethod(core::TEEContribMethod aEEContribMethod) const;
    void SetPlanTypes(int aPlanType1ID, int aPlanType2ID) const;

    // The column list a save writes and a copy duplicates, in order.
    static const QStringList& FixedColumns();
    // The stored text of the hidden groups: lines split on CR, LF or both, numbers above 0.
    static void ReadHiddenFields(const QString& aText, core::TIntegerList& aList);

private:
    void FillMissingPlanTypes() const;

    db::TDBAccess& FDB;
};

// The program's employer store over the shared database, made on first use; freed with it.
TdmEmployer& dmEmployer();
void SetEmployerStoreDatabase(db::TDBAccess* aDB);

} // namespace qarn::clients
