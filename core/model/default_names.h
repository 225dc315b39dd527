// Default names of new objects; each pattern takes the new object's ID.
#pragma once

namespace dravelin::default_names {

inline constexpr const char* kEntity = "Entita_%d";
inline constexpr const char* kRelation = "Relace_%d";
inline constexpr const char* kSubmodel = "Submodel_%d";
inline constexpr const char* kAlterKey = "AK_%d";
inline constexpr const char* kProcess = "Proces_%d";
inline constexpr const char* kDataStore = "Sklad_%d";
inline constexpr const char* kTerminator = "Terminator_%d";
inline constexpr const char* kDataFlow = "Tok_%d";
inline constexpr const char* kTemplate = "Sablona_%d";

}  // namespace dravelin::default_names
