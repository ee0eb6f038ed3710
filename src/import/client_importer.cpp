#include "import/client_importer.h"

#include "core/clock.h"
#include "core/money.h"
#include "db/stored/paycheck_info_init.h"
#include "db/stored/person_info_init.h"

#include <QHash>

#include <memory>

namespace qarn::import {

namespace {

// One prepared insert into a table: the new-row defaults are set once and put back before
// every row, so a value of one row never carries over into the next.
class TRowInsert {
public:
    TRowInsert(db::TDBAccess& aDB, db::TDBTransaction* aTx, const QString& aTable, const QStringList& aColumns,
               const std::function<void(db::TDBStatement&)>& aDefaults)
    {
        QStringList columns;
        for (const QString& c : aColumns) {
            const QString upper = c.trimmed().toUpper();
            if (!upper.isEmpty() && !columns.contains(upper))
                columns << upper;
        }
        FStatement = aDB.CreateDSQL(aTx, db::TDBAccess::BuildInsert(aTable, columns.join(QLatin1Char(','))));
        FStatement->Prepare();
        if (aDefaults)
            aDefaults(*FStatement);
        for (int i = 0; i < FStatement->ParamCount(); ++i)
            FDefaults.push_back(FStatement->Param(i));
        for (const QString& c : columns)
            FParams.insert(c, &FStatement->ParamByName(c));
    }
    void Reset()
    {
        for (int i = 0; i < static_cast<int>(FDefaults.size()); ++i)
            FStatement->Param(i) = FDefaults[i];
    }
    db::TDBValue& operator[](const QString& aColumn) { return *FParams.value(aColumn.toUpper()); }
    void Execute() { FStatement->Execute(); }

private:
    std::unique_ptr<db::TDBStatement> FStatement;
    std::vector<db::TDBValue> FDefaults;
    QHash<QString, db::TDBValue*> FParams;
};

QStringList columnsOf(TImportTarget aTarget)
{
    QStringList columns;
    for (const TImportField& f : ImportFields())
        if (f.Target == aTarget)
            columns << f.Column;
    return columns;
}

void setValue(db::TDBValue& aParam, const core::Variant& aValue)
{
    if (!aValue.isNull())
        aParam.SetVariant(aValue);
}

} // namespace

std::vector<TEmployerFileInfo> ListEmployerFiles(db::TDBAccess& aDB)
{
    std::vector<TEmployerFileInfo> files;
    auto tx = aDB.CreateTransaction(true);
    auto cur = aDB.CreateCursor(tx.get(), QStringLiteral("select Employer_Id, Employer_Name, PayPerYear from EmployerInfo order by Employer_Name"));
    for (cur->First(); !cur->Eof(); cur->Next())
        files.push_back({cur->Field(0).AsInteger(), cur->Field(1).AsString(), cur->Field(2).IsNull() ? 0 : cur->Field(2).AsInteger()});
    cur->Close();
    tx->Commit();
    return files;
}

QSet<QString> ExistingImportIDs(db::TDBAccess& aDB)
{
    QSet<QString> ids;
    auto tx = aDB.CreateTransaction(true);
    auto cur = aDB.CreateCursor(tx.get(), QStringLiteral("select ImportID from ClientInfo where ImportID is not null"));
    for (cur->First(); !cur->Eof(); cur->Next())
        ids.insert(ImportIDKey(cur->Field(0).AsString()));
    cur->Close();
    tx->Commit();
    ids.remove(QString());
    return ids;
}

int TClientImporter::reserveKeys(db::TDBTransaction* aTx, const QString& aGenerator, int aCount)
{
    if (aCount <= 0)
        return 0;
    auto cur = FDB.CreateCursor(aTx, QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(aGenerator).arg(aCount));
    cur->First();
    const int last = cur->Field(0).AsInteger();
    cur->Close();
    return last - aCount + 1;
}

TImportResult TClientImporter::Import(const TImportCheck& aCheck, const TEmployerFileInfo& aEmployer, const TImportProgress& aProgress)
{
    TImportResult result;
    result.Skipped = aCheck.InvalidCount();
    const int total = aCheck.ValidCount();
    const auto& fields = ImportFields();
    const int paycheckAmount = ImportFieldIndex(QStringLiteral("PaycheckAmount"));
    const int annualPay = ImportFieldIndex(QStringLiteral("AnnualPay"));
    const int clientGender = ImportFieldIndex(QStringLiteral("Gender"));
    const int spouseDOB = ImportFieldIndex(QStringLiteral("SpouseDOB"));
    const db::stored::TDefaultEmployerTaxes taxes = db::stored::TBaseDBInit::LoadEmployerTaxes(aEmployer.EmployerID);

    auto tx = FDB.CreateTransaction(false);
    int line = 0;
    int written = 0;
    try {
        TRowInsert client(FDB, tx.get(), QStringLiteral("ClientInfo"),
                          QStringList{"CLIENT_ID", "AGENT_ID", "ENCRYPTED", "CREATED_DATETIME", "UPDATED_DATETIME"} + columnsOf(TImportTarget::itClientFile),
                          {});
        const QStringList personKeys{"PERSON_ID", "CLIENT_ID", "PERSON_TYPE_ID", "PAYCHECKVALUE", "SPOUSEDOB"};
        auto personDefaults = [](db::TDBStatement& s) { db::stored::TPersonInfoInit::Initialize(&s); };
        TRowInsert person(FDB, tx.get(), QStringLiteral("PersonInfo"),
                          db::stored::TPersonInfoInit::Fields().split(QLatin1Char(',')) + personKeys + columnsOf(TImportTarget::itClient),
                          personDefaults);
        TRowInsert spouse(FDB, tx.get(), QStringLiteral("PersonInfo"),
                          db::stored::TPersonInfoInit::Fields().split(QLatin1Char(',')) + personKeys + columnsOf(TImportTarget::itSpouse),
                          personDefaults);
        TRowInsert paycheck(FDB, tx.get(), QStringLiteral("PaycheckInfo"),
                            db::stored::TPaycheckInfoInit::Fields().split(QLatin1Char(',')) + QStringList{"PAYCHECK_ID", "PERSON_ID", "EMPLOYER_ID"} +
                                columnsOf(TImportTarget::itPaycheck),
                            [](db::TDBStatement& s) { db::stored::TPaycheckInfoInit::Initialize(&s); });
        // The keys of the whole file are taken from the generators at once (a rolled-back
        // import leaves a gap in the numbers, as any rolled-back insert does).
        int spouses = 0;
        for (int i = 0; i < aCheck.RecordCount(); ++i)
            spouses += aCheck.Valid(i) && aCheck.HasSpouse(i) ? 1 : 0;
        int nextClientID = reserveKeys(tx.get(), QStringLiteral("GEN_CLIENT_ID"), total);
        int nextPersonID = reserveKeys(tx.get(), QStringLiteral("GEN_PERSON_ID"), total + spouses);
        int nextPaycheckID = reserveKeys(tx.get(), QStringLiteral("GEN_PAYCHECK_ID"), total);

        TImportRecord r;
        for (int i = 0; i < aCheck.RecordCount(); ++i) {
            if (!aCheck.Valid(i))
                continue;
            aCheck.FillRecord(i, r);
            if (aProgress && !aProgress(written, total)) {
                tx->Rollback();
                result.Cancelled = true;
                return result;
            }
            line = r.Line;
            const int clientID = nextClientID++;
            const int personID = nextPersonID++;
            const int paycheckID = nextPaycheckID++;
            const core::DateTime now = core::Clock::now();

            // Pay per paycheck, given directly or as annual pay over the employer's pays per year.
            core::Variant pay = r.Values[paycheckAmount];
            if (pay.isNull() && !r.Values[annualPay].isNull() && aEmployer.PayPerYear > 0)
                pay = core::Variant(core::MoneyRoundCurrency(core::Money::fromDouble(r.Values[annualPay].toDouble() / aEmployer.PayPerYear)).toDouble());

            client.Reset();
            client["CLIENT_ID"].SetAsInteger(clientID);
            client["AGENT_ID"].SetAsInteger(FAgentID);
            client["ENCRYPTED"].SetAsBoolean(false);
            client["CREATED_DATETIME"].SetAsDateTime(now);
            client["UPDATED_DATETIME"].SetAsDateTime(now);
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (fields[f].Target == TImportTarget::itClientFile)
                    setValue(client[fields[f].Column], r.Values[f]);
            client.Execute();

            const bool hasSpouse = aCheck.HasSpouse(i);
            person.Reset();
            person["PERSON_ID"].SetAsInteger(personID);
            person["CLIENT_ID"].SetAsInteger(clientID);
            person["PERSON_TYPE_ID"].SetAsInteger(0);
            setValue(person["PAYCHECKVALUE"], pay);
            if (hasSpouse)
                setValue(person["SPOUSEDOB"], r.Values[spouseDOB]);
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (fields[f].Target == TImportTarget::itClient)
                    setValue(person[fields[f].Column], r.Values[f]);
            person.Execute();

            if (hasSpouse) {
                spouse.Reset();
                spouse["PERSON_ID"].SetAsInteger(nextPersonID++);
                spouse["CLIENT_ID"].SetAsInteger(clientID);
                spouse["PERSON_TYPE_ID"].SetAsInteger(1);
                // Without a gender of its own the spouse takes the other one, as a new spouse does.
                if (!r.Values[clientGender].isNull())
                    spouse["GENDER_ID"].SetAsInteger(r.Values[clientGender].toInt() == 0 ? 1 : 0);
                for (std::size_t f = 0; f < fields.size(); ++f)
                    if (fields[f].Target == TImportTarget::itSpouse)
                        setValue(spouse[fields[f].Column], r.Values[f]);
                spouse.Execute();
            }

            paycheck.Reset();
            paycheck["PAYCHECK_ID"].SetAsInteger(paycheckID);
            paycheck["PERSON_ID"].SetAsInteger(personID);
            paycheck["EMPLOYER_ID"].SetAsInteger(aEmployer.EmployerID);
            paycheck["ALT_STATE_ID"].SetAsInteger(taxes.StateTaxTableID);
            paycheck["DATA"].SetAsString(taxes.LocalTaxesDefault);
            for (std::size_t f = 0; f < fields.size(); ++f)
                if (fields[f].Target == TImportTarget::itPaycheck && static_cast<int>(f) != annualPay && static_cast<int>(f) != paycheckAmount)
                    setValue(paycheck[fields[f].Column], r.Values[f]);
            setValue(paycheck["INCOME"], pay);
            paycheck.Execute();
            ++written;
        }
        if (aProgress && !aProgress(written, total)) {
            tx->Rollback();
            result.Cancelled = true;
            return result;
        }
        tx->Commit();
        result.Imported = written;
    } catch (const std::exception& e) {
        if (tx->Active())
            tx->Rollback();
        result.Failed = true;
        result.FailedLine = line;
        const auto* qe = dynamic_cast<const core::EQARNError*>(&e);
        result.FailReason = qe ? qe->message() : QString::fromLocal8Bit(e.what());
    }
    return result;
}

} // namespace qarn::import
