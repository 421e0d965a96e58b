/*
 * Feeds hand-built SDL events to the translator and compares the resulting input events with
 * expected ones. The small builders zero an event and fill in the fields the translator reads, so
 * neither a window nor SDL's start-up is needed. The fixture's drawable is twice the window size,
 * so a missing scale or y flip changes the expected numbers.
 */
#include "engine/backends/sdl/sdl_event_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// A `which` of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks a copy of a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// x and y are fractions of the window, counted from the top-left corner.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// Copies the events out, because the translator's next call overwrites what its span points at.
std::vector<InputEvent> Translate(SdlEventTranslator& t, const SDL_Event& e) {
  const auto out = t.Translate(e);
  return {out.begin(), out.end()};
}

// A 540 × 960 window whose drawable is twice as large (a high-DPI screen).
class Translator : public ::testing::Test {
 protected:
  Translator() { translator.SetWindowSize({540, 960}, {1080, 1920}); }
  SdlEventTranslator translator;
};

TEST_F(Translator, MouseBecomesPointersInPixelsFromTheBottomLeft) {
  EXPECT_EQ(Translate(translator, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 10)),
            (std::vector{InputEvent::PointerDown(0, {200, 1900})}));
  // The bottom edge, 960 points down, is 1920 pixels down and so lands on y = 0.
  EXPECT_EQ(Translate(translator, MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 960)),
            (std::vector{InputEvent::PointerUp(1, {0, 0})}));
  // SDL's mouse copies of touches are dropped: the finger events stand for them.
  EXPECT_TRUE(Translate(translator, MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID)).empty());
}

TEST_F(Translator, TheMouseWheelScrollsWhereTheMouseIs) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = -1.5f;
  e.wheel.mouseX = 100;
  e.wheel.mouseY = 10;
  // The zeroed direction is SDL_MOUSEWHEEL_NORMAL, so the sign passes through here and turns only
  // in the flipped case below.
  EXPECT_EQ(Translate(translator, e), (std::vector{InputEvent::Scroll({200, 1900}, {0, -1.5f})}));
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(Translate(translator, e), (std::vector{InputEvent::Scroll({200, 1900}, {0, 1.5f})}));
}

TEST_F(Translator, FingersTakePointerZeroThenFurtherIds) {
  const auto first = Translate(translator, Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  // x is 0.5 × 1080 = 540 and y is 1920 - 0.25 × 1920 = 1440.
  EXPECT_EQ(first, (std::vector{InputEvent::PointerDown(0, {540, 1440}, PointerSource::Touch)}));
  const auto second = Translate(translator, Finger(SDL_FINGERDOWN, 78, 0, 0));
  ASSERT_EQ(second.size(), 1u);
  // The second finger sits in slot 1, and 1 + 2 = 3 skips the ids of the right and middle buttons.
  EXPECT_EQ(second[0].pointerId, 3);
  EXPECT_EQ(Translate(translator, Finger(SDL_FINGERUP, 77, 0.5f, 0.5f)),
            (std::vector{InputEvent::PointerUp(0, {540, 960}, PointerSource::Touch)}));
  // The freed slot goes to the next finger.
  EXPECT_EQ(Translate(translator, Finger(SDL_FINGERDOWN, 79, 0, 1))[0].pointerId, 0);
  // A finger that was never down moves nothing.
  EXPECT_TRUE(Translate(translator, Finger(SDL_FINGERMOTION, 99, 0, 0)).empty());
}

TEST_F(Translator, KeysBackKeyAndFocus) {
  EXPECT_EQ(Translate(translator, KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE)), (std::vector{InputEvent::KeyDown(Key::Escape)}));
  EXPECT_EQ(Translate(translator, KeyEvent(SDL_KEYUP, SDLK_AC_BACK)), (std::vector{InputEvent::KeyUp(Key::Back)}));
  EXPECT_EQ(Translate(translator, KeyEvent(SDL_KEYDOWN, SDLK_q)), (std::vector{InputEvent::KeyDown(Key::Q)}));
  EXPECT_EQ(Translate(translator, KeyEvent(SDL_KEYDOWN, SDLK_F12)), (std::vector{InputEvent::KeyDown(Key::F12)}));
  // Caps Lock has no Key value, so the event is dropped rather than passed on as Unknown.
  EXPECT_TRUE(Translate(translator, KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK)).empty());
  EXPECT_EQ(Translate(translator, Window(SDL_WINDOWEVENT_FOCUS_LOST)), (std::vector{InputEvent::FocusLost()}));
  EXPECT_EQ(Translate(translator, Window(SDL_WINDOWEVENT_FOCUS_GAINED)), (std::vector{InputEvent::FocusGained()}));
}

}  // namespace
}  // namespace engine
