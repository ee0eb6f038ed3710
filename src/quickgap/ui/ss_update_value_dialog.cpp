#include "quickgap/ui/ss_update_value_dialog.h"

#include "core/ui/dialog_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qarn::quickgap {

TfrmSSUpdateValue::TfrmSSUpdateValue(QWidget* aOwner) : QDialog(aOwner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmSSUpdateValue"));
    setWindowTitle(QStringLiteral("Update Social Security Value"));
    setSizeGripEnabled(true);
    auto* lay = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral("LIN has updated how Social Security is calculated. The new method requires the estimated "
                                             "Social Security monthly income at the person's Full Retirement Age (FRA) be entered."),
                              this);
    header->setObjectName(QStringLiteral("liHeader"));
    header->setWordWrap(true);
    lay->addWidget(header);
    lay->addWidget(
        new QLabel(QStringLiteral("QARN has data for the previous method, but no data has been updated for the new method. "), this));
    lay->addWidget(new QLabel(QStringLiteral("Which action do you want to take?"), this));
    lrbUpdateNewValue = new QRadioButton(QStringLiteral("&Update the new Social Security value with the previous value"), this);
    lrbUpdateNewValue->setObjectName(QStringLiteral("lrbUpdateNewValue"));
    lrbClearOldValueDoNotUpdate = new QRadioButton(QStringLiteral("&Clear with previous value but do not update the new value"), this);
    lrbClearOldValueDoNotUpdate->setObjectName(QStringLiteral("lrbClearOldValueDoNotUpdate"));
    auto* group = new QButtonGroup(this);
    group->addButton(lrbUpdateNewValue);
    group->addButton(lrbClearOldValueDoNotUpdate);
    lcbDoForEveryone = new QCheckBox(QStringLiteral("Do this for &all my Clients"), this);
    lcbDoForEveryone->setObjectName(QStringLiteral("lcbDoForEveryone"));
    lay->addWidget(lrbUpdateNewValue);
    lay->addWidget(lrbClearOldValueDoNotUpdate);
    lay->addWidget(lcbDoForEveryone);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, lay);
    btnOK = buttons.accept;
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(lrbUpdateNewValue), static_cast<QAbstractButton*>(lrbClearOldValueDoNotUpdate),
                               static_cast<QAbstractButton*>(lcbDoForEveryone)})
        connect(b, &QAbstractButton::clicked, this, [this] { updateOK(); });
    lay->setSizeConstraint(QLayout::SetMinimumSize);
    updateOK();
}

bool TfrmSSUpdateValue::UpdateCurrentValue() const { return lrbUpdateNewValue->isChecked(); }

bool TfrmSSUpdateValue::DoForAllClients() const { return lcbDoForEveryone->isChecked(); }

void TfrmSSUpdateValue::updateOK() { btnOK->setEnabled(lrbUpdateNewValue->isChecked() || lrbClearOldValueDoNotUpdate->isChecked()); }

void TfrmSSUpdateValue::showEvent(QShowEvent* aEvent)
{
    QDialog::showEvent(aEvent);
    lrbUpdateNewValue->setFocus();
    updateOK();
}

} // namespace qarn::quickgap
