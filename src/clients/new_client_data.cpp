#include "clients/new_client_data.h"

#include "core/clock.h"
#include "db/db_access.h"
#include "db/stored/paycheck_info_init.h"
#include "db/stored/person_info_init.h"
#include "settings/agent_setup.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/employer_setup.h"
#include "settings/system_setup.h"

namespace qarn::clients {

using core::DateTime;
using core::TClientSpouse;

namespace {

const QString kPaycheckJoin = QStringLiteral(
    " from PaycheckInfo py join PersonInfo pi on pi.Person_Id=py.Person_Id where pi.Client_Id=:id and pi.Person_Type_Id=:persontype"
    " order by py.Paycheck_Id");

// A transaction of its own unless the caller's is given; committed only when owned.
class TxUse {
public:
    TxUse(db::TDBAccess& aDB, db::TDBTransaction* aTx, bool aReadOnly) : tx(aTx)
    {
        if (!tx) {
            own = aDB.CreateTransaction(aReadOnly);
            tx = own.get();
        }
    }
    ~TxUse()
    {
        if (own && own->Active())
            own->Rollback();
    }
    void Done()
    {
        if (own)
            own->Commit();
    }
    db::TDBTransaction* tx;
    std::unique_ptr<db::TDBTransaction> own;
};

void setOptionalDate(db::TDBValue& v, const std::optional<DateTime>& d)
{
    if (d)
        v.SetAsDateTime(*d);
    else
        v.SetNull();
}

std::optional<DateTime> optionalDate(const db::TDBValue& v)
{
    if (v.IsNull())
        return std::nullopt;
    return v.AsDateTime();
}

DateTime clampDOB(DateTime d) { return std::clamp(d, TNewClientModel::MinDOB(), TNewClientModel::MaxDOB()); }

} // namespace

int TdmNewClient::firstPaycheckColumn(const QString& aColumn, int aClientID, TClientSpouse aCS, int aDefault) const
{
    TxUse use(FDB, Transaction, true);
    auto c = FDB.CreateCursor(use.tx, QStringLiteral("select ") + aColumn + kPaycheckJoin);
    c->ParamByName(QStringLiteral("id")).SetAsInteger(aClientID);
    c->ParamByName(QStringLiteral("persontype")).SetAsInteger(static_cast<int>(aCS));
    c->First();
    const int v = c->Eof() ? aDefault : c->Field(0).AsInteger();
    c->Close();
    use.Done();
    return v;
}

int TdmNewClient::GetEmployerID(int aClientID, TClientSpouse aCS, int aDefaultID) const
{
    return firstPaycheckColumn(QStringLiteral("py.Employer_Id"), aClientID, aCS, aDefaultID);
}

int TdmNewClient::GetPaycheckID(int aClientID, TClientSpouse aCS) const
{
    return firstPaycheckColumn(QStringLiteral("py.Paycheck_Id"), aClientID, aCS, 0);
}

void TdmNewClient::UpdatePaycheckValues(int aPaycheckID, int aEmployerID) const
{
    TxUse use(FDB, Transaction, false);
    auto u = FDB.CreateDSQL(use.tx, QStringLiteral("update PaycheckInfo set Employer_Id=:empid where Paycheck_Id=:id"));
    if (aEmployerID > 0)
        u->ParamByName(QStringLiteral("empid")).SetAsInteger(aEmployerID);
    else
        u->ParamByName(QStringLiteral("empid")).SetNull();
    u->ParamByName(QStringLiteral("id")).SetAsInteger(aPaycheckID);
    u->Execute();
    use.Done();
}

void TdmNewClient::AddPaycheck(int aPersonID, int aEmployerID, bool aSingleClient) const
{
    TxUse use(FDB, Transaction, false);
    auto ins = FDB.CreateDSQL(use.tx,
                              db::TDBAccess::BuildInsert(QStringLiteral("PaycheckInfo"), db::stored::TPaycheckInfoInit::Fields() +
                                                                                             QStringLiteral(",Person_Id,Paycheck_Id")));
    ins->Prepare();
    db::stored::TPaycheckInfoInit::Initialize(ins.get());
    ins->ParamByName(QStringLiteral("Person_Id")).SetAsInteger(aPersonID);
    if (aSingleClient)
        for (const char* status : {"FedStatus", "StStatus"})
            ins->ParamByName(QLatin1String(status)).SetAsString(db::stored::TPaycheckInfoInit::NewPaycheckStatus(true));
    if (aEmployerID > 0)
        ins->ParamByName(QStringLiteral("Employer_Id")).SetAsInteger(aEmployerID);
    ins->ParamByName(QStringLiteral("Paycheck_Id")).SetAsInteger(FDB.GeneratorValue(QStringLiteral("GEN_PAYCHECK_ID"), 1));
    ins->Execute();
    use.Done();
}

TNewClientSettings TNewClientSettings::FromConfig()
{
    TNewClientSettings s;
    settings::TConfig* config = settings::Config();
    if (!config)
        return s;
    if (auto* sys = config->GetAs<settings::TSystemSetup>(QStringLiteral("System"))) {
        s.Detail = sys->ClientEditDisplayMode == settings::TClientEditDisplayMode::cedmDetail;
        s.ShowLaserAppFields = sys->ShowLaserAppFields;
        s.ShowSSN = sys->ShowSSNInNewClientDlg;
    }
    if (auto* d = config->GetAs<settings::TDefaultSetup>(QStringLiteral("Default"))) {
        s.UseNullDOB = d->UseNullDOB;
        s.DefaultDOB = d->DOB;
        s.DefaultRetireAge = d->RetireAge;
        s.DefaultRetireMonth = std::clamp(d->RetireMonth, 1, 12);
        s.DefaultPayPerYear = d->PayPerYear;
        s.DefaultGender = d->Gender == settings::TGender::geMale ? core::TGender::geMale : core::TGender::geFemale;
    }
    if (auto* er = config->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"))) {
        s.UseDefaultER = er->UseDefaultER;
        s.DefaultEmployer = er->DefaultEmployer;
    }
    if (auto* agent = config->GetAs<settings::TAgentSetup>(QStringLiteral("Agents"))) {
        s.AgentName = (agent->FirstName() + QLatin1Char(' ') + agent->LastName()).trimmed();
        s.AgentState = agent->State;
    }
    return s;
}

TNewClientModel::TNewClientModel(TClientActionType aCAT, const TNewClientSettings& aSettings, db::TDBAccess& aDB, int aClientID)
    : FCAT(aCAT), FSettings(aSettings), FDB(aDB), FClientID(aCAT == TClientActionType::catEdit ? aClientID : 0), FdmNewClient(aDB)
{
    AssignDefaults();
}

DateTime TNewClientModel::MinDOB() { return core::EncodeDate(1920, 1, 1); }
DateTime TNewClientModel::MaxDOB() { return core::EncodeDate(2009, 1, 1); }

void TNewClientModel::defaultPerson(TNewClientPerson& p) const
{
    p = TNewClientPerson();
    if (!FSettings.UseNullDOB)
        p.DOB = FSettings.DefaultDOB;
    p.RetireAge = FSettings.DefaultRetireAge;
    p.RetireMonthItem = FSettings.DefaultRetireMonth - 1;
    p.PayPerYear = FSettings.DefaultPayPerYear;
    p.Citizenship = QStringLiteral("U.S. Citizen");
    p.Country = QStringLiteral("United States");
}

void TNewClientModel::AssignDefaults()
{
    defaultPerson(Client);
    Client.Gender = FSettings.DefaultGender;
    Client.EmployerID = FSettings.UseDefaultER ? FSettings.DefaultEmployer : 0;
    Address.clear();
    City.clear();
    State.clear();
    Zip.clear();
    HomePhone.clear();
    Fax.clear();
    Representative.clear();
    ClientNumber.clear();
    MaritalStatus = core::TMaritalStatus::msMarried;
    HasSpouse = false;
    ResetSpouse();
    SpouseDOB2 = Client.DOB;
    UpdateEmploymentDateRanges();
}

void TNewClientModel::ResetSpouse()
{
    defaultPerson(Spouse);
    Spouse.Gender = Client.Gender == core::TGender::geFemale ? core::TGender::geMale : core::TGender::geFemale;
    Spouse.EmployerID = -1;
}

TNewClientModel::TDOELimits TNewClientModel::DOELimits(TClientSpouse aCS) const
{
    const std::optional<DateTime> dob = aCS == TClientSpouse::csClient ? Client.DOB : SpouseDOBValue();
    TDOELimits l;
    if (!dob)
        return l;
    if (*dob < MinDOB() || *dob > MaxDOB()) {
        l.Enabled = false;
        return l;
    }
    l.Min = core::IncMonth(*dob, 180);
    l.Max = core::IncMonth(*dob, 1080);
    return l;
}

void TNewClientModel::UpdateEmploymentDateRanges()
{
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        TNewClientPerson& p = cs == TClientSpouse::csClient ? Client : Spouse;
        const TDOELimits l = DOELimits(cs);
        if (p.DOE && l.Min && *p.DOE < *l.Min)
            p.DOE = l.Min;
        if (p.DOE && l.Max && *p.DOE > *l.Max)
            p.DOE = l.Max;
    }
}

QString TNewClientModel::ValidateEntries(QSet<TNewClientItem>* aFailing) const
{
    QString message;
    QSet<TNewClientItem> failing;
    auto fail = [&](TNewClientItem item, const char* text) {
        failing.insert(item);
        if (message.isEmpty())
            message = QString::fromUtf8(text);
    };
    auto ssnInUse = [this](const QString& ssn) {
        if (ssn.trimmed().isEmpty() || !SSNOwner)
            return false;
        const int owner = SSNOwner(ssn.trimmed());
        return owner > 0 && owner != FClientID;
    };
    auto doeInvalid = [this](TClientSpouse cs, const std::optional<DateTime>& doe) {
        if (!doe)
            return false;
        const TDOELimits l = DOELimits(cs);
        return !l.Enabled || (l.Min && *doe < *l.Min) || (l.Max && *doe > *l.Max);
    };
    using I = TNewClientItem;
    if (Client.FirstName.trimmed().isEmpty())
        fail(I::ClientFirst, "Client's First Name must be entered.");
    if (Client.LastName.trimmed().isEmpty())
        fail(I::ClientLast, "Client's Last Name must be entered.");
    if (ssnInUse(Client.SSN))
        fail(I::ClientSSN, "Client's Social Security Number already in use.");
    if (!Client.DOB || *Client.DOB < MinDOB() || *Client.DOB > MaxDOB())
        fail(I::ClientDOB, "A valid client's date of birth (DOB) must be entered.");
    if (doeInvalid(TClientSpouse::csClient, Client.DOE))
        fail(I::ClientDOE, "The employment date for the client is invalid.");
    if (HasSpouse) {
        if (Spouse.FirstName.trimmed().isEmpty())
            fail(I::SpouseFirst, "Spouse's First Name must be entered.");
        if (Spouse.LastName.trimmed().isEmpty())
            fail(I::SpouseLast, "Spouse's Last Name must be entered.");
        if (ssnInUse(Spouse.SSN))
            fail(I::SpouseSSN, "Spouse's Social Security Number already in use.");
        if (!Spouse.DOB)
            fail(I::SpouseDOB, "The Spouse's date of birth (DOB) must be entered.");
        if (doeInvalid(TClientSpouse::csSpouse, Spouse.DOE))
            fail(I::SpouseDOE, "The employment date for the spouse is invalid");
    }
    if (aFailing)
        *aFailing = failing;
    return message;
}

void TNewClientModel::LoadClientData()
{
    AssignDefaults();
    auto tx = FDB.CreateTransaction(true);
    auto open = [&](const QString& sql) {
        auto c = FDB.CreateCursor(tx.get(), sql);
        c->ParamByName(QStringLiteral("id")).SetAsInteger(FClientID);
        c->First();
        return c;
    };
    auto ci = open(QStringLiteral("select * from ClientInfo where client_Id=:id"));
    auto cp = open(QStringLiteral("select * from PersonInfo where client_Id=:id and person_Type_Id=0"));
    auto sp = open(QStringLiteral("select * from PersonInfo where client_Id=:id and person_Type_Id=1"));
    auto S = [](const db::TDBStatement& c, const char* f) { return c.FieldByName(QLatin1String(f)).AsString(); };
    auto I = [](const db::TDBStatement& c, const char* f) { return c.FieldByName(QLatin1String(f)).AsInteger(); };
    const int defaultER = FSettings.UseDefaultER ? FSettings.DefaultEmployer : 0;
    if (!ci->Eof()) {
        Representative = S(*ci, "REPRESENTATIVE");
        ClientNumber = S(*ci, "CLIENT_NUMBER");
        Client.FirstName = S(*ci, "FIRSTNAME");
        Client.LastName = S(*ci, "LASTNAME");
        Address = S(*ci, "ADDRESS");
        City = S(*ci, "CITY");
        State = S(*ci, "STATE");
        Zip = S(*ci, "ZIP");
        HomePhone = S(*ci, "HOMEPHONE");
        Fax = S(*ci, "FAX");
        if (FSettings.ShowSSN)
            Client.SSN = S(*ci, "SSN");
        MaritalStatus = I(*ci, "MARITAL_STATUS") == 1 ? core::TMaritalStatus::msSingle : core::TMaritalStatus::msMarried;
        Spouse.FirstName = S(*ci, "SPOUSENAME");
        Spouse.LastName = S(*ci, "SPOUSE_LASTNAME");
    }
    auto readPerson = [&](const db::TDBStatement& c, TNewClientPerson& p) {
        p.MiddleInitial = S(c, "MIDDLE_INITIAL");
        p.DOB = optionalDate(c.FieldByName(QStringLiteral("DOB")));
        p.RetireAge = I(c, "RETIREAGE");
        p.RetireMonthItem = std::clamp(I(c, "RETIREMONTH") - 1, 0, 11);
        p.Salutation = S(c, "SALUTATION");
        p.Email = S(c, "EMAIL");
        p.CellPhone = S(c, "CELLPHONE");
        p.WorkPhone = S(c, "WORKPHONE");
        p.WorkPhoneExt = S(c, "WORKPHONEEXT");
        p.Income = c.FieldByName(QStringLiteral("PAYCHECKVALUE")).AsDouble();
        p.PayPerYear = I(c, "PAYPERYEAR");
        p.Gender = I(c, "GENDER_ID") == 1 ? core::TGender::geMale : core::TGender::geFemale;
        const auto doe = optionalDate(c.FieldByName(QStringLiteral("DOE")));
        p.DOE = doe && doe->serial() > 0 ? doe : std::nullopt;
        p.Citizenship = S(c, "CITIZENSHIP");
        p.Country = S(c, "COUNTRY_OF_RES");
    };
    if (!cp->Eof())
        readPerson(*cp, Client);
    Client.EmployerID = FdmNewClient.GetEmployerID(FClientID, TClientSpouse::csClient, defaultER);
    HasSpouse = !sp->Eof();
    if (!HasSpouse) {
        SpouseDOB2 = cp->Eof() ? std::nullopt : optionalDate(cp->FieldByName(QStringLiteral("SPOUSEDOB")));
        Spouse.DOB = SpouseDOB2;
    } else {
        readPerson(*sp, Spouse);
        if (FSettings.ShowSSN && !ci->Eof())
            Spouse.SSN = S(*ci, "SPOUSE_SSN");
        SpouseDOB2 = Spouse.DOB;
        Spouse.EmployerID = FdmNewClient.GetEmployerID(FClientID, TClientSpouse::csSpouse, defaultER);
    }
    UpdateEmploymentDateRanges();
    ci->Close();
    cp->Close();
    sp->Close();
    tx->Commit();
}

int TNewClientModel::savePerson(db::TDBTransaction* tx, TClientSpouse aCS, const TNewClientPerson& p)
{
    const int type = static_cast<int>(aCS);
    int personID = 0;
    {
        auto c = FDB.CreateCursor(tx,
                                  QStringLiteral("select person_Id from PersonInfo where client_Id=:id and Person_type_Id=%1").arg(type));
        c->ParamByName(QStringLiteral("id")).SetAsInteger(FClientID);
        c->First();
        personID = c->Eof() ? 0 : c->Field(0).AsInteger();
        c->Close();
    }
    QStringList cols{"DOB", "RetireAge", "RetireMonth", "DOE", "EnteredPlanDate", "SpouseDOB"};
    if (writeDetail())
        cols << QStringList{"Middle_Initial", "Salutation",    "Email",      "CellPhone", "WorkPhone",
                            "WorkPhoneExt",   "PaycheckValue", "PayPerYear", "Gender_Id"};
    if (writeDetail() && laser())
        cols << QStringList{"Citizenship", "Country_Of_Res"};
    std::unique_ptr<db::TDBStatement> st;
    if (personID) {
        st = FDB.CreateDSQL(tx, db::TDBAccess::BuildUpdate(QStringLiteral("PersonInfo"), cols.join(QLatin1Char(',')),
                                                           QStringLiteral("Person_Id=:Person_Id")));
        st->ParamByName(QStringLiteral("Person_Id")).SetAsInteger(personID);
    } else {
        QStringList all = db::stored::TPersonInfoInit::Fields().split(QLatin1Char(','));
        for (const QString& c : cols + QStringList{"Person_Type_Id", "Client_Id", "Person_Id"})
            if (!all.contains(c, Qt::CaseInsensitive))
                all << c;
        st = FDB.CreateDSQL(tx, db::TDBAccess::BuildInsert(QStringLiteral("PersonInfo"), all.join(QLatin1Char(','))));
        st->Prepare();
        db::stored::TPersonInfoInit::Initialize(st.get());
        personID = static_cast<int>(FDB.GeneratorValue(QStringLiteral("GEN_PERSON_ID"), 1));
        st->ParamByName(QStringLiteral("Person_Type_Id")).SetAsInteger(type);
        st->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(FClientID);
        st->ParamByName(QStringLiteral("Person_Id")).SetAsInteger(personID);
    }
    auto P = [&st](const char* name) -> db::TDBValue& { return st->ParamByName(QLatin1String(name)); };
    setOptionalDate(P("DOB"), p.DOB ? std::optional<DateTime>(clampDOB(*p.DOB)) : std::nullopt);
    P("RetireAge").SetAsInteger(p.RetireAge);
    P("RetireMonth").SetAsInteger(p.RetireMonthItem + 1);
    setOptionalDate(P("DOE"), p.DOE);
    setOptionalDate(P("EnteredPlanDate"), p.DOE);
    if (aCS == TClientSpouse::csClient) {
        const auto sdob = SpouseDOBValue();
        setOptionalDate(P("SpouseDOB"), sdob ? std::optional<DateTime>(clampDOB(*sdob)) : std::nullopt);
    } else if (personID && st->SQL().startsWith(QLatin1String("update"))) {
        P("SpouseDOB").SetNull();
    }
    if (writeDetail()) {
        // Simple mode shows none of these, so a new client gets them empty.
        auto detail = [this](const QString& v) { return FSettings.Detail ? v.trimmed() : QString(); };
        P("Middle_Initial").SetAsString(detail(p.MiddleInitial));
        P("Salutation").SetAsString(detail(p.Salutation));
        P("Email").SetAsString(detail(p.Email));
        P("CellPhone").SetAsString(detail(p.CellPhone));
        P("WorkPhone").SetAsString(detail(p.WorkPhone));
        P("WorkPhoneExt").SetAsString(detail(p.WorkPhoneExt));
        P("PaycheckValue").SetAsDouble(FSettings.Detail ? p.Income : 0);
        P("PayPerYear").SetAsInteger(FSettings.Detail ? p.PayPerYear : FSettings.DefaultPayPerYear);
        P("Gender_Id").SetAsInteger(p.Gender == core::TGender::geMale ? 1 : 0);
    }
    if (writeDetail() && laser()) {
        P("Citizenship").SetAsString(p.Citizenship.trimmed());
        P("Country_Of_Res").SetAsString(p.Country.trimmed());
    }
    st->Execute();
    if (p.EmployerID >= 0) {
        const int paycheck = FdmNewClient.GetPaycheckID(FClientID, aCS);
        if (paycheck)
            FdmNewClient.UpdatePaycheckValues(paycheck, p.EmployerID);
        else
            FdmNewClient.AddPaycheck(personID, p.EmployerID,
                                     aCS == core::TClientSpouse::csClient && MaritalStatus == core::TMaritalStatus::msSingle);
    }
    return personID;
}

void TNewClientModel::SaveClientData(int aAgentID)
{
    auto tx = FDB.CreateTransaction(false);
    FdmNewClient.Transaction = tx.get();
    const int previousID = FClientID;
    try {
        QStringList cols{"FirstName", "LastName", "Updated_DateTime", "SpouseName", "Spouse_LastName"};
        const bool creating = FCAT == TClientActionType::catNew;
        if (writeDetail()) {
            cols << QStringList{"Address", "City", "State", "Zip", "Marital_Status", "HomePhone", "Fax"};
            if (FSettings.ShowSSN || creating)
                cols << QStringList{"SSN", "Spouse_SSN"};
            if (laser())
                cols << QStringList{"Representative", "Client_Number"};
        }
        std::unique_ptr<db::TDBStatement> st;
        if (creating) {
            FClientID = static_cast<int>(FDB.GeneratorValue(QStringLiteral("GEN_CLIENT_ID"), 1));
            st = FDB.CreateDSQL(
                tx.get(), db::TDBAccess::BuildInsert(QStringLiteral("ClientInfo"),
                                                     (cols + QStringList{"Agent_Id", "Encrypted", "Client_Id"}).join(QLatin1Char(','))));
            st->ParamByName(QStringLiteral("Agent_Id")).SetAsInteger(aAgentID);
            st->ParamByName(QStringLiteral("Encrypted")).SetAsBoolean(false);
        } else {
            st = FDB.CreateDSQL(tx.get(), db::TDBAccess::BuildUpdate(QStringLiteral("ClientInfo"), cols.join(QLatin1Char(',')),
                                                                     QStringLiteral("Client_Id=:Client_Id")));
        }
        auto P = [&st](const char* name) -> db::TDBValue& { return st->ParamByName(QLatin1String(name)); };
        P("Client_Id").SetAsInteger(FClientID);
        P("FirstName").SetAsString(Client.FirstName.trimmed());
        P("LastName").SetAsString(Client.LastName.trimmed());
        P("Updated_DateTime").SetAsDateTime(core::Clock::now());
        P("SpouseName").SetAsString(HasSpouse ? Spouse.FirstName.trimmed() : QString());
        P("Spouse_LastName").SetAsString(HasSpouse ? Spouse.LastName.trimmed() : QString());
        if (writeDetail()) {
            P("Address").SetAsString(FSettings.Detail ? Address : QString());
            P("City").SetAsString(FSettings.Detail ? City : QString());
            P("State").SetAsString(FSettings.Detail ? State : QString());
            P("Zip").SetAsString(FSettings.Detail ? Zip : QString());
            P("Marital_Status").SetAsInteger(static_cast<int>(MaritalStatus));
            P("HomePhone").SetAsString(FSettings.Detail ? HomePhone : QString());
            P("Fax").SetAsString(FSettings.Detail ? Fax : QString());
            if (FSettings.ShowSSN || creating) {
                P("SSN").SetAsString(FSettings.ShowSSN ? Client.SSN.trimmed() : QString());
                P("Spouse_SSN").SetAsString(FSettings.ShowSSN && HasSpouse ? Spouse.SSN.trimmed() : QString());
            }
            if (laser()) {
                P("Representative").SetAsString(Representative.trimmed());
                P("Client_Number").SetAsString(ClientNumber.trimmed());
            }
        }
        st->Execute();
        savePerson(tx.get(), TClientSpouse::csClient, Client);
        if (HasSpouse) {
            savePerson(tx.get(), TClientSpouse::csSpouse, Spouse);
        } else {
            auto del = FDB.CreateDSQL(tx.get(), QStringLiteral("delete from PersonInfo where client_Id=:id and person_Type_id=1"));
            del->ParamByName(QStringLiteral("id")).SetAsInteger(FClientID);
            del->Execute();
        }
        tx->Commit();
    } catch (...) {
        FdmNewClient.Transaction = nullptr;
        if (tx->Active())
            tx->Rollback();
        FClientID = previousID;
        throw;
    }
    FdmNewClient.Transaction = nullptr;
}

} // namespace qarn::clients
