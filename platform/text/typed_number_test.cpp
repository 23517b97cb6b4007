#include "platform/text/typed_number.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

namespace textutil {
namespace {

TEST(TypedNumber, ReadsEveryFormOfTheRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"", 0},           {"abc", 0},       {"42", 42},          {"  \t 42", 42},   {"+7", 7},
      {"-7", -7},        {"12ab", 12},     {"$ff", 255},        {"$FF", 255},      {"-$10", -16},
      {"$", 0},          {"$g1", 0},       {"%101", 5},         {"%102", 2},       {"%", 0},
      {" - 5", 0},       {"0042", 42},     {"7 8", 7},          {"\n5", 0},        {"1.5", 1},
      {"0x1F", 31},      {"0X10", 16},     {"-0x10", -16},      {"0x", 0},         {"0xg", 0},
      {"2147483647", INT_MAX},             {"2147483648", INT_MAX},                {"-2147483648", INT_MIN},
      {"99999999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN},   {"$FFFFFFFFFF", INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(readTypedNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TypedNumber, StrictReadingTakesOnlyAWholeNumber) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"42", 42},       {"0", 0},          {"$ff", 255},      {"%10000", 16},    {"0x10", 16},
      {"0XfF", 255},    {"007", 7},        {"2147483647", INT_MAX},
      {"", std::nullopt},   {" 42", std::nullopt},  {"42 ", std::nullopt},  {"+7", std::nullopt},
      {"-7", std::nullopt}, {"$", std::nullopt},    {"%", std::nullopt},    {"0x", std::nullopt},
      {"%102", std::nullopt}, {"12ab", std::nullopt}, {"2147483648", std::nullopt}, {"1.5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace textutil
