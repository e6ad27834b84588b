// SPDX-License-Identifier: GPL-3.0-or-later
// Fields and the other destinations whose text is not shown.
#include "RtfReading.h"

namespace rtf::reading {

// Destinations whose content is never shown. Those written with \* are
// skipped anyway; these are the ones writers leave unmarked.
constexpr const char* kHiddenDestinations[] = {"stylesheet",
                                               "info",
                                               "pict",
                                               "object",
                                               "header",
                                               "headerl",
                                               "headerr",
                                               "headerf",
                                               "footer",
                                               "footerl",
                                               "footerr",
                                               "footerf",
                                               "footnote",
                                               "pntext",
                                               "listtable",
                                               "listoverridetable",
                                               "revtbl",
                                               "rsidtbl",
                                               "generator",
                                               "xmlnsfile",
                                               "themedata",
                                               "colorschememapping",
                                               "latentstyles",
                                               "datastore",
                                               "filetbl",
                                               "fldinst",
                                               "annotation",
                                               "atnid",
                                               "atnauthor",
                                               "bkmkstart",
                                               "bkmkend",
                                               "comment",
                                               "doccomm",
                                               "author",
                                               "title",
                                               "subject",
                                               "keywords",
                                               "operator",
                                               "company",
                                               "xe",
                                               "tc",
                                               "txe",
                                               "rxe",
                                               "nonshppict",
                                               "shp",
                                               "shpinst",
                                               "sp",
                                               "sn",
                                               "sv",
                                               "userprops",
                                               "docvar",
                                               "pgdsctbl",
                                               "ftnsep",
                                               "ftnsepc",
                                               "ftncn",
                                               "aftnsep",
                                               "aftnsepc",
                                               "aftncn",
                                               "pnseclvl",
                                               "template",
                                               "falt",
                                               "panose",
                                               "objdata",
                                               "fchars",
                                               "lchars",
                                               "protusertbl",
                                               "listpicture",
                                               "do",
                                               "mmathPr",
                                               "defchp",
                                               "defpap",
                                               "passwordhash",
                                               "wgrffmtfilter",
                                               "pnprev",
                                               "pntxta",
                                               "pntxtb",
                                               "fname"};

// Decides what becomes of the group whose \* word this is. word() calls it in place of the table
// lookup, so a word the tables know has no action of its own when starred: \*\pict ends in the
// last branch and is skipped. Only the state of the current group changes, and groups opened
// inside it copy the result.
void Reader::starredDestination(const Token& t)
{
    State& s = st();
    // Numbering is taken up only from shown text. In any other destination \*\pn falls through to
    // the last branch, so a \pn group inside a skipped one cannot bring its content back.
    if (t.is("pn") && s.dest == Dest::Text) {
        s.dest = Dest::Pn;
        // Bullets are the start value for a \pn group that names no style. In {\*\pn\pndec} the
        // style is first disc, numberingStyle() makes it decimal, and closeGroup() hands decimal
        // to the paragraph around the group.
        m_pnStyle = QTextListFormat::ListDisc;
    } else if (t.is("fldrslt")) {
        // Some writers mark the field result ignorable; it is still
        // the text the field shows, and we know the destination.
    } else if (t.is("shppict")) {
        // The picture in a form we read; its twin in \nonshppict
        // (an older form) is skipped.
    } else {
        // Skip lasts until the group closes. In {\field{\*\fldinst X}{\fldrslt Y}} X is passed
        // over, and the second group starts again from the state of the field, not from that of
        // its skipped neighbour.
        s.dest = Dest::Skip;
    }
}

// Adds the hidden words to a destination's table, so that they are recognised there without \*.
// The picture table needs them too: a group inside \pict inherits the Pict destination, and
// pictureHex() takes the letters a to f in any text as digits, so "face" would add two bytes to
// the image. The entry for pict itself makes a picture nested in a picture skipped while the outer
// one goes on.
void Reader::skipHiddenDestinations(Table& t)
{
    // The destination travels as the action's int argument, so one method serves every word in the
    // list, and destination() casts it back.
    for (const char* d : kHiddenDestinations)
        t.emplace(d, Action{&Reader::destination, int(Dest::Skip)});
}

// Switches the current group, from this word on, to the destination in d. In {\rtf1{\info{\title
// T}}Hi} the word \info sets Skip, the inner group copies it so that word() ignores \title, and
// the two closing braces restore the outer state before Hi. The change lasts as long as the group,
// so a word standing directly in the outer group holds to the end of the input.
void Reader::destination(int d, const Token&)
{
    st().dest = Dest(d);
    // Each table starts without a current entry: -1 is no font number, and the colour flag is
    // cleared likewise, so nothing left from an earlier table counts towards the first entry of
    // this one. This runs at the table's own word only; the groups inside it inherit the
    // destination without coming here.
    if (Dest(d) == Dest::FontTable)
        m_fontNumber = -1;
    else if (Dest(d) == Dest::ColourTable)
        m_colourSet = false;
}

} // namespace rtf::reading
