// Conversion of a model to another platform: every data type is mapped through the types'
// platform-independent codes, names are brought under the target's name rules, and features the
// target lacks are dropped. Whatever is lost on the way is written to the report.
#pragma once

#include <stdexcept>
#include <string>

#include "core/platform/text.h"

namespace dravelin {

class TProjekt;
class TTyp_sady;

// The report line of a model that loses its indexes because one platform has no column indexes.
inline constexpr const char* kIndexesNotConverted = "Indexy nomohou být převedeny";

// A conversion that cannot start: the message names the platform or the object at fault.
class EConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What ConvertModel found that the caller may want to act on.
struct ConversionSummary {
  // Attributes and domains whose type ID their own platform does not have (each named in the
  // report; they took the target's default type).
  int unknown_source_types = 0;
};

// Converts the project in place onto the target platform; the project's current type set is the
// source. Clears the report and fills it: the three progress lines, then one line per object
// whose type has no counterpart, whose length or decimals were changed to fit the target or
// whose name the target's rules changed, one line per default or check kept on a type the target
// writes differently (SQL of the source type, for review), one line per pair of types joined
// through a fallback entry with their count, one line per kind of feature the target lacks with
// the number of objects that lost it, and kIndexesNotConverted when the indexes were deleted.
// Types are mapped as the objects' ChangeType does (a length or decimals the source type takes
// is kept, clamped into the target's range) to the target type of the same TRANSFORMCODE, else
// to the first target type the source type's TRANSFORMTO names (with the length and decimals that
// entry gives), else to the target's default type (ApplyTypeDefaults); an empty code names no
// type. Capability flags are read from the two type sets' own variables. Ends with a new GUID
// and InstanceGUID. Throws EConversionError, changing nothing, when the project has no platform
// or the target has no type of its DEFAULTTYPEID.
ConversionSummary ConvertModel(TProjekt& project, const TTyp_sady& target, TextLines& report);

}  // namespace dravelin
