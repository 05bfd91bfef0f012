#pragma once

namespace ink {

// Whether the level being played can still be won or lost. Stored as integers.
enum class STATE { INGAME = 0, ENDGAME = 1 };

}  // namespace ink
