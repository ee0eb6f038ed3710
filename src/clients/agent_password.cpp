#include "clients/agent_password.h"

#include "db/db_access.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace qarn::clients {
namespace {

const QString kPrefix = QStringLiteral("$pbkdf2-sha256$");
// The current recommendation for PBKDF2-HMAC-SHA256; older rows hold fewer and are hashed
// again at their next login.
constexpr int kIterations = 600000;
// A stored count above this is not a value this program wrote: a crafted row must not stall the
// login for minutes.
constexpr int kMaxIterations = 2000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(), iterations,
                          EVP_sha256(), out.size(), reinterpret_cast<unsigned char*>(out.data())) != 1)
        throw std::runtime_error("password hashing failed");
    return out;
}

} // namespace

QString HashAgentPassword(const QString& password)
{
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), salt.size()) != 1)
        throw std::runtime_error("no random salt available");
    return kPrefix + QString::number(kIterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(derive(password, salt, kIterations).toBase64());
}

bool IsHashedAgentPassword(const QString& stored)
{
    return stored.startsWith(kPrefix) && stored.mid(kPrefix.size()).split(QLatin1Char('$')).size() == 3;
}

namespace {

// The iteration count of a hashed value; 0 when it is out of range or not a number.
int storedIterations(const QStringList& parts)
{
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    return ok && iterations >= 1 && iterations <= kMaxIterations ? iterations : 0;
}

} // namespace

bool AgentPasswordMatches(const QString& stored, const QString& typed)
{
    if (!IsHashedAgentPassword(stored))
        return stored == typed;
    const QStringList parts = stored.mid(kPrefix.size()).split(QLatin1Char('$'));
    const int iterations = storedIterations(parts);
    if (iterations == 0)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray actual = derive(typed, salt, iterations);
    return expected.size() == actual.size() && CRYPTO_memcmp(expected.constData(), actual.constData(), actual.size()) == 0;
}

bool AgentPasswordNeedsRehash(const QString& stored)
{
    if (stored.isEmpty())
        return false;
    if (!IsHashedAgentPassword(stored))
        return true;
    return storedIterations(stored.mid(kPrefix.size()).split(QLatin1Char('$'))) < kIterations;
}

int AgentPasswordColumnWidth(db::TDBAccess& access, db::TDBTransaction& tx)
{
    auto cur = access.CreateCursor(
        &tx, QStringLiteral(
                 "select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                 "where rf.RDB$RELATION_NAME = 'AGENTINFO' and rf.RDB$FIELD_NAME = 'LOGINPASSWORD'"));
    cur->First();
    const int width = cur->Eof() || cur->Field(0).IsNull() ? 0 : cur->Field(0).AsInteger();
    cur->Close();
    return width;
}

} // namespace qarn::clients
