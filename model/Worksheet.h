// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "MsgText.h"
#include <memory>

class QTextDocument;
struct QuizDocument;

// A printable worksheet of one list: the list name and the quiz file as a
// heading, then the question cards.
namespace Worksheet {

enum class Kind {
    Table,     // questions and answers side by side
    AnswerKey, // questions with room to write, the answers on a last page
};

inline constexpr char kAnswerKeyTitle[] = QT_TRANSLATE_NOOP("Cramdeck", "Answer Key");

// Card sides keep their own formatting; plain-text sides are shown as text.
std::unique_ptr<QTextDocument> build(const QuizDocument& doc, int list, Kind kind);

} // namespace Worksheet
