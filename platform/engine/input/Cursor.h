#pragma once
// Whether the game wants the pointer shown over its window.
namespace Engine {

class Cursor {
 public:
  static bool visible;
};

}  // namespace Engine
