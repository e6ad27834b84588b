// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <optional>

// The options password is kept only as a salted Argon2id hash in libsodium's
// printable form ("$argon2id$v=19$m=...", no double quote).
inline constexpr int kMaxPasswordLength = 15;

// The stored form of text, or an empty optional when hashing failed (the
// caller then keeps what it had, so a password never falls away silently).
std::optional<QString> hashPassword(const QString& text);
// Whether text is the password behind stored; with nothing stored only the
// empty text matches.
bool passwordMatches(const QString& text, const QString& stored);

// The lock of one opening of the Options window.
class PasswordLock {
public:
    // What a change of the password box asks the window to do.
    struct Step {
        std::optional<bool> advancedEnabled; // set: call setAdvancedFeatures with it
    };

    // At each opening: a stored password is in force until it is typed.
    void open(const QString& stored);
    // A change of the box; may store a new hash in strPassword.
    Step change(const QString& box, QString& strPassword);
    // Whether the notice that a new password comes into force is due now: a
    // password is pending and the notice has not been shown in this opening.
    // True once; the window asks when the teacher leaves the box or presses
    // Done, never in the middle of typing, so no keystroke goes astray.
    bool takeNotice(const QString& strPassword);
    // Delete Password after the old one was given.
    void deletePassword(QString& strPassword);

    bool boolIsPassword() const { return m_isPassword; }
    bool boolPassOnce() const { return m_passOnce; }

private:
    bool m_isPassword = false;
    bool m_passOnce = false;
};
