// Memory of model objects. A large model holds hundreds of thousands of objects of a few sizes;
// taking them side by side from large blocks advised for huge pages, instead of one by one from
// the general heap, makes loading such a model several times cheaper where every fresh page of
// memory is expensive (as on virtual machines). Freed memory is kept for later objects of the same
// size. Under AddressSanitizer the general heap serves, so that the use of a freed object is still
// caught.
#pragma once

#include <cstddef>

namespace dravelin {

// False under AddressSanitizer, where every model object comes from the general heap.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kModelObjectPool = false;
#elif defined(__has_feature)
inline constexpr bool kModelObjectPool = !__has_feature(address_sanitizer);
#else
inline constexpr bool kModelObjectPool = true;
#endif

// Memory for one object of size bytes, aligned as operator new aligns. Safe to call from any
// thread. Throws std::bad_alloc.
void* AllocateModelObject(size_t size);
// Gives back memory AllocateModelObject(size) returned, for a later object of the same size.
void FreeModelObject(void* memory, size_t size) noexcept;

}  // namespace dravelin
