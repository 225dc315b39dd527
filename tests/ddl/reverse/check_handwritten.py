"""Checks the model reversed from handwritten.sql, read from its `dravelin dump` listing."""
import sys

objects = {}  # class -> list of field dicts
current = None
for line in open(sys.argv[1], encoding="utf-8"):
    line = line.rstrip("\n")
    if line.startswith("  ") and not line.startswith("    ") and "=" not in line:
        current = {}
        objects.setdefault(line.strip(), []).append(current)
    elif line.startswith("    ") and current is not None and "=" in line:
        key, _, value = line[4:].partition("=")
        current[key] = value

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def one(kind, **fields):
    found = [o for o in objects.get(kind, []) if all(o.get(k) == v for k, v in fields.items())]
    if len(found) != 1:
        failures.append(f"{kind} {fields}: found {len(found)}")
        return {}
    return found[0]


entities = {e["NAME"]: e for e in objects.get("TEntita", [])}
check("entities", sorted(entities),
      sorted(["Customer", "Účet", "EMPLOYEE", "ORDER_LINE_DISCOUNT_HISTORY_AUD"]))


def attribute(entity, column):
    return one("TAtribut", IDENT=entities.get(entity, {}).get("ID"), COLNAME=column)


check("quoted column", attribute("Customer", "Id").get("PK"), "1")
check("non-ASCII column", attribute("Účet", "Číslo").get("PK"), "1")
full = attribute("EMPLOYEE", "FULL_NAME")
check("computed type", full.get("IDTYPE"), "200")
check("computed source", full.get("DEF"), "Computed by (first_name || ' ' || last_name) ")
check("numeric", (attribute("EMPLOYEE", "SALARY").get("IDTYPE"),
                  attribute("EMPLOYEE", "SALARY").get("LENGTH"),
                  attribute("EMPLOYEE", "SALARY").get("DECIMAL")), ("100", "9", "2"))
check("default", attribute("EMPLOYEE", "SALARY").get("DEFAULT"), "0")
check("identity", attribute("ORDER_LINE_DISCOUNT_HISTORY_AUD", "ID").get("IDTYPE"), "46")
check("text blob", attribute("ORDER_LINE_DISCOUNT_HISTORY_AUD", "NOTE").get("IDTYPE"), "85")
email = attribute("Customer", "EMAIL")
check("unique column", (email.get("UNIQUE"), email.get("CONSTRAINTUNIQUE")), ("1", "UQ_CUSTOMER_EMAIL"))

to_unique = one("TRelace", PhysicalName="FK_UCET_CUSTOMER")
check("fk to unique: parent", to_unique.get("IDENTFROM"), entities.get("Customer", {}).get("ID"))
check("fk to unique: key kind", to_unique.get("ParentKeyKind"), "1")
check("fk to unique: key", to_unique.get("ParentKeyId"), email.get("ID"))
check("fk to unique: on update", to_unique.get("INTEGPARUPDATE"), "3")
check("fk to unique: column", attribute("Účet", "OWNER_EMAIL").get("IDFKATR"), email.get("ID"))

boss = one("TRelace", PhysicalName="FK_EMPLOYEE_BOSS")
emp = entities.get("EMPLOYEE", {}).get("ID")
check("self reference", (boss.get("IDENTFROM"), boss.get("IDENTTO")), (emp, emp))
check("self reference: on delete", boss.get("INTEGPARDELETE"), "1")
check("self reference: kind", boss.get("TYPEREL"), "1")
boss_id = attribute("EMPLOYEE", "BOSS_ID")
check("self reference: role name", (boss_id.get("NAME"), boss_id.get("ROLENAME")), ("EMP_ID", "BOSS_ID"))

index = one("TIndex", NAME="IX_EMPLOYEE_NAME")
check("descending index", index.get("DESCEND"), "1")
columns = [c.get("NAME") for c in objects.get("TIndex_item", []) if c.get("IDINDEX") == index.get("ID")]
check("index columns", columns, ["LAST_NAME", "FIRST_NAME"])
check("check constraint", entities.get("EMPLOYEE", {}).get("TRIGGERUSER", ""),
      '[2] "Alter table EMPLOYEE add Constraint CK_SALARY check (salary >= 0)" "^"')

long_source = one("TTrigger", NAME="LONG_SOURCE")
check("long procedure source", "/* " + "x" * 9000 + " */" in long_source.get("VALUE", ""), True)

if failures:
    print("\n".join(failures))
    sys.exit(1)
