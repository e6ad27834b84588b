// SPDX-License-Identifier: GPL-3.0-or-later
#include "Roster.h"

#include "SettingsFile.h"
#include "Transliterate.h"

QString storedStudentName(const QString& name)
{
    QString stored = toWindows1252Readable(name);
    // The settings file keeps its texts between double quotes, one a line.
    for (QChar& c : stored) {
        if (c == u'"')
            c = u'\'';
        else if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return stored;
}

QString StudentRoster::shownName(size_t slot) const
{
    const QString& stored = strStudent[slot];
    const QString& real = studentName[slot];
    if (real.isEmpty() || isOpen(stored) || storedStudentName(real) != stored)
        return stored;
    return real;
}

void setStudentName(StudentRoster& roster, int slot, const QString& name)
{
    const QString stored = storedStudentName(name);
    roster.strStudent[size_t(slot)] = stored;
    roster.studentName[size_t(slot)] = stored == name ? QString() : name;
}

NameCheck checkNewStudentName(const QString& name, const StudentRoster& roster)
{
    if (name.isEmpty())
        return NameCheck::Empty;
    const QString stored = storedStudentName(name);
    if (StudentRoster::isOpen(name) || StudentRoster::isOpen(stored))
        return NameCheck::ReservedOpen;
    // Names the settings file would keep alike could not be told apart by
    // another program or an older copy, nor by this one once renamed there.
    for (size_t i = 0; i < roster.strStudent.size(); ++i)
        if (roster.strStudent[i] == stored || roster.shownName(i) == name)
            return NameCheck::Duplicate;
    // A longer name would make the whole settings file unreadable at the
    // next start; the real name, kept beside it, is held to the same length
    // (marks dropped from it could otherwise make it any length).
    if (stored.size() > kMaxSettingsTextLength || name.size() > kMaxSettingsTextLength)
        return NameCheck::TooLong;
    if (!isStorableSettingsText(stored))
        return NameCheck::NotStorable;
    return NameCheck::Accept;
}

QString nameCheckMessage(NameCheck c)
{
    switch (c) {
    case NameCheck::ReservedOpen:
        return Msg::tr(Msg::NameOpen);
    case NameCheck::Duplicate:
        return Msg::tr(Msg::NameTaken);
    case NameCheck::TooLong:
        return Msg::tr(Msg::NameTooLong1) + QLatin1Char('\r') + Msg::tr(Msg::NameTooLong2);
    case NameCheck::NotStorable:
        return Msg::tr(Msg::NameUnstorable1) + QLatin1Char('\r') + Msg::tr(Msg::NameUnstorable2);
    case NameCheck::Accept:
    case NameCheck::Empty:
        break;
    }
    return {};
}

int selectedSlot(int entryIndex, const QString& boxText, const QString& entryText)
{
    if (entryIndex < 0 || boxText != entryText)
        return -1;
    return entryIndex;
}

void resetSlotMarks(QuizDocument& doc, int slot)
{
    for (QuizList& list : doc.lists)
        for (size_t j = 1; j < list.cards.size(); ++j) {
            MistakeMarks& marks = list.cards[j].strMistakes;
            const MistakeMarks before = marks;
            marks.set(slot, false);
            // An unchanged quiz needs no save; a changed one must get one,
            // or the new student inherits the old marks at the next load.
            if (marks != before)
                doc.boolModified = true;
        }
}
