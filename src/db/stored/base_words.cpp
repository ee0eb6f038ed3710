// The common base of the user-defined word lists.
#include "db/stored/base_words.h"

#include "db/sql_text.h"
#include "db/stored/shared_db_access.h"

#include <QSet>

namespace qarn::db::stored {

QString TBaseWords::idField() const { return CheckSQLIdentifier(FieldPrefix() + QStringLiteral("_ID")); }
QString TBaseWords::nameField() const { return CheckSQLIdentifier(FieldPrefix() + QStringLiteral("_Name")); }
QString TBaseWords::table() const { return CheckSQLIdentifier(TableName()); }

QString TBaseWords::selectSQL() const { return QStringLiteral("select %1,%2 from %3").arg(idField(), nameField(), table()); }

TQARNWord& TBaseWords::Add(int aID, const QString& aWord)
{
    FItems.push_back(std::make_unique<TQARNWord>(aID, aWord));
    return *FItems.back();
}

TQARNWord& TBaseWords::Insert(int aIndex, int aID, const QString& aWord)
{
    if (aIndex < 0 || aIndex >= Count())
        return Add(aID, aWord);
    return **FItems.insert(FItems.begin() + aIndex, std::make_unique<TQARNWord>(aID, aWord));
}

bool TBaseWords::IDExists(int aID) const
{
    for (const auto& w : FItems)
        if (w->ID() == aID)
            return true;
    return false;
}

void TBaseWords::Assign(const TBaseWords& aList)
{
    Clear();
    for (const auto& w : aList.FItems)
        Add(w->ID(), w->Word());
}

void TBaseWords::LoadWords()
{
    Clear();
    TDBAccess& db = SharedDBAccess();
    auto tx = db.CreateTransaction(true);
    auto cursor = db.CreateCursor(tx.get(), selectSQL());
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        Add(cursor->Field(0).AsInteger(), cursor->Field(1).AsString());
    cursor->Close();
    tx->Commit();
}

void TBaseWords::SaveWords()
{
    TDBAccess& db = SharedDBAccess();
    const QString idName = idField();
    const QString wordName = nameField();
    const QString keyCondition = idName + QStringLiteral("=:Id");
    auto tx = db.CreateTransaction(false);

    // Rows whose key the list no longer has were deleted by the adviser.
    std::vector<int> removed;
    {
        auto all = db.CreateCursor(tx.get(), selectSQL());
        for (all->First(); !all->Eof(); all->Next())
            if (!IDExists(all->Field(0).AsInteger()))
                removed.push_back(all->Field(0).AsInteger());
        all->Close();
    }
    if (!removed.empty()) {
        auto del = db.CreateDSQL(tx.get(), QStringLiteral("delete from %1 where %2").arg(table(), keyCondition));
        for (int id : removed) {
            del->ParamByName(QStringLiteral("Id")).SetAsInteger(id);
            del->ExecSQL();
        }
    }

    auto lookup = db.CreateCursor(tx.get(), selectSQL() + QStringLiteral(" where ") + keyCondition);
    auto update = db.CreateDSQL(tx.get(), TDBAccess::BuildUpdate(table(), wordName, keyCondition));
    auto insert = db.CreateDSQL(tx.get(), TDBAccess::BuildInsert(table(), idName + QLatin1Char(',') + wordName));
    const QString generator = CheckSQLIdentifier(QStringLiteral("GEN_") + idName);

    for (const auto& w : FItems) {
        bool doInsert = w->ID() <= 0;
        if (!doInsert) {
            lookup->ParamByName(QStringLiteral("Id")).SetAsInteger(w->ID());
            lookup->First();
            doInsert = lookup->Eof();
            lookup->Close();
            if (!doInsert && w->Changed()) {
                update->ParamByName(QStringLiteral("Id")).SetAsInteger(w->ID());
                update->ParamByName(wordName).SetAsString(w->Word());
                update->ExecSQL();
                w->SetChanged(false);
            }
        }
        if (doInsert) {
            w->SetID(static_cast<int>(db.GeneratorValue(generator, 1)));
            insert->ParamByName(idName).SetAsInteger(w->ID());
            insert->ParamByName(wordName).SetAsString(w->Word());
            insert->ExecSQL();
            w->SetChanged(false);
        }
    }
    tx->Commit();
}

} // namespace qarn::db::stored
