#include "paycheck/ui/fed_1040_values_frame.h"

#include "core/format.h"
#include "core/number_text.h"
#include "core/ui/edit_validate.h"
#include "core/ui/menu_alignment.h"
#include "core/ui/modal_background.h"
#include "paycheck/paycheck_print.h"
#include "settings/pay_setup.h"
#include "tax/taxed_paycheck.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace qarn::paycheck::ui {

using IT = TPaycheckIllustrationType;

namespace {

const QString kNA = QStringLiteral("N/A");
QString fed1040ValuesDollars(Money v) { return core::Format(QStringLiteral("%.0m"), {v}); }
QString fed1040ValuesPercent(double v) { return core::TrimmedPercent(v, 1); }

// The proposed refund in whole dollars as the current one reads ("-$1,662" for a payment); a
// "$" prefix would put the minus after it. Typed text may carry "$", separators and the sign.
class TRefundEdit : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QString textFromValue(double aValue) const override { return fed1040ValuesDollars(Money::fromDouble(std::round(aValue))); }
    double valueFromText(const QString& aText) const override { return locale().toDouble(number(aText)); }
    QValidator::State validate(QString& aInput, int&) const override
    {
        const QString n = number(aInput);
        if (n.isEmpty() || n == QLatin1String("-"))
            return QValidator::Intermediate;
        bool ok = false;
        const double v = locale().toDouble(n, &ok);
        if (!ok || n.contains(locale().decimalPoint()))
            return QValidator::Invalid;
        return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    QString number(QString aText) const
    {
        aText.remove(QLatin1Char('$')).remove(locale().groupSeparator()).remove(QLatin1Char(' '));
        return aText;
    }
};

// Line captions, also the keys of the lines.
const QString kStatus = QStringLiteral("Federal Status/Exemptions");
const QString kClientIncome = QStringLiteral("Client Net Income");
const QString kSpouseIncome = QStringLiteral("Spouse Net Income");
const QString kWages = QStringLiteral("Total Wages");
const QString kExemptions = QStringLiteral("Exemptions");
const QString kAddIncome = QStringLiteral("Additional Income");
const QString kAdjIncome = QStringLiteral("Adjustments to Income");
const QString kSchedA = QStringLiteral("Schedule A");
const QString kSchedAState = QStringLiteral("Calculated State and Local Taxes included in Schedule A's Value");
const QString kNetTaxable = QStringLiteral("Net Taxable");
const QString kWithheld = QStringLiteral("Tax Withheld");
const QString kTaxDue = QStringLiteral("Tax Due");
const QString kCredit = QStringLiteral("Tax Credit");
const QString kSavers = QStringLiteral("Credit for Qualified Retirement Savings Contributions (IRS Form 8880)");
const QString kRefund = QStringLiteral("Refund/(Payment)");
const QString kRefundChange = QStringLiteral("Change in Refund");
const QString kClientContrib = QStringLiteral("Client");
const QString kClientER = QStringLiteral("Client Employer");
const QString kSpouseContrib = QStringLiteral("Spouse");
const QString kSpouseER = QStringLiteral("Spouse Employer");
const QString kTopRate = QStringLiteral("Top Tax Bracket");
const QString kTopIncome = QStringLiteral("Income in Top Tax Bracket");
const QString kTopIncomePct = QStringLiteral("Percent of Annual Income");
const QString kTopTaxes = QStringLiteral("Taxes Paid in Top Tax Bracket");
const QString kTopTaxesPct = QStringLiteral("Percent of Annual Taxation");
const QString kTopUnrealized = QStringLiteral("Unrealized Income in Top Tax Bracket");
const QString kTopChange = QStringLiteral("Percent Change in Total Annual Taxation");

} // namespace

// ---- Bracket data source ----------------------------------------------------------------

void TdsFedBrackets::DataChanged()
{
    beginResetModel();
    endResetModel();
}

int TdsFedBrackets::rowCount(const QModelIndex& aParent) const
{
    if (aParent.isValid() || !CurrBracket || !PropBracket)
        return 0;
    return std::max(CurrBracket->Count(), PropBracket->Count());
}

QVariant TdsFedBrackets::Value(int aRow, TColumn aColumn) const
{
    if (aRow < 0 || aRow >= rowCount())
        return {};
    const tax::TTaxedPaycheckTiers* longer = PropBracket->Count() > CurrBracket->Count() ? PropBracket : CurrBracket;
    auto tier = [aRow](const tax::TTaxedPaycheckTiers* l) { return aRow < l->Count() ? l->Items(aRow) : nullptr; };
    switch (aColumn) {
    case colRate: return tier(longer)->Rate();
    case colHigh: return tier(longer)->High().toDouble();
    case colBracketIncome: return tier(longer)->TotalTierTaxable().toDouble();
    case colCurrentTaxable: return tier(CurrBracket) ? QVariant(tier(CurrBracket)->Taxed().toDouble()) : QVariant();
    case colCurrentTaxes: return tier(CurrBracket) ? QVariant(tier(CurrBracket)->Taxes().toDouble()) : QVariant();
    case colProposedTaxable: return tier(PropBracket) ? QVariant(tier(PropBracket)->Taxed().toDouble()) : QVariant();
    case colProposedTaxes: return tier(PropBracket) ? QVariant(tier(PropBracket)->Taxes().toDouble()) : QVariant();
    }
    return {};
}

QVariant TdsFedBrackets::data(const QModelIndex& aIndex, int aRole) const
{
    if (aRole == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (aRole != Qt::DisplayRole)
        return {};
    const QVariant v = Value(aIndex.row(), static_cast<TColumn>(aIndex.column()));
    if (!v.isValid())
        return {};
    if (aIndex.column() == colRate)
        return core::Format(QStringLiteral("%.2f%%"), {v.toDouble()});
    return core::Format(QStringLiteral("%.0m"), {Money::fromDouble(v.toDouble())});
}

QVariant TdsFedBrackets::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole)
        return {};
    static const char* kHeads[] = {"Rate", "High", "Bracket Income", "Taxable Income", "Taxes", "Taxable Income", "Taxes"};
    const QString band = aSection < 3 ? QStringLiteral("Bracket") : aSection < 5 ? QStringLiteral("Current") : ProposedCaption;
    return band + QLatin1Char('\n') + QString::fromLatin1(kHeads[aSection]);
}

// ---- Income log -------------------------------------------------------------------------

TfrmFedIncomeLog::TfrmFedIncomeLog(QWidget* aOwner, const TPayIncomeEvents& aLog, const QString& aCaption) : QDialog(aOwner, Qt::Tool)
{
    setWindowTitle(aCaption);
    setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(this);
    FGrid = new QTableWidget(aLog.Count(), 2, this);
    FGrid->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Value")});
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Money total;
    for (int i = 0; i < aLog.Count(); ++i) {
        const TPayIncomeEvent& e = aLog.Items(i);
        FGrid->setItem(i, 0, new QTableWidgetItem(e.Descrip));
        auto* value = new QTableWidgetItem(core::Format(QStringLiteral("%m"), {e.Value}));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FGrid->setItem(i, 1, value);
        total += e.Value;
    }
    lay->addWidget(FGrid);
    FFooter = new QLabel(core::Format(QStringLiteral("%.2m"), {total}), this);
    FFooter->setAlignment(Qt::AlignRight);
    QFont bold = FFooter->font();
    bold.setBold(true);
    FFooter->setFont(bold);
    lay->addWidget(FFooter);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(close, 0, Qt::AlignRight);
    // Tall enough for 10 to 15 rows, scrolling beyond.
    const int rowHeight = FGrid->verticalHeader()->defaultSectionSize();
    FVisibleRows = aLog.Count() == 0 ? 0 : std::clamp(aLog.Count(), 10, 15);
    const int rows = aLog.Count() == 0 ? 30 : FVisibleRows * rowHeight;
    FGrid->setMinimumHeight(FGrid->horizontalHeader()->sizeHint().height() + rows + 2 * FGrid->frameWidth());
    FGrid->setMinimumWidth(320);
}

// ---- Values frame -----------------------------------------------------------------------

Tframe1040Values::Tframe1040Values(QWidget* aOwner, TFed1040Calcs& aFedCalcs) : QFrame(aOwner), FFedCalcs(aFedCalcs), FPaySetup(PaySetup())
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    FUseYTD = new QCheckBox(QStringLiteral("Use YTD Values in the 1040 Calculations"), this);
    FUseYTD->setChecked(FFedCalcs.UseYTD());
    FYTDNote = new QLabel(this);
    FYTDNote->setWordWrap(true);
    FConfigButton = new QToolButton(this);
    FConfigButton->setText(QStringLiteral("Config"));
    FConfigButton->setPopupMode(QToolButton::InstantPopup);
    FConfigMenu = new QMenu(FConfigButton);
    FConfigButton->setMenu(FConfigMenu);
    core::AlignMenuRightUnder(FConfigButton, FConfigMenu);
    head->addWidget(FUseYTD);
    head->addWidget(FYTDNote, 1);
    head->addWidget(FConfigButton, 0, Qt::AlignRight);
    lay->addLayout(head);

    FMainGroup = new QGroupBox(QStringLiteral("Federal 1040 Calculations"), this);
    auto* g = new QGridLayout(FMainGroup);
    g->addWidget(new QLabel(QStringLiteral("<b>Current</b>"), FMainGroup), 0, 1, 1, 2, Qt::AlignRight);
    FProposedHead = new QLabel(QStringLiteral("<b>Proposed</b>"), FMainGroup);
    g->addWidget(FProposedHead, 0, 3, 1, 2, Qt::AlignRight);
    for (const QString& c : {kStatus, kClientIncome, kSpouseIncome, kWages, kExemptions, kAddIncome, kAdjIncome, kSchedA, kSchedAState,
                             kNetTaxable, kWithheld, kTaxDue, kCredit, kSavers, kRefund, kRefundChange})
        addLine(g, c, c == kClientIncome || c == kSpouseIncome);
    // The proposed refund is typed in place of its text.
    FRefund = new TRefundEdit(FMainGroup);
    FRefund->setRange(-99999999, 99999999);
    FRefund->setDecimals(0);
    core::SetOwnValidate(FRefund);
    FRefund->setButtonSymbols(QAbstractSpinBox::NoButtons);
    FRefund->setAlignment(Qt::AlignRight);
    FRefund->setKeyboardTracking(false);
    FRefund->setEnabled(false);
    FRefund->setToolTip(
        QStringLiteral("Type the refund wanted; Ctrl+plus or Ctrl+minus on the number pad changes the withholding allowances"));
    FRefund->installEventFilter(this);
    FLines[kRefund].Values[clmProposed]->hide();
    int refundRow = 0, col = 0, rowSpan = 0, colSpan = 0;
    g->getItemPosition(g->indexOf(FLines[kRefund].Values[clmProposed]), &refundRow, &col, &rowSpan, &colSpan);
    g->addWidget(FRefund, refundRow, col);
    connect(FRefund, &QDoubleSpinBox::editingFinished, this, [this] { refundEdited(); });
    lay->addWidget(FMainGroup);

    FContribGroup = new QGroupBox(QStringLiteral("Retirement Contributions"), this);
    auto* cg = new QGridLayout(FContribGroup);
    for (const QString& c : {kClientContrib, kClientER, kSpouseContrib, kSpouseER})
        addLine(cg, c);
    lay->addWidget(FContribGroup);

    FTopGroup = new QGroupBox(QStringLiteral("Federal 1040 Top Tax-Bracket Analysis"), this);
    auto* tg = new QGridLayout(FTopGroup);
    for (const QString& c : {kTopRate, kTopIncome, kTopIncomePct, kTopTaxes, kTopTaxesPct, kTopUnrealized, kTopChange})
        addLine(tg, c);
    lay->addWidget(FTopGroup);

    FBracketGroup = new QGroupBox(QStringLiteral("Federal Tax Brackets"), this);
    auto* bl = new QVBoxLayout(FBracketGroup);
    FdsTiers = new TdsFedBrackets(this);
    FBracketGrid = new QTableView(FBracketGroup);
    FBracketGrid->setModel(FdsTiers);
    FBracketGrid->verticalHeader()->hide();
    bl->addWidget(FBracketGrid);
    lay->addWidget(FBracketGroup);
    lay->addStretch();
    // Laid out and kept current, but not offered in this build.
    FTopGroup->hide();
    FBracketGroup->hide();
    FLines[kStatus].Caption->hide();
    FLines[kStatus].Values[0]->hide();
    FLines[kStatus].Values[1]->hide();

    auto* visible = FConfigMenu->addSection(QStringLiteral("Visible Controls"));
    Q_UNUSED(visible);
    for (const char* name : {"Federal Brackets", "Federal Bracket Totals", "Federal 1040 Top-Bracket Analysis"})
        FConfigMenu->addAction(QString::fromLatin1(name))->setVisible(false);
    FAnnualContribAction = FConfigMenu->addAction(QStringLiteral("Annual Contributions"));
    FAnnualContribAction->setCheckable(true);
    FAnnualContribAction->setChecked(FPaySetup.FedShowAnnualContrib);
    connect(FAnnualContribAction, &QAction::toggled, this, [this](bool on) {
        FPaySetup.FedShowAnnualContrib = on;
        updateVisibility();
    });
    connect(FUseYTD, &QCheckBox::clicked, this, [this](bool on) {
        if (on == FFedCalcs.UseYTD())
            return;
        FFedCalcs.SetUseYTD(on);
        AssignAll();
    });
    clearColumn(clmCurrent);
    clearColumn(clmProposed);
    updateScenario();
    updateVisibility();
}

Tframe1040Values::~Tframe1040Values() = default;

Tframe1040Values::TLine& Tframe1040Values::addLine(QGridLayout* aGrid, const QString& aCaption, bool aLogIcons)
{
    const int row = aGrid->rowCount();
    TLine& l = FLines[aCaption];
    l.Caption = new QLabel(aCaption, aGrid->parentWidget());
    l.Caption->setWordWrap(true);
    // A wrapped label's width hint depends on when it is asked; a floor keeps short captions on one line.
    l.Caption->setMinimumWidth(170);
    l.Caption->setMaximumWidth(320);
    aGrid->addWidget(l.Caption, row, 0);
    for (int c = 0; c < 2; ++c) {
        l.Values[c] = new QLabel(kNA, aGrid->parentWidget());
        l.Values[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.Values[c]->setMinimumWidth(90);
        aGrid->addWidget(l.Values[c], row, 1 + 2 * c);
        if (aLogIcons) {
            l.Log[c] = new QToolButton(aGrid->parentWidget());
            l.Log[c]->setText(QStringLiteral("i"));
            l.Log[c]->setToolTip(QStringLiteral("Show how this income was made up"));
            l.Log[c]->setAutoRaise(true);
            aGrid->addWidget(l.Log[c], row, 2 + 2 * c);
            const TClientSpouse cs = aCaption == kSpouseIncome ? TClientSpouse::csSpouse : TClientSpouse::csClient;
            const TColumn clm = static_cast<TColumn>(c);
            connect(l.Log[c], &QToolButton::clicked, this, [this, cs, clm] { openIncomeLog(cs, clm); });
        }
    }
    return l;
}

void Tframe1040Values::setText(const QString& aCaption, TColumn aColumn, const QString& aText)
{
    FLines.at(aCaption).Values[aColumn]->setText(aText);
}

QString Tframe1040Values::Text(const QString& aCaption, TColumn aColumn) const
{
    const auto it = FLines.find(aCaption);
    if (it == FLines.end())
        return QString();
    if (aCaption == kRefund && aColumn == clmProposed)
        return FRefund->isEnabled() ? FRefund->text() : kNA;
    return it->second.Values[aColumn]->text();
}

bool Tframe1040Values::LineShown(const QString& aCaption) const
{
    const auto it = FLines.find(aCaption);
    return it != FLines.end() && !it->second.Caption->isHidden() && it->second.Caption->parentWidget() &&
           !it->second.Caption->parentWidget()->isHidden();
}

TFed1040Return& Tframe1040Values::columnReturn(TColumn aColumn)
{
    return aColumn == clmCurrent ? FFedCalcs.Current() : FFedCalcs.GetReturn(FProposedScenario);
}

void Tframe1040Values::clearColumn(TColumn aColumn)
{
    for (auto& [caption, line] : FLines)
        line.Values[aColumn]->setText(kNA);
    if (aColumn == clmProposed) {
        FRefundLoading = true;
        FRefund->clear();
        FRefundLoading = false;
        FRefund->setEnabled(false);
    }
}

void Tframe1040Values::SetProposedScenario(TPaycheckIllustrationType aValue)
{
    if (FCurrentSet && FProposedSet && aValue == FProposedScenario)
        return;
    if (!FCurrentSet)
        AssignCurrent();
    FProposedScenario = aValue;
    AssignAll();
    updateScenario();
}

void Tframe1040Values::AssignAll()
{
    TFed1040Return& cur = FFedCalcs.Current();
    TFed1040Return& prop = FFedCalcs.GetReturn(FProposedScenario);
    cur.NetTaxable(); // brings both tier lists up to date
    prop.NetTaxable();
    FdsTiers->CurrBracket = &cur.TaxTiers();
    FdsTiers->PropBracket = &prop.TaxTiers();
    FdsTiers->ProposedCaption = IllustrationName(FProposedScenario);
    // An estimate worked from an earlier year's table (the calendar has passed it) says so.
    const QString older = FFedCalcs.TableNote();
    FMainGroup->setTitle(older.isEmpty() ? QStringLiteral("Federal 1040 Calculations")
                                         : QStringLiteral("Federal 1040 Calculations (%1)").arg(older));
    updateScenario();
    AssignCurrent();
    AssignProposed();
    FdsTiers->DataChanged();
}

void Tframe1040Values::AssignCurrent()
{
    fillColumn(clmCurrent);
    FCurrentSet = true;
}

void Tframe1040Values::AssignProposed()
{
    fillColumn(clmProposed);
    FProposedSet = true;
    FRefund->setEnabled(FMainGroup->isEnabled());
}

void Tframe1040Values::fillColumn(TColumn aColumn)
{
    TFed1040Return& R = columnReturn(aColumn);
    setText(kStatus, aColumn, FFedCalcs.FedStatusName());
    setText(kClientIncome, aColumn, fed1040ValuesDollars(R.ClientIncome()));
    setText(kSpouseIncome, aColumn, fed1040ValuesDollars(R.SpouseIncome()));
    setText(kWages, aColumn, fed1040ValuesDollars(R.TotalWages()));
    setText(kExemptions, aColumn, kNA);
    setText(kAddIncome, aColumn, fed1040ValuesDollars(FFedCalcs.AddIncome.Total()));
    setText(kAdjIncome, aColumn, fed1040ValuesDollars(FFedCalcs.AdjIncome.Total()));
    setText(kSchedA, aColumn, fed1040ValuesDollars(R.SchedATotal()));
    setText(kSchedAState, aColumn, fed1040ValuesDollars(R.SchedAStateTaxes()));
    setText(kNetTaxable, aColumn, fed1040ValuesDollars(R.NetTaxable()));
    setText(kWithheld, aColumn, fed1040ValuesDollars(R.TaxWithheld()));
    setText(kTaxDue, aColumn, fed1040ValuesDollars(R.TaxDue()));
    setText(kCredit, aColumn, fed1040ValuesDollars(R.TaxCreditCalc()));
    setText(kSavers, aColumn, fed1040ValuesDollars(R.QualifiedPlanSavingsCredit()));
    setText(kRefund, aColumn, fed1040ValuesDollars(R.Refund()));
    setText(kClientContrib, aColumn, fed1040ValuesDollars(R.ClientTSA()));
    setText(kClientER, aColumn, fed1040ValuesDollars(R.ClientERTSA()));
    setText(kSpouseContrib, aColumn, fed1040ValuesDollars(R.SpouseTSA()));
    setText(kSpouseER, aColumn, fed1040ValuesDollars(R.SpouseERTSA()));
    if (aColumn == clmProposed) {
        FRefundLoading = true;
        FRefund->setValue(std::round(R.Refund().toDouble()));
        FRefundLoading = false;
        setText(kRefundChange, aColumn,
                fed1040ValuesDollars(Money::fromDouble(std::round(R.Refund().toDouble())) - FFedCalcs.Current().Refund()));
    } else {
        setText(kRefundChange, aColumn, QString());
    }
    // The top bracket of the return's income.
    const tax::TTaxedPaycheckTier* top = R.TaxTiers().TopIncomeBracket();
    if (!top) {
        for (const QString& c : {kTopRate, kTopIncome, kTopIncomePct, kTopTaxes, kTopTaxesPct, kTopUnrealized, kTopChange})
            setText(c, aColumn, kNA);
    } else {
        setText(kTopRate, aColumn, fed1040ValuesPercent(top->Rate()));
        setText(kTopIncome, aColumn, fed1040ValuesDollars(top->Taxed()));
        setText(kTopIncomePct, aColumn, fed1040ValuesPercent(top->PercentOfIncome()));
        setText(kTopTaxes, aColumn, fed1040ValuesDollars(top->Taxes()));
        setText(kTopTaxesPct, aColumn, fed1040ValuesPercent(top->PercentOfTaxation()));
        setText(kTopUnrealized, aColumn, fed1040ValuesDollars(top->TotalTierTaxable() - top->Taxed()));
        const Money curTotal = FFedCalcs.Current().TaxTiers().TotalTaxation();
        if (aColumn == clmCurrent || !(curTotal > Money()))
            setText(kTopChange, aColumn, kNA);
        else
            setText(kTopChange, aColumn,
                    fed1040ValuesPercent(
                        static_cast<double>((R.TaxTiers().TotalTaxation() - curTotal).toExtended() / curTotal.toExtended() * 100)));
    }
    updateVisibility();
}

void Tframe1040Values::updateScenario()
{
    TFed1040Return& R = FFedCalcs.GetReturn(FProposedScenario);
    const bool hasYTD = FFedCalcs.HasYTDValues();
    FUseYTD->setVisible(hasYTD && R.AllowUseYTDOption());
    FUseYTD->setChecked(FFedCalcs.UseYTD());
    if (hasYTD && !R.AllowUseYTDOption()) {
        FYTDNote->setText(R.UseYTD() ? QStringLiteral("Note: Values below use the Year-To-Date information entered.")
                                     : QStringLiteral("Note: Values below do NOT use the Year-To-Date information entered."));
        FYTDNote->show();
    } else {
        FYTDNote->hide();
    }
}

void Tframe1040Values::updateVisibility()
{
    auto show = [this](const QString& c, bool on) {
        TLine& l = FLines.at(c);
        l.Caption->setVisible(on);
        for (int k = 0; k < 2; ++k) {
            if (!(c == kRefund && k == clmProposed))
                l.Values[k]->setVisible(on);
            if (l.Log[k])
                l.Log[k]->setVisible(on);
        }
    };
    show(kSpouseIncome, FHasSpouse);
    const bool savers = FCurrentSet && FProposedSet &&
                        (FFedCalcs.Current().QualifiedPlanSavingsCredit() > Money() ||
                         FFedCalcs.GetReturn(FProposedScenario).QualifiedPlanSavingsCredit() > Money());
    show(kSavers, savers);
    show(kClientER, FClientHasERMatch);
    show(kSpouseContrib, FHasSpouse);
    show(kSpouseER, FHasSpouse && FSpouseHasERMatch);
    FContribGroup->setVisible(FPaySetup.FedShowAnnualContrib);
    if (FAnnualContribAction->isChecked() != FPaySetup.FedShowAnnualContrib)
        FAnnualContribAction->setChecked(FPaySetup.FedShowAnnualContrib);
}

bool Tframe1040Values::AllControlsDisabled() const { return !FMainGroup->isEnabled(); }

void Tframe1040Values::SetAllControlsDisabled(bool aValue)
{
    FMainGroup->setEnabled(!aValue);
    FRefund->setEnabled(!aValue && FProposedSet);
}

void Tframe1040Values::SetHasSpouse(bool aValue)
{
    FHasSpouse = aValue;
    updateVisibility();
}

void Tframe1040Values::SetClientHasERMatch(bool aValue)
{
    FClientHasERMatch = aValue;
    updateVisibility();
}

void Tframe1040Values::SetSpouseHasERMatch(bool aValue)
{
    FSpouseHasERMatch = aValue;
    updateVisibility();
}

int Tframe1040Values::RequiredWidth() const { return sizeHint().width(); }

void Tframe1040Values::refundEdited()
{
    if (FRefundLoading || !FRefund->isEnabled())
        return;
    const Money typed = FRefund->text().trimmed().isEmpty() ? Money() : Money::fromDouble(FRefund->value());
    // Only a refund that differs from the one shown is a request.
    if (typed == Money::fromDouble(std::round(FFedCalcs.GetReturn(FProposedScenario).Refund().toDouble())))
        return;
    if (OnSetFederalRefund)
        OnSetFederalRefund(this, typed);
    AssignAll();
}

bool Tframe1040Values::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FRefund && aEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(aEvent);
        const bool keypad = k->modifiers() & Qt::KeypadModifier;
        if ((k->modifiers() & Qt::ControlModifier) && keypad && (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus)) {
            if (OnChangeFederalRefund)
                OnChangeFederalRefund(this, k->key() == Qt::Key_Plus ? TFedRefundChange::frcIncrease : TFedRefundChange::frcDecrease);
            return true;
        }
    }
    return QFrame::eventFilter(aWatched, aEvent);
}

std::unique_ptr<TfrmFedIncomeLog> Tframe1040Values::MakeIncomeLog(TClientSpouse aCS, TColumn aColumn)
{
    TFed1040Return& R = columnReturn(aColumn);
    R.NetTaxable();
    const bool spouse = aCS == TClientSpouse::csSpouse;
    const QString caption = QStringLiteral("%1 %2 Income Log")
                                .arg(aColumn == clmCurrent ? QStringLiteral("Current") : QStringLiteral("Proposed"),
                                     spouse ? QStringLiteral("Spouse") : QStringLiteral("Client"));
    return std::make_unique<TfrmFedIncomeLog>(this, spouse ? R.SpouseIncomeLog() : R.ClientIncomeLog(), caption);
}

void Tframe1040Values::openIncomeLog(TClientSpouse aCS, TColumn aColumn)
{
    std::unique_ptr<TfrmFedIncomeLog> log = MakeIncomeLog(aCS, aColumn);
    log->adjustSize();
    log->move(QCursor::pos());
    core::ShowModalWithBackground(log.get());
}

} // namespace qarn::paycheck::ui
