// SPDX-License-Identifier: GPL-3.0-or-later
#include "RtfTokenizer.h"

#include <cstring>

namespace rtf {

namespace {
// Longer control words do not exist; the cap keeps a run of letters from
// becoming one huge token.
constexpr int kMaxWordLength = 32;

// Cuts RTF bytes into tokens, one for each call of Tokenizer::next(): braces, text runs, control
// words with an optional number, hex bytes, symbols and \bin data. The position only moves
// forward, and line ends between tokens are passed over. Text and binary tokens point into the
// input instead of copying it, so the input must stay alive and unchanged while they are in use.
bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Gives -1 for anything but a hex digit, which ends the digit loop in next().
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

bool Token::is(const char* word) const
{
    // Token data has no terminating null, so the lengths must match before the bytes are compared;
    // "f" does not match "fs".
    const auto n = std::strlen(word);
    return kind == Word && size_t(size) == n && std::memcmp(data, word, n) == 0;
}

Tokenizer::Tokenizer(const QByteArray& bytes) : m_data(bytes.constData()), m_size(bytes.size()) {}

Token Tokenizer::next()
{
    Token t;
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == '\r' || c == '\n') {
            // Line ends in RTF are layout of the file, never text.
            ++m_pos;
            continue;
        }
        if (c == '{') {
            ++m_pos;
            t.kind = Token::GroupOpen;
            return t;
        }
        if (c == '}') {
            ++m_pos;
            t.kind = Token::GroupClose;
            return t;
        }
        if (c != '\\') {
            const qsizetype start = m_pos;
            while (m_pos < m_size) {
                const char d = m_data[m_pos];
                // A line end also ends the run, so text wrapped over two lines comes as two
                // tokens.
                if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n')
                    break;
                ++m_pos;
            }
            t.kind = Token::Text;
            t.data = m_data + start;
            t.size = int(m_pos - start);
            return t;
        }
        // A backslash.
        ++m_pos;
        if (m_pos >= m_size)
            return t; // a lone backslash at the very end
        const char s = m_data[m_pos];
        if (isLetter(s)) {
            const qsizetype start = m_pos;
            while (m_pos < m_size && isLetter(m_data[m_pos]) && m_pos - start < kMaxWordLength)
                ++m_pos;
            // Letters beyond the cap belong to no word: drop them.
            while (m_pos < m_size && isLetter(m_data[m_pos]))
                ++m_pos;
            t.kind = Token::Word;
            t.data = m_data + start;
            // m_pos is already past the dropped letters, so the size is capped again: 40 letters
            // give a token of the first 32.
            t.size = int(std::min<qsizetype>(m_pos - start, kMaxWordLength));
            bool negative = false;
            // A hyphen belongs to the word only when a digit follows; otherwise it stays in the
            // input as text.
            if (m_pos < m_size && m_data[m_pos] == '-' && m_pos + 1 < m_size && isDigit(m_data[m_pos + 1])) {
                negative = true;
                ++m_pos;
            }
            if (m_pos < m_size && isDigit(m_data[m_pos])) {
                int64_t v = 0;
                while (m_pos < m_size && isDigit(m_data[m_pos])) {
                    // Stops growing v before it can overflow 64 bits, while the remaining digits
                    // are still consumed. The clamp below then applies: 99999999999 becomes
                    // INT32_MAX.
                    if (v < (int64_t(1) << 40))
                        v = v * 10 + (m_data[m_pos] - '0');
                    ++m_pos;
                }
                if (negative)
                    v = -v;
                if (v > INT32_MAX)
                    v = INT32_MAX;
                if (v < INT32_MIN)
                    v = INT32_MIN;
                t.param = int32_t(v);
                t.hasParam = true;
            }
            // Exactly one space is the word's delimiter.
            if (m_pos < m_size && m_data[m_pos] == ' ')
                ++m_pos;
            // The data starts right after the delimiter and is taken whole, so braces and
            // backslashes in it are not read as RTF.
            if (t.hasParam && t.size == 3 && std::memcmp(t.data, "bin", 3) == 0) {
                // A negative length becomes 0, and one past the end is cut: \bin10 with 4 bytes
                // left gives 4.
                const qsizetype n = std::max<qsizetype>(0, std::min<qsizetype>(t.param, m_size - m_pos));
                t.kind = Token::Binary;
                t.data = m_data + m_pos;
                t.size = int(n);
                m_pos += n;
            }
            return t;
        }
        if (s == '\'') {
            ++m_pos;
            int v = 0;
            int digits = 0;
            // Takes one or two digits: \'e9 gives 14 * 16 + 9 = 233, and \'4 before a non-hex
            // character gives 4.
            while (digits < 2 && m_pos < m_size) {
                const int h = hexValue(m_data[m_pos]);
                if (h < 0)
                    break;
                v = v * 16 + h;
                ++m_pos;
                ++digits;
            }
            if (digits == 0)
                continue; // "\'" without hex digits: nothing to show
            t.kind = Token::Hex;
            t.param = v;
            return t;
        }
        // For "\r\n" only the '\r' is consumed here; the next call skips the '\n', so one
        // paragraph results.
        if (s == '\r' || s == '\n') {
            // A backslash before a line end is an old way to write \par.
            ++m_pos;
            t.kind = Token::Word;
            t.data = "par";
            t.size = 3;
            return t;
        }
        ++m_pos;
        // Escaped braces and backslashes arrive here as symbols, so they neither open nor close a
        // group.
        t.kind = Token::Symbol;
        t.param = static_cast<unsigned char>(s);
        return t;
    }
    return t;
}

} // namespace rtf
