#include "db/ui/db_conn_editor.h"

#include "core/ui/dialog_buttons.h"
#include "core/ui/modal_background.h"
#include "db/ui/conn_settings_frame.h"

#include <QIcon>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace qarn::db {

TfrmDBConnEditor::TfrmDBConnEditor(QWidget* owner, settings::TINIFileConfig* config)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FFrame(new TframeConnSettings(this, config)),
      FWidthTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmDBConnEditor"));
    setWindowTitle(QStringLiteral("LIN Database Connection Editor"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFrame, 1);
    core::TDialogButtonOptions cancelByDefault;
    cancelByDefault.acceptIsDefault = false;
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout, cancelByDefault);
    connect(buttons.accept, &QPushButton::clicked, this, [this] {
        FFrame->SaveSettings();
        accept();
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    FWidthTimer->setInterval(100);
    connect(FWidthTimer, &QTimer::timeout, this, [this] {
        if (!widenToFrame())
            FWidthTimer->stop();
    });
    FFrame->LoadSettings();
    // As tall as the login window's settings dialog: the local group with its custom
    // connections fits without scrolling.
    resize(std::max(FFrame->RequiredWidth(), 600), 640);
}

QString TfrmDBConnEditor::ClassDescription()
{
    return QStringLiteral("Configure the database connections for both the client data base and the support "
                          "databases (including the pension plans).");
}

bool TfrmDBConnEditor::widenToFrame()
{
    const int required = FFrame->RequiredWidth();
    if (required < 0 || FFrame->width() >= required)
        return false;
    resize(width() + required - FFrame->width(), height());
    return FFrame->width() < required;
}

void TfrmDBConnEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The frame's width is known once it is laid out; keep trying until it fits.
    if (widenToFrame() || FFrame->RequiredWidth() < 0)
        FWidthTimer->start();
}

int ShowDBConnEditor(QWidget* owner)
{
    TfrmDBConnEditor editor(owner);
    return core::ShowModalWithBackground(&editor);
}

} // namespace qarn::db
