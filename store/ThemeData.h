#pragma once
// The sale themes: each featured sale names a theme that gives it its own popup, store tile and
// menu countdown. The start-up publishes the game's asset as ThemeData::Instance(); a lookup by id
// keeps the first theme of each id.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Harrowind::TQV {

class ThemeData {
 public:
  struct ThemeContents {
    std::string id;
    std::string popup;      // popup class (FeatureSalePopup)
    std::string storeView;  // tile template (StorePackFeatureSale)
    std::string timerView;  // menu countdown template (FeatureSaleTimer)
  };

  static std::shared_ptr<ThemeData>& Instance();
  // The game's own themes.
  static std::shared_ptr<ThemeData> LoadBuiltIn();

  std::vector<ThemeContents> Themes;

  // Nothing for an id no theme has.
  const ThemeContents* GetTheme(const std::string& themeId);

 private:
  std::map<std::string, const ThemeContents*> themeMap;
  bool built_ = false;
};

}  // namespace Harrowind::TQV
