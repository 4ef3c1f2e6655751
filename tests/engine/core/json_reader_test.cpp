// The one JSON reader: caps checked before the parser goes deeper, numbers that are not finite
// refused, and every message naming the file and the place in it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"

namespace {

using engine::JsonLimits;
using engine::JsonReader;
using engine::JsonValue;

// Brackets opened and then closed, so the text is valid JSON at any depth: 2 gives [[]].
std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReaderTest, TextThatCannotBeReadIsOneErrorNamingTheFileAndWhere) {
  struct Case {
    std::string text;
    std::string message;
    // Large enough for most cases; a case raises or lowers it when size would hide the check it is
    // after, or is itself the check.
    std::size_t maxBytes = 1024 * 1024;
  };
  // The limit is 8 levels and the path names the value at the ninth. In the case under "a" the
  // object is level one and its array level two, so seven indexes follow; the bare array needs
  // eight. The million-level text is 2,000,000 bytes, hence its 4 MB cap: under the default it
  // would be refused for size instead.
  const Case cases[] = {
      {"", "data.json: malformed JSON"},
      {R"({"a": [1, 2)", "data.json: malformed JSON"},
      {R"({"a": [1, 1e999]})", "data.json: a[1]: the number 1e999 is beyond the range of numbers"},
      {R"({"a": {"b": -1e400}})", "data.json: a.b: the number -1e400 is beyond the range of numbers"},
      {R"({"a": NaN})", "data.json: malformed JSON"},
      {"{\"a\": " + Nested(20) + "}", "data.json: a[0][0][0][0][0][0][0]: nested deeper than 8 levels"},
      // A million levels: refused at the ninth bracket, long before any stack is in danger.
      {Nested(1000000), "data.json: [0][0][0][0][0][0][0][0]: nested deeper than 8 levels", 4 * 1024 * 1024},
      {R"({"pad": ")" + std::string(2000, 'x') + "\"}", "data.json: larger than 1 KB", 1024},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters, or a failure in the deepest case would print two million brackets.
    SCOPED_TRACE(c.text.substr(0, 60));
    JsonReader in("data.json");
    EXPECT_FALSE(in.Parse(c.text, JsonLimits{c.maxBytes, 8}));
    ASSERT_EQ(in.Errors().size(), 1u);
    // A prefix match, which leaves room for a message to end with more detail than the table
    // gives.
    EXPECT_EQ(in.Errors()[0].rfind(c.message, 0), 0u) << in.Errors()[0];
    // After a failed parse no part of the document can be reached, not even what came before the
    // error.
    EXPECT_FALSE(in.Root().IsPresent());
  }
}

TEST(JsonReaderTest, ChecksOnValuesNameTheirPathAndLeaveTheTargetAlone) {
  JsonReader in("assets/scenes/X.json");
  ASSERT_TRUE(in.Parse(R"({"objects": [{"speed": "fast", "big": 1e39, "count": 2.5, "wide": 3000000000,
                         "on": 1, "name": 7, "ok": 0.25}]})"));
  const JsonValue o = in.RootObject().Member("objects").At(0);
  // Starting values that no field in the document holds, so a target written by a failed read
  // would show.
  float f = -1;
  int i = -1;
  bool b = false;
  std::string s = "kept";
  EXPECT_FALSE(o.Member("speed").ReadFloat(&f));
  // 1e39 fits a double but is past the largest float, about 3.4e38. In the same way 3000000000 is
  // a whole number, yet above 2147483647.
  EXPECT_FALSE(o.Member("big").ReadFloat(&f));
  EXPECT_FALSE(o.Member("count").ReadInt32(&i));
  EXPECT_FALSE(o.Member("wide").ReadInt32(&i));
  EXPECT_FALSE(o.Member("on").ReadBool(&b));
  EXPECT_FALSE(o.Member("name").ReadString(&s));
  // Looking up an absent member is no error in itself; it gives a value whose read fails and which
  // still knows its path. The same goes for an index on an object, as in the next check.
  EXPECT_FALSE(o.Member("missing").ReadFloat(&f));
  EXPECT_FALSE(o.At(9).ReadFloat(&f));
  EXPECT_EQ(f, -1);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(s, "kept");
  // A good read still works after eight failures and adds no message of its own.
  EXPECT_TRUE(o.Member("ok").ReadFloat(&f));
  EXPECT_EQ(f, 0.25f);
  const std::vector<std::string> want = {
      "assets/scenes/X.json: objects[0].speed: expected a number, got a string",
      "assets/scenes/X.json: objects[0].big: the number 1e+39 is beyond float range",
      "assets/scenes/X.json: objects[0].count: expected a whole number, got a number",
      "assets/scenes/X.json: objects[0].wide: the number 3000000000 is beyond 32-bit range",
      "assets/scenes/X.json: objects[0].on: expected true or false, got a number",
      "assets/scenes/X.json: objects[0].name: expected a string, got a number",
      "assets/scenes/X.json: objects[0].missing: expected a number, got nothing",
      "assets/scenes/X.json: objects[0][9]: expected a number, got nothing",
  };
  // The messages come in the order of the reads, not the order of the fields in the text.
  EXPECT_EQ(in.Errors(), want);
  // The summary gives the first message in full and counts the rest: 8 - 1 = 7.
  EXPECT_EQ(in.Summary(), want[0] + "; and 7 more");
}

TEST(JsonReaderTest, AFileOfCountlessBadValuesKeepsOnlyTheFirstMessages) {
  std::string text = "[";
  for (int i = 0; i < 200000; ++i) text += i ? ",\"x\"" : "\"x\"";
  text += "]";
  JsonReader in("big.json");
  ASSERT_TRUE(in.Parse(text));
  float f = 0;
  in.Root().ForEach([&](const JsonValue& v) { v.ReadFloat(&f); });
  // Every failure is counted but only the first kMaxErrors are stored, so memory stays bounded
  // while the summary can still tell how many there were.
  EXPECT_EQ(in.ErrorCount(), 200000u);
  EXPECT_EQ(in.Errors().size(), JsonReader::kMaxErrors);
  EXPECT_EQ(in.Summary(), "big.json: [0]: expected a number, got a string; and 199999 more");
}

TEST(JsonReaderTest, ATopValueThatIsNotAnObjectIsAnErrorWhereAnObjectIsWanted) {
  JsonReader in("fennow.pref");
  // An array is valid JSON, so parsing succeeds; the complaint comes only when RootObject is asked
  // for.
  ASSERT_TRUE(in.Parse("[1, 2]"));
  EXPECT_FALSE(in.RootObject().IsPresent());
  EXPECT_EQ(in.Summary(), "fennow.pref: expected a JSON object at the top, got an array");
}

TEST(JsonReaderTest, HugeNumbersCanBeLeftToTheLoaderToSettle) {
  JsonReader in("fennow.pref");
  // The false turns off the refusal of numbers beyond double range, which the other tests here get
  // as an error.
  ASSERT_TRUE(in.Parse(R"({"v": 1e999, "w": [-2e400, 3]})", JsonLimits{1024, 4, false}));
  // Any value above 1e308 will do, so both infinity and the largest double pass; the sign must
  // survive, as the next check shows.
  EXPECT_GT(in.RootObject().Member("v").GetNumber(), 1e308);
  EXPECT_LT(in.RootObject().Member("w").At(0).GetNumber(), -1e308);
  EXPECT_EQ(in.RootObject().Member("w").At(1).GetNumber(), 3);
}

}  // namespace
