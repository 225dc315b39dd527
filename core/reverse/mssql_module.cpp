// The catalogue module over a query runner, and the recorded catalogue.
#include "core/reverse/mssql_module.h"

#include <charconv>
#include <stdexcept>

#include "core/platform/text.h"

namespace dravelin {

namespace {

// The row's columns by position: a missing column reads as empty, a number that does not parse
// (or does not fit) as 0.
class Columns {
 public:
  // Keeps a reference, not a copy, so the row must outlive this object; Load wraps each row only
  // for the duration of one callback.
  explicit Columns(const MssqlRow& row) : row_(row) {}
  const std::string& S(size_t i) const {
    // S returns a reference, so a missing column needs a string that outlives the call.
    static const std::string kEmpty;
    return i < row_.size() ? row_[i] : kEmpty;
  }
  int32_t I(size_t i) const {
    const std::string_view text = TrimView(S(i));
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole trimmed text must be the number: "-1" gives -1, while "12a" stops before the end
    // and gives 0, as does an empty column.
    return ec == std::errc() && ptr == end ? value : 0;
  }

 private:
  const MssqlRow& row_;
};

}  // namespace

// Runs every query once and keeps the key, index and foreign-key rows grouped by table ID, so the
// Get methods answer from memory without another query. It must therefore run before them. If a
// query throws, the lists keep whatever was read up to then.
void MssqlCatalogueModule::Load(MssqlCatalogue& lists,
                                const std::function<void(const char*)>& progress) {
  lists.ClearLists();
  primary_keys_.clear();
  index_columns_.clear();
  foreign_keys_.clear();
  index_ids_.clear();
  queries_ = 0;
  // Progress is reported before the query runs, and the count rises only once it has returned.
  auto read = [&](MssqlQuery query, auto&& each) {
    if (progress) progress(MssqlQueryName(query));
    const std::vector<MssqlRow> rows = runner_.Run(query);
    ++queries_;
    for (const MssqlRow& row : rows) each(Columns(row));
  };

  read(MssqlQuery::Objects, [&](const Columns& r) {
    tSpTable& t = lists.Objects.emplace_back();
    t.ObjectId = r.I(0);
    t.Qualifier = r.S(1);
    t.Owner = r.S(2);
    t.Name = r.S(3);
    t.ObjectType = Trim(r.S(4));
    // ObjectType is trimmed first because this comparison is exact; padding such as "U " would
    // leave a user table unselected.
    t.Selected = t.ObjectType == "U";
  });
  read(MssqlQuery::Columns, [&](const Columns& r) {
    lists.Columns.push_back(
        {r.S(0), r.I(1), r.I(2), r.I(3), r.I(4), r.I(5), r.I(6), r.I(7), r.S(8), 0});
  });
  read(MssqlQuery::Types, [&](const Columns& r) {
    lists.Types.push_back({r.I(0), r.I(1), r.S(2), r.I(3), r.I(4), r.I(5)});
  });
  // Holds positions in lists.Indexes rather than pointers, since the vector may reallocate as it
  // grows. Indexes must be read before IndexColumns, which looks its rows up here.
  std::map<std::pair<int32_t, int32_t>, size_t> indexes;  // by table and index ID
  read(MssqlQuery::Indexes, [&](const Columns& r) {
    tSysIndex& i = lists.Indexes.emplace_back();
    i.Name = r.S(0);
    i.TableId = r.I(1);
    i.IndexId = r.I(2);
    i.Status = r.I(3);
    i.Filter = r.S(4);
    indexes.try_emplace({i.TableId, i.IndexId}, lists.Indexes.size() - 1);
    // Lets GetConstraintColumns get from a constraint's name to its index ID; SQL Server gives the
    // index behind a unique constraint the constraint's name.
    index_ids_.try_emplace({i.TableId, i.Name}, i.IndexId);
  });
  read(MssqlQuery::Constraints, [&](const Columns& r) {
    lists.Constraints.push_back({r.I(0), r.I(1), r.I(2), r.I(3)});
  });
  read(MssqlQuery::Comments, [&](const Columns& r) { lists.Comments.push_back({r.I(0), r.S(1)}); });
  read(MssqlQuery::Users, [&](const Columns& r) {
    lists.Users.push_back({r.S(0), r.I(1), r.I(2)});
  });
  read(MssqlQuery::Members, [&](const Columns& r) { lists.Members.push_back({r.S(0), r.S(1)}); });
  read(MssqlQuery::Protects, [&](const Columns& r) {
    lists.Protects.push_back({r.S(0), r.S(1), r.I(2), r.I(3)});
  });
  read(MssqlQuery::PrimaryKeys, [&](const Columns& r) {
    // Column 0 is only the map key. Rows are appended as they arrive, so the key order comes from
    // the query's ORDER BY.
    primary_keys_[r.I(0)].push_back({r.S(1), r.S(2), r.S(3), r.S(4), r.I(5), r.S(6)});
  });
  read(MssqlQuery::IndexColumns, [&](const Columns& r) {
    const std::pair<int32_t, int32_t> id{r.I(0), r.I(1)};
    // A row for table 5, index 2 with 1 in column 10 adds its column name to that index's Included
    // list and stops here. With 0, or with the column missing, it is stored as a key column.
    if (r.I(10) == 1) {
      // included columns belong to the index, not to its key
      if (auto it = indexes.find(id); it != indexes.end())
        lists.Indexes[it->second].Included.push_back(r.S(8));
      return;
    }
    index_columns_[id].push_back(
        {r.S(2), r.S(3), r.S(4), r.I(5), r.S(6), r.I(7), r.S(8), Trim(r.S(9)) == "D"});
  });
  read(MssqlQuery::ForeignKeys, [&](const Columns& r) {
    foreign_keys_[r.I(0)].push_back({r.S(1), r.S(2), r.S(3), r.S(4), r.S(5), r.S(6), r.S(7), r.S(8),
                                     r.I(9), r.I(10), r.I(11), r.S(12), r.S(13)});
  });
}

void MssqlCatalogueModule::GetPrimaryKey(std::vector<tSpPKey>& list, const tSpTable& table) {
  list.clear();
  if (auto it = primary_keys_.find(table.ObjectId); it != primary_keys_.end()) list = it->second;
}

void MssqlCatalogueModule::GetIndexColumns(std::vector<tSpStatistic>& list, const tSpTable& table,
                                           const tSysIndex& index) {
  list.clear();
  if (auto it = index_columns_.find({table.ObjectId, index.IndexId}); it != index_columns_.end())
    list = it->second;
}

// Takes two steps: table ID and constraint name give the index ID, then table ID and index ID give
// the rows. If either lookup fails, list stays empty.
void MssqlCatalogueModule::GetConstraintColumns(std::vector<tSpStatistic>& list,
                                                const tSpTable& table, const tSpTable& constraint) {
  list.clear();
  auto id = index_ids_.find({table.ObjectId, constraint.Name});
  if (id == index_ids_.end()) return;
  if (auto it = index_columns_.find({table.ObjectId, id->second}); it != index_columns_.end())
    list = it->second;
}

void MssqlCatalogueModule::GetForeignKeys(std::vector<tSpFKey>& list, const tSpTable& table) {
  auto it = foreign_keys_.find(table.ObjectId);
  // Unlike the other Get methods this one appends, so one list can collect the keys of many
  // tables; asking twice for the same table adds its rows twice.
  if (it != foreign_keys_.end()) list.insert(list.end(), it->second.begin(), it->second.end());
}

namespace {

// The column text with its escapes resolved; an unknown escape keeps its character, a
// backslash at the end stays.
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash in last place has nothing to escape, and testing for it here keeps the ++i below
    // within the text.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    // An escaped backslash takes the last branch and yields a single one, so a backslash, a
    // backslash and a t become a backslash and a t, not a tab.
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

}  // namespace

// Parses the whole recording up front: a [name] line picks the query, and the lines after it are
// that query's rows with tab-separated columns. A section that appears twice adds to the same
// rows.
MssqlRecordedRunner::MssqlRecordedRunner(const std::string& text) {
  std::vector<MssqlRow>* section = nullptr;
  size_t line_no = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // The last line may lack a newline; end then becomes the text's size, and start moves past it
    // and ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    start = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Tested on the raw line, before unescaping, so a row whose first column starts with # can be
    // written with a backslash in front, which Unescape drops. The same works for a row that would
    // look like a section header.
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      const std::string_view name = line.substr(1, line.size() - 2);
      section = nullptr;
      for (int q = 0; q < kMssqlQueryCount; ++q)
        if (name == MssqlQueryName(MssqlQuery(q))) section = &rows_[MssqlQuery(q)];
      if (!section)
        throw std::runtime_error("line " + std::to_string(line_no) + ": unknown section [" +
                                 std::string(name) + "]");
      continue;
    }
    if (!section)
      throw std::runtime_error("line " + std::to_string(line_no) + ": a row outside any section");
    MssqlRow& row = section->emplace_back();
    for (size_t from = 0;;) {
      const size_t tab = line.find('\t', from);
      // Splitting comes before unescaping, so an escaped tab stays inside its column. A line
      // ending in a tab yields a final empty column.
      row.push_back(Unescape(line.substr(from, tab == std::string_view::npos ? tab : tab - from)));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
  }
}

std::vector<MssqlRow> MssqlRecordedRunner::Run(MssqlQuery query) {
  auto it = rows_.find(query);
  // A query with no section in the recording gives no rows rather than an error. The rows are
  // copied, so the same query can be run again.
  return it == rows_.end() ? std::vector<MssqlRow>() : it->second;
}

}  // namespace dravelin
