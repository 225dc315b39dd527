// The small picture of a relationship in its editor: the parent and the child box, the line of
// the relationship's kind and the marks of both ends' partiality, drawn through the diagram's
// canvas with the diagram's line styles.
#pragma once

#include <QWidget>
#include <string>

#include "core/diagram/canvas.h"

namespace dravelin::gui {

// What the picture shows: the kind (0 identifying, 1 non-identifying, 2 no migration), the
// partiality of the parent and of the child end (1 partial) and the two entities' names.
struct RelationshipPicture {
  int kind = 0, parent_partial = 0, child_partial = 0;
  std::string parent, child;
};

// Draws the picture on an area of that size (pixels from the top-left corner): the boxes 100 wide
// at both sides (the child's rounded when identifying), the line between them at mid-height, the
// fork at the child and a bar (mandatory) or a ring (partial) at each end.
void PaintRelationshipPicture(Canvas& canvas, DSize size, const RelationshipPicture& picture);

// The widget that shows the picture.
class RelationshipPreview : public QWidget {
  Q_OBJECT

 public:
  explicit RelationshipPreview(QWidget* parent = nullptr);
  // Shows that picture (repaints).
  void setPicture(const RelationshipPicture& picture);
  const RelationshipPicture& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RelationshipPicture picture_;
};

}  // namespace dravelin::gui
