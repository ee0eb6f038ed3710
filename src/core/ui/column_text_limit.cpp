#include "core/ui/column_text_limit.h"

#include "core/column_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>
#include <QValidator>

#include <memory>

namespace qarn::core::ui {

namespace {

bool layoutHolds(QLayout* aLayout, const QWidget* aWidget)
{
    for (int i = 0; i < aLayout->count(); ++i) {
        QLayoutItem* item = aLayout->itemAt(i);
        if (item->widget() == aWidget || (item->layout() && layoutHolds(item->layout(), aWidget)))
            return true;
    }
    return false;
}

// The caption a form of the window gives the editor's row, or the label whose buddy it is.
QString formCaption(QWidget* aEditor)
{
    QWidget* window = aEditor->window();
    for (QFormLayout* form : window->findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (!field || (field->widget() != aEditor && !(field->layout() && layoutHolds(field->layout(), aEditor))))
                continue;
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            if (auto* l = label ? qobject_cast<QLabel*>(label->widget()) : nullptr)
                return l->text();
        }
    }
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy() == aEditor)
            return l->text();
    return {};
}

QString fieldCaption(QWidget* aEditor, const QString& aField)
{
    QString caption = aField.isEmpty() ? formCaption(aEditor) : aField;
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

// The tip that says why an editor held a text back, under the editor, or above it where it would
// cover a button of the window (a small dialog's OK and Cancel right under its field).
class TColumnLimitTip : public QObject {
public:
    TColumnLimitTip(QWidget* aEditor, int aMaxBytes, const QString& aField)
        : QObject(aEditor), FEditor(aEditor), FMaxBytes(aMaxBytes), FField(aField)
    {}
    void Held()
    {
        const QString text = ColumnLimitText(fieldCaption(FEditor, FField), FMaxBytes);
        // The tip lies a little below and right of the point it is shown at.
        const QPoint offset(2, 16);
        const QFontMetrics metrics(QToolTip::font());
        const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 8);
        QPoint at = FEditor->mapToGlobal(QPoint(0, FEditor->height()));
        const QRect below(at + offset, size);
        for (const QAbstractButton* b : FEditor->window()->findChildren<QAbstractButton*>())
            if (b->isVisible() && QRect(b->mapToGlobal(QPoint()), b->size()).intersects(below)) {
                at = FEditor->mapToGlobal(QPoint()) - QPoint(0, size.height() + offset.y() + 2);
                break;
            }
        QToolTip::showText(at, text, FEditor, QRect(), 8000);
    }
    int MaxBytes() const { return FMaxBytes; }

private:
    QWidget* FEditor;
    int FMaxBytes;
    QString FField;
};

// A zero character (pasted from another program) belongs to no text the office keeps: the import
// refuses a file that holds one, and the editors leave it out. Returns how many stood before
// aPos.
int LeaveOutZeros(QString& aText, int aPos)
{
    if (!aText.contains(QChar(0)))
        return 0;
    const int before = static_cast<int>(aText.left(aPos).count(QChar(0)));
    aText.remove(QChar(0));
    return before;
}

// Cuts what an edit put in to what still fits; the text before the edit is the editor's last.
// The editor's own limit in characters is counted here, in whole characters: the line editor
// counts UTF-16 units and would keep half an emoji at its limit (stored as a "?").
class TColumnTextValidator : public QValidator {
public:
    TColumnTextValidator(QLineEdit* aEdit, int aMaxBytes, const QString& aField)
        : QValidator(aEdit), FTip(new TColumnLimitTip(aEdit, aMaxBytes, aField)), FAccepted(aEdit->text())
    {
        if (aEdit->maxLength() < kNoMaxLength) {
            FMaxChars = aEdit->maxLength();
            aEdit->setMaxLength(kNoMaxLength);
        }
        connect(aEdit, &QLineEdit::textChanged, this, [this](const QString& aText) { FAccepted = aText; });
    }

    State validate(QString& aInput, int& aPos) const override
    {
        aPos -= LeaveOutZeros(aInput, aPos);
        const bool bytesFit = ColumnBytes(aInput) <= FTip->MaxBytes();
        if (bytesFit && (FMaxChars == 0 || TextCharacters(aInput) <= FMaxChars))
            return Acceptable;
        aInput = FitEditToColumn(FAccepted, aInput, FTip->MaxBytes(), &aPos, FMaxChars);
        if (!bytesFit)
            FTip->Held();
        return Acceptable;
    }

private:
    static constexpr int kNoMaxLength = 32767; // the line editor's own default
    TColumnLimitTip* FTip;
    QString FAccepted;
    int FMaxChars = 0;
};

} // namespace

void LimitToColumn(QLineEdit* aEdit, int aMaxBytes, const QString& aField)
{
    aEdit->setValidator(new TColumnTextValidator(aEdit, aMaxBytes, aField));
}

void LimitToColumn(QComboBox* aCombo, int aMaxBytes, const QString& aField)
{
    if (QLineEdit* edit = aCombo->lineEdit())
        LimitToColumn(edit, aMaxBytes, aField.isEmpty() ? fieldCaption(aCombo, {}) : aField);
}

void LimitToColumn(QPlainTextEdit* aEdit, int aMaxBytes, const QString& aField)
{
    auto accepted = std::make_shared<QString>(aEdit->toPlainText());
    auto* tip = new TColumnLimitTip(aEdit, aMaxBytes, aField);
    QObject::connect(aEdit, &QPlainTextEdit::textChanged, aEdit, [aEdit, aMaxBytes, tip, accepted] {
        const QString shown = aEdit->toPlainText();
        QString now = shown;
        int cursor = aEdit->textCursor().position();
        cursor -= LeaveOutZeros(now, cursor);
        const bool fits = ColumnBytes(now) <= aMaxBytes;
        if (fits && now.size() == shown.size()) {
            *accepted = now;
            return;
        }
        const QString fitted = fits ? now : FitEditToColumn(*accepted, now, aMaxBytes, &cursor);
        *accepted = fitted;
        QTextCursor edit(aEdit->document());
        edit.beginEditBlock();
        edit.select(QTextCursor::Document);
        edit.insertText(fitted);
        edit.endEditBlock();
        QTextCursor at = aEdit->textCursor();
        at.setPosition(std::min(cursor, static_cast<int>(fitted.size())));
        aEdit->setTextCursor(at);
        if (!fits)
            tip->Held();
    });
}

TColumnTextDelegate::TColumnTextDelegate(int aMaxBytes, const QString& aField, QObject* aParent)
    : QStyledItemDelegate(aParent), FMaxBytes(aMaxBytes), FField(aField)
{}

QWidget* TColumnTextDelegate::createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(aParent, aOption, aIndex);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        LimitToColumn(line, FMaxBytes, FField);
    return editor;
}

} // namespace qarn::core::ui
