#pragma once
/// The big words in the upper middle of the match screen: first blood and kill streaks. Each
/// punches in, holds and fades; a new one replaces the last.

#include <string>

#include "platform/Scene/Component.h"
#include "platform/Ui/Canvas.h"
#include "platform/Ui/Label.h"

namespace Gearvolt {

class CalloutBanner final : public Component {
 public:
  CalloutBanner(Handle<Label> headline, Handle<Label> byline) : _headline(headline), _byline(byline) {}

  void Show(const std::string& headline, const std::string& byline, Color tint);
  /// The words for a streak of the local player, or empty for a streak that gets none.
  static const char* StreakWords(int streak);

 protected:
  void Awake() override;

 private:
  Handle<Label> _headline;
  Handle<Label> _byline;
};

}  // namespace Gearvolt
