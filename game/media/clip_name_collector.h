#pragma once
// Gathers the clip names a component declares through its field visitor, so that one list of
// fields also says which sound files the component needs. It collects every text field, which
// suits components whose only text fields are their clips.
#include <string>
#include <vector>

#include "engine/core/field_visitor.h"

namespace game {

class ClipNameCollector final : public engine::RefOnlyVisitor {
 public:
  const std::vector<std::string>& names() const { return names_; }

  void Field(const char*, std::string& value) override;
  void Field(const char*, engine::RefBase&) override {}
  using RefOnlyVisitor::Field;

 private:
  std::vector<std::string> names_;
};

}  // namespace game
