/*
 * Holds the one process-wide visibility flag, which starts as shown.
 */
#include "platform/engine/input/Cursor.h"

namespace Engine {

bool Cursor::visible = true;

}  // namespace Engine
