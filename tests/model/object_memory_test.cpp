// Model object memory: objects of many sizes, freed and made again in any order, never share
// bytes, and every model class comes from it and goes back to it.
#include "core/model/object_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "core/model/atribut.h"

namespace dravelin {
namespace {

struct Block {
  unsigned char* memory;
  size_t size;
  unsigned char mark;
};

TEST(ObjectMemory, LiveObjectsNeverShareBytes) {
  std::vector<Block> live;
  unsigned char mark = 0;
  auto make = [&](size_t size) {
    auto* memory = static_cast<unsigned char*>(AllocateModelObject(size));
    ASSERT_EQ(reinterpret_cast<uintptr_t>(memory) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
    std::memset(memory, ++mark, size);
    live.push_back({memory, size, mark});
  };
  // sizes in one granule, across granules, at and above the largest pooled size
  const size_t sizes[] = {1, 8, 16, 17, 200, 1008, 4095, 4096, 4097, 10000};
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 300; ++i) make(sizes[(i * 7 + round) % std::size(sizes)]);
    // free every other object, oldest first in one round and newest first in the next
    for (size_t i = round % 2; i < live.size(); i += 2) {
      FreeModelObject(live[i].memory, live[i].size);
      live[i].memory = nullptr;
    }
    std::erase_if(live, [](const Block& b) { return b.memory == nullptr; });
  }
  for (const Block& b : live) {
    for (size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.memory[i], b.mark);
    FreeModelObject(b.memory, b.size);
  }
}

TEST(ObjectMemory, ModelObjectsGoBackToTheirSize) {
  // an attribute freed through a base pointer gives its memory back under its own size
  auto first = std::make_unique<TAtribut>();
  TAtribut* const address = first.get();
  std::unique_ptr<TBase> base = std::move(first);
  base.reset();
  auto second = std::make_unique<TAtribut>();
  second->NAME = "x";
  if (kModelObjectPool) {
    EXPECT_EQ(second.get(), address);
  }
}

}  // namespace
}  // namespace dravelin
