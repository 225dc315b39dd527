#include "core/model/object_memory.h"

#include <cstdlib>
#include <mutex>
#include <new>

#include "core/platform/huge_pages.h"

namespace dravelin {

namespace {

constexpr size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// Larger objects are rare; they come from the general heap.
constexpr size_t kLargest = 4096;
constexpr size_t kBlock = 4 * kHugePageSize;

struct FreeObject {
  FreeObject* next;
};

struct Pool {
  std::mutex mutex;
  FreeObject* free[kLargest / kGranule + 1] = {};
  // the unused rest of the newest block
  char* next = nullptr;
  char* end = nullptr;
};

// Never destroyed: objects may still be freed while static objects are destroyed.
Pool& ThePool() {
  static Pool* const pool = new Pool;
  return *pool;
}

bool FromGeneralHeap(size_t size) {
  return !kModelObjectPool || size > kLargest;
}

// Objects of sizes that round up to the same number of granules share a free list.
size_t SizeClass(size_t size) {
  return (size + kGranule - 1) / kGranule;
}

}  // namespace

void* AllocateModelObject(size_t size) {
  if (FromGeneralHeap(size)) return ::operator new(size);
  const size_t size_class = SizeClass(size);
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  if (FreeObject* object = pool.free[size_class]) {
    pool.free[size_class] = object->next;
    return object;
  }
  const size_t bytes = size_class * kGranule;
  if (static_cast<size_t>(pool.end - pool.next) < bytes) {
    // a new block; the few bytes left in the last one stay unused
    void* block = std::aligned_alloc(kHugePageSize, kBlock);
    if (block == nullptr) throw std::bad_alloc();
    PreferHugePages(block, kBlock);
    pool.next = static_cast<char*>(block);
    pool.end = pool.next + kBlock;
  }
  void* object = pool.next;
  pool.next += bytes;
  return object;
}

void FreeModelObject(void* memory, size_t size) noexcept {
  if (memory == nullptr) return;
  if (FromGeneralHeap(size)) {
    ::operator delete(memory);
    return;
  }
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  FreeObject*& head = pool.free[SizeClass(size)];
  head = new (memory) FreeObject{head};
}

}  // namespace dravelin
