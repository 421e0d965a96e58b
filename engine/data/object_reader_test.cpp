/*
 * Checks the reader from end to end: JSON goes in, and the tests look at the object tree, the
 * references and the report that come out. Larger cases read files from the test content, smaller
 * ones pass their JSON as text. The tests on prefabs, references and waking use the tree itself;
 * the table at the end feeds one faulty input at a time and compares the report line by line.
 * Reads made through the fixture's helpers collect their messages in one report, so a test can
 * demand that it is empty or holds an exact text.
 */
#include "engine/data/object_reader.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/physics_layers.h"
#include "engine/core/world.h"
#include "engine/data/content_document.h"
#include "engine/data/content_files.h"
#include "engine/data/document_cache.h"
#include "engine/data/load_report.h"
#include "engine/data/resources.h"
#include "engine/data/test_components.h"
#include "engine/data/test_fixture.h"

namespace engine {
namespace {
using testing::AllFields;
using testing::Sensor;
using testing::WakeCheck;

// `world` and `log` come from the base fixture. ReadFile and ReadText return null both when the
// document cannot be had and when its root is unusable; the report tells the two apart.
class ObjectReaderTest : public testing::ContentFixture {
 protected:
  GameObject* ReadFile(std::string_view folder, std::string_view name) {
    auto document = DocumentCache::Get(ResourceFile(folder, name), report);
    return document ? ObjectReader(world, report).ReadTree(*document) : nullptr;
  }
  GameObject* ReadText(std::string_view text) { return ReadText(text, world); }
  GameObject* ReadText(std::string_view text, World& into) {
    // The document is always called "bad.json", so expected messages start with that name, even
    // for text that is well formed.
    auto document = ContentDocument::Parse(text, "bad.json", report);
    return document ? ObjectReader(into, report).ReadTree(*document) : nullptr;
  }
  // Gives null for a path that leads nowhere. Most tests use the result at once, so a missing
  // object there ends in a crash and not in a failed expectation; assert first where the object
  // itself is in question.
  static GameObject* At(GameObject* root, std::string_view path) {
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // Joined to failed expectations, to show what the reader complained about.
  std::string Messages() const {
    std::string all;
    for (const LoadMessage& m : report.messages()) all += m.text + "\n";
    return all;
  }

  // Collects over the whole test and is not emptied between reads. A test that reads twice and
  // expects no messages is therefore checking both reads.
  LoadReport report;
};

// Cup A and Cup B are instances of one prefab in the same level. A shows what the prefab gives
// when little is changed, and B shows the overrides; checking both also proves that a change to B
// does not leak into A.
TEST_F(ObjectReaderTest, PrefabInstancesTakeTheirOverrides) {
  GameObject* level = ReadFile("levels", "Normal/Level 1");
  ASSERT_NE(level, nullptr) << Messages();
  EXPECT_TRUE(report.messages().empty()) << Messages();
  EXPECT_EQ(level->name(), "Level 1") << "a root without a name is named after its file";

  GameObject* a = At(level, "Map/Dynamic/Cup A");
  GameObject* b = At(level, "Map/Dynamic/Cup B");
  ASSERT_TRUE(a && b);
  // From the prefab.
  EXPECT_EQ(a->tag(), "TrueCup");
  EXPECT_EQ(a->layer(), 3);
  EXPECT_EQ(a->transform()->localScale(), glm::vec3(1.5f, 1.5f, 1)) << "a partial transform keeps the prefab's scale";
  EXPECT_FLOAT_EQ(At(a, "Trigger")->GetComponent<Sensor>()->radius, 0.3f);
  EXPECT_TRUE(a->GetComponent<WakeCheck>()->enabled());
  EXPECT_EQ(At(a, "Body/Rim")->name(), "Rim");
  EXPECT_EQ(At(a, "Trigger")->transform()->localPosition(), glm::vec3(0, 0.4f, 0));
  // Overridden on Cup B only.
  EXPECT_EQ(b->transform()->localPosition(), glm::vec3(2, 1, 0));
  // The angle has been turned into a quaternion and back, so it is compared with a tolerance and
  // not exactly.
  EXPECT_NEAR(b->transform()->localEulerAngles().z, 30, 1e-3);
  EXPECT_FALSE(b->GetComponent<WakeCheck>()->enabled()) << "a root component entry overrides the prefab's one";
  // One component, not two: the entry in the level met the prefab's WakeCheck and changed it
  // instead of adding another.
  EXPECT_EQ(b->GetComponents<WakeCheck>().size(), 1u);
  Sensor* bSensor = At(b, "Trigger")->GetComponent<Sensor>();
  EXPECT_FLOAT_EQ(bSensor->radius, 0.45f);
  EXPECT_TRUE(bSensor->counts) << "fields the override leaves out keep the prefab's values";
  EXPECT_EQ(At(b, "Trigger")->transform()->localPosition(), glm::vec3(0, 0.6f, 0));
  // The override renamed the prefab's "Rim", so it is found under its new name, while Cup A still
  // has "Rim".
  GameObject* rim = At(b, "Body/Broken Rim");
  ASSERT_NE(rim, nullptr);
  EXPECT_FALSE(rim->activeSelf());
  ASSERT_NE(At(b, "Flag"), nullptr) << "an instance can add children";
  // Body and Trigger from the prefab, plus the added Flag.
  EXPECT_EQ(b->transform()->childCount(), 3);
}

// The same kind of path can stand in the level or in the prefab, and its meaning depends on which
// file wrote it. The references of the level's rules reach across both cups, while those written
// in the prefab stay inside their own instance.
TEST_F(ObjectReaderTest, ReferencesPointAtTheLoadedObjectsOfTheirOwnFile) {
  GameObject* level = ReadFile("levels", "Normal/Level 1");
  ASSERT_NE(level, nullptr);
  GameObject* a = At(level, "Map/Dynamic/Cup A");
  GameObject* b = At(level, "Map/Dynamic/Cup B");
  auto* rules = level->GetComponent<AllFields>();
  EXPECT_EQ(rules->target.get(), a);
  // A reference to a Transform is checked by the transform's address, not the object's.
  EXPECT_EQ(rules->anchor.get(), At(b, "Trigger")->transform());
  ASSERT_EQ(rules->group.size(), 2u);
  EXPECT_EQ(rules->group[0].get(), a);
  EXPECT_EQ(rules->group[1].get(), b);
  // Paths inside a prefab name the instance's own objects.
  EXPECT_EQ(a->GetComponent<WakeCheck>()->sensor.get(), At(a, "Trigger")->GetComponent<Sensor>());
  // Cup B's sensor was changed by an override but is still the same component, so the prefab's
  // reference to it holds.
  EXPECT_EQ(b->GetComponent<WakeCheck>()->sensor.get(), At(b, "Trigger")->GetComponent<Sensor>());
  EXPECT_EQ(At(a, "Trigger")->GetComponent<Sensor>()->owner.get(), a);
  // Paths in overrides and added children are the outer file's.
  EXPECT_EQ(At(b, "Trigger")->GetComponent<Sensor>()->owner.get(), a);
  EXPECT_EQ(At(b, "Flag")->GetComponent<Sensor>()->owner.get(), At(level, "Map"));
}

// Waking inside the reader would run Awake before the references are set. The counters must
// therefore be 0 after the read and 1 after Attach.
TEST_F(ObjectReaderTest, NothingWakesUntilAttachedAndAwakeSeesItsReferences) {
  GameObject* level = ReadFile("levels", "Normal/Level 1");
  ASSERT_NE(level, nullptr);
  auto* check = At(level, "Map/Dynamic/Cup A")->GetComponent<WakeCheck>();
  EXPECT_EQ(check->awakeCount, 0);
  EXPECT_TRUE(world.roots().empty());
  // A null parent makes the level a root of the world, and that wakes the components below it.
  world.Attach(level, nullptr);
  EXPECT_EQ(check->awakeCount, 1);
  EXPECT_EQ(check->enableCount, 1);
  EXPECT_TRUE(check->sawSensorInAwake);
}

// The references lead to the prefab's template and not to a new instance, so the pointers must
// equal what LoadPrefab returns for the same name.
TEST_F(ObjectReaderTest, AReferenceMayNameAPrefabTemplate) {
  GameObject* root = ReadText(R"({"components": [
      {"type": "AllFields", "target": {"prefab": "Cups/TrueCup"}},
      {"type": "WakeCheck", "sensor": {"prefab": "Cups/TrueCup", "path": "Trigger:Sensor"}}]})");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(report.messages().empty()) << Messages();
  GameObject* cup = Resources::LoadPrefab("Cups/TrueCup");
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(root->GetComponent<AllFields>()->target.get(), cup);
  EXPECT_EQ(root->GetComponent<WakeCheck>()->sensor.get(), At(cup, "Trigger")->GetComponent<Sensor>());
}

// Prefabs are read once per process and shared; each instance still points at its own
// world's template of a prefab it names.
TEST_F(ObjectReaderTest, APrefabInstanceNamesEachWorldsOwnTemplate) {
  // The first pass gets the shared read of the prefab going and the second reuses it in a new
  // world. A target remembered from the first pass would belong to a world that has since been
  // destroyed, which one pass alone could not show.
  for (int pass = 0; pass < 2; ++pass) {
    World own;
    GameObject* root = ReadText(R"({"prefab": "Props/Pointer"})", own);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(report.messages().empty()) << Messages();
    GameObject* cup = Resources::LoadPrefab("Cups/TrueCup");
    ASSERT_NE(cup, nullptr);
    // LoadPrefab takes no world, so this makes sure that the template compared below belongs to
    // the world of this pass.
    EXPECT_EQ(cup->world(), &own);
    EXPECT_EQ(root->GetComponent<AllFields>()->target.get(), cup) << "pass " << pass;
    EXPECT_EQ(root->GetComponent<WakeCheck>()->sensor.get(), At(cup, "Trigger")->GetComponent<Sensor>()) << "pass " << pass;
  }
}

// Referring to oneself is milder than containing oneself: the object loads and only the reference
// stays null. The message is looked up in `log`, because LoadPrefab is not given this test's
// report.
TEST_F(ObjectReaderTest, APrefabThatRefersToItselfAsAPrefabLoadsWithoutTheReference) {
  GameObject* root = Resources::LoadPrefab("Loop/SelfRef");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<Sensor>()->owner.get(), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "testdata/prefabs/Loop/SelfRef.json: refers to itself as a prefab while it loads; use \".\" for "
                      "its own root"),
            log.end());
}

// Reading the file puts its document on the stack of files being read, so the instance at index 1
// of its children is recognised at once. The other child stays, which gives the count of 1.
TEST_F(ObjectReaderTest, APrefabThatContainsItselfIsCutOff) {
  GameObject* root = ReadFile("prefabs", "Loop/Self");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform()->childCount(), 1) << "the inner instance is left out";
  EXPECT_NE(Messages().find("prefabs/Loop/Self.json: /children/1/prefab: prefab 'Loop/Self' contains itself"),
            std::string::npos)
      << Messages();
}

// Three faults of different reach: a bad field costs that field, an unknown type costs its entry,
// and the entry after it is read as usual. `counts` follows the bad radius in the same entry, so
// it shows that the rest of the component is still read.
TEST_F(ObjectReaderTest, ABadFieldKeepsItsDefaultAndTheRestIsRead) {
  GameObject* root = ReadText(R"({"components": [
      {"type": "Sensor", "radius": "wide", "counts": false},
      {"type": "Unknown"},
      {"type": "AllFields", "count": 4}]})");
  ASSERT_NE(root, nullptr);
  auto* sensor = root->GetComponent<Sensor>();
  ASSERT_NE(sensor, nullptr);
  EXPECT_FLOAT_EQ(sensor->radius, 0.5f);
  EXPECT_FALSE(sensor->counts);
  ASSERT_NE(root->GetComponent<AllFields>(), nullptr);
  EXPECT_EQ(root->GetComponent<AllFields>()->count, 4);
  EXPECT_EQ(root->components().size(), 3u) << "transform, sensor and the all-fields component";
}

TEST_F(ObjectReaderTest, ALayerMayBeGivenByName) {
  // The number is looked up and not written down, so the test holds when the layer table is
  // reordered. The child uses a plain number to cover the other form.
  const int rope = PhysicsLayers::Global().NameToLayer("Rope");
  ASSERT_GE(rope, 0) << "the game's layer table names a Rope layer";
  GameObject* root = ReadText(R"({"layer": "Rope", "children": [{"layer": 9}]})");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(report.messages().empty()) << Messages();
  EXPECT_EQ(root->layer(), rope);
  EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->layer(), 9);
}

// The text is refused while it is still text, so there is no document, no object and exactly one
// message. The limit of 1000 levels counts JSON brackets; the limit on nested objects is tested
// below.
TEST_F(ObjectReaderTest, TextNestedFarTooDeepIsRefusedBeforeItIsParsed) {
  const std::string text = R"({"levelSub": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(ReadText(text), nullptr);
  ASSERT_EQ(report.messages().size(), 1u);
  EXPECT_EQ(report.messages()[0].text, "bad.json: malformed JSON: nested deeper than 1000 levels");
}

TEST_F(ObjectReaderTest, ObjectsNestedTooDeepAreCutOff) {
  std::string text;
  // Each round opens an object and an array, so the text is 601 levels deep with the innermost
  // object. That stays below the parser's 1000, and the reader's own limit is the one that acts.
  for (int i = 0; i < 300; ++i) text += R"({"children": [)";
  text += "{}";
  for (int i = 0; i < 300; ++i) text += "]}";
  GameObject* root = ReadText(text);
  ASSERT_NE(root, nullptr);
  int depth = 0;
  // Counts the steps from the root along the first children. Of 301 objects the root and 256 below
  // it remain, and 44 are left out.
  for (Transform* t = root->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  EXPECT_EQ(depth, 256);
  // A single message, because nothing below the refused list is visited.
  ASSERT_EQ(report.messages().size(), 1u);
  EXPECT_NE(report.messages()[0].text.find("objects nested more than 256 deep; these children are left out"),
            std::string::npos);
}

// One row of the table below: an input and one message it must cause.
struct BadInput {
  // Also becomes the name of the test, so two rows must not share a text, not even after spaces
  // are turned into underscores.
  const char* what;
  const char* text;
  // Compared along with the text, so an error that turns into a warning fails the test.
  LogLevel level;
  const char* message;  // expected as a whole line of the report
};

// GoogleTest finds this by its name and argument type, and prints the label in place of the bytes
// of the struct.
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.what; }

// Joins the helpers of the fixture with GetParam, so that the same fixture serves both kinds of
// test.
class ObjectReaderBadInputTest : public ObjectReaderTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(ObjectReaderBadInputTest, NamesTheFileThePlaceAndWhatWasExpected) {
  const BadInput& input = GetParam();
  // The returned object is ignored: some rows yield a usable tree with one part missing, others
  // yield null.
  ReadText(input.text);
  bool found = false;
  // One match is enough, since an input can cause more than one message. The whole line has to
  // match, place included.
  for (const LoadMessage& m : report.messages()) found |= m.level == input.level && m.text == input.message;
  EXPECT_TRUE(found) << "expected: " << input.message << "\ngot:\n" << Messages();
}

// Places count from 0, so the bad radius in the first row, in the second component of the first
// child, is at /children/0/components/1/radius. The missing prefab has two rows with the same
// input, because it causes two messages: one for the file and one for the place that asked for it.
// The large numbers fail at different stages: 3000000000 does not fit an int and 1e300 does not
// fit a float, so the field is refused, while 1e400 does not fit a double and the parser refuses
// the whole text.
const BadInput kBadInputs[] = {
    {"wrong type", R"({"children": [{"components": [{"type": "AllFields"}, {"type": "Sensor", "radius": "wide"}]}]})",
     LogLevel::Error, "bad.json: /children/0/components/1/radius: expected a number"},
    {"unknown component", R"({"components": [{"type": "Nope"}]})", LogLevel::Error,
     "bad.json: /components/0/type: unknown component type 'Nope'; skipped"},
    {"component without type", R"({"components": [{"radius": 1}]})", LogLevel::Error,
     "bad.json: /components/0/type: expected a component {\"type\": \"TypeName\", ...}; skipped"},
    {"unknown field", R"({"components": [{"type": "Sensor", "colour": 2}]})", LogLevel::Warning,
     "bad.json: /components/0/colour: unknown field of Sensor, skipped"},
    {"unknown field in a structure", R"({"components": [{"type": "AllFields", "route": [{"pause": 1}]}]})",
     LogLevel::Warning, "bad.json: /components/0/route/0/pause: unknown field of AllFields, skipped"},
    {"unknown object key", R"({"colour": 1})", LogLevel::Warning, "bad.json: /colour: unknown key of an object, skipped"},
    {"missing prefab", R"({"children": [{"prefab": "Cups/Missing"}]})", LogLevel::Error,
     "bad.json: /children/0/prefab: prefab 'Cups/Missing' cannot be loaded; the object is left out"},
    {"missing prefab file", R"({"children": [{"prefab": "Cups/Missing"}]})", LogLevel::Error,
     "testdata/prefabs/Cups/Missing.json: no such file"},
    {"prefab name leaving the folder", R"({"children": [{"prefab": "../levels/Normal/Level 1"}]})", LogLevel::Error,
     "bad.json: /children/0/prefab: '../levels/Normal/Level 1' is not a prefab name (a path below content/prefabs, "
     "without \"..\")"},
    {"override of a missing object", R"({"children": [{"prefab": "Cups/TrueCup", "overrides": {"Lid": {}}}]})",
     LogLevel::Error,
     "bad.json: /children/0/overrides/Lid: no object 'Lid' in the prefab: no object 'Lid'; override skipped"},
    {"bad reference path",
     R"({"components": [{"type": "Sensor", "owner": "Dynamic/Nobody"}], "children": [{"name": "Dynamic"}]})",
     LogLevel::Error, "bad.json: /components/0/owner: bad reference 'Dynamic/Nobody': no object 'Nobody' under 'Dynamic'"},
    {"reference to a missing component",
     R"({"components": [{"type": "WakeCheck", "sensor": "Dynamic:Sensor"}], "children": [{"name": "Dynamic"}]})",
     LogLevel::Error, "bad.json: /components/0/sensor: bad reference 'Dynamic:Sensor': 'Dynamic' has no component 'Sensor'"},
    {"reference of the wrong kind",
     R"({"components": [{"type": "WakeCheck", "sensor": "Dynamic"}], "children": [{"name": "Dynamic"}]})",
     LogLevel::Error, "bad.json: /components/0/sensor: bad reference 'Dynamic': expected a Sensor"},
    {"reference that is not text", R"({"components": [{"type": "Sensor", "owner": 7}]})", LogLevel::Error,
     "bad.json: /components/0/owner: expected a reference path (text), {\"prefab\": \"Name\"} or null"},
    {"reference to a missing prefab", R"({"components": [{"type": "Sensor", "owner": {"prefab": "Cups/Missing"}}]})",
     LogLevel::Error, "bad.json: /components/0/owner: bad reference: prefab 'Cups/Missing' cannot be loaded"},
    {"prefab reference of the wrong shape", R"({"components": [{"type": "Sensor", "owner": {"prefab": 3}}]})",
     LogLevel::Error,
     "bad.json: /components/0/owner: expected {\"prefab\": \"Name\"}, optionally with \"path\": \"Child:Component\""},
    {"ambiguous reference",
     R"({"components": [{"type": "Sensor", "owner": "Twin"}], "children": [{"name": "Twin"}, {"name": "Twin"}]})",
     LogLevel::Warning, "bad.json: /components/0/owner: reference 'Twin': 2 objects are named 'Twin'; the first is used"},
    {"enum by unknown name", R"({"components": [{"type": "AllFields", "shade": "Plaid"}]})", LogLevel::Error,
     "bad.json: /components/0/shade: expected one of Light, Dark, Striped"},
    {"fraction for a whole number", R"({"components": [{"type": "AllFields", "count": 2.5}]})", LogLevel::Error,
     "bad.json: /components/0/count: expected a whole number"},
    {"whole number too large", R"({"components": [{"type": "AllFields", "count": 3000000000}]})", LogLevel::Error,
     "bad.json: /components/0/count: expected a whole number between -2147483648 and 2147483647"},
    {"number too large for a float", R"({"components": [{"type": "AllFields", "speed": 1e300}]})", LogLevel::Error,
     "bad.json: /components/0/speed: expected a number within the range of a float"},
    {"fixed list of the wrong length", R"({"components": [{"type": "AllFields", "weights": [1, 2]}]})",
     LogLevel::Error, "bad.json: /components/0/weights: expected a list of 3 entries"},
    {"list that is not a list", R"({"components": [{"type": "AllFields", "numbers": 5}]})", LogLevel::Error,
     "bad.json: /components/0/numbers: expected a list [...]"},
    {"bad vector in a list of structures", R"({"components": [{"type": "AllFields", "route": [{"point": [1]}]}]})",
     LogLevel::Error, "bad.json: /components/0/route/0/point: expected [x, y]"},
    {"bad colour", R"({"components": [{"type": "AllFields", "tint": "#12"}]})", LogLevel::Error,
     "bad.json: /components/0/tint: expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1"},
    {"bad rotation", R"({"transform": {"rotation": [1, 2]}})", LogLevel::Error,
     "bad.json: /transform/rotation: expected an angle in degrees about z, or Euler angles [x, y, z] in degrees"},
    {"bad position", R"({"transform": {"position": "here"}})", LogLevel::Error,
     "bad.json: /transform/position: expected [x, y, z] or [x, y]"},
    {"position beyond a float", R"({"transform": {"position": [1e308, 0]}})", LogLevel::Error,
     "bad.json: /transform/position: expected [x, y, z] or [x, y]"},
    {"rotation beyond a float", R"({"transform": {"rotation": 1e308}})", LogLevel::Error,
     "bad.json: /transform/rotation: expected an angle in degrees about z, or Euler angles [x, y, z] in degrees"},
    {"number beyond a double", R"({"transform": {"rotation": 1e400}})", LogLevel::Error,
     "bad.json: malformed JSON: number overflow parsing '1e400'"},
    {"transform in the component list", R"({"components": [{"type": "Transform"}]})", LogLevel::Error,
     "bad.json: /components/0/type: the transform is written as the object's \"transform\"; skipped"},
    {"layer out of range", R"({"layer": 40})", LogLevel::Error,
     "bad.json: /layer: expected a layer number from 0 to 31 or a layer name from content/physics/layers.json"},
    {"unknown layer name", R"({"layer": "Lava"})", LogLevel::Error,
     "bad.json: /layer: expected a layer number from 0 to 31 or a layer name from content/physics/layers.json"},
    {"name that is not text", R"({"children": [{"name": 5}]})", LogLevel::Error, "bad.json: /children/0/name: expected text"},
    {"child that is not an object", R"({"children": [3]})", LogLevel::Error,
     "bad.json: /children/0: expected an object {\"name\": ...}"},
    {"overrides on a plain object", R"({"overrides": {}})", LogLevel::Warning,
     "bad.json: /overrides: only an instance of a prefab has overrides; skipped"},
    {"root that is not an object", "[1, 2]", LogLevel::Error, "bad.json: /: expected an object {\"name\": ...}"},
    {"malformed JSON", R"({"name": })", LogLevel::Error,
     "bad.json: malformed JSON: parse error at line 1, column 10: syntax error while parsing value - unexpected '}'; "
     "expected '[', '{', or a literal"},
};

// Makes one test per row, so a failure names its row and the others still run.
INSTANTIATE_TEST_SUITE_P(Table, ObjectReaderBadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           std::string name;
                           // Test names may hold letters, digits and underscores, so "unknown
                           // field" becomes "unknown_field". The cast is needed because isalnum is
                           // undefined for negative values, which a plain char can have.
                           for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace engine
