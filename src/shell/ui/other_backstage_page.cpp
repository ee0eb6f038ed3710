#include "shell/ui/other_backstage_page.h"

#include "core/ui/layout_looks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace qarn::shell {
namespace {
QString S(const char* text) { return QString::fromLatin1(text); }
} // namespace

TframeOtherBackStageView::TframeOtherBackStageView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(S("frameOtherBackStageView"));
    auto* layout = new QVBoxLayout(this);
    auto header = [this, layout](const char* text, core::TdmLayoutLAF::Look look) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setFont(core::dmLayoutLAF().ItemFont(look));
        layout->addWidget(l);
    };
    auto button = [this](const char* text, QStyle::StandardPixmap icon) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString::fromLatin1(text), this);
        b->setMinimumWidth(200);
        b->setIconSize(QSize(32, 32));
        b->setStyleSheet(S("text-align: left; padding: 6px 10px;"));
        return b;
    };
    header("Backup & Restore", core::TdmLayoutLAF::Look::SkinLargeFont);
    auto* row = new QHBoxLayout;
    btnBackup = button("Backup to File...", QStyle::SP_DialogSaveButton);
    btnBackup->setObjectName(S("btnBackup"));
    btnRestore = button("Restore from File...", QStyle::SP_DialogOpenButton);
    btnRestore->setObjectName(S("btnRestore"));
    row->addWidget(btnBackup);
    row->addWidget(btnRestore);
    row->addStretch();
    layout->addLayout(row);
    note_ = new QWidget(this);
    auto* noteLayout = new QHBoxLayout(note_);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    auto* noteCaption = new QLabel(S("Note:"), note_);
    noteCaption->setFont(core::dmLayoutLAF().ItemFont(core::TdmLayoutLAF::Look::SkinMediumBoldFont));
    noteLayout->addWidget(noteCaption);
    noteLayout->addWidget(new QLabel(S("The database is not local and cannot be backed up or restored."), note_), 1);
    layout->addWidget(note_);
    layout->addSpacing(16);
    header("Import Client Data", core::TdmLayoutLAF::Look::SkinLargeFont);
    header("Import", core::TdmLayoutLAF::Look::SkinSubHeader);
    auto* importRow = new QHBoxLayout;
    btnImport = button("Import from File...", QStyle::SP_FileDialogDetailedView);
    importRow->addWidget(btnImport);
    importRow->addStretch();
    layout->addLayout(importRow);
    header("Import/Export", core::TdmLayoutLAF::Look::SkinSubHeader);
    auto* exportRow = new QHBoxLayout;
    btnImportDB = button("Import from LIN Database", QStyle::SP_DriveHDIcon);
    btnLaserApps = button("Laser Apps...", QStyle::SP_FileIcon);
    btnImportDB->setEnabled(false);
    btnLaserApps->setEnabled(false);
    exportRow->addWidget(btnImportDB);
    exportRow->addWidget(btnLaserApps);
    exportRow->addStretch();
    layout->addLayout(exportRow);
    layout->addStretch();
    connect(btnBackup, &QPushButton::clicked, this, [this] {
        if (OnDBBackup)
            OnDBBackup();
    });
    connect(btnRestore, &QPushButton::clicked, this, [this] {
        if (OnDBRestore)
            OnDBRestore();
    });
    connect(btnImport, &QPushButton::clicked, this, [this] {
        if (OnImportFromFile)
            OnImportFromFile();
    });
    UpdateDisplay();
}

void TframeOtherBackStageView::UpdateDisplay()
{
    btnBackup->setEnabled(BackupRestoreEnabled);
    btnRestore->setEnabled(BackupRestoreEnabled);
    note_->setVisible(!BackupRestoreEnabled);
    btnImportDB->setEnabled(false);
    btnLaserApps->setEnabled(false);
}

bool TframeOtherBackStageView::NotLocalNoteShown() const { return !note_->isHidden(); }

} // namespace qarn::shell
