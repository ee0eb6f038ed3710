#include "testsupport/round_trip.h"

#include "testsupport/random_walk.h"
#include "testsupport/typing.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qarn::testsupport {

namespace {

bool insideAnotherEditor(const QWidget* w, const QWidget* aScope)
{
    for (const QWidget* p = w->parentWidget(); p && p != aScope; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

bool takesTyping(const QWidget* w)
{
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && e->echoMode() == QLineEdit::Normal;
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->count() > 1 || (c->count() == 1 && c->currentIndex() != 0);
    return qobject_cast<const QCheckBox*>(w) != nullptr;
}

// The caption of the editor's row: a label that names it, else the form row's label of the
// editor or of the box that holds it.
QString rowCaption(const QWidget* w, const QWidget* aScope)
{
    if (auto* check = qobject_cast<const QCheckBox*>(w))
        return check->text().remove(QLatin1Char('&'));
    for (const QLabel* l : aScope->findChildren<QLabel*>())
        if (l->buddy() == w)
            return l->text().remove(QLatin1Char('&'));
    for (const QWidget* a = w; a && a != aScope; a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (!parent)
            break;
        for (const QFormLayout* form : parent->findChildren<QFormLayout*>())
            if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(a))))
                return label->text().remove(QLatin1Char('&'));
    }
    // Else the label just left of it in its row.
    const QWidget* parent = w->parentWidget();
    const QLabel* nearest = nullptr;
    for (const QLabel* l : parent ? parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>()) {
        const QRect g = l->geometry(), e = w->geometry();
        if (l->isVisible() && !l->text().isEmpty() && g.right() <= e.left() && g.center().y() >= e.top() && g.center().y() <= e.bottom() &&
            (!nearest || g.right() > nearest->geometry().right()))
            nearest = l;
    }
    return nearest ? nearest->text().remove(QLatin1Char('&')) : QString();
}

// The pages and boxes around the editor, so that the client's and the spouse's fields differ.
QString editorPlace(const QWidget* w, const QWidget* aScope)
{
    QStringList place;
    for (const QWidget* a = w; a && a != aScope; a = a->parentWidget()) {
        const QWidget* parent = a->parentWidget();
        if (auto* box = qobject_cast<const QGroupBox*>(a); box && !box->title().isEmpty())
            place.prepend(box->title());
        if (auto* stack = qobject_cast<const QStackedWidget*>(parent))
            if (auto* tabs = qobject_cast<const QTabWidget*>(stack->parentWidget()))
                place.prepend(tabs->tabText(tabs->indexOf(const_cast<QWidget*>(a))).remove(QLatin1Char('&')));
    }
    return place.join(QLatin1Char('/'));
}

QString editorClass(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()); }

QString clampedText(double v, const QDoubleSpinBox* d)
{
    v = std::clamp(v, d->minimum(), d->maximum());
    return QString::number(v, 'f', d->decimals());
}

// A check box is set, not toggled: the first time a round trip meets it, it takes the state it
// did not show, and every later visit (each page and each pass types it again) sets that state
// again, so that what it governs (a spouse's page) stays shown and is compared too.
const char* const kChosenCheckState = "qarnRoundTripCheckState";

QString valueToEnter(QWidget* aEditor, int aVariant)
{
    if (!qobject_cast<QCheckBox*>(aEditor))
        return ValueFor(aEditor, aVariant);
    if (const QVariant chosen = aEditor->property(kChosenCheckState); chosen.isValid())
        return chosen.toString();
    const QString value = ValueFor(aEditor, aVariant);
    aEditor->setProperty(kChosenCheckState, value);
    return value;
}

} // namespace

QList<QWidget*> RoundTripEditors(const QWidget* aScope)
{
    QList<QWidget*> editors;
    for (QWidget* w : aScope->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && takesTyping(w) && !insideAnotherEditor(w, aScope))
            editors << w;
    // The order the adviser sees: rows top to bottom, then left to right.
    std::stable_sort(editors.begin(), editors.end(), [aScope](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(aScope, QPoint(0, 0)), pb = b->mapTo(aScope, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return editors;
}

QMap<QString, QWidget*> KeyedEditors(const QWidget* aScope)
{
    QMap<QString, QWidget*> keyed;
    QMap<QString, int> seen;
    for (QWidget* w : RoundTripEditors(aScope)) {
        QString key = w->objectName();
        if (key.isEmpty() || keyed.contains(key)) {
            const QString base = editorPlace(w, aScope) + QLatin1Char('|') + rowCaption(w, aScope) + QLatin1Char('|') + editorClass(w);
            key = base + QLatin1Char('#') + QString::number(seen[base]++);
        }
        keyed.insert(key, w);
    }
    return keyed;
}

QString ValueFor(const QWidget* aEditor, int aVariant)
{
    const int n = std::abs(aVariant) % 7;
    if (auto* c = qobject_cast<const QComboBox*>(aEditor)) {
        if (c->count() == 1)
            return c->itemText(0);
        const int at = (c->currentIndex() + 1 + n % std::max(1, c->count() - 1)) % c->count();
        return c->itemText(at == c->currentIndex() ? (at + 1) % c->count() : at);
    }
    if (auto* check = qobject_cast<const QCheckBox*>(aEditor))
        return check->isChecked() ? QStringLiteral("unchecked") : QStringLiteral("checked");
    if (auto* date = qobject_cast<const QDateEdit*>(aEditor)) {
        const QDate lo = date->minimumDate(), hi = date->maximumDate();
        // A date of the editor's own sort: one a little before the shown one; a blank one takes
        // a date an adviser would type, forty years ago for a birth date and a recent one for any
        // other (an employment or start date), where the range has it, else the middle of the range.
        QDate d = lo.addDays(lo.daysTo(hi) / 2 + 31 * n);
        if (date->date() > lo.addDays(400)) {
            d = date->date().addMonths(-(2 + n));
        } else {
            const bool birth = date->objectName().contains(QLatin1String("DOB"), Qt::CaseInsensitive) ||
                               date->objectName().contains(QLatin1String("Birth"), Qt::CaseInsensitive);
            if (const QDate typed = QDate::currentDate().addYears(-((birth ? 40 : 5) + n)); typed > lo && typed <= hi)
                d = typed;
        }
        if (d < lo.addDays(1) || d > hi)
            d = lo.addDays(lo.daysTo(hi) / 2);
        return d.toString(date->displayFormat());
    }
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(aEditor)) {
        // A range reaching below zero counts from zero (a negative amount is seldom what is meant).
        const double lo = std::max(d->minimum(), std::min(0.0, d->maximum()));
        const double span = d->maximum() - lo;
        const double fraction = d->decimals() >= 2 ? 0.25 : d->decimals() == 1 ? 0.5 : 0;
        double v = span > 100000 ? lo + 1200 + 135 * n : span > 100 ? lo + std::floor(span / 8) + n : lo + std::floor(span / 3) + n % 3;
        v += fraction;
        if (std::abs(v - d->value()) < 1e-9)
            v += 1;
        return clampedText(v, d);
    }
    if (auto* s = qobject_cast<const QSpinBox*>(aEditor)) {
        const long long lo = std::max(s->minimum(), std::min(0, s->maximum()));
        const long long span = static_cast<long long>(s->maximum()) - lo;
        long long v = span > 100000 ? lo + 1200 + 135 * n : span > 10 ? lo + span / 3 + n % 3 : lo + (span + 1) / 2;
        if (v == s->value())
            v = v < s->maximum() ? v + 1 : v - 1;
        return QString::number(std::clamp<long long>(v, s->minimum(), s->maximum()));
    }
    if (auto* e = qobject_cast<const QLineEdit*>(aEditor)) {
        if (!e->inputMask().isEmpty()) {
            const int digits = static_cast<int>(std::count_if(e->inputMask().begin(), e->inputMask().end(),
                                                              [](QChar c) { return c == u'9' || c == u'0' || c == u'D' || c == u'd'; }));
            return QStringLiteral("7351246890123456").left(digits);
        }
        // A word, else a number, that the field takes and that is not already in it.
        const QStringList candidates{QStringLiteral("Trip %1").arg(QChar(u'A' + n)), QStringLiteral("Trip %1").arg(QChar(u'K' + n)),
                                     QString::number(4100 + n), QString::number(5200 + n)};
        for (QString c : candidates) {
            c = c.left(e->maxLength()).trimmed();
            int pos = 0;
            if (c != e->text() && (!e->validator() || e->validator()->validate(c, pos) == QValidator::Acceptable))
                return c;
        }
    }
    return {};
}

void EnterValue(QWidget* aEditor, const QString& aValue)
{
    RandomWalk::Activate(aEditor);
    if (auto* c = qobject_cast<QComboBox*>(aEditor)) {
        const int at = c->findText(aValue);
        if (at >= 0)
            RandomWalk::ChooseInCombo(c, at);
    } else if (auto* check = qobject_cast<QCheckBox*>(aEditor)) {
        check->setFocus(Qt::TabFocusReason);
        if (check->isChecked() != (aValue == QLatin1String("checked")))
            PressKey(check, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    } else if (auto* date = qobject_cast<QDateEdit*>(aEditor)) {
        // As the adviser types over a date: the whole text chosen, then the date with its separators.
        date->setFocus(Qt::TabFocusReason);
        PressKey(date, Qt::Key_A, Qt::ControlModifier);
        TypeKeys(date, aValue);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(aEditor)) {
        TypeOver(spin, aValue);
    } else if (auto* e = qobject_cast<QLineEdit*>(aEditor)) {
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        TypeKeys(e, aValue);
    }
    if (QWidget* focused = QApplication::focusWidget())
        PressKey(focused, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

QMap<QString, QString> ShownValues(const QWidget* aScope, const RoundTripSkip& aSkip)
{
    QMap<QString, QString> shown;
    const QMap<QString, QWidget*> editors = KeyedEditors(aScope);
    for (auto it = editors.begin(); it != editors.end(); ++it) {
        const QWidget* w = it.value();
        if (aSkip && aSkip(it.key(), w))
            continue;
        QString text;
        if (auto* c = qobject_cast<const QComboBox*>(w))
            text = c->currentText();
        else if (auto* check = qobject_cast<const QCheckBox*>(w))
            text = check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
            text = s->text();
        else if (auto* e = qobject_cast<const QLineEdit*>(w))
            text = e->text();
        shown.insert(it.key(), text);
    }
    return shown;
}

QStringList TypeOverEveryEditor(QWidget* aScope, int aVariant, const RoundTripSkip& aSkip)
{
    QStringList typed;
    // Fields an entry brings up (a chosen employer shows the paycheck's) are typed into next.
    for (int round = 0; round < 4; ++round) {
        int before = static_cast<int>(typed.size());
        for (const QString& key : KeyedEditors(aScope).keys()) {
            QWidget* editor = KeyedEditors(aScope).value(key);
            if (typed.contains(key) || !editor || !editor->isVisible() || !editor->isEnabled())
                continue; // typed already, or an earlier entry hid it
            if (aSkip && aSkip(key, editor))
                continue;
            typed << key;
            const QString value = valueToEnter(editor, aVariant + static_cast<int>(typed.size()));
            if (qEnvironmentVariableIsSet("QARN_ROUND_TRIP_LOG"))
                std::fprintf(stderr, "round trip: %s := %s\n", qPrintable(key), qPrintable(value));
            if (!value.isEmpty())
                EnterValue(editor, value);
        }
        if (typed.size() == before)
            break;
    }
    return typed;
}

namespace {

// The shown and enabled options of the scope, by the widget that holds them (the group they
// exclude each other in), in the order of the scope's layout.
QMap<const QWidget*, QList<QRadioButton*>> optionGroups(const QWidget* aScope)
{
    QMap<const QWidget*, QList<QRadioButton*>> groups;
    for (QRadioButton* r : aScope->findChildren<QRadioButton*>())
        if (r->isVisible() && r->isEnabled() && !insideAnotherEditor(r, aScope))
            groups[r->parentWidget()] << r;
    for (QList<QRadioButton*>& g : groups)
        std::stable_sort(g.begin(), g.end(), [aScope](const QWidget* a, const QWidget* b) {
            const QPoint pa = a->mapTo(aScope, QPoint(0, 0)), pb = b->mapTo(aScope, QPoint(0, 0));
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
    return groups;
}

QString groupKey(const QList<QRadioButton*>& aGroup, const QWidget* aScope)
{
    QStringList captions;
    for (const QRadioButton* r : aGroup)
        captions << r->text().remove(QLatin1Char('&'));
    return editorPlace(aGroup.front(), aScope) + QLatin1Char('|') + captions.join(QLatin1Char('/'));
}

} // namespace

QMap<QString, QString> ShownOptions(const QWidget* aScope)
{
    QMap<QString, QString> shown;
    for (const QList<QRadioButton*>& g : optionGroups(aScope)) {
        QString chosen;
        for (const QRadioButton* r : g)
            if (r->isChecked())
                chosen = r->text().remove(QLatin1Char('&'));
        shown.insert(groupKey(g, aScope), chosen);
    }
    return shown;
}

QStringList ChooseOtherOptions(QWidget* aScope)
{
    QStringList chosen;
    for (const QList<QRadioButton*>& g : optionGroups(aScope)) {
        if (g.size() < 2)
            continue;
        // The last, which most often brings up a value of its own to type (a manual value), else the first.
        QRadioButton* r = g.back()->isChecked() ? g.front() : g.back();
        RandomWalk::Activate(r);
        r->setFocus(Qt::TabFocusReason);
        PressKey(r, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        if (QWidget* focused = QApplication::focusWidget())
            PressKey(focused, Qt::Key_Tab);
        QCoreApplication::processEvents();
        chosen << r->text().remove(QLatin1Char('&'));
    }
    return chosen;
}

QStringList RoundTripDifferences(const QMap<QString, QString>& aBefore, const QMap<QString, QString>& aAfter)
{
    QStringList lines;
    for (auto it = aBefore.begin(); it != aBefore.end(); ++it) {
        if (!aAfter.contains(it.key()))
            lines << QStringLiteral("%1: \"%2\", then no such field").arg(it.key(), it.value());
        else if (aAfter.value(it.key()) != it.value())
            lines << QStringLiteral("%1: \"%2\", then \"%3\"").arg(it.key(), it.value(), aAfter.value(it.key()));
    }
    for (auto it = aAfter.begin(); it != aAfter.end(); ++it)
        if (!aBefore.contains(it.key()))
            lines << QStringLiteral("%1: no such field, then \"%2\"").arg(it.key(), it.value());
    return lines;
}

} // namespace qarn::testsupport
