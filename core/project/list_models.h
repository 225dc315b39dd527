// TListModels: the application's list of open projects. Projects add themselves when created and
// remove themselves when destroyed; the list does not own them. It also lends its projects the
// application's type-set lists, through which a project finds its platform.
#pragma once

#include <algorithm>
#include <vector>

namespace dravelin {

class TProjekt;
class tlist_sady;
class TCustomList_Sady;

class TListModels {
 public:
  void Add(TProjekt* project) { projects_.push_back(project); }
  void Remove(TProjekt* project) { std::erase(projects_, project); }
  int Count() const { return static_cast<int>(projects_.size()); }
  TProjekt* Get(int index) const { return projects_[static_cast<size_t>(index)]; }

  // The shipped type sets and the user's customisations the projects use (borrowed; both may be
  // nullptr when the application has no platforms).
  void SetTypeSets(tlist_sady* shipped, TCustomList_Sady* user) {
    type_sets_ = shipped;
    user_type_sets_ = user;
  }
  tlist_sady* TypeSets() const { return type_sets_; }
  TCustomList_Sady* UserTypeSets() const { return user_type_sets_; }

 private:
  std::vector<TProjekt*> projects_;
  tlist_sady* type_sets_ = nullptr;
  TCustomList_Sady* user_type_sets_ = nullptr;
};

}  // namespace dravelin
