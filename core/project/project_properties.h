// The project properties as one field table: the PROP element of the XML model (the specified
// elements in their order, then the properties only the binary stream used to keep) and the
// properties section of the binary stream (tag 2), from one list.
#pragma once

#include "core/model/field_table.h"

namespace dravelin {

class TProjekt;

const FieldTable<TProjekt>& ProjectProperties();

}  // namespace dravelin
