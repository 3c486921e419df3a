#pragma once
// The banner of the HUD that cheers a long chain of matches with a phrase, and plays the
// end-of-round phrase when the win animation starts; level play waits for it to finish before the
// celebration goes on. Each phrase is a trigger of its animator; the phrases 0 to 5 also show their
// own object. The animator's states tagged "playing" and "finished" tell how far it has come.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"

namespace Harrowind::TQV::MatchThree {

class ChainBanner : public Engine::Cloneable<ChainBanner, Engine::MonoBehaviour> {
 public:
  enum class EBannerState : int32_t { None = 0, Requested = 1, Playing = 2 };
  struct Chunk {
    EBannerPhrases phrase = EBannerPhrases::None;
    Engine::Ref<Engine::GameObject> go;
  };

  // Indexed by phrase, 0 to 7.
  std::array<std::string, 8> PhraseTriggers = {"Phrase0", "Phrase1", "Phrase2", "Phrase3",
                                               "Phrase4", "Phrase5", "EndRound", "Stalemate"};
  Engine::Ref<Engine::Animator> bannerAnimation;
  std::vector<Chunk> Phrases;


  // Phrases 0 to 7; nothing without an animator.
  void PlayPhrase(EBannerPhrases phrase);
  // Phrases 0 to 5: hides every phrase object and shows the first one of the phrase.
  void Toggle(int32_t id);
  // No phrase requested or playing; also when the animator cannot play.
  bool IsFinished() const { return bannerState == EBannerState::None || !CanPlay(); }
  EBannerState BannerState() const { return bannerState; }
  void SetBannerState(EBannerState state) { bannerState = state; }

 protected:
  void Update() override;

 private:
  // An animator that cannot play (missing, inactive or disabled) counts as missing, so that a
  // hidden banner never holds the level up.
  bool CanPlay() const;
  EBannerState bannerState = EBannerState::None;
};

}  // namespace Harrowind::TQV::MatchThree
