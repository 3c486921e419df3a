#include "tools/gallery/GalleryReading.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tools/gallery/GalleryChecks.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningResources.h"

namespace Dwimbles::Gallery {

namespace {

// A picture over this share of the screen is a backdrop, not a frame.
constexpr float kBackdropShare = 0.4f;
// The share of a picture's width and height at each edge that may be see-through.
constexpr float kEdgeShare = 0.1f;
constexpr int kDaysInAYear = 365;
constexpr int kWeeksInAYear = 52;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The words as the player reads them: rich-text tags left out, blanks at the ends trimmed.
std::string Plain(const std::string& text) {
  std::string out;
  bool tag = false;
  for (char c : text) {
    if (c == '<') tag = true;
    if (!tag) out += c == '\n' ? ' ' : c;
    if (c == '>') tag = false;
  }
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!out.empty() && blank(out.back())) out.pop_back();
  size_t start = 0;
  while (start < out.size() && blank(out[start])) ++start;
  return out.substr(start);
}

std::string ParentOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `a` lies inside the object `b` is drawn on.
bool Under(const SeenGraphic& a, const SeenGraphic& b) {
  return a.line.size() > b.line.size() && std::equal(b.line.begin(), b.line.end(), a.line.begin());
}
bool ParentIs(const SeenGraphic& child, const SeenGraphic& parent) {
  return child.line.size() == parent.line.size() + 1 && Under(child, parent);
}
bool Siblings(const SeenGraphic& a, const SeenGraphic& b) {
  return a.line.size() == b.line.size() && a.line.size() >= 2 && std::equal(a.line.begin(), a.line.end() - 1, b.line.begin());
}
bool SameRoot(const SeenGraphic& a, const SeenGraphic& b) { return !a.line.empty() && !b.line.empty() && a.line[0] == b.line[0]; }

bool Within(const Engine::Rect& inner, const Engine::Rect& outer) {
  return inner.xMin() >= outer.xMin() - kTolerance && inner.xMax() <= outer.xMax() + kTolerance &&
         inner.yMin() >= outer.yMin() - kTolerance && inner.yMax() <= outer.yMax() + kTolerance;
}
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > kTolerance && h > kTolerance;
}
float Area(const Engine::Rect& r) { return std::abs(r.width * r.height); }
Engine::Rect Inset(const Engine::Rect& r, float share) {
  return Engine::Rect::MinMaxRect(r.xMin() + share * r.width, r.yMin() + share * r.height, r.xMax() - share * r.width,
                                  r.yMax() - share * r.height);
}
Engine::Rect Clipped(const Engine::Rect& r, const Engine::Rect& clip) {
  const float x0 = std::max(r.xMin(), clip.xMin()), y0 = std::max(r.yMin(), clip.yMin());
  return Engine::Rect::MinMaxRect(x0, y0, std::max(x0, std::min(r.xMax(), clip.xMax())), std::max(y0, std::min(r.yMax(), clip.yMax())));
}

std::string Shown(const SeenGraphic& g) {
  if (!g.isText) return g.path + (g.sprite.empty() ? std::string() : " (" + g.sprite + ")");
  return g.path + " \"" + Plain(g.text).substr(0, 40) + "\"";
}

// Effects drawn with see-through edges: they cover nothing and hold nothing of their own.
bool SeeThrough(const std::string& sprite) {
  const std::string s = System::String::ToLowerInvariant(sprite);
  for (const char* word : {"glow", "burst", "shine", "sparkle", "firework", "fx", "ray", "light", "shadow", "confetti"})
    if (Contains(s, word)) return true;
  return false;
}

// The places a reward or a prize is shown in.
bool RewardFrame(const SeenGraphic& g) {
  if (g.isText || g.sprite.empty()) return false;
  const std::string s = System::String::ToLowerInvariant(g.sprite);
  return Contains(s, "reward_slot") || Contains(s, "reward_frame") || Contains(s, "prize_frame") ||
         Contains(s, "reward_burst") || Contains(s, "reward_glow");
}

bool Placeholder(const std::string& plain) {
  static const std::regex placeholder(R"(\?+|#\d+)");
  return plain.empty() || std::regex_match(plain, placeholder);
}

std::optional<long> Number(const std::string& plain) {
  if (plain.empty() || plain.size() > 9 || !std::all_of(plain.begin(), plain.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return std::stol(plain);
}

class Reader {
 public:
  Reader(const SeenScreen& screen, const Wording& wording) : screen_(screen), wording_(wording) {
    for (size_t i = 0; i < screen.graphics.size(); ++i) {
      const SeenGraphic& g = screen.graphics[i];
      if (g.alpha < kVisible || Area(g.box) < 1.0f) continue;
      if (g.isText && Plain(g.text).empty()) continue;
      all_.push_back(i);
      if (i >= screen.firstSeen) seen_.push_back(i);
    }
    const Engine::Rect full{0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
    screenArea_ = std::max(Area(full), 1.0f);
  }

  std::vector<std::string> Faults() {
    Covered();
    OutOfFrame();
    EmptyFrames();
    EmptyLists();
    Counts();
    DeveloperTexts();
    Dialogs();
    Seasons();
    Countdowns();
    return faults_;
  }

 private:
  const SeenGraphic& G(size_t i) const { return screen_.graphics[i]; }
  bool Backdrop(const SeenGraphic& g) const { return Area(g.box) >= kBackdropShare * screenArea_; }

  void Covered() {
    for (size_t i : all_) {
      const SeenGraphic& text = G(i);
      if (!text.isText) continue;
      const bool seen = i >= screen_.firstSeen;
      const auto covers = [&](size_t j) {
        const SeenGraphic& over = G(j);
        return j > i && !over.isText && !over.list && over.alpha >= kOpaque && !SeeThrough(over.sprite) && !Under(over, text) &&
               // A line drawn through a text (a struck price) hides none of it.
               over.box.height > 0.3f * text.ink.height && over.box.width > 0.3f * text.ink.width;
      };
      // Held whole, it is simply hidden (a panel over what lies behind it).
      if (std::any_of(seen_.begin(), seen_.end(), [&](size_t j) { return covers(j) && Within(text.ink, G(j).box); })) continue;
      for (size_t j : seen_) {
        // Another window over this one (a coin on its way) passes, but for the currency header a
        // popup brings along over what lies below it, dimmed or not; a picture's edges are mostly
        // see-through (a round wheel in its square), a box stretched by its border's are not.
        const bool header = Contains(System::String::ToLowerInvariant(G(j).path), "header") && !Contains(System::String::ToLowerInvariant(text.path), "header");
        // A dialog box drawn over a screen the player still reads (a tutorial's over the board's
        // goals) hides what it lies on, whichever canvas it comes from.
        const bool dialog = Contains(System::String::ToLowerInvariant(G(j).sprite), "dialog");
        const float edge = G(j).sliced ? 0.0f : kEdgeShare;
        if (!covers(j) || !(header || (seen && (dialog || SameRoot(text, G(j))))) || !Overlap(text.ink, Inset(G(j).box, edge))) continue;
        faults_.push_back("text " + Shown(text) + " is partly covered by " + Shown(G(j)));
        break;
      }
    }
  }

  void OutOfFrame() {
    for (size_t i : seen_) {
      const SeenGraphic& text = G(i);
      if (!text.isText) continue;
      for (size_t j : seen_) {
        if (j >= i) break;
        const SeenGraphic& frame = G(j);
        if (frame.isText || !ParentIs(text, frame) || frame.sprite.empty() || SeeThrough(frame.sprite) || Backdrop(frame)) continue;
        // A bar's numbers stand at its ends and over its marker.
        if (Contains(System::String::ToLowerInvariant(frame.sprite), "bar")) break;
        // Sideways: a label may hang below its slot by design, never past its ends. On a ribbon or a
        // button face the words keep off its rim too (two squeezed lines touch it).
        const std::string sprite = System::String::ToLowerInvariant(frame.sprite);
        const bool band = Contains(sprite, "banner") || Contains(sprite, "ribbon") || Contains(sprite, "button");
        const float rim = band ? kEdgeShare * frame.box.height : 0.0f;
        if (text.ink.xMin() < frame.box.xMin() - kTolerance || text.ink.xMax() > frame.box.xMax() + kTolerance ||
            (band && (text.ink.yMin() < frame.box.yMin() + rim - kTolerance || text.ink.yMax() > frame.box.yMax() - rim + kTolerance)))
          faults_.push_back("text " + Shown(text) + " runs out of " + Shown(frame));
        break;
      }
    }
  }

  void EmptyFrames() {
    for (size_t i : seen_) {
      const SeenGraphic& frame = G(i);
      const std::string sprite = System::String::ToLowerInvariant(frame.sprite);
      // A button's face carries its words or icon; an icon button is its own picture.
      const bool face = frame.button && Contains(sprite, "button") && !Contains(sprite, "info") && !Contains(sprite, "close") &&
                        !Contains(sprite, "plus");
      // A glow or burst as big as a backdrop still lights a prize; a slot or face holds what lies
      // within it.
      const bool light = SeeThrough(frame.sprite);
      if (!(RewardFrame(frame) || face) || (Backdrop(frame) && !light) || Contains(System::String::ToLowerInvariant(NameOf(frame.path)), "effect")) continue;
      bool held = false;
      for (size_t k : seen_) {
        const SeenGraphic& in = G(k);
        if (k == i || in.list || Under(frame, in) || Area(in.box) > Area(frame.box) + 1.0f) continue;
        if (!frame.box.Contains(in.box.center())) continue;
        if (in.isText ? Placeholder(Plain(in.text)) : (RewardFrame(in) || SeeThrough(in.sprite))) continue;
        // What is drawn under a frame is in it only when it is the frame's own.
        if (k < i && !Siblings(in, frame) && !Under(in, frame)) continue;
        held = true;
        break;
      }
      if (!held) faults_.push_back((face ? "button " : "frame ") + Shown(frame) + " has nothing in it");
    }
  }

  // The picture beside a text in its parent: what the number counts.
  std::optional<std::string> IconBeside(const SeenGraphic& text, const std::vector<size_t>& among) const {
    for (size_t j : among) {
      const SeenGraphic& g = G(j);
      if (!g.isText && !g.sprite.empty() && Siblings(g, text) && !SeeThrough(g.sprite) && !RewardFrame(g))
        return g.sprite;
    }
    return std::nullopt;
  }

  void Counts() {
    // One goal shown twice (the board's header under a popup, the popup) with two numbers.
    std::map<std::string, std::vector<std::pair<long, std::string>>> goals;
    for (size_t i : all_) {
      const SeenGraphic& text = G(i);
      const std::string where = System::String::ToLowerInvariant(ParentOf(text.path));
      if (!text.isText || !(Contains(where, "goal") || Contains(where, "target"))) continue;
      const std::optional<long> n = Number(Plain(text.text));
      const std::optional<std::string> icon = n ? IconBeside(text, all_) : std::nullopt;
      if (icon) goals[*icon].push_back({*n, text.path});
    }
    for (const auto& [icon, counts] : goals) {
      for (const auto& [n, path] : counts) {
        if (n == counts.front().first) continue;
        faults_.push_back("goal " + icon + " counts " + std::to_string(counts.front().first) + " at " + counts.front().second +
                          " but " + std::to_string(n) + " at " + path);
        break;
      }
    }
    // The stars just earned, drawn one by one, and the number beside a star on the same screen.
    std::map<std::vector<size_t>, std::pair<int, std::string>> rows;
    for (size_t i : seen_) {
      const SeenGraphic& g = G(i);
      if (g.isText || !Contains(System::String::ToLowerInvariant(g.sprite), "star") || !std::regex_match(NameOf(g.path), std::regex(R"(Star\d+)"))) continue;
      auto& [count, where] = rows[std::vector<size_t>(g.line.begin(), g.line.end() - 1)];
      ++count;
      where = ParentOf(g.path);
    }
    for (const auto& [line, row] : rows) {
      const auto& [stars, rowPath] = row;
      if (stars < 2) continue;
      for (size_t i : seen_) {
        const SeenGraphic& text = G(i);
        const std::optional<long> n = text.isText ? Number(Plain(text.text)) : std::nullopt;
        const std::optional<std::string> icon = n ? IconBeside(text, seen_) : std::nullopt;
        if (!icon || !Contains(System::String::ToLowerInvariant(*icon), "star") || *n == stars || DialogOf(text.path) != DialogOf(rowPath)) continue;
        faults_.push_back("stars: " + std::to_string(stars) + " drawn at " + rowPath + " but " + Shown(text) + " beside a star");
      }
    }
  }

  void DeveloperTexts() {
    static const std::regex key(R"(id_[a-z0-9_]+)", std::regex::icase);
    static const std::regex camel(R"([A-Z][a-z]+([A-Z][a-z0-9]+)+)");
    static const std::regex hexSuffix(R"(.*[A-Za-z]_[0-9a-f]{4,})");
    static const std::regex build(R"(.*\d+\.\d+(\.\d+)*[^ ]*\(\d*\).*)");
    static const std::regex fraction(R"(\d+ ?/ ?\d+)");
    static const std::regex leadingZero(R"(0\d+)");
    // Texts the game gives in that very form: the streak's "Wins = 4", the default player name of
    // five characters of the account's id, the loading screen's step count, a sticker's number.
    static const std::regex streakTotal(R"([^=]+ = \d+)");
    static const std::regex defaultName(R"(Dodididu_[0-9A-Za-z]{5})");
    static const std::regex stickerNumber(R"(#\d+)");
    for (size_t i : seen_) {
      const SeenGraphic& text = G(i);
      if (!text.isText) continue;
      const std::string plain = Plain(text.text);
      const std::string name = System::String::ToLowerInvariant(NameOf(text.path));
      const std::string path = System::String::ToLowerInvariant(text.path);
      if ((Contains(path, "streak") && std::regex_match(plain, streakTotal)) || std::regex_match(plain, defaultName) ||
          (Contains(path, "loadingscreen") && std::regex_match(plain, fraction)) ||
          (Contains(path, "sticker") && std::regex_match(plain, stickerNumber)))
        continue;
      std::string what;
      const bool keyLike = plain.find_first_of("_.") != std::string::npos && plain.find(' ') == std::string::npos;
      if ((keyLike && wording_.keys.contains(plain)) || std::regex_match(plain, key)) {
        what = "a text key";
      } else if (Contains(plain, "Missing Loc") || Contains(plain, "Loc Text Missing") || plain == "null" || plain == "NaN" ||
                 Contains(plain, "undefined") || Contains(plain, "TODO")) {
        what = "a missing text";
      } else if (Contains(plain, "=")) {
        what = "a debug label";
      } else if (std::regex_match(plain, camel)) {
        what = "an identifier";
      } else if (std::regex_match(plain, hexSuffix)) {
        what = "an identifier";
      } else if (std::regex_match(plain, build) && !Contains(name, "version") && !Contains(name, "account") && !Contains(name, "build")) {
        what = "a build number";
      } else if (std::regex_match(plain, fraction) && !OnPicture(i) && !Contains(System::String::ToLowerInvariant(text.path), "page")) {
        what = "a bare counter";
      } else if (Placeholder(plain) && !Contains(name, "question")) {
        what = "a placeholder";
      } else if (std::regex_match(plain, leadingZero)) {
        what = "a number with a leading zero";
      }
      if (!what.empty()) faults_.push_back("text " + Shown(text) + " is " + what);
    }
  }

  // A picture under the text holds it (a bar, a badge), not a backdrop.
  bool OnPicture(size_t i) const {
    for (size_t j : seen_) {
      if (j >= i) break;
      const SeenGraphic& g = G(j);
      if (!g.isText && !g.list && !g.sprite.empty() && !Backdrop(g) && g.box.Contains(G(i).ink.center())) return true;
    }
    return false;
  }

  // The dialog a graphic belongs to: the popup it is in, or the frame of a dialog drawn on its own.
  static std::string DialogOf(const std::string& path) {
    const size_t popups = path.find("/Popups/");
    if (popups != std::string::npos) {
      const size_t end = path.find('/', popups + 8);
      return end == std::string::npos ? path : path.substr(0, end);
    }
    return std::string();
  }

  void EmptyLists() {
    for (size_t i : all_) {
      const SeenGraphic& list = G(i);
      if (!list.list) continue;
      // A list is seen when its window is: the picture it lies on drawn above the veil. What was
      // drawn before that picture lies under it.
      std::optional<size_t> window;
      for (size_t j : seen_)
        if (!G(j).list && Under(list, G(j))) window = j;
      if (!window) continue;
      // Its rows, or what stands in their place (a prompt to connect, a line saying it is empty).
      const auto row = [&](size_t j) {
        const SeenGraphic& g = G(j);
        return j > *window && !g.list && list.box.Contains(g.box.center()) && !(g.isText && Placeholder(Plain(g.text)));
      };
      if (std::none_of(seen_.begin(), seen_.end(), row)) faults_.push_back("list " + list.path + " shows nothing");
    }
  }

  void Dialogs() {
    std::vector<std::string> dialogs;
    for (size_t i : seen_) {
      const SeenGraphic& g = G(i);
      std::string dialog = DialogOf(g.path);
      if (dialog.empty() && !g.isText && Contains(System::String::ToLowerInvariant(g.sprite), "dialog")) dialog = ParentOf(g.path);
      if (!dialog.empty() && std::find(dialogs.begin(), dialogs.end(), dialog) == dialogs.end()) dialogs.push_back(dialog);
    }
    if (dialogs.size() < 2) return;
    std::string names;
    for (const std::string& d : dialogs) names += (names.empty() ? "" : ", ") + d;
    faults_.push_back(std::to_string(dialogs.size()) + " dialogs at once: " + names);
  }

  void Seasons() {
    static const std::vector<std::pair<const char*, const char*>> words{
        {"christmas", "christmas"}, {"xmas", "christmas"}, {"valentine", "valentines"}, {"halloween", "halloween"},
        {"easter", "easter"},       {"summer", "summer"},  {"spring", "spring"},        {"autumn", "autumn"}};
    std::set<std::string> pictured;
    for (size_t i : seen_) {
      const SeenGraphic& g = G(i);
      const std::string names = System::String::ToLowerInvariant(g.path + " " + g.sprite);
      for (const auto& [word, season] : words)
        if (Contains(names, word)) pictured.insert(season);
    }
    if (pictured.empty()) return;
    for (size_t i : seen_) {
      const SeenGraphic& text = G(i);
      if (!text.isText) continue;
      const std::string plain = System::String::ToLowerInvariant(Plain(text.text));
      for (const auto& [season, title] : wording_.themed) {
        if (plain != System::String::ToLowerInvariant(title) || pictured.contains(season)) continue;
        std::string others;
        for (const std::string& p : pictured) others += (others.empty() ? "" : ", ") + p;
        faults_.push_back("text " + Shown(text) + " names " + season + " on a screen of " + others);
        break;
      }
    }
  }

  // The largest count written in one of the formats ("{0}d") in the text.
  static long Largest(const std::string& plain, const std::vector<std::string>& formats) {
    long largest = -1;
    for (const std::string& format : formats) {
      const size_t at = format.find("{0}");
      if (at == std::string::npos) continue;
      const std::string unit = format.substr(at + 3);
      if (unit.empty()) continue;
      for (size_t p = 0; p < plain.size();) {
        if (!std::isdigit(static_cast<unsigned char>(plain[p]))) {
          ++p;
          continue;
        }
        // A count starts a word: the digits inside a name ("Dodididu_3f400d") are none.
        const bool wordStarts = p == 0 || !(std::isalnum(static_cast<unsigned char>(plain[p - 1])) || plain[p - 1] == '_');
        size_t end = p;
        while (end < plain.size() && std::isdigit(static_cast<unsigned char>(plain[end]))) ++end;
        const bool unitFollows = plain.compare(end, unit.size(), unit) == 0;
        const size_t after = end + unit.size();
        const bool wordEnds = after >= plain.size() || !std::isalpha(static_cast<unsigned char>(plain[after]));
        if (wordStarts && unitFollows && wordEnds && end - p <= 9) largest = std::max(largest, std::stol(plain.substr(p, end - p)));
        p = end;
      }
    }
    return largest;
  }

  void Countdowns() {
    for (size_t i : seen_) {
      const SeenGraphic& text = G(i);
      if (!text.isText) continue;
      const std::string plain = Plain(text.text);
      if (Largest(plain, wording_.dayFormats) > kDaysInAYear || Largest(plain, wording_.weekFormats) > kWeeksInAYear)
        faults_.push_back("text " + Shown(text) + " counts down more than a year");
    }
  }

  const SeenScreen& screen_;
  const Wording& wording_;
  std::vector<size_t> all_, seen_;
  float screenArea_ = 1.0f;
  std::vector<std::string> faults_;
};

}  // namespace

SeenScreen SeeDrawn(const std::vector<Engine::DrawnGraphic>& drawn) {
  SeenScreen screen;
  const Engine::Rect full{0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  for (const Engine::DrawnGraphic& d : drawn) {
    const Engine::RectTransform* rt = d.graphic->rectTransform();
    if (rt == nullptr) continue;
    SeenGraphic g;
    g.path = PathOf(d.graphic->gameObject());
    for (const Engine::Transform* t = d.graphic->transform(); t != nullptr; t = t->parent())
      g.line.insert(g.line.begin(), reinterpret_cast<size_t>(t->gameObject()));
    g.box = Engine::RectTransformUtility::ScreenRect(rt, d.camera);
    g.ink = g.box;
    g.alpha = d.alpha * d.graphic->color.a;
    const auto* button = d.graphic->gameObject()->GetComponent<Engine::Button>();
    g.button = button != nullptr && button->isActiveAndEnabled();
    if (const auto* text = dynamic_cast<const Engine::Text*>(d.graphic)) {
      g.isText = true;
      g.text = text->text;
      const Engine::Rect inner = text->inkRect(), local = rt->rect();
      const float sx = local.width != 0.0f ? g.box.width / local.width : 1.0f;
      const float sy = local.height != 0.0f ? g.box.height / local.height : 1.0f;
      g.ink = Engine::Rect::MinMaxRect(g.box.xMin() + (inner.xMin() - local.xMin()) * sx, g.box.yMin() + (inner.yMin() - local.yMin()) * sy,
                                       g.box.xMin() + (inner.xMax() - local.xMin()) * sx, g.box.yMin() + (inner.yMax() - local.yMin()) * sy);
      // Wholly off the screen (a part slid away) it is not seen at all.
      if (!g.ink.Overlaps(full)) g.alpha = 0.0f;
      if (d.clip) g.ink = Clipped(g.ink, *d.clip);
      if (Area(g.ink) < 1.0f) g.alpha = 0.0f;
    } else if (const auto* image = dynamic_cast<const Engine::Image*>(d.graphic)) {
      if (image->sprite) g.sprite = image->sprite->name;
      g.sliced = image->type == Engine::Image::Type::Sliced;
      if (g.alpha >= kVeil && Within(full, g.box)) screen.firstSeen = screen.graphics.size() + 1;
    } else {
      // Masks and veils of other kinds are neither read nor frames.
      continue;
    }
    // Only what a mask lets through is seen (a list's rows scrolled away are not).
    if (d.clip) g.box = Clipped(g.box, *d.clip);
    screen.graphics.push_back(std::move(g));
  }
  for (const Engine::ScrollRect* scroll : Engine::Object::FindObjectsOfType<Engine::ScrollRect>()) {
    if (!scroll->isActiveAndEnabled()) continue;
    const Engine::RectTransform* viewport =
        scroll->viewport ? scroll->viewport.get() : dynamic_cast<const Engine::RectTransform*>(scroll->transform());
    if (viewport == nullptr) continue;
    SeenGraphic g;
    g.list = true;
    g.path = PathOf(scroll->gameObject());
    for (const Engine::Transform* t = scroll->transform(); t != nullptr; t = t->parent())
      g.line.insert(g.line.begin(), reinterpret_cast<size_t>(t->gameObject()));
    // Through the camera of what is drawn in its window.
    const Engine::CameraView* camera = nullptr;
    for (const Engine::DrawnGraphic& d : drawn)
      if (d.graphic->transform()->IsChildOf(scroll->transform())) camera = d.camera;
    g.box = g.ink = Engine::RectTransformUtility::ScreenRect(viewport, camera);
    screen.graphics.push_back(std::move(g));
  }
  return screen;
}

Wording WordingOf(const std::string& languageName) {
  using Harrowind::TQV::Localizationdata;
  Wording wording;
  const std::optional<std::string> json = Harrowind::TQV::TuningResources::LoadText("TextFiles/Localizationdata");
  std::vector<Localizationdata::Data> table;
  if (!json || !System::TryFromJsonText(*json, table)) return wording;
  const Localizationdata::Languages language = Localizationdata::ConvertToLanguage(languageName);
  static const std::vector<std::pair<const char*, const char*>> seasons{
      {"christmas", "christmas"}, {"valentine", "valentines"}, {"halloween", "halloween"}, {"easter", "easter"},
      {"summer", "summer"},       {"spring", "spring"},        {"autumn", "autumn"}};
  for (const Localizationdata::Data& row : table) {
    wording.keys.insert(row.id);
    // The English text stands in where a language has none, and is read beside it.
    std::vector<std::string> texts{row.English};
    if (!row.TextOf(language).empty() && row.TextOf(language) != row.English) texts.push_back(row.TextOf(language));
    const std::string id = System::String::ToLowerInvariant(row.id);
    for (const std::string& text : texts) {
      // Titles only: a description may name the season it is not about.
      if (!Contains(id, "_desc") && !Contains(id, "_note"))
        for (const auto& [word, season] : seasons)
          if (Contains(id, word)) wording.themed.push_back({season, text});
      if (row.id == "id_timer_3" || row.id == "id_timer_4" || row.id == "id_timer_14") wording.dayFormats.push_back(text);
      if (row.id == "id_timer_1" || row.id == "id_timer_2" || row.id == "id_timer_13") wording.weekFormats.push_back(text);
    }
  }
  return wording;
}

std::vector<std::string> ReadingFaults(const SeenScreen& screen, const Wording& wording) {
  return Reader(screen, wording).Faults();
}

}  // namespace Dwimbles::Gallery
