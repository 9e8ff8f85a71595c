/*
 * Converts between fuzz bytes and changes to a key-value store. Read turns any input, however
 * damaged, into a list of changes, and Append writes one value in the layout that Read expects, so
 * inputs can also be built from real values. The key byte in both is a position in Keys.
 */
#pragma once
/// The form of a fuzz input that stands for a save: entries one after another, each a key byte
/// (an index into the game's saved keys, or past them a made-up key), a kind byte (integer,
/// float or text), a 16-bit little-endian length and the value's bytes.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/Store/KeyValueStore.h"

namespace Gearvolt {

/// A static class.
class SaveScript {
 public:
  SaveScript() = delete;

  // The order is part of the input format: byte 3 means KEY_DATA_ITEMS, and moving an entry
  // changes what existing inputs stand for. With 20 names here, byte 20 is the first made-up key,
  // "KEY_20".
  static const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys{"KEY_COIN",
                                               "KEY_GEM",
                                               "KEY_DATA",
                                               "KEY_DATA_ITEMS",
                                               "KEY_DATA_PAINT",
                                               "KEY_DATA_EQUIPMENTS",
                                               "KEY_DATA_TEST_GROUP",
                                               "KEY_DATA_CHARACTER",
                                               "KEY_DATA_WEAPON_LEVELS",
                                               "KEY_DATA_LOWERBODY_LEVELS",
                                               "KEY_DATA_HEAD_LEVELS",
                                               "KEY_DATA_EQUIPMENT_LEVELS",
                                               "KEY_DATA_STATISTIC",
                                               "KEY_DATA_PROFILE",
                                               "KEY_DATA_SETTINGS",
                                               "KEY_DEVELOPERMODE",
                                               "KEY_LAST_ENERGY_TIME",
                                               "KEY_LAST_DAILYREWARD_TIME",
                                               "KEY_LUCKYWHEEL_DATA",
                                               "KEY_DATA_ITEMS_UNREADABLE"};
    return keys;
  }

  static std::vector<StoreChange> Read(std::span<const std::uint8_t> input) {
    std::vector<StoreChange> changes;
    std::size_t at = 0;
    // An entry needs its four header bytes; a shorter tail is ignored.
    while (at + 4 <= input.size()) {
      const std::uint8_t key = input[at];
      // The remainder makes each byte a valid kind: 5 becomes 2, a text.
      const std::uint8_t kind = input[at + 1] % 3;
      // Length bytes 0x2C 0x01 mean 300, but no more than the input still holds, so a cut-off last
      // entry still yields a value.
      const std::size_t length = std::min<std::size_t>(input[at + 2] | (input[at + 3] << 8), input.size() - at - 4);
      const std::span<const std::uint8_t> value = input.subspan(at + 4, length);
      at += 4 + length;
      StoreChange change{key < Keys().size() ? Keys()[key] : "KEY_" + std::to_string(key), std::nullopt};
      if (kind == 0) {
        std::int64_t number = 0;
        // Missing bytes stay zero and those past the eighth are ignored. On a little-endian
        // machine the single byte 5 gives the number 5.
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        change.Value = number;
      } else if (kind == 1) {
        double number = 0.0;
        // Any bit pattern passes, NaN and infinities included.
        std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
        change.Value = number;
      } else {
        change.Value = std::string(value.begin(), value.end());
      }
      changes.push_back(std::move(change));
    }
    return changes;
  }

  static void Append(std::vector<std::uint8_t>& script, std::uint8_t key, const StoreValue& value) {
    std::vector<std::uint8_t> bytes;
    // Text is assumed until the value proves to be an integer or a double.
    std::uint8_t kind = 2;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      kind = 0;
      bytes.resize(sizeof *number);
      std::memcpy(bytes.data(), number, sizeof *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
      kind = 1;
      bytes.resize(sizeof *real);
      std::memcpy(bytes.data(), real, sizeof *real);
    } else {
      const std::string& text = std::get<std::string>(value);
      bytes.assign(text.begin(), text.end());
    }
    // The length field has 16 bits, so a text is cut at 65535 bytes and a longer one does not read
    // back whole.
    bytes.resize(std::min<std::size_t>(bytes.size(), 0xFFFF));
    script.insert(script.end(), {key, kind, static_cast<std::uint8_t>(bytes.size() & 0xFF),
                                 static_cast<std::uint8_t>(bytes.size() >> 8)});
    script.insert(script.end(), bytes.begin(), bytes.end());
  }
};

}  // namespace Gearvolt
