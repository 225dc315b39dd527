// Writers of the XML dialect: each helper formats one element into one text, which callers append
// as one line of a TextLines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform/datetime.h"
#include "core/platform/font.h"
#include "core/platform/text.h"

namespace dravelin {

// "&" → "&amp;", then "<" → "&lt;", then ">" → "&gt;"; quotes and apostrophes stay.
std::string XmlEscape(std::string_view text);
// Appends XmlEscape(text) to out.
void AppendXmlEscaped(std::string& out, std::string_view text);
// Decodes &amp; &lt; &gt; &apos; &quote; (names without regard to letter case) in one pass from
// left to right; any other "&" sequence stays unchanged.
std::string XmlUnescape(std::string_view text);

// "<tag>value</tag>" with the value inserted unchanged.
std::string XmlRaw(std::string_view tag, std::string_view value);
std::string XmlText(std::string_view tag, std::string_view text);
std::string XmlInt(std::string_view tag, int32_t n);
std::string XmlBool(std::string_view tag, bool b);
// "<![CDATA[text]]>"; a "]]>" inside the text is split across two sections ("]]]]><![CDATA[>")
// so that the value reads back whole.
std::string XmlCData(std::string_view text);
// XmlCData of the lines, each ended by CR LF (the last one included).
std::string XmlCDataLines(const TextLines& lines);
std::string XmlPoint(std::string_view tag, const TPoint& point);
// "<FONT>" with NAME (escaped), SIZE, CHARSET, BOLD, ITALIC, UNDERLINE, STRIKEOUT on one line.
std::string XmlFont(const TFont& font);
// "<tag><DATE>M/d/yyyy</DATE><TIME>h:nn:ss</TIME></tag>".
std::string XmlDateTime(std::string_view tag, TDateTime value);

}  // namespace dravelin
