/*
 * The first test runs the six colours, round and not, through Awake and checks both tint and tag.
 * The second calls ChangeColor directly with values the palette cannot answer and expects the prop
 * to keep its defaults. Each works in a world of its own.
 */
#include "game/mechanisms/color_object_controller.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace game {
namespace {

const std::vector<engine::Color> kPalette{engine::Color::FromBytes(0x8B, 0x5A, 0x2B), engine::Color::FromBytes(0x3A, 0x8E, 0xE6),
                                          engine::Color::FromBytes(0xF2, 0x7E, 0xB5), engine::Color::FromBytes(0x5C, 0xC2, 0x5A),
                                          engine::Color::FromBytes(0xF5, 0xD0, 0x3B), engine::Color::FromBytes(0xF5, 0x92, 0x2F)};

TEST(ColorObjectControllerTest, ColouredPropsCountAsGroundUnlessBrownOrRound) {
  engine::World world;
  world.MakeCurrent();
  for (int c = 0; c < 6; ++c)
    for (const bool round : {false, true}) {
      // The controller paints its prop as soon as it is made, as a level's props are.
      engine::GameObject* prop = world.CreateObject("Prop");
      // Awake waits for activation, so the palette, colour and shape set below are in place when
      // it runs. On an active prop it would meet an empty palette and paint nothing.
      prop->SetActive(false);
      prop->SetTag("Box");
      prop->AddComponent<engine::SpriteRenderer>();
      auto* controller = prop->AddComponent<ColorObjectController>();
      controller->listColor = kPalette;
      controller->color = static_cast<ObjectColor>(c);
      controller->isCircle = round;
      prop->SetActive(true);
      const char* name = engine::EnumNames<ObjectColor>::names[static_cast<size_t>(c)];
      EXPECT_EQ(prop->GetComponent<engine::SpriteRenderer>()->color(), kPalette[static_cast<size_t>(c)]) << name;
      // Index 0 is brown. A blue plank (1) becomes Ground, while a blue round prop keeps the Box
      // tag given above.
      const bool ground = c != 0 && !round;
      EXPECT_EQ(prop->tag(), ground ? "Ground" : "Box") << name << (round ? " round" : " plank");
    }
}

TEST(ColorObjectControllerTest, AColourOutsideThePaletteChangesNothing) {
  engine::World world;
  world.MakeCurrent();
  engine::GameObject* prop = world.CreateObject("Prop");
  auto* sprite = prop->AddComponent<engine::SpriteRenderer>();
  auto* controller = prop->AddComponent<ColorObjectController>();
  // Entries 0 to 2 remain: yellow is 4, which has a name but no colour here, and 9 has neither.
  controller->listColor.assign(kPalette.begin(), kPalette.begin() + 3);  // a palette cut short
  controller->ChangeColor(ObjectColor::yellow);
  controller->ChangeColor(static_cast<ObjectColor>(9));
  EXPECT_EQ(sprite->color(), engine::Color::white());
  EXPECT_EQ(prop->tag(), "Untagged");
}

}  // namespace
}  // namespace game
