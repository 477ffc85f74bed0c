#pragma once
// The programs the trigger leaves alone, as the program hands them to the hook library: a second
// named block of shared memory, written by the program whenever the list changes and read by the
// hook library at a press of the trigger button. Plain bytes, no <windows.h>.
//
// Layout: a 4-byte little-endian version, odd while the program writes and one more when done; a
// 4-byte length; then the names, each ended by a line feed, in the system code page.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <atomic>
#include <cstring>

namespace ostrel::kelvo {

inline constexpr char ExcludeBlockName[] = "OstrelExclude";
inline constexpr std::size_t ExcludeBlockSize = 8192;
inline constexpr std::size_t ExcludeNamesOffset = 8;

// The block's version, then its names as WriteExcludedNames put them, in lower case (A to Z).
struct ExcludedNames {
  std::uint32_t version = 0;
  std::vector<std::string> lowerNames;
};

namespace exclude_detail {

inline std::uint32_t Load32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}
inline void Store32(std::uint8_t* bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline char AsciiLower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

inline std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) letter = AsciiLower(letter);
  return lower;
}

}  // namespace exclude_detail

// Writes the names into the block; names that do not fit whole are left out, and so is an empty
// one or one holding a line feed. Called by the block's only writer, the program.
inline void WriteExcludedNames(std::uint8_t* block, const std::vector<std::string>& names) {
  const std::uint32_t version = exclude_detail::Load32(block);
  exclude_detail::Store32(block, version | 1u);  // odd: a write is under way
  std::atomic_thread_fence(std::memory_order_seq_cst);
  std::size_t length = 0;
  for (const std::string& name : names) {
    if (name.empty() || name.find('\n') != std::string::npos) continue;
    if (ExcludeNamesOffset + length + name.size() + 1 > ExcludeBlockSize) continue;
    std::memcpy(block + ExcludeNamesOffset + length, name.data(), name.size());
    length += name.size();
    block[ExcludeNamesOffset + length++] = '\n';
  }
  exclude_detail::Store32(block + 4, static_cast<std::uint32_t>(length));
  std::atomic_thread_fence(std::memory_order_seq_cst);
  exclude_detail::Store32(block, (version | 1u) + 1);
}

inline std::uint32_t ExcludeBlockVersion(const std::uint8_t* block) { return exclude_detail::Load32(block); }

// Nothing while a write is under way or the bytes do not hold a whole list.
inline std::optional<ExcludedNames> ReadExcludedNames(const std::uint8_t* block) {
  const std::uint32_t version = exclude_detail::Load32(block);
  if (version & 1u) return std::nullopt;
  std::atomic_thread_fence(std::memory_order_seq_cst);
  const std::uint32_t length = exclude_detail::Load32(block + 4);
  if (length > ExcludeBlockSize - ExcludeNamesOffset) return std::nullopt;
  ExcludedNames names{version, {}};
  std::string_view text(reinterpret_cast<const char*>(block + ExcludeNamesOffset), length);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    if (end > 0) names.lowerNames.push_back(exclude_detail::Lower(text.substr(0, end)));
    text.remove_prefix(end + 1);
  }
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (exclude_detail::Load32(block) != version) return std::nullopt;  // written meanwhile
  return names;
}

}  // namespace ostrel::kelvo
