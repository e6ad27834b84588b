// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>

#include <cstdint>

// Splits RTF bytes into groups, control words, control symbols and text.
// It never fails: every byte sequence gives a finite series of tokens that
// ends with End, so malformed input cannot hang the reader.
namespace rtf {

struct Token {
    enum Kind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text, Binary };
    Kind kind = End;
    // Word: the control word's letters. Text, Binary: the bytes of the run.
    // Both point into the tokenizer's input and stay valid with it.
    const char* data = nullptr;
    int size = 0;
    // Word: the parameter (absurd values are clamped into 32 bits).
    // Symbol: the symbol character. Hex: the byte value.
    int32_t param = 0;
    bool hasParam = false;

    bool is(const char* word) const;
};

class Tokenizer {
public:
    explicit Tokenizer(const QByteArray& bytes);
    Token next();
    // The offset just past the last token given.
    qsizetype position() const { return m_pos; }

private:
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
};

} // namespace rtf
