// Parse and write throughput of our XML dialect against pugixml, on a generated model-shaped
// document of about 50 MB (entities with many attributes, escaped text, multi-line CDATA values,
// fonts, points and dates, one element per line).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <pugixml.hpp>
#include <string>

#include "core/format/xml_parser.h"
#include "core/format/xml_writer.h"

namespace {

using namespace dravelin;

constexpr int kEntities = 10500;
constexpr int kAttributesPerEntity = 12;

// The text always takes 38 characters and the closing zero, so it fits the 40 bytes: the masks and
// remainders keep the middle groups to their width, and the unsigned products wrap at 32 bits. The
// same n gives the same text, so each run writes the same document.
std::string Guid(uint32_t n) {
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-4%03X-A%03X-%012X}", n * 2654435761u, n & 0xFFFF,
                n % 0xFFF, (n * 7) % 0xFFF, n * 40503u);
  return text;
}

// Ends the line with CR LF, so nearly every element costs two bytes beyond its own text.
void Line(std::string& out, const std::string& line) {
  out += line;
  out += "\r\n";
}

void WriteAttribute(std::string& out, int entity, int index) {
  // Numbers the attributes through the whole model from 1: entity 0 has 1 to 12, entity 1 has 13
  // to 24, the last entity ends at 126,000.
  const int id = entity * kAttributesPerEntity + index + 1;
  Line(out, "<ATR>");
  Line(out, XmlInt("ID", id));
  // The angle brackets and the ampersand make the writer escape, and the parsers decode, in every
  // attribute name.
  Line(out, XmlText("NAME", "Attribute " + std::to_string(index) + " of <" +
                                std::to_string(entity) + "> & co"));
  Line(out, XmlText("PHNAME", "ATR_" + std::to_string(id)));
  Line(out, XmlText("GUID", Guid(static_cast<uint32_t>(id))));
  Line(out, XmlInt("ORD", index));
  Line(out, XmlInt("IDDOMAIN", index % 5 == 0 ? id % 97 : 0));
  Line(out, XmlText("DATATYPE", index % 3 == 0 ? "VARCHAR" : "INTEGER"));
  Line(out, XmlInt("LENGTH", 10 + index));
  Line(out, XmlBool("NOTNULL", index < 2));
  Line(out, XmlBool("PK", index == 0));
  Line(out, XmlText("DEFAULTVALUE", index % 4 == 0 ? "'n/a'" : ""));
  // Indexes 0, 3, 6 and 9 get a description, so 4 of the 12 attributes carry a multi-line CDATA
  // value.
  if (index % 3 == 0) {
    Line(out, XmlRaw("DESCRIPTION",
                     XmlCDataLines({"Value kept for the <" + std::to_string(index) + "> report.",
                                    "Checked when x > 0 && y < 10."})));
  }
  Line(out, "</ATR>");
}

// The whole model through our writers, line by line as a model file is written.
std::string WriteModel() {
  std::string out;
  // Reserves 58,720,256 bytes, above the document's size of about 50 MB, so that appending does
  // not move the text while BM_OurWrite is timed.
  out.reserve(56u << 20);
  TFont font;
  font.name = "Arial CE";
  Line(out, "<MODEL>");
  Line(out, XmlText("NAME", "Warehouse & Sales"));
  Line(out, XmlText("GUID", Guid(0)));
  Line(out, XmlDateTime("CREATED", 44381.5));
  Line(out, XmlFont(font));
  for (int e = 0; e < kEntities; ++e) {
    Line(out, "<ENT>");
    Line(out, XmlInt("ID", e + 1));
    Line(out, XmlText("NAME", "Entity " + std::to_string(e) + " \"main\" & <detail>"));
    Line(out, XmlText("PHNAME", "T_ENTITY_" + std::to_string(e)));
    Line(out, XmlText("GUID", Guid(static_cast<uint32_t>(e + 1))));
    // Lays the entities out in rows of 40: entity 41 stands at column 1, row 1, which is (220,
    // 160).
    Line(out, XmlPoint("POS", {(e % 40) * 220, (e / 40) * 160}));
    // The one font object is reused and only its weight alternates, bold for even entities; the
    // model's own font is written above, before the first change.
    font.bold = e % 2 == 0;
    Line(out, XmlFont(font));
    Line(out, XmlDateTime("CHANGED", 44381.5 + e));
    // The last line holds "]]>", the mark that ends a CDATA section, so the writer has to break it
    // up and the parsers have to read the result.
    Line(out, XmlRaw("DESCRIPTION", XmlCDataLines({"Entity number " + std::to_string(e),
                                                   "Keeps <rows> & their history.",
                                                   "select * from t where a[1]]>0"})));
    for (int a = 0; a < kAttributesPerEntity; ++a) WriteAttribute(out, e, a);
    Line(out, "</ENT>");
  }
  Line(out, "</MODEL>");
  return out;
}

// Built at the first call and kept, since the library may call a benchmark function several times
// to settle its iteration count. The callers ask for it before their timed loop, so building it is
// not measured there.
const std::string& Document() {
  static const std::string document = WriteModel();
  return document;
}

void BM_OurParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    // A new parser for each pass, so that building and releasing its tree are both part of the
    // time, as with the pugixml document below.
    TXmlParser parser;
    parser.Parse(text);
    benchmark::DoNotOptimize(parser.Root().ChildCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_PugixmlParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    pugi::xml_document doc;
    // load_buffer works on its own copy and leaves the shared text intact for the next pass; that
    // copy is part of the time.
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) state.SkipWithError(result.description());
    benchmark::DoNotOptimize(doc.first_child());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_OurWrite(benchmark::State& state) {
  size_t size = 0;
  for (auto _ : state) {
    // Times the making of names, numbers and GUIDs together with the writers, since the model has
    // no tree to write from.
    const std::string text = WriteModel();
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

// Collects the pieces in which pugixml hands over its output, so that it too ends in one string in
// memory.
struct StringWriter : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override {
    out.append(static_cast<const char*>(data), size);
  }
};

void BM_PugixmlWrite(benchmark::State& state) {
  // Parsed once before the loop; only the saving of the finished tree is timed.
  pugi::xml_document doc;
  doc.load_buffer(Document().data(), Document().size());
  size_t size = 0;
  for (auto _ : state) {
    StringWriter writer;
    writer.out.reserve(56u << 20);
    // Raw format adds no indentation or line breaks, so this output is shorter than the source
    // text; the throughput is therefore counted from its own size.
    doc.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    size = writer.out.size();
    benchmark::DoNotOptimize(writer.out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}

BENCHMARK(BM_OurParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugixmlWrite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
