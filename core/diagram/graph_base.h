// TGraph_Base: every drawn object of a diagram, and the abstract families the engine tells apart
// (resizable shapes, entity shapes, inheritance symbols, relationship lines, stamps).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/diagram/geometry.h"

namespace dravelin {

class tgraphcontext;

// Which layer an object joins when it is created.
enum class Layer : uint8_t { None, Front, Back };

// Kind codes of the drawn objects. Connectors whose label can be dragged (relationship and flow
// lines) never join a multiple selection; a Ctrl-drag hands kind-0 objects (entities) to the host.
constexpr uint8_t kKindCtrlDrag = 0;
constexpr uint8_t kKindEntity = kKindCtrlDrag;
constexpr uint8_t kKindInheritNode = 1;
constexpr uint8_t kKindStamp = 2;
constexpr uint8_t kKindRelationLine = 3;
constexpr uint8_t kKindInheritLink = 4;
constexpr uint8_t kKindFreeText = 5;
constexpr uint8_t kKindProcess = 6;
constexpr uint8_t kKindFlowLine = 7;
constexpr uint8_t kKindDataStore = 8;
constexpr uint8_t kKindTerminator = 9;
// The kind's name for exported pictures ("entity", "relationship", …); "object" for others.
const char* KindName(uint8_t kind);
inline bool IsLabelConnector(uint8_t kind) {
  return kind == kKindRelationLine || kind == kKindFlowLine;
}

class TGraph_Base {
 public:
  // Sets the context; Visible and FirstInvalidatePending start true. The context's Create puts
  // the object into the layer Register names.
  explicit TGraph_Base(tgraphcontext& context) : Context(&context) {}
  virtual ~TGraph_Base() = default;
  TGraph_Base(const TGraph_Base&) = delete;
  TGraph_Base& operator=(const TGraph_Base&) = delete;

  tgraphcontext* Context;
  // Geometry in diagram units. Code that writes these directly (not through MoveTo, ResizeTo,
  // Place or Recalc) tells the context with IndexChanged.
  int32_t X = 0, Y = 0;
  int32_t Width = 0, Height = 0;  // may be negative while an outline is dragged
  bool Visible = true;
  bool FirstInvalidatePending = true;
  bool ManualSize = false;
  uint64_t PaintOrder = 0;  // grows with the place in its layer; set by the context
  int32_t ModelId = 0;      // ID of the model object the shape draws; 0 for none

  // Applies the context's coordinate mapping; subclasses draw after calling it.
  virtual void Paint();
  // Pen mode copy, then Paint.
  virtual void Draw();
  // Pen mode merge-not-pen, then Paint.
  virtual void DrawWipe();
  // Moves the top-left corner, clamped into the drawing area (never left of or above 1); marks the
  // layout dirty and tells the host Changed(true).
  virtual void MoveTo(int32_t x, int32_t y);
  void MoveBy(int32_t dx, int32_t dy) { MoveTo(X + dx, Y + dy); }
  // Sets the position and size as loaded from the model: no clamping, no notification.
  void Place(int32_t x, int32_t y, int32_t w, int32_t h);
  // X ≤ x ≤ X + Width and Y ≤ y ≤ Y + Height.
  virtual bool Contains(int32_t x, int32_t y) const;
  virtual bool OnResizeHandle(int32_t x, int32_t y) const;
  virtual bool OnConnectHandle(int32_t x, int32_t y) const;
  virtual bool OnLabel(int32_t x, int32_t y) const;
  // The layer the object joins: the front layer here.
  virtual Layer Register() const { return Layer::Front; }
  // (X + Width / 2, Y + Height / 2), halves truncated toward zero.
  virtual DPoint Center() const;
  // Applies the mapping; subclasses recompute their size (unless ManualSize) and layout.
  virtual void Recalc();
  virtual std::string GetHint(int32_t x, int32_t y) const;
  // Normalises the object (a negative width moves X left by it, the same for the height), then
  // (X, Y, X + Width, Y + Height).
  virtual DRect GetRect();
  // The area hit tests and culling consider: the rectangle, grown to cover labels and handles
  // that lie outside it. Does not change the object.
  virtual DRect HitBounds() const;
  // The areas the spatial index files the object under: its hit bounds here; a long line gives
  // one area per segment so it does not stand in every cell its bounding box covers.
  virtual void IndexAreas(std::vector<DRect>& out) const { out.push_back(HitBounds()); }
  // Adds (X, Y)–(X + Width + 4, Y + Height + 4) to the update list; the 4 covers the shadow.
  virtual void Invalidate();
  void InvalidateOnce();
  // Clears ManualSize, Recalc, marks the layout dirty, Changed(true).
  virtual void ResetSize();
  // Copies the context, the geometry and the three flags.
  virtual void Assign(const TGraph_Base& source);
  // Moves a movable label to the top-left corner (x, y); nothing here.
  virtual void SetLabelPos(int32_t x, int32_t y);
  // The label's rectangle; the empty rectangle when there is none.
  virtual DRect GetLabelRect() const;
  // Width := max(w, 10), Height := max(h, 10); sets ManualSize, marks the layout dirty, Changed.
  virtual void ResizeTo(int32_t w, int32_t h);
  virtual uint8_t Kind() const = 0;

 protected:
  // The rectangle without normalising the object.
  DRect Bounds() const { return DRect{X, Y, X + Width, Y + Height}.Normalised(); }
};

// Base of resizable shapes: the resize handle is the 6 × 6 block of points ending at the
// bottom-right corner.
class tgraph_shape_abs : public TGraph_Base {
 public:
  using TGraph_Base::TGraph_Base;
  bool OnResizeHandle(int32_t x, int32_t y) const override;
};

// Base of entity shapes; tools 2 to 5 connect them.
class tgraph_entita_abs : public tgraph_shape_abs {
 public:
  using tgraph_shape_abs::tgraph_shape_abs;
};

// Base of relationship lines: in the back layer, left out of the diagram bounds.
class tgraph_relace_abs : public TGraph_Base {
 public:
  using TGraph_Base::TGraph_Base;
  Layer Register() const override { return Layer::Back; }
};

// Base of stamps: in the back layer.
class tgraph_razitko_abs : public TGraph_Base {
 public:
  using TGraph_Base::TGraph_Base;
  Layer Register() const override { return Layer::Back; }
};

}  // namespace dravelin
