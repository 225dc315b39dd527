// Which page of a printed diagram the print window shows, and where it may go from there.
#pragma once

#include <cstdint>
#include <string>

#include "core/diagram/print_pages.h"

namespace dravelin::gui {

class PrintPaging {
 public:
  // Starts on page 1 of the pages.
  explicit PrintPaging(const PrintPages& pages = {});

  const PrintPages& pages() const { return pages_; }
  int32_t count() const { return pages_.count; }
  int32_t current() const { return current_; }
  int32_t column() const { return pages_.ColumnOf(current_); }
  int32_t row() const { return pages_.RowOf(current_); }
  // The current page as "[column,row]".
  std::string Label() const;
  bool CanGoBack() const { return current_ > 1; }
  bool CanGoForward() const { return current_ < count(); }
  // One page back or forward; nothing at the first or the last page.
  void Back();
  void Forward();

 private:
  PrintPages pages_;
  int32_t current_ = 1;
};

}  // namespace dravelin::gui
