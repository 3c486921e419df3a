#pragma once
// The base of the match logics that the match-logic handler runs in every match check. Each logic
// overrides one CheckMatch form and answers whether it found something and queued clears for it.
#include <functional>

#include "matchthree/board/matching/PowerMove.h"

namespace Harrowind::TQV::MatchThree {

class IMatchBoard;
class MatchLogicHandler;

class BaseMatchLogic {
 public:
  explicit BaseMatchLogic(IMatchBoard& board) : board(&board) {}
  virtual ~BaseMatchLogic() = default;
  BaseMatchLogic(const BaseMatchLogic&) = delete;
  BaseMatchLogic& operator=(const BaseMatchLogic&) = delete;

  void SetHandler(MatchLogicHandler* owner) { handler = owner; }

  virtual void OnReset() = 0;
  virtual bool CheckMatch() { return false; }
  virtual bool CheckMatch(const std::function<void()>& /*callback*/) { return false; }
  virtual bool CheckMatch(const CallbackPowerMoveMatch& /*callback*/) { return false; }

 protected:
  MatchLogicHandler* handler = nullptr;
  IMatchBoard* board;
};

}  // namespace Harrowind::TQV::MatchThree
