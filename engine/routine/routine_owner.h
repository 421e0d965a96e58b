#pragma once
// What the scheduler needs of the owner of its routines and delayed calls. Owners are otherwise
// only keys: stopping "every routine of this owner" compares them.
#include <string_view>

namespace engine {

class RoutineOwner {
 public:
  // A delayed or repeated call is due: call the owner's method `method`.
  virtual void RunInvoked(std::string_view method) = 0;

 protected:
  ~RoutineOwner() = default;
};

}  // namespace engine
