#include "clients/ui/new_group_dialog.h"

#include "clients/text_column_widths.h"
#include "core/name_compare.h"
#include "core/ui/column_text_limit.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_result.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::clients {

TfrmGroupEditorNewGroup::TfrmGroupEditorNewGroup(QWidget* aOwner) : core::TQARNBaseForm(aOwner, Qt::Tool)
{
    setObjectName(QStringLiteral("frmGroupEditorNewGroup"));
    setWindowTitle(QStringLiteral("New Group Name"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    edtNewGroupName = new QLineEdit(QStringLiteral("New Group Name"), this);
    edtNewGroupName->setObjectName(QStringLiteral("edtNewGroupName"));
    edtNewGroupName->setMinimumWidth(260);
    core::ui::LimitToColumn(edtNewGroupName, kGroupNameBytes);
    form->addRow(QStringLiteral("New Group Name"), edtNewGroupName);
    layout->addLayout(form);
    note_ = new QWidget(this);
    auto* noteLayout = new QHBoxLayout(note_);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    auto* noteCaption = new QLabel(QStringLiteral("Note"), note_);
    noteCaption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinMediumBoldFont));
    lliNoteMsg = new QLabel(QStringLiteral("Must be at least 5 characters."), note_);
    lliNoteMsg->setObjectName(QStringLiteral("lliNoteMsg"));
    noteLayout->addWidget(noteCaption);
    noteLayout->addWidget(lliNoteMsg, 1);
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QIcon(QStringLiteral(":/images/CHECK_24")), QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QIcon(QStringLiteral(":/images/CANCEL_24")), QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    connect(edtNewGroupName, &QLineEdit::textChanged, this, [this] { checkName(); });
    checkName();
}

QString TfrmGroupEditorNewGroup::GroupName() const { return edtNewGroupName->text(); }
void TfrmGroupEditorNewGroup::SetGroupName(const QString& aName) { edtNewGroupName->setText(aName); }
QString TfrmGroupEditorNewGroup::NoteMessage() const { return note_->isHidden() ? QString() : lliNoteMsg->text(); }
bool TfrmGroupEditorNewGroup::OKEnabled() const { return btnOK->isEnabled(); }

void TfrmGroupEditorNewGroup::checkName()
{
    const QString name = edtNewGroupName->text(); // not trimmed: blanks count as typed
    QString message;
    if (name.size() > 4)
        message = core::ContainsName(FCurrentGroupNames, name) ? QStringLiteral("Group name already exists") : QString();
    else
        message = QStringLiteral("Note: Must be at least 5 characters.");
    lliNoteMsg->setText(message);
    note_->setHidden(message.isEmpty());
    btnOK->setEnabled(message.isEmpty());
}

} // namespace qarn::clients
