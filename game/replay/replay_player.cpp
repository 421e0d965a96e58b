/*
 * Plays a replay by feeding input just ahead of each game frame. BeforeFrame is called once per
 * frame; it finds the current step, lets PlayStepFrame push that frame's share of input, and moves
 * on when the step has had the frames FramesOf gives it. The position is kept in step_ and
 * frameInStep_, so PlayStepFrame and FramesOf must agree on how long a step is.
 */
#include "game/replay/replay_player.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

namespace {

// Rounds to the nearest frame, so a wait shorter than half a frame takes none.
int SecondsToFrames(double seconds) { return static_cast<int>(std::lround(seconds / ReplayPlayer::kFrameSeconds)); }

// Screen pixels of a position that a step gives in world or in screen coordinates.
glm::vec2 ToScreen(glm::vec2 at, bool screen) {
  if (screen) return at;
  const engine::Camera* camera = engine::Camera::main();
  // With no main camera there is nothing to convert by, and the position is used as pixels.
  if (!camera) return at;
  const glm::vec3 p = camera->WorldToScreenPoint({at, 0});
  return {p.x, p.y};
}

// The centre of a control on screen: a UI element's rectangle, or an object in the world.
glm::vec2 CentreOnScreen(const engine::GameObject& target) {
  if (const auto* rect = target.GetComponent<engine::RectTransform>()) {
    const glm::vec3 centre = rect->CanvasMatrix() * glm::vec3(rect->rect().center(), 1);
    const glm::vec2 draw = engine::Canvas::CanvasToDraw({centre.x, centre.y});
    // Draw coordinates count y from the opposite edge to the pointer's pixels: on a screen 1000
    // high, a draw y of 200 becomes 800.
    return {draw.x, static_cast<float>(engine::Screen::height()) - draw.y};
  }
  const glm::vec3 p = target.transform()->position();
  return ToScreen({p.x, p.y}, false);
}

void PushPointer(engine::InputEventType type, glm::vec2 at) {
  engine::Input::Push({type, engine::PointerSource::Mouse, engine::Key::Unknown, 0, at});
}

}  // namespace

ReplayPlayer::ReplayPlayer(Replay replay, std::string source) : replay_(std::move(replay)), source_(std::move(source)) {}

int ReplayPlayer::FramesOf(const ReplayStep& step) {
  if (const auto* wait = std::get_if<ReplayWait>(&step)) return SecondsToFrames(wait->seconds);
  // One frame more than the time asks for, for the release: 4 frames of dragging take 5. At least
  // 2, so that a drag of 0 s still presses and releases.
  if (const auto* drag = std::get_if<ReplayDrag>(&step)) return std::max(2, SecondsToFrames(drag->seconds) + 1);
  if (std::holds_alternative<ReplayClick>(step)) return 2;  // press, then release a frame later
  return 1;
}

int ReplayPlayer::TotalFrames() const {
  int frames = 0;
  for (const ReplayStep& step : replay_.steps) frames += FramesOf(step);
  return frames;
}

void ReplayPlayer::Fail(const std::string& what) {
  // The index counts from 0, as in the messages of Replay::Parse.
  error_ = source_ + ": step " + std::to_string(step_) + ": " + what;
  engine::LogError(error_);
}

// Returns false only when a step cannot be played; a replay that is over gives true and pushes
// nothing.
bool ReplayPlayer::BeforeFrame(engine::World& world) {
  world.MakeCurrent();  // the input, clock and controls it acts on are the world's
  // Steps that take no frame of their own (a zero wait) pass at once.
  while (!finished()) {
    const ReplayStep& step = replay_.steps[step_];
    const int frames = FramesOf(step);
    if (frames == 0) {
      ++step_;
      continue;
    }
    // On failure the position stays on this step, so a further call would try the same frame
    // again.
    if (!PlayStepFrame(world, step, frameInStep_)) return false;
    if (++frameInStep_ >= frames) {
      frameInStep_ = 0;
      ++step_;
    }
    return true;
  }
  return true;
}

bool ReplayPlayer::PlayStepFrame(engine::World& world, const ReplayStep& step, int frame) {
  using engine::InputEventType;
  // A wait matches no branch and pushes nothing; its frames simply pass.
  return std::visit(
      [&](const auto& s) -> bool {
        using T = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<T, ReplayDrag>) {
          // With 5 frames `last` is 4: press at 0, moves to 1/3, 2/3 and all of the way at 1 to 3,
          // release at 4. The pointer thus reaches the end a frame before it is let go. A move
          // needs `last` of at least 2, so the division by last - 1 is never by zero.
          const int last = FramesOf(step) - 1;
          // Converted anew each frame, so world positions follow a camera that moves during the
          // drag.
          const glm::vec2 from = ToScreen(s.from, s.screen), to = ToScreen(s.to, s.screen);
          if (frame == 0) PushPointer(InputEventType::PointerDown, from);
          else if (frame < last) PushPointer(InputEventType::PointerMove, glm::mix(from, to, float(frame) / float(last - 1)));
          else PushPointer(InputEventType::PointerUp, to);
        } else if constexpr (std::is_same_v<T, ReplayPointer>) {
          PushPointer(s.down ? InputEventType::PointerDown : InputEventType::PointerUp, ToScreen(s.at, s.screen));
        } else if constexpr (std::is_same_v<T, ReplayClick>) {
          return Click(world, s.path, frame);
        } else if constexpr (std::is_same_v<T, ReplayKey>) {
          // Down and up go in together, as a key step has a single frame.
          engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::Back));
          engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::Back));
        } else if constexpr (std::is_same_v<T, ReplayFocus>) {
          engine::Input::Push(s.focused ? engine::InputEvent::FocusGained() : engine::InputEvent::FocusLost());
        } else if constexpr (std::is_same_v<T, ReplayClock>) {
          engine::WallClock::Advance(s.seconds);
        }
        return true;
      },
      step);
}

bool ReplayPlayer::Click(engine::World& world, const std::string& path, int frame) {
  // Looked up again on the release frame, since the press may have removed the object and a kept
  // pointer would dangle.
  engine::GameObject* target = world.Find(path);
  const bool there = target && target->activeInHierarchy();
  if (frame == 0) {
    if (!there) {
      Fail("\"" + path + "\" names no active control");
      return false;
    }
    // Kept for the release, in case the control is gone or inactive by then.
    clickedAt_ = CentreOnScreen(*target);
    PushPointer(engine::InputEventType::PointerDown, clickedAt_);
    return true;
  }
  // A control that went away under the finger (a screen closing) is let go where it was.
  PushPointer(engine::InputEventType::PointerUp, there ? CentreOnScreen(*target) : clickedAt_);
  return true;
}

}  // namespace game
