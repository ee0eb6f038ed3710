// Personal-data tools over all client files: SSN tests, erasing SSNs and anonymising names.
#include "clients/client_data_store.h"
#include "clients/progress_sink.h"
#include "clients/sample_names.h"
#include "db/db_access.h"

#include <random>

namespace qarn::clients {

int TdmMaster::SSNExists(const QString& aSSN) const
{
    if (aSSN.isEmpty())
        return -1;
    auto tx = db_.CreateTransaction(true);
    auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Client_Id from ClientInfo where SSN=:ssn or Spouse_SSN=:ssn"));
    cur->ParamByName(QStringLiteral("ssn")).SetAsString(aSSN);
    cur->First();
    const int id = cur->Eof() ? 0 : cur->Field(0).AsInteger();
    cur->Close();
    tx->Commit();
    return id;
}

bool TdmMaster::HasSSNumbers() const
{
    TBusyCursor busy;
    auto tx = db_.CreateTransaction(true);
    bool found = false;
    for (const char* sql : {"select First 1 SSN from ClientInfo where (not (SSN is null) or (SSN = ''))",
                            "select First 1 Spouse_SSN from ClientInfo where (not (Spouse_SSN is null) or (Spouse_SSN = ''))"}) {
        auto cur = db_.CreateCursor(tx.get(), QString::fromLatin1(sql));
        cur->First();
        found = !cur->Eof();
        cur->Close();
        if (found)
            break;
    }
    tx->Commit();
    return found;
}

void TdmMaster::EraseSSNs()
{
    TBusyCursor busy;
    auto tx = db_.CreateTransaction(false);
    db_.CreateDSQL(tx.get(), QStringLiteral("update Clientinfo set SSN=NULL,Spouse_SSN=NULL"))->Execute();
    tx->Commit();
    // The active client's row changed here, not on another workstation.
    if (clientID_ > 0)
        loaded_ = savedMark();
}

void TdmMaster::ClearPersonalData()
{
    TBusyCursor busy;
    static std::mt19937 random{std::random_device{}()};
    auto pick = [](const std::vector<QString>& names) { return names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(random)]; };
    auto tx = db_.CreateTransaction(false);
    auto persons = db_.CreateDSQL(
        tx.get(), QStringLiteral("update Personinfo set Email=:email,CellPhone=:cellphone,WorkPhone=:workphone,WorkPhoneExt=:workphoneext,"
                                 "Country_Of_Res=:countryofres,Citizenship=:citizenship"));
    for (const char* p : {"email", "cellphone", "workphone", "workphoneext", "countryofres", "citizenship"})
        persons->ParamByName(QLatin1String(p)).SetAsString(QString());
    persons->Execute();
    std::vector<std::tuple<int, bool, bool>> rows;
    {
        auto cur = db_.CreateCursor(tx.get(), QStringLiteral("select Client_Id,SpouseName,Spouse_LastName from Clientinfo"));
        for (cur->First(); !cur->Eof(); cur->Next())
            rows.emplace_back(cur->Field(0).AsInteger(), !cur->Field(1).AsString().isEmpty(), !cur->Field(2).AsString().isEmpty());
        cur->Close();
    }
    auto upd = db_.CreateDSQL(
        tx.get(),
        QStringLiteral("update Clientinfo set SSN=:ssn,Spouse_SSN=:spousessn,Address=:address,City=:city,State=:state,Zip=:zip,Fax=:fax,"
                       "HomePhone=:homephone,WorkPhone=:workphone,FirstName=:firstname,LastName=:lastname,SpouseName=:spousename,"
                       "Spouse_LastName=:spouselastname where Client_Id=:Client_Id"));
    for (const auto& [id, hasSpouse, hasSpouseLast] : rows) {
        for (const char* p : {"ssn", "spousessn", "address", "city", "state", "zip", "fax", "homephone", "workphone"})
            upd->ParamByName(QLatin1String(p)).SetAsString(QString());
        upd->ParamByName(QStringLiteral("firstname")).SetAsString(pick(SampleGivenNames()));
        upd->ParamByName(QStringLiteral("lastname")).SetAsString(pick(SampleFamilyNames()));
        upd->ParamByName(QStringLiteral("spousename")).SetAsString(hasSpouse ? pick(SampleGivenNames()) : QString());
        upd->ParamByName(QStringLiteral("spouselastname")).SetAsString(hasSpouseLast ? pick(SampleFamilyNames()) : QString());
        upd->ParamByName(QStringLiteral("Client_Id")).SetAsInteger(id);
        upd->Execute();
    }
    tx->Commit();
    // The loaded client shows its new names, and no pending edit brings the old ones back.
    RefreshData();
    if (clientID_ > 0)
        loaded_ = savedMark();
}

} // namespace qarn::clients
