/*
 * Turns the state of a scripted game into one JSON object, which the driver prints after each
 * command that succeeds. The report joins the record, every actor on the stage and the sounds,
 * each built by a small helper. Numbers from the stage pass through one function, so that whole
 * ones are written alike. The keys keep the order in which they are written here.
 */
#include "driver/report.hpp"

#include <array>
#include <cmath>
#include <span>

#include "capture/attacks.hpp"

namespace six {
namespace {

using Json = nlohmann::ordered_json;

/// 980, not 980.0.
Json plain(double number) {
  // 980.0 is written as 980, while 2.5 stays 2.5.
  return number == std::floor(number) ? Json(std::llround(number)) : Json(number);
}

template <class Values>
Json numbers(const Values& values) {
  Json list = Json::array();
  // The cast lets lists of any number type share one path; a bool comes out as 0 or 1.
  for (const auto value : values) list.push_back(plain(static_cast<double>(value)));
  return list;
}

Json describe(const Record& record) {
  return {
      {"origine", record.origine},
      {"niveau", index(record.niveau)},
      {"joueur", record.joueur},
      {"td", record.td},
      {"deencours", record.deencours},
      {"nbjoueurs", record.nbjoueurs},
      {"agagne", record.agagne ? 1 : 0},
      {"vdice", numbers(record.vdice)},
      {"play", numbers(record.play)},
      {"die_waits", record.die_waits},
      {"jouable", numbers(record.jouable)},
      {"qarfed", record.qarfed},
      {"ifff", record.ifff},
      {"multi", numbers(record.multi)},
      {"multi2", numbers(record.multi2)},
      {"niveaubackgrnd", record.niveaubackgrnd},
      {"backgrnd", record.backgrnd},
      {"pieces", record.pieces},
      {"piecesmulti", record.piecesmulti},
      {"quit", record.quit},
      {"show", record.show},
      {"show_idle", numbers(record.show_idle)},
  };
}

Json describe(World& world, const Actor& actor) {
  const Box box = actor.box();
  // An actor without a picture or a timeline gets null there, so these keys are present for every
  // actor.
  Json json{
      {"kind", actor.info().name},
      {"x", plain(actor.spot().x)},
      {"y", plain(actor.spot().y)},
      {"visible", actor.visible},
      {"depth", actor.depth},
      {"image", actor.image() ? Json(world.stage.catalogue()[*actor.image()].name) : Json()},
      {"frame", actor.frame()},
      {"scale", plain(actor.scale)},
      {"box", numbers(std::array{box.left, box.top, box.right, box.bottom})},
      {"timeline", actor.timeline() ? Json(index(*actor.timeline())) : Json()},
  };
  // Relies on the order of Kind, where the pieces' kinds run from ojb1 to ojr3. A piece's kind
  // placed outside that range would be reported without these keys, and another kind placed inside
  // it would be looked up as a piece.
  if (Kind::ojb1 <= actor.kind() && actor.kind() <= Kind::ojr3) {
    const Piece& piece = world.piece(actor);
    json.update({{"position", piece.position},
                 {"casej", piece.casej},
                 {"qarfeda", piece.qarfeda ? 1 : 0},
                 {"jouable", numbers(piece.jouable)}});
  }
  return json;
}

/// The props of a show's attacks, in the order in which its draw numbers them from 1.
Json props(const ScriptedGame& game, std::span<const Attack> attacks) {
  Json list = Json::array();
  for (const Attack& attack : attacks) list.push_back(game.stage.catalogue()[attack.prop].name);
  return list;
}

}  // namespace

// The game is not const because the host's events are taken from it, not just read; a second
// report of the same step need not list them again.
Json report(ScriptedGame& game) {
  Json actors = Json::array();
  for (const auto& actor : game.stage.actors()) actors.push_back(describe(game.world, *actor));
  Json looping = Json::array();
  for (const Sound sound : game.host.looping()) looping.push_back(name(sound));
  // The entries of "attacks" and "attack_props" match by position: the long attacks, then the
  // short ones twice. Each count is the length of the list of names in the same place, so a change
  // to one must be made to the other.
  return {
      {"step", game.steps()},
      {"screen", game.stage.screen_info().name},
      {"ended", game.stage.ended()},
      {"at_rest", game.stage.at_rest()},
      {"record", describe(game.record)},
      {"actors", std::move(actors)},
      {"events", game.host.take_events()},
      {"looping", std::move(looping)},
      {"attacks",
       numbers(std::array{kLongAttacks.size(), kShortAttacks.size(), kShortAttacks.size()})},
      {"attack_props", Json::array({props(game, kLongAttacks), props(game, kShortAttacks),
                                    props(game, kShortAttacks)})},
      {"deaf_steps", kStepsDeafToPresses},
  };
}

}  // namespace six
