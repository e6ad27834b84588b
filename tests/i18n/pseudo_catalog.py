#!/usr/bin/env python3
# Makes a pseudo-translation of a catalog: every text becomes "[!text!]", so
# a window test can tell a translated text from one left in English. Access
# keys and placeholders stay as they are, inside the brackets.
import sys
import xml.etree.ElementTree as ET


def pseudo(text):
    return "[!" + (text or "") + "!]"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
