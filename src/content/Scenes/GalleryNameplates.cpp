/*
 * Hangs name and health plates, and one damage number, over points in the yard. Floating makes a
 * canvas that sits in the world and is projected through the main camera; the callers then fill it
 * with labels and a bar.
 */
#include "content/Scenes/Gallery.h"
#include "content/Screens/Style.h"
#include "platform/Graphics/Camera.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Slider.h"

namespace Gearvolt {
namespace {

SceneObject& Floating(World& world, const char* name, Vector3 at, Vector2 size, const UiSystem& ui) {
  SceneObject& object = world.Create(name);
  object.GetTransform().SetPosition(at);
  object.Add<RectTransform>().Size = size;
  Canvas& canvas = object.Add<Canvas>();
  canvas.Mode = CanvasMode::World;
  // The canvas has no parent, so it stays at its point even if a robot below it moves.
  canvas.Project = Canvas::ThroughMainCamera(ui);
  return object;
}

void Nameplate(World& world, const UiSystem& ui, const char* name, Vector3 robot, Color team, float health) {
  SceneObject& plate = Floating(world, "Nameplate", robot + Vector3{0.0f, 2.7f, 0.0f}, {160.0f, 56.0f}, ui);
  Label& label = Style::Text(plate, "NameLabel", name, 24.0f);
  label.Face = FontFace::Names;
  // A player's name may hold characters that look like tags, so it is drawn as typed. The damage
  // number leaves this setting alone, as its bold tags must work.
  label.RichText = false;
  label.Box().Anchor({0.5f, 0.0f}).Place({0.0f, 0.0f}, {160.0f, 30.0f});
  Slider& bar = UiBuild::Add<Slider>(plate, "HealthBar");
  bar.ShowKnob = false;
  bar.Fill = team;
  bar.Track = Plate{Color::Hex(0x0B1024, 0.85f), 999.0f};
  bar.SetValueWithoutNotify(health);
  bar.Box().Anchor({0.5f, 1.0f}).Place({0.0f, -6.0f}, {120.0f, 16.0f});
}

}  // namespace

void Gallery::BuildNameplates(World& world, const UiSystem& ui) {
  Nameplate(world, ui, "Zoë_99", {0.0f, 0.0f, 0.0f}, Style::Green, 0.9f);
  Nameplate(world, ui, "Bolt", {-2.3f, 0.0f, 2.4f}, Style::Blue, 0.6f);
  Nameplate(world, ui, "Rust", {2.5f, 0.0f, 2.9f}, Style::Red, 0.35f);
  SceneObject& hit = Floating(world, "DamageNumber", {1.5f, 2.4f, 1.9f}, {110.0f, 48.0f}, ui);
  Style::Text(hit, "Damage", "<b>-120</b>", 38.0f).Tint = Style::Red;
}

}  // namespace Gearvolt
