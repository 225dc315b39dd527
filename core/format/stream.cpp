/*
 * Turns values into bytes and back, each reader method taking what its writer twin put down. The
 * bytes carry no types, so a caller must read in exactly the order of writing. Writes reach the
 * buffer after Room has made space; reads go through Take, which checks the bytes left and moves
 * the position. Points, lines and fonts are built from the smaller calls, and String applies the
 * stream's coding and text limit.
 */
#include "core/format/stream.h"

#include <cstring>


namespace dravelin {

EStreamError::EStreamError(const std::string& message, size_t offset)
    : std::runtime_error(message + " (byte " + std::to_string(offset) + ")"), offset_(offset) {}

void TStreamWriter::U16(uint16_t v) {
  Room(2);
  bytes_ += static_cast<char>(v & 0xFF);
  bytes_ += static_cast<char>(v >> 8);
}

void TStreamWriter::I32(int32_t v) {
  // Unsigned shifts give the same bytes for negative values; 300 is stored as 2C 01 00 00.
  const auto u = static_cast<uint32_t>(v);
  Room(4);
  for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>(u >> (8 * i));
}

void TStreamWriter::Point(const TPoint& p) {
  I32(p.x);
  I32(p.y);
}

void TStreamWriter::DateTime(TDateTime v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Room(8);
  for (int i = 0; i < 8; ++i) bytes_ += static_cast<char>(bits >> (8 * i));
}

void TStreamWriter::GuidBytes(const Guid& g) {
  Room(g.bytes.size());
  bytes_.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
}

void TStreamWriter::String(std::string_view text) {
  auto encode = [&](std::string_view utf8) {
    std::string stored(utf8);
    // The flag stays set for the rest of the stream, whatever fits later.
    if (!EncodeTextInPlace(stored, coding_)) needs_utf8_ = true;
    return stored;
  };
  std::string stored = encode(text);
  if (texts_ == StreamTexts::FileLimit && stored.size() > kMaxStreamString - 1) {
    // Compares with the last entry only, so several long lines of one field in a row are reported
    // once.
    if (cuts_.empty() || cuts_.back().object != object_ || cuts_.back().field != field_)
      cuts_.push_back({object_, field_});
    // cut the text, not its stored bytes, so a character is never split
    std::string cut = Utf8LeftBytes(text, kMaxStreamString - 1);
    stored = encode(cut);
    // The coding decides the stored size, so the result is measured again and loses one character
    // per round until it fits.
    while (stored.size() > kMaxStreamString - 1) {
      cut = Utf8Left(cut, Utf8Length(cut) - 1);
      stored = encode(cut);
    }
  }
  // The count includes the closing zero: "AB" gives count 3 and takes 7 bytes, an empty text gives
  // count 1.
  I32(static_cast<int32_t>(stored.size() + 1));
  Room(stored.size() + 1);
  bytes_ += stored;
  bytes_ += '\0';
}

void TStreamWriter::Lines(const TextLines& lines) {
  I32(static_cast<int32_t>(lines.size()));
  for (const std::string& l : lines) String(l);
}

void TStreamWriter::Font(const TFont& font) {
  String(font.name);
  I32(font.size);
  U8(static_cast<uint8_t>((font.bold ? 1 : 0) | (font.italic ? 2 : 0) | (font.underline ? 4 : 0) |
                          (font.strikeout ? 8 : 0)));
  U8(static_cast<uint8_t>(font.charset));
}

const char* TStreamReader::Take(size_t n) {
  // Comparing with the remainder cannot overflow, as pos_ + n could. On a throw the position stays
  // at the start of the value.
  if (n > bytes_.size() - pos_) throw EStreamError("Předčasný konec souboru", pos_);
  const char* p = bytes_.data() + pos_;
  pos_ += n;
  return p;
}

uint8_t TStreamReader::U8() {
  return static_cast<uint8_t>(*Take(1));
}

uint16_t TStreamReader::U16() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t TStreamReader::I32() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(4));
  uint32_t u = 0;
  // Widening to unsigned before the shift keeps a top byte of 0x80 or more out of the sign bit of
  // an int.
  for (int i = 0; i < 4; ++i) u |= uint32_t{p[i]} << (8 * i);
  return static_cast<int32_t>(u);
}

TPoint TStreamReader::Point() {
  TPoint p;
  p.x = I32();
  p.y = I32();
  return p;
}

TDateTime TStreamReader::DateTime() {
  const auto* p = reinterpret_cast<const unsigned char*>(Take(8));
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= uint64_t{p[i]} << (8 * i);
  TDateTime v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

Guid TStreamReader::GuidBytes() {
  Guid g;
  std::memcpy(g.bytes.data(), Take(16), 16);
  return g;
}

std::string TStreamReader::String() {
  const size_t at = pos_;
  const int32_t n = I32();
  // A count of 0 passes and yields an empty text.
  if (n < 0 || (texts_ == StreamTexts::FileLimit && n > kMaxStreamString))
    throw EStreamError("Chybná délka řetězce", at);
  const char* p = Take(static_cast<size_t>(n));
  // Take has already consumed all n bytes, so anything after an early zero is dropped and the next
  // read still starts in the right place.
  std::string text(p, strnlen(p, static_cast<size_t>(n)));
  const size_t bad = DecodeTextInPlace(text, coding_);
  // The 4 skips the count: a string at byte 100 with a bad byte at 6 reports 110.
  if (bad != std::string::npos) throw EStreamError("Neplatný text v UTF-8", at + 4 + bad);
  return text;
}

TextLines TStreamReader::Lines() {
  const size_t at = pos_;
  const int32_t count = I32();
  if (count < 0) throw EStreamError("Chybný počet řádků", at);
  TextLines lines;
  // each line takes at least four bytes, so a count beyond the rest of the stream is a fault
  if (static_cast<size_t>(count) > (bytes_.size() - pos_) / 4)
    throw EStreamError("Předčasný konec souboru", at);
  lines.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) lines.push_back(String());
  return lines;
}

TFont TStreamReader::Font() {
  // The character set is stored last, so the older form is a prefix of this one.
  TFont f = OldFont();
  f.charset = U8();
  return f;
}

TFont TStreamReader::OldFont() {
  TFont f;
  f.name = String();
  f.size = I32();
  const uint8_t style = U8();
  f.bold = style & 1;
  f.italic = style & 2;
  f.underline = style & 4;
  f.strikeout = style & 8;
  return f;
}

void TStreamReader::Skip(size_t n) {
  Take(n);
}

}  // namespace dravelin
