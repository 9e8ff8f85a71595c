// gearvolt-arenabake: bakes an arena's navigation mesh from its colliders into a source file.
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "NavBake.h"
#include "content/Arenas/DepoLayout.h"
#include "content/Arenas/IslandLayout.h"
#include "content/Arenas/SumoLayout.h"
#include "platform/Physics/PhysicsLayers.h"

namespace {

struct Arena {
  std::function<void(Gearvolt::World&)> BuildSolids;
  int GroundLayer;
};

const std::map<std::string, Arena>& Arenas() {
  static const std::map<std::string, Arena> arenas{
      {"Depo", {[](Gearvolt::World& w) { Gearvolt::DepoLayout::BuildSolids(w); }, Gearvolt::DepoLayout::GroundLayer}},
      {"Island",
       {[](Gearvolt::World& w) { Gearvolt::IslandLayout::BuildSolids(w); }, Gearvolt::IslandLayout::GroundLayer}},
      {"Sumo", {[](Gearvolt::World& w) { Gearvolt::SumoLayout::BuildSolids(w); }, Gearvolt::SumoLayout::GroundLayer}}};
  return arenas;
}

/// The robots' shape: under 1.9 m across, so 0.6 m keeps their hulls off the walls.
Gearvolt::NavBakeSettings RobotSettings() {
  Gearvolt::NavBakeSettings settings;
  settings.Agent = {.Radius = 0.6f, .Height = 2.0f, .Climb = 0.3f};
  settings.CellSize = 0.15f;
  settings.CellHeight = 0.05f;
  settings.MinIslandArea = 4.0f;
  return settings;
}

void WriteSource(std::ostream& out, const std::string& arena, const std::vector<std::uint8_t>& bytes) {
  out << "// Baked from the " << arena << " arena's colliders while the game was built; do not edit.\n"
      << "#include \"content/Arenas/" << arena << "NavMesh.h\"\n\nnamespace Gearvolt {\nnamespace {\n"
      << "alignas(4) const std::uint8_t Bytes[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) out << (i % 24 == 0 ? "\n" : "") << int{bytes[i]} << ',';
  out << "\n};\n}  // namespace\n\nstd::span<const std::uint8_t> " << arena << "NavMeshBytes() { return Bytes; }\n\n"
      << "}  // namespace Gearvolt\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--help") {
    std::cout << "Usage: gearvolt-arenabake ARENA OUTPUT.cpp\nBakes an arena's navigation mesh (Depo, Island or "
                 "Sumo) into a source file.\n";
    return 0;
  }
  const auto arena = argc == 3 ? Arenas().find(argv[1]) : Arenas().end();
  if (arena == Arenas().end()) {
    std::cerr << "gearvolt-arenabake: give an arena (Depo, Island or Sumo) and an output file; see --help\n";
    return 2;
  }
  Gearvolt::World world;
  arena->second.BuildSolids(world);
  const auto input = Gearvolt::NavSceneOf(world, Gearvolt::LayerBit(arena->second.GroundLayer), RobotSettings());
  std::string error;
  const auto mesh = Gearvolt::BakeNavMesh(input, error);
  if (!mesh) {
    std::cerr << "gearvolt-arenabake: " << arena->first << ": " << error << "\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  WriteSource(out, arena->first, mesh->Encode());
  if (!out) {
    std::cerr << "gearvolt-arenabake: cannot write " << argv[2] << "\n";
    return 1;
  }
  std::cout << argv[2] << ": " << arena->first << ", " << mesh->PolygonCount() << " polygons\n";
  return 0;
}
