#!/usr/bin/env python3
"""Edits the script templates of data/Dravelin.TS2 as plain files.

  templates.py export PLATFORM_ID|SYSTEM DIR   writes each template as DIR/<name>.tpl
  templates.py import PLATFORM_ID|SYSTEM DIR   replaces that section's templates by DIR/*.tpl
                                               (file order: by name; IDs renumbered from 1)

The definition file keeps its form: Windows-1250, CRLF line ends, one CDATA section per template
value without a final line break. Template files are read and written with LF line ends.
"""
import pathlib
import re
import sys
import uuid

DEFINITIONS = pathlib.Path(__file__).resolve().parent.parent / "data" / "Dravelin.TS2"


def section(text, platform):
    """The span of the <TEMPLATES> element of the platform (or of the SYSTEM section)."""
    if platform == "SYSTEM":
        m = re.search(r"<SYSTEM>\r\n<TEMPLATES>\r\n.*?</TEMPLATES>\r\n</SYSTEM>\r\n", text, re.S)
        if not m:
            at = text.rindex("</SERVERS>")
            return at, at, True
        inner = re.search(r"<TEMPLATES>\r\n.*?</TEMPLATES>\r\n", m.group(0), re.S)
        return m.start() + inner.start(), m.start() + inner.end(), False
    for server in re.finditer(r"<SERVER>\r\n.*?</SERVER>\r\n", text, re.S):
        # the platform's own ID is the first <ID> of the SERVER element (its types have IDs too)
        if re.search(r"<ID>(.*?)</ID>", server.group(0)).group(1) == platform:
            inner = re.search(r"<TEMPLATES>\r\n.*?</TEMPLATES>\r\n", server.group(0), re.S)
            return server.start() + inner.start(), server.start() + inner.end(), False
    sys.exit("no platform with ID %s" % platform)


def templates_of(block):
    for t in re.finditer(r"<TEMPLATE>\r\n(.*?)</TEMPLATE>\r\n", block, re.S):
        name = re.search(r"<NAME>(.*?)</NAME>", t.group(1)).group(1)
        value = re.search(r"<VALUE><!\[CDATA\[(.*?)\]\]></VALUE>", t.group(1), re.S)
        yield name, (value.group(1) if value else "").replace("\r\n", "\n")


def render(name, ident, value, level):
    guid = "{%s}" % str(uuid.uuid5(uuid.NAMESPACE_URL, "dravelin-template:%s:%s" % (level, name))).upper()
    lines = ["<TEMPLATE>", "<NAME>%s</NAME>" % name, "<ID>%d</ID>" % ident, "<GUID>%s</GUID>" % guid,
             "<ENABLED>1</ENABLED>", "<LEVEL>%d</LEVEL>" % level, "<IDPARENT>0</IDPARENT>",
             "<VALUE><![CDATA[%s]]></VALUE>" % value.rstrip("\n").replace("\n", "\r\n"),
             "</TEMPLATE>"]
    return "".join(line + "\r\n" for line in lines)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("export", "import"):
        sys.exit(__doc__)
    verb, platform, folder = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
    text = DEFINITIONS.read_bytes().decode("cp1250")
    start, end, missing = section(text, platform)
    if verb == "export":
        folder.mkdir(parents=True, exist_ok=True)
        for name, value in templates_of(text[start:end]):
            (folder / (name + ".tpl")).write_text(value + "\n", encoding="utf-8")
        return
    level = 0 if platform == "SYSTEM" else 2
    body = "".join(render(f.stem, i + 1, f.read_text(encoding="utf-8"), level)
                   for i, f in enumerate(sorted(folder.glob("*.tpl"))))
    block = "<TEMPLATES>\r\n" + body + "</TEMPLATES>\r\n"
    if missing:
        block = "<SYSTEM>\r\n" + block + "</SYSTEM>\r\n"
    DEFINITIONS.write_bytes((text[:start] + block + text[end:]).encode("cp1250"))


if __name__ == "__main__":
    main()
