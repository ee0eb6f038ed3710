#include "paycheck/ui/fed_1040_entry_dialogs.h"

#include "core/format.h"
#include "core/ui/dollar_display_edit.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qarn::paycheck::ui {

namespace {

// One editor line per item, in the order of the list.
template <typename T> struct Fed1040EntryLine {
    const char* Caption;
    Money (T::*Get)() const;
    void (T::*Set)(Money);
};

const Fed1040EntryLine<TFedAddIncome> kAddIncomeLines[] = {
    {"Taxable Interest Income", &TFedAddIncome::Interest, &TFedAddIncome::SetInterest},
    {"Dividend Income", &TFedAddIncome::Dividend, &TFedAddIncome::SetDividend},
    {"Taxable Refunds of State/Local Taxes", &TFedAddIncome::Refunds, &TFedAddIncome::SetRefunds},
    {"Alimony Received", &TFedAddIncome::Alimony, &TFedAddIncome::SetAlimony},
    {"Business Income or Loss", &TFedAddIncome::Business, &TFedAddIncome::SetBusiness},
    {"Capital Gain or Loss", &TFedAddIncome::CapitalGains, &TFedAddIncome::SetCapitalGains},
    {"Capital Gain or Distribution not Reported", &TFedAddIncome::Unreported, &TFedAddIncome::SetUnreported},
    {"Total IRA Distribution", &TFedAddIncome::IRADist, &TFedAddIncome::SetIRADist},
    {"Total Pension and Annuities", &TFedAddIncome::PensionDist, &TFedAddIncome::SetPensionDist},
    {"Rents, Royalties, Partnerships", &TFedAddIncome::Rents, &TFedAddIncome::SetRents},
    {"Other Income", &TFedAddIncome::Other, &TFedAddIncome::SetOther},
};

const Fed1040EntryLine<TAdjToIncome> kAdjIncomeLines[] = {
    {"IRA", &TAdjToIncome::IRA, &TAdjToIncome::SetIRA},
    {"Student Loan Interest", &TAdjToIncome::StudentLoan, &TAdjToIncome::SetStudentLoan},
    {"Medical Savings Account", &TAdjToIncome::MSA, &TAdjToIncome::SetMSA},
    {"Moving Expenses", &TAdjToIncome::MovingExpense, &TAdjToIncome::SetMovingExpense},
    {"50% of Self-Employment Tax", &TAdjToIncome::SelfEmployTax, &TAdjToIncome::SetSelfEmployTax},
    {"Self-Employment Insurance Deduction", &TAdjToIncome::SelfEmployIns, &TAdjToIncome::SetSelfEmployIns},
    {"Self-Emplyment SEP, Simple and Qualified Plan Contributions", &TAdjToIncome::QualfiedPlans, &TAdjToIncome::SetQualfiedPlans},
    {"Penalty(s) on Early Withdraw of Savings", &TAdjToIncome::EarlyWIthdrawlPenalty, &TAdjToIncome::SetEarlyWIthdrawlPenalty},
    {"Alimony Paid", &TAdjToIncome::Alimony, &TAdjToIncome::SetAlimony},
    {"Teacher Related Job Expenses (Max $250 per Teacher):", &TAdjToIncome::TeacherJobExpenses, &TAdjToIncome::SetTeacherJobExpenses},
};

// The state and local income taxes line has no editor (the estimate computes them), so the
// Schedule A editors skip it.
const Fed1040EntryLine<TFedSchedA> kSchedALines[] = {
    {"Medical and Dental", &TFedSchedA::MedicalDental, &TFedSchedA::SetMedicalDental},
    {"Real Estate Taxes", &TFedSchedA::RealEstateTaxes, &TFedSchedA::SetRealEstateTaxes},
    {"Other Taxes Paid", &TFedSchedA::OtherTaxes, &TFedSchedA::SetOtherTaxes},
    {"Home Mortgage Interest", &TFedSchedA::Mortgage, &TFedSchedA::SetMortgage},
    {"Other Home Mortgage Interest", &TFedSchedA::OtherMortgage, &TFedSchedA::SetOtherMortgage},
    {"Deductible Points", &TFedSchedA::Points, &TFedSchedA::SetPoints},
    {"Deductible Investment Interest", &TFedSchedA::Interest, &TFedSchedA::SetInterest},
    {"Other Deductible Interest", &TFedSchedA::OtherInterest, &TFedSchedA::SetOtherInterest},
    {"Total Gifts to Charity", &TFedSchedA::Charity, &TFedSchedA::SetCharity},
    {"Casualty/Theft Loss(es)", &TFedSchedA::Theft, &TFedSchedA::SetTheft},
    {"Job Expenses/Other Misc.", &TFedSchedA::JobExpenses, &TFedSchedA::SetJobExpenses},
    {"Other Misc. Deductions", &TFedSchedA::OtherDeductions, &TFedSchedA::SetOtherDeductions},
};

template <typename T, std::size_t N>
void fed1040LoadLines(TfrmPayFed1040Entry& aDialog, const Fed1040EntryLine<T> (&aLines)[N], const T& aItems)
{
    int i = 0;
    for (const auto& line : aLines)
        aDialog.SetValue(i++, (aItems.*line.Get)());
}

template <typename T, std::size_t N>
void fed1040SaveLines(const TfrmPayFed1040Entry& aDialog, const Fed1040EntryLine<T> (&aLines)[N], T& aItems)
{
    int i = 0;
    for (const auto& line : aLines)
        (aItems.*line.Set)(aDialog.Value(i++));
}

} // namespace

TfrmPayFed1040Entry::TfrmPayFed1040Entry(QWidget* aOwner, const QString& aCaption, int aCaptionWidth)
    : TQARNBaseForm(aOwner, Qt::Popup), FCaptionWidth(aCaptionWidth)
{
    setWindowTitle(aCaption);
    setAutoFillBackground(true);
    auto* lay = new QVBoxLayout(this);
    auto* title = new QLabel(aCaption, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lay->addWidget(title);
    FGrid = new QGridLayout;
    FGrid->setVerticalSpacing(2);
    lay->addLayout(FGrid);
}

void TfrmPayFed1040Entry::addLine(const QString& aCaption, bool aAllowLoss)
{
    const int row = FGrid->rowCount();
    auto* caption = new QLabel(aCaption, this);
    caption->setFixedWidth(FCaptionWidth);
    caption->setWordWrap(true);
    auto* e = new core::ui::TDollarDisplayEdit(this);
    e->setRange(aAllowLoss ? -kMaxValue : 0, kMaxValue);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setAlignment(Qt::AlignRight);
    e->setKeyboardTracking(false);
    e->setMinimumWidth(110);
    caption->setBuddy(e);
    FGrid->addWidget(caption, row, 0);
    FGrid->addWidget(e, row, 1);
    connect(e, &QDoubleSpinBox::valueChanged, this, [this] { valueChanged(); });
    FEditors.push_back(e);
}

void TfrmPayFed1040Entry::addCalculatedLine(const QString& aCaption)
{
    const int row = FGrid->rowCount();
    auto* caption = new QLabel(aCaption, this);
    caption->setFixedWidth(FCaptionWidth);
    caption->setWordWrap(true);
    auto* calculated = new QLabel(QStringLiteral("<i>Calculated</i>"), this);
    calculated->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(caption, row, 0);
    FGrid->addWidget(calculated, row, 1);
}

void TfrmPayFed1040Entry::addNote(const QString& aBold, const QString& aText)
{
    auto* note = new QLabel(QStringLiteral("<b>%1</b> %2").arg(aBold.toHtmlEscaped(), aText.toHtmlEscaped()), this);
    note->setWordWrap(true);
    FGrid->addWidget(note, FGrid->rowCount(), 0, 1, 2);
}

void TfrmPayFed1040Entry::finishLayout()
{
    const int row = FGrid->rowCount();
    auto* caption = new QLabel(QStringLiteral("Total"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    FTotal = new QLabel(this);
    FTotal->setFont(bold);
    FTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FGrid->addWidget(caption, row, 0);
    FGrid->addWidget(FTotal, row, 1);
    FOK = new QPushButton(QStringLiteral("&OK"), this);
    connect(FOK, &QPushButton::clicked, this, [this] { close(); });
    static_cast<QVBoxLayout*>(layout())->addWidget(FOK, 0, Qt::AlignRight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    updateTotal();
}

void TfrmPayFed1040Entry::SetDollarFormat(const QString& aFormat)
{
    for (core::ui::TDollarDisplayEdit* e : FEditors)
        e->SetDisplayFormat(aFormat);
}

void TfrmPayFed1040Entry::Prepare()
{
    if (!FEditors.empty()) {
        FEditors.front()->setFocus();
        FEditors.front()->selectAll();
    }
}

Money TfrmPayFed1040Entry::Value(int aLine) const { return Money::fromDouble(Editor(aLine)->value()); }

void TfrmPayFed1040Entry::SetValue(int aLine, Money aValue)
{
    const QSignalBlocker block(Editor(aLine));
    Editor(aLine)->setValue(aValue.toDouble());
    updateTotal();
}

Money TfrmPayFed1040Entry::Total() const
{
    Money total;
    for (int i = 0; i < LineCount(); ++i)
        total += Value(i);
    return total;
}

void TfrmPayFed1040Entry::updateTotal()
{
    if (FTotal)
        FTotal->setText(core::Format(QStringLiteral("%.0m"), {Total()}));
}

void TfrmPayFed1040Entry::valueChanged()
{
    FDataChanged = true;
    updateTotal();
}

void TfrmPayFed1040Entry::Popup(const QPoint& aTopRight)
{
    adjustSize();
    move(aTopRight.x() - width(), aTopRight.y());
    show();
    raise();
    activateWindow();
}

void TfrmPayFed1040Entry::DoShow()
{
    TQARNBaseForm::DoShow();
    updateTotal();
    FDataChanged = false;
}

void TfrmPayFed1040Entry::hideEvent(QHideEvent* aEvent)
{
    // A line still being typed counts as typed.
    for (core::ui::TDollarDisplayEdit* e : FEditors)
        e->interpretText();
    TQARNBaseForm::hideEvent(aEvent);
    if (!FDataChanged)
        return;
    FDataChanged = false;
    if (OnSaveData)
        OnSaveData(this);
}

void TfrmPayFed1040Entry::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TQARNBaseForm::keyPressEvent(aEvent);
}

TfrmPayFedAddIncome::TfrmPayFedAddIncome(QWidget* aOwner) : TfrmPayFed1040Entry(aOwner, QStringLiteral("Additional Income Values"), 200)
{
    for (const auto& l : kAddIncomeLines)
        addLine(QString::fromLatin1(l.Caption), true); // losses can be entered
    finishLayout();
}

void TfrmPayFedAddIncome::LoadFrom(const TFedAddIncome& aItems) { fed1040LoadLines(*this, kAddIncomeLines, aItems); }
void TfrmPayFedAddIncome::SaveTo(TFedAddIncome& aItems) const { fed1040SaveLines(*this, kAddIncomeLines, aItems); }

TfrmPayFedAdjIncome::TfrmPayFedAdjIncome(QWidget* aOwner) : TfrmPayFed1040Entry(aOwner, QStringLiteral("Adjustments to Income"), 200)
{
    for (const auto& l : kAdjIncomeLines)
        addLine(QString::fromLatin1(l.Caption), false);
    finishLayout();
}

void TfrmPayFedAdjIncome::LoadFrom(const TAdjToIncome& aItems) { fed1040LoadLines(*this, kAdjIncomeLines, aItems); }
void TfrmPayFedAdjIncome::SaveTo(TAdjToIncome& aItems) const { fed1040SaveLines(*this, kAdjIncomeLines, aItems); }

TfrmPayFedSchA::TfrmPayFedSchA(QWidget* aOwner) : TfrmPayFed1040Entry(aOwner, QStringLiteral("'Schedule A' Values"), 150)
{
    addLine(QString::fromLatin1(kSchedALines[0].Caption), false);
    addCalculatedLine(QStringLiteral("State and Local Income Taxes"));
    addNote(QStringLiteral("Note:"), QStringLiteral("'State and Local Income Taxes' values will be calculated."));
    for (std::size_t i = 1; i < std::size(kSchedALines); ++i)
        addLine(QString::fromLatin1(kSchedALines[i].Caption), false);
    finishLayout();
}

void TfrmPayFedSchA::LoadFrom(const TFedSchedA& aItems) { fed1040LoadLines(*this, kSchedALines, aItems); }
void TfrmPayFedSchA::SaveTo(TFedSchedA& aItems) const { fed1040SaveLines(*this, kSchedALines, aItems); }

} // namespace qarn::paycheck::ui
