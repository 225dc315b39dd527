// The clipboard's fragment as the system clipboard carries it between programs: the XML document
// of the fragment in UTF-8 (with its declaration), offered under our own MIME type and as plain
// text.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

class TSchranka;

// The MIME type the fragment is offered under; the same bytes also go as "text/plain".
inline constexpr std::string_view kFragmentMimeType = "application/x-dravelin-fragment";

// The document: kXmlUtf8Declaration, then "<FRAGMENT>" holding the clipboard's XML form.
std::string FragmentToBytes(const TSchranka& clipboard);

// Replaces the clipboard's fragment with the one the bytes hold (a document in either stored
// coding, see xml_encoding.h). Throws EFragmentError, naming the fault, when the bytes are no
// such document or the fragment in them is damaged; the clipboard is then as it was.
void FragmentFromBytes(TSchranka& clipboard, std::string bytes);

}  // namespace dravelin
