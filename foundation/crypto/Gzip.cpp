/*
 * Packs bytes into one gzip stream and unpacks such a stream up to a size limit, both through zlib
 * with a 64 KiB buffer that is emptied into the result after each call. Compress throws when zlib
 * fails, while Decompress returns nothing for bad or oversized input.
 */
#include "foundation/crypto/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Harrowind::TQV {
namespace {

constexpr int GzipWindow = 15 + 16;  // zlib's window bits for a gzip header and trailer

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("gzip could not start");
  std::string out;
  std::string chunk(64 * 1024, '\0');
  size_t offset = 0;
  int result = Z_OK;
  // The body runs once even for empty input: take is 0, last is true, and Z_FINISH still writes a
  // complete stream.
  do {
    // zlib counts input in a uInt, so longer input is fed in pieces, and only the last one is sent
    // with Z_FINISH.
    const size_t take = std::min<size_t>(bytes.size() - offset, UINT_MAX / 2);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + offset));
    stream.avail_in = static_cast<uInt>(take);
    const bool last = offset + take == bytes.size();
    do {
      stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
      stream.avail_out = static_cast<uInt>(chunk.size());
      result = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
      // A full buffer may mean that more output is pending, so deflate is called again until it
      // leaves room.
      out.append(chunk.data(), chunk.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    offset += take;
  } while (offset < bytes.size());
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("gzip failed");
  return out;
}

std::optional<std::string> Gzip::Decompress(std::string_view input, size_t maxBytes) {
  if (input.size() > UINT_MAX) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, GzipWindow) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  std::string out;
  std::string chunk(64 * 1024, '\0');
  int result = Z_OK;
  while (result == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = chunk.size() - stream.avail_out;
    // Tested before appending, so the result never grows past maxBytes, and the error replaces
    // even Z_STREAM_END. The excess inflated is at most one buffer.
    if (out.size() + produced > maxBytes) result = Z_BUF_ERROR;
    else out.append(chunk.data(), produced);
    // Nothing left to read and nothing produced: the stream was cut short.
    if (result == Z_OK && stream.avail_in == 0 && produced == 0) result = Z_BUF_ERROR;
  }
  // Input left over after the stream's end makes the whole input invalid.
  const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

}  // namespace Harrowind::TQV
