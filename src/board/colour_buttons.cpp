/*
 * Tapping a colour's button runs a two-step timeline on that button. The first step brings the
 * colour's pieces and badges forward and lays a marker on each piece; the second puts them back
 * and removes the markers. `show_idle` goes false at the first and true again at the second. The
 * turn marker is a separate actor created on the button's spot, so the button must be on the stage
 * first.
 */
#include "board/colour_buttons.hpp"

#include "board/stacks.hpp"
#include "state/quirks.hpp"
#include "state/timelines.hpp"
#include "state/timing.hpp"

namespace six {
namespace {

void begin_highlight(World& world, Colour colour) {
  set_layer(world, colour, depth::kHighlighted);
  world.record.show_idle[colour] = false;
  for (const Piece& piece : world.record.oj[colour]) {
    world.stage.create(of(colour, Kind::ojb_show), world.actor(piece).spot());
  }
}

/// Even the colour in turn drops back among the others, until the turn next passes.
void end_highlight(World& world, Colour colour) {
  set_layer(world, colour, depth::kWaiting);
  world.record.show_idle[colour] = true;
  world.stage.destroy_all(of(colour, Kind::ojb_show));
}

}  // namespace

void install_colour_buttons(World& world) {
  Stage& stage = world.stage;
  for (const Colour colour : kColours) {
    const Timeline highlight = of(colour, Timeline::tshowb);
    stage.on(Event::create, of(colour, Kind::owb), [=, &world](Actor&) {
      world.record.show_idle[colour] = true;
      // `begin_first_turn` gives this colour the first throw but adds no marker, so its button
      // brings the marker itself.
      if (colour == kFirstColour) add_turn_marker(world, colour);
    });
    stage.on(Event::tap, of(colour, Kind::owb), [=, &world](Actor& button) {
      world.record.show = digit(colour);
      button.start(highlight);
    });
    stage.define(highlight,
                 {{0, [=, &world](Actor&) { begin_highlight(world, colour); }},
                  {timing::kHighlight, [=, &world](Actor&) { end_highlight(world, colour); }}});
  }
}

void add_turn_marker(World& world, Colour colour) {
  world.stage.create(of(colour, Kind::oshowb), world.stage.the(of(colour, Kind::owb)).spot());
}

void remove_turn_marker(World& world, Colour colour) {
  world.stage.destroy_all(of(colour, Kind::oshowb));
}

}  // namespace six
