#include "core/ui/nullable_date_edit.h"

#include "core/clock.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace qarn::core::ui {

TNullableDateEdit::TNullableDateEdit(QWidget* aParent, bool aNullable) : QDateEdit(aParent), nullable_(aNullable)
{
    SetNullable(aNullable);
}

void TNullableDateEdit::SetNullable(bool aNullable)
{
    nullable_ = aNullable;
    setSpecialValueText(nullable_ ? QStringLiteral(" ") : QString());
    watchCalendar();
}

void TNullableDateEdit::SetEditRange(const QDate& aMin, const QDate& aMax) { setDateRange(nullable_ ? aMin.addDays(-1) : aMin, aMax); }

void TNullableDateEdit::Clear()
{
    if (nullable_)
        setDate(minimumDate());
}

QDate TNullableDateEdit::calendarStartDate() const
{
    QDate d = calendarStart_.isValid() ? calendarStart_ : core::Clock::today().toQDate();
    const QDate lo = nullable_ ? minimumDate().addDays(1) : minimumDate();
    return std::clamp(d, lo, maximumDate());
}

QDate TNullableDateEdit::typingStartDate() const
{
    // A first of January in a year strictly inside the range: every month and day typed over it
    // stays a date in range, whatever the typed year turns out to be. A leap year where the range
    // has one, so that a typed 29 February is not cut to the 28th before its year is typed.
    const QDate lo = nullable_ ? minimumDate().addDays(1) : minimumDate();
    if (maximumDate().year() - lo.year() < 2)
        return calendarStartDate();
    const int first = lo.year() + 1, last = maximumDate().year() - 1;
    const int year = std::clamp(calendarStartDate().year(), first, last);
    for (int step = 0; step <= last - first; ++step)
        for (const int candidate : {year - step, year + step})
            if (candidate >= first && candidate <= last && QDate::isLeapYear(candidate))
                return QDate(candidate, 1, 1);
    return QDate(year, 1, 1);
}

void TNullableDateEdit::watchCalendar()
{
    // The calendar exists once the pop-up is switched on.
    if (!calendarPopup())
        return;
    QCalendarWidget* calendar = calendarWidget();
    if (!calendar || calendar == watchedCalendar_)
        return;
    watchedCalendar_ = calendar;
    calendar->installEventFilter(this);
    // A picked date is an entered date: the field reports it without waiting for focus to leave.
    // Clicking a date may also activate it: one report for one pick.
    auto picked = [this](QDate) {
        if (pickPending_)
            return;
        pickPending_ = true;
        QTimer::singleShot(0, this, [this] {
            pickPending_ = false;
            emit editingFinished();
        });
    };
    connect(calendar, &QCalendarWidget::clicked, this, picked);
    connect(calendar, &QCalendarWidget::activated, this, picked);
}

void TNullableDateEdit::mousePressEvent(QMouseEvent* aEvent)
{
    watchCalendar();
    QDateEdit::mousePressEvent(aEvent);
}

void TNullableDateEdit::focusInEvent(QFocusEvent* aEvent)
{
    watchCalendar();
    QDateEdit::focusInEvent(aEvent);
}

bool TNullableDateEdit::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    // A blank editor would open its calendar at the blank's own month, decades back.
    if (aWatched == watchedCalendar_ && aEvent->type() == QEvent::Show && IsEmpty()) {
        auto* calendar = static_cast<QCalendarWidget*>(aWatched);
        const QDate start = calendarStartDate();
        // The blank's own date stays selected otherwise, and its day (the 31st) shows highlighted
        // in the month opened. Quietly: the field stays blank until a date is picked.
        const bool blocked = calendar->blockSignals(true);
        calendar->setSelectedDate(start);
        calendar->blockSignals(blocked);
        calendar->setCurrentPage(start.year(), start.month());
    }
    return QDateEdit::eventFilter(aWatched, aEvent);
}

bool TNullableDateEdit::event(QEvent* aEvent)
{
    // Tab goes on to the next field: the plain date editor steps through its parts first, and a
    // blank one (which has none) kept the focus for good.
    if (aEvent->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(aEvent);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QWidget::focusNextPrevChild(forward))
                return true;
        }
    }
    return QDateEdit::event(aEvent);
}

void TNullableDateEdit::keyPressEvent(QKeyEvent* aEvent)
{
    watchCalendar();
    if (aEvent->matches(QKeySequence::SelectAll)) {
        lineEdit()->selectAll();
        aEvent->accept();
        return;
    }
    const bool allSelected = !lineEdit()->text().isEmpty() && lineEdit()->selectedText() == lineEdit()->text();
    if ((IsEmpty() || allSelected) && !aEvent->text().isEmpty() && aEvent->text().at(0).isDigit()) {
        // Typing starts a date: the blank (or the text selected whole, which the plain editor
        // would refuse to replace with one digit) gives way to a full date whose sections the
        // keys then overwrite from the first one on.
        const bool blocked = blockSignals(true);
        setDate(typingStartDate());
        blockSignals(blocked);
        setCurrentSectionIndex(0);
        lineEdit()->setSelection(0, sectionText(sectionAt(0)).size());
    }
    if ((aEvent->key() == Qt::Key_Delete || aEvent->key() == Qt::Key_Backspace) && nullable_ && allSelected) {
        // Deleting the whole text empties the field.
        Clear();
        aEvent->accept();
        return;
    }
    const QString text = aEvent->text();
    const bool separator = text.size() == 1 && (text == QLatin1String("/") || text == QLatin1String("-") || text == QLatin1String("."));
    if (separator && advanced_) {
        // The section was full and the field moved on by itself: the typed separator belongs
        // to the section just left.
        advanced_ = false;
        aEvent->accept();
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(aEvent);
    advanced_ = !text.isEmpty() && text.at(0).isDigit() && currentSectionIndex() != section;
}

} // namespace qarn::core::ui
