/*
 * Holds the table that gives each kind of actor its name and, where it has them, its look, depth,
 * box and nature, and hands it out as a read-only view. The table is a compile-time constant, so
 * the checks beneath it can stop the build when rows and enum drift apart. game_catalogue() joins
 * it to the images and the screens. Screens name only a kind and a spot, so an actor's looks are
 * set here and not where it is placed. Boxes shared by several rows are named constants, so that
 * one edit resizes a whole family.
 */
#include "assets/kinds.hpp"

#include <array>

#include "assets/depths.hpp"
#include "assets/images.hpp"
#include "assets/spots.hpp"
#include "engine/enums.hpp"

namespace six {
namespace {

constexpr Box kSmallButton = Box::centred(270, 110);
// Shared by the three level choices and the three player-count choices, which differ only in image
// and frame.
constexpr Box kCard = Box::centred(420, 520);
// One for each of the nine backgrounds, which are frames 0 to 8 of `sboards`.
constexpr Box kBoardButton = Box::centred(360, 180);
constexpr Box kStyleButton = Box::centred(300, 400);
constexpr Box kArrow = Box::centred(240, 120);
// Three yes and no pairs use this box and the same two drawings, so only the kind tells which
// question was answered.
constexpr Box kAnswerButton = Box::centred(320, 160);
constexpr Box kCaptionPanel = Box::centred(860, 280);
// Serves both the colour buttons and the turn markers. A marker, at depth 21, is drawn behind a
// button, at 20.
constexpr Box kColourButton = Box::centred(100, 100);
constexpr Box kRollButton = Box::centred(120, 120);
// At depth -25 a hand covers the roll button, at 20, and a die at rest, at -15, but a flying die,
// at -30, passes over it.
constexpr Box kFist = Box::centred(220, 220);
// One board square. Its side is also the length of a straight step in paths.hpp, so the boxes of
// pieces on neighbouring squares meet without overlapping.
constexpr Box kSquare = Box::centred(kCell, kCell);
// Shared by a die and its glow, which lies one depth behind it: -14 against -15.
constexpr Box kDie = Box::centred(84, 84);
// The walls have no look, so nothing is drawn for them; the box and the `solid` nature are all
// they consist of.
constexpr Box kUprightWall = Box::centred(kWallThickness, kWallLength);
// The upright wall turned on its side. board() sets a wall's centre half a thickness beyond the
// board's edge, so a thicker wall grows outwards and leaves the playing area as it is.
constexpr Box kLevelWall = Box::centred(kWallLength, kWallThickness);

/// The image speed of every marker that draws the eye.
constexpr double kPulse = 0.5;
/// The turn marker's lamps turn as the turn begins, then stand lit: the hand shows that it waits.
constexpr int kTurnMarkerRounds = 3;

using enum Kind;
using enum Image;
using enum Nature;
using namespace depth;

// Fields run id, name, look, depth, box, nature; a look is image, frame, speed, rounds. Whatever a
// row leaves off its end takes the default. A frame must be below the image's count in kImages:
// `sboards` has 9, so `o09` uses 8. Lower depths are nearer the front: answers at -101 show over
// their caption at -100, and a pair badge at -2 over a piece at -1. Pieces and badges are listed
// at their waiting depths and dice at rest; the depths for other moments of play do not appear
// here.
constexpr auto kKinds = std::to_array<KindInfo>({
    {oratio, "oratio"},
    {ologoversjeu, "ologoversjeu", Look{slogo}, kMenu, Box::centred(800, 560)},
    {ologoversjeu43, "ologoversjeu43", Look{slogo}, kMenu, Box::centred(800, 560)},
    {oname, "oname", Look{sname}, kMenu, Box::centred(960, 320)},
    {odice_menu, "odice_menu", Look{sdice_menu}, kMenu, Box::centred(700, 210)},
    {oplay, "oplay", Look{splay}, kMenu, Box::centred(420, 150)},
    {oquit1, "oquit1", Look{squit1}, kMenu, kSmallButton},
    {ofb, "ofb", Look{sfb}, kMenu, kSmallButton},

    {opub15, "opub15"},
    {opub, "opub"},
    {opubtop, "opubtop"},
    {oclose, "oclose"},
    {o01facile, "o01facile", Look{slevel, 0}, kMenu, kCard},
    {o02normal, "o02normal", Look{slevel, 1}, kMenu, kCard},
    {o03guerre, "o03guerre", Look{slevel, 2}, kMenu, kCard},
    {o2p, "o2p", Look{splayers, 0}, kMenu, kCard},
    {o3p, "o3p", Look{splayers, 1}, kMenu, kCard},
    {o4p, "o4p", Look{splayers, 2}, kMenu, kCard},
    {oclair, "oclair", Look{sboards, 0}, kMenu, kBoardButton},
    {osombre, "osombre", Look{sboards, 1}, kMenu, kBoardButton},
    {o2clair, "o2clair", Look{sboards, 2}, kMenu, kBoardButton},
    {o2sombre, "o2sombre", Look{sboards, 3}, kMenu, kBoardButton},
    {o05, "o05", Look{sboards, 4}, kMenu, kBoardButton},
    {o06, "o06", Look{sboards, 5}, kMenu, kBoardButton},
    {o07, "o07", Look{sboards, 6}, kMenu, kBoardButton},
    {o08, "o08", Look{sboards, 7}, kMenu, kBoardButton},
    {o09, "o09", Look{sboards, 8}, kMenu, kBoardButton},
    {opieces1, "opieces1", Look{spieces, 0}, kMenu, kStyleButton},
    {opieces2, "opieces2", Look{spieces, 1}, kMenu, kStyleButton},
    {opieces3, "opieces3", Look{spieces, 2}, kMenu, kStyleButton},
    {ofleche0, "ofleche0", Look{sfleche, 0}, kMenu, kArrow},
    {ofleche1, "ofleche1", Look{sfleche, 1}, kMenu, kArrow},
    {ofleche2, "ofleche2", Look{sfleche, 2}, kMenu, kArrow},
    {ofleche3, "ofleche3", Look{sfleche, 3}, kMenu, kArrow},

    {oyesmenu, "oyesmenu", Look{syes}, kAnswer, kAnswerButton},
    {onomenu, "onomenu", Look{sno}, kAnswer, kAnswerButton},
    {squitbanor, "squitbanor", Look{squitmenu}, kCaption, kCaptionPanel},
    {oyes, "oyes", Look{syes}, kAnswer, kAnswerButton},
    {ono, "ono", Look{sno}, kAnswer, kAnswerButton},
    {oquitethegame, "oquitethegame", Look{squitethegame}, kCaption, kCaptionPanel},
    {oyesrejouer, "oyesrejouer", Look{syes}, kAnswer, kAnswerButton},
    {onorejouer, "onorejouer", Look{sno}, kAnswer, kAnswerButton},
    {oreplay, "oreplay", Look{sreplay}, kCaption, kCaptionPanel},
    {opub2, "opub2"},
    {opubtop2, "opubtop2"},
    {oclose2, "oclose2"},

    {obg, "obg", Look{sbg}, kTable, Box::of(kWideScreen)},
    {ovelnor, "ovelnor", Look{svelnor}, kDecoration, Box::centred(170, 200)},
    {ophone2, "ophone2", Look{sphone2}, kDecoration, Box::centred(180, 250)},
    {ocoffee, "ocoffee", Look{scoffee}, kDecoration, Box::centred(200, 200)},
    {ocan, "ocan", Look{scan}, kDecoration, Box::centred(150, 150)},
    {owall_left, "owall_left", std::nullopt, kTable, kUprightWall, solid},
    {owall_right, "owall_right", std::nullopt, kTable, kUprightWall, solid},
    {owall_top, "owall_top", std::nullopt, kTable, kLevelWall, solid},
    {owall_bottom, "owall_bottom", std::nullopt, kTable, kLevelWall, solid},
    {oquit, "oquit", Look{squit}, kButton, Box::centred(90, 90)},
    {owb, "owb", Look{swb}, kButton, kColourButton},
    {oww, "oww", Look{sww}, kButton, kColourButton},
    {owy, "owy", Look{swy}, kButton, kColourButton},
    {owr, "owr", Look{swr}, kButton, kColourButton},
    {oshowb, "oshowb", Look{sshowb, 0, kPulse, kTurnMarkerRounds}, kTurnMarker, kColourButton},
    {oshoww, "oshoww", Look{sshoww, 0, kPulse, kTurnMarkerRounds}, kTurnMarker, kColourButton},
    {oshowy, "oshowy", Look{sshowy, 0, kPulse, kTurnMarkerRounds}, kTurnMarker, kColourButton},
    {oshowr, "oshowr", Look{sshowr, 0, kPulse, kTurnMarkerRounds}, kTurnMarker, kColourButton},
    {oboutonb, "oboutonb", Look{sboutonb}, kButton, kRollButton},
    {oboutonw, "oboutonw", Look{sboutonw}, kButton, kRollButton},
    {oboutony, "oboutony", Look{sboutony}, kButton, kRollButton},
    {oboutonr, "oboutonr", Look{sboutonr}, kButton, kRollButton},
    {ohandb, "ohandb", Look{shand_threw_b}, kHand, kFist},
    {ohandw, "ohandw", Look{shand_threw_w}, kHand, kFist},
    {ohandy, "ohandy", Look{shand_threw_y}, kHand, kFist},
    {ohandr, "ohandr", Look{shand_threw_r}, kHand, kFist},
    {oclapclap, "oclapclap", Look{sclapclap, 0, 1}, kClapping},
    {oalarm, "oalarm"},

    {ojb1, "ojb1", Look{sjb}, kWaiting.piece, kSquare},
    {ojb2, "ojb2", Look{sjb}, kWaiting.piece, kSquare},
    {ojb3, "ojb3", Look{sjb}, kWaiting.piece, kSquare},
    {ojw1, "ojw1", Look{sjw}, kWaiting.piece, kSquare},
    {ojw2, "ojw2", Look{sjw}, kWaiting.piece, kSquare},
    {ojw3, "ojw3", Look{sjw}, kWaiting.piece, kSquare},
    {ojy1, "ojy1", Look{sjy}, kWaiting.piece, kSquare},
    {ojy2, "ojy2", Look{sjy}, kWaiting.piece, kSquare},
    {ojy3, "ojy3", Look{sjy}, kWaiting.piece, kSquare},
    {ojr1, "ojr1", Look{sjr}, kWaiting.piece, kSquare},
    {ojr2, "ojr2", Look{sjr}, kWaiting.piece, kSquare},
    {ojr3, "ojr3", Look{sjr}, kWaiting.piece, kSquare},
    {ojbnb2, "ojbnb2", Look{sjbnb2}, kWaiting.pair, kSquare, inert},
    {ojwnb2, "ojwnb2", Look{sjwnb2}, kWaiting.pair, kSquare, inert},
    {ojynb2, "ojynb2", Look{sjynb2}, kWaiting.pair, kSquare, inert},
    {ojrnb2, "ojrnb2", Look{sjrnb2}, kWaiting.pair, kSquare, inert},
    {ojbnb3, "ojbnb3", Look{sjbnb3}, kWaiting.triple, kSquare, inert},
    {ojwnb3, "ojwnb3", Look{sjwnb3}, kWaiting.triple, kSquare, inert},
    {ojynb3, "ojynb3", Look{sjynb3}, kWaiting.triple, kSquare, inert},
    {ojrnb3, "ojrnb3", Look{sjrnb3}, kWaiting.triple, kSquare, inert},
    {ojb_show, "ojb_show", Look{sjb_show, 0, kPulse}, kPieceHighlight, kSquare},
    {ojw_show, "ojw_show", Look{sjw_show, 0, kPulse}, kPieceHighlight, kSquare},
    {ojy_show, "ojy_show", Look{sjy_show, 0, kPulse}, kPieceHighlight, kSquare},
    {ojr_show, "ojr_show", Look{sjr_show, 0, kPulse}, kPieceHighlight, kSquare},
    {omultib, "omultib", Look{smulti}, kShareMarker, kSquare},
    {omultiw, "omultiw", Look{smulti}, kShareMarker, kSquare},
    {onultiy, "onultiy", Look{smulti}, kShareMarker, kSquare},
    {omultir, "omultir", Look{smulti}, kShareMarker, kSquare},
    {omultib2, "omultib2", Look{smulti}, kShareMarker, kSquare},
    {omultiw2, "omultiw2", Look{smulti}, kShareMarker, kSquare},
    {omultiy2, "omultiy2", Look{smulti}, kShareMarker, kSquare},
    {omultir2, "omultir2", Look{smulti}, kShareMarker, kSquare},
    {ob1, "ob1", Look{schoice, 0, kPulse}, kChoiceMarker, kSquare},
    {ob2, "ob2", Look{schoice, 0, kPulse}, kChoiceMarker, kSquare},
    {ob3, "ob3", Look{schoice, 0, kPulse}, kChoiceMarker, kSquare},

    {odice1, "odice1", Look{sdice1}, kDieAtRest, kDie},
    {odice2, "odice2", Look{sdice2}, kDieAtRest, kDie},
    {odice3, "odice3", Look{sdice3}, kDieAtRest, kDie},
    {odice4, "odice4", Look{sdice4}, kDieAtRest, kDie},
    {odice5, "odice5", Look{sdice5}, kDieAtRest, kDie},
    {odice6, "odice6", Look{sdice6}, kDieAtRest, kDie},
    {osdice1, "osdice1", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},
    {osdice2, "osdice2", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},
    {osdice3, "osdice3", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},
    {osdice4, "osdice4", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},
    {osdice5, "osdice5", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},
    {osdice6, "osdice6", Look{sdie_glow, 0, kPulse}, kDieHighlight, kDie},

    {ohand, "ohand", Look{shand}, kProp},
    {okick, "okick", Look{skick}, kProp},
    {okick_girl, "okick_girl", Look{skick_girl}, kProp},
    {ohorse, "ohorse", Look{shorse}, kProp},
    {ogun, "ogun", Look{sgun}, kProp},
    {oslap, "oslap", Look{sslap}, kProp},
    {oslap2, "oslap2", Look{sslap2, 0, 1}, kProp},
    {okick_woman, "okick_woman", Look{swoman_kick}, kProp},
    {obaseball, "obaseball", Look{sbaseball}, kProp},
    {ofart, "ofart", Look{sfart}, kProp},
    {obalais, "obalais", Look{sbalais}, kProp},
    {omouton, "omouton", Look{smouton}, kProp},
    {o4l, "o4l", Look{s4l}, kProp},
    {opunch, "opunch", Look{spunch}, kProp},
});

// Rows must follow the order of Kind and end with its last member. The second test catches rows
// missing from the end: without the `opunch` row the rest would still be in order, but the last id
// would be `o4l`. A kind appended after `opunch` needs its own row, and this line must then name
// it instead.
static_assert(in_order_of_id(kKinds) && kKinds.back().id == Kind::opunch);
// info() uses an Image's number as its index into kImages, without a search, so a misplaced row
// would give one image the name and frame count of another. With the rows of `scoffee` and `scan`
// swapped, info(Image::scan) would return "scoffee".
static_assert(in_order_of_id(kImages) && kImages.back().id == Image::spunch);

}  // namespace

// The span views a constant that lasts as long as the program, so callers may keep it and have
// nothing to free.
std::span<const KindInfo> all_kinds() { return kKinds; }

}  // namespace six
