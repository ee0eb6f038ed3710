#include "clients/ui/employer_editor.h"

#include "clients/employer/employer_schedules.h"
#include "clients/employer/state_wage_rule.h"
#include "clients/employer_editor_rules.h"
#include "clients/employer_store.h"
#include "clients/text_column_widths.h"
#include "clients/ui/employer_file_dialogs.h"
#include "core/clock.h"
#include "core/name_compare.h"
#include "core/name_tables.h"
#include "core/startup_hooks.h"
#include "core/stop_without_questions.h"
#include "core/string_list.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/help_context.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_background.h"
#include "db/stored/shared_db_access.h"
#include "plans/custom_pension_plans.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan.h"
#include "plans/pension_plan_data.h"
#include "plans/plan_pick_lists.h"
#include "plans/store/plan_catalogue.h"
#include "plans/ui/custom_pension_plans_window.h"
#include "plans/vocabulary/retire_fund_types.h"
#include "settings/config_registry.h"
#include "settings/employer_setup.h"
#include "settings/pension_config.h"
#include "settings/qualified_plans_setup.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::clients {

namespace {

const QString kEditorCaption = QStringLiteral("Employer File Editor");

std::function<std::vector<std::pair<int, QString>>()>& stateTableSource()
{
    static std::function<std::vector<std::pair<int, QString>>()> source;
    return source;
}

QDoubleSpinBox* number(QWidget* parent, const char* name, double max, int decimals, const QString& prefix = {}, const QString& suffix = {})
{
    auto* s = new QDoubleSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(0, max);
    s->setDecimals(decimals);
    s->setPrefix(prefix);
    s->setSuffix(suffix);
    return s;
}
QDoubleSpinBox* percent(QWidget* parent, const char* name, double max) { return number(parent, name, max, 4, {}, QStringLiteral("%")); }
QDoubleSpinBox* money(QWidget* parent, const char* name, double max = 999999.99)
{
    return number(parent, name, max, 2, QStringLiteral("$"));
}

QComboBox* combo(QWidget* parent, const char* name, std::initializer_list<std::pair<QString, int>> items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    for (const auto& [text, value] : items)
        c->addItem(text, value);
    return c;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

void setData(QComboBox* c, int value)
{
    const int i = c->findData(value);
    c->setCurrentIndex(i);
}

int dataOf(const QComboBox* c, int fallback = 0) { return c->currentIndex() < 0 ? fallback : c->currentData().toInt(); }

} // namespace

QString TfrmEmployer::ClassDescription()
{
    return QStringLiteral("Employer File Editor can create and edit employer files used by the Paycheck Calculator.");
}

std::vector<std::pair<int, QString>> TfrmEmployer::StateTables()
{
    if (!stateTableSource())
        return {};
    auto tables = stateTableSource()();
    std::sort(tables.begin(), tables.end(),
              [](const auto& a, const auto& b) { return a.second.compare(b.second, Qt::CaseInsensitive) < 0; });
    return tables;
}

void TfrmEmployer::SetStateTableSource(std::function<std::vector<std::pair<int, QString>>()> aSource)
{
    core::NoteStartupHook("TfrmEmployer::SetStateTableSource", bool(aSource));
    stateTableSource() = std::move(aSource);
}

TfrmEmployer::TfrmEmployer(db::TDBAccess& aDB, QWidget* aOwner)
    : core::TQARNBaseForm(aOwner, Qt::Dialog), FDB(aDB), FStore(std::make_unique<TdmEmployer>(aDB)),
      FSimpleLocalTax(std::make_unique<TEmployerLocalTax>(TEmployerLocalTax::TNotifyEvent{}, 0))
{
    ++FLoadingDepth;
    setObjectName(QStringLiteral("frmEmployer"));
    setWindowTitle(kEditorCaption);
    if (settings::TConfig* config = settings::Config())
        FSetup = config->GetAs<settings::TEmployerSetup>(QStringLiteral("Employer"));
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout();
    auto tool = [&](QToolButton*& b, const char* name, const char* caption, QKeySequence key, std::function<void()> run) {
        b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(QString::fromUtf8(caption));
        b->setShortcut(key);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(b, &QToolButton::clicked, this, std::move(run));
        toolbar->addWidget(b);
    };
    tool(btnLoad, "actLoad", "&Load", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { LoadEmployerFile(); });
    tool(btnSave, "actSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveEmployerFile(); });
    tool(btnNew, "actNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewEmployerFile(); });
    tool(btnRename, "actRename", "&Rename", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { RenameEmployerFile(); });
    tool(btnDelete, "actDelete", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { DeleteEmployerFile(); });
    toolbar->addStretch();
    layout->addLayout(toolbar);

    auto* header = new QHBoxLayout();
    header->addWidget(new QLabel(QStringLiteral("Employer Name"), this));
    lliERName = new QLabel(this);
    lliERName->setObjectName(QStringLiteral("lliERName"));
    lliERName->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinHeader));
    header->addWidget(lliERName, 1);
    header->addWidget(new QLabel(QStringLiteral("Editor Mode:"), this));
    lrbSimple = new QRadioButton(QStringLiteral("Simple"), this);
    lrbSimple->setObjectName(QStringLiteral("lrbSimple"));
    lrbAdvanced = new QRadioButton(QStringLiteral("Advanced"), this);
    lrbAdvanced->setObjectName(QStringLiteral("lrbAdvanced"));
    header->addWidget(lrbSimple);
    header->addWidget(lrbAdvanced);
    layout->addLayout(header);
    for (QRadioButton* r : {lrbSimple, lrbAdvanced})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (FLoadingDepth)
                return;
            if (IsAdvancedMode())
                updateTaxEditorList();
            else
                updateActiveTaxEditor();
            UpdateControls();
            DataChanged();
        });

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("lgMainTab"));
    // Every page's tab in sight: the window widens to the tab row rather than scroll it.
    pages_->setUsesScrollButtons(false);
    layout->addWidget(pages_, 1);
    buildVisibleFields();
    buildRetirePlans();
    buildTaxation();
    buildPension();
    buildSummerPay();
    buildMisc();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int aIndex) {
        // Help topics by the page's place in the page group, hidden pages counted.
        static const int kTopics[] = {34300, 1040, 93900, 11900, 51200, 44300};
        core::SetHelpContext(this, aIndex >= 0 && aIndex < 6 ? kTopics[aIndex] : 11800);
        if (pages_->currentWidget() == lgSummerPay && FLoadingDepth == 0)
            UpdateControls();
        if (pages_->currentWidget() == lgMisc) {
            updateSchedule();
            curCheckNumber->setMaximum(std::max(1, spnPayPerYear->value()));
        }
        if (pages_->currentWidget() == lgPensionPlan && IsAdvancedMode())
            updateTaxEditorList();
    });

    auto* footer = new QHBoxLayout();
    footer->addStretch();
    auto* btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    footer->addWidget(btnClose);
    layout->addLayout(footer);
    tmrUpdateSize = new QTimer(this);
    tmrUpdateSize->setSingleShot(true);
    tmrUpdateSize->setInterval(25);
    connect(tmrUpdateSize, &QTimer::timeout, this, [this] { updateSize(); });
    LoadCustomPensionPlanList();
    LoadPensionPlanList();
    core::SetHelpContext(this, 11800);
    resize(642, 691);
    FLoadingDepth = 0;
}

void TfrmEmployer::beginLayoutUpdate()
{
    if (FLayoutUpdates++ == 0)
        setUpdatesEnabled(false);
    QTimer::singleShot(0, this, [this] { endLayoutUpdate(); });
}

void TfrmEmployer::endLayoutUpdate()
{
    if (FLayoutUpdates == 0 || --FLayoutUpdates > 0)
        return;
    setUpdatesEnabled(true);
    ++FLayoutPasses;
    if (QLayout* l = layout()) {
        l->activate();
        const int content = std::max(l->sizeHint().width(), l->minimumSize().width()) + 5;
        if (content > width())
            resize(content, height());
    }
    tmrUpdateSize->start();
}

void TfrmEmployer::updateSize()
{
    tmrUpdateSize->stop();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen && frameGeometry().height() > screen->availableGeometry().height()) {
        resize(width(), screen->availableGeometry().height() - (frameGeometry().height() - height()));
        move(x(), screen->availableGeometry().top());
    }
    // Centred over the main window, when there is one.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        move(owner->x() + (owner->width() - width()) / 2, owner->y() + (owner->height() - height()) / 2);
}

TfrmEmployer::~TfrmEmployer()
{
    if (FSetup && FCurrentEmployerID > 0)
        FSetup->LastERFile = FCurrentEmployerID;
}

QCheckBox* TfrmEmployer::visibleBox(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = check(parent, name, caption);
    connect(box, &QCheckBox::clicked, this, [this, box] {
        if (FLoadingDepth)
            return;
        DataChanged();
        UpdateControls();
        if (box == FShow[7])
            syncLocalTaxCount();
    });
    return box;
}

void TfrmEmployer::buildVisibleFields()
{
    lgVisibleFields = new QWidget(pages_);
    lgVisibleFields->setObjectName(QStringLiteral("lgVisibleFields"));
    auto* l = new QVBoxLayout(lgVisibleFields);
    auto* intro = new QLabel(
        QStringLiteral("Certain Paycheck data fields (e.g. Summer Pay) of an Employer may not be relevant. To hide fields in the "
                       "Paycheck calculator (and disable them in the Employer File Editor), uncheck the non-relevant fields below."),
        lgVisibleFields);
    intro->setWordWrap(true);
    l->addWidget(intro);
    auto group = [&](const QString& caption, std::initializer_list<std::tuple<int, const char*, const char*>> boxes) {
        auto* g = new QGroupBox(caption, lgVisibleFields);
        auto* gl = new QVBoxLayout(g);
        for (const auto& [id, name, text] : boxes) {
            FShow[id] = visibleBox(name, QString::fromUtf8(text), g);
            gl->addWidget(FShow[id]);
        }
        l->addWidget(g);
        return g;
    };
    auto* plans = group(QStringLiteral("Retirement Plans"),
                        {{10, "lcbShowTSARoth", "Primary Qualified Plan has a Roth Account"},
                         {4, "lcbShow457", "Secondary (alternative) Qualified Plan"},
                         {11, "lcbShow457Roth", "Secondary (alternative) Qualified Plan includes a Roth account"},
                         {5, "lcbShowPensionPlan", " Employer Sponsored (Pre-defined) Retirement Plan "}});
    auto* rothNote = new QLabel(
        QStringLiteral("<b>Note About Roth Accounts</b><br>Roth accounts are only available if the selected qualified plan type "
                       "(on the \"Retirement Plans\" tab) is a \"403(b)\", \"TSA\" or \"401(k)\" account."),
        plans);
    rothNote->setWordWrap(true);
    plans->layout()->addWidget(rothNote);
    group(QStringLiteral("Taxation"), {{9, "lcbShowFICA", "FICA"},
                                       {7, "lcbShowLocalTaxes", "Local && Other Payroll Withholding Taxes"},
                                       {6, "lcbShowStateTaxes", "State Withholding Taxes"}});
    group(QStringLiteral("Other Items"), {{12, "lcbShowNonTaxableIncome", "Non-Taxable Income"},
                                          {3, "lcbShowSec125", "Section 125"},
                                          {2, "lcbShowSummerPay", "Summer Pay"},
                                          {1, "lcbShowAddPay", "Additional Pay"},
                                          {8, "lcbShowAfterTaxDeduct", "After Tax Deductions"}});
    FShow[12]->hide();
    l->addStretch();
    pages_->addTab(lgVisibleFields, QStringLiteral("Visible Fields"));
}

void TfrmEmployer::buildRetirePlans()
{
    lgRetirePlans = new QWidget(pages_);
    lgRetirePlans->setObjectName(QStringLiteral("lgRetirePlans"));
    auto* outer = new QVBoxLayout(lgRetirePlans);
    auto* grid = new QGridLayout();
    outer->addLayout(grid);
    auto* primaryHeader = new QLabel(QStringLiteral("Primary"), lgRetirePlans);
    lblSecondaryHeader = new QLabel(QStringLiteral("Secondary"), lgRetirePlans);
    for (QLabel* h : {primaryHeader, lblSecondaryHeader})
        h->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinHeader));
    grid->addWidget(primaryHeader, 0, 1);
    grid->addWidget(lblSecondaryHeader, 0, 2);
    int row = 1;
    auto addRow = [&](const QString& label, QWidget* a, QWidget* b) {
        grid->addWidget(new QLabel(label, lgRetirePlans), row, 0);
        if (a)
            grid->addWidget(a, row, 1);
        if (b)
            grid->addWidget(b, row, 2);
        ++row;
    };
    auto header = [&](const QString& text) {
        auto* h = new QLabel(text, lgRetirePlans);
        h->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinSubHeader));
        grid->addWidget(h, row++, 0, 1, 3);
        return h;
    };
    settings::TQualifiedPlansSetup* hidden = settings::Config() ? settings::Config()->GetAs<settings::TQualifiedPlansSetup>(
                                                                      QStringLiteral("QualifedPlans"))
                                                                : nullptr;
    const char* suffix[2] = {"TSA", "457"};
    for (int s = 0; s < 2; ++s) {
        icbType[s] = new QComboBox(lgRetirePlans);
        icbType[s]->setObjectName(QStringLiteral("icb%1Type").arg(QLatin1String(suffix[s])));
        const auto& registry = plans::RetireFunds();
        for (int i = 0; i < registry.Count(); ++i) {
            const auto* f = registry.Items(i);
            if (f->AllowedAsERAct() && !(hidden && hidden->HiddenPlanIDs().ValueExists(f->ID())))
                icbType[s]->addItem(f->FundName(), f->ID());
        }
        icbType[s]->setMaxVisibleItems(std::max(1, icbType[s]->count()));
        auto* customCell = new QWidget(lgRetirePlans);
        auto* cl = new QHBoxLayout(customCell);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(2);
        icbCustomPlan[s] = new QComboBox(customCell);
        icbCustomPlan[s]->setObjectName(QStringLiteral("icbCustom%1Plan").arg(QLatin1String(suffix[s])));
        icbCustomPlan[s]->installEventFilter(this);
        btnEditCustomPlan[s] = new QToolButton(customCell);
        btnEditCustomPlan[s]->setObjectName(QStringLiteral("btnEditCustom%1Plan").arg(QLatin1String(suffix[s])));
        btnEditCustomPlan[s]->setText(QStringLiteral("Edit..."));
        btnEditCustomPlan[s]->setToolTip(QStringLiteral("Edit the custom retirement plan"));
        cl->addWidget(icbCustomPlan[s], 1);
        cl->addWidget(btnEditCustomPlan[s]);
        connect(btnEditCustomPlan[s], &QToolButton::clicked, this, [this, s] {
            icbCustomPlan[s]->setFocus();
            EditCustomPensionPlan();
        });
        connect(icbCustomPlan[s], &QComboBox::currentIndexChanged, this, [this] { changedAndRefresh(); });
        icbEEMethod[s] = combo(lgRetirePlans, s ? "icbEE457Method" : "icbEETSAMethod",
                               {{QStringLiteral("Dollar Value"), 0}, {QStringLiteral("Percent of Paycheck"), 1}});
        curMatchPercent[s] = percent(lgRetirePlans, s ? "curER457MatchPercent" : "curERTSAMatchPercent", 400);
        curMaxPercent[s] = percent(lgRetirePlans, s ? "curER457MaxPercent" : "curERTSAMaxPercent", 100);
        curMaxDollar[s] = money(lgRetirePlans, s ? "curER457MaxDollar" : "curERTSAMaxDollar");
        curPercentContrib[s] = percent(lgRetirePlans, s ? "curER457PercentContrib" : "curERTSAPercentContrib", 100);
        curDollarContrib[s] = money(lgRetirePlans, s ? "curER457DollarContrib" : "curERTSADollarContrib");
        icbRothMethod[s] = combo(lgRetirePlans, s ? "icbEE457RothMethod" : "icbEETSARothMethod",
                                 {{QStringLiteral("Dollar Value"), 0}, {QStringLiteral("Percent of Paycheck"), 1}});
        icbRothMatches[s] = combo(lgRetirePlans, s ? "icbERMatchesEE457Roth" : "icbERMatchesEETSARoth",
                                  {{QStringLiteral("No"), 0}, {QStringLiteral("Yes"), 1}});
        for (QComboBox* c : {icbType[s], icbEEMethod[s], icbRothMethod[s], icbRothMatches[s]})
            connect(c, &QComboBox::currentIndexChanged, this, [this] { changedAndRefresh(); });
        for (QDoubleSpinBox* d : {curMatchPercent[s], curMaxPercent[s], curMaxDollar[s], curPercentContrib[s], curDollarContrib[s]})
            connect(d, &QDoubleSpinBox::editingFinished, this, [this, d] {
                if (d->property("lastValue").toDouble() != d->value()) {
                    d->setProperty("lastValue", d->value());
                    changed();
                }
            });
    }
    auto rowOf = [&](const QString& label, QWidget* a, QWidget* b, QWidget* enabledBy0, QWidget* enabledBy1) {
        auto* l = new QLabel(label, lgRetirePlans);
        grid->addWidget(l, row, 0);
        if (a)
            grid->addWidget(a, row, 1);
        if (b)
            grid->addWidget(b, row, 2);
        ++row;
        FPlanRowLabels.push_back({l, {enabledBy0, enabledBy1}});
    };
    auto headerOf = [&](const QString& text, QWidget* enabledBy0, QWidget* enabledBy1) {
        QLabel* h = header(text);
        FPlanRowLabels.push_back({h, {enabledBy0, enabledBy1}});
        return h;
    };
    addRow(QStringLiteral("Qualified Plan Type"), icbType[0], icbType[1]);
    rowOf(QStringLiteral("Custom Retirement Plan:"), icbCustomPlan[0]->parentWidget(), icbCustomPlan[1]->parentWidget(), icbCustomPlan[0],
          icbCustomPlan[1]);
    rowOf(QStringLiteral("Employee Pre-Tax Contributions Method:"), icbEEMethod[0], icbEEMethod[1], icbEEMethod[0], icbEEMethod[1]);
    headerOf(QStringLiteral("Employer Matching"), curMatchPercent[0], curMatchPercent[1]);
    rowOf(QStringLiteral("Percent Matching"), curMatchPercent[0], curMatchPercent[1], curMatchPercent[0], curMatchPercent[1]);
    rowOf(QStringLiteral("Maximum Percent Match"), curMaxPercent[0], curMaxPercent[1], curMaxPercent[0], curMaxPercent[1]);
    rowOf(QStringLiteral("Maximum Dollar per Paycheck"), curMaxDollar[0], curMaxDollar[1], curMaxDollar[0], curMaxDollar[1]);
    headerOf(QStringLiteral("Employer Contributions"), curPercentContrib[0], curPercentContrib[1]);
    rowOf(QStringLiteral("Percent Contribution:"), curPercentContrib[0], curPercentContrib[1], curPercentContrib[0], curPercentContrib[1]);
    rowOf(QStringLiteral("Dollar Contribution per Paycheck:"), curDollarContrib[0], curDollarContrib[1], curDollarContrib[0],
          curDollarContrib[1]);
    lblRothHeader = headerOf(QStringLiteral("Roth Contributions"), icbRothMethod[0], icbRothMethod[1]);
    FInclude[10] = check(lgRetirePlans, "lcbIncludeTSARoth", QStringLiteral("Include a Roth Account"));
    grid->addWidget(FInclude[10], row++, 1);
    QWidget::setTabOrder(curDollarContrib[0], FInclude[10]); // Tab takes it where it shows, above the Roth rows
    connect(FInclude[10], &QCheckBox::clicked, this, [this] {
        if (FLoadingDepth)
            return;
        UpdateControls();
        DataChanged();
    });
    rowOf(QStringLiteral("Employee Roth Contribution Method"), icbRothMethod[0], icbRothMethod[1], icbRothMethod[0], icbRothMethod[1]);
    rowOf(QStringLiteral("Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account"), icbRothMatches[0],
          icbRothMatches[1], icbRothMethod[0], icbRothMethod[1]);
    FPlanRowLabels.back().first->setObjectName(QStringLiteral("lliRothERMatchesEEContrib"));
    FPlanRowLabels.back().first->setWordWrap(true);
    auto* note = new QLabel(
        QStringLiteral("<b>Note</b><br>If the maximum percent and/or dollar values are not relevant, set the respective value(s) to zero."),
        lgRetirePlans);
    note->setWordWrap(true);
    outer->addWidget(note);
    outer->addStretch();
    QWidget* secondary[] = {lblSecondaryHeader, icbType[1],           icbCustomPlan[1]->parentWidget(),
                            icbEEMethod[1],     curMatchPercent[1],   curMaxPercent[1],
                            curMaxDollar[1],    curPercentContrib[1], curDollarContrib[1],
                            icbRothMethod[1],   icbRothMatches[1]};
    std::copy(std::begin(secondary), std::end(secondary), secondaryColumn);
    pages_->addTab(lgRetirePlans, QStringLiteral("Retirement Plans"));
}

void TfrmEmployer::buildTaxation()
{
    lgTaxation = new QWidget(pages_);
    lgTaxation->setObjectName(QStringLiteral("lgTaxation"));
    auto* outer = new QVBoxLayout(lgTaxation);
    auto* top = new QHBoxLayout();
    spnPayPerYear = new QSpinBox(lgTaxation);
    spnPayPerYear->setObjectName(QStringLiteral("spnPayPerYear"));
    spnPayPerYear->setRange(1, 52);
    spnPayPerYear->setValue(52);
    icbWithholindgTable = new QComboBox(lgTaxation);
    icbWithholindgTable->setObjectName(QStringLiteral("icbWithholindgTable"));
    for (int i = 0; i < 7; ++i)
        icbWithholindgTable->addItem(core::NameOf(core::WithholdingTableNames, static_cast<core::TWithholdingTable>(i)), i);
    spnNumLocalTaxes = new QSpinBox(lgTaxation);
    spnNumLocalTaxes->setObjectName(QStringLiteral("spnNumLocalTaxes"));
    spnNumLocalTaxes->setRange(0, 9);
    top->addWidget(new QLabel(QStringLiteral("# of Paychecks per Year:"), lgTaxation));
    top->addWidget(spnPayPerYear);
    top->addWidget(new QLabel(QStringLiteral("Withholding Tax Table:"), lgTaxation));
    top->addWidget(icbWithholindgTable);
    numLocalRow = new QWidget(lgTaxation);
    auto* nl = new QHBoxLayout(numLocalRow);
    nl->setContentsMargins(0, 0, 0, 0);
    nl->addWidget(new QLabel(QStringLiteral("Number of Local Taxes:"), numLocalRow));
    nl->addWidget(spnNumLocalTaxes);
    top->addWidget(numLocalRow);
    top->addStretch();
    outer->addLayout(top);
    connect(spnPayPerYear, &QSpinBox::editingFinished, this, [this] {
        if (FLoadingDepth || spnPayPerYear->property("lastValue").toInt() == spnPayPerYear->value())
            return;
        spnPayPerYear->setProperty("lastValue", spnPayPerYear->value());
        UpdateCustomPaySchedule();
    });
    connect(icbWithholindgTable, &QComboBox::currentIndexChanged, this, [this] { changedAndRefresh(); });
    connect(spnNumLocalTaxes, &QSpinBox::valueChanged, this, [this] {
        if (FLoadingDepth)
            return;
        DataChanged();
        syncLocalTaxCount();
        updateTaxEditorList();
        UpdateControls();
    });

    auto* config = new QGroupBox(QStringLiteral("Tax Configuration"), lgTaxation);
    auto* cl = new QHBoxLayout(config);
    leftTaxColumn = new QWidget(config);
    auto* left = new QVBoxLayout(leftTaxColumn);
    left->setContentsMargins(0, 0, 0, 0);
    lbxTaxEditors = new QListWidget(leftTaxColumn);
    lbxTaxEditors->setObjectName(QStringLiteral("lbxTaxEditors"));
    left->addWidget(lbxTaxEditors, 1);
    auto* localButtons = new QGroupBox(QStringLiteral("Local Taxes"), leftTaxColumn);
    auto* lb = new QHBoxLayout(localButtons);
    btnLocalTaxAdd = new QPushButton(QStringLiteral("Add"), localButtons);
    btnLocalTaxAdd->setObjectName(QStringLiteral("btnLocalTaxAdd"));
    btnLocalTaxDelete = new QPushButton(QStringLiteral("Delete"), localButtons);
    btnLocalTaxDelete->setObjectName(QStringLiteral("btnLocalTaxDelete"));
    lb->addWidget(btnLocalTaxAdd);
    lb->addWidget(btnLocalTaxDelete);
    left->addWidget(localButtons);
    cl->addWidget(leftTaxColumn);
    connect(btnLocalTaxAdd, &QPushButton::clicked, this, [this] { AddLocalTaxEditor(true); });
    connect(btnLocalTaxDelete, &QPushButton::clicked, this, [this] { DeleteActiveLocalTaxEditor(); });
    connect(lbxTaxEditors, &QListWidget::currentRowChanged, this, [this] {
        if (FLoadingDepth)
            return;
        updateActiveTaxEditor();
        UpdateControls();
    });

    auto* right = new QVBoxLayout();
    cl->addLayout(right, 1);
    grpFICA = new QGroupBox(QStringLiteral("FICA && Medicare"), config);
    auto* fl = new QFormLayout(grpFICA);
    lcbUseDefaultFICAMedicareRates = check(grpFICA, "lcbUseDefaultFICAMedicareRates",
                                           QStringLiteral("Use the Default FICA && Medicare Rate (Configured in Setup/System/Employer)"));
    auto* btnEditFICAMedSetup = new QToolButton(grpFICA);
    btnEditFICAMedSetup->setObjectName(QStringLiteral("btnEditFICAMedSetup"));
    btnEditFICAMedSetup->setText(QStringLiteral("..."));
    connect(btnEditFICAMedSetup, &QToolButton::clicked, this, [this] {
        if (OnEditSetupPage)
            OnEditSetupPage(this, QStringLiteral("Employer"), QString());
    });
    auto* useRow = new QHBoxLayout();
    useRow->addWidget(lcbUseDefaultFICAMedicareRates);
    useRow->addWidget(btnEditFICAMedSetup);
    fl->addRow(useRow);
    curFICA = percent(grpFICA, "curFICA", 20);
    curMedicare = percent(grpFICA, "curMedicare", 10);
    fl->addRow(QStringLiteral("FICA:"), curFICA);
    fl->addRow(QStringLiteral("Medicare:"), curMedicare);
    right->addWidget(grpFICA);
    grpAddIncome = new QGroupBox(QStringLiteral("Additional Income"), config);
    auto* al = new QFormLayout(grpAddIncome);
    lcbAddIncomeRetire = check(grpAddIncome, "lcbAddIncomeRetire", QStringLiteral("Subject to Retirement Contributions"));
    lcbAddIncomeFICA = check(grpAddIncome, "lcbAddIncomeFICA", QStringLiteral("Subject to FICA && Medicare"));
    lcbAddIncomeTaxes = check(grpAddIncome, "lcbAddIncomeTaxes", QStringLiteral("Subject to Federal, State && Local Taxes"));
    for (QCheckBox* c : {lcbAddIncomeRetire, lcbAddIncomeFICA, lcbAddIncomeTaxes})
        al->addRow(c);
    curAddIncomeFedTax = percent(grpAddIncome, "curAddIncomeFedTax", 100);
    curAddIncomeStateTax = percent(grpAddIncome, "curAddIncomeStateTax", 100);
    curAddIncomeLocalTax = percent(grpAddIncome, "curAddIncomeLocalTax", 100);
    al->addRow(QStringLiteral("Federal Tax:"), curAddIncomeFedTax);
    al->addRow(QStringLiteral("State Tax:"), curAddIncomeStateTax);
    al->addRow(QStringLiteral("Local Tax:"), curAddIncomeLocalTax);
    right->addWidget(grpAddIncome);
    connect(lcbUseDefaultFICAMedicareRates, &QCheckBox::clicked, this, [this] { changedAndRefresh(); });
    connect(lcbAddIncomeTaxes, &QCheckBox::clicked, this, [this] { changedAndRefresh(); });
    for (QCheckBox* c : {lcbAddIncomeRetire, lcbAddIncomeFICA})
        connect(c, &QCheckBox::clicked, this, [this] { changed(); });
    for (QDoubleSpinBox* d : {curFICA, curMedicare, curAddIncomeFedTax, curAddIncomeStateTax, curAddIncomeLocalTax})
        connect(d, &QDoubleSpinBox::editingFinished, this, [this, d] {
            if (d->property("lastValue").toDouble() != d->value()) {
                d->setProperty("lastValue", d->value());
                changed();
            }
        });

    grpState = new QGroupBox(QStringLiteral("State Withholding Taxes"), config);
    auto* sl = new QFormLayout(grpState);
    FInclude[6] = check(grpState, "lcbIncludeStateWithholdingTaxes", QStringLiteral("Include State Withholding Taxes"));
    sl->addRow(FInclude[6]);
    icbStateTable = new QComboBox(grpState);
    icbStateTable->setObjectName(QStringLiteral("icbStateTable"));
    for (const auto& [id, name] : StateTables())
        icbStateTable->addItem(name, id);
    sl->addRow(QStringLiteral("State Withholding Tax Table:"), icbStateTable);
    lcbRoundStateTaxes = check(grpState, "lcbRoundStateTaxes", QStringLiteral("Round State Taxes to Nearest Dollar"));
    sl->addRow(lcbRoundStateTaxes);
    auto* stateAfterGroup = new QGroupBox(QStringLiteral("State Taxes Calculated After Subtracting..."), grpState);
    auto* sal = new QHBoxLayout(stateAfterGroup);
    const char* afterNames[4] = {"Section 125", "TSA", "457", "Pension Plan"};
    for (int i = 0; i < 4; ++i) {
        stateAfter[i] = check(stateAfterGroup, QStringLiteral("lcbStateAfter%1").arg(i).toLatin1().constData(),
                              QString::fromLatin1(afterNames[i]));
        sal->addWidget(stateAfter[i]);
        connect(stateAfter[i], &QCheckBox::clicked, this, [this] { changed(); });
    }
    sl->addRow(stateAfterGroup);
    right->addWidget(grpState);
    connect(FInclude[6], &QCheckBox::clicked, this, [this] { changedAndRefresh(); });
    connect(icbStateTable, &QComboBox::activated, this, [this] { stateTableChosen(); });
    connect(lcbRoundStateTaxes, &QCheckBox::clicked, this, [this] { changed(); });

    grpLocal = new QGroupBox(QStringLiteral("Local Taxes"), config);
    auto* ll = new QFormLayout(grpLocal);
    FInclude[7] = check(grpLocal, "lcbIncludeLocalTaxes", QStringLiteral("Include Local Withholding Taxes"));
    ll->addRow(FInclude[7]);
    connect(FInclude[7], &QCheckBox::clicked, this, [this] { changedAndRefresh(); });
    edtLocalTaxName = new QLineEdit(grpLocal);
    edtLocalTaxName->setObjectName(QStringLiteral("edtLocalTaxName"));
    edtLocalTaxName->setMaxLength(20);
    ll->addRow(QStringLiteral("Name (Max. 20 Characters)"), edtLocalTaxName);
    icbLocalTaxMthd = new QComboBox(grpLocal);
    icbLocalTaxMthd->setObjectName(QStringLiteral("icbLocalTaxMthd"));
    for (int i = 0; i < 9; ++i)
        icbLocalTaxMthd->addItem(core::NameOf(core::LocalTaxMethodNames, static_cast<core::TLocalTaxMethod>(i)), i);
    ll->addRow(QStringLiteral("Method of Taxation:"), icbLocalTaxMthd);
    lblStateTaxableNote = new QLabel(
        QStringLiteral("<b>Note</b> State taxable income may not be available for every state. If the calculation is "
                       "incorrect for your state, contact Ambleforth Solutions."),
        grpLocal);
    lblStateTaxableNote->setWordWrap(true);
    ll->addRow(lblStateTaxableNote);
    curLocalTaxDefault = percent(grpLocal, "curLocalTaxDefault", 999999.99);
    ll->addRow(QStringLiteral("Default Local Tax:"), curLocalTaxDefault);
    lcbLocalTaxPromptUserForValue = check(grpLocal, "lcbLocalTaxPromptUserForValue", QStringLiteral("Prompt User for Value"));
    ll->addRow(lcbLocalTaxPromptUserForValue);
    edtLocalTaxPrompt = new QLineEdit(grpLocal);
    edtLocalTaxPrompt->setObjectName(QStringLiteral("edtLocalTaxPrompt"));
    ll->addRow(QStringLiteral("Prompt:"), edtLocalTaxPrompt);
    lcbLocalTaxRoundValue = check(grpLocal, "lcbLocalTaxRoundValue", QStringLiteral("Round Taxes to Nearest Dollar Value"));
    lcbLocalTaxIncludeInStateWithholdingTax = check(grpLocal, "lcbLocalTaxIncludeInStateWithholdingTax",
                                                    QStringLiteral("Include Local Tax in State Tax Value"));
    ll->addRow(lcbLocalTaxRoundValue);
    ll->addRow(lcbLocalTaxIncludeInStateWithholdingTax);
    auto* localAfterGroup = new QGroupBox(QStringLiteral("Local Tax Calculated After Subtracting..."), grpLocal);
    localAfterGroup->setObjectName(QStringLiteral("lgLocalAfter"));
    auto* lal = new QHBoxLayout(localAfterGroup);
    for (int i = 0; i < 4; ++i) {
        localAfter[i] = check(localAfterGroup, QStringLiteral("lcbLocalAfter%1").arg(i).toLatin1().constData(),
                              QString::fromLatin1(afterNames[i]));
        lal->addWidget(localAfter[i]);
    }
    ll->addRow(localAfterGroup);
    right->addWidget(grpLocal);
    right->addStretch();
    outer->addWidget(config, 1);
    connect(icbLocalTaxMthd, &QComboBox::activated, this, [this] { assignLocalTaxFromEditors(); });
    for (QCheckBox* c : {lcbLocalTaxPromptUserForValue, lcbLocalTaxRoundValue, lcbLocalTaxIncludeInStateWithholdingTax, localAfter[0],
                         localAfter[1], localAfter[2], localAfter[3]})
        connect(c, &QCheckBox::clicked, this, [this] { assignLocalTaxFromEditors(); });
    connect(curLocalTaxDefault, &QDoubleSpinBox::editingFinished, this, [this] { assignLocalTaxFromEditors(); });
    connect(edtLocalTaxPrompt, &QLineEdit::editingFinished, this, [this] {
        if (edtLocalTaxPrompt->isModified())
            assignLocalTaxFromEditors();
        edtLocalTaxPrompt->setModified(false);
    });
    connect(edtLocalTaxName, &QLineEdit::textEdited, this, [this] { FNameEdited = true; });
    connect(edtLocalTaxName, &QLineEdit::editingFinished, this, [this] { localTaxNameLeft(); });
    pages_->addTab(lgTaxation, QStringLiteral("Taxation"));
}

void TfrmEmployer::buildPension()
{
    lgPensionPlan = new QWidget(pages_);
    lgPensionPlan->setObjectName(QStringLiteral("lgPensionPlan"));
    auto* l = new QFormLayout(lgPensionPlan);
    icbPensionPlanMethod = new QComboBox(lgPensionPlan);
    icbPensionPlanMethod->setObjectName(QStringLiteral("icbPensionPlanMethod"));
    for (int i = 0; i < 5; ++i)
        icbPensionPlanMethod->addItem(core::NameOf(core::ContribMethodNames, static_cast<core::TContribMethod>(i)), i);
    l->addRow(QStringLiteral("Contributions Base On:"), icbPensionPlanMethod);
    icbPensionPlanName = new QComboBox(lgPensionPlan);
    icbPensionPlanName->setObjectName(QStringLiteral("icbPensionPlanName"));
    l->addRow(QStringLiteral("Retirement Plan:"), icbPensionPlanName);
    // Only the adviser's own choice counts as an edit; a load sets the list without asking.
    connect(icbPensionPlanName, &QComboBox::activated, this, [this] {
        if (FLoadingDepth)
            return;
        DataChanged();
        UpdateEEPlanPercent();
    });
    edtPensionPlanPrompt = new QLineEdit(lgPensionPlan);
    edtPensionPlanPrompt->setObjectName(QStringLiteral("edtPensionPlanPrompt"));
    l->addRow(QStringLiteral("Prompt:"), edtPensionPlanPrompt);
    core::ui::LimitToColumn(edtPensionPlanPrompt, kEmployerTextBytes, QStringLiteral("Retirement Plan Prompt"));
    curPensionDollar = money(lgPensionPlan, "curPensionDollar", 999999);
    curPensionPercent = percent(lgPensionPlan, "curPensionPercent", 100);
    l->addRow(QStringLiteral("Dollar Contribution:"), curPensionDollar);
    l->addRow(QStringLiteral("Percent Contribution:"), curPensionPercent);
    lcbPensionCalcPercentAfterSec125 = check(lgPensionPlan, "lcbPensionCalcPercentAfterSec125",
                                             QStringLiteral("Calculate Percentage After Calculating Subtracting Section 125"));
    lcbPensionValuePrompt = check(lgPensionPlan, "lcbPensionValuePrompt", QStringLiteral("Prompt for Value in Main Paycheck Data Entry"));
    l->addRow(lcbPensionCalcPercentAfterSec125);
    l->addRow(lcbPensionValuePrompt);
    connect(icbPensionPlanMethod, &QComboBox::currentIndexChanged, this, [this] { changedAndRefresh(); });
    for (QCheckBox* c : {lcbPensionCalcPercentAfterSec125, lcbPensionValuePrompt})
        connect(c, &QCheckBox::clicked, this, [this] { changedAndRefresh(); });
    connect(edtPensionPlanPrompt, &QLineEdit::editingFinished, this, [this] {
        if (edtPensionPlanPrompt->isModified())
            changed();
        edtPensionPlanPrompt->setModified(false);
    });
    for (QDoubleSpinBox* d : {curPensionDollar, curPensionPercent})
        connect(d, &QDoubleSpinBox::editingFinished, this, [this, d] {
            if (d->property("lastValue").toDouble() != d->value()) {
                d->setProperty("lastValue", d->value());
                changed();
            }
        });
    pages_->addTab(lgPensionPlan, QStringLiteral("Employer Sponsored Retirement Plan"));
}

void TfrmEmployer::buildSummerPay()
{
    lgSummerPay = new QWidget(pages_);
    lgSummerPay->setObjectName(QStringLiteral("lgSummerPay"));
    auto* outer = new QVBoxLayout(lgSummerPay);
    auto* head = new QLabel(QStringLiteral("Default Values for Summer Pay"), lgSummerPay);
    head->setStyleSheet(core::dmLayoutLAF().ItemStyleSheet(core::TdmLayoutLAF::Look::SkinHeader));
    outer->addWidget(head);
    auto* payment = new QGroupBox(QStringLiteral("Payment Information"), lgSummerPay);
    auto* pl = new QFormLayout(payment);
    spnSPayNumOfChecks = new QSpinBox(payment);
    spnSPayNumOfChecks->setObjectName(QStringLiteral("spnSPayNumOfChecks"));
    spnSPayNumOfChecks->setRange(1, 52);
    spnSPayAfterCheckNu = new QSpinBox(payment);
    spnSPayAfterCheckNu->setObjectName(QStringLiteral("spnSPayAfterCheckNu"));
    spnSPayAfterCheckNu->setRange(0, 52);
    pl->addRow(QStringLiteral("Number of Summer Pay Checks"), spnSPayNumOfChecks);
    pl->addRow(QStringLiteral("Summer Pay Paid After Check #:"), spnSPayAfterCheckNu);
    outer->addWidget(payment);
    auto* calc = new QGroupBox(QStringLiteral("Calculated Paycheck Withholdings"), lgSummerPay);
    auto* cl = new QFormLayout(calc);
    icbSPayWithholdingMethod = combo(calc, "icbSPayWithholdingMethod",
                                     {{QStringLiteral("% of Paycheck"), 0}, {QStringLiteral("Constant $"), 1}});
    curSPaySubtractAmount = number(calc, "curSPaySubtractAmount", 50, 4);
    lcbSPayAfterAddPay = check(calc, "lcbSPayAfterAddPay", QStringLiteral("Additional Income Subject to Summer Pay"));
    cl->addRow(QStringLiteral("Method of Subtracting Summer Pay:"), icbSPayWithholdingMethod);
    cl->addRow(QStringLiteral("Amount Subtracted from Paycheck:"), curSPaySubtractAmount);
    cl->addRow(lcbSPayAfterAddPay);
    outer->addWidget(calc);
    auto* withheld = new QGroupBox(QStringLiteral("Items Withheld from Summer Paychecks"), lgSummerPay);
    auto* wl = new QHBoxLayout(withheld);
    const char* withholdNames[4][2] = {{"lcbSPayWithhold125", "125"},
                                       {"lcbSPayWithholdTSA", "TSA"},
                                       {"lcbSPayWithhold457", "457"},
                                       {"lcbSPayWithholdPension", "Pre-Tax Retirement"}};
    for (int i = 0; i < 4; ++i) {
        spWithhold[i] = check(withheld, withholdNames[i][0], QString::fromLatin1(withholdNames[i][1]));
        wl->addWidget(spWithhold[i]);
        connect(spWithhold[i], &QCheckBox::clicked, this, [this] { changed(); });
    }
    outer->addWidget(withheld);
    auto* after = new QGroupBox(QStringLiteral("Summer Pay Subtracted && Calculated After..."), lgSummerPay);
    auto* afl = new QGridLayout(after);
    const char* afterNames[8][2] = {{"lcbSPayAfterCafeteria", "125"},
                                    {"lcbSPayAfterFICA", "FICA && Medicare"},
                                    {"lcbSPayAfterTSA", "TSA"},
                                    {"lcbSPayAfter457", "457"},
                                    {"lcbSPayAfterPension", "Pre-Tax Retirement"},
                                    {"lcbSPayAfterFedStateTaxes", "Federal && State Taxes"},
                                    {"lcbSPayAfterLocalTaxes", "Local Taxes"},
                                    {"lcbSPayAfterAfterTax", "After-Tax Deductions"}};
    static const std::vector<int> steps{1, 2, 3, 3, 3, 4, 4, 5};
    for (int i = 0; i < 8; ++i) {
        spAfter[i] = check(after, afterNames[i][0], QString::fromLatin1(afterNames[i][1]));
        afl->addWidget(spAfter[i], i / 4, i % 4);
        connect(spAfter[i], &QCheckBox::clicked, this, [this, i] {
            if (FLoadingDepth)
                return;
            std::vector<bool> state;
            for (QCheckBox* c : spAfter)
                state.push_back(c->isChecked());
            ApplySummerPayChain(state, steps, i);
            ++FLoadingDepth;
            for (int k = 0; k < 8; ++k)
                spAfter[k]->setChecked(state[static_cast<std::size_t>(k)]);
            --FLoadingDepth;
            DataChanged();
        });
    }
    outer->addWidget(after);
    outer->addStretch();
    connect(icbSPayWithholdingMethod, &QComboBox::currentIndexChanged, this, [this] {
        if (FLoadingDepth)
            return;
        updateSummerPayRange();
        UpdateControls();
        DataChanged();
    });
    connect(lcbSPayAfterAddPay, &QCheckBox::clicked, this, [this] { changed(); });
    for (QSpinBox* s : {spnSPayNumOfChecks, spnSPayAfterCheckNu})
        connect(s, &QSpinBox::editingFinished, this, [this, s] {
            if (s->property("lastValue").toInt() != s->value()) {
                s->setProperty("lastValue", s->value());
                changed();
            }
        });
    connect(curSPaySubtractAmount, &QDoubleSpinBox::editingFinished, this, [this] {
        if (curSPaySubtractAmount->property("lastValue").toDouble() != curSPaySubtractAmount->value()) {
            curSPaySubtractAmount->setProperty("lastValue", curSPaySubtractAmount->value());
            changed();
        }
    });
    pages_->addTab(lgSummerPay, QStringLiteral("Summer Pay"));
}

void TfrmEmployer::buildMisc()
{
    lgMisc = new QWidget(pages_);
    lgMisc->setObjectName(QStringLiteral("lgMisc"));
    auto* outer = new QVBoxLayout(lgMisc);
    grpSchedules = new QGroupBox(QStringLiteral("Schedule for Paycheck Reductions "), lgMisc);
    auto* sl = new QGridLayout(grpSchedules);
    const char* labels[5] = {"Additional Income:", "Section 125:", "TSA:", "457:", "Employer Sponsored Retirement Plan:"};
    const char* buttons[5] = {"btnSchedAddPay", "btnSched125", "btnSchedTSA", "btnSched457", "btnSchedPension"};
    for (int i = 0; i < 5; ++i) {
        scheduleLabel[i] = new QLabel(QString::fromLatin1(labels[i]), grpSchedules);
        scheduleCount[i] = new QLabel(grpSchedules);
        scheduleCount[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scheduleCount[i]->setObjectName(QStringLiteral("lblSchedCount%1").arg(i));
        scheduleButton[i] = new QPushButton(QStringLiteral("Edit..."), grpSchedules);
        scheduleButton[i]->setObjectName(QLatin1String(buttons[i]));
        sl->addWidget(scheduleLabel[i], i, 0);
        sl->addWidget(scheduleCount[i], i, 1);
        sl->addWidget(scheduleButton[i], i, 2);
        connect(scheduleButton[i], &QPushButton::clicked, this, [this, i] { editSchedule(i); });
    }
    outer->addWidget(grpSchedules);
    auto* raises = new QGroupBox(QStringLiteral("Raises"), lgMisc);
    auto* rl = new QFormLayout(raises);
    curSalaryIncrease = number(raises, "curSalaryIncrease", 9.9999, 4, {}, QStringLiteral("%"));
    curCheckNumber = new QSpinBox(raises);
    curCheckNumber->setObjectName(QStringLiteral("curCheckNumber"));
    curCheckNumber->setRange(1, 99);
    rl->addRow(QStringLiteral("Salary Increase (%):"), curSalaryIncrease);
    rl->addRow(QStringLiteral("Typical Check Number During Calendar Year for Salary Increase:"), curCheckNumber);
    outer->addWidget(raises);
    connect(curSalaryIncrease, &QDoubleSpinBox::editingFinished, this, [this] {
        if (curSalaryIncrease->property("lastValue").toDouble() != curSalaryIncrease->value()) {
            curSalaryIncrease->setProperty("lastValue", curSalaryIncrease->value());
            changed();
        }
    });
    connect(curCheckNumber, &QSpinBox::editingFinished, this, [this] {
        if (curCheckNumber->property("lastValue").toInt() != curCheckNumber->value()) {
            curCheckNumber->setProperty("lastValue", curCheckNumber->value());
            changed();
        }
    });
    grpVisibleCalc = new QGroupBox(QStringLiteral("Visible Calculation Fields"), lgMisc);
    auto* vl = new QVBoxLayout(grpVisibleCalc);
    FInclude[3] = visibleBox("lcbIncludeSec125", QStringLiteral("Section 125 (Cafeteria)"), grpVisibleCalc);
    FInclude[8] = visibleBox("lcbIncludeAfterTaxDeduct", QStringLiteral("After-Tax Deductions"), grpVisibleCalc);
    vl->addWidget(FInclude[3]);
    vl->addWidget(FInclude[8]);
    outer->addWidget(grpVisibleCalc);
    grpContact = new QGroupBox(QStringLiteral("Contact Information"), lgMisc);
    auto* cl = new QFormLayout(grpContact);
    memAddress = new QPlainTextEdit(grpContact);
    memAddress->setObjectName(QStringLiteral("memAddress"));
    memAddress->setMaximumHeight(50);
    memNotes = new QPlainTextEdit(grpContact);
    memNotes->setObjectName(QStringLiteral("memNotes"));
    memNotes->setMaximumHeight(50);
    edtCity = new QLineEdit(grpContact);
    edtState = new QLineEdit(grpContact);
    edtZip = new QLineEdit(grpContact);
    edtContactName = new QLineEdit(grpContact);
    edtPhone = new QLineEdit(grpContact);
    edtPhoneExt = new QLineEdit(grpContact);
    for (auto [e, name] :
         {std::pair{edtCity, "edtCity"}, std::pair{edtState, "edtState"}, std::pair{edtZip, "edtZip"},
          std::pair{edtContactName, "edtContactName"}, std::pair{edtPhone, "edtPhone"}, std::pair{edtPhoneExt, "edtPhoneExt"}})
        e->setObjectName(QLatin1String(name));
    cl->addRow(QStringLiteral("Address:"), memAddress);
    cl->addRow(QStringLiteral("City:"), edtCity);
    cl->addRow(QStringLiteral("State:"), edtState);
    cl->addRow(QStringLiteral("Zip Code:"), edtZip);
    cl->addRow(QStringLiteral("Contact Name:"), edtContactName);
    cl->addRow(QStringLiteral("Phone Number:"), edtPhone);
    cl->addRow(QStringLiteral("Extension:"), edtPhoneExt);
    cl->addRow(QStringLiteral("Notes:"), memNotes);
    for (QLineEdit* e : {edtCity, edtContactName})
        core::ui::LimitToColumn(e, kEmployerTextBytes);
    for (QLineEdit* e : {edtState, edtZip, edtPhoneExt})
        core::ui::LimitToColumn(e, kEmployerCodeBytes);
    core::ui::LimitToColumn(edtPhone, kEmployerPhoneBytes);
    for (QLineEdit* e : {edtCity, edtState, edtZip, edtContactName, edtPhone, edtPhoneExt})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (e->isModified())
                changed();
            e->setModified(false);
        });
    for (QPlainTextEdit* m : {memAddress, memNotes})
        connect(m, &QPlainTextEdit::textChanged, this, [this] { changed(); });
    outer->addWidget(grpContact);
    outer->addStretch();
    pages_->addTab(lgMisc, QStringLiteral("Miscellaneous"));
}

bool TfrmEmployer::IsAdvancedMode() const { return !lrbSimple->isChecked(); }

void TfrmEmployer::SetAdvancedMode(bool aAdvanced) { (aAdvanced ? lrbAdvanced : lrbSimple)->click(); }

bool TfrmEmployer::shown(int aGroup) const
{
    auto box = [this](int g) {
        const bool twoBoxes = FInclude.count(g) > 0;
        return (twoBoxes && !IsAdvancedMode() ? FInclude.at(g) : FShow.at(g))->isChecked();
    };
    switch (aGroup) {
    case 2: return IsAdvancedMode() && box(2);
    case 11: return IsAdvancedMode() && box(4) && box(11);
    default: return box(aGroup);
    }
}

void TfrmEmployer::syncVisibleFieldChecks()
{
    ++FLoadingDepth;
    for (const auto& [id, include] : FInclude) {
        if (IsAdvancedMode())
            include->setChecked(FShow[id]->isChecked());
        else
            FShow[id]->setChecked(include->isChecked());
    }
    --FLoadingDepth;
}

void TfrmEmployer::SetEmployerID(int aID)
{
    // A database without employer files shows the first one as it would be made; it is stored
    // only when the adviser saves it (or makes a new file from it), not by opening the editor.
    if (FStore->DefaultEmployerID() == 0) {
        FCallerEmployerID = 0;
        TEmployer first;
        TdmEmployer::FirstEmployerDefaults(first);
        showEmployer(first);
        return;
    }
    int id = aID;
    if (!FStore->EmployerIDExists(id)) {
        const int last = FSetup ? FSetup->LastERFile : -1;
        id = last >= 0 && FStore->EmployerIDExists(last) ? last : FStore->DefaultEmployerID();
    }
    FCallerEmployerID = id;
    LoadEmployer(id);
}

void TfrmEmployer::LoadEmployer(int aID)
{
    TEmployer employer;
    int id = aID;
    if (id == 0) {
        id = FSetup ? FSetup->LastERFile : -1;
        if (id < 0)
            id = FSetup ? FSetup->DefaultEmployer : -1;
        if (id < 0)
            id = -1;
    }
    FStore->LoadEmployer(id, employer);
    if (FSetup)
        FSetup->LastERFile = id;
    showEmployer(employer);
}

void TfrmEmployer::showEmployer(const TEmployer& aEmployer)
{
    ++FLoadingDepth;
    try {
        spnNumLocalTaxes->setValue(std::min(9, aEmployer.LocalTaxes().Count()));
        AssignToEditors(aEmployer);
    } catch (...) {
        FDataModified = false;
        --FLoadingDepth;
        throw;
    }
    FDataModified = false;
    --FLoadingDepth;
    UpdateControls();
    ShowFirstPage();
}

// The first page in sight: the simple mode hides the first tab, and a hidden current tab leaves
// an empty page with no tab chosen.
void TfrmEmployer::ShowFirstPage()
{
    for (int i = 0; i < pages_->count(); ++i)
        if (pages_->isTabVisible(i)) {
            pages_->setCurrentIndex(i);
            return;
        }
}

void TfrmEmployer::AssignToEditors(const TEmployer& e)
{
    beginLayoutUpdate();
    ++FLoadingDepth;
    FCurrentEmployerID = e.EmployerID;
    lliERName->setText(e.EmployerName);
    (e.EditorMode == TEmployerEditorMode::eemAdvanced ? lrbAdvanced : lrbSimple)->setChecked(true);
    const bool advanced = e.EditorMode == TEmployerEditorMode::eemAdvanced;
    const TERHiddenFields& h = e.HiddenFields();
    const std::pair<int, bool> groups[] = {{1, h.HideAddIncome()},    {2, h.HideSummerPay()},    {3, h.HideSec125()},
                                           {4, h.Hide457()},          {5, h.HidePension()},      {6, h.HideStateTaxes()},
                                           {7, h.HideLocalTaxes()},   {8, h.HideAfterTax()},     {9, h.HideFICA()},
                                           {10, h.IsFieldHidden(10)}, {11, h.IsFieldHidden(11)}, {12, h.HideNonTaxableIncome()}};
    for (const auto& [id, hidden] : groups) {
        if (FInclude.count(id) && !advanced)
            FInclude[id]->setChecked(!hidden);
        else
            FShow[id]->setChecked(!hidden);
    }
    // Retirement plans
    const TERRetSysContrib* slotOf[2] = {&e.TSA(), &e.Four57()};
    for (int s = 0; s < 2; ++s) {
        const TERRetSysContrib& slot = *slotOf[s];
        setData(icbType[s], slot.FundTypeID());
        setData(icbEEMethod[s], slot.EEMethodID());
        curMatchPercent[s]->setValue(slot.MatchingPercent());
        curMaxPercent[s]->setValue(slot.MaxMatchPercent());
        curMaxDollar[s]->setValue(slot.MaxMatchDollar());
        curPercentContrib[s]->setValue(slot.Percent());
        curDollarContrib[s]->setValue(slot.DollarPerPaycheck());
        setData(icbRothMethod[s], slot.RothContribMethodID());
        setData(icbRothMatches[s], slot.ERMatchesRothContrib() ? 1 : 0);
        setData(icbCustomPlan[s], slot.IsCustomPlan() ? slot.CustomPlanID() : -1);
    }
    setData(icbPensionPlanMethod, static_cast<int>(e.PensionContribMethod()));
    if (e.PensionPlan_ID() > 0 && icbPensionPlanName->findData(e.PensionPlan_ID()) < 0)
        icbPensionPlanName->addItem(QStringLiteral("Plan %1").arg(e.PensionPlan_ID()), e.PensionPlan_ID());
    setData(icbPensionPlanName, e.PensionPlan_ID());
    edtPensionPlanPrompt->setText(e.PensionPlanPrompt());
    curPensionDollar->setValue(e.PensionPlanDollar());
    curPensionPercent->setValue(e.PensionPlanPercent());
    lcbPensionCalcPercentAfterSec125->setChecked(e.PensionCalcPercentAfterSubSec125());
    lcbPensionValuePrompt->setChecked(e.PensionValueOverride());
    // Taxation
    spnPayPerYear->setValue(std::clamp(e.PayPerYear(), 1, 52));
    spnPayPerYear->setProperty("lastValue", spnPayPerYear->value());
    setData(icbWithholindgTable, static_cast<int>(e.WithholdingTable()));
    lcbUseDefaultFICAMedicareRates->setChecked(e.UseDefaultFICAMedicareRates());
    curFICA->setValue(e.FICARate());
    curMedicare->setValue(e.MedicareRate());
    lcbAddIncomeRetire->setChecked(e.AddIncomeSubjectToRetCont());
    lcbAddIncomeFICA->setChecked(e.AddIncomeSubjectToFICA());
    lcbAddIncomeTaxes->setChecked(e.AddIncomeSubjectToTaxes());
    curAddIncomeFedTax->setValue(e.AddIncomeFederalTaxRate());
    curAddIncomeStateTax->setValue(e.AddIncomeStateTaxRate());
    curAddIncomeLocalTax->setValue(e.AddIncomeLocalTaxRate());
    if (icbStateTable->findData(e.StateTaxTableID()) < 0 && e.StateTaxTableID() > 0)
        icbStateTable->addItem(QStringLiteral("Table %1").arg(e.StateTaxTableID()), e.StateTaxTableID());
    setData(icbStateTable, e.StateTaxTableID());
    FStateTableShown = e.StateTaxTableID();
    lcbRoundStateTaxes->setChecked(e.RoundStateTaxes());
    stateAfter[0]->setChecked(e.StateCalcAfter125());
    stateAfter[1]->setChecked(e.StateCalcAfterTSA());
    stateAfter[2]->setChecked(e.StateCalcAfter457());
    stateAfter[3]->setChecked(e.StateCalcAfterPension());
    FWorkLocalTaxes.Assign(e.LocalTaxes());
    FSimpleLocalTax = std::make_unique<TEmployerLocalTax>(TEmployerLocalTax::TNotifyEvent{}, 0);
    if (e.LocalTaxes().Count() > 0) {
        FSimpleLocalTax->Assign(*e.LocalTaxes().Items(0));
    } else {
        FSimpleLocalTax->SetTaxName(QStringLiteral("Local Tax"));
        SetLocalWageDeductions(*FSimpleLocalTax, StateWageRule(e.StateTaxTableID()).Local);
    }
    if (advanced) {
        updateTaxEditorList();
        lbxTaxEditors->setCurrentRow(0);
    }
    updateActiveTaxEditor();
    // Summer pay
    const TSummerPay& sp = e.SummerPay();
    spnSPayNumOfChecks->setValue(std::clamp(sp.NumberOfChecks(), 1, 52));
    spnSPayAfterCheckNu->setValue(std::clamp(sp.AfterCheckNo(), 0, 52));
    setData(icbSPayWithholdingMethod, static_cast<int>(sp.Method()));
    updateSummerPayRange();
    curSPaySubtractAmount->setValue(std::clamp(sp.SubtractValue(), curSPaySubtractAmount->minimum(), curSPaySubtractAmount->maximum()));
    lcbSPayAfterAddPay->setChecked(sp.AddIncomeSubToSummerPay());
    const bool withhold[4] = {sp.Withhold125(), sp.WithholdTSA(), sp.Withhold457(), sp.WithholdPension()};
    const bool afterFlags[8] = {sp.CalcAfter125(),     sp.CalcAfterFICAMedicare(),  sp.CalcAfterTSA(),        sp.CalcAfter457(),
                                sp.CalcAfterPension(), sp.CalcAfterFedStateTaxes(), sp.CalcAfterLocalTaxes(), sp.CalcAfterAfterTax()};
    for (int i = 0; i < 4; ++i)
        spWithhold[i]->setChecked(withhold[i]);
    for (int i = 0; i < 8; ++i)
        spAfter[i]->setChecked(afterFlags[i]);
    // Schedules, raises, contact
    FSchedules = {e.ScheduleAddIncome(), e.Schedule125(), e.TSA().Schedule(), e.Four57().Schedule(), e.SchedulePension()};
    curSalaryIncrease->setValue(e.RaisePercent());
    curCheckNumber->setValue(std::max(1, e.RaiseCheckNo()));
    const TERContactInfo& c = e.Contact();
    memAddress->setPlainText(c.Address);
    edtCity->setText(c.City);
    edtState->setText(c.State);
    edtZip->setText(c.ZipCode);
    edtContactName->setText(c.Name);
    edtPhone->setText(c.Phone);
    edtPhoneExt->setText(c.PhoneExt);
    memNotes->setPlainText(c.Notes);
    for (QDoubleSpinBox* d : findChildren<QDoubleSpinBox*>())
        d->setProperty("lastValue", d->value());
    for (QSpinBox* s : findChildren<QSpinBox*>())
        s->setProperty("lastValue", s->value());
    syncVisibleFieldChecks();
    --FLoadingDepth;
    if (FLoadingDepth == 0)
        UpdateControls();
}

void TfrmEmployer::AssignFromEditors(TEmployer& e)
{
    e.EmployerID = FCurrentEmployerID;
    e.EmployerName = lliERName->text();
    const bool advanced = IsAdvancedMode();
    e.EditorMode = advanced ? TEmployerEditorMode::eemAdvanced : TEmployerEditorMode::eemSimple;
    TERHiddenFields& h = e.HiddenFields();
    for (int id = 1; id <= 11; ++id) {
        QCheckBox* box = FInclude.count(id) && !advanced ? FInclude[id] : FShow[id];
        h.SetFieldHidden(id, !box->isChecked());
    }
    TERRetSysContrib* slotOf[2] = {&e.TSA(), &e.Four57()};
    for (int s = 0; s < 2; ++s) {
        TERRetSysContrib& slot = *slotOf[s];
        slot.SetFundTypeID(dataOf(icbType[s], 0));
        slot.SetEEMethodID(dataOf(icbEEMethod[s]));
        if (slotIsCustom(s) && icbCustomPlan[s]->currentIndex() >= 0)
            slot.SetCustomPlanID(dataOf(icbCustomPlan[s]));
        slot.SetMatchingPercent(curMatchPercent[s]->value());
        slot.SetMaxMatchPercent(curMaxPercent[s]->value());
        slot.SetMaxMatchDollar(curMaxDollar[s]->value());
        slot.SetPercent(curPercentContrib[s]->value());
        slot.SetDollarPerPaycheck(curDollarContrib[s]->value());
        slot.SetRothContribMethodID(dataOf(icbRothMethod[s]));
        slot.SetERMatchesRothContrib(dataOf(icbRothMatches[s]) == 1);
    }
    e.SetPensionContribMethod(static_cast<core::TContribMethod>(std::clamp(dataOf(icbPensionPlanMethod), 0, 4)));
    e.SetPensionPlan_ID(GetPensionPlanID());
    e.SetPensionPlanPrompt(edtPensionPlanPrompt->text());
    e.SetPensionPlanDollar(curPensionDollar->value());
    e.SetPensionPlanPercent(curPensionPercent->value());
    e.SetPensionCalcPercentAfterSubSec125(lcbPensionCalcPercentAfterSec125->isChecked());
    e.SetPensionValueOverride(lcbPensionValuePrompt->isChecked());
    e.SetPayPerYear(spnPayPerYear->value());
    e.SetWithholdingTable(static_cast<core::TWithholdingTable>(std::clamp(dataOf(icbWithholindgTable), 0, 6)));
    e.SetUseDefaultFICAMedicareRates(lcbUseDefaultFICAMedicareRates->isChecked());
    e.SetFICARate(curFICA->value());
    e.SetMedicareRate(curMedicare->value());
    e.SetStateTaxTableID(dataOf(icbStateTable, -1));
    e.SetRoundStateTaxes(lcbRoundStateTaxes->isChecked());
    e.SetStateCalcAfter125(stateAfter[0]->isChecked());
    e.SetStateCalcAfterTSA(stateAfter[1]->isChecked());
    e.SetStateCalcAfter457(stateAfter[2]->isChecked());
    e.SetStateCalcAfterPension(stateAfter[3]->isChecked());
    e.SetAddIncomeSubjectToRetCont(lcbAddIncomeRetire->isChecked());
    e.SetAddIncomeSubjectToFICA(lcbAddIncomeFICA->isChecked());
    e.SetAddIncomeSubjectToTaxes(lcbAddIncomeTaxes->isChecked());
    e.SetAddIncomeFederalTaxRate(curAddIncomeFedTax->value());
    e.SetAddIncomeStateTaxRate(curAddIncomeStateTax->value());
    e.SetAddIncomeLocalTaxRate(curAddIncomeLocalTax->value());
    if (advanced) {
        e.LocalTaxes().Assign(FWorkLocalTaxes);
    } else {
        e.LocalTaxes().Clear();
        e.LocalTaxes().Add()->Assign(*FSimpleLocalTax);
    }
    TSummerPay& sp = e.SummerPay();
    sp.SetActive(FShow[2]->isChecked());
    sp.SetNumberOfChecks(spnSPayNumOfChecks->value());
    sp.SetAfterCheckNo(spnSPayAfterCheckNu->value());
    sp.SetMethod(dataOf(icbSPayWithholdingMethod) == 1 ? core::TSummerPaySubtractMethod::spsmDollar
                                                       : core::TSummerPaySubtractMethod::spsmPercent);
    sp.SetSubtractValue(curSPaySubtractAmount->value());
    sp.SetAddIncomeSubToSummerPay(lcbSPayAfterAddPay->isChecked());
    sp.SetWithhold125(spWithhold[0]->isChecked());
    sp.SetWithholdTSA(spWithhold[1]->isChecked());
    sp.SetWithhold457(spWithhold[2]->isChecked());
    sp.SetWithholdPension(spWithhold[3]->isChecked());
    sp.SetCalcAfter125(spAfter[0]->isChecked());
    sp.SetCalcAfterFICAMedicare(spAfter[1]->isChecked());
    sp.SetCalcAfterTSA(spAfter[2]->isChecked());
    sp.SetCalcAfter457(spAfter[3]->isChecked());
    sp.SetCalcAfterPension(spAfter[4]->isChecked());
    sp.SetCalcAfterFedStateTaxes(spAfter[5]->isChecked());
    sp.SetCalcAfterLocalTaxes(spAfter[6]->isChecked());
    sp.SetCalcAfterAfterTax(spAfter[7]->isChecked());
    e.SetScheduleAddIncome(FSchedules[0]);
    e.SetSchedule125(FSchedules[1]);
    e.TSA().SetSchedule(FSchedules[2]);
    e.Four57().SetSchedule(FSchedules[3]);
    e.SetSchedulePension(FSchedules[4]);
    e.SetRaisePercent(curSalaryIncrease->value());
    e.SetRaiseCheckNo(curCheckNumber->value());
    TERContactInfo& c = e.Contact();
    c.Address = memAddress->toPlainText();
    c.City = edtCity->text();
    c.State = edtState->text();
    c.ZipCode = edtZip->text();
    c.Name = edtContactName->text();
    c.Phone = edtPhone->text();
    c.PhoneExt = edtPhoneExt->text();
    c.Notes = memNotes->toPlainText();
}

void TfrmEmployer::DataChanged()
{
    FDataModified = true;
    updateHeaderButtons();
    syncVisibleFieldChecks();
}

void TfrmEmployer::changedAndRefresh()
{
    if (FLoadingDepth)
        return;
    DataChanged();
    UpdateControls();
}

void TfrmEmployer::stateTableChosen()
{
    const int chosen = dataOf(icbStateTable, -1);
    const TStateWageRule from = StateWageRule(FStateTableShown), to = StateWageRule(chosen);
    FStateTableShown = chosen;
    TWageDeductions state{stateAfter[0]->isChecked(), stateAfter[1]->isChecked(), stateAfter[2]->isChecked(), stateAfter[3]->isChecked()};
    if (FollowStateDefault(state, from.State, to.State)) {
        const bool flags[4] = {state.Sec125, state.TSA, state.Four57, state.Pension};
        for (int i = 0; i < 4; ++i)
            stateAfter[i]->setChecked(flags[i]);
    }
    std::vector<TEmployerLocalTax*> taxes{FSimpleLocalTax.get()};
    for (int i = 0; i < FWorkLocalTaxes.Count(); ++i)
        taxes.push_back(FWorkLocalTaxes.Items(i));
    for (TEmployerLocalTax* tax : taxes) {
        TWageDeductions local = LocalWageDeductions(*tax);
        if (FollowStateDefault(local, from.Local, to.Local))
            SetLocalWageDeductions(*tax, local);
    }
    updateActiveTaxEditor();
    changedAndRefresh();
}

// A file not stored yet (the first of an empty database) can be saved as it is shown.
void TfrmEmployer::updateHeaderButtons() { btnSave->setEnabled(FDataModified || !stored()); }

bool TfrmEmployer::slotIsCustom(int aSlot) const
{
    const auto* f = plans::RetireFunds().GetByID(dataOf(icbType[aSlot], -1));
    return f && icbType[aSlot]->currentIndex() >= 0 && f->Custom();
}

QString TfrmEmployer::fundName(int aSlot, const QString& aDefault) const
{
    if (icbType[aSlot]->currentIndex() < 0)
        return aDefault;
    const auto* f = plans::RetireFunds().GetByID(dataOf(icbType[aSlot], -1));
    if (!f)
        return aDefault;
    if (!f->Custom())
        return f->FundName();
    const QString text = icbCustomPlan[aSlot]->currentText();
    return text.isEmpty() ? aDefault : text;
}

QString TfrmEmployer::GetPrimaryActName() const { return fundName(0, QStringLiteral("Primary Fund")); }

QString TfrmEmployer::GetSecondaryActName() const { return fundName(1, QStringLiteral("Secondary Fund")); }

bool TfrmEmployer::slotAllowsRoth(int aSlot) const
{
    if (icbType[aSlot]->currentIndex() < 0)
        return false;
    const auto* f = plans::RetireFunds().GetByID(dataOf(icbType[aSlot], -1));
    if (!f)
        return false;
    if (!f->Custom())
        return f->SupportsRoth();
    if (icbCustomPlan[aSlot]->currentIndex() < 0)
        return false;
    const int id = dataOf(icbCustomPlan[aSlot]);
    auto known = FCustomRoth.find(id);
    if (known == FCustomRoth.end()) {
        bool roth = false;
        // A plan that cannot be loaded, or is not a DC plan, has no Roth account.
        if (db::stored::HasSharedDBAccess()) {
            try {
                auto plan = plans::GetCustomPensionPlansDM().LoadPlan(id);
                const auto* dc = dynamic_cast<const plans::TDCPlan*>(plan.get());
                roth = dc && dc->HasRothAct();
            } catch (const core::EQARNError&) {}
        }
        known = FCustomRoth.emplace(id, roth).first;
    }
    return known->second;
}

bool TfrmEmployer::PrimaryPlanAllowsRoth() const { return slotAllowsRoth(0); }

bool TfrmEmployer::SecondaryPlanAllowsRoth() const { return shown(11) && slotAllowsRoth(1); }

int TfrmEmployer::GetPensionContribMethod() const
{
    const int m = dataOf(icbPensionPlanMethod, 0);
    return m < 0 || m > 4 ? 0 : m;
}

int TfrmEmployer::GetPensionPlanID() const { return std::max(0, dataOf(icbPensionPlanName, 0)); }

void TfrmEmployer::LoadCustomPensionPlanList()
{
    core::StringList list;
    if (db::stored::HasSharedDBAccess()) {
        try {
            plans::GetCustomPensionPlansDM().GetPlanList(list, true);
        } catch (const core::EQARNError&) {}
    }
    std::vector<std::pair<QString, int>> items;
    for (int i = 0; i < list.Count(); ++i)
        items.emplace_back(list.Strings(i), plans::PlanIdFromObject(list.Objects(i)));
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return QString::localeAwareCompare(a.first, b.first) < 0; });
    FCustomRoth.clear();
    ++FLoadingDepth;
    for (QComboBox* c : icbCustomPlan) {
        const int selected = c->currentIndex() >= 0 ? c->currentData().toInt() : -1;
        c->clear();
        for (const auto& [name, id] : items)
            c->addItem(name, id);
        setData(c, selected);
    }
    --FLoadingDepth;
}

void TfrmEmployer::LoadPensionPlanList()
{
    core::StringList custom;
    plans::TPlanPickSettings pick;
    if (settings::TConfig* config = settings::Config())
        if (auto* pension = config->GetAs<settings::TPensionConfig>(QStringLiteral("PENSION_CONFIG"))) {
            pick.ShowAllPlans = pension->ShowAllPlans;
            pick.ShowPlanIDS = pension->ShowPlanIDS();
            pick.ShowStateIDs = pension->ShowStateIDs();
        }
    std::vector<plans::TPlanPickItem> items;
    try {
        if (db::stored::HasSharedDBAccess())
            plans::GetCustomPensionPlansDM().GetPlanList(custom, true);
        items = plans::BuildPensionPlanPickLists(plans::PensionManager(), pick, custom).PensionPlansNoFed;
    } catch (const core::EQARNError&) {
        // No plan data: the list stays empty and a stored plan is shown by its number.
    }
    ++FLoadingDepth;
    const int selected = icbPensionPlanName->currentIndex() >= 0 ? icbPensionPlanName->currentData().toInt() : -1;
    icbPensionPlanName->clear();
    for (const plans::TPlanPickItem& item : items)
        icbPensionPlanName->addItem(item.Text, item.PlanID);
    setData(icbPensionPlanName, selected);
    --FLoadingDepth;
}

void TfrmEmployer::UpdateEEPlanPercent()
{
    const int id = GetPensionPlanID();
    if (id == FLastEEPercentPlanID)
        return;
    FLastEEPercentPlanID = id;
    const double today = core::Clock::today().serial();
    double percent = 0;
    try {
        percent = plans::PensionPlanData().GetEmployeePercent(id, core::Money(), core::Money(), today, 0, today, 0, 0);
    } catch (const core::EQARNError&) {
        percent = 0; // the plan data answers nothing for a plan it cannot read
    }
    ++FLoadingDepth;
    curPensionDollar->setValue(0);
    curPensionPercent->setValue(percent);
    curPensionDollar->setProperty("lastValue", 0.0);
    curPensionPercent->setProperty("lastValue", curPensionPercent->value());
    --FLoadingDepth;
}

void TfrmEmployer::EditCustomPensionPlan()
{
    QComboBox* list = icbCustomPlan[1]->hasFocus() ? icbCustomPlan[1] : icbCustomPlan[0];
    bool ok = false;
    int id = list->currentIndex() >= 0 ? list->currentData().toInt(&ok) : -1;
    if (!ok)
        id = -1;
    if (OnEditCustomPlan)
        OnEditCustomPlan(this, id);
    LoadCustomPensionPlanList();
    LoadPensionPlanList();
    UpdateControls();
}

bool TfrmEmployer::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == icbCustomPlan[0] && aEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(aEvent);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier)) {
            EditCustomPensionPlan();
            return true;
        }
    }
    return core::TQARNBaseForm::eventFilter(aWatched, aEvent);
}

void TfrmEmployer::updateRetirePlanControls()
{
    const bool advanced = IsAdvancedMode();
    pages_->setTabText(pages_->indexOf(lgRetirePlans), advanced ? QStringLiteral("Retirement Plans") : QStringLiteral("Retirement Plan"));
    for (QWidget* w : secondaryColumn)
        w->setVisible(advanced);
    lblRothHeader->setVisible(advanced);
    FInclude[10]->setVisible(!advanced);
    // Primary plan, both modes.
    const bool pt = slotIsCustom(0);
    icbCustomPlan[0]->setEnabled(pt);
    btnEditCustomPlan[0]->setEnabled(pt);
    for (QWidget* w :
         std::initializer_list<QWidget*>{curMatchPercent[0], curMaxPercent[0], curMaxDollar[0], curPercentContrib[0], curDollarContrib[0]})
        w->setEnabled(!pt);
    const bool primaryRoth = PrimaryPlanAllowsRoth();
    FInclude[10]->setEnabled(primaryRoth);
    icbRothMethod[0]->setEnabled(primaryRoth && shown(10));
    icbRothMatches[0]->setEnabled(icbRothMethod[0]->isEnabled() && !pt);
    // Secondary plan, advanced mode.
    const bool sp = shown(4);
    const bool st = slotIsCustom(1);
    lblSecondaryHeader->setEnabled(sp);
    icbType[1]->setEnabled(sp);
    icbCustomPlan[1]->setEnabled(sp && st);
    btnEditCustomPlan[1]->setEnabled(sp && st);
    icbEEMethod[1]->setEnabled(sp);
    for (QWidget* w :
         std::initializer_list<QWidget*>{curMatchPercent[1], curMaxPercent[1], curMaxDollar[1], curPercentContrib[1], curDollarContrib[1]})
        w->setEnabled(sp && !st);
    const bool secondaryRoth = SecondaryPlanAllowsRoth() && shown(11);
    icbRothMethod[1]->setEnabled(secondaryRoth);
    icbRothMatches[1]->setEnabled(curMatchPercent[1]->isEnabled() && secondaryRoth);
    for (const auto& [label, editors] : FPlanRowLabels)
        label->setEnabled(editors[0]->isEnabled() || (advanced && editors[1]->isEnabled()));
    // Employer-sponsored plan, advanced mode.
    pages_->setTabVisible(pages_->indexOf(lgPensionPlan), advanced);
    lgPensionPlan->setEnabled(shown(5));
    const int m = GetPensionContribMethod();
    icbPensionPlanName->setEnabled(m == 3);
    curPensionDollar->setEnabled(m == 1 || m == 2);
    curPensionPercent->setEnabled(m == 0 || m == 2);
    lcbPensionCalcPercentAfterSec125->setEnabled(m == 0 || m == 2 || m == 3);
    lcbPensionValuePrompt->setEnabled(m == 0 || m == 1);
    if (advanced && shown(5) && m == 3)
        UpdateEEPlanPercent();
}

void TfrmEmployer::UpdateControls()
{
    beginLayoutUpdate();
    updateHeaderButtons();
    const bool advanced = IsAdvancedMode();
    // Visible fields
    pages_->setTabVisible(pages_->indexOf(lgVisibleFields), advanced);
    FShow[11]->setEnabled(FShow[4]->isChecked());
    updateRetirePlanControls();
    // Taxation
    numLocalRow->setVisible(advanced);
    leftTaxColumn->setVisible(advanced);
    FInclude[6]->setVisible(!advanced);
    FInclude[7]->setVisible(!advanced);
    stateAfter[1]->setText(primaryName());
    stateAfter[2]->setText(secondaryName());
    localAfter[1]->setText(primaryName());
    localAfter[2]->setText(secondaryName());
    for (QCheckBox* c : {stateAfter[2], stateAfter[3], localAfter[2], localAfter[3]})
        c->setVisible(advanced);
    const int row = lbxTaxEditors->currentRow();
    const int kind = advanced && row >= 0 ? lbxTaxEditors->item(row)->data(Qt::UserRole).toInt() : tkLocal;
    if (advanced) {
        if (!FShow[7]->isChecked() && FWorkLocalTaxes.Count() > 0) {
            FWorkLocalTaxes.Clear();
            updateTaxEditorList();
        }
        curFICA->setEnabled(!lcbUseDefaultFICAMedicareRates->isChecked() && shown(9));
        curMedicare->setEnabled(!lcbUseDefaultFICAMedicareRates->isChecked());
        curAddIncomeFedTax->setEnabled(!lcbAddIncomeTaxes->isChecked());
        curAddIncomeStateTax->setEnabled(!lcbAddIncomeTaxes->isChecked() && shown(6));
        curAddIncomeLocalTax->setEnabled(!lcbAddIncomeTaxes->isChecked() && shown(7));
        grpState->setEnabled(true);
        grpLocal->setEnabled(true);
        btnLocalTaxAdd->setEnabled(shown(7) && FWorkLocalTaxes.Count() < 9);
        btnLocalTaxDelete->setEnabled(shown(7) && FWorkLocalTaxes.Count() > 0 && kind == tkLocal && row >= 0);
        spnNumLocalTaxes->setEnabled(shown(7));
    } else {
        grpState->setEnabled(true);
        icbStateTable->setEnabled(shown(6));
        lcbRoundStateTaxes->setEnabled(shown(6));
        grpLocal->setEnabled(true);
        for (QWidget* w : grpLocal->findChildren<QWidget*>())
            if (w != FInclude[7] && w->parentWidget() == grpLocal)
                w->setEnabled(shown(7));
    }
    stateAfter[0]->setEnabled(shown(3));
    stateAfter[2]->setEnabled(shown(4));
    stateAfter[3]->setEnabled(shown(5));
    grpFICA->setVisible(advanced && kind == tkFICA);
    grpAddIncome->setVisible(advanced && kind == tkAddIncome);
    grpState->setVisible(!advanced || kind == tkState);
    grpLocal->setVisible(!advanced || kind == tkLocal);
    // The local-tax method list offers the city methods only under the New York table.
    const bool city = shown(6) && dataOf(icbStateTable, -1) == 113;
    ++FLoadingDepth;
    if (city && icbLocalTaxMthd->count() < 9) {
        for (int v = 5; v <= 7; ++v)
            if (icbLocalTaxMthd->findData(v) < 0)
                icbLocalTaxMthd->addItem(core::NameOf(core::LocalTaxMethodNames, static_cast<core::TLocalTaxMethod>(v)), v);
    } else if (!city && icbLocalTaxMthd->count() > 6) {
        for (int v = 5; v <= 7; ++v)
            if (const int i = icbLocalTaxMthd->findData(v); i >= 0)
                icbLocalTaxMthd->removeItem(i);
    }
    --FLoadingDepth;
    const int method = dataOf(icbLocalTaxMthd, 0);
    const bool hasValue = LocalTaxMethodTakesValue(static_cast<core::TLocalTaxMethod>(method));
    if (grpLocal->isEnabled() && (advanced || shown(7))) {
        curLocalTaxDefault->setEnabled(hasValue);
        lcbLocalTaxPromptUserForValue->setEnabled(hasValue);
        edtLocalTaxPrompt->setEnabled(hasValue && lcbLocalTaxPromptUserForValue->isChecked());
        lcbLocalTaxRoundValue->setEnabled(hasValue);
        lcbLocalTaxIncludeInStateWithholdingTax->setEnabled(hasValue && shown(6));
        localAfter[0]->parentWidget()->setEnabled(method == 2);
        localAfter[0]->setEnabled(shown(3));
        localAfter[2]->setEnabled(shown(4));
        localAfter[3]->setEnabled(shown(5));
    }
    lblStateTaxableNote->setVisible(method == 8);
    if (method == 1) {
        curLocalTaxDefault->setDecimals(2);
        curLocalTaxDefault->setPrefix(QStringLiteral("$"));
        curLocalTaxDefault->setSuffix(QString());
    } else {
        curLocalTaxDefault->setDecimals(4);
        curLocalTaxDefault->setPrefix(QString());
        curLocalTaxDefault->setSuffix(QStringLiteral("%"));
    }
    // Summer pay
    pages_->setTabVisible(pages_->indexOf(lgSummerPay), advanced);
    lgSummerPay->setEnabled(shown(2));
    spWithhold[0]->setEnabled(shown(3));
    spWithhold[2]->setEnabled(shown(4));
    spWithhold[3]->setEnabled(shown(5));
    spAfter[0]->setEnabled(shown(3));
    spAfter[3]->setEnabled(shown(4));
    spAfter[4]->setEnabled(shown(5));
    spAfter[6]->setEnabled(shown(7));
    spAfter[7]->setEnabled(shown(8) && dataOf(icbSPayWithholdingMethod) == 0);
    for (QCheckBox* c : {spWithhold[1], spAfter[2]})
        c->setText(primaryName());
    for (QCheckBox* c : {spWithhold[2], spAfter[3]})
        c->setText(secondaryName());
    // Miscellaneous
    grpSchedules->setVisible(advanced);
    grpContact->setVisible(advanced);
    grpVisibleCalc->setVisible(!advanced);
    updateSchedule();
}

void TfrmEmployer::updateSummerPayRange()
{
    const bool dollar = dataOf(icbSPayWithholdingMethod) == 1;
    const double max = dollar ? 9999.99 : 50;
    if (curSPaySubtractAmount->value() > max)
        curSPaySubtractAmount->setValue(0);
    curSPaySubtractAmount->setMaximum(max);
    curSPaySubtractAmount->setDecimals(dollar ? 2 : 4);
    curSPaySubtractAmount->setPrefix(dollar ? QStringLiteral("$") : QString());
    curSPaySubtractAmount->setSuffix(dollar ? QString() : QStringLiteral("%"));
}

void TfrmEmployer::updateSchedule()
{
    const bool enabled[5] = {shown(1), shown(3), true, shown(4), shown(5)};
    const int pays = spnPayPerYear->value();
    scheduleLabel[2]->setText(primaryName() + QLatin1Char(':'));
    scheduleLabel[3]->setText(secondaryName() + QLatin1Char(':'));
    for (int i = 0; i < 5; ++i) {
        scheduleLabel[i]->setEnabled(enabled[i]);
        scheduleButton[i]->setEnabled(enabled[i]);
        scheduleCount[i]->setEnabled(enabled[i]);
        scheduleCount[i]->setText(QString::number(ScheduleActiveCount(pays, FSchedules[static_cast<std::size_t>(i)])));
    }
}

void TfrmEmployer::editSchedule(int aIndex)
{
    const QString names[5] = {QStringLiteral("Additional Pay"), QStringLiteral("Section 125"), primaryName(), secondaryName(),
                              QStringLiteral("Employer Sponsored Retirement Plan")};
    TfrmEmployerPay dialog(this);
    dialog.setWindowTitle(QStringLiteral("Employer ") + names[aIndex] + QStringLiteral(" Schedule"));
    dialog.SetPaycheckCount(spnPayPerYear->value());
    QString& schedule = FSchedules[static_cast<std::size_t>(aIndex)];
    dialog.SetWithdrawlSchedule(schedule);
    const int result = ShowPayDialog ? ShowPayDialog(dialog) : core::ShowModalWithBackground(&dialog);
    if (result == core::mrOk) {
        const QString edited = dialog.WithdrawlSchedule();
        if (edited.compare(schedule, Qt::CaseInsensitive) != 0)
            DataChanged();
        schedule = edited;
    }
    updateSchedule();
}

void TfrmEmployer::UpdateCustomPaySchedule()
{
    const int pays = spnPayPerYear->value();
    for (QString& s : FSchedules)
        s = FitSchedule(s, pays);
    updateSchedule();
    curCheckNumber->setMaximum(pays);
    if (curCheckNumber->value() > pays)
        curCheckNumber->setValue(pays);
    DataChanged();
}

// --- local taxes ----------------------------------------------------------------------------

void TfrmEmployer::updateTaxEditorList()
{
    const int selected = lbxTaxEditors->currentRow();
    ++FLoadingDepth;
    lbxTaxEditors->clear();
    auto add = [this](const QString& text, int kind, int taxIndex) {
        auto* item = new QListWidgetItem(text, lbxTaxEditors);
        item->setData(Qt::UserRole, kind);
        item->setData(Qt::UserRole + 1, taxIndex);
    };
    add(QStringLiteral("FICA & Medicare"), tkFICA, -1);
    if (shown(1))
        add(QStringLiteral("Additional Income"), tkAddIncome, -1);
    if (shown(6))
        add(QStringLiteral("State Withholding Tax"), tkState, -1);
    if (shown(7))
        for (int i = 0; i < FWorkLocalTaxes.Count(); ++i)
            add(QStringLiteral("Local Tax: ") + FWorkLocalTaxes.Items(i)->TaxName(), tkLocal, i);
    lbxTaxEditors->setCurrentRow(selected < 0 ? 0 : std::min(selected, lbxTaxEditors->count() - 1));
    --FLoadingDepth;
    updateActiveTaxEditor();
}

TEmployerLocalTax* TfrmEmployer::activeLocalTax()
{
    if (!IsAdvancedMode())
        return FSimpleLocalTax.get();
    const QListWidgetItem* item = lbxTaxEditors->currentItem();
    if (!item || item->data(Qt::UserRole).toInt() != tkLocal)
        return nullptr;
    const int i = item->data(Qt::UserRole + 1).toInt();
    return i >= 0 && i < FWorkLocalTaxes.Count() ? FWorkLocalTaxes.Items(i) : nullptr;
}

void TfrmEmployer::updateActiveTaxEditor()
{
    TEmployerLocalTax* tax = activeLocalTax();
    if (!tax)
        return;
    ++FLoadingDepth;
    edtLocalTaxName->setText(tax->TaxName().isEmpty() ? GetNewLocalTaxName(FWorkLocalTaxes, IsAdvancedMode()) : tax->TaxName());
    edtLocalTaxName->setModified(false);
    FNameBeforeEdit = edtLocalTaxName->text();
    FNameEdited = false;
    const int method = static_cast<int>(tax->TaxMethod());
    if (icbLocalTaxMthd->findData(method) < 0)
        icbLocalTaxMthd->addItem(core::NameOf(core::LocalTaxMethodNames, tax->TaxMethod()), method);
    setData(icbLocalTaxMthd, method);
    curLocalTaxDefault->setValue(tax->Value());
    lcbLocalTaxPromptUserForValue->setChecked(tax->PromptUser());
    edtLocalTaxPrompt->setText(tax->TaxPrompt());
    lcbLocalTaxRoundValue->setChecked(tax->RoundValue());
    lcbLocalTaxIncludeInStateWithholdingTax->setChecked(tax->IncludeInStateTax());
    localAfter[0]->setChecked(tax->After125());
    localAfter[1]->setChecked(tax->AfterTSA());
    localAfter[2]->setChecked(tax->After457());
    localAfter[3]->setChecked(tax->AfterPension());
    --FLoadingDepth;
}

void TfrmEmployer::assignLocalTaxFromEditors()
{
    if (FLoadingDepth)
        return;
    TEmployerLocalTax* tax = activeLocalTax();
    if (!tax)
        return;
    tax->SetTaxMethod(static_cast<core::TLocalTaxMethod>(std::clamp(dataOf(icbLocalTaxMthd), 0, 8)));
    tax->SetValue(curLocalTaxDefault->value());
    tax->SetPromptUser(lcbLocalTaxPromptUserForValue->isChecked());
    tax->SetTaxPrompt(edtLocalTaxPrompt->text());
    tax->SetRoundValue(lcbLocalTaxRoundValue->isChecked());
    tax->SetIncludeInStateTax(lcbLocalTaxIncludeInStateWithholdingTax->isChecked());
    tax->SetAfter125(localAfter[0]->isChecked());
    tax->SetAfterTSA(localAfter[1]->isChecked());
    tax->SetAfter457(localAfter[2]->isChecked());
    tax->SetAfterPension(localAfter[3]->isChecked());
    if (IsAdvancedMode() && FWorkLocalTaxes.Count() > 0)
        FSimpleLocalTax->Assign(*FWorkLocalTaxes.Items(0));
    UpdateControls();
    DataChanged();
}

void TfrmEmployer::localTaxNameLeft()
{
    if (FLoadingDepth || !FNameEdited)
        return;
    FNameEdited = false;
    TEmployerLocalTax* tax = activeLocalTax();
    if (!tax)
        return;
    QString name = edtLocalTaxName->text().trimmed();
    // The tax being edited keeps its own name out of the comparison only when unchanged.
    if (name.compare(tax->TaxName(), Qt::CaseInsensitive) != 0)
        name = MakeLocalTaxNameUnique(FWorkLocalTaxes, name);
    ++FLoadingDepth;
    edtLocalTaxName->setText(name);
    if (edtLocalTaxPrompt->text() == FNameBeforeEdit)
        edtLocalTaxPrompt->setText(name);
    --FLoadingDepth;
    tax->SetTaxName(name);
    tax->SetTaxPrompt(edtLocalTaxPrompt->text());
    FNameBeforeEdit = name;
    DataChanged();
    for (int i = 0; i < lbxTaxEditors->count(); ++i) {
        QListWidgetItem* item = lbxTaxEditors->item(i);
        if (item->data(Qt::UserRole).toInt() == tkLocal)
            item->setText(QStringLiteral("Local Tax: ") + FWorkLocalTaxes.Items(item->data(Qt::UserRole + 1).toInt())->TaxName());
    }
}

void TfrmEmployer::AddLocalTaxEditor(bool aSelect)
{
    if (FWorkLocalTaxes.Count() >= 9)
        return;
    ++FLoadingDepth;
    const QString name = GetNewLocalTaxName(FWorkLocalTaxes, true);
    TEmployerLocalTax* tax = FWorkLocalTaxes.Add();
    tax->SetTaxName(name);
    SetLocalWageDeductions(*tax, StateWageRule(FStateTableShown).Local);
    if (aSelect) {
        spnNumLocalTaxes->setValue(FWorkLocalTaxes.Count());
        updateTaxEditorList();
        lbxTaxEditors->setCurrentRow(lbxTaxEditors->count() - 1);
    }
    --FLoadingDepth;
    if (aSelect) {
        updateActiveTaxEditor();
        UpdateControls();
        DataChanged();
    }
}

void TfrmEmployer::DeleteActiveLocalTaxEditor()
{
    const QListWidgetItem* item = lbxTaxEditors->currentItem();
    if (!item || item->data(Qt::UserRole).toInt() != tkLocal)
        return;
    const int row = lbxTaxEditors->currentRow();
    RemoveLocalTax(FWorkLocalTaxes, item->data(Qt::UserRole + 1).toInt());
    ++FLoadingDepth;
    spnNumLocalTaxes->setValue(FWorkLocalTaxes.Count());
    updateTaxEditorList();
    lbxTaxEditors->setCurrentRow(std::min(row, lbxTaxEditors->count() - 1));
    --FLoadingDepth;
    updateActiveTaxEditor();
    UpdateControls();
    DataChanged();
}

void TfrmEmployer::syncLocalTaxCount()
{
    const int target = std::min(9, FShow[7]->isChecked() ? spnNumLocalTaxes->value() : 0);
    while (FWorkLocalTaxes.Count() < target)
        AddLocalTaxEditor(false);
    while (FWorkLocalTaxes.Count() > target)
        RemoveLocalTax(FWorkLocalTaxes, FWorkLocalTaxes.Count() - 1);
}

// --- file commands --------------------------------------------------------------------------

// An editor marks the file changed when it is left; a command reached by its shortcut or a tool
// button (which takes no focus) must first count what is typed in the editor that has the focus.
void TfrmEmployer::finishFocusedEdit()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(focused))
        emit line->editingFinished();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused)) {
        spin->interpretText();
        emit spin->editingFinished();
    }
}

bool TfrmEmployer::CheckForChanges()
{
    finishFocusedEdit();
    if (!FDataModified)
        return true;
    // The system stops the program: nobody is there to answer, and the file stays as it was
    // saved last (the window closes without it).
    if (core::StopWithoutQuestions())
        return false;
    const auto answer = QMessageBox::question(this, kEditorCaption,
                                              QStringLiteral("There are changes to the employer file. Would you like to save the file?"),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        SaveEmployerFile();
        return true;
    }
    return answer == QMessageBox::No && !core::StopWithoutQuestions();
}

void TfrmEmployer::NewEmployerFile()
{
    if (!CheckForChanges())
        return;
    TfrmEmployerNew dialog(false, this);
    core::StringList names;
    FStore->GetEmployerNames(names, false);
    dialog.SetSourceEmployers(names);
    dialog.SetSourceERID(FSetup ? FSetup->DefaultEmployer : 0);
    while (core::ShowModalWithBackground(&dialog) == core::mrOk) {
        if (FStore->GetEmployerNameExists(dialog.NewEmployerName(), -1)) {
            QMessageBox::warning(this, QStringLiteral("Unable to Create Employer File"),
                                 QStringLiteral("Employer name already exists--employer name must be unique in the database."));
            continue;
        }
        int id = 0;
        if (stored()) {
            id = FStore->CreateNewEmployer(dialog.NewEmployerName(), dialog.SourceERID());
        } else { // nothing stored to copy: the new file is the one shown
            TEmployer shown;
            AssignFromEditors(shown);
            shown.EmployerName = dialog.NewEmployerName();
            id = FStore->StoreNewEmployer(shown);
        }
        LoadEmployer(id);
        if (OnEmployerFileChanged)
            OnEmployerFileChanged(this, FCurrentEmployerID);
        break;
    }
}

void TfrmEmployer::LoadEmployerFile()
{
    if (!CheckForChanges())
        return;
    TfrmEmployerSelect dialog(FDB, this);
    dialog.SetEmployerID(FCurrentEmployerID);
    if (core::ShowModalWithBackground(&dialog) == core::mrOk)
        LoadEmployer(dialog.EmployerID());
}

void TfrmEmployer::SaveEmployerFile()
{
    finishFocusedEdit();
    if (FDataModified || !stored()) {
        TEmployer employer;
        AssignFromEditors(employer);
        if (stored())
            FStore->SaveEmployer(employer);
        else
            FCurrentEmployerID = FStore->StoreNewEmployer(employer);
        if (OnEmployerFileChanged)
            OnEmployerFileChanged(this, FCurrentEmployerID);
        FDataModified = false;
    }
    updateHeaderButtons();
    QMessageBox::information(this, kEditorCaption, QStringLiteral("File Saved"));
}

void TfrmEmployer::RenameEmployerFile()
{
    TfrmEmployerNew dialog(true, this);
    dialog.SetNewEmployerName(lliERName->text());
    while (core::ShowModalWithBackground(&dialog) == core::mrOk) {
        const QString name = dialog.NewEmployerName();
        const bool caseOnly = core::SameName(name, lliERName->text());
        if (!caseOnly && FStore->GetEmployerNameExists(name, FCurrentEmployerID)) {
            QMessageBox::warning(this, QStringLiteral("Unable to Create Employer File"),
                                 QStringLiteral("Employer name already exists--employer name must be unique in the database."));
            continue;
        }
        lliERName->setText(name);
        DataChanged();
        break;
    }
}

void TfrmEmployer::DeleteEmployerFile()
{
    if (!CheckForChanges())
        return;
    TfrmEmployerSelect dialog(FDB, this);
    dialog.SetDeleting(true);
    core::TIntegerList used;
    FStore->IDsUseByPaychecks(used);
    for (int i = 0; i < used.Count(); ++i)
        dialog.HideIDs().Insert(dialog.HideIDs().Count(), used[i]);
    dialog.HideIDs().Insert(dialog.HideIDs().Count(), FCurrentEmployerID);
    if (FCallerEmployerID > 0)
        dialog.HideIDs().Insert(dialog.HideIDs().Count(), FCallerEmployerID);
    if (FSetup && FSetup->UseDefaultER && FSetup->DefaultEmployer != FCurrentEmployerID)
        dialog.HideIDs().Insert(dialog.HideIDs().Count(), FSetup->DefaultEmployer);
    if (core::ShowModalWithBackground(&dialog) == core::mrOk && dialog.EmployerID() > 0) {
        FStore->DeleteEmployer(dialog.EmployerID());
        if (OnEmployerFileChanged)
            OnEmployerFileChanged(this, FCurrentEmployerID);
    }
    ShowFirstPage();
}

void TfrmEmployer::closeEvent(QCloseEvent* event)
{
    // A stop the system asks for closes the window whatever its question was answered.
    if (!CheckForChanges() && !core::StopWithoutQuestions()) {
        event->ignore();
        return;
    }
    core::TQARNBaseForm::closeEvent(event);
}

void ShowEmployerEditor(db::TDBAccess& aDB, int aEmployerID, QWidget* aOwner, const core::TOnFileChanged& aOnChanged,
                        const core::TEditSetupEvent& aOnEditSetup)
{
    TfrmEmployer editor(aDB, aOwner);
    editor.OnEmployerFileChanged = aOnChanged;
    editor.OnEditSetupPage = aOnEditSetup;
    // The adviser's own plans are edited in the custom plan editor over the same database.
    editor.OnEditCustomPlan = [&editor](QObject*, int aPlanID) {
        if (!db::stored::HasSharedDBAccess())
            return;
        plans::TfrmCustomPensionPlans planEditor(plans::GetCustomPensionPlansDM(), &editor);
        if (aPlanID > 0)
            planEditor.LoadPensionPlan(aPlanID);
        core::ShowModalWithBackground(&planEditor);
    };
    editor.SetEmployerID(aEmployerID);
    core::ShowModalWithBackground(&editor);
}

} // namespace qarn::clients
