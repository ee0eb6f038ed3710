#include "clients/ui/client_notes_window.h"

#include "clients/client_data_store.h"
#include "core/errors.h"
#include "core/reporter.h"
#include "core/stop_without_questions.h"
#include "core/ui/dialog_buttons.h"
#include "core/ui/help_context.h"
#include "core/ui/layout_looks.h"
#include "core/ui/modal_background.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qarn::clients {
namespace {

const QString kNotesCaption = QStringLiteral("Client Quick Note");

} // namespace

TfrmClientNotes::TfrmClientNotes(TdmMaster& store, QWidget* owner)
    : TQARNBaseForm(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), note_(store)
{
    setObjectName(QStringLiteral("frmClientNotes"));
    setWindowTitle(kNotesCaption);
    core::SetHelpContext(this, kHelpContext);
    setMinimumSize(200, 200);
    const core::TdmLayoutLAF& looks = core::dmLayoutLAF();
    auto* layout = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    lliNote_ = new QLabel(QStringLiteral("Note For"), this);
    lliNote_->setObjectName(QStringLiteral("lliNote"));
    lliNote_->setStyleSheet(looks.ItemStyleSheet(core::TdmLayoutLAF::Look::SkinBold));
    lliClientName_ = new QLabel(note_.ClientName(), this);
    lliClientName_->setObjectName(QStringLiteral("lliClientName"));
    lliClientName_->setStyleSheet(looks.ItemStyleSheet(core::TdmLayoutLAF::Look::Skin));
    header->addWidget(lliNote_);
    header->addWidget(lliClientName_, 1);
    layout->addLayout(header);

    auto caption = [this, &looks, layout](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, this);
        label->setStyleSheet(looks.ItemStyleSheet(core::TdmLayoutLAF::Look::Skin));
        label->setBuddy(buddy);
        layout->addWidget(label);
        layout->addWidget(buddy);
    };
    chklstNoteTypes_ = new QListWidget(this);
    chklstNoteTypes_->setObjectName(QStringLiteral("chklstNoteTypes"));
    for (int i = 0; i < note_.NoteTypeCount(); ++i) {
        auto* item = new QListWidgetItem(note_.NoteType(i).Name, chklstNoteTypes_);
        item->setData(Qt::UserRole, note_.NoteType(i).ID);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Sized to the types it lists, so the note gets the room.
    const int rows = qBound(1, note_.NoteTypeCount(), 6);
    chklstNoteTypes_->setMaximumHeight(chklstNoteTypes_->sizeHintForRow(0) * rows + 2 * chklstNoteTypes_->frameWidth() + 4);
    caption(QStringLiteral("Note Type(s)"), chklstNoteTypes_);
    memNote_ = new QPlainTextEdit(this);
    memNote_->setObjectName(QStringLiteral("memNote"));
    caption(QStringLiteral("Note"), memNote_);
    layout->setStretchFactor(memNote_, 1);

    core::TDialogButtonOptions save;
    save.acceptCaption = QStringLiteral("&Save");
    save.acceptImage = QStringLiteral("SAVE_24");
    save.acceptName = QStringLiteral("btnSave");
    const core::TDialogButtonRow buttons = core::AddDialogButtonRow(this, layout, save);
    btnSave_ = buttons.accept;
    btnCancel_ = buttons.cancel;

    connect(chklstNoteTypes_, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { note_.SetChecked(chklstNoteTypes_->row(item), item->checkState() == Qt::Checked); });
    connect(memNote_, &QPlainTextEdit::textChanged, this, [this] {
        note_.SetNote(memNote_->toPlainText());
        btnSave_->setEnabled(note_.CanSave());
    });
    connect(btnSave_, &QPushButton::clicked, this, &TfrmClientNotes::saveClicked);
    connect(btnCancel_, &QPushButton::clicked, this, [this] {
        if (mayDiscard())
            SetModalResult(core::mrCancel);
    });
    btnSave_->setEnabled(note_.CanSave());
    resize(sizeHint().expandedTo(QSize(360, 320)));
}

void TfrmClientNotes::DoShow()
{
    if (QWidget* host = core::ModalBackdropHost(); host && host->isVisible())
        move(host->frameGeometry().center() - rect().center());
    memNote_->setFocus();
}

bool TfrmClientNotes::mayDiscard()
{
    if (discardAnswered_ || memNote_->toPlainText().trimmed().isEmpty())
        return true;
    discardAnswered_ = core::confirm(kNotesCaption, QStringLiteral("The note has not been saved. Do you want to discard it?"), false);
    return discardAnswered_;
}

void TfrmClientNotes::closeEvent(QCloseEvent* event)
{
    // The system stops the program: nobody is there to answer, and the typed note is the
    // client's, kept as a save would keep it.
    if (core::StopWithoutQuestions()) {
        if (ModalResult() != core::mrOk && note_.CanSave())
            core::RunReportingErrors(kNotesCaption, [this] { note_.Save(); });
        TQARNBaseForm::closeEvent(event);
        return;
    }
    // The close box, as Cancel: a typed note goes only when the adviser says so.
    if (ModalResult() != core::mrOk && !mayDiscard()) {
        event->ignore();
        return;
    }
    TQARNBaseForm::closeEvent(event);
}

void TfrmClientNotes::saveClicked()
{
    if (!note_.CanSave())
        return;
    if (core::RunReportingErrors(kNotesCaption, [this] { note_.Save(); }))
        SetModalResult(core::mrOk);
}

int ShowClientNotes(QWidget* owner, TdmMaster& store)
{
    TfrmClientNotes form(store, owner);
    return core::ShowModalWithBackground(&form);
}

} // namespace qarn::clients
