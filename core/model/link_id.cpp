#include "core/model/link_id.h"

#include <atomic>

namespace dravelin {

namespace {
// Shared by every project: an edit in another one only costs a rebuild of the links.
std::atomic<uint64_t> link_edits{0};
}  // namespace

uint64_t LinkEdits() { return link_edits.load(std::memory_order_relaxed); }

void NoteLinkEdit() { link_edits.fetch_add(1, std::memory_order_relaxed); }

}  // namespace dravelin
