/*
 * Rewrites text byte by byte, without a locale: into capitals for display, and into the lower-case
 * key under which a title's term is looked up.
 */
#include "menus/CaseBookText.h"

namespace Vantor::Scene::MainScene::UI {

namespace {

// UTF-8 "à" to "þ" (except "÷") follow their capitals by 0x20 in their second byte.
constexpr unsigned char kLatinLead = 0xC3;
constexpr unsigned char kLowerFirst = 0xA0;
constexpr unsigned char kLowerLast = 0xBE;
constexpr unsigned char kDivide = 0xB7;
constexpr unsigned char kCaseShift = 0x20;

}  // namespace

std::string CaseBookText::Upper(const std::string& text) {
  std::string upper = text;
  for (std::size_t i = 0; i < upper.size(); ++i) {
    const auto c = static_cast<unsigned char>(upper[i]);
    if (c >= 'a' && c <= 'z') {
      upper[i] = static_cast<char>(c - 'a' + 'A');
      continue;
    }
    if (c != kLatinLead || i + 1 >= upper.size()) continue;
    const auto next = static_cast<unsigned char>(upper[i + 1]);
    // For example "é" is C3 A9 and becomes C3 89, "É"; shifting "÷" the same way would turn it
    // into "×".
    if (next >= kLowerFirst && next <= kLowerLast && next != kDivide) {
      upper[i + 1] = static_cast<char>(next - kCaseShift);
    }
    ++i;
  }
  return upper;
}

// Accented letters pass through unchanged, as only ASCII capitals are lowered: "The Baker's Son"
// gives "level_the_baker_s_son".
std::string CaseBookText::TitleKey(const std::string& title) {
  std::string key = "level_";
  for (const char c : title) {
    if (c == ' ' || c == '\'') {
      key += '_';
    } else if (c >= 'A' && c <= 'Z') {
      key += static_cast<char>(c - 'A' + 'a');
    } else {
      key += c;
    }
  }
  return key;
}

}  // namespace Vantor::Scene::MainScene::UI
