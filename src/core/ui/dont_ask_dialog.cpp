#include "core/ui/dont_ask_dialog.h"

#include "core/ui/modal_background.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace qarn::core {

namespace {

constexpr TMsgDlgBtn kAllButtons[] = {TMsgDlgBtn::mbYes,     TMsgDlgBtn::mbNo,       TMsgDlgBtn::mbOK,     TMsgDlgBtn::mbCancel,
                                      TMsgDlgBtn::mbAbort,   TMsgDlgBtn::mbRetry,    TMsgDlgBtn::mbIgnore, TMsgDlgBtn::mbAll,
                                      TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbHelp,   TMsgDlgBtn::mbClose};

const char* const kModalResultProperty = "qarnModalResult";

QAbstractButton* addButton(QMessageBox& box, TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return box.addButton(QMessageBox::Yes);
    case TMsgDlgBtn::mbNo: return box.addButton(QMessageBox::No);
    case TMsgDlgBtn::mbOK: return box.addButton(QMessageBox::Ok);
    case TMsgDlgBtn::mbCancel: return box.addButton(QMessageBox::Cancel);
    case TMsgDlgBtn::mbAbort: return box.addButton(QMessageBox::Abort);
    case TMsgDlgBtn::mbRetry: return box.addButton(QMessageBox::Retry);
    case TMsgDlgBtn::mbIgnore: return box.addButton(QMessageBox::Ignore);
    case TMsgDlgBtn::mbAll: return box.addButton(QStringLiteral("&All"), QMessageBox::AcceptRole);
    case TMsgDlgBtn::mbNoToAll: return box.addButton(QMessageBox::NoToAll);
    case TMsgDlgBtn::mbYesToAll: return box.addButton(QMessageBox::YesToAll);
    case TMsgDlgBtn::mbHelp: return box.addButton(QMessageBox::Help);
    case TMsgDlgBtn::mbClose: return box.addButton(QMessageBox::Close);
    }
    return nullptr;
}

} // namespace

int ModalResultOfButton(TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return mrYes;
    case TMsgDlgBtn::mbNo: return mrNo;
    case TMsgDlgBtn::mbOK: return mrOk;
    case TMsgDlgBtn::mbCancel: return mrCancel;
    case TMsgDlgBtn::mbAbort: return mrAbort;
    case TMsgDlgBtn::mbRetry: return mrRetry;
    case TMsgDlgBtn::mbIgnore: return mrIgnore;
    case TMsgDlgBtn::mbAll: return mrAll;
    case TMsgDlgBtn::mbNoToAll: return mrNoToAll;
    case TMsgDlgBtn::mbYesToAll: return mrYesToAll;
    case TMsgDlgBtn::mbHelp: return mrHelp;
    case TMsgDlgBtn::mbClose: return mrClose;
    }
    return mrNone;
}

void BuildDontAskDialog(QMessageBox& box, const QString& message, const QString& caption, TMsgDlgButtons buttons)
{
    // A message with only OK asks nothing: it informs.
    box.setIcon(buttons == TMsgDlgButtons{TMsgDlgBtn::mbOK} ? QMessageBox::Information : QMessageBox::Question);
    box.setWindowTitle(caption);
    box.setText(message);
    QAbstractButton* first = nullptr;
    QAbstractButton* preferred = nullptr;
    QAbstractButton* escape = nullptr;
    for (TMsgDlgBtn kind : kAllButtons) {
        if (!buttons.Contains(kind))
            continue;
        QAbstractButton* button = addButton(box, kind);
        button->setProperty(kModalResultProperty, ModalResultOfButton(kind));
        if (!first)
            first = button;
        if (!preferred && (kind == TMsgDlgBtn::mbOK || kind == TMsgDlgBtn::mbYes))
            preferred = button;
        if (kind == TMsgDlgBtn::mbCancel || (!escape && kind == TMsgDlgBtn::mbNo))
            escape = button;
    }
    if (auto* def = qobject_cast<QPushButton*>(preferred ? preferred : first))
        box.setDefaultButton(def);
    // Escape with a single button presses it, as on any one-button message.
    box.setEscapeButton(escape ? escape : (CountSetButtons(buttons) == 1 ? first : nullptr));
    box.setCheckBox(new QCheckBox(DontAskCheckBoxCaption(buttons), &box));
}

int MessageDlgDontAsk(const QString& message, const QString& caption, TMsgDlgButtons buttons, bool& showAgain)
{
    QMessageBox box(ModalBackdropHost());
    BuildDontAskDialog(box, message, caption, buttons);
    ShowModalWithBackground(&box);
    showAgain = !box.checkBox()->isChecked();
    QAbstractButton* clicked = box.clickedButton();
    const QVariant result = clicked ? clicked->property(kModalResultProperty) : QVariant();
    return result.isValid() ? result.toInt() : static_cast<int>(mrCancel);
}

} // namespace qarn::core
