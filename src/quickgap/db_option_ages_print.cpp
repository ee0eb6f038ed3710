#include "quickgap/db_option_ages_print.h"

#include "clients/client_data_store.h"
#include "core/format.h"
#include "platform/report/data_pipeline.h"
#include "reports/rtf_text_preparer.h"
#include "reports/truncated_names.h"

namespace qarn::quickgap {

using core::TClientSpouse;
using core::Variant;

TDBOVClmHeader& TDBOVClmHeaders::Add(TClientSpouse aCS, const QString& aCaption, bool aIsCurrent)
{
    FItems.push_back(std::make_unique<TDBOVClmHeader>(aCS, aCaption, aIsCurrent));
    return *FItems.back();
}

TDBOVRecord& TDBOVRecords::Add(TClientSpouse aCS, const QString& aCategory, const QString& aRecordHeader)
{
    ++FNextRecID;
    auto r = std::make_unique<TDBOVRecord>(FNextRecID);
    r->FCS = aCS;
    r->FCategory = aCategory;
    r->FRecordHeader = aRecordHeader;
    FItems.push_back(std::move(r));
    return *FItems.back();
}

int TDBOVRecords::IndexByHeader(const QString& aHeader) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i).FRecordHeader.compare(aHeader, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TDBOVColumnValue& TDBOVColumnValues::Add(int aRecordID, const QString& aValue)
{
    auto v = std::make_unique<TDBOVColumnValue>();
    v->FRecordID = aRecordID;
    v->FValue = aValue;
    FItems.push_back(std::move(v));
    return *FItems.back();
}

TdmDBOptionAtAges::TdmDBOptionAtAges(clients::TdmMaster* aMaster) : FMaster(aMaster) { createPipelines(); }

TdmDBOptionAtAges::~TdmDBOptionAtAges() = default;

void TdmDBOptionAtAges::Reset()
{
    FPersons.clear();
    FRecordValues.Clear();
    FColumnValues.Clear();
    FColumnHeaders.Clear();
    FFootnotes.clear();
    FFootnotePersons.clear();
}

void TdmDBOptionAtAges::AddPerson(TClientSpouse aCS) { FPersons.push_back(aCS); }

void TdmDBOptionAtAges::AddFootnotes(TClientSpouse aCS, const QStringList& aFootnotes)
{
    for (const QString& f : aFootnotes) {
        FFootnotes << f;
        FFootnotePersons.push_back(aCS);
    }
}

void TdmDBOptionAtAges::PreparePrint()
{
    Pipeline(QStringLiteral("plDBOptionValuePeople"))->setRecordCount(static_cast<int>(FPersons.size()));
    Pipeline(QStringLiteral("plDBOptionValueHeaders"))->setRecordCount(FColumnHeaders.Count());
    Pipeline(QStringLiteral("plDBOptionValueRecords"))->setRecordCount(FRecordValues.Count());
    Pipeline(QStringLiteral("plDBOptionValueColumns"))->setRecordCount(FColumnValues.Count());
    Pipeline(QStringLiteral("plDBOptionValueFootnotes"))->setRecordCount(static_cast<int>(FFootnotes.size()));
}

TClientSpouse TdmDBOptionAtAges::GetActivePerson() const
{
    const int i = Pipeline(QStringLiteral("plDBOptionValuePeople"))->recordNo();
    return i >= 0 && i < static_cast<int>(FPersons.size()) ? FPersons[static_cast<std::size_t>(i)] : TClientSpouse::csClient;
}

QString TdmDBOptionAtAges::TruncatedNames()
{
    reports::TNamedTruncatedNames* set = reports::NamedTruncatedNames().GetByName(QStringLiteral("DBOptionGridRecords"));
    if (!set)
        return {};
    const reports::TTruncatedNames& names = set->TruncatedNames();
    if (names.Count() == FLastTruncNameCount)
        return FTrucatedNames;
    FLastTruncNameCount = names.Count();
    QString text;
    for (int i = 0; i < names.Count(); ++i) {
        const reports::TTruncatedName* n = names.Items(i);
        if (FRecordValues.IndexByHeader(n->OriginalName) >= 0)
            text = core::Format(QStringLiteral("%s; \"%s\" is \"%s\""), {text, n->NewName, n->OriginalName});
    }
    if (!text.isEmpty())
        text = reports::TRTFTextPreparrer::ProcessRTFText(
            QStringLiteral("<font size=+1><bold>Description of Row Header Abbreviation(s):</bold></font> ") + text.mid(2));
    FTrucatedNames = text;
    return FTrucatedNames;
}

std::vector<report::DataPipeline*> TdmDBOptionAtAges::Pipelines() const
{
    std::vector<report::DataPipeline*> out;
    for (const auto& p : FPipelines)
        out.push_back(p.get());
    return out;
}

report::JitPipeline* TdmDBOptionAtAges::Pipeline(const QString& aName) const
{
    for (const auto& p : FPipelines)
        if (p->name().compare(aName, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

void TdmDBOptionAtAges::createPipelines()
{
    auto make = [this](const char* aName) {
        FPipelines.push_back(std::make_unique<report::JitPipeline>(QString::fromLatin1(aName), 0));
        return FPipelines.back().get();
    };
    auto is = [](const QString& f, const char* aName) { return f.compare(QLatin1String(aName), Qt::CaseInsensitive) == 0; };
    auto csOf = [](TClientSpouse aCS) { return Variant(static_cast<int>(aCS)); };

    report::JitPipeline* people = make("plDBOptionValuePeople");
    people->onGetFieldValue = [this, is, csOf](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= static_cast<int>(FPersons.size()) || !is(f, "CS"))
            return Variant::Null;
        return csOf(FPersons[static_cast<std::size_t>(rec)]);
    };

    report::JitPipeline* notes = make("plDBOptionValueFootnotes");
    notes->onGetFieldValue = [this, is, csOf](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FFootnotes.size())
            return Variant::Null;
        const TClientSpouse cs = FFootnotePersons[static_cast<std::size_t>(rec)];
        if (is(f, "CS"))
            return csOf(cs);
        if (is(f, "Footnote"))
            return FFootnotes[rec];
        if (is(f, "Caption"))
            return std::count(FFootnotePersons.begin(), FFootnotePersons.end(), cs) >= 2 ? QStringLiteral("Notes") : QStringLiteral("Note");
        return Variant::Null;
    };
    notes->setMasterLink(people, QStringLiteral("CS"), QStringLiteral("CS"));

    report::JitPipeline* headers = make("plDBOptionValueHeaders");
    headers->onGetFieldValue = [this, is, csOf](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FColumnHeaders.Count())
            return Variant::Null;
        const TDBOVClmHeader& h = FColumnHeaders.Items(rec);
        if (is(f, "CS"))
            return csOf(h.FCS);
        if (is(f, "Caption"))
            return h.FCaption;
        if (is(f, "IsCurrent"))
            return h.FIsCurrent;
        return Variant::Null;
    };
    headers->setMasterLink(people, QStringLiteral("CS"), QStringLiteral("CS"));

    report::JitPipeline* records = make("plDBOptionValueRecords");
    records->onGetFieldValue = [this, is, csOf](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FRecordValues.Count())
            return Variant::Null;
        const TDBOVRecord& r = FRecordValues.Items(rec);
        if (is(f, "RecordID"))
            return r.FRecordID;
        if (is(f, "CS"))
            return csOf(r.FCS);
        if (is(f, "Category"))
            return r.FCategory;
        if (is(f, "RecordDescrip"))
            return r.FRecordHeader;
        if (is(f, "ValuesCount"))
            return ColumnCount(r.FCS);
        if (is(f, "Name")) {
            const QString fallback = r.FCS == TClientSpouse::csClient ? QStringLiteral("Client") : QStringLiteral("Spouse");
            const QString name = FMaster ? FMaster->PersonsFirstName(r.FCS, fallback).trimmed() : QString();
            return name.isEmpty() ? fallback : name;
        }
        return Variant::Null;
    };
    records->setMasterLink(people, QStringLiteral("CS"), QStringLiteral("CS"));

    report::JitPipeline* columns = make("plDBOptionValueColumns");
    columns->onGetFieldValue = [this, is](const QString& f, int rec) -> Variant {
        if (rec < 0 || rec >= FColumnValues.Count())
            return Variant::Null;
        const TDBOVColumnValue& v = FColumnValues.Items(rec);
        if (is(f, "RecordID"))
            return v.FRecordID;
        if (is(f, "Value"))
            return v.FValue;
        if (is(f, "IsCurrent"))
            return v.FIsCurrent;
        return Variant::Null;
    };
    columns->setMasterLink(records, QStringLiteral("RecordID"), QStringLiteral("RecordID"));

    report::JitPipeline* config = make("plDBOptionValuesConfig");
    config->setRecordCount(1);
    config->onGetFieldValue = [this, is](const QString& f, int rec) -> Variant {
        if (rec != 0)
            return Variant::Null;
        if (is(f, "TruncatedNames"))
            return TruncatedNames();
        if (is(f, "DeferredEleectionNote"))
            return QStringLiteral("Values are calculated without the deferred retirement election.");
        if (is(f, "IncludeChartInReport"))
            return IncludeChartInReport;
        return Variant::Null;
    };
}

} // namespace qarn::quickgap
