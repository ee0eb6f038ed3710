// The printed form of the "Option Values at Various Ages" grid: per person with a defined-benefit
// plan its column headers, rows and cell texts as the grid shows them, the notes under the grid
// and the legend of shortened row headers, answered through linked report pipelines.
#pragma once

#include "core/shared_enums.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace qarn::clients {
class TdmMaster;
}
namespace qarn::report {
class DataPipeline;
class JitPipeline;
} // namespace qarn::report

namespace qarn::quickgap {

struct TDBOVClmHeader {
    TDBOVClmHeader(core::TClientSpouse aCS, const QString& aCaption, bool aIsCurrent) : FCaption(aCaption), FIsCurrent(aIsCurrent), FCS(aCS)
    {}
    QString FCaption;
    bool FIsCurrent = false;
    core::TClientSpouse FCS;
};

struct TDBOVRecord {
    explicit TDBOVRecord(int aRecordID) : FRecordID(aRecordID + 1) {}
    QString FRecordHeader;
    QString FCategory;
    core::TClientSpouse FCS = core::TClientSpouse::csClient;
    int FRecordID;
};

struct TDBOVColumnValue {
    int FRecordID = 0;
    QString FValue;
    bool FIsCurrent = false;
};

class TDBOVClmHeaders {
public:
    TDBOVClmHeader& Add(core::TClientSpouse aCS, const QString& aCaption, bool aIsCurrent);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDBOVClmHeader& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDBOVClmHeader>> FItems;
};

class TDBOVRecords {
public:
    // Record ids run on from the list's creation: 2, 3, 4 ...
    TDBOVRecord& Add(core::TClientSpouse aCS, const QString& aCategory, const QString& aRecordHeader);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDBOVRecord& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    // The first record of that row description (case ignored), -1 when none.
    int IndexByHeader(const QString& aHeader) const;
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDBOVRecord>> FItems;
    int FNextRecID = 0;
};

class TDBOVColumnValues {
public:
    TDBOVColumnValue& Add(int aRecordID, const QString& aValue);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDBOVColumnValue& Items(int i) const { return *FItems.at(static_cast<std::size_t>(i)); }
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TDBOVColumnValue>> FItems;
};

class TdmDBOptionAtAges {
public:
    explicit TdmDBOptionAtAges(clients::TdmMaster* aMaster);
    ~TdmDBOptionAtAges();

    void Reset();
    void AddPerson(core::TClientSpouse aCS);
    void AddFootnotes(core::TClientSpouse aCS, const QStringList& aFootnotes);
    TDBOVClmHeaders& ColumnHeaders() { return FColumnHeaders; }
    TDBOVRecords& Records() { return FRecordValues; }
    TDBOVColumnValues& ColumnValues() { return FColumnValues; }
    int ColumnCount(core::TClientSpouse aCS) const { return FColumnCount[static_cast<std::size_t>(aCS)]; }
    void SetColumnCount(core::TClientSpouse aCS, int aValue) { FColumnCount[static_cast<std::size_t>(aCS)] = aValue; }
    bool ShowDeferredElectionNote(core::TClientSpouse aCS) const { return FShowDeferredElectionNote[static_cast<std::size_t>(aCS)]; }
    void SetShowDeferredElectionNote(core::TClientSpouse aCS, bool aValue)
    {
        FShowDeferredElectionNote[static_cast<std::size_t>(aCS)] = aValue;
    }
    bool IncludeChartInReport = true;

    // Sets every pipeline's record count.
    void PreparePrint();
    // The person of the People pipeline's current record (the client when out of range).
    core::TClientSpouse GetActivePerson() const;
    // The legend of the row headers the report shortened, as rich text; empty when none.
    QString TruncatedNames();

    std::vector<report::DataPipeline*> Pipelines() const;
    report::JitPipeline* Pipeline(const QString& aName) const;

private:
    void createPipelines();

    clients::TdmMaster* FMaster;
    std::vector<core::TClientSpouse> FPersons;
    TDBOVRecords FRecordValues;
    TDBOVColumnValues FColumnValues;
    TDBOVClmHeaders FColumnHeaders;
    QString FTrucatedNames;
    int FLastTruncNameCount = 0;
    std::array<int, 2> FColumnCount{};
    std::array<bool, 2> FShowDeferredElectionNote{};
    QStringList FFootnotes;
    std::vector<core::TClientSpouse> FFootnotePersons;
    std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

} // namespace qarn::quickgap
