// Hashed agent passwords as older versions wrote them (fewer iterations) and crafted ones.
#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

namespace qarn::clients::test {

inline QString HashWithIterations(const QString& password, int iterations, const QByteArray& salt = QByteArray(16, 's'))
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(32, '\0');
    PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations,
                      EVP_sha256(), out.size(), reinterpret_cast<unsigned char*>(out.data()));
    return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(out.toBase64()));
}

// The form of a hash with any count written in it, without computing one.
inline QString CraftedHash(const QString& count)
{
    return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
        .arg(count, QString::fromLatin1(QByteArray(16, 's').toBase64()), QString::fromLatin1(QByteArray(32, 'h').toBase64()));
}

} // namespace qarn::clients::test
