// The driver's report, which scripts outside the game read field by field.
#include <cmath>

#include "driver/report.hpp"
#include "match.hpp"

namespace six {
namespace {

using Json = nlohmann::ordered_json;

/// How many whole numbers in it are held as floating point, which prints them as 665.0.
int whole_fractions(const Json& json) {
  if (json.is_number_float()) return json.get<double>() == std::floor(json.get<double>()) ? 1 : 0;
  int count = 0;
  if (json.is_structured()) {
    for (const Json& inner : json) count += whole_fractions(inner);
  }
  return count;
}

TEST(Report, NamesEveryFieldOfTheRecordAndPrintsWholeNumbersWhole) {
  // Blue takes a yellow piece: the step on which its show starts.
  Match match({.level = Level::war, .colours = 3, .background = 4, .style = 2}, kNarrowDisplay);
  match.put(ojb1, 10);
  match.put(ojb2, 20);
  match.put_on_square(ojy1, route_square(b, 14));
  match.throw_dice({4, 1});
  match.choose(ojb1);
  match.until([&] { return match.the(ojy1).timeline().has_value(); });
  const Json state = report(match);

  EXPECT_EQ(state["record"], Json::parse(R"({
    "origine": 210, "niveau": 3, "joueur": 11, "td": 0, "deencours": 1, "nbjoueurs": 2,
    "agagne": 0, "vdice": [4, 1, 50, 50, 50, 50], "play": [3, 3, 3, 0], "die_waits": false,
    "jouable": [0, 1, 0, 0, 0, 0], "qarfed": 31, "ifff": 14, "multi": [0, 0, 0, 0],
    "multi2": [0, 0, 0, 0], "niveaubackgrnd": 18, "backgrnd": 4, "pieces": 2, "piecesmulti": 12,
    "quit": 0, "show": 0, "show_idle": [1, 1, 1, 1]})"));
  EXPECT_EQ(state["actors"][0], Json::parse(R"({
    "kind": "ojb1", "x": 850, "y": 385, "visible": true, "depth": -2, "image": "sjb",
    "frame": 1, "scale": 1, "box": [815, 350, 885, 420], "timeline": 26, "position": 13,
    "casej": 13, "qarfeda": 1, "jouable": [0, 1, 0, 0, 0, 0]})"));
  EXPECT_EQ(whole_fractions(state), 0) << "a whole number is printed as one: 665, not 665.0";
}

}  // namespace
}  // namespace six
