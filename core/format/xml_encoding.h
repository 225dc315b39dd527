// The code page of an XML file of the system (models, definition files, version lists). A file
// written in UTF-8 says so: it opens with an XML declaration naming its encoding, or with a
// byte-order mark when another program wrote it. A file without either is Windows-1250, the code
// page the format has always had; its bytes are never taken for UTF-8 because they happen to
// form it.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// The line a document written in UTF-8 opens with.
inline constexpr std::string_view kXmlUtf8Declaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

// Turns the UTF-8 text of a document into the bytes to store, in place: Windows-1250 when every
// character fits (ASCII text stays as it is), otherwise the UTF-8 text after kXmlUtf8Declaration.
void EncodeXmlDocument(std::string& text);

// Turns the stored bytes of a document into UTF-8 text, in place. A UTF-8 byte-order mark (which
// is dropped) or a declaration whose encoding is "UTF-8" (or that names none, as XML defines)
// means UTF-8; a declaration naming "windows-1250" or "cp1250" (letter case ignored), or no mark
// at all, means Windows-1250. The declaration may follow spaces and line breaks and stays in the
// text, where the parser skips it. Throws EXmlParserError with the place: "Neznámé kódování %s"
// for any other encoding (a UTF-16 or UTF-32 byte-order mark included), "Kódování %s odporuje
// značce UTF-8" when a byte-order mark and the declaration disagree, "Neplatný text v UTF-8" at
// the first byte of a UTF-8 document that is no UTF-8.
void DecodeXmlDocument(std::string& bytes);

}  // namespace dravelin
