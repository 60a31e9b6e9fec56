// What is drawn over what, from the back to the front.
#pragma once

namespace six::depth {

/// The depths of one colour's pieces and of the badges on its stacks of two and three.
struct Layer {
  int piece;
  int pair;
  int triple;
};

inline constexpr int kTable = 100;
inline constexpr int kDecoration = 50;
inline constexpr int kTurnMarker = 21;
inline constexpr int kButton = 20;
inline constexpr int kMenu = 0;
inline constexpr Layer kWaiting{-1, -2, -3};
inline constexpr Layer kFirstTurn{-2, -12, -13};
inline constexpr Layer kInTurn{-4, -6, -7};
inline constexpr int kShareMarker = -5;
inline constexpr Layer kHighlighted{-8, -9, -10};
inline constexpr int kPieceHighlight = -11;
inline constexpr int kChoiceMarker = -14;
inline constexpr int kDieHighlight = -14;
inline constexpr int kDieAtRest = -15;
inline constexpr int kDieSlowing = -19;
inline constexpr int kProp = -20;
inline constexpr int kHand = -25;
inline constexpr int kDieFlying = -30;
inline constexpr int kCaption = -100;
inline constexpr int kAnswer = -101;
inline constexpr int kClapping = -110;

}  // namespace six::depth
