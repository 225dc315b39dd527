/*
 * Round-trips values through an in-memory byte string: a writer appends them, and a reader takes
 * them back in the same order. The text coding is not stored in the bytes, so a reader of UTF-8
 * must be told before its first string; otherwise it assumes Windows-1250.
 */
#include "core/format/stream.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

TEST(Stream, ValuesRoundTrip) {
  TStreamWriter w;
  w.Tag(501);
  w.I32(-5);
  w.Point({3, -4});
  w.DateTime(36526.25);
  const Guid g = Guid::New();
  w.GuidBytes(g);
  w.String("Žluťoučký");
  w.Lines({"a", "", "c"});
  TFont f;
  f.name = "Tahoma";
  f.bold = f.strikeout = true;
  f.charset = 238;
  w.Font(f);

  TStreamReader r(w.bytes());
  EXPECT_EQ(r.Tag(), 501);
  EXPECT_EQ(r.I32(), -5);
  EXPECT_EQ(r.Point(), (TPoint{3, -4}));
  EXPECT_EQ(r.DateTime(), 36526.25);
  EXPECT_EQ(r.GuidBytes(), g);
  EXPECT_EQ(r.String(), "Žluťoučký");
  EXPECT_EQ(r.Lines(), (TextLines{"a", "", "c"}));
  EXPECT_EQ(r.Font(), f);
  EXPECT_TRUE(r.AtEnd());
}

TEST(Stream, StringsAreCountedWithTheirZeroAndCutAt9999Bytes) {
  TStreamWriter w;
  w.String("ab");
  // The count 3 is two letters plus the zero, low byte first. The length 7 is explicit because the
  // literal holds zeros, and it is split so that \x00 does not swallow "ab" as hex digits.
  EXPECT_EQ(w.bytes(), std::string("\x03\x00\x00\x00" "ab\x00", 7));

  TStreamWriter big;
  big.String(std::string(12000, 'x'));
  TStreamReader r(big.bytes());
  EXPECT_EQ(r.String().size(), 9999u);

  // a text of characters outside Windows-1250 is cut on a character boundary
  TStreamWriter wide(TextCoding::Utf8);
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "日";
  wide.String(text);
  TStreamReader rw(wide.bytes());
  rw.SetCoding(TextCoding::Utf8);
  // Each character takes three bytes, so 9999 bytes hold exactly 3333 of them.
  EXPECT_EQ(rw.String(), std::string(text, 0, 9999));
}

TEST(Stream, TextsFollowTheCodingOfTheWholeStream) {
  // Windows-1250 bytes that form valid UTF-8 are still read as Windows-1250
  TStreamWriter cp;
  cp.String("LŮŽKO");
  EXPECT_EQ(cp.bytes(), std::string("\x06\x00\x00\x00L\xD9\x8EKO\x00", 10));
  EXPECT_FALSE(cp.needs_utf8());
  cp.String("鳥");
  EXPECT_TRUE(cp.needs_utf8());  // the stream must be written again in UTF-8
  TStreamWriter utf8(TextCoding::Utf8);
  utf8.String("LŮŽKO");
  utf8.String("鳥");
  EXPECT_FALSE(utf8.needs_utf8());
  TStreamReader r(utf8.bytes());
  r.SetCoding(TextCoding::Utf8);
  EXPECT_EQ(r.String(), "LŮŽKO");
  EXPECT_EQ(r.String(), "鳥");
  TStreamReader as_cp1250(cp.bytes());
  EXPECT_EQ(as_cp1250.String(), "LŮŽKO");
}

TEST(Stream, TruncatedOrBadCountsAreReadErrors) {
  EXPECT_THROW(TStreamReader(std::string("\x01", 1)).Tag(), EStreamError);
  // 0x2711, one more than the longest text of 9999 bytes with its zero.
  EXPECT_THROW(TStreamReader(std::string("\x11\x27\x00\x00", 4)).String(), EStreamError);  // 10001
  EXPECT_THROW(TStreamReader(std::string("\xff\xff\xff\xff", 4)).String(), EStreamError);
  // The count promises five bytes but only two follow.
  EXPECT_THROW(TStreamReader(std::string("\x05\x00\x00\x00" "ab", 6)).String(), EStreamError);
  EXPECT_THROW(TStreamReader(std::string("\xff\xff\xff\x7f", 4)).Lines(), EStreamError);
}

TEST(Stream, ReaderStopsAtTheFirstZero) {
  const std::string bytes("\x04\x00\x00\x00" "a\x00z\x00", 8);
  TStreamReader r(bytes);
  // The text ends at the first zero, yet all four counted bytes are consumed, so the next read
  // would start after them.
  EXPECT_EQ(r.String(), "a");
  EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace dravelin
