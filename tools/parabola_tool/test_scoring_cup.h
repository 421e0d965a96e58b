#pragma once
// A stand-in counting cup for the solver's fixture levels: a trigger that takes in a ball and
// adds one to the round's cup count, as a real cup does once it has settled.
#include "engine/core/behaviour.h"

namespace tool::testing {

class TestScoringCup : public engine::Behaviour {
  PARABOLA_COMPONENT(TestScoringCup, engine::Behaviour)
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace tool::testing
