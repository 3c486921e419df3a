#pragma once
// The message centre, held by the session hub and kept in the local save as {"m": [messages]}.
// It keeps no messages yet: its save form is the empty list, and any list it reads is dropped.
#include <nlohmann/json.hpp>

class MessageCenterData {
 public:
  nlohmann::ordered_json Save() const { return {{"m", nlohmann::ordered_json::array()}}; }
  void Load(const nlohmann::ordered_json* /*node*/) {}
};
