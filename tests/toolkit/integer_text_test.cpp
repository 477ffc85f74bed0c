// Whole numbers in texts: what converts, what fails, and the failure's text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/error.h"
#include "toolkit/integer_text.h"

namespace ostrel::toolkit {
namespace {

// Checks a table of texts against TryStrToInt, which returns an empty optional for a text it
// cannot convert, and then the error StrToInt throws in that case. Leading blanks, a sign and a
// hexadecimal prefix are accepted, while a trailing character makes the whole text fail.
struct Conversion {
  const char* text;
  std::optional<std::int32_t> value;
};
// The quotes make blanks and the empty text visible in a failure report.
void PrintTo(const Conversion& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class Conversions : public ::testing::TestWithParam<Conversion> {};

TEST_P(Conversions, ConvertOrFail) {
  EXPECT_EQ(TryStrToInt(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Hexadecimal digits fill a 32-bit pattern, so $FFFFFFFF gives -1 and $100000000 is one digit too
// long. Decimal texts must fit the signed range, so 2147483648 fails by one.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, Conversions,
    ::testing::Values(Conversion{"15", 15}, Conversion{"007", 7}, Conversion{"+3", 3},
                      Conversion{"-12", -12}, Conversion{"  5", 5}, Conversion{"$1F", 31},
                      Conversion{"0x10", 16}, Conversion{"-$10", -16},
                      Conversion{"$FFFFFFFF", -1}, Conversion{"2147483647", 2147483647},
                      Conversion{"-2147483648", INT32_MIN}, Conversion{"2147483648", std::nullopt},
                      Conversion{"", std::nullopt}, Conversion{"-", std::nullopt},
                      Conversion{"+", std::nullopt}, Conversion{"5 ", std::nullopt},
                      Conversion{"1.5", std::nullopt}, Conversion{"12a", std::nullopt},
                      Conversion{"$", std::nullopt}, Conversion{"$1G", std::nullopt},
                      Conversion{"$100000000", std::nullopt}));

TEST(StrToInt, FailsWithTheToolkitsText) {
  EXPECT_EQ(StrToInt("-7"), -7);
  try {
    StrToInt("1  2");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "'1  2' is not a valid integer value");
  }
}

TEST(StrToInt, ItsErrorConvertsOnlyTheQuotedTextForTheBox) {
  try {
    StrToInt("15\xE9");
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "'15\xE9' is not a valid integer value");
    // The converter gets only the quoted text, not the sentence around it, while what() keeps the
    // raw bytes.
    EXPECT_EQ(error.Message([](std::string_view text) { return "<" + std::string(text) + ">"; }),
              "'<15\xE9>' is not a valid integer value");
  }
  const Error plain("Unable to write to .\\Gesture.ini");
  // An error without a quoted part never calls the converter.
  EXPECT_EQ(plain.Message([](std::string_view) { return std::string("never"); }),
            "Unable to write to .\\Gesture.ini");
}

}  // namespace
}  // namespace ostrel::toolkit
