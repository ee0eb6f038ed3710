#include "quickgap/ui/fas_method_dialog.h"

#include "core/format.h"
#include "core/money.h"
#include "engine/pension/db_account.h"
#include "plans/pension_plan.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qarn::quickgap {

TfrmDBFASMethod::TfrmDBFASMethod(QWidget* aOwner, TDBActSource aSource) : QDialog(aOwner, Qt::Tool), FDBAct(std::move(aSource))
{
    engine::TDBAccount& act = *DBAct();
    setObjectName(QStringLiteral("TfrmDBFASMethod"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    const QString term = act.DBPlan() ? act.DBPlan()->Terms().Term(plans::TDBPlanTerminology::dbptFAS)
                                      : QStringLiteral("Final Average Salary");
    setWindowTitle(term + QStringLiteral(" Calculation Method"));
    auto* lay = new QVBoxLayout(this);
    lliDescrip = new QLabel(QStringLiteral("There are a few methods for estimating a person's %1. Select the preferred method from the "
                                           "options below.")
                                .arg(term),
                            this);
    lliDescrip->setWordWrap(true);
    // As wide as the title needs beside the title bar's buttons: a narrower window shows it cut
    // ("Final Average ... lation Method").
    lliDescrip->setFixedWidth(std::max(280, fontMetrics().horizontalAdvance(windowTitle()) + 100));
    lay->addWidget(lliDescrip);
    auto* group = new QGroupBox(term + QStringLiteral(" Calculation Method"), this);
    group->setObjectName(QStringLiteral("lgFASMethod"));
    auto* grid = new QGridLayout(group);
    lrbExactFAS = new QRadioButton(QStringLiteral("&Exact Calculation Method"), group);
    lrbSimpleFAS = new QRadioButton(QStringLiteral("&Rounding Calculation Method"), group);
    lrbManualFAS = new QRadioButton(QStringLiteral("&Manual Method"), group);
    lliExactFAS = new QLabel(core::Format(QStringLiteral("%.0m"), {act.FASExact()}), group);
    lliSimpleFAS = new QLabel(core::Format(QStringLiteral("%.0m"), {act.FASSimple()}), group);
    curManual = new QDoubleSpinBox(group);
    curManual->setObjectName(QStringLiteral("curManual"));
    curManual->setRange(0, 9999999);
    curManual->setDecimals(0);
    curManual->setPrefix(QStringLiteral("$"));
    curManual->setGroupSeparatorShown(true);
    curManual->setAlignment(Qt::AlignRight);
    curManual->setValue(std::clamp(act.FASManual().toDouble(), 0.0, 9999999.0));
    int row = 0;
    for (auto [radio, value] :
         {std::pair<QRadioButton*, QWidget*>{lrbExactFAS, lliExactFAS}, {lrbSimpleFAS, lliSimpleFAS}, {lrbManualFAS, curManual}}) {
        grid->addWidget(radio, row++, 0, 1, 2);
        // The value sits indented under its choice.
        grid->addWidget(value, row++, 1);
        connect(radio, &QRadioButton::clicked, this, [this] { UpdateFASMethodItems(); });
    }
    grid->setColumnMinimumWidth(0, 30);
    lay->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { btnOKClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        FDataChanged = false;
        reject();
    });
    lay->addWidget(buttons);
    SelectFASMethod(act.FASMethod());
}

plans::TDBFASMethod TfrmDBFASMethod::GetSelectedFASMethod() const
{
    if (lrbManualFAS->isChecked())
        return plans::TDBFASMethod::fasmManual;
    if (lrbSimpleFAS->isChecked())
        return plans::TDBFASMethod::fasmSimple;
    return plans::TDBFASMethod::fasmExact;
}

void TfrmDBFASMethod::SelectFASMethod(plans::TDBFASMethod aMethod)
{
    lrbExactFAS->setChecked(aMethod == plans::TDBFASMethod::fasmExact);
    lrbSimpleFAS->setChecked(aMethod == plans::TDBFASMethod::fasmSimple);
    lrbManualFAS->setChecked(aMethod == plans::TDBFASMethod::fasmManual);
    UpdateFASMethodItems();
}

void TfrmDBFASMethod::UpdateFASMethodItems()
{
    const plans::TDBFASMethod m = GetSelectedFASMethod();
    lliExactFAS->setEnabled(m == plans::TDBFASMethod::fasmExact);
    lliSimpleFAS->setEnabled(m == plans::TDBFASMethod::fasmSimple);
    curManual->setEnabled(m == plans::TDBFASMethod::fasmManual);
}

void TfrmDBFASMethod::btnOKClick()
{
    engine::TDBAccount* act = DBAct();
    if (!act) {
        // The plan changed while the window was open: the choice was for an account no longer there.
        FDataChanged = false;
        reject();
        return;
    }
    const plans::TDBFASMethod chosen = GetSelectedFASMethod();
    FDataChanged = chosen != act->FASMethod();
    act->SetFASMethod(chosen);
    if (chosen == plans::TDBFASMethod::fasmManual) {
        const core::Money typed = core::Money::fromDouble(curManual->value());
        if (!FDataChanged)
            FDataChanged = typed != act->FASManual();
        act->SetFASManual(typed);
    }
    accept();
}

void TfrmDBFASMethod::changeEvent(QEvent* aEvent)
{
    QDialog::changeEvent(aEvent);
    if (aEvent->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible() || result() != 0)
        return;
    // Closed after the activation has settled, not inside it.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && !isActiveWindow()) {
            FDataChanged = false;
            reject();
        }
    });
}

} // namespace qarn::quickgap
