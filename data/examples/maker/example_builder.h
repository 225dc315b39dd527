// The building blocks of the example models: types chosen by platform-independent code, domains,
// entities and columns with SQL-safe names, keys, relationships with their referential actions,
// security objects and diagram placements, all in one project of a chosen platform.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/projekt.h"

namespace dravelin::examples {

// Referential action codes of a relationship.
enum Action : uint8_t { kNone = 0, kSetNull = 1, kRestrict = 2, kCascade = 3, kSetDefault = 4 };

// A column type as fallback codes ("BOOLEAN;SMALLINT": the first code the platform has) with the
// length and decimals used when the chosen type takes them.
struct TypeSpec {
  std::string codes;
  int32_t length = 0;
  int32_t decimals = 0;
};

class ExampleBuilder {
 public:
  // Works on an empty project whose platform is set (TypeSet and Types present).
  explicit ExampleBuilder(TProjekt& project);

  TProjekt& project() { return p_; }
  // The platform's ID (10 Firebird dialect 1, 20 SQL Server, 30 PostgreSQL, …).
  int32_t platform() const { return p_.IDSERVER; }

  // The type the spec resolves to; throws std::runtime_error naming the codes when the platform
  // has none of them.
  const TTyp& ResolveType(const TypeSpec& spec) const;
  // True when the spec resolves to a type whose code is the first of its list (no fallback).
  bool HasFirstChoice(const TypeSpec& spec) const;
  // The literal true of a flag column of that spec: TRUE for a real boolean, else 1.
  std::string TrueLiteral(const TypeSpec& spec) const;

  // A domain (dictionary item) with its physical name, type, default and check ("%value%").
  TDict_item* Domain(std::string_view name, const TypeSpec& type, std::string_view default_value,
                     std::string_view check, std::string_view description);
  // A new entity whose table name is its name, generated, with a description.
  TEntita* Entity(std::string_view name, std::string_view description);
  // A column of the entity with its own type.
  TAtribut* Column(const TEntita& entity, std::string_view name, const TypeSpec& type,
                   bool not_null = false);
  // A column of the entity whose type comes from the domain.
  TAtribut* Column(const TEntita& entity, std::string_view name, const TDict_item& domain,
                   bool not_null = false);
  // Makes the column (part of) the primary key; key columns are NOT NULL.
  TAtribut* Key(TAtribut* column);

  // An identifying or non-identifying relationship with its referential actions on parent
  // update and delete; key migration runs for the parent. optional: the child may have no parent
  // (its foreign-key columns become nullable).
  TRelace* Relate(const TEntita& parent, const TEntita& child, uint8_t kind, uint8_t on_update,
                  uint8_t on_delete, std::string_view name, bool optional = false);
  // The relationship references the alternate key instead of the primary key.
  void ReferenceAlternateKey(TRelace& relationship, const TAlterKey& key);
  // The foreign-key copies the relationship carried into its child.
  std::vector<TAtribut*> ForeignKeysOf(const TRelace& relationship);

  // An alternate key of the columns (in order) with its constraint name.
  TAlterKey* AlternateKey(const TEntita& entity, std::string_view name,
                          std::initializer_list<const TAtribut*> columns);
  // An index of the columns; a column given in descending lists in descending order.
  TIndex* Index(const TEntita& entity, std::string_view name, bool unique,
                std::initializer_list<const TAtribut*> columns,
                std::initializer_list<const TAtribut*> descending = {});

  // A trigger, procedure or view (kind 0, 1, 2) with its SQL text.
  TTrigger* Code(uint8_t kind, std::string_view name, const TextLines& text);
  // A role, a user and a membership of the user in the role.
  TUserRole* Role(std::string_view name, std::string_view description);
  TUser* User(std::string_view name, std::string_view description);
  void Member(const TUser& user, const TUserRole& role);
  // Privileges of a role or user on a table (object kind 0), procedure (1) or view (3).
  TUserPermiss* Grant(const TBase& grantee, uint8_t grantee_kind, const TBase& object,
                      uint8_t object_kind, std::string_view privileges);

  // A submodel with the entities placed on it at the given diagram positions.
  TSubmodel* Submodel(std::string_view name, const std::vector<const TEntita*>& entities);

  // Turns every generation switch on, and the referential-integrity switches the platform
  // prefers.
  void EnableGeneration();
  // Migrates every entity's keys and takes the attribute snapshots, as after an edit session,
  // and orders the attributes by entity. Throws std::runtime_error when key migration refuses the
  // model.
  void Finish();

 private:
  TProjekt& p_;
  int next_x_ = 40, next_y_ = 40;
};

// Gives every object of the project, the project and its stamp a GUID drawn from a generator
// seeded with seed, in list order, so that the same model always gets the same GUIDs.
void AssignFixedGuids(TProjekt& project, uint64_t seed);

}  // namespace dravelin::examples
