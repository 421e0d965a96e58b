#pragma once
// Keyboard keys the game and its tools can ask about. The device back key arrives as Escape
// (Key::Back is the same key).
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Key : std::uint8_t {
  Unknown = 0,
  Escape,
  Back = Escape,
  Return,
  Space,
  Tab,
  Backspace,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  Left,
  Right,
  Up,
  Down,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count  // number of keys; not a key
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name: "Escape", "F11", "A", "Alpha5", "LeftShift"...
std::string_view KeyName(Key key);

// The key with this name, ignoring case. Also understands "Back" (Escape), "Esc", "Enter"
// (Return), single letters and digits ("a", "5"). nullopt for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
