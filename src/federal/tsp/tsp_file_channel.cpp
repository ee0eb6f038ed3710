#include "federal/tsp/tsp_file_channel.h"

#include <QFile>

namespace qarn::federal {

QByteArray TLocalReplyChannel::Dispatch(const QByteArray&)
{
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly))
        throw remote::ERemoteTransportError(QStringLiteral("The reply file %1 cannot be read: %2").arg(fileName_, f.errorString()));
    return f.readAll();
}

} // namespace qarn::federal
