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

QByteArray storedName(const QuizList& l)
{
    return CodePage::fromUnicode(l.strListName);
}

// The cards' texts and colours agree, marks aside.
bool sameCardsContent(const QuizList& a, const QuizList& b)
{
    if (a.cards.size() != b.cards.size())
        return false;
    for (size_t j = 0; j < a.cards.size(); ++j)
        if (!sameContent(a.cards[j], b.cards[j]))
            return false;
    return true;
}

// Equal as the file stores them: name, cards and marks.
bool sameList(const QuizList& a, const QuizList& b)
{
    return sameName(a.strListName, b.strListName) && sameLists({a}, {b});
}

// Which base list each list of a side descends from (-1: added there).
// Lists carry no identity in the file, so one is found in three steps: the
// same name as stored (a list kept, its cards perhaps edited), then the same
// cards under another name (a rename), then the same place and number of
// cards (a rename with edits). What is left was added on that side; a base
// list that nothing matched was removed there.
std::vector<int> matchToBase(const std::vector<QuizList>& base, const std::vector<QuizList>& side)
{
    std::vector<int> to(side.size(), -1);
    std::vector<bool> taken(base.size(), false);
    auto claim = [&](size_t s, size_t b) {
        to[s] = int(b);
        taken[b] = true;
    };
    std::vector<QByteArray> baseNames;
    for (const QuizList& l : base)
        baseNames.push_back(storedName(l));
    for (size_t s = 0; s < side.size(); ++s) {
        const QByteArray name = storedName(side[s]);
        // The same place first, where names repeat.
        if (s < base.size() && !taken[s] && baseNames[s] == name) {
            claim(s, s);
            continue;
        }
        for (size_t b = 0; b < base.size(); ++b)
            if (!taken[b] && baseNames[b] == name) {
                claim(s, b);
                break;
            }
    }
    for (size_t s = 0; s < side.size(); ++s)
        for (size_t b = 0; to[s] < 0 && b < base.size(); ++b)
            if (!taken[b] && sameCardsContent(side[s], base[b]))
                claim(s, b);
    for (size_t s = 0; s < side.size(); ++s)
        if (to[s] < 0 && s < base.size() && !taken[s] && side[s].cards.size() == base[s].cards.size())
            claim(s, s);
    return to;
}

// Three-way merge of one list; false on a conflict.
bool mergeList(const QuizList& b, const QuizList& m, const QuizList& t, QuizList& out)
{
    out = m;
    if (sameName(m.strListName, b.strListName))
        out.strListName = t.strListName;
    else if (!sameName(t.strListName, b.strListName) && !sameName(t.strListName, m.strListName))
        return false;
    const size_t n = b.cards.size();
    // Cards are paired by place, which holds while both sides keep the base's
    // cards where they were; cards appended on one side come along.
    if (m.cards.size() < n || t.cards.size() < n) {
        // Cards deleted on one side: only a list the other left alone follows.
        if (sameList(m, b))
            out = t;
        return sameList(m, b) || sameList(t, b);
    }
    if (m.cards.size() > n && t.cards.size() > n) {
        if (m.cards.size() != t.cards.size())
            return false;
        for (size_t j = n; j < m.cards.size(); ++j)
            if (!sameContent(m.cards[j], t.cards[j]) ||
                m.cards[j].strMistakes.bytes != t.cards[j].strMistakes.bytes)
                return false;
    }
    out.cards.resize(std::max(m.cards.size(), t.cards.size()));
    for (size_t j = n; j < t.cards.size() && j >= m.cards.size(); ++j)
        out.cards[j] = t.cards[j];
    for (size_t j = 0; j < n; ++j) {
        Card& mc = out.cards[j];
        const Card& bc = b.cards[j];
        const Card& tc = t.cards[j];
        if (sameContent(mc, bc)) {
            mc.varQuestion = tc.varQuestion;
            mc.varAnswer = tc.varAnswer;
            mc.intColorA = tc.intColorA;
            mc.intColorB = tc.intColorB;
        } else if (!sameContent(tc, bc) && !sameContent(tc, mc)) {
            return false;
        }
        // The info card keeps no marks in the file.
        if (j >= 1)
            mc.strMistakes.bytes =
                mergeMarks(bc.strMistakes.bytes, mc.strMistakes.bytes, tc.strMistakes.bytes);
    }
    return true;
}
} // namespace

MergeOutcome mergeQuiz(const std::vector<QuizList>& baseLists, QuizDocument& mine, const QuizDocument& theirs,
                       bool* tookTheirs)
{
    bool scratch = false;
    bool& took = tookTheirs ? *tookTheirs : scratch;
    took = false;
    if (sameLists(theirs.lists, baseLists))
        return MergeOutcome::Merged; // nothing happened elsewhere: mine is the result
    took = true;
    if (sameLists(mine.lists, baseLists)) {
        // The list chosen here stays chosen where it went.
        const int selected = matchingList(baseLists, mine.lists, mine.intList, theirs.lists);
        mine.lists = theirs.lists;
        if (selected >= 0) {
            mine.intList = int16_t(selected);
        } else {
            mine.intList = 0;
            mine.boolListSelected = false;
        }
        return MergeOutcome::Merged;
    }
    if (sameLists(mine.lists, theirs.lists))
        return MergeOutcome::Merged;
    // Both sides changed: list by list.
    const std::vector<int> mineFrom = matchToBase(baseLists, mine.lists);
    const std::vector<int> theirsFrom = matchToBase(baseLists, theirs.lists);
    std::vector<int> mineOf(baseLists.size(), -1);
    for (size_t i = 0; i < mineFrom.size(); ++i)
        if (mineFrom[i] >= 0)
            mineOf[size_t(mineFrom[i])] = int(i);
    std::vector<bool> inTheirs(baseLists.size(), false);
    for (int b : theirsFrom)
        if (b >= 0)
            inTheirs[size_t(b)] = true;
    // A list removed on one side goes when the other left it as it was.
    for (size_t b = 0; b < baseLists.size(); ++b) {
        if (mineOf[b] >= 0 && !inTheirs[b] && !sameList(mine.lists[size_t(mineOf[b])], baseLists[b]))
            return MergeOutcome::Conflict;
    }
    for (size_t i = 0; i < theirsFrom.size(); ++i) {
        const int b = theirsFrom[i];
        if (b >= 0 && mineOf[size_t(b)] < 0 && !sameList(theirs.lists[i], baseLists[size_t(b)]))
            return MergeOutcome::Conflict;
    }

    // The file's order, with the lists added here after them. Decided in
    // full before mine changes, so a conflict anywhere leaves mine untouched.
    std::vector<QuizList> out;
    std::vector<int> cameFromMine; // for each result list, its index in mine (-1: theirs alone)
    for (size_t i = 0; i < theirs.lists.size(); ++i) {
        const int b = theirsFrom[i];
        if (b < 0) {
            out.push_back(theirs.lists[i]);
            cameFromMine.push_back(-1);
            continue;
        }
        const int m = mineOf[size_t(b)];
        if (m < 0)
            continue; // removed here
        QuizList merged;
        if (!mergeList(baseLists[size_t(b)], mine.lists[size_t(m)], theirs.lists[i], merged))
            return MergeOutcome::Conflict;
        out.push_back(std::move(merged));
        cameFromMine.push_back(m);
    }
    for (size_t i = 0; i < mine.lists.size(); ++i) {
        if (mineFrom[i] >= 0)
            continue;
        // The same list added on both sides is one list; two different
        // lists of one name cannot both stay.
        bool same = false;
        for (size_t k = 0; k < out.size(); ++k) {
            if (storedName(out[k]) != storedName(mine.lists[i]))
                continue;
            if (cameFromMine[k] >= 0 || !sameList(out[k], mine.lists[i]))
                return MergeOutcome::Conflict;
            cameFromMine[k] = int(i);
            same = true;
        }
        if (!same) {
            out.push_back(mine.lists[i]);
            cameFromMine.push_back(int(i));
        }
    }
    // Names must stay apart, and the file holds at most so many lists.
    if (out.empty() || out.size() > size_t(kMaxListIndex) + 1)
        return MergeOutcome::Conflict;
    for (size_t a = 0; a < out.size(); ++a)
        for (size_t c = a + 1; c < out.size(); ++c)
            if (storedName(out[a]) == storedName(out[c]))
                return MergeOutcome::Conflict;

    // The list chosen here stays chosen where it went.
    int selected = -1;
    for (size_t k = 0; k < out.size(); ++k)
        if (cameFromMine[k] == int(mine.intList))
            selected = int(k);
    mine.lists = std::move(out);
    if (selected >= 0) {
        mine.intList = int16_t(selected);
    } else {
        mine.intList = 0;
        mine.boolListSelected = false;
    }
    return MergeOutcome::Merged;
}

bool sameShownContent(const std::vector<QuizList>& a, const std::vector<QuizList>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameName(a[i].strListName, b[i].strListName) || !sameCardsContent(a[i], b[i]))
            return false;
    return true;
}

int matchingList(const std::vector<QuizList>& base, const std::vector<QuizList>& from, int at,
                 const std::vector<QuizList>& to)
{
    if (at < 0 || size_t(at) >= from.size())
        return -1;
    const int b = matchToBase(base, from)[size_t(at)];
    if (b < 0) {
        // Added on that side: only its name can find it.
        const QByteArray name = storedName(from[size_t(at)]);
        for (size_t i = 0; i < to.size(); ++i)
            if (storedName(to[i]) == name)
                return int(i);
        return -1;
    }
    const std::vector<int> toBase = matchToBase(base, to);
    for (size_t i = 0; i < toBase.size(); ++i)
        if (toBase[i] == b)
            return int(i);
    return -1;
}
