// The "Roth Conversion" working window.
#include "calculators/roth_conversion/ui/roth_conversion_window.h"

#include "calculators/roth_conversion/roth_conversion_setup.h"
#include "calculators/roth_conversion/roth_conversion_view.h"
#include "calculators/roth_conversion/ui/roth_overview_report.h"
#include "clients/client_data_store.h"
#include "core/command_line.h"
#include "core/date_time.h"
#include "core/format.h"
#include "core/mem_ini.h"
#include "core/text_literal.h"
#include "core/ui/auto_hide_panel.h"
#include "core/ui/chart_capture.h"
#include "core/ui/fitted_columns.h"
#include "core/ui/help_context.h"
#include "core/ui/nullable_date_edit.h"
#include "core/ui/report_graphics.h"
#include "db/db_dataset.h"
#include "engine/federal_tax_models.h"
#include "reports/report_catalogue.h"
#include "settings/config_registry.h"
#include "settings/default_setup.h"
#include "settings/ui/chart_config.h"
#include "settings/ui/grid_export.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPicture>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>

// Resources of a static library are registered by hand, outside any namespace.
static void initRothResources() { Q_INIT_RESOURCE(roth_conversion_images); }

namespace qarn::calculators::roth_conversion {

using core::TClientSpouse;

namespace {
using qarn::core::S;

QDate toQDate(core::DateTime d) { return d.toQDate(); }
core::DateTime fromQDate(const QDate& d) { return core::DateTime::fromQDate(d); }

QDoubleSpinBox* number(double max, int decimals, const QString& prefix, const QString& suffix)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(0, max);
    e->setDecimals(decimals);
    e->setPrefix(prefix);
    e->setSuffix(suffix);
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    return e;
}
QDoubleSpinBox* money(double max) { return number(max, 0, S("$"), {}); }
QDoubleSpinBox* percent(double max, int decimals) { return number(max, decimals, {}, S("%")); }
QSpinBox* spin(int min, int max, const QString& suffix = {})
{
    auto* e = new QSpinBox;
    e->setRange(min, max);
    e->setSuffix(suffix);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    return e;
}

double defaultRaise()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* d = config->GetAs<settings::TDefaultSetup>(S("Default")))
            return d->Raises;
    return 3.0;
}
} // namespace

TfrmCalcRothConversion::TfrmCalcRothConversion(clients::TdmMaster& aMaster, QWidget* owner)
    : TCalculateForm(CalcRothConversionClass(), owner), master_(aMaster), FConfig(RothConversionSetup()),
      FdmData(aMaster.DBAccess(), aMaster.ClientID())
{
    ++FLoading;
    setWindowTitle(S("Roth Conversion"));
    core::SetHelpContext(this, kHelpContext);
    FDebounce = new QTimer(this);
    FDebounce->setSingleShot(true);
    FDebounce->setInterval(25);
    connect(FDebounce, &QTimer::timeout, this, [this] { UpdateCalcs(); });
    buildLayout();
    --FLoading;
}

TfrmCalcRothConversion::~TfrmCalcRothConversion() = default;

void TfrmCalcRothConversion::buildLayout()
{
    auto* root = new QHBoxLayout(ClientArea());
    root->setContentsMargins(4, 4, 4, 4);
    auto* entry = new QWidget;
    auto* el = new QVBoxLayout(entry);
    auto group = [el](const char* title) {
        auto* g = new QGroupBox(S(title));
        auto* f = new QFormLayout(g);
        el->addWidget(g);
        return f;
    };
    auto add = [this](QFormLayout* f, const char* key, const char* caption, QWidget* editor) {
        editors_[S(key)] = editor;
        auto* row = new QWidget;
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(S(caption));
        label->setWordWrap(true);
        label->setFixedWidth(190);
        rl->addWidget(label);
        rl->addWidget(editor, 1);
        rows_[S(key)] = row;
        f->addRow(row);
    };
    auto check = [this](QFormLayout* f, const char* key, const char* caption) {
        auto* c = new QCheckBox(S(caption));
        c->setStyleSheet(S("QCheckBox { padding: 2px; }"));
        editors_[S(key)] = c;
        rows_[S(key)] = c;
        f->addRow(c);
    };

    QFormLayout* personal = group("Personal");
    dteDOB_ = new core::ui::TNullableDateEdit(nullptr, false);
    dteDOB_->setCalendarPopup(true);
    dteDOB_->setDisplayFormat(S("M/d/yyyy"));
    dteDOB_->setDateRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
    add(personal, "DOB", "Client's Date of Birth", dteDOB_);

    QFormLayout* account = group("Account Information");
    add(account, "ActValue", "Amount for Roth Conversion", money(9999999));
    add(account, "NonDeduct", "Non-Deductible IRA balance", money(9999999));
    add(account, "GrowthYears", "Number of Years Until Distribution", spin(1, 99));
    add(account, "RothBonus", "Single Premium Conversion Bonus", percent(50, 1));
    auto* method = new QComboBox;
    for (int i = 0; i < 3; ++i)
        method->addItem(S(RothConversionTimePeriodName(static_cast<TRothConversionTimePeriod>(i))), i);
    add(account, "Method", "Conversion Time Period", method);
    add(account, "NumYears", "Number of Years to Convert", spin(1, 99));
    add(account, "AnnualAmount", "Annual Amount to Convert", money(999999));
    auto* payer = new QComboBox;
    for (int i = 0; i < 2; ++i)
        payer->addItem(S(RothConversionTaxesPaidByName(static_cast<TRothConversionTaxesPaidBy>(i))), i);
    add(account, "PayTaxWithDist", "Taxes Paid By", payer);
    check(account, "NoPenalty", "Account Owner is at Least 59½ at Conversion and is not Subject to a 10% Penalty.");
    qobject_cast<QCheckBox*>(editors_[S("NoPenalty")])
        ->setText(S("Account Owner is at Least 59½ at Conversion\nand is not Subject to a 10% Penalty."));

    QFormLayout* taxes = group("Federal and State Marginal Tax Bracket");
    check(taxes, "KnownAGI", "Client's Federal Adjusted Gross Income (AGI)\nfor Tax Year is Known");
    auto* table = new QComboBox;
    engine::TBaseFederalTaxTableModelClasses& classes = engine::FederalTaxTableModelClasses();
    classes.SortOldestToYoungest();
    for (int i = 0; i < classes.Count(); ++i)
        table->addItem(classes[i].Descrip, classes[i].ID);
    add(taxes, "FedTaxTableID", "Federal Tax Table", table);
    add(taxes, "TierCOLA", "Annual Increase in Tax Table", percent(12, 2));
    add(taxes, "AGI", "Current Calendar Years Adjusted Gross Income (AGI)", money(9999999));
    add(taxes, "AGI_COLA", "Annual Increase in AGI", percent(12, 2));
    auto bracket = [&](const char* key, const char* caption, int max) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, max);
        auto* value = spin(0, max, S("%"));
        l->addWidget(slider, 1);
        l->addWidget(value);
        connect(slider, &QSlider::valueChanged, value, &QSpinBox::setValue);
        connect(value, &QSpinBox::valueChanged, slider, &QSlider::setValue);
        add(taxes, key, caption, w);
        editors_[S(key)] = value;
    };
    bracket("StateTaxBracket", "Marginal State Tax Bracket", 45);
    bracket("ConversionBracket", "Federal and State Tax Bracket for Conversion", 90);
    bracket("PayoutTaxRate", "Marginal Federal and State Tax Bracket for Distribution", 90);

    QFormLayout* rates = group("Rates of Return");
    add(rates, "IRARate", "Qualified Plan Rate of Return", percent(12, 2));
    add(rates, "RothRate", "Roth IRA Rate of Return", percent(12, 2));
    add(rates, "NonQualifiedRate", "Non-Qualified After-Tax Rate of Return", percent(12, 2));
    el->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setWidget(entry);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(entry->sizeHint().width() + 24);
    root->addWidget(scroll);
    entryColumn_ = scroll;

    auto* results = new QWidget;
    auto* rl = new QVBoxLayout(results);
    rl->setContentsMargins(0, 0, 0, 0);
    errorGroup_ = new QGroupBox(S("Data Entry Error"));
    auto* eg = new QVBoxLayout(errorGroup_);
    errorMessage_ = new QLabel;
    errorMessage_->setWordWrap(true);
    eg->addWidget(errorMessage_);
    errorGroup_->hide();
    rl->addWidget(errorGroup_);
    tabs_ = new QTabWidget;
    rl->addWidget(tabs_, 1);
    root->addWidget(results, 1);
    fullViewButton_ = new QToolButton;
    fullViewButton_->setAutoRaise(true);
    fullViewButton_->setToolTip(S("Full Screen"));
    fullViewButton_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    connect(fullViewButton_, &QToolButton::clicked, this, [this] { SetFullView(!FFullView); });
    tabs_->setCornerWidget(fullViewButton_, Qt::TopRightCorner);
    buildOptions(ClientArea());

    auto* comparisonPage = new QWidget;
    auto* cl = new QVBoxLayout(comparisonPage);
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart_ = new QChartView(chart);
    chart_->setRenderHint(QPainter::Antialiasing);
    cl->addWidget(chart_, 1);
    comparison_ = new QTableWidget(6, 5);
    comparison_->setHorizontalHeaderLabels(
        {S("Comparison of Values"), S("Pre-Conversion"), S("Converted Values"), S("Non-Converted"), S("Converted")});
    comparison_->verticalHeader()->hide();
    comparison_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    core::ui::KeepColumnsFitted(comparison_); // captions whole; a narrow window scrolls the grid
    comparison_->setFixedHeight(comparison_->horizontalHeader()->sizeHint().height() + 6 * 30 + 4);
    cl->addWidget(comparison_);
    tabs_->addTab(comparisonPage, S("Comparison"));

    // The story board draws off-screen; the tab shows its captured image.
    static const bool resources = (::initRothResources(), true);
    (void)resources;
    FStoryBoard = new TRothOverviewReport(this);
    FStoryBoard->setGeometry(0, 0, 0, 0);
    FStoryBoard->hide();
    FStoryBoard->Images().SetIraPig(QImage(S(":/roth_conversion/ROTHCONV_PIGGOLD")));
    FStoryBoard->Images().SetRothPig(QImage(S(":/roth_conversion/ROTHCONV_PIGGREEN")));
    FStoryBoard->Images().SetMoneyBag(QImage(S(":/roth_conversion/ROTHCONV_MONEYBAG")));
    storyPage_ = new QWidget;
    auto* sl = new QVBoxLayout(storyPage_);
    storyProblem_ = new QGroupBox(S("Image Cannot be Displayed"));
    auto* pl = new QVBoxLayout(storyProblem_);
    storyNotesHeader_ = new QLabel;
    QFont bold = storyNotesHeader_->font();
    bold.setBold(true);
    storyNotesHeader_->setFont(bold);
    storyNotes_ = new QLabel;
    storyNotes_->setWordWrap(true);
    pl->addWidget(storyNotesHeader_);
    pl->addWidget(storyNotes_);
    pl->addStretch(1);
    storyProblem_->hide();
    storyImage_ = new QLabel;
    storyImage_->setAlignment(Qt::AlignCenter);
    storyImage_->setMinimumSize(1, 1);
    storyImage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    storyImage_->installEventFilter(this);
    sl->addWidget(storyProblem_);
    sl->addWidget(storyImage_, 1);
    tabs_->addTab(storyPage_, S("Story Board"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (tabs_->widget(index) == storyPage_)
            RefreshStoryBoard();
    });

    years_ = new QTableWidget(0, 10);
    years_->setHorizontalHeaderLabels({S("Date"), S("Non-Converted\nIRA Balance"), S("Non-Converted\nIRA RMD"),
                                       S("Non-Converted\nNon-Qualified Balance"), S("Converted\nIRA Balance"), S("Balance\nConverted"),
                                       S("Taxation on\nConversion"), S("Converted\nIRA RMD"), S("Non-Qualified\nBalance"),
                                       S("Roth\nBalance")});
    years_->verticalHeader()->hide();
    years_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    years_->setAlternatingRowColors(true);
    tabs_->addTab(years_, S("Grid"));

    qna_ = new QTreeWidget;
    qna_->setHeaderHidden(true);
    qna_->setWordWrap(true);
    for (int i = 0; i < static_cast<int>(RothConversionQnA().size()); ++i) {
        const TRothConversionQnA& q = RothConversionQnA()[i];
        auto* node = new QTreeWidgetItem(qna_, {S("#%1  %2").arg(i + 1).arg(q.Question)});
        QFont f = node->font(0);
        f.setBold(true);
        node->setFont(0, f);
        auto* answer = new QLabel(q.Answer);
        answer->setWordWrap(true);
        auto* child = new QTreeWidgetItem(node);
        qna_->setItemWidget(child, 0, answer);
    }
    qna_->expandAll();
    tabs_->addTab(qna_, S("Q&&A"));

    for (auto& [key, e] : editors_) {
        if (auto* d = qobject_cast<QDoubleSpinBox*>(e))
            connect(d, &QDoubleSpinBox::valueChanged, this, [this] { inputChanged(); });
        else if (auto* s = qobject_cast<QSpinBox*>(e))
            connect(s, &QSpinBox::valueChanged, this, [this] { inputChanged(); });
        else if (auto* c = qobject_cast<QComboBox*>(e))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { inputChanged(); });
        else if (auto* b = qobject_cast<QCheckBox*>(e))
            connect(b, &QCheckBox::toggled, this, [this] { inputChanged(); });
    }
    connect(dteDOB_, &QDateEdit::editingFinished, this, [this] {
        if (FLoading > 0)
            return;
        db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
        const core::DateTime dob = fromQDate(dteDOB_->date());
        // Leaving the field (as closing the window does) changes nothing unless a date was typed.
        if (!client.Active() || client.IsEmpty() || client.FieldByName(S("DOB")).AsDateTime() == dob)
            return;
        if (client.State() == db::TDataSetState::dsBrowse)
            client.Edit();
        client.FieldByName(S("DOB")).SetAsDateTime(dob);
        inputChanged();
    });
}

bool TfrmCalcRothConversion::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == storyImage_ && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { RefreshStoryBoard(); });
    return TCalculateForm::eventFilter(watched, event);
}

QWidget* TfrmCalcRothConversion::Editor(const QString& key) const
{
    auto it = editors_.find(key);
    return it == editors_.end() ? nullptr : it->second;
}

// The newest table of the client's filing: joint for a married client (or one with a spouse),
// single for anyone else; the first of the list when none fits.
int TfrmCalcRothConversion::defaultFedTaxTableID() const
{
    auto* table = qobject_cast<QComboBox*>(editors_.at(S("FedTaxTableID")));
    db::TDBDataset& client = master_.MasterDataset();
    const bool married = master_.HasSpouse() ||
                         (client.Active() && !client.IsEmpty() &&
                          client.FieldByName(S("Marital_Status")).AsInteger() != static_cast<int>(core::TMaritalStatus::msSingle));
    const engine::TFedTaxTableType wanted = married ? engine::TFedTaxTableType::ftttJoint : engine::TFedTaxTableType::ftttSingle;
    for (int i = 0; i < table->count(); ++i)
        if (const auto* cls = engine::FederalTaxTableModelClasses().ByID(table->itemData(i).toInt()); cls && cls->TableType == wanted)
            return cls->ID;
    return table->count() > 0 ? table->itemData(0).toInt() : 0;
}

void TfrmCalcRothConversion::LoadClient(bool& aContinue)
{
    ++FLoading;
    FdmData.SetClientID(master_.ClientID());
    core::MemIni ini;
    ini.SetText(QString::fromUtf8(FdmData.LoadData()));
    TRothConversionInputs defaults;
    defaults.AGI_COLA = defaultRaise();
    defaults.FedTaxTableID = defaultFedTaxTableID();
    FInputs.Load(ini, defaults);
    loadEditors();
    FDataChanged = false;
    rbAnnual_->setChecked(true);
    tabs_->setCurrentIndex(0);
    --FLoading;
    aContinue = true;
    UpdateClientHeader();
    UpdateCalcs();
}

void TfrmCalcRothConversion::loadEditors()
{
    ++FLoading;
    const core::DateTime dob = master_.GetDOB(TClientSpouse::csClient);
    dteDOB_->setDate(dob.serial() > 0 ? toQDate(dob) : QDate(1980, 1, 1));
    auto d = [this](const char* k, double v) { qobject_cast<QDoubleSpinBox*>(editors_[S(k)])->setValue(v); };
    auto i = [this](const char* k, int v) { qobject_cast<QSpinBox*>(editors_[S(k)])->setValue(v); };
    auto c = [this](const char* k, int v) {
        auto* box = qobject_cast<QComboBox*>(editors_[S(k)]);
        box->setCurrentIndex(std::max(0, box->findData(v)));
    };
    auto b = [this](const char* k, bool v) { qobject_cast<QCheckBox*>(editors_[S(k)])->setChecked(v); };
    d("ActValue", FInputs.ActValue);
    d("NonDeduct", FInputs.NonDeduct);
    i("GrowthYears", FInputs.GrowthYears);
    d("RothBonus", FInputs.RothBonus);
    c("Method", FInputs.Method);
    i("NumYears", FInputs.NumYears);
    d("AnnualAmount", FInputs.AnnualAmount);
    c("PayTaxWithDist", FInputs.PayTaxWithDist);
    b("NoPenalty", FInputs.NoPenalty);
    b("KnownAGI", FInputs.KnownAGI);
    c("FedTaxTableID", FInputs.FedTaxTableID);
    d("TierCOLA", FInputs.TierCOLA);
    d("AGI", FInputs.AGI);
    d("AGI_COLA", FInputs.AGI_COLA);
    i("StateTaxBracket", FInputs.StateTaxBracket);
    i("ConversionBracket", FInputs.ConversionBracket);
    i("PayoutTaxRate", FInputs.PayoutTaxRate);
    d("IRARate", FInputs.IRARate);
    d("RothRate", FInputs.RothRate);
    d("NonQualifiedRate", FInputs.NonQualifiedRate);
    --FLoading;
}

void TfrmCalcRothConversion::readEditors()
{
    auto d = [this](const char* k) { return qobject_cast<QDoubleSpinBox*>(editors_[S(k)])->value(); };
    auto i = [this](const char* k) { return qobject_cast<QSpinBox*>(editors_[S(k)])->value(); };
    auto c = [this](const char* k) { return qobject_cast<QComboBox*>(editors_[S(k)])->currentData().toInt(); };
    auto b = [this](const char* k) { return qobject_cast<QCheckBox*>(editors_[S(k)])->isChecked(); };
    FInputs.ActValue = d("ActValue");
    FInputs.NonDeduct = d("NonDeduct");
    FInputs.GrowthYears = i("GrowthYears");
    FInputs.RothBonus = d("RothBonus");
    FInputs.Method = c("Method");
    FInputs.NumYears = i("NumYears");
    FInputs.AnnualAmount = d("AnnualAmount");
    FInputs.PayTaxWithDist = c("PayTaxWithDist");
    FInputs.NoPenalty = b("NoPenalty");
    FInputs.KnownAGI = b("KnownAGI");
    FInputs.FedTaxTableID = c("FedTaxTableID");
    FInputs.TierCOLA = d("TierCOLA");
    FInputs.AGI = d("AGI");
    FInputs.AGI_COLA = d("AGI_COLA");
    FInputs.StateTaxBracket = i("StateTaxBracket");
    FInputs.ConversionBracket = i("ConversionBracket");
    FInputs.PayoutTaxRate = i("PayoutTaxRate");
    FInputs.IRARate = d("IRARate");
    FInputs.RothRate = d("RothRate");
    FInputs.NonQualifiedRate = d("NonQualifiedRate");
}

void TfrmCalcRothConversion::inputChanged()
{
    if (FLoading > 0)
        return;
    FDataChanged = true;
    readEditors();
    updateControls();
    FDebounce->start();
}

void TfrmCalcRothConversion::updateControls()
{
    const TRothConversionTaxesPaidBy payer = EffectiveTaxesPaidBy(FInputs, FConfig);
    const bool agi = EffectiveTaxMethod(FInputs, FConfig) == TRothConversionTaxMethod::ratmAGI;
    auto show = [this](const char* key, bool on) { rows_[S(key)]->setVisible(on); };
    show("RothBonus", FConfig.ShowConvertBonus);
    show("PayTaxWithDist", FConfig.ShowTaxesPaidBy);
    show("NumYears", FInputs.Method == 1);
    show("AnnualAmount", FInputs.Method == 2);
    show("KnownAGI", FConfig.AllowFedAGITaxation);
    for (const char* k : {"FedTaxTableID", "TierCOLA", "AGI", "AGI_COLA", "StateTaxBracket"})
        show(k, agi);
    show("ConversionBracket", !agi);
    show("NonQualifiedRate", payer == TRothConversionTaxesPaidBy::rctpbNonQualified);
    show("NoPenalty", payer == TRothConversionTaxesPaidBy::rctpbIRADist);
}

void TfrmCalcRothConversion::UpdateCalcs()
{
    if (FLoading > 0)
        return;
    FDebounce->stop();
    readEditors();
    updateControls();
    AssignInputs(FInputs, fromQDate(dteDOB_->date()), FConfig, FCalcs);
    FCalcs.Calculate();
    if (!FCalcs.Errors().isEmpty()) {
        errorMessage_->setText(FCalcs.Errors().first());
        errorGroup_->show();
        tabs_->hide();
        return;
    }
    errorGroup_->hide();
    tabs_->show();
    const TRothConversionTaxesPaidBy payer = EffectiveTaxesPaidBy(FInputs, FConfig);
    const TRothComparison cmp = BuildComparison(FCalcs, payer);
    const int rows = static_cast<int>(cmp.Rows.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cmp.Rows[r][c]);
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            comparison_->setItem(r, c, item);
        }
    comparison_->setItem(rows, 0, new QTableWidgetItem(S("Total")));
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(cmp.Footers[c]);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        comparison_->setItem(rows, c + 1, item);
    }
    RefreshGrid();
    fillChart();
    fillStoryBoard();
    RefreshStoryBoard();
}

void TfrmCalcRothConversion::RefreshGrid()
{
    const bool debug = core::IsDebugMode();
    FConfig.GridShowMonthlyValues = debug && rbMonthly_->isChecked();
    const bool pennies = debug && Option(S("ShowPennies"))->isChecked();
    const TRothAnalysisTimes& data = FConfig.GridShowMonthlyValues ? FCalcs.Months() : FCalcs.Years();
    const std::vector<TRothYearRow> rows = BuildYearRows(data, pennies);
    const bool footers = Option(S("ShowFooters"))->isChecked();
    const int count = static_cast<int>(rows.size());
    years_->setRowCount(count + (footers ? 1 : 0));
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < 10; ++c) {
            auto* item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            years_->setItem(r, c, item);
        }
    if (footers) {
        const QString mask = pennies ? S("$,0.00;($,0.00)") : S("$,0;($,0)");
        auto total = [&](const TRothAnalysisTotalValue& f) { return core::FormatFloat(mask, data.TotalValue(f).toDouble()); };
        const std::map<int, QString> sums = {{2, total([](const TRothAnalysisTime& t) { return t.NonConvert.IRARMD; })},
                                             {5, total([](const TRothAnalysisTime& t) { return t.Convert.IRAConverted; })},
                                             {6, total([](const TRothAnalysisTime& t) { return t.Convert.IRAConvertTaxation; })},
                                             {7, total([](const TRothAnalysisTime& t) { return t.Convert.IRARMD; })}};
        for (int c = 0; c < 10; ++c) {
            auto it = sums.find(c);
            auto* item = new QTableWidgetItem(c == 0 ? S("Total") : it != sums.end() ? it->second : QString());
            item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
            item->setBackground(palette().alternateBase());
            years_->setItem(count, c, item);
        }
    }
    const bool nonQual = EffectiveTaxesPaidBy(FInputs, FConfig) == TRothConversionTaxesPaidBy::rctpbNonQualified;
    years_->setColumnHidden(3, !nonQual);
    years_->setColumnHidden(8, !nonQual);
    years_->resizeColumnsToContents();
}

void TfrmCalcRothConversion::buildOptions(QWidget* aArea)
{
    auto* root = qobject_cast<QHBoxLayout*>(aArea->layout());
    optionsPanel_ = new QFrame;
    optionsPanel_->setObjectName(S("dpnlCalcOptions"));
    auto* frame = static_cast<QFrame*>(optionsPanel_);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* ol = new QVBoxLayout(optionsPanel_);
    auto* title = new QHBoxLayout;
    auto* caption = new QLabel(S("Calc Options & Config"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* hide = new QToolButton;
    hide->setAutoRaise(true);
    hide->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    hide->setToolTip(S("Hide"));
    connect(hide, &QToolButton::clicked, this, [this] { ShowOptions(false); });
    title->addWidget(caption, 1);
    title->addWidget(hide);
    ol->addLayout(title);
    auto* calcGroup = new QGroupBox(S("Calculation Options"));
    auto* cl = new QVBoxLayout(calcGroup);
    auto option = [this](QVBoxLayout* l, const char* key, const char* text) {
        auto* c = new QCheckBox(S(text));
        options_[S(key)] = c;
        l->addWidget(c);
        return c;
    };
    for (auto [key, text] : {std::pair{"ShowTaxesPaidBy", "Allow Taxes to be Paid by the IRA Distribution"},
                             std::pair{"ShowConvertBonus", "Show Single Premium Conversion Bonus"},
                             std::pair{"AllowFedAGITaxation", "Allow Taxation by the Federal Tax Table (AGI)"},
                             std::pair{"StoryBoardUseMoneyBagIcon", "Story Board Shows Money Bags"}})
        connect(option(cl, key, text), &QCheckBox::toggled, this, [this] { optionChanged(); });
    ol->addWidget(calcGroup);
    auto* gridGroup = new QGroupBox(S("Grid"));
    auto* gl = new QVBoxLayout(gridGroup);
    rbAnnual_ = new QRadioButton(S("Annual Values"));
    rbMonthly_ = new QRadioButton(S("Monthly Values"));
    rbAnnual_->setChecked(true);
    gl->addWidget(rbAnnual_);
    gl->addWidget(rbMonthly_);
    QCheckBox* footers = option(gl, "ShowFooters", "Show Footers");
    footers->setChecked(true);
    QCheckBox* pennies = option(gl, "ShowPennies", "Show Pennies");
    auto* exportButton = new QPushButton(S("Export Grid"));
    auto* copyButton = new QPushButton(S("Copy Grid to Clipboard"));
    gl->addWidget(exportButton);
    gl->addWidget(copyButton);
    // The monthly grid and these tools serve checking the calculation: debug mode only.
    const bool debug = core::IsDebugMode();
    for (QWidget* w : std::initializer_list<QWidget*>{rbMonthly_, pennies, exportButton, copyButton})
        w->setVisible(debug);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbAnnual_, rbMonthly_, footers, pennies})
        connect(b, &QAbstractButton::toggled, this, [this] {
            if (FLoading == 0)
                RefreshGrid();
        });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportGrid(); });
    connect(copyButton, &QPushButton::clicked, this, [this] { copyComparisonGrid(); });
    ol->addWidget(gridGroup);
    ol->addStretch(1);
    optionsPanel_->setFixedWidth(optionsPanel_->sizeHint().width());
    optionsPanel_->hide();
    root->addWidget(optionsPanel_);

    // The panel hides at the right edge behind a tab-like button.
    optionsToggle_ = new QToolButton;
    optionsToggle_->setText(S("Options"));
    optionsToggle_->setToolTip(S("Calc Options & Config"));
    optionsToggle_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    optionsToggle_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    optionsToggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    optionsToggle_->setAutoRaise(true);
    connect(optionsToggle_, &QToolButton::clicked, this, [this] { ShowOptions(!optionsPanel_->isVisible()); });
    core::ui::HideWhenFocusLeaves(optionsPanel_, this, [this] { optionsToggle_->setDown(false); });
    auto* edge = new QVBoxLayout;
    edge->addWidget(optionsToggle_);
    edge->addStretch(1);
    root->addLayout(edge);
}

QCheckBox* TfrmCalcRothConversion::Option(const QString& aKey) const
{
    auto it = options_.find(aKey);
    return it == options_.end() ? nullptr : it->second;
}

void TfrmCalcRothConversion::ShowOptions(bool aOn)
{
    if (aOn) {
        ++FLoading;
        Option(S("ShowTaxesPaidBy"))->setChecked(FConfig.ShowTaxesPaidBy);
        Option(S("ShowConvertBonus"))->setChecked(FConfig.ShowConvertBonus);
        Option(S("AllowFedAGITaxation"))->setChecked(FConfig.AllowFedAGITaxation);
        Option(S("StoryBoardUseMoneyBagIcon"))->setChecked(FConfig.StoryBoardUseMoneyBagIcon);
        --FLoading;
    }
    if (aOn)
        core::ui::ShowWithFocus(optionsPanel_, Option(S("ShowTaxesPaidBy")));
    else
        optionsPanel_->hide();
    optionsToggle_->setDown(aOn);
}

void TfrmCalcRothConversion::optionChanged()
{
    if (FLoading > 0)
        return;
    const bool paidBy = Option(S("ShowTaxesPaidBy"))->isChecked(), bonus = Option(S("ShowConvertBonus"))->isChecked(),
               agi = Option(S("AllowFedAGITaxation"))->isChecked(), bags = Option(S("StoryBoardUseMoneyBagIcon"))->isChecked();
    if (paidBy == FConfig.ShowTaxesPaidBy && bonus == FConfig.ShowConvertBonus && agi == FConfig.AllowFedAGITaxation &&
        bags == FConfig.StoryBoardUseMoneyBagIcon)
        return;
    FConfig.ShowTaxesPaidBy = paidBy;
    FConfig.ShowConvertBonus = bonus;
    FConfig.AllowFedAGITaxation = agi;
    FConfig.StoryBoardUseMoneyBagIcon = bags;
    updateControls();
    UpdateCalcs();
}

void TfrmCalcRothConversion::SetFullView(bool aOn)
{
    FFullView = aOn;
    entryColumn_->setVisible(!aOn);
    comparison_->setVisible(!aOn);
    fullViewButton_->setIcon(style()->standardIcon(aOn ? QStyle::SP_TitleBarNormalButton : QStyle::SP_TitleBarMaxButton));
    fullViewButton_->setToolTip(aOn ? S("Restore") : S("Full Screen"));
    QTimer::singleShot(0, this, [this] { RefreshStoryBoard(); });
}

bool TfrmCalcRothConversion::ExportYearGrid(const QString& aFileName)
{
    const QString ext = QFileInfo(aFileName).suffix().toUpper();
    const settings::TGridExportFormat format = ext == S("XLSX")   ? settings::TGridExportFormat::gefExcel
                                               : ext == S("HTML") ? settings::TGridExportFormat::gefHTML
                                               : ext == S("XML")  ? settings::TGridExportFormat::gefXML
                                                                  : settings::TGridExportFormat::gefText;
    return settings::ExportGridToFile(*years_, format, aFileName);
}

void TfrmCalcRothConversion::exportGrid()
{
    QString written;
    if (settings::ExportGridData(S("Export RMD Conversion Values"), *years_, {}, written, {}, this) && QFileInfo::exists(written))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(written).absolutePath()));
}

void TfrmCalcRothConversion::copyComparisonGrid()
{
    QStringList lines;
    for (int r = 0; r < comparison_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < comparison_->columnCount(); ++c)
            cells << (comparison_->item(r, c) ? comparison_->item(r, c)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void TfrmCalcRothConversion::fillStoryBoard()
{
    const TRothAnlaysisCalc& c = FCalcs;
    const bool byIRA = EffectiveTaxesPaidBy(FInputs, FConfig) == TRothConversionTaxesPaidBy::rctpbIRADist;
    TRothOverviewReport& sb = *FStoryBoard;
    TRothDataPoints& d = sb.DataPoints();
    sb.SetUseMoneyBags(FConfig.StoryBoardUseMoneyBagIcon);
    auto abs = [](Money m) { return m < Money() ? Money() - m : m; };
    d.SetValue(TRothDataPoints::PretaxIRA, c.IRABalance);
    d.SetValue(TRothDataPoints::AfterTaxSavings, byIRA ? abs(c.ConvertedTaxesToday) : c.CurrentNonQualBalance);
    d.SetValue(TRothDataPoints::RothAfterConversoin, c.RothAfterConversion);
    d.SetValue(TRothDataPoints::Years, Money::fromDouble(FInputs.GrowthYears));
    d.SetValue(TRothDataPoints::PretaxIRAFuture, c.FutureNonConvertIRA);
    // The IRA's own tax at distribution; the RMDs (shown apart) count in the side's after-tax value.
    d.SetValue(TRothDataPoints::TaxAtDistribution, abs(c.FutureNonConvertIRA - c.FutureNonConvertIRAAfterTax));
    d.SetValue(TRothDataPoints::AfterTaxIncome, c.FutureNonConvertIRAAfterTax);
    d.SetValue(TRothDataPoints::AfterTaxSavingsFuture, c.FutureNonConvertNonQual);
    d.SetValue(TRothDataPoints::AfterTaxValueIRA, c.FutureNonConvertAfterTax());
    d.SetValue(TRothDataPoints::RothAccountFuture, c.FutureConvertRoth);
    d.SetValue(TRothDataPoints::AfterTaxValueRoth, c.FutureConvertRoth);
    d.SetYearsToConvert(c.YearsToConvert);
    if (c.TotalIRARMD > Money()) {
        sb.SetOptionalTextTop(core::Format(S("%.0m\rin RMDs\r(pre-tax)"), {c.TotalIRARMD}).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        sb.SetOptionalTextBottom(
            c.TotalCOnvertedRMD > Money()
                ? core::Format(S("%.0m\rin RMDs\r(pre-tax)"), {c.TotalCOnvertedRMD}).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                : S("RMDs not\nrequired"));
    } else {
        sb.SetOptionalTextTop(QString());
        sb.SetOptionalTextBottom(QString());
    }
    sb.SetTaxesPaidByNonQualifiedAccount(!byIRA);
    sb.SetNoTaxDistPenalty(c.NoTaxDistPenalty);
}

void TfrmCalcRothConversion::RefreshStoryBoard()
{
    if (!storyImage_ || tabs_->currentWidget() != storyPage_)
        return;
    storyProblem_->hide();
    const QSize area = storyImage_->size();
    const bool converted = FullyConverted(FCalcs);
    const bool bigEnough = area.width() >= 650 && area.height() >= 450;
    if (converted && bigEnough) {
        if (std::optional<QImage> image = FStoryBoard->CaptureToBitmap(area.width(), area.height())) {
            storyImage_->setPixmap(QPixmap::fromImage(*image));
            storyImage_->show();
            return;
        }
    }
    QStringList notes;
    if (!converted)
        notes << S("To display the Storyboard the IRA must be fully converted before the distribution occurs.");
    if (!bigEnough)
        notes << core::Format(S("Image size must be at least %d x %d. (The current size is %d x %d). Clicking the \"Full "
                                "Screen\" Icon at the Top/Right May Resolve the Issue"),
                              {650, 450, area.width(), area.height()});
    storyNotesHeader_->setText(notes.size() > 1 ? S("Notes:") : S("Note:"));
    storyNotes_->setText(notes.join(S("\n\n")));
    storyImage_->setPixmap(QPixmap());
    storyProblem_->setVisible(!notes.isEmpty());
}

void TfrmCalcRothConversion::storyBoardGraphic(core::TQARNReportGraphic& g)
{
    TRothOverviewReport& sb = *FStoryBoard;
    const TTextAntialiasMode mode = sb.TextAntialiasMode();
    TPaintMargins& m = sb.PaintMargins();
    const int l = m.Left, t = m.Top, r = m.Right, b = m.Bottom;
    struct Restore {
        TRothOverviewReport& sb;
        TTextAntialiasMode mode;
        int l, t, r, b;
        ~Restore()
        {
            sb.SetTextAntialiasMode(mode);
            sb.PaintMargins().SetMargins(l, t, r, b);
        }
    } restore{sb, mode, l, t, r, b};
    sb.SetTextAntialiasMode(TTextAntialiasMode::taSuperSample16);
    m.SetMargins(0, 0, 0, 0);
    const int w = g.Rect().x() + g.Rect().width(), h = g.Rect().y() + g.Rect().height();
    if (g.UseBitmap()) {
        if (std::optional<QImage> image = sb.CaptureToBitmap(w, h))
            g.Bitmap() = *image;
    } else if (std::optional<QPicture> picture = sb.CaptureToMetafile(w, h)) {
        g.Metafile() = *picture;
    }
}

void TfrmCalcRothConversion::fillChart()
{
    // A new chart each time: its axes follow the bars.
    auto* chart = new QChart;
    settings::TChartConfig::ConfigChart(chart, false);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = chart_->chart();
    chart_->setChart(chart);
    delete old;
    const std::array<TRothBar, 4> bars = BuildComparisonBars(FCalcs, FInputs.GrowthYears);
    const bool nonQual = EffectiveTaxesPaidBy(FInputs, FConfig) == TRothConversionTaxesPaidBy::rctpbNonQualified;
    auto* series = new QStackedBarSeries;
    auto* q = new QBarSet(S("Qualified"));
    auto* n = new QBarSet(S("Non-Qualified"));
    auto* r = new QBarSet(S("Roth IRA"));
    q->setColor(QColor(0xF4, 0xC1, 0x64));
    n->setColor(QColor(0xFC, 0xE4, 0x92));
    r->setColor(QColor(0x71, 0xCC, 0x8A));
    QStringList captions;
    double top = 1;
    for (const TRothBar& b : bars) {
        q->append(b.Qualified);
        n->append(nonQual ? b.NonQualified : 0);
        r->append(b.Roth);
        captions << QString(b.Caption).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        top = std::max(top, b.Qualified + (nonQual ? b.NonQualified : 0) + b.Roth);
    }
    series->append(q);
    if (nonQual)
        series->append(n);
    else
        delete n;
    series->append(r);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(captions);
    x->setTruncateLabels(false);
    auto* y = new QValueAxis;
    y->setTitleText(S("Account Balance"));
    y->setLabelFormat(S("$%'.0f"));
    y->setRange(0, top * 1.1);
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

void TfrmCalcRothConversion::SaveClient()
{
    TCalculateForm::SaveClient();
    readEditors();
    core::MemIni ini;
    FInputs.Save(ini);
    FdmData.SetClientID(master_.ClientID());
    FdmData.SaveData(ini.GetText().toUtf8());
}

void TfrmCalcRothConversion::GetReportInfo(reports::TQARNCalculatorReports& reports)
{
    reports.Add(this, S("RothConversion"), S("Roth Conversion"));
}

core::TQARNReportEnabled TfrmCalcRothConversion::GetEnableReport(const QString& reportType, const QString&, QString&,
                                                                 const QStringList& properties)
{
    if (reportType.compare(S("RothConversion"), Qt::CaseInsensitive) != 0)
        return core::TQARNReportEnabled::treUnassigned;
    return FdmCalcs.GetEnableReport(properties) ? core::TQARNReportEnabled::treTrue : core::TQARNReportEnabled::treFalse;
}

bool TfrmCalcRothConversion::PreparePrint()
{
    UpdateCalcs();
    FdmCalcs.PreparePrint();
    return true;
}

void TfrmCalcRothConversion::GetReportGraphics(core::TQARNReportGraphics& graphics)
{
    for (int i = 0; i < graphics.Count(); ++i) {
        core::TQARNReportGraphic& g = *graphics.Items(i);
        if (g.ChartName().compare(S("RothConversion"), Qt::CaseInsensitive) == 0) {
            QChart* chart = chart_->chart();
            settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctPrinting, chart);
            core::DrawChartToGraphic(chart, g.Rect(), g.Graphic(), g.AllowTransparent());
            settings::TChartConfig::ConfigureChartColors(settings::TChartColorType::cctDisplay, chart);
            QTimer::singleShot(0, chart_, [view = chart_] { view->update(); });
        } else if (g.ChartName().compare(S("RothOverview"), Qt::CaseInsensitive) == 0) {
            storyBoardGraphic(g);
        }
    }
}

void TfrmCalcRothConversion::GetCapture(clients::TCaptureList& capture) { capture.Add(this, S("Roth Conversion")); }

clients::TCalculateFormClass CalcRothConversionClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = S("TfrmCalcRothConversion");
        c.Name = S("Roth Conversion");
        c.ShortName = S("Roth Convert");
        c.KeyTip = S("RC");
        c.ResourceName = S("ROTH_CONVERSION");
        c.CalculatorOrder = 475;
        c.CalcType = core::TQARNCalcType::tctRothConvert;
        c.CalcDescription = S("Illustrate the hypothetical effects of a conversion from a pre-tax account to a Roth account.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmCalcRothConversion(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterRothConversion()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(CalcRothConversionClass());
}

} // namespace qarn::calculators::roth_conversion
