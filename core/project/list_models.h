// TListModels: the application's list of open projects. Projects add themselves when created and
// remove themselves when destroyed; the list does not own them.
#pragma once

#include <algorithm>
#include <vector>

namespace dravelin {

class TProjekt;

class TListModels {
 public:
  void Add(TProjekt* project) { projects_.push_back(project); }
  void Remove(TProjekt* project) { std::erase(projects_, project); }
  int Count() const { return static_cast<int>(projects_.size()); }
  TProjekt* Get(int index) const { return projects_[static_cast<size_t>(index)]; }

 private:
  std::vector<TProjekt*> projects_;
};

}  // namespace dravelin
