#include "shell/ui/tool_item_properties.h"

#include "core/ui/dialog_buttons.h"
#include "settings/config_registry.h"
#include "settings/system_setup.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qarn::shell {

using settings::TToolsItemType;

namespace {

QHBoxLayout* withButton(QLineEdit* edit, QToolButton*& button)
{
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    button = new QToolButton;
    button->setText(QStringLiteral("..."));
    row->addWidget(button);
    return row;
}

// The common-dialog bracket of the system settings around a file or folder dialog.
template <typename F> auto withCommonDialog(F&& show)
{
    settings::TSystemSetup* system = settings::Config() ? settings::Config()->GetAs<settings::TSystemSetup>(QStringLiteral("System"))
                                                        : nullptr;
    if (system)
        system->BeforeShowCmnDlg();
    auto result = show();
    if (system)
        system->AfterShowCmnDlg();
    return result;
}

} // namespace

QString TfrmToolItemProperties::CaptionOf(TToolsItemType aKind)
{
    switch (aKind) {
    case TToolsItemType::titProgram: return QStringLiteral("Tool Program Properties");
    case TToolsItemType::titToolsDir: return QStringLiteral("Folder Item Properties");
    case TToolsItemType::titSysDir: return QStringLiteral("System Folder Properties");
    }
    return {};
}

TfrmToolItemProperties::TfrmToolItemProperties(TToolsItemType aKind, QWidget* parent) : QDialog(parent), FKind(aKind)
{
    setWindowTitle(CaptionOf(aKind));
    setMinimumWidth(460);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    edtTitle = new QLineEdit;
    edtTitle->setObjectName(QStringLiteral("edtTitle"));
    form->addRow(aKind == TToolsItemType::titSysDir ? QStringLiteral("Caption") : QStringLiteral("Title"), edtTitle);
    if (aKind == TToolsItemType::titProgram) {
        QToolButton* programButton = nullptr;
        QToolButton* dirButton = nullptr;
        edtProgram = new QLineEdit;
        edtWorkingDir = new QLineEdit;
        form->addRow(QStringLiteral("Program"), withButton(edtProgram, programButton));
        form->addRow(QStringLiteral("Working Directory"), withButton(edtWorkingDir, dirButton));
        connect(programButton, &QToolButton::clicked, this, &TfrmToolItemProperties::browseProgram);
        connect(dirButton, &QToolButton::clicked, this, [this] { browseFolder(edtWorkingDir); });
        connect(edtProgram, &QLineEdit::textChanged, this, &TfrmToolItemProperties::updateOK);
    } else if (aKind == TToolsItemType::titSysDir) {
        QToolButton* dirButton = nullptr;
        edtSysDir = new QLineEdit;
        form->addRow(QStringLiteral("System Directory"), withButton(edtSysDir, dirButton));
        connect(dirButton, &QToolButton::clicked, this, [this] { browseFolder(edtSysDir); });
        connect(edtSysDir, &QLineEdit::textChanged, this, &TfrmToolItemProperties::updateOK);
    }
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout);
    FOK = buttons.accept;
    connect(buttons.accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtTitle, &QLineEdit::textChanged, this, &TfrmToolItemProperties::updateOK);
    updateOK();
}

TToolItemValues TfrmToolItemProperties::Values() const
{
    TToolItemValues v;
    v.Title = edtTitle->text().trimmed();
    if (edtProgram) {
        v.ProgramName = edtProgram->text().trimmed();
        v.WorkingDir = edtWorkingDir->text().trimmed();
    }
    if (edtSysDir)
        v.SysDir = edtSysDir->text().trimmed();
    return v;
}

void TfrmToolItemProperties::SetValues(const TToolItemValues& aValues)
{
    edtTitle->setText(aValues.Title);
    if (edtProgram) {
        edtProgram->setText(aValues.ProgramName);
        edtWorkingDir->setText(aValues.WorkingDir);
    }
    if (edtSysDir)
        edtSysDir->setText(aValues.SysDir);
}

void TfrmToolItemProperties::updateOK()
{
    // A tool without a title would be dropped on the next load; one without a target does nothing.
    bool ok = !edtTitle->text().trimmed().isEmpty();
    if (edtProgram)
        ok = ok && !edtProgram->text().trimmed().isEmpty();
    if (edtSysDir)
        ok = ok && !edtSysDir->text().trimmed().isEmpty();
    FOK->setEnabled(ok);
}

void TfrmToolItemProperties::browseProgram()
{
    const QString current = edtProgram->text().trimmed();
    const QString chosen = withCommonDialog([&] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Program"),
                                            current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
                                            QStringLiteral("All Files (*)"));
    });
    if (chosen.isEmpty())
        return;
    edtProgram->setText(chosen);
    edtWorkingDir->setText(QFileInfo(chosen).absolutePath());
}

void TfrmToolItemProperties::browseFolder(QLineEdit* aEdit)
{
    const QString chosen = withCommonDialog(
        [&] { return QFileDialog::getExistingDirectory(this, QStringLiteral("Select Folder"), aEdit->text().trimmed()); });
    if (!chosen.isEmpty())
        aEdit->setText(chosen);
}

} // namespace qarn::shell
