/*
 * Checks the writer mainly by round trip: objects built in a world are written to JSON text,
 * parsed and read back into the same world, and the copy is compared with what was built. Other
 * tests look at the text or the JSON itself, for value formats, references into prefab templates
 * and references that leave the written tree. Parsing and reading share the fixture's report, so
 * an empty report means the text was accepted without a message.
 */
#include "engine/data/object_writer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/load_report.h"
#include "engine/data/object_reader.h"
#include "engine/data/reference_scope.h"
#include "engine/data/resources.h"
#include "engine/data/test_components.h"
#include "engine/data/test_fixture.h"

namespace engine {
namespace {
using testing::AllFields;
using testing::Sensor;
using testing::Shade;
using testing::Waypoint;

class ObjectWriterTest : public testing::ContentFixture {
 protected:
  // Writes the tree as text, reads it back and returns the copy; the read must be clean.
  GameObject* RoundTrip(GameObject& root) {
    const std::string text = ObjectWriter::WriteTree(root).dump(2);
    auto document = ContentDocument::Parse(text, "written.json", report);
    // A failed parse gives a null document and so a null copy; callers assert on the result before
    // using it.
    GameObject* copy = document ? ObjectReader(world, report).ReadTree(*document) : nullptr;
    EXPECT_TRUE(report.messages().empty()) << (report.messages().empty() ? "" : report.messages()[0].text) << "\n" << text;
    return copy;
  }

  // A tree that uses every kind of field, with values away from the defaults.
  GameObject* BuildTree() {
    GameObject* root = world.CreateDetached("Root");
    GameObject* ball = world.CreateDetached("Ball");
    GameObject* cup = world.CreateDetached("Cup");
    // The tree is Root > Ball > Cup, so seen from the root the paths are "." for Root, "Ball" and
    // "Ball/Cup".
    world.Attach(ball, root->transform());
    world.Attach(cup, ball->transform());
    root->SetTag("Level");
    ball->SetLayer(5);
    cup->SetActive(false);
    ball->transform()->SetLocalPosition({1.25f, -2, 0.5f});
    ball->transform()->SetLocalEulerAngles({10, 20, 30});
    ball->transform()->SetLocalScale({2, 3, 1});
    auto* all = root->AddComponent<AllFields>();
    all->SetEnabled(false);
    all->flag = true;
    all->count = -7;
    // 0.1 has no exact binary form, so this shows whether the written text leads back to the very
    // same float.
    all->speed = 0.1f;
    // Quotes, a slash and a non-ASCII letter put the escaping and the UTF-8 handling to the test.
    all->label = "Cup \"A\" / ß";
    all->offset = {0.3f, -4};
    all->point = {1, 2, 3};
    all->turn = QuaternionFromEuler({0, 0, 45});
    // These are not whole bytes (0.3 * 255 is 76.5), so a two-digit hex form would round them and
    // the exact comparison after reading would fail.
    all->tint = {0.3f, 0.25f, 1, 0.5f};
    all->shade = Shade::Striped;
    all->numbers = {3, 1, 4};
    all->weights = {0.5f, 1.5f, 2.5f};
    all->route = {Waypoint{{1, 2}, 0.5f, cup}, Waypoint{{3, 4}, 0, nullptr}};
    all->target = cup;
    all->anchor = ball->transform();
    // A descendant, the root itself and null: the three forms a reference within the tree can
    // take.
    all->group = {ball, root, nullptr};
    cup->AddComponent<Sensor>()->radius = 0.2f;
    // Two components of one type on the same object, told apart by radius, show that both survive
    // and keep their order. The owner points upwards, from a leaf to the root.
    auto* second = cup->AddComponent<Sensor>();
    second->radius = 0.7f;
    second->owner = root;
    return root;
  }

  // New for each test, as gtest makes a fresh fixture object every time, but shared by all reads
  // within one test.
  LoadReport report;
};

TEST_F(ObjectWriterTest, EveryFieldKindReadsBackAsWritten) {
  GameObject* original = BuildTree();
  GameObject* copy = RoundTrip(*original);
  ASSERT_NE(copy, nullptr);
  // Covers whatever the checks below don't name. It can't stand alone: a field the writer dropped
  // would be missing on both sides and still compare equal.
  EXPECT_EQ(ObjectWriter::WriteTree(*copy), ObjectWriter::WriteTree(*original));

  GameObject* ball = copy->transform()->Find("Ball")->gameObject();
  GameObject* cup = copy->transform()->Find("Ball/Cup")->gameObject();
  EXPECT_EQ(copy->tag(), "Level");
  EXPECT_EQ(ball->layer(), 5);
  EXPECT_FALSE(cup->activeSelf());
  EXPECT_EQ(ball->transform()->localPosition(), glm::vec3(1.25f, -2, 0.5f));
  EXPECT_EQ(ball->transform()->localScale(), glm::vec3(2, 3, 1));
  // A quaternion and its negation are the same rotation, so the dot product of two equal turns may
  // be 1 or -1; hence the absolute value. The tolerance allows for rounding in the conversion
  // between angles and quaternion.
  EXPECT_NEAR(std::abs(glm::dot(ball->transform()->localRotation(), QuaternionFromEuler({10, 20, 30}))), 1, 1e-6);

  auto* all = copy->GetComponent<AllFields>();
  ASSERT_NE(all, nullptr);
  EXPECT_FALSE(all->enabled());
  EXPECT_TRUE(all->flag);
  EXPECT_EQ(all->count, -7);
  EXPECT_EQ(all->speed, 0.1f);
  EXPECT_EQ(all->label, "Cup \"A\" / ß");
  EXPECT_EQ(all->offset, glm::vec2(0.3f, -4));
  EXPECT_EQ(all->point, glm::vec3(1, 2, 3));
  EXPECT_NEAR(std::abs(glm::dot(all->turn, QuaternionFromEuler({0, 0, 45}))), 1, 1e-6);
  EXPECT_EQ(all->tint, (Color{0.3f, 0.25f, 1, 0.5f}));
  EXPECT_EQ(all->shade, Shade::Striped);
  EXPECT_EQ(all->numbers, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(all->weights, (std::array<float, 3>{0.5f, 1.5f, 2.5f}));
  ASSERT_EQ(all->route.size(), 2u);
  EXPECT_EQ(all->route[0].point, glm::vec2(1, 2));
  EXPECT_EQ(all->route[0].wait, 0.5f);
  EXPECT_EQ(all->route[0].marker.get(), cup) << "references point into the copy";
  EXPECT_EQ(all->route[1].marker.get(), nullptr);
  EXPECT_EQ(all->target.get(), cup);
  EXPECT_EQ(all->anchor.get(), ball->transform());
  ASSERT_EQ(all->group.size(), 3u);
  EXPECT_EQ(all->group[0].get(), ball);
  EXPECT_EQ(all->group[1].get(), copy);
  EXPECT_EQ(all->group[2].get(), nullptr);
  const auto sensors = cup->GetComponents<Sensor>();
  ASSERT_EQ(sensors.size(), 2u);
  EXPECT_EQ(sensors[0]->radius, 0.2f);
  EXPECT_EQ(sensors[1]->radius, 0.7f);
  EXPECT_EQ(sensors[1]->owner.get(), copy);
}

TEST_F(ObjectWriterTest, WritesPlainReadableValues) {
  GameObject* root = BuildTree();
  // Without an indent argument dump puts no spaces after colons or commas, and the search strings
  // below rely on that. The comma after 0.1 also matters: it proves the number ends there, where
  // 0.10000000149 would not match.
  const std::string text = ObjectWriter::WriteTree(*root).dump();
  EXPECT_NE(text.find(R"("speed":0.1,)"), std::string::npos) << "shortest float text: " << text;
  EXPECT_NE(text.find(R"("turn":45.0,)"), std::string::npos) << "a turn about z is one angle: " << text;
  EXPECT_NE(text.find(R"("shade":"Striped")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("target":"Ball/Cup")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("anchor":"Ball")"), std::string::npos) << "a transform is named by its object: " << text;
  EXPECT_NE(text.find(R"("group":["Ball",".",null])"), std::string::npos) << text;
  // Root is tagged "Level", so it is Ball and Cup, which are given no tag, that would bring the
  // default into the text.
  EXPECT_EQ(text.find(R"("tag":"Untagged")"), std::string::npos) << "defaults are left out: " << text;
}

TEST_F(ObjectWriterTest, ColoursOfWholeBytesAreWrittenAsHex) {
  auto* all = world.CreateDetached("Root")->AddComponent<AllFields>();
  all->tint = Color::FromBytes(0xCD, 0x5C, 0x5C);
  const ReferenceScope scope = ReferenceScope::OfTree(all->gameObject());
  EXPECT_EQ(ObjectWriter::WriteComponent(*all, scope)["tint"], "#CD5C5C");
  // With no alpha passed the text above has six digits; an alpha of 0x80 adds a fourth pair.
  all->tint = Color::FromBytes(0xCD, 0x5C, 0x5C, 0x80);
  EXPECT_EQ(ObjectWriter::WriteComponent(*all, scope)["tint"], "#CD5C5C80");
}

TEST_F(ObjectWriterTest, SceneReferencesAcrossRootsReadBack) {
  GameObject* canvas = world.CreateDetached("Canvas");
  GameObject* text = world.CreateDetached("Text");
  world.Attach(text, canvas->transform());
  GameObject* controller = world.CreateDetached("Controller");
  auto* sensor = text->AddComponent<Sensor>();
  // References run both ways between the two roots: Controller points into Canvas, and the sensor
  // under Canvas points back to Controller. Whichever root is read first, one reference leads to
  // an object in the other.
  controller->AddComponent<AllFields>()->target = text;
  controller->GetComponent<AllFields>()->anchor = canvas->transform();
  sensor->owner = controller;
  // The order here fixes the indices below: copies[0] is the Canvas, copies[1] the Controller.
  const std::vector<GameObject*> roots{canvas, controller};
  const std::string written = ObjectWriter::WriteScene(roots).dump();
  auto document = ContentDocument::Parse(written, "scene.json", report);
  ASSERT_NE(document, nullptr);
  const std::vector<GameObject*> copies = ObjectReader(world, report).ReadScene(*document);
  EXPECT_TRUE(report.messages().empty());
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[1]->GetComponent<AllFields>()->target.get(), copies[0]->transform()->Find("Text")->gameObject());
  EXPECT_EQ(copies[1]->GetComponent<AllFields>()->anchor.get(), copies[0]->transform());
  EXPECT_EQ(copies[0]->transform()->Find("Text")->gameObject()->GetComponent<Sensor>()->owner.get(), copies[1]);
}

TEST_F(ObjectWriterTest, AReferenceIntoAPrefabTemplateIsWrittenAsThePrefab) {
  GameObject* cup = Resources::LoadPrefab("Cups/TrueCup");
  ASSERT_NE(cup, nullptr);
  GameObject* root = world.CreateDetached("Spawner");
  auto* all = root->AddComponent<AllFields>();
  all->target = cup;
  all->group = {cup->transform()->Find("Trigger")->gameObject()};
  const auto written = ObjectWriter::WriteTree(*root);
  // The template's root needs only the prefab's name; an object below it adds its path from that
  // root, here "Trigger".
  EXPECT_EQ(written["components"][0]["target"], nlohmann::ordered_json({{"prefab", "Cups/TrueCup"}}));
  EXPECT_EQ(written["components"][0]["group"][0],
            nlohmann::ordered_json({{"prefab", "Cups/TrueCup"}, {"path", "Trigger"}}));
  GameObject* copy = RoundTrip(*root);
  ASSERT_NE(copy, nullptr);
  // The copy is read in the same world, so the prefab name leads back to the same template
  // objects, not to copies of them.
  EXPECT_EQ(copy->GetComponent<AllFields>()->target.get(), cup);
  EXPECT_EQ(copy->GetComponent<AllFields>()->group[0].get(), cup->transform()->Find("Trigger")->gameObject());
}

TEST_F(ObjectWriterTest, AReferenceOutsideTheWrittenTreeBecomesNullWithAWarning) {
  GameObject* outside = world.CreateObject("Outside");
  GameObject* root = world.CreateDetached("Root");
  // Outside is not below Root, so the scope made from Root has no path for it.
  root->AddComponent<AllFields>()->group = {outside};
  std::vector<std::string> warnings;
  LogSink previous = SetLogSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Warning) warnings.emplace_back(m);
  });
  const auto written = ObjectWriter::WriteTree(*root);
  // The sink holds a reference to the local warnings vector, so the previous one is put back
  // before the assertion below, which can leave the function early.
  SetLogSink(previous);
  EXPECT_TRUE(written["components"][0]["group"][0].is_null());
  ASSERT_EQ(warnings.size(), 1u);
  // The prefix is the component's type name, handed to the field writer by WriteComponent,
  // followed by the field's key.
  EXPECT_EQ(warnings[0], "AllFields.group refers to an object outside the written objects; written as null");
}

}  // namespace
}  // namespace engine
