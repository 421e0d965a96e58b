#include "game/replay/session.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/data/scene_manager.h"
#include "engine/platform/open_url.h"
#include "engine/input/input.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_particle_pusher.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/content_dir.h"
#include "engine/render/particle_system.h"
#include "engine/platform/date_time.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/event_system.h"
#include "game/replay/replay_player.h"
#include "game/replay/state_dump.h"
#include "game/round/data_loader.h"
#include "game/round/game_controller.h"
#include "game/screens/controller.h"
#include "game/screens/home_controller.h"
#include "game/services/advert_screen.h"
#include "game/services/desktop_ads_service.h"
#include "game/services/headless_advert_presenter.h"

namespace game {

namespace {
// Every run starts at the same moment, so stored date-times and advert timers replay exactly.
engine::WallClock::time_point StartMoment() {
  return engine::WallClock::time_point(std::chrono::seconds(1767268800));  // 2026-01-01 12:00 UTC
}

// The output every headless run measures pointer positions in: the reference canvas size.
constexpr glm::ivec2 kHeadlessScreen{1080, 1920};
}  // namespace

Session::Options Session::ForReplay(const Replay& replay) {
  Options options;
  options.seed = replay.seed;
  options.prefs = replay.prefs;
  options.scene = replay.startScene;
  return options;
}

Session::Session() : Session(Options{}) {}

Session::Session(const Options& options) : ownWorld_(std::make_unique<engine::World>()), world_(ownWorld_.get()) {
  Begin(options);
}

Session::Session(engine::World& world, const Options& options) : world_(&world) { Begin(options); }

void Session::Begin(const Options& options) {
  world_->MakeCurrent();
  // Made before any scene object, so the first body does not add a system while the world
  // walks its systems.
  engine::PhysicsWorld::Of(*world_);
  static engine::PhysicsParticlePusher pusher;
  engine::ParticleSystem::SetPusher(&pusher);
  // A world of its own plays as the desktop game does, minus drawing: UI events, animators and
  // skeletons, and sound recorded by the null backend.
  if (!world_->GetSystem<engine::EventSystem>()) world_->AddSystem<engine::EventSystem>(*world_);
  if (!world_->GetSystem<engine::AnimationSystem>()) world_->AddSystem<engine::AnimationSystem>(engine::ContentDir());
  if (!world_->GetSystem<engine::AudioSystem>()) world_->AddSystem<engine::AudioSystem>();
  // A world of our own starts with fresh input; a borrowed one keeps the focus forwarding its
  // owner set up (the desktop app's), or the game would never hear of focus changes.
  if (ownWorld_) engine::Input::Reset();
  engine::Screen::SetSize(kHeadlessScreen);
  engine::Random::InitState(options.seed);
  if (!options.realTime) {
    engine::WallClock::Freeze(StartMoment());
    engine::SceneManager::SetReadsInBackground(false);
    // A replayed or headless run opens no browser; the link is noted instead. A borrowed world
    // keeps the opener its owner set (the desktop app's headless run lists the links it notes).
    if (ownWorld_) {
      engine::SetUrlSpawner([](const std::string& url) {
        engine::LogInfo("link not opened in a headless run: " + url);
        return true;
      });
    }
  }
  if (options.prefsFile.empty()) engine::PlayerPrefs::OpenInMemory();
  else engine::PlayerPrefs::OpenFile(options.prefsFile);
  StorePrefs(options.prefs);
  StartServices(options.analyticsToFile);
  if (options.scene.empty()) {
    // Without a scene nothing else starts the service (the main scene does, once the progress
    // store is there to lay the chapters out).
    AdsService::Instance()->Initialize();
    ready_ = true;
    return;
  }
  ready_ = engine::SceneManager::LoadScene(options.scene);
  screenAdverts_ = options.screenAdverts;
  if (ready_) Frame();  // the scene becomes active in this frame
  AttachAdvertScreen();
}

void Session::AttachAdvertScreen() {
  if (!screenAdverts_ || advertScreenAttached_) return;
  AdvertScreen* screen = AdvertScreen::Instance;
  if (!screen) return;
  ads_->SetPresenter(screen);
  advertScreenAttached_ = true;
}

void Session::Frame() {
  world_->MakeCurrent();  // another session may have played on this thread since
  engine::Input::BeginFrame();
  world_->Frame(ReplayPlayer::kFrameSeconds);
}

// The ads service, its presenter, the frozen clock and the prefs belong to the world: an own
// world takes them with it, a borrowed one keeps them.
Session::~Session() = default;

void Session::StorePrefs(const ReplayPrefs& prefs) {
  for (const auto& [key, value] : prefs.ints) engine::PlayerPrefs::SetInt(key, value);
  for (const auto& [key, value] : prefs.floats) engine::PlayerPrefs::SetFloat(key, value);
  for (const auto& [key, value] : prefs.strings) engine::PlayerPrefs::SetString(key, value);
}

void Session::StartServices(bool analyticsToFile) {
  // Named only when it is used: finding the user's data folder creates it, and a headless run
  // leaves the player's folder alone.
  DesktopAdsService::Options options{.analyticsFile = analyticsToFile ? AnalyticsLog::DefaultPath() : std::filesystem::path(),
                                     .analyticsMaxBytes = AnalyticsLog::kDefaultMaxFileBytes,
                                     .remoteConfigFile = {}};
  auto service = std::make_unique<DesktopAdsService>(options);
  service->SetPresenter(std::make_unique<HeadlessAdvertPresenter>());
  ads_ = service.get();
  AdsService::SetInstance(std::move(service));
}

std::optional<std::pair<GameModeNew, int>> Session::ParseLevelName(const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string list = name.substr(0, slash);
  const std::string rest = name.substr(slash + 1);
  static constexpr std::string_view kPrefix = "Level ";
  if (rest.rfind(kPrefix, 0) != 0) return std::nullopt;
  int number = 0;
  const char* first = rest.data() + kPrefix.size();
  const char* last = rest.data() + rest.size();
  auto [end, ec] = std::from_chars(first, last, number);
  if (ec != std::errc() || end != last || number < 1) return std::nullopt;
  const auto& names = engine::EnumNames<GameModeNew>::names;
  for (size_t i = 0; i < names.size(); ++i)
    if (list == names[i]) return std::make_pair(static_cast<GameModeNew>(i), number);
  return std::nullopt;
}

namespace {
// The challenge a level list is played in; the normal list keeps the round's default.
ChallengeMode ChallengeOf(GameModeNew list) {
  switch (list) {
    case GameModeNew::BottleGlass: return ChallengeMode::ShotTheBottle;
    case GameModeNew::Endless: return ChallengeMode::HardestPuzzle;
    default: return ChallengeMode::TimeLimit;
  }
}
}  // namespace

bool Session::StartLevel(const std::string& name) {
  world_->MakeCurrent();
  const auto parsed = ParseLevelName(name);
  if (!parsed) {
    engine::LogError("\"" + name + "\" is not a level name such as \"Normal/Level 3\"");
    return false;
  }
  Controller* app = Controller::Instance;
  GameController* round = GameController::Instance;
  LevelGenerator* generator = round ? round->levelHolder.get() : nullptr;
  if (!app || !round || !generator) {
    engine::LogError("the scene has no application controller, round controller or level generator to start \"" + name + "\"");
    return false;
  }
  const auto [list, number] = *parsed;
  round->currentLevel = number;
  round->gameMode = list == GameModeNew::Normal ? GameMode::Normal : GameMode::Challenge;
  round->challengeMode = ChallengeOf(list);
  app->mode = round->gameMode;
  if (HomeController* home = HomeController::Instance) {
    home->HideTop();
    home->Hide();
  }
  generator->CreateLevel(round, list, number - 1);
  LevelMap* map = round->levelMap;
  if (!map) return false;  // the loader has said what is wrong with the template
  round->numberOfBall = map->numberOfBall;
  round->numberOfGlass = map->numberOfGlass;
  round->timeTut = engine::Time::time() + round->timeDelayTut;
  LevelData level(number);
  level.gameMode = list;
  if (list == GameModeNew::Normal)
    if (DataLoader* catalogue = DataLoader::Instance)
      if (const auto& normal = catalogue->Load()[0]) level = *normal->Get(number);
  app->ActiveGame(level);
  return true;
}

void Session::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void Session::RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / ReplayPlayer::kFrameSeconds + 0.5f)); }

void Session::Drag(glm::vec2 from, glm::vec2 to, float seconds) {
  Replay replay;
  replay.steps.push_back(ReplayDrag{from, to, seconds, false});
  std::string error;
  Play(replay, "drag", error);
}

bool Session::Play(const Replay& replay, const std::string& source, std::string& error) {
  ReplayPlayer player(replay, source);
  while (!player.finished()) {
    if (!player.BeforeFrame(*world_)) {
      error = player.error();
      return false;
    }
    Frame();
  }
  return true;
}

GameController* Session::round() const { return GameController::Instance.In(*world_); }

nlohmann::json Session::Dump() const {
  world_->MakeCurrent();
  return StateDump::Collect(*world_);
}

}  // namespace game
