// A reports database, a client database and a printable window with a small report set, for
// the print centre's tests.
#pragma once

#include "db/db_access.h"
#include "reports/print/print_window.h"
#include "reports/print/report_template_store.h"
#include "settings/agent_setup.h"
#include "settings/reports_setup.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace qarn::reports::testing {

// A template whose one page shows the text; landscape when asked.
QByteArray PageTemplate(const QString& text, bool landscape = false);

struct TemplateRow {
    int id;
    QString name;
    QString category;
    QString type;
    int order = 0;
    bool visible = true;
    int orientation = 0;
    QString group;
    bool standalone = false;
    QByteArray body; // a page template showing the name when empty
};

// Report type "GAP": 101 income, 102 required disclosure, 103 and 104 a radio group, in one
// category; the cover pages and disclaimer pages of both orientations.
std::vector<TemplateRow> StandardRows();
// A new reports database at the path holding the rows; its connection for the store.
settings::ConnectionParams MakeReportsDatabase(const QString& path, const std::vector<TemplateRow>& rows);

// The working window of the tests: offers every template, records the calls it gets.
class TFixtureWindow : public QObject, public TPrintWindow {
public:
    QString CoverTitle() const override { return coverTitle; }
    TQARNReportEnabled GetEnableReport(const QString&, const QString&, QString& name, const QStringList&) override
    {
        if (hidden.contains(name))
            return TQARNReportEnabled::treFalse;
        name = renamed.value(name, name);
        return TQARNReportEnabled::treTrue;
    }
    QString DefaultReportIds() override { return defaultIds; }
    void BeforePrint(TPrintSetStatus status, TPrintGetCancel cancelled, TQARNReportInfoProc info) override
    {
        ++beforePrints;
        if (status)
            status(QStringLiteral("Window preparing"));
        if (info)
            info(core::Variant(QStringLiteral("101")), lastInfo);
        if (cancelOnPrepare && cancelOnPrepare())
            cancelled();
    }
    void AfterPrint() override { ++afterPrints; }
    std::vector<report::DataPipeline*> ReportPipelines() override { return pipelines; }
    bool GetPrintMultipleFiles() override { return multipleFiles; }
    std::vector<int> LanguageIDs() const override { return languages; }
    bool HasLiveImages() const override { return liveImages; }
    void GetReportGraphics(TReportGraphicRequests& requests) override
    {
        for (TReportGraphicRequest& r : requests) {
            asked.push_back(r);
            if (pictures.contains(r.Name))
                r.Data = pictures.value(r.Name);
        }
    }

    QString coverTitle = QStringLiteral("Retirement Gap");
    QStringList hidden;
    QHash<QString, QString> renamed; // report names the window gives instead of the stored ones
    QString defaultIds;
    bool multipleFiles = false;
    std::vector<int> languages{16};
    bool liveImages = false;
    QHash<QString, QByteArray> pictures; // by the name the templates ask for
    TReportGraphicRequests asked;
    int beforePrints = 0, afterPrints = 0;
    TQARNReportInfo lastInfo;
    std::function<bool()> cancelOnPrepare;
    std::vector<report::DataPipeline*> pipelines;
};

// Settings objects that belong to the test, not to the program's registry.
struct TestSettings {
    TestSettings();
    settings::TReportsSetup reports;
    settings::TReportArchiveSetup archive;
    settings::TAgentSetup agent;
};

// A client row for the archive and log tables; its Client_Id.
int AddClient(db::TDBAccess& access, const QString& first, const QString& last);

// Title, subject and author of a PDF, and whether it is encrypted.
struct PdfFacts {
    QString title, subject, author, keywords;
    bool encrypted = false;
    int pages = 0;
};
PdfFacts ReadPdf(const QByteArray& pdf);

} // namespace qarn::reports::testing
