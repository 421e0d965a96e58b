/*
 * Turns queued input events into per-frame pointer and key state. Push only stores an event.
 * BeginFrame first clears the last frame's down and up edges, then drains the queue and passes
 * each event to Apply, which sets flags on pointer slots and keys and calls the focus listeners.
 * The queries read those flags and change nothing, so their answers hold from one BeginFrame to
 * the next. Everything lives in the State that S() returns.
 */
#include "engine/input/input.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world_local.h"

namespace engine {
namespace {

// kHeld lasts across frames, while kDown and kUp are edges that BeginFrame clears. A press and
// release in one frame goes 0, then 1|2 = 3, then (3 & ~1)|4 = 6, so both edges show; the next
// frame masks it with kHeld, giving 0.
enum : std::uint8_t { kHeld = 1, kDown = 2, kUp = 4 };

// More fingers than any screen reports at once; pointers beyond it are ignored.
constexpr int kMaxPointers = 16;

struct Pointer {
  int id = 0;
  PointerSource source = PointerSource::Mouse;
  std::uint8_t flags = 0;  // 0: the slot is free
  glm::vec2 position{0.0f, 0.0f};
};

struct Listener {
  int id;
  Input::FocusListener call;
};

struct State {
  InputQueue queue;
  // Backs the span that FrameEvents returns, and trades buffers with the queue at each drain.
  std::vector<InputEvent> frame;
  std::array<Pointer, kMaxPointers> pointers{};
  // Indexed by the value of Key; slot 0 (Unknown) stays clear, as KeySlot refuses it.
  std::array<std::uint8_t, kKeyCount> keys{};
  glm::vec2 mouse{0.0f, 0.0f};
  bool focused = true;
  bool anyDown = false;
  bool reportedTooManyPointers = false;
  std::vector<Listener> listeners;
  int nextListenerId = 1;
  // Set when a listener's callable has been emptied and its entry waits to be erased at the end of
  // BeginFrame.
  bool removedListener = false;
};

// Each world reads its own pointers and keys.
State& S() {
  static WorldLocal<State> state;
  return *state;
}

Pointer* FindPointer(int id) {
  for (Pointer& p : S().pointers) {
    if (p.flags != 0 && p.id == id) return &p;
  }
  return nullptr;
}

// The new slot still has flags 0 and so counts as free: the caller must set a flag at once. A
// pointer released this frame keeps kUp, so its slot is not reused before the next frame.
Pointer* AddPointer(int id, PointerSource source) {
  for (Pointer& p : S().pointers) {
    if (p.flags == 0) {
      p = Pointer{id, source, 0, {}};
      return &p;
    }
  }
  // Warn once per State, not for every extra press; Reset allows the warning again.
  if (!S().reportedTooManyPointers) {
    S().reportedTooManyPointers = true;
    LogWarning("input: more than " + std::to_string(kMaxPointers) + " pointers down; ignoring the extra ones");
  }
  return nullptr;
}

// Null for Unknown (0), for Count and for anything above it, so callers must check before reading
// or writing.
std::uint8_t* KeySlot(Key key) {
  const int i = static_cast<int>(key);
  if (i <= 0 || i >= kKeyCount) return nullptr;
  return &S().keys[static_cast<std::size_t>(i)];
}

void NotifyFocus(bool focused) {
  State& s = S();
  // Index loop over the count at the start: listeners added now wait for the next event,
  // listeners removed now are skipped.
  const std::size_t count = s.listeners.size();
  // Removing a listener only empties its entry, so indexes stay put during the loop. The size is
  // tested again in case a call leaves the list shorter than it was.
  for (std::size_t i = 0; i < count && i < s.listeners.size(); ++i) {
    // An empty callable marks a removed listener; calling an empty std::function would throw.
    if (s.listeners[i].call) {
      auto call = s.listeners[i].call;  // the vector may grow while it runs
      call(focused);
    }
  }
}

void Apply(const InputEvent& e) {
  State& s = S();
  // Done before the switch, so a move with no button held, or a release without a press, still
  // updates the position. Fingers other than pointer 0 leave it alone.
  if (e.isPointer() && (e.source == PointerSource::Mouse || e.pointerId == 0)) s.mouse = e.position;
  switch (e.type) {
    case InputEventType::PointerDown: {
      Pointer* p = FindPointer(e.pointerId);
      if (p == nullptr) p = AddPointer(e.pointerId, e.source);
      if (p == nullptr) return;
      // A press while already held means its release was never reported: count it as a new press.
      p->flags |= kHeld | kDown;
      p->source = e.source;
      p->position = e.position;
      s.anyDown = true;
      return;
    }
    case InputEventType::PointerMove:
      if (Pointer* p = FindPointer(e.pointerId)) p->position = e.position;
      return;
    case InputEventType::PointerUp:
      // Only a held pointer can go up, so a stray or repeated release sets no kUp.
      if (Pointer* p = FindPointer(e.pointerId); p != nullptr && (p->flags & kHeld)) {
        p->flags = static_cast<std::uint8_t>((p->flags & ~kHeld) | kUp);
        p->position = e.position;
      }
      return;
    case InputEventType::KeyDown:
      // Auto-repeat arrives while kHeld is set and is dropped here. A press after a release in the
      // same frame passes, as kHeld is already clear.
      if (std::uint8_t* k = KeySlot(e.key); k != nullptr && !(*k & kHeld)) {
        *k |= kHeld | kDown;
        s.anyDown = true;
      }
      return;
    case InputEventType::KeyUp:
      if (std::uint8_t* k = KeySlot(e.key); k != nullptr && (*k & kHeld)) {
        *k = static_cast<std::uint8_t>((*k & ~kHeld) | kUp);
      }
      return;
    case InputEventType::FocusLost:
      s.focused = false;
      // The keys are released before the listeners run, so a listener that asks for a key already
      // sees it up.
      for (std::uint8_t& k : s.keys) {
        if (k & kHeld) k = static_cast<std::uint8_t>((k & ~kHeld) | kUp);
      }
      NotifyFocus(false);
      return;
    case InputEventType::FocusGained:
      s.focused = true;
      NotifyFocus(true);
      return;
    case InputEventType::Scroll:
      // Only the UI takes the wheel (EventSystem); it changes no pointer or key.
      return;
  }
}

bool PointerFlag(int id, std::uint8_t flag) {
  const Pointer* p = FindPointer(id);
  return p != nullptr && (p->flags & flag);
}

bool KeyFlag(Key key, std::uint8_t flag) {
  const std::uint8_t* k = KeySlot(key);
  return k != nullptr && (*k & flag);
}

}  // namespace

void Input::Push(const InputEvent& event) { S().queue.Push(event); }


void Input::BeginFrame() {
  State& s = S();
  // Last frame's edges are over; pointers that are no longer held free their slots.
  for (Pointer& p : s.pointers) p.flags &= kHeld;
  for (std::uint8_t& k : s.keys) k &= kHeld;
  s.anyDown = false;

  // An event pushed by a listener during the loop below lands in the queue, not in the vector
  // being walked, and waits for the next frame.
  s.queue.DrainInto(s.frame);
  for (const InputEvent& e : s.frame) Apply(e);

  // Erasing waits until all events are applied, because NotifyFocus walks the list by index.
  if (s.removedListener) {
    std::erase_if(s.listeners, [](const Listener& l) { return !l.call; });
    s.removedListener = false;
  }
}

std::span<const InputEvent> Input::FrameEvents() { return S().frame; }

bool Input::GetMouseButtonDown(int button) { return PointerFlag(button, kDown); }
bool Input::GetMouseButton(int button) { return PointerFlag(button, kHeld | kDown); }
bool Input::GetMouseButtonUp(int button) { return PointerFlag(button, kUp); }

glm::vec3 Input::mousePosition() { return glm::vec3(S().mouse, 0.0f); }

bool Input::GetPointerPosition(int id, glm::vec2& position) {
  const Pointer* p = FindPointer(id);
  if (p == nullptr) return false;
  position = p->position;
  return true;
}

bool Input::GetKeyDown(Key key) { return KeyFlag(key, kDown); }
bool Input::GetKey(Key key) { return KeyFlag(key, kHeld | kDown); }
bool Input::GetKeyUp(Key key) { return KeyFlag(key, kUp); }
bool Input::anyKeyDown() { return S().anyDown; }

int Input::touchCount() {
  int n = 0;
  for (const Pointer& p : S().pointers) {
    if (p.flags != 0 && p.source == PointerSource::Touch) ++n;
  }
  return n;
}

bool Input::hasFocus() { return S().focused; }

int Input::AddFocusListener(FocusListener listener) {
  State& s = S();
  const int id = s.nextListenerId++;
  s.listeners.push_back({id, std::move(listener)});
  return id;
}

// Empties the entry instead of erasing it, so this may be called from inside a listener:
// NotifyFocus runs a copy, which stays alive when the stored callable is cleared. An unknown id
// does nothing.
void Input::RemoveFocusListener(int id) {
  for (Listener& l : S().listeners) {
    if (l.id == id) {
      l.call = nullptr;
      S().removedListener = true;
    }
  }
}

// Listener ids start from 1 again, so an id kept from before a Reset may name a different listener
// afterwards.
void Input::Reset() { S() = State{}; }

}  // namespace engine
