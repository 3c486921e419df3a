#pragma once
// The one gzip stream of the game: bytes to a gzip stream and back. Inflating is bounded: the
// caller names the most bytes it accepts, and a stream that inflates past them, is cut short,
// corrupt, or carries bytes after its end reads as nothing, never as a partial result.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Harrowind::TQV {

class Gzip {
 public:
  static std::string Compress(std::string_view bytes);
  static std::optional<std::string> Decompress(std::string_view stream, size_t maxBytes);
};

}  // namespace Harrowind::TQV
