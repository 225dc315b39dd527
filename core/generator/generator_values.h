// The values the generator's context holds: one slot per variable name, set by the iterations
// and read by templates. One list, so the names, their slots and their kinds cannot disagree.
#pragma once

#include <cstdint>

// X(name, is_bool) for every context value.
#define DRAVELIN_GENERATOR_VALUES(X) \
  X(PROJECTNAME, false) \
  X(MODELNAME, false) \
  X(AUTHORNAME, false) \
  X(VERSION, false) \
  X(COMPANY, false) \
  X(CREATEDDATE, false) \
  X(MODIFIEDDATE, false) \
  X(DATABASETYPE, false) \
  X(BEFORESCRIPT, false) \
  X(AFTERSCRIPT, false) \
  X(HTMLIMAGESDIRECTORY, false) \
  X(TABLENAME, false) \
  X(ENTNAME, false) \
  X(CONSTRAINTPKNAME, false) \
  X(USERTRIGGER, false) \
  X(TABLESTORAGE, false) \
  X(ENTDESCRIPTION, false) \
  X(ATRNAME, false) \
  X(COLNAME, false) \
  X(ATRDESCRIPTION, false) \
  X(DICTNAME, false) \
  X(TYPE, false) \
  X(TYPSQL, false) \
  X(LENGTH, false) \
  X(DECIMAL, false) \
  X(DEFAULTVALUE, false) \
  X(CHECK, false) \
  X(CONSTRAINT, false) \
  X(CONSTRAINTDEFAULT, false) \
  X(CONSTRAINTATRUNIQUE, false) \
  X(DEF, false) \
  X(DEF2, false) \
  X(EVALCHECK, false) \
  X(PKCHILDNAME, false) \
  X(PKCHILDDEFAULTVALUE, false) \
  X(PKPARENTNAME, false) \
  X(ATRPKNAME, false) \
  X(DICTDESCRIPTION, false) \
  X(DEFDICT, false) \
  X(DEF2DICT, false) \
  X(ALTERKEYNAME, false) \
  X(ALTERKEYCONSTRAINTNAME, false) \
  X(ALTERKEYKEYS, false) \
  X(INDEXNAME, false) \
  X(INDEXEXPR, false) \
  X(INDEXFILTER, false) \
  X(INDEXSTORAGE, false) \
  X(RELNAME, false) \
  X(FRELNAME, false) \
  X(PARENTTABLENAME, false) \
  X(CHILDTABLENAME, false) \
  X(PARENTKEYS, false) \
  X(CHILDKEYS, false) \
  X(RELDESCRIPTION, false) \
  X(TRIGGERNAME, false) \
  X(PROCEDURENAME, false) \
  X(VIEWNAME, false) \
  X(TRIGGER, false) \
  X(PROCEDURE, false) \
  X(VIEW, false) \
  X(ROLENAME, false) \
  X(USERNAME, false) \
  X(USERORROLENAME, false) \
  X(EXISTPK, true) \
  X(LENTPARUPDREST, true) \
  X(LENTPARUPDCASC, true) \
  X(LENTPARUPDSETNULL, true) \
  X(LENTPARUPDSETDEFAULT, true) \
  X(LENTPARDELREST, true) \
  X(LENTPARDELCASC, true) \
  X(LENTPARDELSETNULL, true) \
  X(LENTPARDELSETDEFAULT, true) \
  X(LENTCHILDINSREST, true) \
  X(LENTCHILDUPDREST, true) \
  X(LENTPARUPD, true) \
  X(LENTPARDEL, true) \
  X(LENTCHILDUPD, true) \
  X(LENTCHILDINS, true) \
  X(LENTPARUPDTRIG, true) \
  X(LENTPARDELTRIG, true) \
  X(LENTCHILDUPDTRIG, true) \
  X(LENTCHILDINSTRIG, true) \
  X(ATRISDICT, true) \
  X(NOTNULL, true) \
  X(UNIQUEATR, true) \
  X(DEFAULTEXIST, true) \
  X(CHECKEXIST, true) \
  X(CONSTRAINTEXIST, true) \
  X(DEFEXIST, true) \
  X(DEF2EXIST, true) \
  X(INDEXFILTEREXIST, true) \
  X(UNIQUE, true) \
  X(CLUSTERED, true) \
  X(DESC, true) \
  X(INDEXCOLDESC, true) \
  X(ISPARENT, true) \
  X(ISCHILD, true) \
  X(PARUPDNONE, true) \
  X(PARUPDRESTRICT, true) \
  X(PARUPDCASCADE, true) \
  X(PARUPDSETNULL, true) \
  X(PARUPDSETDEFAULT, true) \
  X(PARDELNONE, true) \
  X(PARDELRESTRICT, true) \
  X(PARDELCASCADE, true) \
  X(PARDELSETNULL, true) \
  X(PARDELSETDEFAULT, true) \
  X(CHILDINSNONE, true) \
  X(CHILDINSRESTRICT, true) \
  X(CHILDINSSETNULL, true) \
  X(CHILDINSSETDEFAULT, true) \
  X(CHILDUPDNONE, true) \
  X(CHILDUPDRESTRICT, true) \
  X(CHILDUPDSETNULL, true) \
  X(CHILDUPDSETDEFAULT, true) \
  X(LRELPARUPDRESTDEKL, true) \
  X(LRELPARUPDCASCDEKL, true) \
  X(LRELPARUPDSETNULLDEKL, true) \
  X(LRELPARUPDSETDEFAULTDEKL, true) \
  X(LRELPARDELRESTDEKL, true) \
  X(LRELPARDELCASCDEKL, true) \
  X(LRELPARDELSETNULLDEKL, true) \
  X(LRELPARDELSETDEFAULTDEKL, true) \
  X(LRELCHILDINSRESTDEKL, true) \
  X(LRELCHILDUPDRESTDEKL, true) \
  X(LRELPARUPDDEKL, true) \
  X(LRELPARDELDEKL, true) \
  X(LRELCHILDUPDDEKL, true) \
  X(LRELCHILDINSDEKL, true) \
  X(LRELUPDDEKL, true) \
  X(LRELDELDEKL, true) \
  X(LDELDEKL, true) \
  X(LRELANYDEKL, true) \
  X(LRELUPDTRIG, true) \
  X(LRELDELTRIG, true) \
  X(LRELINSTRIG, true) \
  X(LROLE, true) \
  X(LUSER, true) \
  X(LUSERROLEUSER, true) \
  X(LPERMISSSELECT, true) \
  X(LPERMISSINSERT, true) \
  X(LPERMISSUPDATE, true) \
  X(LPERMISSDELETE, true) \
  X(LPERMISSEXEC, true) \
  X(LPERMISSDRI, true)

namespace dravelin {

// The slot of each context value.
enum class GenValue : uint16_t {
// Keeps the name and drops is_bool, since the enum needs only the slots. The comma after each
// name, the last one included, is what lets Count follow the expanded list. Each list entry must
// therefore be a valid identifier that occurs once; a duplicate stops the build. Code reaches a
// slot by its enumerator, as EVALCHECK2 does with GenValue::CHECK, so renaming an entry in the
// list also means changing the code that uses it. The helper macro is undefined right after use,
// so it does not leak into files that include this header.
#define DRAVELIN_VALUE_ENUM(name, is_bool) name,
  // Slots are numbered from 0 in list order: PROJECTNAME is 0, MODELNAME 1, AUTHORNAME 2. Count
  // comes last without a value of its own, so it equals the number of entries and grows with the
  // list; an array of Count elements has room for each slot. Inserting or moving an entry
  // renumbers those after it, so a number should not be kept where it outlives the build. In the
  // list the text values come first and the boolean ones start at EXISTPK, but the kind is given
  // by is_bool, which the enum does not carry.
  DRAVELIN_GENERATOR_VALUES(DRAVELIN_VALUE_ENUM)
#undef DRAVELIN_VALUE_ENUM
  Count
};

}  // namespace dravelin
