// A date editor that may be empty: its lowest date stands for "no date" and shows blank. A blank
// editor takes a typed date as any date field does, Ctrl+A selects its text, its calendar opens
// at a month near today, a date picked there counts as entered at once, and Tab goes on to the
// next field (typing and the separators move between the date's parts).
#pragma once

#include <QDate>
#include <QDateEdit>

namespace qarn::core::ui {

class TNullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    // aNullable: the day before aMin is the blank. Without it the editor behaves as a plain date
    // edit with the same typing, selection and calendar habits.
    explicit TNullableDateEdit(QWidget* aParent = nullptr, bool aNullable = true);
    void SetNullable(bool aNullable);
    bool Nullable() const { return nullable_; }
    // The entered range; a nullable editor keeps the day before aMin as its blank.
    void SetEditRange(const QDate& aMin, const QDate& aMax);
    bool IsEmpty() const { return nullable_ && date() == minimumDate(); }
    void Clear();
    // The date the calendar shows when the editor is blank (today by default, held in range).
    void SetCalendarStart(const QDate& aDate) { calendarStart_ = aDate; }

protected:
    void keyPressEvent(QKeyEvent* aEvent) override;
    bool event(QEvent* aEvent) override;
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void focusInEvent(QFocusEvent* aEvent) override;
    void mousePressEvent(QMouseEvent* aEvent) override;

private:
    QDate calendarStartDate() const;
    QDate typingStartDate() const;
    void watchCalendar();
    bool nullable_;
    QDate calendarStart_;
    QObject* watchedCalendar_ = nullptr;
    bool pickPending_ = false;
    bool advanced_ = false;
};

} // namespace qarn::core::ui
