// A diagram's picture as the bytes of a file — PNG, SVG or PDF — and their safe writing: what the
// command line's render command and the desktop program's export share.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "render/diagram_picture.h"

namespace dravelin::render {

struct PictureFile {
  QByteArray bytes;          // empty when the picture could not be made
  int32_t pages = 0;         // of a PDF
  bool too_large = false;    // a PNG larger at the zoom than an image can be
  int32_t largest_zoom = 0;  // then the largest zoom that fits (0: none)
};

// The picture in the format: PNG or SVG of the whole extent at the zoom, PDF as the printed
// diagram's pages (or the whole diagram on one page), titled. A PNG larger than an image can be
// gives no bytes, too_large and the largest zoom that fits; an encoder's failure no bytes.
PictureFile EncodePicture(DiagramPicture& picture, PictureFormat format, int32_t zoom,
                          bool single_page, const std::string& title);

// Replaces the file with the bytes, never leaving it half written; the error's text, or empty.
QString SaveFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace dravelin::render
