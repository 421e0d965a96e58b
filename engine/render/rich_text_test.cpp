/*
 * Checks the parser with a table of sources and the exact runs expected from each, then checks tag
 * removal on its own. The rows are parsed over a white base, so a white run in the table is text
 * outside any accepted tag.
 */
#include "engine/render/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kBase = Color::white();
constexpr Color kIndian = Color::FromBytes(0xCD, 0x5C, 0x5C);
constexpr Color kRed = Color::FromBytes(255, 0, 0);
// Full green, unlike the name green, which the parser maps to (0, 128, 0).
constexpr Color kGreen = Color::FromBytes(0, 255, 0);

struct Case {
  const char* source;
  std::vector<TextRun> runs;
};

class RichTextParse : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesRunsWithTheirColours) {
  std::vector<TextRun> runs;
  RichText::Parse(GetParam().source, kBase, runs);
  // Whole runs are compared, so a wrong split or a missed merge fails even when the joined text is
  // right. The source is printed to identify the row.
  EXPECT_EQ(runs, GetParam().runs) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        Case{"plain text", {{"plain text", kBase}}},
        Case{"", {}},
        Case{"<color=#CD5C5C>LEVEL 30</color>", {{"LEVEL 30", kIndian}}},
        Case{"LEVEL <color=#cd5c5c>30</color>!", {{"LEVEL ", kBase}, {"30", kIndian}, {"!", kBase}}},
        // nested: the inner colour ends where its own tag closes
        Case{"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
             {{"a", kBase}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kBase}}},
        Case{"<color=\"#FF0000\">q</color>", {{"q", kRed}}},
        Case{"<color=red>x</color>", {{"x", kRed}}},
        Case{"<color=#FF000080>half</color>", {{"half", Color::FromBytes(255, 0, 0, 128)}}},
        // unclosed: colours the rest
        Case{"go <color=#FF0000>on and on", {{"go ", kBase}, {"on and on", kRed}}},
        // bad tags stay as text
        Case{"</color>x", {{"</color>x", kBase}}},
        Case{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        Case{"<color=#FFF>x", {{"<color=#FFF>x", kBase}}},
        Case{"<color=#FF0000", {{"<color=#FF0000", kBase}}},
        Case{"<b>bold</b>", {{"<b>bold</b>", kBase}}},
        Case{"1 < 2 > 0", {{"1 < 2 > 0", kBase}}},
        // same colour next to itself is one run
        Case{"<color=#FF0000>a</color><color=red>b</color>", {{"ab", kRed}}}));

// The first closing tag ends the open colour; the second finds nothing open, so it stays in the
// result.
TEST(RichTextStrip, RemovesOnlyWellFormedTags) {
  EXPECT_EQ(RichText::Strip("<color=#CD5C5C>LEVEL</color> 30 </color>"), "LEVEL 30 </color>");
}

}  // namespace
}  // namespace engine
