#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/catalogue.hpp"

namespace six {

/// `sbg` has a frame for each theme on each level: normal, easy, war. A match shows one, and each
/// is a whole screen, dear to decode, so its row marks them as choices.
inline constexpr int kThemeCount = 9;
/// `smulti` has a frame for each mix of colours in each piece style.
inline constexpr int kMixCount = 12;

// clang-format off
enum class Image : std::uint8_t {
  // Menus and dialogs
  stable, slogo, sname, sdice_menu, splay, squit1, sfb, slevel, splayers, sboards, spieces, sfleche,
  syes, sno, squitmenu, squitethegame, sreplay, srules, sicon,
  // The board and what stands around it
  sbg, svelnor, sphone2, scoffee, scan, squit, swb, sww, swy, swr, sshowb, sshoww, sshowy, sshowr,
  sboutonb, sboutonw, sboutony, sboutonr, shand_threw_b, shand_threw_w, shand_threw_y,
  shand_threw_r, sclapclap,
  // Pieces and their markers
  sjb, sjw, sjy, sjr, sjbnb2, sjwnb2, sjynb2, sjrnb2, sjbnb3, sjwnb3, sjynb3, sjrnb3, sjb_show,
  sjw_show, sjy_show, sjr_show, smulti, schoice,
  // Dice
  sdice1, sdice2, sdice3, sdice4, sdice5, sdice6, srolldice, sdie_glow,
  // Attack props
  shand, skick, skick_girl, shorse, sgun, sslap, sslap2, swoman_kick, sbaseball, sfart, sbalais,
  smouton, s4l, spunch,
};

/// Names and frame counts. The desktop program does not compile if the baked drawings differ.
inline constexpr auto kImages = [] {
  using enum Image;
  return std::to_array<ImageInfo>({
      {stable, "stable"}, {slogo, "slogo"}, {sname, "sname"}, {sdice_menu, "sdice_menu"},
      {splay, "splay"}, {squit1, "squit1"}, {sfb, "sfb"}, {slevel, "slevel", 3},
      {splayers, "splayers", 3}, {sboards, "sboards", 9}, {spieces, "spieces", 3},
      {sfleche, "sfleche", 4}, {syes, "syes"}, {sno, "sno"}, {squitmenu, "squitmenu"},
      {squitethegame, "squitethegame"}, {sreplay, "sreplay"}, {srules, "srules"},
      {sicon, "sicon"},

      {.id = sbg, .name = "sbg", .frames = 27, .frames_are_choices = true},
      {svelnor, "svelnor"}, {sphone2, "sphone2"}, {scoffee, "scoffee"}, {scan, "scan"},
      {squit, "squit"}, {swb, "swb"}, {sww, "sww"}, {swy, "swy"}, {swr, "swr"},
      {sshowb, "sshowb", 12}, {sshoww, "sshoww", 12}, {sshowy, "sshowy", 12},
      {sshowr, "sshowr", 12}, {sboutonb, "sboutonb", 4}, {sboutonw, "sboutonw", 4},
      {sboutony, "sboutony", 4}, {sboutonr, "sboutonr", 4}, {shand_threw_b, "shand_threw_b", 2},
      {shand_threw_w, "shand_threw_w", 2}, {shand_threw_y, "shand_threw_y", 2},
      {shand_threw_r, "shand_threw_r", 2}, {sclapclap, "sclapclap", 12},

      {sjb, "sjb", 3}, {sjw, "sjw", 3}, {sjy, "sjy", 3}, {sjr, "sjr", 3}, {sjbnb2, "sjbnb2"},
      {sjwnb2, "sjwnb2"}, {sjynb2, "sjynb2"}, {sjrnb2, "sjrnb2"}, {sjbnb3, "sjbnb3"},
      {sjwnb3, "sjwnb3"}, {sjynb3, "sjynb3"}, {sjrnb3, "sjrnb3"}, {sjb_show, "sjb_show", 12},
      {sjw_show, "sjw_show", 12}, {sjy_show, "sjy_show", 12}, {sjr_show, "sjr_show", 12},
      {smulti, "smulti", 36}, {schoice, "schoice", 16},

      {sdice1, "sdice1", 6}, {sdice2, "sdice2"}, {sdice3, "sdice3"}, {sdice4, "sdice4"},
      {sdice5, "sdice5"}, {sdice6, "sdice6"}, {srolldice, "srolldice", 59},
      {sdie_glow, "sdie_glow", 16},

      {shand, "shand", 4}, {skick, "skick", 16}, {skick_girl, "skick_girl", 13},
      {shorse, "shorse", 11}, {sgun, "sgun", 4}, {sslap, "sslap", 7}, {sslap2, "sslap2", 17},
      {swoman_kick, "swoman_kick", 27}, {sbaseball, "sbaseball", 8}, {sfart, "sfart", 40},
      {sbalais, "sbalais", 40}, {smouton, "smouton", 56}, {s4l, "s4l"}, {spunch, "spunch", 4},
  });
}();
// clang-format on

constexpr const ImageInfo& info(Image image) { return kImages[static_cast<std::size_t>(image)]; }

}  // namespace six
