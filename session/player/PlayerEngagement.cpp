/*
 * Parses the engagement record from JSON through its field schema.
 */
#include "session/player/PlayerEngagement.h"

#include "platform/system/RecordJson.h"

PlayerEngagement PlayerEngagement::Create(std::string_view json) { return System::FromJsonText<PlayerEngagement>(json); }
