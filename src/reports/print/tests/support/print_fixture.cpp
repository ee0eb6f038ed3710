#include "print_fixture.h"

#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "reports/report_template_entry.h"
#include "testsupport/db/test_databases.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>

namespace qarn::reports::testing {

QByteArray PageTemplate(const QString& text, bool landscape)
{
    QString json = QStringLiteral(R"({
    "format": "qarn-report-template", "version": 1, "name": "rpt", "units": "inches",
    "page": {"paper": "Letter", "width": 8.5, "height": 11, "orientation": "%1", "margins": [0.5, 0.5, 0.5, 0.5]},
    "bands": [
        {"kind": "detail", "height": 1, "objects": [
            {"class": "Label", "name": "lblText", "left": 0, "top": 0.2, "width": 6, "height": 0.4,
             "caption": "%2", "font": {"name": "Arial", "size": 14}}
        ]},
        {"kind": "footer", "height": 0.3, "objects": [
            {"class": "DBText", "name": "txtCover", "pipeline": "plReportCover", "field": "CoverTitle",
             "left": 0, "top": 0, "width": 4, "height": 0.2, "font": {"name": "Arial", "size": 8}}
        ]}
    ]
})");
    return json.arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"), text).toUtf8();
}

std::vector<TemplateRow> StandardRows()
{
    return {
        {101, QStringLiteral("Income Summary"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 1},
        {102, QStringLiteral("Important Disclosure"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 2},
        {103, QStringLiteral("Growth Chart"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 3, true, 0, QStringLiteral("Growth")},
        {104, QStringLiteral("Growth Table"), QStringLiteral("Gap Reports"), QStringLiteral("GAP"), 4, true, 0, QStringLiteral("Growth")},
        {1206, QStringLiteral("Cover Page"), {}, QStringLiteral("COVER"), 0},
        {1447, QStringLiteral("Cover Page"), {}, QStringLiteral("COVER"), 0, true, 1},
        {1450, QStringLiteral("Disclaimer"), {}, QStringLiteral("DISCLAIMER"), 0},
        {1393, QStringLiteral("Disclaimer"), {}, QStringLiteral("DISCLAIMER"), 0, true, 1},
    };
}

settings::ConnectionParams MakeReportsDatabase(const QString& path, const std::vector<TemplateRow>& rows)
{
    {
        auto access = testsupport::CreateEmptyDatabase(path, 3);
        for (const QString& sql : ReportsDatabaseSchema())
            testsupport::Exec(*access, sql);
        auto tx = access->CreateTransaction(false);
        auto ins = access->CreateDSQL(
            tx.get(), QStringLiteral("insert into Reports (Report_ID, TheReport, RevisedDate, ReportName, Category, "
                                     "TypeOfReport, ReportOrder, Visible, Orientation, GroupName, Standalone, Properties) "
                                     "values (:id, :body, :revised, :name, :cat, :type, :ord, :vis, :orient, :grp, :stand, :props)"));
        for (const TemplateRow& r : rows) {
            ins->ParamByName(QStringLiteral("id")).SetAsInteger(r.id);
            ins->ParamByName(QStringLiteral("body")).SetAsBytes(r.body.isEmpty() ? PageTemplate(r.name, r.orientation == 1) : r.body);
            ins->ParamByName(QStringLiteral("revised")).SetAsDateTime(core::EncodeDate(2026, 1, 10));
            ins->ParamByName(QStringLiteral("name")).SetAsString(r.name);
            ins->ParamByName(QStringLiteral("cat")).SetAsString(r.category);
            ins->ParamByName(QStringLiteral("type")).SetAsString(r.type);
            ins->ParamByName(QStringLiteral("ord")).SetAsInteger(r.order);
            ins->ParamByName(QStringLiteral("vis")).SetAsBoolean(r.visible);
            ins->ParamByName(QStringLiteral("orient")).SetAsInteger(r.orientation);
            ins->ParamByName(QStringLiteral("grp")).SetAsString(r.group);
            ins->ParamByName(QStringLiteral("stand")).SetAsBoolean(r.standalone);
            ins->ParamByName(QStringLiteral("props")).SetAsString(QStringLiteral("KIND=%1").arg(r.type));
            ins->Execute();
        }
        tx->Commit();
    }
    settings::ConnectionParams p;
    p.databasePath = path;
    p.sqlDialect = 3;
    return p;
}

TestSettings::TestSettings() : reports(nullptr), archive(nullptr), agent(nullptr)
{
    agent.SetAgentName(QStringLiteral("Pat"), QStringLiteral("Adviser"));
}

int AddClient(db::TDBAccess& access, const QString& first, const QString& last)
{
    const int id = static_cast<int>(access.GeneratorValue(QStringLiteral("GEN_CLIENT_ID"), 1));
    auto tx = access.CreateTransaction(false);
    auto ins = access.CreateDSQL(tx.get(), QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, "
                                                          "Encrypted) values (:id, :f, :l, 'F')"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(id);
    ins->ParamByName(QStringLiteral("f")).SetAsString(first);
    ins->ParamByName(QStringLiteral("l")).SetAsString(last);
    ins->Execute();
    tx->Commit();
    return id;
}

PdfFacts ReadPdf(const QByteArray& pdf)
{
    PdfFacts facts;
    facts.encrypted = pdf.contains("/Encrypt");
    QByteArray copy = pdf;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    if (doc.status() != QPdfDocument::Status::Ready)
        return facts;
    facts.pages = doc.pageCount();
    facts.title = doc.metaData(QPdfDocument::MetaDataField::Title).toString();
    facts.subject = doc.metaData(QPdfDocument::MetaDataField::Subject).toString();
    facts.author = doc.metaData(QPdfDocument::MetaDataField::Author).toString();
    facts.keywords = doc.metaData(QPdfDocument::MetaDataField::Keywords).toString();
    return facts;
}

} // namespace qarn::reports::testing
