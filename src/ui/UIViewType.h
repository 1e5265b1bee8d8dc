#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Vantor::UI {

// The class a panel, popup or top canvas is registered under. Views are looked
// up by class, and the statistics name them by their full class name with the
// namespaces in dots ("Vantor.Scene.MainScene.UI.GamePanel").
class UIViewType {
 public:
  explicit UIViewType(const std::type_info& info) : m_index(info) {}

  template <typename T>
  static UIViewType Of() {
    return UIViewType(typeid(T));
  }
  // The dynamic class of `object`.
  template <typename T>
  static UIViewType OfObject(const T& object) {
    return UIViewType(typeid(object));
  }

  std::type_index Index() const { return m_index; }
  // Namespaces included, joined by dots.
  std::string FullName() const;
  // The class name alone.
  std::string Name() const;

  friend bool operator==(const UIViewType& a, const UIViewType& b) { return a.m_index == b.m_index; }

  // "A::B::C" as "A.B.C".
  static std::string DottedName(std::string_view qualified);

 private:
  std::type_index m_index;
};

}  // namespace Vantor::UI
