#pragma once
// The game in this process, played match after match as a player would: buy every part in the
// hangar, pick a loadout, fight with random thumbs on the sticks and buttons, claim the prize,
// and take a census once back at the menu.

#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Census.h"
#include "apps/Common/GameRun.h"
#include "tools/drive/DriveSession.h"

namespace Gearvolt {

/// What the player did over the run, to show that the run played what it claims to.
struct SoakPlay {
  std::set<std::string> Weapons;
  int UltiTaps = 0;
  int ItemTaps = 0;
  int AdsWatched = 0;
};

class MatchSoak {
 public:
  /// A fresh save in `root`, removed again at the end, on the shipped configuration with short rounds and a rich start.
  MatchSoak(const std::filesystem::path& root, unsigned seed);
  ~MatchSoak();
  MatchSoak(const MatchSoak&) = delete;
  MatchSoak& operator=(const MatchSoak&) = delete;

  /// Waits for the menu and buys every part there is; empty, or what went wrong.
  std::string Prepare();
  /// One match from the menu back to it, on the map that its number picks; empty, or what went wrong.
  std::string PlayMatch(int number);
  /// The census once the menu has settled: two readings half a second apart agree, or five
  /// seconds have passed (a screen that an ad closed is still being built for a moment).
  Census Take();
  [[nodiscard]] const SoakPlay& Played() const { return _played; }
  /// The errors logged so far.
  [[nodiscard]] const std::vector<std::string>& Errors() const { return _errors; }

 private:
  bool Do(const std::string& command);
  bool Shows(const std::string& name);
  bool WaitFor(const std::string& name, double seconds);
  /// The names shown now, for a failure's message.
  std::string Shown();
  struct Rect {
    double X = 0, Y = 0, Width = 0, Height = 0;
  };
  bool Find(const std::string& name, Rect& rect, std::string* text = nullptr);
  std::string Text(const std::string& name);

  bool Buy(const std::string& card);
  void ChooseLoadout();
  void RefillEnergy();
  bool PlayToResult();
  void Thumb(const Rect& stick, int finger);
  void NoteWeapon();
  void SitOutAd();
  void Stray();

  std::filesystem::path _root;
  std::unique_ptr<GameRun> _run;
  std::unique_ptr<DriveSession> _session;
  std::mt19937 _chance;
  std::vector<std::string> _errors;
  SoakPlay _played;
};

}  // namespace Gearvolt
