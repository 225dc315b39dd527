// What the file macros of templates (TEMPLATETOFILE, TEMPLATEFROMFILE, INCLUDEFROMFILE) may touch.
// Templates can arrive inside a model someone else wrote, and a user's definition file can come
// from anywhere too, so the same rules hold for templates of every level.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace dravelin {

// Reading: a relative name is found in the first of read_dirs that holds it; absolute names and
// names that leave those folders (through ".." or links) are refused unless read_anywhere.
// Writing: only when the user named write_dir, only relative names inside it none of whose parts
// starts with a dot, only regular files, and never a file that was there before the run made it
// unless overwrite.
struct GeneratorFileAccess {
  std::vector<std::string> read_dirs{"."};
  bool read_anywhere = false;
  std::string write_dir;  // empty: templates write no file
  bool overwrite = false;
};

// The access of a model's templates: relative names are found in the model file's folder, then in
// the definition file's folder; no file is written.
GeneratorFileAccess ModelTemplateAccess(const std::string& model_file,
                                        const std::string& definitions_file);

// The file to read for a template's name. Throws ECalcError saying that the file lies outside the
// allowed folders (and naming them) when the access refuses it.
std::string TemplateReadPath(const GeneratorFileAccess& access, const std::string& name);

// The file to write for a template's name, given the files this run has written so far. Throws
// ECalcError naming the rule and the option that allows it when the access refuses it.
std::string TemplateWritePath(const GeneratorFileAccess& access, const std::string& name,
                              const std::set<std::string>& written);

}  // namespace dravelin
