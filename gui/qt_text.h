// Texts between the model (UTF-8 std::string) and the widgets (QString).
#pragma once

#include <QString>
#include <string>

namespace dravelin::gui {

inline QString Q(const std::string& text) {
  return QString::fromStdString(text);
}
inline std::string S(const QString& text) {
  return text.toStdString();
}

}  // namespace dravelin::gui
