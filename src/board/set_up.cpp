#include "board/set_up.hpp"

#include <cstdint>

#include "assets/images.hpp"
#include "board/stacks.hpp"
#include "state/quirks.hpp"

namespace six {
namespace {

void set_up_match(World& world) {
  Record& record = world.record;
  record.agagne = false;

  const WallClock now = world.platform.wall_clock();
  const int seed = now.second * now.minute * now.month;
  world.random.seed(static_cast<std::uint64_t>(seed));

  hide_absent_colours(world);
  world.place(Kind::obg, {0, 0}).show({Image::sbg, record.backgrnd - 1 + record.niveaubackgrnd});
  for (const Team& team : record.oj) {
    for (const Piece& piece : team) {
      world.actor(piece).show({of(piece.colour(), Image::sjb), record.pieces - 1});
    }
  }
}

}  // namespace

void install_set_up(World& world) {
  Stage& stage = world.stage;
  // The screen places the pieces first, so their records are ready for everything after them.
  for (const Colour colour : kColours) {
    for (int number = 1; number <= kPiecesPerColour; ++number) {
      stage.on(Event::create, piece_kind(colour, number),
               [=, &world](Actor& actor) { world.piece(actor) = Piece::waiting(colour, number); });
    }
  }
  // Only the first two pairs bounce off the walls: the third rolls less far (`timing::kThrows`)
  // and so stays on the screen. Only these four clear their flags as the board comes, too; the
  // third pair's keep the last match's until the first throw clears all six, and nothing reads
  // them before that but the driver's report.
  for (const Die die : {Die::first, Die::second, Die::third, Die::fourth}) {
    stage.on(Event::create, of(die, Kind::odice1), [=, &world](Actor&) {
      world.record.vdice[die] = kSpent;
      world.record.jouable[die] = false;
    });
    stage.on_collision(of(die, Kind::odice1),
                       [](Actor& actor, const Actor& wall) { actor.bounce_off(wall.box()); });
  }
  stage.on(Event::create, Kind::oquit, [&](Actor&) { set_up_match(world); });
}

void begin_first_turn(World& world) {
  Record& record = world.record;
  record.joueur = throw_code(kFirstColour, Pair::first);
  record.vdice.values.fill(kSpent);
  record.td = 0;
  record.die_waits = false;
  bring_forward(world, kFirstColour, depth::kFirstTurn);
}

void hide_absent_colours(World& world) {
  for (const Colour colour : kColours) {
    if (world.record.plays(colour)) continue;
    for (const Piece& piece : world.record.oj[colour]) world.actor(piece).visible = false;
    world.stage.the(of(colour, Kind::owb)).visible = false;
  }
}

}  // namespace six
