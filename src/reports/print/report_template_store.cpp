#include "reports/print/report_template_store.h"

#include "core/command_line.h"
#include "core/program_folders.h"
#include "core/text_literal.h"
#include "db/db_statement.h"
#include "db/db_transaction.h"
#include "db/support_connection.h"
#include "db/support_database_file.h"
#include "platform/report/data_pipeline.h"
#include "reports/print/custom_reports.h"
#include "reports/print/print_window.h"
#include "reports/print/program_settings.h"
#include "reports/report_template_entry.h"
#include "settings/config_registry.h"
#include "settings/ini_file_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qarn::reports {

using report::PageOrientation;
using settings::TDisclaimerPageLocation;
using settings::TDisclaimerPageOption;

QString InstallReportsDatabase(const QString& programDataDir)
{
    return db::InstallSupportDatabaseFile(programDataDir, QString::fromLatin1(ReportsDatabaseFileName), ShippedReportsDatabase(),
                                          QStringLiteral("reports database"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

namespace {

using qarn::core::S;

PageOrientation orientationOf(int value) { return value == 1 ? PageOrientation::Landscape : PageOrientation::Portrait; }

// One row of the catalogue query, read once so that the disclaimer can reuse it.
struct TReportRow {
    QString id, name, category, params, groupName, parentID, properties;
    core::DateTime revised;
    bool standalone = false, visible = true, clearParentMargins = false, isParent = false, fixedOrientation = true;
    PageOrientation orientation = PageOrientation::Portrait;
    bool hasIcon = false;
    QByteArray icon;
};

TReportRow readRow(const db::TDBStatement& q, bool withIcon)
{
    auto f = [&](const char* name) -> const db::TDBValue& { return q.FieldByName(S(name)); };
    TReportRow r;
    r.id = QString::number(f("REPORT_ID").AsInteger());
    r.name = f("REPORTNAME").AsString();
    r.category = f("CATEGORY").AsString();
    r.params = f("PARAMS").AsString();
    r.groupName = f("GROUPNAME").AsString();
    const int parent = f("PARENTREPORT_ID").AsInteger();
    r.parentID = parent != 0 ? QString::number(parent) : QString();
    // Stored as lines; kept as one text with CR LF between them.
    r.properties = f("PROPERTIES").AsString().split(QRegularExpression(S("\r\n|\r|\n"))).join(S("\r\n"));
    r.revised = f("REVISEDDATE").AsDateTime();
    r.standalone = f("STANDALONE").AsBoolean();
    r.visible = f("VISIBLE").AsBoolean();
    r.clearParentMargins = f("CLEARPARENTMARGINS").AsBoolean();
    r.isParent = f("ISPARENTREPORT").AsBoolean();
    r.fixedOrientation = f("FIXED_ORIENTATION").AsBoolean();
    r.orientation = orientationOf(f("ORIENTATION").AsInteger());
    if (withIcon && q.HasField(S("ICON_UPDATED")) && !f("ICON_UPDATED").IsNull()) {
        r.hasIcon = true;
        r.icon = f("ICON").AsBytes();
    }
    return r;
}

void fillReport(TCalculatorReport& t, const TReportRow& r)
{
    t.SetValues(r.id, r.properties, r.name, r.params, r.revised, false, r.standalone, r.groupName, TQARNReportSource::trsDBReport,
                r.visible, r.clearParentMargins, false, r.parentID, r.fixedOrientation, r.orientation, true);
}

QStringList propertyLines(const QString& text) { return text.isEmpty() ? QStringList() : text.split(S("\r\n")); }

QByteArray readResource(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TdmQARNPrint::TdmQARNPrint()
{
    FParams.databasePath = QDir(core::GetProgramDataDir()).filePath(QString::fromLatin1(ReportsDatabaseFileName));
    FParams.sqlDialect = 3;
    FCoverDisclaimer = QString::fromUtf8(readResource(S(":/reports/REPORT_COVER_DISCLAIMER")));
    FCoverImage = readResource(S(":/reports/REPORT_COVER_LOGO"));
}

TdmQARNPrint::~TdmQARNPrint() = default;

void TdmQARNPrint::SetConnection(const settings::ConnectionParams& params)
{
    FConnection.Disconnect();
    FParams = params;
    FParams.sqlDialect = 3;
    FDescription = S("reports database");
    FHasPreviewImages = -1;
}

void TdmQARNPrint::OpenConnection()
{
    if (FConnection.Connected())
        return;
    db::ConnectSupportDatabase(FConnection, FParams, FDescription);
    FHasPreviewImages = -1;
}

bool TdmQARNPrint::UseConnectionSettings(settings::TINIFileConfig& aConfig)
{
    settings::ConnectionParams params = aConfig.ConfigSupportConn(settings::TQARNDBConnType::tdbctReports,
                                                                  QString::fromLatin1(ReportsDatabaseFileName));
    params.sqlDialect = 3;
    const bool changed = !(params == FParams);
    if (changed)
        SetConnection(params);
    FDescription = aConfig.CustomSupportDB(settings::TQARNDBConnType::tdbctReports) ? S("custom reports database connection")
                                                                                    : S("reports database");
    return changed;
}

db::TDBConnection& TdmQARNPrint::Connection()
{
    OpenConnection();
    return FConnection;
}

bool TdmQARNPrint::HasPreviewImages()
{
    if (FHasPreviewImages < 0) {
        OpenConnection();
        db::TDBTransaction tx(FConnection, true);
        db::TDBCursor q(FConnection, &tx,
                        S("select first 1 Rl.RDB$FIELD_NAME\rfrom RDB$relation_fields Rl, RDB$Fields Fl\r"
                          "where Rl.RDB$Field_Source = Fl.RDB$Field_Name\r"
                          "and (Rl.RDB$Base_Field is null) and (Rl.RDB$System_Flag = 0)\r"
                          "and Upper(Rl.RDB$Relation_Name) = 'REPORTS'\r"
                          "and Upper(Rl.RDB$Field_Name) = 'ICON'"));
        q.First();
        FHasPreviewImages = q.Eof() ? 0 : 1;
        q.Close();
        tx.Commit();
    }
    return FHasPreviewImages == 1;
}

settings::TReportsSetup& TdmQARNPrint::ReportSetup() const
{
    if (FReportSetup)
        return *FReportSetup;
    settings::TReportsSetup* setup = ProgramSettings<settings::TReportsSetup>();
    if (!setup)
        throw EReportTemplateError(S("The report settings are not available."));
    return *setup;
}

QString TdmQARNPrint::GetDefaultReportListSQL(bool aFieldsOnly, bool aByCategory)
{
    QString filter;
    if (!core::IsDebugMode())
        filter = S("and Visible = 'T'\r");
    if (aByCategory)
        filter += S(" and Category = :Category\r");
    return S("Select %1\rfrom Reports\rwhere TypeOfReport = :ReportType\rand IsParentReport = 'F'\r%2order by ReportOrder")
        .arg(aFieldsOnly ? S("Report_ID, ReportOrder, Params") : S("*"), filter);
}

void TdmQARNPrint::LoadDBReports(TQARNCalculatorReport& aCalcReport, TPrintWindow* aCalculator, const QString& aReportType,
                                 bool aAllReports)
{
    OpenConnection();
    const bool icons = HasPreviewImages();
    db::TDBTransaction tx(FConnection, true);
    db::TDBCursor q(FConnection, &tx, GetDefaultReportListSQL(false, false));
    q.ParamByName(S("ReportType")).SetAsString(aCalcReport.ReportType.toUpper());
    for (q.First(); !q.Eof(); q.Next()) {
        TReportRow row = readRow(q, icons);
        if (!aAllReports && aCalculator) {
            // The window may name the report after what it shows.
            if (aCalculator->GetEnableReport(aReportType, row.category, row.name, propertyLines(row.properties)) !=
                TQARNReportEnabled::treTrue)
                continue;
        }
        if (row.isParent)
            continue;
        TQARNReportCategory* category = aCalcReport.Categories().ByName(row.category);
        if (!category)
            category = aCalcReport.Categories().Add(row.category);
        fillReport(*category->Reports().Add(), row);
        if (row.hasIcon)
            FReportIcons.Add(row.id, &row.icon, row.orientation);
    }
    q.Close();
    tx.Commit();
}

QByteArray TdmQARNPrint::LoadDBReport(int aReportID, core::DateTime& aRevisedDate)
{
    OpenConnection();
    db::TDBTransaction tx(FConnection, false);
    tx.StartTransaction();
    db::TDBCursor q(FConnection, &tx, S("Select TheReport, RevisedDate from Reports where REPORT_ID = %1").arg(aReportID));
    QByteArray result;
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (rows == 0) {
            result = q.FieldByName(S("THEREPORT")).AsBytes();
            aRevisedDate = q.FieldByName(S("REVISEDDATE")).AsDateTime();
        }
        ++rows;
    }
    q.Close();
    if (rows != 1)
        throw EReportTemplateError(S("Unable to load database report. Report_ID not found [%1, %2]").arg(aReportID).arg(rows));
    tx.Commit();
    return result;
}

void TdmQARNPrint::LoadCustomDisclaimer(TQARNCalculatorReport& aCalcReport, PageOrientation aOrientation)
{
    const settings::TReportsSetup& setup = ReportSetup();
    if (setup.DisclaimerPageInclusion == TDisclaimerPageOption::dpoDoNotShow)
        return;
    OpenConnection();
    const QString id = aOrientation == PageOrientation::Landscape ? kDisclaimerLandscapeID : kDisclaimerPortraitID;
    db::TDBTransaction tx(FConnection, true);
    db::TDBCursor q(FConnection, &tx, S("Select * from Reports where Report_ID = ") + id);
    q.First();
    // Without the fixed template there is no disclaimer page to offer: no empty entries.
    if (q.Eof()) {
        q.Close();
        tx.Commit();
        return;
    }
    const TReportRow row = readRow(q, false);
    q.Close();
    tx.Commit();
    for (int c = 0; c < aCalcReport.Categories().Count(); ++c) {
        TQARNReportCategory* category = aCalcReport.Categories().Items(c);
        if (category->HasStandaloneReports() || !category->HasReports())
            continue;
        TQARNReports& reports = category->Reports();
        TCalculatorReport* r = setup.DisclaimerPageLocation == TDisclaimerPageLocation::dplFirst ? reports.Insert(0) : reports.Add();
        fillReport(*r, row);
        if (setup.DisclaimerPageInclusion == TDisclaimerPageOption::dpoRequired)
            r->Required = true;
    }
}

bool TdmQARNPrint::ReportIDExists(const QString& aReportID)
{
    bool ok = false;
    const int id = aReportID.trimmed().toInt(&ok);
    if (!ok)
        throw EReportTemplateError(S("'%1' is not a valid integer value").arg(aReportID));
    OpenConnection();
    db::TDBTransaction tx(FConnection, false);
    db::TDBCursor q(FConnection, &tx, S("Select count(*) from Reports where Report_ID = :ReportID"));
    q.ParamByName(S("ReportID")).SetAsInteger(id);
    q.First();
    const bool exists = !q.Eof() && q.Field(0).AsInteger() > 0;
    q.Close();
    tx.Commit();
    return exists;
}

bool TdmQARNPrint::ReportHasPreview(const QString& aReportID)
{
    bool ok = false;
    const int id = aReportID.trimmed().toInt(&ok);
    if (!ok || id < 0)
        return QFileInfo::exists(TQARNCustomReports::ThumbnailFileName(aReportID));
    if (!HasPreviewImages())
        return false;
    db::TDBTransaction tx(FConnection, true);
    db::TDBCursor q(FConnection, &tx, S("select Icon_Updated from Reports where Report_ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(id);
    q.First();
    const bool has = !q.Eof() && !q.Field(0).IsNull();
    q.Close();
    tx.Commit();
    return has;
}

void TdmQARNPrint::GetCoverPageInfo(TQARNReportIcons& aCoverIcons, bool aIncludeIcons)
{
    OpenConnection();
    const bool icons = aIncludeIcons && HasPreviewImages();
    db::TDBTransaction tx(FConnection, true);
    db::TDBCursor q(FConnection, &tx,
                    S("Select Report_ID, %1Orientation from Reports where REPORT_ID in (%2, %3)")
                        .arg(icons ? S("Icon, ") : QString(), kCoverPortraitID, kCoverLandscapeID));
    for (q.First(); !q.Eof(); q.Next()) {
        const QByteArray icon = icons ? q.FieldByName(S("ICON")).AsBytes() : QByteArray();
        aCoverIcons.Add(QString::number(q.FieldByName(S("REPORT_ID")).AsInteger()), icons ? &icon : nullptr,
                        orientationOf(q.FieldByName(S("ORIENTATION")).AsInteger()));
    }
    q.Close();
    tx.Commit();
}

std::unique_ptr<TQARNReportIcon> TdmQARNPrint::GetCoverPageProp(const QString& aReportID)
{
    TQARNReportIcons list;
    GetCoverPageInfo(list, false);
    TQARNReportIcon* found = list.GetByID(aReportID);
    if (!found)
        return nullptr;
    auto result = std::make_unique<TQARNReportIcon>(*found);
    return result;
}

core::DateTime TdmQARNPrint::LastUpdated()
{
    try {
        OpenConnection();
        db::TDBTransaction tx(FConnection, true);
        db::TDBCursor q(FConnection, &tx, S("Select Max(RevisedDate) from Reports"));
        q.First();
        const core::DateTime d = q.Eof() || q.Field(0).IsNull() ? core::DateTime() : q.Field(0).AsDateTime();
        q.Close();
        tx.Commit();
        return d;
    } catch (const std::exception&) {
        return core::DateTime();
    }
}

std::unique_ptr<report::JitPipeline> TdmQARNPrint::CreateCoverPipeline()
{
    auto p = std::make_unique<report::JitPipeline>(S("plReportCover"), 99999999);
    using report::FieldKind;
    auto text = [this](const QString& field) -> core::Variant {
        const QString f = field.toLower();
        if (f == QLatin1String("covertitle"))
            return core::Variant(CoverTitle);
        if (f == QLatin1String("coversubtitle"))
            return core::Variant(CoverSubTitle);
        if (f == QLatin1String("showtitle"))
            return core::Variant(ReportSetup().ShowReportTitleOnCover);
        if (f == QLatin1String("showclientinfo"))
            return core::Variant(ShowClientInfoOnCover);
        if (f == QLatin1String("coverdisclaimer"))
            return core::Variant(FCoverDisclaimer);
        if (f == QLatin1String("hasfooterleftimage"))
            return core::Variant(!FCoverImage.isEmpty());
        if (f == QLatin1String("footerleftimageheight") || f == QLatin1String("footerleftimagewidth"))
            return core::Variant(0.0);
        if (f == QLatin1String("hascorpaddress") || f == QLatin1String("hasfooterleftserial") || f == QLatin1String("showcustomcoverimage"))
            return core::Variant(false);
        if (f == QLatin1String("corpaddress") || f == QLatin1String("footerleftserialnumber"))
            return core::Variant(QString());
        return core::Variant();
    };
    p->onGetFieldValue = [text](const QString& field, int) { return text(field); };
    p->addPictureField(S("FooterLeftImage"), [this](int) { return FCoverImage; });
    p->addPictureField(S("CustomCoverImage"), [](int) { return QByteArray(); });
    return p;
}

std::unique_ptr<report::JitPipeline> TdmQARNPrint::CreateCalcMethodConfigPipeline()
{
    auto p = std::make_unique<report::JitPipeline>(S("plCalcMethodConfig"), 1);
    for (const char* field : {"Taxes", "MarginalTaxes", "CTW", "Exclusion", "ROR"})
        p->addField(S(field), report::FieldKind::Boolean, [](int) { return core::Variant(); });
    return p;
}

TdmQARNPrint& dmQARNPrint()
{
    static TdmQARNPrint store;
    static const bool configured = [] {
        store.UseConnectionSettings(settings::INIFileConfig());
        return true;
    }();
    (void)configured;
    return store;
}

} // namespace qarn::reports
