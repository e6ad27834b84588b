// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizMerge.h"

#include "CodePage.h"

#include <algorithm>

namespace {

bool sameShape(const std::vector<QuizList>& a, const std::vector<QuizList>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].cards.size() != b[i].cards.size())
            return false;
    return true;
}

bool sameContent(const Card& a, const Card& b)
{
    return a.intColorA == b.intColorA && a.intColorB == b.intColorB && a.varQuestion == b.varQuestion &&
           a.varAnswer == b.varAnswer;
}

// Names as the file stores them, in the code page.
bool sameName(const QString& a, const QString& b)
{
    return a == b || CodePage::fromUnicode(a) == CodePage::fromUnicode(b);
}

// Equal as files: the info card keeps no marks in the file.
bool sameLists(const std::vector<QuizList>& a, const std::vector<QuizList>& b)
{
    if (!sameShape(a, b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!sameName(a[i].strListName, b[i].strListName))
            return false;
        for (size_t j = 0; j < a[i].cards.size(); ++j) {
            const Card& x = a[i].cards[j];
            const Card& y = b[i].cards[j];
            if (!sameContent(x, y) || (j >= 1 && x.strMistakes.bytes != y.strMistakes.bytes))
                return false;
        }
    }
    return true;
}

char markAt(const QByteArray& m, qsizetype k)
{
    return k < m.size() ? m[k] : 'N';
}

// Per student slot: a slot that this machine changed keeps this machine's
// mark, any other slot takes the file's. A mark cleared here on purpose is a
// change like any other, so it stays cleared.
QByteArray mergeMarks(const QByteArray& base, const QByteArray& mine, const QByteArray& theirs)
{
    if (mine == base)
        return theirs;
    if (theirs == base || theirs == mine)
        return mine;
    const qsizetype n = std::max({base.size(), mine.size(), theirs.size()});
    QByteArray out(n, 'N');
    for (qsizetype k = 0; k < n; ++k)
        out[k] = markAt(mine, k) != markAt(base, k) ? markAt(mine, k) : markAt(theirs, k);
    return out;
}

} // namespace

MergeOutcome mergeQuiz(const std::vector<QuizList>& baseLists, QuizDocument& mine, const QuizDocument& theirs)
{
    if (sameLists(theirs.lists, baseLists))
        return MergeOutcome::Merged; // nothing happened elsewhere: mine is the result
    if (sameLists(mine.lists, baseLists)) {
        mine.lists = theirs.lists;
        return MergeOutcome::Merged;
    }
    if (sameLists(mine.lists, theirs.lists))
        return MergeOutcome::Merged;
    // Both sides changed. Cards added or deleted on either side shift every
    // index after them, so pairing cards by index would pair the wrong ones.
    if (!sameShape(baseLists, mine.lists) || !sameShape(baseLists, theirs.lists))
        return MergeOutcome::Conflict;

    // Decide every name and card first, so a conflict anywhere leaves mine
    // untouched.
    std::vector<QuizList> out = mine.lists;
    for (size_t i = 0; i < out.size(); ++i) {
        const QuizList& b = baseLists[i];
        const QuizList& t = theirs.lists[i];
        QuizList& m = out[i];
        if (sameName(m.strListName, b.strListName))
            m.strListName = t.strListName;
        else if (!sameName(t.strListName, b.strListName) && !sameName(t.strListName, m.strListName))
            return MergeOutcome::Conflict;
        for (size_t j = 0; j < m.cards.size(); ++j) {
            Card& mc = m.cards[j];
            const Card& bc = b.cards[j];
            const Card& tc = t.cards[j];
            if (sameContent(mc, bc)) {
                mc.varQuestion = tc.varQuestion;
                mc.varAnswer = tc.varAnswer;
                mc.intColorA = tc.intColorA;
                mc.intColorB = tc.intColorB;
            } else if (!sameContent(tc, bc) && !sameContent(tc, mc)) {
                return MergeOutcome::Conflict;
            }
            // The info card keeps no marks in the file.
            if (j >= 1)
                mc.strMistakes.bytes =
                    mergeMarks(bc.strMistakes.bytes, mc.strMistakes.bytes, tc.strMistakes.bytes);
        }
    }
    mine.lists = std::move(out);
    return MergeOutcome::Merged;
}
