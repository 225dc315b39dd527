/*
 * Splices the item's name into a fixed Czech yes/no warning, with carriage returns between its
 * lines.
 */
#include "core/project/dict_question.h"

namespace dravelin {

std::string DictItemInUseQuestion(std::string_view name) {
  return "Slovnikova položka " + std::string(name) + "se používá\r" +
         "Mám převést atributy, které tuto položku používají,\r" +
         "do standardní formy ?\rTato změna je nevratná !!";
}

}  // namespace dravelin
