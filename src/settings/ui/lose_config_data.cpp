#include "settings/ui/lose_config_data.h"

#include "core/ui/modal_background.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QValidator>

namespace qarn::settings {
namespace {

// Turns every typed letter a-z to upper case as it is typed.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = TLoseConfigDataModel::Normalise(input);
        return Acceptable;
    }
};

} // namespace

QString TLoseConfigDataModel::Normalise(const QString& typed)
{
    QString out = typed.left(kMaxLength);
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

TfrmLoseConfigData::TfrmLoseConfigData(QWidget* parent) : core::TQARNBaseForm(parent, Qt::Window | Qt::Tool)
{
    setObjectName(QStringLiteral("frmLoseConfigData"));
    setWindowTitle(QStringLiteral("Lose Configuration Data"));

    auto* question = new QLabel(
        QStringLiteral("Do you wish to lose (reset) the configuration data? (If reset, default values will be assigned)."
                       "'"),
        this);
    question->setWordWrap(true);
    auto* prompt = new QLabel(QStringLiteral("Type \"YES\" to lose configuration data"), this);
    FEdit = new QLineEdit(this);
    FEdit->setObjectName(QStringLiteral("edtYes"));
    FEdit->setMaxLength(TLoseConfigDataModel::kMaxLength);
    FEdit->setValidator(new UpperCaseValidator(FEdit));
    prompt->setBuddy(FEdit);
    auto* noteCaption = new QLabel(QStringLiteral("Note:"), this);
    QFont bold = noteCaption->font();
    bold.setBold(true);
    noteCaption->setFont(bold);
    auto* note = new QLabel(QStringLiteral("Holding down the left 'Shift' key and left 'Ctrl' key when the program starts "
                                           "causes this message to be displayed."),
                            this);
    note->setWordWrap(true);

    FLose = new QPushButton(QStringLiteral("&Lose Config Data"), this);
    FLose->setObjectName(QStringLiteral("btnLose"));
    FKeep = new QPushButton(QStringLiteral("Do &Not Lose Data"), this);
    FKeep->setObjectName(QStringLiteral("btnKeep"));
    FKeep->setDefault(true);

    auto* edits = new QHBoxLayout;
    edits->addWidget(prompt);
    edits->addWidget(FEdit);
    auto* notes = new QHBoxLayout;
    notes->addWidget(noteCaption, 0, Qt::AlignTop);
    notes->addWidget(note, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FLose);
    buttons->addWidget(FKeep);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(edits);
    layout->addLayout(notes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(FEdit, &QLineEdit::textChanged, this, [this] { recheck(); });
    connect(FLose, &QPushButton::clicked, this, [this] {
        FLoseConfigData = true;
        SetModalResult(core::mrOk);
    });
    connect(FKeep, &QPushButton::clicked, this, [this] { SetModalResult(core::mrCancel); });
    // The default button answers Enter, Escape closes without losing anything.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, FKeep, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { SetModalResult(core::mrCancel); });
    recheck();
}

void TfrmLoseConfigData::recheck() { FLose->setEnabled(TLoseConfigDataModel::CanLose(FEdit->text())); }

bool AskLoseConfigData(QWidget* parent)
{
    TfrmLoseConfigData dialog(parent);
    core::ShowModalWithBackground(&dialog);
    return dialog.LoseConfigData();
}

} // namespace qarn::settings
