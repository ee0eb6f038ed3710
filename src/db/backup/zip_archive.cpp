#include "db/backup/zip_archive.h"

#include "core/private_files.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <limits>

namespace qarn::db {

namespace {

constexpr zip_uint32_t kDeflateLevel = 1;

struct ProgressState {
    const ZipProgress* progress = nullptr;
    bool cancelled = false;
};

void progressCallback(zip_t*, double fraction, void* data)
{
    auto* state = static_cast<ProgressState*>(data);
    if (state->progress && *state->progress) {
        bool cancel = false;
        (*state->progress)(fraction * 100.0, cancel);
        if (cancel)
            state->cancelled = true;
    }
}

int cancelCallback(zip_t*, void* data) { return static_cast<ProgressState*>(data)->cancelled ? 1 : 0; }

QByteArray nativeName(const QString& path) { return QFile::encodeName(path); }

} // namespace

ZipArchive::ZipArchive(const QString& fileName, Mode mode) : fileName_(fileName)
{
    int error = 0;
    // The archiver writes under a working name of the mode of the file it replaces: made empty
    // and private first, the archive is the user's alone from its first byte (after a kill too).
    if (mode == Mode::Create) {
        QFile made(fileName);
        if (!core::OpenPrivateFile(made, QIODevice::WriteOnly | QIODevice::Truncate))
            throw EZipArchiveError(QStringLiteral("Unable to create archive \"%1\": %2").arg(fileName, made.errorString()));
    }
    const int flags = mode == Mode::Create ? (ZIP_CREATE | ZIP_TRUNCATE) : ZIP_RDONLY;
    archive_ = zip_open(nativeName(fileName).constData(), flags, &error);
    if (!archive_) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, error);
        const QString message = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw EZipArchiveError(QStringLiteral("Unable to open archive \"%1\": %2").arg(fileName, message));
    }
}

ZipArchive::~ZipArchive()
{
    if (archive_)
        zip_discard(archive_);
}

void ZipArchive::fail(const QString& what) const
{
    throw EZipArchiveError(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(zip_strerror(archive_))));
}

void ZipArchive::addFile(const QString& sourcePath, const QString& entryName, const QByteArray& password)
{
    zip_source_t* source = zip_source_file(archive_, nativeName(sourcePath).constData(), 0, -1);
    if (!source)
        fail(QStringLiteral("Unable to read \"%1\"").arg(sourcePath));
    const zip_int64_t index = zip_file_add(archive_, entryName.toLocal8Bit().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        fail(QStringLiteral("Unable to add \"%1\"").arg(entryName));
    }
    // libzip deflates at level 9 by default, which made the archive take most of a backup's
    // time; a fast level keeps the database dump well compressed at a fraction of the cost.
    if (zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) < 0)
        fail(QStringLiteral("Unable to compress \"%1\"").arg(entryName));
    if (!password.isEmpty() &&
        zip_file_set_encryption(archive_, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.constData()) < 0)
        fail(QStringLiteral("Unable to protect \"%1\"").arg(entryName));
}

void ZipArchive::setComment(const QByteArray& comment)
{
    if (zip_set_archive_comment(archive_, comment.constData(), static_cast<zip_uint16_t>(std::min<qsizetype>(comment.size(), 65535))) < 0)
        fail(QStringLiteral("Unable to set the archive comment"));
}

bool ZipArchive::close(const ZipProgress& progress)
{
    ProgressState state{&progress, false};
    zip_register_progress_callback_with_state(archive_, 0.01, progressCallback, nullptr, &state);
    zip_register_cancel_callback_with_state(archive_, cancelCallback, nullptr, &state);
    if (zip_close(archive_) < 0) {
        if (state.cancelled)
            return false;
        fail(QStringLiteral("Unable to write \"%1\"").arg(fileName_));
    }
    archive_ = nullptr;
    QFile::setPermissions(fileName_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return !state.cancelled;
}

QByteArray ZipArchive::comment() const
{
    int length = 0;
    const char* text = zip_get_archive_comment(archive_, &length, ZIP_FL_ENC_RAW);
    return text ? QByteArray(text, length) : QByteArray();
}

QStringList ZipArchive::entryNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromLocal8Bit(name));
    return names;
}

qint64 ZipArchive::indexOf(const QString& name) const
{
    return zip_name_locate(archive_, name.toLocal8Bit().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

bool ZipArchive::hasEntry(const QString& name) const { return indexOf(name) >= 0; }

bool ZipArchive::isEncrypted(const QString& name) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    const qint64 index = indexOf(name);
    if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) < 0)
        return false;
    return (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
}

qint64 ZipArchive::declaredSize(const QString& name) const
{
    const qint64 index = indexOf(name);
    zip_stat_t st;
    zip_stat_init(&st);
    if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) < 0 || !(st.valid & ZIP_STAT_SIZE))
        return -1;
    return st.size > static_cast<zip_uint64_t>(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                                   : static_cast<qint64>(st.size);
}

ZipArchive::EntryState ZipArchive::checkEntry(const QString& name, const QByteArray& password, QString* detail) const
{
    const qint64 index = indexOf(name);
    if (index < 0) {
        if (detail)
            *detail = QStringLiteral("Entry \"%1\" not found").arg(name);
        return EntryState::Damaged;
    }
    const bool encrypted = isEncrypted(name);
    zip_file_t* file = zip_fopen_index_encrypted(archive_, static_cast<zip_uint64_t>(index), 0,
                                                 password.isEmpty() ? nullptr : password.constData());
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(archive_));
        if (detail)
            *detail = QString::fromUtf8(zip_strerror(archive_));
        zip_error_clear(archive_);
        return code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD ? EntryState::WrongPassword : EntryState::Damaged;
    }
    const qint64 declared = declaredSize(name);
    char buffer[65536];
    zip_int64_t n = 0;
    qint64 read = 0;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
        read += n;
        if (declared >= 0 && read > declared) {
            if (detail)
                *detail = QStringLiteral("\"%1\" holds more than the %2 bytes it declares").arg(name).arg(declared);
            zip_fclose(file);
            return EntryState::Damaged;
        }
    }
    if (n < 0 && detail)
        *detail = QStringLiteral("Unable to read \"%1\": %2").arg(name, QString::fromUtf8(zip_file_strerror(file)));
    zip_fclose(file);
    if (n == 0)
        return EntryState::Readable;
    return encrypted ? EntryState::WrongPassword : EntryState::Damaged;
}

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// The extraction target: created here (never an existing file, never through a link), removed
// again unless committed.
class NewFile {
public:
    explicit NewFile(const QString& path) : path_(QFile::encodeName(path))
    {
        fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    }
    ~NewFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(path_.constData());
        }
    }
    bool isOpen() const { return fd_ >= 0; }
    bool write(const char* data, qint64 size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, static_cast<size_t>(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return true;
    }
    // Puts the data on disk before the file is used; an error text on failure (the file is gone).
    QString commit()
    {
        QString error;
        if (::fsync(fd_) != 0)
            error = errnoText();
        if (::close(fd_) != 0 && error.isEmpty())
            error = errnoText();
        fd_ = -1;
        if (!error.isEmpty())
            ::unlink(path_.constData());
        return error;
    }

private:
    QByteArray path_;
    int fd_ = -1;
};

} // namespace

bool ZipArchive::extract(const QString& name, const QByteArray& password, const QString& targetPath, const ZipProgress& progress) const
{
    const qint64 index = indexOf(name);
    if (index < 0)
        throw EZipArchiveError(QStringLiteral("Entry \"%1\" not found").arg(name));
    const qint64 declared = declaredSize(name);
    const double total = declared > 0 ? static_cast<double>(declared) : 0.0;
    NewFile out(targetPath);
    if (!out.isOpen())
        throw EZipArchiveError(QStringLiteral("Unable to write \"%1\": %2").arg(targetPath, errnoText()));
    zip_file_t* file = zip_fopen_index_encrypted(archive_, static_cast<zip_uint64_t>(index), 0,
                                                 password.isEmpty() ? nullptr : password.constData());
    if (!file)
        fail(QStringLiteral("Unable to open \"%1\"").arg(name));
    char buffer[65536];
    double done = 0;
    zip_int64_t n = 0;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) {
        if (!out.write(buffer, n)) {
            const QString error = errnoText();
            zip_fclose(file);
            throw EZipArchiveError(QStringLiteral("Unable to write \"%1\": %2").arg(targetPath, error));
        }
        done += static_cast<double>(n);
        if (declared >= 0 && done > static_cast<double>(declared)) {
            zip_fclose(file);
            throw EZipArchiveError(QStringLiteral("\"%1\" holds more than the %2 bytes it declares").arg(name).arg(declared));
        }
        if (progress && total > 0) {
            bool cancel = false;
            progress(done * 100.0 / total, cancel);
            if (cancel) {
                zip_fclose(file);
                return false;
            }
        }
    }
    if (n < 0) {
        const QString message = QString::fromUtf8(zip_file_strerror(file));
        zip_fclose(file);
        throw EZipArchiveError(QStringLiteral("Unable to read \"%1\": %2").arg(name, message));
    }
    zip_fclose(file);
    if (const QString error = out.commit(); !error.isEmpty())
        throw EZipArchiveError(QStringLiteral("Unable to write \"%1\": %2").arg(targetPath, error));
    return true;
}

} // namespace qarn::db
