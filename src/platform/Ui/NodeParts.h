#pragma once
/// What the interface pass asks of a node's components, sorted out once rather than cast for
/// at every question: its widgets, layout group, canvas group and canvas. The sorting is kept
/// while the object holds the very same components, none of them being destroyed.

#include <cstdint>
#include <vector>

namespace Gearvolt {

class Canvas;
class CanvasGroup;
class LayoutGroup;
class SceneObject;
class Widget;

class NodeParts {
 public:
  /// Sorts `object`'s components again if one was added, is going or has gone; otherwise only
  /// compares their identities.
  void Refresh(const SceneObject& object);

  /// In component order, enabled or not.
  [[nodiscard]] const std::vector<Widget*>& Widgets() const { return _widgets; }
  /// The first layout group, enabled or not, as `Get<LayoutGroup>` finds it.
  [[nodiscard]] LayoutGroup* Group() const { return _group; }
  [[nodiscard]] CanvasGroup* Fader() const { return _fader; }
  [[nodiscard]] Canvas* OwnCanvas() const { return _canvas; }

 private:
  struct Seen {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;
    bool Destroying = false;
    friend bool operator==(const Seen&, const Seen&) = default;
  };

  [[nodiscard]] bool Unchanged(const SceneObject& object) const;
  void Sort(const SceneObject& object);

  std::vector<Seen> _seen;
  std::vector<Widget*> _widgets;
  LayoutGroup* _group = nullptr;
  CanvasGroup* _fader = nullptr;
  Canvas* _canvas = nullptr;
};

}  // namespace Gearvolt
