// The data side of the new-client and modify-client dialog: the values it edits, its entry
// rules, and reading and writing the client file (client row, both person rows and each
// person's first paycheck with its employer file) in one transaction.
#pragma once

#include "core/date_time.h"
#include "core/money.h"
#include "core/shared_enums.h"

#include <QSet>
#include <QString>

#include <optional>

namespace qarn::db {
class TDBAccess;
class TDBTransaction;
} // namespace qarn::db

namespace qarn::clients {

class TdmMaster;

enum class TClientActionType { catNew, catEdit };

// Paycheck statements of the dialog; inside Transaction when one is set, else each its own.
class TdmNewClient {
public:
    explicit TdmNewClient(db::TDBAccess& aDB) : FDB(aDB) {}
    db::TDBTransaction* Transaction = nullptr;

    int GetEmployerID(int aClientID, core::TClientSpouse aCS, int aDefaultID) const;
    int GetPaycheckID(int aClientID, core::TClientSpouse aCS) const;
    void UpdatePaycheckValues(int aPaycheckID, int aEmployerID) const;
    // A single client's new paycheck withholds as single, as the client's 1040 estimate starts.
    void AddPaycheck(int aPersonID, int aEmployerID, bool aSingleClient = false) const;

private:
    int firstPaycheckColumn(const QString& aColumn, int aClientID, core::TClientSpouse aCS, int aDefault) const;
    db::TDBAccess& FDB;
};

// One person's fields of the dialog. Dates are empty when not set; employer -1 is "none chosen".
struct TNewClientPerson {
    QString FirstName, MiddleInitial, LastName, SSN;
    std::optional<core::DateTime> DOB, DOE;
    int RetireAge = 65;
    int RetireMonthItem = 5; // 0 = January
    QString Salutation, Email, CellPhone, WorkPhone, WorkPhoneExt;
    double Income = 0;
    int PayPerYear = 12;
    core::TGender Gender = core::TGender::geFemale;
    int EmployerID = -1;
    QString Citizenship, Country;
};

// The checked items of the entry rules.
enum class TNewClientItem {
    ClientFirst,
    ClientLast,
    ClientDOB,
    ClientSSN,
    ClientDOE,
    SpouseFirst,
    SpouseLast,
    SpouseDOB,
    SpouseSSN,
    SpouseDOE
};

// The settings the dialog reads, taken at construction.
struct TNewClientSettings {
    bool Detail = false;
    bool ShowLaserAppFields = true;
    bool ShowSSN = false;
    bool UseNullDOB = true;
    core::DateTime DefaultDOB;
    int DefaultRetireAge = 65;
    int DefaultRetireMonth = 6;
    int DefaultPayPerYear = 12;
    core::TGender DefaultGender = core::TGender::geFemale;
    bool UseDefaultER = false;
    int DefaultEmployer = 4;
    QString AgentName, AgentState;
    // From the settings registry (System, Default, Employer and Agents).
    static TNewClientSettings FromConfig();
};

class TNewClientModel {
public:
    TNewClientModel(TClientActionType aCAT, const TNewClientSettings& aSettings, db::TDBAccess& aDB, int aClientID);

    static core::DateTime MinDOB();
    static core::DateTime MaxDOB();

    TClientActionType CAT() const { return FCAT; }
    int ClientID() const { return FClientID; }
    TNewClientSettings& Settings() { return FSettings; }

    TNewClientPerson Client, Spouse;
    bool HasSpouse = false;
    std::optional<core::DateTime> SpouseDOB2; // "Spouse's DOB" while there is no spouse group
    QString Address, City, State, Zip, HomePhone, Fax, Representative, ClientNumber;
    core::TMaritalStatus MaritalStatus = core::TMaritalStatus::msMarried;

    void AssignDefaults();
    void ResetSpouse();
    // The spouse's date of birth as the save sees it.
    std::optional<core::DateTime> SpouseDOBValue() const { return HasSpouse ? Spouse.DOB : SpouseDOB2; }

    // Employment-date limits of a person: 15 to 90 years after a valid date of birth.
    struct TDOELimits {
        bool Enabled = true;
        std::optional<core::DateTime> Min, Max;
    };
    TDOELimits DOELimits(core::TClientSpouse aCS) const;
    // Moves an entered date of employment into its limits.
    void UpdateEmploymentDateRanges();

    // The message of the first failing rule (empty when all pass) and every failing item.
    QString ValidateEntries(QSet<TNewClientItem>* aFailing = nullptr) const;
    // The answer of the SSN lookup: a client id, 0 for none.
    std::function<int(const QString&)> SSNOwner;

    void LoadClientData();
    // Writes everything in one transaction; for a new client it assigns ClientID.
    void SaveClientData(int aAgentID);

private:
    bool writeDetail() const { return FCAT == TClientActionType::catNew || FSettings.Detail; }
    bool laser() const { return FSettings.Detail && FSettings.ShowLaserAppFields; }
    void defaultPerson(TNewClientPerson& p) const;
    int savePerson(db::TDBTransaction* tx, core::TClientSpouse aCS, const TNewClientPerson& p);

    TClientActionType FCAT;
    TNewClientSettings FSettings;
    db::TDBAccess& FDB;
    int FClientID;
    TdmNewClient FdmNewClient;
};

} // namespace qarn::clients
