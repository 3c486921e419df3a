#pragma once
// The tagged timing scope of the start-up steps, the remote-content size query and the local save
// and load ("Save", "Load"). It reports nothing: it only marks where a timed section begins and
// ends.
#include <string>
#include <utility>

#include "foundation/core/Tracer.h"

class TracerWrapper : public Harrowind::module::util::Tracer {
 public:
  explicit TracerWrapper(std::string tag) : tagString(std::move(tag)) {}

  const std::string tagString;
  const bool isRealtime = true;
};
