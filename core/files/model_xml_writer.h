// The XML model as the bytes of its file.
#pragma once

#include <string>

namespace dravelin {

class TProjekt;

// The stored bytes (see text_file.h) of what TProjekt::WriteXmlModel writes, each line ended by
// CR LF. The lines go into the text entity by entity, so the millions of lines of a large model
// never exist as one list.
std::string XmlModelFileText(const TProjekt& project);

}  // namespace dravelin
