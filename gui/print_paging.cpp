/*
 * Keeps the page number in range by testing before each step, and labels it with the column and
 * row the pages derive from it.
 */
#include "gui/print_paging.h"

namespace dravelin::gui {

PrintPaging::PrintPaging(const PrintPages& pages) : pages_(pages) {}

std::string PrintPaging::Label() const {
  return "[" + std::to_string(column()) + "," + std::to_string(row()) + "]";
}

void PrintPaging::Back() {
  if (CanGoBack()) --current_;
}

void PrintPaging::Forward() {
  if (CanGoForward()) ++current_;
}

}  // namespace dravelin::gui
