// Advice for large buffers: backed by huge pages, a buffer of a few hundred megabytes is filled
// with a few hundred page faults instead of tens of thousands, which on a virtual machine is most
// of the cost of reading or writing a large model file.
#pragma once

#include <cstddef>
#include <string>

namespace dravelin {

// The size of a huge page, which PreferHugePages asks for.
inline constexpr size_t kHugePageSize = size_t{2} << 20;

// Asks the system to back the whole 2 MiB pages inside [data, data + size) with huge pages; call
// it before the memory is first written. Only advice: nothing happens where the system offers no
// huge pages or declines, and the memory behaves the same either way.
void PreferHugePages(void* data, size_t size);

// Makes room for at least size bytes in text, for a text that grows large by appending: when the
// capacity is smaller, the text moves to a buffer of twice that size, advised for huge pages
// before the text is copied into it.
void ReserveWithHugePages(std::string& text, size_t size);

}  // namespace dravelin
