/*
 * Describes how the properties of a TProjekt are stored, as data rather than as reading and
 * writing code. Each row ties one member to an XML name and encoding and to a numeric stream tag
 * and encoding, so the two formats are described side by side and cannot name different members
 * for one row. The rows hold pointers to members, not values, so the one table serves every
 * project object. Names and tags identify data in stored files, so changing an existing one
 * changes what can be read back, while adding a property means a new row with a tag not yet used.
 */
#include "core/project/project_properties.h"

#include "core/project/projekt.h"

namespace dravelin {

// Builds the table on the first call and returns the same constant object on each later one, so
// callers can keep the reference and need not copy the table.
const FieldTable<TProjekt>& ProjectProperties() {
  using P = TProjekt;
  // Flags pair this XML encoding with a U8 in the stream. The two encodings of a row are chosen
  // separately: ZOOM is also a U8 in the stream but an Int in XML.
  constexpr auto B = XmlEnc::Bool;
  constexpr auto U8 = StreamEnc::U8;
  // The first argument holds the rows, the second the tags in an order of their own, so a new
  // property has to be considered in both. For example, GUID (1065) stands after VARIABLES (1054)
  // among the rows, yet 1065 is second in the tag list and 1054 is last. The tag list names each
  // row's tag once except 1002, the older FONT form, whose row also has no XML encoding. That row
  // and the one tagged 1053 share the member FONT, so the name FONT alone does not identify a row,
  // but its tag does.
  static const FieldTable<P> table(
      {
          {"IDSERVER", XmlEnc::Int, 1001, StreamEnc::U16, &P::IDSERVER},
          {"SCRIPTBEFORE", XmlEnc::Lines, 1006, StreamEnc::Lines, &P::SCRIPTBEFORE},
          {"SCRIPTAFTER", XmlEnc::Lines, 1007, StreamEnc::Lines, &P::SCRIPTAFTER},
          {"FONT", XmlEnc::Font, 1053, StreamEnc::Font, &P::FONT},
          {"ZOOM", XmlEnc::Int, 1004, U8, &P::ZOOM},
          {"COLOR", XmlEnc::Int, 1003, StreamEnc::I32, &P::COLOR},
          {"LSHADOW", B, 1005, U8, &P::LSHADOW},
          {"LFULLROLENAME", B, 1010, U8, &P::LFULLROLENAME},
          {"RULETABLENAME", XmlEnc::Text, 1040, StreamEnc::String, &P::RULETABLENAME},
          {"RULECOLNAME", XmlEnc::Text, 1050, StreamEnc::String, &P::RULECOLNAME},
          {"RULEDICTNAME", XmlEnc::Text, 1051, StreamEnc::String, &P::RULEDICTNAME},
          {"RULEPKCONSTRAINTNAME", XmlEnc::Text, 1058, StreamEnc::String, &P::RULEPKCONSTRAINTNAME},
          {"IDSUBMOD", XmlEnc::Int, 1011, StreamEnc::I32, &P::IDSUBMOD},
          {"LDRIPARUPDRESTRICT", B, 1013, U8, &P::LDRIPARUPDRESTRICT},
          {"LDRIPARUPDCASCADE", B, 1014, U8, &P::LDRIPARUPDCASCADE},
          {"LDRIPARUPDSETNULL", B, 1015, U8, &P::LDRIPARUPDSETNULL},
          {"LDRIPARUPDSETDEFAULT", B, 1016, U8, &P::LDRIPARUPDSETDEFAULT},
          {"LDRIPARDELRESTRICT", B, 1017, U8, &P::LDRIPARDELRESTRICT},
          {"LDRIPARDELCASCADE", B, 1018, U8, &P::LDRIPARDELCASCADE},
          {"LDRIPARDELSETNULL", B, 1019, U8, &P::LDRIPARDELSETNULL},
          {"LDRIPARDELSETDEFAULT", B, 1020, U8, &P::LDRIPARDELSETDEFAULT},
          {"LDRICHILDINSRESTRICT", B, 1021, U8, &P::LDRICHILDINSRESTRICT},
          {"LDRICHILDUPDRESTRICT", B, 1022, U8, &P::LDRICHILDUPDRESTRICT},
          {"LDROPTABLESGENER", B, 1023, U8, &P::LDROPTABLESGENER},
          {"LTRIGGERSGENER", B, 1024, U8, &P::LTRIGGERSGENER},
          {"LINDEXESGENER", B, 1025, U8, &P::LINDEXESGENER},
          {"LTABLESGENER", B, 1026, U8, &P::LTABLESGENER},
          {"LDROPDOMAINSGENER", B, 1036, U8, &P::LDROPDOMAINSGENER},
          {"LDOMAINSGENER", B, 1037, U8, &P::LDOMAINSGENER},
          {"LDICTASDOMAINSGENER", B, 1038, U8, &P::LDICTASDOMAINSGENER},
          {"LDRIGENER", B, 1027, U8, &P::LDRIGENER},
          {"LDROPINDEXESGENER", B, 1028, U8, &P::LDROPINDEXESGENER},
          {"LDROPTRIGGERSGENER", B, 1029, U8, &P::LDROPTRIGGERSGENER},
          {"LTRIGGERSUSERGENER", B, 1030, U8, &P::LTRIGGERSUSERGENER},
          {"LPKGENER", B, 1052, U8, &P::LPKGENER},
          {"LSCRIPTBEFOREGENER", B, 1031, U8, &P::LSCRIPTBEFOREGENER},
          {"LSCRIPTAFTERGENER", B, 1032, U8, &P::LSCRIPTAFTERGENER},
          {"LPKASCONSTRAINTGENER", B, 1033, U8, &P::LPKASCONSTRAINTGENER},
          {"LFKASCONSTRAINTGENER", B, 1034, U8, &P::LFKASCONSTRAINTGENER},
          {"LALTERKEYGENER", B, 1055, U8, &P::LALTERKEYGENER},
          {"LPROCEDURESGENER", B, 1056, U8, &P::LPROCEDURESGENER},
          {"LVIEWSGENER", B, 1057, U8, &P::LVIEWSGENER},
          {"SCRIPTFILENAME", XmlEnc::Text, 1035, StreamEnc::String, &P::SCRIPTFILENAME},
          {"DISPLAYLEVEL", XmlEnc::Int, 1008, U8, &P::DISPLAYLEVEL},
          {"DATATYPE", B, 1009, U8, &P::DATATYPE},
          {"SYNCHRONIZATION", XmlEnc::Int, 1039, U8, &P::SYNCHRONIZATION},
          {"DEFAUTPHRELNAME", XmlEnc::Text, 1012, StreamEnc::String, &P::DEFAUTPHRELNAME},
          {"VARIABLES", XmlEnc::Lines, 1054, StreamEnc::Lines, &P::VARIABLES},
          // the properties below follow the specified elements as elements older readers skip
          {"GUID", XmlEnc::Text, 1065, StreamEnc::Guid, &P::GUID},
          {"UPPERMODE", XmlEnc::Int, 1066, StreamEnc::I32, &P::UPPERMODE},
          {"COLOR2", XmlEnc::Int, 1059, StreamEnc::I32, &P::COLOR2},
          {"FONT2", XmlEnc::Font, 1060, StreamEnc::Font, &P::FONT2},
          {"ZOOM2", XmlEnc::Int, 1061, U8, &P::ZOOM2},
          {"LVALIDDFD", B, 1062, U8, &P::LVALIDDFD},
          {"LVALIDERD", B, 1063, U8, &P::LVALIDERD},
          {"LVALIDERDDFD", B, 1064, U8, &P::LVALIDERDDFD},
          {"OPTION1067", B, 1067, U8, &P::OPTION1067},
          {"OPTION1068", XmlEnc::Int, 1068, StreamEnc::I32, &P::OPTION1068},
          {"LDROPPROCEDURESGENER", B, 1069, U8, &P::LDROPPROCEDURESGENER},
          {"LDROPUSERTRIGGERSGENER", B, 1070, U8, &P::LDROPUSERTRIGGERSGENER},
          {"LDROPVIEWSGENER", B, 1071, U8, &P::LDROPVIEWSGENER},
          {"LROLESGENER", B, 1072, U8, &P::LROLESGENER},
          {"LROLEPERMISSGENER", B, 1073, U8, &P::LROLEPERMISSGENER},
          {"LUSERPERMISSGENER", B, 1074, U8, &P::LUSERPERMISSGENER},
          {"LUSERTOROLEGENER", B, 1075, U8, &P::LUSERTOROLEGENER},
          // older files carry the font without its character set
          {"FONT", XmlEnc::None, 1002, StreamEnc::OldFont, &P::FONT},
      },
      {1001, 1065, 1053, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1039, 1040,
       1050, 1051, 1058, 1012, 1011, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
       1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033,
       1034, 1036, 1037, 1038, 1052, 1055, 1056, 1057, 1035, 1066, 1059, 1060, 1061,
       1062, 1063, 1064, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1054});
  // The table is a function-local static, so the returned reference stays valid after the call,
  // and its initialisation runs once even when several threads make the first call together.
  return table;
}

}  // namespace dravelin
