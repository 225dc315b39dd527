// The primitives of the tagged binary model stream: little-endian numbers, counted strings, text
// lines, points, fonts, date-times and GUIDs, written to and read from memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/datetime.h"
#include "core/platform/font.h"
#include "core/platform/guid.h"
#include "core/platform/huge_pages.h"
#include "core/platform/text.h"

namespace dravelin {

// A read error of the stream: it ends early, or a string count is out of range. what() names the
// fault and the byte offset.
class EStreamError : public std::runtime_error {
 public:
  EStreamError(const std::string& message, size_t offset);
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// A record holds a field tag its class does not know: "V %s SST je chyba u polozky cislo %d"
// with the class name and the tag. The loader abandons the load with it; offset() is the byte
// offset of the tag once the model reader knows it (0 before).
class EStreamTagError : public std::runtime_error {
 public:
  explicit EStreamTagError(const std::string& message, size_t offset = 0)
      : std::runtime_error(message), offset_(offset) {}
  size_t offset() const { return offset_; }

 private:
  size_t offset_;
};

// A text the stream had to cut to its limit: which object and which field.
struct StreamCut {
  std::string object;
  std::string field;
};

// Strings hold at most this many bytes including their closing zero.
inline constexpr int32_t kMaxStreamString = 10000;

class TStreamWriter {
 public:
  void Tag(uint16_t tag) { U16(tag); }
  void U8(uint8_t v) {
    Room(1);
    bytes_ += static_cast<char>(v);
  }
  void Bool(bool b) { U8(b ? 1 : 0); }
  void U16(uint16_t v);
  void I32(int32_t v);
  void Point(const TPoint& p);
  void DateTime(TDateTime v);
  void GuidBytes(const Guid& g);
  // Count, then the stored bytes of the text (see EncodeStoredText) and a zero; longer texts are
  // cut to 9,999 bytes without splitting a character.
  void String(std::string_view text);
  void Lines(const TextLines& lines);
  // Name, size, style bits (bold 1, italic 2, underline 4, strike-out 8), character set.
  void Font(const TFont& font);

  const std::string& bytes() const { return bytes_; }
  // The bytes written; the writer holds none afterwards.
  std::string TakeBytes() { return std::exchange(bytes_, std::string()); }

  // Names the object and the field being written, so that a cut text can be reported.
  void SetObject(std::string object) { object_ = std::move(object); }
  void SetField(const char* field) { field_ = field; }
  // Every text cut so far, in writing order (one entry per object and field).
  const std::vector<StreamCut>& cuts() const { return cuts_; }

 private:
  // A whole model is written into bytes_, which grows in huge pages.
  void Room(size_t n) {
    if (bytes_.capacity() - bytes_.size() < n) ReserveWithHugePages(bytes_, bytes_.size() + n);
  }

  std::string bytes_;
  std::string object_;
  const char* field_ = "";
  std::vector<StreamCut> cuts_;
};

class TStreamReader {
 public:
  explicit TStreamReader(std::string_view bytes) : bytes_(bytes) {}

  // Every read throws EStreamError when the stream ends before the value.
  uint16_t Tag() { return U16(); }
  uint8_t U8();
  bool Bool() { return U8() != 0; }
  uint16_t U16();
  int32_t I32();
  TPoint Point();
  TDateTime DateTime();
  Guid GuidBytes();
  // Throws EStreamError when the count is negative or above 10,000; takes the characters up to
  // the first zero.
  std::string String();
  TextLines Lines();
  TFont Font();
  // The font form without the character set, which older files carry.
  TFont OldFont();
  // Skips n bytes.
  void Skip(size_t n);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t position() const { return pos_; }

 private:
  const char* Take(size_t n);

  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace dravelin
