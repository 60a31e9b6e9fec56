#pragma once

#include <string>

#include "assets/kinds.hpp"
#include "assets/screens.hpp"
#include "engine/random.hpp"
#include "engine/services.hpp"
#include "engine/stage.hpp"
#include "state/record.hpp"
#include "state/timelines.hpp"

namespace six {

struct Settings {
  std::string ad_unit;
  std::string page_link;
};

/// All that a handler or a moment works with.
struct World {
  Platform& platform;
  AdvertService& adverts;
  Settings settings;
  Stage stage{game_catalogue()};
  Record record{};
  Random random{};

  Actor& actor(const Piece& piece) const { return stage.the(piece.kind()); }
  Actor& hand(Colour colour) const { return stage.the(of(colour, Kind::ohandb)); }
  Actor& die(Die which) const { return stage.the(of(which, Kind::odice1)); }

  /// The record of a piece's actor.
  Piece& piece(const Actor& actor) {
    const int place = index(actor.kind()) - index(Kind::ojb1);
    return record.piece(nth(Colour::b, place / kPiecesPerColour), place % kPiecesPerColour + 1);
  }

  /// Creates an actor at a spot given for the wide layout.
  Actor& place(Kind kind, Point spot) { return stage.create(kind, record.shifted(spot)); }

  /// Goes to a wide screen, or to its twin in the 4:3 layout.
  void go_to(Screen wide) { stage.go_to(record.wide() ? wide : nth(wide, 1)); }

  /// Starts what follows a die on the actor that used it. A hand-over takes away the highlight of
  /// the die that it closes; when the turn passes instead, nothing else would, so it goes now.
  void carry_on(Actor& carrier, Die used, Timeline next, int pause) {
    if (next == Timeline::tpass) stage.destroy_all(of(used, Kind::osdice1));
    carrier.start(next, pause);
  }

  /// Nothing waits for an advert, and nothing is retried.
  void show_advert_if_ready() const {
    if (adverts.status() == AdvertService::kReady) adverts.show();
  }
};

}  // namespace six
