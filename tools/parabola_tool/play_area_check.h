#pragma once
// Checks where a level's props sit on the screen: a prop reaching into the HUD band (the top 2
// units, where the level name and ball icons are drawn) is an error; a level whose props all sit
// in the bottom third leaves a blank sky and gets a warning. A prop is anything with a collider
// under the map's "Dynamic" part, ball slots left out. Follow-the-ball maps (MODE6) scroll, so
// their world heights are not screen heights and they are not checked.
namespace tool {

class CheckedTemplate;

class PlayAreaCheck {
 public:
  // The visible play area runs from y = -9.6 to 9.6.
  static constexpr float kHudBandBottom = 7.6f;
  static constexpr float kBottomThirdTop = -3.2f;

  static void Run(CheckedTemplate& checked);
};

}  // namespace tool
