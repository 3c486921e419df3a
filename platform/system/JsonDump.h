#pragma once
// The JSON library's text of a document, byte for byte as its dump() gives it (compact, or
// indented by `indent` of `indentChar` per level), written faster: the saves write documents of
// long texts, and the library takes each of their bytes through its UTF-8 decoder. Texts of
// plain printable ASCII are escaped here; any other text, and every decimal, is left to the
// library itself, with the same error handling.
#include <string>

#include <nlohmann/json.hpp>

namespace System {

std::string DumpJson(const nlohmann::ordered_json& value, int indent = -1, char indentChar = ' ',
                     nlohmann::ordered_json::error_handler_t errors = nlohmann::ordered_json::error_handler_t::strict);

}  // namespace System
