#include "testsupport/child_processes.h"

#include <QDir>
#include <QFile>

namespace qarn::testsupport {

std::vector<pid_t> ChildProcesses()
{
    std::vector<pid_t> pids;
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(task));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& pid : children.readAll().split(' '))
                if (pid.trimmed().toInt() > 0)
                    pids.push_back(pid.trimmed().toInt());
    }
    return pids;
}

} // namespace qarn::testsupport
