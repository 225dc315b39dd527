// The two example models, built into an empty project of the builder's platform.
#pragma once

#include "data/examples/maker/example_builder.h"

namespace dravelin::examples {

// "orders": an order-management model of 21 entities that holds every kind of model object.
void BuildOrdersModel(ExampleBuilder& b);
// "focused": five entities that exercise the generator's options one by one.
void BuildFocusedModel(ExampleBuilder& b);

}  // namespace dravelin::examples
