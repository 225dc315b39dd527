// The client library's C interface behind FbConnection.
#include "db/firebird/fb_connection.h"

#include <ibase.h>

#include <cstring>
#include <vector>

namespace dravelin::db {

namespace {

// The status vector's messages, joined by "; ".
std::string StatusText(const ISC_STATUS* status) {
  std::string out;
  char buffer[1024];
  // fb_interpret moves this pointer on by one message per call and returns 0 at the end, so the
  // loop works on a copy of the start address.
  const ISC_STATUS* p = status;
  while (fb_interpret(buffer, sizeof buffer, &p) > 0) {
    if (!out.empty()) out += "; ";
    out += buffer;
  }
  return out.empty() ? "unknown client library error" : out;
}

// The first line of a query text, for messages.
std::string QueryName(const char* sql) {
  std::string text(sql);
  const size_t end = text.find_first_of("\n");
  // Without a line break, end is npos and the limit of 60 applies. The roles query has a first
  // line of 40 characters and is shown up to its line break; longer first lines are cut at 60.
  return text.substr(0, std::min<size_t>(end, 60));
}

// An output descriptor for n columns with a buffer per column.
struct OutputArea {
  // Raw bytes, because an XSQLDA ends in an array whose length depends on the column count.
  std::vector<char> sqlda;
  std::vector<std::vector<char>> data;
  std::vector<short> nulls;

  explicit OutputArea(int n) : sqlda(XSQLDA_LENGTH(n)) {
    Area()->version = SQLDA_VERSION1;
    // The library describes at most sqln columns but reports the true number in sqld, which Query
    // compares.
    Area()->sqln = static_cast<short>(n);
  }
  XSQLDA* Area() { return reinterpret_cast<XSQLDA*>(sqlda.data()); }
  // Gives every described column a buffer of its size.
  void Bind() {
    XSQLDA* area = Area();
    data.resize(area->sqld);
    nulls.assign(area->sqld, 0);
    for (int i = 0; i < area->sqld; ++i) {
      XSQLVAR& var = area->sqlvar[i];
      // The extra short makes room for the length prefix of a VARCHAR, which sqllen does not
      // count: a column of 32000 bytes gets 32003.
      data[i].assign(var.sqllen + sizeof(short) + 1, 0);
      // The descriptor now points into data and nulls, so neither may be resized after this.
      var.sqldata = data[i].data();
      var.sqlind = &nulls[i];
    }
  }
};

}  // namespace

// A handle of 0 means not open, which the destructor tests. The dialect stays at 3 unless the
// database reports its own.
struct FbConnection::Impl {
  isc_db_handle db = 0;
  isc_tr_handle tr = 0;
  unsigned short dialect = SQL_DIALECT_V6;

  [[noreturn]] void Fail(const std::string& what, const ISC_STATUS* status) const {
    throw EFirebirdError(what + ": " + StatusText(status));
  }
};

// A view of the descriptor's current buffers, not a copy: its values change with each fetch, and
// it must not outlive the query.
class IscRow : public FbRow {
 public:
  IscRow(FbConnection::Impl& c, XSQLDA* area) : c_(c), area_(area) {}

  bool IsNull(int column) const override {
    const XSQLVAR& var = area_->sqlvar[column];
    // The lowest bit of sqltype says whether the column can be NULL; only then is the indicator
    // meaningful, and a negative one means NULL.
    return (var.sqltype & 1) && *var.sqlind < 0;
  }
  std::string Text(int column) const override {
    // The column count is tested before IsNull, which indexes sqlvar directly.
    if (column >= area_->sqld || IsNull(column)) return {};
    const XSQLVAR& var = area_->sqlvar[column];
    switch (var.sqltype & ~1) {
      case SQL_TEXT:
        // A CHAR comes back at its full described length, padding included.
        return std::string(var.sqldata, var.sqllen);
      case SQL_VARYING: {
        short length;
        // The buffer starts with a two-byte length and the characters follow; memcpy avoids
        // reading a short from an unaligned address.
        std::memcpy(&length, var.sqldata, sizeof length);
        return std::string(var.sqldata + sizeof(short), length);
      }
      case SQL_BLOB:
        return Blob(var);
      default:
        return std::to_string(Int(column, 0));
    }
  }
  int32_t Int(int column, int32_t fallback) const override {
    if (column >= area_->sqld || IsNull(column)) return fallback;
    const XSQLVAR& var = area_->sqlvar[column];
    switch (var.sqltype & ~1) {
      case SQL_SHORT: {
        short v;
        std::memcpy(&v, var.sqldata, sizeof v);
        return v;
      }
      case SQL_LONG: {
        ISC_LONG v;
        std::memcpy(&v, var.sqldata, sizeof v);
        return v;
      }
      case SQL_INT64: {
        ISC_INT64 v;
        std::memcpy(&v, var.sqldata, sizeof v);
        return static_cast<int32_t>(v);
      }
      default:
        return fallback;
    }
  }

 private:
  // Reads the blob segment by segment in the connection's transaction; the row itself holds just
  // the blob's id.
  std::string Blob(const XSQLVAR& var) const {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id;
    std::memcpy(&id, var.sqldata, sizeof id);
    if (isc_open_blob2(status, &c_.db, &c_.tr, &blob, &id, 0, nullptr))
      c_.Fail("cannot open a text of the catalogue", status);
    std::string out;
    char buffer[16384];
    for (;;) {
      unsigned short got = 0;
      const ISC_STATUS rc = isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
      // isc_segment is not an error: the segment was larger than the buffer and the rest follows.
      // A segment of 40000 bytes arrives as 16384, 16384 and 7232.
      if (rc != 0 && rc != isc_segment) {
        if (rc == isc_segstr_eof) break;
        // A separate vector, so that closing the blob does not overwrite the error about to be
        // reported.
        ISC_STATUS_ARRAY ignored;
        isc_close_blob(ignored, &blob);
        c_.Fail("cannot read a text of the catalogue", status);
      }
      out.append(buffer, got);
    }
    isc_close_blob(status, &blob);
    return out;
  }

  FbConnection::Impl& c_;
  XSQLDA* area_;
};

FbConnection::FbConnection(const FirebirdLogin& login) : impl_(std::make_unique<Impl>()) {
  // The parameter block is a version byte followed by entries of tag, length and value; user "ann"
  // becomes the user tag, 3, "ann".
  std::string dpb(1, static_cast<char>(isc_dpb_version1));
  auto add = [&](char tag, const std::string& value) {
    // The length is stored in one byte.
    if (value.size() > 255) throw EFirebirdError("log-in value too long");
    dpb += tag;
    dpb += static_cast<char>(value.size());
    dpb += value;
  };
  if (!login.user.empty()) add(isc_dpb_user_name, login.user);
  if (!login.password.empty()) add(isc_dpb_password, login.password);
  add(isc_dpb_lc_ctype, "UTF8");
  ISC_STATUS_ARRAY status;
  if (isc_attach_database(status, 0, login.database.c_str(), &impl_->db,
                          static_cast<short>(dpb.size()), dpb.data()))
    impl_->Fail("cannot connect", status);
  // the queries are prepared in the database's own dialect
  const char items[] = {isc_info_db_sql_dialect, isc_info_end};
  char answer[32] = {};
  // The answer is the item code, a two-byte length and the value, low byte first. If the call
  // fails, the preset dialect stays.
  if (!isc_database_info(status, &impl_->db, sizeof items, items, sizeof answer, answer) &&
      answer[0] == isc_info_db_sql_dialect) {
    const short length = static_cast<short>(isc_vax_integer(answer + 1, 2));
    impl_->dialect = static_cast<unsigned short>(isc_vax_integer(answer + 3, length));
  }
  // Concurrency mode gives a snapshot, so the lists read one after another describe the same state
  // of the catalogue.
  static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
  if (isc_start_transaction(status, &impl_->tr, 1, &impl_->db, sizeof tpb, tpb)) {
    // The destructor does not run when a constructor throws, so the attachment is released by
    // hand.
    ISC_STATUS_ARRAY ignored;
    isc_detach_database(ignored, &impl_->db);
    impl_->Fail("cannot start a transaction", status);
  }
}

FbConnection::~FbConnection() {
  ISC_STATUS_ARRAY status;
  // The transaction ends first, since a database cannot be detached while one is active.
  if (impl_->tr) isc_commit_transaction(status, &impl_->tr);
  if (impl_->db) isc_detach_database(status, &impl_->db);
}

int FbConnection::Dialect() const {
  return impl_->dialect;
}

void FbConnection::Query(const char* sql, const std::function<void(const FbRow&)>& on_row) {
  ISC_STATUS_ARRAY status;
  isc_stmt_handle stmt = 0;
  if (isc_dsql_allocate_statement(status, &impl_->db, &stmt))
    impl_->Fail("query " + QueryName(sql), status);
  // Frees the statement on every way out, including an exception thrown by on_row.
  struct Drop {
    isc_stmt_handle& stmt;
    ~Drop() {
      ISC_STATUS_ARRAY ignored;
      isc_dsql_free_statement(ignored, &stmt, DSQL_drop);
    }
  } drop{stmt};
  // Room for 16 columns; a wider result, such as the 17 columns of the fields query, gets a larger
  // area and is described again.
  OutputArea out(16);
  if (isc_dsql_prepare(status, &impl_->tr, &stmt, 0, sql, impl_->dialect, out.Area()))
    impl_->Fail("query " + QueryName(sql), status);
  if (out.Area()->sqld > out.Area()->sqln) {
    out = OutputArea(out.Area()->sqld);
    if (isc_dsql_describe(status, &stmt, SQLDA_VERSION1, out.Area()))
      impl_->Fail("query " + QueryName(sql), status);
  }
  // Needs the final description for the column sizes and must precede the first fetch, which
  // writes into these buffers.
  out.Bind();
  if (isc_dsql_execute(status, &impl_->tr, &stmt, SQLDA_VERSION1, nullptr))
    impl_->Fail("query " + QueryName(sql), status);
  IscRow row(*impl_, out.Area());
  for (;;) {
    const ISC_STATUS rc = isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, out.Area());
    // The library's code for the end of the rows.
    if (rc == 100) break;
    if (rc != 0) impl_->Fail("query " + QueryName(sql), status);
    on_row(row);
  }
}

}  // namespace dravelin::db
