// gearvolt-arenabake: bakes the arenas' navigation meshes from their colliders into a source file.
#include <fstream>
#include <iostream>

#include "NavBake.h"
#include "content/Arenas/DepoLayout.h"
#include "platform/Physics/PhysicsLayers.h"

namespace {

/// The robots' shape: under 1.9 m across, so 0.6 m keeps their hulls off the walls.
Gearvolt::NavBakeSettings RobotSettings() {
  Gearvolt::NavBakeSettings settings;
  settings.Agent = {.Radius = 0.6f, .Height = 2.0f, .Climb = 0.3f};
  settings.CellSize = 0.15f;
  settings.CellHeight = 0.05f;
  settings.MinIslandArea = 4.0f;
  return settings;
}

void WriteSource(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
  out << "// Baked from the Depo yard's colliders while the game was built; do not edit.\n"
         "#include \"content/Arenas/DepoNavMesh.h\"\n\nnamespace Gearvolt {\nnamespace {\n"
         "alignas(4) const std::uint8_t Bytes[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) out << (i % 24 == 0 ? "\n" : "") << int{bytes[i]} << ',';
  out << "\n};\n}  // namespace\n\nstd::span<const std::uint8_t> DepoNavMeshBytes() { return Bytes; }\n\n"
         "}  // namespace Gearvolt\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::cout << "Usage: gearvolt-arenabake OUTPUT.cpp\nBakes the Depo yard's navigation mesh into a source file.\n";
    return argc == 2 ? 0 : 2;
  }
  Gearvolt::World world;
  Gearvolt::DepoLayout::BuildSolids(world);
  const auto input =
      Gearvolt::NavSceneOf(world, Gearvolt::LayerBit(Gearvolt::DepoLayout::GroundLayer), RobotSettings());
  std::string error;
  const auto mesh = Gearvolt::BakeNavMesh(input, error);
  if (!mesh) {
    std::cerr << "gearvolt-arenabake: Depo: " << error << "\n";
    return 1;
  }
  std::ofstream out(argv[1]);
  WriteSource(out, mesh->Encode());
  if (!out) {
    std::cerr << "gearvolt-arenabake: cannot write " << argv[1] << "\n";
    return 1;
  }
  std::cout << argv[1] << ": Depo, " << mesh->PolygonCount() << " polygons\n";
  return 0;
}
