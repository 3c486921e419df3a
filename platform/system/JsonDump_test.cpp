/*
 * Compares DumpJson with the library's own dump() over documents chosen to reach each branch of
 * the writer. The expected text is computed by the library at run time, so no literal output has
 * to be kept in step. Indentation and the handling of bad UTF-8 are varied as well.
 */
#include "platform/system/JsonDump.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Every document in every form the game writes gives the library's own bytes.
TEST(JsonDump, GivesTheLibrarysBytes) {
  Json tricky = Json::object();
  tricky["plain"] = "abc";
  tricky["quoted \"key\" \\"] = "a \"quote\", a back\\slash and a /slash";
  tricky["nested record"] = Json{{"Id", "x"}, {"Data", {{"CO", 5}}}}.dump();
  // The tab makes the writer drop what it wrote of this text and pass the whole of it to the
  // library.
  tricky["controls"] = std::string("tab\tnew\nline\r\b\f\x01\x1f\x7f end");
  tricky["unicode"] = "Zoë 🐝 ünïcode";
  // The two integer limits need the signed and unsigned paths; the decimals and NaN go to the
  // library.
  tricky["numbers"] = Json::array({0, -1, 42, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(), 1.5, 0.1,
                                   -2.5e-300, 1e300, 3.0, std::numeric_limits<double>::quiet_NaN()});
  tricky["flags"] = Json::array({true, false, nullptr});
  tricky["empties"] = Json{{"o", Json::object()}, {"a", Json::array()}, {"s", ""}};
  tricky["deep"] = Json::array({Json::array({Json::array({1, Json{{"k", Json::array({"v"})}}})}), Json::object()});
  tricky[""] = "empty key";
  const Json documents[] = {tricky, Json(), Json(7), Json("text"), Json::array(), Json::object(), Json::array({Json::object()})};
  for (const Json& document : documents) {
    // Indent 0 still breaks lines, unlike -1, which is compact.
    for (const auto& [indent, indentChar] : {std::pair{-1, ' '}, std::pair{0, ' '}, std::pair{1, '\t'}, std::pair{4, ' '}}) {
      EXPECT_EQ(System::DumpJson(document, indent, indentChar), document.dump(indent, indentChar)) << indent;
      EXPECT_EQ(System::DumpJson(document, indent, indentChar, Json::error_handler_t::replace),
                document.dump(indent, indentChar, false, Json::error_handler_t::replace))
          << indent;
    }
  }
}

TEST(JsonDump, HandlesTextThatIsNotUtf8AsTheLibraryDoes) {
  // The literal is split so that c and d are not read as more hex digits of the escape. The last
  // key ends in a lead byte with nothing after it.
  const Json broken{{"ok", "fine"}, {"bad", std::string("ab\xff\xfe" "cd")}, {std::string("k\xc3"), 1}};
  EXPECT_THROW(System::DumpJson(broken), nlohmann::json::type_error);
  for (const auto handler : {Json::error_handler_t::replace, Json::error_handler_t::ignore})
    EXPECT_EQ(System::DumpJson(broken, 1, '\t', handler), broken.dump(1, '\t', false, handler));
}

}  // namespace
