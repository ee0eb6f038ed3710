#include "paycheck/pay_calc_data.h"

#include "core/diagnostic_log.h"
#include "core/shared_enums.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/stored/paycheck_federal_info_init.h"
#include "db/stored/paycheck_info_init.h"
#include "engine/needs/percent_need_model.h"
#include "engine/projection/retire_calcs.h"
#include "engine/storage/other_acts_store.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/pension_config.h"
#include "tax/tax_calc_class.h"

namespace qarn::paycheck {

namespace {

using IT = TPaycheckIllustrationType;
const QString kStatePromptsPrefix = QStringLiteral("StateCustomPrompts");
const QString kQuickMax = QStringLiteral("QuickMaxOptions");
const QString kShownProposals = QStringLiteral("ShownPaychecks");
// A proposal's own answer to the post-2019 form's multiple-jobs question; a proposal stored
// without it takes the Current paycheck's.
const QString kFedW4 = QStringLiteral("FederalW4");
const QString kMultipleJobs = QStringLiteral("MultipleJobs");

QStringList fieldNames(const QString& aFields) { return aFields.split(QLatin1Char(','), Qt::SkipEmptyParts); }

// A paycheck's Quick Max choices: how the increase up to the maximum is split.
struct TQuickMaxOptions {
    TPaycheckQuickMaxIncContrb TSAInc;
    TPaycheckQuickMaxPropIncOption TSAProp;
    TPaycheckQuickMaxIncContrb Four57Inc;
    TPaycheckQuickMaxPropIncOption Four57Prop;
    static TQuickMaxOptions Of(const TPaycheck& aPaycheck)
    {
        return {aPaycheck.MaxTSAIncOption(), aPaycheck.MaxTSAIncPropOption(), aPaycheck.Max457IncOption(), aPaycheck.Max457IncPropOption()};
    }
    void ApplyTo(TPaycheck& aPaycheck) const
    {
        aPaycheck.SetMaxTSAIncOption(TSAInc);
        aPaycheck.SetMaxTSAIncPropOption(TSAProp);
        aPaycheck.SetMax457IncOption(Four57Inc);
        aPaycheck.SetMax457IncPropOption(Four57Prop);
    }
};

QString insertSQL(const QString& aTable, const QStringList& aColumns)
{
    QStringList params;
    for (const QString& c : aColumns)
        params << QLatin1Char(':') + c;
    return QStringLiteral("insert into %1 (%2) values (%3)").arg(aTable, aColumns.join(QLatin1Char(',')), params.join(QLatin1Char(',')));
}

QString updateSQL(const QString& aTable, const QStringList& aColumns, const QString& aKey)
{
    QStringList sets;
    for (const QString& c : aColumns)
        if (c.compare(aKey, Qt::CaseInsensitive) != 0)
            sets << c + QStringLiteral("=:") + c;
    return QStringLiteral("update %1 set %2 where %3=:%3").arg(aTable, sets.join(QLatin1Char(',')), aKey);
}

// Writes the named parameter when the statement has it.
// The statement must be prepared: its parameter names are known from then on.
struct Params {
    db::TDBStatement& s;
    db::TDBValue* p(const QString& n) { return s.HasParam(n) ? &s.ParamByName(n) : nullptr; }
    void money(const QString& n, Money v)
    {
        if (auto* x = p(n))
            x->SetAsDouble(v.toDouble());
    }
    void real(const QString& n, double v)
    {
        if (auto* x = p(n))
            x->SetAsDouble(v);
    }
    void integer(const QString& n, int v)
    {
        if (auto* x = p(n))
            x->SetAsInteger(v);
    }
    void text(const QString& n, const QString& v)
    {
        if (auto* x = p(n))
            x->SetAsString(v);
    }
    void flag(const QString& n, bool v)
    {
        if (auto* x = p(n))
            x->SetAsBoolean(v);
    }
};

// Reads a column of the current row; a column the row lacks reads empty.
struct Row {
    db::TDBStatement& s;
    bool has(const QString& n) const { return s.HasField(n); }
    Money money(const QString& n) const { return has(n) ? Money::fromDouble(s.FieldByName(n).AsDouble()) : Money(); }
    double real(const QString& n) const { return has(n) ? s.FieldByName(n).AsDouble() : 0.0; }
    int integer(const QString& n) const { return has(n) ? s.FieldByName(n).AsInteger() : 0; }
    QString text(const QString& n) const { return has(n) ? s.FieldByName(n).AsString() : QString(); }
    bool flag(const QString& n) const { return text(n) == QStringLiteral("T"); }
    template <typename E> E enumeration(const QString& n, int aMax) const
    {
        const int v = integer(n);
        return static_cast<E>(v >= 0 && v <= aMax ? v : 0);
    }
};

plans::TRetireActDepMethod defaultFutureMethod(const TPaycheck& p)
{
    return p.TSAContribMethod() == TEEContribMethod::ecmDollar ? plans::TRetireActDepMethod::radmDollar
                                                               : plans::TRetireActDepMethod::radmPercentOfPay;
}

// The program's settings object of one class; none while no settings are loaded.
template <class T> T* settingsOf()
{
    settings::TConfig* config = settings::Config();
    return config ? static_cast<T*>(config->GetBaseConfigByClass(T::ClassInfo())) : nullptr;
}

const QStringList kAltColumns = {"Scenario_Id", "Income",        "AddIncome",     "Sec125",         "TSA",           "Four57",
                                 "FedStatus",   "FedAllow",      "FedAddTax",     "StStatus",       "StAddTax",      "AfterTaxDeduct",
                                 "TSAPercent",  "Four57Percent", "RothTSADollar", "RothTSAPercent", "Roth457Dollar", "Roth457Percent",
                                 "Sec125Items", "AfterTaxItems", "StateAllow",    "StateAddAllow",  "Data",          "FedAddDeduct"};

} // namespace

TEmployerFileAccess EmployerStoreAccess(const clients::TdmEmployer& aStore)
{
    const clients::TdmEmployer* store = &aStore;
    return {[store](int aID) { return store->EmployerIDExists(aID); },
            [store](int aID, TEmployer& aEmployer) { store->LoadEmployer(aID, aEmployer); },
            [store] { return store->DefaultEmployerID(); }};
}

TEmployerFileAccess StoredEmployerFiles()
{
    return {[](int aID) { return clients::dmEmployer().EmployerIDExists(aID); },
            [](int aID, TEmployer& aEmployer) { clients::dmEmployer().LoadEmployer(aID, aEmployer); },
            [] { return clients::dmEmployer().DefaultEmployerID(); }};
}

TdmPayCalc::TdmPayCalc(clients::TdmMaster& aMaster, TEmployerFileAccess aEmployerFiles)
    : master_(aMaster), employerFiles_(std::move(aEmployerFiles)), erSetup_(settingsOf<settings::TEmployerSetup>())
{
    for (auto& p : paychecks_)
        p = std::make_unique<TPaycheck>(&config_);
    paychecks_[static_cast<std::size_t>(IT::pitMaximum)]->AlwaysMaxTSA = true;
    paychecks_[6 + static_cast<std::size_t>(IT::pitMaximum)]->AlwaysMaxTSA = true;
    federal_ = std::make_unique<TFed1040Calcs>(Paychecks());
    // A pay projection spreads each account's payout evenly over retirement, and its need (10,000 %
    // of pay) is far above anything the accounts can pay, so the need never limits a payout.
    retireCalcs_ = std::make_unique<engine::TRetireCalcs>();
    retireCalcs_->RetireValues().EvenDistributions = true;
    retireCalcs_->RetireValues().IncomeModels().PercentModel().SetFirstRetired(10000);
    ConfigRetireCalcs();
    otherActs_ = std::make_unique<engine::TdmOtherActs>(master_, nullptr, false);
}

void TdmPayCalc::ConfigRetireCalcs()
{
    const auto* pension = settingsOf<settings::TPensionConfig>();
    retireCalcs_->Settings().SetIndexContribLimits(pension ? pension->IndexAnnualLimits : true);
}

TdmPayCalc::~TdmPayCalc()
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("TdmPayCalc.Destroy"), 0, QString());
    federal_.reset();
    otherActs_.reset();
    retireCalcs_.reset();
    for (int i = 11; i >= 0; --i)
        paychecks_[static_cast<std::size_t>(i)].reset();
}

TPaycheckCalcs TdmPayCalc::Paychecks() const
{
    TPaycheckCalcs all{};
    for (std::size_t i = 0; i < 12; ++i)
        all[i] = paychecks_[i].get();
    return all;
}

void TdmPayCalc::SetFICACalcMethod(settings::TFICACalcMethod v)
{
    if (v == config_.FICACalcMethod)
        return;
    config_.FICACalcMethod = v;
    InvalidatePaychecks();
}

void TdmPayCalc::InvalidatePaychecks()
{
    for (auto& p : paychecks_)
        p->Invalidate();
}

TdmPayCalc::TDeductions TdmPayCalc::deductionsOf(TPaycheck& aPaycheck)
{
    return {aPaycheck.Sec125(), aPaycheck.Sec125Items().SaveToText(), aPaycheck.AfterTaxValue(), aPaycheck.AfterTaxItems().SaveToText()};
}

void TdmPayCalc::ResetCalcedPaychecks(TClientSpouse aCS) { resetCalcedPaychecks(aCS, true); }

void TdmPayCalc::resetCalcedPaychecks(TClientSpouse aCS, bool aKeepOwnDeductions)
{
    TPaycheck& current = Paycheck(aCS, IT::pitCurrent);
    TDeductions& copied = copiedDeductions_[static_cast<std::size_t>(aCS)];
    for (int i = 1; i < kIllustrationCount; ++i) {
        // How a proposal spreads its increase to the maximum is the adviser's choice for that
        // proposal, not a figure of the Current paycheck: it outlives the copy. So do deductions
        // the adviser gave the proposal (they differ from what it copied last).
        TPaycheck& p = Paycheck(aCS, static_cast<IT>(i));
        const TQuickMaxOptions kept = TQuickMaxOptions::Of(p);
        const TDeductions own = deductionsOf(p);
        p.Assign(current);
        kept.ApplyTo(p);
        if (!aKeepOwnDeductions)
            continue;
        if (own.Sec125 != copied.Sec125 || own.Sec125Items != copied.Sec125Items) {
            p.SetSec125(own.Sec125);
            p.Sec125Items().LoadFromText(own.Sec125Items);
        }
        if (own.AfterTax != copied.AfterTax || own.AfterTaxItems != copied.AfterTaxItems) {
            p.SetAfterTaxValue(own.AfterTax);
            p.AfterTaxItems().LoadFromText(own.AfterTaxItems);
        }
    }
    copied = deductionsOf(current);
}

void TdmPayCalc::PaycheckModified(TClientSpouse aCS, TPaycheckIllustrationType aScenario)
{
    dataModified_[static_cast<std::size_t>(static_cast<int>(aCS) * 6 + static_cast<int>(aScenario))] = true;
}

bool TdmPayCalc::DataModified(TClientSpouse aCS, TPaycheckIllustrationType aScenario) const
{
    return dataModified_[static_cast<std::size_t>(static_cast<int>(aCS) * 6 + static_cast<int>(aScenario))];
}

void TdmPayCalc::GetStateCustomPromptSectionName(TClientSpouse, const QString& aSuffix, QString& aName, int aID)
{
    aName = kStatePromptsPrefix + aSuffix;
    if (aID > 0)
        aName += QLatin1Char('_') + QString::number(aID);
}

QString TdmPayCalc::GetLocalTaxesDefaultStr(const clients::TEmployerLocalTaxes& aLocalTaxes)
{
    if (!aLocalTaxes.GetHasClientPrompts())
        return {};
    core::MemIni ini;
    for (int i = 0; i < aLocalTaxes.Count(); ++i)
        if (const clients::TEmployerLocalTax* t = aLocalTaxes.Items(i); t->PromptUser())
            ini.WriteFloat(QStringLiteral("LocalTax"), t->TaxName(), t->Value());
    return ini.GetText();
}

// Employer files.
TEmployer* TdmPayCalc::GetEmployer(int aEmployerID)
{
    if (TEmployer* e = employers_.GetByID(aEmployerID))
        return e;
    int id = 0;
    if (employerFiles_.EmployerIDExists && employerFiles_.EmployerIDExists(aEmployerID))
        id = aEmployerID;
    else if (erSetup_ && erSetup_->UseDefaultER && employerFiles_.GetDefaultEmployerID)
        id = employerFiles_.GetDefaultEmployerID();
    if (id <= 0 || !employerFiles_.LoadEmployer)
        return nullptr;
    if (TEmployer* e = employers_.GetByID(id))
        return e;
    TEmployer* e = employers_.Add();
    employerFiles_.LoadEmployer(id, *e);
    e->EmployerID = id;
    return e;
}

TdmPayCalc::TPayScheduleChange TdmPayCalc::AssignNewEmployerFile(TClientSpouse aCS, int aEmployerID)
{
    TPayScheduleChange change;
    TEmployer* e = GetEmployer(aEmployerID);
    if (!e)
        return change;
    TPaycheck& p = Paycheck(aCS, IT::pitCurrent);
    // A paycheck without an employer file has no schedule of its own; its pay is the client file's,
    // per paycheck of the client file's schedule (what the Quick Gap shows).
    change.PaysBefore = p.PayPerYear();
    if (change.PaysBefore <= 0)
        if (db::TDBDataset& person = master_.GetCSDataset(aCS); person.Active() && !person.IsEmpty())
            change.PaysBefore = std::max(0, person.FieldByName(QStringLiteral("PayPerYear")).AsInteger());
    change.PayBefore = p.Income();
    p.SetEmployer(e);
    if (!p.OverrideERPayPerYear())
        p.SetPayPerYear(e->PayPerYear());
    change.PaysAfter = p.PayPerYear();
    // The salary is what the adviser entered for the year: another schedule spreads it over its
    // own number of paychecks.
    if (change.Changed() && change.PaysBefore > 0 && change.PaysAfter > 0)
        p.SetIncome(RoundCents(p.Income().toExtended() * change.PaysBefore / change.PaysAfter));
    change.PayAfter = p.Income();
    ResetCalcedPaychecks(aCS);
    return change;
}

void TdmPayCalc::KeepOwnPaySchedule(TClientSpouse aCS, const TPayScheduleChange& aChange)
{
    if (aChange.PaysBefore <= 0)
        return;
    TPaycheck& p = Paycheck(aCS, IT::pitCurrent);
    p.SetOverrideERPayPerYear(true);
    p.SetPayPerYear(aChange.PaysBefore);
    p.SetIncome(aChange.PayBefore);
    ResetCalcedPaychecks(aCS);
}

void TdmPayCalc::EmployerFileChanged(int aEmployerID)
{
    TEmployer* e = employers_.GetByID(aEmployerID);
    if (!e)
        return;
    const int paysBefore = e->PayPerYear();
    const bool pensionAsked = e->PensionValueOverride();
    const core::TContribMethod pensionMethod = e->PensionContribMethod();
    if (employerFiles_.LoadEmployer)
        employerFiles_.LoadEmployer(aEmployerID, *e);
    const bool pensionAskedAsBefore = pensionAsked && e->PensionValueOverride() && e->PensionContribMethod() == pensionMethod;
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        if (cs == TClientSpouse::csSpouse && !hasSpousePaycheck_)
            continue;
        if (Paycheck(cs, IT::pitCurrent).Employer() != e)
            continue;
        for (int i = 0; i < kIllustrationCount; ++i) {
            TPaycheck& p = Paycheck(cs, static_cast<IT>(i));
            // Another schedule of the file leaves the person's (and his year's pay) as it was.
            if (!p.OverrideERPayPerYear() && paysBefore > 0 && e->PayPerYear() != paysBefore) {
                p.SetOverrideERPayPerYear(true);
                p.SetPayPerYear(paysBefore);
            }
            p.EmployerChanged(pensionAskedAsBefore);
        }
    }
}

void TdmPayCalc::CustomPlansChanged(bool& aUpdateDisplay)
{
    for (int i = 0; i < employers_.Count(); ++i)
        if (employers_.Items(i)->UsesCustomPlan())
            employers_.Items(i)->LoadCustomPlans();
    aUpdateDisplay = false;
    for (TClientSpouse cs : {TClientSpouse::csClient, TClientSpouse::csSpouse}) {
        if (cs == TClientSpouse::csSpouse && !GetPaycheckExists(cs))
            continue;
        TEmployer* e = Paycheck(cs, IT::pitCurrent).Employer();
        if (!e || !e->UsesCustomPlan())
            continue;
        for (int i = 0; i < kIllustrationCount; ++i)
            Paycheck(cs, static_cast<IT>(i)).Invalidate();
        aUpdateDisplay = true;
    }
}

int TdmPayCalc::ValidStateTaxTableID(int aID)
{
    const int id = tax::TaxTables().ValidTaxTableID(aID);
    if (tax::TaxTables().GetStateIDValid(id))
        return id;
    if (erSetup_)
        if (TEmployer* e = GetEmployer(erSetup_->DefaultEmployer))
            return e->StateTaxTableID();
    if (employers_.Count() == 0)
        return 78;
    return employers_.Items(0)->StateTaxTableID();
}

// Rows.
bool TdmPayCalc::GetPaycheckExists(TClientSpouse aCS)
{
    const int pid = personID(aCS);
    if (pid <= 0)
        return false;
    auto tx = db().CreateTransaction(true);
    return db().GetRecordCount(tx.get(), QStringLiteral("PaycheckInfo"), QStringLiteral("Person_Id = %1").arg(pid)) > 0;
}

bool TdmPayCalc::GetHasPaycehckData(TClientSpouse aCS)
{
    if (aCS == TClientSpouse::csSpouse && !master_.HasSpouse())
        return false;
    return GetPaycheckExists(aCS);
}

void TdmPayCalc::ensureDefaultPaycheck(TClientSpouse aCS)
{
    if (!GetHasPaycehckData(aCS))
        createDefaultPaycheck(aCS);
}

void TdmPayCalc::createDefaultPaycheck(TClientSpouse aCS)
{
    const bool useDefault = erSetup_ && erSetup_->UseDefaultER;
    if (useDefault && employerFiles_.EmployerIDExists && !employerFiles_.EmployerIDExists(erSetup_->DefaultEmployer) &&
        employerFiles_.GetDefaultEmployerID)
        erSetup_->DefaultEmployer = employerFiles_.GetDefaultEmployerID();
    int stateTable = 0;
    QString data;
    bool employerExists = false;
    if (useDefault && employerFiles_.LoadEmployer &&
        (!employerFiles_.EmployerIDExists || employerFiles_.EmployerIDExists(erSetup_->DefaultEmployer))) {
        TEmployer temp;
        employerFiles_.LoadEmployer(erSetup_->DefaultEmployer, temp);
        stateTable = temp.StateTaxTableID();
        data = GetLocalTaxesDefaultStr(temp.LocalTaxes());
        employerExists = true;
    }
    auto tx = db().CreateTransaction(false);
    QStringList cols = fieldNames(db::stored::TPaycheckInfoInit::Fields());
    cols << QStringLiteral("PERSON_ID") << QStringLiteral("PAYCHECK_ID");
    auto st = db().CreateDSQL(tx.get(), insertSQL(QStringLiteral("PaycheckInfo"), cols));
    db::stored::TPaycheckInfoInit::Initialize(st.get());
    Params p{*st};
    p.integer(QStringLiteral("PERSON_ID"), personID(aCS));
    p.integer(QStringLiteral("PAYCHECK_ID"), static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_PAYCHECK_ID"), 1)));
    if (useDefault && employerExists)
        p.integer(QStringLiteral("EMPLOYER_ID"), erSetup_->DefaultEmployer);
    else if (auto* x = p.p(QStringLiteral("EMPLOYER_ID")))
        x->SetNull();
    for (const char* c : {"INCOME", "ADDINCOME", "FEDADDTAX", "STADDTAX", "SEC125", "SP_VALUE"})
        p.real(QString::fromLatin1(c), 0.0);
    for (const char* c :
         {"FEDALLOW", "STATEALLOW", "STATEADDALLOW", "SP_METHOD_ID", "SP_METHOD", "FICAMETHOD_ID", "STATEMETHOD_ID", "YTD_CHECKNO"})
        p.integer(QString::fromLatin1(c), 0);
    // A single client's withholding starts single, everyone else's married.
    db::TDBDataset& client = master_.MasterDataset();
    const bool single = aCS == TClientSpouse::csClient && client.Active() && !client.IsEmpty() &&
                        client.FieldByName(QStringLiteral("Marital_Status")).AsInteger() ==
                            static_cast<int>(core::TMaritalStatus::msSingle);
    const QString status = db::stored::TPaycheckInfoInit::NewPaycheckStatus(single);
    p.text(QStringLiteral("FEDSTATUS"), status);
    p.text(QStringLiteral("STSTATUS"), status);
    p.integer(QStringLiteral("SP_NUMCHECKS"), 3);
    p.integer(QStringLiteral("SP_AFTERCHECK"), 6);
    for (const char* c :
         {"SP_ADDINCOMESUBJECT", "SP_WITHHOLD125", "SP_WITHHOLDTSA", "SP_WITHHOLDPRETAXRET", "SP_WITHHOLD457", "SP_AFTER125",
          "SP_AFTERFICA", "SP_AFTERTSA", "SP_AFTER457", "SP_AFTERPRETAXRET", "SP_AFTERTAXES", "SP_AFTERLOCALTAXES", "SP_AFTERAFTERTAX"})
        p.flag(QString::fromLatin1(c), true);
    p.real(QStringLiteral("ALT_FICARATE"), erSetup_ ? erSetup_->UsedFICARate() : settings::TEmployerSetup::kStandardFICARate);
    p.real(QStringLiteral("ALT_MEDICARERATE"), erSetup_ ? erSetup_->UsedMedicareRate() : settings::TEmployerSetup::kStandardMedicareRate);
    p.integer(QStringLiteral("ALT_STATE_ID"), stateTable);
    p.text(QStringLiteral("DATA"), data);
    p.flag(QStringLiteral("YTD_MANUAL"), false);
    st->Execute();
    tx->Commit();
}

void TdmPayCalc::loadStateCustomPrompts(TClientSpouse aCS, const core::MemIni& aIni)
{
    core::MemIni& own = GetStateCustomPromptData(aCS);
    own.Clear();
    for (const QString& section : aIni.ReadSections()) {
        if (!section.startsWith(kStatePromptsPrefix, Qt::CaseInsensitive))
            continue;
        for (const QString& line : aIni.ReadSectionValues(section)) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString key = line.left(eq).trimmed();
            const QString value = line.mid(eq + 1).trimmed();
            if (!key.isEmpty() && !value.isEmpty())
                own.WriteString(section, key, value);
        }
    }
}

void TdmPayCalc::saveStateCustomPrompts(TClientSpouse aCS, core::MemIni& aIni)
{
    for (const QString& section : aIni.ReadSections())
        if (section.startsWith(kStatePromptsPrefix, Qt::CaseInsensitive))
            aIni.EraseSection(section);
    aIni.SetText(aIni.GetText() + QStringLiteral("\r\n") + GetStateCustomPromptData(aCS).GetText());
}

void TdmPayCalc::loadQuickMaxOptions(const core::MemIni& ini, TPaycheck& P)
{
    for (const QString& section : {kQuickMax, QStringLiteral("457QuickMaxOptions")}) {
        if (ini.ValueExists(section, QStringLiteral("AccountIncOption"))) {
            const int v = ini.ReadInteger(section, QStringLiteral("AccountIncOption"), 0);
            P.SetMaxTSAIncOption(static_cast<TPaycheckQuickMaxIncContrb>(v >= 0 && v <= 3 ? v : 0));
        }
        if (ini.ValueExists(section, QStringLiteral("ProportionIncOption"))) {
            const int v = ini.ReadInteger(section, QStringLiteral("ProportionIncOption"), 0);
            P.SetMaxTSAIncPropOption(static_cast<TPaycheckQuickMaxPropIncOption>(v >= 0 && v <= 2 ? v : 0));
        }
    }
}

void TdmPayCalc::saveQuickMaxOptions(core::MemIni& ini, const TPaycheck& P)
{
    if (P.MaxTSAIncOption() != TPaycheckQuickMaxIncContrb::pqmiccPreTax)
        ini.WriteInteger(kQuickMax, QStringLiteral("AccountIncOption"), static_cast<int>(P.MaxTSAIncOption()));
    if (P.MaxTSAIncPropOption() != TPaycheckQuickMaxPropIncOption::pqmpicPreTax)
        ini.WriteInteger(kQuickMax, QStringLiteral("ProportionIncOption"), static_cast<int>(P.MaxTSAIncPropOption()));
}

void TdmPayCalc::readPersonFields(TClientSpouse aCS, TPaycheck& P) const
{
    db::TDBDataset& person = master_.GetCSDataset(aCS);
    P.SetIncome(Money::fromDouble(person.FieldByName(QStringLiteral("PaycheckValue")).AsFloat()));
    P.SetDOB(person.FieldByName(QStringLiteral("DOB")).AsDateTime().datePart());
    P.SetDOE(person.FieldByName(QStringLiteral("DOE")).IsNull() ? core::DateTime()
                                                                : person.FieldByName(QStringLiteral("DOE")).AsDateTime().datePart());
    P.SetProfitSharingClassTSA(person.FieldByName(QStringLiteral("ProfitSharingClassTSA")).AsString());
    P.SetProfitSharingClass457(person.FieldByName(QStringLiteral("ProfitSharingClass457")).AsString());
}

void TdmPayCalc::loadPaycheckFromRow(TClientSpouse aCS, db::TDBStatement& aRow, TPaycheck& P)
{
    Row r{aRow};
    db::TDBDataset& person = master_.GetCSDataset(aCS);
    readPersonFields(aCS, P);

    core::MemIni ini;
    ini.SetText(r.text(QStringLiteral("DATA")));
    if (core::CodeSiteLoggingOn())
        core::TaxDebugMessage(QStringLiteral("State Withholding"), 0, QStringLiteral("DB Loading"), ini.GetText());
    P.PaycheckID = r.integer(QStringLiteral("PAYCHECK_ID"));
    P.SetEmployer(GetEmployer(r.integer(QStringLiteral("EMPLOYER_ID"))));
    P.SetAddIncome(r.money(QStringLiteral("ADDINCOME")));

    P.SetSummerPayMethod(r.enumeration<TSummerPayMethod>(QStringLiteral("SP_METHOD_ID"), 2));
    TSummerPay& sp = P.SummerPay();
    sp.SetAfterCheckNo(r.integer(QStringLiteral("SP_AFTERCHECK")));
    sp.SetNumberOfChecks(r.integer(QStringLiteral("SP_NUMCHECKS")));
    sp.SetMethod(r.enumeration<core::TSummerPaySubtractMethod>(QStringLiteral("SP_METHOD"), 1));
    sp.SetSubtractValue(r.real(QStringLiteral("SP_VALUE")));
    sp.SetAddIncomeSubToSummerPay(r.flag(QStringLiteral("SP_ADDINCOMESUBJECT")));
    sp.SetWithhold125(r.flag(QStringLiteral("SP_WITHHOLD125")));
    sp.SetWithholdTSA(r.flag(QStringLiteral("SP_WITHHOLDTSA")));
    sp.SetWithholdPension(r.flag(QStringLiteral("SP_WITHHOLDPRETAXRET")));
    sp.SetWithhold457(r.flag(QStringLiteral("SP_WITHHOLD457")));
    sp.SetCalcAfter125(r.flag(QStringLiteral("SP_AFTER125")));
    sp.SetCalcAfterFICAMedicare(r.flag(QStringLiteral("SP_AFTERFICA")));
    sp.SetCalcAfterTSA(r.flag(QStringLiteral("SP_AFTERTSA")));
    sp.SetCalcAfter457(r.flag(QStringLiteral("SP_AFTER457")));
    sp.SetCalcAfterPension(r.flag(QStringLiteral("SP_AFTERPRETAXRET")));
    sp.SetCalcAfterFedStateTaxes(r.flag(QStringLiteral("SP_AFTERTAXES")));
    sp.SetCalcAfterLocalTaxes(r.flag(QStringLiteral("SP_AFTERLOCALTAXES")));
    sp.SetCalcAfterAfterTax(r.flag(QStringLiteral("SP_AFTERAFTERTAX")));

    P.SetFedUsePre2020W4(r.flag(QStringLiteral("FEDUSESPRE2020W4")));
    P.SetFedMultipleJobs(r.flag(QStringLiteral("FEDMULTIPLEJOBS")));
    P.SetFedStatus(r.text(QStringLiteral("FEDSTATUS")));
    P.SetFedAllow(r.integer(QStringLiteral("FEDALLOW")));
    P.SetFedAddDeduct(r.money(QStringLiteral("FEDADDDEDUCT")));
    P.SetFedAddTx(r.money(QStringLiteral("FEDADDTAX")));
    P.SetStateMethod(r.enumeration<TStateMethod>(QStringLiteral("STATEMETHOD_ID"), 1));
    P.SetStateTaxTableID(ValidStateTaxTableID(r.integer(QStringLiteral("ALT_STATE_ID"))));
    P.SetStateStatus(r.text(QStringLiteral("STSTATUS")));
    P.SetStateAllow(r.integer(QStringLiteral("STATEALLOW")));
    P.SetStateAddAllow(r.integer(QStringLiteral("STATEADDALLOW")));
    P.SetStateAddTx(r.money(QStringLiteral("STADDTAX")));

    loadStateCustomPrompts(aCS, ini);
    if (P.Employer() && !P.Employer()->HiddenFields().HideLocalTaxes())
        P.LocalTaxes().LoadFromINIFile(ini);

    P.SetSec125(r.money(QStringLiteral("SEC125")));
    P.SetTSAContribConfig(r.enumeration<TPayContribConfig>(QStringLiteral("TSACONTRIBCONFIG"), 2));
    if (P.TSAContribMethod() == TEEContribMethod::ecmPercent)
        P.SetTSAPercent(r.real(QStringLiteral("TSAPERCENT")));
    else
        P.SetTSADollar(r.money(QStringLiteral("TSA")));
    P.SetFour57ContribConfig(r.enumeration<TPayContribConfig>(QStringLiteral("FOUR57CONTRIBCONFIG"), 2));
    P.SetFour57Dollar(r.money(QStringLiteral("FOUR57")));
    P.SetFour57Percent(r.real(QStringLiteral("FOUR57PERCENT")));
    P.SetPensionDollar(r.money(QStringLiteral("PENSIONPLANDOLLAR")));
    P.SetPensionPercent(r.real(QStringLiteral("PENSIONPLANPERCENT")));
    P.SetAfterTaxValue(r.money(QStringLiteral("AFTERTAXDEDUCT")));
    P.Sec125Items().LoadFromText(r.text(QStringLiteral("SEC125ITEMS")));
    P.AfterTaxItems().LoadFromText(r.text(QStringLiteral("AFTERTAXITEMS")));

    P.SetOverrideERPayPerYear(r.flag(QStringLiteral("OVERRIDEPAYPERYEAR")));
    // The person's own number of paychecks stays until the adviser takes the employer file's (the
    // question on choosing a file, or the override in the window's menu): a file that reached
    // the person otherwise (the default one of a new client, an import, a file whose schedule was
    // changed in the employer editor) changes neither the count nor the year's pay.
    if (const int own = person.FieldByName(QStringLiteral("PayPerYear")).AsInteger();
        !P.OverrideERPayPerYear() && P.Employer() && own > 0 && own != P.Employer()->PayPerYear())
        P.SetOverrideERPayPerYear(true);
    if (P.OverrideERPayPerYear())
        P.SetPayPerYear(person.FieldByName(QStringLiteral("PayPerYear")).AsInteger());
    else if (P.Employer())
        P.SetPayPerYear(P.Employer()->PayPerYear());

    P.SetFICARateMethod(TFICARateMethod::frmUseERValues);
    P.SetFICARate(r.real(QStringLiteral("ALT_FICARATE")));
    P.SetMedicareRate(r.real(QStringLiteral("ALT_MEDICARERATE")));
    P.SetRothTSAContribConfig(r.enumeration<TPayContribConfig>(QStringLiteral("TSAROTHCONTRIBCONFIG"), 2));
    P.SetRothTSADollar(r.money(QStringLiteral("ROTHTSADOLLAR")));
    P.SetRothTSAPercent(r.real(QStringLiteral("ROTHTSAPERCENT")));
    P.SetRoth457ContribConfig(r.enumeration<TPayContribConfig>(QStringLiteral("FOUR57ROTHCONTRIBCONFIG"), 2));
    P.SetRoth457Dollar(r.money(QStringLiteral("ROTH457DOLLAR")));
    P.SetRoth457Percent(r.real(QStringLiteral("ROTH457PERCENT")));
}

void TdmPayCalc::loadPaycheck(TClientSpouse aCS)
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("LoadPaycheck"), 0, QString());
    if (aCS == TClientSpouse::csClient)
        ShownProposals = {};
    ensureDefaultPaycheck(aCS);
    auto tx = db().CreateTransaction(true);
    auto cur = db().CreateCursor(tx.get(),
                                 QStringLiteral("select %1, PAYCHECK_ID from PaycheckInfo where Person_Id = :PID order by Paycheck_Id")
                                     .arg(db::stored::TPaycheckInfoInit::Fields()));
    cur->ParamByName(QStringLiteral("PID")).SetAsInteger(personID(aCS));
    cur->Execute();
    if (cur->Eof())
        return;
    TPaycheck& current = Paycheck(aCS, IT::pitCurrent);
    loadPaycheckFromRow(aCS, *cur, current);
    Row r{*cur};
    TPaycheckYTDValues& y = federal_->GetYTDValues(aCS);
    y.SetCheckNo(r.integer(QStringLiteral("YTD_CHECKNO")));
    y.SetManual(r.flag(QStringLiteral("YTD_MANUAL")));
    y.SetIncome(r.money(QStringLiteral("YTD_INCOME")));
    y.SetAddIncome(r.money(QStringLiteral("YTD_ADDINCOME")));
    y.SetSec125(r.money(QStringLiteral("YTD_SEC125")));
    y.SetTSA(r.money(QStringLiteral("YTD_TSA")));
    y.SetPension(r.money(QStringLiteral("YTD_PRETAXRETIRE")));
    y.SetFour57(r.money(QStringLiteral("YTD_457")));
    y.SetFederalTaxes(r.money(QStringLiteral("YTD_FEDTAXES")));
    y.SetStateTaxes(r.money(QStringLiteral("YTD_STTAXES")));
    core::MemIni data;
    data.SetText(r.text(QStringLiteral("DATA")));
    cur->Close();

    resetCalcedPaychecks(aCS, false); // nothing of the client loaded before is kept
    // The client's own choices, not those of the client loaded before.
    for (int i = 1; i < kIllustrationCount; ++i)
        TQuickMaxOptions::Of(current).ApplyTo(Paycheck(aCS, static_cast<IT>(i)));
    loadQuickMaxOptions(data, Paycheck(aCS, IT::pitMaximum));
    if (aCS == TClientSpouse::csClient) {
        const int count = data.ReadInteger(kShownProposals, QStringLiteral("Count"), 0);
        ShownProposals = {count >= 1 && count <= 3 ? count : 0, data.ReadInteger(kShownProposals, QStringLiteral("Proposed1"), -1),
                          data.ReadInteger(kShownProposals, QStringLiteral("Proposed2"), -1)};
    }

    auto alt = db().CreateCursor(
        tx.get(), QStringLiteral("select %1 from AltPaycheckInfo where Paycheck_Id = :PID").arg(kAltColumns.join(QLatin1Char(','))));
    alt->ParamByName(QStringLiteral("PID")).SetAsInteger(current.PaycheckID);
    for (alt->Execute(); !alt->Eof(); alt->Next()) {
        Row a{*alt};
        const int scenario = a.integer(QStringLiteral("SCENARIO_ID"));
        if (scenario < 1 || scenario > 4)
            continue;
        TPaycheck& P = Paycheck(aCS, static_cast<IT>(scenario + 1));
        const TEmployer* er = P.Employer();
        P.SetIncome(a.money(QStringLiteral("INCOME")));
        P.SetAddIncome(a.money(QStringLiteral("ADDINCOME")));
        P.SetSec125(a.money(QStringLiteral("SEC125")));
        P.Sec125Items().LoadFromText(a.text(QStringLiteral("SEC125ITEMS")));
        if (P.TSAContribMethod() == TEEContribMethod::ecmPercent)
            P.SetTSAPercent(a.real(QStringLiteral("TSAPERCENT")));
        else
            P.SetTSADollar(a.money(QStringLiteral("TSA")));
        if (er && !er->HiddenFields().Hide457()) {
            P.SetFour57Dollar(a.money(QStringLiteral("FOUR57")));
            P.SetFour57Percent(a.real(QStringLiteral("FOUR57PERCENT")));
        }
        P.SetFedStatus(a.text(QStringLiteral("FEDSTATUS")));
        P.SetFedAllow(a.integer(QStringLiteral("FEDALLOW")));
        P.SetFedAddDeduct(a.money(QStringLiteral("FEDADDDEDUCT")));
        P.SetFedAddTx(a.money(QStringLiteral("FEDADDTAX")));
        if (er && !er->HiddenFields().HideStateTaxes()) {
            P.SetStateStatus(a.text(QStringLiteral("STSTATUS")));
            P.SetStateAllow(a.integer(QStringLiteral("STATEALLOW")));
            P.SetStateAddAllow(a.integer(QStringLiteral("STATEADDALLOW")));
            P.SetStateAddTx(a.money(QStringLiteral("STADDTAX")));
        }
        if (er && er->GetShowTSARoth()) {
            P.SetRothTSADollar(a.money(QStringLiteral("ROTHTSADOLLAR")));
            P.SetRothTSAPercent(a.real(QStringLiteral("ROTHTSAPERCENT")));
        }
        if (er && er->GetShow457Roth()) {
            P.SetRoth457Dollar(a.money(QStringLiteral("ROTH457DOLLAR")));
            P.SetRoth457Percent(a.real(QStringLiteral("ROTH457PERCENT")));
        }
        P.SetAfterTaxValue(a.money(QStringLiteral("AFTERTAXDEDUCT")));
        P.AfterTaxItems().LoadFromText(a.text(QStringLiteral("AFTERTAXITEMS")));
        core::MemIni ini;
        ini.SetText(a.text(QStringLiteral("DATA")));
        loadQuickMaxOptions(ini, P);
        if (ini.ValueExists(kFedW4, kMultipleJobs))
            P.SetFedMultipleJobs(ini.ReadBool(kFedW4, kMultipleJobs, P.FedMultipleJobs()));
        P.ContribChanges().LoadFromIniFile(ini, defaultFutureMethod(P));
    }
    for (int i = 0; i < kIllustrationCount; ++i)
        dataModified_[static_cast<std::size_t>(static_cast<int>(aCS) * 6 + i)] = false;
    tx->Commit();
}

void TdmPayCalc::savePaycheck(TClientSpouse aCS)
{
    ensureDefaultPaycheck(aCS);
    TPaycheck& P = Paycheck(aCS, IT::pitCurrent);
    auto tx = db().CreateTransaction(false);

    // The person row's fields; the client data store posts them when it saves.
    db::TDBDataset& person = master_.GetCSDataset(aCS);
    auto edit = [&] {
        if (person.State() == db::TDataSetState::dsBrowse)
            person.Edit();
    };
    auto field = [&](const char* n) { return person.FieldByName(QString::fromLatin1(n)); };
    if (std::abs(field("PaycheckValue").AsFloat() - P.Income().toDouble()) > 0.0001) {
        edit();
        field("PaycheckValue").SetAsFloat(P.Income().toDouble());
    }
    if (field("DOB").AsDateTime().dayNumber() != P.DOB().dayNumber()) {
        edit();
        field("DOB").SetAsDateTime(P.DOB());
    }
    if (P.DOE().dayNumber() == 0) {
        if (!field("DOE").IsNull()) {
            edit();
            field("DOE").Clear();
        }
    } else if (field("DOE").IsNull() || field("DOE").AsDateTime().dayNumber() != P.DOE().dayNumber()) {
        edit();
        field("DOE").SetAsDateTime(P.DOE());
    }
    // The stored pay is per paycheck, so the stored count is the one the paycheck uses (the employer's
    // when not overridden); Quick Gap and Social Security read the two together. A paycheck without
    // an employer file has no schedule: the client file keeps its own.
    if (const int perYear = P.ActualPayPerYear();
        (P.Employer() || P.OverrideERPayPerYear()) && field("PayPerYear").AsInteger() != perYear) {
        edit();
        field("PayPerYear").SetAsInteger(perYear);
    }
    if (field("ProfitSharingClassTSA").AsString() != P.ProfitSharingClassTSA()) {
        edit();
        field("ProfitSharingClassTSA").SetAsString(P.ProfitSharingClassTSA());
    }
    if (field("ProfitSharingClass457").AsString() != P.ProfitSharingClass457()) {
        edit();
        field("ProfitSharingClass457").SetAsString(P.ProfitSharingClass457());
    }

    bool exists = false;
    if (P.PaycheckID > 0) {
        auto c = db().CreateCursor(tx.get(), QStringLiteral("select count(*) from PaycheckInfo where Paycheck_Id = :ID"));
        c->ParamByName(QStringLiteral("ID")).SetAsInteger(P.PaycheckID);
        c->Execute();
        exists = !c->Eof() && c->Field(0).AsInteger() > 0;
    }
    QStringList cols = fieldNames(db::stored::TPaycheckInfoInit::Fields());
    cols << QStringLiteral("PERSON_ID");
    if (!exists) {
        P.PaycheckID = static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_PAYCHECK_ID"), 1));
        cols << QStringLiteral("PAYCHECK_ID");
    }
    QStringList written;
    for (const QString& c : cols)
        if (c.compare(QStringLiteral("CREATED_DATETIME"), Qt::CaseInsensitive) != 0 &&
            c.compare(QStringLiteral("UPDATED_DATETIME"), Qt::CaseInsensitive) != 0)
            written << c;
    auto st = db().CreateDSQL(tx.get(), exists
                                            ? updateSQL(QStringLiteral("PaycheckInfo"),
                                                        written + QStringList{QStringLiteral("PAYCHECK_ID")}, QStringLiteral("PAYCHECK_ID"))
                                            : insertSQL(QStringLiteral("PaycheckInfo"), written));
    db::stored::TPaycheckInfoInit::Initialize(st.get());
    Params p{*st};
    const TPaycheckYTDValues& y = federal_->GetYTDValues(aCS);
    p.integer(QStringLiteral("PERSON_ID"), personID(aCS));
    p.integer(QStringLiteral("PAYCHECK_ID"), P.PaycheckID);
    if (P.Employer())
        p.integer(QStringLiteral("EMPLOYER_ID"), P.Employer()->EmployerID);
    p.money(QStringLiteral("INCOME"), P.Income());
    p.money(QStringLiteral("ADDINCOME"), P.AddIncome());
    p.flag(QStringLiteral("FEDUSESPRE2020W4"), P.FedUsePre2020W4());
    p.flag(QStringLiteral("FEDMULTIPLEJOBS"), P.FedMultipleJobs());
    p.text(QStringLiteral("FEDSTATUS"), P.FedStatus());
    p.integer(QStringLiteral("FEDALLOW"), P.FedAllow());
    p.money(QStringLiteral("FEDADDDEDUCT"), P.FedAddDeduct());
    p.money(QStringLiteral("FEDADDTAX"), P.FedAddTx());
    p.text(QStringLiteral("STSTATUS"), P.StateStatus());
    p.integer(QStringLiteral("STATEALLOW"), P.StateAllow());
    p.integer(QStringLiteral("STATEADDALLOW"), P.StateAddAllow());
    p.money(QStringLiteral("STADDTAX"), P.StateAddTx());
    p.integer(QStringLiteral("STATEMETHOD_ID"), static_cast<int>(P.StateMethod()));
    p.integer(QStringLiteral("ALT_STATE_ID"), P.StateTaxTableID());
    p.money(QStringLiteral("SEC125"), P.Sec125());
    p.text(QStringLiteral("SEC125ITEMS"), P.Sec125Items().SaveToText());
    p.money(QStringLiteral("AFTERTAXDEDUCT"), P.AfterTaxValue());
    p.text(QStringLiteral("AFTERTAXITEMS"), P.AfterTaxItems().SaveToText());
    p.money(QStringLiteral("TSA"), P.TSADollar());
    p.real(QStringLiteral("TSAPERCENT"), P.TSAPercent());
    p.integer(QStringLiteral("TSACONTRIBCONFIG"), static_cast<int>(P.TSAContribConfig()));
    p.money(QStringLiteral("ROTHTSADOLLAR"), P.RothTSADollar());
    p.real(QStringLiteral("ROTHTSAPERCENT"), P.RothTSAPercent());
    p.integer(QStringLiteral("TSAROTHCONTRIBCONFIG"), static_cast<int>(P.RothTSAContribConfig()));
    p.money(QStringLiteral("FOUR57"), P.Four57Dollar());
    p.real(QStringLiteral("FOUR57PERCENT"), P.Four57Percent());
    p.integer(QStringLiteral("FOUR57CONTRIBCONFIG"), static_cast<int>(P.Four57ContribConfig()));
    p.money(QStringLiteral("ROTH457DOLLAR"), P.Roth457Dollar());
    p.real(QStringLiteral("ROTH457PERCENT"), P.Roth457Percent());
    p.integer(QStringLiteral("FOUR57ROTHCONTRIBCONFIG"), static_cast<int>(P.Roth457ContribConfig()));
    p.money(QStringLiteral("PENSIONPLANDOLLAR"), P.PensionDollar());
    p.real(QStringLiteral("PENSIONPLANPERCENT"), P.PensionPercent());
    p.integer(QStringLiteral("FICAMETHOD_ID"), static_cast<int>(P.FICARateMethod()));
    p.real(QStringLiteral("ALT_FICARATE"), P.FICARate());
    p.real(QStringLiteral("ALT_MEDICARERATE"), P.MedicareRate());
    p.flag(QStringLiteral("OVERRIDEPAYPERYEAR"), P.OverrideERPayPerYear());
    p.integer(QStringLiteral("SP_METHOD_ID"), static_cast<int>(P.SummerPayMethod()));
    const TSummerPay& sp = P.SummerPay();
    p.integer(QStringLiteral("SP_NUMCHECKS"), sp.NumberOfChecks());
    p.integer(QStringLiteral("SP_AFTERCHECK"), sp.AfterCheckNo());
    p.integer(QStringLiteral("SP_METHOD"), static_cast<int>(sp.Method()));
    p.real(QStringLiteral("SP_VALUE"), sp.SubtractValue());
    p.flag(QStringLiteral("SP_ADDINCOMESUBJECT"), sp.AddIncomeSubToSummerPay());
    p.flag(QStringLiteral("SP_WITHHOLD125"), sp.Withhold125());
    p.flag(QStringLiteral("SP_WITHHOLDTSA"), sp.WithholdTSA());
    p.flag(QStringLiteral("SP_WITHHOLDPRETAXRET"), sp.WithholdPension());
    p.flag(QStringLiteral("SP_WITHHOLD457"), sp.Withhold457());
    p.flag(QStringLiteral("SP_AFTER125"), sp.CalcAfter125());
    p.flag(QStringLiteral("SP_AFTERFICA"), sp.CalcAfterFICAMedicare());
    p.flag(QStringLiteral("SP_AFTERTSA"), sp.CalcAfterTSA());
    p.flag(QStringLiteral("SP_AFTER457"), sp.CalcAfter457());
    p.flag(QStringLiteral("SP_AFTERPRETAXRET"), sp.CalcAfterPension());
    p.flag(QStringLiteral("SP_AFTERTAXES"), sp.CalcAfterFedStateTaxes());
    p.flag(QStringLiteral("SP_AFTERLOCALTAXES"), sp.CalcAfterLocalTaxes());
    p.flag(QStringLiteral("SP_AFTERAFTERTAX"), sp.CalcAfterAfterTax());
    p.integer(QStringLiteral("YTD_CHECKNO"), y.CheckNo());
    p.flag(QStringLiteral("YTD_MANUAL"), y.Manual());
    p.money(QStringLiteral("YTD_INCOME"), y.Income());
    p.money(QStringLiteral("YTD_ADDINCOME"), y.AddIncome());
    p.money(QStringLiteral("YTD_SEC125"), y.Sec125());
    p.money(QStringLiteral("YTD_TSA"), y.TSA());
    p.money(QStringLiteral("YTD_PRETAXRETIRE"), y.Pension());
    p.money(QStringLiteral("YTD_457"), y.Four57());
    p.money(QStringLiteral("YTD_FEDTAXES"), y.FederalTaxes());
    p.money(QStringLiteral("YTD_STTAXES"), y.StateTaxes());
    core::MemIni data;
    saveStateCustomPrompts(aCS, data);
    if (P.Employer() && !P.Employer()->HiddenFields().HideLocalTaxes())
        P.LocalTaxes().SaveToINIFile(data);
    saveQuickMaxOptions(data, Paycheck(aCS, IT::pitMaximum));
    if (aCS == TClientSpouse::csClient && ShownProposals.Count > 0) {
        data.WriteInteger(kShownProposals, QStringLiteral("Count"), ShownProposals.Count);
        data.WriteInteger(kShownProposals, QStringLiteral("Proposed1"), ShownProposals.Proposed1);
        data.WriteInteger(kShownProposals, QStringLiteral("Proposed2"), ShownProposals.Proposed2);
    }
    if (core::CodeSiteLoggingOn())
        core::TaxDebugMessage(QStringLiteral("State Withholding"), 0, QStringLiteral("DB Savgin"), data.GetText());
    p.text(QStringLiteral("DATA"), data.GetText());
    st->Execute();

    for (int i = 0; i < kIllustrationCount; ++i)
        Paycheck(aCS, static_cast<IT>(i)).PaycheckID = P.PaycheckID;

    for (int scenario = 1; scenario <= 4; ++scenario) {
        TPaycheck& A = Paycheck(aCS, static_cast<IT>(scenario + 1));
        auto find = db().CreateCursor(
            tx.get(), QStringLiteral("select AltPaycheck_Id from AltPaycheckInfo where Paycheck_Id = :PID and Scenario_Id = :SID"));
        find->ParamByName(QStringLiteral("PID")).SetAsInteger(P.PaycheckID);
        find->ParamByName(QStringLiteral("SID")).SetAsInteger(scenario);
        find->Execute();
        const int altID = find->Eof() ? 0 : find->Field(0).AsInteger();
        find->Close();
        QStringList altCols = kAltColumns;
        altCols << QStringLiteral("Paycheck_Id") << QStringLiteral("AltPaycheck_Id");
        auto w = db().CreateDSQL(tx.get(), altID ? updateSQL(QStringLiteral("AltPaycheckInfo"), altCols, QStringLiteral("AltPaycheck_Id"))
                                                 : insertSQL(QStringLiteral("AltPaycheckInfo"), altCols));
        w->Prepare();
        Params a{*w};
        a.integer(QStringLiteral("AltPaycheck_Id"),
                  altID ? altID : static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_ALTPAYCHECK_ID"), 1)));
        a.integer(QStringLiteral("Paycheck_Id"), P.PaycheckID);
        a.integer(QStringLiteral("Scenario_Id"), scenario);
        a.money(QStringLiteral("Income"), A.Income());
        a.money(QStringLiteral("AddIncome"), A.AddIncome());
        a.money(QStringLiteral("Sec125"), A.Sec125());
        a.money(QStringLiteral("TSA"), A.TSADollar());
        a.money(QStringLiteral("Four57"), A.Four57Dollar());
        a.text(QStringLiteral("FedStatus"), A.FedStatus());
        a.integer(QStringLiteral("FedAllow"), A.FedAllow());
        a.money(QStringLiteral("FedAddTax"), A.FedAddTx());
        a.text(QStringLiteral("StStatus"), A.StateStatus());
        a.money(QStringLiteral("StAddTax"), A.StateAddTx());
        a.money(QStringLiteral("AfterTaxDeduct"), A.AfterTaxValue());
        a.real(QStringLiteral("TSAPercent"), A.TSAPercent());
        a.real(QStringLiteral("Four57Percent"), A.Four57Percent());
        a.money(QStringLiteral("RothTSADollar"), A.RothTSADollar());
        a.real(QStringLiteral("RothTSAPercent"), A.RothTSAPercent());
        a.money(QStringLiteral("Roth457Dollar"), A.Roth457Dollar());
        a.real(QStringLiteral("Roth457Percent"), A.Roth457Percent());
        a.text(QStringLiteral("Sec125Items"), A.Sec125Items().SaveToText());
        a.text(QStringLiteral("AfterTaxItems"), A.AfterTaxItems().SaveToText());
        a.integer(QStringLiteral("StateAllow"), A.StateAllow());
        a.integer(QStringLiteral("StateAddAllow"), A.StateAddAllow());
        core::MemIni ini;
        saveQuickMaxOptions(ini, A);
        ini.WriteBool(kFedW4, kMultipleJobs, A.FedMultipleJobs());
        A.ContribChanges().SaveToINIFile(ini, defaultFutureMethod(A));
        a.text(QStringLiteral("Data"), ini.GetText());
        a.money(QStringLiteral("FedAddDeduct"), A.FedAddDeduct());
        w->Execute();
    }
    tx->Commit();
}

namespace {

struct FedColumn {
    const char* name;
    std::function<Money(TFed1040Calcs&)> get;
    std::function<void(TFed1040Calcs&, Money)> set;
};

#define QARN_FED(col, holder, prop)                                                                                                        \
    FedColumn                                                                                                                              \
    {                                                                                                                                      \
        col, [](TFed1040Calcs& f) { return f.holder.prop(); }, [](TFed1040Calcs& f, Money v) { f.holder.Set##prop(v); }                    \
    }

const std::vector<FedColumn>& fedMoneyColumns()
{
    static const std::vector<FedColumn> columns = {
        {"TAXCREDIT", [](TFed1040Calcs& f) { return f.TaxCreditLimited(); }, [](TFed1040Calcs& f, Money v) { f.SetTaxCreditLimited(v); }},
        {"TAXCREDIT_UNLIMITED", [](TFed1040Calcs& f) { return f.TaxCreditUnLimited(); },
         [](TFed1040Calcs& f, Money v) { f.SetTaxCreditUnLimited(v); }},
        {"QUARTERLYPAYMENTS", [](TFed1040Calcs& f) { return f.QuarterlyPayments(); },
         [](TFed1040Calcs& f, Money v) { f.SetQuarterlyPayments(v); }},
        QARN_FED("SCHA_MEDICAL", ScheduleA, MedicalDental),
        QARN_FED("SCHA_REALESTATETAXES", ScheduleA, RealEstateTaxes),
        QARN_FED("SCHA_OTHERTAXES", ScheduleA, OtherTaxes),
        QARN_FED("SCHA_MORTGAGE", ScheduleA, Mortgage),
        QARN_FED("SCHA_OTHERMORTGAGE", ScheduleA, OtherMortgage),
        QARN_FED("SCHA_POINTS", ScheduleA, Points),
        QARN_FED("SCHA_INTEREST", ScheduleA, Interest),
        QARN_FED("SCHA_OTHERINTEREST", ScheduleA, OtherInterest),
        QARN_FED("SCHA_CHARITY", ScheduleA, Charity),
        QARN_FED("SCHA_THEFT", ScheduleA, Theft),
        QARN_FED("SCHA_JOB", ScheduleA, JobExpenses),
        QARN_FED("SCHA_MISC", ScheduleA, OtherDeductions),
        QARN_FED("ADJ_IRA", AdjIncome, IRA),
        QARN_FED("ADJ_STUDENTLOAN", AdjIncome, StudentLoan),
        QARN_FED("ADJ_MSA", AdjIncome, MSA),
        QARN_FED("ADJ_MOVINGEXPENSE", AdjIncome, MovingExpense),
        QARN_FED("ADJ_SELFEMPLOYMENTTAX", AdjIncome, SelfEmployTax),
        QARN_FED("ADJ_SELFEMPLOYMENTINS", AdjIncome, SelfEmployIns),
        QARN_FED("ADJ_QUALIFIEDPLANS", AdjIncome, QualfiedPlans),
        QARN_FED("ADJ_EARLYWITHDRAWL", AdjIncome, EarlyWIthdrawlPenalty),
        QARN_FED("ADJ_ALIMONY", AdjIncome, Alimony),
        QARN_FED("ADJ_TEACHERJOBEXP", AdjIncome, TeacherJobExpenses),
        QARN_FED("ADDINC_INTEREST", AddIncome, Interest),
        QARN_FED("ADDINC_DIVIDEND", AddIncome, Dividend),
        QARN_FED("ADDINC_REFUNDS", AddIncome, Refunds),
        QARN_FED("ADDINC_ALIMONY", AddIncome, Alimony),
        QARN_FED("ADDINC_BUSINESS", AddIncome, Business),
        QARN_FED("ADDINC_CAPITALGAINS", AddIncome, CapitalGains),
        QARN_FED("ADDINC_UNREPORTED", AddIncome, Unreported),
        QARN_FED("ADDINC_IRADIST", AddIncome, IRADist),
        QARN_FED("ADDINC_PENSIONDIST", AddIncome, PensionDist),
        QARN_FED("ADDINC_RENTS", AddIncome, Rents),
        QARN_FED("ADDINC_OTHER", AddIncome, Other),
        QARN_FED("CLIENTANNUALINCOME", ClientAnnual, Income),
        QARN_FED("CLIENTANNUALFEDTAXES", ClientAnnual, FederalTaxes),
        QARN_FED("CLIENTANNUALSTATETAXES", ClientAnnual, StateTaxes),
        QARN_FED("SPOUSEANNUALINCOME", SpouseAnnual, Income),
        QARN_FED("SPOUSEANNUALFEDTAXES", SpouseAnnual, FederalTaxes),
        QARN_FED("SPOUSEANNUALSTATETAXES", SpouseAnnual, StateTaxes),
    };
    return columns;
}

#undef QARN_FED

} // namespace

void TdmPayCalc::FollowHouseholdFilingStatus()
{
    if (!newFederal_)
        return;
    newFederal_ = false;
    const QString w4 = Paycheck(TClientSpouse::csClient, TPaycheckIllustrationType::pitCurrent).FedStatus();
    tax::TTaxTable* t = tax::TaxTables().GetTaxTableByID(tax::kFederal1040TaxTableID);
    tax::TTaxYear* y = t ? t->DefaultYear() : nullptr;
    if (!y && t && t->Years().Count() > 0)
        y = t->Years().Items(t->Years().Count() - 1);
    if (y && !w4.isEmpty() && y->Statuses().GetStatusByAbbr(w4))
        federal_->SetFedStatusAbbr(w4);
    else if (master_.HasSpouse())
        federal_->SetFedStatusAbbr(QStringLiteral("M"));
}

void TdmPayCalc::loadFederal()
{
    newFederal_ = false;
    const int clientID = master_.ClientID();
    {
        auto tx = db().CreateTransaction(false);
        if (db().GetRecordCount(tx.get(), QStringLiteral("PaycheckFederalInfo"), QStringLiteral("Client_Id = %1").arg(clientID)) == 0) {
            QStringList cols = fieldNames(db::stored::TPaycheckFederalInfoInit::Fields());
            cols << QStringLiteral("PAYCHECKFEDERAL_ID") << QStringLiteral("CLIENT_ID");
            auto st = db().CreateDSQL(tx.get(), insertSQL(QStringLiteral("PaycheckFederalInfo"), cols));
            st->Prepare();
            db::stored::TPaycheckFederalInfoInit::Initialize(st.get());
            Params p{*st};
            p.integer(QStringLiteral("PAYCHECKFEDERAL_ID"),
                      static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_PAYCHECKFEDERAL_ID"), 1)));
            p.integer(QStringLiteral("CLIENT_ID"), clientID);
            if (master_.HasSpouse())
                p.text(QStringLiteral("FEDSTATUSABBR"), QStringLiteral("M"));
            st->Execute();
            newFederal_ = true;
        }
        tx->Commit();
    }
    auto tx = db().CreateTransaction(true);
    auto cur = db().CreateCursor(tx.get(), QStringLiteral("select * from PaycheckFederalInfo where Client_Id = :CID"));
    cur->ParamByName(QStringLiteral("CID")).SetAsInteger(clientID);
    cur->Execute();
    if (cur->Eof())
        return;
    Row r{*cur};
    TFed1040Calcs& f = *federal_;
    f.SetFedStatusAbbr(r.text(QStringLiteral("FEDSTATUSABBR")));
    for (const FedColumn& c : fedMoneyColumns())
        c.set(f, r.money(QString::fromLatin1(c.name)));
    f.ClientAnnual.SetInclude(r.flag(QStringLiteral("INCLUDECLIENTANNUAL")));
    f.SpouseAnnual.SetInclude(r.flag(QStringLiteral("INCLUDESPOUSEANNUAL")));
    f.SetUseYTD(r.flag(QStringLiteral("USEYTDVALUES")));
    tx->Commit();
}

void TdmPayCalc::saveFederal()
{
    const int clientID = master_.ClientID();
    auto tx = db().CreateTransaction(false);
    auto c = db().CreateCursor(tx.get(), QStringLiteral("select PaycheckFederal_Id from PaycheckFederalInfo where Client_Id = :CID"));
    c->ParamByName(QStringLiteral("CID")).SetAsInteger(clientID);
    c->Execute();
    const int id = c->Eof() ? 0 : c->Field(0).AsInteger();
    c->Close();
    QStringList cols = fieldNames(db::stored::TPaycheckFederalInfoInit::Fields());
    cols << QStringLiteral("CLIENT_ID") << QStringLiteral("PAYCHECKFEDERAL_ID");
    auto st = db().CreateDSQL(tx.get(), id ? updateSQL(QStringLiteral("PaycheckFederalInfo"), cols, QStringLiteral("PAYCHECKFEDERAL_ID"))
                                           : insertSQL(QStringLiteral("PaycheckFederalInfo"), cols));
    st->Prepare();
    Params p{*st};
    TFed1040Calcs& f = *federal_;
    p.integer(QStringLiteral("PAYCHECKFEDERAL_ID"),
              id ? id : static_cast<int>(db().GeneratorValue(QStringLiteral("GEN_PAYCHECKFEDERAL_ID"), 1)));
    p.integer(QStringLiteral("CLIENT_ID"), clientID);
    p.text(QStringLiteral("FEDSTATUSABBR"), f.FedStatusAbbr());
    p.integer(QStringLiteral("FEDERALEXEMPTIONS"), 1);
    if (auto* x = p.p(QStringLiteral("SCHA_STATETAX")))
        x->SetNull();
    for (const FedColumn& col : fedMoneyColumns())
        p.money(QString::fromLatin1(col.name), col.get(f));
    p.flag(QStringLiteral("INCLUDECLIENTANNUAL"), f.ClientAnnual.Include());
    p.flag(QStringLiteral("INCLUDESPOUSEANNUAL"), f.SpouseAnnual.Include());
    p.flag(QStringLiteral("USEYTDVALUES"), f.UseYTD());
    st->Execute();
    tx->Commit();
}

void TdmPayCalc::LoadClient()
{
    if (dataLoaded_) {
        // Loaded again once another window stored the client's rows: what the paychecks copy of
        // the person rows is what is stored now (written back, the older copy would undo it).
        readPersonFields(TClientSpouse::csClient, Paycheck(TClientSpouse::csClient, IT::pitCurrent));
        if (hasSpousePaycheck_)
            readPersonFields(TClientSpouse::csSpouse, Paycheck(TClientSpouse::csSpouse, IT::pitCurrent));
        return;
    }
    loadPaycheck(TClientSpouse::csClient);
    hasSpousePaycheck_ = GetPaycheckExists(TClientSpouse::csSpouse);
    if (hasSpousePaycheck_)
        loadPaycheck(TClientSpouse::csSpouse);
    loadFederal();
    dataLoaded_ = true;
}

void TdmPayCalc::SaveClient()
{
    savePaycheck(TClientSpouse::csClient);
    if (hasSpousePaycheck_)
        savePaycheck(TClientSpouse::csSpouse);
    saveFederal();
}

void TdmPayCalc::SetHasSpousePaycheck(bool v)
{
    if (v) {
        if (!master_.HasSpouse())
            master_.SetHasSpouse(true);
        if (!GetPaycheckExists(TClientSpouse::csSpouse)) {
            createDefaultPaycheck(TClientSpouse::csSpouse);
            loadPaycheck(TClientSpouse::csSpouse);
        }
    } else if (GetPaycheckExists(TClientSpouse::csSpouse)) {
        auto tx = db().CreateTransaction(false);
        db().DeleteRecord(tx.get(), QStringLiteral("PaycheckInfo"), QStringLiteral("Person_Id"), personID(TClientSpouse::csSpouse));
        tx->Commit();
    }
    hasSpousePaycheck_ = v;
}

void TdmPayCalc::LoadPrimaryPaycheck(TClientSpouse aCS, TPaycheck& aPaycheck)
{
    auto tx = db().CreateTransaction(true);
    auto cur = db().CreateCursor(tx.get(),
                                 QStringLiteral("select %1, PAYCHECK_ID from PaycheckInfo where Person_Id = :PID order by Paycheck_Id")
                                     .arg(db::stored::TPaycheckInfoInit::Fields()));
    cur->ParamByName(QStringLiteral("PID")).SetAsInteger(personID(aCS));
    cur->Execute();
    if (!cur->Eof())
        loadPaycheckFromRow(aCS, *cur, aPaycheck);
    tx->Commit();
}

} // namespace qarn::paycheck
