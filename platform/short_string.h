// A text with its own length and a fixed maximum, as the programs' records hold
// them. Assigning a longer text keeps its first characters up to the maximum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");
  static constexpr std::size_t kMax = N;

  std::uint8_t length = 0;
  char text[N] = {};

  constexpr ShortString() = default;
  constexpr ShortString(std::string_view s) { Assign(s); }  // NOLINT: implicit by design
  template <std::size_t M>
  constexpr ShortString(const ShortString<M>& s) {  // NOLINT
    Assign(s.View());
  }

  constexpr void Assign(std::string_view s) {
    length = static_cast<std::uint8_t>(s.size() < N ? s.size() : N);
    for (std::size_t i = 0; i < length; ++i) text[i] = s[i];
  }
  constexpr void Append(std::string_view s) {
    for (char c : s) {
      if (length == N) return;
      text[length++] = c;
    }
  }
  constexpr void Append(char c) {
    if (length < N) text[length++] = c;
  }
  constexpr void Clear() { length = 0; }

  constexpr std::string_view View() const { return {text, length}; }
  constexpr bool Empty() const { return length == 0; }
  constexpr std::size_t Size() const { return length; }
  constexpr std::uint8_t At(std::size_t i) const { return static_cast<std::uint8_t>(text[i]); }

  constexpr bool operator==(std::string_view s) const { return View() == s; }
  template <std::size_t M>
  constexpr bool operator==(const ShortString<M>& s) const {
    return View() == s.View();
  }
};
