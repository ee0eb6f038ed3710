// SocialSecurityInfo row, input model and stored scenarios.
#include "socialsecurity/ss_data_store.h"

#include "core/errors.h"
#include "db/db_access.h"
#include "db/db_dataset.h"
#include "socialsecurity/ss_storage_codec.h"

#include <algorithm>

namespace qarn::socialsecurity {

using namespace qarn::core;
using db::TDataSetState;

namespace {
const QString Table = QStringLiteral("SocialSecurityInfo");

bool Flag(db::TDBDataset& ds, const QString& name) { return ds.FieldByName(name).AsString() == QLatin1String("T"); }

void SetFlag(db::TDBDataset& ds, const QString& name, bool value)
{
    ds.FieldByName(name).SetAsString(value ? QStringLiteral("T") : QStringLiteral("F"));
}

double ClampAge(double age) { return std::clamp(age, 62.0, 110.0); }

template <typename E> E EnumFrom(int value, int count) { return value >= 0 && value < count ? static_cast<E>(value) : static_cast<E>(0); }
} // namespace

namespace {
std::unique_ptr<TdmSocialSecData>& TheStore()
{
    static std::unique_ptr<TdmSocialSecData> store;
    return store;
}
} // namespace

TdmSocialSecData* dmSocialSecData() { return TheStore().get(); }

void InstallSocialSecData(std::unique_ptr<TdmSocialSecData> aStore) { TheStore() = std::move(aStore); }

TdmSocialSecData::TdmSocialSecData(db::TDBAccess& aDB, ISSClientSource& aClient, ISSSettingsSource& aSettings)
    : db_(aDB), client_(aClient), settings_(aSettings)
{}

TdmSocialSecData::~TdmSocialSecData() = default;

bool TdmSocialSecData::DataChanged() const
{
    if (!dataset_)
        return false;
    const TDataSetState s = dataset_->State();
    return s == TDataSetState::dsEdit || s == TDataSetState::dsInsert;
}

void TdmSocialSecData::OpenDataset()
{
    if (dataset_ && dataset_->Active())
        return;
    dataset_ = db_.CreateDataset(nullptr, Table, QString());
    dataset_->Name = QStringLiteral("dsqSocialSect");
    dataset_->OnNewRecord = [this](db::TDBDataset& ds) { NewRecordDefaults(ds); };
    dataset_->Open();
}

void TdmSocialSecData::NewRecordDefaults(db::TDBDataset& ds)
{
    ds.FieldByName(QStringLiteral("SocialSecurity_ID")).SetAsInteger(db_.GeneratorValue(QStringLiteral("GEN_SOCIALSECURITY_ID"), 1));
    ds.FieldByName(QStringLiteral("Client_ID")).SetAsInteger(client_.GetClientID());
    SetFlag(ds, QStringLiteral("IncludeSPouse"), client_.GetHasSpouse());
    for (const QString prefix : {QStringLiteral("Client"), QStringLiteral("Spouse")}) {
        if (ds.HasField(prefix + QStringLiteral("HasEarnings")))
            SetFlag(ds, prefix + QStringLiteral("HasEarnings"), false);
        SetFlag(ds, prefix + QStringLiteral("HasWEP"), false);
        SetFlag(ds, prefix + QStringLiteral("HasGPO"), false);
        SetFlag(ds, prefix + QStringLiteral("PensionIncCompound"), false);
        ds.FieldByName(prefix + QStringLiteral("PensionStartAge")).SetAsInteger(60);
        ds.FieldByName(prefix + QStringLiteral("PensionStartMonth")).SetAsInteger(1);
        ds.FieldByName(prefix + QStringLiteral("PensionAnnualInc")).SetAsFloat(0);
    }
    SetFlag(ds, QStringLiteral("ClientHasExSpouseBenes"), false);
    SetFlag(ds, QStringLiteral("ClientHasWidowBenes"), false);
    ds.FieldByName(QStringLiteral("ClientLifeExpectAge")).SetAsFloat(DefaultLifeExpectAge(TClientSpouse::csClient));
    ds.FieldByName(QStringLiteral("SpouseLifeExpectAge")).SetAsFloat(DefaultLifeExpectAge(TClientSpouse::csSpouse));
}

void TdmSocialSecData::StartFromClientFile(TClientSpouse aCS)
{
    // A person the analysis has nothing for yet (an estimated benefit without a PIA) starts from
    // the benefit the client file gives the projection, so both answer alike.
    db::TDBDataset& ds = *dataset_;
    const QString prefix = aCS == TClientSpouse::csSpouse ? QStringLiteral("Spouse") : QStringLiteral("Client");
    const QString method = prefix + QStringLiteral("BenefitStatus_ID"), pia = prefix + QStringLiteral("SSFRA"),
                  current = prefix + QStringLiteral("MonthlyBenefit");
    if (ds.FieldByName(method).AsInteger() != static_cast<int>(TSSBenefitMethod::ssbmProjectedValue) || ds.FieldByName(pia).AsFloat() > 0 ||
        ds.FieldByName(current).AsFloat() > 0)
        return;
    const TSSHeldBenefit held = SSBenefitOfClientFile(client_.GetDOB(aCS), client_.GetClientFileBenefit(aCS));
    if (held.Method == TSSBenefitMethod::ssbmProjectedValue && held.Amount <= Money())
        return;
    EnsureEditing();
    ds.FieldByName(method).SetAsInteger(static_cast<int>(held.Method));
    ds.FieldByName(held.Method == TSSBenefitMethod::ssbmMonthlyIncome ? current : pia).SetAsFloat(held.Amount.toDouble());
}

double TdmSocialSecData::DefaultLifeExpectAge(TClientSpouse aCS) const
{
    if (aCS == TClientSpouse::csSpouse && !client_.GetSpouseDOBValid())
        return ClampAge(90.0);
    return ClampAge(settings_.DefaultLifeExpectAge(client_.GetRetireAgeDbl(aCS)));
}

void TdmSocialSecData::EnsureEditing()
{
    if (dataset_->State() != TDataSetState::dsEdit && dataset_->State() != TDataSetState::dsInsert)
        dataset_->Edit();
}

void TdmSocialSecData::PostIfEditing()
{
    if (dataset_->State() == TDataSetState::dsEdit || dataset_->State() == TDataSetState::dsInsert)
        dataset_->Post();
}

void TdmSocialSecData::LoadClient(MemIni* aIF)
{
    OpenDataset();
    if (!dataset_->Locate(QStringLiteral("CLIENT_ID"), {Variant(client_.GetClientID())})) {
        dataset_->Append();
        dataset_->Post();
    } else if (aIF) {
        aIF->SetText(dataset_->FieldByName(QStringLiteral("Data")).AsString());
    }
    for (const QString& name : {QStringLiteral("ClientHasExSpouseBenes"), QStringLiteral("ClientHasWidowBenes"),
                                QStringLiteral("ClientPensionIncCompound"), QStringLiteral("SpousePensionIncCompound")}) {
        if (dataset_->FieldByName(name).IsNull()) {
            EnsureEditing();
            SetFlag(*dataset_, name, false);
        }
    }
    StartFromClientFile(TClientSpouse::csClient);
    if (client_.GetHasSpouse())
        StartFromClientFile(TClientSpouse::csSpouse);
    PostIfEditing();
    UpdateData();
}

void TdmSocialSecData::SaveClient(MemIni* aIF)
{
    OpenDataset();
    if (aIF) {
        EnsureEditing();
        dataset_->FieldByName(QStringLiteral("Data")).SetAsString(aIF->GetText());
    }
    PostIfEditing();
    client_.PostClientSpouseDS();
}

void TdmSocialSecData::UpdateData()
{
    db::TDBDataset& ds = *dataset_;
    data_.IncludeSpouse = Flag(ds, QStringLiteral("IncludeSPouse"));
    data_.COLAMethod = EnumFrom<TSSCOLAMethod>(ds.FieldByName(QStringLiteral("SSInflationMethod_ID")).AsInteger(), 5);
    data_.COLACustomValue = ds.FieldByName(QStringLiteral("SSCustomInflation")).AsFloat();
    auto fill = [&](TSSPerson& person, const QString& prefix) {
        person.SetDOB(client_.GetDOB(person.CS()));
        person.LifeExpectAge = ds.FieldByName(prefix + QStringLiteral("LifeExpectAge")).AsInteger();
        person.BenefitMethod = EnumFrom<TSSBenefitMethod>(ds.FieldByName(prefix + QStringLiteral("BenefitStatus_ID")).AsInteger(), 4);
        person.SSIncomeFRA = Money::fromDouble(ds.FieldByName(prefix + QStringLiteral("SSFRA")).AsFloat());
        person.CurrentBenefit = Money::fromDouble(ds.FieldByName(prefix + QStringLiteral("MonthlyBenefit")).AsFloat());
        person.SubjectToWEP = Flag(ds, prefix + QStringLiteral("HasWEP"));
        person.WEPYears = ds.FieldByName(prefix + QStringLiteral("WEPYears")).AsInteger();
        person.Pension().SubjectToGPO = Flag(ds, prefix + QStringLiteral("HasGPO"));
        person.Pension().SetIncome(Money::fromDouble(ds.FieldByName(prefix + QStringLiteral("Pension")).AsFloat()));
        person.Calculate();
    };
    // Only a projection of this client lends a spouse's death again; the last client's stays out.
    data_.Client().SpouseLifeExpectDate = data_.Spouse().SpouseLifeExpectDate = DateTime();
    fill(data_.Client(), QStringLiteral("Client"));
    // The ex-spouse's and the deceased spouse's records, for whoever reads the data without the
    // client page (Quick Gap among them).
    TSSClient& client = data_.Client();
    client.HasExSpouseBenes = Flag(ds, QStringLiteral("ClientHasExSpouseBenes"));
    client.ExSpousePIA = Money::fromDouble(ds.FieldByName(QStringLiteral("ClientExSpousePIA")).AsFloat());
    client.HasWidowBenes = Flag(ds, QStringLiteral("ClientHasWidowBenes"));
    client.PredeceasedPIA = Money::fromDouble(ds.FieldByName(QStringLiteral("ClientWidowPIA")).AsFloat());
    if (data_.IncludeSpouse)
        fill(data_.Spouse(), QStringLiteral("Spouse"));
    const TSSTimingSettings timing = settings_.Timing();
    data_.CalcAnalysis = timing.CalcAnalysis;
    data_.ScenarioFreq = timing.ScenarioFrequency;
    data_.RetireCOLA = timing.RetireCOLA;
    data_.RetireROR = timing.RetireROR;
    data_.TimeValueAge = timing.TimeValueAge;
    data_.LumpSumAge = timing.LumpSumAge;
}

void TdmSocialSecData::LoadStoredScenarios(TSSScenarios& aScenarios)
{
    if (!dataset_ || !dataset_->Active())
        LoadClient(nullptr);
    aScenarios.Clear();
    retained_.clear();
    retainedIni_.Clear();
    data_.Client().SetDOB(client_.GetDOB(TClientSpouse::csClient));
    data_.Spouse().SetDOB(client_.GetDOB(TClientSpouse::csSpouse));
    MemIni ini;
    ini.SetText(dataset_->FieldByName(QStringLiteral("Storage")).AsString());
    for (const QString& section : ini.ReadSections()) {
        if (!IsScenarioSection(section))
            continue;
        const int id = ini.ReadInteger(section, QStringLiteral("ScenarioID"), -1);
        nextSaveID_ = std::max(nextSaveID_, id + 1);
        // A scenario that cannot be offered stays in storage with the reason it is not shown.
        auto retain = [&](const QString& reason) {
            retained_.push_back({section, id, ini.ReadString(section, QStringLiteral("ScenarioTagName"), QString()), reason});
            CopySection(ini, section, retainedIni_);
        };
        if (aScenarios.Count() >= MaxLoadedScenarios) {
            retain(QStringLiteral("Only %1 stored scenarios are shown.").arg(MaxLoadedScenarios));
            continue;
        }
        auto scenario = std::make_unique<TSSScenario>(&data_, DateTime(), DateTime());
        try {
            ReadScenario(ini, section, *scenario, data_.IncludeSpouse);
        } catch (const EQARNError& e) {
            retain(QStringLiteral("The stored scenario cannot be read: %1").arg(e.message()));
            continue;
        }
        scenario->Calculate();
        if (scenario->HasErrors()) {
            retain(QStringLiteral("The stored scenario's claiming dates are in the past or outside the "
                                  "claiming ages for the current client data."));
            continue;
        }
        aScenarios.Add(std::move(scenario));
    }
}

void TdmSocialSecData::SaveScenarios(TSSScenarios* aScenarios)
{
    OpenDataset();
    MemIni ini;
    std::vector<int> written;
    if (aScenarios)
        for (int i = 0; i < aScenarios->Count(); ++i) {
            WriteScenario(ini, *(*aScenarios)[i], data_.IncludeSpouse);
            written.push_back((*aScenarios)[i]->ID);
        }
    for (const auto& kept : retained_)
        if (std::find(written.begin(), written.end(), kept.ID) == written.end() && !ini.SectionExists(kept.Section))
            CopySection(retainedIni_, kept.Section, ini);
    EnsureEditing();
    dataset_->FieldByName(QStringLiteral("Storage")).SetAsString(ini.GetText());
    SaveClient(nullptr);
}

} // namespace qarn::socialsecurity
