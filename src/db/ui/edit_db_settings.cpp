#include "db/ui/edit_db_settings.h"

#include "core/ui/dialog_buttons.h"
#include "core/ui/modal_background.h"
#include "db/ui/conn_settings_frame.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::db {

TfrmEditDBSettings::TfrmEditDBSettings(QWidget* owner, settings::TINIFileConfig* config)
    : TQARNBaseForm(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FFrame(new TframeConnSettings(this, config))
{
    setObjectName(QStringLiteral("frmEditDBSettings"));
    setWindowTitle(QStringLiteral("Edit Database Connection Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFrame, 1);
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout);
    connect(buttons.accept, &QPushButton::clicked, this, [this] { SetModalResult(core::mrOk); });
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    FFrame->LoadSettings();
    FFrame->UpdateControls();
    resize(std::max(FFrame->RequiredWidth(), 600), 640);
}

bool TfrmEditDBSettings::DataChanged() const
{
    // Saving clears the frame's flag, so what OK saved is kept here for the caller.
    return FSavedChanges || FFrame->DataChanged();
}

void TfrmEditDBSettings::UpdateControls() { FFrame->UpdateControls(); }

void TfrmEditDBSettings::DoShow()
{
    TQARNBaseForm::DoShow();
    if (QWidget* owner = parentWidget()) {
        const QPoint centre = owner->mapToGlobal(owner->rect().center());
        move(centre - QPoint(width() / 2, height() / 2));
    }
}

void TfrmEditDBSettings::closeEvent(QCloseEvent* event)
{
    if (ModalResult() == core::mrOk) {
        FSavedChanges = FSavedChanges || FFrame->DataChanged();
        FFrame->SaveSettings();
    }
    TQARNBaseForm::closeEvent(event);
}

int ShowEditDBSettings(QWidget* owner, bool& dataChanged)
{
    TfrmEditDBSettings form(owner);
    const int result = core::ShowModalWithBackground(&form);
    dataChanged = result == core::mrOk && form.DataChanged();
    return result;
}

} // namespace qarn::db
