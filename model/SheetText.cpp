// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetText.h"

namespace SheetText {

// Returns the untranslated text for the caller to translate, whereas forCards returns its message
// already translated.
const char* forSheet(SheetReader::Status status)
{
    switch (status) {
    case SheetReader::Status::CannotOpen:
        return kCannotOpen;
    case SheetReader::Status::Unreadable:
        return kUnreadable;
    case SheetReader::Status::NotASheet:
    case SheetReader::Status::Ok:
        break;
    }
    return kNotASheet;
}

QString forCards(const CardImport::Cards& cards)
{
    // Only TooLong fills in a row number; any other status gets the line about no cards.
    if (cards.status == CardImport::Status::TooLong)
        return Msg::tr(kTooLong).arg(cards.tooLongRow);
    return Msg::tr(kNoCards);
}

} // namespace SheetText
