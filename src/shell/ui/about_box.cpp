#include "shell/ui/about_box.h"

#include "core/bug_report_logs.h"
#include "core/command_line.h"
#include "core/date_time.h"
#include "core/file_helpers.h"
#include "core/program_files.h"
#include "core/reporter.h"
#include "core/states.h"
#include "core/text_literal.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/layout_looks.h"
#include "plans/pension_plan_data.h"
#include "plans/store/plan_catalogue.h"
#include "shell/account_name.h"
#include "shell/app_version_log.h"
#include "shell/support_links.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStorageInfo>
#include <QSurfaceFormat>
#include <QSysInfo>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::shell {
namespace {

using qarn::core::S;

// The first "key: value" line of a /proc text whose key is given.
QString procValue(const char* file, const char* key)
{
    QFile f(QString::fromLatin1(file));
    if (!f.open(QIODevice::ReadOnly))
        return S("N/A");
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines)
        if (line.startsWith(key)) {
            const int colon = line.indexOf(':');
            return QString::fromUtf8(line.mid(colon + 1)).trimmed();
        }
    return S("N/A");
}

QString byteSize(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat); }

// The version the system's OpenGL reports through a context of its own; "N/A" without one.
// Each step is noted in the OpenGL log, so a crash inside one is traced in the bug report.
QString openGLVersionText()
{
    // Without a display there is no OpenGL to ask.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || QGuiApplication::platformName() == QLatin1String("minimal"))
        return S("N/A");
    core::TOpenGLLog& log = core::OpenGLLog();
    log.Add(S(">>>>> CreateRenderingContext"));
    QSurfaceFormat format;
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QOpenGLContext context;
    context.setFormat(format);
    if (!context.create())
        return S("N/A");
    log.Add(S("<<<<<< CreateRenderingContext"));
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    log.Add(S(">>>>> ActivateRenderingContext"));
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return S("N/A");
    log.Add(S("<<<<< ActivateRenderingContext"));
    const auto* version = reinterpret_cast<const char*>(context.functions()->glGetString(GL_VERSION));
    const QString text = version ? QString::fromLatin1(version) : S("N/A");
    context.doneCurrent();
    return text;
}

QString shortDate(core::DateTime d) { return d.serial() > 0 ? d.toQDate().toString(S("M/d/yyyy")) : S("N/A"); }

} // namespace

TfrmAboutQARN::TfrmAboutQARN(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("frmAboutQARN"));
    setWindowTitle(S("About Larkspur Income Navigator"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    main_ = scroll;
    auto* inner = new QWidget(scroll);
    body_ = new QVBoxLayout(inner);
    scroll->setWidget(inner);
    row->addWidget(scroll, 1);

    // Beside the information, hidden until asked for: the plan updates and the latest changes.
    planUpdatesGroup_ = new QGroupBox(S("Pension Plan Updates"), this);
    auto* planLayout = new QVBoxLayout(planUpdatesGroup_);
    grdPlanUpdates = new QTableWidget(0, 5, planUpdatesGroup_);
    grdPlanUpdates->setObjectName(S("grdPlanUpdates"));
    grdPlanUpdates->setHorizontalHeaderLabels({S("ID"), S("Plan Category"), S("State"), S("Date Updated"), S("Plan Name")});
    grdPlanUpdates->setColumnHidden(0, true);
    grdPlanUpdates->verticalHeader()->hide();
    grdPlanUpdates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPlanUpdates->horizontalHeader()->setStretchLastSection(true);
    grdPlanUpdates->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdPlanUpdates, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu;
        QAction* showID = menu.addAction(S("Show Plan ID"));
        showID->setCheckable(true);
        showID->setChecked(!grdPlanUpdates->isColumnHidden(0));
        if (menu.exec(grdPlanUpdates->viewport()->mapToGlobal(pos)) == showID)
            grdPlanUpdates->setColumnHidden(0, !showID->isChecked());
    });
    planLayout->addWidget(grdPlanUpdates);
    auto* hidePlans = new QPushButton(S("Close"), planUpdatesGroup_);
    connect(hidePlans, &QPushButton::clicked, this, [this] {
        planUpdatesGroup_->hide();
        main_->show();
    });
    planLayout->addWidget(hidePlans, 0, Qt::AlignRight);
    planUpdatesGroup_->hide();
    row->addWidget(planUpdatesGroup_, 1);
    readmeGroup_ = new QGroupBox(QStringLiteral("Latest %1 Changes").arg(S("LIN")), this);
    auto* readmeLayout = new QVBoxLayout(readmeGroup_);
    memReadme = new QPlainTextEdit(readmeGroup_);
    memReadme->setReadOnly(true);
    readmeLayout->addWidget(memReadme);
    auto* hideReadme = new QPushButton(S("Hide \"Readme.txt\""), readmeGroup_);
    connect(hideReadme, &QPushButton::clicked, this, [this] { HideReadme(); });
    readmeLayout->addWidget(hideReadme, 0, Qt::AlignRight);
    readmeGroup_->hide();
    row->addWidget(readmeGroup_, 1);

    QWidget* program = addSection(S("Pro&gram Information"), true);
    for (const char* c : {"Product Name", "File Name", "Program Date", "Version Number"})
        addValue(program, QString::fromLatin1(c));
    addValue(program, S("Pension File Last Update"))->setProperty("qarnDebugOnly", true);
    setRowVisible(program, S("Pension File Last Update"), false);
    readmeButton_ = new QToolButton(program);
    readmeButton_->setText(S("View Latest Changes (\"Readme.txt\" file)"));
    readmeButton_->setEnabled(QFileInfo::exists(ReadmeFile()));
    connect(readmeButton_, &QToolButton::clicked, this, [this] { ShowReadme(); });
    static_cast<QFormLayout*>(program->layout())->addRow(readmeButton_);
    QWidget* system = addSection(S("S&ystem Information"), false);
    for (const char* c : {"Computer Name", "Available Disk Space", "Login Name", "CPU Speed", "Processor", "Monitor Information",
                          "Physical Memory", "Operating System", "OpenGL Version"})
        addValue(system, QString::fromLatin1(c));
    monitors_ = new QWidget(system);
    monitors_->setObjectName(S("grpMonitors"));
    static_cast<QFormLayout*>(system->layout())->addRow(monitors_);
    QWidget* dbInfo = addSection(S("DB In&formation"), false);
    addValue(dbInfo, S("Connection Info:"));
    addValue(dbInfo, S("Database"));
    QWidget* support = addSection(S("S&upport Information"), false);
    addValue(support, S("Pension Files Last Updated"));
    auto* planUpdates = new QToolButton(support);
    planUpdates->setText(S("View Pension Plan Updates"));
    connect(planUpdates, &QToolButton::clicked, this,
            [this] { core::RunReportingErrors(S("Pension Plan Updates"), [this] { ShowPlanUpdates(); }); });
    static_cast<QFormLayout*>(support->layout())->addRow(planUpdates);
    for (const char* c : {"Tax Files Last Updated", "Tax Tables", "Report Files Last Updated", "Qt Version"})
        addValue(support, QString::fromLatin1(c));
    QWidget* command = addSection(S("Co&mmand Line"), false);
    memCommandLine = new QPlainTextEdit(command);
    memCommandLine->setReadOnly(true);
    memCommandLine->setPlainText(S("Pending..."));
    static_cast<QFormLayout*>(command->layout())->addRow(memCommandLine);
    history_ = addSection(S("&Version History"), false);
    grdVersions = new QTableWidget(0, 4, history_);
    grdVersions->setObjectName(S("grdVersions"));
    grdVersions->setHorizontalHeaderLabels({S("Initial Run Date"), S("App Version"), S("Exe Date"), S("App Type")});
    grdVersions->verticalHeader()->hide();
    grdVersions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    core::ui::KeepColumnsFitted(grdVersions); // run dates whole, not cut at a default 100 px
    auto* historyForm = static_cast<QFormLayout*>(history_->layout());
    historyForm->addRow(new QLabel(S("Application Version History"), history_));
    historyForm->addRow(grdVersions);
    body_->addStretch();
    // The maker's web site and support address, when the program's settings name them.
    const TSupportLinks links = TSupportLinks::Program();
    auto* footer = new QHBoxLayout;
    for (const auto& [text, url] : {std::pair{links.WebSite, links.Page(QString())}, std::pair{links.EMail, links.Mail()}}) {
        if (url.isEmpty())
            continue;
        auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toString().toHtmlEscaped(), text.toHtmlEscaped()), inner);
        link->setOpenExternalLinks(true);
        footer->addWidget(link);
    }
    footer->addStretch();
    body_->addLayout(footer);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu menu;
        menu.addAction(S("&Copy Version Info to Clipboard"), [] { QApplication::clipboard()->setText(core::GetAppVersionText()); });
        menu.exec(mapToGlobal(pos));
    });
}

QString TfrmAboutQARN::ReadmeFile() { return QDir(QCoreApplication::applicationDirPath()).filePath(S("Readme.txt")); }

void TfrmAboutQARN::setRowVisible(QWidget* section, const QString& caption, bool visible)
{
    auto* form = static_cast<QFormLayout*>(section->layout());
    if (auto* label = findChild<QLabel*>(caption))
        form->setRowVisible(label, visible);
}

void TfrmAboutQARN::ShowReadme()
{
    planUpdatesGroup_->hide();
    readmeGroup_->hide();
    QFile file(ReadmeFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    memReadme->setPlainText(QString::fromLocal8Bit(file.readAll()));
    main_->hide();
    readmeGroup_->show();
}

void TfrmAboutQARN::HideReadme()
{
    readmeGroup_->hide();
    main_->show();
}

void TfrmAboutQARN::ShowPlanUpdates()
{
    planUpdatesGroup_->hide();
    readmeGroup_->hide();
    plans::TPensionPlanAbstracts catalogue;
    plans::GetPensionPlans(catalogue, plans::TPensionPlanCountries{plans::TPensionPlanCountry::ppcUS}, true, {}, {}, false);
    static const char* const kCategories[] = {"State", "Regional (Public)", "Federal", "Private", "Generic"};
    grdPlanUpdates->setRowCount(0);
    for (int i = 0; i < catalogue.Count(); ++i) {
        const plans::TPensionPlanAbstract* plan = catalogue.Items(i);
        using C = plans::TPensionPlanCategory;
        if (plan->Category != C::ppcState && plan->Category != C::ppcRegionalPublic && plan->Category != C::ppcPrivate)
            continue;
        const int row = grdPlanUpdates->rowCount();
        grdPlanUpdates->insertRow(row);
        const QStringList cells = {QString::number(plan->PlanID), QString::fromLatin1(kCategories[static_cast<int>(plan->Category)]),
                                   core::StateNameByID(plan->StateID), shortDate(plan->UpdateDateTime.datePart()), plan->PlanName};
        for (int c = 0; c < cells.size(); ++c)
            grdPlanUpdates->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    grdPlanUpdates->resizeColumnsToContents();
    planUpdatesGroup_->show();
}

QWidget* TfrmAboutQARN::addSection(const QString& caption, bool expanded)
{
    auto* toggle = new QToolButton(this);
    toggle->setText(caption);
    toggle->setCheckable(true);
    toggle->setChecked(expanded);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
    toggle->setAutoRaise(true);
    toggle->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinMediumBoldFont));
    auto* section = new QWidget(this);
    auto* form = new QFormLayout(section);
    form->setContentsMargins(24, 0, 0, 8);
    section->setVisible(expanded);
    connect(toggle, &QToolButton::toggled, this, [this, toggle, section](bool on) {
        toggle->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
        section->setVisible(on);
        if (on && section == history_ && grdVersions->rowCount() == 0)
            core::RunReportingErrors(S("Version History"), [this] { LoadVersionHistory(); });
    });
    body_->addWidget(toggle);
    body_->addWidget(section);
    return section;
}

QLabel* TfrmAboutQARN::addValue(QWidget* section, const QString& caption)
{
    auto* value = new QLabel(S("Pending..."), section);
    value->setObjectName(caption);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);
    static_cast<QFormLayout*>(section->layout())->addRow(caption, value);
    return value;
}

QString TfrmAboutQARN::Value(const QString& aCaption) const
{
    auto* label = findChild<QLabel*>(aCaption);
    return label ? label->text() : QString();
}

void TfrmAboutQARN::UpdateControls()
{
    auto set = [this](const char* caption, const QString& text) {
        if (auto* label = findChild<QLabel*>(QString::fromLatin1(caption)))
            label->setText(text);
    };
    set("Product Name", S("Larkspur Income Navigator"));
    set("File Name", QCoreApplication::applicationFilePath());
    set("Program Date", shortDate(core::GetExeFileDate()));
    set("Version Number", core::GetAppVersionText());
    set("Computer Name", QSysInfo::machineHostName());
    const QStorageInfo storage(QDir::homePath());
    set("Available Disk Space", byteSize(storage.bytesAvailable()));
    set("Login Name", LoginAccountName());
    const QString mhz = procValue("/proc/cpuinfo", "cpu MHz");
    set("CPU Speed", mhz == S("N/A") ? mhz : QStringLiteral("%1 MHz").arg(mhz.section(QLatin1Char('.'), 0, 0)));
    set("Processor", procValue("/proc/cpuinfo", "model name"));
    const QList<QScreen*> screens = QGuiApplication::screens();
    QString monitors;
    if (screens.size() < 2 && !screens.isEmpty()) {
        monitors = QStringLiteral("%1 x %2").arg(screens[0]->size().width()).arg(screens[0]->size().height());
    } else {
        monitors = QStringLiteral("Monitor Count %1").arg(screens.size());
        for (int i = 0; i < screens.size(); ++i)
            monitors += QStringLiteral("\r#%1%2: %3 x %4")
                            .arg(i + 1)
                            .arg(screens[i] == QGuiApplication::primaryScreen() ? S(" (Primary) ") : QString())
                            .arg(screens[i]->size().width())
                            .arg(screens[i]->size().height());
    }
    set("Monitor Information", QString(monitors).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    fillMonitors(screens);
    const QString mem = procValue("/proc/meminfo", "MemTotal");
    set("Physical Memory", mem == S("N/A") ? mem : byteSize(mem.section(QLatin1Char(' '), 0, 0).toLongLong() * 1024));
    set("Operating System", QSysInfo::prettyProductName() + S(" (") + QSysInfo::kernelType() + S(" ") + QSysInfo::kernelVersion() + S(")"));
    set("Qt Version", QString::fromLatin1(qVersion()));
    set("OpenGL Version", openGLVersionText());
    const QString age = core::IsDebugMode() && FPensionFileDate.serial() > 0
                            ? ElapsedTimeText(core::DateTime::fromQDateTime(QDateTime::currentDateTime()).serial() -
                                              FPensionFileDate.serial())
                            : QString();
    set("Pension File Last Update", age);
    if (auto* label = findChild<QLabel*>(S("Pension File Last Update")))
        setRowVisible(label->parentWidget(), S("Pension File Last Update"), !age.isEmpty());
    readmeButton_->setEnabled(QFileInfo::exists(ReadmeFile()));
    QStringList lines;
    const QStringList args = QCoreApplication::arguments();
    for (int i = 0; i < args.size(); ++i)
        lines << QStringLiteral("#%1: %2").arg(i).arg(args[i]);
    memCommandLine->setPlainText(lines.join(QLatin1Char('\n')));
    memCommandLine->setFixedHeight(memCommandLine->fontMetrics().lineSpacing() * (static_cast<int>(lines.size()) + 1) + 12);
}

void TfrmAboutQARN::fillMonitors(const QList<QScreen*>& aScreens)
{
    // Rebuilt at every refresh: screens come and go while the program runs.
    qDeleteAll(monitors_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete monitors_->layout();
    auto* layout = new QVBoxLayout(monitors_);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(S("Monitors"), monitors_);
    heading->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinSubHeader));
    layout->addWidget(heading);
    for (int i = 0; i < aScreens.size(); ++i) {
        const QScreen* screen = aScreens[i];
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(S("Monitor #: ") + QString::number(i + 1), monitors_);
        caption->setObjectName(S("lblMonitor%1").arg(i + 1));
        row->addWidget(caption, 0, Qt::AlignLeft | Qt::AlignTop);
        row->addSpacing(24);
        auto* lines = new QLabel(QStringLiteral("Dimensions: %1 x %2\nPixels per Inch: %3")
                                     .arg(screen->size().width())
                                     .arg(screen->size().height())
                                     .arg(qRound(screen->logicalDotsPerInch())),
                                 monitors_);
        lines->setObjectName(S("lblMonitorLines%1").arg(i + 1));
        lines->setAlignment(Qt::AlignRight);
        row->addWidget(lines, 0, Qt::AlignRight | Qt::AlignTop);
        row->addStretch(1);
        layout->addLayout(row);
    }
}

void TfrmAboutQARN::SetDBInfo(const QString& aConnection, const QString& aText)
{
    if (auto* label = findChild<QLabel*>(S("Connection Info:")))
        label->setText(aConnection);
    if (auto* label = findChild<QLabel*>(S("Database")))
        label->setText(aText);
}

void TfrmAboutQARN::SetPensionFileUpdated(core::DateTime aDate)
{
    if (auto* l = findChild<QLabel*>(S("Pension Files Last Updated")))
        l->setText(shortDate(aDate));
}

void TfrmAboutQARN::SetTaxFileUpdated(core::DateTime aDate)
{
    if (auto* l = findChild<QLabel*>(S("Tax Files Last Updated")))
        l->setText(shortDate(aDate));
}

void TfrmAboutQARN::SetTaxSetLabel(const QString& aLabel)
{
    if (auto* l = findChild<QLabel*>(S("Tax Tables")))
        l->setText(aLabel);
}

void TfrmAboutQARN::SetReportFileUpdated(core::DateTime aDate)
{
    if (auto* l = findChild<QLabel*>(S("Report Files Last Updated")))
        l->setText(shortDate(aDate));
}

void TfrmAboutQARN::LoadVersionHistory()
{
    grdVersions->setRowCount(0);
    if (!FDB)
        return;
    TAppVersions versions;
    GetAppVersionLog(*FDB, versions);
    grdVersions->setRowCount(static_cast<int>(versions.size()));
    for (int r = 0; r < static_cast<int>(versions.size()); ++r) {
        const TAppVersion& v = versions[static_cast<std::size_t>(r)];
        const QStringList cells = {v.FirstRunDate.toQDateTime().toString(S("M/d/yyyy h:mm AP")), v.AppVersion,
                                   v.ExeDate.datePart().toQDate().toString(S("M/d/yyyy")), v.AppType};
        for (int c = 0; c < 4; ++c)
            grdVersions->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    const int rows = std::clamp(static_cast<int>(versions.size()), 2, 6);
    grdVersions->setFixedHeight(grdVersions->horizontalHeader()->height() + rows * grdVersions->verticalHeader()->defaultSectionSize() + 4);
}

} // namespace qarn::shell
