// The remote bug-report service: a report's record and its upload.
#pragma once

#include "remote/kf_server_comm.h"

#include <QByteArray>

#include <memory>

namespace qarn::remote {

// The sender fills all but ExceptionID and SourceIP, which the server assigns.
struct TQARNExceptionInfo {
    qint64 ExceptionID = 0;
    QString SourceIP;
    QString Header;
    core::DateTime EventDateTime;
    core::DateTime ExeDateTime;
    QString ExeName;
    QString UserName;
    QString MachineName;
    QByteArray Details;    // the report text's bytes
    QByteArray ScreenShot; // the PNG's bytes, empty when there is none
};

class TQARNExceptionsSvcProxy : public TROBaseProxy {
public:
    static constexpr const char* kInterface = "QARNExceptionsSvc";
    TQARNExceptionsSvcProxy(TROMessage& aMessage, TROTransportChannel& aChannel)
        : TROBaseProxy(aMessage, aChannel, QString::fromLatin1(kInterface))
    {}

    // True when the server accepted the report; false with the server's error text. Transport
    // failures raise ERemoteTransportError, server faults ERemoteServerError.
    bool UploadException(const TQARNExceptionInfo& aException, QString& aErrorMsg);
};

struct CoQARNExceptionsSvc {
    static std::unique_ptr<TQARNExceptionsSvcProxy> Create(TROMessage& aMessage, TROTransportChannel& aChannel)
    {
        return std::make_unique<TQARNExceptionsSvcProxy>(aMessage, aChannel);
    }
};

// Record <-> wire form (the server side of the tests reads it back the same way).
QJsonObject ExceptionInfoToWire(const TQARNExceptionInfo& aInfo);
TQARNExceptionInfo ExceptionInfoFromWire(const QJsonObject& aObject);

} // namespace qarn::remote
