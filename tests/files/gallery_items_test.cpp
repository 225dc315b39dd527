/*
 * Checks the naming rules of gallery items and the creation of an item from chosen parts of a
 * project. Names are compared without outer spaces and letter case, both when a new name is judged
 * and when an item is looked up.
 */
#include "core/files/gallery_items.h"

#include <gtest/gtest.h>

#include "core/project/projekt.h"

namespace dravelin {
namespace {

TEST(GalleryItems, NamesMustBeGivenAndNew) {
  TGalerie gallery;
  gallery.AddNew()->NAME = "Orders";
  const struct {
    const char* name;
    bool refused;
  } cases[] = {{"", true}, {"   ", true}, {"orders ", true}, {"Order lines", false}};
  // "orders " is refused because it equals "Orders" once trimmed, while "Order lines" merely
  // begins alike.
  for (const auto& c : cases) {
    EXPECT_EQ(!GalleryNameFault(gallery, c.name).empty(), c.refused) << '"' << c.name << '"';
  }
  EXPECT_EQ(FindGalleryItem(gallery, " ORDERS"), gallery.Get(0));
  EXPECT_EQ(FindGalleryItem(gallery, "Order"), nullptr);
}

// An item holds the chosen entities and free texts, not a link to the model they came from.
TEST(GalleryItems, AddedItemHoldsTheSelection) {
  TProjekt project;
  project.IDSERVER = 12;
  for (const char* name : {"Customer", "Invoice", "Left out"}) project.Entities.AddNew()->NAME = name;
  TFreetext* note = project.FreeTexts.AddNew();
  project.FreeTexts.AddNew();
  TGalerie gallery;
  // The entity IDs come in reverse and 99 belongs to no entity: the order given is ignored and the
  // unknown ID is skipped.
  const TGalerPolozka& item = AddGalleryItem(gallery, "  Billing ", "jana", {"two tables"},
                                             project, {2, 1, 99}, {note->ID});
  EXPECT_EQ(gallery.Count(), 1);
  EXPECT_EQ(item.NAME.str(), "Billing");
  EXPECT_EQ(item.AUTHOR, "jana");
  EXPECT_EQ(item.DESCR, TextLines{"two tables"});
  const FragmentLists& f = item.Fragment.Fragment();
  ASSERT_EQ(f.Entities.Count(), 2);
  EXPECT_EQ(f.Entities.Get(0)->NAME.str(), "Customer");  // in the model's order
  EXPECT_EQ(f.FreeTexts.Count(), 1);
  // Without this pointer the item can outlive its project.
  EXPECT_EQ(item.Fragment.SourceProject, nullptr);
  EXPECT_EQ(item.Fragment.SourceServer, 12);
}

}  // namespace
}  // namespace dravelin
