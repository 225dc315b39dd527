/*
 * Builds the lines of a CREATE TRIGGER or CREATE PROCEDURE statement by switching on a platform
 * number and joining the caller's names into fixed dialect text. Table, column and assignment
 * texts go in as they stand, so they must already be valid SQL for the target platform. The two
 * functions share no state, but both write a percent-sign placeholder where the object's name
 * belongs, which has to be replaced before the text is run.
 */
#include "data/examples/maker/platform_sql.h"

namespace dravelin::examples {

namespace {

// Unscoped on purpose of use: the values serve directly as case labels for the plain int32_t the
// callers pass. The two Firebird numbers share their cases below.
enum Platform : int32_t {
  kFirebird1 = 10,
  kSqlServer = 20,
  kPostgreSql = 30,
  kMySql = 40,
  kSqlite = 50,
  kOracle = 60,
  kFirebird3 = 80
};

}  // namespace

// Most dialects assign the stamp to the new row before it is stored. SQL Server and SQLite instead
// update the stored row afterwards, and there key_column must be unique or other rows get stamped
// too.
TextLines TouchTrigger(int32_t platform, const std::string& table, const std::string& key_column,
                       const std::string& stamp_column) {
  // The PostgreSQL text holds this placeholder three times, twice with "_fn" added, so a
  // replacement has to reach each occurrence.
  const std::string name = "%TRIGGERNAME%";
  switch (platform) {
    case kFirebird1:
    case kFirebird3:
      return {"CREATE TRIGGER " + name + " FOR " + table + " ACTIVE BEFORE UPDATE POSITION 0", "AS",
              "BEGIN", "  NEW." + stamp_column + " = CURRENT_TIMESTAMP;", "END"};
    // The trigger fires once per statement, not per row: the join with inserted stamps every row
    // of a multi-row update. NOCOUNT keeps the inner update's row count out of the client's
    // results.
    case kSqlServer:
      return {
          "CREATE TRIGGER " + name + " ON " + table + " AFTER UPDATE",
          "AS",
          "BEGIN",
          "  SET NOCOUNT ON;",
          "  UPDATE t SET " + stamp_column + " = CURRENT_TIMESTAMP",
          "  FROM " + table + " t JOIN inserted i ON t." + key_column + " = i." + key_column + ";",
          "END"};
    // The function comes first because the trigger refers to it. Without RETURN NEW the row's
    // update would not go through with the new stamp.
    case kPostgreSql:
      return {"CREATE OR REPLACE FUNCTION " + name + "_fn() RETURNS trigger AS $$",
              "BEGIN",
              "  NEW." + stamp_column + " := CURRENT_TIMESTAMP;",
              "  RETURN NEW;",
              "END;",
              "$$ LANGUAGE plpgsql;",
              "CREATE TRIGGER " + name + " BEFORE UPDATE ON " + table,
              "  FOR EACH ROW EXECUTE FUNCTION " + name + "_fn()"};
    case kMySql:
      return {"CREATE TRIGGER " + name + " BEFORE UPDATE ON " + table + " FOR EACH ROW",
              "  SET NEW." + stamp_column + " = CURRENT_TIMESTAMP"};
    // IS treats two NULLs as equal, so a row with no stamp yet gets its first one; with = the
    // condition would be NULL and the trigger would not run.
    case kSqlite:
      // a trigger of SQLite cannot assign NEW: it updates the row after the change, fired only
      // by changes of other columns so that it does not fire itself
      return {"CREATE TRIGGER " + name + " AFTER UPDATE ON " + table + " FOR EACH ROW",
              "  WHEN NEW." + stamp_column + " IS OLD." + stamp_column, "BEGIN",
              "  UPDATE " + table + " SET " + stamp_column + " = CURRENT_TIMESTAMP WHERE " +
                  key_column + " = NEW." + key_column + ";",
              "END"};
    // An unknown platform number gets the Oracle text here, whereas UpdateProcedure gives it the
    // standard form.
    case kOracle:
    default:
      return {"CREATE OR REPLACE TRIGGER " + name + " BEFORE UPDATE ON " + table + " FOR EACH ROW",
              "BEGIN", "  :NEW." + stamp_column + " := CURRENT_TIMESTAMP;", "END;"};
  }
}

TextLines UpdateProcedure(int32_t platform, const std::string& table, const std::string& key_column,
                          const std::string& assignment) {
  const std::string name = "%PROCEDURENAME%";
  // Ends before the comparison because each dialect writes the parameter its own way. With table
  // "item", assignment "price = 0" and key "id" this is "UPDATE item SET price = 0 WHERE id", and
  // the cases add " = :p_id", " = @p_id" or " = p_id".
  const std::string update = "UPDATE " + table + " SET " + assignment + " WHERE " + key_column;
  switch (platform) {
    case kFirebird1:
    case kFirebird3:
      return {"CREATE PROCEDURE " + name + " (p_id INTEGER)", "AS", "BEGIN",
              "  " + update + " = :p_id;", "END"};
    case kSqlServer:
      return {"CREATE PROCEDURE " + name + " @p_id INTEGER", "AS", "BEGIN",
              "  " + update + " = @p_id;", "END"};
    case kPostgreSql:
      return {"CREATE OR REPLACE PROCEDURE " + name + "(p_id INTEGER)", "LANGUAGE sql", "AS $$",
              "  " + update + " = p_id", "$$"};
    case kOracle:
      return {"CREATE OR REPLACE PROCEDURE " + name + " (p_id IN INTEGER)", "AS", "BEGIN",
              "  " + update + " = p_id;", "END;"};
    case kMySql:
    case kSqlite:  // no stored procedures: the text is kept in the standard form
    default:
      return {"CREATE PROCEDURE " + name + "(IN p_id INTEGER)", "BEGIN", "  " + update + " = p_id;",
              "END"};
  }
}

}  // namespace dravelin::examples
