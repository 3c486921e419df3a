#pragma once
// The fixed order in which a load builds the tables from their title-data keys. Later keys may read
// earlier tables, so the order never changes. The keys from "TrophyRoomRewardList" on are built
// inside one guard: an error there skips the rest of them instead of failing the load.
#include <optional>
#include <span>
#include <string_view>

namespace Harrowind::TQV::TuningKeyOrder {

// Every key in load order, "TitleConstants" first.
std::span<const std::string_view> Keys();
// The position of a key in the order, nothing for a key that is not in it.
std::optional<size_t> PositionOf(std::string_view key);
// Whether the key is built inside the guard.
bool IsGuarded(std::string_view key);

}  // namespace Harrowind::TQV::TuningKeyOrder
