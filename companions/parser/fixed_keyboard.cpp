/*
 * Answers the keyboard questions from constants and one multi-byte flag, so results do not vary
 * between machines. CharacterLength measures the character at the front of a text, ToUnicode turns
 * those bytes into one UTF-16 unit, and KeyFor finds the key and Shift for that unit. None of them
 * changes any state.
 */
#include "parser/fixed_keyboard.h"

#include <array>

#include "platform/winapi_numbers.h"

namespace ostrel::parser {
namespace {

struct Punctuation {
  char16_t character;
  LayoutKey key;
};

// The US layout's keys besides the letters and digits.
constexpr std::array<Punctuation, 34> kUsPunctuation{{
    {u' ', {winapi::VkSpace}},            {u'\t', {winapi::VkTab}},
    {u'`', {winapi::VkOem3}},             {u'~', {winapi::VkOem3, true}},
    {u'-', {winapi::VkOemMinus}},         {u'_', {winapi::VkOemMinus, true}},
    {u'=', {winapi::VkOemPlus}},          {u'+', {winapi::VkOemPlus, true}},
    {u'[', {winapi::VkOem4}},             {u'{', {winapi::VkOem4, true}},
    {u']', {winapi::VkOem6}},             {u'}', {winapi::VkOem6, true}},
    {u'\\', {winapi::VkOem5}},            {u'|', {winapi::VkOem5, true}},
    {u';', {winapi::VkOem1}},             {u':', {winapi::VkOem1, true}},
    {u'\'', {winapi::VkOem7}},            {u'"', {winapi::VkOem7, true}},
    {u',', {winapi::VkOemComma}},         {u'<', {winapi::VkOemComma, true}},
    {u'.', {winapi::VkOemPeriod}},        {u'>', {winapi::VkOemPeriod, true}},
    {u'/', {winapi::VkOem2}},             {u'?', {winapi::VkOem2, true}},
    {u'!', {'1', true}},   {u'@', {'2', true}},   {u'#', {'3', true}},   {u'$', {'4', true}},
    {u'%', {'5', true}},   {u'^', {'6', true}},   {u'&', {'7', true}},   {u'*', {'8', true}},
    {u'(', {'9', true}},   {u')', {'0', true}},
}};

}  // namespace

std::size_t FixedKeyboard::CharacterLength(std::string_view text) const {
  // The text must not be empty. A lead byte with nothing after it counts as 1, which keeps the
  // length within the text; ToUnicode then returns empty for it.
  return IsLeadByte(static_cast<unsigned char>(text[0])) && text.size() >= 2 ? 2 : 1;
}

std::u16string FixedKeyboard::ToUnicode(std::string_view character) const {
  const auto first = static_cast<unsigned char>(character[0]);
  if (IsLeadByte(first)) {
    if (character.size() != 2) return {};  // a lead byte at the very end
    // Bytes 0x81 and 0x5C give 129 * 256 + 92 = 0x815C. The unsigned cast keeps a second byte from
    // 0x80 up from counting as negative.
    return std::u16string(1, static_cast<char16_t>(first * 256 + static_cast<unsigned char>(character[1])));
  }
  return std::u16string(1, static_cast<char16_t>(first));
}

std::optional<LayoutKey> FixedKeyboard::KeyFor(std::u16string_view character) const {
  if (character.size() != 1) return std::nullopt;
  const char16_t unit = character[0];
  if (unit >= u'a' && unit <= u'z') return LayoutKey{static_cast<std::uint8_t>(unit - u'a' + 'A')};
  // Digits sort below 'A', so the comparison in the result sets Shift for 'Q' but not for '7'.
  if ((unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9'))
    return LayoutKey{static_cast<std::uint8_t>(unit), unit >= u'A'};
  for (const Punctuation& entry : kUsPunctuation)
    if (entry.character == unit) return entry.key;
  return std::nullopt;
}

}  // namespace ostrel::parser
