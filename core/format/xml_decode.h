// Entity decoding shared by XmlUnescape and the parser, which decodes text nodes where they lie in
// its own copy of the document.
#pragma once

#include <cstddef>

namespace dravelin {

// Decodes &amp; &lt; &gt; &apos; &quote; (names without regard to letter case) in one pass from
// left to right, writing over text; any other "&" sequence stays. Returns the decoded length,
// never more than size.
size_t XmlDecodeInPlace(char* text, size_t size);

}  // namespace dravelin
