// Named configurations in the table ConfigInfo.
#include "db/stored/qarn_configs_store.h"

#include "core/clock.h"
#include "db/stored/shared_db_access.h"

#include <QBuffer>

namespace qarn::db::stored {

namespace {

const QString kTable = QStringLiteral("ConfigInfo");
const QString kSavedFields = QStringLiteral("Config_Name,Updated_Datetime,Data");
const QString kByID = QStringLiteral("Config_Id=:Config_Id");

} // namespace

TDBAccess& TdmQARNConfigs::db() const { return FAccess ? *FAccess : SharedDBAccess(); }

void TdmQARNConfigs::LoadConfigList(TQARNConfigItems& aConfigs)
{
    aConfigs.Clear();
    auto tx = db().CreateTransaction(true);
    auto q = db().CreateCursor(tx.get(),
                               QStringLiteral("select Config_Id, Config_Name from ConfigInfo where Config_Type_Id=:Config_Type_Id"));
    q->ParamByName(QStringLiteral("Config_Type_Id")).SetAsInteger(aConfigs.ConfigID());
    for (q->First(); !q->Eof(); q->Next())
        aConfigs.Add(q->Field(0).AsInteger(), q->Field(1).AsString());
    q->Close();
    tx->Commit();
}

QByteArray TdmQARNConfigs::readData(int aConfigID)
{
    auto tx = db().CreateTransaction(true);
    auto q = db().CreateCursor(tx.get(), QStringLiteral("select Data from ConfigInfo where ") + kByID);
    q->ParamByName(QStringLiteral("Config_Id")).SetAsInteger(aConfigID);
    q->First();
    if (q->Eof())
        throw EQARNConfigError(QStringLiteral("Unable to load QARN Config #") + QString::number(aConfigID));
    // The stored bytes as written (ANSI text): the text reading of the blob would hand back
    // its UTF-8 form, and the INI reader takes text without a byte-order mark for ANSI.
    QByteArray data = q->Field(0).IsNull() ? QByteArray() : q->Field(0).bytes;
    q->Close();
    tx->Commit();
    return data;
}

void TdmQARNConfigs::LoadConfig(int aConfigID, QIODevice& aStream) { aStream.write(readData(aConfigID)); }

void TdmQARNConfigs::LoadConfig(TBaseQARNConfig& aItem)
{
    QByteArray data = readData(aItem.ConfigID());
    QBuffer stream(&data);
    stream.open(QIODevice::ReadOnly);
    aItem.LoadConfig(stream);
}

void TdmQARNConfigs::SaveConfig(TQARNConfigItemType aConfig, TBaseQARNConfig& aItem)
{
    auto tx = db().CreateTransaction(false);
    bool exists = false;
    {
        auto q = db().CreateCursor(tx.get(), QStringLiteral("select Config_Id from ConfigInfo where ") + kByID);
        q->ParamByName(QStringLiteral("Config_Id")).SetAsInteger(aItem.ConfigID());
        q->First();
        exists = !q->Eof();
        q->Close();
    }
    QByteArray text;
    {
        QBuffer stream(&text);
        stream.open(QIODevice::WriteOnly);
        aItem.SaveConfig(stream);
    }
    const core::DateTime now = core::Clock::now();
    std::unique_ptr<TDBDSQL> st;
    int id = aItem.ConfigID();
    if (!exists) {
        st = db().CreateDSQL(tx.get(),
                             TDBAccess::BuildInsert(kTable, kSavedFields + QStringLiteral(",Created_Datetime,Config_Type_Id,Config_Id")));
        id = static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_CONFIG_ID"), 1));
        st->ParamByName(QStringLiteral("Created_Datetime")).SetAsDateTime(now);
        st->ParamByName(QStringLiteral("Config_Type_Id")).SetAsInteger(static_cast<int>(aConfig));
    } else {
        st = db().CreateDSQL(tx.get(), TDBAccess::BuildUpdate(kTable, kSavedFields, kByID));
    }
    st->ParamByName(QStringLiteral("Config_Id")).SetAsInteger(id);
    st->ParamByName(QStringLiteral("Updated_Datetime")).SetAsDateTime(now);
    st->ParamByName(QStringLiteral("Config_Name")).SetAsString(aItem.Name());
    st->ParamByName(QStringLiteral("Data")).SetAsBytes(text);
    st->ExecSQL();
    tx->Commit();
    // The item takes its stored ID only once the row is committed.
    aItem.UpdateConfigID(id);
}

void TdmQARNConfigs::RenameConfig(int aConfigID, const QString& aNewName)
{
    auto tx = db().CreateTransaction(false);
    auto st = db().CreateDSQL(tx.get(), TDBAccess::BuildUpdate(kTable, QStringLiteral("Config_Name"), kByID));
    st->ParamByName(QStringLiteral("Config_Name")).SetAsString(aNewName);
    st->ParamByName(QStringLiteral("Config_Id")).SetAsInteger(aConfigID);
    st->ExecSQL();
    tx->Commit();
}

void TdmQARNConfigs::DeleteConfig(int aID) { db().DeleteRecord(nullptr, kTable, QStringLiteral("Config_Id"), aID); }

TdmQARNConfigs& dmQARNConfigs()
{
    static TdmQARNConfigs module;
    return module;
}

} // namespace qarn::db::stored
