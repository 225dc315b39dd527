#include "core/platform/ini_file.h"

#include <gtest/gtest.h>

#include <string>

namespace dravelin {
namespace {

// Sections and values are found whatever their letter case, in the order first written; after a
// section goes, every later one is still found where it is.
TEST(IniFile, LooksUpByNameIgnoringCaseAndKeepsOrderThroughErasures) {
  IniFile ini;
  ini.Parse("[Config]\nZoom=75\nzoom=80\n[other]\na=1\n[config]\nBeta=1\n[Žluť]\nx=y\n");
  EXPECT_EQ(ini.Read("CONFIG", "ZOOM"), "80");
  EXPECT_EQ(ini.Read("config", "beta"), "1");
  EXPECT_EQ(ini.Read("žLUŤ", "X"), "y");
  EXPECT_EQ(ini.Read("config", "missing"), std::nullopt);
  EXPECT_EQ(ini.Text(), "[Config]\nZoom=80\nBeta=1\n\n[other]\na=1\n\n[Žluť]\nx=y\n");

  for (int i = 0; i < 1000; ++i) ini.Write("s" + std::to_string(i), "v", std::to_string(i));
  ini.EraseSection("OTHER");
  ini.EraseSection("s500");
  EXPECT_EQ(ini.Read("other", "a"), std::nullopt);
  EXPECT_EQ(ini.Read("s500", "v"), std::nullopt);
  EXPECT_EQ(ini.Read("s501", "v"), "501");
  EXPECT_EQ(ini.Read("Žluť", "x"), "y");
  ini.Write("S999", "V", "last");
  EXPECT_EQ(ini.Values("s999"), (std::vector<std::pair<std::string, std::string>>{{"v", "last"}}));
}

}  // namespace
}  // namespace dravelin
