// Platforms written in a few lines for the project tests: data types and type sets in the form of
// the definition file.
#pragma once

#include <string>

namespace dravelin::testing {

// One data type of a definition file: ID, name, code, fallbacks, length and decimals rules.
inline std::string Type(int id, const char* name, const char* code, const char* to, bool length,
                        int min_l, int max_l, int def_l, bool decimals = false, int min_d = 0,
                        int max_d = 0, int def_d = 0) {
  auto tag = [](const char* t, const std::string& v) {
    return std::string("<") + t + ">" + v + "</" + t + ">";
  };
  return "<TYPE>" + tag("NAME", name) + tag("ID", std::to_string(id)) + tag("PHNAME", name) +
         tag("LLENGTH", length ? "1" : "0") + tag("LDECIMAL", decimals ? "1" : "0") +
         tag("MAXLENGTH", std::to_string(max_l)) + tag("MINLENGTH", std::to_string(min_l)) +
         tag("MAXDECIMAL", std::to_string(max_d)) + tag("MINDECIMAL", std::to_string(min_d)) +
         tag("DEFAULTLENGTH", std::to_string(def_l)) +
         tag("DEFAULTDECIMAL", std::to_string(def_d)) + tag("TRANSFORMCODE", code) +
         tag("TRANSFORMTO", to) + "</TYPE>";
}

inline std::string Server(int id, const char* name, const std::string& types, int default_type,
                          const char* variables, int table_limit = 31) {
  return "<SERVER><NAME>" + std::string(name) + "</NAME><ID>" + std::to_string(id) +
         "</ID><VARIABLES><![CDATA[" + variables + "]]></VARIABLES><TYPELIST>" + types +
         "</TYPELIST><MAXLENGTHTABLENAME>" + std::to_string(table_limit) +
         "</MAXLENGTHTABLENAME><MAXLENGTHCOLNAME>10</MAXLENGTHCOLNAME>"
         "<MAXLENGTHINDEXNAME>6</MAXLENGTHINDEXNAME><DEFAULTCHAR>_</DEFAULTCHAR>"
         "<INVALIDCHARACTERS>#-</INVALIDCHARACTERS><DEFAULTTYPEID>" +
         std::to_string(default_type) + "</DEFAULTTYPEID></SERVER>";
}

inline constexpr const char* kAllFeatures =
    "lIndexStandSupp 1\nlAtrDefaultSupp 1\nlAtrCheckSupp 1\nlAtrNotNullSupp 1\nlDRISupp 1\n"
    "lIndexDescendSupp 1\nlIndexUniqueSupp 1\nlIndexClusterSupp 1\nlIndexCaseSensitive 1\n";

}  // namespace dravelin::testing
