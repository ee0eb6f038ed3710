#include "quickgap/ui/qg_method_dialogs.h"

#include "quickgap/ui/qg_editors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qarn::quickgap {

namespace {

using SV = TSocialSecurityValueMethod;

} // namespace

void PopupBelow(QWidget* aPopup, QWidget* aBelow)
{
    aPopup->adjustSize();
    QPoint at = aBelow->mapToGlobal(QPoint(0, aBelow->height()));
    if (QScreen* s = aBelow->screen()) {
        const QRect area = s->availableGeometry();
        if (at.x() + aPopup->width() > area.right())
            at.rx() -= aPopup->width() - aBelow->width();
        if (at.y() + aPopup->height() > area.bottom())
            at.ry() = aBelow->mapToGlobal(QPoint(0, 0)).y() - aPopup->height();
    }
    aPopup->move(at);
    aPopup->show();
    aPopup->setFocus();
    // On to its first field, whose text the first key typed replaces.
    for (QWidget* w = aPopup->nextInFocusChain(); w && w != aPopup; w = w->nextInFocusChain()) {
        if (!aPopup->isAncestorOf(w) || !w->isVisibleTo(aPopup) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::PopupFocusReason);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            spin->selectAll();
        break;
    }
}

QString SSValueMethodText(TSocialSecurityValueMethod m)
{
    switch (m) {
    case SV::ssvmCalculate: return QStringLiteral("Calculate");
    case SV::ssvmFRAValueFuture: return QStringLiteral("Value at FRA");
    case SV::ssvmFRAToday: return QStringLiteral("FRA Value in Today's Dollars");
    case SV::ssvmSpecificValue: return QStringLiteral("Starting Value");
    }
    return {};
}

TfrmQGSSCalcMethod::TfrmQGSSCalcMethod(QWidget* aOwner) : QFrame(aOwner, Qt::Popup)
{
    setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(this);
    lrbEnterTodaysValue = new QRadioButton(QStringLiteral("Full Retirement Age Value in Today's Dollars"), this);
    lrbEnterRetireValue = new QRadioButton(QStringLiteral("Value at Full Retirement Age"), this);
    lrbSpcificStartingValue = new QRadioButton(QStringLiteral("&Specific Starting Value"), this);
    lrbCalculate = new QRadioButton(QStringLiteral("&Calculate"), this);
    lcbIncludeSpousealSurvivorBenes = new QCheckBox(QStringLiteral("Include Survivor Benefits"), this);
    QStringList years;
    for (int y = 10; y <= 34; ++y)
        years << QString::number(y);
    years << QStringLiteral("35 or more");
    icbSSIncomeYears = MakeListEdit(this, QStringLiteral("icbSSIncomeYears"), years, 10);
    spnSSPercentOfCalc = MakeSpinEdit(this, QStringLiteral("spnSSPercentOfCalc"), 0, 200, 60);
    spnSSPercentOfCalc->setSingleStep(5);
    spnSSPercentOfCalc->setSuffix(QStringLiteral("%"));
    spnSSPercentOfCalc->setValue(100);
    lrbHasMaxRetireCOLA = new QCheckBox(QStringLiteral("Has Maximum Retirement COLA"), this);
    curSSMaxCOLA = MakeNumberEdit(this, QStringLiteral("curSSMaxCOLA"), 1, 0, 9.99, {}, QStringLiteral("%"), 60);
    lcbHasMinAnnualInc = new QCheckBox(QStringLiteral("Use a Minimum Annual Raise when Calculating Historical Earnings"), this);
    curMinimumRaise = MakeNumberEdit(this, QStringLiteral("curMinimumRaise"), 1, 0, 9.9, {}, QStringLiteral("%"), 60);
    for (QRadioButton* r : {lrbEnterTodaysValue, lrbEnterRetireValue, lrbSpcificStartingValue, lrbCalculate}) {
        lay->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                changed();
        });
    }
    lay->addWidget(lcbIncludeSpousealSurvivorBenes);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Income years for Social Security"), icbSSIncomeYears);
    form->addRow(QStringLiteral("Percent of Calculated Value"), spnSSPercentOfCalc);
    form->addRow(lrbHasMaxRetireCOLA, curSSMaxCOLA);
    form->addRow(lcbHasMinAnnualInc, curMinimumRaise);
    lay->addLayout(form);
    for (QCheckBox* c : {lcbIncludeSpousealSurvivorBenes, lrbHasMaxRetireCOLA, lcbHasMinAnnualInc})
        connect(c, &QCheckBox::toggled, this, [this] { changed(); });
    connect(icbSSIncomeYears, &QComboBox::currentIndexChanged, this, [this] { changed(); });
    for (QAbstractSpinBox* e : std::initializer_list<QAbstractSpinBox*>{spnSSPercentOfCalc, curSSMaxCOLA, curMinimumRaise})
        connect(e, &QAbstractSpinBox::editingFinished, this, [this] {
            if (!(Values() == FReported))
                changed();
        });
    lrbCalculate->setChecked(true);
    updateControls();
    FReported = Values();
}

TQGSSValueOptions TfrmQGSSCalcMethod::Values() const
{
    TQGSSValueOptions v;
    v.ValueMethod = lrbEnterTodaysValue->isChecked()       ? SV::ssvmFRAToday
                    : lrbEnterRetireValue->isChecked()     ? SV::ssvmFRAValueFuture
                    : lrbSpcificStartingValue->isChecked() ? SV::ssvmSpecificValue
                                                           : SV::ssvmCalculate;
    v.IncludeSurvivor = lcbIncludeSpousealSurvivorBenes->isChecked();
    v.IncomeYears = ListValue(icbSSIncomeYears, 35);
    v.CalculatedPercent = spnSSPercentOfCalc->value();
    v.HasMaxRetireCOLA = lrbHasMaxRetireCOLA->isChecked();
    v.MaxRetireCOLA = curSSMaxCOLA->value();
    v.UseMinimumRaise = lcbHasMinAnnualInc->isChecked();
    v.MinimumAnnualRaise = curMinimumRaise->value();
    return v;
}

void TfrmQGSSCalcMethod::SetValues(const TQGSSValueOptions& v)
{
    ++FLoading;
    lrbCalculate->setChecked(true);
    lrbEnterTodaysValue->setChecked(v.ValueMethod == SV::ssvmFRAToday);
    lrbEnterRetireValue->setChecked(v.ValueMethod == SV::ssvmFRAValueFuture);
    lrbSpcificStartingValue->setChecked(v.ValueMethod == SV::ssvmSpecificValue);
    lcbIncludeSpousealSurvivorBenes->setChecked(v.IncludeSurvivor);
    SetListValue(icbSSIncomeYears, v.IncomeYears < 10 || v.IncomeYears > 35 ? 35 : v.IncomeYears);
    spnSSPercentOfCalc->setValue(v.CalculatedPercent);
    lrbHasMaxRetireCOLA->setChecked(v.HasMaxRetireCOLA);
    curSSMaxCOLA->setValue(v.MaxRetireCOLA);
    lcbHasMinAnnualInc->setChecked(v.UseMinimumRaise);
    curMinimumRaise->setValue(v.MinimumAnnualRaise);
    --FLoading;
    FReported = Values();
    updateControls();
}

void TfrmQGSSCalcMethod::SetHasSpouse(bool aValue)
{
    FHasSpouse = aValue;
    updateControls();
}

void TfrmQGSSCalcMethod::Popup(QWidget* aBelow) { PopupBelow(this, aBelow); }

void TfrmQGSSCalcMethod::updateControls()
{
    const bool calc = lrbCalculate->isChecked();
    lcbIncludeSpousealSurvivorBenes->setVisible(FHasSpouse);
    icbSSIncomeYears->setEnabled(calc);
    spnSSPercentOfCalc->setEnabled(calc);
    curSSMaxCOLA->setEnabled(lrbHasMaxRetireCOLA->isChecked());
    lcbHasMinAnnualInc->setVisible(calc);
    curMinimumRaise->setVisible(calc && lcbHasMinAnnualInc->isChecked());
}

void TfrmQGSSCalcMethod::changed()
{
    if (FLoading > 0)
        return;
    FReported = Values();
    updateControls();
    if (OnDataChanged)
        OnDataChanged();
}

void TfrmQGSSCalcMethod::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QFrame::keyPressEvent(aEvent);
}

TfrmQGIncomeNeedMethod::TfrmQGIncomeNeedMethod(QWidget* aOwner) : QFrame(aOwner, Qt::Popup)
{
    FLoading = 1;
    setFrameShape(QFrame::StyledPanel);
    setWindowTitle(QStringLiteral("Income Needed during Retirement"));
    auto* lay = new QVBoxLayout(this);
    auto* method = new QGroupBox(QStringLiteral("Retirement Income Need Method"), this);
    auto* mlay = new QVBoxLayout(method);
    rbtnPercentOfIncome = new QRadioButton(QStringLiteral("Percent of Income"), method);
    rbtnDollarValue = new QRadioButton(QStringLiteral("Current Dollar Values"), method);
    mlay->addWidget(rbtnPercentOfIncome);
    mlay->addWidget(rbtnDollarValue);
    rbtnPercentOfIncome->setChecked(true);
    lgPercent = new QGroupBox(QStringLiteral("Percent of Income Needed at Retirement"), this);
    auto* pf = new QFormLayout(lgPercent);
    auto pct = [&](const char* n) { return MakeNumberEdit(lgPercent, QString::fromLatin1(n), 2, 10, 500, {}, QStringLiteral("%"), 70); };
    curPercentFirst = pct("curPercentFirst");
    curPercentBoth = pct("curPercentBoth");
    curPercentLast = pct("curPercentLast");
    pf->addRow(QStringLiteral("First Retirement"), curPercentFirst);
    pf->addRow(QStringLiteral("Both Retired"), curPercentBoth);
    pf->addRow(QStringLiteral("Survivor"), curPercentLast);
    lgDollar = new QGroupBox(QStringLiteral("Income Needed in Today's Dollars"), this);
    auto* df = new QFormLayout(lgDollar);
    auto usd = [&](const char* n) { return MakeNumberEdit(lgDollar, QString::fromLatin1(n), 0, 0, 999999, QStringLiteral("$"), {}, 70); };
    curDollarFirst = usd("curDollarFirst");
    curDollarBoth = usd("curDollarBoth");
    curDollarLast = usd("curDollarLast");
    df->addRow(QStringLiteral("First Retirement"), curDollarFirst);
    df->addRow(QStringLiteral("Both Retired"), curDollarBoth);
    df->addRow(QStringLiteral("Survivor"), curDollarLast);
    lay->addWidget(method);
    lay->addWidget(lgPercent);
    lay->addWidget(lgDollar);
    for (QRadioButton* r : {rbtnPercentOfIncome, rbtnDollarValue})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                changed();
        });
    for (QDoubleSpinBox* e : {curPercentFirst, curPercentBoth, curPercentLast, curDollarFirst, curDollarBoth, curDollarLast})
        connect(e, &QDoubleSpinBox::editingFinished, this, [this] {
            if (!(Values() == FReported))
                changed();
        });
    FLoading = 0;
    updateControls();
    FReported = Values();
}

TQGNeedValues TfrmQGIncomeNeedMethod::Values() const
{
    TQGNeedValues n;
    n.Method = rbtnDollarValue->isChecked() ? TRetireIncomeTaxNeutralMethod::ritnmDollar : TRetireIncomeTaxNeutralMethod::ritnmPercent;
    n.PercentFirst = curPercentFirst->value();
    n.PercentBoth = curPercentBoth->value();
    n.PercentSurvivor = curPercentLast->value();
    n.DollarFirst = curDollarFirst->value();
    n.DollarBoth = curDollarBoth->value();
    n.DollarSurvivor = curDollarLast->value();
    return n;
}

void TfrmQGIncomeNeedMethod::SetValues(const TQGNeedValues& n)
{
    ++FLoading;
    (n.Method == TRetireIncomeTaxNeutralMethod::ritnmDollar ? rbtnDollarValue : rbtnPercentOfIncome)->setChecked(true);
    curPercentFirst->setValue(n.PercentFirst);
    curPercentBoth->setValue(n.PercentBoth);
    curPercentLast->setValue(n.PercentSurvivor);
    curDollarFirst->setValue(n.DollarFirst);
    curDollarBoth->setValue(n.DollarBoth);
    curDollarLast->setValue(n.DollarSurvivor);
    --FLoading;
    FReported = Values();
    updateControls();
}

void TfrmQGIncomeNeedMethod::SetShowIncomeNeedsEditors(bool aValue)
{
    FShowIncomeNeedsEditors = aValue;
    updateControls();
}

void TfrmQGIncomeNeedMethod::Popup(QWidget* aBelow) { PopupBelow(this, aBelow); }

void TfrmQGIncomeNeedMethod::updateControls()
{
    lgDollar->setVisible(FShowIncomeNeedsEditors && rbtnDollarValue->isChecked());
    lgPercent->setVisible(FShowIncomeNeedsEditors && rbtnPercentOfIncome->isChecked());
    adjustSize();
}

void TfrmQGIncomeNeedMethod::changed()
{
    if (FLoading > 0)
        return;
    FReported = Values();
    updateControls();
    if (OnChanged)
        OnChanged();
}

void TfrmQGIncomeNeedMethod::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Escape && aEvent->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QFrame::keyPressEvent(aEvent);
}

TfrmQGRaiseCheckNo::TfrmQGRaiseCheckNo(QWidget* aOwner) : QFrame(aOwner, Qt::Popup)
{
    setObjectName(QStringLiteral("TfrmQGRaiseCheckNo"));
    setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Raise Information"), this);
    auto* glay = new QVBoxLayout(group);
    auto row = [group, glay](const QString& aCaption, QWidget* aEditor) {
        auto* w = new QWidget(group);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(aCaption, w));
        h->addWidget(aEditor);
        aEditor->setParent(w);
        glay->addWidget(w);
        return w;
    };
    spnRaiseCheckNo = new QSpinBox(group);
    spnRaiseCheckNo->setObjectName(QStringLiteral("spnRaiseCheckNo"));
    spnRaiseCheckNo->setRange(1, 52);
    spnRaiseCheckNo->setValue(1);
    imgRaiseMonth = new QComboBox(group);
    imgRaiseMonth->setObjectName(QStringLiteral("imgRaiseMonth"));
    static const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m)
        imgRaiseMonth->addItem(QString::fromLatin1(months[m - 1]), m);
    FCheckRow = row(QStringLiteral("Check # Raise Occurs On"), spnRaiseCheckNo);
    FMonthRow = row(QStringLiteral("Month Raise Occurs"), imgRaiseMonth);
    lay->addWidget(group);
    connect(spnRaiseCheckNo, &QSpinBox::valueChanged, this, [this] { FDataChanged = true; });
    connect(imgRaiseMonth, &QComboBox::currentIndexChanged, this, [this] { FDataChanged = true; });
    updateLayout();
}

void TfrmQGRaiseCheckNo::SetPayPerYear(int aValue)
{
    FPayPerYear = aValue;
    updateLayout();
}

void TfrmQGRaiseCheckNo::updateLayout()
{
    if (FPayPerYear == FLastPayPerYear)
        return;
    FLastPayPerYear = FPayPerYear;
    const bool monthly = FPayPerYear == 12;
    FMonthRow->setVisible(monthly);
    FCheckRow->setVisible(!monthly);
    if (monthly)
        return;
    if (spnRaiseCheckNo->value() > FPayPerYear) {
        spnRaiseCheckNo->setValue(FPayPerYear);
        FDataChanged = true;
    }
    spnRaiseCheckNo->setMaximum(std::max(1, FPayPerYear));
}

int TfrmQGRaiseCheckNo::RaiseCheckNo() const
{
    if (FPayPerYear == 12) {
        const QVariant month = imgRaiseMonth->currentData();
        return month.isValid() ? month.toInt() : 1;
    }
    return spnRaiseCheckNo->value();
}

void TfrmQGRaiseCheckNo::SetRaiseCheckNo(int aValue)
{
    // A number that names no month reads as August there.
    imgRaiseMonth->setCurrentIndex(imgRaiseMonth->findData(aValue >= 1 && aValue <= 12 ? aValue : 8));
    if (aValue > spnRaiseCheckNo->maximum())
        spnRaiseCheckNo->setMaximum(aValue);
    spnRaiseCheckNo->setValue(aValue);
}

void TfrmQGRaiseCheckNo::Popup(QWidget* aBelow) { PopupBelow(this, aBelow); }

void TfrmQGRaiseCheckNo::showEvent(QShowEvent* aEvent)
{
    QFrame::showEvent(aEvent);
    updateLayout();
    FDataChanged = false;
    FShownValue = RaiseCheckNo();
}

void TfrmQGRaiseCheckNo::hideEvent(QHideEvent* aEvent)
{
    QFrame::hideEvent(aEvent);
    // A drop-down that loses the focus closes like one; the caller reads the result then.
    if (OnClose)
        OnClose();
}

void TfrmQGRaiseCheckNo::keyPressEvent(QKeyEvent* aEvent)
{
    if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter) {
        close();
        return;
    }
    if (aEvent->key() == Qt::Key_Escape) {
        // The caller sees the value it gave.
        SetRaiseCheckNo(FShownValue);
        FDataChanged = false;
        close();
        return;
    }
    QFrame::keyPressEvent(aEvent);
}

} // namespace qarn::quickgap
