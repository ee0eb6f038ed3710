// Active client: loading, the live datasets and their calculated fields, names and person data.
#include "clients/client_data_store.h"

#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/numbers.h"
#include "core/reporter.h"
#include "core/text_helpers.h"
#include "db/db_access.h"
#include "db/db_errors.h"
#include "db/stored/person_info_init.h"
#include "db/stored/word_list_classes.h"

#include <algorithm>
#include <cmath>

namespace qarn::clients {
namespace {

using db::TDataSetState;
using db::TDBDataset;

const QStringList kMasterFields = {QStringLiteral("Client_Id"),
                                   QStringLiteral("Agent_Id"),
                                   QStringLiteral("FirstName"),
                                   QStringLiteral("SpouseName"),
                                   QStringLiteral("LastName"),
                                   QStringLiteral("SSN"),
                                   QStringLiteral("Created_DateTime"),
                                   QStringLiteral("Updated_DateTime"),
                                   QStringLiteral("Address"),
                                   QStringLiteral("City"),
                                   QStringLiteral("State"),
                                   QStringLiteral("Zip"),
                                   QStringLiteral("HomePhone"),
                                   QStringLiteral("Fax"),
                                   QStringLiteral("Encrypted"),
                                   QStringLiteral("Marital_Status"),
                                   QStringLiteral("Spouse_SSN"),
                                   QStringLiteral("Spouse_LastName"),
                                   QStringLiteral("Representative"),
                                   QStringLiteral("Client_Number"),
                                   QStringLiteral("RiskProfile_Id"),
                                   QStringLiteral("ImportID")};

bool editing(const TDBDataset& ds) { return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert; }

void addCalc(db::TDBAccess& access, TDBDataset& ds, db::TDBFieldType type, const QString& name, const QString& label, int size)
{
    if (!ds.HasField(name) && !ds.CalcField(name))
        access.CreateCalculatedField(ds, type, name, label, size);
}

// "First Last", "First and Spouse Last", or both full names when the spouse's last name differs.
QString joinClientAndSpouse(const QString& firstName, const QString& lastName, const QString& spouseName, const QString& spouseLastName)
{
    const QString first = firstName.trimmed();
    const QString spouse = spouseName.trimmed();
    const QString spouseLast = spouseLastName.trimmed();
    if (spouse.isEmpty())
        return QStringLiteral("%1 %2").arg(first, lastName);
    if (!spouseLast.isEmpty() && spouseLast.compare(lastName, Qt::CaseInsensitive) != 0)
        return QStringLiteral("%1 %2 and %3 %4").arg(first, lastName, spouse, spouseLast);
    return QStringLiteral("%1 and %2 %3").arg(first, spouse, lastName);
}

std::unique_ptr<TdmMaster>& instance()
{
    static std::unique_ptr<TdmMaster> store;
    return store;
}

} // namespace

TdmMaster::TdmMaster(db::TDBAccess& access) : db_(access) { createDatasets(); }

TdmMaster::~TdmMaster() = default;

void TdmMaster::createDatasets()
{
    // Older schemas lack some of the later columns; the store reads what the table has.
    QStringList present;
    QStringList fields;
    db_.TableFields(QStringLiteral("ClientInfo"), present);
    for (const QString& f : kMasterFields)
        if (present.isEmpty() || present.contains(f, Qt::CaseInsensitive))
            fields << f;
    dsqMaster_ = db_.CreateDataset(nullptr, QStringLiteral("ClientInfo"), fields, QString());
    dsqMaster_->Name = QStringLiteral("dsqMaster");
    dsqMaster_->AutoCommit = true;
    dsqMaster_->OnCalcFields = [this](TDBDataset& ds) { masterCalcFields(ds); };
    dsqMaster_->OnNewRecord = [this](TDBDataset& ds) {
        ds.FieldByName(QStringLiteral("Agent_Id")).SetAsInteger(agentID_);
        ds.FieldByName(QStringLiteral("Encrypted")).SetAsString(QStringLiteral("F"));
    };
    auto makePerson = [this](int type, const QString& name) {
        auto ds = db_.CreateDataset(nullptr, QStringLiteral("PersonInfo"),
                                    QStringLiteral("Person_Type_Id=%1 and Client_Id=:client_Id").arg(type));
        ds->Name = name;
        ds->AutoCommit = true;
        ds->OnCalcFields = [this](TDBDataset& d) { personCalcFields(d); };
        ds->OnNewRecord = [this](TDBDataset& d) { personNewRecord(d); };
        return ds;
    };
    dsqClient_ = makePerson(0, QStringLiteral("dsqClient"));
    dsqSpouse_ = makePerson(1, QStringLiteral("dsqSpouse"));
    datasets_ = {dsqMaster_.get(), dsqClient_.get(), dsqSpouse_.get()};
    edits_ = std::make_unique<TSharedRowEdits>(datasets_);
}

void TdmMaster::openDatasets()
{
    using db::TDBFieldType;
    if (!dsqMaster_->Active()) {
        addCalc(db_, *dsqMaster_, TDBFieldType::ftString, QStringLiteral("FullName"), QStringLiteral("Full Name"), 60);
        addCalc(db_, *dsqMaster_, TDBFieldType::ftString, QStringLiteral("CityStateZip"), QStringLiteral("City, State  Zip"), 50);
        addCalc(db_, *dsqMaster_, TDBFieldType::ftString, QStringLiteral("FullAddress"), QStringLiteral("FullAddress"), 255);
        addCalc(db_, *dsqMaster_, TDBFieldType::ftString, QStringLiteral("ClientAndSpouseName"), QStringLiteral("ClientAndSpouseName"), 60);
        dsqMaster_->Open();
    }
    for (auto* ds : {dsqClient_.get(), dsqSpouse_.get()}) {
        if (ds->Active())
            continue;
        addCalc(db_, *ds, TDBFieldType::ftString, QStringLiteral("FullName"), QStringLiteral("FullName"), 25);
        addCalc(db_, *ds, TDBFieldType::ftString, QStringLiteral("FirstName"), QStringLiteral("FirstName"), 25);
        addCalc(db_, *ds, TDBFieldType::ftFloat, QStringLiteral("RetireAgeCalc"), QStringLiteral("RetireAgeCalc"), 0);
        addCalc(db_, *ds, TDBFieldType::ftFloat, QStringLiteral("CurrAgeCalc"), QStringLiteral("CurrAgeCalc"), 0);
        addCalc(db_, *ds, TDBFieldType::ftDateTime, QStringLiteral("RetireDateCalc"), QStringLiteral("RetireDateCalc"), 0);
        addCalc(db_, *ds, TDBFieldType::ftFloat, QStringLiteral("YearsUntilRetireCalc"), QStringLiteral("YearsUntilRetireCalc"), 0);
        ds->SetMasterSource(dsqMaster_.get(), QStringLiteral("Client_Id"), QStringLiteral("client_Id"));
        ds->Open();
    }
}

int TdmMaster::lowestClientID(db::TDBTransaction* aTx)
{
    auto c = db_.CreateCursor(aTx, QStringLiteral("select Client_Id from clientinfo order by client_id"));
    c->First();
    return c->Eof() ? 0 : c->FieldByName(QStringLiteral("Client_Id")).AsInteger();
}

void TdmMaster::makeSampleClient()
{
    // Two workstations may make their first connection to a new database at the same moment:
    // the client table taken for this transaction alone makes the other wait here until the
    // sample client and her person row are committed together; it then finds her and makes none.
    auto tx = db_.CreateTransaction(false);
    tx->ReserveForWrite(QByteArrayLiteral("CLIENTINFO"));
    clientID_ = lowestClientID(tx.get());
    if (clientID_ == 0) {
        auto ins = db_.CreateDSQL(
            tx.get(),
            QStringLiteral(
                "insert into clientinfo (Agent_Id, FirstName, LastName, SSN, Encrypted) values (:agentid,:firstname,:lastname,:ssn,:encrypted)"));
        ins->ParamByName(QStringLiteral("agentid")).SetAsInteger(agentID_);
        ins->ParamByName(QStringLiteral("firstname")).SetAsString(QStringLiteral("Jane"));
        ins->ParamByName(QStringLiteral("lastname")).SetAsString(QStringLiteral("Doe"));
        ins->ParamByName(QStringLiteral("ssn")).SetAsString(QString());
        ins->ParamByName(QStringLiteral("encrypted")).SetAsString(QStringLiteral("F"));
        ins->Execute();
        clientID_ = lowestClientID(tx.get());
        if (clientID_ == 0)
            throw core::EQARNError(QStringLiteral("unable to create initial client"));
        // Her person row, with the defaults a person added later gets.
        const bool defaults = db::stored::TPersonInfoInit::SettingsAvailable();
        QStringList columns = defaults ? db::stored::TPersonInfoInit::Fields().split(QLatin1Char(',')) : QStringList();
        for (const QString& key : {QStringLiteral("Person_Id"), QStringLiteral("Client_Id"), QStringLiteral("Person_Type_Id")})
            if (!columns.contains(key, Qt::CaseInsensitive))
                columns << key;
        auto person = db_.CreateDSQL(tx.get(), db::TDBAccess::BuildInsert(QStringLiteral("PersonInfo"), columns.join(QLatin1Char(','))));
        person->Prepare();
        if (defaults)
            db::stored::TPersonInfoInit::Initialize(person.get());
        person->ParamByName(QStringLiteral("Person_Id"))
            .SetAsInteger(static_cast<int>(db_.GeneratorValue(QStringLiteral("GEN_PERSON_ID"), 1)));
        person->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(clientID_);
        person->ParamByName(QStringLiteral("Person_Type_Id")).SetAsInteger(static_cast<int>(TClientSpouse::csClient));
        person->Execute();
        createdInitialClient_ = true;
    }
    tx->Commit();
}

void TdmMaster::LoadFile(int aClientID)
{
    clientID_ = aClientID;
    createdInitialClient_ = false;
    {
        auto tx = db_.CreateTransaction(false);
        auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Client_Id from clientinfo where client_Id=:clientid"));
        cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(aClientID);
        cur->First();
        if (cur->Eof())
            clientID_ = lowestClientID(tx.get());
        tx->Commit();
    }
    if (clientID_ == 0)
        makeSampleClient();
    if (dsqMaster_->Active())
        dsqMaster_->Refresh();
    openDatasets();
    dsqMaster_->Locate(QStringLiteral("Client_Id"), {core::Variant(clientID_)});
    if (dsqClient_->IsEmpty())
        AddPerson(TClientSpouse::csClient);
    remapPensionPlans();
    edits_->Forget();
    // What a later save checks: nobody else may have written the client since this moment.
    loaded_ = savedMark();
    loadedIdentity_ = db_.IBConn().DatabaseIdentity();
}

int TdmMaster::AddClient(const TNewClientFill& fill)
{
    // The row and what the caller writes with it (names, person rows) commit together, so a
    // crash never leaves a client file without them.
    auto tx = db_.CreateTransaction(false);
    const int id = static_cast<int>(db_.GeneratorValue(QStringLiteral("GEN_CLIENT_ID"), 1));
    auto ins = db_.CreateDSQL(tx.get(),
                              QStringLiteral("insert into ClientInfo (Client_Id, Agent_Id, Encrypted) values (:id, :agent, 'F')"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    ins->ParamByName(QStringLiteral("agent")).SetAsInteger(agentID_);
    ins->Execute();
    if (fill)
        fill(*tx, id);
    tx->Commit();
    return id;
}

namespace {

QString notSavedText(const QString& why)
{
    return QStringLiteral("The client file could not be saved; none of its changes were written.\n\n%1").arg(why);
}

} // namespace

void SaveClientFile(db::TDBAccess& aDB, const std::function<void()>& aWrites, const TdmMaster* aStore)
{
    const QString server = aDB.ConnectionParams().server;
    const bool outermost = !aDB.IBConn().Saving();
    const TdmMaster* store = aStore ? aStore : dmMasterExists() && &dmMaster().DBAccess() == &aDB ? &dmMaster() : nullptr;
    if (outermost) {
        // After an outage of the server the save opens the connection again and writes what
        // was kept pending meanwhile.
        try {
            aDB.ReconnectIfLost();
        } catch (const db::EDBServerError&) {
            throw EClientSaveError(db::ConnectionLostText(server));
        }
        if (store)
            store->CheckNotSavedElsewhere();
    }
    {
        db::TDBSaveScope save(aDB.IBConn());
        try {
            aWrites();
            const TdmMaster::TSavedMark mark = outermost && store ? store->MarkSaved() : TdmMaster::TSavedMark{};
            save.Commit();
            if (outermost && store)
                store->KeepSavedMark(mark);
            return;
        } catch (const EClientSaveError&) {
            throw;
        } catch (const db::EDBServerError& e) {
            if (db::IsConnectionLost(e))
                throw EClientSaveError(db::ConnectionLostText(server));
            const bool conflict = e.hasCode(db::fbcode::UpdateConflict) || e.hasCode(db::fbcode::LockConflict);
            if (!conflict)
                throw EClientSaveError(notSavedText(e.message()));
            // The outermost save tells what the conflict was, once this one is undone.
            if (!outermost)
                throw;
        } catch (const core::EQARNError& e) {
            throw EClientSaveError(notSavedText(e.message()));
        } catch (const std::exception& e) {
            throw EClientSaveError(notSavedText(QString::fromUtf8(e.what())));
        }
    }
    // Another connection held a row the save had to write. The engine says "update conflict"
    // both when it saved the row and when it only held it past the wait: the client's row tells.
    if (!store || store->SavedElsewhere())
        throw EClientSavedElsewhere(QStringLiteral("Another workstation saved this client while it was being saved here, so "
                                                   "none of the changes made here were written. Load the client again to see "
                                                   "the other workstation's changes, then make yours again."));
    throw EClientSaveError(QStringLiteral("Another workstation was writing this client and held it longer than this "
                                          "workstation waits, so nothing was written here; your changes are kept. Save "
                                          "again in a moment."));
}

bool TdmMaster::SavedElsewhere() const
{
    if (clientID_ <= 0)
        return false;
    if (RestoredSinceLoaded())
        return true;
    const std::int64_t version = clientRowVersion();
    if (version == loaded_.clientVersion || db_.IBConn().Wrote(version))
        return false;
    // Written elsewhere: by a save, or only stamped by a write that saves nothing.
    const TSavedMark now = savedMark();
    return now.clientValues != loaded_.clientValues ||
           (now.personVersion != loaded_.personVersion && !db_.IBConn().Wrote(now.personVersion));
}

bool TdmMaster::RestoredSinceLoaded() const
{
    // The record versions of a restored database start again and may well match the loaded one.
    return clientID_ > 0 && loadedIdentity_ != 0 && db_.IBConn().DatabaseIdentity() != loadedIdentity_;
}

void TdmMaster::CheckNotSavedElsewhere() const
{
    if (!SavedElsewhere())
        return;
    const QString name = ClientName();
    if (RestoredSinceLoaded())
        throw EClientRestoredMeanwhile(QStringLiteral("The database was restored since this client%1 was loaded here, so none of "
                                                      "the changes made here were written: they would have overwritten the "
                                                      "restored data. Load the client again to see it, then make your changes "
                                                      "again.")
                                           .arg(name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name)));
    throw EClientSavedElsewhere(QStringLiteral("Another workstation saved this client%1 since it was loaded here, so none of "
                                               "the changes made here were written: they would have overwritten what was "
                                               "saved there. Load the client again to see it, then make your changes again.")
                                    .arg(name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name)));
}

std::int64_t TdmMaster::clientRowVersion() const
{
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select rdb$record_version from ClientInfo where Client_Id = :clientid"));
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    cur->First();
    const std::int64_t version = cur->Eof() ? 0 : cur->Field(0).AsInt64();
    cur->Close();
    tx->Commit();
    return version;
}

TdmMaster::TSavedMark TdmMaster::savedMark() const
{
    TSavedMark mark;
    auto tx = db_.CreateTransaction(true);
    auto client = db_.CreateCursor(tx.get(), QStringLiteral("select c.*, rdb$record_version as QARN_RECORD_VERSION from ClientInfo c "
                                                            "where Client_Id = :clientid"));
    client->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    client->First();
    if (!client->Eof())
        for (int i = 0; i < client->FieldCount(); ++i) {
            const QString& name = client->FieldInfo(i).name;
            if (name == QLatin1String("QARN_RECORD_VERSION")) {
                mark.clientVersion = client->Field(i).AsInt64();
                continue;
            }
            if (name == QLatin1String("UPDATED_DATETIME"))
                continue;
            mark.clientValues += name.toUtf8() + (client->Field(i).IsNull() ? QByteArray("\x01") : "=" + client->Field(i).AsBytes()) + '\0';
        }
    client->Close();
    auto person = db_.CreateCursor(tx.get(), QStringLiteral("select first 1 rdb$record_version from PersonInfo where Client_Id = :clientid "
                                                            "order by Person_Type_Id, Person_Id"));
    person->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    person->First();
    mark.personVersion = person->Eof() ? 0 : person->Field(0).AsInt64();
    person->Close();
    tx->Commit();
    return mark;
}

TdmMaster::TSavedMark TdmMaster::MarkSaved() const
{
    if (clientID_ <= 0)
        return loaded_;
    {
        auto tx = db_.CreateTransaction(false);
        auto touch = db_.CreateDSQL(
            tx.get(),
            QStringLiteral("update PersonInfo set Person_Type_Id = Person_Type_Id where Person_Id = (select first 1 Person_Id "
                           "from PersonInfo where Client_Id = :clientid order by Person_Type_Id, Person_Id) and exists "
                           "(select 1 from ClientInfo where Client_Id = :clientid and rdb$record_version = current_transaction)"));
        touch->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
        touch->Execute();
        tx->Commit();
    }
    return savedMark();
}

namespace {

// Posts the datasets as one save: all of them are kept or none, and a failure leaves every
// edit pending so that the adviser can correct it and save again.
void postTogether(db::TDBAccess& db, const TdmMaster& store, std::initializer_list<TDBDataset*> datasets)
{
    SaveClientFile(
        db,
        [&] {
            for (auto* ds : datasets)
                if (editing(*ds))
                    store.SharedEdits().Post(*ds);
        },
        &store);
}

} // namespace

void TdmMaster::SaveData() { postTogether(db_, *this, {dsqMaster_.get(), dsqClient_.get(), dsqSpouse_.get()}); }

void TdmMaster::PostClientSpouseDS() { postTogether(db_, *this, {dsqClient_.get(), dsqSpouse_.get()}); }

bool TdmMaster::EditingData() const
{
    return std::any_of(datasets_.begin(), datasets_.end(), [](auto* ds) { return TSharedRowEdits::RowChanged(*ds); });
}

void TdmMaster::RefreshData()
{
    if (!dsqMaster_->Active())
        return;
    dsqMaster_->Refresh();
    dsqMaster_->Locate(QStringLiteral("Client_Id"), {core::Variant(clientID_)});
}

void TdmMaster::UpdateClientUpdateDateTime()
{
    dsqMaster_->Edit();
    dsqMaster_->FieldByName(QStringLiteral("Updated_DateTime")).SetAsDateTime(core::Clock::now());
    dsqMaster_->Post();
}

db::TDBDataset& TdmMaster::GetCSDataset(TClientSpouse aCS) const { return aCS == TClientSpouse::csClient ? *dsqClient_ : *dsqSpouse_; }

void TdmMaster::personNewRecord(TDBDataset& ds)
{
    ++settingSpouseDOB_;
    // The program's defaults of a new person first (payout method, Social Security start, rates):
    // without them a person added here is projected with zero rates and no Social Security.
    if (db::stored::TPersonInfoInit::SettingsAvailable())
        db::stored::TPersonInfoInit::Initialize(&ds);
    const bool spouse = &ds == dsqSpouse_.get();
    ds.FieldByName(QStringLiteral("Person_Id")).SetAsInteger(db_.GeneratorValue(QStringLiteral("GEN_PERSON_ID"), 1));
    ds.FieldByName(QStringLiteral("Client_Id")).SetAsInteger(clientID_);
    ds.FieldByName(QStringLiteral("Person_Type_Id")).SetAsInteger(spouse ? 1 : 0);
    if (spouse) {
        const int clientGender = dsqClient_->IsEmpty() ? 0 : dsqClient_->FieldByName(QStringLiteral("Gender_Id")).AsInteger();
        ds.FieldByName(QStringLiteral("Gender_Id")).SetAsInteger(clientGender == 0 ? 1 : 0);
        if (!dsqClient_->IsEmpty() && dsqClient_->HasField(QStringLiteral("SpouseDOB")) &&
            !dsqClient_->FieldByName(QStringLiteral("SpouseDOB")).IsNull())
            ds.FieldByName(QStringLiteral("DOB")).SetAsDateTime(dsqClient_->FieldByName(QStringLiteral("SpouseDOB")).AsDateTime());
    }
    --settingSpouseDOB_;
}

void TdmMaster::AddPerson(TClientSpouse aCS)
{
    auto tx = db_.CreateTransaction(false);
    auto cur = db_.CreateCursor(
        tx.get(), QStringLiteral("select Person_Id from personinfo where client_Id=:clientid and person_type_id=:persontype"));
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    cur->ParamByName(QStringLiteral("persontype")).SetAsInteger(static_cast<int>(aCS));
    cur->First();
    const bool missing = cur->Eof();
    cur->Close();
    tx->Commit();
    if (!missing)
        return;
    auto& ds = GetCSDataset(aCS);
    if (editing(ds))
        ds.Post();
    ds.Append();
    ds.Post();
    if (ds.State() == TDataSetState::dsBrowse)
        ds.Refresh();
}

bool TdmMaster::HasSpouse() const { return dsqSpouse_->Active() && !dsqSpouse_->IsEmpty(); }

void TdmMaster::SetHasSpouse(bool value)
{
    const int spouseID = PersonID(TClientSpouse::csSpouse);
    if (PersonID(TClientSpouse::csClient) == 0)
        AddPerson(TClientSpouse::csClient);
    if (value && spouseID == 0) {
        AddPerson(TClientSpouse::csSpouse);
    } else if (!value && spouseID != 0) {
        if (ShowSpouseDeleteWarningMsg &&
            !core::confirm(QStringLiteral("Delete Spouse"),
                           QStringLiteral("Deleting the spouse will remove all spouse files, including paycheck, pension and "
                                          "personal information. Do you wish to continue?"),
                           false))
            return;
        auto tx = db_.CreateTransaction(false);
        db_.DeleteRecord(tx.get(), QStringLiteral("PersonInfo"), QStringLiteral("Person_Id"), spouseID);
        tx->Commit();
    }
}

QString TdmMaster::ClientName() const
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty())
        return {};
    return (dsqMaster_->FieldByName(QStringLiteral("FirstName")).AsString().trimmed() + QLatin1Char(' ') +
            dsqMaster_->FieldByName(QStringLiteral("LastName")).AsString().trimmed())
        .trimmed();
}

QString TdmMaster::MasterFullName() const
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty())
        return {};
    return dsqMaster_->FieldByName(QStringLiteral("FullName")).AsString();
}

QString TdmMaster::ClientSpouseName()
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty())
        return lastClientSpouseName_;
    auto f = [this](const char* name) { return dsqMaster_->FieldByName(QLatin1String(name)).AsString(); };
    lastClientSpouseName_ = joinClientAndSpouse(f("FirstName"), f("LastName"), f("SpouseName"), f("Spouse_LastName"));
    return lastClientSpouseName_;
}

void TdmMaster::masterCalcFields(TDBDataset& ds)
{
    auto s = [&ds](const char* name) { return ds.FieldByName(QLatin1String(name)).AsString(); };
    ds.FieldByName(QStringLiteral("FullName")).SetAsString(QStringLiteral("%1 %2").arg(s("FirstName"), s("LastName")));
    ds.FieldByName(QStringLiteral("CityStateZip")).SetAsString(core::FormatCityStateZip(s("City"), s("State"), s("Zip")));
    ds.FieldByName(QStringLiteral("FullAddress"))
        .SetAsString(core::FormatAddressBlock(s("Address").trimmed(), s("City"), s("State"), s("Zip")));
    const QString both = joinClientAndSpouse(s("FirstName"), s("LastName"), s("SpouseName"), s("Spouse_LastName"));
    ds.FieldByName(QStringLiteral("ClientAndSpouseName")).SetAsString(both);
}

void TdmMaster::personCalcFields(TDBDataset& ds)
{
    const bool spouse = ds.FieldByName(QStringLiteral("Person_Type_Id")).AsInteger() == 1;
    auto m = [this](const char* name) {
        return dsqMaster_->Active() && !dsqMaster_->IsEmpty() ? dsqMaster_->FieldByName(QLatin1String(name)).AsString() : QString();
    };
    const QString first = spouse ? m("SpouseName") : m("FirstName");
    ds.FieldByName(QStringLiteral("FirstName")).SetAsString(first);
    ds.FieldByName(QStringLiteral("FullName")).SetAsString((first + QLatin1Char(' ') + m("LastName")).trimmed());
    const auto dobField = ds.FieldByName(QStringLiteral("DOB"));
    if (dobField.IsNull())
        return;
    const core::DateTime dob = dobField.AsDateTime();
    const core::DateTime today = core::Clock::today();
    ds.FieldByName(QStringLiteral("CurrAgeCalc")).SetAsFloat(core::CalculateAge(dob, today));
    // A person being entered may have a date of birth before a retirement month; there is no
    // retirement date to show until both are there.
    const int age = ds.FieldByName(QStringLiteral("RetireAge")).AsInteger();
    const int month = ds.FieldByName(QStringLiteral("RetireMonth")).AsInteger();
    if (month < 1 || month > 12) {
        // Nothing left from a month the row had before.
        for (const char* f : {"RetireDateCalc", "RetireAgeCalc", "YearsUntilRetireCalc"})
            ds.FieldByName(QLatin1String(f)).Clear();
        return;
    }
    const core::DateTime retire = core::CalculateDateOfRetire(dob, age, month);
    ds.FieldByName(QStringLiteral("RetireDateCalc")).SetAsDateTime(retire);
    ds.FieldByName(QStringLiteral("RetireAgeCalc")).SetAsFloat(core::CalculateYears(dob, retire));
    ds.FieldByName(QStringLiteral("YearsUntilRetireCalc")).SetAsFloat(today < retire ? core::CalculateAge(today, retire) : 0.0);
}

int TdmMaster::selectInt(const QString& sql, const QList<std::pair<QString, int>>& params) const
{
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), sql);
    for (const auto& [name, value] : params)
        cur->ParamByName(name).SetAsInteger(value);
    cur->First();
    const int result = cur->Eof() || cur->Field(0).IsNull() ? 0 : cur->Field(0).AsInteger();
    cur->Close();
    tx->Commit();
    return result;
}

int TdmMaster::PersonID(TClientSpouse aCS) const
{
    return selectInt(QStringLiteral("select Person_Id from PersonInfo where Client_Id=:clientid and Person_Type_Id=:persontype"),
                     {{QStringLiteral("clientid"), clientID_}, {QStringLiteral("persontype"), static_cast<int>(aCS)}});
}

core::DateTime TdmMaster::GetDOB(TClientSpouse aCS) const
{
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(),
                                QStringLiteral("select DOB from PersonInfo where Client_Id=:clientid and Person_Type_Id=:persontype"));
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    cur->ParamByName(QStringLiteral("persontype")).SetAsInteger(static_cast<int>(aCS));
    cur->First();
    const core::DateTime result = cur->Eof() || cur->Field(0).IsNull() ? core::EncodeDate(1980, 1, 1) : cur->Field(0).AsDateTime();
    cur->Close();
    tx->Commit();
    return result;
}

int TdmMaster::PersonRetireAge(TClientSpouse aCS) const
{
    if (PersonID(aCS) == 0)
        return 65;
    return selectInt(QStringLiteral("select RetireAge from PersonInfo where Client_Id=:clientid and Person_Type_Id=:persontype"),
                     {{QStringLiteral("clientid"), clientID_}, {QStringLiteral("persontype"), static_cast<int>(aCS)}});
}

int TdmMaster::PersonRetireMonth(TClientSpouse aCS) const
{
    const int month = selectInt(
        QStringLiteral("select RetireMonth from PersonInfo where Client_Id=:clientid and Person_Type_Id=:persontype"),
        {{QStringLiteral("clientid"), clientID_}, {QStringLiteral("persontype"), static_cast<int>(aCS)}});
    return month >= 1 && month <= 12 ? month - 1 : 0;
}

QString TdmMaster::PersonName(TClientSpouse aCS) const
{
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(),
                                QStringLiteral("select FirstName, SpouseName, LastName from ClientInfo where Client_Id=:clientid"));
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    cur->First();
    QString result;
    if (!cur->Eof()) {
        const QString last = cur->FieldByName(QStringLiteral("LastName")).AsString();
        if (aCS == TClientSpouse::csClient) {
            result = (cur->FieldByName(QStringLiteral("FirstName")).AsString() + QLatin1Char(' ') + last).trimmed();
        } else {
            const QString spouse = cur->FieldByName(QStringLiteral("SpouseName")).AsString();
            result = spouse.isEmpty() ? last + QStringLiteral(" (Spouse)") : (spouse + QLatin1Char(' ') + last).trimmed();
        }
    }
    cur->Close();
    tx->Commit();
    return result;
}

QString TdmMaster::PersonsFirstName(TClientSpouse aCS, const QString& aDefault) const
{
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select FirstName, SpouseName from ClientInfo where Client_Id=:clientid"));
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(clientID_);
    cur->First();
    QString client, spouse;
    if (!cur->Eof()) {
        client = cur->FieldByName(QStringLiteral("FirstName")).AsString().trimmed();
        spouse = cur->FieldByName(QStringLiteral("SpouseName")).AsString().trimmed();
    }
    cur->Close();
    tx->Commit();
    const QString name = aCS == TClientSpouse::csClient ? client : spouse;
    if (name.isEmpty() || client.compare(spouse, Qt::CaseInsensitive) == 0) {
        if (!aDefault.isEmpty())
            return aDefault;
        return aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
    }
    return name;
}

TClientNames TdmMaster::GetClientNames(const std::vector<int>& aClientIDs) const
{
    TClientNames names;
    if (aClientIDs.empty())
        return names;
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Client_id,Firstname,Spousename,Lastname from clientinfo"));
    for (cur->First(); !cur->Eof(); cur->Next()) {
        const int id = cur->FieldByName(QStringLiteral("Client_id")).AsInteger();
        if (std::find(aClientIDs.begin(), aClientIDs.end(), id) == aClientIDs.end())
            continue;
        const QString first = cur->FieldByName(QStringLiteral("Firstname")).AsString();
        const QString spouse = cur->FieldByName(QStringLiteral("Spousename")).AsString();
        const QString last = cur->FieldByName(QStringLiteral("Lastname")).AsString();
        const QString name = spouse.isEmpty() ? (first + QLatin1Char(' ') + last).trimmed()
                                              : (first + QStringLiteral(" & ") + spouse + QLatin1Char(' ') + last).trimmed();
        if (!name.isEmpty())
            names.emplace_back(id, name);
    }
    cur->Close();
    tx->Commit();
    for (size_t i = 0; i < aClientIDs.size() && i < names.size(); ++i) {
        auto it = std::find_if(names.begin() + i, names.end(), [&](const auto& n) { return n.first == aClientIDs[i]; });
        if (it != names.end())
            std::rotate(names.begin() + i, it, it + 1);
    }
    return names;
}

int TdmMaster::ClientCount() const { return selectInt(QStringLiteral("select count(*) from ClientInfo")); }

int TdmMaster::DBVersion() const { return selectInt(QStringLiteral("Select Max(Version_ID) from VersionInfo")); }

bool TdmMaster::CheckDBEncrypted() const
{
    for (const char* table : {"ClientInfo", "PersonInfo"}) {
        auto tx = db_.CreateTransaction(true);
        auto cur = db_.CreateCursor(tx.get(),
                                    QStringLiteral("select Encrypted from %1 where Encrypted=:encrypted").arg(QLatin1String(table)));
        cur->ParamByName(QStringLiteral("encrypted")).SetAsString(QStringLiteral("T"));
        cur->First();
        const bool found = !cur->Eof();
        cur->Close();
        tx->Commit();
        if (found)
            return true;
    }
    return false;
}

TdmMaster& CreateDmMaster(db::TDBAccess& access)
{
    // The word lists read before belong to the database of the last connection.
    db::stored::WordTypesMgr().Clear();
    instance() = std::make_unique<TdmMaster>(access);
    plans::SetPlanPickListsRebuild([] {
        if (dmMasterExists())
            dmMaster().UpdatePensionPlanList();
    });
    return *instance();
}

TdmMaster& dmMaster()
{
    if (!instance())
        throw core::EQARNError(QStringLiteral("The client data store is not available."));
    return *instance();
}

bool dmMasterExists() { return instance() != nullptr; }

void FreeDmMaster()
{
    instance().reset();
    db::stored::WordTypesMgr().Clear();
}

} // namespace qarn::clients
