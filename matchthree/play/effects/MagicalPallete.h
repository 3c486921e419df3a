#pragma once
// The palette blocker's view: one slot per colour still open. Each matching colour cleared next to
// it paints its slot out; the palette breaks once no colour is left.
#include <cstdint>
#include <string>
#include <vector>

#include "matchthree/board/blocks/ITileViewBlockers.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchBaseBlock;
struct PuzzlePiece;

class MagicalPallete : public Engine::MonoBehaviour, public IMagicalPallete {
 public:
  struct PalletColor {
    std::string label;  // the colour's name
    std::string sprite;
    std::string desc;
  };

  std::vector<Engine::Ref<Engine::GameObject>> colorSlots;
  std::vector<PalletColor> palletColors;
  Engine::Ref<MatchBaseBlock> block;
  Engine::Ref<Engine::GameObject> brushObject;
  Engine::Ref<Engine::Animator> brushAnimator;
  std::vector<EColorType> availableColors;
  std::vector<Engine::Ref<Engine::GameObject>> availableSlots;
  EColorType finalColor = EColorType::None;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MagicalPallete>(*this); }

  // The palette on the block's tile view; none when the view carries none.
  static MagicalPallete* Of(const MatchBaseBlock& owner);
  // The same, added to the view with the block's colours open when the view has none yet.
  static MagicalPallete* Ensure(MatchBaseBlock& owner);

  // Opens a slot for each child colour of the piece that is not None.
  void OpenSlots(const PuzzlePiece& piece);
  // Paints the colour out when it is open; the number of colours still open.
  int32_t FindColor(EColorType color);
  // Paints the first open colour out; 0 when none was open.
  int32_t RemoveRandomColor() override;

 protected:
  void Start() override;

 private:
  void PaintSlot(Engine::GameObject* slot, EColorType color);
  bool opened_ = false;
};

}  // namespace Harrowind::TQV::MatchThree
