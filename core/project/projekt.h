// TProjekt: one open model. It owns one typed list per kind of model object, the title stamp and
// the project-level settings the diagram, the model check and the generator read; it knows its
// file and whether it has unsaved changes; and it is an automation object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "core/format/stream.h"
#include "core/model/alter_key.h"
#include "core/model/atribut.h"
#include "core/model/check_dict.h"
#include "core/model/data_flow.h"
#include "core/model/data_store.h"
#include "core/model/dict_item.h"
#include "core/model/entita.h"
#include "core/model/freetext.h"
#include "core/model/index.h"
#include "core/model/inherit.h"
#include "core/model/poznamky.h"
#include "core/model/proces.h"
#include "core/model/razitko.h"
#include "core/model/relace.h"
#include "core/model/security.h"
#include "core/model/submodel.h"
#include "core/model/terminator.h"
#include "core/model/trigger.h"
#include "core/model/user_edit.h"
#include "core/model/variables.h"
#include "core/platform/dispatch.h"
#include "core/platform/file_lock.h"
#include "core/platform/font.h"
#include "core/platform/guid.h"
#include "core/platforms/template.h"
#include "core/project/project_defaults.h"
#include "core/project/save_rules.h"

namespace dravelin {

class TListModels;
class TTyp_sady;
class TCustom_Typ_Sady;
class TTyp;
class TList_typ;
class tlist_sady;
class TCustomList_Sady;

// What the shell attaches to a project: automation's three view operations run these.
class ProjectView {
 public:
  virtual ~ProjectView() = default;
  virtual void Operation1() = 0;
  virtual void Operation2() = 0;
  virtual void Operation3() = 0;
};

class TProjekt : public Dispatchable {
 public:
  using Callback = std::function<void(TProjekt&)>;

  // A new empty project; it adds itself to owner (when given) and takes its defaults from the
  // settings. Every list starts with its identifier counter at 0.
  explicit TProjekt(TListModels* owner = nullptr, const ProjectDefaults& defaults = {});
  // Calls OnDestroy, destroys everything it owns and removes itself from its owner list.
  ~TProjekt() override;
  TProjekt(const TProjekt&) = delete;
  TProjekt& operator=(const TProjekt&) = delete;

  // --- lists ---
  TList_dict Dictionary{this};
  TList_entity Entities{this};
  TList_atrib Attributes{this};
  TList_index Indexes{this};
  TList_submodels Submodels{this};
  Tlist_submod_items SubmodelItems{this};
  TList_indexitems IndexItems{this};
  TList_relace Relations{this};
  TList_inherit Inherits{this};
  TList_relace_inherit InheritRelations{this};
  TList_razitka Stamps{this};
  TList_freetexts FreeTexts{this};
  TList_Triggry Triggers{this};
  TTemplateList Templates{this};
  TList_CheckDict CheckDicts{this};
  TList_DefaultDict DefaultDicts{this};
  TList_poznamky Notes{this};
  TList_DataStore DataStores{this};
  TList_Terminator Terminators{this};
  TList_Proces Processes{this};
  TList_DataFlow DataFlows{this};
  TList_UserEdit UserEdits{this};
  TList_AlterKeys AlterKeys{this};
  TList_AlterKeyItems AlterKeyItems{this};
  TList_UserRole UserRoles{this};
  TList_UserPermiss UserPermissions{this};
  TList_Users Users{this};
  TList_UserRoleUsers UserRoleUsers{this};

  // All 28 lists, in the order above.
  std::array<TListCleared*, 28> AllLists();

  // --- other owned members ---
  TRazitko Stamp;
  TextLines SCRIPTBEFORE, SCRIPTAFTER;
  TFont FONT, FONT2;
  TextLines VARIABLES;
  TListVars VarList;
  TextLines CheckMessages;  // report of the last model check
  std::unique_ptr<ProjectView> View;

  // The application settings the project was made with (defaults of new objects).
  ProjectDefaults Defaults;

  // --- identity and state ---
  Guid GUID = Guid::New();          // identity of the model; saved
  Guid InstanceGUID = Guid::New();  // identity of this open instance; never saved
  std::string FileName;
  bool Modified = false;
  bool ComReadOnly = false;
  bool MakeBackup = true;
  SaveRules SaveRisks;  // what Save does about a read-only file or texts it would cut
  bool LockFile = false;
  bool FileLocked = false;
  Callback OnModified, OnDestroy, OnBeforeStreamSave, OnSaved;

  // --- platform (borrowed from the application's type sets; set by SetServer) ---
  TTyp_sady* TypeSet = nullptr;
  TList_typ* Types = nullptr;  // the data types of TypeSet

  // --- project properties ---
  int32_t IDSERVER = 0;
  uint8_t ZOOM = 100;
  uint32_t COLOR = 0;
  bool LSHADOW = false;
  bool LFULLROLENAME = false;
  uint8_t DISPLAYLEVEL = 1;
  bool DATATYPE = false;
  uint8_t SYNCHRONIZATION = 1;
  std::string RULETABLENAME, RULECOLNAME, RULEDICTNAME, RULEPKCONSTRAINTNAME;
  std::string DEFAUTPHRELNAME;
  int32_t IDSUBMOD = 0;
  std::string SCRIPTFILENAME;
  // referential integrity: true = declarative, false = by triggers
  bool LDRIPARUPDRESTRICT = false, LDRIPARUPDCASCADE = false, LDRIPARUPDSETNULL = false,
       LDRIPARUPDSETDEFAULT = false, LDRIPARDELRESTRICT = false, LDRIPARDELCASCADE = false,
       LDRIPARDELSETNULL = false, LDRIPARDELSETDEFAULT = false, LDRICHILDINSRESTRICT = false,
       LDRICHILDUPDRESTRICT = false;
  // generation switches
  bool LDROPTABLESGENER = false, LTRIGGERSGENER = false, LINDEXESGENER = false,
       LTABLESGENER = false, LDROPDOMAINSGENER = false, LDOMAINSGENER = false,
       LDICTASDOMAINSGENER = false, LDRIGENER = false, LDROPINDEXESGENER = false,
       LDROPTRIGGERSGENER = false, LTRIGGERSUSERGENER = false, LPKGENER = true,
       LSCRIPTBEFOREGENER = false, LSCRIPTAFTERGENER = false, LALTERKEYGENER = false,
       LPROCEDURESGENER = false, LVIEWSGENER = false, LDROPPROCEDURESGENER = false,
       LDROPUSERTRIGGERSGENER = false, LDROPVIEWSGENER = false, LPKASCONSTRAINTGENER = false,
       LFKASCONSTRAINTGENER = false, LROLESGENER = false, LROLEPERMISSGENER = false,
       LUSERPERMISSGENER = false, LUSERTOROLEGENER = false;
  // model check scope
  bool LVALIDDFD = true, LVALIDERD = true, LVALIDERDDFD = true;
  uint8_t ZOOM2 = 100;
  uint32_t COLOR2 = 0;
  uint8_t UPPERMODE = 0;
  bool OPTION1067 = true;
  int32_t OPTION1068 = 200;

  // --- operations ---
  // Makes this project a copy of the other's content (not its platform, most generation
  // switches, SYNCHRONIZATION, SCRIPTFILENAME or file state); identifiers are kept.
  void Assign(const TProjekt& other);
  // Stores the flag when it differs from Modified; calls OnModified when it becomes true.
  void SetModified(bool flag);
  // RecalcNextId on every list.
  void RecalcAllNextIds();
  // Appends to target a copy of every column of every index of the entity, index by index.
  void CopyIndexItemsOf(int32_t entity_id, TTempList& target) const;
  // Appends to target a copy of every column of every alternate key of the entity.
  void CopyAlterKeyItemsOf(int32_t entity_id, TTempList& target) const;
  // Empties the TRIGGERUSER lines of every entity.
  void ClearEntityTriggers();
  // Clears Indexes and IndexItems.
  void ClearIndexes();
  // Sets the six referential action codes of every relationship to 0.
  void ClearIntegrityActions();
  // Rebuilds VarList from VARIABLES.
  void RefreshVars();

  // --- keys and relationships ---
  // 0: every relationship carries its own foreign-key copies; 3: copies are unified by source
  // attribute or by name. Not stored.
  uint8_t KeyMigrationMode = 0;
  // Rebuilds every entity's link lists and each relationship's entity references.
  void RebuildLinks();
  // Creates, updates and deletes the foreign-key copies that the entity's keys cause, following
  // identifying relationships down to grandchildren. Refuses (with an error box naming an entity
  // on the cycle, changing nothing) a model whose identifying relationships form a cycle. Stops
  // with the error box "Chyba v kontrole atributu" when a foreign key names a missing
  // relationship.
  void MigrateKeys(int32_t entity, bool rebuild, bool recompute_dependent);
  // MigrateKeys (each entity, true, true) in list order, as after loading a model whose copies
  // are to be derived. Stops at the first failure and answers false.
  bool MigrateAllEntities();
  // MigrateKeys (each of the entities, true, true) in the order given; false as above.
  bool MigrateEntities(const std::vector<int32_t>& entities);
  // Brings a foreign-key copy in step with its source.
  void SyncMigratedAttribute(const TAtribut& source, TAtribut& copy, bool new_copy,
                             bool not_null);
  // Position in Attributes of the attribute that should carry the source's copy for the
  // relationship in the child, or -1.
  int FindMigrationTarget(const TAtribut& source, int32_t relationship, int32_t child) const;
  // Folds same-named attributes of the entity into the first of them (key migration mode 3).
  void MergeSameNamedAttributes(int32_t entity);
  // TakeSnapshot of every attribute.
  void TakeAttributeSnapshots();
  // True when the parent can be reached from the child along identifying relationships other
  // than the given one, or when the parent is a subtype of the child.
  bool CreatesCycle(int32_t child, int32_t parent, int32_t relationship) const;
  // True when some entity reaches itself along identifying relationships; on_cycle (when given)
  // receives the ID of an entity on the cycle.
  bool HasIdentifyingCycle(int32_t* on_cycle = nullptr) const;
  // The NAMEs of the relationship's parent's primary-key attributes, joined by ",".
  std::string ParentKeyNames(int32_t relationship) const;
  // A new relationship of that kind with its placements in submodels holding both entities,
  // followed by key migration of the parent.
  TRelace* AddRelationship(int32_t parent, int32_t child, uint8_t kind);
  // Deletes the relationship (and its placements) and migrates keys of both its entities.
  void DeleteRelationship(int32_t relationship);

  // --- inheritance ---
  // Gives the subtype a copy of every attribute of the super-type it lacks and drops inherited
  // copies whose source is gone.
  void InheritAttributes(int32_t supertype, int32_t subtype);
  void PropagateFromSupertype(int32_t supertype);
  void PropagateThroughNode(int32_t node);
  // True when the walk down the inheritance links from start meets target (a node when start is
  // an entity, an entity when start is a node). More than 100 levels: error box, false.
  bool InheritanceReaches(int32_t start, int32_t target, bool start_is_entity) const;
  // The node has a super-type link.
  bool NodeHasSupertype(int32_t node) const;
  // The entity is a subtype of some node.
  bool IsSubtype(int32_t entity) const;

  // A new entity: the default name, its table name by the naming rule, the primary-key
  // constraint rule (placeholders kept), the stamp's storage; placed in the current submodel.
  TEntita* AddEntity();

  // --- names and types of columns ---
  // RULETABLENAME with "%entname%" replaced, through the platform's table-name rules.
  std::string MakeTableName(std::string_view entity_name) const;
  // RULECOLNAME with "%atrname%" and "%entname%" replaced, through the column-name rules.
  std::string MakeColumnName(std::string_view attribute_name, std::string_view entity_name) const;
  // The name through the platform's domain-name rules.
  std::string MakeDictName(std::string_view name) const;
  // The name through the platform's alternate-key-name rules.
  std::string MakeAlterKeyName(std::string_view name) const;
  // The attribute's type as text: its domain's when it has one, else its own type's with its
  // length and decimals; empty when the attribute or the type is missing.
  std::string AttributeTypeText(int32_t attribute) const;
  // What a column is made of once its domain is taken into account.
  struct Column {
    std::string type_name;
    int32_t length = 0;
    int32_t decimals = 0;
    std::string physical_type;
    std::string default_value;
    std::string check;
    std::string constraint_check;
    std::string def;
    std::string def2;
  };
  // Type, length, decimals, default and check from the attribute's domain when it has one, else
  // from the attribute; its own CONSTRAINTCHECK, DEF and DEF2 in either case.
  Column EffectiveColumn(int32_t attribute) const;
  std::string DictItemTypeText(const TDict_item& item) const;
  std::string DictItemPhysicalTypeText(const TDict_item& item) const;
  // PHNAME of that domain; empty when there is none.
  std::string DictItemPhysicalName(int32_t item) const;
  // The referential-integrity switches and the default relationship name from the platform; a
  // platform without a DEFAUTPHRELNAME variable gives kDefaultRelationshipNamePattern.
  void ApplyPlatformRiDefaults();
  // A new, enabled, empty model template; the caller sets its level and owner.
  TTemplate* AddTemplate();
  // Rebuilds the project's and the entities' variables from what they store, gives every object
  // the defaults of the user-defined properties of its kind (project definitions first, then the
  // user's and the shipped platform's), then lets the values the objects store win; run before
  // a generation.
  void ApplyUserEdits();

  // --- editing operations ---
  // Deletes the entity with its attributes, keys, indexes, permissions, relationships,
  // inheritance links, the copies of its attributes and its placements, then migrates the keys
  // of its former children.
  void DeleteEntity(int32_t entity);
  // Deletes the entity's attributes, indexes and alternate keys (and, with permissions, the
  // permissions on it and its model templates).
  void DeleteEntityParts(int32_t entity, bool permissions);
  // Deletes every foreign-key copy whose parent entity is the entity, with its key columns.
  void DeleteMigratedFrom(int32_t entity);
  // Deletes the attribute with its key columns, then migrates its entity's keys and takes
  // snapshots. Callers refuse foreign keys and mark the project modified themselves.
  void DeleteAttribute(int32_t attribute);
  // A copy of the attribute in the target entity (never a foreign key); with move, a source
  // that is no foreign key is then deleted.
  TAtribut* CopyAttributeToEntity(const TAtribut& attribute, int32_t target, bool move);
  // Set every entity's primary-key constraint name, every entity's storage or every
  // relationship's physical name, asking first and then per object (Yes, No, Cancel, All).
  void ResetPkConstraintNames(const std::string& value);
  void ResetStorage(const TextLines& lines);
  void ResetRelationshipNames(const std::string& value);
  void ClearEntityStorage();
  void ClearIndexStorage();
  // Deletes every trigger, procedure or view of the kind (0, 1 or 2).
  void DeleteTriggersOfKind(uint8_t kind);
  // Every attribute of the domain takes its type, length and decimals and leaves the domain.
  void ConvertDictUsers(int32_t item);
  // Deletes the domain; when attributes use it, asks whether to convert them first (No keeps
  // everything).
  void DeleteDictItem(int32_t item);

  // --- names of keys ---
  // The NAMEs of the index's columns in list order, joined by ",".
  std::string IndexColumnNames(int32_t index) const;
  // The COLNAMEs of the alternate key's attributes in item order, joined by ",".
  std::string AlterKeyColumnNames(int32_t key) const;

  // IDSERVER := id; TypeSet := the shipped type set of that ID in the application's list (the
  // owner list's), Types := its data types. When there is no such set, FindTypeSet's error box
  // "Tahle sada neexistuje" is shown and both stay nullptr.
  void SetServer(int32_t id);
  // The application's shipped type sets and user customisations, or nullptr (no owner list, or
  // an application without platforms).
  tlist_sady* TypeSets() const;
  TCustomList_Sady* UserTypeSets() const;
  // The user's customisation of the project's platform (ID IDSERVER), or nullptr.
  TCustom_Typ_Sady* CustomTypeSet() const;
  // The data type of type_id when above 0; otherwise, when dict_id is above 0, the type of that
  // dictionary item (nullptr when the item does not exist); otherwise shows the error box
  // "Chyba pri vraceni typu". nullptr also when the project has no platform.
  TTyp* ResolveType(int32_t type_id, int32_t dict_id) const;
  // --- files: load, save and lock (defined in files/: projekt_files.cpp, model_*.cpp) ---
  // Reads the binary model file into this empty project, then takes the attribute snapshots,
  // sets FileName, locks the file, repairs the submodel placements, completes the submodels and
  // calls AfterLoad of every attribute. Returns true; throws EFileError, EStreamError,
  // EStreamTagError or EFileLocked (the project is then partly loaded and to be discarded).
  bool LoadStream(const std::string& file_name);
  // Reads the XML model file into this empty project and finishes the load as LoadStream does
  // (without the repair pass; FileName is left to the caller). Throws EFileError,
  // EXmlParserError, EConvertError, or std::runtime_error "Soubor neobsahuje element MODEL".
  void LoadXml(const std::string& file_name);
  // Writes the model to the file: XML when the extension is ".DMX" (any letter case), the binary
  // stream otherwise (see WriteFileSafely for links, special files, mode and owner); the old file
  // becomes the backup when MakeBackup is set. Refused before anything is written, with the lock
  // taken again, are a file another program holds locked (EFileLocked) and, by SaveRisks, a
  // read-only file or a binary file that would cut texts (ESaveRefused). The file is never left
  // damaged: on EFileError the old file stays, the lock stays released and Modified stays set.
  // Texts the stream cut are kept in LastSaveCuts, and reported through Dialogs when the rule
  // allowed them without asking.
  void Save(const std::string& file_name);
  // Takes (on) or releases the lock of FileName; on counts as off while LockFile is off. Throws
  // EFileLocked when another holder has the lock, EFileError when the file cannot be opened.
  void SetLock(bool on);
  // The backup name of a file: an extension of fewer than two characters becomes ".bak",
  // otherwise its first character becomes "~" (a.DMX → a.~MX).
  static std::string BackupName(const std::string& file_name);
  // True when the extension, trimmed, is ".DMX" without regard to letter case.
  static bool IsXmlFileName(const std::string& file_name);

  // The XML document of the model, one item per line.
  void WriteXmlModel(TextLines& lines);
  // Reads the first MODEL element of an XML model document into this project (appending to its
  // lists), object by object while the text is parsed, so no tree of the whole document is made.
  // false when the document has no MODEL element. Throws EXmlParserError (also for a MODEL
  // without its end tag that lacks one of STAMP, PROP, ERD and DFD: a file cut short), or
  // EConvertError naming the object whose value did not convert. text is UTF-8 (see
  // DecodeXmlDocument).
  bool ReadXmlModel(std::string text);
  // The whole binary stream into an empty writer; sets the stamp's MODIFIED to now first. Texts
  // are Windows-1250 when every one fits, else the writer is replaced by a UTF-8 one and the
  // stream written again with its coding field (see kTextCodingTag).
  void WriteStreamModel(TStreamWriter& stream);
  // Reads a whole binary stream into this project and rebuilds VarList and the identifier
  // counters. The faults it reports on the way are shown once each, with their count, at the
  // end (StreamFaultReport). Throws EStreamError (also at the thousandth fault) or
  // EStreamTagError (with the byte offset of the tag).
  void ReadStreamModel(TStreamReader& stream);
  // After a load: links placements to their objects, gives every submodel but the main one the
  // relationship placements it lacks (and drops those whose entities it does not place), and
  // refreshes the hierarchical number of every master process.
  void CompleteSubmodels();
  // After a binary load: drops unplaced stamps and free texts, renumbers duplicate placement
  // identifiers and drops placements of missing submodels.
  void RepairSubmodelItems();
  // The texts the last binary save cut to the stream's limit.
  std::vector<StreamCut> LastSaveCuts;

  // --- automation ---
  const DispatchTable& GetDispatchTable() const override;

 protected:
  // "IDSERVER" → 1001 (read), "COMREADONLY" → 1002 (write), then the variables (2000 + id).
  int32_t DynamicIdOfName(std::string_view name) const override;
  bool InvokeDynamic(int32_t id, DispKind kind, std::span<const Variant> args,
                     Variant* result) override;

 private:
  struct MigrationState;
  friend struct MigrationState;
  // Steps 1 to 6 of key migration for one entity; false when step 4 stopped it.
  bool MigrateOne(int32_t entity, bool rebuild, bool recompute_dependent, bool top_level);
  // Removes an attribute from the model during key migration: from every index, link list and
  // (at the end of the run) from Attributes, together with its index columns and key items.
  void DropAttribute(TAtribut& attribute);
  // Destroys the attributes dropped during key migration, with their columns and items.
  void PurgeDroppedAttributes();
  bool AttributeAlive(const TAtribut* attribute) const;
  // HasIdentifyingCycle over the link lists of the last RebuildLinks.
  bool IdentifyingCycleThroughLinks(int32_t* on_cycle) const;
  // Destroys the attributes of those IDs with their index columns and alternate-key items.
  void DeleteAttributesWithKeyColumns(const std::unordered_set<int32_t>& ids);
  // Refreshes the run-time column text of every index from its columns.
  void RefreshIndexColumnTexts();
  // True when the links recorded at the end of the last key migration still hold: no link edit
  // since (link_id.h) and the same key migration mode.
  bool RecordedLinksHold() const;
  // Records the links as exact from now on (or, with exact false, as unknown).
  void RecordLinks(bool exact, int misplaced_copies);
  // At the end of a key migration run: records its links as exact when the run kept them so.
  void RecordRun();

  // What the last key migration left: link lists exact, no identifying cycle and the key flag of
  // every foreign key in step with its relationship, as of that count of link edits.
  struct LinksRecord {
    bool valid = false;
    uint64_t edits = 0;
    uint8_t mode = 0;
    int misplaced_copies = 0;  // copies outside their relationship's child
  };
  LinksRecord links_record_;

  TListModels* owner_;
  std::unique_ptr<MigrationState> migration_;
  FileLock lock_;  // held while FileLocked
};

}  // namespace dravelin
