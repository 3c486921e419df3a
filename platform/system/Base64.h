#pragma once
// Base64 in the standard alphabet with padding. Decoding skips blanks and line breaks, as the
// language's decoder does, and refuses anything else that is not Base64.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace System::Base64 {

std::string Encode(std::string_view bytes);
std::string Encode(const std::vector<uint8_t>& bytes);
// Raises FormatException for text that is not Base64.
std::string Decode(std::string_view text);
bool TryDecode(std::string_view text, std::string& bytes);

}  // namespace System::Base64
