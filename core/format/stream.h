// The primitives of the tagged binary model stream: little-endian numbers, counted strings, text
// lines, points, fonts, date-times and GUIDs, written to and read from memory.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/codepage.h"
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

// The tags that frame a stream: a tag below kFirstFieldTag opens a section or record, every
// other tag is a field of the one last opened; kEndOfRecord closes a record and kEndOfStream the
// stream.
inline constexpr uint16_t kEndOfStream = 1;
inline constexpr uint16_t kFirstFieldTag = 499;
inline constexpr uint16_t kEndOfRecord = 501;

// Strings hold at most this many bytes including their closing zero.
inline constexpr int32_t kMaxStreamString = 10000;

// Texts of a stream are Windows-1250, the format's code page, unless the stream says otherwise:
// a model stream whose texts need UTF-8 opens its properties section with this field, a string
// naming the coding ("UTF-8"), before any text. Older readers of the format do not know the tag
// and stop at it with their unknown-tag error, before they could read a text in the wrong code
// page; a stream whose texts all fit Windows-1250 goes without the field and stays readable by
// them, byte for byte as it always was.
inline constexpr uint16_t kTextCodingTag = 1100;
// The name the field gives the UTF-8 coding.
inline constexpr std::string_view kUtf8CodingName = "UTF-8";

// How long a text a stream holds: a file keeps the format's limit; a stream kept in memory by
// this program (a state of the model to return to) keeps every text whole.
enum class StreamTexts : uint8_t { FileLimit, Whole };

class TStreamWriter {
 public:
  // Texts are stored in coding, decided once for the whole stream.
  explicit TStreamWriter(TextCoding coding = TextCoding::Cp1250,
                         StreamTexts texts = StreamTexts::FileLimit)
      : coding_(coding), texts_(texts) {}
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
  // Count, then the bytes of the text in the stream's coding and a zero; longer texts are cut to
  // 9,999 bytes without splitting a character (unless the stream keeps texts whole). A text with a character Windows-1250 lacks is
  // written in UTF-8 all the same and sets needs_utf8(): the stream must then be written again
  // in UTF-8.
  void String(std::string_view text);
  void Lines(const TextLines& lines);
  // Name, size, style bits (bold 1, italic 2, underline 4, strike-out 8), character set.
  void Font(const TFont& font);

  TextCoding coding() const { return coding_; }
  StreamTexts texts() const { return texts_; }
  // True when a text did not fit the Windows-1250 coding of this stream.
  bool needs_utf8() const { return needs_utf8_; }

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

  TextCoding coding_;
  StreamTexts texts_;
  bool needs_utf8_ = false;
  std::string bytes_;
  std::string object_;
  const char* field_ = "";
  std::vector<StreamCut> cuts_;
};

class TStreamReader {
 public:
  explicit TStreamReader(std::string_view bytes, StreamTexts texts = StreamTexts::FileLimit)
      : bytes_(bytes), texts_(texts) {}

  // Every read throws EStreamError when the stream ends before the value.
  uint16_t Tag() { return U16(); }
  uint8_t U8();
  bool Bool() { return U8() != 0; }
  uint16_t U16();
  int32_t I32();
  TPoint Point();
  TDateTime DateTime();
  Guid GuidBytes();
  // Throws EStreamError when the count is negative or above 10,000 (in a stream of the file
  // limit), or when a UTF-8 stream holds bytes that are no UTF-8; takes the characters up to the
  // first zero.
  std::string String();
  TextLines Lines();
  TFont Font();
  // The font form without the character set, which older files carry.
  TFont OldFont();
  // Skips n bytes.
  void Skip(size_t n);
  // The coding of the texts that follow (Windows-1250 until the stream's coding field is read).
  void SetCoding(TextCoding coding) { coding_ = coding; }

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  size_t position() const { return pos_; }

 private:
  const char* Take(size_t n);

  std::string_view bytes_;
  StreamTexts texts_;
  size_t pos_ = 0;
  TextCoding coding_ = TextCoding::Cp1250;
};

}  // namespace dravelin
