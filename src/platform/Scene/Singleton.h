#pragma once
/// The three ways a manager claims its static Instance, a weak handle that reads as empty once
/// the manager is gone. Derive T from Singleton<T> and claim in Awake.

#include <string_view>

#include "platform/Core/Log.h"
#include "platform/Scene/Handle.h"
#include "platform/Scene/World.h"

namespace Gearvolt {

template <class T>
class Singleton {
 public:
  static inline Handle<T> Instance;

  /// A live instance: one that exists and is not being destroyed.
  static bool HasInstance() {
    T* current = Instance.Get();
    return current && !current->IsBeingDestroyed();
  }

 protected:
  /// The newest instance takes over.
  void TakeInstance() { Instance = Self(); }

  /// The first live instance keeps Instance; a later one logs `duplicateLine` (when given) and
  /// returns false, and should then take no further part.
  bool KeepFirstInstance(std::string_view duplicateLine = {}) {
    if (!Claim(duplicateLine)) return false;
    Instance = Self();
    return true;
  }

  /// For managers kept across scene loads: the first live instance keeps Instance and is kept;
  /// a later copy logs `duplicateLine` (when given), destroys its own object and returns false.
  bool KeepOnlyInstance(std::string_view duplicateLine = {}) {
    if (!Claim(duplicateLine)) {
      Self()->GetWorld().Destroy(Self()->Object());
      return false;
    }
    Instance = Self();
    Self()->GetWorld().KeepAcrossLoads(Self()->Object());
    return true;
  }

 private:
  T* Self() { return static_cast<T*>(this); }

  bool Claim(std::string_view duplicateLine) {
    if (!HasInstance() || Instance.Get() == Self()) return true;
    if (!duplicateLine.empty()) Log::Error("{}", duplicateLine);
    return false;
  }
};

}  // namespace Gearvolt
