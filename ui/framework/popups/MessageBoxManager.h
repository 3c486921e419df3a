#pragma once
// The list of message boxes that exist, in creation order, kept across scene changes so that code
// can find a box by one of its argument values.
#include <string>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"

class MessageBox;

namespace Harrowind::TQV {

class MessageBoxManager : public Utilities::SingletonMono<MessageBoxManager> {
 public:
  std::vector<Engine::Ref<MessageBox>> lstMessageBox;

  // Creates the list's object when there is none; always true.
  static bool Add(MessageBox* box);
  // False when there is no list or the box is not in it.
  static bool Remove(MessageBox* box);
  // The first box whose bundle holds the text value under the key.
  MessageBox* Find(const std::string& key, const std::string& value) const;

 protected:
  void Awake() override;
};

}  // namespace Harrowind::TQV
