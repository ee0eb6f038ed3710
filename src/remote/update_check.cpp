#include "remote/update_check.h"

#include "core/private_files.h"
#include "core/program_folders.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace qarn::remote {

namespace {

THTTPTransportChannel channelFor(const TServerCommSettings& aSettings)
{
    if (aSettings.TargetURL.isEmpty())
        throw ERemoteNotConfigured(NoServerAddressMessage(QStringLiteral("The update check")));
    return THTTPTransportChannel(aSettings.TargetURL);
}

QByteArray sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace

QString InstallerFileName(const QString& aFileOrURL)
{
    QString name = QFileInfo(QUrl(aFileOrURL.trimmed()).path()).fileName();
    name.remove(QLatin1Char('\\'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("QARN-update");
    return name;
}

QString UpdateDownloadFolder() { return core::GetLocalAppDataDir() + QStringLiteral("Updates"); }

TQARNUpdateCheck::TQARNUpdateCheck(const TServerCommSettings& aSettings) : FChannel(channelFor(aSettings)) {}

TUpdateInfo TQARNUpdateCheck::FetchUpdateInfo(const TTransferProgress& aProgress)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    FChannel.Download(UpdateInfoFileName(), buffer, aProgress);
    return TUpdateInfo::Parse(text);
}

QString TQARNUpdateCheck::DownloadUpdate(const TUpdateInfo& aInfo, const QString& aFolder, const TTransferProgress& aProgress)
{
    if (!core::MakePrivatePath(aFolder))
        throw EUpdateCheckError(QStringLiteral("The folder %1 for the update could not be created.").arg(aFolder));
    const QString target = QDir(aFolder).filePath(InstallerFileName(aInfo.File));
    const QString partial = target + QStringLiteral(".part");
    {
        QFile out(partial);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EUpdateCheckError(QStringLiteral("The update could not be written to %1: %2").arg(partial, out.errorString()));
        try {
            FChannel.Download(aInfo.File, out, aProgress);
        } catch (...) {
            out.close();
            QFile::remove(partial);
            throw;
        }
    }
    const qint64 size = QFileInfo(partial).size();
    const QByteArray digest = sha256Of(partial);
    if ((aInfo.Size > 0 && size != aInfo.Size) || digest != aInfo.SHA256) {
        QFile::remove(partial);
        throw EUpdateCheckError(QStringLiteral("The downloaded installer does not match the checksum of the update information. "
                                               "It was deleted and is not offered; try again later."));
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        QFile::remove(partial);
        throw EUpdateCheckError(QStringLiteral("The verified update could not be stored as %1.").arg(target));
    }
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return target;
}

} // namespace qarn::remote
