// The one-way form of agent passwords: PBKDF2-HMAC-SHA256 with a random salt, written as
// "$pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64). Older rows hold the password as typed.
#pragma once

#include <QString>

namespace qarn::db {
class TDBAccess;
class TDBTransaction;
} // namespace qarn::db

namespace qarn::clients {

// Length of every hashed value (the stored column must hold it).
constexpr int kHashedAgentPasswordLength = 91;

// A fresh salted hash of the password.
QString HashAgentPassword(const QString& password);
// True when the stored value is in the hashed form.
bool IsHashedAgentPassword(const QString& stored);
// A hashed value is checked against the typed password; any other value must equal it exactly.
// A hashed value with an iteration count this program never writes matches nothing.
bool AgentPasswordMatches(const QString& stored, const QString& typed);
// True when a non-empty stored value is not hashed, or hashed with fewer iterations than new
// hashes get: after a successful login it is replaced by a fresh hash.
bool AgentPasswordNeedsRehash(const QString& stored);
// Characters the AgentInfo.LoginPassword column holds; older schemas keep it too narrow for
// the hashed form.
int AgentPasswordColumnWidth(db::TDBAccess& access, db::TDBTransaction& tx);

} // namespace qarn::clients
