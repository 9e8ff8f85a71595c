/*
 * Builds one animator controller per ulti on first use and returns the same shared one afterwards.
 * The clips find children by name and raise events by name, so these strings must match the
 * objects built elsewhere and the methods that answer. The volley and the rage return to "Idle" by
 * themselves, while the tesla's two states have no transition and are switched from outside.
 */
#include "content/Effects/UltiMotion.h"

#include "platform/Animation/AnimationClip.h"

namespace Gearvolt {
namespace {

// Has no tracks, so it hides nothing: a clip that leads here must put its own objects away before
// it ends.
AnimationClip Rest(const char* name) { return AnimationClip(name, 1.0f, true); }

}  // namespace

std::shared_ptr<const AnimatorController> UltiMotion::CannonVolley() {
  static const auto controller = [] {
    const Vector3 small(0.2f), big(1.5f);
    // The glow is full at 0.5 s, the shots leave at 0.55 and the glow goes out at 0.56, so it
    // vanishes behind the firing. Moving one of these times means moving the others.
    auto windUp = AnimationClip("Ulti", 0.75f)
                      .Active("ChargeRight", {{0.0f, true}, {0.56f, false}})
                      .Active("ChargeLeft", {{0.0f, true}, {0.56f, false}})
                      .Scale("ChargeRight", {{0.0f, small}, {0.5f, big}}, Interpolation::Smooth)
                      .Scale("ChargeLeft", {{0.0f, small}, {0.5f, big}}, Interpolation::Smooth)
                      .Event(0.02f, "WindUp")
                      .Event(0.55f, "OnCannonUltiAttackBegin");
    return AnimatorController::Build()
        .State("Idle", Rest("Idle"))
        .State("Ulti", windUp)
        .Transition("Ulti", "Idle")
        .ExitTime(1.0f)
        .Make();
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> UltiMotion::BoxerRage() {
  static const auto controller = [] {
    // The key at 0.9 falls on the clip's last moment and is what hides "Roar" again.
    auto rage = AnimationClip("UltiAttack", 0.9f)
                    .Scale("Roar", {{0.0f, Vector3(0.3f)}, {0.45f, Vector3(1.0f)}, {0.9f, Vector3(1.6f)}})
                    .Active("Roar", {{0.0f, true}, {0.9f, false}})
                    .Event(0.05f, "PlayClip1")
                    .Event(0.4f, "OnBoxerUltiActive")
                    .Event(0.42f, "PlayClip2")
                    .Event(0.5f, "PlayClip3");
    return AnimatorController::Build()
        .State("Idle", Rest("Idle"))
        .State("UltiAttack", rage)
        .Transition("UltiAttack", "Idle")
        .ExitTime(1.0f)
        .Make();
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> UltiMotion::TeslaBeam() {
  static const auto controller = [] {
    // The coil's scale begins and ends at 1.0, so the loop repeats every half second without a
    // jump.
    auto hold = AnimationClip("Attack_Hold_Ulti", 0.5f, true)
                    .Active("Beam", {{0.0f, true}})
                    .Scale("Coil", {{0.0f, Vector3(1.0f)}, {0.25f, Vector3(1.25f)}, {0.5f, Vector3(1.0f)}},
                           Interpolation::Smooth);
    // Turns the beam off explicitly, since leaving the hold state is the only thing that ends it.
    auto idle = AnimationClip("Idle", 1.0f, true).Active("Beam", {{0.0f, false}});
    return AnimatorController::Build().State("Idle", idle).State("Attack_Hold_Ulti", hold).Make();
  }();
  return controller;
}

}  // namespace Gearvolt
