#pragma once
/// The sketch of every part, one function each; the catalogue in RobotParts joins them to their
/// points.

#include "content/Robots/PartModel.h"
#include "platform/Graphics/MeshKit.h"

namespace Gearvolt {

/// A static class.
class PartSketches {
 public:
  PartSketches() = delete;

  static void Cyclops(PartSketch& s);
  static void BoxHead(PartSketch& s);
  static void Chicken(PartSketch& s);
  static void CyberCat(PartSketch& s);

  /// Height of every lower body's deck, where the head sits, so that any head fits any body.
  static constexpr float DeckHeight = 0.9f;
  /// The torso every lower body carries, its deck at DeckHeight.
  static void Torso(PartSketch& s);
  static void Armored(PartSketch& s);
  static void ArmoredTreads(PartSketch& s);
  static void BigFoot(PartSketch& s);
  static void Mars(PartSketch& s);
  static void Triangle(PartSketch& s);
  static void TriangleTreads(PartSketch& s);
  static void Matrix(PartSketch& s);
  static void Tachi(PartSketch& s);

  static void Minigun(PartSketch& s);
  static void MinigunBarrels(PartSketch& s);
  static void Cannon(PartSketch& s);
  static void Mortar(PartSketch& s);
  static void Lightning(PartSketch& s);
  static void Bat(PartSketch& s);
  /// Where the bat sits in its fist; its barrel runs up the local Y axis.
  static Placement BatHold();
  static void BoxerMount(PartSketch& s);
  static void GloveRight(PartSketch& s);
  static void GloveLeft(PartSketch& s);
  /// A glove whose thumb points to `thumbSide` (-1 or 1) on X.
  static void Glove(PartSketch& s, float thumbSide);

  static void MedicalTank(PartSketch& s);
  static void Boosters(PartSketch& s);
  static void ShieldDish(PartSketch& s);
  static void PowerCell(PartSketch& s);
  static void MineRack(PartSketch& s);

  /// A tyre with its hub, on the X axis.
  static void Wheel(PartSketch& s, Vector3 at, float radius, float width, bool mirrored);
};

}  // namespace Gearvolt
