/*
 * Checks a link and, if it passes, hands it to a replaceable spawner, which by default starts
 * xdg-open. OpenURL asks UrlRefusal first, so the spawner sees only links for which that returned
 * an empty text. The default goes through SpawnDetached, which starts a child process and leaves a
 * detached thread to wait for it. The current spawner is kept in a WorldLocal that OpenURL reads
 * and SetUrlSpawner replaces.
 */
#include "engine/platform/open_url.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/world_local.h"

#include "engine/core/log.h"

// POSIX leaves this declaration to the program; it passes the game's environment on to the child.
extern char** environ;

namespace engine {
namespace {

constexpr std::size_t kMaxUrlLength = 4096;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool DefaultSpawn(const std::string& url) { return SpawnDetached({"xdg-open", url}); }

UrlSpawner& Spawner() {
  // A world made by another starts with its opener (a test's stand-in stays in place).
  static WorldLocal<UrlSpawner> spawner{WorldLocalInherits{}, [] { return UrlSpawner(DefaultSpawn); }};
  return *spawner;
}

}  // namespace

std::string UrlRefusal(std::string_view url) {
  if (url.empty()) return "the link is empty";
  if (url.size() > kMaxUrlLength) return "the link is longer than " + std::to_string(kMaxUrlLength) + " characters";
  for (char c : url) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return "the link contains a space or a control character";
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "the link has no scheme";
  std::string scheme;
  // Only this copy is lowered for the comparison; the link itself is passed on as written.
  for (char c : url.substr(0, colon)) scheme += Lower(c);
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https" || scheme == "market") {
    if (rest.substr(0, 2) != "//") return "the link has no '//' after '" + scheme + ":'";
    const std::string_view host = rest.substr(2);
    if (host.empty() || host[0] == '/' || host[0] == '?' || host[0] == '#') return "the link names no host";
    return {};
  }
  if (scheme == "mailto") {
    if (rest.empty()) return "the mail link names no address";
    return {};
  }
  return "only http, https, mailto and market links are opened, not '" + scheme + ":'";
}

bool OpenURL(std::string_view url) {
  const std::string why = UrlRefusal(url);
  if (!why.empty()) {
    // A refused link can be of any length, so the log gets its first 200 characters.
    LogWarning("open link refused: " + why + ": \"" + std::string(url.substr(0, 200)) + "\"");
    return false;
  }
  const std::string link(url);
  // One arm is an lvalue and the other a temporary, so the result is a copy that the reference
  // keeps alive. The call therefore runs on its own spawner even if that one calls SetUrlSpawner.
  const UrlSpawner& spawn = Spawner() ? Spawner() : UrlSpawner(DefaultSpawn);
  if (!spawn(link)) {
    LogWarning("could not open the link " + link);
    return false;
  }
  return true;
}

UrlSpawner SetUrlSpawner(UrlSpawner spawner) {
  UrlSpawner previous = std::move(Spawner());
  Spawner() = spawner ? std::move(spawner) : UrlSpawner(DefaultSpawn);
  return previous;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) {
    LogError("spawn: no program given");
    return false;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // These pointers lead into argv's own strings, which must stay unchanged until posix_spawnp
  // returns. The list has to end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The opener must not inherit blocked or ignored signals from the game, and lives in its own
  // process group so that stopping the game from a terminal does not take the browser along.
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  // The handling of SIGKILL and SIGSTOP cannot be changed, so they are left out of the set to
  // reset.
  sigdelset(&all, SIGKILL);
  sigdelset(&all, SIGSTOP);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);
  // The mask, default set and group above take effect only through these flags; group 0 means a
  // new group named after the child's pid.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // posix_spawnp returns its error number instead of setting errno, hence strerror(rc).
  if (rc != 0) {
    LogError("spawn: cannot start " + argv[0] + ": " + std::strerror(rc));
    return false;
  }
  // The thread outlives this call, so it takes pid by value. A signal may interrupt waitpid, which
  // is then repeated; the exit status is dropped, so true means started, not succeeded.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine
