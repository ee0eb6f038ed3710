#include "core/startup_hooks.h"

#include <QMutex>
#include <QSet>

namespace qarn::core {

namespace {
QMutex& hooksLock()
{
    static QMutex m;
    return m;
}
QSet<QString>& installedHooks()
{
    static QSet<QString> s;
    return s;
}
} // namespace

void NoteStartupHook(const char* aName, bool aInstalled)
{
    const QMutexLocker lock(&hooksLock());
    if (aInstalled)
        installedHooks().insert(QString::fromLatin1(aName));
    else
        installedHooks().remove(QString::fromLatin1(aName));
}

QStringList InstalledStartupHooks()
{
    const QMutexLocker lock(&hooksLock());
    QStringList names(installedHooks().begin(), installedHooks().end());
    names.sort();
    return names;
}

} // namespace qarn::core
