// The "Interest Calculator" working window.
#include "calculators/interest/ui/interest_window.h"

#include "calculators/hypothetical_return/ui/hypothetical_return_frame.h"
#include "calculators/interest/interest_captions.h"
#include "calculators/interest/interest_data.h"
#include "clients/client_data_store.h"
#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/chart_capture.h"
#include "db/db_dataset.h"
#include "platform/report/data_pipeline.h"
#include "platform/report/report_pictures.h"
#include "reports/report_catalogue.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"
#include "settings/ui/chart_config.h"

#include <QActionGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace qarn::calculators::interest {

using F = TIntCalcCalculateInterestField;
using M = TIntCalcDepIncMethod;
using T = TIntCalcTypeOfFund;
using settings::TChartColorType;
using settings::TChartConfig;

namespace {

settings::TIntCalcSetup& setupObject()
{
    if (settings::TConfig* config = settings::Config())
        if (auto* setup = config->GetAs<settings::TIntCalcSetup>(QStringLiteral("IntCalc")))
            return *setup;
    static settings::TIntCalcSetup fallback(nullptr);
    return fallback;
}

QDoubleSpinBox* numberEditor(double max, int decimals, const QString& prefix = {}, const QString& suffix = {})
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

QComboBox* timingCombo()
{
    auto* c = new QComboBox;
    c->addItem(QStringLiteral("Beginning of Period"), 1);
    c->addItem(QStringLiteral("End of Period"), 0);
    return c;
}

QString money(Money v) { return core::FormatCurr(QStringLiteral("$#,0.00;($#,0.00)"), v); }

} // namespace

TfrmChildInterest::TfrmChildInterest(clients::TdmMaster& aMaster, QWidget* owner)
    : TCalculateForm(InterestCalculatorClass(), owner), master_(aMaster), FSetupIntCalc(setupObject())
{
    ++FLoading;
    setWindowTitle(QStringLiteral("Interest Calculator"));
    FDistCalc.CalcType = TIntCalcType::ictDist;
    FdmIntCalc = std::make_unique<TdmInterestCalc>(master_.DBAccess(), FCalc1, FCalc2, FDistCalc);
    FPictures = std::make_unique<report::JitPipeline>(QStringLiteral("plIntCalcPictures"), 1);
    FPictures->addPictureField(QStringLiteral("InterestCalcChart"), [this](int) { return drawPicture(QStringLiteral("InterestCalcChart")); });
    buildLayout();
    --FLoading;
}

TfrmChildInterest::~TfrmChildInterest()
{
    FSetupIntCalc.IncludeTaxRate = includeTax_->isChecked();
    for (int i = 0; i < 3; ++i)
        if (display_[i]->isChecked())
            FSetupIntCalc.GridDisplayType = i;
}

void TfrmChildInterest::buildLayout()
{
    auto* root = new QVBoxLayout(ClientArea());
    root->setContentsMargins(4, 4, 4, 4);
    auto* splitter = new QSplitter(Qt::Horizontal);
    root->addWidget(splitter, 1);

    auto* inputs = new QWidget;
    auto* in = new QVBoxLayout(inputs);
    config_ = new QToolButton;
    config_->setText(QStringLiteral("Configure"));
    config_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(config_);
    menu->addSection(QStringLiteral("Data Entry Options"));
    includeTax_ = menu->addAction(QStringLiteral("Include Tax &Rate"));
    includeTax_->setCheckable(true);
    includeTax_->setChecked(FSetupIntCalc.IncludeTaxRate);
    menu->addSection(QStringLiteral("Grid Deposit Values"));
    auto* group = new QActionGroup(menu);
    const char* names[] = {"Display &Annual, Total Deposit Value", "Annual Rows, &Individual Deposit Value", "Display All &Deposits"};
    for (int i = 0; i < 3; ++i) {
        display_[i] = menu->addAction(QString::fromLatin1(names[i]));
        display_[i]->setCheckable(true);
        group->addAction(display_[i]);
        connect(display_[i], &QAction::triggered, this, [this] { updateGrids(); updateChart(); });
    }
    display_[std::clamp(FSetupIntCalc.GridDisplayType, 0, 2)]->setChecked(true);
    config_->setMenu(menu);
    connect(includeTax_, &QAction::toggled, this, [this] { Refresh(); });
    in->addWidget(config_, 0, Qt::AlignLeft);

    auto* top = new QFormLayout;
    type_ = new QComboBox;
    type_->addItems({QStringLiteral("Accumulation"), QStringLiteral("Distributions"), QStringLiteral("Loan"),
                     QStringLiteral("Accumulation & Distribution")});
    calcField_ = new QComboBox;
    top->addRow(QStringLiteral("Calculation Type"), type_);
    top->addRow(QStringLiteral("Value to Calculate"), calcField_);
    in->addLayout(top);

    inputGroup_ = new QGroupBox;
    form_ = new QFormLayout(inputGroup_);
    presentValue_ = numberEditor(999999999.99, 2, QStringLiteral("$"));
    rate_ = numberEditor(12, 4, {}, QStringLiteral("%"));
    years_ = numberEditor(99.9999, 4);
    perYear_ = new QSpinBox;
    perYear_->setRange(0, 52);
    perYear_->setKeyboardTracking(false);
    depositType_ = new QComboBox;
    amount_ = numberEditor(999999.99, 2, QStringLiteral("$"));
    percentOfIncome_ = numberEditor(100, 2, {}, QStringLiteral("%"));
    increase_ = numberEditor(100, 4, {}, QStringLiteral("%"));
    timing_ = timingCombo();
    taxRate_ = numberEditor(50, 4, {}, QStringLiteral("%"));
    futureValue_ = numberEditor(999999999.99, 2, QStringLiteral("$"));
    for (QWidget* w : std::initializer_list<QWidget*>{presentValue_, rate_, years_, depositType_, perYear_, amount_, percentOfIncome_,
                                                      increase_, timing_, taxRate_, futureValue_})
        form_->addRow(QStringLiteral("-"), w);
    in->addWidget(inputGroup_);

    distGroup_ = new QGroupBox(QStringLiteral("Distribution Values"));
    distForm_ = new QFormLayout(distGroup_);
    distStart_ = new QLabel;
    distStart_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    distCalcField_ = new QComboBox;
    distCalcField_->addItem(QStringLiteral("Distribution Amount"), 0);
    distCalcField_->addItem(QStringLiteral("Future Value"), 1);
    distRate_ = numberEditor(12, 4, {}, QStringLiteral("%"));
    distYears_ = numberEditor(99.9999, 4);
    distPerYear_ = new QSpinBox;
    distPerYear_->setRange(1, 52);
    distPerYear_->setKeyboardTracking(false);
    distType_ = new QComboBox;
    distType_->addItems({QStringLiteral("Level Withdrawals"), QStringLiteral("Annually Increase by Percent"),
                         QStringLiteral("Annually Increase by Dollar")});
    distAmount_ = numberEditor(999999.99, 2, QStringLiteral("$"));
    distIncrease_ = numberEditor(100, 4, {}, QStringLiteral("%"));
    distTiming_ = timingCombo();
    distTaxRate_ = numberEditor(50, 4, {}, QStringLiteral("%"));
    distFutureValue_ = numberEditor(999999999.99, 2, QStringLiteral("$"));
    distForm_->addRow(QStringLiteral("Value to Calculate"), distCalcField_);
    distForm_->addRow(QStringLiteral("Accumulated Value"), distStart_);
    distForm_->addRow(QStringLiteral("Interest Rate"), distRate_);
    distForm_->addRow(QStringLiteral("Number of Years"), distYears_);
    distForm_->addRow(QStringLiteral("Distributions per Year"), distPerYear_);
    distForm_->addRow(QStringLiteral("Type of Distribution"), distType_);
    distForm_->addRow(QStringLiteral("Distribution Amount"), distAmount_);
    distForm_->addRow(QStringLiteral("Annual Increase"), distIncrease_);
    distForm_->addRow(QStringLiteral("Distributions made at"), distTiming_);
    distForm_->addRow(QStringLiteral("Tax Rate"), distTaxRate_);
    distForm_->addRow(QStringLiteral("Account Value"), distFutureValue_);
    in->addWidget(distGroup_);

    auto* resultGrid = new QFormLayout;
    resultCaption_ = new QLabel;
    result_ = new QLabel;
    result_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    distResultCaption_ = new QLabel;
    distResult_ = new QLabel;
    distResult_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    resultGrid->addRow(resultCaption_, result_);
    resultGrid->addRow(distResultCaption_, distResult_);
    in->addLayout(resultGrid);
    in->addStretch(1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(inputs);
    scroll->setWidgetResizable(true);
    scroll->setMinimumWidth(inputs->sizeHint().width() + 40);
    splitter->addWidget(scroll);

    auto* right = new QWidget;
    auto* rl = new QVBoxLayout(right);
    errorPanel_ = new QGroupBox(QStringLiteral("Calculation Error"));
    auto* el = new QVBoxLayout(errorPanel_);
    errorHeading_ = new QLabel;
    errorHeading_->setStyleSheet(QStringLiteral("font-weight: bold; color: #a00000;"));
    errorText_ = new QLabel;
    errorText_->setWordWrap(true);
    el->addWidget(errorHeading_);
    el->addWidget(errorText_);
    el->addStretch(1);
    errorPanel_->hide();
    rl->addWidget(errorPanel_, 1);
    results_ = new QTabWidget;
    FframeHypotheticalReturn = new hypothetical_return::TframeHypotheticalReturn;
    results_->addTab(FframeHypotheticalReturn, QStringLiteral("Hypothetical Return"));
    auto* gridPage = new QWidget;
    auto* gl = new QVBoxLayout(gridPage);
    grid_ = new QTableWidget;
    distGrid_ = new QTableWidget;
    for (QTableWidget* g : {grid_, distGrid_}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->verticalHeader()->hide();
        g->setAlternatingRowColors(true);
        gl->addWidget(g, 1);
    }
    results_->addTab(gridPage, QStringLiteral("Grid"));
    chart_ = new QChart;
    srsActBalance_ = new QLineSeries;
    srsAccumDep_ = new QLineSeries;
    srsDistValue_ = new QLineSeries;
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("$%'.0f"));
    chart_->addAxis(x, Qt::AlignBottom);
    chart_->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {srsActBalance_, srsAccumDep_, srsDistValue_}) {
        chart_->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        QPen pen = s->pen();
        pen.setWidth(2);
        s->setPen(pen);
    }
    chart_->legend()->setAlignment(Qt::AlignBottom);
    TChartConfig::ConfigChart(chart_, false);
    TChartConfig::ConfigureChartColors(TChartColorType::cctDisplay, chart_);
    results_->addTab(new QChartView(chart_), QStringLiteral("Chart"));
    rl->addWidget(results_, 1);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);

    connect(type_, &QComboBox::currentIndexChanged, this, [this] { editorChanged(type_); });
    for (QComboBox* c : {calcField_, depositType_, timing_, distType_, distTiming_, distCalcField_})
        connect(c, &QComboBox::activated, this, [this, c] { editorChanged(c); });
    for (QDoubleSpinBox* e : {presentValue_, rate_, years_, amount_, percentOfIncome_, increase_, taxRate_, futureValue_, distRate_,
                              distYears_, distAmount_, distIncrease_, distTaxRate_, distFutureValue_})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { editorChanged(e); });
    for (QSpinBox* e : {perYear_, distPerYear_})
        connect(e, &QSpinBox::editingFinished, this, [this, e] { editorChanged(e); });
}

void TfrmChildInterest::setField(const char* name, const core::Variant& value)
{
    db::TDBDataset& ds = FdmIntCalc->dsqInterest();
    db::TDBField f = ds.FieldByName(QString::fromLatin1(name));
    if (!f.IsNull() && f.AsVariant() == value)
        return;
    if (ds.State() == db::TDataSetState::dsBrowse)
        ds.Edit();
    f.SetAsVariant(value);
}

void TfrmChildInterest::SetInput(const char* aField, const core::Variant& aValue)
{
    setField(aField, aValue);
    ++FLoading;
    loadEditors();
    --FLoading;
    Refresh();
}

void TfrmChildInterest::LoadClient(bool& aContinue)
{
    ++FLoading;
    FdmIntCalc->LoadClient(master_.ClientID());
    loadEditors();
    results_->setCurrentIndex(0);
    --FLoading;
    aContinue = true;
    UpdateClientHeader();
    Refresh();
}

void TfrmChildInterest::loadEditors()
{
    db::TDBDataset& ds = FdmIntCalc->dsqInterest();
    auto f = [&ds](const char* n) { return ds.FieldByName(QString::fromLatin1(n)); };
    type_->setCurrentIndex(static_cast<int>(TypeOfFund(ds)));
    presentValue_->setValue(f("PresentValue").AsFloat());
    rate_->setValue(f("InterestRate").AsFloat());
    years_->setValue(f("NumberOfYears").AsFloat());
    perYear_->setValue(f("DepositsAYear").AsInteger());
    amount_->setValue(f("AmountOfDeposit").AsFloat());
    percentOfIncome_->setValue(f("PercentOfIncome").AsFloat());
    increase_->setMaximum(99999.99);
    increase_->setValue(f("IncreaseInDeposit").AsFloat());
    timing_->setCurrentIndex(f("DepositsOccur_ID").AsInteger() == 1 ? 0 : 1);
    taxRate_->setValue(f("TaxRate").AsFloat());
    futureValue_->setValue(f("FutureValue").AsFloat());
    distRate_->setValue(f("InterestRateDist").AsFloat());
    distYears_->setValue(f("NumberOfYearsDist").AsFloat());
    distPerYear_->setValue(std::max(1, f("DepositsAYearDist").AsInteger()));
    distType_->setCurrentIndex(std::clamp(f("DepositTypeDist_ID").AsInteger(), 0, 2));
    distAmount_->setValue(f("AmountOfDepositDist").AsFloat());
    distIncrease_->setMaximum(99999.99);
    distIncrease_->setValue(f("IncreaseInDepositDist").AsFloat());
    distTiming_->setCurrentIndex(f("DepositsOccurDist_ID").AsInteger() == 1 ? 0 : 1);
    distTaxRate_->setValue(f("TaxRateDist").AsFloat());
    distFutureValue_->setValue(f("FutureValueDist").AsFloat());
    distCalcField_->setCurrentIndex(f("DistCalcField_ID").AsInteger() == 1 ? 1 : 0);
}

void TfrmChildInterest::editorChanged(QWidget* editor)
{
    if (FLoading > 0)
        return;
    if (editor == type_) setField("TypeOfFund_ID", type_->currentIndex());
    if (editor == calcField_ && calcField_->currentIndex() >= 0) setField("Calculation_ID", calcField_->currentData().toInt());
    if (editor == depositType_) {
        setField("DepositType_ID", depositType_->currentData().toInt());
        setField("IncreaseInDeposit", 0.0);
    }
    if (editor == distType_) {
        setField("DepositTypeDist_ID", distType_->currentIndex());
        setField("IncreaseInDepositDist", 0.0);
    }
    if (editor == timing_) setField("DepositsOccur_ID", timing_->currentData().toInt());
    if (editor == distTiming_) setField("DepositsOccurDist_ID", distTiming_->currentData().toInt());
    if (editor == distCalcField_) setField("DistCalcField_ID", distCalcField_->currentData().toInt());
    const std::pair<QDoubleSpinBox*, const char*> numbers[] = {
        {presentValue_, "PresentValue"}, {rate_, "InterestRate"}, {years_, "NumberOfYears"}, {amount_, "AmountOfDeposit"},
        {percentOfIncome_, "PercentOfIncome"}, {increase_, "IncreaseInDeposit"}, {taxRate_, "TaxRate"},
        {futureValue_, "FutureValue"}, {distRate_, "InterestRateDist"}, {distYears_, "NumberOfYearsDist"},
        {distAmount_, "AmountOfDepositDist"}, {distIncrease_, "IncreaseInDepositDist"}, {distTaxRate_, "TaxRateDist"},
        {distFutureValue_, "FutureValueDist"}};
    for (const auto& [e, name] : numbers)
        if (editor == e)
            setField(name, e->value());
    if (editor == perYear_) setField("DepositsAYear", perYear_->value());
    if (editor == distPerYear_) setField("DepositsAYearDist", distPerYear_->value());
    ++FLoading;
    loadEditors();
    --FLoading;
    Refresh();
}

void TfrmChildInterest::Refresh()
{
    if (FLoading > 0)
        return;
    recalc();
    updateLayout();
}

void TfrmChildInterest::recalc()
{
    db::TDBDataset& ds = FdmIntCalc->dsqInterest();
    const bool tax = includeTax_->isChecked();
    const bool wasError = FErrorShown;
    FErrorShown = false;
    TIntCalcOutcome out = CalculateValues(ds, tax, FCalc1);
    resultCaption_->setText(out.Label);
    result_->setText(out.Value);
    distResultCaption_->clear();
    distResult_->clear();
    if (out.Ok && TypeOfFund(ds) == T::tofAccumAndDist) {
        const TIntCalcOutcome dist = CalculateValuesDist(ds, tax, FCalc1, FDistCalc);
        distResultCaption_->setText(dist.Label);
        distResult_->setText(dist.Value);
        if (!dist.Ok)
            out = dist;
    }
    if (!out.Error.isEmpty()) {
        FErrorShown = true;
        errorHeading_->setText(out.Heading);
        errorText_->setText(QString(out.Error).replace(QStringLiteral("\\r"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }
    errorPanel_->setVisible(FErrorShown);
    results_->setVisible(!FErrorShown);
    if (wasError != FErrorShown)
        PrintStatusChanged();
    // Keep the editors on what was written back (the solved value, the achieved future value).
    ++FLoading;
    loadEditors();
    --FLoading;
    if (out.Ok || TypeOfFund(ds) == T::tofAccumAndDist)
        AssignHypotheticalInputs(ds, FCalc1, FframeHypotheticalReturn->Values(), FframeHypotheticalReturn->DistValues());
}

void TfrmChildInterest::updateLayout()
{
    ++FLoading;
    db::TDBDataset& ds = FdmIntCalc->dsqInterest();
    const T type = TypeOfFund(ds);
    const M method = DepositMethod(ds);
    const F calc = CalcFieldOf(ds);
    const TIntCalcCaptions cap = InputCaptions(type);
    const bool ad = type == T::tofAccumAndDist;
    inputGroup_->setTitle(cap.InputGroup);

    depositType_->clear();
    depositType_->addItem(cap.LevelItem, 0);
    depositType_->addItem(QStringLiteral("Annually Increase by Percent"), 1);
    depositType_->addItem(QStringLiteral("Annually Increase by Dollar"), 2);
    if (type == T::tofFutureValue)
        depositType_->addItem(QStringLiteral("Percent of Paycheck"), 3);
    // A stored method the type does not offer is reset.
    if (depositType_->findData(static_cast<int>(method)) < 0)
        setField("DepositType_ID", 0);
    depositType_->setCurrentIndex(std::max(0, depositType_->findData(static_cast<int>(DepositMethod(ds)))));
    const M m = DepositMethod(ds);

    calcField_->clear();
    for (const auto& [f, caption] : CalculateFieldItems(type, m))
        calcField_->addItem(caption, static_cast<int>(f));
    calcField_->setCurrentIndex(std::max(0, calcField_->findData(static_cast<int>(calc))));
    calcField_->setVisible(!ad);

    auto label = [this](QWidget* w, const QString& text) {
        if (auto* l = qobject_cast<QLabel*>(form_->labelForField(w)))
            l->setText(text);
    };
    const bool paycheck = m == M::dtPercentPaycheck;
    label(presentValue_, cap.PresentValue);
    label(rate_, QStringLiteral("Interest Rate"));
    label(years_, QStringLiteral("Number of Years"));
    label(depositType_, cap.DepositType);
    label(perYear_, paycheck ? QStringLiteral("Paychecks per Year") : cap.PerYear);
    label(amount_, paycheck ? QStringLiteral("Gross Paycheck Value") : cap.Amount);
    label(percentOfIncome_, QStringLiteral("Percent of Income to Deposit"));
    label(increase_, IncreaseCaption(type, m));
    label(timing_, cap.Timing);
    label(taxRate_, QStringLiteral("Tax Rate"));
    label(futureValue_, cap.FutureValue);
    const bool dollar = m == M::dtIncDollar;
    increase_->setPrefix(dollar ? QStringLiteral("$") : QString());
    increase_->setSuffix(dollar ? QString() : QStringLiteral("%"));
    increase_->setDecimals(dollar ? 2 : 4);
    increase_->setMaximum(dollar ? 99999.99 : 100);
    form_->setRowVisible(presentValue_, calc != F::cifPresentValue);
    form_->setRowVisible(rate_, calc != F::cifInterestRate);
    form_->setRowVisible(years_, calc != F::cifNumOfYears);
    form_->setRowVisible(futureValue_, calc != F::cifFutureValue);
    form_->setRowVisible(perYear_, calc != F::cifNumDepPerYear);
    form_->setRowVisible(amount_, calc != F::cifAmountOfDeposit);
    form_->setRowVisible(taxRate_, includeTax_->isChecked());
    form_->setRowVisible(increase_, m != M::dtLevel && calc != F::cifDepositInc);
    form_->setRowVisible(percentOfIncome_, paycheck);

    distGroup_->setVisible(ad);
    const TIntCalcDistCalcOption dc = DistCalcFieldOf(ds);
    distStart_->setText(result_->text());
    distForm_->setRowVisible(distAmount_, dc != TIntCalcDistCalcOption::icdcoPayment);
    distForm_->setRowVisible(distFutureValue_, dc != TIntCalcDistCalcOption::icdcoFutureValue);
    distForm_->setRowVisible(distTaxRate_, includeTax_->isChecked());
    distForm_->setRowVisible(distIncrease_, DistributionMethod(ds) != M::dtLevel);
    const bool distDollar = DistributionMethod(ds) == M::dtIncDollar;
    distIncrease_->setPrefix(distDollar ? QStringLiteral("$") : QString());
    distIncrease_->setSuffix(distDollar ? QString() : QStringLiteral("%"));
    --FLoading;
    updateGrids();
    updateChart();
}

void TfrmChildInterest::updateGrids()
{
    if (FErrorShown)
        return;
    const T type = TypeOfFund(FdmIntCalc->dsqInterest());
    int display = 0;
    for (int i = 0; i < 3; ++i)
        if (display_[i]->isChecked())
            display = i;
    const bool all = display == 2;
    const bool annual = display == 0;
    auto fill = [&](QTableWidget* g, const TIntCalcClass& c, T captionType, bool withRate) {
        const TIntCalcDeposits& rows = all ? c.Deposits() : c.Years();
        QStringList headers{all ? QStringLiteral("#") : QStringLiteral("Year")};
        if (withRate)
            headers << QStringLiteral("Interest Rate");
        headers << (annual ? AnnualColumnCaption(captionType) : AmountColumnCaption(captionType)) << AccumulatedColumnCaption(captionType)
                << QStringLiteral("Balance");
        g->clear();
        g->setColumnCount(headers.size());
        g->setHorizontalHeaderLabels(headers);
        g->setRowCount(rows.Count());
        for (int r = 0; r < rows.Count(); ++r) {
            const TIntCalcDeposit& d = rows[r];
            QStringList texts;
            if (r == 0) // the opening row shows its balance only
                for (int k = 0; k + 1 < headers.size(); ++k)
                    texts << QString();
            else {
                texts << QString::number(all ? d.Number() : d.Year());
                if (withRate)
                    texts << core::TrimmedPercent(d.ROR(), 4);
                texts << (d.AllowDeposit() ? money(annual ? d.AnnualDep() : d.Deposit()) : QStringLiteral("N/A")) << money(d.AccumDep());
            }
            texts << money(d.EndBalance());
            for (int k = 0; k < texts.size(); ++k) {
                auto* item = new QTableWidgetItem(texts[k]);
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                g->setItem(r, k, item);
            }
        }
        g->resizeColumnsToContents();
    };
    fill(grid_, FCalc1, type, type != T::tofAccumAndDist);
    distGrid_->setVisible(type == T::tofAccumAndDist);
    if (type == T::tofAccumAndDist)
        fill(distGrid_, FDistCalc, T::tofDistributions, false);
}

void TfrmChildInterest::updateChart()
{
    srsActBalance_->clear();
    srsAccumDep_->clear();
    srsDistValue_->clear();
    if (FErrorShown)
        return;
    const T type = TypeOfFund(FdmIntCalc->dsqInterest());
    const bool all = display_[2]->isChecked();
    srsActBalance_->setName(QStringLiteral("Account Balance"));
    srsAccumDep_->setName(AccumulatedColumnCaption(type));
    srsDistValue_->setName(QStringLiteral("Accumulated Distributions"));
    const TIntCalcDeposits& rows = all ? FCalc1.Deposits() : FCalc1.Years();
    double top = 0, last = 0;
    for (int r = 0; r < rows.Count(); ++r) {
        const TIntCalcDeposit& d = rows[r];
        srsActBalance_->append(d.Period(), d.EndBalance().toDouble());
        srsAccumDep_->append(d.Period(), d.AccumDep().toDouble());
        top = std::max({top, d.EndBalance().toDouble(), d.AccumDep().toDouble()});
        last = d.Period();
    }
    srsDistValue_->setVisible(type == T::tofAccumAndDist);
    if (type == T::tofAccumAndDist) {
        const TIntCalcDeposits& dist = all ? FDistCalc.Deposits() : FDistCalc.Years();
        srsDistValue_->append(last, 0);
        for (int r = 1; r < dist.Count(); ++r) {
            srsDistValue_->append(last + dist[r].Period(), dist[r].AccumDep().toDouble());
            srsActBalance_->append(last + dist[r].Period(), dist[r].EndBalance().toDouble());
            top = std::max({top, dist[r].EndBalance().toDouble(), dist[r].AccumDep().toDouble()});
        }
    }
    for (QAbstractAxis* a : chart_->axes(Qt::Horizontal)) {
        auto* x = static_cast<QValueAxis*>(a);
        x->setRange(0, std::max(1.0, srsActBalance_->count() ? srsActBalance_->at(srsActBalance_->count() - 1).x() : 1.0));
        x->setTitleText(all ? InputCaptions(type).DepositGroup
                            : type == T::tofFutureValue ? QStringLiteral("Accumulation Years") : QStringLiteral("Distribution Years"));
    }
    for (QAbstractAxis* a : chart_->axes(Qt::Vertical)) {
        static_cast<QValueAxis*>(a)->setRange(0, top > 0 ? top * 1.05 : 1000);
        static_cast<QValueAxis*>(a)->applyNiceNumbers();
    }
}

void TfrmChildInterest::SaveClient()
{
    TCalculateForm::SaveClient();
    if (DataChanged())
        FdmIntCalc->dsqInterest().Post();
}

bool TfrmChildInterest::DataChanged() const
{
    const db::TDataSetState st = FdmIntCalc->dsqInterest().State();
    return st == db::TDataSetState::dsEdit || st == db::TDataSetState::dsInsert;
}

void TfrmChildInterest::GetCapture(clients::TCaptureList& capture) { capture.Add(this, QStringLiteral("Interest Calculator")); }

// --- printing -------------------------------------------------------------------------------

QString TfrmChildInterest::ReportType() const
{
    return TypeOfFund(FdmIntCalc->dsqInterest()) == T::tofAccumAndDist ? QStringLiteral("INTCALCAD") : QStringLiteral("INTCALC");
}

QString TfrmChildInterest::CoverTitle() const { return CoverTitleOf(TypeOfFund(FdmIntCalc->dsqInterest())); }

bool TfrmChildInterest::PrintAvailable() const { return TCalculateForm::PrintAvailable() && !FErrorShown; }

void TfrmChildInterest::GetReportInfo(reports::TQARNCalculatorReports& aReports)
{
    aReports.Add(this, ReportType(), QStringLiteral("Interest Calculator, 1 Account"));
}

core::TQARNReportEnabled TfrmChildInterest::GetEnableReport(const QString& aReportType, const QString&, QString&, const QStringList&)
{
    return aReportType.compare(ReportType(), Qt::CaseInsensitive) == 0 ? core::TQARNReportEnabled::treTrue
                                                                      : core::TQARNReportEnabled::treUnassigned;
}

bool TfrmChildInterest::PreparePrint()
{
    db::TDBDataset& ds = FdmIntCalc->dsqInterest();
    TdmInterestCalc& dm = *FdmIntCalc;
    for (int i = 0; i < 3; ++i)
        if (display_[i]->isChecked())
            dm.GridDisplayType = static_cast<TIntCalcGridDisplayType>(i);
    dm.CalcType = TypeOfFund(ds);
    dm.CalcField = CalcFieldOf(ds);
    dm.UseTaxRate = includeTax_->isChecked();
    dm.DistCalcField = DistCalcFieldOf(ds);
    dm.Show2ndAct = false;
    if (DepositMethod(ds) == M::dtPercentPaycheck) {
        dm.PaycheckValue = ds.FieldByName(QStringLiteral("AmountOfDeposit")).AsFloat();
        dm.PercentOfPaycheck = ds.FieldByName(QStringLiteral("PercentOfIncome")).AsFloat();
    }
    dm.PreparePrint();
    FframeHypotheticalReturn->Report().UpdateCounts();
    return true;
}

std::vector<report::DataPipeline*> TfrmChildInterest::ReportPipelines()
{
    std::vector<report::DataPipeline*> out = FdmIntCalc->Pipelines();
    for (report::DataPipeline* p : FframeHypotheticalReturn->Report().Pipelines())
        out.push_back(p);
    out.push_back(FPictures.get());
    return out;
}

void TfrmChildInterest::GetReportGraphics(core::TQARNReportGraphics& aGraphics)
{
    core::TQARNReportGraphic* g = aGraphics.ByName(QStringLiteral("InterestCalcChart"));
    if (!g)
        return;
    TChartConfig::ConfigureChartColors(TChartColorType::cctPrinting, chart_);
    try {
        core::DrawChartToGraphic(chart_, g->Rect(), g->Graphic(), false);
    } catch (...) {
        TChartConfig::ConfigureChartColors(TChartColorType::cctDisplay, chart_);
        throw;
    }
    TChartConfig::ConfigureChartColors(TChartColorType::cctDisplay, chart_);
}

QByteArray TfrmChildInterest::drawPicture(const QString& aName)
{
    const QSize size(720, 330);
    core::TQARNReportGraphics graphics;
    core::TQARNReportGraphic* g = graphics.Add(aName, QRect(QPoint(0, 0), size));
    g->SetUseBitmap(false);
    GetReportGraphics(graphics);
    return report::RecordVectorPicture(size, [g](QPainter& p) { g->Metafile().play(&p); });
}

clients::TCalculateFormClass InterestCalculatorClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = QStringLiteral("TfrmChildInterest");
        c.Name = QStringLiteral("Interest Calculator");
        c.ShortName = QStringLiteral("IntCalc");
        c.KeyTip = QStringLiteral("I");
        c.ShortCut = QKeySequence(Qt::CTRL | Qt::Key_I);
        c.ResourceName = QStringLiteral("INTEREST");
        c.CalculatorOrder = 700;
        c.CalcType = core::TQARNCalcType::tctIntCalc;
        c.CalcDescription = QStringLiteral(
            "Calculate any of the unknown values in an accumulation, distribution or loan, including current value, future "
            "value, interest rate, and payment value.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmChildInterest(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void RegisterInterestCalculator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(InterestCalculatorClass());
}

} // namespace qarn::calculators::interest
