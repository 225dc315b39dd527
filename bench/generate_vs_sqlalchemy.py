#!/usr/bin/python3
"""End-to-end `dravelin generate` against SQLAlchemy's DDL compile of the same schema.

    /usr/bin/python3 bench/generate_vs_sqlalchemy.py BUILD_DIR [ENTITIES ...]

(the system Python, which has the python3-sqlalchemy package; sizes 1000 10000 40000 by default)

For each size, build/bench/write_large_model writes the large benchmark model on PostgreSQL (ID 30)
as a binary model file with every kind of statement switched on. One run of `dravelin generate`
gives the script; its tables (columns, types, defaults, NOT NULL, checks, primary and alternate
keys), indexes and foreign keys become SQLAlchemy MetaData (not timed). Then five paired runs,
each timing
  - dravelin: the whole process `dravelin generate MODEL -o FILE --force` (binary model read, the
    default model check on, its findings not stopping the run, the script written), wall time;
  - SQLAlchemy: compiling, for the PostgreSQL dialect, DROP TABLE IF EXISTS and CREATE TABLE of
    every table, DROP INDEX IF EXISTS and CREATE INDEX of every index and ALTER TABLE ADD
    CONSTRAINT of every foreign key (fewer statements than dravelin writes: no triggers, views,
    procedures, domains or security), in process, wall time.
It prints each pair, the median of the ratios SQLAlchemy / dravelin, and the time per table.
"""
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import sqlalchemy as sa
from sqlalchemy.dialects import postgresql
from sqlalchemy.schema import AddConstraint, CreateIndex, CreateTable, DropIndex, DropTable

PAIRS = 5
TYPES = {
    "integer": sa.Integer, "int": sa.Integer, "smallint": sa.SmallInteger,
    "bigint": sa.BigInteger, "date": sa.Date, "timestamp": sa.DateTime, "text": sa.Text,
    "boolean": sa.Boolean, "real": sa.REAL, "double precision": sa.Float,
}


def column_type(text):
    m = re.fullmatch(r"(\w+(?: \w+)?)(?:\((\d+)(?:,\s*(\d+))?\))?", text.strip())
    if not m:
        return sa.Text()
    name, a, b = m.group(1).lower(), m.group(2), m.group(3)
    if name in ("varchar", "character varying"):
        return sa.String(int(a) if a else None)
    if name in ("char", "character"):
        return sa.CHAR(int(a) if a else None)
    if name in ("decimal", "numeric"):
        return sa.Numeric(int(a) if a else None, int(b) if b else None)
    return TYPES.get(name, sa.Text)()


COLUMN = re.compile(r"^(\w+) (.+?)(?: default (.+?))?( not null)?"
                    r"(?: constraint (\w+) check \((.*)\))?$")


def schema_of(script):
    """The tables, indexes and foreign keys of a generated PostgreSQL script as MetaData."""
    md = sa.MetaData()
    tables, fks = {}, []
    for m in re.finditer(r"^create table (\w+) \(\n(.*?)\n\);", script, re.M | re.S):
        name, body = m.group(1), m.group(2)
        items = []
        for line in body.split("\n"):
            line = line.strip().rstrip(",")
            c = re.match(r"constraint (\w+) (primary key|unique) \((.*)\)", line)
            if c:
                cols = [x.strip() for x in c.group(3).split(",")]
                items.append((sa.PrimaryKeyConstraint if c.group(2) == "primary key"
                              else sa.UniqueConstraint)(*cols, name=c.group(1)))
                continue
            c = COLUMN.match(line)
            if not c:
                continue
            args = []
            if c.group(5):
                args.append(sa.CheckConstraint(c.group(6), name=c.group(5)))
            default = sa.text(c.group(3)) if c.group(3) else None
            items.append(sa.Column(c.group(1), column_type(c.group(2)), *args,
                                   nullable=not c.group(4), server_default=default,
                                   autoincrement=False))
        tables[name] = sa.Table(name, md, *items)
    indexes = []
    for m in re.finditer(r"^create (unique )?index (\w+) on (\w+) \((.*)\);", script, re.M):
        table = tables.get(m.group(3))
        if table is None:
            continue
        cols = []
        for part in m.group(4).split(","):
            word = part.split()
            col = table.c[word[0]]
            cols.append(col.desc() if len(word) > 1 and word[1] == "desc" else col)
        indexes.append(sa.Index(m.group(2), *cols, unique=bool(m.group(1))))
    for m in re.finditer(r"^alter table (\w+) add constraint (\w+) foreign key \((.*?)\) "
                         r"references (\w+) \((.*?)\)(?: on update ([a-z ]+?))?"
                         r"(?: on delete ([a-z ]+?))?;", script, re.M):
        child, parent = tables.get(m.group(1)), tables.get(m.group(4))
        if child is None or parent is None:
            continue
        fk = sa.ForeignKeyConstraint(
            [x.strip() for x in m.group(3).split(",")],
            [f"{parent.name}.{x.strip()}" for x in m.group(5).split(",")],
            name=m.group(2), onupdate=m.group(6), ondelete=m.group(7), use_alter=True)
        child.append_constraint(fk)
        fks.append(fk)
    return list(tables.values()), indexes, fks


def sqlalchemy_ddl(tables, indexes, fks):
    dialect = postgresql.dialect()
    out = []
    for t in tables:
        out.append(str(DropTable(t, if_exists=True).compile(dialect=dialect)))
    for i in indexes:
        out.append(str(DropIndex(i, if_exists=True).compile(dialect=dialect)))
    for t in tables:
        out.append(str(CreateTable(t).compile(dialect=dialect)))
    for i in indexes:
        out.append(str(CreateIndex(i).compile(dialect=dialect)))
    for fk in fks:
        out.append(str(AddConstraint(fk).compile(dialect=dialect)))
    return "\n".join(out)


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    sizes = [int(x) for x in sys.argv[2:]] or [1000, 10000, 40000]
    dravelin = build / "cli" / "dravelin"
    writer = build / "bench" / "write_large_model"
    with tempfile.TemporaryDirectory() as tmp:
        for n in sizes:
            model, out = Path(tmp) / f"large{n}.dm2", Path(tmp) / f"large{n}.sql"
            subprocess.run([writer, str(n), "30", model], check=True)
            command = [dravelin, "generate", model, "-o", out, "--force"]
            subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
            script = out.read_text()
            tables, indexes, fks = schema_of(script)
            ratios = []
            print(f"{n} entities: {len(tables)} tables, {len(indexes)} indexes, {len(fks)} "
                  f"foreign keys; dravelin script {len(script) / 1e6:.1f} MB")
            for pair in range(PAIRS):
                start = time.perf_counter()
                subprocess.run(command, check=True, stderr=subprocess.DEVNULL)
                ours = time.perf_counter() - start
                start = time.perf_counter()
                theirs_text = sqlalchemy_ddl(tables, indexes, fks)
                theirs = time.perf_counter() - start
                ratios.append(theirs / ours)
                print(f"  pair {pair + 1}: dravelin {ours:.3f} s, SQLAlchemy {theirs:.3f} s "
                      f"({len(theirs_text) / 1e6:.1f} MB), ratio {theirs / ours:.1f}")
            print(f"  median ratio {statistics.median(ratios):.1f}")


if __name__ == "__main__":
    main()
