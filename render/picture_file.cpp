/*
 * Encodes a diagram as PNG, SVG or PDF bytes in memory and, as a separate step, replaces a file
 * with bytes, so a caller can see a failed picture before touching the disk.
 */
#include "render/picture_file.h"

#include <QBuffer>
#include <QSaveFile>

namespace dravelin::render {

PictureFile EncodePicture(DiagramPicture& picture, PictureFormat format, int32_t zoom,
                          bool single_page, const std::string& title) {
  PictureFile file;
  QBuffer buffer(&file.bytes);
  switch (format) {
    case PictureFormat::Png: {
      const QImage image = picture.Image(zoom);
      if (image.isNull()) {
        file.too_large = true;
        file.largest_zoom = picture.LargestImageZoom();
        break;
      }
      buffer.open(QIODevice::WriteOnly);
      // A failed encoder may leave part of an image behind; clearing keeps empty bytes the sign of
      // failure.
      if (!image.save(&buffer, "PNG")) file.bytes.clear();
      break;
    }
    case PictureFormat::Svg:
      file.bytes = picture.Svg(zoom);
      break;
    case PictureFormat::Pdf:
      buffer.open(QIODevice::WriteOnly);
      file.pages = picture.Pdf(buffer, single_page, title);
      break;
  }
  return file;
}

QString SaveFileBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Only commit() puts the new file in place; a failed open or short write leaves the old one.
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
    return {};
  return file.errorString();
}

}  // namespace dravelin::render
