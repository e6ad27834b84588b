// SPDX-License-Identifier: GPL-3.0-or-later
#include "Password.h"

#include <sodium.h>

namespace {
// One check runs at every keystroke of the password box: these limits keep
// it near 20 ms while staying a memory-hard hash.
constexpr unsigned long long kOpsLimit = 2;
// In bytes, 16 MiB. The hash string carries its own limits, so changing these affects new hashes
// only and stored ones still verify.
constexpr size_t kMemLimit = 16u * 1024u * 1024u;

bool sodiumReady()
{
    // sodium_init gives 1 when the library was already initialized, which is no failure. The
    // result is kept, a failure included.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

std::optional<QString> hashPassword(const QString& text)
{
    if (!sodiumReady())
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, utf8.constData(), size_t(utf8.size()), kOpsLimit, kMemLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    // The string holds a random salt, so hashing one text twice gives different results; compare
    // through passwordMatches, not with ==.
    return QString::fromLatin1(out);
}

bool passwordMatches(const QString& text, const QString& stored)
{
    if (stored.isEmpty())
        return text.isEmpty();
    if (!sodiumReady())
        return false;
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(), size_t(utf8.size())) == 0;
}

void PasswordLock::open(const QString& stored)
{
    m_isPassword = !stored.isEmpty();
    m_passOnce = false;
}

PasswordLock::Step PasswordLock::change(const QString& box, QString& strPassword)
{
    Step step;
    // m_isPassword is fixed by open(), not by what is typed. Without a password at opening, each
    // keystroke stores a new hash: typing "ab" stores that of "a", then that of "ab".
    if (m_isPassword) {
        step.advancedEnabled = passwordMatches(box, strPassword);
        return step;
    }
    if (box.isEmpty()) {
        strPassword.clear();
    } else if (const std::optional<QString> h = hashPassword(box)) {
        strPassword = *h;
    }
    return step;
}

bool PasswordLock::takeNotice(const QString& strPassword)
{
    if (m_isPassword || m_passOnce || strPassword.isEmpty())
        return false;
    m_passOnce = true;
    return true;
}

void PasswordLock::deletePassword(QString& strPassword)
{
    // With the flag cleared too, the next change() sets a password instead of testing one.
    strPassword.clear();
    m_isPassword = false;
}
