// dravelin gallery: the user's gallery of model fragments from the command line — list it, show
// an item, add tables of a model as a new item, paste an item into a model, remove an item.
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/fragments.h"
#include "cli/with_model.h"
#include "core/files/gallery_file.h"
#include "core/files/gallery_items.h"
#include "core/platform/datetime.h"
#include "core/platform/text.h"
#include "core/platform/text_file.h"
#include "core/project/copy_selection.h"

namespace dravelin::cli {

namespace {

// Lists, shows, adds, pastes and removes gallery items, with one handler per subcommand. Each
// handler passes a body to WithGallery, which loads the gallery into global, runs the body and
// writes the gallery back only if the handler announced changes and the body returned kOk. The
// parser fills one GalleryArgs that the subcommands share, which works because exactly one
// subcommand runs per call. The stage string names the file being worked on: it starts as the
// gallery, bodies quote it in their messages, and Add points it at the model for a while.
struct GalleryArgs {
  std::string file;  // --gallery; empty: the user's gallery
  std::string name, model, author, descr;
  std::vector<std::string> tables;
  bool with_related = false;
  PasteArgs paste;
};

// Runs body with the gallery read (a missing file is an empty gallery; a damaged one stops the
// command with exit code 3 and is left as it is); when body succeeds and changed the gallery,
// saves it: to the --gallery file, or where the application saves the user's gallery.
template <class Body>
int WithGallery(const GalleryArgs& args, bool changes, Body body) {
  // The empty model path means that no model is opened here, so the TProjekt parameter stays
  // unnamed; a body that needs a model loads its own.
  return WithModel("", ModelUse::Read, [&](TProjekt&, std::string& stage, TGlobal& global) {
    const std::string file =
        args.file.empty() ? FindGalleryFile(global.filegaller, global.Locations()) : args.file;
    stage = file;
    if (FileExists(file)) global.Gallery.LoadGallery(file);
    const int code = body(global, stage);
    // A body that fails after touching global.Gallery loses its edits: they stay in memory and the
    // file is not written.
    if (code != kOk || !changes) return code;
    if (args.file.empty()) {
      global.GalleryFile = file;
      // The save path is worked out separately because the user's gallery may be saved elsewhere
      // than it was read from; the message below prints this path.
      stage = GallerySaveFile(file, global.Locations());
      global.SaveGallery();
    } else {
      stage = file;
      global.Gallery.SaveGallery(file);
    }
    std::cerr << "gallery saved to " << stage << '\n';
    // The braces make this an int like the returned code above, since all returns of a lambda
    // without a declared return type must agree.
    return int{kOk};
  });
}

// The item of that name (letter case ignored), or nullptr after a message on stderr.
TGalerPolozka* FindItem(TGalerie& gallery, const std::string& name, const std::string& file) {
  if (TGalerPolozka* item = FindGalleryItem(gallery, name)) return item;
  std::cerr << file << ": the gallery has no item \"" << name << "\"\n";
  return nullptr;
}

// Gives "NAME (ID)", or the bare ID when the type sets yield no name for the item's source
// platform.
std::string PlatformOf(const TGalerPolozka& item, const TGlobal& global) {
  const std::string name = item.Fragment.SourcePlatformName(global.TypeSets);
  const std::string id = std::to_string(item.Fragment.SourceServer);
  return name.empty() ? id : name + " (" + id + ")";
}

void PrintItem(const TGalerPolozka& item, const TGlobal& global) {
  const FragmentLists& f = item.Fragment.Fragment();
  std::cout << "name: " << item.NAME.str() << '\n'
            << "author: " << item.AUTHOR << '\n'
            << "created: " << FormatXmlDate(item.CREATED) << ' ' << FormatXmlTime(item.CREATED)
            << '\n'
            << "platform: " << PlatformOf(item, global) << '\n'
            << "description:\n";
  for (const std::string& line : item.DESCR) std::cout << "  " << line << '\n';
  std::cout << "tables:\n";
  for (const TEntita& e : f.Entities) {
    std::cout << "  " << e.NAME.str() << ":";
    // Attributes of all tables sit in one list, so each table picks out its own by IDENT. A star
    // marks a primary key column; a table without columns prints just its name and the colon.
    for (const TAtribut& a : f.Attributes)
      if (a.IDENT == e.ID) std::cout << ' ' << a.RoleOrName() << (a.PK ? "*" : "");
    std::cout << '\n';
  }
  std::cout << "relationships: " << f.Relations.Count() << '\n'
            << "indexes: " << f.Indexes.Count() << '\n'
            << "alternate keys: " << f.AlterKeys.Count() << '\n'
            << "free texts: " << f.FreeTexts.Count() << '\n';
}

int List(const GalleryArgs& args) {
  return WithGallery(args, false, [&](TGlobal& global, std::string&) {
    // Four tab-separated fields per item; an empty gallery prints nothing and still succeeds.
    for (const TGalerPolozka& item : global.Gallery)
      std::cout << item.NAME.str() << '\t' << item.Fragment.Fragment().Entities.Count()
                << " table(s)\t" << PlatformOf(item, global) << '\t' << item.AUTHOR << '\n';
    return int{kOk};
  });
}

int Show(const GalleryArgs& args) {
  return WithGallery(args, false, [&](TGlobal& global, std::string& stage) {
    const TGalerPolozka* item = FindItem(global.Gallery, args.name, stage);
    if (!item) return int{kUsage};
    PrintItem(*item, global);
    return int{kOk};
  });
}

int Add(const GalleryArgs& args) {
  return WithGallery(args, true, [&](TGlobal& global, std::string& stage) {
    // The name is tested before the model is read, so a name already taken costs no model load.
    if (FindGalleryItem(global.Gallery, args.name)) {
      std::cerr << stage << ": the gallery already has an item \"" << args.name << "\"\n";
      return int{kUsage};
    }
    // A second project built on the same global, so that the model's platform and defaults come
    // from the definitions already loaded.
    TProjekt model(&global.Models, global.MakeProjectDefaults());
    // Kept because stage names the model while it is read and searched, and has to name the
    // gallery again afterwards.
    const std::string gallery_file = stage;
    stage = args.model;
    LoadCommandModel(model, args.model, ModelUse::Read);
    std::vector<int32_t> entities;
    if (!FindTables(model, args.tables, entities)) return int{kUsage};
    // The widened list replaces the chosen one, so the count in the message below includes the
    // tables added here.
    if (args.with_related) entities = WithKeyParents(model, entities);
    AddGalleryItem(global.Gallery, args.name, args.author, SplitLines(args.descr), model,
                   entities);
    stage = gallery_file;
    std::cerr << "added \"" << args.name << "\" with " << entities.size() << " table(s)\n";
    return int{kOk};
  });
}

int Insert(const GalleryArgs& args) {
  // Pasting only reads the gallery, hence false; the result of PasteIntoModelFile becomes the exit
  // code.
  return WithGallery(args, false, [&](TGlobal& global, std::string& stage) {
    TGalerPolozka* item = FindItem(global.Gallery, args.name, stage);
    if (!item) return int{kUsage};
    return PasteIntoModelFile(item->Fragment, args.paste, global, stage);
  });
}

int Remove(const GalleryArgs& args) {
  return WithGallery(args, true, [&](TGlobal& global, std::string& stage) {
    const TGalerPolozka* item = FindItem(global.Gallery, args.name, stage);
    if (!item) return int{kUsage};
    // The ID is read from the item before the deletion; item must not be used after this call.
    global.Gallery.DeleteById(item->ID);
    return int{kOk};
  });
}

}  // namespace

void RegisterGalleryCommand(CLI::App& app) {
  // The parser writes into this object after this function has returned; the callbacks' copies of
  // the pointer keep it alive until then.
  auto args = std::make_shared<GalleryArgs>();
  CLI::App* gallery = app.add_subcommand("gallery", "The gallery of reusable model fragments");
  gallery->add_option("--gallery", args->file,
                      "gallery file to use instead of the user's (Dravelin.DG2)");
  gallery->require_subcommand(1);
  // Lets --gallery also stand after the subcommand, as in "gallery list --gallery FILE".
  // Subcommands inherit this setting when they are created, so it has to come before the
  // add_subcommand calls.
  gallery->fallthrough();

  gallery->add_subcommand("list", "List the items: name, tables, platform, author")
      ->callback([args] { ExitStatus() = List(*args); });

  CLI::App* show = gallery->add_subcommand("show", "Print an item with its tables and columns");
  show->add_option("NAME", args->name, "item name")->required();
  show->callback([args] { ExitStatus() = Show(*args); });

  CLI::App* add = gallery->add_subcommand("add", "Add tables of a model as a new item");
  add->add_option("MODEL", args->model, "model file to take the tables from")->required();
  add->add_option("--tables", args->tables, "tables, by name (comma-separated)")->required();
  add->add_flag("--with-related", args->with_related,
                "also take every table the chosen ones take foreign keys from");
  add->add_option("--name", args->name, "name of the new item")->required();
  add->add_option("--author", args->author, "its author");
  add->add_option("--descr", args->descr, "its description");
  add->callback([args] { ExitStatus() = Add(*args); });

  CLI::App* insert = gallery->add_subcommand("insert", "Paste an item into a model");
  insert->add_option("NAME", args->name, "item name")->required();
  args->paste.AddTo(*insert);
  insert->callback([args] { ExitStatus() = Insert(*args); });

  CLI::App* remove = gallery->add_subcommand("remove", "Remove an item");
  remove->add_option("NAME", args->name, "item name")->required();
  remove->callback([args] { ExitStatus() = Remove(*args); });
}

}  // namespace dravelin::cli
