/*
 * Feeds pointer and wheel events to the event system and checks what handlers, buttons and scroll
 * views make of them. The UiEvents fixture builds a world with a null render device and one
 * canvas; Element puts images on it, and Press, MoveTo and Release pass events for pointer 0
 * straight to Process, so no frame has to run in between. Recorders write to the shared g_events,
 * which the fixture empties before a test body runs. ScrollView extends the fixture with a masked
 * list holding one button.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/null/null_render_device.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// One list for all recorders, so a test can check the order of events across objects as well as on
// one.
std::vector<std::string> g_events;

// Logs every pointer event it takes as "object:Event".
class Recorder : public Behaviour, public PointerHandler {
  PARABOLA_COMPONENT(Recorder, Behaviour)
  unsigned events = Down | Up | Click | BeginDrag | Drag | EndDrag;
  // Read from a field so that a test can narrow the mask on a single recorder.
  unsigned handledPointerEvents() const override { return events; }
  void OnPointerDown(PointerEventData&) override { Log("Down"); }
  void OnPointerUp(PointerEventData&) override { Log("Up"); }
  void OnPointerClick(PointerEventData&) override { Log("Click"); }
  void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
  void OnDrag(PointerEventData&) override { Log("Drag"); }
  void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
  void Log(const char* e) { g_events.push_back(gameObject()->name() + ":" + e); }
};

// Answers the method "Play" by counting.
class Player : public Behaviour {
  PARABOLA_COMPONENT(Player, Behaviour)
  int plays = 0;
  bool CallMethod(std::string_view name) override {
    // Names other than "Play" keep the base class's answer, which lets the unknown-method test
    // reach the warning.
    if (name != "Play") return Base::CallMethod(name);
    ++plays;
    return true;
  }
};

// A 1080 × 1920 output, so canvas units are pixels; elements are placed by their centre.
class UiEvents : public ::testing::Test {
 protected:
  UiEvents() {
    g_events.clear();
    world.AddSystem<RenderSystem>(world, device, PARABOLA_TEST_DATA_DIR);
    events = world.AddSystem<EventSystem>(world);
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    world.Frame(1.f / 60);
  }

  GameObject* Element(const std::string& name, glm::vec2 centre, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, (parent ? parent : canvas)->transform());
    auto* rt = go->AddComponent<RectTransform>();
    if (parent) {
      // Both anchors sit at the parent's middle, so `centre` is an offset from there: {0, 0} puts
      // a child right in the middle of its parent.
      rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    } else {
      // Anchored to the canvas's bottom-left corner, so `centre` is a canvas position and, at this
      // output size, also the pointer position that hits it.
      rt->anchorMin = rt->anchorMax = {0, 0};
    }
    rt->anchoredPosition = centre;
    rt->sizeDelta = size;
    go->AddComponent<Image>();
    return go;
  }

  void Press(glm::vec2 at) { events->Process(InputEvent::PointerDown(0, at)); }
  void MoveTo(glm::vec2 at) { events->Process(InputEvent::PointerMove(0, at)); }
  void Release(glm::vec2 at) { events->Process(InputEvent::PointerUp(0, at)); }

  NullRenderDevice device{{1080, 1920}};
  World world;
  EventSystem* events = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(UiEvents, TopmostTargetTakesThePressAndTheClick) {
  Element("under", {500, 500}, {400, 400})->AddComponent<Recorder>();
  Element("over", {600, 600}, {400, 400})->AddComponent<Recorder>();
  // "under" spans 300 to 700 on both axes and "over" 400 to 800, so 650 lies in both and the later
  // sibling wins. Below, 350 lies in "under" alone and 50 in neither.
  Press({650, 650});
  Release({650, 650});
  EXPECT_EQ(g_events, (std::vector<std::string>{"over:Down", "over:Up", "over:Click"}));
  EXPECT_EQ(events->Raycast({350, 350})->name(), "under");
  EXPECT_EQ(events->Raycast({50, 50}), nullptr);
}

TEST_F(UiEvents, PressesPassThroughGraphicsThatAreNotTargets) {
  Element("under", {500, 500}, {400, 400})->AddComponent<Recorder>();
  GameObject* glass = Element("glass", {500, 500}, {400, 400});
  glass->AddComponent<Recorder>();
  // "glass" covers "under" exactly and comes later, so it would take the press if it were still a
  // target.
  glass->GetComponent<Image>()->raycastTarget = false;
  Press({500, 500});
  EXPECT_EQ(g_events, (std::vector<std::string>{"under:Down"}));
}

TEST_F(UiEvents, AnInvisibleTargetTakesPressesButIsNotDrawn) {
  Element("under", {500, 500}, {400, 400})->AddComponent<Recorder>();
  GameObject* surface = Element("surface", {540, 960}, {1080, 1920});
  surface->AddComponent<Recorder>();
  // Zero alpha leaves raycastTarget alone, so the surface still takes the press over the whole
  // canvas.
  surface->GetComponent<Image>()->colour = Color{1, 1, 1, 0};
  Press({500, 500});
  EXPECT_EQ(g_events, (std::vector<std::string>{"surface:Down"}));
  device.ClearRecord();
  world.Frame(1.f / 60);
  // Only the visible image is drawn.
  ASSERT_EQ(device.draws().size(), 1u);
  // Full alpha shows that the one draw came from "under" and not from the clear surface.
  EXPECT_EQ(device.draws()[0].vertices[0].color.a, 255);
}

TEST_F(UiEvents, AHandlerAboveTheHitTakesTheEvent) {
  GameObject* panel = Element("panel", {540, 960}, {800, 800});
  panel->AddComponent<Recorder>();
  // The label is hit first but has no handler, so the press climbs to the panel.
  Element("label", {0, 0}, {200, 100}, panel);
  Press({540, 960});
  EXPECT_EQ(g_events, (std::vector<std::string>{"panel:Down"}));
}

TEST_F(UiEvents, ADragSequenceDeliversDownDragsUpAndEndOfDrag) {
  Element("handle", {500, 500}, {400, 400})->AddComponent<Recorder>();
  Press({500, 500});
  MoveTo({505, 500});  // under the drag threshold: not a drag yet
  // 40 pixels from the press, past the threshold of 10: this one move yields both BeginDrag and
  // the first Drag.
  MoveTo({540, 500});
  MoveTo({580, 500});
  // Still inside the handle, which spans 300 to 700. The handle is both press and drag target, so
  // its press outlives the start of the drag and the click is sent, between Up and EndDrag.
  Release({580, 500});
  EXPECT_EQ(g_events, (std::vector<std::string>{"handle:Down", "handle:BeginDrag", "handle:Drag", "handle:Drag",
                                                "handle:Up", "handle:Click", "handle:EndDrag"}));
}

TEST_F(UiEvents, ReleaseAwayFromThePressedObjectIsNotAClick) {
  auto* r = Element("button", {500, 500}, {200, 200})->AddComponent<Recorder>();
  // With no drag bits there is no drag target, so the long move starts no drag and Up comes from
  // the release itself. The point (900, 900) is outside the button's 400 to 600.
  r->events = PointerHandler::Down | PointerHandler::Up | PointerHandler::Click;
  Press({500, 500});
  MoveTo({900, 900});
  Release({900, 900});
  EXPECT_EQ(g_events, (std::vector<std::string>{"button:Down", "button:Up"}));
}

TEST_F(UiEvents, ButtonCallsTheMethodNamedInItsData) {
  GameObject* target = GameObject::Create("Controller");
  auto* player = target->AddComponent<Player>();
  auto* button = Element("PlayButton", {500, 500}, {200, 200})->AddComponent<Button>();
  button->onClick.push_back({target, "Player", "Play"});
  // An empty component name searches the target's components, so this entry finds the same player
  // and one click counts two plays.
  button->onClick.push_back({target, "", "Play"});
  int listened = 0;
  button->AddListener([&listened] { ++listened; });
  Press({500, 500});
  EXPECT_TRUE(button->pressed());
  Release({500, 500});
  EXPECT_EQ(player->plays, 2);
  EXPECT_EQ(listened, 1);

  // The button still receives the events but ignores the click, so the count stays at 2.
  button->interactable = false;
  Press({500, 500});
  Release({500, 500});
  EXPECT_EQ(player->plays, 2);
}

TEST_F(UiEvents, ButtonWithAnUnknownMethodSaysSo) {
  GameObject* target = GameObject::Create("Controller");
  target->AddComponent<Player>();
  auto* button = Element("Odd", {500, 500}, {200, 200})->AddComponent<Button>();
  button->onClick.push_back({target, "", "Fly"});
  std::vector<std::string> warnings;
  LogSink previous = SetLogSink([&warnings](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  button->Click();
  // Put back before the assertions: the sink refers to the local `warnings`, and a failing ASSERT
  // returns from the test at once.
  SetLogSink(previous);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("'Fly'"), std::string::npos);
  EXPECT_NE(warnings[0].find("Canvas/Odd"), std::string::npos);
}

// A 400 × 400 viewport at (540, 960) showing a 400 × 1000 list whose top starts at the top.
class ScrollView : public UiEvents {
 protected:
  ScrollView() {
    view = Element("Scroll", {540, 960}, {400, 400});
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* list = Element("Content", {0, 0}, {400, 1000}, view);
    content = list->GetComponent<RectTransform>();
    // Hangs the content's top from the viewport's top edge. anchoredPosition.y is then 0 at the
    // start of the list and grows as the list moves up.
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    scroll->content = content;
    // Placed from the content's middle, 500 below its top, so 200 up from there gives the 300.
    item = Element("Item", {0, 200}, {300, 100}, list);  // 300 below the content's top
    button = item->AddComponent<Button>();
    button->AddListener([this] { ++clicks; });
  }
  GameObject* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  GameObject* item = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollView, DraggingFromAButtonScrollsAndDoesNotClick) {
  // The item's centre: 300 below the content's top, which is the viewport's top (1160).
  Press({540, 860});
  EXPECT_TRUE(button->pressed());
  // 40 pixels is past the threshold. The drag target is the scroll view and not the button, so the
  // button gets its pointer-up now and loses the click.
  MoveTo({540, 900});
  EXPECT_FALSE(button->pressed());  // released when the drag started
  MoveTo({540, 960});
  Release({540, 960});
  EXPECT_EQ(clicks, 0);
  // The content follows the whole way from the press, 960 - 860 = 100, including the part before
  // the threshold was passed.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 100);
}

TEST_F(ScrollView, TheMouseWheelOverTheViewMovesTheContentWithinItsEnds) {
  events->Process(InputEvent::Scroll({540, 860}, {0, -2}));  // two notches towards the user
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2 * scroll->scrollSensitivity);
  // Ten notches back is more than the two scrolled so far, so the content is held at 0.
  events->Process(InputEvent::Scroll({540, 860}, {0, 10}));
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0) << "stops at the top";
  // The view spans 340 to 740 across and 760 to 1160 up, so this point hits nothing and no handler
  // is found.
  events->Process(InputEvent::Scroll({100, 100}, {0, -2}));  // outside the view
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollView, ScrollingStopsAtTheEndsOfTheContent) {
  Press({540, 860});
  MoveTo({540, 700});  // pulling down at the top: nothing above to show
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
  MoveTo({540, 1700});  // far up: stops with the content's bottom on the viewport's bottom
  // The furthest scroll is the content height less the viewport height, 1000 - 400 = 600, though
  // the pointer went 840 above the press.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollView, LetGoItGlidesSlowsAndStops) {
  Press({540, 860});
  for (int i = 1; i <= 3; ++i) {
    MoveTo({540, 860 + 20.f * i});
    // A frame after each 20-pixel move lets time pass during the drag, so that the content has a
    // speed when it is let go.
    world.Frame(1.f / 60);
  }
  Release({540, 920});
  const float released = content->anchoredPosition.y;
  ASSERT_GT(scroll->velocity().y, 0);
  world.Frame(1.f / 60);
  const float firstStep = content->anchoredPosition.y - released;
  // Ten seconds of frames, enough for the glide to die out; the velocity must then be exactly
  // zero, not merely small.
  for (int i = 0; i < 600; ++i) world.Frame(1.f / 60);
  EXPECT_GT(firstStep, 0);
  EXPECT_GT(content->anchoredPosition.y, released + firstStep);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0, 0));
  EXPECT_LE(content->anchoredPosition.y, 600);
}

TEST_F(ScrollView, ContentOutsideTheViewportCannotBePressed) {
  content->anchoredPosition.y = 0;
  // The content's middle is at 1160 - 500 = 660, so this element's centre is at 360, well below
  // the viewport's bottom at 760. The mask's clip must reject the press even though the point is
  // inside the element's rect.
  Element("Hidden", {0, -300}, {300, 100}, content->gameObject())->AddComponent<Recorder>();
  Press({540, 360});  // where "Hidden" would be, below the viewport
  EXPECT_TRUE(g_events.empty());
}

TEST_F(UiEvents, EventsPushedToInputReachTheUiInTheNextFrame) {
  Element("target", {500, 500}, {200, 200})->AddComponent<Recorder>();
  // Input is shared by the whole program, so events left by other tests must go first.
  Input::Reset();
  Input::Push(InputEvent::PointerDown(0, {500, 500}));
  Input::Push(InputEvent::PointerUp(0, {500, 500}));
  // Has to run before world.Frame: it makes the pushed events this frame's events, which
  // EventSystem::BeginFrame then reads.
  Input::BeginFrame();
  world.Frame(1.f / 60);
  EXPECT_EQ(g_events, (std::vector<std::string>{"target:Down", "target:Up", "target:Click"}));
  // The release raycasts again and keeps what it hit, so the pointer still counts as over the
  // target afterwards.
  EXPECT_TRUE(events->IsPointerOverGameObject(0));
  Input::Reset();
}

}  // namespace
}  // namespace engine
