// SPDX-License-Identifier: GPL-3.0-or-later
#include "Roster.h"

#include "SettingsFile.h"

NameCheck checkNewStudentName(const QString& name, const StudentRoster& roster)
{
    if (name.isEmpty())
        return NameCheck::Empty;
    if (StudentRoster::isOpen(name))
        return NameCheck::ReservedOpen;
    for (const QString& s : roster.strStudent)
        if (s == name)
            return NameCheck::Duplicate;
    // A longer name would make the whole settings file unreadable at the
    // next start.
    if (name.size() > kMaxSettingsTextLength)
        return NameCheck::TooLong;
    // The roster reaches the settings file at Quit, which stores texts
    // between double quotes in the 8-bit code page.
    if (!isStorableSettingsText(name))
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
