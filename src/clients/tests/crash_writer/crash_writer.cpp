// Adds named clients through the client store until it is killed, printing each id once its
// transaction has committed. The crash test kills it at random moments.
#include "clients/client_data_store.h"
#include "db/db_access.h"
#include "testsupport/db/test_databases.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATABASE\n", argv[0]);
        return 2;
    }
    auto access = qarn::testsupport::OpenDatabase(QString::fromLocal8Bit(argv[1]));
    qarn::clients::TdmMaster store(*access);
    if (!store.LoginAgent(false, false, {}, {}))
        return 3;
    for (;;) {
        const int id = store.AddClient([&](qarn::db::TDBTransaction& tx, int clientID) {
            auto upd = access->CreateDSQL(&tx,
                                          QStringLiteral("update ClientInfo set FirstName = 'Crash', LastName = :n where Client_Id = :id"));
            upd->ParamByName(QStringLiteral("n")).SetAsString(QString::number(clientID));
            upd->ParamByName(QStringLiteral("id")).SetAsInteger(clientID);
            upd->Execute();
        });
        std::printf("%d\n", id);
        std::fflush(stdout);
    }
}
