// The common base of the paycheck editors.
#include "paycheck/ui/paycheck_base_frame.h"

#include "core/diagnostic_log.h"
#include "core/string_list.h"
#include "paycheck/paycheck_print.h"
#include "paycheck/ui/paycheck_dialogs.h"
#include "settings/pay_setup.h"
#include "tax/tax_calc_class.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

namespace qarn::paycheck::ui {

void UpdateComboStatusList(QComboBox* aComboBox, tax::TTaxYear* aTaxYear, bool aUseAbbr,
                           const std::function<void(QStringList&)>& aPreProcess)
{
    const QString was = aComboBox->currentText();
    QStringList items;
    if (aTaxYear)
        for (int i = 0; i < aTaxYear->Statuses().Count(); ++i) {
            const tax::TTaxStatus* s = aTaxYear->Statuses().Items(i);
            if (s->Visible)
                items << (aUseAbbr ? s->StatusAbbr : s->StatusName);
        }
    if (aPreProcess)
        aPreProcess(items);
    const QSignalBlocker block(aComboBox);
    aComboBox->clear();
    aComboBox->addItems(items);
    const int at = items.indexOf(was);
    aComboBox->setCurrentIndex(at >= 0 ? at : (items.isEmpty() ? -1 : 0));
}

tax::TTaxYear* FedTaxYearOf(const TPaycheck& aPaycheck)
{
    tax::TTaxTable* t = tax::TaxTables().FederalTable();
    if (!t)
        return nullptr;
    tax::TTaxYear* y = t->Years().GetYearByID(aPaycheck.FederalTaxYearID());
    return y ? y : t->DefaultYear();
}

tax::TTaxYear* StateTaxYearOf(TPaycheck& aPaycheck)
{
    tax::TTaxTable* t = tax::TaxTables().GetTaxTableByID(aPaycheck.UsedStateTaxTableID());
    if (!t)
        return nullptr;
    tax::TTaxYear* y = t->Years().GetYearByID(aPaycheck.StateTaxYearID());
    return y ? y : t->DefaultYear();
}

QString StatusNameOf(tax::TTaxYear* aYear, const QString& aStatus)
{
    if (!aYear)
        return {};
    const tax::TTaxStatus* s = aYear->Statuses().GetStatusByAbbr(aStatus);
    if (!s)
        s = aYear->Statuses().DefaultStatus();
    return s ? s->StatusName : QString();
}

TframePayBaseDataFrame::TframePayBaseDataFrame(QWidget* aOwner, TdmPayCalc& aPayCalc)
    : QWidget(aOwner), FdmPayCalc(aPayCalc), FPaySetup(PaySetup())
{}

TframePayBaseDataFrame::~TframePayBaseDataFrame() = default;

void TframePayBaseDataFrame::SetActivePerson(TClientSpouse aValue)
{
    if (core::CodeSiteLoggingOn())
        core::DebugMessage(QStringLiteral("SetActivePerson"), 0, QString());
    if (FPersonAssigned && aValue == FActivePerson)
        return;
    FPersonAssigned = true;
    FActivePerson = aValue;
    ActivePersonChanged(aValue);
    EmployerFileChanged();
}

void TframePayBaseDataFrame::DoDataChanged()
{
    if (OnDataChanged)
        OnDataChanged(this);
}

void TframePayBaseDataFrame::ShowSec125Items(QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal)
{
    showDeductItems(0, aEditor, aPaycheck, std::move(aSetTotal), {});
}

void TframePayBaseDataFrame::ShowAfterTaxItems(QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal,
                                               std::function<void()> aOnSec125Changed)
{
    showDeductItems(1, aEditor, aPaycheck, std::move(aSetTotal), std::move(aOnSec125Changed));
}

void TframePayBaseDataFrame::showDeductItems(int aKind, QWidget* aEditor, TPaycheck& aPaycheck, std::function<void(Money)> aSetTotal,
                                             std::function<void()> aOnSec125Changed)
{
    if (!FfrmPaycheckValues) {
        FfrmPaycheckValues = new TfrmPaycheckValues(this);
        FfrmPaycheckValues->hide();
    }
    TfrmPaycheckValues* popup = FfrmPaycheckValues;
    QPoint at = aEditor ? aEditor->mapToGlobal(QPoint(0, aEditor->height())) : QPoint();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        if (area.right() < at.x() + popup->width() && aEditor)
            at.rx() += aEditor->width() - popup->width();
        if (area.bottom() < at.y() + popup->height() && aEditor)
            at.ry() -= aEditor->height() + popup->height();
    }
    TPaycheckDeductItems& items = aKind == 0 ? aPaycheck.Sec125Items() : aPaycheck.AfterTaxItems();
    popup->Items = &items;
    if (items.Count() > 0)
        popup->LoadItems();
    else
        popup->LoadDefaultItems(aKind == 0 ? FPaySetup.Default125Items : FPaySetup.DefaultAfterTaxItems);
    popup->setWindowTitle(aKind == 0 ? QStringLiteral("Section 125/Cafeteria Plan Deductions") : QStringLiteral("After Tax Deductions"));
    popup->move(at);
    popup->SetShowMoveTo125Column(aKind == 1 && GetCanMoveToSec125());
    TPaycheck* paycheck = &aPaycheck;
    popup->OnItemsChanged = [this, popup, paycheck, aKind, aSetTotal, aOnSec125Changed] {
        if (popup->HasItemsToMove()) {
            TPaycheckDeductItems moved;
            popup->GetItemsToMove(moved);
            if (paycheck->Sec125Items().Count() == 0)
                paycheck->Sec125Items().LoadDefaultItems(FPaySetup.Default125Items);
            paycheck->Sec125Items().AddItemsAndValues(moved);
            paycheck->SetSec125(paycheck->Sec125Items().GetTotalValue());
            if (aOnSec125Changed)
                aOnSec125Changed();
        }
        popup->SaveItems();
        const Money total = (aKind == 0 ? paycheck->Sec125Items() : paycheck->AfterTaxItems()).GetTotalValue();
        if (aSetTotal)
            aSetTotal(total);
        DoDataChanged();
    };
    popup->show();
    popup->raise();
    popup->activateWindow();
}

void TframePayBaseDataFrame::BandGroups(const QList<QWidget*>& aGroups, bool& aCurrent, bool& aOther)
{
    bool anyVisible = false;
    for (QWidget* w : aGroups) {
        if (!w || w->isHidden())
            continue;
        anyVisible = true;
        w->setAutoFillBackground(aCurrent);
        if (aCurrent) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(0xEE, 0xF3, 0xFA));
            w->setPalette(p);
        } else {
            w->setPalette(QPalette());
        }
    }
    if (anyVisible)
        std::swap(aCurrent, aOther);
}

} // namespace qarn::paycheck::ui
