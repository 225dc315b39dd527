// The catalogue module of a SQL Server database over a query runner (a database client, or a
// recorded catalogue): each fixed catalogue query runs once, its rows become the record lists,
// and the reader's per-table requests are answered from what was read, so the number of queries
// does not grow with the number of tables.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/reverse/mssql_catalogue.h"

namespace dravelin {

class MssqlCatalogueModule : public Tdma {
 public:
  // runner is used by Load and must outlive it; not owned.
  explicit MssqlCatalogueModule(MssqlQueryRunner& runner) : runner_(runner) {}

  void Load(MssqlCatalogue& lists, const std::function<void(const char*)>& progress) override;
  void GetPrimaryKey(std::vector<tSpPKey>& list, const tSpTable& table) override;
  void GetIndexColumns(std::vector<tSpStatistic>& list, const tSpTable& table,
                       const tSysIndex& index) override;
  void GetConstraintColumns(std::vector<tSpStatistic>& list, const tSpTable& table,
                            const tSpTable& constraint) override;
  void GetForeignKeys(std::vector<tSpFKey>& list, const tSpTable& table) override;
  // How many queries Load has run.
  int QueryCount() const { return queries_; }

 private:
  MssqlQueryRunner& runner_;
  int queries_ = 0;
  // the rows of the per-table requests, read with the lists, keyed by table ID (index columns
  // by table and index ID)
  std::map<int32_t, std::vector<tSpPKey>> primary_keys_;
  std::map<std::pair<int32_t, int32_t>, std::vector<tSpStatistic>> index_columns_;
  std::map<int32_t, std::vector<tSpFKey>> foreign_keys_;
  // the index ID of each index by table ID and index name (a unique constraint's index bears
  // the constraint's name)
  std::map<std::pair<int32_t, std::string>, int32_t> index_ids_;
};

// A recorded catalogue: the rows each fixed query returned, kept in a text file. A section
// starts with a line "[name]" (MssqlQueryName); each following line is one row, its columns
// separated by tabs, with \t, \n, \r and \\ escaped (NULL is an empty column); lines starting with
// # and empty lines are skipped. A query with no section answers no rows; a section given twice
// answers the rows of both.
class MssqlRecordedRunner : public MssqlQueryRunner {
 public:
  // Parses the text; throws std::runtime_error naming the line of an unknown section or a row
  // outside any section.
  explicit MssqlRecordedRunner(const std::string& text);
  std::vector<MssqlRow> Run(MssqlQuery query) override;

 private:
  std::map<MssqlQuery, std::vector<MssqlRow>> rows_;
};

}  // namespace dravelin
