// The canonical listing of a model: every property, the stamp and every object of every list, one
// field per line, in a fixed order, so that two models can be compared with a text diff. Built from
// the field tables, so every persistent field appears.
#pragma once

#include "core/platform/text.h"

namespace dravelin {

class TProjekt;

// Lines: "PROP", then "  NAME=value" per property; "STAMP" likewise; per list "LIST <class>
// <count>", then per object "  <class>", "    ID=…", "    NAME=…", "    GUID=…" and its fields.
TextLines DumpModel(TProjekt& project);

}  // namespace dravelin
