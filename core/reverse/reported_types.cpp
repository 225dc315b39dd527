// The dialects' tables of reported type names.
#include "core/reverse/reported_types.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/platform/text.h"
#include "core/reverse/sql_tokens.h"

namespace dravelin {

namespace {

// A reported name (lower case) and the type set's NAME it stands for; identity marks an entry
// only an identity column takes.
struct Alias {
  // FromTable compares reported exactly with a lower-cased name, so an entry with a capital letter
  // in it would not match. type is compared with letter case ignored.
  std::string_view reported, type;
  bool identity = false;
};

// SQLite keeps a column's declared type as written: the names other tools write, onto the set's.
constexpr Alias kSqlite[] = {
    {"integer", "Integer rowid", true},  // the rowid alias: INTEGER PRIMARY KEY
    {"int", "Integer"},
    {"mediumint", "Integer"},
    {"tinyint", "Smallint"},
    {"int2", "Smallint"},
    {"int8", "Bigint"},
    {"unsigned big int", "Bigint"},
    {"char", "Character"},
    {"nchar", "Character"},
    {"native character", "Character"},
    {"character varying", "Varchar"},
    {"varying character", "Varchar"},
    {"nvarchar", "Varchar"},
    {"clob", "Text"},
    {"double", "Real"},
    {"double precision", "Real"},
    {"float", "Real"},
    {"timestamp", "Datetime"},
    {"bool", "Boolean"},
    {"", "Blob"},  // no declared type
};

// PostgreSQL's format_type names, onto the set's.
constexpr Alias kPostgresql[] = {
    {"integer", "Serial", true},
    {"bigint", "Bigserial", true},
    {"smallint", "Smallserial", true},
    {"character varying", "Varchar"},
    {"character", "Char"},
    {"double precision", "Double precision"},
    {"timestamp without time zone", "Timestamp"},
    {"timestamp with time zone", "Timestamp with time zone"},
    {"time without time zone", "Time"},
    {"time with time zone", "Time with time zone"},
};

// information_schema's DATA_TYPE of MariaDB and MySQL (a boolean, tinyint(1), read as "boolean"),
// onto the set's.
constexpr Alias kMysql[] = {
    {"int", "int auto_increment", true},
    {"bigint", "bigint auto_increment", true},
    {"mediumblob", "longblob"},
    {"enum", "varchar"},  // the values are lost: the longest one's length is kept
    {"set", "varchar"},
};

template <size_t N>
const TTyp* FromTable(const Alias (&table)[N], const std::string& name, bool identity,
                      const TList_typ& types) {
  // An identity column goes through the table twice, first over the identity entries, then over
  // the plain ones; another column skips the first pass. PostgreSQL's integer gives Serial with
  // Identity set; without it no entry matches and Lookup goes on to the set's own names.
  for (bool pass_identity : {true, false}) {
    if (pass_identity && !identity) continue;
    for (const Alias& a : table) {
      if (a.identity != pass_identity || a.reported != name) continue;
      // An alias whose type the set lacks does not end the search, so the result may still be
      // nullptr after a matching name.
      for (const TTyp& t : types)
        if (SameText(t.NAME.str(), a.type)) return &t;
    }
  }
  return nullptr;
}

const TTyp* Lookup(CatalogueDialect dialect, const DbColumn& column, const TList_typ& types) {
  const std::string name = LowerCase(Trim(column.Type));
  const TTyp* t = nullptr;
  switch (dialect) {
    case CatalogueDialect::SQLite: t = FromTable(kSqlite, name, column.Identity, types); break;
    case CatalogueDialect::PostgreSQL:
      t = FromTable(kPostgresql, name, column.Identity, types);
      break;
    case CatalogueDialect::MySQL: t = FromTable(kMysql, name, column.Identity, types); break;
  }
  // The table comes before the set's own names because an identity column's int could otherwise
  // match a plain int type there and lose its auto_increment.
  if (t) return t;
  for (const TTyp& type : types)
    if (SameText(type.PHNAME, name)) return &type;
  for (const TTyp& type : types)
    if (SameText(type.NAME.str(), name)) return &type;
  return nullptr;
}

}  // namespace

MappedType MapReportedType(CatalogueDialect dialect, const DbColumn& column, const TList_typ& types,
                           int32_t default_type) {
  const TTyp* t = Lookup(dialect, column, types);
  // The fallbacks run from the default type to the first type of the set, then to an empty result,
  // so default_type may be an ID the set does not hold.
  if (!t) t = static_cast<const TTyp*>(types.FindById(default_type));
  if (!t && types.begin() != types.end()) t = &*types.begin();
  if (!t) return {};
  MappedType out;
  out.IdType = t->ID;
  // A negative Precision, Scale or Length means none was given. With such a type numeric(12,2)
  // gives Length 12 and Decimal 2, a bare numeric the default length and Decimal 0.
  if (t->LLENGTH && t->LDECIMAL) {
    out.Length = column.Precision >= 0 ? column.Precision : t->DEFAULTLENGTH;
    out.Decimal = column.Scale >= 0 ? column.Scale : 0;
  } else if (t->LLENGTH) {
    out.Length = column.Length >= 0      ? column.Length
                 : column.Precision >= 0 ? column.Precision
                                         : t->DEFAULTLENGTH;
  }
  out.Text = t->PhysicalTypeText(out.Length, out.Decimal);
  return out;
}

void SetReportedType(DbColumn& column, std::string_view text) {
  const std::vector<SqlToken> t = TokenizeSql(text);
  std::string name;
  std::vector<int32_t> args;
  bool first = true;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == SqlToken::Symbol && t[i].text == "(") {
      const size_t close = ClosingParenthesis(t, i);
      // Tokens other than numbers are passed over, so varchar(max) yields no argument. A number
      // beyond INT32_MAX is held at 2147483647 before the cast.
      for (size_t k = i + 1; first && k < close; ++k)
        if (t[k].kind == SqlToken::Number)
          args.push_back(int32_t(
              std::min(std::strtol(std::string(t[k].text).c_str(), nullptr, 10), long(INT32_MAX))));
      first = false;
      i = close;
      continue;
    }
    name += (name.empty() ? "" : " ") + std::string(t[i].text);
  }
  column.Type = name;
  // -1 clears what an earlier type left and lets MapReportedType take its defaults. One argument
  // fills both Length and Precision, as the text alone does not tell which is meant.
  column.Length = column.Precision = column.Scale = -1;
  if (!args.empty()) column.Length = column.Precision = args[0];
  if (args.size() > 1) column.Scale = args[1];
}

}  // namespace dravelin
