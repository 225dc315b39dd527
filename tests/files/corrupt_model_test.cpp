// A model file damaged in many ways — truncated, bytes flipped, absurd counts, unknown tags, no
// MODEL element — either loads or stops with a clear message that names the place; it never
// crashes, hangs or allocates from a count in the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/files/model_dump.h"
#include "core/files/projekt_files.h"
#include "core/format/text_file.h"
#include "core/format/xml_parser.h"
#include "core/platform/dialogs.h"
#include "core/platform/errors.h"
#include "core/platform/file_lock.h"
#include "support/sample_model.h"
#include "support/temp_dir.h"

namespace dravelin {
namespace {

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Loads the bytes as a model of that name; returns "" when it loads, else the error's message
// (which must name the place: a byte offset, an XML line and column or an element path).
std::string TryLoad(const testing::TempDir& dir, const std::string& name,
                    const std::string& bytes) {
  const std::string path = dir.File(name);
  Write(path, bytes);
  TProjekt p;
  try {
    LoadModel(p, path);
    return "";
  } catch (const EStreamTagError& e) {
    EXPECT_LE(e.offset(), bytes.size());
    return e.what();
  } catch (const EStreamError& e) {
    EXPECT_LE(e.offset(), bytes.size());
    EXPECT_NE(std::string(e.what()).find("(byte "), std::string::npos);
    return e.what();
  } catch (const EXmlParserError& e) {
    EXPECT_GE(e.line(), 1);
    return e.what();
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("(MODEL"), std::string::npos) << e.what();
    return e.what();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("MODEL"), std::string::npos) << e.what();
    return e.what();
  }
}

// The sample model built in code (every field set) and the shipped example model (every kind of
// object in realistic numbers), each in both forms.
class CorruptModel : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    if (GetParam() == "example") {
      const std::string base = std::string(DRAVELIN_SOURCE_DATA_DIR) + "/examples/orders";
      binary = ReadWholeFile(base + ".dm2");
      xml = ReadWholeFile(base + ".dmx");
      return;
    }
    TProjekt p;
    testing::BuildSampleModel(p);
    TStreamWriter w;
    p.WriteStreamModel(w);
    binary = w.bytes();
    TextLines lines;
    p.WriteXmlModel(lines);
    xml = EncodeTextLines(lines);
  }
  // A step through a file of that size that visits at least every smallest-th byte and at most
  // about count places.
  static size_t Step(size_t size, size_t smallest, size_t count) {
    return std::max(smallest, size / count);
  }
  testing::TempDir dir;
  std::string binary, xml;
};

INSTANTIATE_TEST_SUITE_P(Models, CorruptModel, ::testing::Values("sample", "example"));

TEST_P(CorruptModel, TruncatedFilesStopWithThePlace) {
  ASSERT_FALSE(binary.empty());
  for (size_t size = 0; size < binary.size(); size += Step(binary.size(), 7, 3000)) {
    const std::string message = TryLoad(dir, "t.dm2", binary.substr(0, size));
    EXPECT_FALSE(message.empty()) << size;
  }
  for (size_t size = 0; size < xml.size(); size += Step(xml.size(), 97, 400))
    TryLoad(dir, "t.dmx", xml.substr(0, size));
}

TEST_P(CorruptModel, XmlCutAfterAnyTagLoadsWholeOrFails) {
  // Only the end tag of MODEL may be missing: a file cut after any ">" (of about 600 spread over
  // a large one) either loads the whole model or stops with the place, never as a smaller model.
  ASSERT_EQ(TryLoad(dir, "whole.dmx", xml), "");
  TProjekt whole;
  LoadModel(whole, dir.File("whole.dmx"));
  const TextLines expected = DumpModel(whole);
  std::vector<size_t> cuts;
  for (size_t at = xml.find('>'); at != std::string::npos; at = xml.find('>', at + 1))
    cuts.push_back(at + 1);
  // the last cut, the whole file, is always among them
  const size_t step = Step(cuts.size(), 1, 600);
  int loaded = 0;
  for (size_t i = (cuts.size() - 1) % step; i < cuts.size(); i += step) {
    const std::string cut = xml.substr(0, cuts[i]);
    Write(dir.File("cut.dmx"), cut);
    TProjekt p;
    try {
      LoadModel(p, dir.File("cut.dmx"));
    } catch (const EXmlParserError& e) {
      EXPECT_STREQ(e.what(), "Předčasně ukončené") << cuts[i];
      continue;
    } catch (const std::runtime_error& e) {
      // a cut before MODEL's start tag leaves no model
      EXPECT_NE(std::string(e.what()).find("element MODEL"), std::string::npos) << e.what();
      continue;
    }
    ++loaded;
    EXPECT_EQ(DumpModel(p), expected) << "cut after byte " << cuts[i] << ": ..."
                                      << cut.substr(cut.size() - std::min<size_t>(40, cut.size()));
  }
  EXPECT_GE(loaded, 1);  // at least the whole file
}

TEST_P(CorruptModel, FlippedBytesNeverCrash) {
  for (size_t at = 0; at < binary.size(); at += Step(binary.size(), 11, 2000)) {
    for (unsigned char mask : {0x80, 0xFF}) {
      std::string damaged = binary;
      damaged[at] = static_cast<char>(damaged[at] ^ mask);
      TryLoad(dir, "f.dm2", damaged);
    }
  }
  for (size_t at = 0; at < xml.size(); at += Step(xml.size(), 41, 400)) {
    std::string damaged = xml;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
    TryLoad(dir, "f.dmx", damaged);
  }
}

// Damage written by hand, and deep nesting, need no fixture file.
class CorruptModelText : public ::testing::Test {
 protected:
  testing::TempDir dir;
};

TEST_F(CorruptModelText, AbsurdCountsAndUnknownTagsAreErrors) {
  struct Case {
    std::string bytes;
    std::string message;
  };
  auto stream = [](auto body) {
    TStreamWriter w;
    body(w);
    return w.bytes();
  };
  const Case cases[] = {
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(1006);  // SCRIPTBEFORE with two thousand million lines
         w.I32(0x7FFFFFFF);
       }),
       "Předčasný konec souboru (byte 4)"},
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(1040);  // a string count far above the limit
         w.I32(0x40000000);
       }),
       "Chybná délka řetězce (byte 4)"},
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(1006);
         w.I32(-5);
       }),
       "Chybný počet řádků (byte 4)"},
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(1999);
       }),
       "V TProjekt SST je chyba u polozky cislo 1999"},
      {stream([](TStreamWriter& w) {
         w.Tag(121);
         w.Tag(1004);
       }),
       "V TTrigger SST je chyba u polozky cislo 1004"},
      {stream([](TStreamWriter& w) { w.Tag(2); }), "Předčasný konec souboru (byte 2)"},
      // the text coding field: only first, only UTF-8, and then every text must be UTF-8
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(1004);
         w.U8(100);
         w.Tag(kTextCodingTag);
         w.String("UTF-8");
       }),
       "V TProjekt SST je chyba u polozky cislo 1100"},
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(kTextCodingTag);
         w.String("UTF-16");
       }),
       "Neznámé kódování UTF-16 (byte 4)"},
      {stream([](TStreamWriter& w) {
         w.Tag(2);
         w.Tag(kTextCodingTag);
         w.String("UTF-8");
         w.Tag(1040);
         w.I32(4);
         w.U8('a');
         w.U8(0xE8);  // Windows-1250 in a UTF-8 stream
         w.U8('b');
         w.U8(0);
       }),
       "Neplatný text v UTF-8 (byte 21)"},
      {"", "Předčasný konec souboru (byte 0)"},
  };
  for (const Case& c : cases) EXPECT_EQ(TryLoad(dir, "c.dm2", c.bytes), c.message);
  EXPECT_NE(TryLoad(dir, "x.dmx", "<DOC><NAME>m</NAME></MODEL>"), "");
  EXPECT_EQ(TryLoad(dir, "y.dmx", "<OTHER></OTHER>"),
            dir.File("y.dmx") + ": soubor neobsahuje element MODEL");
}

TEST_F(CorruptModelText, RepeatedFaultsAreReportedOnceAndManyEndTheRead) {
  auto record_starts = [](size_t n) {
    TStreamWriter w;
    for (size_t i = 0; i < n; ++i) w.Tag(121);  // a trigger record begun again and again
    w.Tag(1);
    return w.bytes();
  };
  ScriptedDialogs dialogs;
  ScopedDialogs scope(dialogs);
  EXPECT_EQ(TryLoad(dir, "some.dm2", record_starts(11)), "");
  ASSERT_FALSE(dialogs.messages().empty());
  EXPECT_EQ(dialogs.messages()[0], "Chyba, SSTwrk je jiz naplnen TList_Triggry (10×)");

  const std::string message = TryLoad(dir, "many.dm2", record_starts(5'000'000));
  EXPECT_EQ(message, "Příliš mnoho chyb v souboru, čtení vzdáno (byte 2002)");
  EXPECT_EQ(dialogs.messages().back(), "Chyba, SSTwrk je jiz naplnen TList_Triggry (1000×)");
}

TEST_F(CorruptModelText, DeepNestingAndCyclesInTheDataFlowDiagram) {
  // processes nested far deeper than a call stack would take, and a cycle of levels
  std::string deep = "<MODEL><DFD>";
  for (int i = 0; i < 200000; ++i) deep += "<PROCESS><ID>" + std::to_string(i + 1) + "</ID>";
  deep += "</MODEL>";
  TryLoad(dir, "deep.dmx", deep);

  TProjekt p;
  TProces* a = p.Processes.AddNew();
  TProces* b = p.Processes.AddNew();
  a->PROCESSPARENT = b->ID;
  b->PROCESSPARENT = a->ID;
  a->MASTERID = b->ID;
  b->MASTERID = a->ID;
  p.Save(dir.File("cycle.dmx"));
  p.Save(dir.File("cycle.dm2"));
  EXPECT_EQ(TryLoad(dir, "cycle.dmx", ReadWholeFile(dir.File("cycle.dmx"))), "");
  EXPECT_EQ(TryLoad(dir, "cycle2.dm2", ReadWholeFile(dir.File("cycle.dm2"))), "");
}

}  // namespace
}  // namespace dravelin
