// The program's backup engine: restores and checks backups in a process of its own, so that
// what a damaged backup does to the database engine cannot end the program (see engine_process.h).
#include "db/backup/engine_process.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return qarn::db::RunEngineWorker(arguments);
}
