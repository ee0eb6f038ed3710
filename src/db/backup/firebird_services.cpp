#include "db/backup/firebird_services.h"

#include "db/db_errors.h"
#include "db/embedded/engine_file_problems.h"
#include "db/embedded/engine_folders.h"
#include "db/fb_engine_exit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <firebird/Interface.h>
#include <ibase.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace qarn::db {

namespace {

using namespace Firebird;

QString statusText(IStatus* status)
{
    char buffer[2048];
    IUtil* util = EngineMaster()->getUtilInterface();
    util->formatStatus(buffer, sizeof buffer, status);
    return WithEngineWords(EngineFileProblemText(status->getErrors()), QString::fromLocal8Bit(buffer));
}

// Ids of this process's threads, sorted.
std::vector<long> ProcessThreads()
{
    std::vector<long> ids;
    for (const QString& name : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        ids.push_back(name.toLong());
    std::sort(ids.begin(), ids.end());
    return ids;
}

struct Disposer {
    void operator()(IStatus* s) const
    {
        if (s)
            s->dispose();
    }
    void operator()(IXpbBuilder* b) const
    {
        if (b)
            b->dispose();
    }
};

class ServiceRun {
public:
    ServiceRun() : master_(EngineMaster()), status_(master_->getStatus()), wrapper_(status_.get()) {}
    ~ServiceRun()
    {
        if (service_) {
            CheckStatusWrapper quiet(status_.get());
            service_->detach(&quiet);
            if (quiet.getState() & IStatus::STATE_ERRORS)
                service_->release();
        }
        if (provider_)
            provider_->release();
        waitForEngineThreads();
    }

    void attach(const ServiceLogin& login)
    {
        IUtil* util = master_->getUtilInterface();
        std::unique_ptr<IXpbBuilder, Disposer> spb(util->getXpbBuilder(&wrapper_, IXpbBuilder::SPB_ATTACH, nullptr, 0));
        check();
        spb->insertString(&wrapper_, isc_spb_user_name, login.userName.toUtf8().constData());
        if (!login.password.isEmpty())
            spb->insertString(&wrapper_, isc_spb_password, login.password.toUtf8().constData());
        check();
        const QByteArray name = login.server.trimmed().isEmpty() ? QByteArray("service_mgr")
                                                                 : (login.server.trimmed() + QStringLiteral(":service_mgr")).toUtf8();
        embedded_ = login.server.trimmed().isEmpty();
        provider_ = master_->getDispatcher();
        service_ = provider_->attachServiceManager(&wrapper_, name.constData(), spb->getBufferLength(&wrapper_), spb->getBuffer(&wrapper_));
        fb::ShutDownEngineAtExit();
        check();
    }

    void start(IXpbBuilder* spb)
    {
        const std::vector<long> before = embedded_ ? ProcessThreads() : std::vector<long>();
        service_->start(&wrapper_, spb->getBufferLength(&wrapper_), spb->getBuffer(&wrapper_));
        if (embedded_) {
            const std::vector<long> after = ProcessThreads();
            std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(engineThreads_));
        }
        check();
    }

    IXpbBuilder* startBuilder()
    {
        IXpbBuilder* b = master_->getUtilInterface()->getXpbBuilder(&wrapper_, IXpbBuilder::SPB_START, nullptr, 0);
        check();
        return b;
    }

    // Reads the verbose output; false when the handler asked to stop.
    bool readLines(const ServiceLineHandler& onLine)
    {
        const unsigned char request[] = {isc_info_svc_line};
        unsigned char buffer[16384];
        for (;;) {
            service_->query(&wrapper_, 0, nullptr, sizeof request, request, sizeof buffer, buffer);
            check();
            const unsigned char* p = buffer;
            const unsigned char* end = buffer + sizeof buffer;
            if (*p != isc_info_svc_line)
                return true;
            ++p;
            const int length = static_cast<int>(isc_portable_integer(p, 2));
            p += 2;
            if (length == 0)
                return true; // end of output
            if (p + length > end)
                throw EServiceError(QStringLiteral("Service output line is longer than the reply buffer"));
            const QString line = QString::fromLocal8Bit(reinterpret_cast<const char*>(p), length);
            if (onLine && !onLine(line))
                return false;
        }
    }

    CheckStatusWrapper& status() { return wrapper_; }
    void check()
    {
        if (wrapper_.getState() & IStatus::STATE_ERRORS) {
            const QString message = statusText(status_.get());
            std::vector<std::intptr_t> codes;
            for (const intptr_t* v = status_->getErrors(); v && *v != isc_arg_end; v += 2)
                if (*v == isc_arg_gds)
                    codes.push_back(v[1]);
            status_->init();
            if (IsConnectionLost(EDBServerError(message, codes)))
                throw EServiceConnectionLost(message, IsDatabaseShutDown(codes));
            throw EServiceError(message);
        }
    }

private:
    // The embedded engine runs the service on threads of this process. Detached before its end
    // (a cancel), the service winds down on its own, and a program that exits meanwhile tears
    // the engine down under it; so the run ends only once those threads have, within a bound
    // (a thread the engine keeps for later must not hold the caller up for long).
    void waitForEngineThreads()
    {
        QElapsedTimer clock;
        clock.start();
        std::vector<long> left = engineThreads_;
        while (!left.empty() && clock.elapsed() < 10000) {
            const std::vector<long> now = ProcessThreads();
            std::vector<long> still;
            std::set_intersection(left.begin(), left.end(), now.begin(), now.end(), std::back_inserter(still));
            left.swap(still);
            if (!left.empty())
                QThread::msleep(2);
        }
    }

    IMaster* master_;
    std::unique_ptr<IStatus, Disposer> status_;
    CheckStatusWrapper wrapper_;
    IProvider* provider_ = nullptr;
    IService* service_ = nullptr;
    bool embedded_ = false;
    std::vector<long> engineThreads_;
};

} // namespace

bool RunBackupService(const ServiceLogin& login, const QString& databaseFile, const QString& backupFile, const ServiceLineHandler& onLine)
{
    ServiceRun run;
    run.attach(login);
    std::unique_ptr<IXpbBuilder, Disposer> spb(run.startBuilder());
    spb->insertTag(&run.status(), isc_action_svc_backup);
    spb->insertString(&run.status(), isc_spb_dbname, databaseFile.toUtf8().constData());
    spb->insertString(&run.status(), isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertTag(&run.status(), isc_spb_verbose);
    run.check();
    try {
        run.start(spb.get());
        return run.readLines(onLine);
    } catch (const EServiceConnectionLost& e) {
        const QString what = QStringLiteral("the backup stopped before it was finished and no backup was made");
        throw EServiceError(e.shutDown() ? DatabaseShutDownText(login.server, what) : ConnectionLostDuringText(login.server, what));
    }
}

void RunRestoreService(const ServiceLogin& login, const QString& backupFile, const QString& databaseFile, const ServiceLineHandler& onLine)
{
    ServiceRun run;
    run.attach(login);
    std::unique_ptr<IXpbBuilder, Disposer> spb(run.startBuilder());
    spb->insertTag(&run.status(), isc_action_svc_restore);
    spb->insertString(&run.status(), isc_spb_bkp_file, backupFile.toUtf8().constData());
    spb->insertString(&run.status(), isc_spb_dbname, databaseFile.toUtf8().constData());
    spb->insertInt(&run.status(), isc_spb_options, isc_spb_res_create);
    spb->insertInt(&run.status(), isc_spb_res_page_size, 4096);
    spb->insertTag(&run.status(), isc_spb_verbose);
    run.check();
    run.start(spb.get());
    static const QRegularExpression restoreWarning(
        QStringLiteral("^warning\\b|\\bwarning --|adjusting an invalid|do not recognize|do not understand|-- continuing|"
                       "could not be restored|skipped \\d+ bytes|bad attribute|unexpected end|expected .* encountered"),
        QRegularExpression::CaseInsensitiveOption);
    QString error, warning, last;
    bool finished = false;
    run.readLines([&](const QString& line) {
        QString text = line.trimmed();
        if (text.startsWith(QLatin1String("gbak:")))
            text = text.mid(5).trimmed();
        if (!text.isEmpty())
            last = text;
        if (error.isEmpty() && text.contains(QLatin1String("ERROR")))
            error = text;
        // The engine reads on past much of what it finds wrong, with a word of warning: a backup
        // that needs one is damaged, whatever the restore makes of it.
        if (warning.isEmpty() && restoreWarning.match(text).hasMatch())
            warning = text;
        // The restore's closing step: only a run that read the whole backup gets there.
        if (text.contains(QLatin1String("finishing, closing, and going home")))
            finished = true;
        return !onLine || onLine(line);
    });
    if (!error.isEmpty())
        throw EServiceError(QStringLiteral("The restore reported an error: %1").arg(error));
    if (!warning.isEmpty())
        throw EServiceError(QStringLiteral("The restore found the backup damaged: %1").arg(warning));
    if (!finished)
        throw EServiceError(QStringLiteral("The backup file ends before its data does: the restore stopped after \"%1\".").arg(last));
}

void RunValidationService(const ServiceLogin& login, const QString& databaseFile)
{
    ServiceRun run;
    run.attach(login);
    std::unique_ptr<IXpbBuilder, Disposer> spb(run.startBuilder());
    spb->insertTag(&run.status(), isc_action_svc_validate);
    spb->insertString(&run.status(), isc_spb_dbname, databaseFile.toUtf8().constData());
    run.check();
    run.start(spb.get());
    // One line per table and index; damage reads "... : n ERRORS found".
    static const QRegularExpression damaged(QStringLiteral("\\bERRORS? found\\b"), QRegularExpression::CaseInsensitiveOption);
    QString damage;
    bool finished = false;
    run.readLines([&](const QString& line) {
        const QString text = line.trimmed();
        if (damage.isEmpty() && damaged.match(text).hasMatch())
            damage = text;
        if (text.contains(QLatin1String("Validation finished")))
            finished = true;
        return true;
    });
    if (!damage.isEmpty())
        throw EServiceError(QStringLiteral("The engine's validation found damage: %1").arg(damage));
    if (!finished)
        throw EServiceError(QStringLiteral("The engine's validation did not finish."));
}

} // namespace qarn::db
