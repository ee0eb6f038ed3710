// The active client's names, pronouns, dates and plan as single answers read fresh from its rows,
// and the renumbering of plan ids when a client is loaded.
#include "clients/client_data_store.h"
#include "core/date_helpers.h"
#include "core/errors.h"
#include "core/text_helpers.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_plan_data.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

namespace qarn::clients {

namespace {

const QString kPersonOfClient = QStringLiteral("Client_Id=:clientid and Person_Type_Id=:persontype");

bool AllowGenderPronouns()
{
    settings::TConfig* config = settings::Config();
    auto* system = config ? config->GetAs<settings::TSystemSetup>(QStringLiteral("System")) : nullptr;
    return system ? system->AllowGenderPronouns : true;
}

bool Female(int gender) { return gender == 0; }

} // namespace

namespace {

// The first column of the first row the query finds (Null without one), read in a transaction of
// its own so that the answer is what is stored now.
core::Variant firstValue(db::TDBAccess& aDB, const QString& aSql, int aClientID, int aPersonType = -1)
{
    auto tx = aDB.CreateTransaction(true);
    auto cur = aDB.CreateCursor(tx.get(), aSql);
    cur->ParamByName(QStringLiteral("clientid")).SetAsInteger(aClientID);
    if (aPersonType >= 0)
        cur->ParamByName(QStringLiteral("persontype")).SetAsInteger(aPersonType);
    cur->First();
    core::Variant result(core::Variant::Null);
    if (!cur->Eof())
        result = cur->Field(0).AsVariant();
    cur->Close();
    tx->Commit();
    return result;
}

} // namespace

core::Variant TdmMaster::personValue(TClientSpouse aCS, const QString& aColumn) const
{
    return firstValue(db_, QStringLiteral("select %1 from PersonInfo where %2").arg(aColumn, kPersonOfClient), clientID_,
                      static_cast<int>(aCS));
}

core::Variant TdmMaster::clientValue(const QString& aColumn) const
{
    return firstValue(db_, QStringLiteral("select %1 from ClientInfo where Client_Id=:clientid").arg(aColumn), clientID_);
}

void TdmMaster::remapPensionPlans()
{
    for (db::TDBDataset* ds : {dsqClient_.get(), dsqSpouse_.get()}) {
        if (!ds->Active() || ds->IsEmpty())
            continue;
        db::TDBField plan = ds->FieldByName(QStringLiteral("PensionPlan_ID"));
        if (plan.IsNull())
            continue;
        const int stored = plan.AsInteger();
        const int current = plans::GetMappedPensionPlanID(stored);
        if (current >= 0 && current != stored) {
            ds->Edit();
            ds->FieldByName(QStringLiteral("PensionPlan_ID")).SetAsInteger(current);
        }
    }
}

QString TdmMaster::ClientAddress() const
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty())
        return {};
    return dsqMaster_->FieldByName(QStringLiteral("Address")).AsString().trimmed();
}

void TdmMaster::SetClientAddress(const QString& aAddress)
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty() || dsqMaster_->FieldByName(QStringLiteral("Address")).AsString() == aAddress)
        return;
    dsqMaster_->Edit();
    dsqMaster_->FieldByName(QStringLiteral("Address")).SetAsString(aAddress);
}

QString TdmMaster::FullAddress() const
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty())
        return {};
    auto s = [this](const char* name) { return dsqMaster_->FieldByName(QLatin1String(name)).AsString(); };
    return core::FormatAddressBlock(s("Address").trimmed(), s("City"), s("State"), s("Zip"));
}

QString TdmMaster::PersonsLastName(TClientSpouse aCS) const
{
    const core::Variant v = clientValue(aCS == TClientSpouse::csClient ? QStringLiteral("LastName") : QStringLiteral("Spouse_LastName"));
    return v.isNull() ? QString() : v.toString();
}

QString TdmMaster::PersonSalutation(TClientSpouse aCS) const
{
    const core::Variant v = personValue(aCS, QStringLiteral("Salutation"));
    return v.isNull() ? QString() : v.toString().trimmed();
}

int TdmMaster::Gender(TClientSpouse aCS) const
{
    const int persons = PersonID(aCS);
    if (persons == 0) {
        if (aCS == TClientSpouse::csClient)
            return 0;
        return Gender(TClientSpouse::csClient) == 0 ? 1 : 0;
    }
    const core::Variant v = personValue(aCS, QStringLiteral("Gender_Id"));
    return v.isNull() ? 0 : static_cast<int>(v.toInt());
}

QString TdmMaster::PersonHisHer(TClientSpouse aCS, const QString& aDefault) const
{
    if (!AllowGenderPronouns())
        return PersonsFirstName(aCS, aDefault);
    return Female(Gender(aCS)) ? QStringLiteral("her") : QStringLiteral("his");
}

QString TdmMaster::PersonHeShe(TClientSpouse aCS, const QString& aDefault) const
{
    if (!AllowGenderPronouns())
        return PersonsFirstName(aCS, aDefault);
    return Female(Gender(aCS)) ? QStringLiteral("she") : QStringLiteral("he");
}

QString TdmMaster::PersonHimHer(TClientSpouse aCS) const
{
    if (!AllowGenderPronouns())
        return PersonsFirstName(aCS, aCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse"));
    return Female(Gender(aCS)) ? QStringLiteral("her") : QStringLiteral("him");
}

int TdmMaster::PersonDOB(TClientSpouse aCS) const
{
    const core::Variant v = personValue(aCS, QStringLiteral("DOB"));
    return v.isNull() ? 0 : static_cast<int>(v.toDateTime().serial());
}

core::DateTime TdmMaster::PersonDOE(TClientSpouse aCS) const
{
    const core::Variant v = personValue(aCS, QStringLiteral("DOE"));
    return v.isNull() ? core::DateTime(0) : v.toDateTime();
}

core::DateTime TdmMaster::ClientDOB() const { return GetDOB(TClientSpouse::csClient); }
core::DateTime TdmMaster::SpouseDOB() const { return GetDOB(TClientSpouse::csSpouse); }

bool TdmMaster::SpouseDOBValid() const
{
    const core::Variant v = personValue(TClientSpouse::csSpouse, QStringLiteral("DOB"));
    return !v.isNull() && core::IsDateInValidRange(v.toDateTime());
}

int TdmMaster::ClientRetireAge() const { return PersonRetireAge(TClientSpouse::csClient); }
int TdmMaster::ClientRetireMonth() const { return PersonRetireMonth(TClientSpouse::csClient); }

int TdmMaster::PersonTypeByID(int aPersonID) const
{
    return selectInt(QStringLiteral("select Person_Type_Id from PersonInfo where Person_Id=:id"), {{QStringLiteral("id"), aPersonID}});
}

namespace {

core::DateTime RetireDateOf(db::TDBDataset& ds)
{
    if (!ds.Active() || ds.IsEmpty() || ds.FieldByName(QStringLiteral("DOB")).IsNull())
        return core::DateTime(0);
    return core::CalculateDateOfRetire(ds.FieldByName(QStringLiteral("DOB")).AsDateTime(),
                                       ds.FieldByName(QStringLiteral("RetireAge")).AsInteger(),
                                       ds.FieldByName(QStringLiteral("RetireMonth")).AsInteger());
}

double RetireAgeOf(db::TDBDataset& ds)
{
    const core::DateTime retire = RetireDateOf(ds);
    if (retire.serial() == 0)
        return 0;
    return core::CalculateAge(ds.FieldByName(QStringLiteral("DOB")).AsDateTime(), retire);
}

} // namespace

core::DateTime TdmMaster::ClientRetireDate() const { return RetireDateOf(*dsqClient_); }
core::DateTime TdmMaster::SpouseRetireDate() const { return RetireDateOf(*dsqSpouse_); }
double TdmMaster::ClientRetireAgeDbl() const { return RetireAgeOf(*dsqClient_); }
double TdmMaster::SpouseRetireAgeDbl() const { return RetireAgeOf(*dsqSpouse_); }

core::DateTime TdmMaster::ClientCreatedDateTime() const
{
    if (!dsqMaster_->Active() || dsqMaster_->IsEmpty() || dsqMaster_->FieldByName(QStringLiteral("Created_DateTime")).IsNull())
        return core::DateTime(0);
    return dsqMaster_->FieldByName(QStringLiteral("Created_DateTime")).AsDateTime();
}

QString TdmMaster::GetRetirePlanName(TClientSpouse aCS) const
{
    const core::Variant v = personValue(aCS, QStringLiteral("PensionPlan_ID"));
    if (v.isNull())
        return {};
    const int planID = static_cast<int>(v.toInt());
    if (plans::IsCustomPlanID(planID))
        return plans::TdmCustomPensionPlans(db_, [this] { return agentID_; }).GetPlanName(planID).trimmed();
    return plans::GetPensionPlanName(planID).trimmed();
}

} // namespace qarn::clients
