// TProjekt: one open model. It owns one typed list per kind of model object, the title stamp and
// the project-level settings the diagram, the model check and the generator read; it knows its
// file and whether it has unsaved changes; and it is an automation object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/generator/variables.h"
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
#include "core/persist/stream.h"
#include "core/platform/dispatch.h"
#include "core/platform/file_lock.h"
#include "core/platform/font.h"
#include "core/platform/guid.h"
#include "core/platforms/template.h"
#include "core/project/project_defaults.h"

namespace dravelin {

class TListModels;
class TXmlElement;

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

  // --- identity and state ---
  Guid GUID = Guid::New();          // identity of the model; saved
  Guid InstanceGUID = Guid::New();  // identity of this open instance; never saved
  std::string FileName;
  bool Modified = false;
  bool ComReadOnly = false;
  bool MakeBackup = true;
  bool LockFile = false;
  bool FileLocked = false;
  Callback OnModified, OnDestroy, OnBeforeStreamSave, OnSaved;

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

  // --- files: load, save and lock (projekt_files.cpp, persist/model_*.cpp) ---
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
  // stream otherwise; the old file becomes the backup when MakeBackup is set. The file is never
  // left damaged: on EFileError the old file stays, the lock stays released and Modified stays
  // set. Texts the stream had to cut are reported through Dialogs and kept in LastSaveCuts.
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
  // Reads a parsed MODEL element into this project (appending to its lists).
  void ReadXmlModel(const TXmlElement& model);
  // The whole binary stream; sets the stamp's MODIFIED to now first.
  void WriteStreamModel(TStreamWriter& stream);
  // Reads a whole binary stream into this project and rebuilds VarList and the identifier
  // counters. Throws EStreamError or EStreamTagError (with the byte offset of the tag).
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
  TListModels* owner_;
  FileLock lock_;  // held while FileLocked
};

}  // namespace dravelin
