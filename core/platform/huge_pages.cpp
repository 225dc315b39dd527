#include "core/platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace dravelin {

void PreferHugePages(void* data, size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kHugePage = kHugePageSize;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHugePage - 1);
  if (begin >= end) return;
  // the advice may be refused (huge pages switched off); the memory works the same then
  (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}

void ReserveWithHugePages(std::string& text, size_t size) {
  if (size <= text.capacity()) return;
  std::string bigger;
  bigger.reserve(2 * size);
  PreferHugePages(bigger.data(), bigger.capacity());
  bigger += text;
  text.swap(bigger);
}

}  // namespace dravelin
