#include "engine/storage/other_acts_store.h"

#include "clients/client_data_store.h"
#include "core/clock.h"
#include "core/diagnostic_log.h"
#include "core/text_literal.h"
#include "db/db_access.h"
#include "db/db_transaction.h"
#include "db/stored/known_income_info_init.h"
#include "db/stored/savings_info_init.h"

#include <QSet>

#include <cmath>

namespace qarn::engine {

using db::TDBStatement;
using db::TDBTransaction;
using db::TDBValue;
using RDM = TRetireActDepMethod;

namespace {

using qarn::core::S;

Money asMoney(const TDBValue& aField)
{
    const double v = aField.AsDouble() * Money::Scale;
    return std::isfinite(v) && std::fabs(v) < 9.0e18 ? Money::fromRaw(std::llrint(v)) : Money();
}

// A stored ordinal, or aDefault when it names no value of the enumeration.
template <class E> constexpr int countOf() { return plans::EnumTraits<E>::count; }
template <> constexpr int countOf<TKnownIncomeStarting>() { return static_cast<int>(std::size(KnownIncomeStartingCaptions)); }
template <> constexpr int countOf<TKnownIncomeEnding>() { return static_cast<int>(std::size(KnownIncomeEndingCaptions)); }
template <> constexpr int countOf<TKnownIncomeReduceEvent>() { return static_cast<int>(std::size(KnownIncomeReduceCaptions)); }
template <class E> E ordinalOr(int aValue, E aDefault) { return aValue >= 0 && aValue < countOf<E>() ? static_cast<E>(aValue) : aDefault; }
template <class E> int ord(E aValue) { return static_cast<int>(aValue); }

// Column values handed to a sink: the statement's parameters (columns a list leaves out are
// skipped) or a row kept to be written later.
template <class Sink> struct Values {
    Sink sink;
    void Int(const char* n, int v) { sink.put(S(n), core::Variant(static_cast<std::int64_t>(v))); }
    void Float(const char* n, double v) { sink.put(S(n), core::Variant(v)); }
    // Money is kept in floating columns as dollars.
    void Cash(const char* n, Money v) { sink.put(S(n), core::Variant(static_cast<double>(v.raw()) / Money::Scale)); }
    void Text(const char* n, const QString& v) { sink.put(S(n), core::Variant(v)); }
    void Flag(const char* n, bool v) { sink.put(S(n), core::Variant(db::DBBooleanText(v))); }
};

struct StatementSink {
    TDBStatement& q;
    void put(const QString& aName, const core::Variant& aValue)
    {
        // The statement knows its parameters only once prepared.
        if (!q.Prepared())
            q.Prepare();
        if (q.HasParam(aName))
            q.ParamByName(aName).SetVariant(aValue);
    }
};

struct RowSink {
    TActRow& row;
    void put(const QString& aName, const core::Variant& aValue) { row[aName] = aValue; }
};

struct Binder : Values<StatementSink> {
    explicit Binder(TDBStatement& aQuery) : Values<StatementSink>{StatementSink{aQuery}} {}
};

struct RowBinder : Values<RowSink> {
    explicit RowBinder(TActRow& aRow) : Values<RowSink>{RowSink{aRow}} {}
};

QStringList columnList(const QString& aFields)
{
    QStringList out;
    for (const QString& f : aFields.split(QLatin1Char(',')))
        if (!f.trimmed().isEmpty())
            out << f.trimmed();
    return out;
}

QStringList without(QStringList aList, const QStringList& aNames)
{
    QSet<QString> drop;
    for (const QString& n : aNames)
        drop.insert(n.toUpper());
    aList.erase(std::remove_if(aList.begin(), aList.end(), [&](const QString& c) { return drop.contains(c.toUpper()); }), aList.end());
    return aList;
}

// Columns of a savings row the account does not hold: an update leaves them as they are.
const QStringList& notHeldSavingsColumns()
{
    static const QStringList names = columnList(
        S("ACT_TYPE,FUNDTYPE,ACCUMASSETTYPE_ID,DISTASSETTYPE_ID,RETIRETRANSFER_ID,RETIRETRANSFERDOLLAR,RETIRETRANSFERPERCENT,"
          "RETIRETRANSFEROCCURS_ID,RETIRETRANSFERHASCUSTOMTAXRATE,RETIRETRANSFERCUSTOMTAXRATE,RETIRETXSTARTAGE,RETIRETXNUMYEARS,"
          "RETIRETRANSFERDATE,RETIRETRANSSOURCEUNIQUENAME,CHANGECONTRIBYEARS,NEWCONTRIBMETHOD,NEWCONTRIBDOLLAR,NEWCONTRIBPERCENT,"
          "GLIDEPATH_ID"));
    return names;
}

QString secureYearsText(const core::TIntegerList& aYears)
{
    QString text;
    for (int y : aYears)
        text += QString::number(y) + QStringLiteral("\r\n");
    return text;
}

void loadSecureYears(const QString& aText, core::TIntegerList& aYears)
{
    aYears.Clear();
    for (QString line : aText.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        bool ok = false;
        const int v = line.toInt(&ok);
        if (ok && v >= 0)
            aYears.Add(v);
    }
}

const char* const kLumpSumColumns = "Fund_Name,Trigger_Id,Trigger_Value,Growth,DistValue,TaxMethod_Id,TaxModel_Id,TAxCostBasis,"
                                    "TaxTierPriorityMethod_Id,DistAssetType_Id,MovePreRetireEventToStart,DistMethod_Id,DistActUniqueName";
const char* const kLumpSumUpdateColumns =
    "Fund_Name,Trigger_Id,Trigger_Value,Growth,DistValue,TaxMethod_Id,TaxModel_Id,TAxCostBasis,TaxTierPriorityMethod_Id,"
    "MovePreRetireEventToStart";

void trace(const QString& aOperation)
{
    auto& log = core::DiagnosticLogger::instance();
    if (log.enabled())
        log.send(QStringLiteral("TdmOtherActs.%1").arg(aOperation));
}

// A failed add leaves the list as it was.
template <class L> struct RemoveOnFailure {
    L& list;
    int key = -1;
    ~RemoveOnFailure()
    {
        if (key >= 0)
            list.RemoveByID(key);
    }
};

// The values of a savings row the gap analysis writes (the active flag only for its own owner).
template <class B> void bindFullSavings(B& b, TSavingsAct& aAct, bool aAdvanced)
{
    QString changesText;
    aAct.CustomContribChanges().Events().SaveToString(aAct.CustomContribChanges().ChangeMethodID(), changesText);
    b.Int("ClientSpouse_Id", aAct.ClientSpouse());
    b.Text("Fund_Name", aAct.Name());
    if (aAdvanced)
        b.Flag("ActActive", aAct.Active());
    b.Cash("Balance", aAct.Balance());
    b.Int("DepType", ord(aAct.DepType()));
    if (aAct.DepType() == RDM::radmPercentOfPay)
        b.Float("DepValue", aAct.DepPercent());
    else
        b.Cash("DepValue", aAct.DepDollar());
    b.Int("DepPerYear", aAct.DepPerYear());
    b.Float("MaxActBalanceCOLA", aAct.MaxActBalanceCOLA());
    const TCashContribDepositInc& inc = aAct.DepositInc();
    b.Int("DepIncMethod_Id", ord(inc.Method()));
    b.Float("DepIncPercent", inc.IncPercent());
    b.Cash("DepIncDollar", inc.IncDollar());
    b.Int("ContribIncTermMethod_ID", ord(inc.IncLimitMethod()));
    b.Float("DepIncTerm", inc.IncYears());
    b.Float("ContribIncMaxInc", inc.MaxIncValue());
    b.Float("DepIncPercentage", inc.IncPercentage());
    b.Flag("ContribIncHasMaxContrib", inc.HasMaxContrib());
    b.Float("ContribIncMax", inc.MaxContrib());
    b.Float("PreRetireInt", aAct.PreRetireROR());
    b.Float("PostRetireInt", aAct.TCashValueAccount::PayoutROR());
    b.Int("DistMethod_Id", ord(aAct.StoredPayoutMethod()));
    b.Int("AnnuityReduceMethod", ord(aAct.TCashValueAccount::AnnuityReduceMethod()));
    b.Float("AnnuityReduceValue", aAct.TCashValueAccount::AnnuityReduceValue());
    b.Int("AssetAlloc_Id", ord(aAct.TCashValueAccount::PayoutAssetAlloc()));
    b.Int("TimeHorizon_Id", ord(aAct.TCashValueAccount::PayoutTimeHorz()));
    b.Int("DistStartMethod_Id", ord(aAct.DistStartMethod()));
    b.Float("DistStartValue", aAct.DistStartValue());
    b.Float("PayoutPercent", aAct.TCashValueAccount::PayoutPercent());
    for (const char* c : {"TaxMethod_Id", "TaxModel_Id", "TaxDistModel_Id", "TaxTierPriorityMethod_Id"})
        b.Int(c, 0);
    b.Float("TaxCostBasis", 0);
    b.Float("TaxDistValue", 0);
    b.Int("RMDMethod_Id", aAct.RMDMethod());
    b.Int("YearInherited", aAct.RMDYearInherited());
    b.Int("SecureActDistStartMethod_ID", ord(aAct.SecureActDistStartMethod()));
    b.Int("SecureActDistMethod_ID", ord(aAct.SecureActDistMethod()));
    b.Text("SecureActDistYears", secureYearsText(aAct.SecureActDistYears()));
    b.Flag("InheritedAnnualRMDs", aAct.InheritedAnnualRMDs());
    b.Text("HasTransfer", db::DBBooleanText(aAct.HasTaxTransfer()));
    b.Int("TransferStartAge", aAct.TaxTransferStartAge());
    b.Int("TransferYears", aAct.TaxTransferYears());
    b.Int("TransferMethod_Id", aAct.TaxTransferMethod());
    b.Cash("TransferDollar", aAct.TaxTransferDollar());
    b.Float("TransferBracket", aAct.TaxTransferBracket());
    b.Float("TransferPreTransInc", aAct.TaxTransferPreTransIncrease());
    b.Float("TransferDuringInc", aAct.TaxTransferTransIncrease());
    b.Text("TargetAct", aAct.TaxTransferTargetInternalName());
    b.Flag("ChangeContrib", aAct.ChangeContrib());
    b.Int("LimitClass_Id", std::max(aAct.ContribLimitClassID(), 0));
    b.Int("SavingsActType_ID", ord(aAct.SavingsActType()));
    b.Text("AssociatedRothAct", aAct.AssociatedRothAct());
    b.Int("DetailCustomize_Id", aAct.CustomContribChanges().ChangeMethodID());
    b.Text("DetailCustomizeData", changesText);
    b.Cash("PayoutDollar", aAct.TCashValueAccount::PayoutDollar());
    b.Flag("UsesGlidePath", false);
}

// The contribution values of a savings row a result page's solution changes.
template <class B> void bindContribValues(B& b, TSavingsAct& aAct)
{
    QString changesText;
    aAct.CustomContribChanges().Events().SaveToString(aAct.CustomContribChanges().ChangeMethodID(), changesText);
    b.Int("DepType", ord(aAct.DepType()));
    if (aAct.DepType() == RDM::radmPercentOfPay)
        b.Float("DepValue", aAct.DepPercent());
    else
        b.Cash("DepValue", aAct.DepDollar());
    b.Int("DepIncMethod_Id", ord(aAct.DepositInc().Method()));
    b.Cash("DepIncDollar", aAct.DepositInc().IncDollar());
    b.Float("DepIncPercent", aAct.DepositInc().IncPercent());
    b.Int("DetailCustomize_Id", aAct.CustomContribChanges().ChangeMethodID());
    b.Text("DetailCustomizeData", changesText);
}

// The values of a known-income row.
template <class B> void bindKnownIncome(B& b, const TKnownIncomeAct& aAct)
{
    b.Text("Knownsavigns_Name", aAct.Name());
    b.Int("PayPerYear", aAct.PayPerYear());
    b.Cash("PayValue", aAct.PayValue());
    b.Float("GrowthPreRetire", aAct.GrowthPreRetire());
    b.Float("GrowthPostRetire", aAct.GrowthPostRetire());
    b.Text("CompoundGrowth", db::DBBooleanText(aAct.CompoundGrowth()));
    b.Int("Starting_Id", ord(aAct.StartMethod()));
    b.Float("Starting_Value", aAct.StartValue());
    b.Int("Ending_Id", ord(aAct.EndMethod()));
    b.Float("Ending_Value", aAct.EndValue());
    b.Int("PreRetireIncome_Id", aAct.PreRetireIncome());
    b.Float("SavePercent", aAct.SavePercent());
    b.Int("ActOwner_Id", ord(aAct.Owner()));
    b.Int("ReduceEvent_ID", ord(aAct.ReduceEvent()));
    b.Float("ReducePercent", aAct.ReducePercent());
}

// The values of a lump-sum row (the tax columns it does not hold are written as none).
template <class B> void bindLumpSum(B& b, const TLumpSumAct& aAct)
{
    b.Text("Fund_Name", aAct.Name());
    b.Int("Trigger_Id", aAct.Trigger());
    b.Float("Trigger_Value", aAct.TriggerValue());
    b.Float("Growth", aAct.Growth());
    b.Cash("DistValue", aAct.DistValue());
    b.Text("MovePreRetireEventToStart", db::DBBooleanText(aAct.MovePreRetireEventToStart()));
    for (const char* c : {"TaxMethod_Id", "TaxModel_Id", "TaxTierPriorityMethod_Id"})
        b.Int(c, 0);
    b.Float("TAxCostBasis", 0);
}

} // namespace

// One public operation: its transaction (its own, or the one the module was given), committed
// at the end when it is its own; on any failure nothing of it is committed and the error says so.
class TdmOtherActs::Operation {
public:
    Operation(TdmOtherActs& aOwner, const QString& aName, bool aWrites) : owner_(aOwner), name_(aName), writes_(aWrites)
    {
        trace(aName);
        tx_ = owner_.FTx;
        if (!tx_) {
            own_ = owner_.db_.CreateTransaction(false);
            tx_ = own_.get();
        }
    }
    TDBTransaction& Tx() { return *tx_; }
    template <class F> void Run(F&& aWork)
    {
        try {
            aWork(*tx_);
            if (own_)
                own_->Commit();
        } catch (const EOtherActsStorageError&) {
            throw;
        } catch (const std::exception& e) {
            own_.reset(); // rolls back
            const QString what = QString::fromUtf8(e.what());
            throw EOtherActsStorageError(writes_ ? QStringLiteral("%1 failed and nothing was saved: %2").arg(name_, what)
                                                 : QStringLiteral("%1 failed: %2").arg(name_, what));
        }
    }

private:
    TdmOtherActs& owner_;
    QString name_;
    bool writes_;
    TDBTransaction* tx_ = nullptr;
    std::unique_ptr<TDBTransaction> own_;
};

TdmOtherActs::TdmOtherActs(clients::TdmMaster& aMaster, db::TDBTransaction* aTx, bool aAdvanced)
    : TdmOtherActs(
          aMaster.DBAccess(), [&aMaster] { return aMaster.ClientID(); }, aTx, aAdvanced)
{}

TdmOtherActs::TdmOtherActs(db::TDBAccess& aDB, std::function<int()> aActiveClientID, db::TDBTransaction* aTx, bool aAdvanced)
    : db_(aDB), activeClientID_(std::move(aActiveClientID)), FTx(aTx), FInternalTx(aTx == nullptr), FAdvanced(aAdvanced)
{}

int TdmOtherActs::clientOr(int aClientID) const { return aClientID != 0 ? aClientID : (activeClientID_ ? activeClientID_() : 0); }

int TdmOtherActs::newKey(const char* aGenerator) { return static_cast<int>(db_.GeneratorValue(S(aGenerator), 1)); }

bool TdmOtherActs::savingsRowExists(TDBTransaction& aTx, int aActID)
{
    TDBStatement q(aTx.Connection(), &aTx, S("select Savings_Id from SavingsInfo where Savings_Id=:Savings_Id"));
    q.ParamByName(S("Savings_Id")).SetAsInteger(aActID);
    q.First();
    return !q.Eof();
}

void TdmOtherActs::deleteRow(const char* aTable, const char* aKey, int aID, const QString& aWhat)
{
    Operation op(*this, aWhat, true);
    op.Run([&](TDBTransaction& tx) { db_.DeleteRecord(&tx, S(aTable), S(aKey), aID); });
}

// --- savings -----------------------------------------------------------------------------

void TdmOtherActs::LoadLiteSavingsActs(int aClientID, int aCS, TSavingsActs& aAccounts)
{
    Operation op(*this, QStringLiteral("LoadLiteSavingsActs"), false);
    op.Run([&](TDBTransaction& tx) {
        TDBStatement q(tx.Connection(), &tx,
                       S("select Savings_Id,Fund_Name,ClientSpouse_Id,Balance from SavingsInfo where Client_Id=:Client_Id and "
                         "ClientSpouse_Id=:ClientSpouse_Id order by Savings_Id"));
        q.ParamByName(S("Client_Id")).SetAsInteger(clientOr(aClientID));
        q.ParamByName(S("ClientSpouse_Id")).SetAsInteger(aCS);
        for (q.First(); !q.Eof(); q.Next()) {
            TSavingsAct& a = aAccounts.AddAct(q.FieldByName(S("Savings_Id")).AsInteger());
            a.SetName(q.FieldByName(S("Fund_Name")).AsString());
            a.SetClientSpouse(q.FieldByName(S("ClientSpouse_Id")).AsInteger());
            a.SetBalance(asMoney(q.FieldByName(S("Balance"))));
        }
    });
}

void TdmOtherActs::LoadFullSavingsActs(int aClientID, TSavingsActs& aAccounts)
{
    Operation op(*this, QStringLiteral("LoadFullSavingsActs"), false);
    op.Run([&](TDBTransaction& tx) {
        std::vector<int> ids;
        {
            TDBStatement q(tx.Connection(), &tx, S("select Savings_Id from SavingsInfo where Client_Id=:Client_Id order by Savings_Id"));
            q.ParamByName(S("Client_Id")).SetAsInteger(clientOr(aClientID));
            for (q.First(); !q.Eof(); q.Next())
                ids.push_back(q.Field(0).AsInteger());
        }
        for (int id : ids)
            LoadFullSavingsAct(tx, id, aAccounts.AddAct(id));
    });
}

void TdmOtherActs::LoadFullSavingsAct(TDBTransaction& aTx, int aActID, TSavingsAct& aAct)
{
    TDBStatement q(aTx.Connection(), &aTx,
                   QStringLiteral("select %1 from SavingsInfo where Savings_Id=:Savings_Id").arg(db::stored::TSavingsInfoInit::Fields()));
    q.ParamByName(S("Savings_Id")).SetAsInteger(aActID);
    q.First();
    if (q.Eof())
        return;
    auto f = [&q](const char* n) -> const TDBValue& { return q.FieldByName(S(n)); };
    aAct.SetClientSpouse(f("ClientSpouse_Id").AsInteger());
    aAct.SetName(f("Fund_Name").AsString());
    aAct.SetActive(FAdvanced ? f("ActActive").AsBoolean() : true);
    const RDM dep = ordinalOr(f("DepType").AsInteger(), RDM::radmDollar);
    aAct.SetDepType(dep);
    aAct.SetDepPerYear(f("DepPerYear").AsInteger());
    aAct.SetBalance(asMoney(f("Balance")));
    if (dep == RDM::radmPercentOfPay)
        aAct.SetDepPercent(f("DepValue").AsDouble());
    else
        aAct.SetDepDollar(asMoney(f("DepValue")));
    aAct.SetMaxActBalanceCOLA(f("MaxActBalanceCOLA").AsDouble());
    TCashContribDepositInc& inc = aAct.DepositInc();
    inc.SetMethod(ordinalOr(f("DepIncMethod_Id").AsInteger(), TSavingsActDepIncMethod::sadimNone));
    inc.SetIncPercent(f("DepIncPercent").AsDouble());
    inc.SetIncDollar(asMoney(f("DepIncDollar")));
    inc.SetIncLimitMethod(ordinalOr(f("ContribIncTermMethod_ID").AsInteger(), TSavingsActIncLimiitMethod::saditYears));
    inc.SetIncYears(static_cast<int>(std::trunc(f("DepIncTerm").AsDouble())));
    inc.SetMaxIncValue(f("ContribIncMaxInc").AsDouble());
    inc.SetIncPercentage(f("DepIncPercentage").AsDouble());
    inc.SetHasMaxContrib(f("ContribIncHasMaxContrib").AsBoolean());
    inc.SetMaxContrib(f("ContribIncMax").AsDouble());
    aAct.SetPreRetireROR(f("PreRetireInt").AsDouble());
    aAct.SetPayoutROR(f("PostRetireInt").AsDouble());
    aAct.SetPayoutMethod(ordinalOr(f("DistMethod_Id").AsInteger(), TRetirePayoutMethod::rpmAsNeeded));
    aAct.SetAnnuityReduceMethod(ordinalOr(f("AnnuityReduceMethod").AsInteger(), TAnnuitySurvivorReduceMethod::asrmNone));
    aAct.SetAnnuityReduceValue(f("AnnuityReduceValue").AsDouble());
    aAct.SetPayoutAssetAlloc(static_cast<TRetirePayoutAssetAlloc>(f("AssetAlloc_Id").AsInteger()));
    aAct.SetPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(f("TimeHorizon_Id").AsInteger()));
    aAct.SetDistStartMethod(ordinalOr(f("DistStartMethod_Id").AsInteger(), TSavingsDistStartMethods::sdsmAtRetirement));
    aAct.SetDistStartValue(f("DistStartValue").AsDouble());
    aAct.SetPayoutPercent(f("PayoutPercent").AsDouble());
    aAct.SetRMDMethod(std::clamp(f("RMDMethod_Id").AsInteger(), 0, 2));
    const int inherited = f("YearInherited").AsInteger();
    aAct.SetRMDYearInherited(inherited == 0 ? core::YearOf(core::Clock::today()) : inherited);
    aAct.SetSecureActDistStartMethod(
        ordinalOr(f("SecureActDistStartMethod_ID").AsInteger(), TRetireActRMDSecureActDistStartMethod::rsasImmediate));
    aAct.SetSecureActDistMethod(ordinalOr(f("SecureActDistMethod_ID").AsInteger(), TRetireActRMDSecureActDistMethod::rsadDivide));
    loadSecureYears(f("SecureActDistYears").AsString(), aAct.SecureActDistYears());
    aAct.SetInheritedAnnualRMDs(f("InheritedAnnualRMDs").AsBoolean());
    aAct.SetHasTaxTransfer(f("HasTransfer").AsString() == QLatin1String("T"));
    aAct.SetTaxTransferStartAge(f("TransferStartAge").AsInteger());
    aAct.SetTaxTransferYears(f("TransferYears").AsInteger());
    aAct.SetTaxTransferMethod(static_cast<unsigned char>(std::clamp(f("TransferMethod_Id").AsInteger(), 0, 255)));
    aAct.SetTaxTransferDollar(asMoney(f("TransferDollar")));
    aAct.SetTaxTransferBracket(f("TransferBracket").AsDouble());
    aAct.SetTaxTransferPreTransIncrease(f("TransferPreTransInc").AsDouble());
    aAct.SetTaxTransferTransIncrease(f("TransferDuringInc").AsDouble());
    aAct.SetTaxTransferTargetInternalName(f("TargetAct").AsString());
    aAct.SetChangeContrib(f("ChangeContrib").AsBoolean());
    aAct.SetContribLimitClassID(f("LimitClass_Id").AsInteger());
    aAct.SetSavingsActType(ordinalOr(f("SavingsActType_ID").AsInteger(), TDCRetireActTaxType::rattPreTax));
    aAct.SetAssociatedRothAct(f("AssociatedRothAct").AsString());
    TCustomContribConfig& changes = aAct.CustomContribChanges();
    changes.SetChangeMethodID(f("DetailCustomize_Id").AsInteger());
    changes.Events().LoadFromString(dep, changes.ChangeMethodID(), f("DetailCustomizeData").AsString());
    aAct.SetPayoutDollar(asMoney(f("PayoutDollar")));
    aAct.Changed();
}

int TdmOtherActs::writeFullSavings(TDBTransaction& aTx, TSavingsAct& aAct)
{
    QStringList columns = columnList(db::stored::TSavingsInfoInit::Fields());
    if (!FAdvanced)
        columns = without(columns, {S("ActActive")});
    const bool exists = savingsRowExists(aTx, aAct.ActID());
    int key = aAct.ActID();
    std::unique_ptr<TDBStatement> q;
    if (!exists) {
        q = std::make_unique<TDBStatement>(
            aTx.Connection(), &aTx,
            db::TDBAccess::BuildInsert(S("SavingsInfo"), columns.join(QLatin1Char(',')) + S(",Savings_Id,Client_Id")));
        db::stored::TSavingsInfoInit::Initialize(q.get());
        key = newKey("GEN_SAVINGS_ID");
        q->ParamByName(S("Client_Id")).SetAsInteger(clientOr(0));
    } else {
        q = std::make_unique<TDBStatement>(aTx.Connection(), &aTx,
                                           db::TDBAccess::BuildUpdate(S("SavingsInfo"),
                                                                      without(columns, notHeldSavingsColumns()).join(QLatin1Char(',')),
                                                                      S("Savings_Id=:Savings_Id")));
    }
    Binder b{*q};
    b.Int("Savings_Id", key);
    bindFullSavings(b, aAct, FAdvanced);
    q->Execute();
    return key;
}

void TdmOtherActs::AddSavingsAct(int aClientID, TSavingsActs& aAccounts, const QString& aActName, int& aActID)
{
    Operation op(*this, QStringLiteral("AddSavingsAct"), true);
    TSavingsAct* added = nullptr;
    RemoveOnFailure<TSavingsActs> undo{aAccounts};
    op.Run([&](TDBTransaction& tx) {
        const int key = NewActKey(TRetireClientActType::rcatSavings);
        insertNewRow(tx, TRetireClientActType::rcatSavings, key, clientOr(aClientID));
        added = &aAccounts.AddAct(key);
        undo.key = key;
        added->SetName(aActName);
        // The new row and the account's values go in together.
        writeFullSavings(tx, *added);
    });
    undo.key = -1;
    aActID = added->ActID();
}

void TdmOtherActs::UpdateFullSavingsAct(TSavingsAct& aAct)
{
    Operation op(*this, QStringLiteral("UpdateFullSavingsAct"), true);
    int key = aAct.ActID();
    op.Run([&](TDBTransaction& tx) { key = writeFullSavings(tx, aAct); });
    aAct.SetActID(key);
}

int TdmOtherActs::writeLiteSavings(TDBTransaction& aTx, TSavingsAct& aAct, bool aIncludeDepAndInt, bool aInsert)
{
    const QString extra = aIncludeDepAndInt ? S(",DepValue,PreRetireInt,PostRetireInt,PayoutPercent") : QString();
    std::unique_ptr<TDBStatement> q;
    int key = aAct.ActID();
    if (aInsert) {
        q = std::make_unique<TDBStatement>(
            aTx.Connection(), &aTx,
            db::TDBAccess::BuildInsert(S("SavingsInfo"), db::stored::TSavingsInfoInit::Fields() + S(",Savings_Id,Client_Id")));
        db::stored::TSavingsInfoInit::Initialize(q.get());
        key = newKey("GEN_SAVINGS_ID");
        q->ParamByName(S("Client_Id")).SetAsInteger(clientOr(0));
        q->ParamByName(S("ClientSpouse_Id")).SetAsInteger(aAct.ClientSpouse());
    } else {
        q = std::make_unique<TDBStatement>(
            aTx.Connection(), &aTx,
            db::TDBAccess::BuildUpdate(S("SavingsInfo"), S("Fund_Name,Balance") + extra, S("Savings_Id=:Savings_Id")));
    }
    Binder b{*q};
    b.Int("Savings_Id", key);
    b.Text("Fund_Name", aAct.Name());
    b.Cash("Balance", aAct.Balance());
    if (aIncludeDepAndInt) {
        if (aAct.DepType() == RDM::radmPercentOfPay)
            b.Float("DepValue", aAct.DepPercent());
        else
            b.Cash("DepValue", aAct.DepDollar());
        b.Float("PreRetireInt", aAct.PreRetireROR());
        b.Float("PostRetireInt", aAct.TCashValueAccount::PayoutROR());
        b.Float("PayoutPercent", aAct.TCashValueAccount::PayoutPercent());
    }
    q->Execute();
    return key;
}

void TdmOtherActs::UpdateLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt)
{
    Operation op(*this, QStringLiteral("UpdateLiteSavingsAct"), true);
    op.Run([&](TDBTransaction& tx) { writeLiteSavings(tx, aAct, aIncludeDepAndInt, false); });
}

void TdmOtherActs::AddLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt)
{
    Operation op(*this, QStringLiteral("AddLiteSavingsAct"), true);
    int key = aAct.ActID();
    op.Run([&](TDBTransaction& tx) { key = writeLiteSavings(tx, aAct, aIncludeDepAndInt, true); });
    aAct.SetActID(key);
}

void TdmOtherActs::LiteUpdateDeleteSavingsActs(int aClientID, int aCS, TSavingsActs& aActs)
{
    Operation op(*this, QStringLiteral("LiteUpdateDeleteSavingsActs"), true);
    // New keys are handed to the accounts only once the whole save has been kept.
    std::vector<std::pair<TSavingsAct*, int>> keys;
    op.Run([&](TDBTransaction& tx) {
        std::vector<int> stored;
        {
            TDBStatement q(tx.Connection(), &tx,
                           S("select Savings_Id from SavingsInfo where Client_Id=:Client_Id and ClientSpouse_Id=:ClientSpouse_Id"));
            q.ParamByName(S("Client_Id")).SetAsInteger(aClientID);
            q.ParamByName(S("ClientSpouse_Id")).SetAsInteger(aCS);
            for (q.First(); !q.Eof(); q.Next())
                stored.push_back(q.Field(0).AsInteger());
        }
        for (int id : stored)
            if (aActs.IndexOfActID(id) < 0)
                db_.DeleteRecord(&tx, S("SavingsInfo"), S("Savings_Id"), id);
        for (TSavingsAct* a : aActs)
            keys.emplace_back(a, writeLiteSavings(tx, *a, false, !savingsRowExists(tx, a->ActID())));
    });
    for (auto& [act, key] : keys)
        act->SetActID(key);
}

void TdmOtherActs::UpdateContribValues(TSavingsAct& aAct)
{
    Operation op(*this, QStringLiteral("UpdateContribValues"), true);
    op.Run([&](TDBTransaction& tx) {
        TDBStatement q(tx.Connection(), &tx,
                       db::TDBAccess::BuildUpdate(S("SavingsInfo"),
                                                  S("DepType,DepValue,DepIncMethod_Id,DepIncDollar,DepIncPercent,DetailCustomize_Id,"
                                                    "DetailCustomizeData"),
                                                  S("Savings_Id=:Savings_Id")));
        Binder b{q};
        b.Int("Savings_Id", aAct.ActID());
        bindContribValues(b, aAct);
        q.Execute();
    });
}

void TdmOtherActs::SavingsActScenarioUpdate(TSavingsAct& aAct)
{
    Operation op(*this, QStringLiteral("SavingsActScenarioUpdate"), true);
    op.Run([&](TDBTransaction& tx) {
        QString fields = S(
            "DEPTYPE,PRERETIREINT,DISTMETHOD_ID,POSTRETIREINT,PAYOUTPERCENT,PAYOUTDOLLAR,ANNUITYREDUCEMETHOD,ANNUITYREDUCEVALUE");
        if (FAdvanced)
            fields = S("ACTACTIVE,") + fields;
        if (aAct.DepType() != RDM::radmMaximum)
            fields += S(",DEPVALUE");
        TDBStatement q(tx.Connection(), &tx, db::TDBAccess::BuildUpdate(S("SavingsInfo"), fields, S("Savings_Id=:Savings_Id")));
        Binder b{q};
        b.Int("DEPTYPE", ord(aAct.DepType()));
        b.Int("Savings_Id", aAct.ActID());
        b.Float("PRERETIREINT", aAct.PreRetireROR());
        b.Float("POSTRETIREINT", aAct.TCashValueAccount::PayoutROR());
        b.Int("DISTMETHOD_ID", ord(aAct.StoredPayoutMethod()));
        b.Float("PAYOUTPERCENT", aAct.TCashValueAccount::PayoutPercent());
        b.Cash("PAYOUTDOLLAR", aAct.TCashValueAccount::PayoutDollar());
        b.Int("ANNUITYREDUCEMETHOD", ord(aAct.TCashValueAccount::AnnuityReduceMethod()));
        b.Float("ANNUITYREDUCEVALUE", aAct.TCashValueAccount::AnnuityReduceValue());
        b.Flag("ACTACTIVE", aAct.Active());
        if (aAct.DepType() == RDM::radmPercentOfPay)
            b.Float("DEPVALUE", aAct.DepPercent());
        else
            b.Cash("DEPVALUE", aAct.DepDollar());
        q.Execute();
    });
}

void TdmOtherActs::DeleteSavingsAct(int aActID) { deleteRow("SavingsInfo", "Savings_Id", aActID, S("DeleteSavingsAct")); }

// --- known income ------------------------------------------------------------------------

void TdmOtherActs::LoadKnownIncomeActs(int aClientID, TKnownIncomeActs& aAccounts, bool aHasSpouse)
{
    Operation op(*this, QStringLiteral("LoadKnownIncomeActs"), false);
    op.Run([&](TDBTransaction& tx) {
        std::vector<int> ids;
        {
            TDBStatement q(tx.Connection(), &tx,
                           S("select KnownIncome_Id from KnownIncomeInfo where Client_Id=:Client_Id order by KnownIncome_Id"));
            q.ParamByName(S("Client_Id")).SetAsInteger(clientOr(aClientID));
            for (q.First(); !q.Eof(); q.Next())
                ids.push_back(q.Field(0).AsInteger());
        }
        for (int id : ids)
            LoadKnownIncomeAct(tx, id, aAccounts.AddAct(id), aHasSpouse);
    });
}

void TdmOtherActs::LoadKnownIncomeAct(TDBTransaction& aTx, int aActID, TKnownIncomeAct& aAct, bool aHasSpouse)
{
    TDBStatement q(aTx.Connection(), &aTx,
                   QStringLiteral("select %1 from KnownIncomeInfo where KnownIncome_Id=:KnownIncome_Id")
                       .arg(db::stored::TKnownIncomeInfoInit::Fields()));
    q.ParamByName(S("KnownIncome_Id")).SetAsInteger(aActID);
    q.First();
    if (q.Eof())
        return;
    auto f = [&q](const char* n) -> const TDBValue& { return q.FieldByName(S(n)); };
    aAct.SetName(f("Knownsavigns_Name").AsString());
    aAct.SetPayPerYear(f("PayPerYear").AsInteger());
    aAct.SetPayValue(asMoney(f("PayValue")));
    aAct.SetGrowthPreRetire(f("GrowthPreRetire").AsDouble());
    aAct.SetGrowthPostRetire(f("GrowthPostRetire").AsDouble());
    aAct.SetCompoundGrowth(f("CompoundGrowth").AsString() == QLatin1String("T"));
    aAct.SetStartMethod(ordinalOr(f("Starting_Id").AsInteger(), TKnownIncomeStarting::kisOwnerRetire));
    aAct.SetStartValue(f("Starting_Value").AsDouble());
    aAct.SetEndMethod(ordinalOr(f("Ending_Id").AsInteger(), TKnownIncomeEnding::kieOwnersDeath));
    aAct.SetEndValue(f("Ending_Value").AsDouble());
    aAct.SetPreRetireIncome(f("PreRetireIncome_Id").AsInteger());
    aAct.SetSavePercent(f("SavePercent").AsDouble());
    aAct.SetOwner(aHasSpouse ? ordinalOr(f("ActOwner_Id").AsInteger(), TRetireActOwner::raoClient) : TRetireActOwner::raoClient);
    aAct.SetReduceEvent(ordinalOr(f("ReduceEvent_ID").AsInteger(), TKnownIncomeReduceEvent::kireNone));
    aAct.SetReducePercent(f("ReducePercent").AsDouble());
}

void TdmOtherActs::writeKnownIncome(TDBTransaction& aTx, TKnownIncomeAct& aAct)
{
    TDBStatement q(
        aTx.Connection(), &aTx,
        db::TDBAccess::BuildUpdate(S("KnownIncomeInfo"), db::stored::TKnownIncomeInfoInit::Fields(), S("KnownIncome_Id=:KnownIncome_Id")));
    db::stored::TKnownIncomeInfoInit::Initialize(&q);
    Binder b{q};
    b.Int("KnownIncome_Id", aAct.ActID());
    bindKnownIncome(b, aAct);
    q.Execute();
}

void TdmOtherActs::AddKnownIncomeAct(int aClientID, TKnownIncomeActs& aAccounts, const QString& aActName, int& aActID)
{
    Operation op(*this, QStringLiteral("AddKnownIncomeAct"), true);
    RemoveOnFailure<TKnownIncomeActs> undo{aAccounts};
    int added = 0;
    op.Run([&](TDBTransaction& tx) {
        const int key = NewActKey(TRetireClientActType::rcatKnownIncome);
        insertNewRow(tx, TRetireClientActType::rcatKnownIncome, key, clientOr(aClientID));
        TKnownIncomeAct& a = aAccounts.AddAct(key);
        undo.key = added = key;
        a.SetName(aActName);
        writeKnownIncome(tx, a);
    });
    undo.key = -1;
    aActID = added;
}

void TdmOtherActs::UpdateKnownIncomeAct(TKnownIncomeAct& aAct)
{
    Operation op(*this, QStringLiteral("UpdateKnownIncomeAct"), true);
    op.Run([&](TDBTransaction& tx) { writeKnownIncome(tx, aAct); });
}

void TdmOtherActs::DeleteKnownIncomeAct(int aActID) { deleteRow("KnownIncomeInfo", "KnownIncome_Id", aActID, S("DeleteKnownIncomeAct")); }

// --- lump sums ---------------------------------------------------------------------------

void TdmOtherActs::LoadLumpSumActs(int aClientID, TLumpSumActs& aAccounts)
{
    Operation op(*this, QStringLiteral("LoadLumpSumActs"), false);
    op.Run([&](TDBTransaction& tx) {
        std::vector<int> ids;
        {
            TDBStatement q(tx.Connection(), &tx,
                           S("select CashInfusion_Id from CashInfusionInfo where Client_Id=:Client_Id order by CashInfusion_Id"));
            q.ParamByName(S("Client_Id")).SetAsInteger(clientOr(aClientID));
            for (q.First(); !q.Eof(); q.Next())
                ids.push_back(q.Field(0).AsInteger());
        }
        for (int id : ids)
            LoadLumpSumAct(tx, id, aAccounts.AddAct(id));
    });
}

void TdmOtherActs::LoadLumpSumAct(TDBTransaction& aTx, int aActID, TLumpSumAct& aAct)
{
    TDBStatement q(
        aTx.Connection(), &aTx,
        QStringLiteral("select %1,Client_Id from CashInfusionInfo where CashInfusion_Id=:CashInfusion_Id").arg(S(kLumpSumColumns)));
    q.ParamByName(S("CashInfusion_Id")).SetAsInteger(aActID);
    q.First();
    if (q.Eof())
        return;
    auto f = [&q](const char* n) -> const TDBValue& { return q.FieldByName(S(n)); };
    aAct.SetName(f("Fund_Name").AsString());
    aAct.SetTrigger(std::clamp(f("Trigger_Id").AsInteger(), 0, static_cast<int>(LumpSumTriggers.size()) - 1));
    aAct.SetTriggerValue(f("Trigger_Value").AsDouble());
    aAct.SetGrowth(f("Growth").AsDouble());
    aAct.SetMovePreRetireEventToStart(f("MovePreRetireEventToStart").AsBoolean());
    aAct.SetDistValue(asMoney(f("DistValue")));
}

void TdmOtherActs::writeLumpSum(TDBTransaction& aTx, TLumpSumAct& aAct)
{
    TDBStatement q(aTx.Connection(), &aTx,
                   db::TDBAccess::BuildUpdate(S("CashInfusionInfo"), S(kLumpSumUpdateColumns), S("CashInfusion_Id=:CashInfusion_Id")));
    Binder b{q};
    b.Int("CashInfusion_Id", aAct.ActID());
    bindLumpSum(b, aAct);
    q.Execute();
}

void TdmOtherActs::AddLumpSumAct(int aClientID, TLumpSumActs& aAccounts, const QString& aActName, int& aActID)
{
    Operation op(*this, QStringLiteral("AddLumpSumAct"), true);
    RemoveOnFailure<TLumpSumActs> undo{aAccounts};
    int added = 0;
    op.Run([&](TDBTransaction& tx) {
        const int key = NewActKey(TRetireClientActType::rcatLumpSum);
        insertNewRow(tx, TRetireClientActType::rcatLumpSum, key, clientOr(aClientID));
        TLumpSumAct& a = aAccounts.AddAct(key);
        undo.key = added = key;
        a.SetName(aActName);
        writeLumpSum(tx, a);
    });
    undo.key = -1;
    aActID = added;
}

void TdmOtherActs::UpdateLumpSumAct(TLumpSumAct& aAct)
{
    Operation op(*this, QStringLiteral("UpdateLumpSumAct"), true);
    op.Run([&](TDBTransaction& tx) { writeLumpSum(tx, aAct); });
}

void TdmOtherActs::DeleteLumpSumAct(int aActID) { deleteRow("CashInfusionInfo", "CashInfusion_Id", aActID, S("DeleteLumpSumAct")); }

// --- edits kept until the client is saved ---------------------------------------------------

namespace {

struct ActTable {
    const char* table;
    const char* key;
    const char* generator;
};

ActTable actTable(TRetireClientActType aType)
{
    switch (aType) {
    case TRetireClientActType::rcatSavings: return {"SavingsInfo", "Savings_Id", "GEN_SAVINGS_ID"};
    case TRetireClientActType::rcatKnownIncome: return {"KnownIncomeInfo", "KnownIncome_Id", "GEN_KNOWNINCOME_ID"};
    case TRetireClientActType::rcatLumpSum: break;
    }
    return {"CashInfusionInfo", "CashInfusion_Id", "GEN_CASHINFUSION_ID"};
}

// Only the columns an update of the row writes.
TActRow onlyColumns(TActRow aRow, const QStringList& aColumns)
{
    for (auto it = aRow.begin(); it != aRow.end();)
        it = aColumns.contains(it->first, Qt::CaseInsensitive) ? std::next(it) : aRow.erase(it);
    return aRow;
}

bool rowExists(TDBTransaction& aTx, const ActTable& aTable, int aID)
{
    TDBStatement q(aTx.Connection(), &aTx, QStringLiteral("select %1 from %2 where %1=:id").arg(S(aTable.key), S(aTable.table)));
    q.ParamByName(S("id")).SetAsInteger(aID);
    q.First();
    return !q.Eof();
}

} // namespace

int TdmOtherActs::NewActKey(TRetireClientActType aType) { return newKey(actTable(aType).generator); }

void TdmOtherActs::insertNewRow(TDBTransaction& aTx, TRetireClientActType aType, int aKey, int aClientID)
{
    switch (aType) {
    case TRetireClientActType::rcatSavings: {
        TDBStatement q(aTx.Connection(), &aTx,
                       db::TDBAccess::BuildInsert(S("SavingsInfo"), db::stored::TSavingsInfoInit::Fields() + S(",Savings_Id,Client_Id")));
        db::stored::TSavingsInfoInit::Initialize(&q);
        q.ParamByName(S("Savings_Id")).SetAsInteger(aKey);
        q.ParamByName(S("Client_Id")).SetAsInteger(aClientID);
        q.Execute();
        return;
    }
    case TRetireClientActType::rcatKnownIncome: {
        TDBStatement q(
            aTx.Connection(), &aTx,
            db::TDBAccess::BuildInsert(S("KnownIncomeInfo"), db::stored::TKnownIncomeInfoInit::Fields() + S(",KnownIncome_Id,Client_Id")));
        db::stored::TKnownIncomeInfoInit::Initialize(&q);
        q.ParamByName(S("KnownIncome_Id")).SetAsInteger(aKey);
        q.ParamByName(S("Client_Id")).SetAsInteger(aClientID);
        q.Execute();
        return;
    }
    case TRetireClientActType::rcatLumpSum: {
        TDBStatement q(aTx.Connection(), &aTx,
                       db::TDBAccess::BuildInsert(S("CashInfusionInfo"), S(kLumpSumColumns) + S(",Client_Id,CashInfusion_Id")));
        Binder b{q};
        b.Int("Client_Id", aClientID);
        b.Int("CashInfusion_Id", aKey);
        b.Text("Fund_Name", QString());
        for (const char* c : {"Trigger_Id", "TaxMethod_Id", "TaxModel_Id", "TaxTierPriorityMethod_Id", "DistAssetType_Id", "DistMethod_Id"})
            b.Int(c, 0);
        for (const char* c : {"Trigger_Value", "Growth", "DistValue", "TAxCostBasis"})
            b.Float(c, 0);
        b.Text("MovePreRetireEventToStart", db::DBBooleanText(false));
        b.Text("DistActUniqueName", QString());
        q.Execute();
        return;
    }
    }
}

TActRow TdmOtherActs::FullSavingsRow(TSavingsAct& aAct) const
{
    TActRow row;
    RowBinder b{row};
    bindFullSavings(b, aAct, FAdvanced);
    QStringList columns = without(columnList(db::stored::TSavingsInfoInit::Fields()), notHeldSavingsColumns());
    if (!FAdvanced)
        columns = without(columns, {S("ActActive")});
    return onlyColumns(row, columns);
}

TActRow TdmOtherActs::ContribValuesRow(TSavingsAct& aAct) const
{
    TActRow row;
    RowBinder b{row};
    bindContribValues(b, aAct);
    return row;
}

TActRow TdmOtherActs::KnownIncomeRow(const TKnownIncomeAct& aAct) const
{
    TActRow row;
    RowBinder b{row};
    bindKnownIncome(b, aAct);
    return onlyColumns(row, columnList(db::stored::TKnownIncomeInfoInit::Fields()));
}

TActRow TdmOtherActs::LumpSumRow(const TLumpSumAct& aAct) const
{
    TActRow row;
    RowBinder b{row};
    bindLumpSum(b, aAct);
    return onlyColumns(row, columnList(S(kLumpSumUpdateColumns)));
}

void TdmOtherActs::WriteActRows(TRetireClientActType aType, const TActRowEdits& aEdits)
{
    if (aEdits.Empty())
        return;
    const ActTable t = actTable(aType);
    Operation op(*this, QStringLiteral("WriteActRows"), true);
    op.Run([&](TDBTransaction& tx) {
        for (int id : aEdits.Deleted)
            db_.DeleteRecord(&tx, S(t.table), S(t.key), id);
        for (int id : aEdits.Inserted)
            if (!rowExists(tx, t, id))
                insertNewRow(tx, aType, id, clientOr(0));
        for (const auto& [id, row] : aEdits.Rows) {
            if (row.empty() || aEdits.Deleted.contains(id))
                continue;
            QStringList columns;
            for (const auto& entry : row)
                columns << entry.first;
            TDBStatement q(tx.Connection(), &tx,
                           db::TDBAccess::BuildUpdate(S(t.table), columns.join(QLatin1Char(',')), S(t.key) + S("=:") + S(t.key)));
            StatementSink sink{q};
            for (const auto& [column, value] : row)
                sink.put(column, value);
            q.ParamByName(S(t.key)).SetAsInteger(id);
            q.Execute();
        }
    });
}

// --- names -------------------------------------------------------------------------------

void TdmOtherActs::GetClientActNames(TClientRetireActInfoList& aActs, const TRetireClientActTypeSet& aTypes)
{
    auto wanted = [&aTypes](TRetireClientActType t) {
        return aTypes.empty() || std::find(aTypes.begin(), aTypes.end(), t) != aTypes.end();
    };
    Operation op(*this, QStringLiteral("GetClientActNames"), false);
    op.Run([&](TDBTransaction& tx) {
        const struct {
            TRetireClientActType type;
            const char* sql;
        } kinds[] = {
            {TRetireClientActType::rcatSavings,
             "select Savings_Id,Fund_Name from SavingsInfo where Client_Id=:Client_Id order by Savings_Id"},
            {TRetireClientActType::rcatKnownIncome,
             "select KnownIncome_Id,Knownsavigns_Name from KnownIncomeInfo where Client_Id=:Client_Id order by KnownIncome_Id"},
            {TRetireClientActType::rcatLumpSum,
             "select CashInfusion_Id,Fund_Name from CashInfusionInfo where Client_Id=:Client_Id order by CashInfusion_Id"},
        };
        for (const auto& k : kinds) {
            if (!wanted(k.type))
                continue;
            TDBStatement q(tx.Connection(), &tx, S(k.sql));
            q.ParamByName(S("Client_Id")).SetAsInteger(clientOr(0));
            for (q.First(); !q.Eof(); q.Next())
                aActs.Add(k.type, q.Field(0).AsInteger(), q.Field(1).AsString());
        }
    });
}

} // namespace qarn::engine
