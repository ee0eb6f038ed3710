// The data module of the client-database window: its own live datasets over every client file
// (clients, persons, notes, status words), the filters' and new groups' queries, the retirement
// columns and the birthday lists, and the field values the client-list reports walk.
#pragma once

#include "clients/birthday_retire_lists.h"
#include "core/shared_enums.h"
#include "core/variant.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qarn::db {
class TDBAccess;
class TDBDataset;
} // namespace qarn::db

namespace qarn::clients {

class TCustomFieldSetup;
using core::TClientSpouse;

// (id, name) rows of a filter list, in the query's order.
using TIDNames = std::vector<std::pair<int, QString>>;

class TdmDatabase {
public:
    explicit TdmDatabase(db::TDBAccess& aDB);
    ~TdmDatabase();
    TdmDatabase(const TdmDatabase&) = delete;
    TdmDatabase& operator=(const TdmDatabase&) = delete;

    db::TDBAccess& DB() const { return FDB; }
    db::TDBDataset& dsqClients() const { return *FClients; }
    db::TDBDataset& dsqClientNotes() const { return *FNotes; }
    db::TDBDataset& dsqStatusTypes() const { return *FStatusTypes; }
    db::TDBDataset& dsqDBPerson() const { return *FPerson; }
    db::TDBDataset& GetCSDataset(TClientSpouse aCS) const { return aCS == TClientSpouse::csClient ? *FClient : *FSpouse; }

    void LoadClient(int aClientID);
    // Posts what is pending (the spouses' copies of each other's date of birth first); errors
    // are swallowed.
    void Save();
    void CancelChanges();
    // Posts the client row; a row without a last or first name is refused with a message and
    // its edit cancelled. False when refused.
    bool PostClient();

    bool HasSpouse() const;
    // True adds the missing person rows; False asks, then deletes the spouse row.
    void SetHasSpouse(bool aValue);
    TClientSpouse WhosShowing() const;
    void SetWhosShowing(TClientSpouse aCS);

    int ActiveClientID() const;
    QString ActiveClientName() const;
    std::function<void()> OnClientChanged;

    void UpdateClientDateInfo(int aClientID, TClientSpouse aCS);
    void WordListsChanged();

    // Shown as 123-45-XXXX unless set (the window sets it from the agent's rights).
    bool FullSSNAllowed = false;
    // The columns the grid may offer: not hidden, the SSN only when the settings show it, the
    // custom columns by their switches. Labels as the grid shows them.
    bool FieldVisible(const QString& aFieldName) const;
    QString FieldLabel(const QString& aFieldName) const;
    bool FieldReadOnly(const QString& aFieldName) const;
    // The display text of a field of the current row (retirement ages as years texts, the SSN
    // masked as above).
    QString DisplayText(const QString& aFieldName) const;
    QString DisplayText(int aRecNo, const QString& aFieldName) const;
    // Applies the custom-field captions and switches; runs again on every change of them.
    void UpdateCustomFieldColumns();
    std::function<void()> OnCustomFieldsChanged;

    TIDNames GetGrouplist() const;
    TIDNames GetEmployerList(bool aOnlyUsed) const;
    std::vector<int> GetClientIdsInGroupIds(const std::vector<int>& aGroupIds) const;
    std::vector<int> GetClientIdsInEmployerIds(const std::vector<int>& aEmployerIds) const;
    std::vector<int> GetClientIdsInGroupIdsEmployerIds(const std::vector<int>& aGroupIds, const std::vector<int>& aEmployerIds) const;
    void CreateNewGroup(const QString& aName, const std::vector<int>& aClientIds);

    // The clients the client-list report walks, in order; rebuilds the birthday lists.
    void SetClientIDArray(const std::vector<int>& a);
    const std::vector<int>& ClientIDArray() const { return FClientIDArray; }
    const TDateIDList& BirthdayList() const { return FBirthdayList; }
    const TDateIDList& ThisMonthBDList() const { return FThisMonthBDList; }
    const TDateIDList& NextMonthBDList() const { return FNextMonthBDList; }
    // Values of "plDBClientInfo" for record i, and of a birthday list's record i.
    core::Variant ClientInfoFieldValue(int aRecord, const QString& aFieldName);
    core::Variant BirthdayFieldValue(const TDateIDList& aList, int aRecord, const QString& aFieldName);

private:
    void createDatasets();
    void loadRetireInfo();
    void clientsCalcFields(db::TDBDataset& ds);
    void personCalcFields(db::TDBDataset& ds);
    void personNewRecord(db::TDBDataset& ds);
    void addPersonRow(int aType);
    void initBirthdayList();
    std::vector<int> queryIDs(const QString& sql) const;
    QString yearsText(double aYears) const;

    db::TDBAccess& FDB;
    TCustomFieldSetup* FCustomFieldConfig = nullptr;
    std::unique_ptr<db::TDBDataset> FStatusTypes, FClients, FNotes, FClient, FSpouse, FPerson;
    std::vector<int> FClientIDArray;
    TDateIDList FBirthdayList, FThisMonthBDList, FNextMonthBDList;
    TClientDOBAndRetireInfoList FClientRetireInfoLst;
    std::vector<std::pair<QString, bool>> FCustomVisible;
    std::vector<std::pair<QString, QString>> FCustomLabel;
    int FClientScrollListener = 0;
};

} // namespace qarn::clients
