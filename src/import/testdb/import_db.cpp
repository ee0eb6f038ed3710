#include "import_db.h"

#include "settings/register_settings_classes.h"

namespace qarn::import::test {

std::unique_ptr<db::TDBAccess> OpenClientDatabase(const QString& aName)
{
    settings::registerSettingsClasses();
    return testsupport::OpenClientDatabase(aName);
}

int AddEmployerFile(db::TDBAccess& aDB, const QString& aName, int aPayPerYear)
{
    const int id = static_cast<int>(aDB.GeneratorValue(QStringLiteral("GEN_EMPLOYER_ID"), 1));
    auto tx = aDB.CreateTransaction(false);
    auto ins = aDB.CreateDSQL(
        tx.get(), QStringLiteral("insert into EmployerInfo (Employer_Id, Employer_Name, PayPerYear) values (:id, :name, :ppy)"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    ins->ParamByName(QStringLiteral("name")).SetAsString(aName);
    ins->ParamByName(QStringLiteral("ppy")).SetAsInteger(aPayPerYear);
    ins->Execute();
    tx->Commit();
    return id;
}

} // namespace qarn::import::test
