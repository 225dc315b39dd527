// The file code page: model files, definition files, version lists and the gallery are written in
// Windows-1250 when every character fits, and in UTF-8 otherwise, so no character a user typed is
// lost. Which of the two a file holds is decided per file (TextCoding), never per text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravelin {

// Windows-1250 bytes to UTF-8. Every byte maps to a character (the five unassigned bytes to the
// C1 controls of the same number), so decoding never fails and re-encoding gives the bytes back.
std::string Cp1250ToUtf8(std::string_view bytes);
// UTF-8 to Windows-1250; false when a character has no Windows-1250 form.
bool TryUtf8ToCp1250(std::string_view utf8, std::string& out);
// Offset of the first byte that does not belong to a valid UTF-8 sequence, or std::string::npos
// when all of them do.
size_t FirstInvalidUtf8(std::string_view bytes);

// How the texts of one file are stored. It is decided once for the whole file and told by a
// marker the file carries (each file form has its own); never guessed from the bytes, because
// Windows-1250 bytes of real names can form valid UTF-8 ("LŮŽKO" is 4C D9 8E 4B 4F).
enum class TextCoding : uint8_t { Cp1250, Utf8 };

// UTF-8 text to its stored bytes in coding, in place. False, with text unchanged, when coding is
// Windows-1250 and a character has no Windows-1250 form (or text is no valid UTF-8).
bool EncodeTextInPlace(std::string& text, TextCoding coding);
// Stored bytes in coding to UTF-8 text, in place. Windows-1250 always decodes; UTF-8 is checked
// and kept as it is. Returns the offset of the first byte that is no valid UTF-8 (text then
// unchanged), or std::string::npos.
size_t DecodeTextInPlace(std::string& text, TextCoding coding);

}  // namespace dravelin
