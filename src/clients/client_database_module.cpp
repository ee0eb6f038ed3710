#include "clients/client_database_module.h"

#include "clients/client_custom_fields.h"
#include "clients/client_pickers.h"
#include "core/clock.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/reporter.h"
#include "core/states.h"
#include "core/text_helpers.h"
#include "db/db_access.h"
#include "db/stored/person_info_init.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <set>

namespace qarn::clients {
namespace {

using db::TDataSetState;
using db::TDBDataset;
using db::TDBFieldType;

const QStringList kClientColumns = {QStringLiteral("Client_Id"),
                                    QStringLiteral("Created_DateTime"),
                                    QStringLiteral("Updated_DateTime"),
                                    QStringLiteral("Contact_Type"),
                                    QStringLiteral("Key_Words"),
                                    QStringLiteral("StatusType_Id"),
                                    QStringLiteral("Encrypted"),
                                    QStringLiteral("FirstName"),
                                    QStringLiteral("SpouseName"),
                                    QStringLiteral("LastName"),
                                    QStringLiteral("SSN"),
                                    QStringLiteral("Address"),
                                    QStringLiteral("City"),
                                    QStringLiteral("State"),
                                    QStringLiteral("Zip"),
                                    QStringLiteral("HomePhone"),
                                    QStringLiteral("Fax"),
                                    QStringLiteral("Custom1"),
                                    QStringLiteral("Custom2"),
                                    QStringLiteral("Custom3"),
                                    QStringLiteral("Lead_Source")};

const QStringList kPersonColumns = {QStringLiteral("Person_Id"),
                                    QStringLiteral("Client_Id"),
                                    QStringLiteral("Person_Type_Id"),
                                    QStringLiteral("Encrypted"),
                                    QStringLiteral("DOB"),
                                    QStringLiteral("Salutation"),
                                    QStringLiteral("DearName"),
                                    QStringLiteral("Email"),
                                    QStringLiteral("RetireAge"),
                                    QStringLiteral("RetireMonth"),
                                    QStringLiteral("Gender_Id"),
                                    QStringLiteral("Cellphone"),
                                    QStringLiteral("WorkPhone"),
                                    QStringLiteral("WorkPhoneExt"),
                                    QStringLiteral("EnteredPlanDate"),
                                    QStringLiteral("AnnualIncome"),
                                    QStringLiteral("Raises"),
                                    QStringLiteral("SpouseDOB"),
                                    QStringLiteral("SSMethod_Id"),
                                    QStringLiteral("PensionPlan_Id"),
                                    QStringLiteral("PercentOfIncome"),
                                    QStringLiteral("DOE"),
                                    QStringLiteral("DCPayoutMethod_Id"),
                                    QStringLiteral("PM_PayoutMethod_Id"),
                                    QStringLiteral("PM_PayoutRate"),
                                    QStringLiteral("PM_SideFundRate"),
                                    QStringLiteral("PM_FinalBalance"),
                                    QStringLiteral("PM_TaxBracket")};

const QStringList kHiddenClientColumns = {QStringLiteral("Contact_Type"), QStringLiteral("Key_Words"), QStringLiteral("StatusType_Id"),
                                          QStringLiteral("Encrypted"),    QStringLiteral("State"),     QStringLiteral("Lead_Source")};
const QStringList kReadOnlyClientColumns = {QStringLiteral("Client_Id"), QStringLiteral("Created_DateTime"),
                                            QStringLiteral("Updated_DateTime")};

const QHash<QString, QString>& clientLabels()
{
    static const QHash<QString, QString> labels = {
        {QStringLiteral("CLIENT_ID"), QStringLiteral("Client ID")},
        {QStringLiteral("CREATED_DATETIME"), QStringLiteral("Created Date & Time")},
        {QStringLiteral("FIRSTNAME"), QStringLiteral("First Name")},
        {QStringLiteral("HOMEPHONE"), QStringLiteral("Home Phone")},
        {QStringLiteral("LASTNAME"), QStringLiteral("Last Name")},
        {QStringLiteral("SPOUSENAME"), QStringLiteral("Spouse's Name")},
        {QStringLiteral("UPDATED_DATETIME"), QStringLiteral("Updated Date & Time")},
        {QStringLiteral("ADDRESS"), QStringLiteral("Address")},
        {QStringLiteral("CITY"), QStringLiteral("City")},
        {QStringLiteral("ZIP"), QStringLiteral("Zip")},
        {QStringLiteral("FAX"), QStringLiteral("Fax")},
        {QStringLiteral("SSN"), QStringLiteral("SSN")},
    };
    return labels;
}

bool rowBeingEdited(const TDBDataset& ds) { return ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert; }

QStringList existing(db::TDBAccess& access, const QString& table, const QStringList& wanted)
{
    QStringList present;
    access.TableFields(table, present);
    QStringList out;
    for (const QString& f : wanted)
        if (present.isEmpty() || present.contains(f, Qt::CaseInsensitive))
            out << f;
    return out;
}

QString idList(const std::vector<int>& ids)
{
    QStringList parts;
    for (int id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

const settings::TSystemSetup* systemSetup()
{
    settings::TConfig* config = settings::Config();
    return config ? dynamic_cast<const settings::TSystemSetup*>(config->GetBaseConfig(QStringLiteral("System"))) : nullptr;
}

QString monthName(int month) { return month >= 1 && month <= 12 ? QLocale::c().standaloneMonthName(month) : QString(); }

} // namespace

TdmDatabase::TdmDatabase(db::TDBAccess& aDB) : FDB(aDB)
{
    FCustomFieldConfig = CustomFieldSetup();
    if (FCustomFieldConfig)
        FCustomFieldConfig->OnChange = [this](TCustomFieldSetup&) {
            UpdateCustomFieldColumns();
            if (OnCustomFieldsChanged)
                OnCustomFieldsChanged();
        };
    createDatasets();
    UpdateCustomFieldColumns();
}

TdmDatabase::~TdmDatabase()
{
    if (FCustomFieldConfig)
        FCustomFieldConfig->OnChange = nullptr;
    if (FClientScrollListener)
        FClients->RemoveChangeListener(FClientScrollListener);
    // Details first: they listen to the client dataset.
    FNotes.reset();
    FClient.reset();
    FSpouse.reset();
    FPerson.reset();
}

void TdmDatabase::createDatasets()
{
    FStatusTypes = FDB.CreateDataset(nullptr, QStringLiteral("StatusTypes"),
                                     QStringList{QStringLiteral("StatusType_id"), QStringLiteral("StatusType_Name")}, QString());
    FStatusTypes->Name = QStringLiteral("dsqStatusTypes");
    FClients = FDB.CreateDataset(nullptr, QStringLiteral("ClientInfo"), existing(FDB, QStringLiteral("ClientInfo"), kClientColumns),
                                 QString());
    FClients->Name = QStringLiteral("dsqClients");
    auto calc = [this](TDBDataset& ds, TDBFieldType type, const char* name, const char* label, int size) {
        FDB.CreateCalculatedField(ds, type, QLatin1String(name), QLatin1String(label), size);
    };
    calc(*FClients, TDBFieldType::ftString, "FullName", "Full Name", 60);
    calc(*FClients, TDBFieldType::ftString, "CityStateZip", "City, State Zip", 50);
    calc(*FClients, TDBFieldType::ftString, "FullAddress", "Full Address (Read Only)", 255);
    calc(*FClients, TDBFieldType::ftDateTime, "RetireDate", "Client's Retirement Date", 0);
    calc(*FClients, TDBFieldType::ftFloat, "RetireAge", "Client's Retirement Age", 0);
    calc(*FClients, TDBFieldType::ftFloat, "YearsToRetirement", "Client's Years Until Retirement", 0);
    calc(*FClients, TDBFieldType::ftDateTime, "SpouseRetireDate", "Spouse's Retirement Date", 0);
    calc(*FClients, TDBFieldType::ftFloat, "SpouseRetireAge", "Spouse's Retirement Age", 0);
    calc(*FClients, TDBFieldType::ftFloat, "SpouseYearsToRetire", "Spouse's Years Until Retirement", 0);
    FDB.CreateLookupField(*FClients, TDBFieldType::ftString, QStringLiteral("StatusType_Lkp"), QStringLiteral("Status Type"),
                          FStatusTypes.get(), QStringLiteral("StatusType_Id"), QStringLiteral("StatusType_ID"),
                          QStringLiteral("StatusType_Name"), 50);
    calc(*FClients, TDBFieldType::ftString, "State_Lkp", "State Name", 30);
    FClients->OnCalcFields = [this](TDBDataset& ds) { clientsCalcFields(ds); };
    FClientScrollListener = FClients->AddChangeListener([this](TDBDataset&, db::TDBDataChange change) {
        if ((change == db::TDBDataChange::dcScroll || change == db::TDBDataChange::dcOpen) && OnClientChanged)
            OnClientChanged();
    });

    FNotes = FDB.CreateDataset(nullptr, QStringLiteral("ClientNotes"),
                               existing(FDB, QStringLiteral("ClientNotes"),
                                        {QStringLiteral("Clientnote_Id"), QStringLiteral("Client_Id"), QStringLiteral("Created_Datetime"),
                                         QStringLiteral("Modified_Datetime"), QStringLiteral("Note"), QStringLiteral("NoteType")}),
                               QStringLiteral("Client_Id=:Client_Id"));
    FNotes->Name = QStringLiteral("dsqClientNotes");
    FNotes->OnNewRecord = [this](TDBDataset& ds) {
        ds.FieldByName(QStringLiteral("ClientNote_Id")).SetAsInteger(FDB.GeneratorValue(QStringLiteral("GEN_CLIENTNOTE_ID"), 1));
        ds.FieldByName(QStringLiteral("Client_Id")).SetAsInteger(ActiveClientID());
        const core::DateTime now = core::Clock::now();
        if (ds.HasField(QStringLiteral("Created_Datetime")))
            ds.FieldByName(QStringLiteral("Created_Datetime")).SetAsDateTime(now);
        if (ds.HasField(QStringLiteral("Modified_Datetime")))
            ds.FieldByName(QStringLiteral("Modified_Datetime")).SetAsDateTime(now);
    };
    FNotes->SetMasterSource(FClients.get(), QStringLiteral("Client_Id"), QStringLiteral("Client_Id"));

    const QStringList personColumns = existing(FDB, QStringLiteral("PersonInfo"), kPersonColumns);
    auto makePerson = [&](const QString& where, const QString& name) {
        auto ds = FDB.CreateDataset(nullptr, QStringLiteral("PersonInfo"), personColumns, where);
        ds->Name = name;
        calc(*ds, TDBFieldType::ftString, "Firstname", "First Name", 50);
        calc(*ds, TDBFieldType::ftString, "FullName", "Full Name", 50);
        calc(*ds, TDBFieldType::ftDateTime, "RetireDateCalc", "RetireDateCalc", 0);
        calc(*ds, TDBFieldType::ftFloat, "RetireAgeCalc", "RetireAgeCalc", 0);
        calc(*ds, TDBFieldType::ftFloat, "currAgeCalc", "currAgeCalc", 0);
        calc(*ds, TDBFieldType::ftString, "RetireMonth_Lkp", "RetireMonth_Lkp", 20);
        calc(*ds, TDBFieldType::ftString, "Gender_Lkp", "Gender_Lkp", 20);
        ds->OnCalcFields = [this](TDBDataset& d) { personCalcFields(d); };
        ds->OnNewRecord = [this](TDBDataset& d) { personNewRecord(d); };
        ds->SetMasterSource(FClients.get(), QStringLiteral("Client_Id"), QStringLiteral("Client_Id"));
        return ds;
    };
    FClient = makePerson(QStringLiteral("Person_Type_Id=0 and Client_Id=:Client_Id"), QStringLiteral("dsqDBClient"));
    FSpouse = makePerson(QStringLiteral("Person_Type_Id=1 and Client_Id=:Client_Id"), QStringLiteral("dsqDBSpouse"));
    FPerson = makePerson(QStringLiteral("Client_Id=:Client_Id"), QStringLiteral("dsqDBPerson"));
}

void TdmDatabase::UpdateCustomFieldColumns()
{
    FCustomVisible.clear();
    FCustomLabel.clear();
    for (int n = 1; n <= 3; ++n) {
        const QString name = QStringLiteral("CUSTOM%1").arg(n);
        const TCustomField* f = FCustomFieldConfig && n <= FCustomFieldConfig->Count() ? &FCustomFieldConfig->CustomFields(n - 1) : nullptr;
        FCustomVisible.emplace_back(name, f ? f->Visible() : false);
        FCustomLabel.emplace_back(name, f ? f->Caption() : QStringLiteral("Custom Field %1").arg(n));
    }
}

bool TdmDatabase::FieldVisible(const QString& aFieldName) const
{
    const QString up = aFieldName.toUpper();
    if (!FClients->HasField(aFieldName))
        return false;
    for (const QString& h : kHiddenClientColumns)
        if (h.compare(aFieldName, Qt::CaseInsensitive) == 0)
            return false;
    if (up == QLatin1String("SSN")) {
        const settings::TSystemSetup* sys = systemSetup();
        return sys && sys->ShowSSNInNewClientDlg;
    }
    for (const auto& [name, visible] : FCustomVisible)
        if (name == up)
            return visible;
    return true;
}

QString TdmDatabase::FieldLabel(const QString& aFieldName) const
{
    const QString up = aFieldName.toUpper();
    for (const auto& [name, label] : FCustomLabel)
        if (name == up)
            return label;
    if (const auto it = clientLabels().find(up); it != clientLabels().end())
        return it.value();
    if (const db::TDBCalcField* c = FClients->CalcField(aFieldName))
        return c->DisplayLabel.isEmpty() ? c->FieldName : c->DisplayLabel;
    return aFieldName;
}

bool TdmDatabase::FieldReadOnly(const QString& aFieldName) const
{
    if (FClients->CalcField(aFieldName))
        return true;
    if (aFieldName.compare(QLatin1String("SSN"), Qt::CaseInsensitive) == 0 && !FullSSNAllowed)
        return true; // a masked number must never be written back
    for (const QString& r : kReadOnlyClientColumns)
        if (r.compare(aFieldName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString TdmDatabase::yearsText(double aYears) const
{
    bool shortYM = true, fracMonths = false;
    if (const settings::TSystemSetup* sys = systemSetup()) {
        shortYM = sys->UseShortYMFormat;
        fracMonths = sys->ShowFractionalMonthsInYearDescrip;
    }
    return core::GetYearsDescription(aYears, shortYM, fracMonths, true);
}

QString TdmDatabase::DisplayText(const QString& aFieldName) const
{
    if (!FClients->Active() || FClients->IsEmpty())
        return {};
    return DisplayText(FClients->RecNo(), aFieldName);
}

QString TdmDatabase::DisplayText(int aRecNo, const QString& aFieldName) const
{
    const int index = FClients->FieldIndex(aFieldName);
    if (!FClients->Active() || index < 0 || aRecNo < 0 || aRecNo >= FClients->RecordCount())
        return {};
    const bool current = aRecNo == FClients->RecNo() && rowBeingEdited(*FClients);
    const db::TDBValue& v = current ? FClients->Fields(index).Value() : FClients->RowValue(aRecNo, index);
    if (v.IsNull())
        return {};
    const QString up = aFieldName.toUpper();
    if (up == QLatin1String("SSN"))
        return FullSSNAllowed ? v.AsString() : core::MaskSSNDigits(v.AsString());
    if (up == QLatin1String("RETIREAGE") || up == QLatin1String("YEARSTORETIREMENT") || up == QLatin1String("SPOUSERETIREAGE") ||
        up == QLatin1String("SPOUSEYEARSTORETIRE"))
        return yearsText(v.AsDouble());
    if (up.endsWith(QLatin1String("DATETIME")))
        return v.AsDateTime().toQDateTime().toString(QStringLiteral("M/d/yyyy h:mm AP"));
    if (up.endsWith(QLatin1String("RETIREDATE")))
        return v.AsDateTime().toQDate().toString(QStringLiteral("M/d/yyyy"));
    return v.AsString();
}

void TdmDatabase::loadRetireInfo()
{
    FClientRetireInfoLst.Clear();
    auto tx = FDB.CreateTransaction(true);
    auto cur = FDB.CreateCursor(tx.get(), QStringLiteral("select Client_Id,Person_Type_Id,Dob,RetireAge,RetireMonth from PersonInfo"));
    for (cur->First(); !cur->Eof(); cur->Next())
        FClientRetireInfoLst.Add(
            cur->FieldByName(QStringLiteral("Client_Id")).AsInteger(), cur->FieldByName(QStringLiteral("Person_Type_Id")).AsInteger(),
            cur->FieldByName(QStringLiteral("Dob")).AsDateTime(), cur->FieldByName(QStringLiteral("RetireAge")).AsInteger(),
            cur->FieldByName(QStringLiteral("RetireMonth")).AsInteger());
    cur->Close();
    tx->Commit();
    FClientRetireInfoLst.Sort();
}

void TdmDatabase::LoadClient(int aClientID)
{
    loadRetireInfo();
    for (TDBDataset* ds : {FClients.get(), FStatusTypes.get(), FPerson.get(), FClient.get(), FSpouse.get(), FNotes.get()})
        if (!ds->Active())
            ds->Open();
        else
            ds->Refresh();
    if (!FClients->Locate(QStringLiteral("Client_Id"), {core::Variant(aClientID)}))
        FClients->First();
}

void TdmDatabase::clientsCalcFields(TDBDataset& ds)
{
    auto s = [&ds](const char* name) {
        return ds.HasField(QLatin1String(name)) ? ds.FieldByName(QLatin1String(name)).AsString() : QString();
    };
    ds.FieldByName(QStringLiteral("FullName")).SetAsString((s("FirstName") + QLatin1Char(' ') + s("LastName")).trimmed());
    const QString csz = core::FormatCityStateZip(s("City"), s("State"), s("Zip"));
    ds.FieldByName(QStringLiteral("CityStateZip")).SetAsString(csz);
    QStringList lines;
    for (const QString& part : {s("Address").trimmed(), csz})
        if (!part.trimmed().isEmpty())
            lines << part;
    ds.FieldByName(QStringLiteral("FullAddress")).SetAsString(lines.join(QStringLiteral("\r\n")).trimmed());
    const int stateID = core::StateIDByText(s("State"));
    ds.FieldByName(QStringLiteral("State_Lkp")).SetAsString(stateID >= 1 && stateID <= 51 ? core::StateNameByID(stateID) : QString());
    const int clientID = ds.FieldByName(QStringLiteral("Client_Id")).AsInteger();
    auto fill = [&](int type, const char* date, const char* age, const char* years) {
        if (TClientDOBAndRetireInfo* e = FClientRetireInfoLst.ByID(clientID, type); e && !e->DOB().isZero()) {
            ds.FieldByName(QLatin1String(date)).SetAsDateTime(e->RetireDate());
            ds.FieldByName(QLatin1String(age)).SetAsFloat(e->RetireAge());
            ds.FieldByName(QLatin1String(years)).SetAsFloat(e->YearsToRetirement());
        }
    };
    fill(0, "RetireDate", "RetireAge", "YearsToRetirement");
    fill(1, "SpouseRetireDate", "SpouseRetireAge", "SpouseYearsToRetire");
}

void TdmDatabase::personCalcFields(TDBDataset& ds)
{
    const bool spouse = ds.FieldByName(QStringLiteral("Person_Type_Id")).AsInteger() == 1;
    auto m = [this](const char* name) {
        return FClients->Active() && !FClients->IsEmpty() ? FClients->FieldByName(QLatin1String(name)).AsString() : QString();
    };
    const QString first = spouse ? m("SpouseName") : m("FirstName");
    ds.FieldByName(QStringLiteral("Firstname")).SetAsString(first);
    ds.FieldByName(QStringLiteral("FullName")).SetAsString((first + QLatin1Char(' ') + m("LastName")).trimmed());
    const int month = ds.FieldByName(QStringLiteral("RetireMonth")).AsInteger();
    ds.FieldByName(QStringLiteral("RetireMonth_Lkp")).SetAsString(monthName(month));
    const db::TDBField gender = ds.FieldByName(QStringLiteral("Gender_Id"));
    ds.FieldByName(QStringLiteral("Gender_Lkp"))
        .SetAsString(gender.IsNull()           ? QString()
                     : gender.AsInteger() == 0 ? QStringLiteral("Female")
                                               : QStringLiteral("Male"));
    const db::TDBField dob = ds.FieldByName(QStringLiteral("DOB"));
    if (dob.IsNull())
        return;
    const core::DateTime retire = core::CalculateDateOfRetire(dob.AsDateTime(), ds.FieldByName(QStringLiteral("RetireAge")).AsInteger(),
                                                              month);
    ds.FieldByName(QStringLiteral("RetireDateCalc")).SetAsDateTime(retire);
    ds.FieldByName(QStringLiteral("currAgeCalc")).SetAsFloat(core::CalculateAge(core::Clock::today(), dob.AsDateTime()));
    ds.FieldByName(QStringLiteral("RetireAgeCalc")).SetAsFloat(core::CalculateAge(retire, dob.AsDateTime()));
}

void TdmDatabase::personNewRecord(TDBDataset& ds)
{
    db::stored::TPersonInfoInit::Initialize(&ds);
    ds.FieldByName(QStringLiteral("Person_Id")).SetAsInteger(FDB.GeneratorValue(QStringLiteral("GEN_PERSON_ID"), 1));
    ds.FieldByName(QStringLiteral("Client_Id")).SetAsInteger(ActiveClientID());
    if (&ds == FClient.get())
        ds.FieldByName(QStringLiteral("Person_Type_Id")).SetAsInteger(0);
    else if (&ds == FSpouse.get())
        ds.FieldByName(QStringLiteral("Person_Type_Id")).SetAsInteger(1);
}

bool TdmDatabase::PostClient()
{
    if (!rowBeingEdited(*FClients))
        return true;
    auto check = [this](const char* field, const char* message) {
        if (!FClients->FieldByName(QLatin1String(field)).AsString().trimmed().isEmpty())
            return true;
        core::reportWarning(QStringLiteral("Database"), QLatin1String(message));
        FClients->Cancel();
        return false;
    };
    if (!check("LastName", "Last Name must have a Value") || !check("FirstName", "First Name must have a Value"))
        return false;
    FClients->Post();
    return true;
}

void TdmDatabase::Save()
{
    try {
        if (FPerson->Active() && FPerson->RecordCount() > 1 && !FClient->IsEmpty() && !FSpouse->IsEmpty()) {
            auto copy = [](TDBDataset& target, TDBDataset& other) {
                const db::TDBField theirs = other.FieldByName(QStringLiteral("DOB"));
                const db::TDBField mine = target.FieldByName(QStringLiteral("SpouseDOB"));
                if (mine.IsNull() == theirs.IsNull() && (mine.IsNull() || mine.AsDateTime() == theirs.AsDateTime()))
                    return;
                if (!rowBeingEdited(target))
                    target.Edit();
                if (theirs.IsNull())
                    target.FieldByName(QStringLiteral("SpouseDOB")).Clear();
                else
                    target.FieldByName(QStringLiteral("SpouseDOB")).SetAsDateTime(theirs.AsDateTime());
            };
            copy(*FClient, *FSpouse);
            copy(*FSpouse, *FClient);
        }
        if (!PostClient())
            return;
        for (TDBDataset* ds : {FNotes.get(), FStatusTypes.get(), FClient.get(), FSpouse.get(), FPerson.get()})
            if (rowBeingEdited(*ds))
                ds->Post();
    } catch (const core::EQARNError&) {
        // what could not be posted stays pending; the window keeps running
    }
}

void TdmDatabase::CancelChanges()
{
    for (TDBDataset* ds : {FClients.get(), FNotes.get(), FStatusTypes.get(), FClient.get(), FSpouse.get(), FPerson.get()}) {
        try {
            if (rowBeingEdited(*ds))
                ds->Cancel();
        } catch (const core::EQARNError&) {}
    }
}

bool TdmDatabase::HasSpouse() const { return FPerson->Active() && FPerson->RecordCount() == 2; }

void TdmDatabase::addPersonRow(int aType)
{
    FPerson->Append();
    FPerson->FieldByName(QStringLiteral("PERSON_TYPE_ID")).SetAsInteger(aType);
    FPerson->Post();
    (aType == 0 ? FClient : FSpouse)->Refresh();
}

void TdmDatabase::SetHasSpouse(bool aValue)
{
    if (aValue == HasSpouse())
        return;
    if (aValue) {
        if (FPerson->IsEmpty())
            addPersonRow(0);
        if (FPerson->RecordCount() != 1)
            throw core::EQARNError(QStringLiteral("Unable to create spouse. Data not aligned correctly (%1)").arg(FPerson->RecordCount()));
        addPersonRow(1);
        return;
    }
    if (!core::confirm(core::MessageKind::Warning, QStringLiteral("Delete Spouse"),
                       QStringLiteral("Deleting the spouse will remove all spouse files, including paycheck, pension and personal "
                                      "information. Do you wish to continue?"),
                       false))
        return;
    if (!FPerson->Locate(QStringLiteral("PERSON_TYPE_ID"), {core::Variant(1)}))
        throw core::EQARNError(QStringLiteral("Unable to access spouse data file."));
    FPerson->Delete();
    FSpouse->Refresh();
}

TClientSpouse TdmDatabase::WhosShowing() const
{
    if (!FPerson->Active() || FPerson->IsEmpty())
        return TClientSpouse::csClient;
    return static_cast<TClientSpouse>(FPerson->FieldByName(QStringLiteral("Person_Type_Id")).AsInteger());
}

void TdmDatabase::SetWhosShowing(TClientSpouse aCS)
{
    const int type = static_cast<int>(aCS);
    if (!FPerson->IsEmpty() && WhosShowing() == aCS)
        return;
    if (!FPerson->Locate(QStringLiteral("PERSON_TYPE_ID"), {core::Variant(type)}))
        addPersonRow(type);
}

int TdmDatabase::ActiveClientID() const
{
    return FClients->Active() && !FClients->IsEmpty() ? FClients->FieldByName(QStringLiteral("Client_Id")).AsInteger() : 0;
}

QString TdmDatabase::ActiveClientName() const
{
    return FClients->Active() && !FClients->IsEmpty() ? FClients->FieldByName(QStringLiteral("FullName")).AsString() : QString();
}

void TdmDatabase::UpdateClientDateInfo(int aClientID, TClientSpouse aCS)
{
    TClientDOBAndRetireInfo* e = FClientRetireInfoLst.ByID(aClientID, static_cast<int>(aCS));
    if (!e)
        return;
    TDBDataset& ds = GetCSDataset(aCS);
    if (ds.IsEmpty())
        return;
    e->SetValues(ds.FieldByName(QStringLiteral("DOB")).AsDateTime(), ds.FieldByName(QStringLiteral("RetireAge")).AsInteger(),
                 ds.FieldByName(QStringLiteral("RetireMonth")).AsInteger());
    if (!rowBeingEdited(*FClients))
        FClients->RecalcCurrent();
}

void TdmDatabase::WordListsChanged()
{
    if (FStatusTypes->Active())
        FStatusTypes->Refresh();
}

std::vector<int> TdmDatabase::queryIDs(const QString& sql) const
{
    std::vector<int> ids;
    auto tx = FDB.CreateTransaction(true);
    auto cur = FDB.CreateCursor(tx.get(), sql);
    for (cur->First(); !cur->Eof(); cur->Next())
        ids.push_back(cur->FieldByName(QStringLiteral("Client_Id")).AsInteger());
    cur->Close();
    tx->Commit();
    return ids;
}

TIDNames TdmDatabase::GetGrouplist() const
{
    TIDNames out;
    auto tx = FDB.CreateTransaction(true);
    auto cur = FDB.CreateCursor(tx.get(), QStringLiteral("select Group_Id,Group_Name from GroupInfo"));
    for (cur->First(); !cur->Eof(); cur->Next())
        out.emplace_back(cur->FieldByName(QStringLiteral("Group_Id")).AsInteger(),
                         cur->FieldByName(QStringLiteral("Group_Name")).AsString());
    cur->Close();
    tx->Commit();
    return out;
}

TIDNames TdmDatabase::GetEmployerList(bool aOnlyUsed) const
{
    QString sql = QStringLiteral("select Employer_Id,Employer_Name from EmployerInfo");
    if (aOnlyUsed)
        sql += QStringLiteral(" where Employer_Id in (select distinct employer_Id from PaycheckInfo)");
    TIDNames out;
    auto tx = FDB.CreateTransaction(true);
    auto cur = FDB.CreateCursor(tx.get(), sql);
    for (cur->First(); !cur->Eof(); cur->Next())
        out.emplace_back(cur->FieldByName(QStringLiteral("Employer_Id")).AsInteger(),
                         cur->FieldByName(QStringLiteral("Employer_Name")).AsString());
    cur->Close();
    tx->Commit();
    return out;
}

std::vector<int> TdmDatabase::GetClientIdsInGroupIds(const std::vector<int>& aGroupIds) const
{
    if (aGroupIds.empty())
        return {};
    // Ids are integers formatted by us: no outside text reaches the statement.
    return queryIDs(QStringLiteral("select Group_Id,Client_Id from ClientGroupList where Group_Id in (%1)").arg(idList(aGroupIds)));
}

std::vector<int> TdmDatabase::GetClientIdsInEmployerIds(const std::vector<int>& aEmployerIds) const
{
    if (aEmployerIds.empty())
        return {};
    const std::vector<int> all = queryIDs(
        QStringLiteral("select pi.Client_Id from personInfo pi join paycheckinfo py on py.Person_Id=pi.Person_Id join employerinfo ei on "
                       "ei.employer_Id=py.employer_Id where ei.Employer_Id in (%1)")
            .arg(idList(aEmployerIds)));
    std::vector<int> out;
    std::set<int> seen;
    for (int id : all)
        if (seen.insert(id).second)
            out.push_back(id);
    return out;
}

std::vector<int> TdmDatabase::GetClientIdsInGroupIdsEmployerIds(const std::vector<int>& aGroupIds,
                                                                const std::vector<int>& aEmployerIds) const
{
    const std::vector<int> groups = GetClientIdsInGroupIds(aGroupIds);
    const std::vector<int> employers = GetClientIdsInEmployerIds(aEmployerIds);
    const std::set<int> inEmployers(employers.begin(), employers.end());
    std::vector<int> out;
    std::set<int> seen;
    for (int id : groups)
        if (inEmployers.count(id) && seen.insert(id).second)
            out.push_back(id);
    return out;
}

void TdmDatabase::CreateNewGroup(const QString& aName, const std::vector<int>& aClientIds)
{
    auto tx = FDB.CreateTransaction(false);
    const int g = static_cast<int>(FDB.GeneratorValue(QStringLiteral("GEN_GROUP_ID"), 1));
    auto ins = FDB.CreateDSQL(tx.get(),
                              db::TDBAccess::BuildInsert(QStringLiteral("GroupInfo"), QStringLiteral("Group_Name,Group_Date,Group_Id")));
    ins->ParamByName(QStringLiteral("Group_Name")).SetAsString(aName);
    ins->ParamByName(QStringLiteral("Group_Date")).SetAsDateTime(core::Clock::today());
    ins->ParamByName(QStringLiteral("Group_Id")).SetAsInteger(g);
    ins->Execute();
    auto member = FDB.CreateDSQL(tx.get(),
                                 db::TDBAccess::BuildInsert(QStringLiteral("ClientGroupList"), QStringLiteral("Group_Id,Client_Id")));
    for (int id : aClientIds) {
        member->ParamByName(QStringLiteral("Group_Id")).SetAsInteger(g);
        member->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(id);
        member->Execute();
    }
    tx->Commit();
}

void TdmDatabase::SetClientIDArray(const std::vector<int>& a)
{
    FClientIDArray = a;
    initBirthdayList();
}

void TdmDatabase::initBirthdayList()
{
    FBirthdayList.Clear();
    FThisMonthBDList.Clear();
    FNextMonthBDList.Clear();
    const int thisMonth = core::MonthOf(core::Clock::today());
    const int nextMonth = thisMonth == 12 ? 1 : thisMonth + 1;
    const std::set<int> shown(FClientIDArray.begin(), FClientIDArray.end());
    auto tx = FDB.CreateTransaction(true);
    auto cur = FDB.CreateCursor(tx.get(),
                                QStringLiteral("select DOb,Client_Id from PersonInfo where DOB is not null and Person_Type_Id=0"));
    for (cur->First(); !cur->Eof(); cur->Next()) {
        const int id = cur->FieldByName(QStringLiteral("Client_Id")).AsInteger();
        if (!shown.count(id))
            continue;
        const core::DateTime dob = cur->FieldByName(QStringLiteral("DOb")).AsDateTime();
        FBirthdayList.Add(id, dob);
        const int month = core::MonthOf(dob);
        if (month == thisMonth)
            FThisMonthBDList.Add(id, dob);
        else if (month == nextMonth)
            FNextMonthBDList.Add(id, dob);
    }
    cur->Close();
    tx->Commit();
    FBirthdayList.SortByDayOfYear();
    FThisMonthBDList.SortByDayOfYear();
    FNextMonthBDList.SortByDayOfYear();
}

core::Variant TdmDatabase::ClientInfoFieldValue(int aRecord, const QString& aFieldName)
{
    if (aRecord < 0 || aRecord >= static_cast<int>(FClientIDArray.size()) ||
        !FClients->Locate(QStringLiteral("Client_Id"), {core::Variant(FClientIDArray[static_cast<std::size_t>(aRecord)])}))
        return core::Variant(core::Variant::Null);
    if (aFieldName.compare(QLatin1String("LastThenFirst"), Qt::CaseInsensitive) == 0)
        return FClients->FieldByName(QStringLiteral("LastName")).AsString().trimmed() + QStringLiteral(", ") +
               FClients->FieldByName(QStringLiteral("FirstName")).AsString().trimmed();
    if (aFieldName.compare(QLatin1String("YearsToRetirement"), Qt::CaseInsensitive) == 0)
        return DisplayText(QStringLiteral("YearsToRetirement"));
    if (aFieldName.compare(QLatin1String("SSN"), Qt::CaseInsensitive) == 0)
        return DisplayText(QStringLiteral("SSN"));
    if (!FClients->HasField(aFieldName))
        return core::Variant(core::Variant::Null);
    return FClients->FieldByName(aFieldName).AsVariant();
}

core::Variant TdmDatabase::BirthdayFieldValue(const TDateIDList& aList, int aRecord, const QString& aFieldName)
{
    if (aRecord < 0 || aRecord >= aList.Count() || !FClients->Locate(QStringLiteral("Client_Id"), {core::Variant(aList[aRecord].ID())}))
        return core::Variant(core::Variant::Null);
    const TDateID& e = aList[aRecord];
    auto s = [this](const char* name) { return FClients->FieldByName(QLatin1String(name)).AsString(); };
    if (aFieldName.compare(QLatin1String("LastThenFirst"), Qt::CaseInsensitive) == 0)
        return s("LastName").trimmed() + QStringLiteral(", ") + s("FirstName").trimmed();
    if (aFieldName.compare(QLatin1String("BirthdayMonth"), Qt::CaseInsensitive) == 0)
        return monthName(e.Month());
    if (aFieldName.compare(QLatin1String("ClientName"), Qt::CaseInsensitive) == 0)
        return s("FirstName") + QLatin1Char(' ') + s("LastName");
    if (aFieldName.compare(QLatin1String("DOB"), Qt::CaseInsensitive) == 0)
        return core::Variant(e.Date());
    if (aFieldName.compare(QLatin1String("SSN"), Qt::CaseInsensitive) == 0)
        return DisplayText(QStringLiteral("SSN"));
    if (!FClients->HasField(aFieldName))
        return core::Variant(core::Variant::Null);
    return FClients->FieldByName(aFieldName).AsVariant();
}

} // namespace qarn::clients
