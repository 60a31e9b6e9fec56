#pragma once

#include <cstdint>
#include <span>

#include "assets/colour.hpp"
#include "engine/catalogue.hpp"

namespace six {

/// Every kind of actor. Families stand together, by number or in the order b, w, y, r.
/// Some are spares that nothing creates: `oalarm`, `opunch` and the parts of the menu panels.
/// A few names break the pattern. They keep their spelling, as every name does, since the driver
/// reports each actor under its name:
/// - `oratio` reads the display's shape as the game opens; `ologoversjeu` is the logo, and
///   `ologoversjeu43` the 4:3 one.
/// - `opub15`, `opub` and `opub2` are the panels that build the level menu, the players menu and
///   the end of a match; `opubtop…` and `oclose…` are their unused parts.
/// - `squitbanor`, an actor despite its `s`, is the caption of the main menu's quit dialog.
/// - `ovelnor` is the table decoration that reads out the share markers when held.
/// - `onultiy`, with an `n`, is yellow's share marker on its start square, like `omultib`.
enum class Kind : std::uint8_t {
  // clang-format off
  // Start-up and main menu
  oratio, ologoversjeu, ologoversjeu43, oname, odice_menu, oplay, oquit1, ofb,
  // Level, player, background and piece-style menus
  opub15, opub, opubtop, oclose, o01facile, o02normal, o03guerre, o2p, o3p, o4p, oclair, osombre,
  o2clair, o2sombre, o05, o06, o07, o08, o09, opieces1, opieces2, opieces3, ofleche0, ofleche1,
  ofleche2, ofleche3,
  // Dialogs
  oyesmenu, onomenu, squitbanor, oyes, ono, oquitethegame, oyesrejouer, onorejouer, oreplay, opub2,
  opubtop2, oclose2,
  // The board and what stands around it
  obg, ovelnor, ophone2, ocoffee, ocan, owall_left, owall_right, owall_top, owall_bottom, oquit,
  owb, oww, owy, owr, oshowb, oshoww, oshowy, oshowr, oboutonb, oboutonw, oboutony, oboutonr,
  ohandb, ohandw, ohandy, ohandr, oclapclap, oalarm,
  // Pieces and their markers
  ojb1, ojb2, ojb3, ojw1, ojw2, ojw3, ojy1, ojy2, ojy3, ojr1, ojr2, ojr3, ojbnb2, ojwnb2, ojynb2,
  ojrnb2, ojbnb3, ojwnb3, ojynb3, ojrnb3, ojb_show, ojw_show, ojy_show, ojr_show, omultib, omultiw,
  onultiy, omultir, omultib2, omultiw2, omultiy2, omultir2, ob1, ob2, ob3,
  // Dice
  odice1, odice2, odice3, odice4, odice5, odice6, osdice1, osdice2, osdice3, osdice4, osdice5,
  osdice6,
  // Attack props
  ohand, okick, okick_girl, ohorse, ogun, oslap, oslap2, okick_woman, obaseball, ofart, obalais,
  omouton, o4l, opunch,
  // clang-format on
};

constexpr Kind piece_kind(Colour colour, int number) {
  return nth(Kind::ojb1, kPiecesPerColour * index(colour) + number - 1);
}

std::span<const KindInfo> all_kinds();

}  // namespace six
