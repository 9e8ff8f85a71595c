// gearvolt-navbake: bakes a scene description into the game's navigation mesh file.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "NavBake.h"

// Exits with 0 on success or help, 2 for a bad command line, and 1 when reading, baking or writing
// fails.
int main(int argc, char** argv) {
  CLI::App app{"Bakes a scene description into a navigation mesh file."};
  std::string input;
  std::string output;
  app.add_option("scene", input, "the scene description to read")->required();
  app.add_option("-o,--output", output, "the mesh file to write")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "gearvolt-navbake: " << e.what() << " (try --help)\n";
    return 2;
  }
  // Opening at the end makes tellg return the file's size, which sizes the buffer before seeking
  // back to read it in one go.
  std::ifstream file(input, std::ios::binary | std::ios::ate);
  std::string text(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
  if (!file || !file.seekg(0).read(text.data(), static_cast<std::streamsize>(text.size()))) {
    std::cerr << "gearvolt-navbake: cannot read " << input << "\n";
    return 1;
  }
  std::string error;
  const auto scene = Gearvolt::ReadNavScene(text, error);
  // Both steps report through the same error string, and a failed read skips the bake, so the
  // message belongs to the step that failed.
  const auto mesh = scene ? Gearvolt::BakeNavMesh(*scene, error) : std::nullopt;
  if (!mesh) {
    std::cerr << "gearvolt-navbake: " << input << ": " << error << "\n";
    return 1;
  }
  const auto bytes = mesh->Encode();
  std::ofstream out(output, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "gearvolt-navbake: cannot write " << output << "\n";
    return 1;
  }
  std::cout << output << ": " << mesh->PolygonCount() << " polygons\n";
  return 0;
}
