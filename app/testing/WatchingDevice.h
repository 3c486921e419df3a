/*
 * Each override hands its call on to the wrapped device with the arguments unchanged, so the image
 * comes out as it would without the watcher. Text and picture draws also leave a record, which a
 * test reads back through the two query methods or the public containers. The records stay
 * readable after a frame ends, until the next one begins.
 */
#pragma once
// Test support: a graphics device that draws through another (the offscreen canvas) and keeps the
// texts it was asked to draw since the frame began, and the file names of the pictures it drew.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/GraphicsDevice.h"

namespace Dwimbles::Testing {

class WatchingDevice final : public Engine::GraphicsDevice {
 public:
  explicit WatchingDevice(Engine::GraphicsDevice& inner) : inner_(inner) {}
  // In draw order with repeats kept, which the word-by-word search depends on.
  std::vector<std::string> texts;
  // Bare file names, each once: "art/ui/star.png" is kept as "star.png", so same-named files in
  // different folders count as one.
  std::set<std::string> pictures;

  Engine::Vector2 ScreenSize() const override { return inner_.ScreenSize(); }
  void BeginFrame(Engine::Color background) override {
    texts.clear();
    pictures.clear();
    inner_.BeginFrame(background);
  }
  void EndFrame() override { inner_.EndFrame(); }
  void FillRect(const Engine::Rect& r, Engine::Color c, float radius, float rotation, Engine::Vector2 pivot) override {
    inner_.FillRect(r, c, radius, rotation, pivot);
  }
  void StrokeRect(const Engine::Rect& r, Engine::Color c, float thickness, float radius) override {
    inner_.StrokeRect(r, c, thickness, radius);
  }
  void FillCircle(Engine::Vector2 centre, float radius, Engine::Color c) override { inner_.FillCircle(centre, radius, c); }
  bool DrawPicture(const std::string& file, const Engine::Rect& r, const Engine::Rect& uv, Engine::Color tint,
                   float rotation, Engine::Vector2 pivot, bool flipX, bool flipY) override {
    return Seen(file, inner_.DrawPicture(file, r, uv, tint, rotation, pivot, flipX, flipY));
  }
  bool DrawPictureSliced(const std::string& file, const Engine::Rect& r, const Engine::Rect& uv,
                         const Engine::PictureBorder& border, float k, Engine::Color tint, float rotation,
                         Engine::Vector2 pivot) override {
    return Seen(file, inner_.DrawPictureSliced(file, r, uv, border, k, tint, rotation, pivot));
  }
  std::optional<Engine::Vector2> PictureSize(const std::string& file) override { return inner_.PictureSize(file); }
  void DrawText(std::string_view utf8, Engine::Vector2 topLeft, const Engine::FontStyle& style, Engine::Color c) override {
    // Noted whether or not it ends up visible, for instance under a clip; measuring a text leaves
    // no note.
    texts.emplace_back(utf8);
    inner_.DrawText(utf8, topLeft, style, c);
  }
  Engine::Vector2 MeasureText(std::string_view utf8, const Engine::FontStyle& style) override {
    return inner_.MeasureText(utf8, style);
  }
  void PushClip(const Engine::Rect& r) override { inner_.PushClip(r); }
  void PopClip() override { inner_.PopClip(); }
  bool SaveScreenshot(const std::string& png) override { return inner_.SaveScreenshot(png); }

  // Matches one whole draw call: "Play" is not found in a drawn "Play now".
  bool Drew(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
  // A text laid out over several lines comes word by word: its words one after another.
  bool DrewWords(const std::string& text) const {
    std::vector<std::string> words;
    std::istringstream split(text);
    for (std::string word; split >> word;) words.push_back(word);
    // The words must be neighbouring entries: "Play now" matches "Play", "now" but not "Play",
    // "it", "now". A blank text has no words and matches once anything was drawn.
    return std::search(texts.begin(), texts.end(), words.begin(), words.end()) != texts.end();
  }

 private:
  // Passes the inner device's answer through, noting the picture only when that device reports it
  // drawn.
  bool Seen(const std::string& file, bool drawn) {
    if (drawn) pictures.insert(std::filesystem::path(file).filename().string());
    return drawn;
  }

  // Held by reference, so the wrapped device must outlive this one.
  Engine::GraphicsDevice& inner_;
};

}  // namespace Dwimbles::Testing
