// The "72(t)" working window.
#include "calculators/t72/ui/t72_window.h"

#include "calculators/t72/seventy2t_rates.h"
#include "calculators/t72/seventy2t_server_rates.h"
#include "calculators/t72/seventy2t_setup.h"
#include "calculators/t72/t72_data.h"
#include "calculators/t72/ui/t72_calc_pages.h"
#include "calculators/t72/ui/t72_setup_page.h"
#include "clients/client_data_store.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/format.h"
#include "core/reporter.h"
#include "core/text_literal.h"
#include "core/ui/help_context.h"
#include "core/ui/nullable_date_edit.h"
#include "core/ui/report_graphics.h"
#include "db/db_dataset.h"
#include "reports/report_catalogue.h"

#include <QApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace qarn::calculators::t72 {

using core::TClientSpouse;

namespace {
using qarn::core::S;

QDate toQDate(core::DateTime d) { return d.toQDate(); }
core::DateTime fromQDate(const QDate& d) { return core::DateTime::fromQDate(d); }

QDoubleSpinBox* moneyEditor(double max)
{
    auto* e = new QDoubleSpinBox;
    e->setRange(0, max);
    e->setDecimals(2);
    e->setPrefix(S("$"));
    e->setGroupSeparatorShown(true);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    return e;
}

// A form row as one widget, so that it can be shown or hidden with its caption.
QWidget* row(const QString& caption, QWidget* editor)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption);
    label->setMinimumWidth(200);
    l->addWidget(label);
    l->addWidget(editor, 1);
    return w;
}
} // namespace

TfrmChild72t::TfrmChild72t(clients::TdmMaster& aMaster, QWidget* owner)
    : TCalculateForm(Child72tClass(), owner), master_(aMaster), F72Setup(Seventy2tSetup())
{
    ++FLoading;
    setWindowTitle(S("72(t)"));
    core::SetHelpContext(this, kHelpContext);
    Fdm72t = std::make_unique<Tdm72t>(master_.DBAccess());
    Fdm72t->ClientDOB = [this] { return dbdteDOB_ ? fromQDate(dbdteDOB_->date()) : master_.GetDOB(TClientSpouse::csClient); };
    Fdm72t->SetCalculation(&FSeventy2Calc);
    FDisplayTimer = new QTimer(this);
    FDisplayTimer->setSingleShot(true);
    FDisplayTimer->setInterval(50);
    connect(FDisplayTimer, &QTimer::timeout, this, [this] { RefreshResults(); });
    buildLayout();
    FDisplayTimer->start();
    --FLoading;
}

TfrmChild72t::~TfrmChild72t() = default;

void TfrmChild72t::buildLayout()
{
    auto* root = new QVBoxLayout(ClientArea());
    root->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    root->addLayout(top);

    auto* input = new QGroupBox(S("Data Input"));
    core::SetHelpContext(input, 26300);
    auto* in = new QVBoxLayout(input);
    dbdteDOB_ = new core::ui::TNullableDateEdit(nullptr, false);
    dbdteDOB_->setCalendarPopup(true);
    dbdteDOB_->setDisplayFormat(S("M/d/yyyy"));
    dbdteDOB_->setDateRange(QDate(1920, 1, 1), QDate(2009, 1, 1));
    in->addWidget(row(S("Date of Birth"), dbdteDOB_));
    dbcur72tInterestRate_ = new QDoubleSpinBox;
    dbcur72tInterestRate_->setRange(0, 12);
    dbcur72tInterestRate_->setDecimals(2);
    dbcur72tInterestRate_->setSuffix(S(" %"));
    dbcur72tInterestRate_->setAlignment(Qt::AlignRight);
    dbcur72tInterestRate_->setKeyboardTracking(false);
    btnGetRate_ = new QPushButton(S("Get Current Rate"));
    auto* rate = new QWidget;
    auto* rl = new QHBoxLayout(rate);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(dbcur72tInterestRate_, 1);
    rl->addWidget(btnGetRate_);
    in->addWidget(row(S("IRS Interest Rate"), rate));
    lblRateNote_ = new QLabel;
    lblRateNote_->setWordWrap(true);
    lblRateNote_->setVisible(false);
    in->addWidget(lblRateNote_);
    lli72tLink_ = new QLabel(S("<a href=\"%1\">Link to Applicable Interest Rate Calculations on Payout</a>").arg(F72Setup.Link));
    lli72tLink_->setToolTip(S("Link to ") + F72Setup.Link);
    lli72tLink_->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(lli72tLink_, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    in->addWidget(lli72tLink_);
    auto* method = new QGroupBox(S("Calculation Method"));
    auto* ml = new QVBoxLayout(method);
    rbIncome_ = new QRadioButton(S("Known Balance, Calculate Income"));
    rbBalance_ = new QRadioButton(S("Required Income, Calculate Balance"));
    rbIncome_->setChecked(true);
    ml->addWidget(rbIncome_);
    ml->addWidget(rbBalance_);
    in->addWidget(method);
    dbcurActValue_ = moneyEditor(99999999);
    dbcurDistribution_ = moneyEditor(99999999);
    dbcurIncomeRequired_ = moneyEditor(9999999);
    actRow_ = row(S("Current Account Value"), dbcurActValue_);
    distRow_ = row(S("Amount to be Distributed"), dbcurDistribution_);
    incomeRow_ = row(S("Enter Annual Income Required"), dbcurIncomeRequired_);
    in->addWidget(actRow_);
    in->addWidget(distRow_);
    in->addWidget(incomeRow_);
    in->addStretch(1);
    top->addWidget(input, 1);

    auto* calcs = new QGroupBox(S("Calculations"));
    auto* g = new QGridLayout(calcs);
    const char* captions[6] = {"Annuity Factor", "Life Expectancy", "", "Annuitization", "Amortization", "Divided by Life Expectancy"};
    for (int i = 0; i < 6; ++i) {
        results_[i] = new QLabel;
        results_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (i == 2) {
            results_[i]->setAlignment(Qt::AlignLeft);
            g->addWidget(results_[i], i, 0, 1, 2);
            continue;
        }
        g->addWidget(new QLabel(S(captions[i])), i, 0);
        g->addWidget(results_[i], i, 1);
    }
    g->setRowStretch(6, 1);
    top->addWidget(calcs, 1);

    pc72t_ = new QTabWidget;
    F72tCalcPages = Create72tCalcPages(pc72t_, FSeventy2Calc);
    for (Tframe72TBaseCalc* page : F72tCalcPages)
        pc72t_->addTab(page, page->PageName());
    root->addWidget(pc72t_, 1);

    for (QDoubleSpinBox* e : {dbcur72tInterestRate_, dbcurActValue_, dbcurDistribution_, dbcurIncomeRequired_})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this, e] { editorLeft(e); });
    connect(dbdteDOB_, &QDateEdit::editingFinished, this, [this] {
        if (FLoading > 0)
            return;
        db::TDBDataset& client = master_.GetCSDataset(TClientSpouse::csClient);
        const core::DateTime dob = fromQDate(dbdteDOB_->date());
        if (client.Active() && !client.IsEmpty() && client.FieldByName(S("DOB")).AsDateTime() != dob) {
            if (client.State() == db::TDataSetState::dsBrowse)
                client.Edit();
            client.FieldByName(S("DOB")).SetAsDateTime(dob);
        }
        FDisplayTimer->start();
    });
    for (QRadioButton* b : {rbIncome_, rbBalance_})
        connect(b, &QRadioButton::clicked, this, [this] { methodClicked(); });
    connect(btnGetRate_, &QPushButton::clicked, this, [this] { RequestCurrentRate(); });
}

void TfrmChild72t::LoadClient(bool& aContinue)
{
    ++FLoading;
    Fdm72t->LoadClient(master_.ClientID());
    loadEditors();
    --FLoading;
    aContinue = true;
    UpdateClientHeader();
    dbdteDOB_->setFocus();
    RefreshResults();
}

void TfrmChild72t::loadEditors()
{
    ++FLoading;
    db::TDBDataset& ds = Fdm72t->dsq72t();
    dbdteDOB_->setDate(toQDate(master_.GetDOB(TClientSpouse::csClient)));
    dbcur72tInterestRate_->setValue(ds.FieldByName(S("IntRate")).AsFloat());
    dbcurActValue_->setValue(ds.FieldByName(S("ActValue")).AsFloat());
    dbcurDistribution_->setValue(ds.FieldByName(S("DistValue")).AsFloat());
    dbcurIncomeRequired_->setValue(ds.FieldByName(S("REQUIRED_INCOME")).AsFloat());
    const bool balance = Fdm72t->CalcMethod() == T72tCalcMethod::s2tcmCalcBalance;
    rbBalance_->setChecked(balance);
    rbIncome_->setChecked(!balance);
    --FLoading;
}

void TfrmChild72t::editorLeft(QDoubleSpinBox* editor)
{
    if (FLoading > 0)
        return;
    db::TDBDataset& ds = Fdm72t->dsq72t();
    const char* field = editor == dbcur72tInterestRate_ ? "IntRate"
                        : editor == dbcurActValue_      ? "ActValue"
                        : editor == dbcurDistribution_  ? "DistValue"
                                                        : "REQUIRED_INCOME";
    db::TDBField f = ds.FieldByName(S(field));
    if (std::abs(f.AsFloat() - editor->value()) < 0.000001)
        return;
    if (ds.State() == db::TDataSetState::dsBrowse)
        ds.Edit();
    // The amount to be distributed follows the account value.
    if (editor == dbcurActValue_) {
        ds.FieldByName(S("DistValue")).SetAsFloat(editor->value());
        ++FLoading;
        dbcurDistribution_->setValue(editor->value());
        --FLoading;
    }
    f.SetAsFloat(editor->value());
    FDisplayTimer->start();
}

void TfrmChild72t::methodClicked()
{
    if (FLoading > 0)
        return;
    Fdm72t->SetCalcMethod(rbBalance_->isChecked() ? T72tCalcMethod::s2tcmCalcBalance : T72tCalcMethod::s2tcmCalcIncome);
    RefreshResults();
}

void TfrmChild72t::RefreshResults()
{
    if (!Fdm72t->dsq72t().Active() || Fdm72t->dsq72t().IsEmpty())
        return;
    Fdm72t->AssignInputs(FSeventy2Calc);
    const bool income = FSeventy2Calc.CalcMethod() == T72tCalcMethod::s2tcmCalcIncome;
    actRow_->setVisible(income);
    distRow_->setVisible(income);
    incomeRow_->setVisible(!income);
    results_[0]->setText(core::FormatFloat(S("#0.0000"), FSeventy2Calc.AnnuityRate()));
    results_[1]->setText(core::FormatFloat(S("#0.00"), FSeventy2Calc.LifeExpect()));
    results_[2]->setText(S("<b>%1</b>").arg(S(T72tCalcMethodCaption(FSeventy2Calc.CalcMethod()))));
    auto money = [](core::Money m) { return core::FormatFloat(S("$#,0.00"), m.toDouble()); };
    results_[3]->setText(money(FSeventy2Calc.DistAnnuitized()));
    results_[4]->setText(money(FSeventy2Calc.DistAmortized()));
    results_[5]->setText(money(FSeventy2Calc.DistByLifeExpect()));
    for (int i = 0; i < static_cast<int>(F72tCalcPages.size()); ++i) {
        F72tCalcPages[i]->UpdateDisplay();
        pc72t_->setTabEnabled(i, F72tCalcPages[i]->PageEnabled());
    }
}

QString TfrmChild72t::ResultText(int aIndex) const { return aIndex >= 0 && aIndex < 6 ? results_[aIndex]->text() : QString(); }

void TfrmChild72t::RequestCurrentRate()
{
    I72tRateService* service = FRateService;
    if (!service) {
        if (!FOwnService)
            FOwnService = std::make_unique<T72tServerRateService>();
        service = FOwnService.get();
    }
    T72RateChoice choice;
    QString downloadError;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        choice = RequestRateChoice(*service, F72Setup.Rates, F72Setup.UseRateFloor, downloadError);
    }
    // A failed download matters only when the table has not got the months; the table stays as it was.
    if (choice.Rate < 0 && !downloadError.isEmpty())
        core::reportError(S("72(t)"), downloadError);
    if (choice.Rate < 0) {
        if (!askForFloorRate(choice))
            return;
        choice = FloorRateChoice(choice);
    }
    lblRateNote_->setText(choice.Note);
    lblRateNote_->setVisible(!choice.Note.isEmpty());
    db::TDBDataset& ds = Fdm72t->dsq72t();
    if (ds.State() == db::TDataSetState::dsBrowse)
        ds.Edit();
    ds.FieldByName(S("IntRate")).SetAsFloat(choice.Rate);
    ++FLoading;
    dbcur72tInterestRate_->setValue(choice.Rate);
    --FLoading;
    FDisplayTimer->start();
}

bool TfrmChild72t::askForFloorRate(const T72RateChoice& aNotFound)
{
    QMessageBox box(QMessageBox::Critical, S("Rate not Found"), NoRateMessage(), QMessageBox::NoButton, this);
    QString more = RateFileHint();
    if (!aNotFound.OffersFloor) {
        box.setInformativeText(more);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return false;
    }
    box.setInformativeText(more + S("\n\n") + FloorOfferText());
    QPushButton* useFloor = box.addButton(S("Use 5%"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(useFloor);
    box.exec();
    return box.clickedButton() == useFloor;
}

QString TfrmChild72t::RateNoteText() const { return lblRateNote_->isHidden() ? QString() : lblRateNote_->text(); }

void TfrmChild72t::SaveClient()
{
    TCalculateForm::SaveClient();
    Fdm72t->SaveClient();
}

bool TfrmChild72t::DataChanged() const { return Fdm72t->DataChanged(); }

void TfrmChild72t::GetCapture(clients::TCaptureList& capture) { capture.Add(this, S("72(t)")); }

void TfrmChild72t::SkinChanged()
{
    TCalculateForm::SkinChanged();
    for (Tframe72TBaseCalc* page : F72tCalcPages)
        page->SkinChanged();
}

void TfrmChild72t::GetReportInfo(reports::TQARNCalculatorReports& reports) { reports.Add(this, S("72T"), S("72(t)")); }

core::TQARNReportEnabled TfrmChild72t::GetEnableReport(const QString& reportType, const QString&, QString&, const QStringList&)
{
    return reportType.compare(S("72T"), Qt::CaseInsensitive) == 0 ? core::TQARNReportEnabled::treTrue : core::TQARNReportEnabled::treFalse;
}

bool TfrmChild72t::PreparePrint()
{
    RefreshResults();
    Fdm72t->PreparePrint();
    return true;
}

std::vector<report::DataPipeline*> TfrmChild72t::ReportPipelines() { return Fdm72t->Pipelines(); }

void TfrmChild72t::GetReportGraphics(core::TQARNReportGraphics& graphics)
{
    for (int i = 0; i < graphics.Count(); ++i)
        for (Tframe72TBaseCalc* page : F72tCalcPages)
            if (page->GetReportGraphic(*graphics.Items(i)))
                break;
}

clients::TCalculateFormClass Child72tClass()
{
    static const clients::TCalculateFormClassInfo info = [] {
        clients::TCalculateFormClassInfo c;
        c.ClassName = S("TfrmChild72t");
        c.Name = S("72(t)");
        c.ShortName = S("72(t)");
        c.KeyTip = S("7");
        c.ShortCut = QKeySequence(Qt::CTRL | Qt::Key_7);
        c.ResourceName = S("72T");
        c.CalculatorOrder = 1000;
        c.CalcType = core::TQARNCalcType::tct72t;
        c.CalcDescription = S("Calculate allowable pre-59½ distributions without penalty from a qualified plan.");
        c.Create = [](QWidget* owner) -> clients::TCalculateForm* { return new TfrmChild72t(clients::dmMaster(), owner); };
        return c;
    }();
    return &info;
}

void Register72tCalculator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    clients::CalculateFormClassList().Add(Child72tClass());
    settings::RegisterSetupForm(Tfrm72tSetup::ClassInfo());
}

} // namespace qarn::calculators::t72
