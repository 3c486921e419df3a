#include "platform/sdl/SdlBlend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DW_BLEND_AVX2 1
#endif

namespace Engine::Sdl {
namespace {

// SDL's blend of one pixel: each colour channel s * a / 256 + d * (255 - a) / 256, the alpha
// a * 255 / 256 + da * (255 - a) / 256 (each product rounded down on its own), with a transparent
// pixel left out and an opaque one copied.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  const uint32_t na = 255 - a;
  uint32_t out = ((a * 255) >> 8) + (((d >> 24) * na) >> 8);
  out <<= 24;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= (((((s >> shift) & 255) * a) >> 8) + ((((d >> shift) & 255) * na) >> 8)) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// Four pixels at once, each as BlendPixel does it.
inline __m128i Blend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  // The alpha channel is weighted by 255, the colours by the pixel's alpha.
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  const __m128i sa = _mm_and_si128(s, alphaMask);
  const __m128i clear = _mm_cmpeq_epi32(sa, zero);
  const __m128i opaque = _mm_cmpeq_epi32(sa, alphaMask);
  const __m128i sLow = _mm_unpacklo_epi8(s, zero);
  const __m128i sHigh = _mm_unpackhi_epi8(s, zero);
  const __m128i dLow = _mm_unpacklo_epi8(d, zero);
  const __m128i dHigh = _mm_unpackhi_epi8(d, zero);
  const __m128i aLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sLow, 0xFF), 0xFF);
  const __m128i aHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sHigh, 0xFF), 0xFF);
  const __m128i low = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLow, _mm_or_si128(aLow, alphaLane)), 8),
                                    _mm_srli_epi16(_mm_mullo_epi16(dLow, _mm_xor_si128(aLow, full)), 8));
  const __m128i high = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHigh, _mm_or_si128(aHigh, alphaLane)), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(dHigh, _mm_xor_si128(aHigh, full)), 8));
  __m128i out = _mm_packus_epi16(low, high);
  out = _mm_or_si128(_mm_andnot_si128(opaque, out), _mm_and_si128(opaque, s));
  return _mm_or_si128(_mm_andnot_si128(clear, out), _mm_and_si128(clear, d));
}
#endif

void BlendRow(const uint32_t* src, uint32_t* dst, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Four transparent pixels, as is common in a text's line, leave the output as it is.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), _mm_setzero_si128())) == 0xFFFF) continue;
    __m128i* at = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(at, Blend4(s, _mm_loadu_si128(at)));
  }
#endif
  for (; i < n; ++i) dst[i] = BlendPixel(src[i], dst[i]);
}

// The software renderer's blended fill of one pixel: the colour, premultiplied, over the pixel
// weighted by 255 - a, each product divided by 255 rounding down. `premultiplied` holds the
// colour's channels times a / 255 and a itself in the alpha byte.
inline uint32_t FillPixel(uint32_t d, uint32_t premultiplied, uint32_t inverse) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= ((((d >> shift) & 255) * inverse) / 255 + ((premultiplied >> shift) & 255)) << shift;
  }
  return out;
}

void FillRow(uint32_t* dst, int n, uint32_t premultiplied, uint32_t inverse) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(inverse));
  // x * 0x8081 >> 23 is x / 255 rounded down for every 16-bit x.
  const __m128i by255 = _mm_set1_epi16(static_cast<int16_t>(0x8081));
  const __m128i add = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(premultiplied)), zero);
  for (; i + 4 <= n; i += 4) {
    __m128i* at = reinterpret_cast<__m128i*>(dst + i);
    const __m128i d = _mm_loadu_si128(at);
    const __m128i low = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), weight), by255), 7);
    const __m128i high = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), weight), by255), 7);
    _mm_storeu_si128(at, _mm_packus_epi16(_mm_add_epi16(low, add), _mm_add_epi16(high, add)));
  }
#endif
  for (; i < n; ++i) dst[i] = FillPixel(dst[i], premultiplied, inverse);
}

#if defined(DW_BLEND_AVX2)
// Eight pixels at once where the processor has AVX2, each as Blend4 does it.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i alphaLane = _mm256_set1_epi64x(static_cast<long long>(0x00FF000000000000ull));
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i sa = _mm256_and_si256(s, alphaMask);
  const __m256i clear = _mm256_cmpeq_epi32(sa, zero);
  const __m256i opaque = _mm256_cmpeq_epi32(sa, alphaMask);
  const __m256i sLow = _mm256_unpacklo_epi8(s, zero);
  const __m256i sHigh = _mm256_unpackhi_epi8(s, zero);
  const __m256i dLow = _mm256_unpacklo_epi8(d, zero);
  const __m256i dHigh = _mm256_unpackhi_epi8(d, zero);
  const __m256i aLow = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sLow, 0xFF), 0xFF);
  const __m256i aHigh = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sHigh, 0xFF), 0xFF);
  const __m256i low =
      _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sLow, _mm256_or_si256(aLow, alphaLane)), 8),
                       _mm256_srli_epi16(_mm256_mullo_epi16(dLow, _mm256_xor_si256(aLow, full)), 8));
  const __m256i high =
      _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sHigh, _mm256_or_si256(aHigh, alphaLane)), 8),
                       _mm256_srli_epi16(_mm256_mullo_epi16(dHigh, _mm256_xor_si256(aHigh, full)), 8));
  const __m256i out = _mm256_blendv_epi8(_mm256_packus_epi16(low, high), s, opaque);
  return _mm256_blendv_epi8(out, d, clear);
}

__attribute__((target("avx2"))) void BlendRowAvx2(const uint32_t* src, uint32_t* dst, int n) {
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), _mm256_setzero_si256())) == -1) {
      continue;
    }
    __m256i* at = reinterpret_cast<__m256i*>(dst + i);
    _mm256_storeu_si256(at, Blend8(s, _mm256_loadu_si256(at)));
  }
  if (i < n) {
    // The last one to seven, read and written through a mask: nothing past the row is touched.
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i s = _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), mask);
    const __m256i d = _mm256_maskload_epi32(reinterpret_cast<const int*>(dst + i), mask);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(dst + i), mask, Blend8(s, d));
  }
}
#endif

// The row blend this processor runs.
using RowBlend = void (*)(const uint32_t*, uint32_t*, int);
RowBlend ChosenRowBlend() {
#if defined(DW_BLEND_AVX2)
  if (__builtin_cpu_supports("avx2")) return BlendRowAvx2;
#endif
  return BlendRow;
}

struct SurfaceCloser {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererCloser {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceCloser>;

SurfacePtr Argb(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
}

uint32_t& PixelOf(SDL_Surface& s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch)[x];
}

bool CheckAgainstSdl() {
  // Every alpha down the rows; colours and the destination's alpha spread over the columns. The
  // width is no multiple of four, so the last pixels of each row take the one-at-a-time path.
  constexpr int kW = 259;
  constexpr int kH = 256;
  const SurfacePtr src = Argb(kW, kH);
  const SurfacePtr bySdl = Argb(kW, kH);
  const SurfacePtr byUs = Argb(kW, kH);
  if (!src || !bySdl || !byUs || SDL_MUSTLOCK(src.get()) || SDL_MUSTLOCK(bySdl.get())) return false;
  uint32_t seed = 0x2545f491u;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const auto c = static_cast<uint32_t>(x & 255);
      PixelOf(*src, x, y) = static_cast<uint32_t>(y) << 24 | c << 16 | (255 - c) << 8 | (seed >> 24);
      PixelOf(*bySdl, x, y) = PixelOf(*byUs, x, y) = seed;
    }
  }
  if (SDL_SetSurfaceBlendMode(src.get(), SDL_BLENDMODE_BLEND) != 0 ||
      SDL_BlitSurface(src.get(), nullptr, bySdl.get(), nullptr) != 0) {
    return false;
  }
  BlendCopy(*src, *byUs, 0, 0, {0, 0, kW, kH});
  // Then a row of each alpha filled over that, in colours that run through every channel value.
  const std::unique_ptr<SDL_Renderer, RendererCloser> renderer(SDL_CreateSoftwareRenderer(bySdl.get()));
  if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND) != 0) return false;
  for (int y = 0; y < kH; ++y) {
    const SDL_Color color{static_cast<Uint8>(y * 7), static_cast<Uint8>(255 - y), static_cast<Uint8>(y * 13 + 5),
                          static_cast<Uint8>(y)};
    const SDL_Rect row{0, y, kW, 1};
    if (SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a) != 0 ||
        SDL_RenderFillRect(renderer.get(), &row) != 0) {
      return false;
    }
    BlendFill(*byUs, row, {0, 0, kW, kH}, color);
  }
  if (SDL_RenderFlush(renderer.get()) != 0) return false;
  for (int y = 0; y < kH; ++y) {
    if (std::memcmp(&PixelOf(*bySdl, 0, y), &PixelOf(*byUs, 0, y), kW * sizeof(uint32_t)) != 0) return false;
  }
  return true;
}

}  // namespace

bool BlendMatchesSdl() {
  static const bool matches = CheckAgainstSdl();
  return matches;
}

void BlendCopy(const SDL_Surface& src, SDL_Surface& dst, int x, int y, const SDL_Rect& clip) {
  static const RowBlend blendRow = ChosenRowBlend();
  // Clipped as SDL_BlitSurface clips: the source's whole size, cut to the clip rectangle.
  int srcX = 0;
  int srcY = 0;
  int w = src.w;
  int h = src.h;
  if (const int dx = clip.x - x; dx > 0) {
    w -= dx;
    x += dx;
    srcX += dx;
  }
  if (const int dx = x + w - clip.x - clip.w; dx > 0) w -= dx;
  if (const int dy = clip.y - y; dy > 0) {
    h -= dy;
    y += dy;
    srcY += dy;
  }
  if (const int dy = y + h - clip.y - clip.h; dy > 0) h -= dy;
  if (w <= 0 || h <= 0) return;
  const auto* from = static_cast<const uint8_t*>(src.pixels) + static_cast<ptrdiff_t>(srcY) * src.pitch +
                     static_cast<ptrdiff_t>(srcX) * 4;
  auto* to = static_cast<uint8_t*>(dst.pixels) + static_cast<ptrdiff_t>(y) * dst.pitch + static_cast<ptrdiff_t>(x) * 4;
  for (int row = 0; row < h; ++row) {
    blendRow(reinterpret_cast<const uint32_t*>(from), reinterpret_cast<uint32_t*>(to), w);
    from += src.pitch;
    to += dst.pitch;
  }
}

void BlendFill(SDL_Surface& dst, const SDL_Rect& rect, const SDL_Rect& clip, SDL_Color color) {
  SDL_Rect area;
  if (SDL_IntersectRect(&rect, &clip, &area) == SDL_FALSE) return;
  const uint32_t a = color.a;
  const uint32_t premultiplied = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | (color.b * a / 255);
  auto* row = static_cast<uint8_t*>(dst.pixels) + static_cast<ptrdiff_t>(area.y) * dst.pitch +
              static_cast<ptrdiff_t>(area.x) * 4;
  for (int y = 0; y < area.h; ++y, row += dst.pitch) {
    FillRow(reinterpret_cast<uint32_t*>(row), area.w, premultiplied, 255 - a);
  }
}

}  // namespace Engine::Sdl
