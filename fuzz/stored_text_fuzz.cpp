// Fuzz target of the stored form of texts: any input, taken as the bytes of an XML file, decodes
// to its Windows-1250 reading, to itself or to itself without a UTF-8 byte-order mark (or raises
// EXmlParserError); an unmarked file stored again gives back its very bytes; a document as the
// writers make it (opening with an element) stores and decodes back to the same text, after the
// UTF-8 declaration exactly when a character does not fit Windows-1250. Windows-1250 and UTF-8
// conversions of the input, and of the text in place for each coding, are each other's inverses.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/format/xml_encoding.h"
#include "core/format/xml_parser.h"
#include "core/platform/codepage.h"

namespace {

using namespace dravelin;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The conversions of single texts: every byte string is Windows-1250 text; a UTF-8 text converts
// to Windows-1250 and back unchanged whenever it converts at all.
void CheckConversions(std::string_view bytes) {
  const std::string utf8 = Cp1250ToUtf8(bytes);
  Require(FirstInvalidUtf8(utf8) == std::string::npos);
  std::string back;
  Require(TryUtf8ToCp1250(utf8, back) && back == bytes);

  std::string in_place(bytes);
  Require(DecodeTextInPlace(in_place, TextCoding::Cp1250) == std::string::npos && in_place == utf8);
  Require(EncodeTextInPlace(in_place, TextCoding::Cp1250) && in_place == bytes);

  const size_t bad = FirstInvalidUtf8(bytes);
  // what comes before the first bad byte is whole UTF-8 characters
  if (bad != std::string::npos)
    Require(FirstInvalidUtf8(bytes.substr(0, bad)) == std::string::npos);
  in_place = bytes;
  Require(DecodeTextInPlace(in_place, TextCoding::Utf8) == bad && in_place == bytes);
  Require(EncodeTextInPlace(in_place, TextCoding::Utf8) && in_place == bytes);

  std::string cp1250;
  if (TryUtf8ToCp1250(bytes, cp1250)) {
    Require(bad == std::string::npos && Cp1250ToUtf8(cp1250) == bytes);
    in_place = bytes;
    Require(EncodeTextInPlace(in_place, TextCoding::Cp1250) && in_place == cp1250);
  } else {
    in_place = bytes;
    Require(!EncodeTextInPlace(in_place, TextCoding::Cp1250) && in_place == bytes);
  }
}

// Stores the document and decodes it again: the same text, after the UTF-8 declaration when it
// does not fit Windows-1250.
void CheckStoredDocument(const std::string& text) {
  std::string cp1250;
  const bool fits = TryUtf8ToCp1250(text, cp1250);
  std::string stored = text;
  EncodeXmlDocument(stored);
  Require(fits ? stored == cp1250 : stored == std::string(kXmlUtf8Declaration) + text);
  DecodeXmlDocument(stored);
  Require(fits ? stored == text : stored == std::string(kXmlUtf8Declaration) + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckConversions(bytes);

  std::string text(bytes);
  try {
    DecodeXmlDocument(text);
  } catch (const EXmlParserError&) {
    return 0;
  }
  Require(FirstInvalidUtf8(text) == std::string::npos);
  const bool as_cp1250 = text == Cp1250ToUtf8(bytes);
  Require(as_cp1250 || text == bytes || ("\xEF\xBB\xBF" + text) == bytes);
  if (as_cp1250) {
    // an unmarked file (or plain ASCII) is stored again byte for byte
    std::string stored = text;
    EncodeXmlDocument(stored);
    Require(stored == bytes);
  }
  CheckStoredDocument("<A>" + text);
  return 0;
}
