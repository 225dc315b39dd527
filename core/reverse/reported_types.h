// Types as a server's catalogue reports them, mapped onto the data types of a platform's type
// set. Each dialect has a small table of the names its server reports that differ from the type
// set's own; every other name is looked up among the set's types by physical name, then name.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/typ.h"
#include "core/reverse/db_catalogue.h"
#include "core/reverse/mapped_type.h"

namespace dravelin {

// The servers whose catalogues the neutral builder reads.
enum class CatalogueDialect { SQLite, PostgreSQL, MySQL };

// The type of the column in types (letter case ignored): the dialect's table first (an identity
// column tries its identity entry before the plain one), then the set's types by PHNAME, then by
// NAME; a name none knows takes default_type. Length and Decimal come from the column when the
// type takes them: a type with decimals takes Precision and Scale, one with a length only takes
// Length, else Precision; a type that takes none keeps 0. Text is the type as SQL writes it.
// Answers IdType 0 when types is empty.
MappedType MapReportedType(CatalogueDialect dialect, const DbColumn& column, const TList_typ& types,
                           int32_t default_type);

// Sets the column's Type, Length, Precision and Scale from a type as a server writes it: the
// words outside parentheses are the name (one blank between them), the numbers of the first
// parentheses its arguments: "numeric(12,2)" is numeric of precision 12 and scale 2, one
// argument is the length (and precision), "timestamp(3) without time zone" is "timestamp without
// time zone" of precision 3.
void SetReportedType(DbColumn& column, std::string_view text);

}  // namespace dravelin
