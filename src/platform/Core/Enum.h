#pragma once
/// Names and ranges of the game's enumerations. An enumeration described with
/// BOOST_DESCRIBE_ENUM gets both for free; one too long for the macro specialises EnumInfo.

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>
#include <type_traits>

namespace Gearvolt {

/// The names of an enumeration whose values run from 0 to Count - 1.
template <class E, class = void>
struct EnumInfo;

template <class E>
struct EnumInfo<E, std::enable_if_t<boost::describe::has_describe_enumerators<E>::value>> {
  static constexpr int Count = static_cast<int>(boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value);

  static std::string_view Name(E value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (d.value == value) name = d.name;
    });
    return name;
  }

  static std::optional<E> Parse(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
      if (d.name == name) found = d.value;
    });
    return found;
  }
};

/// The value's name, or empty when it is out of range.
template <class E>
std::string_view EnumName(E value) {
  return EnumInfo<E>::Name(value);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  return EnumInfo<E>::Parse(name);
}

/// Whether `number` is one of the enumeration's values.
template <class E>
bool IsEnumValue(long long number) {
  return number >= 0 && number < EnumInfo<E>::Count;
}

}  // namespace Gearvolt
