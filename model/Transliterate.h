#pragma once
#include <QString>

// Text made fit for the quiz file's code page (Windows-1252) while staying
// readable: what the code page has is kept ("Wörter", "ß", "Ø"), a letter
// with a mark it lacks loses the mark ("Ż" as "Z", "ă" as "a"), a few Latin
// letters without a decomposition are spelled with their base ("Ł" as "L",
// "đ" as "d"), Cyrillic and Greek are written in Latin letters (Ukrainian
// and Russian by their national systems, "Олександр" as "Oleksandr"; Greek
// by ELOT 743), and anything else becomes "?".
QString toWindows1252Readable(const QString& text);
