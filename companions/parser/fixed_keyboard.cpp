#include "parser/fixed_keyboard.h"

#include <array>

namespace ostrel::parser {
namespace {

struct Punctuation {
  char16_t character;
  LayoutKey key;
};

// The US layout's keys besides the letters and digits.
constexpr std::array<Punctuation, 34> kUsPunctuation{{
    {u' ', {0x20}},        {u'\t', {0x09}},       {u'`', {0xC0}},        {u'~', {0xC0, true}},
    {u'-', {0xBD}},        {u'_', {0xBD, true}},  {u'=', {0xBB}},        {u'+', {0xBB, true}},
    {u'[', {0xDB}},        {u'{', {0xDB, true}},  {u']', {0xDD}},        {u'}', {0xDD, true}},
    {u'\\', {0xDC}},       {u'|', {0xDC, true}},  {u';', {0xBA}},        {u':', {0xBA, true}},
    {u'\'', {0xDE}},       {u'"', {0xDE, true}},  {u',', {0xBC}},        {u'<', {0xBC, true}},
    {u'.', {0xBE}},        {u'>', {0xBE, true}},  {u'/', {0xBF}},        {u'?', {0xBF, true}},
    {u'!', {'1', true}},   {u'@', {'2', true}},   {u'#', {'3', true}},   {u'$', {'4', true}},
    {u'%', {'5', true}},   {u'^', {'6', true}},   {u'&', {'7', true}},   {u'*', {'8', true}},
    {u'(', {'9', true}},   {u')', {'0', true}},
}};

}  // namespace

std::size_t FixedKeyboard::CharacterLength(std::string_view text) const {
  return IsLeadByte(static_cast<unsigned char>(text[0])) && text.size() >= 2 ? 2 : 1;
}

std::u16string FixedKeyboard::ToUnicode(std::string_view character) const {
  const auto first = static_cast<unsigned char>(character[0]);
  if (IsLeadByte(first)) {
    if (character.size() != 2) return {};  // a lead byte at the very end
    return std::u16string(1, static_cast<char16_t>(first * 256 + static_cast<unsigned char>(character[1])));
  }
  return std::u16string(1, static_cast<char16_t>(first));
}

std::optional<LayoutKey> FixedKeyboard::KeyFor(std::u16string_view character) const {
  if (character.size() != 1) return std::nullopt;
  const char16_t unit = character[0];
  if (unit >= u'a' && unit <= u'z') return LayoutKey{static_cast<std::uint8_t>(unit - u'a' + 'A')};
  if ((unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9'))
    return LayoutKey{static_cast<std::uint8_t>(unit), unit >= u'A'};
  for (const Punctuation& entry : kUsPunctuation)
    if (entry.character == unit) return entry.key;
  return std::nullopt;
}

}  // namespace ostrel::parser
