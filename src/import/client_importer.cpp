#include "import/client_importer.h"

#include "core/clock.h"
#include "core/money.h"
#include "db/stored/paycheck_info_init.h"
#include "db/stored/person_info_init.h"

#include <QHash>

#include <algorithm>
#include <memory>

namespace qarn::import {

namespace {

QStringList uniqueColumns(const QStringList& aColumns)
{
    QStringList columns;
    for (const QString& c : aColumns) {
        const QString upper = c.trimmed().toUpper();
        if (!upper.isEmpty() && !columns.contains(upper))
            columns << upper;
    }
    return columns;
}

// One prepared insert into a table, run row after row. A row of several hundred columns cost the
// engine about a quarter of a millisecond as parameters: so the new-row defaults are written once,
// into a template row, and each row copies it with only its own values sent (a value left null
// keeps the template's default, as a value not given keeps a new row's default). The template row
// is removed before the transaction ends. Without a template every column is a parameter.
class TRowInsert {
public:
    struct TTemplate {
        QString KeyColumn;
        int Key = 0;
        // Writes the defaults and the template's own keys into the statement of the whole row.
        std::function<void(db::TDBStatement&)> Fill;
    };

    TRowInsert(db::TDBAccess& aDB, db::TDBTransaction* aTx, const QString& aTable, const QStringList& aColumns, const QStringList& aVarying,
               const TTemplate* aTemplate)
        : FDB(aDB), FTx(aTx), FTable(aTable)
    {
        const QStringList columns = uniqueColumns(aColumns);
        const QStringList varying = uniqueColumns(aVarying);
        if (!aTemplate) {
            FStatement = aDB.CreateDSQL(aTx, db::TDBAccess::BuildInsert(aTable, columns.join(QLatin1Char(','))));
        } else {
            auto whole = aDB.CreateDSQL(aTx, db::TDBAccess::BuildInsert(aTable, columns.join(QLatin1Char(','))));
            whole->Prepare();
            aTemplate->Fill(*whole);
            whole->ParamByName(aTemplate->KeyColumn).SetAsInteger(aTemplate->Key);
            whole->Execute();
            FTemplateWhere = QStringLiteral(" where %1 = %2").arg(aTemplate->KeyColumn.toUpper()).arg(aTemplate->Key);
            QStringList values;
            for (const QString& c : columns)
                values << (varying.contains(c) ? QStringLiteral("coalesce(:%1, %1)").arg(c) : c);
            FStatement = aDB.CreateDSQL(aTx, QStringLiteral("insert into %1 (%2) select %3 from %1")
                                                     .arg(aTable, columns.join(QLatin1Char(',')), values.join(QLatin1Char(','))) +
                                                 FTemplateWhere);
        }
        FStatement->Prepare();
        for (const QString& c : varying)
            FParams.insert(c, &FStatement->ParamByName(c));
    }
    void Reset()
    {
        for (db::TDBValue* p : FParams)
            p->SetNull();
    }
    db::TDBValue& operator[](const QString& aColumn) { return *FParams.value(aColumn.toUpper()); }
    // The parameter of each import field written to aTarget (null for the other fields), looked
    // up once rather than for every row.
    std::vector<db::TDBValue*> FieldParams(TImportTarget aTarget, const std::vector<int>& aLeftOut = {})
    {
        std::vector<db::TDBValue*> params;
        const auto& fields = ImportFields();
        for (std::size_t f = 0; f < fields.size(); ++f)
            params.push_back(fields[f].Target == aTarget && !std::count(aLeftOut.begin(), aLeftOut.end(), static_cast<int>(f))
                                 ? &(*this)[fields[f].Column]
                                 : nullptr);
        return params;
    }
    void Execute() { FStatement->Execute(); }
    void RemoveTemplate()
    {
        if (!FTemplateWhere.isEmpty())
            FDB.CreateDSQL(FTx, QStringLiteral("delete from ") + FTable + FTemplateWhere)->Execute();
    }

private:
    db::TDBAccess& FDB;
    db::TDBTransaction* FTx;
    QString FTable;
    QString FTemplateWhere;
    std::unique_ptr<db::TDBStatement> FStatement;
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

void setValues(const std::vector<db::TDBValue*>& aParams, const TImportRecord& aRecord)
{
    for (std::size_t f = 0; f < aParams.size(); ++f)
        if (aParams[f])
            setValue(*aParams[f], aRecord.Values[f]);
}

} // namespace

std::vector<TEmployerFileInfo> ListEmployerFiles(db::TDBAccess& aDB)
{
    std::vector<TEmployerFileInfo> files;
    auto tx = aDB.CreateTransaction(true);
    auto cur = aDB.CreateCursor(tx.get(),
                                QStringLiteral("select Employer_Id, Employer_Name, PayPerYear from EmployerInfo order by Employer_Name"));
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
    const int paycheckAmount = ImportFieldIndex(QStringLiteral("PaycheckAmount"));
    const int annualPay = ImportFieldIndex(QStringLiteral("AnnualPay"));
    const int clientGender = ImportFieldIndex(QStringLiteral("Gender"));
    const int spouseDOB = ImportFieldIndex(QStringLiteral("SpouseDOB"));
    const db::stored::TDefaultEmployerTaxes taxes = db::stored::TBaseDBInit::LoadEmployerTaxes(aEmployer.EmployerID);

    auto tx = FDB.CreateTransaction(false);
    int line = 0;
    int written = 0;
    try {
        // The keys of the whole file are taken from the generators at once, one more of each for
        // the template rows (a rolled-back import leaves a gap in the numbers, as any rolled-back
        // insert does).
        int spouses = 0;
        for (int i = 0; i < aCheck.RecordCount(); ++i)
            spouses += aCheck.Valid(i) && aCheck.HasSpouse(i) ? 1 : 0;
        const int templateClientID = reserveKeys(tx.get(), QStringLiteral("GEN_CLIENT_ID"), total + 1);
        const int templatePersonID = reserveKeys(tx.get(), QStringLiteral("GEN_PERSON_ID"), total + spouses + 2);
        const int templatePaycheckID = reserveKeys(tx.get(), QStringLiteral("GEN_PAYCHECK_ID"), total + 1);
        int nextClientID = templateClientID + 1;
        int nextPersonID = templatePersonID + 2;
        int nextPaycheckID = templatePaycheckID + 1;

        const QStringList clientColumns = QStringList{"CLIENT_ID", "AGENT_ID", "ENCRYPTED", "CREATED_DATETIME", "UPDATED_DATETIME"} +
                                          columnsOf(TImportTarget::itClientFile);
        TRowInsert client(FDB, tx.get(), QStringLiteral("ClientInfo"), clientColumns, clientColumns, nullptr);
        // The template persons and paycheck belong to a template client of their own.
        FDB.CreateDSQL(tx.get(),
                       QStringLiteral("insert into ClientInfo (CLIENT_ID, AGENT_ID) values (%1, %2)").arg(templateClientID).arg(FAgentID))
            ->Execute();
        const QStringList personKeys{"PERSON_ID", "CLIENT_ID", "PAYCHECKVALUE", "SPOUSEDOB"};
        const QStringList personColumns = db::stored::TPersonInfoInit::Fields().split(QLatin1Char(',')) + personKeys +
                                          QStringList{"PERSON_TYPE_ID"};
        auto personTemplate = [&](int personID, int type) {
            return TRowInsert::TTemplate{QStringLiteral("PERSON_ID"), personID, [templateClientID, type](db::TDBStatement& s) {
                                             db::stored::TPersonInfoInit::Initialize(&s);
                                             s.ParamByName(QStringLiteral("CLIENT_ID")).SetAsInteger(templateClientID);
                                             s.ParamByName(QStringLiteral("PERSON_TYPE_ID")).SetAsInteger(type);
                                         }};
        };
        const TRowInsert::TTemplate clientPerson = personTemplate(templatePersonID, 0);
        const TRowInsert::TTemplate spousePerson = personTemplate(templatePersonID + 1, 1);
        TRowInsert person(FDB, tx.get(), QStringLiteral("PersonInfo"), personColumns + columnsOf(TImportTarget::itClient),
                          personKeys + columnsOf(TImportTarget::itClient), &clientPerson);
        TRowInsert spouse(FDB, tx.get(), QStringLiteral("PersonInfo"), personColumns + columnsOf(TImportTarget::itSpouse),
                          personKeys + columnsOf(TImportTarget::itSpouse), &spousePerson);
        // The employer's state table and local taxes are the same for every paycheck: the template holds them.
        const TRowInsert::TTemplate paycheckTemplate{QStringLiteral("PAYCHECK_ID"), templatePaycheckID, [&](db::TDBStatement& s) {
                                                         db::stored::TPaycheckInfoInit::Initialize(&s);
                                                         s.ParamByName(QStringLiteral("PERSON_ID")).SetAsInteger(templatePersonID);
                                                         s.ParamByName(QStringLiteral("EMPLOYER_ID")).SetAsInteger(aEmployer.EmployerID);
                                                         s.ParamByName(QStringLiteral("ALT_STATE_ID")).SetAsInteger(taxes.StateTaxTableID);
                                                         s.ParamByName(QStringLiteral("DATA")).SetAsString(taxes.LocalTaxesDefault);
                                                     }};
        const QStringList paycheckKeys{"PAYCHECK_ID", "PERSON_ID"};
        TRowInsert paycheck(FDB, tx.get(), QStringLiteral("PaycheckInfo"),
                            db::stored::TPaycheckInfoInit::Fields().split(QLatin1Char(',')) + paycheckKeys +
                                QStringList{"EMPLOYER_ID", "ALT_STATE_ID", "DATA"} + columnsOf(TImportTarget::itPaycheck),
                            paycheckKeys + columnsOf(TImportTarget::itPaycheck), &paycheckTemplate);

        const std::vector<db::TDBValue*> clientFields = client.FieldParams(TImportTarget::itClientFile);
        const std::vector<db::TDBValue*> personFields = person.FieldParams(TImportTarget::itClient);
        const std::vector<db::TDBValue*> spouseFields = spouse.FieldParams(TImportTarget::itSpouse);
        const std::vector<db::TDBValue*> paycheckFields = paycheck.FieldParams(TImportTarget::itPaycheck, {annualPay, paycheckAmount});
        db::TDBValue& clientID_ = client["CLIENT_ID"];
        db::TDBValue& clientAgent = client["AGENT_ID"];
        db::TDBValue& clientEncrypted = client["ENCRYPTED"];
        db::TDBValue& clientCreated = client["CREATED_DATETIME"];
        db::TDBValue& clientUpdated = client["UPDATED_DATETIME"];
        db::TDBValue& personID_ = person["PERSON_ID"];
        db::TDBValue& personClient = person["CLIENT_ID"];
        db::TDBValue& personPay = person["PAYCHECKVALUE"];
        db::TDBValue& personSpouseDOB = person["SPOUSEDOB"];
        db::TDBValue& spouseID = spouse["PERSON_ID"];
        db::TDBValue& spouseClient = spouse["CLIENT_ID"];
        db::TDBValue& spouseGender = spouse["GENDER_ID"];
        db::TDBValue& paycheckID_ = paycheck["PAYCHECK_ID"];
        db::TDBValue& paycheckPerson = paycheck["PERSON_ID"];
        db::TDBValue& paycheckIncome = paycheck["INCOME"];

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
                pay = core::Variant(
                    core::MoneyRoundCurrency(core::Money::fromDouble(r.Values[annualPay].toDouble() / aEmployer.PayPerYear)).toDouble());

            client.Reset();
            clientID_.SetAsInteger(clientID);
            clientAgent.SetAsInteger(FAgentID);
            clientEncrypted.SetAsBoolean(false);
            clientCreated.SetAsDateTime(now);
            clientUpdated.SetAsDateTime(now);
            setValues(clientFields, r);
            client.Execute();

            const bool hasSpouse = aCheck.HasSpouse(i);
            person.Reset();
            personID_.SetAsInteger(personID);
            personClient.SetAsInteger(clientID);
            setValue(personPay, pay);
            if (hasSpouse)
                setValue(personSpouseDOB, r.Values[spouseDOB]);
            setValues(personFields, r);
            person.Execute();

            if (hasSpouse) {
                spouse.Reset();
                spouseID.SetAsInteger(nextPersonID++);
                spouseClient.SetAsInteger(clientID);
                // Without a gender of its own the spouse takes the other one, as a new spouse does.
                if (!r.Values[clientGender].isNull())
                    spouseGender.SetAsInteger(r.Values[clientGender].toInt() == 0 ? 1 : 0);
                setValues(spouseFields, r);
                spouse.Execute();
            }

            paycheck.Reset();
            paycheckID_.SetAsInteger(paycheckID);
            paycheckPerson.SetAsInteger(personID);
            setValues(paycheckFields, r);
            setValue(paycheckIncome, pay);
            paycheck.Execute();
            ++written;
        }
        if (aProgress && !aProgress(written, total)) {
            tx->Rollback();
            result.Cancelled = true;
            return result;
        }
        line = 0;
        paycheck.RemoveTemplate();
        spouse.RemoveTemplate();
        person.RemoveTemplate();
        FDB.CreateDSQL(tx.get(), QStringLiteral("delete from ClientInfo where CLIENT_ID = %1").arg(templateClientID))->Execute();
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
