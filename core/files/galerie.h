// The gallery: the user's library of reusable model fragments. Each item holds a fragment as the
// clipboard holds it, with a name, an author, a description and the time it was made. The
// gallery is saved in the XML form; the binary form of older gallery files is only read.
#pragma once

#include <cstdint>
#include <string>

#include "core/model/list_cleared.h"
#include "core/model/typed_list.h"
#include "core/platform/datetime.h"
#include "core/project/schranka.h"

namespace dravelin {

class TStreamReader;

class TGalerPolozka : public TBase2 {
 public:
  // CREATED := now.
  TGalerPolozka();

  std::string AUTHOR;
  TextLines DESCR;
  TDateTime CREATED = 0;
  TSchranka Fragment;
  int32_t Extra = 0;  // a value only the binary form carries; nothing reads it

  const char* ClassName() const override { return "TGalerPolozka"; }
  std::string XmlTag() const override { return "GALERITEM"; }
  // The base fields, AUTHOR, DESCR, Extra and the fragment (TSchranka::Assign); not CREATED.
  void Assign(const TBase& source) override;
  // NAME, ID, GUID, "AUTHOR", "DESCR" (the lines as one text), "CREATED", then the fragment's
  // XML form.
  void WriteXmlFields(TextLines& lines) const override;
  // The base fields, the fragment, then AUTHOR, DESCR and CREATED wherever they stand. Throws
  // EConvertError and EFragmentError as the fragment's ReadXml does.
  void ReadXml(const TXmlElement& element) override;
  // 600 ID, 601 NAME, 602 GUID, 1000 AUTHOR, 1001 DESCR, 1002 Extra, 1003 CREATED, 1004 the
  // fragment's binary form; throws EStreamTagError on any other tag.
  void ReadTaggedField(TStreamReader& stream, uint16_t tag) override;
};

class TGalerie : public TTypedList<TGalerPolozka> {
 public:
  // A gallery of no project.
  TGalerie() : TTypedList(nullptr) {}
  const char* ClassName() const override { return "TGalerie"; }
  std::string ListTag() const override { return "GALLERY"; }

  // Writes "<GALLERY>", each item's XML, "</GALLERY>" to the file, which keeps its old content
  // when this fails. Throws EFileError.
  void SaveGallery(const std::string& file) const;
  // Appends the items of the first "GALLERY" element of the file, identifiers as the file has
  // them, and sets the identifier counter past them. All of them or, when anything fails, none:
  // throws EFileError, EXmlParserError, EConvertError or EFragmentError (an item whose fragment
  // is damaged), or std::runtime_error when the file has no "GALLERY" element.
  void LoadGallery(const std::string& file);
  // SaveGallery to old_file, empties the gallery, then loads new_file when it exists. Throws
  // what those throw.
  void SwitchGallery(const std::string& old_file, const std::string& new_file);
  // Appends the items of the binary form (records of kind 118 up to the end tag 1; tag 4 is
  // skipped) and sets the identifier counter to the largest ID. All of them or none: throws
  // EStreamError, EStreamTagError (any other record kind) or EFragmentError.
  void ReadGalleryStream(TStreamReader& stream);
};

}  // namespace dravelin
