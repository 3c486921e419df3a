// A fuzz target with faults on purpose, for the replay's own test: an input starting with "trap"
// crashes, one starting with "overflow" overflows a signed sum, one starting with "overread" reads
// one byte past its end; any other input runs clean.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

bool StartsWith(const uint8_t* data, size_t size, const char* word) {
  const size_t n = std::strlen(word);
  return size >= n && std::memcmp(data, word, n) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (StartsWith(data, size, "trap")) __builtin_trap();
  if (StartsWith(data, size, "overflow")) {
    volatile int32_t big = std::numeric_limits<int32_t>::max();
    volatile int32_t sum = big + static_cast<int32_t>(size);
    (void)sum;
  }
  if (StartsWith(data, size, "overread")) {
    volatile uint8_t past = data[size];
    (void)past;
  }
  return 0;
}
