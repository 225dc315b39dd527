// Pictures of what the window tests show, for looking at the program without a display.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

// Saves what the widget shows as NAME.png when DRAVELIN_SCREENSHOTS names a folder.
inline void Screenshot(QWidget* widget, const QString& name) {
  const QString folder = qEnvironmentVariable("DRAVELIN_SCREENSHOTS");
  if (!folder.isEmpty()) widget->grab().save(QDir(folder).filePath(name + ".png"));
}
