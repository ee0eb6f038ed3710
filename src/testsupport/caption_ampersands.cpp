#include "testsupport/caption_ampersands.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace qarn::testsupport {

namespace {

bool hasAmpersandMeantAsText(const QString& caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            ++i; // "&&" shows one "&"
            continue;
        }
        if (i + 1 == caption.size() || caption[i + 1].isSpace())
            return true;
    }
    return false;
}

} // namespace

QStringList AmpersandsMeantAsText(const QWidget* window)
{
    QStringList captions;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        captions << b->text();
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        captions << g->title();
    for (const QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            captions << t->tabText(i);
    for (const QMenu* m : window->findChildren<QMenu*>())
        for (const QAction* a : m->actions())
            if (!a->isSeparator())
                captions << a->text();
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            captions << l->text();
    QStringList faults;
    for (const QString& c : captions)
        if (hasAmpersandMeantAsText(c))
            faults << c;
    return faults;
}

} // namespace qarn::testsupport
