#pragma once

#include <nlohmann/json.hpp>

#include "script/scripted_game.hpp"

namespace six {

/// The game's state, and the events since the last report.
nlohmann::ordered_json report(ScriptedGame& game);

}  // namespace six
