#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes help/HelpTexts.cpp: every block of the built-in help marked for the
# catalog, as HelpTranslation.cpp finds them. Run it after editing the help:
#   python3 help/help_texts.py resources/help/cramdeck.hlp help/HelpTexts.cpp
import re
import sys

BLOCK = re.compile(r"<(h1|h2|h3|p|li|td|th|title)\b([^>]*)>(.*?)</\1\s*>", re.S | re.I)
NOISE = re.compile(r"<[^>]*>|&[a-z]+;|Cramdeck")
WORD = re.compile(r"[A-Za-z]{3}")


def blocks(html):
    for m in BLOCK.finditer(html):
        key = " ".join(m.group(3).split())
        if WORD.search(NOISE.sub("", key)):
            yield key


def quoted(text):
    return text.replace("\\", "\\\\").replace('"', '\\"')


def main(help_file, out_file):
    with open(help_file, encoding="utf-8") as f:
        keys = list(blocks(f.read()))
    lines = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// The blocks of the built-in help, marked for the catalog. Made from",
        "// resources/help/cramdeck.hlp by help/help_texts.py; a test fails when the two",
        "// drift apart.",
        '#include "HelpTranslation.h"',
        "",
        "#include <QCoreApplication>",
        "",
        "namespace helpText {",
        "",
        "QStringList markedBlocks()",
        "{",
        "    // clang-format off",
        "    static const char* const texts[] = {",
    ]
    lines += ['        QT_TRANSLATE_NOOP("CramdeckHelp", "%s"),' % quoted(k) for k in keys]
    lines += [
        "    };",
        "    // clang-format on",
        "    QStringList out;",
        "    for (const char* t : texts)",
        "        out << QString::fromUtf8(t);",
        "    return out;",
        "}",
        "",
        "} // namespace helpText",
    ]
    with open(out_file, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
