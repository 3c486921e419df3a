#pragma once
// The debug windows over a running level, drawn immediate-mode while the component is on and the
// game runs in level-design mode or in debug mode: a read-out window of the level controller's and
// the board's state with a few debug actions, and a panel window with the coin reward, the new-tile
// drops, a reserved block, the objectives and the difficulty assistance. Both windows are dragged
// by their whole face and stay where they are dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class MatchThreeGame;

class MatchThreeGameDebugMenu : public Engine::MonoBehaviour {
 public:
  enum class DebugMenu : int32_t { None = 0, Rewards = 1, Drops = 2, Reserve = 3, Objectives = 4, DA = 5 };

  // A button that opens a list; a choice counts on the one pass it is made in (closed).
  class GUIDropDown {
   public:
    GUIDropDown(Engine::Rect rect, std::vector<std::string> items) : dropDownRect(rect), list(std::move(items)) {}
    int32_t indexNumber = 0;
    bool show = false;
    bool closed = true;
    Engine::Vector2 scrollViewVector;
    Engine::Rect dropDownRect;
    std::vector<std::string> list;

    const std::string& Selected() const;
    bool Draw();
  };

  static constexpr float elementWidth = 65.0f;
  static constexpr float windowWidth = 180.0f;

  Engine::Ref<MatchThreeGame> game;
  int32_t maxCollect = 0;
  std::map<DebugMenu, std::function<void()>> listMenuFunc;
  Engine::Rect winDebugWidget{0.0f, 0.0f, windowWidth, 0.0f};
  Engine::Rect winDebugPanel{200.0f, 0.0f, 250.0f, 30.0f};
  DebugMenu devMode = DebugMenu::None;
  std::unique_ptr<GUIDropDown> dropDownPowerUps;
  std::unique_ptr<GUIDropDown> dropDownReservePos;
  // On when made, for the level editor's test scene; otherwise only in a debug run.
  bool startsOn = false;

  MatchThreeBoard* board() const;
  // The interface pass: both windows, or nothing before the level has loaded.
  void OnGUI();
  void DebugMode();
  void DebugPanel();
  void PanelReward();
  void PanelDrops();
  void PanelReservePos();
  void PanelObjectives();
  void PanelDifficultyAssist();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool ReadOutsOn() const;
  bool registered_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
