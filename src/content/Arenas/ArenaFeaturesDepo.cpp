/*
 * Turns the plain solids of the Depo yard into bushes, saws, breakable props, portals and closing
 * zones. Solids are matched to the layout by child position: one leading child, then the pieces in
 * order, then the bushes. AddToDepo uses those positions for the bushes and saws first and runs
 * Props after them, since Props moves crates and barrels out from among the children and shifts
 * the rest.
 */
#include <string>
#include <utility>
#include <vector>

#include "content/Arenas/ArenaFeatures.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/DepoPalette.h"

namespace Gearvolt {
namespace {

/// Each prop hangs under a holder of its own name, so that every peer finds the same prop.
SceneObject& Holder(SceneObject& piece, int number) {
  Transform* solids = piece.GetTransform().Parent();
  SceneObject& holder = piece.GetWorld().Create("DepoProp" + std::to_string(number), solids);
  piece.GetTransform().SetParent(&holder.GetTransform(), true);
  return holder;
}

void Props(SceneObject& solids) {
  const auto& pieces = DepoLayout::Pieces();
  std::vector<std::pair<SceneObject*, DepoSolid>> breakable;  // gathered first: holders reorder the children
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].Kind == DepoSolid::Crate || pieces[i].Kind == DepoSolid::Barrel)
      breakable.emplace_back(&solids.GetTransform().Children()[i + 1]->Object(), pieces[i].Kind);
  }
  int number = 0;
  std::size_t barrel = 0;
  for (const auto& [piece, kind] : breakable) {
    Holder(*piece, ++number);
    if (kind == DepoSolid::Crate) {
      ArenaFeatures::MakeProp(*piece, PropKind::Crate, DepoPalette::Wood);
    } else {
      // The colours repeat in threes: the fourth barrel takes Barrels[0] again.
      ArenaFeatures::MakeProp(*piece, PropKind::Barrel, DepoPalette::Barrels[barrel++ % 3]);
    }
  }
}

void Bushes(SceneObject& solids) {
  const auto& children = solids.GetTransform().Children();
  const std::size_t first = 1 + DepoLayout::Pieces().size();
  // The second bound ends the loop early if there are fewer children than the layout lists.
  for (std::size_t i = 0; i < DepoLayout::Bushes().size() && first + i < children.size(); ++i) {
    SceneObject& patch = children[first + i]->Object();
    std::vector<Handle<MeshRenderer>> leaves;
    // The leaves must already hang under the patch, as DepoArena::Build arranges.
    for (MeshRenderer* renderer : patch.GetAllInChildren<MeshRenderer>(true)) leaves.emplace_back(renderer);
    ArenaFeatures::MakeBush(patch, static_cast<int>(i), std::move(leaves));
  }
}

void Portals(SceneObject& depo) {
  const auto& ends = DepoLayout::PortalPlaces();
  if (ends.size() < 2) return;
  // Robots come out on the inner side of the other end, clear of its trigger.
  const auto exitBeside = [](Vector3 end) { return end + Vector3{end.x < 0.0f ? 2.4f : -2.4f, 0.0f, 0.0f}; };
  // Each trigger stands at one end and leads beside the other: with ends[1] at x = 15, the blue
  // portal lets robots out at x = 12.6.
  ArenaFeatures::Portal(depo, "PortalBlue", ends[0], exitBeside(ends[1]), DepoPalette::PortalBlue);
  ArenaFeatures::Portal(depo, "PortalOrange", ends[1], exitBeside(ends[0]), DepoPalette::PortalOrange);
}

}  // namespace

void ArenaFeatures::AddToDepo(World& world, SceneObject& depo) {
  PrepareLayers(world);
  Transform* solids = depo.GetTransform().Find("DepoSolids");
  // Without the solids the yard gets no portals or zones either.
  if (!solids) return;
  Bushes(solids->Object());
  const auto& pieces = DepoLayout::Pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].Kind == DepoSolid::Saw) MakeSaw(solids->Children()[i + 1]->Object(), 1.7f);
  }
  Props(solids->Object());
  Portals(depo);
  EdgeZones(depo, "Depo", {DepoLayout::HalfSize, DepoLayout::HalfSize});
}

}  // namespace Gearvolt
