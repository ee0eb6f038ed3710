// The batch report layout: a named configuration (kept in ConfigInfo as kind tcitBatchGap) that
// says which reports a batch run prints and in which order, where the output goes and how its
// files are named, and which clients a run leaves out.
#pragma once

#include "core/date_time.h"
#include "db/stored/qarn_config_items.h"

#include <QString>

#include <vector>

namespace qarn::batch {

// One report of a layout: its name in the report catalogue and whether it is printed.
struct TBPLayoutReport {
    QString Name;
    bool Selected = true;
    bool operator==(const TBPLayoutReport&) const = default;
};

// The reports of a layout, in print order.
struct TBPReportOptions {
    std::vector<TBPLayoutReport> Reports;
    bool operator==(const TBPReportOptions&) const = default;
};

// Where a run writes its files and what it calls them. The pattern's fields are %FirstName%,
// %LastName%, %ClientID% and %Date% (yyyy-mm-dd), matched without regard to case.
struct TBPOutputOptions {
    QString OutputFolder;
    QString FileNamePattern = QStringLiteral("%LastName%, %FirstName%");
    bool OneFilePerClient = true;
    bool operator==(const TBPOutputOptions&) const = default;

    // The file name (without folder, with ".pdf") for one client: characters that cannot stand
    // in a file name are replaced, so no client's data can put a file outside the folder.
    QString FileNameFor(const QString& aFirstName, const QString& aLastName, int aClientID, core::DateTime aDate) const;
};

// Which clients a run leaves out: those that had a report of the layout within the months
// (0: none left out).
struct TBPSelectionOptions {
    int SkipReportedWithinMonths = 0;
    bool operator==(const TBPSelectionOptions&) const = default;
};

class TBPReportLayout : public db::stored::TBaseQARNConfig {
public:
    static constexpr const char* kSection = "Main";

    TBPReportLayout(int aConfigID, const QString& aName) : TBaseQARNConfig(aConfigID, aName) {}

    void LoadSettings(core::MemIni& aINIFile) override;
    void SaveSettings(core::MemIni& aINIFile) override;
    // Copies the name, ID and every option group.
    void Assign(const TBPReportLayout& aLayout);

    TBPReportOptions Reports;
    TBPOutputOptions Output;
    TBPSelectionOptions Selection;
};

// The layouts of the batch windows.
class TBPReportLayouts : public db::stored::TBaseQARNConfigs<TBPReportLayout> {
public:
    TBPReportLayouts() : TBaseQARNConfigs(db::stored::TQARNConfigItemType::tcitBatchGap) {}
};

} // namespace qarn::batch
