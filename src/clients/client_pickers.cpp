#include "clients/client_pickers.h"

#include "db/db_access.h"

namespace qarn::clients {

namespace {

std::vector<TClientPickRow> readRows(db::TDBAccess& aDB, const QString& sql, int aGroupID, int aEmployerID)
{
    std::vector<TClientPickRow> rows;
    auto tx = aDB.CreateTransaction(true);
    auto c = aDB.CreateCursor(tx.get(), sql);
    if (sql.contains(QLatin1String(":Group_Id")))
        c->ParamByName(QStringLiteral("Group_Id")).SetAsInteger(aGroupID);
    if (sql.contains(QLatin1String(":Employer_Id")))
        c->ParamByName(QStringLiteral("Employer_Id")).SetAsInteger(aEmployerID);
    auto S = [&c](const char* f) { return c->HasField(QLatin1String(f)) ? c->FieldByName(QLatin1String(f)).AsString() : QString(); };
    auto D = [&c](const char* f) {
        return c->HasField(QLatin1String(f)) ? c->FieldByName(QLatin1String(f)).AsDateTime() : core::DateTime();
    };
    for (c->First(); !c->Eof(); c->Next()) {
        TClientPickRow r;
        r.ClientID = c->FieldByName(QStringLiteral("CLIENT_ID")).AsInteger();
        r.FirstName = S("FIRSTNAME");
        r.LastName = S("LASTNAME");
        r.SpouseName = S("SPOUSENAME");
        r.Address = S("ADDRESS");
        r.City = S("CITY");
        r.State = S("STATE");
        r.Zip = S("ZIP");
        r.HomePhone = S("HOMEPHONE");
        r.MobilePhone = S("MOBILEPHONE");
        r.SSN = S("SSN");
        r.Updated = D("UPDATED_DATETIME");
        r.Created = D("CREATED_DATETIME");
        rows.push_back(std::move(r));
    }
    c->Close();
    tx->Commit();
    return rows;
}

} // namespace

std::vector<TClientPickRow> LoadClientRows(db::TDBAccess& aDB, int aGroupID, int aEmployerID)
{
    QString sql = QStringLiteral(
        "select ci.Client_Id, ci.Firstname, ci.Lastname, ci.Spousename, ci.Updated_Datetime, ci.Address, ci.City, ci.State, ci.Zip, "
        "ci.HomePhone, ci.MobilePhone, ci.Created_DateTime from clientinfo ci");
    QStringList where;
    if (aGroupID > 0) {
        sql += QStringLiteral(" join ClientGroupList lt on lt.Client_Id=ci.Client_id");
        where << QStringLiteral("lt.Group_Id=:Group_Id");
    }
    if (aEmployerID >= 0) {
        sql += QStringLiteral(" join PersonInfo pi on pi.Client_Id=ci.Client_id join PaycheckInfo py on py.Person_Id=pi.Person_Id"
                              " join EmployerInfo ei on ei.Employer_Id=py.Employer_Id");
        where << QStringLiteral("ei.Employer_Id=:Employer_Id");
    }
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
    return readRows(aDB, sql, aGroupID, aEmployerID);
}

QString ClientDeleteListSQL(const std::vector<int>& aRemoveClientIDs)
{
    QString sql = QStringLiteral(
        "select Client_id, LastName, FirstName, SSN, SpouseName, Encrypted, Updated_DateTime, Created_DateTime from ClientInfo");
    if (!aRemoveClientIDs.empty()) {
        QStringList ids;
        for (int id : aRemoveClientIDs)
            ids << QString::number(id); // integers only: nothing typed reaches this text
        sql += QStringLiteral(" where not (Client_Id in (") + ids.join(QStringLiteral(", ")) + QStringLiteral("))");
    }
    return sql;
}

std::vector<TClientPickRow> LoadDeleteRows(db::TDBAccess& aDB, const std::vector<int>& aRemoveClientIDs)
{
    return readRows(aDB, ClientDeleteListSQL(aRemoveClientIDs), 0, -1);
}

std::vector<TGroupPickRow> LoadGroupRows(db::TDBAccess& aDB)
{
    std::vector<TGroupPickRow> rows;
    auto tx = aDB.CreateTransaction(true);
    auto c = aDB.CreateCursor(tx.get(), QStringLiteral("select Group_Id,Group_Name,Group_Date from GroupInfo order by Group_Name"));
    for (c->First(); !c->Eof(); c->Next())
        rows.push_back({c->Field(0).AsInteger(), c->Field(1).AsString(), c->Field(2).AsDateTime()});
    c->Close();
    tx->Commit();
    return rows;
}

bool StartsWithSearch(const QString& aValue, const QString& aSearch)
{
    const QString s = aSearch.trimmed();
    return s.isEmpty() || aValue.startsWith(s, Qt::CaseInsensitive);
}

QString MaskSSN(const QString& aSSN)
{
    if (aSSN.size() < 6)
        return aSSN;
    QString out = aSSN;
    for (int i = out.size() - 4; i < out.size(); ++i)
        if (out[i].isDigit())
            out[i] = QLatin1Char('X');
    return out;
}

} // namespace qarn::clients
