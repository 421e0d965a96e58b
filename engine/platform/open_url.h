#pragma once
// Opening a link in the player's browser, mail program or store.
//
// Only http, https, mailto and market links are opened; anything else (file:, javascript:,
// a bare path, text with spaces or control characters) is refused and logged. The link is
// handed to the desktop's opener (xdg-open) as one argument of an argument vector - no shell
// ever sees it - and the call returns at once without waiting for the opener.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why a link is refused, or empty when it is acceptable.
std::string UrlRefusal(std::string_view url);

// Checks the link and hands it to the current spawner. False when refused or when the spawner
// could not start the opener (both logged).
bool OpenURL(std::string_view url);

// What OpenURL uses to start the opener for an accepted link; returns whether it started.
// Tests and headless runs replace it so that no browser opens. Returns the previous spawner;
// an empty function restores the default (xdg-open).
using UrlSpawner = std::function<bool(const std::string& url)>;
UrlSpawner SetUrlSpawner(UrlSpawner spawner);

// Starts argv[0] (looked up in PATH) with exactly these arguments, in its own process group,
// with stdin from /dev/null. Does not wait: a background thread collects the process when it
// ends, so no zombie is left. False, with the reason logged, when it could not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

}  // namespace engine
