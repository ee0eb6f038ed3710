// The progress of deleting clients and groups on a real client database: its dialog takes all
// input while the delete runs, and goes when the delete is over.
#include "clients/ui/progress_dialog_sink.h"

#include "clients/client_data_store.h"
#include "core/ui/progress_dialog.h"
#include "db/db_access.h"
#include "support/client_db.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace qarn::clients {
namespace {

using test::Exec;
using test::QueryInt;

TEST(ProgressDialogSink, TheDeletesProgressTakesAllInputWhileItRuns)
{
    struct Case {
        const char* name;
        std::function<void(TdmMaster&)> remove;
    };
    const Case cases[] = {
        {"clients",
         [](TdmMaster& s) {
             s.DeleteClients({2, 3, 4, 5, 6, 7, 8, 9});
         }},
        {"groups with their clients",
         [](TdmMaster& s) {
             s.AddGroupWithClients(QStringLiteral("A"), {2, 3, 4, 5});
             s.AddGroupWithClients(QStringLiteral("B"), {6, 7, 8, 9});
             TQARNGroups groups;
             s.GetGroups(groups);
             std::vector<int> ids;
             for (int i = 0; i < groups.Count(); ++i)
                 ids.push_back(groups.Items(i)->ID());
             s.DeleteGroups(ids, true);
         }},
    };
    SetProgressSinkFactory(MakeProgressDialogSink);
    QWidget other; // the program's window behind the progress
    other.show();
    other.activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto access = test::OpenClientDatabase(QStringLiteral("progress_sink_%1.fdb").arg(&c - cases));
        TdmMaster store(*access);
        for (int id = 1; id <= 10; ++id)
            Exec(*access,
                 QStringLiteral("insert into ClientInfo (Client_Id, FirstName, LastName, Encrypted) values (%1, 'F%1', 'L%1', 'F')")
                     .arg(id));
        store.LoadFile(1);
        test::AnsweringReporter reporter;
        test::ReporterScope scope{reporter};
        int seen = 0, modal = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* progress = qobject_cast<core::TfrmProgressDlg*>(w); progress && progress->isVisible()) {
                    ++seen;
                    modal += QApplication::activeModalWidget() == progress && progress->windowModality() == Qt::ApplicationModal;
                }
        });
        watch.start();
        c.remove(store);
        watch.stop();
        EXPECT_EQ(QueryInt(*access, QStringLiteral("select count(*) from ClientInfo")), 2);
        EXPECT_GT(seen, 0);
        EXPECT_EQ(modal, seen) << "only the progress takes input while the delete runs";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress goes with the delete";
    }
    SetProgressSinkFactory({});
}

} // namespace
} // namespace qarn::clients
