// Drawing a busy frame with the SDL software renderer at 1080 × 1920:
//   BM_RenderBusyFrame          one 1/60 s frame of 200 sprites (some turning, some tiled), 500
//                               live particles in five effects and 30 labels with colour tags on
//                               a canvas. Counter allocs_per_frame: heap allocations one such
//                               frame makes (goal 0).
//   BM_RenderBusyFramePlainSdl  the same picture drawn by a plain SDL program: the same sprites
//                               rasterised at the same size, copied (turned ones with
//                               SDL_RenderCopyEx), tiles cut into copies, particles moved by a
//                               loop of its own, labels pre-rendered once. What the engine's
//                               frame is measured against (goal: at most 1.25 times this).
//   BM_LevelFrameHeadless       one frame of "Normal/Level 10" in the main scene as
//                               `parabola --headless` runs it: the null device, nothing drawn.
//   BM_LevelFrameSoftware       the same frame drawn by SDL's software renderer at the window's
//                               default size, 540 × 960 (goal: under 3 ms).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "bench/offscreen_device.h"
#include "engine/anim/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/backends/null/null_render_device.h"
#include "engine/backends/sdl/sdl_render_device.h"
#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/replay/session.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;
// Both scenes pick a name with i % 8, so the eight entries and their order are shared: sprite 11
// is entry 3 in the engine's scene and in the plain one. A ninth name would be loaded by the plain
// scene but placed by neither.
constexpr const char* kSprites[] = {"balls/ball_classic_red", "balls/ball_soccer", "cups/cup_classic_back",
                                    "cups/cup_classic_front", "blocks/block_red", "blocks/block_green",
                                    "props/star", "props/tnt_crate"};

// Turns its object a little every frame, so the sprite takes the renderer's triangle path.
class Spinner final : public Behaviour {
  // Each update turns the object by 90 × 1/60 = 1.5 degrees, a fixed step that
  // PlainSdlScene::Frame matches when it is given kFrame.
  PARABOLA_COMPONENT(Spinner, Behaviour)
  void Update() override { transform()->Rotate({0, 0, 90 * kFrame}); }
};

void AddSprites() {
  auto* sky = GameObject::Create("Sky")->AddComponent<SpriteRenderer>();
  sky->sprite = "background/sky";
  sky->sortingLayerName = "Background";
  // With the sky these make 200. The divisors below are repeated in PlainSdlScene's constructor
  // and must change together, or the two benchmarks stop drawing the same picture.
  for (int i = 0; i < 199; ++i) {
    GameObject* go = GameObject::Create("Sprite " + std::to_string(i));
    // Ten columns one unit apart and rows 0.9 apart. The division is on integers on purpose:
    // sprite 198 is in column 8 of row 19, at (3.5, 8.6).
    go->transform()->SetPosition({-4.5f + (i % 10), -8.5f + static_cast<float>(i / 10) * 0.9f, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = kSprites[i % 8];
    r->sortingOrder = i % 3;
    if (i % 7 == 0) go->AddComponent<Spinner>();
    // Eight sprites are tiled, 0 to 175. Numbers 0 and 175 are also multiples of 7, so they turn
    // as well and exercise both paths at once.
    if (i % 25 == 0) {
      r->drawMode = SpriteDrawMode::Tiled;
      r->size = {3, 1};
      r->material().mainTextureOffset = {0.3f, 0};
    }
  }
}

// Five steady effects of 100 particles each: 100 a second living one second.
void AddParticles() {
  for (int i = 0; i < 5; ++i) {
    GameObject* go = GameObject::Create("Effect " + std::to_string(i));
    go->transform()->SetPosition({-4.f + 2 * i, 0, 0});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = 100;
    ps->startLifetime = {1, 1};
    ps->maxParticles = 100;
    ps->gravityModifier = 0.3f;
    ps->startColor = Color::FromBytes(255, 220, 90);
    // Alpha ends at 0, so a particle fades out over its life. PlainSdlScene::DrawParticles writes
    // the same two colours as a linear blend.
    ps->endColor = Color::FromBytes(255, 120, 60, 0);
    ps->sortingLayerName = "Effects";
  }
}

void AddTexts() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Label " + std::to_string(i), canvas->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 1};
    // Labels go in pairs, even ones left and odd ones right, with i / 2 as the row. Label 5 sits
    // 250 right of the top centre and 60 + 120 × 2 = 300 down, which MakeLabels expresses as pixel
    // (790, 300).
    rt->anchoredPosition = {i % 2 ? 250.f : -250.f, -60.f - 120.f * static_cast<float>(i / 2)};
    rt->sizeDelta = {500, 100};
    auto* text = go->AddComponent<Text>();
    text->text = "<color=#CD5C5C>LEVEL " + std::to_string(i + 1) + "</color> stars";
    text->fontSize = 48;
    text->alignment = TextAnchor::MiddleCenter;
  }
}

void BM_RenderBusyFrame(benchmark::State& state) {
  auto device = bench::OffscreenDeviceOrSkip(state, 1080, 1920);
  if (!device) return;
  {
    // The render system is given the device by reference, so the world lives in a scope inside the
    // device's and is gone before it.
    World world;
    world.AddSystem<RenderSystem>(world, *device, PARABOLA_DEFAULT_CONTENT_DIR);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    AddSprites();
    AddParticles();
    AddTexts();
    // 120 frames are two simulated seconds, twice a particle's life, so emission and expiry are in
    // balance before anything is measured.
    for (int i = 0; i < 120; ++i) world.Frame(kFrame);  // warm-up: sprites, glyphs, particles settle

    long allocations = 0;
    for (auto _ : state) {
      allocations += bench::AllocationsOf([&world] { world.Frame(kFrame); });
    }
    // The sum over all iterations is divided by their number when reported, so a single allocation
    // in one frame shows up as a fraction rather than vanishing.
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Unlike the allocations, this is not an average: it is the count from the last frame run.
    state.counters["draw_calls"] = world.GetSystem<RenderSystem>()->lastDrawCalls();
  }
}
BENCHMARK(BM_RenderBusyFrame)->Unit(benchmark::kMillisecond);

// The plain program's scene, in output pixels (100 a unit, y down, the camera at the centre).
class PlainSdlScene {
 public:
  // Everything that can be prepared is built here, so Frame only moves and copies. The pictures
  // are loaded in the order of kSprites because each placed sprite stores an index into them.
  explicit PlainSdlScene(SDL_Renderer* renderer) : renderer_(renderer) {
    sky_ = LoadSprite("background/sky");
    // LoadSprite turns blending on for each picture. The sky lies under everything and needs no
    // blending, so it is switched back to a plain overwrite.
    SDL_SetTextureBlendMode(sky_.texture, SDL_BLENDMODE_NONE);
    for (const char* name : kSprites) pictures_.push_back(LoadSprite(name));
    // Units become pixels with y flipped: sprite 11, at (-3.5, -7.6) in the engine's scene, lands
    // at 540 - 350 = 190 across and 960 + 760 = 1720 down.
    for (int i = 0; i < 199; ++i)
      placed_.push_back({i % 8, 540 + (-4.5f + (i % 10)) * 100, 960 - (-8.5f + static_cast<float>(i / 10) * 0.9f) * 100,
                         i % 7 == 0, i % 25 == 0});
    MakeDiscs();
    MakeLabels();
    for (int e = 0; e < 5; ++e) emitters_.push_back({540 + (-4.f + 2 * e) * 100, 960, 0, {}});
  }
  // The textures belong to the renderer, so the scene must be destroyed before SDL_DestroyRenderer
  // is called. The inner scope in BM_RenderBusyFramePlainSdl ensures that.
  ~PlainSdlScene() {
    SDL_DestroyTexture(sky_.texture);
    for (Picture& p : pictures_) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* d : discs_) SDL_DestroyTexture(d);
    for (Label& l : labels_) SDL_DestroyTexture(l.texture);
  }

  // Motion comes first, then drawing from back to front: sky, sprites, particles, labels. The sky
  // is stretched over the whole target, so no clear is needed.
  void Frame(float seconds) {
    degrees_ += 90 * seconds;
    MoveParticles(seconds);
    SDL_RenderCopy(renderer_, sky_.texture, nullptr, nullptr);
    // Three passes stand in for the engine's sortingOrder of i % 3: the first draws sprites 0, 3,
    // 6 and so on, the second 1, 4, 7.
    for (int order = 0; order < 3; ++order)
      for (size_t i = order; i < placed_.size(); i += 3) DrawSprite(placed_[i]);
    DrawParticles();
    for (const Label& l : labels_) SDL_RenderCopy(renderer_, l.texture, nullptr, &l.at);
  }

 private:
  struct Picture {
    SDL_Texture* texture;
    int width, height;
  };
  // x and y are the sprite's centre in pixels; DrawSprite and DrawTiles work out the corners from
  // it.
  struct Placed {
    int picture;
    float x, y;
    bool turning, tiled;
  };
  struct Particle {
    float x, y, vx, vy, age, lifetime;
    int disc;
  };
  // owed carries the fraction of a particle not yet emitted from one frame to the next.
  struct Emitter {
    float x, y, owed;
    std::vector<Particle> particles;
  };
  // One run of a single colour, so each text on screen takes two of these.
  struct Label {
    SDL_Texture* texture;
    SDL_Rect at;
  };

  Picture LoadSprite(const std::string& name) {
    const std::string path = std::string(PARABOLA_DEFAULT_CONTENT_DIR) + "/sprites/" + name + ".svg";
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // A fixed 32-bit format with alpha, the same as the target surface, whatever layout the image
    // loader returned.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    Picture p{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    return p;
  }

  // Makes eleven discs, 20 to 30 pixels wide. Index n must hold the disc of side 20 + n, since
  // DrawParticles computes the size from the index and MoveParticles draws indices from 0 to 10.
  void MakeDiscs() {
    for (int side = 20; side <= 30; ++side) {
      std::vector<Uint32> pixels(static_cast<size_t>(side) * side);
      const float radius = side * 0.5f;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
          // Softens the rim over 1.5 pixels. For side 20 the radius is 10, so opacity is full at
          // distance 9.25, half at 10 and zero at 10.75.
          const float edge = std::clamp((radius - d) / 1.5f + 0.5f, 0.f, 1.f);
          // The colour is white at every pixel and only alpha varies, which lets the colour
          // modulation in DrawParticles tint the disc to any shade.
          pixels[y * side + x] = static_cast<Uint32>(edge * 255) << 24 | 0xFFFFFF;
        }
      SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
      SDL_UpdateTexture(t, nullptr, pixels.data(), side * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      discs_.push_back(t);
    }
  }

  void MakeLabels() {
    TTF_Init();
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 48);
    for (int i = 0; i < 30; ++i) {
      const std::string level = "LEVEL " + std::to_string(i + 1);
      SDL_Surface* red = TTF_RenderUTF8_Blended(font, level.c_str(), SDL_Color{205, 92, 92, 255});
      SDL_Surface* white = TTF_RenderUTF8_Blended(font, " stars", SDL_Color{255, 255, 255, 255});
      const int cx = 540 + (i % 2 ? 250 : -250), cy = 60 + 120 * (i / 2);
      // Both runs are measured before either is placed, so the text is centred as a whole: the red
      // part starts half the total width left of cx and the white part begins where it ends.
      const int width = red->w + white->w;
      SDL_Rect at{cx - width / 2, cy - red->h / 2, red->w, red->h};
      labels_.push_back({SDL_CreateTextureFromSurface(renderer_, red), at});
      at.x += red->w;
      at.w = white->w;
      labels_.push_back({SDL_CreateTextureFromSurface(renderer_, white), at});
      SDL_FreeSurface(red);
      SDL_FreeSurface(white);
    }
    TTF_CloseFont(font);
    TTF_Quit();
  }

  void DrawSprite(const Placed& s) {
    const Picture& p = pictures_[s.picture];
    // Tiling is tested before turning because DrawTiles handles rotation itself; the other order
    // would draw sprites 0 and 175 as single pictures.
    if (s.tiled) {
      DrawTiles(p, s);
      return;
    }
    const SDL_FRect at{s.x - p.width * 0.5f, s.y - p.height * 0.5f, static_cast<float>(p.width),
                       static_cast<float>(p.height)};
    // SDL takes positive angles as clockwise, so the negated value turns the sprite anticlockwise.
    // The null centre means the middle of the target rectangle.
    if (s.turning)
      SDL_RenderCopyExF(renderer_, p.texture, nullptr, &at, -degrees_, nullptr, SDL_FLIP_NONE);
    else
      SDL_RenderCopyF(renderer_, p.texture, nullptr, &at);
  }

  // 3 × 1 units of the picture repeated, scrolled by 0.3 of a repeat: one copy per piece
  // (turned about the strip's centre when the strip turns).
  void DrawTiles(const Picture& p, const Placed& s) {
    const float width = 300, height = 100, left = s.x - width / 2, top = s.y - height / 2;
    // For a picture 128 pixels wide, 300 / 128 gives 2.34 repeats, so u0 and u1 below cut the span
    // from 0.3 to 2.64 into 0.3–1, 1–2 and 2–2.64.
    const float repeatsAcross = width / p.width, repeatsDown = height / p.height;
    for (float v = 0; v < repeatsDown; ++v)
      for (float u = std::floor(0.3f); u < 0.3f + repeatsAcross; ++u) {
        const float u0 = std::max(u, 0.3f), u1 = std::min(u + 1, 0.3f + repeatsAcross);
        const float v1 = std::min(v + 1, repeatsDown);
        const SDL_Rect source{static_cast<int>((u0 - u) * p.width), 0, static_cast<int>((u1 - u0) * p.width),
                              static_cast<int>((v1 - v) * p.height)};
        // Subtracting 0.3 puts the first piece at the strip's left edge. The target takes its size
        // from the source rectangle, so pieces are copied without scaling.
        const SDL_FRect target{std::floor(left + (u0 - 0.3f) * p.width), std::floor(top + v * p.height),
                               static_cast<float>(source.w), static_cast<float>(source.h)};
        if (s.turning) {
          // The strip turns about its centre, each piece with it.
          const SDL_FPoint centre{s.x - target.x, s.y - target.y};
          // SDL measures the rotation centre from the target's own corner, hence a different value
          // for each piece although all turn about one point.
          SDL_RenderCopyExF(renderer_, p.texture, &source, &target, -degrees_, &centre, SDL_FLIP_NONE);
        } else {
          SDL_RenderCopyF(renderer_, p.texture, &source, &target);
        }
      }
  }

  // Live particles move first, expired ones are removed next, and new ones are added last, so a
  // new particle is drawn once at its emitter before it moves.
  void MoveParticles(float seconds) {
    for (Emitter& e : emitters_) {
      for (Particle& p : e.particles) {
        p.age += seconds;
        // 0.3 of gravity at 100 pixels a unit is 294.3 pixels per second squared, positive because
        // y points down.
        p.vy += 9.81f * 0.3f * 100 * seconds;
        p.x += p.vx * seconds;
        p.y += p.vy * seconds;
      }
      // Removal has to precede emission, or a full emitter would have no room under its limit of
      // 100 this frame.
      std::erase_if(e.particles, [](const Particle& p) { return p.age >= p.lifetime; });
      e.owed += 100 * seconds;
      // At 1/60 s each frame adds about 1.67: the first emits one and keeps 0.67, the next reaches
      // 2.33 and emits two. What the limit holds back stays owed.
      for (; e.owed >= 1 && e.particles.size() < 100; e.owed -= 1) {
        // The angle is measured from straight up, about 25 degrees to either side, so sine gives
        // the sideways speed and negative cosine the upward one.
        const float angle = std::uniform_real_distribution<float>(-0.44f, 0.44f)(random_);
        const float speed = std::uniform_real_distribution<float>(300, 500)(random_);
        e.particles.push_back({e.x, e.y, std::sin(angle) * speed, -std::cos(angle) * speed, 0, 1,
                               std::uniform_int_distribution<int>(0, 10)(random_)});
      }
    }
  }

  void DrawParticles() {
    for (const Emitter& e : emitters_)
      for (const Particle& p : e.particles) {
        SDL_Texture* disc = discs_[p.disc];
        const float life = p.age / p.lifetime;
        // Particles share the disc textures, so tint and alpha must be set again before each copy.
        // Over a life the colour runs from (255, 220, 90) to (255, 120, 60) while alpha falls from
        // 255 to 0.
        SDL_SetTextureColorMod(disc, 255, static_cast<Uint8>(220 - 100 * life), static_cast<Uint8>(90 - 30 * life));
        SDL_SetTextureAlphaMod(disc, static_cast<Uint8>(255 * (1 - life)));
        const int side = 20 + p.disc;
        const SDL_Rect at{static_cast<int>(p.x) - side / 2, static_cast<int>(p.y) - side / 2, side, side};
        SDL_RenderCopy(renderer_, disc, nullptr, &at);
      }
  }

  SDL_Renderer* renderer_;
  Picture sky_{};
  std::vector<Picture> pictures_;
  std::vector<Placed> placed_;
  std::vector<SDL_Texture*> discs_;
  std::vector<Label> labels_;
  std::vector<Emitter> emitters_;
  // A fixed seed, so each run starts from the same random sequence and draws comparable particles.
  std::mt19937 random_{7};
  float degrees_ = 0;
};

void BM_RenderBusyFramePlainSdl(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  {
    PlainSdlScene scene(renderer);
    for (int i = 0; i < 120; ++i) scene.Frame(kFrame);
    for (auto _ : state) {
      scene.Frame(kFrame);
      // SDL may queue copies and carry them out later. Flushing inside the loop keeps each frame's
      // drawing within its own measured iteration.
      SDL_RenderFlush(renderer);
    }
  }
  // The renderer draws into the surface's pixels, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderBusyFramePlainSdl)->Unit(benchmark::kMillisecond);

// The systems the desktop program gives a world, then the main scene with a level started.
void LevelFrame(benchmark::State& state, RenderDevice& device, bool drawing) {
  // Shared by both level benchmarks, which differ only in the device and in whether the render
  // system draws. The session is declared after the world it refers to, so it is destroyed first.
  World world;
  world.AddSystem<EventSystem>(world);
  world.AddSystem<AnimationSystem>(PARABOLA_DEFAULT_CONTENT_DIR);
  world.AddSystem<RenderSystem>(world, device, PARABOLA_DEFAULT_CONTENT_DIR)->SetDrawing(drawing);
  world.AddSystem<AudioSystem>(std::make_shared<NullAudioBackend>(), std::string(PARABOLA_DEFAULT_CONTENT_DIR) + "/sounds");
  game::Session session(world, game::Session::Options{});
  // StartLevel is tried only when the session is ready; either failure ends the run before the
  // timed loop begins.
  if (!session.ready() || !session.StartLevel("Normal/Level 10")) {
    state.SkipWithError("the level did not start");
    return;
  }
  session.RunFrames(120);  // warm-up: sprites and glyphs loaded, the round under way
  for (auto _ : state) session.Frame();
}

void BM_LevelFrameHeadless(benchmark::State& state) {
  // The device still has a size although nothing is drawn: 1080 × 1920, not the 540 × 960 of the
  // software run.
  NullRenderDevice device({1080, 1920});
  LevelFrame(state, device, false);
}
BENCHMARK(BM_LevelFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameSoftware(benchmark::State& state) {
  auto device = bench::OffscreenDeviceOrSkip(state, 540, 960);
  if (!device) return;
  LevelFrame(state, *device, true);
}
BENCHMARK(BM_LevelFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
