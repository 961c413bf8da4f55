/*
 * Tests ParseStartupOptions, which reads a program's arguments into view settings and at most one
 * expression, using a helper that puts a program name in argv[0] as main would. Each test checks
 * the settings that result, that the parts no option named stay at their defaults, and the exact
 * error text for refused input.
 */
#include "options/startup_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tdplot {
namespace {

// argv starts as args.size() + 1 copies of the program name, and entries 1 onward are then
// overwritten with args, so only argv[0] keeps the name.
bool Parse(const std::vector<const char*>& args, StartupOptions& options, std::string& error) {
  std::vector<const char*> argv(args.size() + 1, "tdplot");
  std::copy(args.begin(), args.end(), argv.begin() + 1);
  return ParseStartupOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(StartupOptions, ViewAndExpression) {
  StartupOptions options;
  std::string error;
  // Options and the single operand may be mixed in any order; "5ms" becomes 0.005 s, and amplitude
  // "auto" sets a flag rather than a number.
  ASSERT_TRUE(Parse({"--span", "5ms", "--response=step", "1/(s+1)", "--amplitude", "auto", "--method", "accurate"},
                    options, error))
      << error;
  EXPECT_EQ(options.view.method, Method::Accurate);
  EXPECT_EQ(options.view.span, 0.005);
  EXPECT_EQ(options.view.response, Response::Step);
  EXPECT_TRUE(options.view.autoAmplitude);
  EXPECT_EQ(options.expression, "1/(s+1)");
  StartupOptions dashed;
  // After "--", a leading minus no longer starts an option, so "-1/(s+1)" is the expression and
  // the view stays at its defaults.
  ASSERT_TRUE(Parse({"--", "-1/(s+1)"}, dashed, error)) << error;
  EXPECT_EQ(dashed.expression, "-1/(s+1)");
  EXPECT_TRUE(dashed.view == ViewSettings{});
}

TEST(StartupOptions, FrequencyView) {
  StartupOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--view", "frequency", "--freq-range=0.1,1e4", "--freq-unit", "Hz", "1/(s+1)"}, options, error))
      << error;
  EXPECT_EQ(options.view.view, ViewKind::Frequency);
  EXPECT_FALSE(options.view.frequency.autoRange);
  EXPECT_DOUBLE_EQ(options.view.frequency.TypedRange().LowValue(), 0.1);
  EXPECT_DOUBLE_EQ(options.view.frequency.TypedRange().HighValue(), 1e4);
  EXPECT_EQ(options.view.frequency.unit, FrequencyUnit::Hertz);
  // The time view's settings are untouched.
  ViewSettings time = options.view;
  time.view = ViewKind::Time;
  time.frequency = {};
  EXPECT_TRUE(time == ViewSettings{});
  // For each refused option, the error must begin with the option's name: for "--freq-range=10,1"
  // that is the text before '=', and rfind with position 0 tests only that prefix.
  for (const char* bad : {"--freq-range=10,1", "--freq-unit=kHz", "--view=bode"}) {
    StartupOptions refused;
    EXPECT_FALSE(Parse({bad}, refused, error)) << bad;
    EXPECT_EQ(error.rfind(std::string(bad).substr(0, std::string(bad).find('=')), 0), 0u) << error;
  }
}

TEST(StartupOptions, MistakesAreNamed) {
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"--span"}, "option --span needs a value"},
      {{"1/s", "1/s^2"}, "more than one expression: '1/s' and '1/s^2'"},
      {{"--response", "ramp"}, "--response: 'ramp' is not a response: use impulse or step"},
      {{"--method=exact"}, "--method: 'exact' is not a method: use five-pole or accurate"},
  };
  for (const auto& c : cases) {
    StartupOptions options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
  StartupOptions options;
  std::string error;
  // 1e10 s is past the span's upper end, so the error names the accepted range.
  EXPECT_FALSE(Parse({"--span=1e10"}, options, error));
  EXPECT_NE(error.find("from 1 ns to 1e9 s"), std::string::npos) << error;
}

}  // namespace
}  // namespace tdplot
