#include "db/backup/engine_process.h"

#include "db/backup/database_file_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace qarn::db {

namespace {

const char* const kWorkerName = "qarn-backup-engine";
std::atomic<long long> silenceLimitMs{120000};

// Beside the program; a test program finds the one of its build.
QString workerPath()
{
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(kWorkerName));
        if (QFileInfo(beside).isExecutable())
            return beside;
    }
#ifdef QARN_BACKUP_ENGINE_WORKER
    return QStringLiteral(QARN_BACKUP_ENGINE_WORKER);
#else
    return QString();
#endif
}

// One line of the conversation: a word, a space and the text, percent-encoded so that it stays one line.
QByteArray encodedLine(const char* word, const QString& text)
{
    return QByteArray(word) + ' ' + text.toUtf8().toPercentEncoding(" :;/\\\"'()=,.-_") + '\n';
}

struct WorkerAnswer {
    bool answered = false;
    QString error;
    QString content;
};

// request: the action, then the file the engine reads (for a restore the backup, before the
// database it writes), which the messages name.
WorkerAnswer runWorker(const QStringList& request, const ServiceLogin& login, const ServiceLineHandler& onLine)
{
    const QString program = workerPath();
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        throw EServiceError(
            QStringLiteral("The program's backup engine (%1) is missing beside the program.").arg(QString::fromLatin1(kWorkerName)));
    QProcess worker;
    worker.setProgram(program);
    worker.setArguments(request);
    worker.setStandardErrorFile(QProcess::nullDevice());
    worker.start();
    if (!worker.waitForStarted())
        throw EServiceError(QStringLiteral("The program's backup engine did not start: %1").arg(worker.errorString()));
    // The login goes through the pipe: a command line is there for every user to read.
    worker.write(encodedLine("server", login.server) + encodedLine("user", login.userName) + encodedLine("password", login.password));
    worker.closeWriteChannel();

    WorkerAnswer answer;
    bool stopped = false, hung = false;
    QByteArray pending;
    const auto takeLines = [&] {
        pending += worker.readAllStandardOutput();
        for (qsizetype end = pending.indexOf('\n'); end >= 0 && !stopped; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            const qsizetype space = line.indexOf(' ');
            const QByteArray word = line.left(space);
            const QString text = space < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(space + 1)));
            if (word == "line") {
                if (onLine && !onLine(text))
                    stopped = true;
            } else if (word == "content") {
                answer.content = text;
            } else if (word == "error") {
                answer.error = text;
                answer.answered = true;
            } else if (word == "done") {
                answer.answered = true;
            }
        }
    };
    QElapsedTimer quiet;
    quiet.start();
    while (!stopped && worker.state() != QProcess::NotRunning) {
        if (worker.waitForReadyRead(50)) {
            quiet.restart();
            takeLines();
        } else if (worker.state() != QProcess::NotRunning && quiet.elapsed() > silenceLimitMs.load()) {
            hung = true;
            break;
        }
    }
    if (stopped || hung) {
        worker.kill();
        worker.waitForFinished(-1);
        if (stopped)
            throw EServiceError(QStringLiteral("The restore was stopped."));
        throw EServiceError(QStringLiteral("The database engine gave no answer on \"%1\" for %2 seconds and was stopped.")
                                .arg(QFileInfo(request.value(1)).fileName())
                                .arg(silenceLimitMs.load() / 1000));
    }
    worker.waitForFinished(-1);
    takeLines();
    if (!answer.answered) {
        const QString how = worker.exitStatus() == QProcess::CrashExit ? QStringLiteral("it failed and ended")
                                                                       : QStringLiteral("it ended with code %1").arg(worker.exitCode());
        throw EServiceError(QStringLiteral("The database engine could not read \"%1\": %2 before it had finished.")
                                .arg(QFileInfo(request.value(1)).fileName(), how));
    }
    if (!answer.error.isEmpty())
        throw EServiceError(answer.error);
    return answer;
}

// The worker's answers; the engine writes words of its own to standard output.
std::FILE* answers = nullptr;

void say(const char* word, const QString& text = QString())
{
    const QByteArray line = encodedLine(word, text);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), answers);
    std::fflush(answers);
}

// Keeps standard output for the answers and gives the engine nothing to read or write.
bool takeStandardChannels()
{
    std::fflush(stdout);
    const int channel = ::dup(STDOUT_FILENO);
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (channel < 0 || nothing < 0 || ::dup2(nothing, STDOUT_FILENO) < 0 || ::dup2(nothing, STDIN_FILENO) < 0)
        return false;
    ::close(nothing);
    answers = ::fdopen(channel, "w");
    return answers != nullptr;
}

} // namespace

void SetEngineProcessSilenceLimit(std::chrono::milliseconds limit) { silenceLimitMs = limit.count(); }

void RestoreInEngineProcess(const ServiceLogin& login, const QString& backupFile, const QString& databaseFile,
                            const ServiceLineHandler& onLine)
{
    runWorker({QStringLiteral("restore"), backupFile, databaseFile}, login, onLine);
}

void CheckDatabaseInEngineProcess(const ServiceLogin& login, const QString& databaseFile)
{
    runWorker({QStringLiteral("check"), databaseFile}, login, nullptr);
}

DatabaseContent ReadContentInEngineProcess(const ServiceLogin& login, const QString& databaseFile)
{
    DatabaseContent content;
    ParseContentComment(runWorker({QStringLiteral("content"), databaseFile}, login, nullptr).content, content);
    return content;
}

int RunEngineWorker(const QStringList& arguments)
{
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    ServiceLogin login;
    for (QString* field : {&login.server, &login.userName, &login.password}) {
        const QByteArray line = input.readLine().trimmed();
        const qsizetype space = line.indexOf(' ');
        *field = space < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(space + 1)));
    }
    input.close();
    if (!takeStandardChannels())
        return 2;
    const QString action = arguments.value(0);
    try {
        if (action == QLatin1String("restore") && arguments.size() == 3) {
            RunRestoreService(login, arguments[1], arguments[2], [](const QString& line) {
                say("line", line);
                return true;
            });
        } else if (action == QLatin1String("check") && arguments.size() == 2) {
            InspectDatabaseFile(login, arguments[1]);
            RunValidationService(login, arguments[1]);
        } else if (action == QLatin1String("content") && arguments.size() == 2) {
            say("content", ContentCommentLine(ReadDatabaseContent(login, arguments[1])).trimmed());
        } else {
            say("error", QStringLiteral("Unknown request"));
            return 2;
        }
    } catch (const core::EQARNError& e) {
        say("error", e.message());
        return 1;
    }
    say("done");
    return 0;
}

} // namespace qarn::db
