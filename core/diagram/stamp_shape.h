// The title stamp: a framed table of the project's name, model, author, company, version, dates
// and description, one row each, captions on the left.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/diagram/graph_base.h"
#include "core/diagram/shape_options.h"
#include "core/diagram/text_block.h"

namespace dravelin {

class StampShape : public tgraph_razitko_abs {
 public:
  // rows: (caption, value) pairs in the order shown.
  StampShape(tgraphcontext& context, const ShapeOptions& options,
             std::vector<std::pair<std::string, std::string>> rows);

  std::vector<std::pair<std::string, std::string>> Rows;

  void Paint() override;
  void Recalc() override;
  uint8_t Kind() const override { return kKindStamp; }

 private:
  const ShapeOptions* options_;
  std::vector<PlacedLine> captions_, values_;
  int32_t value_x_ = 0;
};

}  // namespace dravelin
