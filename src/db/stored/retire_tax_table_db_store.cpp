// Rows of RetireTaxTableInfo.
#include "db/stored/retire_tax_table_db_store.h"

namespace qarn::db::stored {

namespace {

class TDBWriter : public engine::TRetireTaxTableWriter {
public:
    explicit TDBWriter(TDBAccess& aAccess) : FAccess(aAccess), FTx(aAccess.CreateTransaction(false)) {}

    QList<int> StoredIDs() override
    {
        QList<int> ids;
        auto q = FAccess.CreateCursor(FTx.get(), QStringLiteral("select RetireTaxTable_Id from RetireTaxTableInfo"));
        for (q->First(); !q->Eof(); q->Next())
            ids << q->Field(0).AsInteger();
        q->Close();
        return ids;
    }

    void Delete(int aID) override
    {
        auto st = FAccess.CreateDSQL(FTx.get(), QStringLiteral("delete from RetireTaxTableInfo where RetireTaxTable_Id=:id"));
        st->ParamByName(QStringLiteral("id")).SetAsInteger(aID);
        st->ExecSQL();
    }

    int Insert(const engine::TRetireTaxTableRow& aRow) override
    {
        const int id = static_cast<int>(FAccess.GeneratorValue(QStringLiteral("Gen_RetireTaxTable_Id"), 1));
        auto st = FAccess.CreateDSQL(FTx.get(), TDBAccess::BuildInsert(QStringLiteral("RetireTaxTableInfo"),
                                                                       QStringLiteral("RetireTaxTable_Id,Tablename,TableType,Data")));
        st->ParamByName(QStringLiteral("RetireTaxTable_Id")).SetAsInteger(id);
        setRow(*st, aRow);
        st->ExecSQL();
        return id;
    }

    void Update(const engine::TRetireTaxTableRow& aRow) override
    {
        auto st = FAccess.CreateDSQL(FTx.get(),
                                     QStringLiteral("update RetireTaxTableInfo set Tablename=:tablename,TableType=:tabletype,Data=:data "
                                                    "where RetireTaxTable_Id=:id"));
        st->ParamByName(QStringLiteral("id")).SetAsInteger(aRow.ID);
        setRow(*st, aRow);
        st->ExecSQL();
    }

    void Commit() override { FTx->Commit(); }

private:
    static void setRow(TDBStatement& aSt, const engine::TRetireTaxTableRow& aRow)
    {
        aSt.ParamByName(QStringLiteral("Tablename")).SetAsString(aRow.Name);
        aSt.ParamByName(QStringLiteral("TableType")).SetAsInteger(aRow.TableType);
        aSt.ParamByName(QStringLiteral("Data")).SetAsBytes(aRow.Data);
    }

    TDBAccess& FAccess;
    std::unique_ptr<TDBTransaction> FTx;
};

} // namespace

std::vector<engine::TRetireTaxTableRow> TRetireTaxTableDBStore::ReadRows()
{
    std::vector<engine::TRetireTaxTableRow> rows;
    auto tx = FAccess.CreateTransaction(true);
    auto q = FAccess.CreateCursor(tx.get(), QStringLiteral("select RetireTaxTable_Id,Tablename,TableType,Data from RetireTaxTableInfo"));
    for (q->First(); !q->Eof(); q->Next())
        rows.push_back({q->Field(0).AsInteger(), q->Field(1).AsString(), q->Field(2).AsInteger(), q->Field(3).AsBytes()});
    q->Close();
    tx->Commit();
    return rows;
}

std::unique_ptr<engine::TRetireTaxTableWriter> TRetireTaxTableDBStore::OpenWriter() { return std::make_unique<TDBWriter>(FAccess); }

} // namespace qarn::db::stored
