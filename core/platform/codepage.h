// The file code page: model files, definition files and the gallery are written in Windows-1250
// when every character fits, and in UTF-8 otherwise, so no character a user typed is lost.
#pragma once

#include <string>
#include <string_view>

namespace dravelin {

// Windows-1250 bytes to UTF-8. Every byte maps to a character (the five unassigned bytes to the
// C1 controls of the same number), so decoding never fails and re-encoding gives the bytes back.
std::string Cp1250ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1250; false when a character has no Windows-1250 form.
bool TryUtf8ToCp1250(std::string_view utf8, std::string& out);
// True when the bytes form valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Reads stored text: valid UTF-8 that holds a non-ASCII byte is UTF-8 (a leading byte-order mark
// is dropped), anything else is Windows-1250.
std::string DecodeStoredText(std::string_view bytes);
// DecodeStoredText of text, replacing it; text that is already UTF-8 is kept without a copy.
void DecodeStoredTextInPlace(std::string& text);
// Writes text for storage: Windows-1250 when every character fits and the bytes cannot be
// mistaken for UTF-8 on reading, UTF-8 otherwise. DecodeStoredText(EncodeStoredText(s)) == s
// for every valid UTF-8 s.
std::string EncodeStoredText(std::string_view utf8);
// EncodeStoredText of text, replacing it; text that stays UTF-8 is kept without a copy.
void EncodeStoredTextInPlace(std::string& text);

}  // namespace dravelin
