#pragma once
// The message centre: the requests and gifts friends sent through the older social server (lives,
// items, boosters, currency, clothing), in arrival order. The session hub owns it, keeps it in the
// local save under "md" as {"m": [messages]} and shows its count in the legacy screens.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "records/social/SocialInteraction.h"

class MessageCenterData {
 public:
  DW_NESTED_ENUM(MessageCenterMessageType, int32_t, RequestLife, GiveLife, RequestItem, GiveItem, SpawnItem, ReturnItem,
                 GiveBooster, GiveCurrency, GiveClothing, None)

  struct MessageCenterMessage {
    MessageCenterMessageType type = MessageCenterMessageType::None;
    std::string senderName;
    std::string senderId;
    std::string facebookAppRequestId;
    int32_t age = 0;
    int32_t episodeIndex = -1;
    int32_t hammerQuantity = 1;
    bool hammerCSGift = false;
    int32_t boosterType = -1;
    int32_t boosterQuantity = -1;
    int32_t lifeQuantity = 1;
    int32_t currencyType = -1;
    int32_t currencyQuantity = -1;
    int32_t clothingType = -1;

    static constexpr auto Schema = System::Record<MessageCenterMessage>(
        System::Field("type", &MessageCenterMessage::type, "t", System::FieldOptions::EnumAsNumber),
        System::Field("senderName", &MessageCenterMessage::senderName, "n"),
        System::Field("senderId", &MessageCenterMessage::senderId, "i"),
        System::Field("facebookAppRequestId", &MessageCenterMessage::facebookAppRequestId, "fi"),
        System::Field("age", &MessageCenterMessage::age, "a"),
        System::Field("episodeIndex", &MessageCenterMessage::episodeIndex, "e"),
        System::Field("hammerQuantity", &MessageCenterMessage::hammerQuantity, "h"),
        System::Field("hammerCSGift", &MessageCenterMessage::hammerCSGift, "hcs"),
        System::Field("boosterType", &MessageCenterMessage::boosterType, "bt"),
        System::Field("boosterQuantity", &MessageCenterMessage::boosterQuantity, "bq"),
        System::Field("lifeQuantity", &MessageCenterMessage::lifeQuantity, "lq"),
        System::Field("currencyType", &MessageCenterMessage::currencyType, "ct"),
        System::Field("currencyQuantity", &MessageCenterMessage::currencyQuantity, "cq"),
        System::Field("clothingType", &MessageCenterMessage::clothingType, "cl"));
  };

  std::vector<MessageCenterMessage> messages;

  nlohmann::ordered_json Save() const;
  // Appends the node's messages (the list is not emptied first); nothing without a node or its
  // "m". A message that does not read is dropped alone, logged.
  void Load(const nlohmann::ordered_json* node);

  // Reads the interaction into a message and appends it; false when its parts do not read, a
  // number is out of range, or it repeats one already held.
  bool AddMessage(const SocialInteraction& interaction);
  bool shouldDiscardMessage(const MessageCenterMessage& message) const;

  int32_t getMessageCount() const { return static_cast<int32_t>(messages.size()); }
  // None for an index outside the list.
  const MessageCenterMessage* getMessage(int32_t index) const;
  // Deletes the message's app request on the social network, removes the message, and in every
  // case passes the count to the hub.
  void removeMessage(int32_t index);
};
