/*
 * Keeps the program's own clipboard and the system clipboard in step by comparing bytes. Copy
 * fills both and remembers the bytes in offered_; ToPaste reads the system clipboard only when its
 * bytes differ from those, and otherwise hands out the program's own content.
 */
#include "gui/fragment_transfer.h"

#include <QClipboard>
#include <QMimeData>

#include "core/platform/dialogs.h"
#include "core/project/clipboard_bytes.h"
#include "core/project/copy_selection.h"
#include "core/project/schranka.h"

namespace dravelin::gui {

namespace {

QString MimeType() {
  return QString::fromLatin1(kFragmentMimeType.data(),
                             static_cast<qsizetype>(kFragmentMimeType.size()));
}

}  // namespace

FragmentTransfer::FragmentTransfer(TSchranka& own, QClipboard& system)
    : own_(own), system_(system) {}

bool FragmentTransfer::Copy(const TProjekt& project, const std::vector<int32_t>& entities,
                            const std::vector<int32_t>& free_texts) {
  // The fragment is gathered in a temporary, so an empty result leaves both clipboards as they
  // were.
  TSchranka copy;
  CopyEntities(copy, project, entities, free_texts);
  if (copy.IsEmpty()) return false;
  own_.Clear();
  own_.Assign(copy);
  offered_ = FragmentToBytes(own_);
  const QByteArray bytes(offered_.data(), static_cast<qsizetype>(offered_.size()));
  auto* data = new QMimeData;
  data->setData(MimeType(), bytes);
  data->setData("text/plain", bytes);
  // The system clipboard takes ownership of the data object.
  system_.setMimeData(data);
  return true;
}

TSchranka* FragmentTransfer::ToPaste() {
  const QMimeData* data = system_.mimeData();
  if (data && data->hasFormat(MimeType())) {
    const QByteArray bytes = data->data(MimeType());
    std::string offered(bytes.constData(), static_cast<size_t>(bytes.size()));
    // Equal bytes mean the fragment is already in own_, and reading it again would lose the model
    // it was copied from.
    if (offered != offered_) {
      try {
        FragmentFromBytes(own_, offered);
      } catch (const std::exception& e) {
        CurrentDialogs().Show(DialogKind::Error,
                              std::string("The clipboard holds no usable model fragment: ") +
                                  e.what(),
                              DialogButtons::Ok);
        return nullptr;
      }
      // Remembered only after a successful read, so a damaged fragment is tried and reported again
      // at the next paste.
      offered_ = std::move(offered);
    }
  }
  return own_.IsEmpty() ? nullptr : &own_;
}

}  // namespace dravelin::gui
