/*
 * Turns social interactions into messages, holds them in arrival order and writes them to and from
 * JSON. AddMessage splits the comma-separated interaction data, fills the fields its type calls
 * for, and appends the message only if shouldDiscardMessage finds no reason against it. Load
 * appends without that check, so a saved list comes back as it was. Removal also reaches out to
 * the social manager and the hub, both of which may be absent.
 */
#include "session/hub/MessageCenterData.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "session/hub/GameData.h"
#include "session/hub/ISocialManager.h"

namespace {

using Message = MessageCenterData::MessageCenterMessage;
using Type = MessageCenterData::MessageCenterMessageType;

// The interaction data's parts, whole numbers where a number is asked for.
class Parts {
 public:
  explicit Parts(const std::string& data) : parts_(System::String::Split(data, ",")) {}
  bool Has(size_t i) const { return i < parts_.size(); }
  // Throws out_of_range for a missing part, so callers ask Has first.
  const std::string& Text(size_t i) const { return parts_.at(i); }
  // A missing part and one that is not a whole number both give nullopt. Where a part is optional,
  // the caller tells the two apart with Has.
  std::optional<int32_t> Number(size_t i) const {
    int32_t value = 0;
    if (!Has(i) || !System::Number::TryParse(parts_[i], System::NumberStyles::Integer, value)) return std::nullopt;
    return value;
  }

 private:
  std::vector<std::string> parts_;
};

// Compares the sender's id and not the name, which two friends may share.
bool IsSameSender(const Message& a, const Message& b) { return a.type == b.type && a.senderId == b.senderId; }

}  // namespace

nlohmann::ordered_json MessageCenterData::Save() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const Message& message : messages) list.push_back(System::ToJson(message));
  return {{"m", std::move(list)}};
}

void MessageCenterData::Load(const nlohmann::ordered_json* node) {
  if (!node || !node->is_object()) return;
  const auto list = node->find("m");
  if (list == node->end() || !list->is_array()) return;
  for (const auto& element : *list) {
    // Members a message lacks read as 0, false or empty, not as a new message's defaults.
    Message message;
    message.type = Type::RequestLife;
    message.episodeIndex = message.hammerQuantity = message.boosterType = message.boosterQuantity = 0;
    message.lifeQuantity = message.currencyType = message.currencyQuantity = message.clothingType = 0;
    try {
      // Thrown so that an entry of the wrong shape takes the same path as a member that does not
      // read: one warning, then the next entry.
      if (!element.is_object()) throw System::FormatException("a message must be an object");
      System::FromJson(element, message);
    } catch (const std::exception& e) {
      Engine::Debug::LogWarning(std::string("Message centre: a message does not read and is dropped: ") + e.what());
      continue;
    }
    messages.push_back(std::move(message));
  }
}

bool MessageCenterData::AddMessage(const SocialInteraction& interaction) {
  Message message;
  message.senderName = interaction.socialFriend.firstName + " " + interaction.socialFriend.lastName;
  message.senderId = interaction.socialFriend.userId;
  // Keeps the low 32 bits of the age: 4294967303, which is 2^32 + 7, becomes 7.
  message.age = static_cast<int32_t>(interaction.age);
  const Parts parts(interaction.interactionData);
  const auto requestId = [&]() -> bool {
    if (!parts.Has(0)) return false;
    message.facebookAppRequestId = parts.Text(0);
    return true;
  };
  // Writes the episode only when the part reads; the false result makes the case reject the whole
  // interaction.
  const auto episode = [&](size_t i) -> bool {
    const auto value = parts.Number(i);
    if (value) message.episodeIndex = *value;
    return value.has_value();
  };

  // The interaction's numbers are not those of the message type: 1 is an item request and 2 a life
  // gift, while the enumeration lists GiveLife before RequestItem. A plain cast would swap them.
  switch (interaction.interactionType) {
    case 0:
      message.type = Type::RequestLife;
      if (!requestId()) return false;
      break;
    case 1:
      message.type = Type::RequestItem;
      if (!requestId() || !episode(1)) return false;
      break;
    case 2:
      message.type = Type::GiveLife;
      if (!requestId()) return false;
      // The number of lives is optional. Without it the message keeps its default of 1, but a part
      // that is there and does not read rejects the gift.
      if (parts.Has(1)) {
        const auto lives = parts.Number(1);
        if (!lives) return false;
        message.lifeQuantity = *lives;
      }
      break;
    case 3:
      message.type = Type::GiveItem;
      if (!requestId() || !episode(1)) return false;
      // "r,3,5" gives episode 3, five hammers and hammerCSGift true; "r,3" keeps the default
      // single hammer and leaves the flag false.
      if (parts.Has(2)) {
        const auto quantity = parts.Number(2);
        if (!quantity) return false;
        message.hammerQuantity = *quantity;
        message.hammerCSGift = true;
      }
      break;
    case 4:
      message.type = Type::SpawnItem;
      if (!requestId() || !episode(1)) return false;
      break;
    case 5:
      message.type = Type::ReturnItem;
      if (!episode(0)) return false;
      break;
    case 6: {
      message.type = Type::GiveBooster;
      const auto number = parts.Number(0);
      const auto quantity = parts.Number(1);
      // Boosters count from 1 to 12 in the interaction and from 0 in the message, so "12,2" is
      // stored as type 11, quantity 2, while "0,2" and "13,2" are rejected.
      if (!number || !quantity || *number < 1 || *number > 12) return false;
      message.boosterType = *number - 1;
      message.boosterQuantity = *quantity;
      break;
    }
    case 7: {
      message.type = Type::GiveCurrency;
      const auto currency = parts.Number(0);
      const auto amount = parts.Number(1);
      if (!currency || !amount || (*currency != 0 && *currency != 1)) return false;
      message.currencyType = *currency;
      message.currencyQuantity = *amount;
      break;
    }
    case 8: {
      message.type = Type::GiveClothing;
      const auto clothing = parts.Number(0);
      if (!clothing) return false;
      message.clothingType = *clothing;
      break;
    }
    default:
      // An unknown interaction type is still appended, as None with the sender and age filled in,
      // and AddMessage returns true for it.
      message.type = Type::None;
      break;
  }

  // Has to follow the switch, since the check compares the type and episode set there.
  if (shouldDiscardMessage(message)) {
    Engine::Debug::Log("Discarding Message");
    return false;
  }
  messages.push_back(std::move(message));
  return true;
}

bool MessageCenterData::shouldDiscardMessage(const Message& message) const {
  // Looks for a message of the same type and sender, and on request the same episode. The
  // candidate must not be in the list yet, or it would match itself.
  const auto held = [&](bool sameEpisode) {
    for (const Message& other : messages)
      if (IsSameSender(other, message) && (!sameEpisode || other.episodeIndex == message.episodeIndex)) return true;
    return false;
  };
  switch (message.type) {
    case Type::GiveItem: {
      const GameData* hub = GameData::Instance();
      // The receive limit applies to known friends only; a gift from anyone else, or without a
      // hub, is judged by the repeat check alone.
      const bool isFriend = hub && hub->socialManager && hub->socialManager->getFriendWithId(message.senderId) != nullptr;
      if (isFriend && hub->socialData &&
          !hub->socialData->CanReceiveItemFromFriend(message.senderId, message.episodeIndex))
        return true;
      return held(true);
    }
    case Type::RequestItem:
      return held(true);
    // One life request is held per sender, while item requests may stand side by side for
    // different episodes.
    case Type::RequestLife:
      return held(false);
    // Other types may repeat, so two life gifts from one sender are both kept.
    default:
      return false;
  }
}

const MessageCenterData::MessageCenterMessage* MessageCenterData::getMessage(int32_t index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index. The returned
  // pointer lasts only until the list next changes.
  if (index < 0 || index >= getMessageCount()) return nullptr;
  return &messages[static_cast<size_t>(index)];
}

void MessageCenterData::removeMessage(int32_t index) {
  if (index >= 0 && index < getMessageCount()) {
    const auto at = messages.begin() + index;
    const GameData* hub = GameData::Instance();
    // Comes before the erase, which invalidates `at`. Messages without a request id, such as
    // ReturnItem, have nothing to delete on the network.
    if (!at->facebookAppRequestId.empty() && hub && hub->socialManager)
      hub->socialManager->deleteAppRequest(0, at->facebookAppRequestId);
    messages.erase(at);
  }
  if (GameData* hub = GameData::Instance()) hub->SetMessageCenterNumMessages(getMessageCount());
}
