#pragma once
// Checks the child layout the round relies on: root child 0 is the template map; the map's
// child 0 is "Dynamic", whose child 1 holds the five ball slots; map child 3 holds the stickman;
// timed maps (MODE4, MODE5) have "BallPosition" and a "CheckPoint" with spawn points.
namespace tool {

class CheckedTemplate;

class TemplateLayoutCheck {
 public:
  static void Run(CheckedTemplate& checked);
};

}  // namespace tool
