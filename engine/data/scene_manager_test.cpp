/*
 * Tests scene loading with frames run by hand. A test starts a load, waits for the worker where
 * there is one, and then calls world.Frame, whose start is where the loader activates a scene.
 * This separates what happens inside the call, after reading and during the frame. Root names show
 * which scene is present, and the captured log shows what was reported.
 */
#include "engine/data/scene_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/world.h"
#include "engine/data/resources.h"
#include "engine/data/test_components.h"
#include "engine/data/test_fixture.h"

namespace engine {
namespace {
using testing::Sensor;
using testing::WakeCheck;

class SceneManagerTest : public testing::ContentFixture {
 protected:
  // The worker's read takes real time; wait for it (bounded), without running frames.
  static void WaitUntilRead(const AsyncOperation& operation) {
    // The limit turns a worker that never finishes into a failed check instead of a hanging test
    // run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!operation.isRead() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A fatal check in a helper leaves only the helper, so the calling test still runs on after a
    // timeout.
    ASSERT_TRUE(operation.isRead());
  }

  std::vector<std::string> RootNames() const {
    std::vector<std::string> names;
    for (GameObject* root : world.roots()) names.push_back(root->name());
    return names;
  }
};

TEST_F(SceneManagerTest, ASceneReplacesTheOldOneAtTheStartOfTheNextFrame) {
  // The Ref turns false once its object is destroyed, which makes it the witness for when the old
  // scene goes.
  Ref<GameObject> old = GameObject::Create("Old");
  GameObject* cupTemplate = Resources::LoadPrefab("Cups/TrueCup");
  ASSERT_TRUE(SceneManager::LoadScene("Main"));
  EXPECT_TRUE(old) << "nothing changes inside the call";
  EXPECT_EQ(RootNames(), std::vector<std::string>{"Old"});
  world.Frame(0.02f);
  EXPECT_FALSE(old);
  // The order matters too: the lookups below take Canvas as root 0 and Controller as root 1.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Canvas", "Controller", "Cup"}));
  EXPECT_EQ(SceneManager::activeSceneName(), "Main");
  EXPECT_EQ(SceneManager::activeSceneBuildIndex(), 1);
  EXPECT_EQ(Resources::LoadPrefab("Cups/TrueCup"), cupTemplate) << "templates outlive the scene";

  GameObject* controller = world.roots()[1];
  GameObject* gameUI = world.roots()[0]->transform()->Find("GameUI")->gameObject();
  auto* check = controller->GetComponent<WakeCheck>();
  EXPECT_EQ(check->sensor.get(), gameUI->GetComponent<Sensor>()) << "scene paths start at a root";
  EXPECT_TRUE(check->sawSensorInAwake);
  EXPECT_EQ(gameUI->GetComponent<Sensor>()->owner.get(), controller);
  EXPECT_TRUE(log.empty()) << log.front();

  // Index 0 is "Loading", whose only root is "GameLoader".
  ASSERT_TRUE(SceneManager::LoadScene(0));
  world.Frame(0.02f);
  EXPECT_EQ(RootNames(), std::vector<std::string>{"GameLoader"});
  EXPECT_EQ(SceneManager::activeSceneName(), "Loading");
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
}

TEST_F(SceneManagerTest, AnObjectKeptAcrossLoadsSurvivesEveryLaterSceneWithItsHierarchy) {
  Ref<GameObject> kept = GameObject::Create("Kept");
  Ref<GameObject> child = GameObject::Create("Child", kept->transform());
  Ref<GameObject> dropped = GameObject::Create("Dropped");
  SceneManager::DontDestroyOnLoad(child);  // asked of a child: its root is what stays
  ASSERT_TRUE(SceneManager::LoadScene("Main"));
  world.Frame(0.02f);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(child);
  EXPECT_FALSE(dropped);
  ASSERT_TRUE(SceneManager::LoadScene(0));
  world.Frame(0.02f);
  EXPECT_TRUE(kept) << "kept through the second load too";
  // "Kept" comes first because it never left the world, while the new roots are attached behind
  // it.
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Kept", "GameLoader"}));
}

TEST_F(SceneManagerTest, AHeldBackLoadWaitsAtNinetyPercentUntilAllowed) {
  ASSERT_TRUE(SceneManager::LoadScene("Loading"));
  world.Frame(0.02f);
  std::shared_ptr<AsyncOperation> operation = SceneManager::LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  // Set before any frame runs, so the load cannot activate however quickly the worker finishes.
  operation->SetAllowSceneActivation(false);
  // The worker may be at any point here, so only the upper bound can be checked; the exact 0.9
  // follows once reading is done.
  EXPECT_LE(operation->progress(), 0.9f);
  WaitUntilRead(*operation);
  for (int frame = 0; frame < 5; ++frame) {
    world.Frame(0.02f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
  }
  EXPECT_EQ(RootNames(), std::vector<std::string>{"GameLoader"}) << "the old scene stays while held back";
  operation->SetAllowSceneActivation(true);
  world.Frame(0.02f);
  EXPECT_TRUE(operation->isDone());
  EXPECT_FLOAT_EQ(operation->progress(), 1);
  EXPECT_EQ(RootNames(), (std::vector<std::string>{"Canvas", "Controller", "Cup"}));
  EXPECT_NE(world.roots()[2]->transform()->Find("Trigger/Flag"), nullptr) << "prefabs added by overrides are loaded";
  EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(SceneManagerTest, LoadsActivateInTheOrderTheyStarted) {
  auto main = SceneManager::LoadSceneAsync("Main");
  auto loading = SceneManager::LoadSceneAsync("Loading");
  ASSERT_TRUE(main && loading);
  // Only the first load is held back. The second is allowed and read, but the loader looks at
  // nothing except the front of its queue.
  main->SetAllowSceneActivation(false);
  WaitUntilRead(*main);
  // Both reads must be finished, or the second load could be pending merely because its worker was
  // slow.
  WaitUntilRead(*loading);
  world.Frame(0.02f);
  EXPECT_FALSE(loading->isDone()) << "a held-back load holds back the ones after it";
  main->SetAllowSceneActivation(true);
  world.Frame(0.02f);
  EXPECT_EQ(SceneManager::activeSceneName(), "Main");
  // The loader activates at most one scene per frame, so the second load needs a frame of its own.
  world.Frame(0.02f);
  EXPECT_TRUE(loading->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "Loading");
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesLeaveTheCurrentSceneWithAMessage) {
  GameObject::Create("Kept");
  EXPECT_FALSE(SceneManager::LoadScene("Credits"));
  EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
  // "Broken" is in the list, but its file does not parse. The plain load finds this out inside the
  // call, reports it and returns false.
  EXPECT_FALSE(SceneManager::LoadScene("Broken"));
  auto broken = SceneManager::LoadSceneAsync("Broken");
  // The worker finds the same fault only later, so the caller still gets an operation. The next
  // frame publishes the message and marks it done without touching the scene.
  ASSERT_NE(broken, nullptr);
  WaitUntilRead(*broken);
  world.Frame(0.02f);
  EXPECT_TRUE(broken->isDone());
  EXPECT_EQ(RootNames(), std::vector<std::string>{"Kept"});
  // One message for each of the four attempts, in the order they were reported.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "SceneManager: no scene 'Credits' in content/scenes/list.json");
  EXPECT_EQ(log[1], "SceneManager: no scene with index 7 in content/scenes/list.json (it lists 3)");
  // Compares only the beginning, because the rest of the text is the JSON parser's own wording.
  EXPECT_EQ(log[2].rfind("testdata/scenes/Broken.json: malformed JSON: parse error at line 2", 0), 0u) << log[2];
  EXPECT_EQ(log[3], log[2]);
}

}  // namespace
}  // namespace engine
