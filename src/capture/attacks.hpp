// The slapstick that a captured piece suffers.
#pragma once

#include <array>

#include "assets/images.hpp"
#include "assets/kinds.hpp"
#include "assets/sounds.hpp"

namespace six {

/// Something that happens at one moment of a show.
template <class What>
struct At {
  int moment = -1;  ///< Never, unless given.
  What what{};
};

struct Attack {
  Kind prop;
  Point offset;  ///< Of the prop from the victim.
  Look look;
  At<double> flight;  ///< The victim leaves at this speed.
  At<int> freeze;     ///< The prop stops on this frame.
  int destroy;        ///< The moment at which the prop goes.
  std::array<At<Sound>, 3> sounds;
  double charge = 0;  ///< The speed of a prop that runs across the screen.
};

// clang-format off

/// For the first victim of a capture.
inline constexpr auto kLongAttacks = [] {
  using enum Kind;
  using enum Image;
  using enum Sound;
  return std::to_array<Attack>({
    // prop       offset      look                   flight     freeze    gone sounds
    {ohand,       {-100, 0},  {shand, 0, 1.2},       {1, 80},   {3, 3},   16, {{{1, boing}, {11, laugh7}}}},
    {okick,       {-150, 10}, {skick, 0, 1.7},       {7, 100},  {8, 15},  15, {{{7, kick}, {8, laugh2}}}},
    {ogun,        {-200, 10}, {sgun, 0, 1},          {1, 100},  {3, 3},   16, {{{0, gun}, {5, laugh5}}}},
    {okick_woman, {0, 0},     {swoman_kick, 0, 1.7}, {7, 100},  {12, 26}, 17, {{{0, woman_scream}, {7, kick}, {12, laugh12}}}},
    {ofart,       {0, 0},     {sfart, 0, 1},         {12, 60},  {},       17, {{{0, fart}, {11, laugh3}}}},
    {oslap,       {-10, 30},  {sslap, 0, 1},         {4, 100},  {4, 6},   17, {{{3, slap}, {11, laugh6}}}},
    {ohorse,      {-130, 30}, {shorse, 0, 0.8},      {6, 100},  {10, 10}, 17, {{{0, sshorse}, {6, sdoorhit}, {13, laugh10}}}},
    {obalais,     {0, -100},  {sbalais, 0, 1},       {4, 100},  {},       17, {{{0, balais}, {15, laugh4}}}},
    {omouton,     {-1000, 0}, {smouton, 0, 0.8},     {15, 120}, {},       18, {{{0, mouton}, {15, sdoorhit}, {16, laugh8}}}, 40},
    {o4l,         {-1000, 0}, {s4l, 0, 0},           {11, 120}, {},       17, {{{0, car}, {11, sdoorhit}, {14, laugh11}}}, 70},
    {oslap2,      {-10, -90}, {sslap2, 9, 0.5},      {2, 80},   {9, 16},  17, {{{2, punch}, {8, laugh9}}}},
  });
}();

/// For the second and the third.
inline constexpr auto kShortAttacks = [] {
  using enum Kind;
  using enum Image;
  using enum Sound;
  return std::to_array<Attack>({
    {ohand,       {-100, 0},  {shand, 0, 1.2},       {1, 80},   {2, 3},   11, {{{1, boing}, {9, laugh7}}}},
    {okick,       {-150, 10}, {skick, 0, 1.7},       {6, 100},  {7, 15},  10, {{{6, kick}, {7, laugh2}}}},
    {ogun,        {-200, 10}, {sgun, 0, 1},          {1, 100},  {2, 3},   11, {{{0, gun}, {4, laugh5}}}},
    {okick_girl,  {-90, -10}, {skick_girl, 0, 1},    {4, 80},   {8, 12},  12, {{{1, punch}, {9, laugh}}}},
    {obaseball,   {-100, 10}, {sbaseball, 0, 1},     {4, 80},   {5, 7},   12, {{{1, baseball}, {9, laugh3}}}},
    {oslap,       {-10, 30},  {sslap, 0, 1},         {3, 100},  {4, 6},   10, {{{3, slap}, {10, laugh6}}}},
  });
}();

// clang-format on

}  // namespace six
