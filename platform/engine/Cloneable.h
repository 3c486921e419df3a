#pragma once
// The usual Clone for a component class, a copy of the whole object for Instantiate: derive from
// Cloneable<Self, Base> in place of Base.
#include <memory>

#include "platform/engine/Component.h"

namespace Engine {

template <class Self, class Base>
class Cloneable : public Base {
 public:
  using Base::Base;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace Engine
