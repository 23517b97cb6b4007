/*
 * Checks parseTypedNumber against a table of texts and the values expected for them.
 */
#include "platform/gui/typed_number.h"

#include <climits>

#include <gtest/gtest.h>

namespace gui {
namespace {

TEST(TypedNumber, ReadsEveryFormOfTheRule) {
  // The sign goes before the prefix, so "-$10" is -16, while the blank after the sign in " - 5"
  // ends the number at once.
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},           {"abc", 0},       {"42", 42},          {"  \t 42", 42},   {"+7", 7},
      {"-7", -7},        {"12ab", 12},     {"$ff", 255},        {"$FF", 255},      {"-$10", -16},
      {"$", 0},          {"$g1", 0},       {"%101", 5},         {"%102", 2},       {"%", 0},
      {" - 5", 0},       {"0042", 42},     {"7 8", 7},          {"\n5", 0},        {"1.5", 1},
      {"2147483647", INT_MAX},             {"2147483648", INT_MAX},                {"-2147483648", INT_MIN},
      {"99999999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},   {"$FFFFFFFFFF", INT_MAX},
  };
  // The quotes make even an empty text visible in a failure.
  for (const auto& c : cases) EXPECT_EQ(parseTypedNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace gui
