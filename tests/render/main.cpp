// The render tests draw with real fonts on the offscreen platform.
#include <gtest/gtest.h>

#include "render/gui_session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  dravelin::render::EnsureGuiApplication();
  return RUN_ALL_TESTS();
}
