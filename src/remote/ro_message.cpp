#include "remote/ro_message.h"

#include "remote/ro_transport.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonParseError>

namespace qarn::remote {

void TROMessage::InitializeRequestMessage(const QString& aNamespace, const QString& aInterface, const QString& aOperation)
{
    FNamespace = aNamespace;
    FInterface = aInterface;
    FOperation = aOperation;
    FParams = QJsonObject();
    FResults = QJsonObject();
}

void TROMessage::Write(const QString& aName, const QJsonValue& aValue) { FParams.insert(aName, aValue); }

QByteArray TROMessage::RequestBytes() const
{
    QJsonObject request;
    request.insert(QStringLiteral("Namespace"), FNamespace);
    request.insert(QStringLiteral("Interface"), FInterface);
    request.insert(QStringLiteral("Operation"), FOperation);
    request.insert(QStringLiteral("Params"), FParams);
    return QJsonDocument(request).toJson(QJsonDocument::Compact);
}

void TROMessage::Dispatch(TROTransportChannel& aChannel)
{
    FResults = QJsonObject();
    const QByteArray reply = aChannel.Dispatch(RequestBytes());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw ERemoteServerError(QStringLiteral("The server at %1 sent an answer to %2.%3 that could not be read.")
                                     .arg(aChannel.Description(), FInterface, FOperation));
    const QJsonObject object = doc.object();
    if (object.contains(QStringLiteral("Fault")))
        throw ERemoteServerError(object.value(QStringLiteral("Fault")).toString());
    FResults = object.value(QStringLiteral("Params")).toObject();
}

QJsonValue TROMessage::DateTimeToWire(core::DateTime aValue) { return aValue.toQDateTime().toString(Qt::ISODateWithMs); }

core::DateTime TROMessage::DateTimeFromWire(const QJsonValue& aValue)
{
    const QDateTime parsed = QDateTime::fromString(aValue.toString(), Qt::ISODateWithMs);
    if (parsed.isValid())
        return core::DateTime::fromQDateTime(parsed);
    const QDate date = QDate::fromString(aValue.toString(), Qt::ISODate);
    return date.isValid() ? core::DateTime::fromQDate(date) : core::DateTime();
}

QJsonValue TROMessage::BinaryToWire(const QByteArray& aValue) { return QString::fromLatin1(aValue.toBase64()); }

QByteArray TROMessage::BinaryFromWire(const QJsonValue& aValue) { return QByteArray::fromBase64(aValue.toString().toLatin1()); }

} // namespace qarn::remote
